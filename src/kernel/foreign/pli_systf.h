// The system task and function layer: the definitions of the kernel's own
// and the user's tasks, one instance record for every call compiled Verilog
// contains, their arguments and the calls into the tasks' routines at the
// moments of a call, a value change, the end of a time step and the
// kernel's phases.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/verilog/systf_table.h"

struct type_desc;
struct hier_rec;
struct process_rec;
struct vl_thread;

// Call styles of a definition: routine(user data, reason[, argument]) or
// routine(user data).
enum { SYSTF_STYLE_TF = 1, SYSTF_STYLE_VPI = 2 };

// Function types of a definition.
enum {
    SYSTF_FN_NONE = 0,
    SYSTF_FN_INTEGER = 1,
    SYSTF_FN_REAL = 2,
    SYSTF_FN_TIME = 3,
    SYSTF_FN_SIZED = 4,
    SYSTF_FN_SIZED_SIGNED = 5,
};

// Object kinds of the call descriptor.
enum {
    ACC_USER_TASK = 520,
    ACC_USER_FUNCTION = 522,
    ACC_USER_REAL_FUNCTION = 524,
};

struct systf_def_rec {
    systf_routine calltf;
    systf_routine checktf;
    systf_routine sizetf;
    systf_routine misctf;
    const char *name;
    int32_t user_data;
    int32_t kind;            // SYSTF_TASK or SYSTF_FUNCTION
    int32_t function_type;
    uint8_t call_style;
};

// The call's object: kind and full type in both halves of the type word,
// the source file index and line, the task name.
struct systf_call_desc {
    uint32_t type_word;
    uint32_t file_index;
    uint32_t line;
    const char *name;
};

struct systf_arg_rec {
    void *code;                  // evaluates the argument in a one-shot thread; null for objects
    uint8_t tracked;             // keeps its own copy of the value
    uint8_t report;              // changes are reported as value changes
    uint8_t pvc;                 // 0, PVC_STRENGTH, PVC_VALUE or both
    uint8_t saved_pvc;
    uint8_t tf_type;
    uint8_t node_type;
    uint8_t scalar;              // net scalar: the last value byte
    uint8_t pad;
    void *object;                // the Verilog object, or the string
    void *value;                 // its copy when tracked, else storage given by compiled code
    const type_desc *type;       // null for strings and null parameters
    void *expr_info;
    void *select_index;
    const type_desc *select_type;
    // A whole memory's bytes when the call last looked (its stores are
    // argument changes); null for other arguments.
    void *memory_copy;
};

struct systf_instance_rec {
    systf_call_desc *desc;
    hier_rec *region;
    uint8_t asynch_on;
    uint8_t builtin;
    uint8_t check_at_end;
    uint8_t pad;
    void *asynch_code;
    systf_def_rec *def;
    int32_t arg_count;
    systf_arg_rec *args;         // arg_count + 1, element 0 the function result
    intptr_t workarea;
    intptr_t routine;
    intptr_t tflist;
    process_rec *synch;
    process_rec *rosynch;
    void *reactivation;
    void *acc_pool;
    vl_thread *asynch_thread;
    systf_instance_rec *next;
};

// The layer's state.
struct systf_state_rec {
    systf_instance_rec *current;     // the instance being served
    systf_instance_rec *calling;     // the instance whose calltf runs
    systf_instance_rec *first;
    systf_instance_rec *last;
    int32_t count;
    int32_t change_mark;             // of the argument being compared
    int32_t rosynch_running;
    int32_t loaded;                  // the first instance since start or restart came
    const type_desc *result_target;  // while a function's sizetf runs: its result's target, or null
};
extern systf_state_rec systf_state;
// The "i" tf routine being served on its instance (set while its plain
// routine runs), and the name a refusal of routine reports: the "i" form's
// while one serves it.
extern const char *pli_tf_serving_name;
extern systf_instance_rec *pli_tf_serving_instance;
const char *pli_tf_caller_name(const char *routine);

// "<undefined>": an integer function whose result is 0.
extern systf_def_rec systf_null_def;

// Enters a definition in the built-in or the user table; a name the table
// holds keeps its first definition, which is returned.
systf_def_rec *systf_table_add(systf_routine calltf, systf_routine checktf, systf_routine sizetf,
                               systf_routine misctf, const char *name, int user_data, int kind,
                               int function_type, int call_style, int builtin);
// The definition of a name: the user table first, then the built-in one.
systf_def_rec *systf_lookup(const char *name, int *builtin);

// The built-in routines compiled Verilog calls.
systf_instance_rec *vl_systf_create_instance(const char *name, int arg_count, void *asynch_code,
                                             int as_function, int file_index, int line);
void vl_systf_create_param(systf_instance_rec *inst, int n, const type_desc *type, int tf_type, void *object,
                           void *code, int report);
void vl_systf_update_param(systf_instance_rec *inst, int n, void *value, void *select_index,
                           const type_desc *select_type);
void vl_systf_pvc(systf_instance_rec *inst);
void *vl_systf_calltf(systf_instance_rec *inst);
void *vl_systf_sizetf(systf_instance_rec *inst, const type_desc *result_type);

// Reads argument n's current value into its copy (code run in a one-shot
// thread, or the object read); sets the change mark.
void systf_arg_refresh(systf_instance_rec *inst, int n);

// Phases.
void pli_checktf_all(void);
void pli_call_checktf(systf_instance_rec *inst);
void pli_phase_notify(int reason);
// The VPI's work at a phase notification (its phase callbacks). Default:
// no VPI in the program, nothing to do.
struct pli_phase_hooks_t {
    void (*vpi_phase)(int reason);
};
extern pli_phase_hooks_t pli_phase_hooks;
void pli_phase_hooks_reset(void);
void pli_register_phase_hooks(void);
void pli_systf_reset(void);
// Reloads the PLI objects and rebinds the user instances after a restore.
void pli_systf_rebind(void);
// Loads the PLI objects named by Veriuser, PLIOBJS and -pli, each word
// through pli_object_loader (the foreign interface binds it).
void pli_load_all_objects(void);
extern void (*pli_object_loader)(const char *name);

// Per instance services of the tasks.
void systf_rosynchronize(systf_instance_rec *inst);
// misctf with reason 8 when the time step has no more delta activity.
void systf_synchronize(systf_instance_rec *inst);
void systf_asynch_on(systf_instance_rec *inst);
void systf_asynch_off(systf_instance_rec *inst);

// Binds the layer into the kernel: the built-in slots, the registration
// entry of the built-in table, the argument routines of the tasks, the
// end-of-elaboration check and the restart step.
void pli_systf_bind(void);

// While the call trace is on, a user routine of a definition is called
// through this (set by the foreign interface): between the trace's
// callback printers. misctf: 1 for a misctf call.
extern int (*systf_traced_call)(systf_routine r, const systf_def_rec *d, int reason, int argument, int misctf);
