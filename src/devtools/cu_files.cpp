/*
 * Opens and tests files, takes paths apart and makes them absolute, searches PATH, and reads
 * lines, prompt answers and tokens. The path routines split on the shared cu_separator, whose
 * backslash setting also turns on drive colons and semicolon lists. Many results reach the
 * caller's buffer through copy_out, which cuts them to fit. cu_full_dir_path finds absolute names
 * by moving the process's working directory for a moment, and cu_full_file_path and
 * cu_make_lib_name build on it. The tokenizer carries a delimiter from one call to the next in
 * pending_token.
 */
#include "devtools/cu_files.h"

#include "devtools/allocpkg.h"
#include "devtools/cu_report.h"
#include "devtools/cu_settings.h"
#include "devtools/msg_codes.h"
#include "devtools/strngpkg.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

char cu_separator = '/';

void cu_set_separator(char separator) { cu_separator = separator; }
char cu_list_separator() { return cu_separator == '\\' ? ';' : ':'; }

namespace {

// A delimiter that ended the previous token and is still owed to the caller; zero means none. It
// is shared by all streams, so cu_clear_pending_token has to drop it before an unrelated stream is
// read.
int pending_token;

// Drive letters and the colon only mean something in the backslash form.
bool drive_form() { return cu_separator == '\\'; }

// A colon counts only when no separator is present: in the backslash form "C:top.v" splits after
// the colon, "C:\lib\top.v" after the last backslash.
const char *last_sep(const char *path)
{
    const char *s = strrchr(path, cu_separator);
    if (!s && drive_form())
        s = strrchr(path, ':');
    return s;
}

// Copies at most size - 1 bytes and always ends the text when size is positive: with size 4, ten
// bytes become three and a NUL. memmove allows text to lie inside out.
void copy_out(char *out, int size, const char *text, size_t n)
{
    if (size <= 0)
        return;
    if (n > (size_t)size - 1)
        n = (size_t)size - 1;
    memmove(out, text, n);
    out[n] = 0;
}

void copy_out(char *out, int size, const char *text) { copy_out(out, size, text, strlen(text)); }

// A null path counts as a failed open and is reported with an empty name. The caller owns the
// returned stream and must still test it for null.
FILE *checked_open(const char *path, const char *mode, const char *routine, const char *message)
{
    FILE *f = path ? fopen(path, mode) : nullptr;
    if (!f)
        cu_reportf(ERROR, routine, 0, message, path ? path : "");
    return f;
}

}  // namespace

FILE *cu_open_for_read(const char *path)
{
    return checked_open(path, "r", "cu_open_for_read", MSG_g047);
}
FILE *cu_open_for_binary_read(const char *path)
{
    return checked_open(path, "rb", "cu_open_for_binary_read", MSG_g047);
}
FILE *cu_open_for_write(const char *path)
{
    return checked_open(path, "w", "cu_open_for_write", MSG_g048);
}
FILE *cu_open_for_binary_write(const char *path)
{
    return checked_open(path, "wb", "cu_open_for_binary_write", MSG_g048);
}
FILE *cu_open_for_append(const char *path)
{
    return checked_open(path, "a", "cu_open_for_append", MSG_g048);
}
FILE *cu_open_for_binary_append(const char *path)
{
    return checked_open(path, "ab", "cu_open_for_binary_append", MSG_g048);
}

int cu_readable_file(const char *path, int report)
{
    if (path && access(path, R_OK) == 0)
        return 1;
    if (report)
        cu_reportf(ERROR, "cu_readable_file", 0, MSG_g131, path ? path : "");
    return 0;
}

// A file that does not exist counts as writeable, and its directory is not examined. A null path
// gives 0 without a report, even when one is asked for.
int cu_writeable_file(const char *path, int report)
{
    if (!path)
        return 0;
    if (access(path, F_OK) != 0 || access(path, W_OK) == 0)
        return 1;
    if (report)
        cu_reportf(ERROR, "cu_writeable_file", 0, MSG_g261, path);
    return 0;
}

int cu_check_dir(const char *directory, int needs_write, int report)
{
    char path[CU_PATH_SIZE];
    copy_out(path, sizeof path, directory ? directory : "");
    // The trailing separator is cut before the test, but a path of one character is left alone so
    // that the root stays "/".
    size_t n = strlen(path);
    if (n > 1 && path[n - 1] == cu_separator)
        path[n - 1] = 0;
    struct stat st;
    if (stat(path, &st) == 0 && S_ISDIR(st.st_mode))
        return 1;
    if (report) {
        if (access(path, F_OK) != 0)
            cu_reportf(ERROR, "cu_check_dir", 1, MSG_g085, path);
        else
            cu_reportf(ERROR, "cu_check_dir", 1, MSG_g261, path);
    }
    return 0;
}

int cu_check_env()
{
    int ok = cu_check_dir(cu_settings.lib_dir, 0, 1);
    // The &= form still makes the call when ok is already 0, so each bad directory gets its own
    // report before the fatal one.
    ok &= cu_check_dir(cu_settings.tech_dir, 1, 1);
    // When both settings name the same directory it is checked once, which avoids reporting it
    // twice.
    if (!cu_settings.tech_dir || !cu_settings.nontech_dir ||
        strcmp(cu_settings.tech_dir, cu_settings.nontech_dir) != 0)
        ok &= cu_check_dir(cu_settings.nontech_dir, 1, 1);
    if (!ok)
        cu_report(FATAL, "cu_check_env", MSG_g111, 1);
    return ok;
}

// Falls back to "." when the directory cannot be read or its name does not fit, so the caller gets
// a usable relative path.
char *cu_getcwd(char *out, int size)
{
    if (!getcwd(out, size))
        copy_out(out, size, ".");
    return out;
}

// Leaves an empty path, one already ending in the separator, or one without room unchanged. A
// three-character path needs a buffer of at least five.
void cu_add_separator(char *path, int size)
{
    size_t n = strlen(path);
    if (n > 0 && path[n - 1] != cu_separator && n + 1 < (size_t)size) {
        path[n] = cu_separator;
        path[n + 1] = 0;
    }
}

void cu_file_part(const char *path, char *out, int size)
{
    const char *s = last_sep(path);
    copy_out(out, size, s ? s + 1 : path);
}

// The result ends in its separator or drive colon, so a file name can be appended directly:
// "a/b.v" gives "a/", and a bare "b.v" gives "./". The names "." and ".." step up to "../" and
// "../../".
void cu_dir_part(const char *path, char *out, int size)
{
    const char *s = last_sep(path);
    char c = cu_separator;
    char text[8];
    if (s)
        copy_out(out, size, path, (size_t)(s - path + 1));
    else if (strcmp(path, ".") == 0)
        cu_sprintf(text, sizeof text, "..%c", c), copy_out(out, size, text);
    else if (strcmp(path, "..") == 0)
        cu_sprintf(text, sizeof text, "..%c..%c", c, c), copy_out(out, size, text);
    else
        cu_sprintf(text, sizeof text, ".%c", c), copy_out(out, size, text);
}

// Unlike cu_dir_part, this drops the separator, so "a/b" gives "a". A drive colon is kept, since
// the drive name needs it.
void cu_parent_dir(const char *path, char *out, int size)
{
    const char *s = strrchr(path, cu_separator);
    if (s) {
        copy_out(out, size, path, (size_t)(s - path));
        return;
    }
    const char *colon = drive_form() ? strrchr(path, ':') : nullptr;
    if (colon) {
        copy_out(out, size, path, (size_t)(colon - path + 1));
    } else if (strcmp(path, ".") == 0) {
        copy_out(out, size, "..");
    } else if (strcmp(path, "..") == 0) {
        char text[8];
        cu_sprintf(text, sizeof text, "..%c..", cu_separator);
        copy_out(out, size, text);
    } else {
        copy_out(out, size, ".");
    }
}

// Enters the directory, asks for its name and goes back, so relative paths used elsewhere in the
// process shift while this runs. On failure out is emptied and 0 returned.
int cu_full_dir_path(const char *directory, char *out, int size)
{
    char dir[CU_PATH_SIZE];
    copy_out(dir, sizeof dir, directory);
    size_t n = strlen(dir);
    // "C:" alone means the current directory of that drive; adding a separator would turn it into
    // the drive's root.
    if (!(drive_form() && n > 0 && dir[n - 1] == ':'))
        cu_add_separator(dir, sizeof dir);
    bool absolute = drive_form() ? (strlen(dir) >= 3 && dir[2] == '\\') : dir[0] == '/';
    // An absolute path without a dot cannot contain "." or ".." parts, so it is taken as it
    // stands, without a check that it exists. One such as "/lib/v1.2" takes the longer way and
    // must exist.
    if (absolute && !strchr(dir, '.')) {
        copy_out(out, size, dir);
        return 1;
    }
    char here[CU_PATH_SIZE];
    // The present directory has to be known before chdir, or there would be no way back.
    if (!getcwd(here, sizeof here) || chdir(dir) != 0) {
        if (size > 0)
            out[0] = 0;
        return 0;
    }
    cu_getcwd(out, size);
    cu_add_separator(out, size);
    if (chdir(here) != 0)
        cu_reportf(ERROR, "cu_full_dir_path", 0, MSG_g085, here);
    return 1;
}

// Only the directory has to exist, not the file itself. If it cannot be resolved, out receives the
// path as given and the result is 0.
int cu_full_file_path(const char *path, char *out, int size)
{
    char dir[CU_PATH_SIZE], file[CU_PATH_SIZE], full[CU_PATH_SIZE];
    cu_dir_part(path, dir, sizeof dir);
    cu_file_part(path, file, sizeof file);
    int ok = cu_full_dir_path(dir, full, sizeof full);
    if (!ok) {
        copy_out(out, size, path);
        return 0;
    }
    cu_sprintf(out, size, "%s%s", full, file);
    return ok;
}

// Looks for the dot in the file part only, so "lib.d/top" with "v" becomes "lib.d/top.v". With
// strict set, a name that already has a dot returns 0 and leaves out untouched.
int cu_default_extension(const char *name, const char *extension, char *out, int size,
                         int strict)
{
    char file[CU_PATH_SIZE];
    cu_file_part(name, file, sizeof file);
    if (!strchr(file, '.')) {
        cu_sprintf(out, size, "%s.%s", name, extension);
        return 1;
    }
    if (strict)
        return 0;
    copy_out(out, size, name);
    return 1;
}

// Both results are newly allocated and belong to the caller. A directory that cannot be resolved
// is used in the form the path gave it.
void cu_make_lib_name(const char *path, char **out_directory, char **out_full_name)
{
    char dir[CU_PATH_SIZE], full[CU_PATH_SIZE], file[CU_PATH_SIZE];
    cu_dir_part(path, dir, sizeof dir);
    cu_file_part(path, file, sizeof file);
    if (!cu_full_dir_path(dir, full, sizeof full))
        copy_out(full, sizeof full, dir);
    *out_directory = string_copy(full);
    // The separator is already at the end of full, so "/w/" and "lib" need 6 bytes and one more
    // for the NUL.
    size_t n = strlen(full) + strlen(file);
    *out_full_name = (char *)cu_alloc((int)n + 1, "cu_make_lib_name");
    cu_sprintf(*out_full_name, n + 1, "%s%s", full, file);
}

// Returns the directory alone, without the name. It is set to "." at the start, which is what
// remains when nothing is found.
int cu_find_in_path(const char *name, char *out_directory, int size)
{
    copy_out(out_directory, size, ".");
    const char *path = getenv("PATH");
    if (!path)
        return 0;
    const char sep = cu_list_separator();
    for (const char *p = path; *p;) {
        const char *end = strchr(p, sep);
        size_t n = end ? (size_t)(end - p) : strlen(p);
        char candidate[CU_PATH_SIZE];
        // Empty entries and those too long for the buffer are skipped. The entry is not
        // NUL-terminated, so its length n goes into the format.
        if (n > 0 && n < sizeof candidate - 1) {
            cu_sprintf(candidate, sizeof candidate, "%.*s%c%s", (int)n, p, cu_separator, name);
            if (cu_readable_file(candidate, 0)) {
                copy_out(out_directory, size, p, n);
                return 1;
            }
        }
        if (!end)
            break;
        p = end + 1;
    }
    return 0;
}

int cu_stricmp(const char *a, const char *b) { return strcasecmp(a, b); }
int cu_strnicmp(const char *a, const char *b, int n) { return strncasecmp(a, b, (size_t)n); }

// The counter advances before the read, so the call that meets the end of the file counts too. A
// line longer than the buffer arrives in pieces, and each piece is counted.
char *cu_read_line(char *buffer, int size, FILE *stream, int *line_counter)
{
    if (line_counter)
        ++*line_counter;
    if (!fgets(buffer, size, stream))
        return nullptr;
    size_t n = strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = 0;
        if (n > 0 && buffer[n - 1] == '\r')
            buffer[--n] = 0;
    }
    return buffer;
}

char *cu_read_answer(char *buffer, int size)
{
    int c = getchar();
    while (c == ' ' || c == '\t')
        c = getchar();
    int n = 0;
    if (c == '\n') {
        // An empty line is returned as one space. Leading blanks are skipped above, so no typed
        // answer can begin with a space and cu_prompt can take it as a sign to ask again.
        buffer[n++] = ' ';
    } else {
        while (c != EOF && c != '\n') {
            // Characters beyond the buffer are read and dropped, so that they do not become the
            // answer to the next prompt.
            if (n < size - 1)
                buffer[n++] = (char)c;
            c = getchar();
        }
    }
    buffer[n] = 0;
    return buffer;
}

// Repeats the question after an empty line. End of input gives an empty string instead, which ends
// the loop.
char *cu_prompt(const char *text)
{
    char answer[1024];
    do {
        cu_fprintf(stdout, "%s", text);
        fflush(stdout);
        cu_read_answer(answer, sizeof answer);
    } while (answer[0] == ' ');
    return string_copy(answer);
}

void cu_clear_pending_token() { pending_token = 0; }

// The input "a=b;c" and a newline yields word "a", equals, word "b", comment ";c" and end of line.
// Only words and comments put text into out. Text too long for out is cut, but the whole token is
// consumed.
int cu_next_token(FILE *stream, char *out, int size)
{
    int n = 0;
    auto put = [&](int c) {
        if (n < size - 1)
            out[n++] = (char)c;
    };
    if (size > 0)
        out[0] = 0;
    if (pending_token) {
        int t = pending_token;
        pending_token = 0;
        return t;
    }
    int c = getc(stream);
    // The signed comparison makes bytes 128 to 254 negative, so they count as blanks here and end
    // a word below. 255 is treated as the end of the file.
    while (c != EOF && c != '\n' && c != 255 && (signed char)c < 33)
        c = getc(stream);
    if (c == EOF || c == 255)
        return CU_TOKEN_EOF;
    if (c == '\n')
        return CU_TOKEN_EOL;
    if (c == ';') {
        while (c != EOF && c != '\n') {
            put(c);
            c = getc(stream);
        }
        out[n] = 0;
        if (c == '\n')
            pending_token = CU_TOKEN_EOL;
        return CU_TOKEN_COMMENT;
    }
    if (c == '=')
        return CU_TOKEN_EQUALS;
    while (c != EOF && c != 255 && (signed char)c >= 33 && c != ';' && c != '=') {
        put(c);
        c = getc(stream);
    }
    out[n] = 0;
    // The delimiter has already been read. An equals sign or newline is kept as a pending token,
    // while a semicolon goes back to the stream because the comment must be read from its first
    // character.
    if (c == '=')
        pending_token = CU_TOKEN_EQUALS;
    else if (c == ';')
        ungetc(c, stream);
    else if (c == '\n')
        pending_token = CU_TOKEN_EOL;
    return CU_TOKEN_WORD;
}

// Expects the keyword to have been read already. The kind of the value is returned unchecked, so a
// caller must test for CU_TOKEN_WORD: "key=" at the end of a line gives CU_TOKEN_EOL and an empty
// out. Without the equals sign, the token found in its place is consumed and its kind returned.
int cu_get_keyword_value(FILE *stream, const char *keyword, char *out, int size, const char *file)
{
    int kind = cu_next_token(stream, out, size);
    if (kind != CU_TOKEN_EQUALS) {
        char text[CU_MESSAGE_SIZE];
        cu_sprintf(text, sizeof text, MSG_g305, keyword);
        cu_report_file_syntax(WARNING, "cu_get_keyword_value", text, 0, file);
        return kind;
    }
    return cu_next_token(stream, out, size);
}
