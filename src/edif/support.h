// Small general packages of the converter: prefixed messages, linked
// integer stacks, doubly linked lists, range groups and string helpers.
#pragma once
#include <stdarg.h>
#include <stdint.h>

// Prefixed message routines; each formats at most 1024 characters and adds
// no line end. fatal and internal end the program with exit code 255.
void msg_information(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void msg_warning(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void msg_error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void msg_fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void msg_internal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Linked stack of integers; the stack is a pointer to its top node.
struct int_stack {
    int        value;
    int_stack *below;
};
// Popped nodes wait on a spare chain for the next push, so pushes and pops
// in a walk allocate nothing once the stack has been as deep before.
extern int_stack *stack_spare_nodes;
int_stack *stack_push_new(int_stack *top, int value);
inline int_stack *stack_push(int_stack *top, int value)
{
    int_stack *n = stack_spare_nodes;
    if (!n) return stack_push_new(top, value);
    stack_spare_nodes = n->below;
    n->value = value;
    n->below = top;
    return n;
}
// Releases the top node and answers the one below.
inline int_stack *stack_pop(int_stack *top)
{
    if (!top) return nullptr;
    int_stack *below = top->below;
    top->below = stack_spare_nodes;
    stack_spare_nodes = top;
    return below;
}

// Doubly linked lists of untyped data.
struct Element {
    Element *prev;
    Element *next;
    void    *data;
};
struct List {
    Element *first;
    Element *last;
};
typedef void (*data_free_fn)(void *);

List    *list_new(Element *e);
List    *list_add_end(List *l, Element *e);
List    *list_add_front(List *l, Element *e);
List    *list_join(List *a, List *b);
Element *element_new(void *data);
void     element_free(Element *e, data_free_fn f);
void     list_free(List *l, data_free_fn f);
Element *element_get_prev(Element *e);
void     element_set_prev(Element *e, Element *v);
Element *element_get_next(Element *e);
void     element_set_next(Element *e, Element *v);
void    *element_get_data(Element *e);
void     element_set_data(Element *e, void *v);
Element *list_get_first(List *l);
void     list_set_first(List *l, Element *v);
Element *list_get_last(List *l);
void     list_set_last(List *l, Element *v);

// A bus range group; GROUP_NO_INDEX in lower and upper marks a scalar.
constexpr int GROUP_NO_INDEX = 2147483646;
struct Group {
    char *base;
    int   lower;
    int   upper;
};
Group      *group_new(const char *base, int lower, int upper);
void        group_free(Group *g);
const char *group_get_base(Group *g);
void        group_set_base(Group *g, const char *base);
int         group_get_lower(Group *g);
void        group_set_lower(Group *g, int v);
int         group_get_upper(Group *g);
void        group_set_upper(Group *g, int v);

// String helpers.
char       *str_dup(const char *s);
char       *str_join(const char *a, const char *b);
int         str_digit_count(int v);
char       *str_from_int(int v);
// Writes v in decimal at out, without a terminating zero; answers the
// position after the digits (at most 20 characters are written).
char       *put_decimal(char *out, long long v);
int         str_is_digits(const char *s);
const char *str_find(const char *text, const char *sought);
int         is_file_name_char(int c);
