// Naming the kernel's own machine code and that of the libraries loaded
// into it: the module list with module types, the symbols of each module
// read from its ELF file, and the code tests the stack walker uses.
#pragma once
#include <cstdint>

// Module types.
enum {
    MODULE_NONE = 0,     // the address lies in no listed module
    MODULE_KERNEL = 1,   // the module that holds this code (the kernel)
    MODULE_SYSTEM = 2,   // in the program's directory or a system library directory
    MODULE_USER = 3,     // any other (foreign-interface, PLI, VPI code): user code
};

// Makes the symbol state once: 0, or -1 (then for good). Also builds the
// module list when it is not built yet.
int sym_initialize(void);
// The symbol that holds the address: its name (valid until the next
// lookup), its start and the module type of the address. 0 when found;
// else -1 with a null name and start 0 (the type is still given).
// Main thread only: reading a module's symbols allocates.
int sym_lookup_address(uintptr_t address, const char **name, uintptr_t *start, int *module_type);
// The module type of an address (the list is made at the first query and
// kept: modules loaded later give 0).
int sym_module_type(uintptr_t address);
// The load base of the module that holds the address, or 0. Safe while
// another thread is stopped once the list is built.
uintptr_t sym_module_base(uintptr_t address);

// Reads the symbols of every listed module now (main thread), so that
// sym_lookup_loaded can name addresses later from any thread.
void sym_preload_symbols(void);
// The name of the symbol that holds the address into buffer, from symbols
// already read only (no file access, no allocation); 1 when found.
int sym_lookup_loaded(uintptr_t address, char *buffer, int size);

// The walker's code tests (no allocation, no lock): the address lies in an
// executable segment of the module at that base; the address is code (in
// a listed module's executable segment, else in generated code).
int stack_walk_is_code_section(uintptr_t module_base, uintptr_t address);
int stack_walk_is_code_address_of(uintptr_t address);

// Tests: forget the symbol state and the module list, and whether the
// lookup finds the kernel's own code.
void sym_reset_for_test(void);
// The program and system directories the module types compare with.
const char *sym_program_directory(void);
