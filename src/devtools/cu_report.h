// The device tools' message reporter and program frame: eleven message
// levels routed to the screen, the tool's list file and the design log,
// wrapped at 79 columns; the exit-status bits; the failure summary; the
// design log (with its creation header and truncation) and the list file;
// the banner, the start frame and the end record.
#pragma once

#include <stdio.h>

enum cu_level {
    LOGMSG = 0,
    OPTION = 1,
    USAGE = 2,
    NOTE = 3,
    WARNING = 4,
    ERROR = 5,
    FATAL = 6,
    NOPERCENT = 7,
    NOPERCENTWARNING = 8,
    NOPERCENTERROR = 9,
    NOPERCENTFATAL = 10,
};

inline constexpr int CU_EXIT_WARNING = 129;
inline constexpr int CU_EXIT_ERROR = 130;
inline constexpr int CU_EXIT_FATAL = 132;

// The reporter's process-wide state.
struct cu_reporter {
    int   exit_status;
    int   warning_count;
    int   error_count;
    FILE *list_file;
    char *list_path;
    int   list_messages;
    FILE *design_log;
    int   wrap_width;
    int   log_header_lines;
    char *program_name;
};
extern cu_reporter cu_rep;

// The one shared buffer messages are formatted into before they are reported.
inline constexpr int CU_MESSAGE_SIZE = 4096;
extern char cu_message[CU_MESSAGE_SIZE];

const char *cu_level_name(int level);
int  cu_report(int level, const char *function, const char *message, int also_log);
void cu_wrap_message(FILE *stream, int level, const char *message, const char *function);
int  cu_report_internal(int level, const char *function, const char *text, int also_log);
int  cu_report_command_syntax(int level, const char *function, const char *text, int also_log);
int  cu_report_file_syntax(int level, const char *function, const char *text, int also_log,
                           const char *file);
// Formats into cu_message and reports it.
int  cu_reportf(int level, const char *function, int also_log, const char *format, ...)
    __attribute__((format(printf, 4, 5)));

// snprintf into a buffer of `size` bytes: the text is cut to fit and always
// terminated. Answers the length it would have had.
int  cu_sprintf(char *out, size_t size, const char *format, ...) __attribute__((format(printf, 3, 4)));

int  cu_fprintf(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
int  cu_fputs(const char *text, FILE *stream);
size_t cu_fwrite(const void *data, size_t size, FILE *stream);

void cu_print_summary(FILE *stream, int fatal_count);
void cu_print_banner(const char *program_name, const char *version, const char *id);
void cu_start_program(int argc, char **argv, const char *design_name, const char *program_name,
                      const char *version);
void cu_end_program(const char *program_name);

void cu_open_logfile(int fatal_count);
void cu_close_logfile();
// Closes the list file when it is open; a failed close ends the run.
void cu_close_lstfile();
void cu_get_logfile();
void cu_copy_logfile();
void cu_copy_log_header(FILE *log, const long *offsets, long first_kept);
void cu_get_lstfile(const char *program_name);
void cu_append_lstfile();

const char *cu_date_text();
const char *cu_command_line_text(int argc, char **argv);
int         cu_exit_status();

// The title and notice lines of the banner and the headers.
extern const char *const cu_title_text;
extern const char *const cu_legal_notice;
extern const char *const cu_rights_text;
