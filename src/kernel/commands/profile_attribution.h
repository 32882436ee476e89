// The profile: the raw samples named entry by entry and folded into one
// call tree, with the name and key tables behind it, the counters and
// options, and the category of every dispatcher action.
#pragma once
#include <cstdint>

#include "kernel/commands/profiler_sampling.h"

// Counters and options (process-wide).
extern uint32_t profile_discarded_samples;   // no user-code entry, while unknown entries are dropped
extern int &profile_image_stripped;          // the kernel's own symbols are absent (tvr_kcmd isstripped flips it)
extern int keep_unknown;                     // keep entries that have no name
extern int collapse_sections;                // name and key code by the statement that holds it

// One distinct sample key with its name.
struct profile_name;
struct profile_pc_entry {
    profile_pc_entry *next;
    uintptr_t key;
    profile_name *name;
    uint8_t unknown, user;
};
struct profile_name {
    profile_name *next;
    uint32_t hash;
    char *text;
};
struct profile_node {
    profile_node *chain;         // next in its hash bucket
    profile_node *parent;
    profile_node *next_sibling;
    uint32_t child_count;
    uint32_t depth;              // 1 for the children of the root
    profile_node *first_child;   // children in ascending order key
    profile_node *last_child;    // the last of them (most arrive in order)
    profile_pc_entry *entry;     // the entry that named the node
    uintptr_t order_key;         // smallest call-site key seen
    uint32_t in, under;
};
// The root (its under count is the attributed sample count).
extern profile_node profile_root;

// The ELF hash over the bytes taken as signed 8-bit values.
uint32_t profile_name_hash(const char *text);
// Bucket counts of the pc, name and tree tables (0 before the first use).
uint32_t profile_table_size(int which);   // 0 pc, 1 name, 2 tree
// Entries of a table.
uint32_t profile_table_entries(int which);

// The name of a key of kind 1-4 into buffer (520 characters); sets the
// unknown and user flags.
constexpr int PROFILE_NAME_SIZE = 520;
const char *profile_entry_name(uintptr_t key, int kind, char *buffer, int *unknown, int *user);
// The source line of generated design code ("%s:%d", or "%s:%d-%d" for a
// statement over several lines with collapse_sections); null when none.
const char *profile_source_line(uintptr_t address, char *buffer);
// Folds every recorded sample into the tree and frees the blocks.
void profile_attribute_samples(void);
// Empties the profile (counters, pool, tables, the two object words).
void profiler_reset(void);
// The category of every dispatcher action, once; the stripped test.
void profile_init_categories(void);
int profile_category_of(int action_index);
const char *profile_category_name(int category);
void profile_check_stripped(void);
// Attributed plus discarded samples.
uint32_t profile_total_samples(void);
// Samples folded into the tree.
inline uint32_t profile_attributed_samples(void) { return profile_root.under; }

// What the naming asks of the rest of the kernel; tests put fakes here.
struct profile_naming_hooks_t {
    int (*is_action_address)(uintptr_t address);
    const char *(*action_name)(uintptr_t address);
    int (*symbol_lookup)(uintptr_t address, const char **name, uintptr_t *start, int *module_type);
    // File and line of generated code; 0 when none.
    int (*source_line)(uintptr_t address, const char **file, int *line);
    // Start of the statement that holds the address and the address of its
    // last byte; 0 when none.
    int (*statement_range)(uintptr_t address, uintptr_t *start, uintptr_t *last);
    // File and line of a process or primitive; 0 when none.
    int (*process_location)(void *process, int primitive, const char **file, int *line);
    // The full path name of a signal, or null.
    const char *(*signal_name)(void *signal);
};
extern profile_naming_hooks_t profile_naming_hooks;
void profile_naming_hooks_default(void);
