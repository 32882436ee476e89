/*
 * Supplies the prefixed message output, the allocating path of the integer stack, the doubly
 * linked lists, the range groups and the string helpers. Calls that add to or join lists answer
 * the list to go on with, so the caller stores the answer in place of its old pointer. The field
 * accessors accept a null object and warn about it. Strings made here come from malloc and are
 * released with free.
 */
#include "edif/support.h"
#include "edif/pelto_program.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The message is formatted first and then printed through %s, so a percent sign in the finished
// text is not read as a format again. The flush puts each message out at once, which keeps stdout
// and stderr text in call order on a shared terminal.
static void write_prefixed(FILE *f, const char *prefix, const char *fmt, va_list ap)
{
    char text[1025];
    vsnprintf(text, sizeof text, fmt, ap);
    fprintf(f, "%s%s", prefix, text);
    fflush(f);
}

void msg_information(const char *fmt, ...)
{
    va_list ap; va_start(ap, fmt); write_prefixed(stdout, "-i- ", fmt, ap); va_end(ap);
}
void msg_warning(const char *fmt, ...)
{
    va_list ap; va_start(ap, fmt); write_prefixed(stdout, "*WARNING* ", fmt, ap); va_end(ap);
}
void msg_error(const char *fmt, ...)
{
    va_list ap; va_start(ap, fmt); write_prefixed(stderr, "*ERROR* ", fmt, ap); va_end(ap);
}
void msg_fatal(const char *fmt, ...)
{
    va_list ap; va_start(ap, fmt); write_prefixed(stderr, "-FATAL- ", fmt, ap); va_end(ap);
    exit(255);
}
void msg_internal(const char *fmt, ...)
{
    va_list ap; va_start(ap, fmt); write_prefixed(stderr, "-INTERNAL- ", fmt, ap); va_end(ap);
    exit(255);
}

int_stack *stack_spare_nodes;

// Reached from stack_push when the spare chain is empty. The node later goes to that chain through
// stack_pop, not back to malloc.
int_stack *stack_push_new(int_stack *top, int value)
{
    int_stack *n = (int_stack *)malloc(sizeof *n);
    if (!n) {
        pelto_log(LOG_FIRST, "Out of memory in file: %s at line: %d \n", __FILE__, __LINE__);
        exit(1);
    }
    n->value = value;
    n->below = top;
    return n;
}

Element *element_new(void *data)
{
    Element *e = (Element *)calloc(1, sizeof *e);
    if (e) e->data = data;
    return e;
}

// A null e gives an empty list. The links of e are not touched, so e must come in unlinked.
List *list_new(Element *e)
{
    List *l = (List *)calloc(1, sizeof *l);
    if (l) { l->first = e; l->last = e; }
    return l;
}

// Makes e the only element of l, or of a new list when l is null.
static List *list_only(List *l, Element *e)
{
    if (l) { l->first = l->last = e; e->prev = e->next = nullptr; return l; }
    return list_new(e);
}

// For a null l the answer is a list made here, otherwise it is l itself.
List *list_add_end(List *l, Element *e)
{
    if (!l || !l->first)
        return list_only(l, e);
    e->prev = l->last; e->next = nullptr;
    l->last->next = e;
    l->last = e;
    return l;
}

List *list_add_front(List *l, Element *e)
{
    if (!l || !l->first)
        return list_only(l, e);
    e->next = l->first; e->prev = nullptr;
    l->first->prev = e;
    l->first = e;
    return l;
}

// The elements of b move to a and the header of b is freed, so b must not be used afterwards. If
// one list is null or empty, the other is answered and no header is freed.
List *list_join(List *a, List *b)
{
    if (!a || !a->first) return b;
    if (!b || !b->first) return a;
    a->last->next = b->first;
    b->first->prev = a->last;
    a->last = b->last;
    free(b);
    return a;
}

void element_free(Element *e, data_free_fn f)
{
    if (!e) return;
    if (f) f(e->data);
    free(e);
}

void list_free(List *l, data_free_fn f)
{
    if (!l) return;
    Element *e = l->first;
    while (e) { Element *n = e->next; element_free(e, f); e = n; }
    free(l);
}

// A null object gives a warning and the zero value of the result type: a null pointer or 0.
#define GETTER(T, R, obj, fld, what, kind)                                    \
    R obj##_get_##fld(T *x) {                                                 \
        if (!x) { msg_warning("get " #fld " field from NULL " kind " structure\n"); return {}; } \
        return x->what; }
#define SETTER(T, V, obj, fld, what, kind)                                    \
    void obj##_set_##fld(T *x, V v) {                                         \
        if (!x) { msg_warning("set " #fld " field in NULL " kind " structure\n"); return; } \
        x->what = v; }

GETTER(Element, Element *, element, prev, prev, "Element")
SETTER(Element, Element *, element, prev, prev, "Element")
GETTER(Element, Element *, element, next, next, "Element")
SETTER(Element, Element *, element, next, next, "Element")
GETTER(Element, void *, element, data, data, "Element")
SETTER(Element, void *, element, data, data, "Element")
GETTER(List, Element *, list, first, first, "List")
SETTER(List, Element *, list, first, first, "List")
GETTER(List, Element *, list, last, last, "List")
SETTER(List, Element *, list, last, last, "List")

Group *group_new(const char *base, int lower, int upper)
{
    Group *g = (Group *)calloc(1, sizeof *g);
    if (!g) return nullptr;
    g->base = base ? str_dup(base) : nullptr;
    g->lower = lower;
    g->upper = upper;
    return g;
}

void group_free(Group *g)
{
    if (!g) return;
    free(g->base);
    free(g);
}

const char *group_get_base(Group *g)
{
    if (!g) { msg_warning("get base field from NULL Group structure\n"); return nullptr; }
    return g->base;
}
void group_set_base(Group *g, const char *base)
{
    if (!g) { msg_warning("set base field in NULL Group structure\n"); return; }
    // The old name goes before the new one is copied, so base must not be the string
    // group_get_base gave for this same group.
    free(g->base);
    g->base = base ? str_dup(base) : nullptr;
}
GETTER(Group, int, group, lower, lower, "Group")
SETTER(Group, int, group, lower, lower, "Group")
GETTER(Group, int, group, upper, upper, "Group")
SETTER(Group, int, group, upper, upper, "Group")

char *str_dup(const char *s)
{
    if (!s) return nullptr;
    size_t n = strlen(s) + 1;
    char *d = (char *)malloc(n);
    if (d) memcpy(d, s, n);
    return d;
}

char *str_join(const char *a, const char *b)
{
    if (!a) a = "";
    if (!b) b = "";
    size_t na = strlen(a), nb = strlen(b);
    char *d = (char *)malloc(na + nb + 1);
    if (!d) return nullptr;
    memcpy(d, a, na);
    memcpy(d + na, b, nb + 1);
    return d;
}

// A minus sign counts as a place: -120 gives 4. The value is widened first because the negated
// smallest int does not fit an int.
int str_digit_count(int v)
{
    int n = 1;
    long long x = v;
    if (x < 0) { n++; x = -x; }
    while (x >= 10) { x /= 10; n++; }
    return n;
}

char *put_decimal(char *out, long long v)
{
    // Negating in unsigned arithmetic also covers the smallest long long. The digits come out last
    // first and are written back in reverse: -305 fills the buffer with 5, 0, 3 and puts out
    // "-305".
    unsigned long long u = v < 0 ? 0ull - (unsigned long long)v : (unsigned long long)v;
    char digits[20];
    int n = 0;
    if (u <= 0xFFFFFFFFull) {
        // Most values (element indexes, integer properties) fit in 32 bits,
        // whose divisions are much cheaper on this machine.
        unsigned w = (unsigned)u;
        do {
            digits[n++] = (char)('0' + w % 10);
            w /= 10;
        } while (w);
    } else {
        do {
            digits[n++] = (char)('0' + u % 10);
            u /= 10;
        } while (u);
    }
    if (v < 0) *out++ = '-';
    while (n) *out++ = digits[--n];
    return out;
}

char *str_from_int(int v)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%d", v);
    return str_dup(buf);
}

int str_is_digits(const char *s)
{
    if (!s || !*s) return 0;
    for (; *s; s++)
        if (*s < '0' || *s > '9') return 0;
    return 1;
}

// An empty sought matches at the start of text. The loop ends once the rest of text is shorter
// than sought.
const char *str_find(const char *text, const char *sought)
{
    if (!text || !sought) return nullptr;
    size_t n = strlen(sought);
    for (const char *p = text; strlen(p) >= n; p++)
        if (strncmp(p, sought, n) == 0) return p;
    return nullptr;
}

int is_file_name_char(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '$' || c == '_' || c == '-' || c == '.';
}
