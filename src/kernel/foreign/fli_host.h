// What the host entry points ask of the kernel program: whether a design
// was named on its command line, the waits for the shell's start-load and
// ready messages (1 when they came, 0 when the link closed first), and the
// load-error flag. Defaults: no design, nothing to wait for.
#pragma once

struct fli_host_hooks_t {
    int (*design_given)(void);
    int (*wait_start_load)(void);
    // Told whether the elaboration failed.
    int (*wait_gui_ready)(int elab_failed);
    void (*set_load_error)(void);
};
extern fli_host_hooks_t fli_host_hooks;

// The generic override list's capacity and count (for the tests).
int fli_override_capacity(void);
int fli_override_count(void);

struct hier_rec;
extern "C" {
int tvr_BeginElab(void);
// 1 on success, 0 on failure.
int tvr_EndElab(void);
void tvr_SetGenerics(int count, char **assignments);
hier_rec *tvr_LoadRegion(const char *library, const char *primary, const char *secondary, hier_rec *parent,
                         const char *name);
}
