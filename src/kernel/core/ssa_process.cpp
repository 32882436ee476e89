/*
 * Builds a process that copies a one-byte source signal to a target through a dispatcher action
 * chosen here, with never_called as its body. The ssa_rec given to the process carries the delay,
 * driver and source.
 */
#include "kernel/core/ssa_process.h"

#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/triggers.h"

// A (value, next) cell of the read-signal and reading-process lists.
struct read_cell {
    void *item;
    read_cell *next;
};

static void push_cell(void **list, void *item)
{
    read_cell *c = (read_cell *)core_nofree_alloc(sizeof(read_cell));
    c->item = item;
    c->next = (read_cell *)*list;
    *list = c;
}

process_rec *init_sig_assign_char(uint32_t line, const char *name, uint32_t delay_lo, int32_t delay_hi,
                                  int placement, signal_rec *clock, uint32_t edge,
                                  uint32_t initial, signal_rec *target, signal_rec *source)
{
    ssa_rec *r = (ssa_rec *)core_nofree_alloc(sizeof(ssa_rec));
    r->delay = {delay_lo, delay_hi};
    r->source = source;
    process_rec *p = new_process(name, never_called, r, placement);
    process_record_line(p, line);
    // ORing the two words tests the whole 64-bit delay for zero, which picks the zero-delay
    // action.
    p->action = (delay_lo | (uint32_t)delay_hi) == 0 ? get_ssazd_process_table()
                                                     : get_ssa_process_table();
    tarok_create_scalar_driver(&r->driver, target, target->type, initial);
    r->driver->owner = p;
    if (clock) {
        add_edge_sensitivity(p, clock, (uint8_t)edge);
        // With a clock the process is not sensitized to its source, so the read is recorded here
        // on both sides.
        push_cell(&p->read_signals, source);
        push_cell(&source->reading_processes, p);
    } else {
        sensitize_process(p, source, 0);
    }
    return p;
}

void init_sig_assign_array(void) {}
