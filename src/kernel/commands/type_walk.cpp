// The walks over a composite signal's scalar elements.
#include "kernel/commands/type_walk.h"

#include "kernel/core/composite.h"
#include "shared/base/type_desc.h"

#include <cstddef>
#include <cstdint>

int td_walk_signal_value(const type_desc *type, void *signals, const type_desc *value_type, void *value,
                         td_signal_value_visitor visitor, void *user)
{
    if (type->kind == TD_ARRAY && value_type && value_type->kind == TD_ARRAY) {
        if (type->size == 0)
            return 1;
        const type_desc *se = td_element(type);
        const type_desc *ve = td_element(value_type);
        int32_t n = td_length(type);
        for (int32_t i = 0; i < n; i++)
            if (!td_walk_signal_value(se, (uint8_t *)signals + (size_t)i * (size_t)se->size, ve,
                                      value ? (uint8_t *)value + (size_t)i * (size_t)ve->size : nullptr,
                                      visitor, user))
                return 0;
        return 1;
    }
    if (type->kind == TD_RECORD && value_type && value_type->kind == TD_RECORD) {
        const td_member *sm = td_members(type);
        const td_member *vm = td_members(value_type);
        for (int32_t i = 0; i < td_member_count(type); i++)
            if (!td_walk_signal_value(sm[i].type, (uint8_t *)signals + sm[i].offset, vm[i].type,
                                      value ? (uint8_t *)value + vm[i].offset : nullptr, visitor, user))
                return 0;
        return 1;
    }
    return visitor(type, signals, value_type, value, user);
}

struct signals_only {
    td_signal_visitor visitor;
    void *user;
};

static int visit_signal_only(const type_desc *element_type, void *slot, const type_desc *, void *, void *user)
{
    signals_only *s = (signals_only *)user;
    return s->visitor(element_type, slot, s->user);
}

int td_walk_signals(const type_desc *type, void *signals, td_signal_visitor visitor, void *user)
{
    signals_only s = {visitor, user};
    return td_walk_signal_value(type, signals, type, nullptr, visit_signal_only, &s);
}
