// The ordered registry of the kernel's words that a running design depends
// on: every variable of the program's writable data that is not process
// state. It is read from the program's own symbol table, module by module
// in the order the program was linked, so that writer and reader see the
// identical list; the process-state side is the table below (and
// docs/checkpoint.md).
#pragma once
#include <cstddef>
#include <cstdint>

struct ckpt_global {
    uintptr_t   address;
    uint32_t    size;
    const char *name;    // the symbol's name
    const char *module;  // source file of a file-local variable, else ""
};

// One entry of the process-state side: a variable of that name ("*" at the
// end: of that prefix) in any module, or every file-local variable of a
// module (name null).
struct ckpt_process_state_entry {
    const char *module;  // source file name, or null: any
    const char *name;    // symbol name or prefix, or null: all of the module
};
extern const ckpt_process_state_entry ckpt_process_state[];
extern const int ckpt_process_state_count;

// The registry (built on first use). Null with count 0 when the program's
// symbol table cannot be read (a kernel linked into another program).
const ckpt_global *ckpt_globals_list(int *count);
// The registry's signature: its layout (names, sizes, order) and the
// program's build id. Two programs whose globals differ in any way have
// different signatures.
void ckpt_globals_signature(uint8_t out[16]);
// Puts a registry of the caller's in place of the program's (harnesses that
// read checkpoints of their own).
void ckpt_globals_use(const ckpt_global *list, int count);
// 1 when the named variable is process state by the table.
int ckpt_is_process_state(const char *module, const char *name);
