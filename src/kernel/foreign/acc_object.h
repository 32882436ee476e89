// The object model of the access routines: what a handle points at, the
// descriptor every handle's first word leads to, and the type and full
// type codes. The codes are the hierarchy's kinds (kernel/load/hier) and
// the names of the type-name table there (acc_type_names), so a hierarchy
// node is a handle as it is.
//
// Kernel code includes this header, never acc_user.h directly: the
// hierarchy's kind names come first, then the user header's macros of the
// same values.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/load/hier/acc_type_names.h"
#include "kernel/load/hier/hier.h"
#include "kernel/foreign/include/acc_user.h"

// An object's descriptor: the head of the hierarchy's node descriptor
// (hier_desc), which compiled code lays down for design objects and the
// handle builders make on demand for the rest.
struct acc_object_rec {
    uint32_t    kind_type;      // type code in the low 16 bits, full type in the high 16
    uint32_t    file_index;     // source file index of the object's design unit
    uint32_t    line;           // line of the declaration or call
    const char *name;           // escaped names stored as "\name\"
};
static_assert(sizeof(acc_object_rec) == 16);
static_assert(offsetof(acc_object_rec, kind_type) == offsetof(hier_desc, kind_type));
static_assert(offsetof(acc_object_rec, file_index) == offsetof(hier_desc, file_index));
static_assert(offsetof(acc_object_rec, line) == offsetof(hier_desc, line));
static_assert(offsetof(acc_object_rec, name) == offsetof(hier_desc, name));

// The head every handle record begins with (a hierarchy node, a built
// handle, a system task call's instance record): descriptor, parent scope,
// sibling link (empty for built handles).
struct acc_handle_head {
    acc_object_rec *desc;
    hier_rec       *parent;
    void           *next_sibling;
};
static_assert(offsetof(acc_handle_head, parent) == offsetof(hier_rec, parent));
static_assert(offsetof(acc_handle_head, next_sibling) == offsetof(hier_rec, next_sibling));

// A memory word: no name of its own, type and full type 39.
constexpr int32_t ACC_MEMORY_WORD = 39;

// Codes beside the hierarchy's kinds that kernel code tests (the user
// header's macros give the same numbers to user code).
enum acc_code : int32_t {
    ACC_TERMINAL = 45,
    ACC_INPUT_TERMINAL = 46,
    ACC_OUTPUT_TERMINAL = 47,
    ACC_INOUT_TERMINAL = 48,
    ACC_COMB_PRIM = 140,
    ACC_SEQ_PRIM = 142,
    ACC_MIPD_GATE = 196,
    ACC_REFD_GATE = 197,
    ACC_DATD_GATE = 198,
    ACC_CONT_ASSIGN_GATE = 199,
    ACC_INTEGER_PARAM = 200,
    ACC_REAL_PARAM = 202,
    ACC_STRING_PARAM = 204,
    ACC_PATH = 206,
    ACC_TCHK = 208,
    ACC_PRIMITIVE = 210,
    ACC_PORT_BIT = 214,
    ACC_NET_BIT = 216,
    ACC_REG_BIT = 218,
    ACC_MOD_PATH = 230,
    ACC_WIRE_PATH = 234,
    ACC_INTER_MOD_PATH = 236,
    ACC_NAMED_EVENT = 280,
    ACC_PATH_TERMINAL = 420,
    ACC_PATH_INPUT = 422,
    ACC_PATH_OUTPUT = 424,
    ACC_DATA_PATH = 426,
    ACC_TCHK_TERMINAL = 428,
    ACC_PART_SELECT = 502,
    ACC_CONSTANT = 600,
    ACC_OPERATOR = 620,
};

// The descriptor of a handle, its type (low half) and full type (high
// half); 0 for a null handle.
inline acc_object_rec *acc_desc_of(const void *object)
{
    return object ? *static_cast<acc_object_rec *const *>(object) : nullptr;
}
inline int32_t acc_kind_of(const void *object)
{
    acc_object_rec *d = acc_desc_of(object);
    return d ? (int32_t)(d->kind_type & 0xffffu) : 0;
}
inline int32_t acc_full_type_of(const void *object)
{
    acc_object_rec *d = acc_desc_of(object);
    return d ? (int32_t)(d->kind_type >> 16) : 0;
}
inline hier_rec *acc_parent_of(const void *object)
{
    return object ? static_cast<const acc_handle_head *>(object)->parent : nullptr;
}

