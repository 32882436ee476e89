// The logic map of enumeration types and the index helpers of array and
// vector types.
#include "tkgui/wlf/wlf_symbol.h"

#include <cstdio>
#include <cstring>
#include <string>

const char *wlfiLogicLiterals(int position);
char wlfiLogicCode(int position);

// Maps kept for the life of the library, newest first.
struct EnumMap {
    const type_desc *type;
    char *map;
    EnumMap *next;
};
static EnumMap *enum_maps;

const char *wlfEnumLogicMap(const type_desc *type)
{
    if (!type || type->kind != TD_ENUM)
        return nullptr;
    for (EnumMap *m = enum_maps; m; m = m->next)
        if (m->type == type)
            return m->map;
    // A log's enumerations give only their right position.
    int top = td_high(type) > td_low(type) ? td_high(type) : td_low(type);
    if (td_right(type) > top)
        top = td_right(type);
    int n = top + 1;
    char *map = (char *)wlfiAlloc((size_t)n + 1);
    const char *const *lits = td_literals(type);
    for (int i = 0; lits && i < n; i++)
        for (int row = 0; row < 9; row++)
            if (lits[i] && wlfLiteralListContains(wlfiLogicLiterals(row), lits[i])) {
                map[i] = wlfiLogicCode(row);
                break;
            }
    EnumMap *e = (EnumMap *)wlfiAlloc(sizeof(EnumMap));
    e->type = type;
    e->map = map;
    e->next = enum_maps;
    enum_maps = e;
    return map;
}

static int verilog_kind(int kind)
{
    return (kind >= TD_REG && kind <= TD_MEMELEM_SIGNED) || kind == TD_ATOMIC_NET;
}

static std::string range_text(const type_desc *t, int a, int b)
{
    char buf[64];
    if (t->kind == TD_ARRAY)
        snprintf(buf, sizeof buf, b < a ? "(%d downto %d)" : "(%d to %d)", a, b);
    else
        snprintf(buf, sizeof buf, "[%d:%d]", a, b);
    return buf;
}

static int inside(const type_desc *t, int i) { return i >= td_low(t) && i <= td_high(t); }

int wlfTypeCheckRange(const type_desc *t, int index, int second)
{
    std::string declared = range_text(t, td_left(t), td_right(t));
    if (index == second) {
        if (!inside(t, index))
            wlfiError(39, "Index %d is outside the declared range of %s", index, declared.c_str());
        return 1;
    }
    bool down = td_right(t) < td_left(t);
    std::string slice = range_text(t, index, second);
    if (down ? second > index : second < index) {
        wlfiError(18, "Slice range %s is reversed in direction from the declared range %s", slice.c_str(),
                  declared.c_str());
        return 0;
    }
    if (!inside(t, index) || !inside(t, second)) {
        wlfiError(40, "Slice range %s is outside the declared range of %s", slice.c_str(), declared.c_str());
        return 0;
    }
    return 1;
}

// The offset of index from the left bound. An index outside the declared
// range is reported and answers false, so no caller reads outside a value
// or a child list.
int wlfTypeIndexOffset(const type_desc *t, int index, int second, int *offset)
{
    if (!t || !(t->kind == TD_ARRAY || (verilog_kind(t->kind) && td_width(t) > 1)))
        return 0;
    if (!wlfTypeCheckRange(t, index, second))
        return 0;
    if (!inside(t, index))
        return 0;
    int off = td_right(t) < td_left(t) ? td_left(t) - index : index - td_left(t);
    if (offset)
        *offset = off;
    return 1;
}
