// The value-change stream decoders: the replay decoder merges the streams
// of a pack's sources in time order and delivers every change to the
// triggers of watched archive numbers; the positioning decoder moves one
// source to an instant keeping the values current without calls.
//
// A record that would run past the parcel's data area, an opcode above 30
// and the padding of a cut parcel stop decoding with a fault that the read
// reports; nothing read from the file can make the decoders read outside
// the held parcel.
#include "tkgui/wlf/wlf_pack.h"

#include <cstring>

// Decodes the records in held parcels and acts on them in one of two ways. For replay, a pack's
// sources stand in a list sorted by time, delta and order; the head is decoded until its next
// instant lies behind that of another source, then it is sorted in again. Positioning decodes one
// source up to a target instant and updates just the value buffers and active flags. Both work on
// a local read pointer, which has to be written back to the cursor before control leaves the
// decoder. Faults collect in the pack state, and a source that has ended sorts last with order 3.
static int key_before(int64_t t1, int32_t d1, int o1, int64_t t2, int32_t d2, int o2)
{
    if (t1 != t2)
        return t1 < t2;
    if (d1 != d2)
        return d1 < d2;
    return o1 < o2;
}

// The new source goes behind those with an equal key, so earlier ones keep their turn: time 10 put
// into 5, 10, 12 with equal delta and order lands between 10 and 12. The head may change, so the
// caller must store the result.
WlfSource *wlfiSourceInsert(WlfSource *list, WlfSource *s)
{
    WlfSource **link = &list;
    while (*link && !key_before(s->time, s->delta, s->order, (*link)->time, (*link)->delta,
                                (*link)->order))
        link = &(*link)->next;
    s->next = *link;
    *link = s;
    return list;
}

// The first fault is kept with its file; later ones are dropped, so code and file belong together.
void wlfiPackFault(WlfiPack *st, WlfFile *file, int code)
{
    if (!st->error) {
        st->error = code;
        st->error_file = file;
    }
}

// Takes s out wherever it stands in the list, not just at the head; a source that is not listed
// changes nothing.
static void unlink_head(WlfiPack *st, WlfSource *s)
{
    for (WlfSource **l = &st->sources; *l; l = &(*l)->next)
        if (*l == s) {
            *l = s->next;
            s->next = nullptr;
            return;
        }
}

// Needed after a source's time, delta or order changed, because the list is sorted by them and is
// not watched for changes.
static void reinsert(WlfiPack *st, WlfSource *s)
{
    unlink_head(st, s);
    st->sources = wlfiSourceInsert(st->sources, s);
}

// Ends the archive numbers of one file that are active (flag 1). With deliver 0 the flags are
// cleared without calls or counting. The next trigger is read after the callback returns, so a
// callback must not free its own trigger.
static void deliver_end(WlfiPack *st, WlfFile *file, int deliver)
{
    if (deliver)
        wlfiFlushStepQueues(st);
    for (WlfTriggerHead *h = st->heads; h; h = h->next) {
        if (h->file != file || !(h->flags & 1))
            continue;
        if (deliver)
            for (WlfTrigger *t = h->first; t; t = t->next) {
                // The counter rises here and falls again at a start record in wlfiDecodeEvents, so
                // the two have to stay paired.
                if (t->pending)
                    ++*t->pending;
                if (t->cb)
                    t->cb(t->data, WLF_ENDLOG);
            }
        h->flags &= ~1u;
    }
}

// Works in two passes when the stream stops before the file's end. With a last change at 80 and a
// file end of 100, the first call only moves the source to 100 and its numbers stay active; the
// cursor is still on the end record, so decoding it again at 100 delivers the end.
void wlfiSourceEnd(WlfiPack *st, WlfSource *s, int deliver)
{
    WlfFile *f = s->file;
    if (key_before(s->time, s->delta, 0, f->end_time, f->end_delta, 0)) {
        s->time = f->end_time;
        s->delta = f->end_delta;
        return;
    }
    deliver_end(st, f, deliver);
    // The largest key keeps an ended source behind the live ones, and order 3 is what
    // wlfiDecodeEvents tests to see that nothing is left.
    s->time = WLF_TIME_MAX;
    s->delta = WLF_DELTA_ALL;
    s->order = 3;
}

// A source that cannot go on: its active archive numbers end here.
static void end_now(WlfiPack *st, WlfSource *s)
{
    // Unlike wlfiSourceEnd this does not wait for the file's end time: the end-log calls come at
    // the instant reached so far.
    deliver_end(st, s->file, 1);
    s->time = WLF_TIME_MAX;
    s->delta = WLF_DELTA_ALL;
    s->order = 3;
}

// Big-endian, for n up to 4, as more bytes would shift the first ones out. Bytes 01 02 give 258.
// Eight-byte values are read as two halves.
static inline uint32_t get_be(const unsigned char *p, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; i++)
        v = v << 8 | p[i];
    return v;
}

// A payload wider than the piece it is for is a corrupt record: nothing is
// written outside the value buffer, and the read reports it.
static inline void store(WlfiPack *st, WlfFile *f, const WlfTrigger *t, const unsigned char *p,
                         int payload)
{
    unsigned char *dest = t->dest;
    // A payload of 0 bytes leaves the buffer as it was; the record still counts as a change for
    // the caller.
    if (!dest || payload == 0)
        return;
    if (payload > t->width) {
        wlfiPackFault(st, f, 27);
        return;
    }
    if (payload == 1) {
        dest[0] = p[0];
    } else if (payload == 4) {
        // Stored in the host's byte order; memcpy is used because dest need not be aligned.
        uint32_t v = get_be(p, 4);
        memcpy(dest, &v, 4);
    } else if (payload == 8) {
        uint64_t v = (uint64_t)get_be(p, 4) << 32 | get_be(p + 4, 4);
        memcpy(dest, &v, 8);
    }
}

// A record's shape picks from both tables: shape / 4 gives the size of the archive number, shape %
// 4 that of the payload. Shape 6 means a 2-byte number and a 4-byte payload, so the record takes 1
// + 2 + 4 = 7 bytes.
static const int number_bytes[3] = {1, 2, 4};
static const int payload_bytes[4] = {0, 1, 4, 8};

// The end of the readable bytes of the source's parcel: the data area, or
// where a cut parcel's bytes stop.
static inline unsigned char *limit_of(const WlfReadCursor *c)
{
    unsigned char *e = c->parcel->bytes + c->parcel->nread;
    return e < c->end ? e : c->end;
}

// Why a source cannot go on at its cursor: a cut file or a bad way on.
static int cursor_fault(WlfReadCursor *c) { return c->error ? c->error : 4; }

// Returns 1 once a time or delta record reaches the target, with the cursor behind that record so
// that the instant's changes are still to be read. Returns 0 when the source has no parcel, its
// stream ends or a fault stops it. The target is tested only at such records, so a source already
// there moves on to the next one.
int wlfiDecodeEventsToTime(WlfiPack *st, WlfSource *s, int64_t time, int32_t delta)
{
    WlfReadCursor *c = &s->cursor;
    WlfFile *f = s->file;
    if (!c->parcel)
        return 0;
    unsigned char *p = c->cur, *lim = limit_of(c);
    for (;;) {
        if (p >= lim) {
            c->cur = p;
            // Running out of bytes is code 4 when the parcel itself is short, and code 27 when it
            // is complete but has no end or skip record.
            if (c->parcel->nread < WLF_PARCEL_BYTES)
                wlfiPackFault(st, f, 4);
            else
                wlfiPackFault(st, f, 27);
            return 0;
        }
        int op = *p;
        if (op < WLF_OP_NOLOG) {
            int shape = op % WLF_SHAPE_COUNT, nb = number_bytes[shape / 4], pl = payload_bytes[shape % 4];
            // The whole record is checked before its number or payload is read.
            if (p + 1 + nb + pl > lim) {
                c->cur = p;
                wlfiPackFault(st, f, c->parcel->nread < WLF_PARCEL_BYTES ? 4 : 27);
                return 0;
            }
            uint32_t a = get_be(p + 1, nb);
            // Number 0, numbers past the table and unwatched ones are passed over, but p still
            // moves by the full record length to stay in step.
            if (a != 0 && a < (uint32_t)f->trigger_slots && f->trigger_heads[a]) {
                WlfTriggerHead *h = f->trigger_heads[a];
                // Both change and start records mark the number active here; no callback runs and
                // no pending counter moves.
                h->flags |= 1;
                for (WlfTrigger *t = h->first; t; t = t->next)
                    store(st, f, t, p + 1 + nb, pl);
            }
            p += 1 + nb + pl;
            continue;
        }
        switch (op) {
        case WLF_OP_NOLOG: {
            if (p + 5 > lim) {
                c->cur = p;
                wlfiPackFault(st, f, c->parcel->nread < WLF_PARCEL_BYTES ? 4 : 27);
                return 0;
            }
            uint32_t a = get_be(p + 1, 4);
            if (a != 0 && a < (uint32_t)f->trigger_slots && f->trigger_heads[a])
                f->trigger_heads[a]->flags &= ~1u;
            p += 5;
            continue;
        }
        case WLF_OP_SKIP:
            // The load replaces the parcel, so p and lim must be taken anew from the cursor. A
            // failed load that still leaves a parcel is not the end: its bytes are decoded first.
            c->cur = p + 1;
            if (!wlfiCursorLoadParcel(c)) {
                if (c->parcel) {
                    // A cut parcel: decode what it holds.
                    p = c->cur;
                    lim = limit_of(c);
                    continue;
                }
                wlfiPackFault(st, f, cursor_fault(c));
                return 0;
            }
            p = c->cur;
            lim = limit_of(c);
            continue;
        case WLF_OP_END:
            // The cursor stays on the end record, so a later decode meets it again.
            c->cur = p;
            // A view log's parcel that is short was cut: the stream's end
            // is not in the file.
            if (c->parcel->nread < WLF_PARCEL_BYTES)
                wlfiPackFault(st, f, 4);
            return 0;
        case WLF_OP_STEP:
        case WLF_OP_TIME: {
            int n = op == WLF_OP_STEP ? 2 : 9;
            if (p + n > lim) {
                c->cur = p;
                wlfiPackFault(st, f, c->parcel->nread < WLF_PARCEL_BYTES ? 4 : 27);
                return 0;
            }
            // The short form adds 0 to 255 to the current time; the long form replaces it with two
            // big-endian halves. From 100, a step byte of 5 gives 105. The sum is unsigned because
            // signed overflow is undefined.
            if (op == 27)
                s->time = (int64_t)((uint64_t)s->time + p[1]);   // carries, and wraps past the top
            else
                s->time = (int64_t)((uint64_t)get_be(p + 1, 4) << 32 | get_be(p + 5, 4));
            s->delta = 0;
            p += n;
            // A target delta above 0 is not reached by the time record alone. For target 50 delta
            // 2, time 50 and delta 1 are read through, and delta 2 or a later one stops; without
            // such a delta the next later time stops.
            if (s->time > time || (s->time == time && delta <= 0)) {
                c->cur = p;
                return 1;
            }
            continue;
        }
        case WLF_OP_DELTA8:
        case WLF_OP_DELTA32: {
            int n = op == WLF_OP_DELTA8 ? 2 : 5;
            if (p + n > lim) {
                c->cur = p;
                wlfiPackFault(st, f, c->parcel->nread < WLF_PARCEL_BYTES ? 4 : 27);
                return 0;
            }
            // The record holds the delta itself, not an increment.
            s->delta = op == WLF_OP_DELTA8 ? p[1] : (int32_t)get_be(p + 1, 4);
            p += n;
            if (s->time == time && s->delta >= delta) {
                c->cur = p;
                return 1;
            }
            continue;
        }
        default:
            c->cur = p;
            wlfiPackFault(st, f, 27);
            return 0;
        }
    }
}

// Returns 1 when a hook or a wakeup callback asks to stop, and 0 at an end marker or when no live
// source is left. The hooks get the instant that is just finishing, before the state moves to the
// next one.
int wlfiDecodeEvents(WlfPack *pack, int (*time_hook)(WlfPack *, int64_t, int32_t),
                     int (*delta_hook)(WlfPack *, int64_t, int32_t))
{
    WlfiPack *st = pack->state;
    for (;;) {
    top:
        WlfSource *h = st->sources;
        if (!h || h->order == 3)
            return 0;   // every stream has ended and no end marker waits
        if (h->time == st->time) {
            // A wakeup does not open a new delta, so it neither calls the hook nor changes the
            // current delta.
            if (h->delta != st->delta && h->kind != WLF_SRC_WAKEUP) {
                if (delta_hook) {
                    if (delta_hook(pack, h->time, st->delta))
                        return 1;
                    // The hook may have put another source in front, so the head is fetched again
                    // and its kind tested once more.
                    if (st->sources != h)
                        h = st->sources;
                }
                if (h->kind != WLF_SRC_WAKEUP)
                    st->delta = h->delta;
            }
        } else {
            if (delta_hook && delta_hook(pack, st->time, st->delta))
                return 1;
            if (time_hook && time_hook(pack, st->time, st->delta))
                return 1;
            // The hooks may have changed the list; the new instant must come from the head as it
            // is now.
            h = st->sources;
            st->time = h->time;
            st->delta = h->kind == WLF_SRC_WAKEUP ? 0 : h->delta;
        }
        // The marker stays in the list, so the next call stops here too.
        if (h->kind == WLF_SRC_END)
            return 0;
        if (h->kind == WLF_SRC_WAKEUP) {
            // Unlinked before its callback, so the callback sees the list without it. A wakeup
            // fires once and is freed here, so its callback must not free it.
            unlink_head(st, h);
            int r = h->wake_cb(h->wake_data);
            wlfiFree(h);
            if (r)
                return 1;
            continue;
        }
        // Decode the head's stream.
        WlfSource *s = h;
        WlfReadCursor *c = &s->cursor;
        WlfFile *f = s->file;
        if (!c->parcel) {
            end_now(st, s);
            reinsert(st, s);
            continue;
        }
        // From here p is the true position and c->cur is stale, so the paths that leave the inner
        // loop write c->cur first.
        unsigned char *p = c->cur, *lim = limit_of(c);
        WlfTriggerHead **heads = f->trigger_heads;
        uint32_t slots = (uint32_t)f->trigger_slots;
        for (;;) {
            if (p >= lim) {
                c->cur = p;
                wlfiPackFault(st, f, c->parcel->nread < WLF_PARCEL_BYTES ? 4 : 27);
                end_now(st, s);
                reinsert(st, s);
                goto top;
            }
            int op = *p;
            if (op < WLF_OP_NOLOG) {
                int shape = op % WLF_SHAPE_COUNT, nb = number_bytes[shape / 4], pl = payload_bytes[shape % 4];
                if (p + 1 + nb + pl > lim) {
                    c->cur = p;
                    wlfiPackFault(st, f, c->parcel->nread < WLF_PARCEL_BYTES ? 4 : 27);
                    end_now(st, s);
                    reinsert(st, s);
                    goto top;
                }
                uint32_t a = get_be(p + 1, nb);
                const unsigned char *val = p + 1 + nb;
                p += 1 + nb + pl;
                if (a == 0 || a >= slots || !heads[a])
                    continue;
                WlfTriggerHead *th = heads[a];
                // Opcodes below the start opcode report a change; the others up to the no-log
                // opcode start logging and carry the first value.
                if (op < WLF_OP_START) {
                    for (WlfTrigger *t = th->first; t; t = t->next) {
                        // Value and callback go trigger by trigger: a callback sees its own buffer
                        // updated, while those of later triggers on the same number still hold the
                        // old value.
                        store(st, f, t, val, pl);
                        if (t->cb)
                            t->cb(t->data, WLF_EVENT);
                    }
                } else {
                    th->flags |= 1;
                    for (WlfTrigger *t = th->first; t; t = t->next) {
                        store(st, f, t, val, pl);
                        if (t->pending)
                            --*t->pending;
                        if (t->cb)
                            t->cb(t->data, WLF_STARTLOG);
                    }
                }
                continue;
            }
            switch (op) {
            case WLF_OP_NOLOG: {
                if (p + 5 > lim) {
                    c->cur = p;
                    wlfiPackFault(st, f, c->parcel->nread < WLF_PARCEL_BYTES ? 4 : 27);
                    end_now(st, s);
                    reinsert(st, s);
                    goto top;
                }
                uint32_t a = get_be(p + 1, 4);
                p += 5;
                if (a == 0 || a >= slots || !heads[a])
                    continue;
                WlfTriggerHead *th = heads[a];
                th->flags &= ~1u;
                // The step queues are flushed before the first end-log call, as in deliver_end.
                wlfiFlushStepQueues(st);
                for (WlfTrigger *t = th->first; t; t = t->next) {
                    if (t->pending)
                        ++*t->pending;
                    if (t->cb)
                        t->cb(t->data, WLF_ENDLOG);
                }
                continue;
            }
            case WLF_OP_SKIP:
                c->cur = p + 1;
                // Only a load that leaves no parcel ends the source; a cut one is decoded up to
                // its limit.
                if (!wlfiCursorLoadParcel(c) && !c->parcel) {
                    wlfiPackFault(st, f, cursor_fault(c));
                    end_now(st, s);
                    reinsert(st, s);
                    goto top;
                }
                p = c->cur;
                lim = limit_of(c);
                continue;
            case WLF_OP_END:
                c->cur = p;
                if (c->parcel->nread < WLF_PARCEL_BYTES) {
                    // A cut parcel: its readable records are delivered, the
                    // end is not in the file.
                    wlfiPackFault(st, f, 4);
                    end_now(st, s);
                } else {
                    // This may only move the source to the file's end time, so it is sorted in
                    // again either way.
                    wlfiSourceEnd(st, s, 1);
                }
                reinsert(st, s);
                goto top;
            case WLF_OP_STEP:
            case WLF_OP_TIME: {
                int n = op == WLF_OP_STEP ? 2 : 9;
                if (p + n > lim) {
                    c->cur = p;
                    wlfiPackFault(st, f, c->parcel->nread < WLF_PARCEL_BYTES ? 4 : 27);
                    end_now(st, s);
                    reinsert(st, s);
                    goto top;
                }
                if (op == 27)
                    s->time = (int64_t)((uint64_t)s->time + p[1]);   // carries, and wraps past the top
                else
                    s->time = (int64_t)((uint64_t)get_be(p + 1, 4) << 32 | get_be(p + 5, 4));
                s->delta = 0;
                p += n;
                WlfSource *nx = s->next;
                // Stepping from 40 to 50 with the next source at 45 gives up the turn before the
                // hooks run, as 45 is the next instant. A next source at 50 does not interrupt:
                // this one stays at the head and goes on.
                if (nx && nx->time < s->time) {
                    c->cur = p;
                    reinsert(st, s);
                    goto top;
                }
                c->cur = p;
                if (delta_hook && delta_hook(pack, st->time, st->delta))
                    return 1;
                if (time_hook && time_hook(pack, st->time, st->delta))
                    return 1;
                // A hook may have put a source in front; the state's time is then set at the top
                // from the new head.
                if (st->sources != s)
                    goto top;
                st->time = s->time;
                st->delta = 0;
                continue;
            }
            case WLF_OP_DELTA8:
            case WLF_OP_DELTA32: {
                int n = op == WLF_OP_DELTA8 ? 2 : 5;
                if (p + n > lim) {
                    c->cur = p;
                    wlfiPackFault(st, f, c->parcel->nread < WLF_PARCEL_BYTES ? 4 : 27);
                    end_now(st, s);
                    reinsert(st, s);
                    goto top;
                }
                s->delta = op == WLF_OP_DELTA8 ? p[1] : (int32_t)get_be(p + 1, 4);
                p += n;
                // Without a delta hook the sources are not interleaved by delta: this one reads on
                // through the deltas of its time. With a hook, moving to delta 3 while the next
                // source waits at delta 1 of the same time gives that one the turn.
                if (delta_hook) {
                    WlfSource *nx = s->next;
                    c->cur = p;
                    if (nx && nx->time == s->time && nx->delta < s->delta) {
                        reinsert(st, s);
                        goto top;
                    }
                    if (delta_hook(pack, st->time, st->delta))
                        return 1;
                    if (st->sources != s)
                        goto top;
                }
                st->delta = s->delta;
                continue;
            }
            default:
                c->cur = p;
                wlfiPackFault(st, f, 27);
                end_now(st, s);
                reinsert(st, s);
                goto top;
            }
        }
    }
}
