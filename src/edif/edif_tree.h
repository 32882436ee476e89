// EDIF parse tree: untagged records of 32-bit words. What a record is
// follows from where it hangs; choice records (pointer, kind) and element
// records (pointer, kind, next) carry the node kind where a position or a
// list may hold several constructs. Lists run in reverse text order.
#pragma once
#include <stddef.h>
#include <stdint.h>

union ne_word {
    void       *p;
    const char *s;
    int32_t     i;
};
static_assert(sizeof(void *) == 4 ? sizeof(ne_word) == 4 : true, "one word per field");

typedef ne_word ne_rec;   // a record is an array of words

enum ne_kind {
    NK_ARRAY = 1, NK_AUTHOR, NK_BOOLEANVALUE, NK_BOOLEAN, NK_CELL, NK_COMMENT, NK_CONTENTS,
    NK_DATAORIGIN, NK_DESIGNATOR, NK_DESIGN, NK_DIRECTION, NK_EXTERNAL, NK_E, NK_FALSE,
    NK_GLOBALPORTREF, NK_IDENTIFIER, NK_INSTANCEREF, NK_INSTANCE, NK_INTEGERTOKEN,
    NK_INTEGERVALUE, NK_INTEGER, NK_JOINED, NK_LIBRARY, NK_MEMBER, NK_MINOMAVALUE,
    NK_MINOMAX, NK_MNM, NK_MUSTJOIN, NK_NAMEDEF, NK_NAMEREF, NK_NAME, NK_NETBUNDLE, NK_NET,
    NK_NUMBERVALUE, NK_NUMBER, NK_OWNER, NK_PARAMETERASSIGN, NK_PARAMETER, NK_PORTBUNDLE,
    NK_PORTINSTANCE, NK_PORTLIST, NK_PORTNAMEREF, NK_PORTREF, NK_PORT, NK_PROGRAM,
    NK_PROPERTY, NK_RENAME, NK_SCALE, NK_STATUS, NK_STRINGTOKEN, NK_STRINGVALUE, NK_STRING,
    NK_TRUE, NK_TYPEDVALUE, NK_UNCONSTRAINED, NK_UNDEFINED, NK_UNIT, NK_UNUSED,
    NK_VALUENAMEREF, NK_VIEWLIST, NK_VIEWREF, NK_VIEW, NK_WEAKJOINED, NK_WRITTEN,
};
static_assert(NK_CELL == 5 && NK_IDENTIFIER == 16 && NK_NAME == 31 && NK_RENAME == 47);
static_assert(NK_STATUS == 49 && NK_STRINGVALUE == 51 && NK_WRITTEN == 64);

// Carrier fields.
enum { CH_PTR = 0, CH_KIND = 1 };
enum { EL_PTR = 0, EL_KIND = 1, EL_NEXT = 2 };

// Integer leaves hold the value and, for a text beyond 32 bits, the text.
enum { INT_VALUE = 0, INT_TEXT = 1 };

// The records' bump arena; records are taken in line, a new chunk out of line.
struct ne_arena {
    char  *next;
    size_t left;
    void  *chunks;   // chain of every chunk in use, through its first word
    void  *spare;    // chunks given back by ne_reset_records, for reuse
};
extern ne_arena ne_records;
ne_rec *ne_record_new_chunk(int words, int line);

// Not cleared; exits on failure.
inline ne_rec *ne_record(int words, int line)
{
    size_t n = (size_t)words * sizeof(ne_word);
    if (n > ne_records.left) return ne_record_new_chunk(words, line);
    ne_rec *r = (ne_rec *)ne_records.next;
    ne_records.next += n;
    ne_records.left -= n;
    return r;
}
inline ne_rec *ne_make1(int line, void *a)
{
    ne_rec *r = ne_record(1, line);
    r[0].p = a;
    return r;
}
inline ne_rec *ne_make2(int line, void *a, void *b)
{
    ne_rec *r = ne_record(2, line);
    r[0].p = a; r[1].p = b;
    return r;
}
inline ne_rec *ne_make3(int line, void *a, void *b, void *c)
{
    ne_rec *r = ne_record(3, line);
    r[0].p = a; r[1].p = b; r[2].p = c;
    return r;
}
inline ne_rec *ne_make4(int line, void *a, void *b, void *c, void *d)
{
    ne_rec *r = ne_record(4, line);
    r[0].p = a; r[1].p = b; r[2].p = c; r[3].p = d;
    return r;
}
inline ne_rec *ne_make5(int line, void *a, void *b, void *c, void *d, void *e)
{
    ne_rec *r = ne_record(5, line);
    r[0].p = a; r[1].p = b; r[2].p = c; r[3].p = d; r[4].p = e;
    return r;
}
inline ne_rec *ne_make_choice(void *rec, int kind)
{
    ne_rec *r = ne_record(2, __LINE__);
    r[CH_PTR].p = rec;
    r[CH_KIND].i = kind;
    return r;
}
inline ne_rec *ne_make_element(void *rec, int kind)
{
    ne_rec *r = ne_record(3, __LINE__);
    r[EL_PTR].p = rec;
    r[EL_KIND].i = kind;
    r[EL_NEXT].p = nullptr;
    return r;
}
inline ne_rec *ne_prepend(ne_rec *element, ne_rec *list)
{
    element[EL_NEXT].p = list;
    return element;
}
inline ne_rec *ne_make_text(const char *text)
{
    ne_rec *r = ne_record(1, __LINE__);
    r[0].s = text;
    return r;
}
inline ne_rec *ne_make_mark()
{
    ne_rec *r = ne_record(1, __LINE__);
    r[0].i = 1;
    return r;
}
ne_rec *ne_make_integer(int32_t value, const char *text_if_overflow);
char   *ne_copy_text(const char *text);
char   *ne_copy_text_n(const char *text, size_t length);   // length without the ending zero

void    ne_set_root(ne_rec *edif);
ne_rec *ne_root();
// The tree's records are dropped (not its texts, which the design records
// keep) and their memory serves the records of the next forms read.
void    ne_reset_records();
// Once the file has been read, the memory of the tree's records is handed
// to take, chunk by chunk, and the tree is gone.
void    ne_release_records(void (*take)(void *chunk, size_t size));

// Accessors for the common carrier fields.
inline ne_rec *ne_ptr(ne_rec *r, int f) { return r ? (ne_rec *)r[f].p : nullptr; }
inline int     ne_kind(ne_rec *carrier) { return carrier ? carrier[CH_KIND].i : 0; }
