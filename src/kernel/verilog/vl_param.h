// Verilog parameters: the parameter objects compiled code declares, the
// value lists an instance hands down to its module's parameters, and the
// assignment that instance values and defparams go through, with its
// precedence level and the design's changed flag.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

struct hier_rec;

// Full types of a parameter's declaration (high half of the type word).
enum : uint32_t { VL_PARAM_INTEGER = 200, VL_PARAM_REAL = 202, VL_PARAM_STRING = 204 };
enum : uint32_t { VL_ACC_PARAMETER = 220, VL_ACC_SPECPARAM = 222 };

// The declaration the unit lays down: type word (acc type low, full type
// high), line, name.
struct vl_param_decl {
    uint32_t type_word;
    uint32_t line;
    const char *name;
};
static_assert(sizeof(vl_param_decl) == 12);

// The object, in the region's data: declaration, owner, value storage and
// type, width, the declared range's least significant index and direction
// (1 ascending, -1 descending or no range), the level of the last
// assignment and whether the storage is borrowed (neither freed nor
// resized: it belongs to the unit's constants or to a value list).
// The owner word is the scope of a specparam, and the hierarchy node of a
// parameter (whose value word follows the storage).
struct vl_param {
    vl_param_decl *decl;
    void *owner;
    vreg *value;
    type_desc *type;
    int32_t width;
    int32_t lsb;
    int32_t direction;
    uint8_t level;
    uint8_t borrowed;
    uint16_t pad;
};
static_assert(sizeof(vl_param) == 32);
static_assert(offsetof(vl_param, value) == 8 && offsetof(vl_param, type) == 12);
static_assert(offsetof(vl_param, level) == 28 && offsetof(vl_param, borrowed) == 29);

// One value an instance hands down, in the instance's value order.
struct vl_param_value {
    vl_param_value *next;
    vreg *value;
    type_desc *type;
    vl_param *taker;      // the parameter that took it, or null
    uint8_t owned;        // the storage is the node's own copy
};

// The value list of the instance whose module code runs (made pending by
// the instantiation; consumed front first).
extern vl_param_value *vl_pending_params;
// Left-over values of the pending list (counted) back to the allocator; the
// storage a parameter took stays with the parameter.
int vl_pending_params_drop(void);
int vl_param_list_count(const vl_param_value *list);
void vl_param_list_free(vl_param_value *list);

// What the parameters ask of elaboration.
struct vl_param_hooks_t {
    // The hierarchy node of a parameter linked into the current scope at
    // the slot (its value and type words are the parameter's).
    hier_rec *(*link_node)(vl_param *param, int slot);
    // Records a specparam in the current scope's slot array.
    void (*record_specparam)(vl_param *param, int slot);
    // 1 when the scope being elaborated is a module instance whose parent
    // is a VHDL region.
    int (*parent_is_vhdl)(void);
    // The generic of that name for such an instance: fills the kind
    // (0 integer, 1 real, 2 string), the integer or real, or the text (of
    // the given length, not terminated); 0 when there is none.
    int (*vhdl_generic)(const char *name, int *kind, int32_t *integer, double *real, const char **text,
                        int32_t *length);
    // The warning routine (the text is whole).
    void (*warning)(const char *text);
    // Full name of a parameter for messages.
    const char *(*full_name)(vl_param *param);
};
extern vl_param_hooks_t vl_param_hooks;
void vl_param_hooks_reset(void);

// The design's changed flag (the defparam iteration reads it): the
// elaboration binds it to its own.
extern int *vl_param_changed;

// Built-in routines.
extern "C" {
// Triples (value, type, borrowed flag) ending with a null value.
vl_param_value *vl_create_inherited_params(const vreg *value, ...);
void vl_init_param(int slot, vl_param *param, vl_param_decl *decl, const type_desc *type, const vreg *initial,
                   int constant, int msb, int lsb);
void vl_propagate_param(int index, vl_param_value *list, const vreg *value, const type_desc *type);
void vl_param_assign(vl_param *param, const type_desc *type, const vreg *value, int borrowed, int level);
}

// The parameter's value as a 32-bit integer (x and z bits count 0), and
// as a double.
int32_t vl_param_int(const vl_param *param);
double vl_param_real(const vl_param *param);
// Restart: the pending list is forgotten.
void vl_param_restart_reset(void);
