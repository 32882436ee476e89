#include "edif/design_records.h"
#include "edif/pelto_program.h"
#include "edif/support.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Records live until the program ends, so they come from a bump arena.
// They hold words and pointers only, so a pointer's size aligns them.
rec_arena    rec_records;
static void *rec_chunks;   // chain of every chunk, through its first word

// Memory given to the arena for later chunks (such as the parse tree's
// records once the design is built), each with its chain word and size
// in front; it is cleared when it is taken.
struct spare_chunk {
    spare_chunk *next;
    size_t       size;
};
static spare_chunk *rec_spare;

void rec_add_chunk(void *chunk, size_t size)
{
    if (!chunk || size < sizeof(spare_chunk) + 64) return;
    spare_chunk *c = (spare_chunk *)chunk;
    c->next = rec_spare;
    c->size = size;
    rec_spare = c;
}

// A record of size bytes (already rounded) from a fresh chunk, which then
// serves the records after it.
void *rec_alloc_new_chunk(unsigned size, int line)
{
    char *c = nullptr;
    size_t chunk = 0;
    if (rec_spare && rec_spare->size >= (size_t)size + 8) {
        chunk = rec_spare->size;
        c = (char *)rec_spare;
        rec_spare = rec_spare->next;
        memset(c, 0, chunk);
    } else {
        chunk = (size_t)(size > (1u << 20) ? size : (1u << 20)) + 8;
        c = (char *)calloc(1, chunk);
    }
    if (!c) {
        pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, line);
        exit(1);
    }
    *(void **)c = rec_chunks;
    rec_chunks = c;
    rec_records.next = c + 8 + size;
    rec_records.left = (unsigned)(chunk - 8 - size);
    return c + 8;
}

static void *block_alloc(size_t count, size_t size, int line)
{
    void *b = calloc(count, size);
    if (!b) {
        pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, line);
        exit(1);
    }
    return b;
}

static int is_open_bracket(char c) { return c == '[' || c == '<' || c == '{' || c == '('; }
static int is_close_bracket(char c) { return c == ']' || c == '>' || c == '}' || c == ')'; }

static int read_number(const char *&p, int *out)
{
    long long v = 0;
    const char *s = p;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + (*p - '0');
        if (v > 2147483647LL) return 0;
        p++;
    }
    if (p == s) return 0;
    *out = (int)v;
    return 1;
}

// The range of one bracket group: from its opening bracket, up to the first
// digit, a digit run, up to the next digit, a digit run, up to the next
// closing bracket. p moves to the closing bracket.
static int read_group_range(const char *&p, int *msb, int *lsb)
{
    while (*p && !(*p >= '0' && *p <= '9')) p++;
    if (!read_number(p, msb)) return 0;
    while (*p && !(*p >= '0' && *p <= '9')) p++;
    if (!read_number(p, lsb)) return 0;
    while (*p && !is_close_bracket(*p)) p++;
    return *p != 0;
}

// A group whose whole contents are two digit runs with a separator between
// them, such as "[3:0]" or "<5,2>"; the group opens at p. On success p is
// at its closing bracket.
static int is_range_group(const char *p, int *msb, int *lsb, const char **close)
{
    const char *q = p + 1;
    if (!(*q >= '0' && *q <= '9')) return 0;
    if (!read_number(q, msb)) return 0;
    const char *sep = q;
    while (*q && !(*q >= '0' && *q <= '9') && !is_open_bracket(*q) && !is_close_bracket(*q)) q++;
    if (q == sep) return 0;
    if (!read_number(q, lsb)) return 0;
    if (!is_close_bracket(*q)) return 0;
    *close = q;
    return 1;
}

// The last bracket group of text when it holds more than one, else null:
// a group runs from an opening bracket to the next closing one.
static const char *last_of_several_groups(const char *text)
{
    int groups = 0;
    const char *last = nullptr;
    for (const char *p = text; *p; p++) {
        if (!is_open_bracket(*p)) continue;
        const char *q = p + 1;
        while (*q && !is_close_bracket(*q)) q++;
        if (!*q) break;
        groups++;
        last = p;
        p = q;
    }
    return groups > 1 ? last : nullptr;
}

int parse_bus_range(const char *text, char **base, int *msb, int *lsb, char *open, char *close)
{
    if (!text) return 0;
    const char *ob = nullptr, *cb = nullptr;
    int a, b;
    // A rename of several groups (an element of a two-dimensional array,
    // a field of a record port) keeps everything in front of its last group
    // as the base, so that the elements stay apart from those of other
    // arrays that share the first part. When the last group is no range,
    // the first group decides, as for a rename of one group.
    const char *last = last_of_several_groups(text);
    if (last && is_range_group(last, &a, &b, &cb)) {
        ob = last;
    } else {
        const char *p = text;
        while (*p && !is_open_bracket(*p)) p++;
        if (!*p) return 0;
        ob = p;
        if (!read_group_range(p, &a, &b)) return 0;
        cb = p;
    }
    size_t n = (size_t)(ob - text);
    char *bs = (char *)malloc(n + 1);
    if (!bs) return 0;
    memcpy(bs, text, n);
    bs[n] = 0;
    *base = bs;
    *msb = a;
    *lsb = b;
    *open = *ob;
    *close = *cb;
    return 1;
}

// 1 when the rename's range was read from the last of several groups.
static int range_from_last_group(const char *text)
{
    const char *last = last_of_several_groups(text);
    int a, b;
    const char *cb;
    return last && is_range_group(last, &a, &b, &cb);
}

// Arrays larger than this cannot come from a real netlist and would only
// exhaust memory.
constexpr int MAX_ARRAY_SIZE = 1 << 24;

template <class T>
static T *expand(T *r, const char *kind)
{
    int size = r->array ? r->array->size : 0;
    if (size <= 0 || size > MAX_ARRAY_SIZE) {
        pelto_log(LOG_BOTH, "Error: array %s has the size %d, outside 1 to %d\n",
                  r->name ? r->name : "", size, MAX_ARRAY_SIZE);
        pelto_log(LOG_BOTH, "Bad EDIF input file!\n");
        exit(1);
    }
    T *blk = (T *)block_alloc((size_t)size, sizeof(T), __LINE__);
    char *base = nullptr;
    int msb = 0, lsb = 0, have_range = 0;
    char open = '_', close = '_';
    if (r->rename) {
        have_range = parse_bus_range(r->rename, &base, &msb, &lsb, &open, &close);
        // A range taken from the last of several groups must give exactly
        // the array's elements; any other reading would name elements that
        // are not there.
        if (have_range && range_from_last_group(r->rename) &&
            (long long)(msb > lsb ? msb - lsb : lsb - msb) + 1 != size) {
            free(base);
            base = nullptr;
            have_range = 0;
            open = close = '_';
        }
        if (!have_range)
            pelto_log(LOG_FIRST, "Failed to extract_bus_info for %s from %s, using edif name %s.\n",
                      kind, r->rename, r->name ? r->name : "");
    }
    if (!have_range) {
        msb = size - 1;
        lsb = 0;
    }
    const char *b = base ? base : (r->name ? r->name : "");
    size_t blen = strlen(b);
    for (int p = 0; p < size; p++) {
        long long index = msb > lsb ? (long long)msb - p : (long long)msb + p;
        T *e = &blk[p];
        *e = *r;
        char *nm = (char *)rec_alloc((unsigned)(blen + 16), __LINE__);
        memcpy(nm, b, blen);
        char *q = nm + blen;
        *q++ = open;
        q = put_decimal(q, index);
        *q++ = close;
        *q = 0;
        e->rename = nm;
        e->position = p;
        e->next = p + 1 < size ? &blk[p + 1] : nullptr;
    }
    free(base);
    // The carrying record came from the arena; it is simply left unused.
    return blk;
}

instance_rec *extract_bus_info(instance_rec *r) { return expand(r, "inst"); }
net_rec *extract_bus_info(net_rec *r)
{
    net_rec *b = expand(r, "net");
    for (net_rec *e = b; e; e = e->next) e->expanded = 1;
    return b;
}
port_rec     *extract_bus_info(port_rec *r)     { return expand(r, "port"); }
