// What checkpoints and restores ask of the foreign interfaces: the warning
// about foreign architectures without save and restore callbacks, the
// foreign phase of a restore and the foreign pool's variable. The
// checkpoint writer and reader call these; the foreign interfaces bind the
// hooks when they are built in.
#pragma once

struct mem_pool;

// The restore in progress: 0 none, 1 a warm restore (the restore command),
// 2 a cold restore (given at start). The reader sets it for the whole
// restore; the foreign interface's restore queries read it.
enum { CKPT_NO_RESTORE = 0, CKPT_WARM_RESTORE = 1, CKPT_COLD_RESTORE = 2 };
extern int ckpt_restore_kind;

// Defaults: no foreign code is loaded, so there is nothing to warn about,
// nothing to elaborate again and no system task to rebind.
struct ckpt_foreign_hooks_t {
    // 1 when foreign architectures are loaded and one of them registered
    // no save callback.
    int (*missing_save_callbacks)(void);
    // Elaborates every recorded foreign architecture again; 1 on success.
    int (*reload_foreign_archs)(void);
    // Reloads the PLI applications and rebinds every task instance.
    void (*systf_rebind)(void);
    // The variable of the "foreign pool", which the pools phase writes and
    // reloads in seventh place (without foreign code a variable that stays
    // null: the pool does not exist).
    mem_pool **(*pool_slot)(void);
};
extern ckpt_foreign_hooks_t ckpt_foreign_hooks;
void ckpt_foreign_hooks_reset(void);

// Prints "WARNING: One or more foreign architectures are missing
// save/restore callbacks\n" when the foreign interface says so; the
// checkpoint goes on.
void ckpt_warn_missing_foreign_callbacks(void);

// The foreign phase of a restore: the foreign architectures elaborated
// again, the PLI tasks rebound, then restore_hooks (the foreign code's
// restore callbacks read their data there). 1 on success; the caller
// checks the phase's byte count.
int ckpt_read_foreign(void);
