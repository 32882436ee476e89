// Instantiation of a design unit by generated elaboration code, with the
// instantiation-depth guard.
#pragma once

// Set by every elaboration error; the elaboration driver stops at its next
// check. load_failed: 1 after a failed load.
extern int elab_error;
extern int load_failed;

// The elaboration context of the running elaboration code: three context
// words and the parent copy of each, which the port-connection routines of
// an instantiated unit read, and the current unit's library search list.
struct elab_context_t {
    void *uplevel_frames;
    void *context_word;
    int   nesting;
    void *parent_uplevel_frames;
    void *parent_context_word;
    int   parent_nesting;
    void *search_list;
};
extern elab_context_t elab_context;

// The depth and its warning limit (50 at the start of a load, rising by 50
// past each warning); shared with the Verilog instantiation.
extern int instantiation_depth;
extern int instantiation_warn_limit;
constexpr int INSTANTIATION_DEPTH_MAX = 500;
void instantiation_depth_reset(void);

// Raises the depth by one after the warning when the limit is passed; 0
// when the instantiation is refused (at the maximum: the error line once,
// the depth lowered again and elab_error set).
int instantiation_depth_enter(void);
void instantiation_depth_leave(void);

// Built-in slot 79: instantiates the unit (secondary "_default" or null:
// none) into a new region of the descriptor.
extern "C" void instantiate(void *descriptor, const char *library, const char *primary, const char *secondary);

// What instantiate asks of its neighbours.
struct instantiate_hooks_t {
    // Full path of the current region (for the depth warning).
    const char *(*current_region_path)(void);
    // Finds, loads and elaborates the unit under a new region of the
    // descriptor: the library mapping, the lookup, the region push, du_load,
    // the unit's elaboration code and the pop.
    void (*elaborate_instance)(void *descriptor, const char *library, const char *primary,
                               const char *secondary);
};
extern instantiate_hooks_t instantiate_hooks;
void instantiate_hooks_reset(void);
