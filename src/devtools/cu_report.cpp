/*
 * Routes messages by level to the screen, the list file and the design log, and keeps the message
 * counts and exit-status bits. The helpers that format a text pass it to cu_report, which picks
 * the destinations and has cu_wrap_message break the lines. The shared state is cu_rep, where a
 * non-null FILE pointer means that the file is open. cu_start_program fills the settings before
 * opening the files named from them; cu_end_program closes both. A fatal message or a failed
 * checked write ends the process from inside these functions.
 */
#include "devtools/cu_report.h"

#include "devtools/allocpkg.h"
#include "devtools/cu_files.h"
#include "devtools/cu_rewrite.h"
#include "devtools/cu_settings.h"
#include "devtools/msg_codes.h"
#include "devtools/strngpkg.h"

#include <errno.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <locale.h>
#include <time.h>
#include <unistd.h>

#include <string>

// The values follow the field order of cu_reporter: 79 is wrap_width, 10 is log_header_lines, and
// everything else starts as zero or null.
cu_reporter cu_rep = {0, 0, 0, nullptr, nullptr, 0, nullptr, 79, 10, nullptr};
char cu_message[CU_MESSAGE_SIZE];

const char *const cu_title_text = "Brenmar Device Development System";
const char *const cu_legal_notice = "Copyright (C) Brenmar. Licensed software.";
const char *const cu_rights_text = "All rights reserved.";

namespace {

// Indexed by cu_level, so the order must match the enum. The names are also written as
// MessageLevel values by cu_update_ini_misc_section, so a changed spelling changes the settings
// file too.
constexpr const char *level_names[] = {
    "LOGMSG", "OPTION",      "Usage",     "NOTE",           "WARNING",         "ERROR",
    "FATAL ERROR", "NOPERCENT", "NOPERCENTWARNING", "NOPERCENTERROR", "NOPERCENTFATAL",
};

// exit runs the registered handlers, so check_output_at_exit still closes and checks whatever is
// open here.
[[noreturn]] void end_run() { exit(cu_rep.exit_status); }

// Set once a failed write is being reported: what fails after it (the
// summary on a standard output that fails too, the closing of the run's
// files) is not reported again.
bool write_failure_reported = false;
// Set once a fatal message has put the summary on the screen.
bool summary_on_screen = false;

// A write, or the flush of a close, failed: the reason goes to the
// standard error stream once, the summary to the standard output unless
// that is what failed, the run's files are closed and the run ends with the
// fatal bit. `failed` is the stream that failed when it is still open.
// From the exit handler the process ends without running the handlers
// again.
[[noreturn]] void end_on_failed_write(FILE *failed, int err, bool at_exit)
{
    // Set before anything below writes: cu_print_summary goes through check_stream, which would
    // otherwise come back into this function.
    write_failure_reported = true;
    // The failed stream is taken out of cu_rep before it is closed, so that the blocks further
    // down do not close it a second time.
    if (failed && failed == cu_rep.list_file)
        cu_rep.list_file = nullptr;
    if (failed && failed == cu_rep.design_log)
        cu_rep.design_log = nullptr;
    if (failed && failed != stdout && failed != stderr)
        fclose(failed);
    // Plain fprintf, because a failure on the standard error stream has nowhere left to be
    // reported. An err of 0 means no reason was recorded and is shown as EIO.
    fprintf(stderr, "%s: %s\n", MSG_g060, strerror(err ? err : EIO));
    if (failed != stdout && !summary_on_screen)
        cu_print_summary(stdout, 1);
    if (cu_rep.list_file) {
        fclose(cu_rep.list_file);
        cu_rep.list_file = nullptr;
    }
    if (cu_rep.design_log) {
        fclose(cu_rep.design_log);
        cu_rep.design_log = nullptr;
    }
    cu_rep.exit_status |= CU_EXIT_FATAL;
    if (!at_exit)
        end_run();
    // _exit flushes no stdio buffers, so both streams are flushed by hand first. Calling exit
    // again from inside an exit handler is undefined, which rules out end_run on this path.
    fflush(stdout);
    fflush(stderr);
    _exit(cu_rep.exit_status);
}

// Closes a stream the run has written; a close whose last data could not
// be written ends the run as a failed write does.
void close_written(FILE *f)
{
    // Cleared so that a value left by some earlier call is not reported as the reason for this
    // close.
    errno = 0;
    if (fclose(f) != 0 && !write_failure_reported)
        end_on_failed_write(nullptr, errno, false);
}

// At the end of the process the files still open are closed and the
// standard output is flushed, each checked, before the C library would do
// it unchecked: output that only fails then still ends the run with the
// fatal bit.
void check_output_at_exit()
{
    if (write_failure_reported)
        return;
    // Each pointer is nulled before its close. If the list file fails, end_on_failed_write finds
    // only the design log still in cu_rep and closes that one.
    for (FILE **cell : {&cu_rep.list_file, &cu_rep.design_log}) {
        if (FILE *f = *cell) {
            *cell = nullptr;
            errno = 0;
            if (fclose(f) != 0)
                end_on_failed_write(nullptr, errno, true);
        }
    }
    errno = 0;
    // ferror also catches a write that failed earlier, even when the flush itself has nothing left
    // to write and succeeds.
    if (fflush(stdout) != 0 || ferror(stdout))
        end_on_failed_write(stdout, errno, true);
}

// Both cu_print_banner and cu_start_program come here, and atexit would run the handler once per
// registration, hence the static flag.
void watch_output_at_exit()
{
    static bool registered = false;
    if (!registered)
        atexit(check_output_at_exit);
    registered = true;
}

// Opens the design log when it is not open; true when this call opened it.
bool open_log_if_needed(int fatal_count)
{
    // The answer tells the caller whether to close the log again. A caller that holds the log open
    // over several messages gets false in the nested calls, and the log stays open.
    if (cu_rep.design_log)
        return false;
    cu_open_logfile(fatal_count);
    return true;
}

}  // namespace

int cu_exit_status() { return cu_rep.exit_status; }

const char *cu_level_name(int level)
{
    // A level outside 0 to 10 gets the most severe name instead of reading past the table.
    if (level < 0 || level > 10)
        return "FATAL ERROR";
    return level_names[level];
}

// The pointer is cleared before the close, since a failing close leads to end_on_failed_write,
// which closes whatever cu_rep still holds.
void cu_close_logfile()
{
    if (cu_rep.design_log) {
        FILE *f = cu_rep.design_log;
        cu_rep.design_log = nullptr;
        close_written(f);
    }
}

void cu_close_lstfile()
{
    if (cu_rep.list_file) {
        FILE *f = cu_rep.list_file;
        cu_rep.list_file = nullptr;
        close_written(f);
    }
}

// Checked output: a failed write ends the run.
static void check_stream(FILE *stream)
{
    // The error indicator of a stream stays set, so a failure left by an earlier write is noticed
    // here as well. While a failure is being reported, nothing more is raised.
    if (!ferror(stream) || write_failure_reported)
        return;
    end_on_failed_write(stream, errno, false);
}

int cu_sprintf(char *out, size_t size, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(out, size, format, ap);
    va_end(ap);
    return n;
}

int cu_fprintf(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(stream, format, ap);
    va_end(ap);
    check_stream(stream);
    return n;
}

size_t cu_fwrite(const void *data, size_t size, FILE *stream)
{
    size_t n = fwrite(data, 1, size, stream);
    check_stream(stream);
    return n;
}

int cu_fputs(const char *text, FILE *stream)
{
    int n = fputs(text, stream);
    check_stream(stream);
    return n;
}

// Splits the message into words at blanks, tabs and newlines and fills lines up to wrap_width.
// `line` holds the text not yet put out and `col` its width, which differs from its length once a
// tab is in it.
void cu_wrap_message(FILE *stream, int level, const char *message, const char *function)
{
    const int W = cu_rep.wrap_width;
    std::string first, cont;
    // `first` starts the message and `cont` each line after it. An ERROR starts with "ERROR: " and
    // continues under seven blanks; LOGMSG and NOTE have no prefix; debug mode repeats level and
    // function on every line.
    if (cu_settings.debug_mode) {
        char p[512];
        cu_sprintf(p, sizeof p, "%s (%s): ", cu_level_name(level), function ? function : "");
        first = cont = p;
    } else if (level == LOGMSG || level == NOTE) {
    } else if (level == OPTION) {
        first = cont = "       ";
    } else {
        first = std::string(cu_level_name(level)) + ": ";
        cont.assign(first.size(), ' ');
    }
    const int cont_width = (int)cont.size();
    std::string line = first;
    int col = (int)first.size();
    bool pending = false, ended = false;
    auto put_line = [&](const std::string &text) {
        cu_fputs(text.c_str(), stream);
        cu_fputs("\n", stream);
    };
    // A null message is treated as an empty one, which still puts out one line with the prefix
    // alone.
    const char *p = message ? message : "";
    for (;;) {
        const char *start = p;
        while (*p && *p != ' ' && *p != '\t' && *p != '\n')
            p++;
        int len = (int)(p - start);
        char sep = *p;
        // The separator has to fit as well. At column 70 with a width of 79, a nine-letter word
        // followed by a blank needs 80 and wraps, while the same word at the end of the message
        // needs 79 and stays.
        int sep_width = sep == '\t' ? 8 : sep == ' ' ? 1 : 0;
        if (col + len + sep_width > W) {
            put_line(line);
            line = cont;
            col = cont_width;
            // A word wider than a whole line is cut into pieces. After a seven-column prefix a
            // word of 100 gives a piece of 72, and the remaining 28 go on as a normal word. At
            // least one character is taken each time, so the loop ends even when the prefix fills
            // the width.
            while (len > W) {
                int take = W - col > 0 ? W - col : 1;
                line.append(start, take);
                put_line(line.substr(0, W));
                start += take;
                len -= take;
                line = cont;
                col = cont_width;
            }
        }
        if (sep == '\n') {
            put_line(line + std::string(start, len));
            line = cont;
            col = cont_width;
            ended = true;
            pending = false;
        } else {
            line.append(start, len);
            if (sep == ' ') {
                line += ' ';
                col += len + 1;
            } else if (sep == '\t') {
                line += '\t';
                col += len + 8;
            } else {
                col += len;
            }
            pending = true;
            ended = false;
        }
        // The test comes after the word in front of the NUL is handled, even an empty one. So
        // "a\n" gives the line "a" and then a line with only the continuation prefix, which is
        // blank for a note.
        if (!sep)
            break;
        p++;
    }
    if (pending)
        put_line(line);
    else if (ended)
        cu_fputs("\n", stream);
}

int cu_report(int level, const char *function, const char *message, int also_log)
{
    // These two go to the screen only and set the fatal bit, but they return: ending the run is
    // left to the caller.
    if (level == OPTION || level == USAGE) {
        cu_wrap_message(stdout, level, message, function);
        cu_rep.exit_status |= CU_EXIT_FATAL;
        return 1;
    }
    // A LOGMSG goes to the design log alone, whatever also_log says, and changes neither the
    // counts nor the exit status.
    if (level == LOGMSG) {
        bool opened = open_log_if_needed(1);
        cu_wrap_message(cu_rep.design_log, level, message, function);
        if (opened)
            cu_close_logfile();
        return 1;
    }
    // Only ERROR and WARNING are counted. NOTE and the levels above FATAL leave the counts and the
    // exit status as they are.
    if (level == ERROR) {
        cu_rep.error_count++;
        cu_rep.exit_status |= CU_EXIT_ERROR;
    } else if (level == WARNING) {
        cu_rep.warning_count++;
        cu_rep.exit_status |= CU_EXIT_WARNING;
    } else if (level == FATAL) {
        cu_rep.exit_status |= CU_EXIT_FATAL;
    }
    // With message_level at WARNING (4) a NOTE (3) stays off the screen and an ERROR (5) is shown.
    // A fatal message ignores the threshold.
    if (level == FATAL || level >= cu_settings.message_level)
        cu_wrap_message(stdout, level, message, function);
    if (cu_rep.list_file) {
        cu_wrap_message(cu_rep.list_file, level, message, function);
        // At the eleventh message the file is closed and opened again for appending, which hands
        // the buffered lines to the system, so a run that dies later leaves them in the file.
        if (++cu_rep.list_messages > 10) {
            cu_close_lstfile();
            cu_append_lstfile();
            cu_rep.list_messages = 0;
        }
    }
    if (!also_log && level != FATAL)
        return 1;
    // A log that cannot be opened while a fatal message is handled is itself a second fatal error,
    // so the summary of cu_open_logfile is told 2.
    bool opened = open_log_if_needed(level == FATAL ? 2 : 1);
    cu_wrap_message(cu_rep.design_log, level, message, function);
    if (opened)
        cu_close_logfile();
    if (level != FATAL)
        return 1;
    cu_print_summary(stdout, 1);
    // Noted as soon as the screen has the summary: if writing one of the files below fails,
    // end_on_failed_write does not print it again.
    summary_on_screen = true;
    if (cu_rep.list_file) {
        cu_print_summary(cu_rep.list_file, 1);
        cu_close_lstfile();
    }
    // The log may have been closed again just above, so it is reopened for the summary when
    // necessary.
    open_log_if_needed(2);
    cu_print_summary(cu_rep.design_log, 1);
    cu_close_logfile();
    // A FATAL report therefore never returns, and callers go on after one without a check of their
    // own.
    end_run();
}

// The text is formatted into the shared cu_message, and vsnprintf is undefined for overlapping
// memory, so no argument may point into that buffer. The helpers below build their heads in local
// buffers. Text beyond 4095 characters is cut.
int cu_reportf(int level, const char *function, int also_log, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vsnprintf(cu_message, sizeof cu_message, format, ap);
    va_end(ap);
    return cu_report(level, function, cu_message, also_log);
}

int cu_report_internal(int level, const char *function, const char *text, int also_log)
{
    char head[CU_MESSAGE_SIZE];
    cu_sprintf(head, sizeof head, "Internal program problem. Returned from %s",
             cu_rep.program_name ? cu_rep.program_name : "Program");
    return cu_reportf(level, function, also_log, "%s: %s", head, text);
}

int cu_report_command_syntax(int level, const char *function, const char *text, int also_log)
{
    return cu_reportf(level, function, also_log, "Syntax error in command-line. %s", text);
}

int cu_report_file_syntax(int level, const char *function, const char *text, int also_log,
                          const char *file)
{
    // A very long file name is cut inside this buffer only, so the message text after it is still
    // reported.
    char head[1024];
    cu_sprintf(head, sizeof head, "Syntax error found in file \"%s\". ", file);
    return cu_reportf(level, function, also_log, "%s%s", head, text);
}

void cu_print_summary(FILE *stream, int fatal_count)
{
    cu_fprintf(stream, "\nSUMMARY:\n");
    cu_fprintf(stream, "\n");
    cu_fprintf(stream, "Number of Warnings:     %d", cu_rep.warning_count);
    cu_fprintf(stream, "\n");
    cu_fprintf(stream, "Number of Errors:       %d", cu_rep.error_count);
    cu_fprintf(stream, "\n");
    cu_fprintf(stream, "Number of Fatal Errors: %d", fatal_count);
    cu_fprintf(stream, "\n");
    cu_fprintf(stream, "\nAbnormal program completion\n");
    cu_fprintf(stream, "\n");
    cu_fprintf(stream, "Completed %s on: %s\n\n", cu_rep.program_name ? cu_rep.program_name : "",
               cu_date_text());
}

// The text lives in one static buffer that the next call overwrites, so it must be used or copied
// before then.
const char *cu_date_text()
{
    static char text[128];
    time_t now = time(nullptr);
    struct tm tm;
    localtime_r(&now, &tm);
    // Formatted under the C locale whatever the program's locale is, so the
    // month name is always the English one that readers of the logs expect.
    static locale_t c_locale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    // Without a C locale object the month falls back to the program's own locale.
    size_t made = c_locale ? strftime_l(text, sizeof text, "%B %d, %Y  %H:%M:%S", &tm, c_locale)
                           : strftime(text, sizeof text, "%B %d, %Y  %H:%M:%S", &tm);
    // When strftime answers 0 the buffer contents are undefined, so the text is made empty.
    if (!made)
        text[0] = 0;
    size_t n = strlen(text);
    if (n && text[n - 1] == '\n')
        text[n - 1] = 0;
    return text;
}

const char *cu_command_line_text(int argc, char **argv)
{
    static char text[CU_MESSAGE_SIZE];
    text[0] = 0;
    if (argc < 1)
        return text;
    char name[CU_PATH_SIZE];
    cu_file_part(argv[0], name, sizeof name);
    size_t used = (size_t)cu_sprintf(text, sizeof text, "%s ", name);
    // cu_sprintf answers the uncut length, which lets `used` pass the buffer size and end the
    // loop. With 4090 bytes used, a ten-letter argument and its blank ask for 11: five characters
    // fit, `used` becomes 4101 and the remaining arguments are dropped.
    for (int i = 1; i < argc && used < sizeof text; i++)
        used += (size_t)cu_sprintf(text + used, sizeof text - used, "%s ", argv[i]);
    return text;
}

void cu_print_banner(const char *program_name, const char *version, const char *id)
{
    watch_output_at_exit();
    cu_fprintf(stdout, "\n%s Version %s\n", program_name, version);
    cu_fprintf(stdout, "%s %s\n", cu_legal_notice, cu_rights_text);
    ap_free(cu_rep.program_name);
    cu_rep.program_name = string_copy(program_name);
}

// Nothing is put between directory and name, so tech_dir must end in its separator: "/p/tech/" and
// "adder" give "/p/tech/adder.log".
static void design_log_path(char *out, int size)
{
    cu_sprintf(out, size, "%s%s.log", cu_settings.tech_dir, cu_settings.design_name);
}

// Returns only with the log open. The failure is printed directly, because cu_report with a fatal
// message would try to open the log again and end up back here.
void cu_open_logfile(int fatal_count)
{
    if (cu_settings.tech_dir && cu_settings.design_name) {
        char path[CU_PATH_SIZE];
        design_log_path(path, sizeof path);
        cu_rep.design_log = cu_open_for_append(path);
        if (cu_rep.design_log)
            return;
    }
    cu_fprintf(stdout, "FATAL ERROR: %s\n", MSG_g040);
    cu_print_summary(stdout, fatal_count);
    cu_rep.exit_status |= CU_EXIT_FATAL;
    end_run();
}

void cu_get_logfile()
{
    // Without a design name there is no log path either, so this report already ends the run
    // inside cu_open_logfile, when it tries to open the log.
    if (!cu_settings.design_name)
        cu_report(FATAL, "cu_get_logfile", MSG_g093, 1);
    // Must match the header written below. With no line wrapped these are three notices, two lines
    // for "\n", one for the chronology title, two for the file name and two for the date: 10. A
    // changed header needs a changed count, or the trimming keeps the wrong lines.
    cu_rep.log_header_lines = 10;
    char path[CU_PATH_SIZE];
    design_log_path(path, sizeof path);
    if (cu_readable_file(path, 0))
        return;
    // Opened once for the whole header, so that the reports below find it open and do not open and
    // close it per line.
    cu_open_logfile(1);
    cu_report(LOGMSG, "", center_string(cu_title_text, 80), 1);
    cu_report(LOGMSG, "", center_string(cu_legal_notice, 80), 1);
    cu_report(LOGMSG, "", center_string(cu_rights_text, 80), 1);
    cu_report(LOGMSG, "", "\n", 1);
    cu_report(LOGMSG, "", center_string("Chronology of the Design", 80), 1);
    char line[CU_PATH_SIZE + 32];
    cu_sprintf(line, sizeof line, "\nFile Name: %s", path);
    cu_report(LOGMSG, "", line, 1);
    cu_sprintf(line, sizeof line, "Initiated on: %s\n", cu_date_text());
    cu_report(LOGMSG, "", line, 1);
    cu_close_logfile();
}

// Cuts the log to its last log_file_length lines. cu_rep.design_log must be closed at this point:
// the log is replaced by rename, and a stream still open would go on writing to the replaced file.
void cu_copy_logfile()
{
    const int L = cu_settings.log_file_length;
    if (L <= 0 || !cu_settings.tech_dir || !cu_settings.design_name)
        return;
    char path[CU_PATH_SIZE];
    design_log_path(path, sizeof path);
    FILE *log = cu_open_for_read(path);
    if (!log)
        return;
    // The tenth on top is slack: with a limit of 100 the log is left alone up to 110 lines and is
    // then cut back to 100, so it is not rewritten on every run.
    const long C = L + L / 10;
    long *ring = (long *)cu_alloc((int)(C * sizeof(long)), "cu_copy_logfile");
    char buffer[1024];
    long count = 0, at = 0;
    for (;;) {
        // Taken before the read, so the ring holds where each line starts. A line longer than the
        // buffer counts as several.
        long offset = ftell(log);
        if (!fgets(buffer, sizeof buffer, log))
            break;
        ring[at] = offset;
        if (++at == C)
            at = 0;
        count++;
    }
    if (count <= C) {
        fclose(log);
    } else {
        long first_kept = ring[((count % C) - L + C) % C];
        rewind(log);
        // The stream is handed over here: cu_copy_log_header closes it on every path that returns.
        cu_copy_log_header(log, ring, first_kept);
    }
    ap_free(ring);
}

void cu_copy_log_header(FILE *log, const long *offsets, long first_kept)
{
    char path[CU_PATH_SIZE];
    design_log_path(path, sizeof path);
    char tmp[CU_PATH_SIZE];
    cu_sprintf(tmp, sizeof tmp, "%slogXXXXXX", cu_settings.tech_dir);
    int fd = mkstemp(tmp);
    FILE *out = fd >= 0 ? fdopen(fd, "w") : nullptr;
    // Not fatal: the log simply stays as long as it was.
    if (!out) {
        cu_reportf(ERROR, "cu_copy_log_header", 0, MSG_g048, tmp);
        fclose(log);
        return;
    }
    char buffer[1024];
    for (int i = 0; i < cu_rep.log_header_lines && fgets(buffer, sizeof buffer, log); i++)
        cu_fputs(buffer, out);
    char note[512];
    cu_sprintf(note, sizeof note, MSG_g183, cu_settings.log_file_length, cu_date_text());
    cu_wrap_message(out, LOGMSG, note, "cu_copy_log_header");
    fseek(log, first_kept, SEEK_SET);
    while (fgets(buffer, sizeof buffer, log))
        cu_fputs(buffer, out);
    fclose(log);
    errno = 0;
    if (fclose(out) != 0) {
        // Saved first, because remove may change errno. The log itself is still untouched at this
        // point.
        int err = errno;
        remove(tmp);
        end_on_failed_write(nullptr, err, false);
    }
    cu_move_file(tmp, path);
}

// Without a non-technology directory the list file lands in the current directory.
static void list_path(const char *program_name, char *out, int size)
{
    cu_sprintf(out, size, "%s%s.lst", cu_settings.nontech_dir ? cu_settings.nontech_dir : "",
             program_name);
}

void cu_get_lstfile(const char *program_name)
{
    char path[CU_PATH_SIZE];
    list_path(program_name, path, sizeof path);
    ap_free(cu_rep.list_path);
    // The path is kept because cu_append_lstfile needs it each time the file is reopened during
    // the run.
    cu_rep.list_path = string_copy(path);
    cu_rep.list_messages = 0;
    cu_rep.list_file = cu_open_for_write(path);
    if (!cu_rep.list_file)
        cu_report(FATAL, "cu_get_lstfile", MSG_g041, 1);
}

void cu_append_lstfile()
{
    cu_rep.list_file = cu_rep.list_path ? cu_open_for_append(cu_rep.list_path) : nullptr;
    // list_file is null here, so the fatal report skips its list-file part and does not come back
    // to this function.
    if (!cu_rep.list_file)
        cu_report(FATAL, "cu_append_lstfile", MSG_g041, 1);
}

static void header_line(const char *text) { cu_report(NOTE, "", text, 1); }

// The format must take exactly one string; a null value is printed as nothing.
static void header_linef(const char *format, const char *value)
{
    char line[CU_MESSAGE_SIZE];
    cu_sprintf(line, sizeof line, format, value ? value : "");
    header_line(line);
}

void cu_start_program(int argc, char **argv, const char *design_name, const char *program_name,
                      const char *version)
{
    // Called without arguments, a tool gets neither settings nor files from here.
    if (argc <= 1)
        return;
    watch_output_at_exit();
    cu_set_ini_defaults();
    cu_set_cfg_defaults();
    cu_set_install_dirs(argv);
    cu_load_ini_file(argc, argv, design_name);
    cu_load_cfg_file(argc, argv);
    cu_check_env();
    // Has to follow the loading of the settings, since the log path is made from tech_dir and
    // design_name. It also closes the log before cu_copy_logfile may replace it.
    cu_get_logfile();
    cu_copy_logfile();
    cu_get_lstfile(program_name);

    // The run header goes to the design log and the list file; only the
    // "Initiated" line reaches the screen under the default level.
    char line[CU_MESSAGE_SIZE];
    int saved = cu_settings.message_level;
    // The header lines are notes, so raising the threshold to WARNING keeps them off the screen
    // while the log and the list file still get them. The saved level is put back around the
    // "Initiated" line and again at the end.
    cu_settings.message_level = WARNING;
    open_log_if_needed(1);
    cu_sprintf(line, sizeof line, "%s %s", program_name, version);
    header_line(center_string(line, 80));
    header_line(center_string(cu_legal_notice, 80));
    header_line(center_string(cu_rights_text, 80));
    cu_settings.message_level = saved;
    cu_sprintf(line, sizeof line, "\nInitiated %s on: %s", program_name, cu_date_text());
    header_line(line);
    cu_settings.message_level = WARNING;

    char dir[CU_PATH_SIZE], parent[CU_PATH_SIZE];
    header_linef("Design Name:                      %s", cu_settings.design_name);
    header_line("Directory Locations");
    // The project directory is reached by applying cu_parent_dir twice to tech_dir, the same
    // derivation cu_add_to_wdir uses.
    cu_parent_dir(cu_settings.tech_dir, dir, sizeof dir);
    cu_parent_dir(dir, parent, sizeof parent);
    cu_add_separator(parent, sizeof parent);
    header_linef("  Project Directory:              %s", parent);
    header_linef("  Brenmar Technology Directory:     %s", cu_settings.tech_dir);
    header_linef("  Brenmar Non-Technology Directory: %s", cu_settings.nontech_dir);
    header_linef("  Brenmar Library Directory:        %s", cu_settings.lib_dir);
    header_linef("  Brenmar Program Directory:        %s", cu_settings.program_dir);
    cu_getcwd(dir, sizeof dir);
    cu_add_separator(dir, sizeof dir);
    header_linef("  Current User Directory:         %s", dir);
    header_linef("Brenmar Initialization File:        %s", cu_settings.ini_path);
    header_linef("Design Configuration File:        %s", cu_settings.cfg_path);
    header_linef("User Layout Library1:             %s",
                 cu_settings.user_lib1_name ? cu_settings.user_lib1_name : "none");
    header_linef("User Layout Library2:             %s",
                 cu_settings.user_lib2_name ? cu_settings.user_lib2_name : "none");
    header_linef("Design Type:                      %s",
                 cu_design_type_name(cu_settings.design_type));
    header_linef("Command-Line:                     %s\n", cu_command_line_text(argc, argv));
    cu_settings.message_level = saved;
    cu_close_logfile();
}

// Writes the end record and closes both files, but does not exit. The number of fatal errors can
// be a fixed 0, because a fatal report ends the run before this point.
void cu_end_program(const char *program_name)
{
    open_log_if_needed(1);
    char line[256];
    cu_sprintf(line, sizeof line, "Number of Warnings:     %d", cu_rep.warning_count);
    cu_report(NOTE, "cu_end_program", line, 1);
    cu_sprintf(line, sizeof line, "Number of Errors:       %d", cu_rep.error_count);
    cu_report(NOTE, "cu_end_program", line, 1);
    cu_report(NOTE, "cu_end_program", "Number of Fatal Errors: 0", 1);
    cu_report(NOTE, "cu_end_program", "\nNormal program completion\n", 1);
    char done[512];
    cu_sprintf(done, sizeof done, "Completed %s on: %s\n\n", program_name, cu_date_text());
    cu_report(NOTE, "", done, 1);
    cu_close_lstfile();
    cu_close_logfile();
}
