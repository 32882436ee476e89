#include "edif/edif_tree.h"
#include "edif/pelto_program.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

// Tree records and texts come from bump arenas in large chunks: one for
// records, whose sizes are whole words, and one for texts, packed byte by
// byte. Most records are one to three words and most texts are short, so
// rounding either up would add a large share to the tree. Records are
// dropped all at once, after each form that is walked as it is read;
// texts stay, since the design records keep them.
typedef ne_arena arena;

ne_arena ne_records;
static arena &records = ne_records;
static arena texts;
static ne_rec *tree_root;

constexpr size_t ARENA_CHUNK = 1u << 20;
// The chain word and the chunk's size, padded so records stay aligned.
constexpr size_t ARENA_HEAD = (2 * sizeof(void *) + 7) & ~(size_t)7;

static size_t chunk_size(void *c) { return *(size_t *)((char *)c + sizeof(void *)); }

static void arena_new_chunk(arena *a, size_t n, size_t requested, int line)
{
    size_t chunk = (n > ARENA_CHUNK ? n : ARENA_CHUNK) + ARENA_HEAD;
    char *c = nullptr;
    // A spare chunk is taken when it is large enough; its memory is
    // already mapped and most likely still in the cache.
    if (a->spare && chunk_size(a->spare) >= chunk) {
        c = (char *)a->spare;
        a->spare = *(void **)c;
        chunk = chunk_size(c);
    } else {
        c = (char *)malloc(chunk);
    }
    if (!c) {
        pelto_log(LOG_FIRST, "ne out of memory line %d size %d\n", line, (int)requested);
        exit(1);
    }
    *(void **)c = a->chunks;
    *(size_t *)(c + sizeof(void *)) = chunk;
    a->chunks = c;
    a->next = c + ARENA_HEAD;
    a->left = chunk - ARENA_HEAD;
}

static inline char *arena_take(arena *a, size_t n, int line)
{
    if (n > a->left) arena_new_chunk(a, n, n, line);
    char *r = a->next;
    a->next += n;
    a->left -= n;
    return r;
}

// n bytes for a text, without alignment.
static char *arena_text(size_t n, int line) { return arena_take(&texts, n, line); }

void ne_reset_records()
{
    for (char *c = (char *)records.chunks; c;) {
        char *next = *(char **)c;
        *(void **)c = records.spare;
        records.spare = c;
        c = next;
    }
    records.chunks = nullptr;
    records.next = nullptr;
    records.left = 0;
    tree_root = nullptr;
}

void ne_release_records(void (*take)(void *chunk, size_t size))
{
    ne_reset_records();
    for (char *c = (char *)records.spare; c;) {
        char *next = *(char **)c;
        take(c, chunk_size(c));
        c = next;
    }
    records = arena{};
}

ne_rec *ne_record_new_chunk(int words, int line)
{
    // A chunk's records start at a word boundary and all are whole words.
    return (ne_rec *)arena_take(&records, (size_t)words * sizeof(ne_word), line);
}

char *ne_copy_text(const char *text)
{
    size_t n = strlen(text) + 1;
    char *d = arena_text(n, __LINE__);
    memcpy(d, text, n);
    return d;
}

char *ne_copy_text_n(const char *text, size_t length)
{
    char *d = arena_text(length + 1, __LINE__);
    memcpy(d, text, length);
    d[length] = 0;
    return d;
}

ne_rec *ne_make_integer(int32_t value, const char *text_if_overflow)
{
    ne_rec *r = ne_record(2, __LINE__);
    r[INT_VALUE].i = value;
    r[INT_TEXT].s = text_if_overflow ? ne_copy_text(text_if_overflow) : nullptr;
    return r;
}

void ne_set_root(ne_rec *edif) { tree_root = edif; }
ne_rec *ne_root() { return tree_root; }
