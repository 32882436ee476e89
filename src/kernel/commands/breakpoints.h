// Source-line breakpoints: the records, the commands that set, list,
// query, delete, enable and disable them, their arming by code patches
// while a run is in progress, the decision whether a reached breakpoint
// stops the run, and the commands that recreate them after a restart.
#pragma once
#include <tcl.h>

#include <cstdint>

struct hier_rec;
struct when_expr;

enum { BP_ENABLED = 1, BP_ARMED = 2 };

struct bp_rec {
    int32_t id;
    int32_t flags;
    uint8_t *code;            // native code of the location, null for none
    when_expr *condition;
    hier_rec *instance;       // null: any
    char *file;               // owned by the head record
    int32_t line;             // as the source map gives it for the code
    char *condition_text;
    char *command;
    bp_rec *next;             // next head record
    bp_rec *chain;            // further code locations of the line
    int32_t saved[5];         // the five code bytes the patch replaces
};

extern bp_rec *bp_list;
extern int bp_id_counter;

int tvr_bp_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_bd_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_enablebp_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_disablebp_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

int bp_count(void);
void bp_insert_all(void);
void bp_remove_all(void);
void bp_free_all(void);
void bp_list_commands(Tcl_DString *script);
void run_report_break(char *buffer);
bp_rec *bp_find_by_code(const uint8_t *code);
bp_rec *bp_find_by_id(int32_t id);
int bp_exists_at_line(const char *file, int32_t line);
int bp_condition_true(const bp_rec *bp);

// Binds run control's, the process layer's, restart's and the reset's
// entry points to the breakpoints.
void breakpoints_bind(void);
