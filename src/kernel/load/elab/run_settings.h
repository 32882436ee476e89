// The run settings of the initialisation file's tarok section.
#pragma once

struct run_settings_t {
    int locked_memory;
    int delay_file_open;
    int unbuffered_output;
    int iteration_limit;
    int std_arith_no_warnings;
    int numeric_std_no_warnings;
    char default_force_kind[64];
    char user_time_unit[32];
    char run_length[64];
    char *generate_format;   // a copy when the setting is not empty
};
extern run_settings_t run_settings;
// 1 when read_kernel_settings is to read (at start and after a checkpoint
// restore).
extern int kernel_settings_due;

// Reads the whole table once per kernel run (only while the settings are
// due).
void read_kernel_settings(void);
// Reads the settings the run commands may change, unconditionally.
void read_run_settings(void);
// RunLength parsed against the current resolution; a length that is not
// positive prints its message and "100" is used.
void run_length_check(void);

// What the settings ask of the kernel's command layer. Default: the kind
// text is kept as it is.
struct run_settings_hooks_t {
    void (*parse_default_force_kind)(const char *text);
};
extern run_settings_hooks_t run_settings_hooks;
void run_settings_hooks_reset(void);
