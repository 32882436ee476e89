/*
 * Chooses the program's initialisation file, reads variables from its sections and rewrites it.
 * set_install_root records the installation directory, which the file search uses, and makes a
 * first choice of file from the environment. That choice, file_in_use, is shared by the read and
 * write functions, which fall back on it when the caller names no file. Reading and editing share
 * one line scanner: ini_find_section and ini_next_entry copy lines they pass to an output stream,
 * and the reader gives them none. Edits of a variable go to a temporary file that replaces the old
 * one only once it is complete.
 */
#include "kernel/load/libmap/ini_file.h"
#include "shared/base/c_number.h"

#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/libmap/location_map.h"
#include "platform/program_path.h"
#include "shared/libdir/lib_dir.h"
#include "shared/libdir/number_text.h"
#include "shared/base/pools.h"
#include "shared/base/tool_hooks.h"
#include "shared/text/text_helpers.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char *const INI_DEFAULT_NAME = "sorvan.ini";
const char *const INI_ENV_NAME = "SORVAN";
const char *const INI_KERNEL_SECTION = "tarok";
const char *const INI_LIBRARY_SECTION = "library";

// The read functions below take their default from the caller and do not consult this table;
// ini_tarok_key hands out its entries, ignoring case in the name.
const ini_key ini_tarok_keys[] = {
    {"Resolution",             "ns",          INI_TEXT,    255},
    {"PathSeparator",          "/",           INI_TEXT,    255},
    {"CheckpointCompressMode", "1",           INI_INTEGER, 20},
    {"ConcurrentFileLimit",    "40",          INI_INTEGER, 20},
    {"TCL_InitFile",           "./init.tcl",  INI_TEXT,    255},
    {"AssertFile",             "",            INI_TEXT,    3000},
    {"Veriuser",               "",            INI_TEXT,    20000},
    {"AssertionFormat",        "** %S: %R\n   Time: %T  Iteration: %D%I\n", INI_TEXT, 1100},
    {"Startup",                "",            INI_TEXT,    256},
    {"BreakOnAssertion",       "3",           INI_INTEGER, 20},
    {"IgnoreNote",             "0",           INI_INTEGER, 20},
    {"IgnoreWarning",          "0",           INI_INTEGER, 20},
    {"IgnoreError",            "0",           INI_INTEGER, 20},
    {"IgnoreFailure",          "0",           INI_INTEGER, 20},
    {"DefaultForceKind",       "",            INI_TEXT,    256},
    {"StdArithNoWarnings",     "0",           INI_INTEGER, 20},
    {"NumericStdNoWarnings",   "0",           INI_INTEGER, 20},
    {"DefaultRadix",           "symbolic",    INI_TEXT,    255},
    {"RunLength",              "100",         INI_TEXT,    255},
    {"LockedMemory",           "0",           INI_INTEGER, 20},
    {"DelayFileOpen",          "0",           INI_INTEGER, 20},
    {"UnbufferedOutput",       "0",           INI_INTEGER, 20},
    {"IterationLimit",         "100",         INI_INTEGER, 20},
    {"UserTimeUnit",           "default",     INI_TEXT,    255},
    {"GenerateFormat",         "",            INI_TEXT,    100},
};
const int ini_tarok_key_count = sizeof ini_tarok_keys / sizeof ini_tarok_keys[0];

// Process-wide state.
static char *file_in_use;
// Null until set_install_root finds a directory or an override; while it is null, ini_file_search
// skips the places that depend on it.
static char *install_root;
static char *program_path;
static bool obsolete_note_printed;

// Messages about the initialisation file go to standard error.
static void ini_message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static void ini_message(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    tool_hooks.report_error(fmt, ap);
    va_end(ap);
}

static void set_file_in_use(const char *path)
{
    // Copied before the old string is freed, so path may be file_in_use itself.
    char *copy = path ? heap_strdup(path) : nullptr;
    heap_free(file_in_use);
    file_in_use = copy;
}

const ini_key *ini_tarok_key(const char *name)
{
    for (int i = 0; i < ini_tarok_key_count; i++)
        if (text_equal_nocase(ini_tarok_keys[i].name, name))
            return &ini_tarok_keys[i];
    return nullptr;
}

// ---- Small text helpers ----

static inline bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
static inline bool is_sep(int c) { return c == '/' || c == '\\'; }

int text_equal_nocase(const char *a, const char *b)
{
    return strings_equal_nocase(a, b);
}

// Removes all trailing separators, so the root directory / becomes an empty string.
// set_project_env puts the slash back; paths built by adding a slash and a name come out right as
// they are.
void path_strip_trailing_slash(char *path)
{
    size_t n = strlen(path);
    while (n > 0 && is_sep(path[n - 1]))
        path[--n] = '\0';
}

static bool readable(const char *path) { return access(path, R_OK) == 0; }

// Copies text into buf (size bytes); false when it does not fit.
static bool copy_fits(char *buf, int size, const char *text)
{
    // Refuses instead of cutting: on false buf is left untouched.
    size_t n = strlen(text);
    if (size <= 0 || n >= (size_t)size)
        return false;
    memcpy(buf, text, n + 1);
    return true;
}

// An environment variable with trailing separators removed, or null.
static const char *env_dir(const char *name, char *buf, int size)
{
    // A value too long for buf counts as not set.
    const char *v = tool_hooks.get_env(name);
    if (!v || !copy_fits(buf, size, v))
        return nullptr;
    path_strip_trailing_slash(buf);
    return buf;
}

// ---- Installation root ----

int install_dir_of_program(const char *path, char *buf, int size)
{
    // Cuts at the last separator: /opt/tool/prog gives /opt/tool. The result is 0, with buf
    // untouched, for a bare name, a file directly under / and a directory that does not fit with
    // its terminator.
    const char *last = nullptr;
    for (const char *p = path; *p; p++)
        if (is_sep(*p))
            last = p;
    if (!last || last == path || last - path >= size)
        return 0;
    memcpy(buf, path, (size_t)(last - path));
    buf[last - path] = '\0';
    return 1;
}

const char *get_install_root() { return install_root; }

void set_install_root(const char *argv0)
{
    char path[INI_PATH_SIZE];
    // The platform's answer is preferred, then argv0. If neither can be had the path is empty, and
    // install_root stays null unless the override is set.
    if (!plat_program_path(path, sizeof path) && !(argv0 && copy_fits(path, sizeof path, argv0)))
        path[0] = '\0';
    backslash_to_slash(path);
    heap_free(program_path);
    program_path = heap_strdup(path);

    heap_free(install_root);
    install_root = nullptr;
    const char *override = tool_hooks.get_env("TAVREL_OVERRIDE");
    char dir[INI_PATH_SIZE];
    if (override) {
        install_root = heap_strdup(override);
        backslash_to_slash(install_root);
    } else if (install_dir_of_program(path, dir, sizeof dir)) {
        install_root = heap_strdup(dir);
    }
    // Replaces a TAVREL the user set: the root is what the program found.
    if (install_root)
        hook_set_env("TAVREL", install_root);
    ini_file_from_environment();
    location_map_load();
}

// ---- Choosing the file ----

const char *ini_file_in_use() { return file_in_use; }

int is_project_file(const char *path)
{
    size_t n = path ? strlen(path) : 0;
    return n > 4 && text_equal_nocase(path + n - 4, ".mpf");
}

// buf must hold 259 bytes: 258 characters, beyond which the part is cut, and the terminator.
// /home/adder/ gives adder; / and a name without a separator before it give an empty string.
void last_path_part(const char *dir, char *buf)
{
    buf[0] = '\0';
    size_t n = strlen(dir);
    if (n > 0 && is_sep(dir[n - 1]))
        n--;
    if (n < 2)
        return;
    size_t start = n;
    while (start > 0 && !is_sep(dir[start - 1]))
        start--;
    if (start == 0)
        return;
    size_t len = n - start;
    if (len > 258)
        len = 258;
    memcpy(buf, dir + start, len);
    buf[len] = '\0';
}

int project_file_in_cwd(char *buf, int size)
{
    char cwd[INI_PATH_SIZE];
    if (!getcwd(cwd, sizeof cwd))
        return 0;
    char part[259];
    last_path_part(cwd, part);
    if (!part[0])
        return 0;
    // In /home/adder this tries /home/adder/adder.mpf.
    if (snprintf(buf, (size_t)size, "%s/%s.mpf", cwd, part) >= size)
        return 0;
    return readable(buf);
}

// Leaves SORVAN_PROJECT alone unless path is a project file. The value is the file's directory, or
// a dot for a bare file name.
void set_project_env(const char *path)
{
    if (!is_project_file(path))
        return;
    const char *last = nullptr;
    for (const char *p = path; *p; p++)
        if (is_sep(*p) || *p == ':')
            last = p;
    if (!last) {
        hook_set_env("SORVAN_PROJECT", ".");
        return;
    }
    size_t n = (size_t)(last - path);
    // Two extra bytes: for /adder.mpf n is 0, and the slash stored below still needs room beside
    // its terminator.
    char *dir = (char *)heap_calloc(n + 2);
    mem_check_alloc(dir);
    memcpy(dir, path, n);
    path_strip_trailing_slash(dir);
    if (!dir[0])
        strcpy(dir, "/");   // a project in the root directory
    hook_set_env("SORVAN_PROJECT", dir);
    heap_free(dir);
}

// The first that applies wins: a project file already in use, SORVAN, GRV_WD, then a project file
// named after the current directory. A variable that is set ends the search even if its file
// cannot be read, and the default name stored beforehand then stands.
void ini_file_from_environment()
{
    if (file_in_use && is_project_file(file_in_use))
        return;
    set_file_in_use(INI_DEFAULT_NAME);

    char buf[INI_PATH_SIZE];
    if (const char *named = env_dir(INI_ENV_NAME, buf, sizeof buf)) {
        if (readable(named)) {
            set_file_in_use(named);
        } else {
            ini_message("WARNING: Could not open %s from %s environment variable setting, "
                        "using %s instead\n",
                        named, INI_ENV_NAME, INI_DEFAULT_NAME);
        }
        set_project_env(file_in_use);
        return;
    }
    if (const char *wd = env_dir("GRV_WD", buf, sizeof buf)) {
        char path[INI_PATH_SIZE];
        if (snprintf(path, sizeof path, "%s/%s", wd, INI_DEFAULT_NAME) < (int)sizeof path &&
            readable(path))
            set_file_in_use(path);
        return;
    }
    char project[INI_PATH_SIZE];
    if (project_file_in_cwd(project, sizeof project)) {
        set_file_in_use(project);
        set_project_env(project);
    }
}

// A candidate path; true when it fits and can be read.
static bool candidate(char *result, int size, const char *fmt, const char *a, const char *b,
                      const char *c = "")
{
    // Uses result as scratch: a failed try leaves its path there, which is why ini_file_search
    // writes the name back when nothing is found.
    int n = snprintf(result, (size_t)size, fmt, a, b, c);
    return n >= 0 && n < size && readable(result);
}

// The codes tell the place, not the order. Tried in turn are GRV_WD (1), the name as given (2),
// the installation root (4), its parent (5), lib under GRV_HOME (3) and the subdirectory dir of
// the root (6). dir and code may be null. Without a match result holds the name itself, cut to
// size.
int ini_file_search(const char *name, char *result, int size, const char *dir, int *code)
{
    int found = 0;
    char buf[INI_PATH_SIZE];
    if (const char *wd = env_dir("GRV_WD", buf, sizeof buf))
        if (candidate(result, size, "%s/%s%s", wd, name))
            found = 1;

    // Looks in the current directory only and reports once until ini_state_reset; the search goes
    // on as before.
    if (!found && !obsolete_note_printed && strcmp(name, INI_DEFAULT_NAME) == 0 &&
        !readable(name)) {
        const char *old = readable("halbrin.ini") ? "halbrin.ini"
                        : readable("skelvo.ini")  ? "skelvo.ini"
                                                  : nullptr;
        if (old) {
            ini_message("# Note: Did not find '%s'; found (but did not read) '%s'.\n"
                        "# This file is obsolete and should be renamed 'sorvan.ini'.\n"
                        "# See the release notes for details.\n",
                        name, old);
            obsolete_note_printed = true;
        }
    }

    if (!found && candidate(result, size, "%s%s%s", name, ""))
        found = 2;
    if (!found && install_root && candidate(result, size, "%s/%s%s", install_root, name))
        found = 4;
    if (!found && install_root && candidate(result, size, "%s/../%s%s", install_root, name))
        found = 5;
    if (!found)
        if (const char *home = env_dir("GRV_HOME", buf, sizeof buf))
            if (candidate(result, size, "%s/lib/%s%s", home, name))
                found = 3;
    if (!found && dir && install_root &&
        candidate(result, size, "%s/%s/%s", install_root, dir, name))
        found = 6;

    if (code)
        *code = found;
    if (!found) {
        if (size > 0) {
            strncpy(result, name, (size_t)size - 1);
            result[size - 1] = '\0';
        }
        return 0;
    }
    return 1;
}

// The name is tried as it stands first; one that begins with a separator is not looked for
// elsewhere.
FILE *ini_open(const char *name, const char *mode)
{
    if (!name)
        return nullptr;
    FILE *f = fopen(name, mode);
    if (f || is_sep(name[0]))
        return f;
    char found[INI_PATH_SIZE];
    int code;
    if (!ini_file_search(name, found, sizeof found, nullptr, &code))
        return nullptr;
    return fopen(found, mode);
}

// Keeps a choice that can be read. If the search fails as well, the earlier name stays in use.
void ini_file_locate()
{
    if (file_in_use && readable(file_in_use))
        return;
    char found[INI_PATH_SIZE];
    int code;
    if (ini_file_search(INI_DEFAULT_NAME, found, sizeof found, nullptr, &code))
        set_file_in_use(found);
}

void ini_file_forget()
{
    if (!file_in_use)
        return;
    libmap_clear();
    lib_release_all();
    set_file_in_use(nullptr);
}

// The old file is forgotten even when path turns out unreadable, which leaves none in use. path
// must not be the string from ini_file_in_use, because that is freed before path is read.
int ini_file_set(const char *path)
{
    ini_file_forget();
    if (path && readable(path)) {
        set_file_in_use(path);
        return 1;
    }
    return 0;
}

// Drops only the state held here; environment variables already set and the library state stay as
// they are.
void ini_state_reset()
{
    set_file_in_use(nullptr);
    heap_free(install_root);
    install_root = nullptr;
    heap_free(program_path);
    program_path = nullptr;
    obsolete_note_printed = false;
}

// ---- Lines ----

enum ini_line { INI_LINE_HEADER, INI_LINE_COMMENT, INI_LINE_ENTRY };

// Classifies one line; for a header name receives the section name, for an
// entry name and value receive the entry (buffers of INI_LINE_SIZE).
static ini_line ini_classify(const char *line, char *name, char *value)
{
    const char *p = line;
    while (is_space((unsigned char)*p))
        p++;
    // A header without its closing bracket ends at the line end, text after the bracket is
    // ignored, and value is not written.
    if (*p == '[') {
        const char *start = p + 1, *end = start;
        while (*end && *end != ']' && *end != '\r' && *end != '\n')
            end++;
        size_t n = (size_t)(end - start);
        memcpy(name, start, n);
        name[n] = '\0';
        return INI_LINE_HEADER;
    }
    if (*p == '\0' || *p == ';')
        return INI_LINE_COMMENT;
    // The name ends at the first blank or =, and the value runs to the last non-blank, so
    // "Resolution = ns ; fast" has the value "ns ; fast": a semicolon opens a comment only at the
    // start of a line. Without = the value is empty.
    const char *start = p;
    while (*p && *p != '=' && !is_space((unsigned char)*p))
        p++;
    size_t n = (size_t)(p - start);
    memcpy(name, start, n);
    name[n] = '\0';
    value[0] = '\0';
    const char *eq = strchr(p, '=');
    if (eq) {
        const char *v = eq + 1;
        while (is_space((unsigned char)*v))
            v++;
        size_t len = strlen(v);
        while (len > 0 && is_space((unsigned char)v[len - 1]))
            len--;
        memcpy(value, v, len);
        value[len] = '\0';
    }
    return INI_LINE_ENTRY;
}

// Reads one line, or its next chunk of at most INI_LINE_SIZE - 1
// characters, into buf. NUL bytes, which no text file holds, are dropped so
// that every line keeps its line end when it is copied. False at the end.
static bool ini_get_line(FILE *in, char *buf)
{
    // A line too long for buf comes back in pieces, and callers classify each piece as a line of
    // its own. Nothing is added between pieces, so a plain copy still joins up.
    int n = 0, c = EOF;
    while (n < INI_LINE_SIZE - 1 && (c = getc(in)) != EOF) {
        if (c == '\0')
            continue;
        buf[n++] = (char)c;
        if (c == '\n')
            break;
    }
    buf[n] = '\0';
    return n > 0 || c != EOF;
}

// The last character written by the writers below, so that an entry added
// after a last line without its line end starts a line of its own.
static int last_written = '\n';

static void ini_put(FILE *out, const char *text)
{
    // A null out makes this do nothing, which lets the reader share the scanning functions. Empty
    // text must stop here too, since the last character is looked up below.
    if (!out || !*text)
        return;
    fputs(text, out);
    last_written = (unsigned char)text[strlen(text) - 1];
}

static void ini_put_entry(FILE *out, const char *name, const char *value)
{
    if (last_written != '\n')
        ini_put(out, "\n");
    fprintf(out, "%s = %s\n", name, value);
    last_written = '\n';
}

// Leaves in just behind the first header of that name, ready for ini_next_entry. The lines up to
// and including the header go to out; without a match that is the whole input.
int ini_find_section(const char *section, FILE *out, FILE *in)
{
    if (!in)
        return 0;
    char line[INI_LINE_SIZE], name[INI_LINE_SIZE], value[INI_LINE_SIZE];
    while (ini_get_line(in, line)) {
        ini_put(out, line);
        if (ini_classify(line, name, value) == INI_LINE_HEADER && text_equal_nocase(name, section))
            return 1;
    }
    return 0;
}

// Comment and blank lines go straight to out. An entry does not: its text is handed back in line,
// or, when line is null, left out of the copy. The header that ends the section is consumed, so a
// caller that passes line must write it out itself; at the end of the file line is empty.
int ini_next_entry(FILE *out, FILE *in, char *name, char *value, char *line)
{
    if (line)
        line[0] = '\0';
    if (!in)
        return 0;
    char buf[INI_LINE_SIZE];
    while (ini_get_line(in, buf)) {
        switch (ini_classify(buf, name, value)) {
        case INI_LINE_COMMENT:
            ini_put(out, buf);
            break;
        case INI_LINE_HEADER:
            if (line)
                strcpy(line, buf);
            else
                ini_put(out, buf);
            return 0;
        case INI_LINE_ENTRY:
            if (line)
                strcpy(line, buf);
            return 1;
        }
    }
    return 0;
}

// ---- Reading ----

int ini_read_variable(const char *section, const char *name, const char *def, char *buf,
                      int size, const char *file)
{
    // With a name, buf gets the first matching value and the result is its length; if the file,
    // section or entry is missing, buf holds def and the result is def's length. Without a name,
    // buf gets the list of the section's entry names. def must not point into buf, which is
    // cleared first.
    if (!buf || size <= 0)
        return 0;
    buf[0] = '\0';
    if (def) {
        strncpy(buf, def, (size_t)size - 1);
        buf[size - 1] = '\0';
    }
    int missing = name ? (int)strlen(buf) : 0;
    if (!section)
        section = INI_KERNEL_SECTION;
    if (!file)
        file = file_in_use;
    FILE *f = ini_open(file, "r");
    if (!f)
        return missing;
    int result = missing;
    if (ini_find_section(section, nullptr, f)) {
        char ename[INI_LINE_SIZE], evalue[INI_LINE_SIZE];
        int pos = 0;
        bool listing = !name;
        if (listing && size >= 2)
            buf[0] = buf[1] = '\0';
        while (ini_next_entry(nullptr, f, ename, evalue, nullptr)) {
            if (!listing) {
                if (text_equal_nocase(ename, name)) {
                    strncpy(buf, evalue, (size_t)size - 1);
                    buf[size - 1] = '\0';
                    result = (int)strlen(buf);
                    break;
                }
                continue;
            }
            int len = (int)strlen(ename);
            // A name needs room for itself, its NUL and the NUL that closes the list. The names
            // std and ieee take 10 bytes and give the result 9. With size 8, ieee at position 4
            // would need 4 + 4 + 2 = 10, so only ie is stored and the result is 6.
            if (size < 2 || pos + len + 2 > size) {
                // Does not fit: the last name is cut, two NULs end the list.
                if (size >= 2) {
                    int room = size - 2 - pos;
                    if (room > 0)
                        memcpy(buf + pos, ename, (size_t)room);
                    buf[size - 2] = buf[size - 1] = '\0';
                }
                pos = size >= 2 ? size - 2 : 0;
                break;
            }
            memcpy(buf + pos, ename, (size_t)len + 1);
            pos += len + 1;
            buf[pos] = '\0';
        }
        if (listing)
            result = pos;
    }
    fclose(f);
    return result;
}

int ini_read_string(const char *name, const char *def, char *buf, int size)
{
    ini_read_variable(INI_KERNEL_SECTION, name, def, buf, size, nullptr);
    // References in def are expanded too, and the result is the length after expansion.
    expand_env_vars(buf, size);
    return (int)strlen(buf);
}

// Reads a kernel variable with its environment references expanded;
// false when it is unset or empty.
static bool read_kernel_text(const char *name, char *buf, int size)
{
    ini_read_variable(INI_KERNEL_SECTION, name, "", buf, size, nullptr);
    if (!buf[0])
        return false;
    expand_env_vars(buf, size);
    return true;
}

int ini_read_int(const char *name, int def)
{
    char buf[20];
    if (!read_kernel_text(name, buf, sizeof buf))
        return def;
    // def serves only for an unset or empty variable; for other text the scan starts from 0, not
    // from def. The text is cut to 19 characters.
    int value = 0;
    scan_based_integer(buf, &value, 10);
    return value;
}

int ini_read_int_default(const char *name, int def) { return ini_read_int(name, def); }

double ini_read_real(const char *name, double def)
{
    char buf[64];
    if (!read_kernel_text(name, buf, sizeof buf))
        return def;
    return c_strtod(buf, nullptr);
}

// ---- Writing ----

enum ini_edit { INI_EDIT_SET, INI_EDIT_REPLACE_SECTION };

// Copies in to out with one section changed. A set rewrites each entry of that name in place or
// adds one at the section's end; a null value removes them, and a null name removes all entries
// but keeps header and comments. The other edit leaves name as the section's only entry. A section
// not found is added at the end if name is given. in may be null, and then the output is just that
// section.
static void ini_edit_stream(ini_edit edit, const char *section, const char *name,
                            const char *value, FILE *out, FILE *in)
{
    last_written = '\n';
    char ename[INI_LINE_SIZE], evalue[INI_LINE_SIZE], line[INI_LINE_SIZE];
    if (ini_find_section(section, out, in)) {
        if (edit == INI_EDIT_SET && name) {
            bool matched = false;
            while (ini_next_entry(out, in, ename, evalue, line)) {
                if (text_equal_nocase(ename, name)) {
                    matched = true;
                    if (value)
                        ini_put_entry(out, name, value);
                } else {
                    ini_put(out, line);
                }
            }
            if (!matched && value)
                ini_put_entry(out, name, value);
            // line holds the next section's header, or nothing at the end of the file. Writing it
            // only now keeps an added entry in its own section: RunLength added to [tarok] lands
            // before a following [library].
            ini_put(out, line);
        } else if (edit == INI_EDIT_SET) {
            while (ini_next_entry(out, in, ename, evalue, nullptr)) {
            }
        } else {
            while (ini_next_entry(out, in, ename, evalue, line)) {
            }
            ini_put_entry(out, name, value);
            ini_put(out, line);
        }
    } else if (name) {
        if (last_written != '\n')
            ini_put(out, "\n");
        fprintf(out, "[%s]\n", section);
        last_written = '\n';
        if (value)
            ini_put_entry(out, name, value);
    }
    if (in) {
        while (ini_get_line(in, line))
            ini_put(out, line);
    }
}

int ini_copy_with_others(const char *section, const char *name, const char *value, FILE *out,
                         FILE *in)
{
    if (!out || !section || !name || !value)
        return -1;
    ini_edit_stream(INI_EDIT_REPLACE_SECTION, section, name, value, out, in);
    // Neither stream is closed, and out is not flushed, so the caller must still check its own
    // close.
    return ferror(out) || (in && ferror(in)) ? -1 : 0;
}

// destination is emptied before source is opened, so the two must differ. A source that cannot be
// opened gives an empty destination and the result 0.
int ini_copy_open_write(const char *destination, const char *source)
{
    FILE *out = fopen(destination, "wb");
    if (!out) {
        ini_message("ERROR: cannot open file %s for write\n", destination);
        return -1;
    }
    int status = 0;
    if (FILE *in = fopen(source, "rb")) {
        char block[255];
        size_t n;
        while ((n = fread(block, 1, sizeof block, in)) > 0)
            if (fwrite(block, 1, n, out) != n)
                status = -1;
        if (ferror(in))
            status = -1;
        fclose(in);
    }
    // Buffered data may reach the disk only now, so a full disk can first show here.
    if (fclose(out) != 0)
        status = -1;
    return status;
}

// The directory part of a path, "." when it has none.
static void dir_of(const char *path, char *buf, int size)
{
    if (!install_dir_of_program(path, buf, size)) {
        if (is_sep(path[0]))
            copy_fits(buf, size, "/");
        else
            copy_fits(buf, size, ".");
    }
}

// A file may be replaced when its directory takes new files and, when it
// exists, it may be written.
static bool ini_writable(const char *path)
{
    char dir[INI_PATH_SIZE];
    dir_of(path, dir, sizeof dir);
    if (access(dir, W_OK) != 0)
        return false;
    return access(path, F_OK) != 0 || access(path, W_OK) == 0;
}

// Writes the edited copy of in to a temporary file beside target and
// renames it over target. The old file stays whole when anything fails.
static int ini_replace_file(const char *target, FILE *in, ini_edit edit, const char *section,
                            const char *name, const char *value)
{
    // The temporary file shares the target's directory because rename cannot cross file systems.
    char dir[INI_PATH_SIZE], temp[INI_PATH_SIZE + 64];
    dir_of(target, dir, sizeof dir);
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; attempt++) {
        snprintf(temp, sizeof temp, "%s/QV%d_%d.tmp", dir, (int)getpid(), attempt);
        // O_EXCL refuses an existing file, so another process's file is not overwritten. A taken
        // name leads to the next number, for up to 100 tries; any other error ends them.
        fd = open(temp, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    FILE *out = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (!out) {
        ini_message("ERROR: cannot open file %s for write\n", temp);
        if (fd >= 0) {
            close(fd);
            unlink(temp);
        }
        return -1;
    }
    struct stat st;
    // Gives the replacement the old file's permissions; a new target keeps those that open gave
    // it.
    if (stat(target, &st) == 0)
        fchmod(fd, st.st_mode & 07777);

    ini_edit_stream(edit, section, name, value, out, in);

    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file. The flush comes before fsync, which sees only what has left the stdio
    // buffer.
    bool ok = !(in && ferror(in)) && fflush(out) == 0 && !ferror(out) && fsync(fd) == 0;
    // Saved before fclose and unlink can change it; the message needs the first error.
    int err = errno;
    if (fclose(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && rename(temp, target) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlink(temp);
        ini_message("ERROR: cannot write file %s: %s\n", target, strerror(err));
        return -1;
    }
    return 0;
}

int ini_file_set_variable(const char *section, const char *name, const char *value,
                          const char *file)
{
    if (!section)
        section = INI_KERNEL_SECTION;
    if (!file)
        file = file_in_use;
    if (!file)
        return -1;
    // Writing through a symbolic link updates the file it names.
    char target[INI_PATH_SIZE];
    struct stat st;
    // A rename over a link would replace the link itself, so its real path is worked out first. A
    // link that cannot be resolved is used under its own name.
    if (lstat(file, &st) == 0 && S_ISLNK(st.st_mode)) {
        if (!realpath(file, target))
            copy_fits(target, sizeof target, file);
    } else if (!copy_fits(target, sizeof target, file)) {
        return -1;
    }
    // The rename needs write permission on the directory only, so a read-only file would be
    // replaced without this test.
    if (access(target, F_OK) == 0 && access(target, W_OK) != 0) {
        ini_message("ERROR: cannot open file %s for write\n", target);
        return -1;
    }
    FILE *in = fopen(target, "r");
    int status = ini_replace_file(target, in, INI_EDIT_SET, section, name, value);
    if (in)
        fclose(in);
    return status;
}

int ini_write_string(const char *name, const char *value)
{
    if (!file_in_use)
        return -1;
    // The default name is excluded because it is the substitute itself; for it the write below is
    // tried and reports its own failure.
    if (!ini_writable(file_in_use) && strcmp(file_in_use, INI_DEFAULT_NAME) != 0) {
        // A file that cannot be written (an installation's, say) is left
        // alone: a default file in the current directory takes the change
        // and reaches the old file's mappings through "others".
        if (access(INI_DEFAULT_NAME, F_OK) == 0) {
            ini_message("ERROR: cannot write %s, and %s already exists\n", file_in_use,
                        INI_DEFAULT_NAME);
            return -1;
        }
        FILE *in = ini_open(file_in_use, "r");
        // With /opt/tool/sorvan.ini in use, the new file is a copy whose library section has the
        // single entry others = /opt/tool/sorvan.ini.
        int status = ini_replace_file(INI_DEFAULT_NAME, in, INI_EDIT_REPLACE_SECTION,
                                      INI_LIBRARY_SECTION, "others", file_in_use);
        if (in)
            fclose(in);
        if (status != 0)
            return -1;
        // Must follow the replacement, which takes the old name as its value. Later reads use the
        // new file, even if the write below fails.
        set_file_in_use(INI_DEFAULT_NAME);
    }
    return ini_file_set_variable(INI_KERNEL_SECTION, name, value, file_in_use);
}

int ini_write_int(const char *name, int value)
{
    char text[16];
    // The longest int text, -2147483648, takes 12 bytes with its terminator.
    snprintf(text, sizeof text, "%d", value);
    return ini_write_string(name, text);
}
