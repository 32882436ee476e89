// Module ports: the connection list of an instance, the port records of a
// module, connecting an instance's ports by collapsing each port bit's inner
// net with its outer net, the reference lists that keep the slots of merged
// nets right while elaborating, and the ordinal words of messages.
#pragma once
#include <cstdint>

#include "kernel/verilog/vl_net_object.h"

// One piece of a connection (a part of a concatenation): its bit slots and
// type.
struct vl_conn_piece {
    vl_net_slot *bits;
    const type_desc *type;
    vl_conn_piece *next;
};

struct vl_conn_node {
    const char *port_name;       // named connections; null when positional
    void *object;
    const type_desc *type;
    int target;                  // the connection can be driven
    vl_conn_piece *pieces;
    int number;                  // 0 for the first connection
    int used;                    // taken by a port of a VHDL entity
    vl_conn_node *next;
};

struct vl_conn_list {
    vl_conn_node *first, *last;
    int count;
    int named;
};
extern vl_conn_list vl_current_conns;

// Port declarations: type word (35 port or 214 port bit; the high half 256
// for a vector port), direction 402 input, 404 output, 406 inout, line and
// name.
struct vl_port_decl {
    uint32_t type_word;
    uint32_t direction;
    uint32_t line;
    const char *name;
};
enum : uint32_t { VL_PORT_INPUT = 402, VL_PORT_OUTPUT = 404, VL_PORT_INOUT = 406 };

struct vl_port_rec;
struct vl_port_bit {
    vl_net_rec **outer;          // the connected net's bit slot
    vl_net_rec **inner;          // the module's net's bit slot
    vl_port_bit *ref_next;       // the net's reference list
    vl_port_rec *port;
};
struct vl_port_rec {
    vl_port_decl *decl;
    const type_desc *type;
    uint32_t width;
    uint32_t filled;             // inner bits set so far
    vl_port_bit bits[1];
};

// The ports of a module instance (the scope the routines run in).
struct vl_module_ports {
    void *scope;
    uint32_t count;
    vl_port_rec **ports;
    vl_module_ports *next;
};

// The port table of a module instance (its scope), or null.
vl_module_ports *vl_ports_of_scope(void *scope);
// The module instance a port record belongs to, or null.
void *vl_port_scope_of(const vl_port_rec *port);

// What the port code asks of elaboration.
struct vl_port_hooks_t {
    // The scope the elaboration code runs in (an instance's region).
    void *(*current_scope)(void);
    // Source file and line of the instance being connected.
    void (*instance_location)(const char **file, long *line);
    // Messages: fatal, error, warning (the Verilog routines).
    void (*fatal)(const char *text);
    void (*error)(const char *text);
    void (*warning)(const char *text);
    // Whether the instance being connected has a VHDL region as parent.
    int (*parent_is_vhdl)(void);
    // An instance whose parent is a VHDL region: its ports to their VHDL
    // actuals (the VHDL connection's part).
    void (*connect_to_vhdl)(vl_module_ports *ports);
    // Whether the scope being connected is a top module (under the root).
    int (*instance_is_top)(void);
};
extern vl_port_hooks_t vl_port_hooks;
void vl_port_hooks_reset(void);
extern int vl_warn_tfmpc, vl_warn_pcdpc;

// Built-in routines.
void vl_create_conn(const char *port_name, void *object, const type_desc *type, int target);
void vl_set_hiconn(vl_net_slot *bits, const type_desc *type);
void vl_create_ports(int count);
vl_port_rec *vl_init_port(int slot, vl_port_decl *decl, vl_net_object *inner, const type_desc *type);
void vl_set_loconn(vl_net_slot *bits, const type_desc *type);
// unconnected_drive -1 none, 0 pull0, 1 pull1; an instance under a VHDL
// region goes to the VHDL connection instead.
void vl_connect_module(int unconnected_drive, int named_ports);

// The connection list back on the free list.
void vl_connect_module_free_list(void);

// Net types 260..270: whether the outer net's record survives the merge,
// and whether the two types conflict.
int vl_port_outer_dominates(unsigned inner_type, unsigned outer_type);
int vl_port_types_conflict(unsigned inner_type, unsigned outer_type);

// Merges net o into net s (s survives); port is the port bit that joined
// them, number its port's ordinal for the messages.
void vl_merge_nets(vl_net_rec *s, vl_net_rec *o, int port_number);

// The end of elaboration, and every way out of it: each listed port bit's
// inner slot pointer is cleared and its net's update action set back.
void vl_instance_ports_reset(void);
// 1 while the net's update-action word holds a reference list.
int vl_net_holds_port_list(const vl_net_rec *net);

// A message of the connection code: the instance's "file(line): " before
// the format, whose one %s takes word.
void vl_port_message(void (*sink)(const char *), const char *format, const char *word);

// "1st", "2nd", "3rd", "4th", "11th", "21st", ... (a static buffer).
const char *ordinal_text(int n);

// Restart: the connection-node free list and the port tables.
void vl_ports_restart_reset(void);
