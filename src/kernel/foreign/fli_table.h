// The foreign symbol table: {name, routine} pairs in family groups, ended by
// a null pair, handed as a whole to the interface shim. Made from
// fli_symbols.list, like the kernel's export list.
#pragma once

enum fli_group {
    FLI_GROUP_fli = 1,   // the tvr_ routines
    FLI_GROUP_acc,
    FLI_GROUP_pli,       // io_printf, io_mcdprintf, mc_scan_plusargs, tvr_RegisterUserTF
    FLI_GROUP_tf,
    FLI_GROUP_vpi,
    FLI_GROUP_tcl,       // TclFreeObj and the Tcl_ routines
};

struct fli_symbol {
    const char *name;
    void       *routine;
    int         group;
};

constexpr int FLI_SYMBOL_COUNT = 694;
extern const fli_symbol fli_symbol_table[FLI_SYMBOL_COUNT + 1];
