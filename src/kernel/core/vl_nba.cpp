/*
 * Carries Verilog nonblocking assignments from the statement that runs them to the update of their
 * target. Dynamic records copy the value into a temporary and go back to a free list; static
 * records are reused and hold up to 32 bits in their own fields; vl_nba instead forks a thread
 * whose process does the assignment. Undelayed records join the tail of process list 3 at once,
 * while delayed ones wait on the time wheel and vl_nba_matured places them in that list by
 * sequence. The free lists live in vl_sched, and nba_tail must point at the list's last link.
 */
#include "kernel/core/vl_nba.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_thread.h"
#include "kernel/core/wheel_state.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/vreg/vl_strength.h"

vl_sched_globals vl_sched = {};

// NOT-BUILT: the Verilog run time's register assignments, until it binds
// them.
static int reg_asgn_not_built(vreg *, const type_desc *, const vreg *, const type_desc *, vl_var_aux_rec *)
{
    routine_not_built("vl_reg_asgn");
    return 0;
}
static int reg_bitasgn_not_built(vreg *, const type_desc *, const vreg *, const vreg *, vl_var_aux_rec *)
{
    routine_not_built("vl_reg_bitasgn");
    return 0;
}
static int reg_partasgn_not_built(vreg *, const type_desc *, const vreg *, const type_desc *, const type_desc *,
                                  vl_var_aux_rec *)
{
    routine_not_built("vl_reg_partasgn");
    return 0;
}
static const vl_nba_hooks_t vl_nba_hooks_defaults = {reg_asgn_not_built, reg_bitasgn_not_built,
                                                     reg_partasgn_not_built};
vl_nba_hooks_t vl_nba_hooks = vl_nba_hooks_defaults;
void vl_nba_hooks_reset(void) { vl_nba_hooks = vl_nba_hooks_defaults; }

// ------------------------------------------------------------ temporaries

static void refill_class(int k)
{
    // Cells grow by 8 bytes a class while their number falls: class 0 gets 64 cells of 8 bytes,
    // class 15 gets 4 of 128. The new block replaces the list head, so the class must be empty.
    uint32_t size = 8u * (uint32_t)(k + 1);
    uint32_t count = 64u - 4u * (uint32_t)k;
    char *block = (char *)core_nofree_alloc(size * count);
    for (uint32_t i = 0; i + 1 < count; i++)
        *(void **)(block + i * size) = block + (i + 1) * size;
    *(void **)(block + (count - 1) * size) = nullptr;
    vl_sched.temp_classes[k] = block;
}

// The size must be at least 1, because size - 1 is unsigned. 8 bytes fall in class 0, 9 in class 1
// and 128 in class 15; larger requests go to the free pool.
void *vl_temp_alloc(uint32_t size)
{
    if (size > 128)
        return free_pool_alloc(size);
    int k = (int)((size - 1) / 8);
    if (!vl_sched.temp_classes[k])
        refill_class(k);
    void *cell = vl_sched.temp_classes[k];
    vl_sched.temp_classes[k] = *(void **)cell;
    return cell;
}

// The cell does not record its size, so the caller must pass one of the same class as at
// allocation: it selects both the pool and the list.
void vl_temp_free(void *cell, uint32_t size)
{
    if (!cell)
        return;
    if (size > 128) {
        free_pool_free(cell);
        return;
    }
    int k = (int)((size - 1) / 8);
    *(void **)cell = vl_sched.temp_classes[k];
    vl_sched.temp_classes[k] = cell;
}

// A stacked temporary: next, cell size, then the value bytes.
struct stacked_temp {
    stacked_temp *next;
    uint32_t size;
};

void vl_temp_free_list(void *chain)
{
    stacked_temp *t = (stacked_temp *)chain;
    while (t) {
        // Read before the free, which reuses this first word as the free-list link.
        stacked_temp *next = t->next;
        vl_temp_free(t, t->size);
        t = next;
    }
}

void *vl_make_stacked_temp(const type_desc *type)
{
    // The stored size includes the header, so vl_temp_free_list finds the right class: a 4-byte
    // value makes 12 bytes, class 1.
    uint32_t size = (uint32_t)type->size + (uint32_t)sizeof(stacked_temp);
    stacked_temp *t = (stacked_temp *)vl_temp_alloc(size);
    t->size = size;
    vl_thread *th = current_vl_thread;
    // Temporaries stack newest first on the current thread; without a thread the new one is on no
    // list and vl_stacked_temp cannot find it.
    t->next = th ? (stacked_temp *)th->temporaries : nullptr;
    if (th)
        th->temporaries = t;
    return t + 1;
}

// n counts back from the newest, which is 0. The result is null when the thread has n or fewer
// temporaries, or when no thread is current.
void *vl_stacked_temp(int n)
{
    vl_thread *th = current_vl_thread;
    stacked_temp *t = th ? (stacked_temp *)th->temporaries : nullptr;
    while (t && n-- > 0)
        t = t->next;
    return t ? (void *)(t + 1) : nullptr;
}

// ---------------------------------------------------------------- records

nba_rec *refill_nba_records(void)
{
    // The block becomes the whole free list, so this is for an empty list only.
    nba_rec *block = (nba_rec *)core_nofree_alloc(100 * sizeof(nba_rec));
    void **base = get_vl_proc_table();
    for (int i = 0; i < 100; i++) {
        block[i].action = base;
        block[i].priority = 3;
        block[i].next = i + 1 < 100 ? &block[i + 1] : nullptr;
    }
    vl_sched.nba_free_list = block;
    return block;
}

void vl_nba_append(process_rec *item)
{
    // The item takes over what the last link held, so the list keeps its end marker.
    item->next = *nba_tail;
    *nba_tail = item;
    nba_tail = &item->next;
}

// Numbers delayed records as their wakeups are scheduled, not as they mature.
static uint32_t nba_sequence = 0;

// Keeps matured records in ascending sequence: with 5 and 9 in the list, 7 goes between them even
// if it matures last.
void vl_nba_matured(nba_rec *record)
{
    // The list holds only matured records when delayed ones mature (it was
    // run at the end of the last step); events mostly come latest first, so
    // the search usually stops at the head.
    process_rec **at = &process_lists[3];
    void **base = get_vl_proc_table();
    while (*at != automata->normal_sentinel) {
        process_rec *p = *at;
        // Only an item whose action lies in these sixteen table entries is read as an nba_rec;
        // another kind of process ends the search before its memory is taken for a sequence.
        if ((void **)p->action < base || (void **)p->action >= base + 16)
            break;
        if (((nba_rec *)p)->sequence > record->sequence)
            break;
        at = &p->next;
    }
    record->next = (nba_rec *)*at;
    *at = (process_rec *)record;
    // When the record went in at the end, the tail must move past it, or the next vl_nba_append
    // would put its item in front of it.
    if (nba_tail == at)
        nba_tail = (process_rec **)&record->next;
}

static void set_kind(nba_rec *r, int kind)
{
    r->action = get_vl_proc_table() + kind;
    r->kind = (uint8_t)kind;
    r->priority = 3;
}

// The value is copied, so later changes to the source do not reach the queued assignment. The
// target, types and select are kept as pointers and must stay valid until the record is performed.
static nba_rec *fill_dynamic(int kind, void *variable, vreg *target, const type_desc *target_type,
                             const vreg *value, const type_desc *value_type, const void *select)
{
    nba_rec *r = vl_sched.nba_free_list;
    if (!r)
        r = refill_nba_records();
    vl_sched.nba_free_list = r->next;
    r->next = nullptr;
    uint32_t bytes = (uint32_t)value_type->size;
    // The floor of 8 gives even an empty value a cell; vl_nba_release repeats the rounding to find
    // the cell's class.
    if (bytes < 8)
        bytes = 8;
    void *copy = vl_temp_alloc(bytes);
    memcpy(copy, value, (size_t)value_type->size < bytes ? (size_t)value_type->size : bytes);
    set_kind(r, kind);
    r->variable = variable;
    r->target = target;
    r->target_type = target_type;
    r->value = copy;
    r->value_type = value_type;
    r->select = select;
    return r;
}

// A delay after which the record is pushed at the NBA list's head.
static void schedule_nba_wakeup(process_rec *item, uint32_t delay_lo, int32_t delay_hi)
{
    ((nba_rec *)item)->sequence = ++nba_sequence;
    QvEvent *e = alloc_event(action_address(ACT_qvkeVlWakeupNBA), item);
    e->long_delay = nullptr;
    schedule_event_delay(e, delay_lo, delay_hi);
}

void vl_queue_nba(int kind, void *variable, vreg *target, const type_desc *target_type, const vreg *value,
                  const type_desc *value_type, const void *select)
{
    vl_nba_append((process_rec *)fill_dynamic(kind, variable, target, target_type, value, value_type, select));
}

void vl_delay_nba(int kind, void *variable, vreg *target, const type_desc *target_type, const vreg *value,
                  const type_desc *value_type, const void *select, uint32_t delay_lo, int32_t delay_hi)
{
    nba_rec *r = fill_dynamic(kind, variable, target, target_type, value, value_type, select);
    // A zero delay bypasses the wheel, so the record takes its place in the list in statement
    // order.
    if (delay_lo == 0 && delay_hi == 0)
        vl_nba_append((process_rec *)r);
    else
        schedule_nba_wakeup((process_rec *)r, delay_lo, delay_hi);
}

void vl_init_static_nba(nba_rec *record, void *variable, vreg *target, const type_desc *type)
{
    int32_t width = type ? type->high.w.hi : 1;
    if (width < 1)
        width = 1;
    // Without a variable there is no trigger chain to look up, so the NOFANOUT kinds only store
    // the value.
    int kind = width == 1 ? (variable ? VL_NBA_SCALAR : VL_NBA_SCALAR_NOFANOUT)
                          : (variable ? VL_NBA_VEC32 : VL_NBA_VEC32_NOFANOUT);
    set_kind(record, kind);
    record->variable = variable;
    record->target = target;
    // In a static record this field holds a mask word, not a type: width 8 takes vl_mask[8], and
    // widths above 32 take vl_mask[32].
    record->target_type = (const void *)(uintptr_t)vl_mask[width > 32 ? 32 : width];
    vl_sched.static_nba_count++;
}

// Both value words travel in pointer fields, so nothing is allocated and the record must not go to
// vl_nba_release, which would free them as a cell.
static void fill_static(nba_rec *record, const vreg *value)
{
    record->value = (void *)(uintptr_t)value->val;
    record->value_type = (const void *)(uintptr_t)value->unk;
    record->queued = VL_NBA_QUEUED;
}

// The record has one value and one link, so it must be performed before it is queued again.
void vl_queue_static_nba(nba_rec *record, const vreg *value)
{
    fill_static(record, value);
    vl_nba_append((process_rec *)record);
}

void vl_delay_static_nba(nba_rec *record, const vreg *value, uint32_t delay_lo, int32_t delay_hi)
{
    fill_static(record, value);
    if (delay_lo == 0 && delay_hi == 0)
        vl_nba_append((process_rec *)record);
    else
        schedule_nba_wakeup((process_rec *)record, delay_lo, delay_hi);
}

uint32_t vl_static_nba_perform(nba_rec *r)
{
    uint32_t mask = (uint32_t)(uintptr_t)r->target_type;
    uint32_t a = (uint32_t)(uintptr_t)r->value & mask;
    uint32_t b = (uint32_t)(uintptr_t)r->value_type & mask;
    vreg *t = r->target;
    vl_var_aux_rec *aux = nullptr;
    if (r->kind == VL_NBA_SCALAR || r->kind == VL_NBA_VEC32)
        aux = vl_var_aux_of(r->variable);
    // Cleared ahead of the returns and actions below, so even an action started from here finds
    // the record free to queue.
    r->queued = 0;
    if (!aux) {
        t->val = a;
        t->unk = b;
        return 0;
    }
    // While the variable is forced the assignment is dropped, not kept for later.
    if (aux->force)
        return 0;
    if (t->val == a && t->unk == b)
        return 0;
    // The index joins the new and old states of bit 0, so it is formed before the store: 0 to 1
    // gives 4, 1 to 0 gives 1.
    uint32_t code = vl_edge_table[((b & 1) << 3) | ((a & 1) << 2) | ((t->unk & 1) << 1) | (t->val & 1)];
    // A vector may change only above bit 0, as from 2 to 6; the extra bit keeps the code nonzero
    // so the chain still runs.
    if (r->kind == VL_NBA_VEC32)
        code |= 0x40;
    t->val = a;
    t->unk = b;
    if (aux->chain && code)
        qv_actions(aux->chain, code, nullptr);
    return code;
}

void vl_nba_release(nba_rec *r)
{
    const type_desc *vt = (const type_desc *)r->value_type;
    uint32_t bytes = (uint32_t)vt->size < 8 ? 8u : (uint32_t)vt->size;
    vl_temp_free(r->value, bytes);
    r->value = nullptr;
    r->next = vl_sched.nba_free_list;
    vl_sched.nba_free_list = r;
}

// ------------------------------------------------ assignment threads

void vl_nba_call_release(nba_call_rec *record)
{
    if (!record)
        return;
    // The thread field doubles as the free-list link, so the thread must be read out before the
    // release.
    record->thread = (vl_thread *)vl_sched.nba_call_free_list;
    vl_sched.nba_call_free_list = record;
}

uint32_t vl_nba_perform(void *argument)
{
    nba_call_rec *r = (nba_call_rec *)argument;
    vl_var_aux_rec *aux = vl_var_aux_of(r->variable);
    if (r->variable)
        vl_nba_hooks.reg_asgn(r->target, r->target_type, r->value, r->value_type, aux);
    else
        vl_reg_asgn_fast(r->target, r->target_type, r->value, r->value_type);
    // The assignment reads through r->value, so the thread's return records and temporaries are
    // freed only after it.
    vl_thread *th = r->thread;
    vl_free_return_records(th->returns);
    th->returns = nullptr;
    vl_temp_free_list(th->temporaries);
    th->temporaries = nullptr;
    vl_free_thread(th);
    vl_nba_call_release(r);
    return 0;
}

static void nba_perform_entry(void *argument) { vl_nba_perform(argument); }

// The value is kept by pointer, unlike in fill_dynamic, so its storage must last until the
// thread's process has run.
void vl_nba(const uint32_t *delay, void *variable, vreg *target, const type_desc *target_type, const vreg *value,
            const type_desc *value_type)
{
    vl_thread *th = vl_fork_nonblocking(delay, delay == nullptr, nullptr, nullptr, 0);
    nba_call_rec *r = vl_sched.nba_call_free_list;
    if (r)
        vl_sched.nba_call_free_list = (nba_call_rec *)r->thread;
    else
        r = (nba_call_rec *)core_nofree_alloc(sizeof *r);
    r->thread = th;
    r->variable = variable;
    r->target = target;
    r->target_type = target_type;
    r->value = value;
    r->value_type = value_type;
    process_rec *p = th->process;
    // Makes the forked thread's process a call of nba_perform_entry with the record, which then
    // frees the thread and the record itself.
    p->action = get_func_param_process_table();
    p->entry = nba_perform_entry;
    p->argument = r;
}

void vl_sched_reset(void)
{
    vl_sched = vl_sched_globals{};
    // vl_nba_append writes through the tail, so it must return to the list's head rather than
    // point into a forgotten record.
    if (automata)
        nba_tail = &process_lists[3];
}
