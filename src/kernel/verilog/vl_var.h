// Verilog variables (regs, integers, times, reals): their objects and
// auxiliary records, the register assignments that fire the variables'
// triggers, the waits of threads on variables and nets, procedural forces
// and assigns on variables, and the type descriptors of the scalar types.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/vl_nba.h"
#include "kernel/core/vl_thread.h"
#include "kernel/verilog/vl_net_object.h"
#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

// A variable's declaration: the hierarchy descriptor's shape (type word
// with the acc type in the low half: 30 reg, 38 memory, 280 named event,
// 281 integer, 282 real, 283 time).
struct vl_var_decl {
    uint32_t type_word;
    uint32_t file_index;
    uint32_t line;
    const char *name;
    void *unit;
    int32_t child_count;
    int32_t inlined;
};
static_assert(sizeof(vl_var_decl) == 28);

// The object: a hierarchy node whose value word is the storage, whose data
// word is the type and whose process word is the auxiliary record.
struct vl_var_object {
    vl_var_decl *decl;
    void *parent;
    void *next_sibling;
    vreg *storage;
    const type_desc *type;
    vl_var_aux_rec *aux;
    void *child_array;
    void *config_list;
    void *binding_table;
};
static_assert(sizeof(vl_var_object) == 36);
static_assert(offsetof(vl_var_object, storage) == 12);
static_assert(offsetof(vl_var_object, type) == 16);
static_assert(offsetof(vl_var_object, aux) == offsetof(vl_var_head, aux));

enum : uint32_t {
    VL_ACC_REG = 30,
    VL_ACC_MEMORY = 38,
    VL_ACC_EVENT = 280,
    VL_ACC_INTEGER = 281,
    VL_ACC_REAL = 282,
    VL_ACC_TIME = 283,
};
inline uint32_t vl_var_acc(const vl_var_object *o) { return o->decl ? (o->decl->type_word & 0xFFFF) : 0; }

// What variables ask of elaboration: linking the object into the current
// scope at its slot.
struct vl_var_hooks_t {
    void (*link_object)(int slot, vl_var_object *object);
};
extern vl_var_hooks_t vl_var_hooks;
void vl_var_hooks_reset(void);

vl_var_aux_rec *vl_var_aux(vl_var_object *object);

// Built-ins.
void vl_init_value(vreg *storage, const type_desc *type);
void vl_init_var(int slot, vl_var_object *object, vl_var_decl *decl, const type_desc *type, vreg *storage);
int vl_reg_asgn(vreg *target, const type_desc *target_type, const vreg *value, const type_desc *value_type,
                vl_var_aux_rec *aux);
int vl_reg_scalarasgn(vreg *target, const vreg *value, vl_var_aux_rec *aux);
int vl_reg_bitasgn(vreg *target, const type_desc *target_type, const vreg *value, const vreg *index,
                   vl_var_aux_rec *aux);
int vl_reg_partasgn(vreg *target, const type_desc *target_type, const vreg *value, const type_desc *value_type,
                    const type_desc *part, vl_var_aux_rec *aux);
// A word of a memory (byte planes); index x, z or out of range: nothing.
int vl_reg_memasgn(void *memory, const type_desc *memory_type, const vreg *value, const type_desc *value_type,
                   const vreg *index, vl_var_aux_rec *aux);
void vl_queue_var(vl_var_object *object, uint32_t edge);
void vl_dequeue_var_events(vl_var_object *object, uint32_t code);

// Waits of the running thread on nets.
void vl_queue_scalar_net(vl_net_object *object, uint32_t edge);
void vl_queue_net(vl_net_object *object, uint32_t edge);
void vl_queue_atomic_net(vl_net_object *object, uint32_t edge);
void vl_queue_net_index(vl_net_object *object, const vreg *index, uint32_t edge);

// Procedural force and assign of variables: a force record per statement,
// kind 1 force, 0 assign.
typedef vl_force_thread_rec vl_force_rec;
// A force layer: the layer below (an assign under a force) and its record.
struct vl_force_layer {
    vl_force_layer *below;
    vl_force_rec *record;
};
void vl_start_force(vl_var_object *object, vl_force_rec *record, int force);
void vl_force(vl_var_object *object, const vreg *value, const type_desc *value_type, vl_force_rec *record);
void vl_release(vl_var_object *object, int release);
// Forces of a bit or a part-select of a net kept bit by bit (an index x, z
// or outside the range names no bit; bits of a part outside the net are
// left out); any other target is a fatal run-time error.
void vl_start_index_force(vl_var_object *object, const vreg *index, vl_force_rec *record);
void vl_start_slice_force(vl_var_object *object, const type_desc *part, vl_force_rec *record);
void vl_index_force(vl_var_object *object, const vreg *index, const vreg *value, const type_desc *value_type,
                    vl_force_rec *record);
void vl_slice_force(vl_var_object *object, const type_desc *part, const vreg *value, const type_desc *value_type,
                    vl_force_rec *record);
void vl_index_release(vl_var_object *object, const vreg *index);
void vl_slice_release(vl_var_object *object, const type_desc *part);

// The scopes of named blocks, tasks and functions the design opened (the
// simulation report's counts).
struct vl_scope_counts {
    uint32_t blocks, tasks, functions;
};
extern vl_scope_counts vl_scope_stats;

// Restart: the forces of nets kept whole are forgotten.
void vl_var_forces_reset(void);

// Binds the register assignments into the non-blocking assignments.
void vl_var_bind(void);

// Generic access of objects known only at run time; a wrong kind is a
// fatal run-time error naming the object.
void vl_obj_ref(vreg *dst, const type_desc *dst_type, void *object);
void vl_obj_index_ref(vreg *dst, const type_desc *dst_type, void *object, const vreg *index);
void vl_obj_slice_ref(vreg *dst, const type_desc *dst_type, void *object, const type_desc *part);
int vl_obj_asgn(void *object, const vreg *value, const type_desc *value_type);
int vl_obj_index_asgn(void *object, const vreg *index, const vreg *value, const type_desc *value_type);
int vl_obj_slice_asgn(void *object, const type_desc *part, const vreg *value, const type_desc *value_type);
void vl_queue_obj(void *object, uint32_t edge);

// Bounds checks of selects: messages with the source file and line.
void vl_slice_check(void *object, const type_desc *part, int line, int file_index);
int vl_index_check(void *object, const vreg *index, int line, int file_index);

// Names: an extended identifier (with its backslash) against a plain one
// compares without its backslashes; negative, 0 or positive.
int vl_name_compare(const char *a, const char *b);
// The low 64 bits of a vector, x and z read as 0, signed kinds extended.
int64_t vl_vector_to_int64(const vreg *v, const type_desc *type);

// Waits on an indexed bit or a range of a net given by its bit array and
// declared type; an edge waits on the range's first bit only.
void vl_queue_net_index_alias(vl_net_slot *bits, const type_desc *declared, const vreg *index, uint32_t edge);
void vl_queue_net_slice(vl_net_object *object, const type_desc *range, uint32_t edge);
void vl_queue_net_slice_alias(vl_net_slot *bits, const type_desc *range, const type_desc *declared, uint32_t edge);
