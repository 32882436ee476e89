#include "kernel/load/elab/design_list.h"

#include "kernel/util/callback_lists.h"
#include "shared/base/pools.h"

#include <cstdlib>
#include <cstring>

design_list_entry *design_list;

// The list is design state: it lives in the kernel's pools, so that a
// checkpoint carries it.
static char *copy_or(const char *text, const char *none)
{
    if (!text)
        return none ? mem_strdup(none) : nullptr;
    return mem_strdup(text);
}

static void clear_at_quit(void *, void *) { design_list_clear(); }
static int quit_registered;

design_list_entry *design_list_add(const char *library, const char *primary, const char *secondary)
{
    if (!quit_registered) {
        quit_registered = 1;
        cb_list_add(&cb_quit, clear_at_quit, nullptr);
    }
    design_list_entry *e = (design_list_entry *)mem_zalloc(sizeof *e);
    e->library = copy_or(library, "<null>");
    e->primary = copy_or(primary, "<null>");
    e->secondary = copy_or(secondary, nullptr);
    e->next = design_list;
    design_list = e;
    return e;
}

void design_list_free_entry(design_list_entry *e)
{
    mem_free(e->library);
    mem_free(e->primary);
    mem_free(e->secondary);
    mem_free(e);
}

void design_list_clear(void)
{
    while (design_list) {
        design_list_entry *next = design_list->next;
        design_list_free_entry(design_list);
        design_list = next;
    }
}

unsigned design_list_digest_saved;

static unsigned digest_text(unsigned h, const char *text)
{
    for (const char *p = text ? text : ""; ; p++) {
        h = (h ^ (unsigned char)*p) * 16777619u;
        if (!*p)
            return h;
    }
}

unsigned design_list_digest(void)
{
    if (!design_list)
        return 0;
    unsigned h = 2166136261u;
    for (design_list_entry *e = design_list; e; e = e->next) {
        h = digest_text(h, e->library);
        h = digest_text(h, e->primary);
        h = digest_text(h, e->secondary);
    }
    return h ? h : 1;
}

int design_list_two_word_form(unit_kind_fn kind_of)
{
    design_list_entry *a = design_list;
    if (!a || !a->next)
        return 0;
    design_list_entry *b = a->next;
    if (a->secondary || b->secondary || strcmp(a->library, b->library) != 0)
        return 0;
    int first = kind_of(a->library, a->primary, nullptr);
    if (first != 'E' && first != 'v')
        return 0;
    if (kind_of(a->library, b->primary, nullptr))
        return 0;
    int second = kind_of(a->library, a->primary, b->primary);
    if (second != 'A' && second != 'q')
        return 0;
    a->secondary = b->primary;
    b->primary = nullptr;
    a->next = b->next;
    design_list_free_entry(b);
    return 1;
}
