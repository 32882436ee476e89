// The log and nolog commands: what the waveform log records.
//
// Starting to log an object gives each of its scalar pieces an archive
// number, keeps the piece in logged_items (so that segment starts can
// write its value again) and writes a start record with its current value;
// stopping writes a nolog record and sets the piece's flag byte so that its
// changes are no longer written. Value changes themselves are log_values.
#pragma once
#include <tcl.h>

#include <cstdint>

struct hier_rec;
struct process_rec;
struct signal_rec;
struct type_desc;
struct trigger_rec;

// Shape of an archive trigger whose piece is numbered but not started.
constexpr int LOG_SHAPE_UNSTARTED = 31;
// Shape of a composite's own record whose element signals another
// signal numbered (a port joined element by element to its actual): the
// symbol section writes it as an alias over those numbers.
constexpr int LOG_SHAPE_BORROWED = 30;

// One piece being logged: its number, where its value lives, its shape.
struct log_item {
    log_item *next;
    uint32_t number;
    const void *value;
    uint8_t shape;
    uint8_t last[8];        // the payload last written for it
};

// One logged process variable with the copy of its value last logged.
struct logged_variable {
    logged_variable *next;
    process_rec *process;
    char *name;
    const type_desc *type;
    void *value;
    uint8_t *copy;          // type size bytes
    uint32_t first_number;
};

extern log_item *logged_items;            // newest first
extern logged_variable *logged_variables; // newest first
extern uint8_t *log_item_flags;           // a byte per number: 1 under nolog
extern log_item **log_items_by_number;    // the entry of a number, sized with the flags
extern uint32_t log_item_flags_size;
extern uint32_t log_start_block_bytes;
extern int log_nolog_running;             // set while tvr_nolog runs

// Adds n numbers to the archive counter and gives the last of them.
uint32_t log_alloc_item_numbers(uint32_t n);
// Keeps the flag map at least one byte above the number.
void log_item_map_grow(uint32_t number);
void log_item_set_flag(uint32_t number, int value);
inline int log_item_flag(uint32_t number)
{
    return number < log_item_flags_size ? log_item_flags[number] : 0;
}
// A piece starts logging: its entry, its share of the start block and of
// parcels_per_segment; its flag byte is log_nolog_running.
void log_list_add(uint32_t number, int shape, const void *value);
// The entry of a number, null when it has none.
log_item *log_item_of(uint32_t number);
// The payload bytes of the shape at value, as the entry's last value.
void log_item_remember(uint32_t number, int shape, const void *value);
// Every number loses its entry (the restart reset).
void log_items_forget(void);

// The archive records of the kernel core, as the log reads and writes them.
struct log_archive_rec {     // qvktARCHIVE, qvktARCHIVE_NET
    trigger_rec *next;
    void *action;
    int32_t shape;           // LOG_SHAPE_UNSTARTED until logging starts
    uint32_t number;         // 0: none
};
struct log_atomic_archive_rec {   // qvktATOMIC_ARCHIVE
    trigger_rec *next;
    void *action;
    uint32_t number;         // first number; one per byte of the value
    int32_t shape;
};
// The record of the signal's event chain, or null.
log_archive_rec *log_signal_archive(const signal_rec *signal);
log_atomic_archive_rec *log_signal_atomic_archive(const signal_rec *signal);

// The first scalar element signal of a structure (table or &signal).
signal_rec *td_first_element_signal(const type_desc *structure, void *slots);

// Logs (or, under log_nolog_running, stops) the pieces of a VHDL signal
// matched with the structure {type, element table}.
void log_vhdl_signal(signal_rec *signal, const type_desc *structure, void *slots);
void log_register_signal_items(signal_rec *top);
void log_register_element(signal_rec *element, int no_start);
void log_atomic_array_signal(signal_rec *signal);
// A process variable: numbered and started, or stop/resume of its pieces.
void log_variable(process_rec *process, const char *name, const type_desc *type, void *value);
void log_variable_number(const type_desc *type, void *value);
void log_variable_items(uint32_t counter, const type_desc *type, void *value);
// The kernel split a signal logged whole into element signals: they take
// over its numbers.
void log_add_signal(signal_rec *signal);

// Verilog objects: their numbering needs the Verilog objects of the
// elaboration; each reports itself until that exists.
struct log_vl_hooks_t {
    int (*log_vl_net_bits)(hier_rec *node);
    int (*log_vl_atomic_net)(hier_rec *node);
    int (*log_vl_value_object)(hier_rec *node);
    int (*log_vl_memory)(hier_rec *node);
};
extern log_vl_hooks_t log_vl_hooks;
// A Verilog net node kept as one packed value (or not a net object).
int log_vl_net_is_whole(const hier_rec *node);
// The number of bit index (0: the right bound's) of a net kept bit by bit,
// 0 when it has none.
uint32_t log_vl_net_bit_archive(const hier_rec *node, int index);
// 0 not logged, 1 a bit logged, 2 its bits under nolog.
int log_vl_net_state(const hier_rec *node);
// The first number of a Verilog value object's qvktARCHIVE_VREG record, -1
// when it has none.
int log_vl_archive_number(const void *object);

// Tcl commands.
int tvr_log_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_nolog_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// Binds the log writer's neighbours in the kernel program: the hierarchy
// access of the symbol section, the start block, the shell notice, the
// orderly exit, the core's value-change, variable and split hooks and the
// restart reset, and the command line's option slots of the file name and
// the limits (read each time the log commands run, since the option texts
// may be replaced).
void log_commands_bind(int (*send_notify)(const char *), void (*kernel_exit)(int), char *const *wav,
                       char *const *wavtlim, char *const *wavslim);
// The open options from the bound slots.
void log_refresh_open_options(void);
