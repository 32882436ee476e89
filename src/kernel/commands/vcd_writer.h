// The VCD writer: one value change dump file per kernel, its header of
// scopes and variables, the values of VHDL std_logic and bit elements (and
// the per-bit nets of Verilog) as they change, and the walkers that visit
// the bits of a net or the elements of a VHDL signal.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

struct hier_rec;
struct signal_rec;
struct type_desc;
struct vl_net_rec;

// What one dumped element is: a VHDL bit, a VHDL std_logic, a net bit.
// A std_logic port of the extended dump of ports is its own kind.
// A Verilog register, variable, parameter or net kept whole is followed
// through its acc value-change link and read with the acc fetch routines.
// A Verilog net bit that is a port of the extended dump is VCD_KIND_NET_PORT;
// a port net kept as one packed value is VCD_KIND_WHOLE_PORT, one entry a
// bit from the left index, followed through its acc link.
enum {
    VCD_KIND_BIT = 1,
    VCD_KIND_STD_LOGIC = 2,
    VCD_KIND_NET = 3,
    VCD_KIND_PORT = 4,
    VCD_KIND_ACC = 5,
    VCD_KIND_NET_PORT = 6,
    VCD_KIND_WHOLE_PORT = 7
};
// How std_logic values are written.
enum { VCD_MODE_PLAIN = 0, VCD_MODE_LETTERS = 1, VCD_MODE_MAP = 2 };

// One dumped element: its identifier and the value byte last written.
// Items and entries live in the kernel's no-free pool beside the triggers
// that name them, so a checkpoint keeps them with the design; the
// generation tells the items of the open file from older ones (a restored
// trigger may name an item of a file closed since).
struct vcd_entry {
    char code[8];
    uint8_t last;
    char port_text[7];         // the last state and strengths of a port
};

// The dump item of one signal (the data of its trigger): one entry per
// value byte (null where an element is not dumped).
struct vcd_item {
    signal_rec *signal;
    int kind;
    int32_t count;
    vcd_entry **entries;
    vcd_item *next;        // the map, in the order items were added
    uint32_t generation;
    int direction;         // a port's: 1 in, 2 out, 3 inout
    hier_rec *instance;    // the region whose processes drive from inside
    vl_net_rec *net;       // a Verilog net bit's record (kind VCD_KIND_NET)
    void *object;          // the acc handle (kind VCD_KIND_ACC)
    int32_t width;         // its bits; 0 for a real
    char *text;            // its value last written (width + 1 bytes)
    int parameter;         // a parameter: no link, not written by $dumpoff
    int event;             // a named event: "1" each time it happens
};

// What the writer needs of the acc routines, which the PLI layer binds
// (each entry fails visibly until then).
struct vcd_acc_hooks_t {
    // The object's kind (the acc type: accRegister, accIntegerVar, ...),
    // its width (0 for a real) and declared bounds; 0 when the object
    // cannot be dumped.
    int (*describe)(void *object, int32_t *width, int32_t *msb, int32_t *lsb);
    // Its value: the bits from the most significant (0 1 x z), or for a
    // real its value in real.
    void (*value)(void *object, char *bits, int32_t width, double *real);
    // A value-change link on the object whose reports call
    // vcd_acc_event(item); 0, or 1 with the refusal's text.
    int (*link)(void *object, vcd_item *item, std::string &message);
    // The handle of the calling task's argument n (from 1); null for none.
    void *(*tfarg)(int n);
};
extern vcd_acc_hooks_t vcd_acc_hooks;
// The report of an acc-linked item's value change.
void vcd_acc_event(vcd_item *item);
// Dumps one Verilog object through its acc link (a register, variable,
// parameter, or a net kept whole); 0, or 1 with the message.
int vcd_add_acc(hier_rec *node, std::string &message);

struct vcd_state_t {
    FILE *out;
    std::string file_name;
    int header_written;
    int dumping;
    int mode;
    int direction;
    int dumpports;
    char map[10];
    vcd_item *items;           // VHDL signals, bit and std_logic
    vcd_item **items_tail;
    uint32_t next_code;
    hier_rec *scopes[256];     // the open $scope lines, outermost first
    int scope_depth;
    int64_t last_marker;
    int marker_valid;
    int limit_on;
    int64_t limit;
    int added;                 // an add created the header process
    int write_failed;
    uint32_t generation;       // of the items of the current file
};
extern vcd_state_t vcd_state;

// The default std_logic map (u x 0 1 z w l h -) and the letters themselves.
constexpr const char *VCD_DEFAULT_MAP = "xx01zx01x";
constexpr const char *VCD_LETTERS_MAP = "UX01ZWLH-";

// The identifier of the n-th dumped element (from 0): characters "!" to
// "~", least significant first, as many as needed.
std::string vcd_code(uint32_t n);
// The text of a vector value (bits from the most significant, each 0 1 x
// z) with its leading run shortened; empty input gives "x".
std::string vcd_vector_text(const std::string &bits);
// The timescale name of a resolution index (1fs .. 100s).
const char *vcd_timescale_name(int index);

// Sets the file (and modes); opens it at once. 0, or 1 with the message.
int vcd_set_file(const char *name, std::string &message);
// Opens the file when not open yet; 0, or 1 with the message.
int vcd_open(std::string &message);
// Closes the file (printing "Closing VCD file" unless quiet), ending its
// header first, and resets the state.
void vcd_close(int quiet);
// Dumps the std_logic or bit elements of a VHDL signal the node names
// (signal: the one it stands for); 0, or 1 with the message.
int vcd_add(hier_rec *node, signal_rec *signal, std::string &message);
// Ends the header: $enddefinitions and the $dumpvars values.
void vcd_end_definitions(void);
// $dumpoff, $dumpon, $dumpall; 0 or 1 with the message.
int vcd_dump_off(std::string &message);
int vcd_dump_on(std::string &message);
int vcd_dump_all(std::string &message);
int vcd_comment(const char *text, std::string &message);
void vcd_set_limit(int64_t size);
void vcd_flush(void);

// The value-change bodies of the VCD trigger actions.
void vcd_std_logic_event(void *item);
void vcd_bit_event(void *item);
void vcd_net_event(void *item);

// The state and strengths of a std_logic port in the extended dump of
// ports ("D 6 0"): by its direction (1 in, 2 out, 3 inout), its value and
// the resolved values of the drivers inside and outside its instance
// (positions of U X 0 1 Z W L H -).
const char *vcd_port_text(int direction, uint8_t value, uint8_t inside, uint8_t outside);
// The same for a Verilog net bit ("D 6 0"): by its direction, the net's
// strength byte and the resolved bytes of the drivers inside and outside
// its instance.
std::string vcd_net_port_text(int direction, uint8_t value, uint8_t inside, uint8_t outside);

// Whether an inout std_logic port may be dumped in the extended dump of
// ports: every connection below and above it without a conversion function
// and to std_logic signals; the first that fails is reported to the
// transcript ("ERROR: type conversion in connection to ..." or "ERROR:
// connected signal ... must be type std_logic") and gives 0.
int vcd_inout_connections_ok(const hier_rec *port, const signal_rec *signal);

// The element-type predicates of the dump.
int type_is_std_logic(const type_desc *type);
int type_is_bit(const type_desc *type);

// Calls callback(object, signal, flag, index) for each element of a VHDL
// signal whose element type passes the predicate: a scalar once with flag
// 0, an array once per element (flag 1, the index from the left bound in
// the array's direction). The count of calls.
typedef void (*vcd_bit_callback)(hier_rec *object, signal_rec *signal, int flag, int32_t index, int32_t byte,
                                 void *user);
int for_each_vhdl_signal_bit(hier_rec *object, signal_rec *signal, int (*predicate)(const type_desc *),
                             vcd_bit_callback callback, void *user);
// Verilog nets kept bit by bit: one call per bit record, from the left
// index to the right one (flag 1 and the index for vector bits, 0 and 0 for
// a scalar). Nothing for other objects; -1 for a net kept as one packed
// value. The count of calls.
typedef void (*vcd_net_bit_callback)(hier_rec *net, vl_net_rec *bit, int flag, int32_t index, void *user);
int for_each_verilog_net_bit(hier_rec *net, vcd_net_bit_callback callback, void *user);
// Dumps the bits of a Verilog net kept bit by bit; 0, or 1 with the
// message (a net kept as one packed value needs its acc link).
int vcd_add_net(hier_rec *node, std::string &message);
// A Verilog net's port direction in its instance: 1 in, 2 out, 3 inout, 0
// for a net that is no port.
int vcd_verilog_port_mode(const hier_rec *node);

// What the dump system tasks ask of the writer (bound into the Verilog
// run time's vl_dump_hooks by the kernel program): each 0, or 1 with the
// refusal's text.
int vcd_task_set_name(const char *name, char *message, int size);
int vcd_task_open(char *message, int size);
int vcd_task_header_written(void);
int vcd_task_dump_off(char *message, int size);
int vcd_task_dump_on(char *message, int size);
int vcd_task_dump_all(char *message, int size);
void vcd_task_set_limit(int64_t size);
// $dumpvars's scopes: every top (whole_design), else the scope of that
// full name, with the level (0 all levels, 1 no instances below).
int vcd_task_add_scopes(int level, const char *scope_name, char *message, int size);
int vcd_task_add_arguments(int level, int count, char *message, int size);

// Binds the trigger bodies into the core's monitor hooks.
void vcd_writer_bind(void);
