/*
 * Sends the foreign steps of a checkpoint and a restore through a table of function pointers. The
 * defaults do nothing and report success, so both phases run with no foreign interface bound.
 */
#include "kernel/commands/ckpt_foreign.h"

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/callback_lists.h"

int ckpt_restore_kind = CKPT_NO_RESTORE;

static int no_foreign_code(void) { return 0; }
static int nothing_to_reload(void) { return 1; }
static void nothing_to_rebind(void) {}
static mem_pool *no_foreign_pool;
static mem_pool **no_pool_slot(void) { return &no_foreign_pool; }

static const ckpt_foreign_hooks_t defaults = {no_foreign_code, nothing_to_reload, nothing_to_rebind, no_pool_slot};
ckpt_foreign_hooks_t ckpt_foreign_hooks = defaults;
void ckpt_foreign_hooks_reset(void) { ckpt_foreign_hooks = defaults; }

void ckpt_warn_missing_foreign_callbacks(void)
{
    if (ckpt_foreign_hooks.missing_save_callbacks())
        transcript_printf("WARNING: One or more foreign architectures are missing save/restore callbacks\n");
}

int ckpt_read_foreign(void)
{
    // A failed reload ends the phase here, before tasks are rebound or restore callbacks run
    // against architectures that were not elaborated.
    if (!ckpt_foreign_hooks.reload_foreign_archs())
        return 0;
    ckpt_foreign_hooks.systf_rebind();
    cb_list_call(&restore_hooks);
    return 1;
}
