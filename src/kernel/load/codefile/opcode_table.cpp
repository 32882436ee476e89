/*
 * Answers questions about opcodes and operand kinds from two constant tables indexed by the number
 * itself. Name, validity and width queries check the range before they index, so numbers read from
 * a file can be passed in unchecked. Nothing here changes state, so calls may come in any order.
 */
#include "kernel/load/codefile/opcode_table.h"

#include "kernel/load/codefile/icode.h"

#include <cstring>

// Position is the opcode, so the order must follow the enum. An entry missing at the end would be
// null, and the name lookup would hand it to strcmp.
static const char *const opcode_names[ICODE_OPCODE_COUNT] = {
    "CANCELLED", "CONTINUED", "C_PARAM", "C_CALL", "C_CALL_PROC",
    "VHDL_PARAM", "VHDL_CALL", "VHDL_CALL_PROC", "ASSIGN4", "STATIC_LABEL",
    "LABEL", "LOADINDX_1", "LOADINDX_2", "LOADINDX_4", "LOADINDX_8",
    "LOADINDX_16", "LOADVAL1", "LOADVAL4", "LOADVAL8", "LOADVAL16",
    "BNEQ", "BEQ", "BLT", "BGT", "BLEQ",
    "BGEQ", "JUMP", "ADD", "SUB", "NEG",
    "ABS", "XOR", "NOT", "NEQ", "EQ",
    "LT", "GT", "LEQ", "GEQ", "STORE1",
    "STORE4", "STORE8", "STORE16", "SIM_ENTRY", "SIM_REENTRY",
    "RETURN", "STATIC_DATA", "ENTER_FUNC", "EXIT_FUNC", "RETURN_VALUE",
    "LINE", "ADJUST_PTR", "WAIT", "SAVE_AND_WAIT", "LOWORD",
    "HIWORD", "INT_SHIFT_LEFT", "FOREIGN_CALL", "DIV_POWER_2", "AND",
    "MAKE_DOUBLE", "BOUNDS_CHECK", "STATIC_DOUBLE", "OR", "INT_SHIFT_RIGHT",
    "CARG2ARCHPTR", "MULT", "VL_CALL", "VL_RETURN", "FREEREG",
    "SWITCH", "TRINARY", "ENTER_VLFUNC", "ENTER_VLTASK",
};

const char *icode_opcode_name(int opcode)
{
    if (opcode < 0 || opcode >= ICODE_OPCODE_COUNT)
        return nullptr;
    return opcode_names[opcode];
}

int icode_opcode_lookup(const char *name)
{
    if (!name)
        return -1;
    for (int i = 0; i < ICODE_OPCODE_COUNT; i++)
        if (strcmp(opcode_names[i], name) == 0)
            return i;
    return -1;
}

int icode_opcode_translatable(int opcode)
{
    switch (opcode) {
    case ICODE_CANCELLED:
    case ICODE_LOADINDX_16:
    case ICODE_LOADVAL16:
    case ICODE_STORE16:
    case ICODE_FOREIGN_CALL:
    case ICODE_MULT:
    case ICODE_VL_CALL:
        return 0;
    default:
        // Negative numbers fail here too: 73 gives 1, 74 and -1 give 0.
        return opcode > 0 && opcode < ICODE_OPCODE_COUNT;
    }
}

// A null name marks an unused kind; wide is 1 exactly where bytes is 8.
const icode_operand_info icode_operand_kinds[OPK_LIMIT] = {
    /*  0 */ {"none", 0, 0},
    /*  1 */ {"mem1", 1, 0},
    /*  2 */ {"mem4", 4, 0},
    /*  3 */ {"mem8", 8, 1},
    /*  4 */ {nullptr, 0, 0},
    /*  5 */ {"address", 4, 0},
    /*  6 */ {"imm32", 4, 0},
    /*  7 */ {nullptr, 0, 0},
    /*  8 */ {"time_int", 8, 1},
    /*  9 */ {"time_real", 8, 1},
    /* 10 */ {"temp", 4, 0},
    /* 11 */ {"builtin", 4, 0},
    /* 12 */ {"builtin_data1", 1, 0},
    /* 13 */ {"builtin_data4", 4, 0},
    /* 14 */ {"builtin_data8", 8, 1},
    /* 15 */ {nullptr, 0, 0},
    /* 16 */ {"region_addr", 4, 0},
    /* 17 */ {"region1", 1, 0},
    /* 18 */ {"region4", 4, 0},
    /* 19 */ {"region8", 8, 1},
    /* 20 */ {nullptr, 0, 0},
    /* 21 */ {"subprog_addr", 4, 0},
    /* 22 */ {"subprog1", 1, 0},
    /* 23 */ {"subprog4", 4, 0},
    /* 24 */ {"subprog8", 8, 1},
    /* 25 */ {nullptr, 0, 0},
    /* 26 */ {"label_addr", 4, 0},
    /* 27 */ {"fill", 0, 0},
    /* 28 */ {"raw", 0, 0},
};

int icode_operand_kind_valid(int kind)
{
    // The range test must come before the index. Kind 4 passes it but has no name, so the result
    // is 0.
    return kind >= 0 && kind < OPK_LIMIT && icode_operand_kinds[kind].name != nullptr;
}

int icode_operand_class(const icode_record *operand)
{
    // A temporary's width lies in its flags, not in the table: base 0x03 & 0x0E is 2, so 64-bit,
    // while 0x21 gives 0. The base must already be in host order.
    if (operand->kind == OPK_TEMP)
        return (operand->base & TEMP_64BIT_MASK) != 0;
    // The kind is an unsigned byte, so only the upper bound needs a test.
    if (operand->kind >= OPK_LIMIT)
        return 0;
    return icode_operand_kinds[operand->kind].wide;
}
