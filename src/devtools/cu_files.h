// Checked opens, file and directory checks, path routines, console input
// and the keyword reader of the device tools.
//
// The path routines work over one separator: '/' on this system, where file
// names are compared exactly as written (the tools write them with the
// exact names they later look for). cu_set_separator('\\') switches them to
// the backslash form with drive letters ("C:\a\b.txt"), which settings
// written on the other platform use. Directory results end in the separator.
// Results go to caller buffers of a stated size and are cut, never overrun.
#pragma once

#include <stdio.h>

inline constexpr int CU_PATH_SIZE = 4096;
inline constexpr int CU_TOKEN_SIZE = 1024;

enum cu_token_kind {
    CU_TOKEN_EOF = 1,
    CU_TOKEN_EOL = 2,
    CU_TOKEN_WORD = 3,
    CU_TOKEN_EQUALS = 4,
    CU_TOKEN_COMMENT = 5,
};

extern char cu_separator;
void cu_set_separator(char separator);
// The separator of lists of directories such as PATH.
char cu_list_separator();

FILE *cu_open_for_read(const char *path);
FILE *cu_open_for_binary_read(const char *path);
FILE *cu_open_for_write(const char *path);
FILE *cu_open_for_binary_write(const char *path);
FILE *cu_open_for_append(const char *path);
FILE *cu_open_for_binary_append(const char *path);

int cu_readable_file(const char *path, int report);
int cu_writeable_file(const char *path, int report);
int cu_check_dir(const char *directory, int needs_write, int report);
int cu_check_env();

char *cu_getcwd(char *out, int size);
void  cu_add_separator(char *path, int size);
void  cu_file_part(const char *path, char *out, int size);
void  cu_dir_part(const char *path, char *out, int size);
void  cu_parent_dir(const char *path, char *out, int size);
int   cu_full_dir_path(const char *directory, char *out, int size);
int   cu_full_file_path(const char *path, char *out, int size);
int   cu_default_extension(const char *name, const char *extension, char *out, int size,
                           int strict);
void  cu_make_lib_name(const char *path, char **out_directory, char **out_full_name);
int   cu_find_in_path(const char *name, char *out_directory, int size);
int   cu_stricmp(const char *a, const char *b);
int   cu_strnicmp(const char *a, const char *b, int n);

char *cu_read_line(char *buffer, int size, FILE *stream, int *line_counter);
char *cu_read_answer(char *buffer, int size);
char *cu_prompt(const char *text);

int  cu_next_token(FILE *stream, char *out, int size);
int  cu_get_keyword_value(FILE *stream, const char *keyword, char *out, int size,
                          const char *file);
void cu_clear_pending_token();
