// The type queries of the exported interface and the structural
// comparison of type descriptors.
#include "tkgui/wlf/wlf_symbol.h"

#include <cstring>

static int is_verilog_kind(int kind)
{
    return (kind >= TD_REG && kind <= TD_MEMELEM_SIGNED) || kind == TD_ATOMIC_NET;
}

// The one-bit net every net's bits share.
static type_desc net_scalar = [] {
    type_desc td{};
    td.kind = TD_NET;
    td.direction = -1;
    td.size = 1;
    td_set_width(&td, 1);
    return td;
}();

const type_desc *wlfTypeNetScalar() { return &net_scalar; }

const type_desc *wlfTypeScalarElement(const type_desc *td)
{
    while (td && td->kind == TD_ARRAY)
        td = td_element(td);
    if (!td || td->kind == TD_ACCESS || td->kind == TD_FILE || td->kind > TD_ATOMIC_NET)
        return nullptr;
    if (td->kind == TD_NET)
        return &net_scalar;
    return td;
}

int wlfTypeEqual(const type_desc *a, const type_desc *b, int bounds)
{
    if (a == b)
        return 1;
    if (!a || !b || a->kind != b->kind)
        return 0;
    switch (a->kind) {
    case TD_ARRAY:
        if (bounds && (a->left.w.lo != b->left.w.lo || a->right.w.lo != b->right.w.lo))
            return 0;
        return wlfTypeEqual(td_element(a), td_element(b), bounds);
    case TD_RECORD: {
        if (td_member_count(a) != td_member_count(b))
            return 0;
        const td_member *ma = td_members(a), *mb = td_members(b);
        for (int i = 0; i < td_member_count(a); i++) {
            if (!ma[i].name || !mb[i].name || strcmp(ma[i].name, mb[i].name) != 0)
                return 0;
            if (!wlfTypeEqual(ma[i].type, mb[i].type, bounds))
                return 0;
        }
        return 1;
    }
    case TD_ENUM: {
        if (td_right(a) != td_right(b))
            return 0;
        const char *const *la = td_literals(a), *const *lb = td_literals(b);
        for (int i = 0; i <= td_right(a); i++)
            if (!la || !lb || strcmp(la[i], lb[i]) != 0)
                return 0;
        return 1;
    }
    case TD_FLOAT:
    case TD_REAL: return !bounds || (a->left.d == b->left.d && a->right.d == b->right.d);
    case TD_TIME: return !bounds || (a->left.i64 == b->left.i64 && a->right.i64 == b->right.i64);
    case TD_ACCESS:
    case TD_FILE: return 1;
    default:
        if (is_verilog_kind(a->kind) && td_width(a) != td_width(b))
            return 0;
        return !bounds || (a->left.w.lo == b->left.w.lo && a->right.w.lo == b->right.w.lo);
    }
}

extern "C" {

int wlfCompareTypes(WlfTypeId a, WlfTypeId b)
{
    return wlfTypeEqual((const type_desc *)a, (const type_desc *)b, 1);
}

int wlfTypePropInt(WlfTypeId type, int code)
{
    const type_desc *td = (const type_desc *)type;
    if (!td)
        return -1;
    switch (code) {
    case 1: return td_right(td);
    case 2: return td_left(td);
    case 3: return td->size == 0 ? 0 : td_high(td) - td_low(td) + 1;
    case 4: return td->direction;
    case 7: return is_verilog_kind(td->kind) ? td_width(td) : (int)(intptr_t)td->element;
    case 8: return td->size;
    default: return -1;
    }
}

int wlfTypePropDataType(WlfTypeId type, int code)
{
    const type_desc *td = (const type_desc *)type;
    if (!td)
        return -1;
    if (code == 0)
        return td->kind;
    if (code == 5 && td->kind == TD_ARRAY) {
        const type_desc *e = wlfTypeScalarElement(td);
        return e ? e->kind : -1;
    }
    return -1;
}

WlfTypeId wlfTypePropTypeId(WlfTypeId type, int code)
{
    const type_desc *td = (const type_desc *)type;
    if (td && code == 6 && td->kind == TD_ARRAY)
        return (WlfTypeId)td->element;
    return nullptr;
}

int wlfEnumLiterals(WlfTypeId type, char ***literals, int *count)
{
    const type_desc *td = (const type_desc *)type;
    if (!td || td->kind != TD_ENUM)
        return -1;
    if (literals)
        *literals = (char **)td->element;
    if (count)
        *count = td_right(td) + 1;
    return 0;
}

}  // extern "C"
