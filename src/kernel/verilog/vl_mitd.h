// Multi-source interconnect delays: a destination net bit whose value
// comes, after a delay of its own per source, from the net that merges its
// sources. Each source drives the merging net through a driver of its own
// and stamps the time of its last change; when the merging net changes,
// the latest stamped source gives the delay and the destination's pending
// transactions are handled as a path output's.
#pragma once
#include <cstdint>

#include "kernel/core/vl_tchk_actions.h"
#include "kernel/verilog/vl_path.h"

struct vl_delay_rec;

struct vl_mitd_rec;

// One source: the trigger on its net (time of its last change, the driver
// onto the merging net), the driver, its delays and pulse limits.
struct vl_mitd_source {
    vl_kmitd_src_trigger trigger;
    vl_driver_rec driver;
    vl_delay_rec *delays;        // full record: old value * 4 + new value
    int64_t *reject;             // 16 limits by transition, or null
    int64_t *error;
    vl_mitd_source *next;
    vl_mitd_rec *mitd;
    vl_net_rec *from;            // the source net
    const void *key;             // what the source stands for (the annotator's port bit or primitive driver)
};

// The destination: its trigger on the merging net and its driver with the
// pending transactions (as a path output's), and its sources.
struct vl_mitd_rec {
    vl_path_output out;
    vl_mitd_source *sources;
    const char *file;
    int line;
    const char *port;            // the destination port's full name, for the pulse message
};

// Adds a source to the destination bit (made on its first source): the
// destination's drivers move to the merging net, which the caller has made
// behind it (vl_insert_net), and the destination is driven through the
// interconnect delay. The source net must not be the destination.
vl_mitd_source *vl_mitd_add_source(vl_net_rec **destination, vl_net_rec **merging, vl_net_rec *source,
                                   vl_delay_rec *delays, int64_t *reject, int64_t *error, const char *file,
                                   int line, const char *port);
// A source whose value already reaches the merging net through a driver
// there (the carrier, one of the destination's former drivers that follows
// the source): its trigger stamps the source's changes and writes the
// carrier at once, so the merging net has no second driver of the same
// value that could disagree with it for a delta. A second call for the
// same destination, source net and key gives the source made first; other
// keys on one net are sources of their own that change together (on equal
// stamps the smaller delay wins).
vl_mitd_source *vl_mitd_add_follower(vl_net_rec **destination, vl_net_rec **merging, vl_net_rec *source,
                                     const void *key, vl_driver_rec *carrier, vl_delay_rec *delays,
                                     int64_t *reject, int64_t *error, const char *file, int line,
                                     const char *port);
// A destination bit whose sources are the drivers of its net, each told
// apart: every driver moves to a net of its own (vl_mitd_separate) and is a
// source, keyed by that driver, without delay until one is written; the
// carrier (the destination's former driver, which follows the whole net)
// leaves the merging net. A second call gives the destination made first.
vl_mitd_rec *vl_mitd_multisource(vl_net_rec **destination, vl_net_rec **merging, vl_net_rec *net,
                                 vl_driver_rec *carrier, const char *file, int line, const char *port);
// The source of a destination standing for key, or null.
vl_mitd_source *vl_mitd_source_of(vl_mitd_rec *mitd, const void *key);
// Moves a driver (a primitive's output) off its net onto a net of its own,
// the old net then driven by a follower of the new one, in the driver's
// place; gives the new net (the same for a driver moved already, and a
// follower's own net for a follower).
vl_net_rec *vl_mitd_separate(vl_driver_rec *driver);
// The driver a follower made by vl_mitd_separate stands for, or null.
vl_driver_rec *vl_mitd_followed(const vl_driver_rec *driver);
// The merging net took the value v.
void vl_mitd_event(vl_mitd_rec *mitd, uint8_t v);

void vl_mitd_bind(void);
void vl_mitd_reset(void);
