// What foreign code writes into a checkpoint from its save callbacks and
// reads back from its restore callbacks, over the checkpoint's typed
// writers and readers. Values come back in the order and widths written.
#include "kernel/foreign/fli_internal.h"

#include "kernel/commands/checkpoint.h"
#include "kernel/load/startup/transcript.h"

#include <cstring>

extern "C" void tvr_SaveChar(int value) { ckpt_save_char(value); }
extern "C" void tvr_SaveShort(int value) { ckpt_save_short(value); }
extern "C" void tvr_SaveLong(long value) { ckpt_save_long(value); }

extern "C" void tvr_SaveString(char *text)
{
    if (!text) {
        fli_null_arg("char pointer", "tvr_SaveString");
        return;
    }
    ckpt_save_string(text);
}

extern "C" void tvr_SaveBlock(char *address, int length)
{
    if (!address) {
        fli_null_arg("char pointer", "tvr_SaveBlock");
        return;
    }
    ckpt_save_block(address, length);
}

extern "C" int tvr_RestoreChar(void) { return ckpt_read_byte(); }
extern "C" int tvr_RestoreShort(void) { return ckpt_read_short(); }
extern "C" long tvr_RestoreLong(void) { return ckpt_read_long(); }
extern "C" char *tvr_RestoreString(void) { return ckpt_read_string(); }

extern "C" void tvr_RestoreBlock(char *address)
{
    if (!address) {
        fli_null_arg("char pointer", "tvr_RestoreBlock");
        return;
    }
    ckpt_read_block_into(address);
}
