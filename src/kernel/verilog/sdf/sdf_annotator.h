// The SDF annotator's front end: the file requests, the annotator's state
// and switches, its two pools and identifier table, the reading of one
// file (plain or compressed) and the elaboration-time driving order.
#pragma once
#include <cstdint>
#include <cstdio>

#include "kernel/verilog/sdf/sdf_records.h"

struct slist_cell;
struct mem_pool;
struct rbt_tree;

// One SDF file request.
struct sdf_option_rec {
    char       *file_name;
    char       *instance_path;   // null for the design's top
    int         timescale;       // power of ten of 1 fs: 3 = 1 ps .. 11 = 100 us; 6 without TIMESCALE
    slist_cell *cells;           // sdf_cell_rec list in file order; null when streaming
    void       *instance_node;   // where the file applies in the SDF instance tree
    char        divider;         // '.' unless the header names '/'
    uint8_t     applied;         // the VITAL side has mapped the file
    int         selector;        // 0 minimum, 1 typical, 2 maximum
    char       *argument;        // the request's own copy of its argument (freed with it)
};

enum sdf_multisource_mode { SDF_MULTISOURCE_MAX = 0, SDF_MULTISOURCE_MIN = 1, SDF_MULTISOURCE_LATEST = 2 };

struct sdf_annotator_state {
    slist_cell     *requests;        // sdf_option_rec list in command-line order
    slist_cell     *requests_tail;
    sdf_option_rec *current;
    int             line;            // scanner line of the current file, from 1
    int             cell_line;       // line of the last CELL keyword
    bool            failed;
    bool            syntax_error_reported;
    bool            compressed;
    bool            streaming;
    bool            new_file;        // the streaming annotator starts a file at its first cell
    bool            scanner_used;
    bool            errors_on;
    bool            warnings_on;
    bool            check_celltype;
    bool            verbose;
    bool            synopsys;
    bool            vital_2_2b;
    int             multisource;     // sdf_multisource_mode
    bool            no_timing_checks;
    bool            kernel_quiet;    // set by the kernel when it runs quietly
    unsigned        counters[SDF_CONSTRUCT_KINDS];
    mem_pool       *sdf_pool;        // identifiers, instance tree, generic tables
    mem_pool       *delay_pool;      // everything the parser builds
    rbt_tree       *identifiers;
    void           *stream_scope;    // the scope of the $sdf_annotate call being streamed
    FILE           *file;            // the file being read
};

extern sdf_annotator_state sdf_state;

// Names of the selectors for messages: "minimum", "typical", "maximum".
extern const char *const sdf_selector_name[3];

// Appends a request. arg is "[<instance>=]<sdffile>" in a heap block that
// the request takes over; it is split at its first '='. An empty instance
// or "/" means the design's top.
void sdf_add_option(int selector, char *arg);

// The kernel option parser's entry for the SDF options and switches:
// opt is argv[i], arg argv[i+1] (or null). Returns the number of words
// used (1 or 2), 0 when opt is no SDF option, -1 when its argument is
// missing or not one the option takes (a usage error).
int sdf_option_switch(const char *opt, const char *arg);

// Switch defaults for start-up and restart; empties the request list.
void sdf_reset_options();

void sdf_pools_init();
void sdf_free_pools();

// The stored copy of a text, made once per distinct text in the "sdf pool".
const char *sdf_intern(const char *text);
const char *sdf_intern_length(const char *text, int length);

// Blocks of the "sdfdelay pool", zeroed.
void *sdf_delay_alloc(size_t size);

// Reads and parses one request's file: 1 when no error occurred in the
// whole annotation so far, else 0.
int sdf_read_file(sdf_option_rec *request);

// The step before elaboration: reads every request, then maps them to the
// VITAL generics. 1 on success.
int sdf_read_files();

// The step after elaboration: applies the requests to Verilog, reports the
// VITAL total, frees the pools. 1 when no SDF error occurred.
int sdf_annotate_verilog();

// ---- Messages (the annotator's error reports) ----
void sdf_message(const char *file, int line, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
void sdf_warning(const char *file, int line, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
// An error at the current file and line, whatever the switches say.
void sdf_parse_error(const char *text);
// The parser's syntax-error report, printed once per file: the location,
// the current token's text and the acceptable tokens (codes, count).
void sdf_syntax_error(const int *expected, int count);
// Writes "ERROR: <file>(<line>): " and the near-text of the current token
// into buf (size bytes); returns the length written.
int sdf_error_near(char *buf, int size);
