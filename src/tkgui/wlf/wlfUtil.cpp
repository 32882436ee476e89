// Packs: creation and reset, value records, signal-event, wakeup and
// time/delta registrations, the callback queues that batch deliveries per
// delta or per time step, and the range and instant reads.
#include "tkgui/wlf/wlf_pack.h"

#include <cstdio>
#include <cstring>

#define SRC_WLF "src/tkgui/wlf/wlf"
#define SRC_UTIL "src/tkgui/wlf/wlfUtil"

// The pack whose heads now fill the trigger_heads tables. Those tables belong to the files, and
// several packs may read one file, so they can serve one pack at a time.
static WlfPack *installed;
// Number of enter() calls not yet matched by leave(). Above 0, a read or a registration is in
// progress and its pack has to be put back after a nested one.
static int install_depth;

// Memory from here has no free of its own: it lasts until pool_reset or pool_destroy. Heads,
// triggers, callback records and list nodes count on the zero fill for the fields they don't set.
static void *pack_zalloc(WlfPack *pack, size_t n)
{
    void *p = pool_alloc(pack->pool, n);
    memset(p, 0, n);
    return p;
}

// The tag is written last in wlfPackCreate and cleared in wlfPackDestroy, so a half-built pack
// does not pass. A null pack gives false.
static int valid(WlfPack *pack) { return pack && pack->tag == WLF_PACK_TAG; }

static int bad_pack() { return wlfiError(12, "WlfPackId does not point to a valid WLF Pack."); }

// ------------------------------------------------------------- install

static void install(WlfPack *pack)
{
    // This early return means that a head added while its pack is installed must be written into
    // the table by hand, as add_trigger does.
    if (pack == installed)
        return;
    installed = pack;
    if (!pack)
        return;
    WlfiPack *st = pack->state;
    // Tables of this pack's files are emptied first, since they may hold another pack's heads at
    // archive numbers this pack does not use. Files it doesn't read are left as they are.
    for (WlfSource *s = st->sources; s; s = s->next)
        if (s->kind == WLF_SRC_FILE)
            memset(s->file->trigger_heads, 0, sizeof(WlfTriggerHead *) * (size_t)s->file->trigger_slots);
    for (WlfTriggerHead *h = st->heads; h; h = h->next)
        h->file->trigger_heads[h->archive] = h;
}

// Makes the pack current and returns the one to put back. If a callback of pack A reads pack B,
// enter(B) returns A and the matching leave(A) refills the tables for A. At the outermost level
// there is nothing to put back, so it returns null.
static WlfPack *enter(WlfPack *pack)
{
    WlfPack *saved = install_depth ? installed : nullptr;
    install_depth++;
    install(pack);
    return saved;
}

static void leave(WlfPack *saved)
{
    // The outermost leave keeps the pack installed, so the next enter() of the same pack does not
    // rebuild the tables.
    if (--install_depth > 0)
        install(saved);
}

// ---------------------------------------------------------- create/reset

static WlfiPack *new_state() { return (WlfiPack *)wlfiAlloc(sizeof(WlfiPack)); }

// Closing a file that packs still read is put off: the last pack to let go frees it if a close is
// pending.
static void file_unref(WlfFile *f)
{
    if (--f->pack_refs == 0 && f->close_pending)
        wlfiFileFree(f);
}

// Sources, heads and wakeups of a pack go; the files it read are let go.
static void free_state(WlfPack *pack)
{
    WlfiPack *st = pack->state;
    // Otherwise install() would take this pack, or a new one at the same address, as already in
    // place and not fill the tables.
    if (installed == pack)
        installed = nullptr;
    // Sources are separate allocations and are freed here one by one. Heads, triggers and wakeup
    // callback records are pool memory and go when the caller resets or destroys the pool.
    for (WlfSource *s = st->sources; s;) {
        WlfSource *n = s->next;
        if (s->kind == WLF_SRC_FILE) {
            memset(s->file->trigger_heads, 0, sizeof(WlfTriggerHead *) * (size_t)s->file->trigger_slots);
            wlfiCursorRelease(&s->cursor);
            file_unref(s->file);
        }
        wlfiFree(s);
        s = n;
    }
    wlfiFree(st);
    pack->state = nullptr;
}

WlfPackId wlfPackCreate(void)
{
    // The queues, callback lists and counts are not set here, so the code counts on wlfiAlloc
    // giving zeroed memory.
    WlfPack *pack = (WlfPack *)wlfiAlloc(sizeof(WlfPack));
    if (!pack)
        return nullptr;
    // Large enough: "pack " takes 5 characters, a 64-bit address at most 16 hex digits and the
    // terminator 1, so 22 of 32.
    char name[32];
    snprintf(name, sizeof name, "pack %lx", (unsigned long)(uintptr_t)pack);
    pack->pool = pool_create(false, name);
    pack->state = new_state();
    if (!pack->state) {
        wlfiError(10, "wlfiPackCreate: Couldn't allocate WlfiPack");
        wlfiFree(pack);
        return nullptr;
    }
    pack->tag = WLF_PACK_TAG;
    return pack;
}

// Forgets queued deliveries without making them. The queued flags are cleared too, because
// create_cb skips a record whose flag is still set. The slot arrays stay allocated for reuse.
static void drop_queues(WlfPack *pack)
{
    for (WlfCallbackQueue &q : pack->queues) {
        for (int i = 0; i < q.count; i++)
            q.slots[i]->queued = 0;
        q.count = 0;
    }
    pack->pending = 0;
}

int wlfPackDestroy(WlfPackId pack)
{
    if (!pack)
        return 0;
    if (!valid(pack))
        return bad_pack();
    free_state(pack);
    // Must come before pool_destroy, since it writes to the callback records in the slots and
    // those live in the pool.
    drop_queues(pack);
    for (WlfCallbackQueue &q : pack->queues)
        wlfiFree(q.slots);
    wlfiDrawStateFree(pack);
    pack->tag = 0;
    pool_destroy(pack->pool);
    wlfiFree(pack);
    return 0;
}

// Empties the pack but keeps its id and its queue arrays. Registrations are lost, and value
// records made from the pack's pool become invalid with it.
int wlfPackReset(WlfPackId pack)
{
    if (!pack)
        return wlfiError(3, "wlfPackReset: NULL argument: packId");
    if (!valid(pack))
        return bad_pack();
    free_state(pack);
    drop_queues(pack);
    // The list nodes are pool memory, so the heads and tails are cleared before pool_reset takes
    // the nodes away.
    pack->time_cbs = pack->time_tail = pack->delta_cbs = pack->delta_tail = nullptr;
    // These counts decide whether a range read installs the delta and time hooks, so they start
    // again with the registrations.
    pack->req1_count = pack->req2_count = 0;
    pool_reset(pack->pool);
    pack->state = new_state();
    return 0;
}

// -------------------------------------------------------------- values

static WlfSymbol *resolve(WlfSymbol *sym)
{
    // Follows a chain of links to the symbol at its end. Null gives null, and a link without a
    // target gives the link itself.
    while (sym && sym->cls == classLink && sym->alias_target)
        sym = sym->alias_target;
    return sym;
}

static int is_virtual_kind(int kind) { return kind >= 2000 && kind <= 2004; }

// A value record for a symbol; with a pack, record and buffer come from the
// pack's pool and go with it (a registration without a value record).
// The type a value of the symbol is read as: a bit of a Verilog net keeps
// its archive number without a type and reads as a one-bit net.
static const type_desc *value_type(const WlfSymbol *sym)
{
    if (!sym->vd)
        return nullptr;
    if (!sym->vd->type && sym->kind == kindNetBit)
        return wlfTypeNetScalar();
    return sym->vd->type;
}

// Returns null for a null symbol, one that holds no value, a virtual one whose archive numbers are
// not gathered, or a live log whose values can't be read yet. It sets no error of its own; the
// callers do that.
static WlfValue *create_value(WlfSymbol *sym, WlfPack *pack = nullptr)
{
    // The record refers to the link's target, not to the link. register_signal resolves the symbol
    // it is given before it compares the two.
    sym = resolve(sym);
    // A virtual signal is read as a logged one once its pieces' archive
    // numbers are gathered.
    bool gathered = sym && sym->kind == 2001 && sym->vd && sym->vd->archives && sym->vd->file;
    if (!sym || !ObjIsValue(sym) || (is_virtual_kind(sym->kind) && !gathered))
        return nullptr;
    if (sym->file && sym->file->mode == WLF_MODE_SIM && !wlf_hooks.sim_values_readable(sym->file))
        return nullptr;
    WlfValue *v = pack ? (WlfValue *)pack_zalloc(pack, sizeof(WlfValue))
                       : (WlfValue *)wlfiAlloc(sizeof(WlfValue));
    v->sym = sym;
    v->vd = sym->vd;
    // Without a value descriptor the size is 0 and no buffer is made, as for a named event.
    v->size = sym->vd ? wlfTypeValueSize(value_type(sym)) : 0;
    if (v->size > 0)
        v->buf = pack ? (unsigned char *)pack_zalloc(pack, (size_t)v->size)
                      : (unsigned char *)wlfiAlloc((size_t)v->size);
    // 0 makes wlfValueDestroy leave the record alone, as it belongs to the pool. 1 makes it free
    // both buffer and record.
    v->owns_buffer = pack ? 0 : 1;
    // Counts the pieces whose value is not current. With 3 archive numbers it starts at 3, falls
    // to 0 when a read starts with a value for each piece, and is back at 3 when the read ends.
    // The 1 without a descriptor matches the one trigger that register_signal then makes.
    v->pending = sym->vd ? sym->vd->archive_count : 1;
    return v;
}

WlfValue *wlfuCreateValueId(WlfPack *pack, WlfSymbol *sym)
{
    WlfSymbol *r = resolve(sym);
    if (r && (r->kind == 2002 || r->kind == 2004))
        return wlf_hooks.create_virtual_result_value_id(pack, r);
    WlfValue *v = create_value(sym, pack);
    // An error set on the way, for instance by a hook, is kept. 23 is given only when there is
    // none.
    if (!v && !wlfErrorNum())
        wlfiError(23, "wlfuCreateValueId: no value record for this symbol");
    return v;
}

WlfValueId wlfValueCreate(WlfSymbolId sym)
{
    if (sym && (sym->kind == 2002 || sym->kind == 2004))
        return wlf_hooks.create_virtual_result_value_id(nullptr, sym);
    WlfValue *v = create_value(sym);
    if (!v)
        wlfiError(23, "wlfValueCreate: Invalid or NULL symbol argument.");
    return v;
}

int wlfValueDestroy(WlfValueId value)
{
    // 2: the record owns its value descriptor reference as well.
    if (value && value->owns_buffer == 2)
        wlfValueDescRelease(value->vd);
    // Records from a pack's pool have 0 here and are left in place, so destroying one has no
    // effect. Null is accepted as well.
    if (value && value->owns_buffer) {
        wlfiFree(value->buf);
        wlfiFree(value);
    }
    return 0;
}

void *wlfValueBuffer(WlfValueId value) { return value ? value->buf : nullptr; }

// ------------------------------------------------------------- queues

static void queue_put(WlfCallbackQueue *q, WlfCallback *cb)
{
    // Capacity grows 8, 16, 32 and so on. The array may move here while flush_queues is walking
    // it.
    if (q->count == q->cap) {
        int cap = q->cap ? q->cap * 2 : 8;
        WlfCallback **n = (WlfCallback **)wlfiAlloc(sizeof(WlfCallback *) * (size_t)cap);
        if (q->slots)
            memcpy(n, q->slots, sizeof(WlfCallback *) * (size_t)q->count);
        wlfiFree(q->slots);
        q->slots = n;
        q->cap = cap;
    }
    q->slots[q->count++] = cb;
}

// One bit per queue, used in pack->pending and in the flush masks. This table and the next two
// share the same queue index. 0x7f covers all seven queues.
static const unsigned queue_bit[Q_COUNT] = {0x01, 0x04, 0x02, 0x08, 0x10, 0x20, 0x40};
// Marks in cb->queued: 1 for start, 2 for event, 4 for end. A record has one request type, so both
// types can share the marks. Wakeups have no mark and can be queued more than once.
static const unsigned queue_flag[Q_COUNT] = {1, 2, 1, 2, 4, 4, 0};
// The reason a queued callback hears. A start queued by an instant read also arrives as
// WLF_STARTLOG, since the reason that queued it is not kept.
static const int queue_reason[Q_COUNT] = {WLF_STARTLOG, WLF_EVENT, WLF_STARTLOG, WLF_EVENT,
                                          WLF_ENDLOG, WLF_ENDLOG, WLF_WAKEUP};
// Delivery order: start-1, start-2, event-1, event-2, wakeup, end-1, end-2.
static const int flush_order[Q_COUNT] = {Q_START1, Q_START2, Q_EVENT1, Q_EVENT2, Q_WAKEUP,
                                         Q_END1, Q_END2};

// Delivers the queues chosen by mask and returns 1 if a callback returned 1. A stop request does
// not cut the flush short: the remaining callbacks still run.
static int flush_queues(WlfPack *pack, unsigned mask)
{
    int stop = 0;
    WlfiPack *st = pack->state;
    // A delivery may queue into a queue already flushed (a delayed input's
    // wake-up queues its expression's callback): flush until all are empty.
    for (int round = 0;; round++) {
    bool again = false;
    for (int qi : flush_order) {
        if (!(mask & queue_bit[qi]))
            continue;
        WlfCallbackQueue *q = &pack->queues[qi];
        // Deliveries may queue more: take them as they come.
        for (int i = 0; i < q->count; i++) {
            // The slot is read anew on each turn, because a delivery that queues more can move the
            // array and raise the count.
            WlfCallback *cb = q->slots[i];
            int r;
            if (qi == Q_WAKEUP) {
                // The 64-bit time goes out as two halves: 0x100000002 becomes low 2 and high 1.
                r = cb->wake_func(cb->data, (uint32_t)st->time, (int32_t)(st->time >> 32), st->delta);
            } else {
                // Cleared before the call, so that a trigger firing during this delivery can queue
                // the callback again instead of being taken as a repeat.
                cb->queued &= ~queue_flag[qi];
                r = cb->func(cb->data, queue_reason[qi]);
            }
            if (r == 1)
                stop = 1;
        }
        q->count = 0;
    }
    // Entries found here were added after their queue had its turn in this round.
    for (int qi : flush_order)
        if ((mask & queue_bit[qi]) && pack->queues[qi].count > 0)
            again = true;
    // The limit ends the loop when callbacks keep refilling queues already passed: rounds 0 to
    // 1000 run at most.
    if (!again || round >= 1000)
        break;
    }
    pack->pending &= ~mask;
    return stop;
}

// The trigger callback of request types 0 to 2.
static int create_cb(void *data, int reason)
{
    WlfCallback *cb = (WlfCallback *)data;
    // A registration without a function still has its buffer kept up to date but gets no delivery.
    // The end of an instant read is not passed on to callbacks of any request type.
    if (!cb->func || reason == WLF_ENDINSTANT)
        return 0;
    int kind;
    switch (reason) {
    // Three ways to begin count as one start. The result picks the column in qmap below.
    case WLF_STARTLOG: case WLF_STARTINSTANT: case WLF_NOTIFYINSTANT: kind = 0; break;
    case WLF_EVENT: kind = 1; break;
    case WLF_ENDLOG: kind = 2; break;
    default: wlfiError(2, "%s(%d) Internal assertion: wlfuCreateCB: invalid callback reason %d",
                       SRC_UTIL, __LINE__, reason);
             return 0;
    }
    // Request 0 is called on the spot and its result goes to the trigger's caller. Queued types
    // return 0 here, and their stop request comes out of flush_queues.
    if (cb->request == 0)
        return cb->func(cb->data, reason);
    if (cb->request != 1 && cb->request != 2) {
        wlfiError(2, "%s(%d) Internal assertion: wlfuCreateCB: callback incorrectly queued. (request type %d)\n",
                  SRC_UTIL, __LINE__, cb->request);
        return 0;
    }
    // Rows are request 1 and 2, columns start, event and end. Request 2 with WLF_EVENT gives
    // qmap[1][1], which is Q_EVENT2, with flag 2 and pending bit 0x08.
    static const int qmap[2][3] = {{Q_START1, Q_EVENT1, Q_END1}, {Q_START2, Q_EVENT2, Q_END2}};
    int qi = qmap[cb->request - 1][kind];
    unsigned flag = queue_flag[qi];
    // A signal of several pieces has several triggers sharing one record. If a 40-bit register
    // changes in both its words, the first trigger queues the callback and the second finds the
    // flag set, so there is one delivery.
    if (!(cb->queued & flag)) {
        cb->queued |= flag;
        queue_put(&cb->pack->queues[qi], cb);
        cb->pack->pending |= queue_bit[qi];
    }
    return 0;
}

// Entry to create_cb for code outside; callback must point to a WlfCallback. wlfAddSignalEventCB
// looks for triggers by the address of create_cb, so a trigger made with this function is not
// found there.
int wlfuCreateCB(void *callback, int reason) { return create_cb(callback, reason); }

void wlfiFlushStepQueues(WlfiPack *st)
{
    // 0x0f takes the start and event queues of both request types and leaves end and wakeup
    // deliveries queued. Nothing happens if the given state is not that of the installed pack.
    if (installed && installed->state == st && (installed->pending & 0x0f))
        flush_queues(installed, 0x0f);
}

// ------------------------------------------------------------ triggers

static WlfSource *file_source(WlfPack *pack, WlfFile *file, int *rc)
{
    WlfiPack *st = pack->state;
    for (WlfSource *s = st->sources; s; s = s->next)
        if (s->kind == WLF_SRC_FILE && s->file == file)
            return s;
    WlfSource *s = (WlfSource *)wlfiAlloc(sizeof(WlfSource));
    if (!s) {
        *rc = wlfiError(10, "wlfiAddSignalEventCallback: Couldn't allocate WlfSource");
        return nullptr;
    }
    s->kind = WLF_SRC_FILE;
    s->order = 0;
    s->file = file;
    s->cursor.file = file;
    // Put at the front without regard to time. position() sorts the list again before a read uses
    // it.
    s->next = st->sources;
    st->sources = s;
    // Keeps the file open until free_state lets go of it.
    file->pack_refs++;
    // The new file's table holds whatever an earlier pack left.
    if (installed == pack)
        memset(file->trigger_heads, 0, sizeof(WlfTriggerHead *) * (size_t)file->trigger_slots);
    return s;
}

static int add_trigger(WlfPack *pack, WlfFile *file, uint32_t archive, int (*cb)(void *, int),
                       void *data, unsigned char *dest, int width, int *pending)
{
    // A live log's archive numbers grow while it runs: its array is brought
    // up to date first.
    if (file->mode == WLF_MODE_SIM && (archive >= (uint32_t)file->trigger_slots || file->num_sigs < 0)) {
        int r = wlf_hooks.reallocate(file);
        if (r)
            return r;
    }
    // Usable numbers run from 1 to trigger_slots - 1. The test comes before file_source, so that a
    // bad number does not leave a source behind.
    if (archive < 1 || archive >= (uint32_t)file->trigger_slots)
        return wlfiError(11, "wlfiAddSignalEventCallback: illegal archiveNum: %d", (int)archive);
    int rc = 0;
    WlfSource *src = file_source(pack, file, &rc);
    if (!src)
        return rc;
    // The slot read next must show this pack's head, not one left by another pack.
    WlfPack *saved = enter(pack);
    WlfTriggerHead *h = file->trigger_heads[archive];
    if (!h) {
        h = (WlfTriggerHead *)pack_zalloc(pack, sizeof(WlfTriggerHead));
        h->file = file;
        h->archive = archive;
        // Written to the table directly, because install() does nothing for a pack already in
        // place. The list entry made below lets install() restore it later.
        file->trigger_heads[archive] = h;
        h->next = pack->state->heads;
        pack->state->heads = h;
        src->heads++;
    }
    // Walks to the end of the list, so triggers fire in the order they were added. One with the
    // same callback, data and destination counts as already there: nothing is added and the result
    // is 0.
    WlfTrigger **link = &h->first;
    for (; *link; link = &(*link)->next)
        if ((*link)->cb == cb && (*link)->data == data && (*link)->dest == dest) {
            leave(saved);
            return 0;
        }
    WlfTrigger *t = (WlfTrigger *)pack_zalloc(pack, sizeof(WlfTrigger));
    t->cb = cb;
    t->data = data;
    t->dest = dest;
    t->width = dest ? width : 0;
    // This and dest point into the value record, so a record given by the caller must live as long
    // as the pack's registrations.
    t->pending = pending;
    *link = t;
    leave(saved);
    return 0;
}

// One trigger per scalar piece of the value, in archive-list order.
struct Walk {
    WlfPack *pack;
    WlfValue *value;
    int (*cb)(void *, int);
    void *data;
    // Next entry in the descriptor's archive list. The walk must reach the pieces in the order of
    // that list, or values would land at the wrong offsets.
    int index;
    // First error met. Once it is set, the rest of the walk does nothing.
    int rc;
};

static void piece(Walk *w, int offset, int bytes)
{
    if (w->rc)
        return;
    WlfValueDesc *vd = w->value->vd;
    // A type with more pieces than the descriptor has archive numbers is not an error: the surplus
    // pieces get no trigger.
    if (w->index >= vd->archive_count || !vd->archives)
        return;
    // The pieces of one value may come from different log files, in which case the files list runs
    // parallel to the archive list.
    WlfFile *file = (vd->flags & WLF_VD_PER_ELEMENT) && vd->files ? vd->files[w->index] : vd->file;
    uint32_t a = vd->archives[w->index++];
    unsigned char *dest = nullptr;
    // Without a buffer, with offset -1 or with a piece reaching past the end, dest stays null: the
    // callback still fires but nothing is stored.
    if (w->value->buf && offset >= 0 && offset + bytes <= w->value->size)
        dest = w->value->buf + offset;
    w->rc = add_trigger(w->pack, file, a, w->cb, w->data, dest, bytes, &w->value->pending);
}

static void walk_type(Walk *w, const type_desc *t, int offset)
{
    if (w->rc)
        return;
    switch (t->kind) {
    case TD_ARRAY: {
        if (t->size == 0)
            return;
        const type_desc *e = td_element(t);
        // Bounds 0 to 3 give 4 elements. With 8-byte elements, the one at i = 2 starts at offset +
        // 16.
        int n = td_high(t) - td_low(t) + 1;
        for (int i = 0; i < n && !w->rc; i++)
            walk_type(w, e, offset + i * e->size);
        return;
    }
    case TD_RECORD: {
        const td_member *m = td_members(t);
        for (int i = 0; i < td_member_count(t) && !w->rc; i++)
            walk_type(w, m[i].type, offset + m[i].offset);
        return;
    }
    case TD_REG: case TD_REG_SIGNED: case TD_ATOMIC_NET: {
        // A register has one piece per 32 bits, each taking 8 bytes of the buffer. 40 bits give
        // (40 + 31) / 32 = 2 pieces, at offsets 0 and 8.
        int n = (td_width(t) + 31) / 32;
        for (int i = 0; i < n; i++)
            piece(w, offset + 8 * i, 8);
        return;
    }
    case TD_NET:
        // A net has one archive number and one buffer byte per bit, so a 4-bit net makes 4
        // triggers.
        for (int i = 0; i < td_width(t); i++)
            piece(w, offset + i, 1);
        return;
    case TD_MEMELEM: case TD_MEMELEM_SIGNED:
        for (int i = 0; i < t->size; i++)
            piece(w, offset + i, 1);
        return;
    default: piece(w, offset, t->size); return;
    }
}

static int register_signal(WlfPack *pack, WlfSymbol *sym, WlfValue *value, int request,
                           WlfSignalEventCB func, void *data, void **cbPtr)
{
    sym = resolve(sym);
    if (!ObjIsValue(sym))
        return wlfiError(23, "WlfSymbolId does not point to a signal type symbol.");
    if (sym->file && sym->file->mode == WLF_MODE_SIM && !wlf_hooks.sim_values_readable(sym->file))
        return wlfErrorNum();
    // A record made here is not handed back. It gives the triggers a buffer and goes with the
    // pool.
    if (!value) {
        value = create_value(sym, pack);
        if (!value)
            return wlfErrorNum();
    } else {
        if (!value->vd || (!value_type(sym) && sym->kind != kindNamedEvent && sym->kind != 2004))
            return wlfiError(27, "wlfAddSignalEventCB: WlfValueId corrupted -- NULL value or type descriptor.");
        // A value that takes up space needs a file and a non-zero first archive number, since
        // archive 0 is not a usable trigger slot.
        if (value_type(sym) && value_type(sym)->size != 0 &&
            (!value->vd->archives || value->vd->archives[0] == 0 || !value->vd->file))
            return wlfiError(27, "wlfAddSignalEventCB: WlfValueId has no logfile info.");
        if (resolve(value->sym) != sym)
            return wlfiError(27, "wlfAddSignalEventCB: WlfValueId and WlfSymbolId do not refer to the same object.");
    }
    // A record used before starts again with its pieces not current.
    value->pending = value->vd ? value->vd->archive_count : 1;
    if (request < 0 || request > 3)
        return wlfiError(13, "wlfAddSignalEventCB: Illegal callback request type %d", request);
    int (*tcb)(void *, int) = nullptr;
    void *tdata = nullptr;
    // Request 3 gets no callback record: its triggers just keep the value buffer up to date, and
    // func and data are ignored.
    if (request <= 2) {
        // A record passed in through cbPtr is reused, so several signals can share it and its
        // queued flags. It must have been made with the same request, function and data. If *cbPtr
        // is null, the new record is stored there.
        WlfCallback *cb = cbPtr ? (WlfCallback *)*cbPtr : nullptr;
        if (!cb) {
            cb = (WlfCallback *)pack_zalloc(pack, sizeof(WlfCallback));
            cb->pack = pack;
            cb->func = func;
            cb->data = data;
            cb->request = request;
            if (cbPtr)
                *cbPtr = cb;
        } else if (!(request == cb->request && func == cb->func && data == cb->data)) {
            return wlfiError(2, "%s(%d) Internal assertion: %s", SRC_WLF, __LINE__,
                             "request == cb->request && cb_func == cb->func && cb_data == cb->data");
        }
        // These counts grow with each such registration and go back to 0 in wlfPackReset. Above 0,
        // they make a range read pass the hook that delivers that request type: delta for 1, time
        // for 2.
        if (request == 1)
            pack->req1_count++;
        if (request == 2)
            pack->req2_count++;
        tcb = create_cb;
        tdata = cb;
    }
    Walk w{pack, value, tcb, tdata, 0, 0};
    const type_desc *vt = value->vd ? value_type(sym) : nullptr;
    if (!vt)
        piece(&w, -1, 0);    // a named event: one trigger without destination
    else
        walk_type(&w, vt, 0);
    // A walk that fails part-way keeps what it made and gives the error it met.
    return w.rc;
}

// Pass the same cbPtr for several signals, with *cbPtr null at the first call. They then share one
// callback record, and changes in several of them within one batch give one delivery.
int wlfAppendSignalEventCB(WlfPackId pack, WlfSymbolId sym, WlfValueId value, int request,
                           WlfSignalEventCB cb, void *data, void **cbPtr)
{
    if (!pack)
        return wlfiError(3, "wlfAddSignalEventCB: NULL argument: packId");
    if (!sym)
        return wlfiError(3, "wlfAddSignalEventCB: NULL argument: symId");
    if (!cbPtr)
        return wlfiError(3, "wlfAddSignalEventCB: NULL argument: cbPtr");
    if (!valid(pack))
        return bad_pack();
    WlfSymbol *r = resolve(sym);
    if (r->kind == 2002 || r->kind == 2004)
        return wlf_hooks.append_virtual_expr(pack, r, request, (void *)cb, data, cbPtr);
    return register_signal(pack, r, value, request, cb, data, cbPtr);
}

int wlfAddSignalEventCB(WlfPackId pack, WlfSymbolId sym, WlfValueId value, int request,
                        WlfSignalEventCB cb, void *data)
{
    if (!pack)
        return wlfiError(3, "wlfAddSignalEventCB: NULL argument: packId");
    if (!sym)
        return wlfiError(3, "wlfAddSignalEventCB: NULL argument: symId");
    if (!valid(pack))
        return bad_pack();
    WlfSymbol *r = resolve(sym);
    if (r->kind == 2002 || r->kind == 2004)
        return wlf_hooks.register_virtual_expr(pack, r, request, (void *)cb, data);
    // Each registration gets its own callback record, except that the
    // same callback and data on the same signal add no second trigger.
    void *rec = nullptr;
    // The search covers all heads of the pack, not just those of this signal. Equal function, data
    // and request on two signals therefore share a record, and a batch in which both change queues
    // it once.
    for (WlfTriggerHead *h = pack->state->heads; h && !rec; h = h->next)
        for (WlfTrigger *t = h->first; t; t = t->next)
            if (t->cb == create_cb) {
                WlfCallback *c = (WlfCallback *)t->data;
                if (c->func == cb && c->data == data && c->request == request) {
                    rec = c;
                    break;
                }
            }
    return register_signal(pack, r, value, request, cb, data, &rec);
}

// ------------------------------------------------------------- wakeups

static int wakeup_fired(void *data)
{
    WlfCallback *cb = (WlfCallback *)data;
    // Queued without a mark, so each firing gives a delivery. 0x40 below is the bit of this queue.
    queue_put(&cb->pack->queues[Q_WAKEUP], cb);
    cb->pack->pending |= 0x40;
    return 0;
}

// Does not check the pack: wlfAddWakeupCB does that first, and a direct caller must pass a valid
// one.
int wlf64AddWakeupCB(WlfPackId pack, uint32_t time_lo, int32_t time_hi, int relative,
                     WlfTimeCB cb, void *data)
{
    WlfiPack *st = pack->state;
    // High 1 and low 2 give 0x100000002. The high half goes through unsigned types so that a
    // negative value is not shifted.
    int64_t t = (int64_t)((uint64_t)(uint32_t)time_hi << 32 | time_lo);
    if (relative == 1)
        t = (int64_t)((uint64_t)t + (uint64_t)st->time);
    // Same time, function and data is refused. The same callback at another time is accepted. A
    // relative time is compared after it has been made absolute.
    for (WlfSource *s = st->sources; s; s = s->next)
        if (s->kind == WLF_SRC_WAKEUP && s->time == t) {
            WlfCallback *c = (WlfCallback *)s->wake_data;
            if (c->wake_func == cb && c->data == data)
                return wlfiError(7, "wlfAddWakeupCallback: Duplicate callback");
        }
    WlfCallback *c = (WlfCallback *)pack_zalloc(pack, sizeof(WlfCallback));
    c->pack = pack;
    c->wake_func = cb;
    c->data = data;
    WlfSource *s = (WlfSource *)wlfiAlloc(sizeof(WlfSource));
    if (!s)
        return wlfiError(10, "wlfiAddWakeupCallback: Couldn't allocate WlfSource");
    s->kind = WLF_SRC_WAKEUP;
    // The orders used in this code are 0 for a file, 1 for a wakeup, 2 for the end marker of a
    // range and 3 for a file with nothing left to read.
    s->order = 1;
    s->time = t;
    s->delta = WLF_DELTA_ALL;
    s->wake_cb = wakeup_fired;
    s->wake_data = c;
    st->sources = wlfiSourceInsert(st->sources, s);
    return 0;
}

int wlfAddWakeupCB(WlfPackId pack, uint32_t time_lo, int32_t time_hi, int relative, WlfTimeCB cb,
                   void *data)
{
    if (!pack)
        return wlfiError(3, "wlfAddWakeupCB: NULL argument: packId");
    if (!valid(pack))
        return bad_pack();
    return wlf64AddWakeupCB(pack, time_lo, time_hi, relative, cb, data);
}

// Either callback may be null, and both null still returns 0. Nodes are added at the tail, so
// callbacks run in the order of registration. Repeats are not filtered: one registered twice is
// called twice.
int wlfAddTimeDeltaCB(WlfPackId pack, WlfTimeCB time_cb, WlfTimeCB delta_cb, void *data)
{
    if (!pack)
        return wlfiError(3, "wlfAddTimeDeltaCB: NULL argument: packId");
    if (!valid(pack))
        return bad_pack();
    if (time_cb) {
        WlfCbNode *n = (WlfCbNode *)pack_zalloc(pack, sizeof(WlfCbNode));
        n->cb = time_cb;
        n->data = data;
        if (pack->time_tail)
            pack->time_tail->next = n;
        else
            pack->time_cbs = n;
        pack->time_tail = n;
    }
    if (delta_cb) {
        WlfCbNode *n = (WlfCbNode *)pack_zalloc(pack, sizeof(WlfCbNode));
        n->cb = delta_cb;
        n->data = data;
        if (pack->delta_tail)
            pack->delta_tail->next = n;
        else
            pack->delta_cbs = n;
        pack->delta_tail = n;
    }
    return 0;
}

// --------------------------------------------------------------- hooks

static int call_list(WlfCbNode *n, int64_t time, int32_t delta)
{
    // A callback that returns 1 asks to stop, but the rest of the list still runs.
    int stop = 0;
    for (; n; n = n->next)
        if (n->cb(n->data, (uint32_t)time, (int32_t)(time >> 32), delta) == 1)
            stop = 1;
    return stop;
}

static int time_hook(WlfPack *pack, int64_t time, int32_t delta)
{
    int stop = 0;
    // Signal callbacks and wakeups go out before the time callbacks, so those find the step's
    // deliveries done.
    if (pack->pending)
        stop |= flush_queues(pack, 0x7f);
    stop |= call_list(pack->time_cbs, time, delta);
    return stop;
}

static int delta_hook(WlfPack *pack, int64_t time, int32_t delta)
{
    int stop = 0;
    // 0x55 is the start, event and end queue of request 1 plus the wakeups. Request 2 stays
    // queued, so its changes gather over the deltas of a time step.
    if (pack->pending & 0x55)
        stop |= flush_queues(pack, 0x55);
    if (call_list(pack->delta_cbs, time, delta)) {
        stop = 1;
        // On a stop, the events still waiting for the end of the time step are dropped. Flag 2 is
        // cleared along with them, or create_cb would take these callbacks as still queued and not
        // queue them again.
        if (pack->pending & 0x08) {
            WlfCallbackQueue *q = &pack->queues[Q_EVENT2];
            for (int i = 0; i < q->count; i++)
                q->slots[i]->queued &= ~2u;
            q->count = 0;
            pack->pending &= ~0x08u;
        }
    }
    return stop;
}

// ------------------------------------------------------------- reading

static int before(int64_t t1, int32_t d1, int64_t t2, int32_t d2)
{
    // Strict order, time first: (5,2) is before (5,3), while (5,3) is not before itself.
    return t1 < t2 || (t1 == t2 && d1 < d2);
}

// A read of a pack on a live log whose archive count is stale asks for it
// first; the end of a live log is refreshed before its sources move.
static void refresh_live_files(WlfPack *pack)
{
    for (WlfSource *s = pack->state->sources; s; s = s->next)
        if (s->kind == WLF_SRC_FILE && s->file->mode == WLF_MODE_SIM && s->file->num_sigs < 0) {
            // One call covers the whole pack, so the first stale file is enough.
            wlf_hooks.pack_refresh_sim_files(pack);
            break;
        }
}

static int position(WlfPack *pack, int64_t time, int32_t delta, int instant)
{
    WlfiPack *st = pack->state;
    refresh_live_files(pack);
    for (WlfSource *s = st->sources; s; s = s->next)
        if (s->kind == WLF_SRC_FILE && wlf_hooks.non_view_file_flag(s->file))
            wlf_hooks.end_of_log_refresh(s->file);
    int32_t pos = delta, cmp = delta;
    if (instant) {
        // An instant read positions one past the delta asked for, so delta 3 gives pos 4 and cmp
        // 3. A log ending exactly at delta 3 lies before pos but not before cmp, and so still
        // counts as holding the instant.
        pos = delta == WLF_DELTA_ALL ? WLF_DELTA_ALL : delta + 1;
        cmp = delta == WLF_DELTA_ALL ? 0 : delta;
    }
    // The reads start callbacks for heads with bit 0 set, so marks from an earlier read must go
    // before decoding begins.
    for (WlfTriggerHead *h = st->heads; h; h = h->next)
        h->flags &= ~1u;
    int rc = 0;
    WlfSource *list = nullptr;
    // The sources move to new times, so the list is taken apart and built again in order. Wakeups
    // go back in unchanged.
    for (WlfSource *s = st->sources; s;) {
        WlfSource *next = s->next;
        if (s->kind == WLF_SRC_FILE) {
            s->order = 0;
            WlfFile *f = s->file;
            if (wlfiFileFindCheckpoint(f, time, pos) != 0) {
                // The loop goes on after a failure, because stopping here would lose the sources
                // not yet moved to the new list.
                rc = 8;
            } else {
                WlfCheckpt *c = f->current_checkpt;
                s->time = c->time;
                s->delta = c->delta;
                if (!wlfiCursorSeek(&s->cursor, c->offset, c->stream) && !s->cursor.parcel) {
                    // The fault is kept in the state instead of ending the read, so the other
                    // files are still delivered. read_error reports it at the end.
                    wlfiPackFault(st, f, s->cursor.error ? s->cursor.error : 4);
                    wlfiSourceEnd(st, s, 0);
                    s->time = WLF_TIME_MAX, s->delta = WLF_DELTA_ALL, s->order = 3;
                } else if (before(c->time, c->delta, time, pos)) {
                    // If decoding gives out before the position, the source stands at the end of
                    // its log. A range read from time 100 on a log that ended at 80 then has
                    // nothing to take from this file, and the source is ended.
                    if (!wlfiDecodeEventsToTime(st, s, time, pos)) {
                        s->time = f->end_time;
                        s->delta = f->end_delta;
                        if (before(s->time, s->delta, time, cmp)) {
                            wlfiSourceEnd(st, s, 0);
                            s->time = WLF_TIME_MAX, s->delta = WLF_DELTA_ALL, s->order = 3;
                        }
                    }
                }
            }
        }
        s->next = nullptr;
        list = wlfiSourceInsert(list, s);
        s = next;
    }
    st->sources = list;
    return rc;
}

static int read_error(WlfiPack *st)
{
    // The writer writes whole parcels only: a file that ends inside one was
    // cut, even where the part cut off is nothing the log refers to. What
    // the file holds is delivered; the read then says it is not whole.
    for (WlfSource *s = st->sources; s && !st->error; s = s->next)
        if (s->kind == WLF_SRC_FILE && s->file->file_size % WLF_PARCEL_BYTES != 0)
            wlfiPackFault(st, s->file, 4);
    if (!st->error)
        return 0;
    const char *name = st->error_file && st->error_file->filename ? st->error_file->filename : "";
    int code = st->error;
    // Taken out of the state, so one fault is reported once.
    st->error = 0;
    if (code == 4)
        return wlfiError(4, "WLF file %s is cut short: a parcel of the data stream is missing", name);
    if (code == 3)
        return wlfiError(3, "WLF file %s is corrupt.\nCannot read the value changes: bad continuation offset", name);
    return wlfiError(27, "WLF file %s is corrupt.\nCannot read the value changes: bad value record", name);
}

static int read_range(WlfPack *pack, int64_t t0, int32_t d0, int64_t t1, int32_t d1, int hooks_time,
                      int hooks_delta)
{
    WlfPack *saved = enter(pack);
    WlfiPack *st = pack->state;
    st->error = 0;
    int rc = position(pack, t0, d0, 0);
    if (rc) {
        leave(saved);
        return rc;
    }
    // Lives on this stack frame but is linked into the pack's sources, so it has to be unlinked
    // before the function returns.
    WlfSource marker{};
    marker.kind = WLF_SRC_END;
    marker.order = 2;
    marker.time = t1;
    marker.delta = d1;
    st->sources = wlfiSourceInsert(st->sources, &marker);
    st->time = t0;
    st->delta = d0;
    // Heads that have a value at the start position get WLF_STARTLOG, and each of their pieces
    // counts as current from here on.
    for (WlfTriggerHead *h = st->heads; h; h = h->next)
        if (h->flags & 1)
            for (WlfTrigger *t = h->first; t; t = t->next) {
                if (t->pending)
                    --*t->pending;
                if (t->cb)
                    t->cb(t->data, WLF_STARTLOG);
            }
    // Without a hook the decoder makes no calls per time or delta, so hooks are passed only when
    // some registration needs them.
    wlfiDecodeEvents(pack, hooks_time ? time_hook : nullptr, hooks_delta ? delta_hook : nullptr);
    for (WlfSource **l = &st->sources; *l; l = &(*l)->next)
        if (*l == &marker) {
            *l = marker.next;
            break;
        }
    // The last step's queued deliveries come while its values are still
    // current, before the end of logging marks every piece pending.
    wlfiFlushStepQueues(st);
    // The reverse of the start loop: pieces count as not current again. For request 1 and 2,
    // WLF_ENDLOG is only queued here, and wlf64ReadDataOverRange delivers it after this function
    // returns.
    for (WlfTriggerHead *h = st->heads; h; h = h->next)
        if (h->flags & 1) {
            h->flags &= ~1u;
            for (WlfTrigger *t = h->first; t; t = t->next) {
                if (t->pending)
                    ++*t->pending;
                if (t->cb)
                    t->cb(t->data, WLF_ENDLOG);
            }
        }
    leave(saved);
    return read_error(st);
}

int wlf64ReadDataOverRange(WlfPackId pack, uint32_t start_lo, int32_t start_hi, int start_delta,
                           uint32_t end_lo, int32_t end_hi, int end_delta, WlfTimeCB time_cb,
                           WlfTimeCB delta_cb, void *data)
{
    if (!pack)
        return wlfiError(3, "wlfReadDataOverRange: NULL argument: packId");
    if (!valid(pack))
        return bad_pack();
    // These callbacks stay registered after the read, until wlfPackReset, and later reads of the
    // pack call them too.
    if (time_cb || delta_cb)
        wlfAddTimeDeltaCB(pack, time_cb, delta_cb, data);
    int hooks_time = pack->req2_count || pack->time_cbs;
    int hooks_delta = pack->req1_count || pack->delta_cbs;
    // A negative start time means the beginning of the log, and a negative start delta means delta
    // 0.
    if (start_hi < 0)
        start_lo = 0, start_hi = 0;
    if (start_delta < 0)
        start_delta = 0;
    int64_t t0 = (int64_t)((uint64_t)(uint32_t)start_hi << 32 | start_lo);
    int64_t t1 = (int64_t)((uint64_t)(uint32_t)end_hi << 32 | end_lo);
    // An end with all bits set means no upper limit. As a signed number it is -1, which the order
    // test would refuse. Equal start and end times pass.
    if (!(end_lo == 0xffffffffu && (uint32_t)end_hi == 0xffffffffu) && t1 < t0)
        return wlfiError(24, "wlfReadDataOverRange: time range is negative or null.");
    drop_queues(pack);
    int rc = read_range(pack, t0, start_delta, t1, end_delta, hooks_time, hooks_delta);
    // Delivers what is still queued, above all the end callbacks. It also runs when the read gave
    // an error, so callbacks for the part that could be read are not lost.
    flush_queues(pack, 0x7f);
    return rc;
}

int wlfReadDataOverRange(WlfPackId pack, uint32_t start_lo, int32_t start_hi, int start_delta,
                         uint32_t end_lo, int32_t end_hi, int end_delta, WlfTimeCB time_cb,
                         WlfTimeCB delta_cb, void *data)
{
    return wlf64ReadDataOverRange(pack, start_lo, start_hi, start_delta, end_lo, end_hi, end_delta,
                                  time_cb, delta_cb, data);
}

int wlf64ReadDataAtInstant(WlfPackId pack, uint32_t time_lo, int32_t time_hi, int delta)
{
    if (!pack)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: packId");
    if (!valid(pack))
        return bad_pack();
    drop_queues(pack);
    WlfPack *saved = enter(pack);
    WlfiPack *st = pack->state;
    st->error = 0;
    int64_t t = (int64_t)((uint64_t)(uint32_t)time_hi << 32 | time_lo);
    int rc = position(pack, t, delta, 1);
    if (rc) {
        leave(saved);
        return rc;
    }
    st->time = t;
    st->delta = delta;
    for (WlfTriggerHead *h = st->heads; h; h = h->next)
        for (WlfTrigger *tr = h->first; tr; tr = tr->next) {
            // A head with a value gets WLF_STARTINSTANT and its pieces become current. One without
            // gets WLF_NOTIFYINSTANT and its pieces stay pending. Request 0 callbacks can tell the
            // two apart by the reason, while queued ones hear WLF_STARTLOG for both.
            if (h->flags & 1) {
                if (tr->pending)
                    --*tr->pending;
                if (tr->cb)
                    tr->cb(tr->data, WLF_STARTINSTANT);
            } else if (tr->cb) {
                tr->cb(tr->data, WLF_NOTIFYINSTANT);
            }
        }
    // Has to come before the loop that marks the pieces pending again, so that callbacks find the
    // values current.
    if (pack->pending)
        flush_queues(pack, 0x7f);
    // Time and delta callbacks run once each, and their results are ignored: an instant has no
    // further steps to stop.
    call_list(pack->time_cbs, st->time, st->delta);
    call_list(pack->delta_cbs, st->time, st->delta);
    for (WlfTriggerHead *h = st->heads; h; h = h->next)
        if (h->flags & 1) {
            h->flags &= ~1u;
            for (WlfTrigger *tr = h->first; tr; tr = tr->next) {
                if (tr->pending)
                    ++*tr->pending;
                if (tr->cb)
                    tr->cb(tr->data, WLF_ENDINSTANT);
            }
        }
    leave(saved);
    return read_error(st);
}

int wlfReadDataAtInstant(WlfPackId pack, uint32_t time_lo, int32_t time_hi, int delta)
{
    return wlf64ReadDataAtInstant(pack, time_lo, time_hi, delta);
}

// ---------------------------------------------------------- pack instant

int wlfPackTime(WlfPackId pack, WlfTime64 *wlf_time)
{
    if (!pack)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: packId");
    if (!wlf_time)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: wlf_time");
    *wlf_time = pack->state->time;
    return 0;
}

int wlfPackDelta(WlfPackId pack, int *delta_p)
{
    if (!pack)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: packId");
    if (!delta_p)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: delta_p");
    *delta_p = pack->state->delta;
    return 0;
}

// Finds the latest end among the pack's files, comparing time and delta as a pair. Ends (10,5) and
// (12,0) give (12,0), not time 12 with delta 5. Without files the result is (0,0).
static void end_instant(WlfPack *pack, int64_t *t, int32_t *d)
{
    *t = 0;
    *d = 0;
    for (WlfSource *s = pack->state->sources; s; s = s->next)
        if (s->kind == WLF_SRC_FILE && before(*t, *d, s->file->end_time, s->file->end_delta)) {
            *t = s->file->end_time;
            *d = s->file->end_delta;
        }
}

int wlfPackEndTime(WlfPackId pack, WlfTime64 *wlf_time)
{
    if (!pack)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: packId");
    if (!wlf_time)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: wlf_time");
    int32_t d;
    end_instant(pack, wlf_time, &d);
    return 0;
}

// Gives the delta that belongs to the latest end time, not the largest delta among the files.
int wlfPackEndDelta(WlfPackId pack, int *delta)
{
    if (!pack)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: packId");
    if (!delta)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: delta");
    int64_t t;
    int32_t d;
    end_instant(pack, &t, &d);
    *delta = d;
    return 0;
}
