/*
 * Writes a block of name, pins and matching properties for the component cells of one design, and
 * removes the file again if no block was written. write_component_file first takes the library
 * cells that qualify by their own name or properties, then instance_scan walks down from the top
 * cell for instances that carry such properties themselves. Both routes end in write_definition,
 * which uses the shared stream and count and sets the cell's written mark. The walk skips marked
 * cells, so the library loop has to run before it.
 */
#include "edif/mgi_writer.h"
#include "edif/hash_table.h"
#include "edif/netlist_writer.h"
#include "edif/pelto_program.h"
#include "edif/support.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static FILE *out;
static int   definition_count;

static const char *dn(const char *name, const char *rename)
{
    // The rename wins over the name, and two nulls give an empty text, so callers can print or
    // compare the result without a test.
    return rename ? rename : (name ? name : "");
}

[[noreturn]] static void out_of_memory(int line)
{
    pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, line);
    exit(1);
}

static inline char upper_ascii(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }

// name, upper-cased, starts with prefix (compared as given).
static int has_prefix(const char *name, const char *prefix)
{
    if (!name) name = "";
    // A name shorter than the prefix stops the loop at its ending zero, which differs from the
    // prefix character, so nothing past the end is read.
    for (; *prefix; prefix++, name++)
        if (upper_ascii(*name) != *prefix) return 0;
    return 1;
}

// name, upper-cased, holds key (compared as given).
static int has_key(const char *name, const char *key)
{
    if (!name) name = "";
    for (const char *s = name;; s++) {
        const char *a = s, *k = key;
        while (*k && upper_ascii(*a) == *k) a++, k++;
        // Tested before the end of the name, so a key that closes the name is still found: with
        // key VELK, ABVELK matches from its third character.
        if (!*k) return 1;
        if (!*s) return 0;
    }
}

int is_component_property(property_rec *p)
{
    return has_prefix(dn(p->name, p->rename), mgi_property_prefix);
}

static int has_component_property(property_rec *list)
{
    for (property_rec *p = list; p; p = p->next)
        if (is_component_property(p)) return 1;
    return 0;
}

int is_component_cell(cell_rec *c)
{
    const char *n = dn(c->name, c->rename);
    // One of the three signs is enough. Only the cell's own properties count here; those of an
    // instance are looked at in instance_scan.
    return has_prefix(n, mgi_cell_prefix) || has_key(n, mgi_key) || has_component_property(c->properties);
}

static int read_int(const char *s, int *v)
{
    char *end;
    long x = strtol(s, &end, 10);
    // strtol leaves end at the start when it finds no number; *v is then untouched and
    // split_pin_name puts 0 in its place.
    if (end == s) return 0;
    *v = (int)x;
    return 1;
}

int split_pin_name(const char *name, char **base, int *lower, int *upper)
{
    // The bracket kinds are tried in this order, and for each the last opening bracket counts, so
    // A[1][2] gives base A[1] and index 2. The bounds come out sorted: D[7:0] gives D with lower 0
    // and upper 7. The base is allocated for plain names too, and the caller frees it.
    static const char pairs[3][2] = {{'[', ']'}, {'(', ')'}, {'<', '>'}};
    for (int k = 0; k < 3; k++) {
        const char *ob = strrchr(name, pairs[k][0]);
        if (!ob) continue;
        const char *colon = strchr(ob + 1, ':');
        const char *cb = colon ? strchr(colon + 1, pairs[k][1]) : strchr(ob + 1, pairs[k][1]);
        if (!cb) continue;
        int a = 0, b = 0;
        if (!read_int(ob + 1, &a)) a = 0;
        if (colon) {
            if (!read_int(colon + 1, &b)) b = 0;
        } else {
            b = a;
        }
        size_t n = (size_t)(ob - name);
        char *bs = (char *)malloc(n + 1);
        if (!bs) out_of_memory(__LINE__);
        memcpy(bs, name, n);
        bs[n] = 0;
        *base = bs;
        *lower = a < b ? a : b;
        *upper = a < b ? b : a;
        return 1;
    }
    *base = str_dup(name);
    if (!*base) out_of_memory(__LINE__);
    *lower = *upper = GROUP_NO_INDEX;
    return 0;
}

static void free_group(void *g) { group_free((Group *)g); }

static List *add_group(List *groups, Group *g)
{
    Element *e = element_new(g);
    if (!e) out_of_memory(__LINE__);
    List *l = list_add_end(groups, e);
    if (!l) out_of_memory(__LINE__);
    return l;
}

static void write_pins(cell_rec *c)
{
    // Groups are collected first and printed afterwards, in the order in which their names first
    // appeared. D[0], D[3] and D[1] share one group with bounds 0 and 3, printed as D[3:0];
    // numbers in between are covered even if no port has them.
    Hash_Table *table = Hash_Create(251, nullptr, nullptr);
    if (!table) out_of_memory(__LINE__);
    List *groups = nullptr;
    for (port_rec *p = c->ports; p; p = p->next) {
        char *base;
        int lo, hi;
        split_pin_name(dn(p->name, p->rename), &base, &lo, &hi);
        Group *g = group_new(base, lo, hi);
        free(base);
        if (!g || !g->base) out_of_memory(__LINE__);
        // Plain pins bypass the table, so they are not merged and each keeps its own line.
        if (lo == GROUP_NO_INDEX) {
            groups = add_group(groups, g);
            continue;
        }
        Group *old = (Group *)Hash_Find(table, g->base);
        if (!old) {
            groups = add_group(groups, g);
            // The list owns the group; the table only serves to find it again by its base.
            Hash_Put(table, g->base, g);
            continue;
        }
        if (lo < old->lower) old->lower = lo;
        if (hi < old->lower) old->lower = hi;
        if (hi > old->upper) old->upper = hi;
        if (lo > old->upper) old->upper = lo;
        group_free(g);
    }
    for (Element *e = groups ? groups->first : nullptr; e; e = e->next) {
        Group *g = (Group *)e->data;
        if (g->lower == GROUP_NO_INDEX) fprintf(out, "PIN %s\n", g->base);
        else if (g->lower == g->upper) fprintf(out, "PIN %s[%d]\n", g->base, g->lower);
        else fprintf(out, "PIN %s[%d:%d]\n", g->base, g->upper, g->lower);
    }
    list_free(groups, free_group);
    Hash_Destroy(table, nullptr, nullptr);
}

static void write_props(property_rec *list)
{
    for (property_rec *p = list; p; p = p->next)
        if (is_component_property(p))
            fprintf(out, "LPMPROP %s %s\n", dn(p->name, p->rename), p->value ? p->value : "");
}

// One component definition block with the given properties; marks the
// cell as written.
static void write_definition(cell_rec *c, property_rec *props)
{
    // Only real definitions are counted, while the written mark is also set on cells that
    // instance_scan merely passed through.
    definition_count++;
    c->written = 1;
    fprintf(out, "COMPNAME %s\n", dn(c->name, c->rename));
    write_pins(c);
    write_props(props);
    fprintf(out, "END\n\n");
}

static void cell_definition(cell_rec *c)
{
    pelto_log(LOG_BOTH, "Component definition %s\n", dn(c->name, c->rename));
    write_definition(c, c->properties);
}

static void instance_definition(instance_rec *in, cell_rec *c)
{
    pelto_log(LOG_BOTH, "Component definition %s for instance %s\n", dn(c->name, c->rename),
              dn(in->name, in->rename));
    // The block has the cell's name and pins but the instance's properties.
    write_definition(c, in->properties);
}

// Depth first over the instances; an explicit stack keeps deep
// hierarchies off the call stack.
static void instance_scan(cell_rec *top)
{
    // Each entry is the next instance to visit on one level, so the stack grows with the depth of
    // the hierarchy and not with the number of instances.
    int cap = 64, n = 0;
    instance_rec **stack = (instance_rec **)malloc((size_t)cap * sizeof *stack);
    if (!stack) out_of_memory(__LINE__);
    stack[n++] = top->instances;
    while (n) {
        instance_rec *in = stack[n - 1];
        if (!in) { n--; continue; }
        // Moved on to the sibling before anything is pushed, so the walk resumes there once the
        // level below is popped.
        stack[n - 1] = in->next;
        pelto_pump();
        cell_rec *t = in->cell;
        if (!t || t->written) continue;
        if (has_component_property(in->properties)) {
            instance_definition(in, t);
        } else {
            // Marked before going down, so a cell used in many places is walked once and a cell
            // that contains itself cannot loop.
            t->written = 1;
            if (n == cap) {
                cap *= 2;
                stack = (instance_rec **)realloc(stack, (size_t)cap * sizeof *stack);
                if (!stack) out_of_memory(__LINE__);
            }
            // A cell without instances pushes a null, which the next round pops.
            stack[n++] = t->instances;
        }
    }
    free(stack);
}

void write_component_file(cell_rec *top, library_rec *libraries, const char *file_name)
{
    // The count and the marks belong to one design, so each design's
    // report and file are its own.
    definition_count = 0;
    clear_written_marks(libraries);
    char *name = pelto_output_name(file_name, "");
    out = pelto_open_write(name);
    // Forgets the name at once, so a later pelto_discard_output leaves this file alone.
    pelto_output_done();
    pelto_log(LOG_BOTH, "Scanning netlist for Tremola MGI component definitions...\n");
    // Covers all cells of all libraries, including those the top cell never uses.
    for (library_rec *l = libraries; l; l = l->next)
        for (cell_rec *c = l->cells; c; c = c->next)
            if (is_component_cell(c)) cell_definition(c);
    instance_scan(top);
    fclose(out);
    out = nullptr;
    for (library_rec *l = libraries; l; l = l->next)
        for (cell_rec *c = l->cells; c; c = c->next) c->written = 0;
    if (definition_count == 0) {
        pelto_log(LOG_BOTH, "No Tremola MGI component definitions specified\n");
        remove(name);
    } else if (definition_count == 1) {
        pelto_log(LOG_BOTH, "Wrote one Tremola MGI component definition to %s\n", name);
    } else {
        pelto_log(LOG_BOTH, "Wrote %d Tremola MGI component definitions to %s\n", definition_count, name);
    }
    free(name);
}
