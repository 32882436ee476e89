// User data in checkpoints: blocks a task's misctf writes while a
// checkpoint is saved (reason 4) and reads back in the same order while
// it is restored (reason 5), after its tasks were bound again.
#include "kernel/foreign/pli_tf_untraced.h"
#include <cstdint>
#include <cstdio>

#include "kernel/commands/checkpoint.h"
#include "kernel/commands/ckpt_foreign.h"
#include "kernel/foreign/acc_value.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/foreign/pli_tf.h"
#include "kernel/foreign/vpi_internal.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/foreign/include/veriuser.h"

static void rebind(void)
{
    if (ckpt_restore_kind == CKPT_NO_RESTORE)
        return;
    pli_places_begin_reload();
    vpi_phase_registrations_inert(1);
    pli_systf_rebind();
    vpi_phase_registrations_inert(0);
    vpi_start_hook_restore();
    acc_value_restart_hooks_restore();
    pli_places_end_reload();
}

void pli_tf_save_bind(void) { ckpt_foreign_hooks.systf_rebind = rebind; }

#pragma GCC visibility push(protected)
extern "C" {

PLI_INT32 tf_write_save(PLI_BYTE8 *block, PLI_INT32 length)
{
    if (length == 0)
        return 1;
    if (!block) {
        pli_tf_refuse("tf_write_save", "blockptr", 0);
        return 0;
    }
    if (length < 0) {
        pli_tf_refuse("tf_write_save", "length", 1);
        return 0;
    }
    return ckpt_save_block(block, length) ? 1 : 0;
}

// The stored block is read into the caller's; one longer than the caller's
// length fills it, the rest is skipped (the next block stays in place),
// and the call fails with a message.
PLI_INT32 tf_read_restart(PLI_BYTE8 *block, PLI_INT32 length)
{
    if (length == 0)
        return 1;
    if (!block) {
        pli_tf_refuse("tf_read_restart", "blockptr", 0);
        return 0;
    }
    if (length < 0) {
        pli_tf_refuse("tf_read_restart", "length", 1);
        return 0;
    }
    int32_t stored = ckpt_read_int32();
    if (stored < 0)
        return 0;
    for (int32_t k = 0; k < stored; k++) {
        int byte = ckpt_read_byte();
        if (k < length)
            block[k] = (PLI_BYTE8)byte;
    }
    if (stored > length) {
        char text[200];
        snprintf(text, sizeof text, "tf_read_restart: the saved block of %ld bytes is longer than %ld bytes",
                 (long)stored, (long)length);
        systf_args.message(TF_MSG_ERROR, nullptr, nullptr, text);
        return 0;
    }
    return 1;
}

}   // extern "C"
#pragma GCC visibility pop
