// The signal-update phase around the update actions: queueing signals
// with their connection chains and element signals, choosing each signal's
// update action, the general update with resolution and conversion, the
// firing of a signal's chains, and the setters of deposit, freeze and input
// values.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/signal_rec.h"
#include "shared/base/type_desc.h"

struct driver_rec;

// Update modes of signal_rec::update_mode (read while the action is
// qvksGEN_SIGNAL).
enum {
    UPDATE_NORMAL = 0,
    UPDATE_DEPOSITED = 4,
    UPDATE_RECHOOSE = 5,
    UPDATE_INPUT_IN_PORT = 6,
    UPDATE_INPUT_OTHER = 7,
    UPDATE_FROZEN = 9,
};

constexpr uint16_t CONNECTION_VHDL_PORT = 1100;

// A connection between two signals: in a signal's connections list the
// other signal is a lower one that follows it; in its port sources the
// other signal drives it from below.
struct signal_connection {
    uint16_t kind;
    uint16_t pad;
    signal_rec *other;
    void *conversion;           // conversion function, or null
    void *frame;                // process frame saved at connection time
    uint32_t *uplevel_frames;   // enclosing-frame table saved at connection time
    signal_connection *next;
};
static_assert(offsetof(signal_connection, other) == 4);
static_assert(offsetof(signal_connection, next) == 20);
static_assert(sizeof(signal_connection) == 24);

// What the update phase asks of its neighbours: the calls into generated
// code (resolution and conversion functions), the waveform log, the
// specialised processes and the Verilog connection code.
struct signal_update_hooks_t {
    // Calls a one-argument value function; the result lands in *result.
    void (*call_value_function)(void *function, value_desc *result, const type_desc *argument_type,
                                const void *argument, void *context);
    // Calls a function of two words with a one-byte result.
    uint8_t (*call_char_function)(void *function, uint32_t a, uint32_t b, void *context);
    void (*log_value_change)(uint32_t item, int32_t log_word, const void *value,
                             const type_desc *type);
    // A fast lookup process turns into its general form.
    void (*lookup_use_general_form)(process_rec *owner);
    // The byte a Verilog connection gives the VHDL signal reading it.
    uint8_t (*vl_net_value_for_reader)(signal_connection *connection);
    void (*vl_vhdl_to_verilog_update)(signal_rec *signal, signal_connection *connection,
                                      int no_event);
    void (*vl_net_select_update)(signal_rec *net);
    void (*vl_force_update)(signal_rec *net);
};
extern signal_update_hooks_t signal_update_hooks;
void signal_update_hooks_reset(void);

// Globals of the update phase.
extern signal_rec *resolving_signal;     // whose conversion or resolution runs now
extern signal_rec *gen_update_signal;    // whose general update runs now
extern uint32_t *current_uplevel_table;  // the enclosing-frame table of the running call

// Queuing.
void queue_signal_update(signal_rec *signal);
signal_head **queue_signal_chain(signal_rec *signal, int force, signal_head **slot);
signal_head **queue_signal_elements(signal_rec *signal, signal_head **slot);
int signal_element_count(const signal_rec *signal);
void link_signal_list_entry(void);

// The update-action choice.
void choose_signal_update_action(signal_rec *signal);
void choose_byte_update_action(signal_rec *signal);
void choose_int_update_action(signal_rec *signal);
int resolution_is_identity(void *function, const type_desc *type);
void reset_resolution_identity_cache(void);
void init_driver_fast_paths(signal_rec *signal);
void copy_elide_to_drivers(signal_rec *signal);
void mark_signal_net(signal_rec *signal);
void signal_reselect_update(signal_rec *signal);

// Updating and firing.
void gen_signal_update(signal_rec *signal);
void run_signal_triggers(signal_rec *signal, int no_event);
void composite_signal_triggers(void *signal);

// Setters; the caller has written the new value into the signal's value.
void signal_deposit_update(signal_rec *signal);
void signal_freeze_update(signal_rec *signal);
void set_signal_value_update(signal_rec *signal);
void set_input_value_update(signal_rec *signal);
// Before a freeze or a drive writes a port (or an element of one; port_mode
// is the forced signal's): an in port fed by its actual keeps its driving
// value aside as the value its release gives back. The record of a force
// that goes on (the port is frozen, or driven: it has a force driver)
// stays; any other is dropped first.
void hold_in_port_value(signal_rec *signal, int port_mode, int driven);
// A release of a frozen or driven in port (driven: it had a force driver):
// when a value is held for it, that value (its actual's latest) is written
// into its value and 1 is returned (the caller deposits it); else 0.
// Either way nothing stays held.
int take_held_arrival(signal_rec *signal, int driven);
// Drops every held value (a restart's part).
void forget_all_held_arrivals(void);
void vl_net_force_update(signal_rec *net);
void vl_net_freeze_update(signal_rec *net);

// The IEEE std_logic_1164 resolution of two contributions.
uint8_t resolve_1164(uint8_t a, uint8_t b);

// The restart reset's part for signals: free lists, workspace, caches.
void signals_reset(void);
