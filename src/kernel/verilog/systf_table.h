// The kernel's built-in system tasks and functions: one static table in
// registration order, the common argument-error reports, the sizetf
// routines and the checktf of tasks without arguments.
#pragma once
#include <cstdint>

// Every routine of a built-in task takes (user data, reason, argument
// number); calltf, checktf and sizetf are called with argument 0.
typedef int (*systf_routine)(int data, int reason, int argument);

enum systf_kind {
    SYSTF_TASK = 1,
    SYSTF_FUNCTION = 2,
};

// Function type of the sized functions (width from sizetf).
constexpr int SYSTF_FUNCTION_SIZED = 4;
// Call style of the built-in routines.
constexpr int SYSTF_CALL_TF = 1;

struct systf_builtin_row {
    const char   *name;
    int           kind;           // systf_kind
    int           function_type;  // SYSTF_FUNCTION_SIZED for functions, 0 for tasks
    systf_routine calltf;         // null: not registered yet
    systf_routine checktf;
    systf_routine sizetf;
    systf_routine misctf;
    int           user_data;
    int           builtin;        // 1: entered in the built-in table
};

extern const systf_builtin_row systf_builtin_rows[];
extern const int systf_builtin_row_count;

// The task layer's registration entry: enters one definition and returns
// it. Bound by the layer that owns the tables.
struct systf_registry_hooks {
    void *(*systf_table_add)(systf_routine calltf, systf_routine checktf, systf_routine sizetf,
                             systf_routine misctf, const char *name, int user_data, int kind,
                             int function_type, int call_style, int builtin);
};
extern systf_registry_hooks systf_registry;
void systf_registry_reset_defaults();

// Enters every row in table order through systf_table_add, a row not
// built yet with systf_not_built as its calltf. Returns the number entered.
int vl_register_systasks();
int systf_not_built(int data, int reason, int argument);
// The routine of $sdf_annotate (systf_not_built until the annotator binds it).
extern systf_routine vl_sdf_annotate_task;

// "<file>(<line>): <task> <text>" (text null: "has invalid arguments")
// as a Verilog elaboration error or warning; the reporter's result.
int systf_arg_error(const char *text);
int systf_arg_warning(const char *text);

// Refuses any argument: "does not take arguments".
int systf_checktf_noargs(int data, int reason, int argument);

// Result widths: 0 a real result, 64, -32 a signed 32-bit result.
int systf_sizetf_real(int data, int reason, int argument);
int systf_sizetf_64(int data, int reason, int argument);
int systf_sizetf_signed32(int data, int reason, int argument);

// At end of compile, stores the module's time unit plus 15 in the work area.
int time_misctf(int data, int reason, int argument);
