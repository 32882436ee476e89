// The built-in routine table: the numbered kernel routines and data that
// compiled design units reach. Code names a routine by its slot; the slot
// order is part of the library format and never changes, and a slot once
// used is never given to another routine (retired slots hold dummy_fn).
#pragma once
#include <cstdint>

constexpr int BUILTIN_COUNT = 1070;

// The concept that owns the routine behind a slot.
enum builtin_family : uint8_t {
    BF_TIME,                 // 64-bit time arithmetic
    BF_POOLS,                // memory pools
    BF_NUMERIC_STD,          // numeric_std and numeric_bit operators
    BF_STD_ARITH,            // std_logic_arith operators
    BF_VL_VALUES,            // Verilog four-state vector values
    BF_TIME_WHEEL,           // events and the time wheel
    BF_KERNEL_RUN,           // kernel run and instantiation
    BF_SIGNALS,              // signals, drivers and projected waveforms
    BF_SIGNAL_ATTRS,         // signal attributes and implicit signals
    BF_PROCESSES,            // processes, sensitivity and wait
    BF_REPORTS,              // run-time reports and assertions
    BF_COMPOSITES,           // composite values and type descriptors
    BF_SSA_PROCESSES,        // signal-assignment and std_logic lookup processes
    BF_PRIORITY_PROCESSES,   // priority-encoder and one-byte conditional processes
    BF_VL_NBA,               // Verilog temporaries and non-blocking assignments
    BF_VL_THREADS,           // Verilog behavioural threads
    BF_UNIT_LOADER,          // design-unit loader (exports, indirect calls)
    BF_HIERARCHY,            // design hierarchy
    BF_INSTANCES,            // instances and hierarchical references
    BF_SIGNAL_CREATION,      // signal and port creation at elaboration
    BF_GENERICS,             // generics and component bindings
    BF_ELAB_BUILTINS,        // elaboration and object-enumeration built-ins
    BF_ARITH_TYPES,          // arithmetic and type-descriptor built-ins
    BF_COMPOSITE_BUILTINS,   // composite-value built-ins
    BF_ATTR_CHECKS,          // attribute, range-check and 64-bit built-ins
    BF_VHDL_LIBRARY,         // VHDL run-time library
    BF_VERILOG_RUNTIME,      // Verilog run time
    BF_FOREIGN,              // foreign language interfaces
    BF_COMMANDS,             // kernel commands
    BF_DATA,                 // a kernel variable or constant table
    BF_NULL,                 // the slots named "NULL"
    BF_RETIRED,              // dummy_fn
    BF_MEMCPY,               // byte copy
    BF_FAMILY_COUNT
};

struct builtin_slot {
    const char *name;        // for dumps and messages; binding is by number
    void       *address;     // routine, datum, or null while not yet built
    uint8_t     write_mask;  // bit i: the routine writes through argument i
    uint8_t     family;      // builtin_family
};

extern const builtin_slot builtin_table[BUILTIN_COUNT];
extern const uint32_t builtin_count;   // BUILTIN_COUNT

// Slot's name, or null outside the table.
const char *builtin_slot_name(long number);
// Write mask of a slot (0 outside the table).
int builtin_write_mask(long number);
// First slot of that name, or -1. Names shared by several slots ("NULL",
// "dummy_fn") give their lowest slot.
int builtin_lookup(const char *name);
// Slots that hold an address (a routine or datum that exists in this build).
int builtin_filled_count();

// The address a built-in operand stands for. Kind -1: slot `number`; kind
// -2: foreign pointer `number` of the unit being loaded; kind 0 or above:
// export `number` of the loaded unit whose dependency key is `kind`. Every
// failure is a fatal report; the result is then null.
void *builtin_resolve(int kind, long number);

// Binds a slot to an address that only the kernel links (its routines and
// data); a bound slot resolves to that address. Null removes the binding.
void builtin_bind(long number, void *address);
// Binds the first slot of that name; a name no slot has is a fatal
// internal-error report. Returns 1 when bound, else 0.
int builtin_bind_named(const char *name, void *address);

// The loader's binding of a unit's references; until it installs them,
// foreign pointers resolve to null and exports fail.
typedef void *(*builtin_foreign_fn)(long key);
typedef void *(*builtin_export_fn)(long key, long index);
void builtin_set_unit_lookups(builtin_foreign_fn foreign, builtin_export_fn exports);

// The routine of every retired slot: says the library is out of date and
// ends the kernel with exit code 120.
extern "C" void dummy_fn();
// How dummy_fn ends the kernel; the kernel's start-up installs its orderly
// exit path here. The default ends the process.
typedef void (*builtin_exit_fn)(int code);
void builtin_set_exit(builtin_exit_fn fn);
