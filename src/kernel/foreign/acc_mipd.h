// Module input port delays made through the access routines: a port
// element (one bit of a module port) gets a net of its own behind the
// port's net, the readers inside the port's module move onto it, and a port
// delay (MIPD, full type 196) drives it from the outer net.
#pragma once
#include <cstdint>

struct vl_port_bit;
struct vl_mipd_rec;
struct vl_net_rec;
struct vl_net_slot;
struct hier_rec;

// The port element of a port bit handle, of a scalar port's handle, or of
// an inter-module path (its port); null for anything else.
vl_port_bit *acc_port_element(const void *handle);
// Element k of a port handle (a scalar or vector port), or null.
vl_port_bit *acc_port_element_at(const void *port, uint32_t k);

// The port delay driving the net inserted behind the element, when it
// belongs to the element's own module; else null.
vl_mipd_rec *acc_port_mipd(vl_port_bit *element);
// The element's port delay, made (a net inserted, the readers inside moved,
// the delay created with all delays zero) when it has none. Null when the
// element has no outer net.
vl_mipd_rec *acc_port_mipd_make(vl_port_bit *element);
// Moves the readers inside the element's module from the outer net onto
// the element's inserted net (made by acc_port_mipd_make).
void acc_mipd_connect(vl_port_bit *element, vl_net_rec *outer);
// The element the inside of a module reads for a net element of that
// module: the inserted net's element behind a port delay, else the element.
vl_net_slot *acc_inside_element(vl_net_slot *element);

// The module of a port element, null when it is not known.
hier_rec *acc_port_element_module(const vl_port_bit *element);

// A file of delays starts (1) or ends (0): while one is applied, the
// readers of each net are indexed by scope, once, for the port delays made
// meanwhile; nothing but these delays and the triggers added at the head
// of a net's list may change the lists in between.
void acc_mipd_batch(int active);

// Restart: the inserted nets went with the design.
void acc_mipd_reset(void);
