// Verilog timing checks: the records the specify blocks' built-ins make, the
// check bodies the kernel's check processes call, the violation report and
// the notifier toggling.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "shared/vreg/vreg.h"

struct type_desc;
struct vl_net_slot;
struct vl_net_rec;
struct vl_var_object;
struct vl_tchk_rec;

// Kinds, the high half of a check descriptor's first word.
enum : uint32_t {
    VL_TCHK_SETUP = 366,
    VL_TCHK_HOLD = 367,
    VL_TCHK_WIDTH = 368,
    VL_TCHK_PERIOD = 369,
    VL_TCHK_RECOVERY = 370,
    VL_TCHK_SKEW = 371,
    VL_TCHK_REMOVAL = 372,
    VL_TCHK_RECREM = 373,
    VL_TCHK_NOCHANGE = 376,
    VL_TCHK_SETUPHOLD = 377,
};

// One event of a check; its first words are the trigger of its first bit.
struct vl_tchk_event {
    trigger_rec *next;
    void *action;
    vl_tchk_rec *check;
    vl_net_slot *bits;           // the event's bits
    uint8_t edge;                // 127 when no edge was given
    uint8_t opposite;
    uint8_t cond_mask;           // 1 value 0, 2 value 1, 4 z, 8 x
    uint8_t swap;                // split conditions (second event of two-limit checks)
    const type_desc *net;        // the event net's type (null: one bit)
    const uint8_t *condition;    // the condition bit's value byte, or null
};

// The record of each kind is a prefix of this one (vl_tchk_size): $period
// ends after the run time's own fields, $width after its threshold, $hold,
// $recovery and $skew after the second event, $setup and $removal after
// the previous start time, the two-limit checks after their queue of data
// times; $nochange has every field.
struct vl_tchk_rec {
    // A child node of the module instance it was made in (kind 208, the
    // check's kind as full type; no name): descriptor, parent, sibling.
    const uint32_t *descriptor;  // word 0: 208 | kind << 16; word 1 file index; word 2: source line
    void *scope;                 // the module instance it was made in
    void *sibling;               // the next child of that instance
    vl_var_object *notifier;
    int64_t limit;
    int64_t start;
    process_rec process;
    vl_tchk_event first;
    // The run time's own fields.
    uint32_t enabled;
    const char *file;            // the source file of its module
    vl_tchk_rec *next_of_all;
    vl_net_slot *conditions[2];  // the events' condition bits (ports may join their nets)
    // By kind.
    int64_t threshold;           // $width
    vl_tchk_event second;        // every kind but $width and $period
    int64_t limit2;              // $setup, $removal: previous start; two-limit: second limit;
                                 // $nochange: end-edge offset
    int64_t data_time;           // two-limit, $nochange
    void *queue;                 // negative hold: vl_tchk_queue_node list
    int64_t window_end;          // $nochange
    uint32_t nochange_flags;
};

// The size of a check record of the kind.
size_t vl_tchk_size(uint32_t kind);

struct vl_tchk_queue_node {
    vl_tchk_queue_node *next;
    int64_t time;
};

// Switches of the kernel's command line.
struct vl_tchk_switches_t {
    int timing_checks;           // off with +notimingchecks
    int specify;                 // off with +nospecify
    int messages;                // off with +no_tchk_msg
    int notifier;                // off with +no_notifier
    int negative;                // off with +no_neg_tchk
    int ntc_warn;                // +ntc_warn
};
extern vl_tchk_switches_t vl_tchk_switches;

// What the checks ask of the rest of the kernel.
struct vl_tchk_hooks_verilog_t {
    // The module instance being elaborated, and its source file.
    void *(*current_scope)(void);
    const char *(*scope_file)(void *scope);
    // A bit's name as the acc layer names it (a vector's bit as d[3]).
    void (*bit_name)(const vl_net_slot *bits, uint32_t index, char *out, size_t size);
    // Links a check or path record under the instance as a child node.
    void (*link_child)(void *scope, void *node);
    void (*elab_error)(const char *text);
    void (*elab_warning)(const char *text);
    // A delay element from the undelayed bit to the delayed one.
    void *(*create_delay_element)(vl_net_rec **delayed, vl_net_rec **undelayed);
    // Gives the element one delay in ticks.
    void (*set_element_delay)(void *element, int64_t ticks);
};
extern vl_tchk_hooks_verilog_t vl_tchk_verilog_hooks;

extern uint32_t vl_tchk_count;

// Built-ins. Each event is five arguments: bits, net type, edge mask (0 for
// none), condition net bits (or null), condition mask. Limits are a value
// and its type in the module's time unit.
void vl_create_setup(const uint32_t *descriptor, const vreg *limit, const type_desc *limit_type,
                     vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1,
                     vl_net_slot *c1, uint32_t m1, vl_net_slot *b2, const type_desc *t2, uint32_t e2,
                     vl_net_slot *c2, uint32_t m2);
void vl_create_hold(const uint32_t *descriptor, const vreg *limit, const type_desc *limit_type,
                    vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1, vl_net_slot *c1,
                    uint32_t m1, vl_net_slot *b2, const type_desc *t2, uint32_t e2, vl_net_slot *c2, uint32_t m2);
void vl_create_skew(const uint32_t *descriptor, const vreg *limit, const type_desc *limit_type,
                    vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1, vl_net_slot *c1,
                    uint32_t m1, vl_net_slot *b2, const type_desc *t2, uint32_t e2, vl_net_slot *c2, uint32_t m2);
void vl_create_width(const uint32_t *descriptor, const vreg *limit, const type_desc *limit_type,
                     vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1,
                     vl_net_slot *c1, uint32_t m1, const vreg *threshold, const type_desc *threshold_type);
void vl_create_period(const uint32_t *descriptor, const vreg *limit, const type_desc *limit_type,
                      vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1,
                      vl_net_slot *c1, uint32_t m1);
void vl_create_nochange(const uint32_t *descriptor, const vreg *start_offset, const type_desc *start_type,
                        vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1,
                        vl_net_slot *c1, uint32_t m1, vl_net_slot *b2, const type_desc *t2, uint32_t e2,
                        vl_net_slot *c2, uint32_t m2, const vreg *end_offset, const type_desc *end_type);
void vl_create_setuphold(const uint32_t *descriptor, const vreg *limit, const type_desc *limit_type,
                         vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1,
                         vl_net_slot *c1, uint32_t m1, vl_net_slot *b2, const type_desc *t2, uint32_t e2,
                         vl_net_slot *c2, uint32_t m2, const vreg *limit2, const type_desc *limit2_type,
                         vl_net_slot *delayed_ref, const type_desc *delayed_ref_type, vl_net_slot *delayed_data,
                         const type_desc *delayed_data_type);

void vl_tchk_enable(vl_tchk_rec *check, int use_delayed);
int vl_tchk_allows_negative(const vl_tchk_rec *check);
// At the end of elaboration: the conditions read the nets their bits
// ended up in after the ports were connected, and the delayed nets' delays.
void vl_tchk_update_delayed_nets(void);

// The bodies the kernel's check processes call.
void vl_setup_check(vl_tchk_rec *check);
void vl_hold_check(vl_tchk_rec *check);
void vl_skew_check(vl_tchk_rec *check);
void vl_width_check(vl_tchk_rec *check);
void vl_period_check(vl_tchk_rec *check);
void vl_nochange_check(vl_tchk_rec *check);
void vl_setuphold_check(vl_tchk_rec *check);
void vl_neg_setup_check(vl_tchk_rec *check);
void vl_neg_hold_check(vl_tchk_rec *check);

// The event text "EDGE NAME COND:TIME" in at most size - 1 characters of
// the buffer (a longer text is cut); returns the buffer.
char *vl_tchk_event_text(const vl_tchk_event *event, int64_t time, char *out, size_t size);
// Reports a violation of the check (unless messages are off) and toggles
// its notifier. The second event may be null (its time alone is printed).
void vl_tchk_violation(vl_tchk_rec *check, const char *word, const vl_tchk_event *e1, int64_t t1,
                       const vl_tchk_event *e2, int64_t t2, int64_t limit);
// The same with the events' conditions shown swapped (split conditions).
void vl_tchk_violation_dual(vl_tchk_rec *check, const char *word, const vl_tchk_event *e1, int64_t t1,
                            const vl_tchk_event *e2, int64_t t2, int64_t limit);
// Schedules the notifier's toggle at now + delay, one per notifier.
void vl_notifier_schedule(vl_var_object *notifier, int64_t delay);

// Binds the kernel's check bodies to the ones here.
void vl_tchk_bind(void);
// Restart: the toggle list and its process, the free list, the counters.
void vl_tchk_reset(void);
