// Signal and port creation at elaboration: create_signal and the records
// it makes (signal records, their hierarchy nodes, element signals of
// composites), the port-map entries that instantiating code posts before
// the ports exist, port collapsing and connection, the multiple-driver
// check and the driver bases of processes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/signal_rec.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/type_desc.h"

// Flags given to create_signal beyond those a signal record keeps.
constexpr uint32_t FLAG_DONT_COLLAPSE = 0x40;    // the port never shares its actual's records
constexpr uint32_t FLAG_HIDDEN_SIGNAL = 0x100;   // the node is not linked into its region's children
constexpr uint32_t FLAG_USE_BRF = 0x10000;       // the type's resolution function resolves the signal
// The bits of the creation flags a new record keeps, and FLAG_BRF_1164
// when it comes with FLAG_USE_BRF (a 1164 resolution the signal uses).
constexpr uint32_t SIGNAL_KEPT_FLAGS = 0xbd;
uint16_t signal_kept_flags(uint32_t flags);

// Flags bits of a resolved composite's own parent record.
constexpr uint16_t FLAG_RESOLVED_COMPOSITE = 0x4400;

// Port modes of create_signal.
enum { PORT_INTERNAL = 0, PORT_IN = 1, PORT_OUT = 2, PORT_INOUT = 3 };

// The value record create_signal reads: the value's type (0: the
// signal's declared type) and the address of the initial value.
struct signal_value_record {
    type_desc *type;
    void *value;
};
static_assert(sizeof(signal_value_record) == 8);

// The hierarchy node of a signal: the first four words of a hier_rec.
struct signal_node {
    hier_desc *desc;
    hier_rec *parent;
    hier_rec *next_sibling;
    signal_rec *signal;
};
static_assert(offsetof(signal_node, parent) == offsetof(hier_rec, parent));
static_assert(offsetof(signal_node, next_sibling) == offsetof(hier_rec, next_sibling));
static_assert(offsetof(signal_node, signal) == offsetof(hier_rec, first_child));
static_assert(sizeof(signal_node) == 16);

// The kernel state of signal creation.
struct signal_create_state_t {
    signal_rec *building_composite;   // the composite whose elements are being made
    signal_rec *building_parent;      // the parent record elements point to
    hier_rec *building_node;          // the node shared by element signals
    int port_mode;                    // mode of the port being created
    int atomic_allowed;
    int noatomic;                     // -noatomic
    int nocollapse;                   // -nocollapse
    void *brf_1164;                   // the std_logic_1164 resolution function once seen
    hier_rec *last_multiple_driver_node;
    uint32_t signal_count;            // scalar signals
    uint32_t signal_bytes;            // records and the value buffers made for them
    uint32_t signal_records;          // records of every kind
};
extern signal_create_state_t signal_create_state;
// Forgets the state, the pending entries and the interned descriptors, and
// takes the -noatomic and -nocollapse switches from the options; run at
// the start of every elaboration and by the restart clean-up.
void signal_create_reset(void);

// What signal creation asks of its neighbours.
struct signal_create_hooks_t {
    // Puts the node of a hidden internal signal on the end-of-elaboration
    // signal list.
    void (*elab_signal_list_push)(hier_rec *node);
    // Creates a port of a unit instantiated under a Verilog scope.
    signal_rec *(*vl_create_vhdl_port_signal)(hier_desc *desc, signal_value_record *value,
                                              type_desc *type, int mode, uint32_t flags);
    // Gives the new element signals of a signal logged as a whole (one
    // carrying a qvktATOMIC_ARCHIVE trigger) their log items.
    void (*log_add_signal)(signal_rec *signal);
};
extern signal_create_hooks_t signal_create_hooks;
void signal_create_hooks_reset(void);

// One signal record. value/last: buffers to use (null: allocated at the
// type's size); initial: the initial value (null: zeros); layout: the
// signal copy of the type (image_type). With a descriptor the signal gets
// its own node; without one it shares the node of the composite being
// built.
signal_rec *new_signal(hier_desc *desc, void *value, void *last, const void *initial,
                       type_desc *type, const type_desc *layout, uint32_t flags);

// Built-in slot 1.
extern "C" signal_rec *create_signal(hier_desc *desc, signal_value_record *value, type_desc *type,
                                     int mode, uint32_t flags);

// ------------------------------------------------------ port maps

// One actual of a component instance's port map, posted before the
// instance's code creates the formal port of that name.
struct port_map_entry {
    const char *formal_name;
    signal_rec *actual;              // the actual signal, or null
    type_desc *actual_type;          // its type, or the layout of actual_elements
    signal_rec **actual_elements;    // the actual's element-signal table, or null
    void *formal_conversion;         // formal value toward the actual (out, inout), or null
    void *actual_conversion;         // actual value toward the formal (in, inout), or null
    type_desc *formal_type;
    uint32_t formal_type_word;
    int32_t association;             // 1 signal association, 0 value association
    uint32_t value_word1;            // value, low word, or an array value's type
    uint32_t value_word2;            // 0, high word, or the array data
    port_map_entry *next;
};
static_assert(sizeof(port_map_entry) == 48);

extern port_map_entry *pending_port_entries;
int pending_port_entry_count(void);
// Takes the entry of the formal out of the pending list (exact name), or
// null; released entries go back to the free list.
port_map_entry *take_port_entry(const char *name);
void release_port_entry(port_map_entry *entry);
void port_map_reset(void);

// The post built-ins (slots 104, 105, 225, 226, 227): each pushes one entry
// and returns it.
extern "C" port_map_entry *post_scalar_item(const char *formal, type_desc *formal_type,
                                            uint32_t formal_type_word, signal_rec *actual,
                                            void *formal_conversion, void *actual_conversion);
extern "C" port_map_entry *post_array_item(const char *formal, type_desc *formal_type,
                                           uint32_t formal_type_word, type_desc *actual_type,
                                           signal_rec **actual_elements, void *formal_conversion,
                                           void *actual_conversion);
extern "C" port_map_entry *post_value_64(const char *formal, type_desc *formal_type,
                                         uint32_t formal_type_word, uint32_t low, uint32_t high);
extern "C" port_map_entry *post_value_32(const char *formal, type_desc *formal_type,
                                         uint32_t formal_type_word, uint32_t value);
extern "C" port_map_entry *post_value_array(const char *formal, type_desc *formal_type,
                                            uint32_t formal_type_word, type_desc *array_type,
                                            void *data);

// Port collapsing: 1 when the formal may share the actual's records.
// *atomic is cleared where the actual had to be split first.
int apply_port_map_entry(port_map_entry *entry, const type_desc *formal_type, int mode,
                         uint32_t flags, int *atomic);

// Joining a formal to its actual.
void connect_port_elements(port_map_entry *entry, signal_rec *formal, int mode);
void connect_formal_actual(signal_rec *formal, signal_rec *actual, void *conversion, int mode);
void add_port_connection(signal_rec *formal, signal_rec *actual, void *conversion);
void connect_port_nets(signal_rec *formal, signal_rec *actual, void *conversion);
void check_multiple_drivers(signal_rec *signal);
// A composite that is being split: the formals and actuals joined to it as
// wholes without a conversion are split too and joined element by element.
void split_port_connections(signal_rec *signal);

// A collapsed port whose actual already has a node: the port's node
// points to this record instead of a signal.
struct port_alias {
    uint8_t port_mode;
    uint8_t alias_flag;      // 1
    uint16_t pad;
    hier_rec *node;
    signal_rec *actual;
};
static_assert(sizeof(port_alias) == 12);

// ------------------------------------------------------ composites

// The element signals of a composite over its own value buffers.
void granulate_signal(signal_rec *signal);
// What watches a composite that is split follows its elements.
void split_signal_triggers(signal_rec *signal);
// A composite whose value arrives whole: its elements take their parts
// from it after each event, each keeping a last value of its own.
void follow_composite_value(signal_rec *signal);
extern "C" void granulate(signal_rec *signal);
// The byte position of element in the composite's table; 0 with a report
// when it is not there.
int32_t find_child_signal(signal_rec *composite, signal_rec *element);
// A constrained copy of an unconstrained array type with the actual's
// bounds, element types recursively.
type_desc *constrain_td_from_actual(const type_desc *formal, const type_desc *actual);
// The current value of a composite given by its element signals (one per
// scalar element of the type's layout), gathered into a new buffer.
const void *elements_value(const type_desc *type, signal_rec **elements);
// A zeroed value of the type's size.
void *alloc_value_for_type(const type_desc *type);
// Copies a value into a signal's value, driving and last-value buffers.
void init_signal_value(signal_rec *signal, const void *value);

// ------------------------------------------------------ driver bases

extern "C" uint32_t create_driver_base(void **record, type_desc *type);
extern "C" void compress_driver_base(void **record, type_desc *type);

// ------------------------------------------------------ intermediate signals

// Slot 466: the intermediate signal of a port map with conversions, of the
// formal type and connected to the actual (a record signal is handed back
// as its element table). Slots 470, 471: a signal holding the constant
// (words: the value, or an array's type and data, or a record's address).

extern "C" signal_rec *tc_sig(type_desc *actual_type, type_desc *formal_type, signal_rec *actual,
                              void *formal_conversion, void *actual_conversion, int mode);
// Slot 468: as tc_sig, with the formal an aggregate: the new signal's
// layout and element table (low word, high word).
extern "C" uint64_t tc_aggr_sig(type_desc *actual_type, type_desc *formal_type, signal_rec *actual,
                                void *formal_conversion, void *actual_conversion, int mode);
// Slots 467 and 469: as tc_sig and tc_aggr_sig, with the actual an
// aggregate of signals, given by its value type and its element-signal
// table (one pointer per scalar element of the type's layout).
extern "C" signal_rec *tc_sig_aggr(type_desc *actual_type, signal_rec **actual_elements,
                                   type_desc *formal_type, void *formal_conversion,
                                   void *actual_conversion, int mode);
extern "C" uint64_t tc_aggr_sig_aggr(type_desc *actual_type, signal_rec **actual_elements,
                                     type_desc *formal_type, void *formal_conversion,
                                     void *actual_conversion, int mode);
extern "C" signal_rec *tc_const(type_desc *type, uint32_t word1, uint32_t word2);
extern "C" uint64_t tc_aggr_const(type_desc *type, uint32_t word1, uint32_t word2);

// ------------------------------------------------------ reports

// The path of the signal on whose behalf a conversion or resolution runs.
const char *resolving_signal_path(void);
// The name of a signal's node (the nearest one up its composites).
hier_rec *signal_hier_node(const signal_rec *signal);
