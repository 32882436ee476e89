#include "edif/design_records.h"
#include "edif/pelto_program.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Records live until the program ends, so they come from a bump arena.
static char    *rec_next;
static unsigned rec_left;
static void    *rec_chunks;   // chain of every chunk, through its first word

void *rec_alloc(unsigned size, int line)
{
    size = (size + 7) & ~7u;
    if (size > rec_left) {
        unsigned chunk = (size > (1u << 20) ? size : (1u << 20)) + 8;
        char *c = (char *)calloc(1, chunk);
        if (!c) {
            pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, line);
            exit(1);
        }
        *(void **)c = rec_chunks;
        rec_chunks = c;
        rec_next = c + 8;
        rec_left = chunk - 8;
    }
    void *r = rec_next;
    rec_next += size;
    rec_left -= size;
    return r;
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

int parse_bus_range(const char *text, char **base, int *msb, int *lsb, char *open, char *close)
{
    if (!text) return 0;
    const char *p = text;
    while (*p && !is_open_bracket(*p)) p++;
    if (!*p) return 0;
    const char *ob = p;
    while (*p && !(*p >= '0' && *p <= '9')) p++;
    int a, b;
    if (!read_number(p, &a)) return 0;
    while (*p && !(*p >= '0' && *p <= '9')) p++;
    if (!read_number(p, &b)) return 0;
    while (*p && !is_close_bracket(*p)) p++;
    if (!*p) return 0;
    size_t n = (size_t)(ob - text);
    char *bs = (char *)malloc(n + 1);
    if (!bs) return 0;
    memcpy(bs, text, n);
    bs[n] = 0;
    *base = bs;
    *msb = a;
    *lsb = b;
    *open = *ob;
    *close = *p;
    return 1;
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
        snprintf(nm, blen + 16, "%s%c%lld%c", b, open, index, close);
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
