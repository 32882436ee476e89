// What the built-in system tasks ask of the task/function layer: the
// arguments of the current instance and the services of the call (its
// scope, time unit, synchronisation, value-change callbacks, work area,
// messages). The layer that keeps the instances binds the real routines;
// until then each entry fails visibly, and tests bind fakes.
//
// Argument numbers run from 1 to arg_count(); 0 is a function's result.
// Instance pointers are the layer's own records, passed through untouched.
#pragma once
#include <cstdint>

struct type_desc;
struct vreg;

// tf types of arguments (selects are reported as read-write).
enum systf_tf_type {
    TF_NULLPARAM = 0,
    TF_STRING = 1,
    TF_READONLY = 10,
    TF_READWRITE = 11,
    TF_RWBITSELECT = 12,
    TF_RWPARTSELECT = 13,
    TF_RWMEMSELECT = 14,
    TF_READONLYREAL = 15,
    TF_READWRITEREAL = 16,
};

// Node types of arguments.
enum systf_node_type {
    TF_NULL_NODE = 100,
    TF_REG_NODE = 101,
    TF_INTEGER_NODE = 102,
    TF_TIME_NODE = 103,
    TF_NETVECTOR_NODE = 104,
    TF_NETSCALAR_NODE = 105,
    TF_MEMORY_NODE = 106,
    TF_REAL_NODE = 107,
};

// Reasons with which the routines of a task are called.
enum systf_reason {
    REASON_CHECKTF = 1,
    REASON_CALLTF = 3,
    REASON_PARAMVC = 7,
    REASON_SYNCH = 8,
    REASON_ROSYNCH = 11,
    REASON_ENDOFCOMPILE = 16,
};

// Value-change marks of an argument.
enum systf_pvc {
    PVC_STRENGTH = 1,
    PVC_VALUE = 2,
};

// Message levels of tf_message.
enum systf_message_level {
    TF_MSG_NOTE = 1,
    TF_MSG_WARNING = 2,
    TF_MSG_ERROR = 3,
};

// The time unit or precision of a module that has none set; apart from
// every real exponent (-15 .. 2).
enum { SYSTF_TIMESCALE_NOT_SET = -1000 };

// A memory argument as its node information gives it.
struct systf_memory_info {
    void            *storage;     // words in byte planes, the word at the first bound first
    const type_desc *word_type;   // descriptor of one word (its size is the word's storage)
    int32_t          word_width;  // bits
    int32_t          first;       // the declared bounds [first:second]
    int32_t          second;
};

struct systf_arg_source {
    // The instance being served.
    void *(*current_instance)(void);
    int (*arg_count)(void);
    int (*arg_type)(int n);         // systf_tf_type
    int (*arg_node_type)(int n);    // systf_node_type
    int (*arg_width)(int n);        // bit width; 0 without a type
    // The value as radix text (letters as vl_reg_to_radix_string; flag as
    // there), valid until the next call; "" without a type; a string
    // argument gives its text.
    const char *(*arg_text)(int n, int letter, int flag);
    // A string argument's text, or a value read 8 bits a character; "".
    const char *(*arg_cstring)(int n);
    int32_t (*arg_int)(int n);      // low 32 bits, X and Z read as 0
    double (*arg_real)(int n);
    // The value-change mark of the argument masked with mask (systf_pvc
    // bits), moved to its saved mark and cleared.
    int (*arg_take_pvc)(int n, int mask);
    // A scalar net's value code (0, 1, 2 Z, 3 X) and its strength-0 and
    // strength-1 level sets (bit k for level k); returns 1. Any other
    // argument: only the value code of bit 0, and 0.
    int (*arg_strength)(int n, int *value, int *s0_set, int *s1_set);
    // 1 and the memory's node information for a memory argument, else 0.
    int (*arg_memory)(int n, systf_memory_info *info);
    // Writes an integer into argument n (0: the function result).
    void (*put_int)(int n, int32_t value);
    // The same with a 64-bit value (a time) and with a real.
    void (*put_long)(int n, int64_t value);
    void (*put_real)(int n, double value);
    // Propagates argument n's changed storage.
    void (*propagate)(int n);

    // The call: source file and line, the task's name.
    const char *(*call_file)(void);
    int (*call_line)(void);
    const char *(*task_name)(void);
    // Full name of the scope that contains the call.
    const char *(*scope_name)(void);
    // Module instance of argument n (0: the call's own module): 1 with its
    // name, time unit and precision exponents (each SYSTF_TIMESCALE_NOT_SET
    // when not set), else 0.
    int (*module_timescale)(int n, const char **name, int *unit, int *precision);
    // Exponent of the call's module time unit and of the simulator's
    // precision (-15 .. 2).
    int (*time_unit)(void);
    int (*sim_precision)(void);

    // Per instance: read-only synchronisation at the end of the time step,
    // value-change callbacks on and off, the work area word.
    void (*rosynchronize)(void *inst);
    void (*asynch_on)(void *inst);
    void (*asynch_off)(void *inst);
    void (*set_workarea)(void *inst, intptr_t word);
    intptr_t (*get_workarea)(void *inst);

    // Messages: tf_message (facility or code may be null), tf_warning
    // (the layer appends the call's location), the Verilog elaboration
    // error and warning (their results are the checktf results). Every
    // text is final and may hold file names with "%": the layer prints
    // it as it stands and never uses it as a format.
    void (*message)(int level, const char *facility, const char *code, const char *text);
    void (*warning)(const char *text);
    int (*elab_error)(const char *text);
    int (*elab_warning)(const char *text);
    // Text to the transcript as it stands.
    void (*transcript)(const char *text);

    // Run control: stop the run (tf_dostop); ask the shell whether a
    // Verilog finish ends the kernel (from_foreign 1: the PLI's finish),
    // which does not return when it does.
    void (*dostop)(void);
    void (*confirm_finish)(int from_foreign);

    // Writes a four-state value of any width (bit 0 of value first) into
    // argument n (0: the function result); 1 when written, 0 when the
    // argument cannot be written.
    int (*put_value)(int n, const vreg *value, int width);
    // The kind (TD_REG, TD_NET, ...) and width of the target a function
    // call's result is assigned to: 1, or 0 when the call's code gives none.
    int (*result_target)(int *kind, int *width);
};

// The bound entries. Every field is set: NOT-BUILT entries report the
// routine's name as a fatal error; transcript prints through core_printf.
extern systf_arg_source systf_args;
// Puts every entry back to its default.
void systf_args_reset_defaults();

// Options of the kernel's command line and initialisation file that the
// tasks read.
struct systf_options_rec {
    int nowarn_fofiw;       // +nowarnFOFIW
    int unbuffered_output;  // UnbufferedOutput
};
extern systf_options_rec systf_options;

// Conversion of a time value between unit exponents; replaceable by the
// delay layer's own conversion. The default scales by the power of ten.
extern double (*vl_time_convert_hook)(double value, int from_unit, int to_unit);
double vl_time_scale_pow10(double value, int from_unit, int to_unit);
