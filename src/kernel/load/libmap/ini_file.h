// The initialisation file: which one is in use, reading variables with
// defaults, and writing variables back.
//
// The file is text: "[name]" opens a section; inside a section, blank
// lines and lines whose first non-blank character is ';' are comments and
// every other line is an entry "name = value" (a line without '=' is an
// entry with an empty value). Section and variable names compare without
// regard to case. Section "tarok" holds the kernel's variables, section
// "library" the library mappings. A project file (name ending in ".mpf")
// has the same form.
//
// The same code is built into the kernel and the command-line tools, so it
// allocates only through mem_zalloc and mem_strdup.
#pragma once
#include <cstdio>

// Lines are read in chunks of at most INI_LINE_SIZE - 1 characters; the
// name, value and line buffers of ini_next_entry hold INI_LINE_SIZE.
constexpr int INI_LINE_SIZE = 2048;
// Longest path this code builds.
constexpr int INI_PATH_SIZE = 4096;

extern const char *const INI_DEFAULT_NAME;   // "sorvan.ini"
extern const char *const INI_ENV_NAME;       // "SORVAN"
extern const char *const INI_KERNEL_SECTION; // "tarok"
extern const char *const INI_LIBRARY_SECTION;// "library"

// ---- The kernel's variables: section tarok ----

enum ini_kind { INI_TEXT, INI_INTEGER };

struct ini_key {
    const char *name;
    const char *default_text;   // integers too, as text
    ini_kind    kind;
    int         size;           // buffer size its reader uses (text variables)
};

extern const ini_key ini_tarok_keys[];
extern const int ini_tarok_key_count;
// The row of a variable of section tarok (case ignored), or null.
const ini_key *ini_tarok_key(const char *name);

// ---- Choosing the file ----

// Sets the installation root (TAVREL_OVERRIDE, else the directory of the
// running program), puts TAVREL=<root> into the environment, chooses the
// file from the environment and loads the location map.
void set_install_root(const char *argv0);
// The directory of the program file (up to its last '/' or '\') into buf;
// 0 when that separator is missing or the first character.
int install_dir_of_program(const char *path, char *buf, int size);
// The installation root, or null before set_install_root.
const char *get_install_root();
// The file in use, or null for none.
const char *ini_file_in_use();
void ini_file_from_environment();
// When no file is in use or it cannot be read, searches for the default
// name; a file found becomes the file in use.
void ini_file_locate();
// Forgets the file in use, then makes path the file in use when it can be
// read. 1 when it could.
int ini_file_set(const char *path);
// Clears the explicit library mappings and the libraries read, and
// forgets the file in use.
void ini_file_forget();
// Looks for a readable file of that name (see ini_file.cpp for the order).
// 1 with the path in result and the place's code in *code; 0 with the name
// itself in result and code 0.
int ini_file_search(const char *name, char *result, int size, const char *dir, int *code);
// Opens name; when that fails and the name is relative, what
// ini_file_search finds. Null when neither opens.
FILE *ini_open(const char *name, const char *mode);
int is_project_file(const char *path);
// "<cwd>/<last part of cwd>.mpf" into buf when that file is readable.
int project_file_in_cwd(char *buf, int size);
// The last part of a directory path (at most 258 characters) into buf,
// which holds at least 259.
void last_path_part(const char *dir, char *buf);
// For a project file: SORVAN_PROJECT=<its directory> (or ".").
void set_project_env(const char *path);
void path_strip_trailing_slash(char *path);
int text_equal_nocase(const char *a, const char *b);

// ---- Reading (section tarok and the file in use unless given) ----

// With a name: the value of its first entry in the section, else the
// default, into buf; the result is the length. Without a name: the names
// of all the section's entries, each ended by a NUL, the list ended by a
// further NUL; the result is the total length, or size - 2 when they do
// not fit.
int ini_read_variable(const char *section, const char *name, const char *def, char *buf,
                      int size, const char *file);
// ini_read_variable, then environment references expanded in place.
int ini_read_string(const char *name, const char *def, char *buf, int size);
// Decimal or based ("16#1F#") integer; an empty value gives def.
int ini_read_int(const char *name, int def);
int ini_read_int_default(const char *name, int def);
double ini_read_real(const char *name, double def);

// ---- Writing ----

// Sets (value) or removes (null value) a variable of section tarok of the
// file in use. 0 on success, -1 after a message.
int ini_write_string(const char *name, const char *value);
int ini_write_int(const char *name, int value);
// Sets or removes name in section (a null name removes every entry of the
// section). The new text goes to a temporary file beside the file, which
// is then renamed over it: on any failure the old file stays whole and a
// message is printed. 0 on success, -1 on failure.
int ini_file_set_variable(const char *section, const char *name, const char *value,
                          const char *file);
// Copies in to out with the section's entries replaced by the one entry
// "name = value" (the section is added at the end when missing).
int ini_copy_with_others(const char *section, const char *name, const char *value, FILE *out,
                         FILE *in);
// Creates destination and appends the file source to it.
int ini_copy_open_write(const char *destination, const char *source);
// Reads lines up to and including the section's header, copying each to
// out when out is not null. 1 when found, 0 at the end of the file.
int ini_find_section(const char *section, FILE *out, FILE *in);
// The next entry of the current section: 1 with its name and value (and
// the whole line in line when line is not null). Comment lines are copied
// to out; the next header ends the section (0): it goes to line when line
// is not null, else to out.
int ini_next_entry(FILE *out, FILE *in, char *name, char *value, char *line);

// For tests: forgets the file in use, the installation root and the note
// about obsolete file names.
void ini_state_reset();
