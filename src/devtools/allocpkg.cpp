/*
 * Serves small requests from per-class free lists and long ones from a list sorted by size, both
 * fed by ap_system_alloc, which holds the memory taken under one ceiling. Freed records are zeroed
 * and kept for reuse, so the total taken from the system never falls and a new record reads as
 * zeros. The bookkeeping sits in one global, ap, without locking, and ap_print_statistics reports
 * it. With AP_SYSTEM_MALLOC set, ap_malloc and ap_free use calloc and free instead and leave that
 * bookkeeping alone.
 */
#include "devtools/allocpkg.h"

#include "devtools/cu_report.h"
#include "devtools/msg_codes.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

// The sanitizer build hands every request to the system allocator so that
// the tools can check the callers; a small size prefix keeps ap_alloc_size
// working. The normal build keeps the package's own records and checks.
#if defined(TVR_SANITIZE) || defined(AP_USE_SYSTEM_MALLOC)
#define AP_SYSTEM_MALLOC 1
#else
#define AP_SYSTEM_MALLOC 0
#endif

namespace {

// Keeps the memory of one refill reachable from its class. Blocks are only added, since freed
// records go back to the free list and not to the system.
struct block_rec {
    block_rec *next;
    char      *records;
};
static_assert(sizeof(block_rec) == 8, "block record is two words");

// The field order matters: cls lies four bytes before the data, just where a small record keeps
// its class, so ap_free can read data[-4] before it knows which kind of record it has.
struct long_header {
    long_header   *link;
    int            total;
    unsigned char  cls;
    unsigned char  magic;
    unsigned short in_use;
};
static_assert(sizeof(long_header) == AP_LONG_HEADER, "long record header is 12 bytes");

struct class_rec {
    char      *free_list;
    block_rec *blocks;
    ap_class_counts counts;
};

struct alloc_state {
    class_rec    classes[AP_CLASS_COUNT];
    long_header *long_list;
    int          long_in_use;
    int          long_allocated;
    int          long_bytes;
    int          long_ever;
    int          system_bytes;
    int          max_allowed = AP_DEFAULT_MAX;
    int          permanent_blocks;
    int          permanent_bytes;
};

alloc_state ap;

// The link lies in the first four bytes of a free record, in the place its header takes while in
// use.
[[maybe_unused]] char *next_free(char *record)
{
    char *next;
    memcpy(&next, record, sizeof next);
    return next;
}

void set_next_free(char *record, char *next) { memcpy(record, &next, sizeof next); }

[[noreturn]] void misuse(const char *routine, const char *text)
{
    cu_report_internal(6, routine, text, 1);
    exit(cu_exit_status());  // not reached: level 6 ends the run
}

// Takes one block of a little over 1024 bytes or more. Class 5 has 36-byte records, so 1024 / 36 +
// 1 gives 29 records in 1044 bytes; the largest class gets two records.
[[maybe_unused]] void refill(int cls)
{
    int size = ap_record_size[cls];
    int count = 1024 / size + 1;
    block_rec *b = (block_rec *)ap_system_alloc((int)sizeof(block_rec));
    b->records = (char *)ap_system_alloc(size * count);
    // Records always start zeroed, as freed ones are.
    memset(b->records, 0, size * count);
    b->next = ap.classes[cls].blocks;
    ap.classes[cls].blocks = b;
    // Pushing from the last record down leaves the lowest address at the head, so a fresh block is
    // handed out in ascending order.
    for (int i = count - 1; i >= 0; i--) {
        char *r = b->records + i * size;
        set_next_free(r, ap.classes[cls].free_list);
        ap.classes[cls].free_list = r;
    }
    ap.classes[cls].counts.free += count;
}

// Compares addresses only, so a pointer that is not a long record is turned down without its
// supposed header being read.
[[maybe_unused]] long_header *find_long(void *pointer)
{
    for (long_header *h = ap.long_list; h; h = h->link)
        if ((char *)(h + 1) == (char *)pointer)
            return h;
    return nullptr;
}

// The first idle record that is big enough is also the tightest fit, because the list ascends by
// total. A request for 1021 bytes rounds up to 1024 and needs 1036 with the header. A reused
// record is not split and keeps its larger total.
[[maybe_unused]] void *long_malloc(int size)
{
    int total = (size + 3) / 4 * 4 + AP_LONG_HEADER;
    for (long_header *h = ap.long_list; h; h = h->link)
        if (!h->in_use && h->total >= total) {
            h->in_use = 1;
            ap.long_in_use++;
            ap.long_allocated++;
            return h + 1;
        }
    long_header *h = (long_header *)ap_system_alloc(total);
    memset(h, 0, total);
    h->total = total;
    h->cls = AP_LONG_CLASS;
    h->magic = AP_MAGIC;
    h->in_use = 1;
    // The new record goes in front of the first one of equal or greater total, which keeps the
    // order the search above depends on.
    long_header **at = &ap.long_list;
    while (*at && (*at)->total < total)
        at = &(*at)->link;
    h->link = *at;
    *at = h;
    ap.long_in_use++;
    ap.long_allocated++;
    ap.long_bytes += total;
    ap.long_ever = 1;
    return h + 1;
}

}  // namespace

// The 4 bytes added are the header: 12 bytes fit the 16-byte class, 13 need the 20-byte one, and
// 1021 is the first long size. The size table must ascend for the first match to be the smallest.
int ap_class_for(int size)
{
    for (int c = 0; c < AP_CLASS_COUNT; c++)
        if (size + 4 <= ap_record_size[c])
            return c;
    return AP_LONG_CLASS;
}

ap_class_counts ap_class_stats(int cls) { return ap.classes[cls].counts; }

void *ap_system_alloc(int size)
{
    void *p = nullptr;
    // Subtracting from the ceiling avoids overflow in the sum. Under the default of 10000000, a
    // request for 4000 passes while at most 9996000 bytes are taken. A size of zero or less leaves
    // p null and is reported like exhausted memory.
    if (size > 0 && ap.system_bytes <= ap.max_allowed - size)
        p = malloc(size);
    if (!p)
        cu_report(6, "mallocpkg", MSG_g163, 1);
    ap.system_bytes += size;
    return p;
}

// The block has no header and is not cleared, so it must not be given to ap_free or ap_alloc_size.
void *ap_malloc_permanent(int size)
{
    void *p = ap_system_alloc(size);
    ap.permanent_blocks++;
    ap.permanent_bytes += size;
    return p;
}

void ap_set_max_allowed_allocation(int bytes)
{
    if (bytes < 1) {
        char text[160];
        cu_sprintf(text, sizeof text, MSG_d001, bytes);
        misuse("ap_set_max_allowed_allocation", text);
    }
    // A ceiling below what is already taken releases nothing; it stops further system requests,
    // while records on the free lists are still served.
    ap.max_allowed = bytes;
}

#if AP_SYSTEM_MALLOC

// Each record carries a prefix linking it into the list of live records,
// so that records held until the end of the run stay reachable, as the
// package's own blocks do.
struct sys_prefix {
    sys_prefix *prev;
    sys_prefix *next;
    int         size;
    int         pad;
};
static_assert(sizeof(sys_prefix) == 16, "keeps the data 16-byte aligned");
static sys_prefix *sys_live;

void *ap_malloc(int size)
{
    if (size < 1)
        misuse("ap_malloc", MSG_d031);
    // calloc keeps the promise of zeroed records that the normal build makes.
    sys_prefix *p = (sys_prefix *)calloc(1, sizeof(sys_prefix) + (size_t)size);
    if (!p)
        cu_report(6, "mallocpkg", MSG_g163, 1);
    p->size = size;
    p->next = sys_live;
    if (sys_live)
        sys_live->prev = p;
    sys_live = p;
    return p + 1;
}

void ap_free(void *pointer)
{
    if (!pointer)
        return;
    sys_prefix *p = (sys_prefix *)pointer - 1;
    // A record without a predecessor is the head, so the start of the list has to move instead.
    if (p->prev)
        p->prev->next = p->next;
    else
        sys_live = p->next;
    if (p->next)
        p->next->prev = p->prev;
    free(p);
}

// Gives the exact size requested, where the normal build gives the full data capacity of the
// record.
int ap_alloc_size(void *pointer) { return ((sys_prefix *)pointer - 1)->size; }

int ap_long_total(void *pointer) { return 0; }

#else

void *ap_malloc(int size)
{
    if (size < 1)
        misuse("ap_malloc", MSG_d031);
    int cls = ap_class_for(size);
    if (cls == AP_LONG_CLASS)
        return long_malloc(size);
    class_rec &c = ap.classes[cls];
    if (!c.free_list)
        refill(cls);
    char *r = c.free_list;
    // The link must be read before the header is written, because both use the same four bytes.
    c.free_list = next_free(r);
    r[0] = (char)cls;
    r[1] = (char)AP_MAGIC;
    r[2] = 0;
    r[3] = 0;
    c.counts.in_use++;
    c.counts.allocated++;
    c.counts.requested += size;
    c.counts.free--;
    return r + 4;
}

void ap_free(void *pointer)
{
    if (!pointer)
        return;
    unsigned char *data = (unsigned char *)pointer;
    signed char cls = (signed char)data[-4];
    if (cls < 0 || cls > 14 || cls == 14)
        misuse("free", MSG_d015);
    if (cls == AP_LONG_CLASS) {
        long_header *h = find_long(pointer);
        if (!h)
            misuse("free", MSG_d015);
        if (h->magic != AP_MAGIC)
            misuse("free", MSG_d003);
        // A freed long record stays in the list, so a second free still finds its header, with
        // in_use clear.
        if (!h->in_use)
            misuse("free", MSG_d002);
        h->in_use = 0;
        memset(h + 1, 0, h->total - AP_LONG_HEADER);
        ap.long_in_use--;
        return;
    }
    if (data[-3] != AP_MAGIC)
        misuse("free", MSG_d003);
    class_rec &c = ap.classes[(int)cls];
    char *r = (char *)data - 4;
    // Clearing here lets ap_malloc hand the record out again without a memset; the link then
    // replaces the header.
    memset(data, 0, ap_record_size[(int)cls] - 4);
    set_next_free(r, c.free_list);
    c.free_list = r;
    c.counts.in_use--;
    c.counts.free++;
}

int ap_alloc_size(void *pointer)
{
    unsigned char *data = (unsigned char *)pointer;
    signed char cls = (signed char)data[-4];
    if (cls == AP_LONG_CLASS) {
        long_header *h = find_long(pointer);
        if (!h)
            misuse("ap_alloc_size", MSG_d015);
        return h->total - AP_LONG_HEADER;
    }
    if (cls < 0 || cls >= AP_CLASS_COUNT)
        misuse("ap_alloc_size", MSG_d015);
    return ap_record_size[(int)cls] - 4;
}

int ap_long_total(void *pointer)
{
    long_header *h = find_long(pointer);
    return h ? h->total : 0;
}

#endif

// Copies the whole capacity, which may exceed the size first asked for: in the normal build a
// 10-byte request has 12 data bytes, and asking for 12 leads to the same class again.
void *ap_duplicate(void *pointer)
{
    int size = ap_alloc_size(pointer);
    void *copy = ap_malloc(size);
    memcpy(copy, pointer, size);
    return copy;
}

void *cu_alloc(int size, const char *routine)
{
    void *p = ap_malloc(size);
    if (!p)
        cu_report(6, routine, MSG_g163, 1);
    return p;
}

void ap_print_statistics(FILE *stream, const char *title)
{
    cu_fprintf(stream, "\n\n %s\n", title);
    cu_fprintf(stream, " Memory Allocation Statistics:\n");
    cu_fprintf(stream, "       Record     Data     Number    Number    Number   Average \n");
    cu_fprintf(stream, "        Size      Size     In Use   Allocated  Free      Waste   \n");
    int in_use_bytes = 0;
    for (int c = 0; c < AP_CLASS_COUNT; c++) {
        const ap_class_counts &k = ap.classes[c].counts;
        int data = ap_record_size[c] - 4;
        // Average unused bytes per request: for 12 data bytes and requests of 10 and 12, (24 - 22)
        // / 2 gives 1. A class never used would divide by zero, hence the test.
        int waste = k.allocated ? (data * k.allocated - k.requested) / k.allocated : 0;
        cu_fprintf(stream, "%10d%10d%10d%10d%10d%10d\n", ap_record_size[c], data, k.in_use,
                   k.allocated, k.free, waste);
        in_use_bytes += ap_record_size[c] * k.in_use;
    }
    if (ap.long_ever) {
        cu_fprintf(stream, " Long Records:\n");
        cu_fprintf(stream, "       Record     Data     \n");
        cu_fprintf(stream, "        Size      Size     In Use   \n");
        for (long_header *h = ap.long_list; h; h = h->link) {
            cu_fprintf(stream, "  %10d%10d       %c\n", h->total, h->total - AP_LONG_HEADER,
                       h->in_use ? 'y' : 'n');
            in_use_bytes += h->total;
        }
    } else {
        cu_fprintf(stream, " No long records have been allocated.\n");
    }
    in_use_bytes += ap.permanent_bytes;
    cu_fprintf(stream, " Non-returnable blocks allocated: %d  Non-returnable space allocated: %d",
               ap.permanent_blocks, ap.permanent_bytes);
    cu_fprintf(stream, " Total Space In Use: %d Total Requested from UNIX: %d  Max Allowed: %d\n",
               in_use_bytes, ap.system_bytes, ap.max_allowed);
}
