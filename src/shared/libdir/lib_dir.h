// Library directories: the table of contents `_info` of a design library,
// read into a lib_dir record with its lib_unit entries, queried, changed
// and written back.
//
// `_info` is text, one record per line: a record letter followed directly
// by the record's text. Primary units (E entity, P package, C
// configuration, U primitive, v Verilog module) and secondary units of the
// last primary (A architecture, B package body, q optimized module, u
// optimized primitive) carry a name; "m" carries the library format value;
// every other letter is an attribute line of the current unit (the last
// secondary read, else the last primary, else the library itself).
//
// Records come from the "no free pool" and are never freed one by one.
#pragma once

struct rbt_tree;
struct lib_dir;

// One attribute line: the text holds the attribute letter followed by the
// line's text ("Vabc", "Dwork top rtl 12").
struct lib_attr {
    char     *text;
    lib_attr *next;
};

struct lib_unit {
    char     *name;        // own copy; extended identifiers keep their backslashes
    char      kind;        // the record letter
    lib_attr *attrs;
    lib_dir  *library;
    lib_unit *primary;     // for a secondary; null for a primary
    lib_unit *secondaries; // for a primary, most recent first
    lib_unit *next;        // next primary in file order, or next secondary
    lib_unit *older;       // next older primary of the same name
    void     *loaded;      // the design-unit loader's record of this unit, if loaded
    void     *dep_check;   // the loader's dependency-check record, if examined
};

struct lib_dir {
    char     *path;        // the directory as the caller named it
    int       dirty;       // set by whoever changes the library; lib_write_dirty writes it
    int       format;      // the "m" value, 256 when the line is absent
    lib_attr *attrs;       // the library's own attribute lines
    rbt_tree *units;       // primaries by name (unit_name_compare), newest of each name
    lib_unit *first;       // primaries in file order
    lib_dir  *next;        // the process-wide list of libraries read, newest first
};

constexpr int LIB_FORMAT_DEFAULT = 256;

// Record letters.
inline bool lib_is_primary_kind(int c)
{
    return c == 'E' || c == 'P' || c == 'C' || c == 'U' || c == 'v';
}
inline bool lib_is_secondary_kind(int c)
{
    return c == 'A' || c == 'B' || c == 'q' || c == 'u';
}

// ---- Reading and writing ----

// Reads "<path>/_info". "-" means no library (null, silent). Failures are
// reported ("Error - cannot read %s", "Error - cannot stat %s", "Error -
// reading %s") and give null. The record joins the list of libraries read.
lib_dir *lib_read_info(const char *path);
// The library already read under exactly this path, else lib_read_info.
lib_dir *lib_find_or_read(const char *path);
// Destroys the unit tree of every library read and empties the list.
void lib_release_all();
// Writes "<path>/_info": the "m" line, the library's attribute lines, then
// the primaries in name order, each followed by its attribute lines and
// its secondaries. The new file is written beside the old one and renamed
// over it, so a failed write leaves the old file whole. 0 on success; -1
// after reporting "Error - cannot write %s".
int lib_write_info(lib_dir *lib);
// lib_write_info for every library whose dirty flag is set; clears it.
void lib_write_dirty();

// ---- Finding units ----

// Both names beginning with a backslash: exact comparison; otherwise the
// letters A to Z compare without regard to case.
int unit_name_compare(const char *a, const char *b);
lib_unit *lib_find_primary(lib_dir *lib, const char *name, int exact);
// A null name gives the primary itself; a Verilog module's secondary
// "verilog" is the module itself.
lib_unit *lib_find_secondary(lib_unit *primary, const char *name);
lib_unit *lib_find_unit(lib_dir *lib, const char *primary, const char *secondary);
lib_unit *lib_find_unit_exact(lib_dir *lib, const char *primary, const char *secondary);

// ---- Attribute lines ----

// The text of the first line with that letter (the letter included), or null.
const char *unit_attr_find(const lib_unit *unit, int letter);
const char *unit_attr_find_nth(const lib_unit *unit, int letter, int n);
int unit_attr_count(const lib_unit *unit, int letter);

// Splits a "D" line into library, primary, secondary and final word, each
// into a buffer of `size` bytes. 4 for four words; 3 for three (secondary
// empty); 0 for any other form or a word that does not fit.
int unit_dep_split(const char *line, char *library, char *primary, char *secondary,
                   char *word, int size);
// 1 when one of the unit's "D" lines names exactly that library and primary
// and, when secondary is not null, exactly that secondary.
int unit_has_dependency(const lib_unit *unit, const char *library, const char *primary,
                        const char *secondary);
// Removes the unit's "D" lines and returns them as a list (reverse order).
lib_attr *unit_take_deps(lib_unit *unit);
void unit_remove_attrs(lib_unit *unit, int letter);
// Keeps only the lines whose letter is one of D F I L O V d l n o t w.
void unit_keep_attrs(lib_unit *unit);
// A new line (letter followed by text) at the front of the unit's list.
lib_attr *unit_add_attr(lib_unit *unit, int letter, const char *text);
// An existing line of that letter and text (see lib_dir.cpp), else unit_add_attr.
lib_attr *unit_set_attr(lib_unit *unit, int letter, const char *text);

// ---- Changing units ----

// The entry for kind and name, reused or made anew; secondary null for a
// primary. Null when a secondary's primary does not exist.
lib_unit *unit_add(lib_dir *lib, int kind, const char *primary, const char *secondary);
void unit_remove(lib_unit *unit);
