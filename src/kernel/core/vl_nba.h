// Verilog value temporaries and non-blocking assignments.
//
// Temporaries come from sixteen size classes of 8 to 128 bytes (no header:
// whoever frees a cell gives its size again); larger ones from the free
// pool. A stacked temporary carries two header words and hangs on the
// running thread until the thread ends.
//
// A pending non-blocking assignment is an nba_rec, shaped like a process so
// that the dispatcher runs it from the NBA list (process list 3). Dynamic
// records (kinds 8 to 10) copy their value into a temporary; static records
// (kinds 11 to 14) are storage of the compiled code for one statement with
// a target of at most 32 bits and keep their value inline.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

struct vl_thread;

// The auxiliary record of a Verilog variable that is waited on or forced:
// its trigger chain, its force layers (non-null while forced or assigned)
// and, while hazard detection is on, this step's readers and writers.
struct vl_var_aux_rec {
    trigger_rec *chain;
    void *force;
    void *readers;
    void *writers;
};
static_assert(offsetof(vl_var_aux_rec, chain) == 0 && offsetof(vl_var_aux_rec, force) == 4);

// The first words of a Verilog variable object that the assignments read:
// the object's auxiliary record is its seventh word (the sixth of a
// hierarchy node is its process list, which variables use for it).
struct vl_var_head {
    void *words[5];
    vl_var_aux_rec *aux;
};
static_assert(offsetof(vl_var_head, aux) == 20);
inline vl_var_aux_rec *vl_var_aux_of(const void *variable)
{
    return variable ? static_cast<const vl_var_head *>(variable)->aux : nullptr;
}

// Kinds of nba_rec, entries of VlProcTable.
enum vl_nba_kind : uint8_t {
    VL_NBA_INDEX = 8,
    VL_NBA_SLICE = 9,
    VL_NBA_VARIABLE = 10,
    VL_NBA_SCALAR = 11,
    VL_NBA_SCALAR_NOFANOUT = 12,
    VL_NBA_VEC32 = 13,
    VL_NBA_VEC32_NOFANOUT = 14,
};
constexpr uint8_t VL_NBA_QUEUED = 8;

struct nba_rec {
    void **action;               // VlProcTable base + 4 * kind
    nba_rec *next;               // NBA list or free list; 0 for an idle static record
    uint8_t priority;            // 3
    uint8_t stop_status;
    uint8_t queued;              // static records: 8 from queuing until performed
    uint8_t kind;
    void *variable;
    vreg *target;
    const void *target_type;     // dynamic: type_desc; static: the mask of the width
    void *value;                 // dynamic: the temporary; static: the value word
    const void *value_type;      // dynamic: type_desc; static: the X/Z word
    const void *select;          // kind 8: the index value; kind 9: the part's type_desc
    uint32_t sequence;           // when the assignment was executed: orders same-time maturing
};
static_assert(offsetof(nba_rec, next) == offsetof(process_rec, next));
static_assert(offsetof(nba_rec, priority) == offsetof(process_rec, priority));
static_assert(offsetof(nba_rec, queued) == offsetof(process_rec, flags));
static_assert(offsetof(nba_rec, kind) == offsetof(process_rec, state));
static_assert(offsetof(nba_rec, variable) == 12);
static_assert(offsetof(nba_rec, target) == 16);
static_assert(offsetof(nba_rec, value) == 24);
static_assert(offsetof(nba_rec, value_type) == 28);
static_assert(sizeof(nba_rec) == 40);

// A general non-blocking assignment performed by a thread of its own.
struct nba_call_rec {
    vl_thread *thread;           // while free: the free list's link
    void *variable;
    vreg *target;
    const type_desc *target_type;
    const vreg *value;
    const type_desc *value_type;
};
static_assert(sizeof(nba_call_rec) == 24);

// The register assignments of the Verilog run time that the dynamic kinds
// perform; each returns the change code it handed the chain.
struct vl_nba_hooks_t {
    int (*reg_asgn)(vreg *target, const type_desc *target_type, const vreg *value, const type_desc *value_type,
                    vl_var_aux_rec *aux);
    int (*reg_bitasgn)(vreg *target, const type_desc *target_type, const vreg *value, const vreg *index,
                       vl_var_aux_rec *aux);
    int (*reg_partasgn)(vreg *target, const type_desc *target_type, const vreg *value,
                        const type_desc *value_type, const type_desc *part, vl_var_aux_rec *aux);
};
extern vl_nba_hooks_t vl_nba_hooks;
void vl_nba_hooks_reset(void);

// The globals of the temporaries and assignments, in the order a checkpoint
// saves them.
struct vl_sched_globals {
    void *temp_classes[16];
    nba_rec *nba_free_list;
    nba_call_rec *nba_call_free_list;
    uint32_t static_nba_count;
};
extern vl_sched_globals vl_sched;
// The NBA list's append point: the link word that ends the list (the list
// head while it is empty). It is the dispatcher's append point of list 3,
// which is set back to the head whenever the list is taken.
#define nba_tail (process_list_append[3])

// Temporaries.
void *vl_temp_alloc(uint32_t size);
void vl_temp_free(void *cell, uint32_t size);
void vl_temp_free_list(void *chain);
void *vl_make_stacked_temp(const type_desc *type);
void *vl_stacked_temp(int n);

// Built-ins.
void vl_queue_nba(int kind, void *variable, vreg *target, const type_desc *target_type, const vreg *value,
                  const type_desc *value_type, const void *select);
void vl_delay_nba(int kind, void *variable, vreg *target, const type_desc *target_type, const vreg *value,
                  const type_desc *value_type, const void *select, uint32_t delay_lo, int32_t delay_hi);
void vl_init_static_nba(nba_rec *record, void *variable, vreg *target, const type_desc *type);
void vl_queue_static_nba(nba_rec *record, const vreg *value);
void vl_delay_static_nba(nba_rec *record, const vreg *value, uint32_t delay_lo, int32_t delay_hi);
void vl_nba(const uint32_t *delay, void *variable, vreg *target, const type_desc *target_type, const vreg *value,
            const type_desc *value_type);

nba_rec *refill_nba_records(void);
// A delayed record matures: it joins the matured records at the NBA list's
// head in the order the assignments were executed, so that the last one
// executed is performed last whichever way its event came (wheel slot or
// long-delay list).
void vl_nba_matured(nba_rec *record);
// Appends an item through nba_tail.
void vl_nba_append(process_rec *item);
// The dynamic record's end: its temporary freed, the record to its free list.
void vl_nba_release(nba_rec *record);
// The edge code of the static kinds' assignment (0: nothing stored).
uint32_t vl_static_nba_perform(nba_rec *record);
// Takes an nba_call_rec back (a disabled assignment thread).
void vl_nba_call_release(nba_call_rec *record);
uint32_t vl_nba_perform(void *record);

// Restart.
void vl_sched_reset(void);
