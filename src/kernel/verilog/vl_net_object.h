// Verilog net objects: the declaration, the object with its bit array (the
// least significant bit first) or whole-net record, the selects of nets,
// the packed cache and the packed value of a net's bits.
#pragma once
#include <cstdint>

#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_net.h"
#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

// The declaration: type word (acc type 25 in the low half, the full type
// 260..270 in the high half), source line, name, and four bytes.
struct vl_net_decl {
    uint32_t type_word;
    uint32_t line;
    const char *name;
    uint8_t charge_strength;     // trireg: 1 small, 2 medium, 4 large
    uint8_t no_records;          // the bits get no records of their own
    uint8_t whole;               // kept as one packed value
    uint8_t flags;               // VL_DECL_HAS_DELAY, VL_DECL_EXPRESSION
};
// VL_DECL_EXPRESSION: a net made to carry an expression connected to a port
// or terminal (a constant tied to a port, say); the access routines show
// the expression's source, not the net.
enum : uint8_t { VL_DECL_HAS_DELAY = 0x04, VL_DECL_EXPRESSION = 0x08 };
constexpr uint32_t VL_ACC_NET = 25;
inline unsigned vl_decl_full_type(const vl_net_decl *d) { return d->type_word >> 16; }

struct vl_net_object;
// One slot of a bit array.
struct vl_net_slot {
    vl_net_rec *net;
    vl_net_object *object;
};
static_assert(sizeof(vl_net_slot) == 8);

struct vl_net_object {
    vl_net_decl *decl;
    void *scope;
    uint32_t *packed;            // whole nets: the value; vectors: the packed cache or null
    const type_desc *type;
    void *bits;                  // vl_net_slot array, or the vl_whole_net_rec
    vl_delay_rec *delay;
};
static_assert(sizeof(vl_net_object) == 24);

inline vl_net_slot *vl_net_slots(vl_net_object *o) { return (vl_net_slot *)o->bits; }
inline vl_whole_net_rec *vl_net_whole(vl_net_object *o) { return (vl_whole_net_rec *)o->bits; }
uint32_t vl_net_width(const vl_net_object *o);

// What the net objects ask of elaboration and messages.
struct vl_net_object_hooks_t {
    // Links the object under the current region (link set), else pushes it
    // on the elaboration's signal list.
    void (*link_object)(void *scope, vl_net_object *object, int link);
    // The source file of a file index, for messages.
    const char *(*file_name)(int file_index);
    // A fatal run-time error (sets the error flag).
    void (*runtime_error)(const char *text);
    // Variables (regs, integers, times, parameters) used as nets, and
    // memory words as net targets: the behavioural threads' part.
    vl_net_slot *(*variable_as_net)(void *object, int line, int file_index);
    vl_net_slot *(*memory_word_wire)(void *object, int index, int line, int file_index);
};
extern vl_net_object_hooks_t vl_net_object_hooks;
void vl_net_object_hooks_reset(void);

// Built-in routines.
void vl_init_net(void *scope, vl_net_object *object, vl_net_decl *decl, const type_desc *type,
                 vl_delay_rec *delay, int link);
vl_net_slot *vl_net_sel(void *object, int line, int file_index);
uint64_t vl_net_bitsel(vl_net_object *object, const vreg *index);
uint64_t vl_net_bitsel_alias(vl_net_slot *bits, const type_desc *type, const vreg *index);
vl_net_slot *vl_net_lval_bitsel(void *object, const vreg *index, int line, int file_index);
vl_net_slot *vl_net_lval_bitsel_alias(vl_net_slot *bits, const vreg *index, const type_desc *type, int line,
                                      int file_index);
vl_net_slot *vl_net_partsel(vl_net_object *object, const type_desc *range, const vreg *range_values);
vl_net_slot *vl_net_partsel_alias(vl_net_slot *bits, const type_desc *range, const type_desc *declared);
int vl_is_net(void *object, int line, int file_index, int whole);
void vl_cache_net(vl_net_object *object);
void vl_net_to_reg(vreg *dst, const type_desc *dst_type, vl_net_slot *bits, const type_desc *net_type,
                   vl_net_object *object);

// The four-state pair of a net byte's value (data slot 849).
extern const vreg vl_net_to_1bit_reg[256];

// The cache trigger on a bit's chain: the buffer word pair and the
// inverted mask of the bit.
struct vl_cache_trigger {
    trigger_rec head;
    uint32_t *word;              // the aval word; bval follows
    uint32_t keep_mask;
};

// The "[%d]" suffix of bit i of a net (empty for a net narrower than two).
const char *vl_net_bit_suffix(const vl_net_object *object, uint32_t slot, char *buffer, int size);
// The declared index of a slot.
int32_t vl_net_slot_index(const type_desc *type, uint32_t slot);

// A new intermediate net behind the object's net (acc delays, SDF): the
// new object with its own records, marked inserted.
vl_net_object *vl_insert_net(vl_net_object *object);

struct vl_net_object_counters {
    uint32_t nets, scalar_nets, vector_nets, vector_bits, whole_nets, objects, cached_nets, bare_records;
};
extern vl_net_object_counters vl_net_object_stats;
void vl_net_object_restart_reset(void);
