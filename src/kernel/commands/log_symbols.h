// The symbol section of the waveform log: the design hierarchy from the
// root region, a record for every logged object and a type record for
// every type those objects use, written once when the log is closed.
//
// The writer reads the hierarchy only through log_hierarchy_access, a
// record of the few fields it needs; the hierarchy plugs in its own
// records behind it. Nodes, signals, processes and logged-variable entries
// are the hierarchy's records, opaque here.
#pragma once
#include "shared/base/type_desc.h"
#include "shared/libdir/rbt_tree.h"

#include <cstdint>

struct LogFile;
struct trigger_rec;

// Node kinds the writer tells apart (the low 16 bits of a node's kind word).
enum log_node_kind {
    LOG_KIND_VL_MODULE = 20,
    LOG_KIND_VL_NET = 25,
    LOG_KIND_VL_EVENT = 280,
    LOG_KIND_VL_TASK = 504,
    LOG_KIND_VL_FUNCTION = 506,
    LOG_KIND_VL_STATEMENT = 508,
    LOG_KIND_ROOT = 1000,
    LOG_KIND_ARCHITECTURE = 1010,
    LOG_KIND_BLOCK = 1020,
    LOG_KIND_GENERATE = 1030,
    LOG_KIND_PACKAGE = 1040,
    LOG_KIND_CONFIGURATION = 1050,
    LOG_KIND_FOREIGN = 1090,
    LOG_KIND_SIGNAL = 1100,
};
// Full types (high 16 bits) that pick a kind byte.
enum log_full_type {
    LOG_FULL_BEGIN = 560,
    LOG_FULL_FORK = 564,
    LOG_FULL_FOREIGN = 1091,
};

struct log_du_names {
    const char *library;
    const char *primary;
    const char *secondary;
};

struct log_hierarchy_access {
    // The design's root region; null while no design is loaded.
    const void *(*root)(void);
    // ---- every node
    int (*kind)(const void *node);          // low 16 bits of the kind word
    int (*full_type)(const void *node);     // high 16 bits
    const char *(*name)(const void *node);
    void (*du_names)(const void *node, log_du_names *out);
    const void *(*first_child)(const void *node);
    const void *(*next_sibling)(const void *node);
    int (*is_scope)(const void *node);
    int (*has_value)(const void *node);     // a Verilog value object
    // ---- VHDL signals (kind LOG_KIND_SIGNAL)
    const void *(*signal_of)(const void *node);
    // The aliased signal when the signal is an alias (flag 0x100), else null.
    const void *(*alias_target)(const void *signal);
    // Number of the signal's archive record (qvktARCHIVE, else
    // qvktATOMIC_ARCHIVE); 0 when it has none.
    uint32_t (*signal_archive)(const void *signal);
    const type_desc *(*signal_type)(const void *signal);
    const type_desc *(*signal_structure_type)(const void *signal);
    int (*signal_port_mode)(const void *signal);
    // ---- Verilog objects
    const type_desc *(*vl_type)(const void *node);
    int (*vl_net_is_atomic)(const void *node);
    // The number of the qvktARCHIVE_VREG record of the object (of the value
    // record for an atomic net); 0 when none.
    uint32_t (*vl_archive)(const void *node);
    // Entry i of a non-atomic net's bit table (0 .. width-1; the last entry
    // is the left bound's bit): the number of its qvktARCHIVE_NET record,
    // 0 when it has none.
    uint32_t (*vl_net_bit_archive)(const void *node, int index);
    // ---- processes of a scope
    const void *(*first_process)(const void *region);
    const void *(*next_process)(const void *process);
    // The process runs as native VHDL (qvpNativeVHDL, qvpNativeVHDLSpecial).
    int (*process_is_native_vhdl)(const void *process);
    const char *(*process_name)(const void *process);   // null when unnamed
    // ---- logged variables, list order (newest first)
    const void *(*first_variable)(void);
    const void *(*next_variable)(const void *entry);
    const void *(*variable_process)(const void *entry);
    const char *(*variable_name)(const void *entry);
    const type_desc *(*variable_type)(const void *entry);
    uint32_t (*variable_first_number)(const void *entry);
};
// Points at a record whose every member makes a fatal report naming itself
// until the hierarchy plugs in its own.
extern const log_hierarchy_access *log_hierarchy;
void log_hierarchy_reset();

// Types numbered so far: {type_desc address, number} keyed by the address.
struct log_type_entry {
    const type_desc *type;
    uint32_t number;
};
extern rbt_tree *log_type_tree;
extern uint32_t log_type_counter;
// Empties the type tree and the counter.
void log_types_reset();

int log_node_address_compare(const void *key, const void *item);

uint32_t log_write_type(LogFile *log, const type_desc *type);
void log_write_region(LogFile *log, const void *region);
void log_write_signal(LogFile *log, const void *node, const void *signal);
void log_write_named_event(LogFile *log, const void *node);
void log_write_vl_net(LogFile *log, const void *node);
void log_write_vl_atomic_net(LogFile *log, const void *node);
void log_write_vl_value(LogFile *log, const void *node);
void log_write_process(LogFile *log, const void *process);
void log_write_variable(LogFile *log, const void *entry);

// The qvktARCHIVE_NET trigger of a Verilog net bit's trigger chain, which
// the log commands put first or second in the chain; null when neither of
// those two is one. The hierarchy's vl_net_bit_archive reads the bit's
// number from it.
trigger_rec *net_bit_archive_trigger(trigger_rec *head);

// The kind byte a region is written with. Scopes the format has no byte
// for are written in the nearest readable form (docs/wlf-region-kinds.md):
// a configuration, or a scope of any other kind, as a block; a statement
// region of another full type as a named begin block; a foreign region of
// another full type as a foreign region.
int log_region_kind_byte(int kind, int full_type);

// The name as written into the log: extended identifiers (leading
// backslash) in escaped form, any length. The text stays valid until the
// next call.
const char *log_escaped_name(const char *name);
