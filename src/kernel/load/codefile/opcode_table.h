// The intermediate opcodes and operand kinds of design-unit code, with the
// names the kernel prints in dumps. Both tables are fixed by the library
// format: compilers and kernel must agree on every number.
#pragma once
#include <cstdint>

struct icode_record;

enum icode_opcode {
    ICODE_CANCELLED = 0,     ICODE_CONTINUED = 1,     ICODE_C_PARAM = 2,
    ICODE_C_CALL = 3,        ICODE_C_CALL_PROC = 4,   ICODE_VHDL_PARAM = 5,
    ICODE_VHDL_CALL = 6,     ICODE_VHDL_CALL_PROC = 7, ICODE_ASSIGN4 = 8,
    ICODE_STATIC_LABEL = 9,  ICODE_LABEL = 10,        ICODE_LOADINDX_1 = 11,
    ICODE_LOADINDX_2 = 12,   ICODE_LOADINDX_4 = 13,   ICODE_LOADINDX_8 = 14,
    ICODE_LOADINDX_16 = 15,  ICODE_LOADVAL1 = 16,     ICODE_LOADVAL4 = 17,
    ICODE_LOADVAL8 = 18,     ICODE_LOADVAL16 = 19,    ICODE_BNEQ = 20,
    ICODE_BEQ = 21,          ICODE_BLT = 22,          ICODE_BGT = 23,
    ICODE_BLEQ = 24,         ICODE_BGEQ = 25,         ICODE_JUMP = 26,
    ICODE_ADD = 27,          ICODE_SUB = 28,          ICODE_NEG = 29,
    ICODE_ABS = 30,          ICODE_XOR = 31,          ICODE_NOT = 32,
    ICODE_NEQ = 33,          ICODE_EQ = 34,           ICODE_LT = 35,
    ICODE_GT = 36,           ICODE_LEQ = 37,          ICODE_GEQ = 38,
    ICODE_STORE1 = 39,       ICODE_STORE4 = 40,       ICODE_STORE8 = 41,
    ICODE_STORE16 = 42,      ICODE_SIM_ENTRY = 43,    ICODE_SIM_REENTRY = 44,
    ICODE_RETURN = 45,       ICODE_STATIC_DATA = 46,  ICODE_ENTER_FUNC = 47,
    ICODE_EXIT_FUNC = 48,    ICODE_RETURN_VALUE = 49, ICODE_LINE = 50,
    ICODE_ADJUST_PTR = 51,   ICODE_WAIT = 52,         ICODE_SAVE_AND_WAIT = 53,
    ICODE_LOWORD = 54,       ICODE_HIWORD = 55,       ICODE_INT_SHIFT_LEFT = 56,
    ICODE_FOREIGN_CALL = 57, ICODE_DIV_POWER_2 = 58,  ICODE_AND = 59,
    ICODE_MAKE_DOUBLE = 60,  ICODE_BOUNDS_CHECK = 61, ICODE_STATIC_DOUBLE = 62,
    ICODE_OR = 63,           ICODE_INT_SHIFT_RIGHT = 64, ICODE_CARG2ARCHPTR = 65,
    ICODE_MULT = 66,         ICODE_VL_CALL = 67,      ICODE_VL_RETURN = 68,
    ICODE_FREEREG = 69,      ICODE_SWITCH = 70,       ICODE_TRINARY = 71,
    ICODE_ENTER_VLFUNC = 72, ICODE_ENTER_VLTASK = 73,
};
constexpr int ICODE_OPCODE_COUNT = 74;   // codes 0 .. 73

// Name of an opcode ("CANCELLED" .. "ENTER_VLTASK"), null above 73.
const char *icode_opcode_name(int opcode);
// Opcode of a name (exact, upper case), or -1.
int icode_opcode_lookup(const char *name);
// 1 when the translator has code for the opcode; 0 for CANCELLED, the six
// codes without a translation (LOADINDX_16, LOADVAL16, STORE16,
// FOREIGN_CALL, MULT, VL_CALL) and any code above 73.
int icode_opcode_translatable(int opcode);

enum icode_operand_kind {
    OPK_NONE = 0,
    OPK_MEM1 = 1, OPK_MEM4 = 2, OPK_MEM8 = 3,          // base: -4 frame, -3 constant area, -2 [EDI+], -1 [ESI+], else absolute
    OPK_ADDRESS = 5,                                   // address of such a location
    OPK_IMM32 = 6,
    OPK_TIME_INT = 8, OPK_TIME_REAL = 9,               // base = time unit index
    OPK_TEMP = 10,                                     // base = usage flags
    OPK_BUILTIN = 11,                                  // base = reference kind, value = number
    OPK_BUILTIN_DATA1 = 12, OPK_BUILTIN_DATA4 = 13, OPK_BUILTIN_DATA8 = 14,
    OPK_REGION_ADDR = 16, OPK_REGION1 = 17, OPK_REGION4 = 18, OPK_REGION8 = 19,
    OPK_SUBPROG_ADDR = 21, OPK_SUBPROG1 = 22, OPK_SUBPROG4 = 23, OPK_SUBPROG8 = 24,
    OPK_LABEL_ADDR = 26,
    OPK_FILL = 27, OPK_RAW = 28,                       // constant-area data only
};
constexpr int OPK_LIMIT = 29;   // kinds 0 .. 28; 4, 7, 15, 20 and 25 are unused

// Memory bases of kinds 1-3 and 5.
enum {
    OPB_FRAME = -4, OPB_CONST = -3, OPB_EDI = -2, OPB_ESI = -1,
};

// Usage flags of a temporary operand (its base field).
enum {
    TEMP_LAST_USE = 0x01,
    TEMP_64BIT_MASK = 0x0E,
    TEMP_KEPT = 0x20,
};

// Reference kinds of built-in operands (base field of kinds 11 to 14).
enum {
    BREF_SLOT = -1,      // slot of the built-in table
    BREF_FOREIGN = -2,   // foreign pointer of the unit being loaded
                         // 0 and above: export of the unit with that key
};

struct icode_operand_info {
    const char *name;    // short name used in messages and dumps, null when unused
    uint8_t     bytes;   // data width of the operand (0 when it is not a datum)
    uint8_t     wide;    // 1 for a 64-bit operand
};
extern const icode_operand_info icode_operand_kinds[OPK_LIMIT];

// 1 when the kind is one of the defined operand kinds.
int icode_operand_kind_valid(int kind);
// True for 64-bit operands: kinds 3, 8, 9, 14, 19, 24 and temporaries with
// any of their 64-bit flags set.
int icode_operand_class(const icode_record *operand);
