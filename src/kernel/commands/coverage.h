// Statement coverage: the hit counts that generated code keeps in the line
// tables of the loaded units, folded into per-file and per-line tables, the
// report, its reload and the shell's queries.
#pragma once
#include <cstdint>
#include <cstdio>
#include <tcl.h>

// One source line with its count. After grouping only the first entry of a
// file holds its name.
struct cov_line_entry {
    const char *file;
    uint32_t    line;
    uint32_t    count;
};

struct cov_file_record {
    cov_line_entry *first;
    uint32_t        lines;
    uint32_t        hits;
    double          fraction;
};

// Counts reloaded with -keep for lines that no loaded unit has.
struct cov_extra_line {
    cov_extra_line *next;
    uint32_t        line;
    uint32_t        count;
};
struct cov_extra_file {
    cov_extra_file *next;
    char           *name;
    uint32_t        lines;
    uint32_t        hits;
    cov_extra_line *first, *last;
};

constexpr uint32_t COV_SATURATED = 0xFFFFFFFFu;

struct coverage_state_t {
    int              tables_built;
    cov_line_entry  *entries;
    uint32_t         entry_count;
    cov_file_record *files;
    uint32_t         file_count;
    cov_extra_file  *extra;
};
extern coverage_state_t coverage_state;

// The coverage switch (-coverage).
int  coverage_enabled();
void coverage_build_tables();
// Writes the report; lines: with every file's line listing.
void coverage_report_write(FILE *out, int lines);
// 0 and the number of lines set, or -1 when the file does not open.
long coverage_reload(const char *file, int keep);
int  coverage_reload_line(const char *file, uint32_t line, uint32_t count, int keep);
// Clears the counts and the extra files.
void coverage_clear();
// The restart's reset: frees the tables; unless keep, every count to 0.
void coverage_reset(int keep);
// Marks the tables stale (after every run).
void coverage_tables_stale();

int coverage_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int coverage_data_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int coverage_enabled_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
