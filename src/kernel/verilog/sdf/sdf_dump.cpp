/*
 * Prints parsed delay data as indented text. A request gives one header line and then its cells; a
 * cell gives its constructs, each followed by its condition, ports and values, which the local
 * helpers write. Data flows one way, from the records to the given stream, and no record is
 * changed. Lists are walked in stored order, so the text follows the order of the source file.
 */
#include "kernel/verilog/sdf/sdf_dump.h"

#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_records.h"

namespace {

void dump_names(FILE *out, const slist_cell *names)
{
    for (const slist_cell *c = names; c; c = c->next)
        fprintf(out, "%s%s", (const char *)c->data, c->next ? "." : "");
}

void dump_range(FILE *out, const sdf_range_rec *r)
{
    if (!r)
        return;
    // The parser stores [5] and [5:5] alike, as low 5, high 5 and direction -1, so both print as
    // [5]. With low 0 and high 7, direction 1 prints [0:7] and direction -1 prints [7:0].
    if (r->low == r->high && r->direction < 0)
        fprintf(out, "[%d]", r->low);
    else if (r->direction > 0)
        fprintf(out, "[%d:%d]", r->low, r->high);
    else
        fprintf(out, "[%d:%d]", r->high, r->low);
}

void dump_condition(FILE *out, const slist_cell *nodes)
{
    for (const slist_cell *c = nodes; c; c = c->next) {
        const sdf_cond_node *n = (const sdf_cond_node *)c->data;
        fputc(' ', out);
        switch (n->kind) {
        case SDF_COND_OPERATOR: fputs(sdf_cond_operator_text[n->value], out); break;
        case SDF_COND_CONSTANT: fprintf(out, "#%d", n->value); break;
        default:
            if (n->path) {
                dump_names(out, n->path);
                fputc('.', out);
            }
            fputs(n->name, out);
            dump_range(out, n->range);
            break;
        }
    }
}

void dump_port(FILE *out, const char *label, const sdf_port_rec *p)
{
    if (!p)
        return;
    fprintf(out, "    %s ", label);
    if (p->path) {
        // Path names are joined by dots whatever divider the file used, and the slash marks where
        // the port's own name begins: a/b/c prints as a.b/c.
        dump_names(out, p->path);
        fputc('/', out);
    }
    fputs(p->name, out);
    dump_range(out, p->range);
    if (p->edge != 14)
        fprintf(out, " edge %d", p->edge);
    if (p->condition) {
        fputs(" cond", out);
        dump_condition(out, p->condition);
    }
    fputc('\n', out);
}

void dump_values(FILE *out, const sdf_value_rec *v)
{
    fprintf(out, "    values %d absent 0x%x:", v->count, (unsigned)v->absent_mask);
    for (int i = 0; i < v->count; i++) {
        // Bit i of the mask belongs to values[i]. The parser stores 0 in slots it marks absent, so
        // the mask is what tells a missing value from a written zero.
        if (v->absent_mask & (1 << i))
            fputs(" -", out);
        else
            fprintf(out, " %.9g", v->values[i]);
    }
    fputc('\n', out);
}

}  // namespace

void sdf_dump_cell(FILE *out, const sdf_cell_rec *cell, int index)
{
    fprintf(out, "cell %d line %d celltype \"%s\" instance ", index, cell->celltype_line,
            cell->celltype);
    if (cell->wildcard)
        fputs("*", out);
    else if (!cell->instance_path)
        fputs("(empty)", out);
    else
        dump_names(out, cell->instance_path);
    fputc('\n', out);
    for (const slist_cell *c = cell->constructs; c; c = c->next) {
        const sdf_construct_rec *k = (const sdf_construct_rec *)c->data;
        fprintf(out, "  %s line %d%s%s%s\n", sdf_construct_name[k->kind], k->line,
                k->increment ? " increment" : "", k->condelse ? " condelse" : "",
                k->cell == cell ? "" : " (other cell)");
        if (k->condition) {
            fputs("    cond", out);
            dump_condition(out, k->condition);
            fputc('\n', out);
        }
        dump_port(out, "port1", k->port1);
        dump_port(out, "port2", k->port2);
        dump_values(out, &k->values);
    }
}

void sdf_dump_request(FILE *out, const sdf_option_rec *request)
{
    fprintf(out, "request \"%s\" instance %s selector %d timescale %d divider %c\n",
            request->file_name, request->instance_path ? request->instance_path : "-",
            request->selector, request->timescale, request->divider);
    int index = 0;
    for (const slist_cell *c = request->cells; c; c = c->next)
        sdf_dump_cell(out, (const sdf_cell_rec *)c->data, index++);
}
