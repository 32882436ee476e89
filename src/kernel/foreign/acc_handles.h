// Access handles of the Verilog PLI: the head every handle record begins
// with, the handles the kernel builds on demand (terminals, path and
// timing-check terminals, operators, constants, inter-module paths, part
// selects, register bits, memory words, net bits, port bits, ports) with
// their descriptors, and the kernel routines that make and read them.
//
// Objects the hierarchy holds (modules, nets, registers, variables,
// parameters, scopes) are their own handles: a hierarchy node begins with
// the same three words.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/foreign/acc_object.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/type_desc.h"

struct vl_net_rec;
struct vl_net_slot;
struct vl_port_rec;
struct vl_gate_rec;
struct trigger_rec;
struct systf_instance_rec;

// Codes of the predicates and port kinds beside those of acc_object.h.
enum acc_built_kind : int32_t {
    ACC_SCOPE = 21,
    ACC_SCALAR_PORT = 250,
    ACC_VECTOR_PORT = 256,
    ACC_SCALAR = 300,
    ACC_VECTOR = 302,
    ACC_COLLAPSED_NET = 304,
    ACC_EXPANDED_VECTOR = 306,
    ACC_UNEXPANDED_VECTOR = 307,
    ACC_MODPATH_HAS_IFNONE = 715,
};
constexpr int32_t ACC_INTERMOD_PATH = ACC_INTER_MOD_PATH;

// Port directions (a port descriptor's child_count word).
enum : int32_t { ACC_DIR_INPUT = 402, ACC_DIR_OUTPUT = 404, ACC_DIR_INOUT = 406 };

// Built handles begin with acc_handle_head (acc_object.h); their
// descriptors are whole hierarchy descriptors (hier_desc), of which
// acc_object_rec is the head.
inline hier_desc *acc_hier_desc(const void *h) { return (hier_desc *)acc_desc_of(h); }

// A primitive terminal: kind 45, full type 46/47/48, "<Terminal>"; parent
// the primitive's parent, located at the primitive.
struct acc_terminal_rec {
    acc_handle_head head;
    vl_net_rec **conn;           // the terminal's connection (a net bit slot)
    void *primitive;             // the primitive's handle
    trigger_rec *trigger;        // the load trigger a walk found it by, or null
    int32_t index;
};

// A path terminal: kind 420, full type 422/424, "<PathTerminal>".
struct acc_path_terminal_rec {
    acc_handle_head head;
    vl_net_rec **conn;
    void *path;
    void *unused;
    int32_t index;
};

// A timing-check terminal: 428, "<TchkTerminal>".
struct acc_tchk_terminal_rec {
    acc_handle_head head;
    void *event;                 // the event description inside the check
};

// An operator (a condition): 620, "<Operator>"; the parent is its owner (a
// path or a timing-check terminal).
struct acc_operator_rec {
    acc_handle_head head;
};

// A constant: 600, "<Constant>"; parent the system task instance.
struct acc_constant_rec {
    acc_handle_head head;
    void *value;
    const type_desc *type;
};

// An inter-module path: 234/236, "<InterModPath>".
struct acc_intermod_path_rec {
    acc_handle_head head;
    void *input_port;
};

// A part select of a net: 502, the net's name; parent and location of the
// net.
struct acc_part_select_rec {
    acc_handle_head head;
    type_desc range;             // the selected range
    vl_net_slot *first;          // the element of the range's right bound
    hier_rec *net;
};

// A register bit: 218, the register's name.
struct acc_reg_bit_rec {
    acc_handle_head head;
    hier_rec *reg;
    int32_t index;               // the declared bit index
};

// A memory word: 39, the memory's name; from the kernel heap, freed by
// acc_free_memory_word with its descriptor.
struct acc_memory_word_rec {
    acc_handle_head head;
    const type_desc *word_type;
    hier_rec *memory;
    int32_t index;
};

// A net bit: 216, the net's full type and name; made once per element and
// kept for the rest of the simulation.
struct acc_net_bit_rec {
    acc_handle_head head;
    vl_net_slot *element;
    hier_rec *net;
};

// A module port: 35, full type 250 scalar or 256 vector, the declared
// name, direction in the descriptor's child_count; made once per port.
struct acc_port_rec {
    acc_handle_head head;
    vl_port_rec *port;
    int32_t position;            // 0 for the first port of the module
    acc_handle_head **bits;      // the port bits, made on first need
};

// A port bit: 214, the port's name; made once per element.
struct acc_port_bit_rec {
    acc_handle_head head;
    acc_port_rec *port;
    int32_t element;             // 0 for the bit of the right bound
};

// A primitive: 210, the full type of its gate; the hierarchy's own node
// for user-defined primitives.
struct acc_primitive_rec {
    acc_handle_head head;
    vl_gate_rec *gate;
};

// ---------------------------------------------------------------- kernel routines

// The net behind a net, net bit, port, port bit, terminal, path terminal,
// timing-check terminal or part select; null for anything else.
hier_rec *acc_terminal_net(void *handle);
// The net of a connection element (a net bit slot).
hier_rec *acc_handle_net(vl_net_slot *element);
// The handle of a connection element: the scalar net itself, else the net
// bit of the element (made once).
void *acc_resolve_net(vl_net_slot *element);
// The net itself when the range covers it, else a part select.
void *acc_make_bit_handle(vl_net_slot *element, const type_desc *range);
// The net of a net bit or scalar net; the port and element of a port bit
// or scalar port (element -1 when the handle is neither).
hier_rec *acc_bit_parent_net(void *handle);
acc_port_rec *acc_bit_parent_port(void *handle, int32_t *element);
// Modules and the VHDL instance regions.
int acc_is_scope(const void *handle);
int acc_is_input_port(const void *handle);
int acc_is_output_port(const void *handle);
// The handle of a system task argument (from 1); select set: memory words
// are made for indexed memories.
void *acc_tfarg_handle(int index, systf_instance_rec *instance, int select);
// Frees a memory word and its descriptor.
void acc_free_memory_word(void *handle);

// The net bit of element k of a net, the port bit of element k of a port.
void *acc_make_net_bit(hier_rec *net, uint32_t element);
void *acc_make_port_bit(acc_port_rec *port, uint32_t element);
// The port handles of a module instance, made on first need (count out).
acc_port_rec **acc_module_ports(hier_rec *module, uint32_t *count);

// The element array of a net (its bit slots) and its width; null for a net
// kept whole.
vl_net_slot *acc_net_elements(hier_rec *net, uint32_t *count);
// The declared index of element k of a net.
int32_t acc_net_bit_index(hier_rec *net, uint32_t element);

// Path terminals (input or output bit index) and timing-check terminals
// (first or second event), inter-module paths: built in the acc pool.
void *acc_make_path_terminal(void *path, int index, int output);
void *acc_make_tchk_terminal(void *tchk, int second);
void *acc_make_intermod_path(void *input_port);
// The edge code of a path input or timing-check terminal (0 when none, a
// path output 0); -1 for any other handle.
int32_t acc_edge_of(const void *object);

// The acc error flag and its messages.
void acc_refuse(const char *routine, const char *text);
void acc_warn(const char *routine, const char *text);

// Restart and acc_close: forget the caches of built handles.
void acc_handles_reset(void);
