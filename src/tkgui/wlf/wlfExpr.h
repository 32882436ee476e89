// Waveform expressions: the tree that parsing builds, the bindings of
// names to logged objects, the expression record, and the routines of the
// parse, check, collect and evaluate passes.
#pragma once
#include "tkgui/wlf/wlf_pack.h"

#include <cstdint>

struct WlfExprItem;
struct WlfExprBinding;

// Node kinds.
enum {
    EX_NAME = 1, EX_DSNAME = 2, EX_BINARY = 3, EX_UNARY = 4, EX_BOUND = 5, EX_EVENT = 6,
    EX_BOUND_EVENT = 7, EX_DELAYED = 8, EX_BOUND_DELAYED = 9, EX_INTEGER = 10, EX_CONSTANT = 11,
    EX_RANGE = 12, EX_DOTTED = 13, EX_SELECTED = 14, EX_SCOPE = 15, EX_INDEX_PAREN = 16,
    EX_INDEX_BRACKET = 17, EX_CONVERT = 18, EX_PATTERN = 19, EX_CONCAT = 20, EX_REPEAT_ONE = 21,
    EX_REPEAT_LIST = 22, EX_DIR_RANGE = 23, EX_DIR_ASCENDING = 24, EX_DIR_FLATTEN = 25,
    EX_DIR_SORT_ASCENDING = 26, EX_DIR_CONTEXT = 27,
};

// Result kinds.
enum {
    RK_NONE = 0, RK_BOOL = 1, RK_LOGIC = 2, RK_ENUM = 4, RK_INT = 8, RK_VEC16 = 16, RK_UNSIGNED = 144,
    RK_SIGNED = 272, RK_REAL = 32, RK_TIME = 64, RK_RECORD = 4096, RK_PATTERN = 8192,
};
inline bool rk_is_vector(int rk) { return rk == RK_VEC16 || rk == RK_UNSIGNED || rk == RK_SIGNED; }

// Operator codes.
enum {
    OP_ADD = 7, OP_SUB = 8, OP_MUL = 9, OP_DIV = 10, OP_MOD = 11, OP_REM = 12, OP_ANDAND = 13,
    OP_BNAND = 14, OP_OROR = 15, OP_BNOR = 16, OP_BXOR = 17, OP_BXNOR = 18, OP_AND = 19, OP_NAND = 20,
    OP_OR = 21, OP_NOR = 22, OP_XOR = 23, OP_XNOR = 24, OP_EQ = 25, OP_CEQ = 26, OP_GT = 27, OP_GE = 28,
    OP_LT = 29, OP_LE = 30, OP_NE = 31, OP_CNE = 32, OP_SLA = 33, OP_SLL = 34, OP_SRA = 35, OP_SRL = 36,
    OP_ROR = 37, OP_ROL = 38, OP_CONCAT = 47,
};
// Unary codes.
enum { UN_NOT = 1, UN_OR = 2, UN_XOR = 3, UN_BANG = 4, UN_MINUS = 5, UN_PLUS = 6 };
// Part markers that checking sets on a bound reference's code.
enum { PART_SLICE = 51, PART_ELEMENT = 52 };

// Node flags.
constexpr uint32_t EXF_DYNAMIC = 0x1;
constexpr uint32_t EXF_EVENT = 0x16;
constexpr uint32_t EXF_FROM_BIT = 0x4;
constexpr uint32_t EXF_OWNS_TYPE = 0x100;   // the node's result type is its own (a concatenation's record)

struct WlfExprNode {
    int32_t kind;
    char *text;
    int32_t code;
    void *left;              // a node, or for bound references the binding
    void *right;             // a node, or a list of items
    int32_t rkind;
    const type_desc *rtype;
    uint32_t w0;
    uint32_t w1;
    uint32_t flags;
    int32_t depth;           // levels of the tree below and with the node (parsing bounds it)
};

struct WlfExprItem {
    WlfExprNode *node;
    WlfExprItem *next;
};

// Binding flags.
constexpr uint32_t BF_EDGES = 0x10, BF_DELAYED = 0x20, BF_CHANGED = 0x40, BF_WAKE_PENDING = 0x80,
                   BF_CHANGE_WHILE_PENDING = 0x100, BF_FIRST_SEEN = 0x200, BF_WAKE_VALUE = 0x400,
                   BF_VALUE_NOT_OWN = 0x1000, BF_OWNS_SYMBOL = 0x2000;
// Binding states.
enum { BS_SIGNAL = 0, BS_GENERATED = 2, BS_PART = 3, BS_NOW = 4, BS_ANY = 7, BS_RISING = 8,
       BS_FALLING = 9, BS_DELAYED = 10 };

struct WlfExprBinding {
    int32_t state;
    WlfSymbol *sym;
    WlfValue *value;
    char *text;
    int32_t offset;
    int32_t width;
    int64_t delay;
    int64_t change_time;
    void *input_cb;
    unsigned char *previous;
    uint32_t flags;
};

// Expression record kinds.
enum { XR_CONSTANT = 1, XR_SIGNAL = 2, XR_PART_SIGNAL = 3, XR_PART = 4, XR_EVENT = 5, XR_OTHER = 6 };

struct WlfExpr {
    int32_t kind;
    char *text;
    WlfExprNode *root;
    WlfSymbol *sym;
    WlfSymbolList *inputs;
    int32_t virtual_words[2];
    const type_desc *rtype;
    void *value;
};
typedef WlfExpr *WlfExprIdT;

extern "C" {
WlfExpr *wlfParseExpr(WlfSymbolId refScope, char *text);
int wlfDestroyExpr(WlfExpr **expr, int destroyBound);
int wlfEvalExpr(WlfExpr *expr, uint32_t time_lo, int32_t time_hi, int delta, WlfValueId result);
int wlfCompareSignalValues(WlfValueId a, WlfValueId b);
}

WlfExprNode *wlfCopyExpr(const WlfExprNode *root);
void wlfExprReportError(int code, const char *detail);
const char *wlfExprErrorText(int code);
void wlfExprEvalError(int code, const char *detail);
WlfExpr *wlfExprMakeRecord(WlfExprNode *root);
WlfExprNode *wlfiParseTree(const char *text, size_t n);
int wlfExprCheck(WlfExprNode *root);
WlfSymbolList *wlfExprEvalToRecord(WlfExprNode *root, WlfSymbolList **tail);
int eval_expr(WlfExprNode *node);
int wlfEvalExprRecursive(WlfExpr *expr, WlfValue *value);
int alloc_expr_result(WlfExprNode *node);
void *allocVal(WlfExprNode *node);
int wlfExprValueToResult(void *dest, const WlfExprNode *node);
int wlfExprCopyResult(WlfExprNode *dest, const WlfExprNode *src);
int wlfExprHasResult(const WlfExprNode *node);
int eval_expr_variable(WlfExprNode *node);
int eval_expr_event(WlfExprNode *node);
void wlfFreeExprTree(WlfExprNode *node, int destroyBound);
// A copy of a record type made for a concatenation (names copied, field
// types shared).
type_desc *wlfxCopyRecordType(const type_desc *record);
void wlfFreeExprItems(WlfExprItem *items, int destroyBound);
// The bindings of an expression's bound references and events, in tree order.
int wlfExprBindings(WlfExprNode *root, WlfExprBinding **out, int max);

// Value reads of a node: real and time over both value words.
inline double ex_real(const WlfExprNode *n)
{
    uint64_t u = (uint64_t)n->w0 | ((uint64_t)n->w1 << 32);
    double d;
    __builtin_memcpy(&d, &u, 8);
    return d;
}
inline void ex_set_real(WlfExprNode *n, double d)
{
    uint64_t u;
    __builtin_memcpy(&u, &d, 8);
    n->w0 = (uint32_t)u;
    n->w1 = (uint32_t)(u >> 32);
}
inline int64_t ex_time(const WlfExprNode *n) { return (int64_t)((uint64_t)n->w0 | ((uint64_t)n->w1 << 32)); }
inline void ex_set_time(WlfExprNode *n, int64_t t)
{
    n->w0 = (uint32_t)(uint64_t)t;
    n->w1 = (uint32_t)((uint64_t)t >> 32);
}
inline uint8_t *ex_vec(const WlfExprNode *n) { return (uint8_t *)(uintptr_t)n->w1; }
inline const type_desc *ex_vec_type(const WlfExprNode *n) { return (const type_desc *)(uintptr_t)n->w0; }
inline WlfExprBinding *ex_binding(const WlfExprNode *n) { return (WlfExprBinding *)n->left; }

// The pass state shared by the parser and the passes.
struct WlfExprState {
    int checking;
    int collecting;
    int evaluating;          // an evaluation runs
    const char *text;        // for messages
    WlfSymbol *scope;
    int64_t time;
    int32_t delta;
    int errors;
    WlfExprNode *last;
    int concat_direction;
    int wild_sort;
    int flatten;
    int have_concat_range;
    int concat_left, concat_right;
    WlfSymbolList *inputs, *inputs_tail;
    const type_desc *enums[64];
    int enum_count;
};
extern WlfExprState wlfx;

// Node construction for the parser.
extern "C++" {
WlfExprNode *wlfxNode(int kind);
WlfExprNode *wlfxName(char *text, int form);
WlfExprNode *wlfxDataset(char *ds, WlfExprNode *name);
WlfExprNode *wlfxBinary(int code, WlfExprNode *l, WlfExprNode *r);
WlfExprNode *wlfxUnary(int code, WlfExprNode *operand);
WlfExprNode *wlfxPair(int kind, void *l, void *r);
WlfExprNode *wlfxRange(WlfExprNode *l, WlfExprNode *r, int dir);
WlfExprNode *wlfxEvent(char *edge, WlfExprNode *name, int attribute);
WlfExprNode *wlfxDelayed(WlfExprNode *name, char *attr, WlfExprNode *lit, char *attr2);
WlfExprNode *wlfxConvert(char *type_name, WlfExprNode *operand);
WlfExprNode *wlfxConcat(WlfExprItem *items);
WlfExprNode *wlfxConcatAppend(WlfExprNode *l, WlfExprNode *r);
WlfExprNode *wlfxRepeat(char *count, void *what, int list);
WlfExprNode *wlfxInteger(char *text);
WlfExprNode *wlfxReal(char *text);
WlfExprNode *wlfxBool(int value);
WlfExprNode *wlfxLogicChar(char c);
WlfExprNode *wlfxTime(char *number, char *unit);
WlfExprNode *wlfxDigits(char *text, int token);   // 1 string, 2 VHDL based, 3 Verilog based
WlfExprItem *wlfxItem(WlfExprNode *node, WlfExprItem *after);
WlfExprNode *wlfxRoot(WlfExprNode *root);
void wlfxSyntaxError(const char *detail);
int wlfxConversionTarget(const char *name, const type_desc **enum_type);
}
WlfSymbol *wlfLookupChildName(WlfSymbol *scope, const char *name);
// Replaceable entries, bound to the virtual signals' routines (null: error
// 15 "<name>: routine not built"): the generated symbol of a slice of an
// array or net (wlfVirtualSlice), and the check of a concatenation
// (wlfConcatBuild).
extern WlfSymbol *(*wlfVirtualSliceHook)(WlfSymbol *sym, int a, int b);
extern int (*wlfConcatBuildHook)(WlfExprNode *node);
// Named conversion targets beyond the result kinds: an enumeration of the
// expression language. The virtual signals register them.
extern const type_desc *(*wlfLookupVirtualType)(const char *name);
