// Value-change links of the Verilog PLI: the registration record, the kind
// table, and the routines that add, find and remove the triggers of a link.
// The VPI's value-change callbacks and the VCD writer ride on the same
// links.
#pragma once
#include <cstdint>

#include "kernel/core/vcl_triggers.h"

struct vl_net_slot;
struct vl_port_rec;

// Reasons of the report record.
enum vcl_reason : int32_t {
    VCL_LOGIC_VALUE_CHANGE = 1,
    VCL_STRENGTH_VALUE_CHANGE = 2,
    VCL_REAL_VALUE_CHANGE = 3,
    VCL_VECTOR_VALUE_CHANGE = 4,
    VCL_EVENT_VALUE_CHANGE = 5,
    VCL_INTEGER_VALUE_CHANGE = 6,
    VCL_TIME_VALUE_CHANGE = 7,
    VCL_SREGISTER_VALUE_CHANGE = 8,
    VCL_VREGISTER_VALUE_CHANGE = 9,
};
// The link flags: logic and strength.
enum : int32_t { VCL_FLAG_LOGIC = 2, VCL_FLAG_STRENGTH = 3 };

// One registration: the standard value-change record the consumer gets
// (s_vc_record: reason, time high word, time low word, user data, value),
// the consumer, and the count of triggers that share it. The first
// fields are the kernel's report record.
struct vcl_rec {
    vcl_report report;           // begins with s_vc_record
    int32_t count;               // triggers made with this record
    int32_t dead;                // its last trigger is gone: freed after the walk
    vcl_rec *next_dead;
    // Every record that exists, for the restore's moving of the consumers
    // and user data of PLI objects mapped elsewhere.
    vcl_rec *live_next;
    vcl_rec *live_prev;
};

// How two registrations on one list are recognised as the same.
enum vcl_match : uint8_t {
    VCL_MATCH_HANDLES = 0,       // acc_compare_handles of the handles
    VCL_MATCH_ELEMENT = 1,       // the same element (net bit, port bit)
    VCL_MATCH_TERMINAL = 2,      // the same terminal handle
};

// Where the triggers of a row go.
enum vcl_where : uint8_t {
    VCL_ON_VARIABLE = 0,         // the variable's trigger list
    VCL_ON_WHOLE_NET = 1,        // the single value record of a net kept whole
    VCL_ON_NET_BITS = 2,         // one per bit, on each bit's value record
    VCL_ON_ELEMENT = 3,          // the watched element's value record
    VCL_ON_DRIVER = 4,           // the primitive's output driver
    VCL_ON_LOCONN = 5,           // the low connection of each port bit
};

// One row of the kind table.
struct vcl_kind_row {
    const char *object;          // what the row is for
    int32_t flag;                // 0 any, else VCL_FLAG_LOGIC or VCL_FLAG_STRENGTH
    int32_t reason;
    int32_t action;              // the action index
    uint8_t where;
    uint8_t match;
};
constexpr int VCL_KIND_ROWS = 19;
extern const vcl_kind_row vcl_kind_table[VCL_KIND_ROWS];

// The pieces of one object under one row.
constexpr uint32_t VCL_MAX_INLINE_PIECES = 1;
struct vcl_find_result {
    const vcl_kind_row *row;
    void *handle;                // the registration handle
    uint32_t count;              // pieces
    trigger_rec **one_chain;     // a whole-object link: its list
    void *one_object;            // and what its trigger watches
    vl_net_slot *elements;       // net bits: the slot array (count)
    vl_port_rec *port;           // port bits: the port (count bits from first)
    uint32_t first;              // first element of the pieces
};

// The row and pieces of an object for a flag; null for an object that
// cannot be linked.
const vcl_kind_row *acc_vcl_find(void *object, int32_t flag, vcl_find_result *out);
// Piece i of a find: its trigger list and what the trigger watches.
int vcl_piece(const vcl_find_result *found, uint32_t i, trigger_rec ***chain, void **watched);

// One registration on one trigger list; record is the call's shared
// record so far (null at first) and comes back set.
void vcl_register(trigger_rec **chain, const vcl_find_result *found, void *watched,
                  int32_t (*consumer)(void *), void *user_data, vcl_rec **record);
// Removes the first matching trigger of a list; 1 when one was found.
int acc_vcl_remove(trigger_rec **chain, const vcl_find_result *found, int32_t (*consumer)(void *),
                   void *user_data);
// The report step of a driver link.
void acc_vcl_value_update(vcl_trigger *trigger);

// While a consumer runs, removed triggers stay in their lists as dummies;
// they and their records are reclaimed once none runs.
extern int vcl_consumer_depth;
void vcl_reclaim(void);
// Restart: forgets every link (the lists went with the design).
void vcl_reset(void);
// Puts move(address) in place of every record's consumer and user data
// (a cold restore whose PLI objects were mapped elsewhere).
void vcl_relocate(uintptr_t (*move)(uintptr_t address));
// Binds the core's hooks and the net code's driver-activity hook.
void acc_vcl_bind(void);
