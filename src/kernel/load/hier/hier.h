// The design hierarchy: one node record for every region and object, VHDL
// or Verilog, with its descriptor; the region constructors, the region
// stack of elaboration, path names and lookup by name.
//
// A node's kind is an ACC type code, so the foreign interfaces can hand
// nodes out as handles as they are.
#pragma once
#include <cstddef>
#include <cstdint>

struct du_rec;
struct type_desc;

// Kind codes (low 16 bits of the descriptor's first word).
enum hier_kind : int32_t {
    accRoot = 1000,
    accArchitecture = 1010,
    accBlock = 1020,
    accGenerate = 1030,
    accPackage = 1040,
    accConfiguration = 1050,
    accSubprogram = 1060,
    accProcess = 1070,
    accForLoop = 1080,
    accForeign = 1090,
    accShadow = 1091,       // full type of a foreign region
    accSignal = 1100,
    accVariable = 1110,
    accModule = 20,
    accNet = 25,
    accRegister = 30,
    accPort = 35,
    accMemory = 38,
    accPath = 206,          // module paths (full type accModPath); no name
    accTchk = 208,          // timing checks (full type the check's kind); no name
    accPortBit = 214,
    accNetBit = 216,
    accRegBit = 218,
    accParameter = 220,
    accSpecparam = 222,
    accTopModule = 224,
    accModuleInstance = 226,
    accNamedEvent = 280,
    accIntegerVar = 281,
    accRealVar = 282,
    accTimeVar = 283,
    accTask = 504,
    accFunction = 506,
    accStatement = 508,
    accNamedBeginStat = 560,
    accNamedForkStat = 564,
    accConstant = 600,
};

// Port directions in a port descriptor's child-count word.
constexpr int32_t accInput = 402;
constexpr int32_t accOutput = 404;

// What a node is. Region descriptors are made by the constructors; those of
// objects are laid down by their unit's compiled code.
struct hier_desc {
    uint32_t    kind_type;      // kind in the low 16 bits, full type in the high 16
    uint32_t    file_index;     // declaration source file of the unit
    uint32_t    line;           // declaration line
    const char *name;           // null: the node is never linked into a child list
    du_rec     *unit;           // a region's design unit
    int32_t     child_count;    // entries of child_array; ports: direction; nets, registers: mode in byte 1
    int32_t     inlined;        // module instances only: code inlined into the parent's unit
};
static_assert(sizeof(void *) == 4, "the record layout is that of the 32-bit build");
static_assert(sizeof(hier_desc) == 28);
static_assert(offsetof(hier_desc, file_index) == 4);
static_assert(offsetof(hier_desc, line) == 8);
static_assert(offsetof(hier_desc, name) == 12);
static_assert(offsetof(hier_desc, unit) == 16);
static_assert(offsetof(hier_desc, child_count) == 20);
static_assert(offsetof(hier_desc, inlined) == 24);

struct hier_rec;
typedef hier_rec **hier_child_array;

// One node. The root, module instances and named blocks carry the words up
// to child_array, tasks and functions one more, VHDL regions all nine.
struct hier_rec {
    hier_desc *desc;
    hier_rec  *parent;
    hier_rec  *next_sibling;
    void      *first_child;     // scopes: first child; VHDL signal: signal_rec; Verilog value: its value
    void      *data;            // Verilog value: type_desc; scopes: the region's data area
    void      *processes;       // scopes: first process_rec
    hier_rec **child_array;     // indexed table (Verilog) or sorted lookup array; null when absent
    hier_rec  *config_list;     // VHDL regions: block configurations waiting (through next_sibling)
    void      *binding_table;   // VHDL regions: component-configuration tree
};
static_assert(sizeof(hier_rec) == 36);
static_assert(offsetof(hier_rec, parent) == 4);
static_assert(offsetof(hier_rec, next_sibling) == 8);
static_assert(offsetof(hier_rec, first_child) == 12);
static_assert(offsetof(hier_rec, data) == 16);
static_assert(offsetof(hier_rec, processes) == 20);
static_assert(offsetof(hier_rec, child_array) == 24);
static_assert(offsetof(hier_rec, config_list) == 28);
static_assert(offsetof(hier_rec, binding_table) == 32);

constexpr size_t HIER_WORDS_SCOPE = 7;     // root, module instances, named blocks
constexpr size_t HIER_WORDS_SUBPROGRAM = 8; // tasks, functions
constexpr size_t HIER_WORDS_VHDL = 9;      // VHDL regions

extern hier_rec *root_region;
extern hier_rec *current_region;
extern int       vl_module_instance_count;
// Set by every elaboration error; the elaboration driver checks it.
extern int       elab_error;

// What the hierarchy asks of its neighbours.
struct hier_hook_set {
    // A new architecture, block or generate region while SDF annotation is
    // active. Absent: no annotation, nothing to tell.
    void (*sdf_find_instance)(hier_rec *region);
    // The region of the running VHDL process, else of the running Verilog
    // thread; null when no code runs. The process layer installs its own;
    // absent (as during elaboration): null.
    hier_rec *(*running_region)(void);
    // Frees the component-configuration tree of a popped VHDL region.
    // Absent: no configurations were bound, nothing to free.
    void (*free_binding_table)(void *tree);
    // The name a node shows in paths (bit and part selects add their
    // index). Default: the descriptor's name, "<anonymous>" for an unnamed
    // VHDL node.
    const char *(*display_name)(const hier_rec *node, char *buf, size_t size);
};
extern hier_hook_set hier_hooks;
void hier_hooks_reset();

// Forgets the tree (the pools that hold it are discarded by a reload).
void hier_reset();

// Constructors: node and descriptor from the "ui pool", nothing linked.
void       hier_desc_init(hier_desc *desc, int32_t kind, int32_t full_type, const char *name, du_rec *unit);
hier_rec  *hier_node_init(hier_rec *node, hier_desc *desc);
hier_rec  *hier_new_root(const char *name, du_rec *unit);
hier_rec  *hier_new_architecture(const char *name, du_rec *unit);
hier_rec  *hier_new_block(const char *name, du_rec *unit);
hier_rec  *hier_new_generate(const char *name, du_rec *unit);
hier_rec  *hier_new_package(const char *name, du_rec *unit);
hier_rec  *hier_new_configuration(const char *name, du_rec *unit);
hier_rec  *hier_new_foreign_region(const char *name, du_rec *unit);
hier_rec  *hier_new_module(const char *name, du_rec *unit);
hier_rec  *hier_new_task(const char *name, du_rec *unit);
hier_rec  *hier_new_function(const char *name, du_rec *unit);
hier_rec  *hier_new_begin_block(const char *name, du_rec *unit);
hier_rec  *hier_new_fork_block(const char *name, du_rec *unit);

// Building. A node without a name is kept out of the child list, except
// timing checks and module paths, which are found by their kind.
void hier_link_child(hier_rec *parent, hier_rec *node, int slot);
int  hier_push_region(hier_rec *node, int slot);
void hier_pop_region();

// Accessors (0 or null for a null node).
int32_t    hier_node_kind(const hier_rec *node);
int32_t    hier_full_type(const hier_rec *node);
hier_rec  *hier_parent(const hier_rec *node);
hier_rec  *hier_first_child(const hier_rec *node);
void      *hier_processes(const hier_rec *node);
void      *hier_binding_table(const hier_rec *node);
hier_rec  *hier_config_list(const hier_rec *node);
void      *hier_signal_of(const hier_rec *node);
hier_rec  *hier_scope_of(hier_rec *node);
int        hier_depth(const hier_rec *node);
int        hier_scope_contains(const hier_rec *node, const hier_rec *scope);
du_rec    *hier_du_of(const hier_rec *node);
int        hier_du_nodebug(const hier_rec *node);
hier_rec  *hier_instance_region(hier_rec *node);
du_rec    *hier_owner_du(hier_rec *node);
du_rec    *hier_enclosing_du(hier_rec *node);
hier_rec  *hier_visible_scope(hier_rec *node);
const char *hier_source_file(hier_rec *node);
int        hier_port_mode(const hier_rec *node);
extern "C" void      *QvValOf(const hier_rec *node);
extern "C" type_desc *QvTdOf(const hier_rec *node);

// Predicates over kinds.
int hier_is_scope(const hier_rec *node);
int hier_is_verilog_scope(const hier_rec *node);
int hier_is_vhdl_region(const hier_rec *node);
int hier_is_vhdl_node(const hier_rec *node);
int hier_is_instance_region(const hier_rec *node);
int hier_has_value(const hier_rec *node);
int hier_is_value_node(const hier_rec *node);

// Child iterators: the next match after prev (null: the first), or null.
typedef int (*hier_predicate)(const hier_rec *node);
hier_rec *hier_next_child(const hier_rec *scope, const hier_rec *prev);
hier_rec *hier_next_subregion(const hier_rec *scope, const hier_rec *prev);
hier_rec *hier_next_child_if(const hier_rec *scope, const hier_rec *prev, hier_predicate pred);
hier_rec *hier_next_child_of_kind(const hier_rec *scope, const hier_rec *prev, int32_t kind);
hier_rec *hier_next_child_of_type(const hier_rec *scope, const hier_rec *prev, int32_t full_type);
hier_rec *hier_next_variable(const hier_rec *scope, const hier_rec *prev);

// Path strings, kept one after another in one buffer so that a path stays
// valid while later ones are built.
constexpr size_t PATH_BUFFER_SIZE = 4096;
extern char path_buffer[PATH_BUFFER_SIZE];
char *path_buffer_start(const char *text);
char *path_buffer_append(const char *text);
int   path_buffer_overflow();
void  path_buffer_reset();

// Names. A null separator means the path separator text.
const char *hier_full_path(const hier_rec *node, const char *separator, int escape);
hier_rec   *hier_find(const char *name, hier_rec *scope, int climb);
hier_rec   *hier_find_child(const char *key, const hier_rec *scope);
// A name from a scope (the root when null) up: a child of the scope (through
// its child index when it has one), else the scope itself when it is so
// named (an instance by its name or its module's), else the same from the
// parent. *found_above is 1 when the result was found above the scope's
// children, 0 for a child of the scope and for no match (null); a start
// that is not a scope and a null name give null.
hier_rec   *acc_lookup_name(hier_rec *scope, const char *name, int *found_above);
void        hier_build_sorted_children(hier_rec *scope);
int         hier_child_name_compare(const void *a, const void *b);
