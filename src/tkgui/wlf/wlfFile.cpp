// Reading a log file: the open with its header and checkpoint table, the
// read cursor over chains of parcels, the parcel cache that all open logs
// share, the field and string readers, and the checkpoint list.
//
// Every offset is 64 bits, and every count or offset read from the file is
// checked against the file's size: a damaged or cut file fails the open
// (code 3 corrupt, code 4 cut) and never ends the process.
#include "shared/text/time_values.h"
#include "shared/base/type_desc.h"
#include "tkgui/wlf/wlf_internal.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define SRC "src/tkgui/wlf/wlfFile"

// Stays -1 until a log opens while no non-virtual file is counted. From then on it holds the
// resolution that read_header demands of later logs.
int wlfiResolution = -1;

// ------------------------------------------------------------------ cache

static WlfParcel *buckets[WLF_CACHE_BUCKETS];
// All entries sit in one circular list and are never freed. anchor->ring_next is the most recently
// used entry and following ring_next leads to ever older ones, so anchor->ring_prev is the second
// oldest. It is null until grow_cache first runs.
static WlfParcel *anchor;       // the least recently used entry
static int cache_count;

int wlfiParcelCacheCount() { return cache_count; }

// Drops the 13 low bits and keeps the next 12. Offset 0x6000 goes to bucket 3, while 0x2000000
// wraps round to bucket 0 and shares it with offset 0, so a lookup must still compare the whole
// offset.
static int bucket_of(int64_t offset) { return (int)(((uint32_t)offset >> 13) & 0xfff); }

static void ring_unlink(WlfParcel *e)
{
    e->ring_prev->ring_next = e->ring_next;
    e->ring_next->ring_prev = e->ring_prev;
}

// Right after the anchor: the most recently used place.
static void ring_insert_after_anchor(WlfParcel *e)
{
    e->ring_prev = anchor;
    e->ring_next = anchor->ring_next;
    anchor->ring_next->ring_prev = e;
    anchor->ring_next = e;
}

// hash_back holds the address of whichever pointer leads to the entry, a bucket head or the
// previous entry's hash_next, so unlinking needs no search. A null hash_back means the entry is
// not in the table, and parcel_alloc reads it as free for reuse.
static void hash_unlink(WlfParcel *e)
{
    if (!e->hash_back)
        return;
    *e->hash_back = e->hash_next;
    if (e->hash_next)
        e->hash_next->hash_back = e->hash_back;
    e->hash_next = nullptr;
    e->hash_back = nullptr;
}

static void hash_insert(WlfParcel *e)
{
    WlfParcel **head = &buckets[bucket_of(e->offset)];
    e->hash_next = *head;
    if (*head)
        (*head)->hash_back = &e->hash_next;
    e->hash_back = head;
    *head = e;
}

static void make_most_recent(WlfParcel *e)
{
    // The oldest entry already sits just before the newest, so stepping the anchor back one place
    // turns it into the newest without relinking.
    if (e == anchor)
        anchor = anchor->ring_prev;
    else if (e != anchor->ring_next) {
        ring_unlink(e);
        ring_insert_after_anchor(e);
    }
}

// Out of the hash table and next in line for reuse.
static void parcel_discard(WlfParcel *e)
{
    hash_unlink(e);
    // Neither neighbour case needs a move: the anchor is already next for reuse, and the entry
    // right after it becomes so when the anchor steps forward onto it. The old anchor then follows
    // as ring_prev.
    if (e != anchor && e != anchor->ring_next) {
        ring_unlink(e);
        ring_insert_after_anchor(e);
    }
    anchor = e;
}

// Empties the table for every log at once but leaves the entries and their reference counts in the
// ring. A parcel held by a cursor therefore keeps its bytes, while later lookups miss and read the
// file again.
void wlfiParcelCacheClear()
{
    for (WlfParcel *&head : buckets) {
        for (WlfParcel *e = head; e;) {
            WlfParcel *n = e->hash_next;
            e->hash_next = nullptr;
            e->hash_back = nullptr;
            e = n;
        }
        head = nullptr;
    }
}

// Returns the cached parcel for this file and offset as the newest entry, or null when the caller
// has to read it.
static WlfParcel *parcel_lookup(WlfFile *file, int64_t offset, uint32_t stream)
{
    WLF_CHECK(SRC, (offset & WLF_PARCEL_LOW_MASK) == 0, "(lo & WLF_PARCEL_MASK) == 0");
    for (WlfParcel *e = buckets[bucket_of(offset)]; e; e = e->hash_next) {
        if (e->offset != offset || e->file != file)
            continue;
        WLF_CHECK(SRC, anchor, "wlfLRU");
        // A cached parcel serves only if its tag is the wanted stream or the next number: for
        // stream 7, tags 7 and 8 pass. Any other tag means the copy doesn't fit this chain, so it
        // is dropped and the null result makes wlfiCursorLoadParcel read the parcel afresh.
        if (e->stream_tag != stream && e->stream_tag != stream + 1) {
            parcel_discard(e);
            return nullptr;
        }
        make_most_recent(e);
        return e;
    }
    return nullptr;
}

// A block of entries spliced in right after the anchor; the last of them is
// taken and the others are the next to be reused, newest first.
static WlfParcel *grow_cache()
{
    // The code relies on this memory being zeroed: hash_back and refs are not set here, yet
    // parcel_alloc reads them to tell whether an entry is free.
    WlfParcel *block = (WlfParcel *)wlfiAlloc(sizeof(WlfParcel) * WLF_CACHE_BLOCK);
    if (!block)
        return nullptr;
    for (int i = 0; i < WLF_CACHE_BLOCK; i++) {
        block[i].ring_next = &block[(i + 1) % WLF_CACHE_BLOCK];
        block[i].ring_prev = &block[(i + WLF_CACHE_BLOCK - 1) % WLF_CACHE_BLOCK];
    }
    WlfParcel *first = &block[0], *last = &block[WLF_CACHE_BLOCK - 1];
    if (anchor) {
        WlfParcel *after = anchor->ring_next;
        anchor->ring_next = first;
        first->ring_prev = anchor;
        last->ring_next = after;
        after->ring_prev = last;
    }
    // With the anchor on the last but one entry, the last becomes the newest, as the caller
    // expects of an entry it takes. Stepping back from the anchor then meets the rest of the block
    // before the entries that were there earlier.
    anchor = last->ring_prev;
    cache_count += WLF_CACHE_BLOCK;
    return last;
}

// Looks for an entry in order of cost: one already out of the table, then a new block while under
// the limit, then the oldest one no cursor holds. The result is in the table under the new key,
// but its bytes are stale until parcel_read fills them.
static WlfParcel *parcel_alloc(WlfFile *file, int64_t offset)
{
    WlfParcel *e = nullptr;
    // Discarded and never used entries gather at the old end of the ring, so if the anchor is
    // still hashed the search for a free one stops at once.
    if (anchor && !anchor->hash_back) {
        if (anchor->refs == 0) {
            e = anchor;
            // Moving the anchor back leaves the taken entry right after it, which is the most
            // recently used place.
            anchor = anchor->ring_prev;
        } else {
            // A discarded parcel may still be held by a cursor, so the walk passes over entries
            // with references and ends at the first one still in the table.
            for (WlfParcel *p = anchor->ring_prev; p != anchor && !p->hash_back; p = p->ring_prev)
                if (p->refs == 0) {
                    e = p;
                    ring_unlink(e);
                    ring_insert_after_anchor(e);
                    break;
                }
        }
    }
    if (!e && cache_count < WLF_CACHE_LIMIT)
        e = grow_cache();
    if (!e && anchor) {
        if (anchor->refs == 0) {
            e = anchor;
            anchor = anchor->ring_prev;
        } else {
            for (WlfParcel *p = anchor->ring_prev; p != anchor; p = p->ring_prev)
                if (p->refs == 0) {
                    e = p;
                    ring_unlink(e);
                    ring_insert_after_anchor(e);
                    break;
                }
        }
    }
    // Every entry is held by a cursor: grow past the limit rather than fail.
    if (!e)
        e = grow_cache();
    if (!e)
        return nullptr;
    // Does nothing for a free entry; for one taken from the oldest end it removes the old key
    // before offset is overwritten, since the bucket is derived from offset.
    hash_unlink(e);
    e->offset = offset;
    e->file = file;
    e->stream_tag = 0;
    e->nread = 0;
    hash_insert(e);
    return e;
}

static void parcel_read(WlfParcel *e)
{
    int got = 0;
    // One read may return fewer bytes than asked for, so the loop goes on until the parcel is
    // full. End of file and a read error both end it, and nread then records how much is real.
    while (got < WLF_PARCEL_BYTES) {
        wlfiOsReadCount++;
        long r = wlfiOsRead(e->file->fd, e->bytes + got, (size_t)(WLF_PARCEL_BYTES - got),
                            e->offset + got);
        if (r <= 0)
            break;
        got += (int)r;
    }
    e->nread = got;
    if (got < WLF_PARCEL_BYTES)
        memset(e->bytes + got, 0x1a, (size_t)(WLF_PARCEL_BYTES - got));
}

static uint32_t be32(const unsigned char *p)
{
    // The casts come before the shifts because a byte promoted to int would overflow on a shift by
    // 24 when its top bit is set.
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

// ----------------------------------------------------------------- cursor

// A continuation of 0 ends a stream; the cursor then has nowhere to go.
constexpr int64_t STREAM_ENDED = INT64_MIN;

void wlfiCursorFail(WlfReadCursor *c, int code, const char *what)
{
    // The first failure is kept, so later ones that merely follow from it don't hide the cause.
    if (!c->error) {
        c->error = code;
        c->what = what;
    }
}

// Gives back the reference that keeps the parcel from being reused. With cur and end both null,
// the next read finds no bytes left.
void wlfiCursorRelease(WlfReadCursor *c)
{
    if (c->parcel) {
        c->parcel->refs--;
        c->parcel = nullptr;
    }
    c->cur = c->end = nullptr;
}

// Drops the held parcel and moves to next_offset. A null result is not always a failure: a short
// parcel also returns null, with the parcel held and no error set, so callers must test c->error
// and c->parcel.
unsigned char *wlfiCursorLoadParcel(WlfReadCursor *c)
{
    wlfiCursorRelease(c);
    int64_t off = c->next_offset;
    if (off == STREAM_ENDED) {
        wlfiCursorFail(c, 3, "a stream ends before its last record");
        return nullptr;
    }
    if (off < 0) {
        wlfiCursorFail(c, 3, "bad continuation offset");
        return nullptr;
    }
    if (off >= c->file->file_size) {
        wlfiCursorFail(c, 4, "a parcel lies past the end of the file");
        return nullptr;
    }
    // Seek sets this budget from the file's size. A chain without a repeat can't visit more
    // parcels than the file has, so running out proves a cycle and stops an endless loop.
    if (c->loads_left-- <= 0) {
        wlfiCursorFail(c, 3, "the parcels of a stream form a cycle");
        return nullptr;
    }
    // An offset may point inside a parcel: the high part picks the parcel to load and the low part
    // is where reading starts in it.
    int64_t base = off & ~WLF_PARCEL_LOW_MASK;
    int start = (int)(off & WLF_PARCEL_LOW_MASK);
    if (start >= WLF_PARCEL_DATA) {
        wlfiCursorFail(c, 3, "a continuation offset points into a trailer");
        return nullptr;
    }
    WlfParcel *e = parcel_lookup(c->file, base, c->stream);
    if (!e) {
        e = parcel_alloc(c->file, base);
        if (!e) {
            wlfiError(10, "wlfiCursorLoadParcel: Couldn't allocate WlfParcel");
            wlfiCursorFail(c, 10, "memory exhausted");
            return nullptr;
        }
        parcel_read(e);
    }
    // The reference is taken before any discard below, so the entry can leave the table while its
    // bytes stay valid for this cursor.
    e->refs++;
    c->parcel = e;
    c->cur = e->bytes + start;
    c->end = e->bytes + WLF_PARCEL_DATA;
    if (e->nread == WLF_PARCEL_BYTES) {
        uint32_t stream = be32(e->bytes + WLF_TRAILER_STREAM);
        uint64_t cont = (uint64_t)be32(e->bytes + WLF_TRAILER_CONT_HI) << 32 | be32(e->bytes + WLF_TRAILER_CONT_LO);
        e->stream_tag = stream;
        // The cursor takes over the trailer's stream number, so the tag test for the next parcel
        // is made against this one and not against the number given to seek.
        c->stream = stream;
        c->next_offset = cont == 0 ? STREAM_ENDED : (int64_t)cont;
        // A parcel tagged 0 is used for this read but not kept for lookup, so the next visit reads
        // it from the file again.
        if (stream == 0)
            parcel_discard(e);
        return c->cur;
    }
    // A short parcel: its bytes are usable, the rest reads as 0x1A, and its
    // trailer is padding, not a way on.
    c->next_offset = c->file->file_size;
    parcel_discard(e);
    return nullptr;
}

// Starts a new chain and clears any earlier error. The load releases whatever parcel the cursor
// holds, so the cursor must be zeroed before its first use.
unsigned char *wlfiCursorSeek(WlfReadCursor *c, int64_t offset, uint32_t stream)
{
    c->next_offset = offset;
    c->stream = stream;
    c->error = 0;
    c->what = nullptr;
    // Allows one load for each whole parcel plus two: a file of 3 parcels gives 5.
    c->loads_left = c->file->file_size / WLF_PARCEL_BYTES + 2;
    return wlfiCursorLoadParcel(c);
}

// The bytes of the held parcel that were read from the file.
static unsigned char *valid_end(WlfReadCursor *c)
{
    unsigned char *e = c->parcel->bytes + c->parcel->nread;
    return e < c->end ? e : c->end;
}

// n bytes of one group, moving to the next parcel when fewer remain.
static unsigned char *field(WlfReadCursor *c, int n)
{
    if (c->error || !c->parcel)
        return nullptr;
    // A value never straddles two parcels. With 3 bytes left, a 4-byte read skips them and takes
    // its value from the start of the next chunk, so a 64-bit value must be asked for as 8 bytes
    // and not as two halves.
    if (c->end - c->cur < n) {
        wlfiCursorLoadParcel(c);
        if (c->error || !c->parcel)
            return nullptr;
    }
    if (valid_end(c) - c->cur < n) {
        wlfiCursorFail(c, 4, "the header stream is cut");
        return nullptr;
    }
    unsigned char *p = c->cur;
    c->cur += n;
    return p;
}

// Like the wider readers below, returns 0 once the cursor has failed. Callers can read several
// fields in a row and test c->error once, but must do so before they trust a 0.
uint32_t wlfiCursorRead8(WlfReadCursor *c)
{
    unsigned char *p = field(c, 1);
    return p ? p[0] : 0;
}
uint32_t wlfiCursorRead16(WlfReadCursor *c)
{
    unsigned char *p = field(c, 2);
    return p ? (uint32_t)p[0] << 8 | p[1] : 0;
}
uint32_t wlfiCursorRead32(WlfReadCursor *c)
{
    unsigned char *p = field(c, 4);
    return p ? be32(p) : 0;
}
uint64_t wlfiCursorRead64(WlfReadCursor *c)
{
    unsigned char *p = field(c, 8);
    return p ? (uint64_t)be32(p) << 32 | be32(p + 4) : 0;
}

// The length is one byte, or 32 bits after the WLF_LONG_STRING mark. Unlike a number, the text may
// run on across parcels. If the stream fails midway, the part read so far is returned with a
// terminator and c->error set, and the caller still owns it.
char *wlfiCursorReadString(WlfReadCursor *c, void *(*allocator)(size_t))
{
    uint32_t len = wlfiCursorRead8(c);
    if (len == WLF_LONG_STRING)
        len = wlfiCursorRead32(c);
    if (c->error)
        return nullptr;
    // Tested before allocating, so a damaged length can't ask for up to 4 GB.
    if ((int64_t)len > c->file->file_size) {
        wlfiCursorFail(c, 3, "a string is longer than the file");
        return nullptr;
    }
    char *s = (char *)allocator((size_t)len + 1);
    if (!s) {
        wlfiCursorFail(c, 10, "memory exhausted");
        return nullptr;
    }
    uint32_t got = 0;
    while (got < len) {
        if (c->cur >= c->end) {
            wlfiCursorLoadParcel(c);
            if (c->error || !c->parcel)
                break;
        }
        long avail = valid_end(c) - c->cur;
        if (avail <= 0) {
            wlfiCursorFail(c, 4, "the header stream is cut");
            break;
        }
        uint32_t take = (uint32_t)avail < len - got ? (uint32_t)avail : len - got;
        memcpy(s + got, c->cur, take);
        c->cur += take;
        got += take;
    }
    s[got] = 0;
    return s;
}

// Turns the cursor's failure into the code that the open returns. Code 10 is passed on without a
// message here, and anything other than 4 or 10 is reported as 3.
int wlfiCursorReport(WlfReadCursor *c)
{
    const char *name = c->file->filename;
    if (c->error == 4)
        return wlfiError(4, "wlfiFileOpen: WLF file %s is cut short: %s", name, c->what);
    if (c->error == 10)
        return 10;
    return wlfiError(3, "WLF file %s is corrupt.\nCannot read symbol information: %s", name,
                     c->what ? c->what : "bad record");
}

// ------------------------------------------------------------ checkpoints

static int before(int64_t t1, int32_t d1, int64_t t2, int32_t d2)
{
    return t1 < t2 || (t1 == t2 && d1 < d2);
}

// Keeps the list strictly rising in time and delta. After (100, 2), both (100, 2) and (90, 0) are
// ignored with a success code, while (100, 3) is appended. The first checkpoint also becomes the
// current one.
int wlfiFileAddCheckpoint(WlfFile *file, int64_t time, int32_t delta, uint32_t stream,
                          int64_t offset)
{
    WlfCheckpt *n = file->newest_checkpt;
    if (n && !before(n->time, n->delta, time, delta))
        return 0;
    WlfCheckpt *e = (WlfCheckpt *)wlfiAlloc(sizeof(WlfCheckpt));
    if (!e)
        return wlfiError(10, "wlfiFileAddCheckpoint: Couldn't allocate WlfCheckpt");
    e->offset = offset;
    e->time = time;
    e->delta = delta;
    e->stream = stream;
    e->older = n;
    if (n)
        n->newer = e;
    else
        file->current_checkpt = e;
    file->newest_checkpt = e;
    return 0;
}

// Makes current the last checkpoint strictly before the given moment, or the oldest if there is
// none. With checkpoints at 10, 20 and 30 and equal deltas, time 20 selects 10, and so does time
// 5. The walk starts from the previous result, so nearby requests take few steps.
int wlfiFileFindCheckpoint(WlfFile *file, int64_t time, int32_t delta)
{
    WlfCheckpt *c = file->current_checkpt;
    if (!c)
        return wlfiError(8, "wlfiFileFindCheckpoint: WLF file has no data logged");
    if (before(c->time, c->delta, time, delta)) {
        while (c->newer && before(c->newer->time, c->newer->delta, time, delta))
            c = c->newer;
    } else {
        while (c->older && !before(c->time, c->delta, time, delta))
            c = c->older;
    }
    file->current_checkpt = c;
    return 0;
}

// ------------------------------------------------------------------ open

int wlfiFileEndTime(WlfFile *file, int64_t *time)
{
    WLF_CHECK("src/tkgui/wlf/wlfImp", file != nullptr, "fp!=NULL");
    WLF_CHECK("src/tkgui/wlf/wlfImp", time != nullptr, "time!=NULL");
    *time = file->end_time;
    return 0;
}

// Also frees a partly opened log, so each stage of wlfiFileOpen can call it on failure.
void wlfiFileFree(WlfFile *file)
{
    if (file->fd >= 0) {
        close(file->fd);
        file->fd = -1;
        // Cached parcels name their log by address, and a later WlfFile could be given the same
        // one, so none may stay findable. The other open logs lose their cached parcels too and
        // read them again.
        wlfiParcelCacheClear();
        wlfNumOpenFiles--;
    }
    if (file->top_region)
        wlfDestroySymbolTree(file->top_region);
    file->top_region = nullptr;
    for (int i = 0; i < file->loaded_type_count; i++) {
        type_desc *t = file->loaded_types[i];
        if (t->kind == TD_ENUM && t->element) {
            char **lits = (char **)t->element;
            // For an enum, right.w.lo is the index of the last literal, so 3 means four strings.
            // For a record below it is the number of members, so 3 means three names.
            for (int k = 0; k <= t->right.w.lo; k++)
                free(lits[k]);
            wlfiFree(lits);
        } else if (t->kind == TD_RECORD && t->element) {
            td_member *m = (td_member *)t->element;
            for (int k = 0; k < t->right.w.lo; k++)
                free((void *)m[k].name);
            wlfiFree(m);
        }
        wlfiFree(t);
    }
    wlfiFree(file->loaded_types);
    for (WlfCheckpt *c = file->newest_checkpt; c;) {
        WlfCheckpt *o = c->older;
        wlfiFree(c);
        c = o;
    }
    wlfiFree(file->filename);
    wlfiFree(file->logical_name);
    wlfiFree(file->trigger_heads);
    wlfiFree(file);
}

static int read_header(WlfFile *f, WlfReadCursor *c)
{
    // A seek that gives null without an error means that the first parcel came up short, which is
    // reported like a file smaller than one parcel.
    if (f->file_size < WLF_PARCEL_BYTES || (!wlfiCursorSeek(c, 0, 0) && !c->error))
        return wlfiError(4, "wlfiFileOpen: Bad size  %s", f->filename);
    if (c->error)
        return wlfiCursorReport(c);
    uint32_t m0 = wlfiCursorRead8(c), m1 = wlfiCursorRead8(c);
    if (m0 != WLF_MAGIC_0 || m1 != WLF_MAGIC_1)
        return wlfiError(4, "wlfiFileOpen: Bad magic number in  %s", f->filename);
    f->version = (int)wlfiCursorRead16(c);
    // The 16-bit producer field is present only above version 10. Reading it for an older log
    // would shift every field after it.
    f->producer = f->version > 10 ? (int)wlfiCursorRead16(c) : 0;
    int32_t res = (int32_t)wlfiCursorRead32(c);
    if (c->error)
        return wlfiCursorReport(c);
    if (res < 0 || res > 17) {
        wlfiCursorFail(c, 3, "bad time resolution");
        return wlfiCursorReport(c);
    }
    // With no other non-virtual file counted, this log sets the resolution for the whole process;
    // otherwise it must match the one in force.
    if (wlfiCountNonVirtualFiles() == 0) {
        wlfiResolution = res;
        time_set_resolution(res);
    } else if (res != wlfiResolution) {
        return wlfiError(4, "wlfiFileOpen: resolution limit differs from current environment: %s",
                         f->filename);
    }
    f->resolution = res;
    f->end_time = (int64_t)wlfiCursorRead64(c);
    f->end_delta = (int32_t)wlfiCursorRead32(c);
    uint32_t ntypes = wlfiCursorRead32(c), nsigs = wlfiCursorRead32(c);
    if (c->error)
        return wlfiCursorReport(c);
    // Every type number has a record and every archive number a start
    // record: neither count can exceed the file's bytes.
    if ((int64_t)ntypes > f->file_size || (int64_t)nsigs > f->file_size) {
        wlfiCursorFail(c, 3, "type or signal count past the file's size");
        return wlfiCursorReport(c);
    }
    f->num_types = (int)ntypes;
    f->num_sigs = (int)nsigs;
    // One slot more than there are signals, so that the number num_sigs is itself a valid index.
    f->trigger_slots = (int)nsigs + 1;
    f->trigger_heads = (WlfTriggerHead **)wlfiAlloc(sizeof(WlfTriggerHead *) * (nsigs + 1));
    if (!f->trigger_heads)
        return wlfiError(10, "wlfiFileOpen: Couldn't allocate signal array[%d]", (int)nsigs + 1);
    for (;;) {
        // Each record is offset, stream, time and delta. Offset 0 ends the table, which is
        // unambiguous because parcel 0 is the header and can't be a segment.
        uint64_t off = wlfiCursorRead64(c);
        if (c->error)
            return wlfiCursorReport(c);
        if (off == 0)
            break;
        uint32_t stream = wlfiCursorRead32(c);
        int64_t t = (int64_t)wlfiCursorRead64(c);
        int32_t d = (int32_t)wlfiCursorRead32(c);
        if (c->error)
            return wlfiCursorReport(c);
        // The signed comparison also rejects offsets with the top bit set, as they turn negative.
        if ((int64_t)off < WLF_PARCEL_BYTES || (off & WLF_PARCEL_LOW_MASK) != 0) {
            wlfiCursorFail(c, 3, "bad checkpoint offset");
            return wlfiCursorReport(c);
        }
        if ((int64_t)off >= f->file_size) {
            wlfiCursorFail(c, 4, "a segment lies past the end of the file");
            return wlfiCursorReport(c);
        }
        int rc = wlfiFileAddCheckpoint(f, t, d, stream, (int64_t)off);
        if (rc)
            return rc;
    }
    return 0;
}

// On failure nothing is left open and *out is untouched.
int wlfiFileOpen(const char *filename, WlfFile **out)
{
    WlfFile *f = (WlfFile *)wlfiAlloc(sizeof(WlfFile));
    if (!f)
        return wlfiError(10, "wlfiFileOpen: Couldn't allocate WlfFile");
    // Must be set before the first wlfiFileFree: 0 is a valid descriptor, so a zeroed field would
    // be closed and counted as an open log.
    f->fd = -1;
    size_t n = strlen(filename) + 1;
    f->filename = (char *)wlfiAlloc(n);
    if (!f->filename) {
        wlfiFileFree(f);
        return wlfiError(10, "wlfiFileOpen: Couldn't allocate space for filename");
    }
    memcpy(f->filename, filename, n);
    f->fd = open(filename, O_RDONLY | O_LARGEFILE);
    if (f->fd < 0) {
        wlfiFileFree(f);
        // The message uses the argument because f and its copy of the name are already freed.
        return wlfiError(4, "wlfiFileOpen: Couldn't open %s", filename);
    }
    // Counted as soon as the descriptor is valid, to pair with the decrement that wlfiFileFree
    // makes for any file with an open descriptor.
    wlfNumOpenFiles++;
    struct stat64 st;
    // If the size can't be read it becomes 0, and read_header then refuses the file as too small.
    f->file_size = fstat64(f->fd, &st) == 0 ? (int64_t)st.st_size : 0;
    WlfReadCursor c{};
    c.file = f;
    int rc = read_header(f, &c);
    if (rc == 0)
        rc = wlfLdSyms(&c);
    // Comes before wlfiFileFree on the failure path, because a reference left behind would keep
    // the shared cache entry from ever being reused.
    wlfiCursorRelease(&c);
    if (rc) {
        wlfiFileFree(f);
        return rc;
    }
    *out = f;
    return 0;
}

// --------------------------------------------------------- header queries

#define IMP "src/tkgui/wlf/wlfImp"

int wlfFileNumSigs(WlfFileId file, int *num)
{
    WLF_CHECK(IMP, file != nullptr, "fp!=NULL");
    WLF_CHECK(IMP, num != nullptr, "num!=NULL");
    *num = file->num_sigs;
    return 0;
}
int wlfFileNumTypes(WlfFileId file, int *num)
{
    WLF_CHECK(IMP, file != nullptr, "fp!=NULL");
    WLF_CHECK(IMP, num != nullptr, "num!=NULL");
    *num = file->num_types;
    return 0;
}
int wlfFileResolution(WlfFileId file, int *resolution)
{
    WLF_CHECK(IMP, file != nullptr, "fp!=NULL");
    WLF_CHECK(IMP, resolution != nullptr, "resolution!=NULL");
    *resolution = file->resolution;
    return 0;
}
int wlfFileEndDelta(WlfFileId file, int *delta)
{
    WLF_CHECK(IMP, file != nullptr, "fp!=NULL");
    WLF_CHECK(IMP, delta != nullptr, "delta!=NULL");
    // The hook runs before the field is read, so a delta it updates is the one returned.
    if (wlf_hooks.non_view_file_flag(file))
        wlf_hooks.end_of_log_refresh(file);
    *delta = file->end_delta;
    return 0;
}
