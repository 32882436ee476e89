// when clauses: a condition over signals, process variables and the
// simulation time, watched by a process of its own, whose body the shell
// runs (or which stops the run) each time it holds when something it
// watches changes. The condition language serves breakpoint conditions too.
#pragma once
#include <tcl.h>

#include <cstdint>

struct process_rec;
struct type_desc;

// Operators of when_expr.
enum {
    WHEN_AND = 1,
    WHEN_OR = 2,
    WHEN_EQ = 3,
    WHEN_NE = 4,
    WHEN_LT = 5,
    WHEN_LE = 6,
    WHEN_GT = 7,
    WHEN_GE = 8,
    WHEN_EVENT = 9,
};

struct when_expr {
    int op;
    int32_t size;          // bytes of the watched value
    when_expr *left;       // AND, OR
    type_desc *type;       // terms: the watched type
    void *address;         // terms: the watched value
    when_expr *right;      // AND, OR
    void *compare;         // terms: the comparison value (an event term: the saved copy)
    when_expr *next_saved; // the clause's event terms
    // A bit or part of a Verilog net or variable: the term's own copy of
    // the selected bits (its address and type are its own), taken from the
    // whole value's word pairs from this bit on before each comparison.
    const uint32_t *select_source = nullptr;
    int32_t select_first = 0;
    // A part of a variable: the variable's changes wake this watcher, which
    // wakes the clause only when the selected bits changed from those seen.
    struct process_rec *select_watcher = nullptr;
    void *select_seen = nullptr;
    struct when_rec *select_clause = nullptr;
};

struct when_rec {
    when_rec *next;
    char *label;
    char *condition;
    char *body;            // null: the clause stops the run
    process_rec *process;  // null once removed
    when_expr *tree;
    when_expr *saved;
};

// Parses a condition (outside a clause its terms watch nothing); null with
// the message in the interpreter's result.
when_expr *when_parse(Tcl_Interp *interp, const char **text);
int when_eval(const when_expr *tree);
void when_expr_free(when_expr *tree);

int when_define(Tcl_Interp *interp, const char *label, int argc, const char **argv);
int when_delete(Tcl_Interp *interp, int argc, const char **argv);
// The replay lines of every clause.
void when_list_commands(Tcl_DString *script);
// Removes the clauses whose labels match; how many.
int when_remove_label(const char *pattern);
// Restart hook: every clause.
void when_free_all(void *, void *);

// What a firing clause asks of the shell: the one-way message and the
// evaluation of its body (0 ok, else the error text in *error). Bound by
// the kernel program; unbound, a body's evaluation fails naming it.
struct when_shell_hooks_t {
    void (*notify)(const char *message);
    int (*user_eval)(const char *body, const char **error);
};
extern when_shell_hooks_t when_shell_hooks;
void when_shell_hooks_reset(void);
