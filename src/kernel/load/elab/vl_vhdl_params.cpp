// Verilog parameters and VHDL generics across the two languages: a module
// under a VHDL region takes the generic of each parameter's name; a VHDL
// entity under a Verilog module takes the instance's parameter values as
// its generics, one value per generic in order.
#include "kernel/load/elab/vl_vhdl_params.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_param.h"
#include "shared/text/time_values.h"

// ------------------------------------------------------- generic to parameter

static int from_text(const char *text, int *kind, int32_t *integer, double *real, const char **out, int32_t *length)
{
    size_t n = strnlen(text, 4096);
    if (n >= 2 && text[0] == '"' && text[n - 1] == '"') {
        char *copy = (char *)core_nofree_alloc(n);
        memcpy(copy, text + 1, n - 2);
        *kind = 2;
        *out = copy;
        *length = (int32_t)(n - 2);
        return 1;
    }
    char *end = nullptr;
    long v = strtol(text, &end, 10);
    if (end && end != text && *end == '\0') {
        *kind = 0;
        *integer = (int32_t)v;
        return 1;
    }
    double d = strtod(text, &end);
    if (end && end != text && *end == '\0') {
        *kind = 1;
        *real = d;
        return 1;
    }
    return 0;
}

int vl_param_from_vhdl_generic(const char *name, int *kind, int32_t *integer, double *real, const char **text,
                               int32_t *length)
{
    generic_rec *rec = generic_override_find(name, 1);
    if (!rec)
        return 0;
    int posted = generic_from_map;
    int ok = 1;
    const type_desc *t = (const type_desc *)rec->type;
    if (rec->value_text) {
        ok = from_text(rec->value_text, kind, integer, real, text, length);
    } else if (t && t->kind == TD_FLOAT) {
        uint32_t w[2] = {rec->value0, rec->value1};
        memcpy(real, w, 8);
        *kind = 1;
    } else if (t && t->kind == TD_ARRAY) {
        const type_desc *at = reinterpret_cast<const type_desc *>(static_cast<uintptr_t>(rec->value0));
        const char *data = reinterpret_cast<const char *>(static_cast<uintptr_t>(rec->value1));
        int32_t n = at && at->size > 0 ? at->size : 0;
        char *copy = (char *)core_nofree_alloc((size_t)n + 1);
        if (data && n)
            memcpy(copy, data, (size_t)n);
        *kind = 2;
        *text = copy;
        *length = n;
    } else {
        *kind = 0;
        *integer = (int32_t)rec->value0;
    }
    if (posted)
        generic_rec_release(rec);
    return ok;
}

// ------------------------------------------------------- parameter to generic

// A value the generic cannot take is an elaboration error: its message,
// then the entity's code is left (its ports are not made), and the load
// fails after the message alone. Without a guard (no code runs) the caller
// goes on with the generic unset.
static void verilog_error(const char *format, const char *name)
{
    vl_elab_error(format, name);
    if (fail_guard_depth() > 0)
        fail_guard_raise(FAIL_ELAB_ERROR);
}

static int is_real(const type_desc *t) { return t && t->kind == TD_REAL; }

static double as_real(const vl_param_value *v)
{
    if (is_real(v->type)) {
        double d;
        memcpy(&d, v->value, 8);
        return d;
    }
    return vl_reg_to_real(v->value, v->type);
}

static int32_t as_int(const vl_param_value *v)
{
    if (is_real(v->type)) {
        double d = as_real(v);
        if (std::isnan(d))
            return 0;
        if (d >= 2147483647.0)
            return INT32_MAX;
        if (d <= -2147483648.0)
            return INT32_MIN;
        return (int32_t)llround(d);
    }
    return (int32_t)(v->value[0].val & ~v->value[0].unk);
}

// A real as the nearest 64-bit integer, clamped; NaN gives 0.
static int64_t clamp_int64(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= 9223372036854775807.0)
        return INT64_MAX;
    if (d <= -9223372036854775807.0)
        return -INT64_MAX;
    return llround(d);
}

// The Verilog instance's module: the unit of the entity's parent region.
static const vl_timescale *parent_timescale(hier_rec *region)
{
    hier_rec *parent = region ? region->parent : nullptr;
    du_rec *u = parent && parent->desc ? parent->desc->unit : nullptr;
    if (!u)
        return nullptr;
    const vl_timescale *ts = reinterpret_cast<const vl_timescale *>(&u->timescale);
    return ts->set && ts->unit >= 0 ? ts : nullptr;
}

void vl_params_from_vhdl_generics(hier_rec *region, const char *name, const type_desc *type)
{
    vl_param_value *v = vl_pending_params;
    if (!v || !type || !name)
        return;
    vl_pending_params = v->next;
    switch (type->kind) {
    case TD_SCALAR:
    case TD_ENUM:
    case TD_INTEGER:
    case TD_PHYS:
        post_generic(name, type, (uint32_t)as_int(v));
        return;
    case TD_ARRAY: {
        const type_desc *e = td_element(type);
        if (is_real(v->type) || !e || e->size != 1) {
            verilog_error("VHDL generic '%s' is wrong type for Verilog association.", name);
            return;
        }
        // Eight bits per character, the most significant first; leading
        // zero characters are not part of the text.
        int32_t width = td_width(v->type) > 0 ? td_width(v->type) : 1;
        int32_t chars = (width + 7) / 8;
        char *text = (char *)core_nofree_alloc((size_t)chars + 1);
        int32_t n = 0;
        for (int32_t i = chars - 1; i >= 0; i--) {
            int32_t bit = 8 * i;
            uint32_t c = 0;
            for (int32_t k = 0; k < 8 && bit + k < width; k++) {
                int32_t b = bit + k;
                c |= ((v->value[b / 32].val & ~v->value[b / 32].unk) >> (b % 32) & 1u) << k;
            }
            if (!c && n == 0)
                continue;
            text[n++] = (char)c;
        }
        if (type->direction != 0 && type->size > n) {
            verilog_error("VHDL array generic '%s' is larger than the Verilog association.", name);
            return;
        }
        if (type->direction != 0 && type->size == n) {
            post_generic_array(name, type, type, text);
            return;
        }
        // An unconstrained generic gets a subtype of the text's length.
        type_desc *sub = (type_desc *)core_nofree_alloc(sizeof(type_desc));
        *sub = *type;
        sub->direction = 1;
        sub->left = sub->right = sub->high = sub->low = td_bound{};
        sub->left.w.lo = sub->low.w.lo = 1;
        sub->right.w.lo = sub->high.w.lo = n;
        sub->size = n;
        post_generic_array(name, type, sub, text);
        return;
    }
    case TD_FLOAT: {
        double d = as_real(v);
        uint32_t w[2];
        memcpy(w, &d, 8);
        post_generic_64(name, type, w[0], w[1]);
        return;
    }
    case TD_TIME: {
        const vl_timescale *ts = parent_timescale(region);
        tvrTime64T t;
        if (ts) {
            t = vl_delay_to_ticks(as_real(v), ts->unit, ts->precision, time_resolution);
        } else if (is_real(v->type)) {
            int64_t i = clamp_int64(as_real(v));
            t.lo = (uint32_t)i;
            t.hi = (int32_t)(i >> 32);
        } else {
            t.lo = v->value[0].val & ~v->value[0].unk;
            t.hi = td_width(v->type) > 32 ? (int32_t)(v->value[1].val & ~v->value[1].unk) : 0;
        }
        post_generic_64(name, type, t.lo, (uint32_t)t.hi);
        return;
    }
    default:
        verilog_error("VHDL generic '%s' is wrong type for Verilog association.", name);
        return;
    }
}

void vl_vhdl_params_bind(void)
{
    generic_hooks.vl_params_from_vhdl_generics = vl_params_from_vhdl_generics;
    vl_param_hooks.vhdl_generic = vl_param_from_vhdl_generic;
}
