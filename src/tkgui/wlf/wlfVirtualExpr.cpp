// Expressions on packs: the inputs of a parsed expression, a virtual
// function or a virtual event are registered on a pack so that a caller's
// callback runs once per instant at which any of them changes; the value
// records that receive expression results and constants; delayed inputs.
#include "tkgui/wlf/wlfSearch.h"
#include "tkgui/wlf/wlfValues.h"

#include "shared/vreg/value_text.h"

#include <cctype>
#include <strings.h>
#include <cstring>
#include <string>

namespace {

// Links one input's binding to the pack and to the callback that must run when a delayed change
// comes due. One record is made per registered input with an edge or delay flag, and both
// callbacks below receive it as their data.
struct DelayedInput {
    WlfPack *pack;
    WlfExprBinding *binding;
    void *callback;          // the registration's shared callback record
    // Meaningful while BF_CHANGE_WHILE_PENDING is set on the binding. It is an absolute time with
    // the delay already added.
    int64_t later_time;      // a change that arrived while the wake-up was pending
};

// Kinds 2002 and 2004 get their value by evaluating an expression. A virtual signal, kind 2001,
// doesn't count here and is treated like an ordinary input.
int is_virtual_expr(const WlfSymbol *s) { return s && (s->kind == 2002 || s->kind == 2004); }

const char *name_of(const WlfSymbol *s) { return s && s->name ? s->name : "<unnamed>"; }

// The number of bytes an expression node's result takes. Types without a positive size still give
// 1, so that an allocation of this size is never empty.
int result_size(const WlfExprNode *n)
{
    switch (n->rkind) {
    case RK_BOOL:
    case RK_INT: return 4;
    case RK_REAL:
    case RK_TIME: return 8;
    default: return n->rtype && n->rtype->size > 0 ? n->rtype->size : 1;
    }
}

// A value descriptor of an expression's result type (no archive numbers).
WlfValueDesc *result_desc(const type_desc *t)
{
    WlfValueDesc *vd = wlfValueDescAlloc();
    // The type is borrowed and the cast merely drops const. WLF_VD_OWNS_TYPE is not set here, so
    // the type has to outlive the descriptor.
    vd->type = (type_desc *)t;
    return vd;
}

// Takes over buf and the caller's reference to vd without adding one. A caller that shares an
// existing descriptor must raise its refs first. The record starts as pending, and callers that
// already have the value's bytes clear that.
WlfValue *value_record(WlfSymbol *sym, WlfValueDesc *vd, unsigned char *buf, int size)
{
    WlfValue *v = (WlfValue *)wlfiAlloc(sizeof(WlfValue));
    v->sym = sym;
    v->vd = vd;
    v->buf = buf;
    v->size = size;
    v->pending = 1;
    v->owns_buffer = 2;
    return v;
}

// Memory comes from the pack's pool and is not freed one piece at a time here. Clearing it gives
// new records null pointers and zero times.
void *pack_zalloc(WlfPack *pack, size_t n)
{
    void *p = pool_alloc(pack->pool, n);
    memset(p, 0, n);
    return p;
}

// The position of an enumeration literal given as text: the literal
// itself, a letter for its character literal, or any case of a name.
int enum_position(const type_desc *t, const char *text)
{
    const char *const *lits = td_literals(t);
    // Positions run from 0 to the right bound, so a right bound of 8 means nine literals.
    int n = td_right(t) + 1;
    if (!lits)
        return -1;
    for (int i = 0; i < n; i++)
        if (lits[i] && strcmp(lits[i], text) == 0)
            return i;
    // A single letter is tried as a character literal before names are compared without case. The
    // text x therefore finds 'x' ahead of a literal named X.
    if (text[0] && !text[1])
        for (int i = 0; i < n; i++)
            if (lits[i] && lits[i][0] == '\'' && lits[i][1] == text[0] && lits[i][2] == '\'' && !lits[i][3])
                return i;
    // Character literals are left out of this pass, since 'x' and 'X' are different values and
    // must not be folded together.
    for (int i = 0; i < n; i++)
        if (lits[i] && lits[i][0] != '\'' && strcasecmp(lits[i], text) == 0)
            return i;
    return -1;
}

// The shared value reader walks an enumeration from its low to its high
// position; a log's enumerations give only their right position.
void enum_bounds(type_desc *t)
{
    // This writes into the type, so callers pass a copy and not the log's own type.
    t->low.w.lo = 0;
    t->high.w.lo = td_right(t);
}

}  // namespace

// --------------------------------------------------------- value records

extern "C" WlfValueId wlfCreateExprResultValueId(WlfPackId, WlfExpr *e)
{
    if (!e)
        return nullptr;
    // An expression that is just a signal takes the signal's own descriptor and size. It fails
    // with null if the signal has no descriptor or no type.
    if (e->kind == XR_SIGNAL || e->kind == XR_PART_SIGNAL) {
        WlfSymbol *s = ObjResolve(e->sym);
        WlfValueDesc *vd = s ? ObjGetValueDesc(s) : nullptr;
        if (!vd || !vd->type)
            return nullptr;
        // The new record shares the signal's descriptor, so it needs a reference of its own.
        vd->refs++;
        int size = wlfTypeValueSize(vd->type);
        return value_record(s, vd, (unsigned char *)wlfiAlloc(size > 0 ? (size_t)size : 1), size);
    }
    if (!e->root)
        return nullptr;
    if (e->kind == XR_CONSTANT) {
        int size = result_size(e->root);
        unsigned char *buf = (unsigned char *)wlfiAlloc((size_t)size);
        if (e->value)
            memcpy(buf, e->value, (size_t)size);
        WlfValue *v = value_record(nullptr, result_desc(e->root->rtype ? e->root->rtype : e->rtype), buf, size);
        // A constant's bytes are complete from the start and no evaluation will fill them in
        // later, so the record is not left pending.
        v->pending = 0;
        return v;
    }
    // Computed expressions get a buffer fitted to the root node. It stays pending until an
    // evaluation stores a result.
    unsigned char *buf = (unsigned char *)allocVal(e->root);
    if (!buf)
        return nullptr;
    return value_record(nullptr, result_desc(e->root->rtype), buf, result_size(e->root));
}

WlfValueDesc *ObjGetVirtualValueDesc(WlfSymbol *sym)
{
    // The descriptor is made on first use and kept on the symbol, so later calls return the same
    // one. Without a typed root node the symbol's present descriptor is returned, which may be
    // null.
    if (!sym || !sym->expr || !sym->expr->root || !sym->expr->root->rtype)
        return sym ? sym->vd : nullptr;
    if (!sym->vd)
        sym->vd = result_desc(sym->expr->root->rtype);
    return sym->vd;
}

extern "C" WlfValueId wlfCreateVirtualResultValueId(WlfPackId, WlfSymbolId sym)
{
    if (!is_virtual_expr(sym) || !sym->expr)
        return nullptr;
    WlfExpr *e = sym->expr;
    if (e->kind == XR_SIGNAL || e->kind == XR_PART_SIGNAL || !e->root || !e->root->rtype) {
        WlfValue *v = wlfCreateExprResultValueId(nullptr, e);
        // The record was made for the signal that the expression reads. Putting the virtual object
        // in its place lets users of the value see the function they asked for.
        if (v)
            v->sym = sym;
        return v;
    }
    WlfValueDesc *vd = ObjGetVirtualValueDesc(sym);
    unsigned char *buf = (unsigned char *)allocVal(e->root);
    if (!vd || !buf)
        return nullptr;
    // The symbol keeps its cached descriptor, so the record has to hold a second reference.
    vd->refs++;
    WlfValue *v = value_record(sym, vd, buf, result_size(e->root));
    if (e->kind == XR_CONSTANT && e->value) {
        memcpy(buf, e->value, (size_t)v->size);
        v->pending = 0;
    }
    return v;
}

extern "C" WlfValueId wlfCreateConstantValueId(WlfPackId, WlfTypeId type, const char *text)
{
    if (!text) {
        wlfiError(3, "valueString");
        return nullptr;
    }
    if (!type) {
        wlfiError(3, "td");
        return nullptr;
    }
    const type_desc *t = (const type_desc *)type;
    std::string work = text;
    // Rewrites a 0x, 0o or 0b prefix as a sized Verilog literal: "0x1F" for an array of 8 elements
    // becomes "8'h1F". The last test is needed because strchr also finds the terminating zero, so
    // a plain "0" would otherwise pass as a prefix.
    if (wlfTypeIsVector(t) && text[0] == '0' && strchr("xXoObB", text[1]) && text[1]) {
        int n = t->kind == TD_ARRAY ? td_high(t) - td_low(t) + 1 : td_width(t);
        char base = (char)tolower((unsigned char)text[1]);
        if (base == 'x')
            base = 'h';
        work = std::to_string(n) + "'" + base + (text + 2);
    }
    const char *cursor = work.c_str();
    unsigned char *buf = nullptr;
    if (t->kind == TD_ENUM) {
        // Blanks at both ends are dropped before the literal is looked up. A word that matches
        // nothing leaves buf null and ends in the scan error below.
        std::string word = work;
        while (!word.empty() && isspace((unsigned char)word.back()))
            word.pop_back();
        size_t b = 0;
        while (b < word.size() && isspace((unsigned char)word[b]))
            b++;
        int pos = enum_position(t, word.c_str() + b);
        if (pos >= 0) {
            buf = (unsigned char *)wlfiAlloc(t->size > 0 ? (size_t)t->size : 1);
            // Enumeration values are stored as a 4-byte integer or as a single byte, depending on
            // the type's size.
            if (t->size == 4)
                memcpy(buf, &pos, 4);
            else
                buf[0] = (unsigned char)pos;
        }
    } else if (t->kind == TD_ARRAY && td_element(t) && td_element(t)->kind == TD_ENUM) {
        // The reader needs both bounds of the enumeration, so the array and element types are
        // copied and the copies completed. They live on the stack for this one call; the record
        // below is given the original type t.
        type_desc array = *t, element = *td_element(t);
        enum_bounds(&element);
        array.element = &element;
        buf = (unsigned char *)parse_typed_value(&cursor, &array);
    } else {
        buf = (unsigned char *)parse_typed_value(&cursor, t);
    }
    if (!buf) {
        // The message quotes the caller's text and not the rewritten literal.
        wlfiError(26, "Error scanning string value: \"%s\"", text);
        return nullptr;
    }
    int size = wlfTypeValueSize(t);
    // The record owns the parsed buffer.
    WlfValue *v = value_record(nullptr, result_desc(t), buf, size);
    v->pending = 0;
    return v;
}

// ---------------------------------------------------------- registrations

int wlfiDelayWakeupCB(void *record, uint32_t, int32_t, int)
{
    // Runs when a delayed change comes due. It marks the binding as changed before it calls the
    // shared callback, so an evaluation started from there already sees the change.
    DelayedInput *d = (DelayedInput *)record;
    WlfExprBinding *b = d->binding;
    b->flags &= ~BF_WAKE_PENDING;
    // The reason passed on is the one noted when the change arrived: WLF_STARTLOG if BF_WAKE_VALUE
    // was set, otherwise WLF_EVENT.
    int reason = (b->flags & BF_WAKE_VALUE) ? WLF_STARTLOG : WLF_EVENT;
    b->flags |= BF_CHANGED;
    if (d->callback)
        wlfuCreateCB(d->callback, reason);
    // A change that came while this wake-up was pending is delivered at its
    // own time: the next wake-up is scheduled for it.
    if (b->flags & BF_CHANGE_WHILE_PENDING) {
        // With a delay of 10, a change at 100 is due at 110. Another at 104 finds the wake-up
        // pending and is noted as 114, and the wake-up at 110 then schedules that one. Clearing
        // BF_WAKE_VALUE makes it arrive as a plain event.
        b->flags &= ~(BF_CHANGE_WHILE_PENDING | BF_WAKE_VALUE);
        b->change_time = d->later_time;
        // later_time is an absolute time, hence the 0 before the callback. The first wake-up
        // passes the bare delay with a 1 there. The 64-bit time is split into a low and a high
        // half of 32 bits.
        if (wlfAddWakeupCB(d->pack, (uint32_t)d->later_time, (int32_t)(d->later_time >> 32), 0,
                           wlfiDelayWakeupCB, d) != 0)
            return 1;
        b->flags |= BF_WAKE_PENDING;
    }
    return 0;
}

int wlfiDelayedInputCB(void *record, int reason)
{
    // Just a start value or an event counts as a change of the input; other reasons are ignored.
    if (reason != WLF_STARTLOG && reason != WLF_EVENT)
        return 0;
    DelayedInput *d = (DelayedInput *)record;
    WlfExprBinding *b = d->binding;
    WlfTime64 now = 0;
    wlfPackTime(d->pack, &now);
    // An input registered for its edges alone has no delay, so the change is marked at once with
    // the current time.
    if (!(b->flags & BF_DELAYED)) {
        b->change_time = now;
        b->flags |= BF_CHANGED;
        return 0;
    }
    // One wake-up at a time is outstanding per input. A change that arrives meanwhile is noted
    // with its due time and left for wlfiDelayWakeupCB to schedule.
    if (b->flags & BF_WAKE_PENDING) {
        b->flags |= BF_CHANGE_WHILE_PENDING;
        d->later_time = now + b->delay;
        return 0;
    }
    b->change_time = now + b->delay;
    if (reason == WLF_STARTLOG)
        b->flags |= BF_WAKE_VALUE;
    else
        b->flags &= ~BF_WAKE_VALUE;
    if (wlfAddWakeupCB(d->pack, (uint32_t)b->delay, (int32_t)(b->delay >> 32), 1, wlfiDelayWakeupCB, d) != 0)
        return 1;
    // Set after the wake-up has been accepted. If it were set earlier, a failed call would leave
    // the input waiting for a wake-up that never comes.
    b->flags |= BF_WAKE_PENDING;
    return 0;
}

int wlfiRegisterInputList(WlfPack *pack, WlfSymbolList *list, int mode, WlfSignalEventCB cb, void *data,
                          void **tail)
{
    // Registers the leaves under each input. All appends go through the same tail, which is how
    // changes of several inputs at one instant lead to a single call of cb. An error ends the walk
    // at once, and registrations already made stay in place.
    for (WlfSymbolList *n = list; n; n = n->next) {
        WlfExprNode *node = (WlfExprNode *)n->user;
        WlfExprBinding *b = node ? ex_binding(node) : nullptr;
        if (!n->symbol || !node || !b)
            return wlfiError(15, "Corrupted virtual function input list");
        WlfSymbol *input = ObjResolve(n->symbol);
        if (is_virtual_expr(input)) {
            // A virtual input needs a record to receive its own result when the outer expression
            // is evaluated. An existing one is reused. Clearing BF_VALUE_NOT_OWN marks a new one
            // as belonging to the binding.
            if (!b->value) {
                b->value = wlfuCreateValueId(nullptr, input);
                if (!b->value)
                    return wlfErrorNum() ? wlfErrorNum() : 15;
                b->flags &= ~BF_VALUE_NOT_OWN;
            }
            // The pack has no events for a computed function itself, so its inputs are registered
            // in its place, to whatever depth they nest. A function that just reads a signal
            // registers that signal, and a constant one registers nothing.
            if (input->expr && input->expr->kind >= XR_PART) {
                int rc = wlfiRegisterInputList(pack, input->expr->inputs, mode, cb, data, tail);
                if (rc)
                    return rc;
            } else if (input->expr && (input->expr->kind == XR_SIGNAL || input->expr->kind == XR_PART_SIGNAL)) {
                int rc = wlfAppendSignalEventCB(pack, input->expr->sym, nullptr, mode, cb, data, tail);
                if (rc)
                    return rc;
            }
            continue;
        }
        // A live log's input learns its archive numbers before it is read.
        if (int rc = wlf_hooks.live_value_desc(input))
            return rc;
        if (!b->value) {
            b->value = wlfValueCreate(input);
            if (!b->value)
                return wlfErrorNum() ? wlfErrorNum() : 23;
            b->flags &= ~BF_VALUE_NOT_OWN;
        }
        int rc = wlfAppendSignalEventCB(pack, input, b->value, mode, cb, data, tail);
        if (rc)
            return rc;
        // Edges and delays need a second registration that tracks when this input changed. It must
        // follow the append above, because *tail then holds the shared record that a wake-up has
        // to call.
        if (b->flags & (BF_EDGES | BF_DELAYED)) {
            DelayedInput *d = (DelayedInput *)pack_zalloc(pack, sizeof(DelayedInput));
            d->pack = pack;
            d->binding = b;
            d->callback = tail ? *tail : nullptr;
            b->input_cb = d;
            // The binding may carry state from an earlier registration, such as a pending wake-up
            // on another pack, so it starts afresh.
            b->flags &= ~(BF_CHANGED | BF_WAKE_PENDING | BF_CHANGE_WHILE_PENDING | BF_FIRST_SEEN);
            rc = wlfAddSignalEventCB(pack, input, nullptr, 0, wlfiDelayedInputCB, d);
            if (rc)
                return rc;
        }
    }
    return 0;
}

int wlfiRegisterInputs(WlfPack *pack, WlfExpr *e, int mode, WlfSignalEventCB cb, void *data, void **tail)
{
    // An expression without inputs, such as a constant, never changes; nothing is registered and
    // that counts as success.
    if (!e || !e->inputs)
        return 0;
    // Mode 0 is raised to 1. Mode 3 also becomes 1 but drops the callback, so the inputs are
    // registered without notifying the caller.
    if (mode == 0)
        mode = 1;
    else if (mode == 3) {
        mode = 1;
        cb = nullptr;
    }
    void **own = tail;
    // Without a tail from the caller, a zeroed one from the pack's pool is used, so the inputs of
    // this call still share one callback record.
    if (!own) {
        own = (void **)pack_zalloc(pack, sizeof(void *));
    }
    // Callbacks dropped: a placeholder function keeps the shared record.
    return wlfiRegisterInputList(pack, e->inputs, mode, cb, data, own);
}

static int register_expr(WlfPackId pack, WlfExpr *e, WlfValueId *result, int mode, WlfSignalEventCB cb,
                         void *data, void **tail)
{
    if (!pack)
        return wlfiError(3, "pack");
    if (!e)
        return wlfiError(3, "expr");
    // result is both input and output: a record already there is used, and a null one is replaced
    // by a new record. Kinds not listed here, constants among them, register nothing and leave
    // *result as it was.
    switch (e->kind) {
    case XR_SIGNAL:
    case XR_PART_SIGNAL: {
        WlfValue *v = result ? *result : nullptr;
        // A plain signal is read straight into the record, so the record has to exist before the
        // registration.
        if (!v) {
            v = wlfValueCreate(e->sym);
            if (!v)
                return wlfErrorNum() ? wlfErrorNum() : 23;
            if (result)
                *result = v;
        }
        if (tail)
            return wlfAppendSignalEventCB(pack, e->sym, v, mode, cb, data, tail);
        int rc = wlfAddSignalEventCB(pack, e->sym, v, mode, cb, data);
        return rc;
    }
    case XR_PART:
    case XR_EVENT:
    case XR_OTHER: {
        int rc = wlfiRegisterInputs(pack, e, mode, cb, data, tail);
        if (rc)
            return rc;
        // For a computed expression the pack fills the inputs' records and not this one, so it is
        // made after the inputs have been registered successfully.
        if (result && !*result) {
            *result = wlfCreateExprResultValueId(pack, e);
            if (!*result)
                return wlfErrorNum() ? wlfErrorNum() : 10;
        }
        return 0;
    }
    default: return 0;
    }
}

extern "C" int wlfRegisterExpr(WlfPackId pack, WlfExpr *e, void *, WlfValueId *result, int mode,
                               WlfSignalEventCB cb, void *data)
{
    return register_expr(pack, e, result, mode, cb, data, nullptr);
}

extern "C" int wlfRegisterExprInput(WlfPackId pack, WlfExpr *e, void *, WlfValueId *result, int mode,
                                    WlfSignalEventCB cb, void *data, void **tail)
{
    // A null tail is replaced by a local one, so the registration still goes through the append
    // path. The caller then gets no shared record to which further inputs could be added.
    void *own = nullptr;
    return register_expr(pack, e, result, mode, cb, data, tail ? tail : &own);
}

static int check_virtual(WlfPackId pack, WlfSymbolId sym)
{
    if (!pack)
        return wlfiError(3, "pack");
    if (!sym)
        return wlfiError(3, "signal");
    // Links are followed before the kind is tested. A return of 0 promises callers that the
    // resolved symbol is a virtual function or event with an expression, so they use r->expr
    // without testing it again.
    WlfSymbol *r = ObjResolve(sym);
    if (!is_virtual_expr(r))
        return wlfiError(23, "Signal \"%s\" is not a virtual function", name_of(r));
    if (!r->expr)
        return wlfiError(23, "Signal \"%s\" is not a valid virtual function.", name_of(r));
    return 0;
}

extern "C" int wlfAppendVirtualExpr(WlfPackId pack, WlfSymbolId sym, void *, int mode, WlfSignalEventCB cb,
                                    void *data, void **tail)
{
    if (int rc = check_virtual(pack, sym))
        return rc;
    WlfSymbol *r = ObjResolve(sym);
    // An expression that just reads a signal is registered as that signal. The others are
    // registered through their inputs. No result record is made here, so the caller creates its
    // own.
    if (r->expr->kind == XR_SIGNAL || r->expr->kind == XR_PART_SIGNAL)
        return register_expr(pack, r->expr, nullptr, mode, cb, data, tail);
    return wlfiRegisterInputs(pack, r->expr, mode, cb, data, tail);
}

extern "C" int wlfRegisterVirtualExpr(WlfPackId pack, WlfSymbolId sym, void *ignored, int mode,
                                      WlfSignalEventCB cb, void *data)
{
    return wlfAppendVirtualExpr(pack, sym, ignored, mode, cb, data, nullptr);
}

extern "C" int wlfEvalVirtualExpr(WlfSymbolId sym, uint32_t lo, int32_t hi, int delta, WlfValueId result)
{
    if (!sym)
        return wlfiError(3, "signal");
    // Evaluates the function at the time given by hi and lo, the two halves of a 64-bit value, and
    // at the given delta. Links are followed first, and a symbol without an expression is refused
    // with error 23.
    WlfSymbol *r = ObjResolve(sym);
    if (!is_virtual_expr(r) || !r->expr)
        return wlfiError(23, "Signal %s is not a valid virtual function", name_of(r));
    if (r->expr->kind == XR_SIGNAL || r->expr->kind == XR_PART_SIGNAL) {
        // The value of the one signal it reads: read at the instant.
        return wlfEvalExpr(r->expr, lo, hi, delta, result);
    }
    return wlfEvalExpr(r->expr, lo, hi, delta, result);
}

int wlfiEvalVirtualFunction(WlfSymbol *sym, WlfValueId value)
{
    WlfSymbol *r = ObjResolve(sym);
    if (!is_virtual_expr(r) || !r->expr)
        return wlfiError(23, "Signal %s is not a valid virtual function", name_of(r));
    // If an evaluation is already running, the nested function joins it through the recursive
    // entry. Otherwise a new one is started at the time and delta last kept in wlfx.
    if (wlfx.evaluating)
        return wlfEvalExprRecursive(r->expr, value);
    return wlfEvalExpr(r->expr, (uint32_t)wlfx.time, (int32_t)(wlfx.time >> 32), wlfx.delta, value);
}

static int apply_inputs(WlfSymbol *r, WlfInputFn fn, void *data, int depth)
{
    // The depth limit ends a chain of functions that lead back to themselves, which would
    // otherwise recurse until the stack ran out.
    if (depth > 1000)
        return wlfiError(15, "Corrupted virtual function input list");
    for (WlfSymbolList *n = r->expr->inputs; n; n = n->next) {
        if (!n->symbol)
            return wlfiError(15, "Corrupted virtual function input list");
        WlfSymbol *input = ObjResolve(n->symbol);
        // Computed functions are replaced by their own inputs, so fn sees the signals at the
        // bottom, plus functions that merely read one signal or are constant. An input reached by
        // two paths is passed to fn twice.
        if (is_virtual_expr(input) && input->expr && input->expr->kind >= XR_PART) {
            if (int rc = apply_inputs(input, fn, data, depth + 1))
                return rc;
            continue;
        }
        // A non-zero result from fn stops the whole walk. The library's error number is returned
        // if one is set, otherwise 1.
        if (fn(data, input, n->user) != 0)
            return wlfErrorNum() ? wlfErrorNum() : 1;
    }
    return 0;
}

extern "C" int wlfApplyInputList(WlfSymbolId sym, WlfInputFn fn, void *data)
{
    if (!sym)
        return wlfiError(3, "signal");
    WlfSymbol *r = ObjResolve(sym);
    if (!is_virtual_expr(r) || !r->expr)
        return wlfiError(23, "%s", name_of(r));
    // Kinds below XR_PART have no inputs to walk, so the call succeeds without fn being run.
    if (r->expr->kind < XR_PART)
        return 0;
    return apply_inputs(r, fn, data, 0);
}
