// The kernel's hook lists under the names the command layer calls them
// by; each is one of the kernel's callback lists (kernel/util).
#pragma once
#include "kernel/util/callback_lists.h"

inline cb_list &run_start_hooks = cb_run_begin;          // a run starts (not a plain step)
inline cb_list &step_resume_hooks = cb_sim_resume;       // a run starts in step mode without step over
inline cb_list &run_stop_hooks = cb_sim_status;          // (0): every stop and tvr_stop
inline cb_list &run_end_hooks = cb_run_end;              // (0): the end of every run
inline cb_list &restart_hooks = cb_restart;              // before a reset for restart, close or reload
inline cb_list &reload_hooks = cb_restart_done;          // after a design is loaded again
inline cb_list &load_complete_hooks = cb_load_done;
inline cb_list &restore_complete_hooks = cb_restore_done;
inline cb_list &quit_hooks = cb_quit;
inline cb_list &env_change_hooks = cb_context;           // (the new current environment)
inline cb_list &process_change_hooks = cb_scope;         // (the process made current)
inline cb_list &checkpoint_start_hooks = cb_save_begin;
inline cb_list &checkpoint_done_hooks = cb_save_end;
inline cb_list &save_hooks = cb_save;
inline cb_list &restore_start_hooks = cb_restore_begin;
inline cb_list &restore_hooks = cb_restore;
