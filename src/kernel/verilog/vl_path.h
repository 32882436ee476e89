// Specify paths: the records vl_create_spath makes, the input stamps, the
// path outputs and their pulse handling.
#pragma once
#include <cstdint>

#include "kernel/verilog/vl_net.h"

struct type_desc;
struct vl_delay_rec;
struct vl_net_slot;
struct waveform;
struct vl_path_rec;

// The time of a path input's last counted change.
struct vl_path_input_stamp {
    int64_t time;
    vl_path_rec *path;
    uint32_t pad;
};
static_assert(sizeof(vl_path_input_stamp) == 16);

struct vl_path_stamp_link {
    vl_path_stamp_link *next;
    vl_path_input_stamp *stamp;
};

// A child node of the module instance it was made in (kind 206, full type
// 230; no name): descriptor, parent, sibling.
struct vl_path_rec {
    const uint32_t *descriptor;  // word 0 206 | 230 << 16, 1 file index, 2 line, 5 condition mask,
                                 // 6 edge mask, 8 ifnone
    void *scope;
    void *sibling;
    uint32_t in_bits;
    uint32_t out_bits;
    vl_net_rec ***inputs;        // the input bits' slots
    vl_net_slot *condition;      // the condition bit, or null
    vl_delay_rec *delays;        // full record: old value * 4 + new value
    int64_t *reject;             // 16 limits by transition, or null
    int64_t *error;
    vl_net_rec ***outputs;
    const char *file;
};

// One per output bit: the trigger on the net behind the output, the output
// bit's driver and its pending transactions (one-byte waveform elements,
// the one the pending event applies first).
struct vl_path_output {
    trigger_rec *next;
    void *action;
    vl_driver_rec driver;
    waveform *pending;
    vl_path_stamp_link *stamps;
    vl_net_rec *behind;
};

struct vl_path_switches_t {
    int specify;                 // off with +nospecify
    int path_edge;               // off with +no_path_edge
    int alt_delays;              // +alt_path_delays
    int transport;               // +transport_path_delays
    int transport_int;           // +transport_int_delays
    int pulse_msg;               // off with +no_pulse_msg
    int on_detect;               // +pulse_e_style_ondetect
    double pulse_r, pulse_e;     // +pulse_r/, +pulse_e/ percentages; negative: not given
};
extern vl_path_switches_t vl_path_switches;
extern uint32_t vl_path_count;

// What paths ask of the rest of the kernel.
struct vl_path_hooks_t {
    void *(*current_scope)(void);
    const char *(*scope_file)(void *scope);
    void (*runtime_error)(const char *text);
    // Links the path under the instance as a child node.
    void (*link_child)(void *scope, void *node);
    // Writes reject and error limits as fractions of the path's delays.
    void (*set_pulsere)(vl_path_rec *path, double reject, double error);
    // The full name of a net bit of the module instance, for the pulse
    // message (acc_fetch_fullname's form; the least form gives the local name).
    void (*net_name)(void *scope, const vl_net_rec *net, char *out, int size);
};
extern vl_path_hooks_t vl_path_hooks;

// vl_create_spath(descriptor, full, condition bits, delays, reject, error,
// input type, output type, then (type, bits) pairs: the outputs, then the
// inputs, until each side's bits are covered).
void vl_create_spath(const uint32_t *descriptor, int full, vl_net_slot *condition, vl_delay_rec *delays,
                     int64_t *reject, int64_t *error, const type_desc *in_type, const type_desc *out_type, ...);
void vl_path_output_event(vl_path_output *output, uint8_t value);

// The delays and pulse limits of the path or interconnect source chosen
// for a transition, and what its pulse message names.
struct vl_pulse_limits {
    const vl_delay_rec *delays;
    const int64_t *reject;       // by transition, or null
    const int64_t *error;
    const char *file;
    int line;
    const char *port;            // an interconnect's port; null: a path (the net is named)
    void *scope;                 // a path's module instance
};
// Schedules the output's new value v (transition index i) at stamp +
// delay: a pending transition is withdrawn (inertial: no limits given, or
// no reject limits and not transport) or goes through the pulse handling.
void vl_path_schedule(vl_path_output *output, const vl_pulse_limits *limits, int transport, uint8_t v,
                      unsigned i, int64_t stamp, int64_t delay);
// The pulse step: 1 with a new delay when pending transactions were
// discarded and the due time must be worked out again, 0 when handled.
int vl_path_pulse_error(vl_path_output *output, const vl_pulse_limits *limits, uint8_t v, unsigned i, int64_t t,
                        int64_t *delay);
// The path pulse event's store: the driver's pending event.
struct QvEvent;
void vl_store_path_pulse_event(void *record, uint8_t value, QvEvent *event);
// The least form of the acc routine: limits as fractions of each delay.
void vl_path_set_pulsere(vl_path_rec *path, double reject, double error);

void vl_path_bind(void);
void vl_path_reset(void);
