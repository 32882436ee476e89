// The kernel's VPI: handle records, the error record and state, the pool,
// the name tables and the routines the VPI files share.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/foreign/include/vpi_user.h"

struct hier_rec;
struct systf_instance_rec;
struct systf_def_rec;
struct process_rec;
struct type_desc;

// Bit 0 of vpi_object_rec::flags: the handle stands for the handle in
// object, which is freed with it.
enum { VPI_WRAPS_HANDLE = 0x1 };

// What the object field holds.
enum vpi_object_kind {
    VPI_OBJ_NONE = 0,
    VPI_OBJ_HIER = 1,       // a hierarchy node
    VPI_OBJ_SYSTF_DEF = 2,  // a systf table entry (vpiUserSystf)
    VPI_OBJ_INSTANCE = 3,   // a system task instance (calls, arguments)
    VPI_OBJ_CALLBACK = 4,
    VPI_OBJ_ITERATOR = 5,
    VPI_OBJ_REG_BIT = 6,    // a bit of the register node in object, its index in position
    VPI_OBJ_RANGE_CONST = 7, // an index or bound of the object (a node, or the bit's register), in position
    VPI_OBJ_ACC = 8,        // an access handle: net bit, port, port bit, memory word
    VPI_OBJ_PATH_TERM = 9,  // a module path's terminal group: the net, or the net bit of its first element
};

struct vpi_callback_rec;

// The common head of every VPI handle, and the fields of the types that
// need more. Handles are allocated zeroed from the vpi pool.
struct vpi_object_rec {
    uint32_t flags;
    uint16_t type;
    uint16_t subtype;
    void *object;
    uint8_t object_kind;        // vpi_object_kind
    uint8_t pad[3];
    // Iterator: the type iterated, the reference handle (null: none), the
    // current object and the position.
    int32_t iter_type;
    vpi_object_rec *reference;
    void *current;
    int32_t position;
    // Argument: the argument number (from 1) and its own type and subtype.
    int32_t arg_number;
    uint16_t arg_type;
    uint16_t arg_subtype;
    // Callback.
    vpi_callback_rec *cb;
    // Path term: the module path, and for a part of a net the range of the
    // group ([n-1:0], from the vpi pool, freed with the handle).
    void *path;
    type_desc *range;
};

// A callback's record (kept apart from the handle so that the internal
// and the returned handle share it).
struct vpi_callback_rec {
    int32_t reason;
    PLI_INT32 (*routine)(p_cb_data);
    vpiHandle obj;
    PLI_BYTE8 *user_data;
    double time;
    int32_t time_type;
    int32_t format;
    process_rec *process;       // time callbacks
    vpi_object_rec *internal;   // the internal handle, null once it ran
    void *node;                 // phase callbacks: the list node
    int32_t running;            // its routine runs now
    int32_t ran;
    // Every callback record that exists, for the restore's moving of the
    // routines and user data of PLI objects mapped elsewhere.
    vpi_callback_rec *live_next;
    vpi_callback_rec *live_prev;
};

// The error record.
struct vpi_error_rec {
    int32_t level;
    char message[2000];
    const char *routine;
    const char *file;
    int32_t line;
    int32_t state;
};
extern vpi_error_rec vpi_error;

// Enters a VPI routine: names it for the error record and clears the level.
void vpi_enter(const char *routine);
// The call trace's entry (routine, and the message recorded or null).
extern void (*vpi_trace_call)(const char *routine, const char *message);
// Records an error of the running routine: "%s%s: %s%s" and the text.
extern "C" void vpi_SetError(int level, const char *format, ...) __attribute__((format(printf, 2, 3)));

// The pool of handles and phase-callback nodes (made on first use).
void *vpi_pool_alloc(size_t size);
void vpi_pool_free(void *block);
vpi_object_rec *vpi_new_handle(int type, int subtype, void *object, int object_kind);

// The restart reset.
void vpi_reset(int full);

// Standard names, "<UNKNOWN>" outside their tables.
const char *vpi_type_name(int type);
const char *vpi_property_name(int property);
const char *vpi_net_type_name(int net_type);
const char *vpi_prim_type_name(int prim_type);
const char *vpi_reason_name(int reason);
const char *vpi_format_name(int format);
const char *vpi_flag_name(int flag);

// The VPI type and subtype of a hierarchy node (0 when it has none).
int vpi_object_type(hier_rec *node, int *subtype);
// The instance a handle's object belongs to (calls and arguments).
systf_instance_rec *vpi_handle_instance(const vpi_object_rec *h);
// The type an argument handle stands for (its own type), else the type.
int vpi_effective_type(const vpi_object_rec *h);
int vpi_object_size(const vpi_object_rec *h);
// A node of a handle: a hierarchy node, or (raw) the Verilog object a
// system task argument names, which for a net is the net object itself.
// Its type, declared name and line, full name and the object its value is
// read and written through.
const struct type_desc *vpi_node_type(hier_rec *node, int raw);
const char *vpi_node_name(const hier_rec *node, int raw);
int vpi_node_line(const hier_rec *node, int raw);
const char *vpi_node_full_name(hier_rec *node, int raw);
void *vpi_value_object(hier_rec *node, int raw);

// Time: the unit and precision codes (exponent + 15) of an object's
// module; the current time in ticks and its conversions.
int vpi_time_unit(const vpi_object_rec *h);
int vpi_time_precision(const vpi_object_rec *h);
double vpi_ticks_to_unit(uint64_t ticks, int unit_code);
uint64_t vpi_unit_to_ticks(double value, int unit_code, int *refused);

// A register bit's handle (index within the register's bounds).
vpi_object_rec *vpi_reg_bit_handle(hier_rec *reg, int index);

// Handles over the access routines' built handles (net bits, ports, port
// bits, memory words). The relation and iteration entries set handled to 0
// for what they do not serve.
struct vl_net_rec;
struct vreg;
struct type_desc;
vpi_object_rec *vpi_acc_handle(void *acc);
int vpi_acc_type(const vpi_object_rec *h);
vpi_object_rec *vpi_acc_relation(int type, vpi_object_rec *ref, int *handled);
vpi_object_rec *vpi_acc_iteration(int type, vpi_object_rec *ref, int *handled);
int vpi_acc_iterator(const vpi_object_rec *it);
vpi_object_rec *vpi_acc_scan(vpi_object_rec *it);
vpi_object_rec *vpi_acc_indexed_object(hier_rec *node, long index);
int vpi_acc_size(const vpi_object_rec *h);
// The port element of a scalar port's or a port bit's handle (null for
// a vector port and any other handle).
struct vl_port_bit;
vl_port_bit *vpi_acc_port_element(const vpi_object_rec *h);
// The type of a memory word's word (null for other handles).
const type_desc *vpi_acc_word_type(const vpi_object_rec *h);
int vpi_acc_direction(const vpi_object_rec *h);
int vpi_acc_line(const vpi_object_rec *h);
int vpi_acc_port_index(const vpi_object_rec *h);
hier_rec *vpi_acc_scope(const vpi_object_rec *h);
const char *vpi_acc_name(const vpi_object_rec *h, int full);
int vpi_acc_read(const vpi_object_rec *h, vreg *v, vl_net_rec **one_bit);
int vpi_acc_write(const vpi_object_rec *h, vreg *v, const type_desc *vt, int flag, uint64_t at);

// Module paths and their terms: the relation and iteration entries set
// handled to 0 for what they do not serve.
vpi_object_rec *vpi_path_relation(int type, vpi_object_rec *ref, int *handled);
vpi_object_rec *vpi_path_iteration(int type, vpi_object_rec *ref, int *handled);
int vpi_path_iterator(const vpi_object_rec *it);
vpi_object_rec *vpi_path_scan(vpi_object_rec *it);
int vpi_path_term_direction(const vpi_object_rec *h);
int vpi_path_term_edge(const vpi_object_rec *h);
int vpi_path_has_ifnone(hier_rec *path);
// The module path a path term belongs to (a hierarchy node).
hier_rec *vpi_path_of(const vpi_object_rec *h);

// The instance record of a user-defined primitive's node.
struct udp_inst_rec;
udp_inst_rec *vpi_udp_instance(hier_rec *node);

// The phase runners.
void vpi_cb_end_of_compile(void);
void vpi_cb_start_of_sim(void *, void *);
void vpi_cb_end_of_sim(void);
void vpi_cb_start_of_reset(void);
void vpi_cb_end_of_reset(void);
void vpi_free_phase_callbacks(void);
void vpi_callbacks_reset(void);
// Puts move(address) in place of every callback routine and user data
// address of the callback records and phase lists (a cold restore whose PLI
// objects were mapped at other addresses than the writer's).
void vpi_callbacks_relocate(uintptr_t (*move)(uintptr_t address));
// While on (a restore loads the PLI objects again and their start-up
// routines run once more), phase callbacks are registered without joining
// their lists: the restored lists already hold what those routines
// registered the first time. The handles are real and can be removed.
void vpi_phase_registrations_inert(int on);
// A restore: the start-of-simulation hook goes on the run-start list, or
// off it, as the checkpoint found it (a checkpoint taken before the first
// run still owes its cbStartOfSimulation callbacks).
void vpi_start_hook_restore(void);
// Frees the name buffer of vpi_handle_by_name.
void vpi_objects_reset(void);

// What the VPI asks of the program that runs it. Defaults: a fatal flag of
// the VPI's own (the run goes on), the run-start list of the kernel's
// callback lists.
struct vpi_kernel_hooks_t {
    void (*set_fatal_error)(void);
};
extern vpi_kernel_hooks_t vpi_kernel_hooks;
extern int vpi_fatal_seen;
void vpi_kernel_hooks_reset(void);

// Binds the VPI into the kernel: the restart step and the phase hooks.
void vpi_bind(void);

// A set of object type codes 1-128, written as a list of codes and ranges
// ("2-5,9,*"): the relation and property tables are given in that form.
struct vpi_type_set {
    uint8_t in[130];
};
void vpi_type_set_parse(const char *list, vpi_type_set *s);
