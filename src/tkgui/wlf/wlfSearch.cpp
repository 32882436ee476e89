// Searches over time: the next (or previous) event, edge, value or true
// condition of a symbol, an expression or a list of symbols. A search
// resets the pack, registers its own callbacks and replays the log over a
// range; the callbacks decide what counts as a match.
#include "tkgui/wlf/wlfExpr.h"
#include "tkgui/wlf/wlfSearch.h"
#include "tkgui/wlf/wlfValues.h"

#include <cstring>
#include <string>
#include <vector>

// Finds matches by replaying the log through callbacks that share one WlfSearchState. wlfiSearch
// picks the kind of search from its arguments, registers wlfiSearchEventCB and runs a forward or
// backward read. The event callback tests values and marks a candidate as pending;
// wlfiSearchRecordMatch, called at the end of a step, turns it into a counted match unless it lies
// at the start position. A read can end with a candidate still pending, so both directions record
// once more after it. Backward searches read ranges forward, from checkpoint to checkpoint, and
// keep the last match.
#define SRC_SEARCH "src/tkgui/wlf/wlfSearch"

namespace {

// Internal flags of a search.
constexpr uint32_t SF_REVERSE = 0x1, SF_RISING = 0x2, SF_FALLING = 0x4, SF_VALUE = 0x8, SF_CONDITION = 0x10,
                   SF_PENDING = 0x20, SF_DELTAS = 0x40, SF_VIRTUAL_EVENT = 0x80, SF_CHANGE = 0x100;
// When none of these is set, an event is a match by itself and no value is looked at.
constexpr uint32_t SF_TESTS = SF_RISING | SF_FALLING | SF_VALUE | SF_CONDITION | SF_VIRTUAL_EVENT | SF_CHANGE;

}  // namespace

// What the event callback tests. It comes zeroed from the pack's pool, so it must not be used
// after a pack reset; a group search has none.
struct WlfSearchTarget {
    WlfSymbol *sym;
    WlfValue *value;
    WlfValue *constant;
    // Bytes of the value at the last event, as many as the value's size. Allocated for edge and
    // change tests and null otherwise.
    unsigned char *previous;
    WlfExpr *expr;
};

// Shared by the callbacks and the read loops for one search. It lives on wlfiSearch's stack, and
// the reads that use it run inside that call.
struct WlfSearchState {
    WlfPack *pack;
    WlfSearchTarget *target;
    // Position of the pending candidate, meaningful while SF_PENDING is set.
    int64_t cand_time;
    int32_t cand_delta;
    int64_t result_time;
    int32_t result_delta;
    // A candidate at this position does not count, so a search repeated from its own result moves
    // on.
    int64_t start_time;
    int32_t start_delta;
    // Counts matches during reads; a backward search replaces it at the end with the number of
    // steps that succeeded.
    int found;
    int wanted;
    uint32_t flags;
    // Reverse steps: the matches of the range being read. A range that
    // does not begin the log does not count the values it starts with.
    int step_found;
    int range_is_first;
    // The error an evaluation during the read reported: it stops the read
    // and is the search's result.
    int failed;
};

static void *search_zalloc(WlfPack *pack, size_t n)
{
    void *p = pool_alloc(pack->pool, n);
    memset(p, 0, n);
    return p;
}

static int is_scalar_type(const type_desc *t)
{
    return t && t->kind != TD_RECORD && !wlfTypeIsVector(t) && t->kind != TD_ARRAY;
}

// A condition's result counts as true: a logic '1' or 'H', a number above 0.
static int condition_true(WlfValue *v, int rkind)
{
    // A value still marked pending has no usable result and counts as false.
    if (!v || !v->buf || v->pending > 0)
        return 0;
    const type_desc *t = v->vd ? v->vd->type : nullptr;
    if (rkind == RK_LOGIC || (t && t->kind == TD_ENUM && wlfTypeIsLogic(t))) {
        // Logic values are stored as positions in the nine-value table: 3 is '1' and 7 is 'H'.
        uint32_t p = t && t->size == 4 ? wlfValueElemRead(v->buf, 4) : v->buf[0];
        return p == 3 || p == 7;
    }
    if (rkind == RK_REAL || (t && (t->kind == TD_FLOAT || t->kind == TD_REAL))) {
        double d;
        memcpy(&d, v->buf, 8);
        return d > 0;
    }
    if (rkind == RK_TIME || (t && t->kind == TD_TIME)) {
        int64_t x;
        memcpy(&x, v->buf, 8);
        return x > 0;
    }
    // A vector is true as soon as one element is '1' or 'H', so "0010" is true and "00ZX" is
    // false.
    if (rk_is_vector(rkind) || (t && t->kind == TD_ARRAY)) {
        for (int i = 0; i < v->size; i++)
            if (v->buf[i] == 3 || v->buf[i] == 7)
                return 1;
        return 0;
    }
    int32_t x = v->size >= 4 ? (int32_t)wlfValueElemRead(v->buf, 4) : (int32_t)v->buf[0];
    return x > 0;
}

// Marks the current position as a candidate when the target passes its test. Once one is pending,
// later events are ignored until the step ends. A return of 1 is used for errors and missing
// records, 0 for match and no match alike.
extern "C" int wlfiSearchEventCB(void *data, int reason)
{
    WlfSearchState *s = (WlfSearchState *)data;
    if ((reason != WLF_STARTLOG && reason != WLF_EVENT) || (s->flags & SF_PENDING))
        return 0;
    WlfSearchTarget *tg = s->target;
    // Without tests, a real event matches, but the values delivered at the start of a read do not.
    if (s->flags & SF_TESTS) {
        WlfTime64 t = 0;
        int d = 0;
        wlfPackTime(s->pack, &t);
        wlfPackDelta(s->pack, &d);
        if (!tg)
            return 1;
        if (s->flags & SF_CONDITION) {
            if (!tg->expr || !tg->value)
                return 1;
            if (wlfEvalExpr(tg->expr, (uint32_t)t, (int32_t)(t >> 32), d, tg->value) != 0) {
                const char *msg = wlfErrorNum() ? wlfErrorMsg() : "";
                // The new error's text is built from the old one's, so the old text is copied
                // before wlfiError is called.
                std::string copy = msg ? msg : "";
                s->failed = wlfiError(15, "Error in searching on expression condition: %s", copy.c_str());
                return 1;
            }
            int rk = tg->expr->root ? tg->expr->root->rkind : RK_NONE;
            if (!condition_true(tg->value, rk))
                return 0;
        } else {
            WlfValue *v = tg->value;
            if (!v || !v->buf)
                return 1;
            WlfSymbol *r = ObjResolve(tg->sym);
            // A virtual's value is computed, so it must be evaluated into v at this time before it
            // can be tested.
            if (r && (r->kind == 2002 || r->kind == 2004)) {
                int rc = wlfEvalVirtualExpr(r, (uint32_t)t, (int32_t)(t >> 32), d, v);
                if (rc) {
                    const char *msg = wlfErrorNum() ? wlfErrorMsg() : "";
                    std::string copy = msg ? msg : "";
                    s->failed = wlfiError(15, "Error in searching on virtual function: %s", copy.c_str());
                    return 1;
                }
            }
            int match = 0;
            if (s->flags & SF_VIRTUAL_EVENT) {
                match = condition_true(v, RK_INT);
            } else if (s->flags & SF_VALUE) {
                if (!tg->constant)
                    return 1;
                match = wlfCompareSignalValues(v, tg->constant) == 1;
                // A range read backwards starts with the values its first
                // checkpoint holds: they are no change to that value.
                if (reason == WLF_STARTLOG && (s->flags & SF_REVERSE) && !s->range_is_first)
                    match = 0;
            } else {
                if (!tg->previous)
                    return 1;
                // Starting values have no predecessor: they fill previous for the next comparison
                // and cannot be an edge or a change themselves.
                if (reason == WLF_STARTLOG || v->pending > 0)
                    match = 0;
                else if (s->flags & SF_CHANGE)
                    match = wlfValueChanged(v, tg->previous);
                else
                    match = wlfValueEdge(v, tg->previous, (s->flags & SF_FALLING) != 0);
                // Done whether or not there was a match, so that the next event is compared with
                // this one.
                memcpy(tg->previous, v->buf, (size_t)v->size);
            }
            if (!match)
                return 0;
        }
    } else if (reason == WLF_STARTLOG) {
        return 0;
    }
    WlfTime64 t = 0;
    int d = 0;
    wlfPackTime(s->pack, &t);
    wlfPackDelta(s->pack, &d);
    s->cand_time = t;
    s->cand_delta = d;
    s->flags |= SF_PENDING;
    return 0;
}

extern "C" void wlfiSearchRecordMatch(WlfSearchState *s)
{
    if (!(s->flags & SF_PENDING))
        return;
    // Cleared even if the candidate is then rejected; otherwise the event callback would ignore
    // everything that follows.
    s->flags &= ~SF_PENDING;
    // With a start of 100 delta 0, a candidate at 100 delta 2 counts in a delta search and is
    // dropped in a time search.
    bool differs = s->cand_time != s->start_time ||
                   ((s->flags & SF_DELTAS) && s->cand_delta != s->start_delta);
    if (!differs)
        return;
    s->found++;
    s->step_found++;
    // Later matches overwrite earlier ones: a forward read stops at the wanted one, and a backward
    // range ends up with its last.
    s->result_time = s->cand_time;
    s->result_delta = s->cand_delta;
}

extern "C" int wlfiSearchStepCB(void *data, uint32_t, int32_t, int)
{
    WlfSearchState *s = (WlfSearchState *)data;
    wlfiSearchRecordMatch(s);
    // A backward range must be read to its end, since its last match is the one nearest the
    // current position.
    return (!(s->flags & SF_REVERSE) && s->found >= s->wanted) ? 1 : 0;
}

// Backward searches take their checkpoints from this file. The result is null when the pack has no
// file source, and a backward search then finds nothing.
WlfFile *wlfiPackFirstSignalSource(WlfPack *pack)
{
    WLF_CHECK(SRC_SEARCH, pack != nullptr, "packId!=NULL");
    WLF_CHECK(SRC_SEARCH, pack->state != nullptr, "packId->pack!=NULL");
    WlfFile *first = nullptr;
    for (WlfSource *src = pack->state->sources; src; src = src->next)
        if (src->kind == WLF_SRC_FILE)
            first = src->file;   // sources are kept newest first: the last is the first made
    return first;
}

// Times are passed as a low and a high half, so 0x100000005 goes as 5 and 1. The step callback
// fills one of two slots, depending on whether deltas matter.
static int read_range(WlfSearchState *s, int64_t t0, int32_t d0, int64_t t1, int32_t d1)
{
    WlfTimeCB step = wlfiSearchStepCB;
    return wlfReadDataOverRange(s->pack, (uint32_t)t0, (int32_t)(t0 >> 32), d0, (uint32_t)t1,
                                (int32_t)(t1 >> 32), d1, (s->flags & SF_DELTAS) ? nullptr : step,
                                (s->flags & SF_DELTAS) ? step : nullptr, s);
}

// One step back from the current position: the last match before it, read
// checkpoint by checkpoint. 1 when found, 0 when not, -error on failure.
static int wlfiSearchBackStep(WlfSearchState *s, int64_t *cur_time, int32_t *cur_delta)
{
    WLF_CHECK(SRC_SEARCH, s->pack != nullptr, "packId!=NULL");
    WLF_CHECK(SRC_SEARCH, s->pack->state != nullptr, "packId->pack!=NULL");
    WlfFile *f = wlfiPackFirstSignalSource(s->pack);
    if (!f)
        return 0;
    // Makes the checkpoint for the current time the file's current one, which is read next.
    if (wlfiFileFindCheckpoint(f, *cur_time, 0) != 0)
        return -wlfErrorNum();
    WlfCheckpt *c = f->current_checkpt;
    // Starts one checkpoint earlier than the one found, if there is one, so that the range has
    // some length even when the position lies on a checkpoint.
    WlfCheckpt *from = c->older ? c->older : c;
    // Ending one time unit earlier leaves out the current time with all its deltas.
    int64_t end = *cur_time - 1;
    for (;;) {
        // Nothing is left to read before the current position.
        if (end < from->time)
            return 0;
        s->step_found = 0;
        s->range_is_first = from->older == nullptr;
        s->flags &= ~SF_PENDING;
        // Bytes kept from the range read before, which lies later in time, must not serve as the
        // previous value in this one.
        if (s->target && s->target->previous && s->target->value)
            memset(s->target->previous, 0, (size_t)s->target->value->size);
        int rc = read_range(s, from->time, from->delta, end, WLF_DELTA_ALL);
        if (!rc)
            rc = s->failed;
        if (rc)
            return -rc;
        // The last step's candidate may still be pending when the read returns.
        wlfiSearchRecordMatch(s);
        if (s->step_found) {
            *cur_time = s->result_time;
            *cur_delta = s->result_delta;
            return 1;
        }
        if (!from->older)
            return 0;
        // With checkpoints at 0, 100 and 200 and a position of 200, where the lookup gives 200,
        // the first range is 100 to 199 and the next is 0 to 99.
        end = from->time - 1;
        from = from->older;
    }
}

static int wlfiSearchBackward(WlfSearchState *s)
{
    WLF_CHECK(SRC_SEARCH, s != nullptr, "searchCB!=NULL");
    int64_t t = s->start_time;
    int32_t d = s->start_delta;
    int matches = 0;
    int64_t last_t = 0;
    int32_t last_d = 0;
    for (int i = 0; i < s->wanted; i++) {
        // Each range is read forward: the start position for the
        // difference test is the step's own, which no range reaches.
        s->start_time = t;
        s->start_delta = d;
        int r = wlfiSearchBackStep(s, &t, &d);
        if (r < 0)
            return -r;
        // Running out of matches is no error: the result is the earliest one reached, with a count
        // below the wanted one.
        if (r == 0)
            break;
        matches++;
        last_t = t;
        last_d = d;
    }
    // The recorder counted every match in the ranges read. If one range held five, found says five
    // after a single step, so the step count replaces it.
    s->found = matches;
    s->result_time = last_t;
    s->result_delta = last_d;
    return 0;
}

static int forward(WlfSearchState *s)
{
    WlfTime64 end = 0;
    wlfPackEndTime(s->pack, &end);
    // A start at or after the end of the log succeeds with nothing found.
    if (s->start_time >= end)
        return 0;
    int rc = read_range(s, s->start_time, s->start_delta, end, WLF_DELTA_ALL);
    if (!rc)
        rc = s->failed;
    // A match in the last step may not have been recorded by the step callback.
    if (!rc)
        wlfiSearchRecordMatch(s);
    return rc;
}

// A value record for a symbol of the search, from the pack's pool.
static WlfValue *make_value(WlfPack *pack, WlfSymbol *sym)
{
    WlfValue *v = wlfuCreateValueId(pack, sym);
    if (!v) {
        const char *name = sym && sym->name ? sym->name : "<unnamed>";
        // Error 15, or no error at all, is reported without a reason; the text of any other error
        // is appended. The caller then sees error 23.
        if (!wlfErrorNum() || wlfErrorNum() == 15)
            wlfiError(23, "wlfiSearch: failure in wlfuCreateValueId for %s", name);
        else
            wlfiError(23, "wlfiSearch: failure in wlfuCreateValueId for %s: %s", name, wlfErrorMsg());
    }
    return v;
}

// A symbol alone searches for events or edges, a list alone for any event in the group, text alone
// for a condition, and a symbol with text for a value. Returns 0 or an error number. Finding
// nothing also returns 0, so callers must look at found_out; the time and delta outputs are
// written only on a match.
int wlfiSearch(WlfPackId pack, WlfSymbolId sym, WlfValueId value, const char *text, WlfSymbolListId list,
               WlfTime64 start, int start_delta, int count, int flags, WlfTime64 *time_out, int *delta_out,
               int *found_out)
{
    WLF_CHECK(SRC_SEARCH, pack != nullptr, "packId!=NULL");
    if (found_out)
        *found_out = 0;
    // Drops earlier registrations, including the caller's, so that the replay serves this search
    // alone.
    int rc = wlfPackReset(pack);
    if (rc)
        return rc;
    wlfiClearError();
    WlfSearchState s{};
    s.pack = pack;
    s.wanted = count > 0 ? count : 1;
    if (flags & 4)
        s.flags |= SF_REVERSE;
    if (flags & 8)
        s.flags |= SF_DELTAS;
    s.start_time = start < 0 ? 0 : start;
    s.start_delta = start_delta < 0 ? 0 : start_delta;
    int mode = (s.flags & SF_DELTAS) ? 1 : 2;
    // The low two bits choose the edge, 1 rising and 2 falling, while 0 and 3 ask for neither.
    // Flags of 5 thus mean a rising edge searched backwards.
    int edge = flags & 3;
    WlfExpr *expr = nullptr;
    // List nodes whose value record was made here, so that the cleanup leaves the caller's records
    // alone.
    std::vector<WlfSymbolList *> made;
    WlfValue *own_value = nullptr;   // a record the search made for its symbol
    if (sym && !text) {
        WlfSymbol *r = ObjResolve(sym);
        type_desc *td = ObjGetTypeDesc(r);
        // Named events and kind 2004 may come without a type; any other symbol needs one.
        if (!td && r->kind != kindNamedEvent && r->kind != 2004)
            return wlfiError(3, "wlfiSearch: missing symbolId");
        WlfSearchTarget *tg = (WlfSearchTarget *)search_zalloc(pack, sizeof(WlfSearchTarget));
        tg->sym = sym;
        s.target = tg;
        if (!value) {
            value = own_value = make_value(pack, sym);
            if (!value)
                return wlfErrorNum();
        }
        tg->value = value;
        if (r->kind == 2004) {
            s.flags |= SF_VIRTUAL_EVENT;
        } else if (r->kind == 2002) {
            // A virtual function may be evaluated again to the same result, so only a changed
            // result matches. The edge bits are not used for it.
            s.flags |= SF_CHANGE;
        } else if (is_scalar_type(td) && (edge == 1 || edge == 2)) {
            // For a type that is not scalar the edge bits have no effect and any event matches.
            s.flags |= edge == 1 ? SF_RISING : SF_FALLING;
        }
        if ((s.flags & (SF_RISING | SF_FALLING | SF_CHANGE)) && value->size > 0)
            tg->previous = (unsigned char *)search_zalloc(pack, (size_t)value->size);
        rc = wlfAddSignalEventCB(pack, sym, value, mode, wlfiSearchEventCB, &s);
        if (rc)
            return rc;
    } else if (list && !sym && !text) {
        // The edge bits are ignored for a list, and with no test flag left at the end, an event on
        // any of its symbols matches.
        for (WlfSymbolList *n = list; n; n = n->next) {
            if (!n->symbol)
                continue;
            WlfSymbol *r = ObjResolve(n->symbol);
            if (r->kind == 2004)
                s.flags |= SF_VIRTUAL_EVENT;
            if (!n->user) {
                WlfValue *v = make_value(pack, n->symbol);
                if (!v) {
                    rc = wlfErrorNum();
                    // Leaves the loop instead of returning, so that records already made for
                    // earlier nodes are still freed below.
                    break;
                }
                n->user = v;
                made.push_back(n);
            }
            rc = wlfAddSignalEventCB(pack, n->symbol, (WlfValue *)n->user, mode, wlfiSearchEventCB, &s);
            if (rc)
                break;
        }
        // Without a target the virtual event test has nothing to read.
        s.flags &= ~SF_VIRTUAL_EVENT;
    } else if (text && !sym && !list) {
        // The parser takes a writable buffer, so it gets a copy and the caller's text stays as it
        // was.
        std::string copy = text;
        expr = wlfParseExpr(nullptr, copy.data());
        if (!expr)
            return wlfErrorNum() ? wlfErrorNum() : 15;
        WlfSearchTarget *tg = (WlfSearchTarget *)search_zalloc(pack, sizeof(WlfSearchTarget));
        tg->expr = expr;
        s.target = tg;
        s.flags |= SF_CONDITION;
        WlfValue *result = nullptr;
        rc = wlfRegisterExpr(pack, expr, nullptr, &result, mode, wlfiSearchEventCB, &s);
        tg->value = result;
        // A constant registers nothing: nothing changes, nothing is found.
        if (!rc && !result && expr->kind != XR_CONSTANT)
            rc = wlfiError(15, "wlfiSearch: no result record for the expression");
    } else if (sym && text) {
        WlfSymbol *r = ObjResolve(sym);
        type_desc *td = ObjGetTypeDesc(r);
        if (!td)
            return wlfiError(23, "Signal %s is corrupted", r && r->name ? r->name : "<unnamed>");
        // The text is converted to the signal's type once, before the read, so text that does not
        // fit fails here and events compare value with value.
        WlfValue *constant = wlfCreateConstantValueId(pack, (WlfTypeId)td, text);
        if (!constant)
            return wlfiError(15, "wlfSearch: target constant value \"%s\" is of incompatible type", text);
        WlfSearchTarget *tg = (WlfSearchTarget *)search_zalloc(pack, sizeof(WlfSearchTarget));
        tg->sym = sym;
        tg->constant = constant;
        s.target = tg;
        if (!value) {
            value = own_value = make_value(pack, sym);
            if (!value) {
                // This return skips the cleanup at the end, so the constant is freed here.
                wlfValueDestroy(constant);
                return wlfErrorNum();
            }
        }
        tg->value = value;
        s.flags |= SF_VALUE;
        rc = wlfAddSignalEventCB(pack, sym, value, mode, wlfiSearchEventCB, &s);
    } else {
        return wlfiError(3, "wlfiSearch: missing symbolId");
    }
    if (!rc)
        rc = (s.flags & SF_REVERSE) ? wlfiSearchBackward(&s) : forward(&s);
    // After an error the count is 0, even if matches were recorded before it.
    if (found_out)
        *found_out = rc ? 0 : s.found;
    if (!rc && s.found > 0) {
        if (time_out)
            *time_out = s.result_time;
        if (delta_out)
            *delta_out = s.result_delta < 0 ? 0 : s.result_delta;
    }
    // What the search made goes: the list's own value records stay; the
    // records from the pack's pool go with its next reset; a virtual
    // function's result record is the search's to free.
    for (WlfSymbolList *n : made) {
        wlfValueDestroy((WlfValue *)n->user);
        n->user = nullptr;
    }
    // Null when the caller passed a value record, which stays the caller's.
    wlfValueDestroy(own_value);
    if (s.target && s.target->constant)
        wlfValueDestroy(s.target->constant);
    if (expr) {
        // The registrations go with the pack's reset (the target with
        // them); the result record and the expression, with its inputs'
        // records, are freed after.
        WlfValue *result = s.target ? s.target->value : nullptr;
        // The result pointer is fetched before this call because the target that holds it lives in
        // the pack's pool.
        wlfPackReset(pack);
        wlfValueDestroy(result);
        wlfDestroyExpr(&expr, 1);
    }
    return rc;
}

// The kind decides which fields are passed on, and the nulls in the other places steer wlfiSearch
// to its branch. Fields a kind does not use are ignored: an event search drops the text even if it
// is set. A value search with null text runs as an event search.
int wlfiSearchEntry(int kind, void *args)
{
    WlfSearchArgs *a = (WlfSearchArgs *)args;
    switch (kind) {
    case WLF_SEARCH_EVENT:
        return wlfiSearch(a->pack, a->sym, a->value, nullptr, nullptr, a->start, a->start_delta, a->count,
                          a->flags, a->time, a->delta, a->found);
    case WLF_SEARCH_VALUE:
        return wlfiSearch(a->pack, a->sym, a->value, a->text, nullptr, a->start, a->start_delta, a->count,
                          a->flags, a->time, a->delta, a->found);
    case WLF_SEARCH_CONDITION:
        return wlfiSearch(a->pack, nullptr, nullptr, a->text, nullptr, a->start, a->start_delta, a->count,
                          a->flags, a->time, a->delta, a->found);
    case WLF_SEARCH_GROUP:
        return wlfiSearch(a->pack, nullptr, nullptr, nullptr, (WlfSymbolListId)a->symbol_list, a->start,
                          a->start_delta, a->count, a->flags, a->time, a->delta, a->found);
    default: return wlfiError(3, "wlfiSearch: missing symbolId");
    }
}
