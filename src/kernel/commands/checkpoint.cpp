/*
 * Writes a checkpoint of the running kernel as one stream: a header, the globals, the memory pools
 * block by block, whatever the save hooks add, the log, and the shell's window commands.
 * ckpt_write drives the phases in that order, and they reach the file through small typed writers
 * that end in put, which passes the bytes to stdio or to the compressor. Values carry no type
 * tags, so the order of the writes is the format. A shared byte count is written and cleared at
 * the end of the header and of the phases other than the pools. When a step reports failure, the
 * partial file is removed.
 */
#include "kernel/commands/checkpoint.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "kernel/commands/ckpt_foreign.h"
#include "kernel/commands/ckpt_globals.h"
#include "kernel/commands/fe_link.h"
#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/commands/writelog.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/elab/design_list.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/startup/generic_override.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/kernel_alloc.h"
#include "kernel/verilog/file_tasks.h"
#include "kernel/vhdl/user_file.h"
#include "shared/base/pools.h"
#include "shared/compress/lzw_writer.h"
#include "shared/libdir/rbt_tree.h"
#include "shared/text/time_values.h"
#include "kernel/commands/command_table.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/restart_replay.h"
#include "kernel/commands/settings.h"

// Bytes written since the last phase count, measured before compression.
int64_t ckpt_byte_count = 0;
// Heap path of the shell's command file, owned here and released by forget_gui_file; null when
// there is none.
char *gui_checkpoint_file = nullptr;
uintptr_t initial_pool_block = 0;

// Open only while ckpt_write runs; put refuses data when it is null.
static FILE *ckpt_out;
static int ckpt_out_compressed;

// The order must match the cases of ckpt_pool_slot, whose index is also the order of the pools in
// the file.
const char *const ckpt_pool_names[CKPT_POOL_COUNT] = {
    "code pool", "no free pool", "ui pool", "free pool", "sim pool", "du pool", "foreign pool", "spare blocks pool",
};

// Gives the address of the pool pointer, not the pool, and the pointer found there may be null.
// Index 7, the spare blocks pool, is reached through the default case.
mem_pool **ckpt_pool_slot(int index)
{
    switch (index) {
    case 0: return kernel_code_pool_slot();
    case 1: return nofree_pool_slot();
    case 2: return ui_pool_slot();
    case 3: return free_pool_slot();
    case 4: return sim_pool_slot();
    case 5: return du_pool_slot();
    case 6: return ckpt_foreign_hooks.pool_slot();
    default: return spare_blocks_pool_slot();
    }
}

// The highest address that any pool block occupies, or 0 when no pool has a block. The last byte
// is inclusive: a block at 0x1000 of size 0x100 gives 0x10ff.
uintptr_t ckpt_pool_top(void)
{
    uintptr_t top = 0;
    for (int i = 0; i < CKPT_POOL_COUNT; i++) {
        mem_pool *p = *ckpt_pool_slot(i);
        if (!p)
            continue;
        for (mem_superblock *sb = p->blocks; sb; sb = sb->next)
            if ((uintptr_t)sb + sb->size - 1 > top)
                top = (uintptr_t)sb + sb->size - 1;
    }
    return top;
}

// ------------------------------------------------------------ typed writers

static int put(const void *bytes, long n)
{
    if (n == 0)
        return 1;
    // Foreign code may call the save routines when no checkpoint is open.
    if (!ckpt_out)
        return 0;
    if (ckpt_out_compressed) {
        if (!lzw_write(bytes, n)) {
            transcript_printf("ERROR: fatal error in compress\n");
            return 0;
        }
        return 1;
    }
    return fwrite(bytes, 1, (size_t)n, ckpt_out) == (size_t)n;
}

// Writes a fixed-size value with no length before it and counts it only on success, so a failed
// write does not move the byte count.
static int typed(const void *bytes, long n, const char *error)
{
    if (!put(bytes, n)) {
        transcript_printf("%s", error);
        return 0;
    }
    ckpt_byte_count += n;
    return 1;
}

int ckpt_write_byte(int value)
{
    uint8_t v = (uint8_t)value;
    return typed(&v, 1, "ERROR writing byte to checkpoint file\n");
}
int ckpt_write_short(int value)
{
    int16_t v = (int16_t)value;
    return typed(&v, 2, "ERROR writing short to checkpoint file\n");
}
// Narrows to 32 bits, so the file holds 4 bytes whatever the width of long.
int ckpt_write_long(long value)
{
    int32_t v = (int32_t)value;
    return typed(&v, 4, "ERROR writing long to checkpoint file\n");
}
int ckpt_write_int32(int32_t value) { return typed(&value, 4, "ERROR writing int32 to checkpoint file\n"); }
int ckpt_write_int64(int64_t value)
{
    // Low 32 bits first: the native little-endian layout.
    return typed(&value, 8, "ERROR writing int64 tocheckpoint file\n");
}

// Writes a 4-byte length, then the data in pieces of at most CKPT_SPLIT bytes. The pieces leave no
// mark in the stream; only the total length is stored. A zero length writes the prefix alone. The
// count grows by 4 + length once everything is out.
int ckpt_write_block(const void *data, long length)
{
    int32_t n = (int32_t)length;
    if (!put(&n, 4)) {
        transcript_printf("ERROR writing block of size %d to checkpoint file\n", (int)length);
        return 0;
    }
    const char *p = (const char *)data;
    long left = length;
    int split = length > CKPT_SPLIT;
    while (left > 0) {
        long piece = left > CKPT_SPLIT ? CKPT_SPLIT : left;
        if (!put(p, piece)) {
            if (split)
                transcript_printf("ERROR writing split block of size %d to checkpoint file\n", (int)length);
            else
                transcript_printf("ERROR writing block of size %d to checkpoint file\n", (int)length);
            return 0;
        }
        p += piece;
        left -= piece;
    }
    ckpt_byte_count += 4 + length;
    return 1;
}

// A pool block is written whole, its free and unused parts too, which the
// sanitizer build keeps poisoned: the bytes are copied out without the
// sanitizer's checks, piece by piece.
__attribute__((no_sanitize("address"))) static void copy_unchecked(uint8_t *to, const uint8_t *from, long n)
{
    for (long i = 0; i < n; i++)
        to[i] = from[i];
}

// Produces the same layout as ckpt_write_block, but each piece passes through a static buffer
// filled by copy_unchecked. A block of 2 * CKPT_SPLIT + 10 bytes goes out as two full pieces and
// one of 10 bytes. The shared buffer makes this function non-reentrant.
static int write_pool_block(const void *data, long length)
{
    static uint8_t piece[CKPT_SPLIT];
    int32_t n = (int32_t)length;
    if (!put(&n, 4)) {
        transcript_printf("ERROR writing block of size %d to checkpoint file\n", (int)length);
        return 0;
    }
    const uint8_t *p = (const uint8_t *)data;
    for (long left = length; left > 0;) {
        long take = left > CKPT_SPLIT ? CKPT_SPLIT : left;
        copy_unchecked(piece, p, take);
        if (!put(piece, take)) {
            transcript_printf(length > CKPT_SPLIT ? "ERROR writing split block of size %d to checkpoint file\n"
                                                  : "ERROR writing block of size %d to checkpoint file\n",
                              (int)length);
            return 0;
        }
        p += take;
        left -= take;
    }
    ckpt_byte_count += 4 + length;
    return 1;
}

// The stored length includes the terminating zero: "abc" is written as length 4 and 4 bytes,
// adding 8 to the count. A null text is written like an empty one, so the two cannot be told apart
// in the file.
int ckpt_write_string(const char *text)
{
    if (!text)
        text = "";
    return ckpt_write_block(text, (long)strlen(text) + 1);
}

// Ends a phase with the number of bytes it wrote. The count is copied first and cleared
// afterwards, so these 8 bytes belong to no phase: after 100 bytes the file gets the value 100,
// the counter reaches 108, then returns to 0.
int ckpt_write_phase_count(void)
{
    int64_t count = ckpt_byte_count;
    int ok = ckpt_write_int64(count);
    ckpt_byte_count = 0;
    return ok;
}

int ckpt_save_char(int c) { return ckpt_write_byte(c); }
int ckpt_save_short(int value) { return ckpt_write_short(value); }
int ckpt_save_long(long value) { return ckpt_write_long(value); }
int ckpt_save_block(const void *data, long length) { return ckpt_write_block(data, length); }
int ckpt_save_string(const char *text) { return ckpt_write_string(text); }

// Sizes 1, 2, 4 and 8 are written bare, while other sizes get a length prefix. A reader must
// therefore know the size of each variable beforehand.
int ckpt_write_global(const void *address, uint32_t size)
{
    switch (size) {
    case 1: return ckpt_write_byte(*(const uint8_t *)address);
    case 2: return ckpt_write_short(*(const int16_t *)address);
    case 4: return ckpt_write_int32(*(const int32_t *)address);
    case 8: {
        int64_t v;
        // Copied bytewise, so the address need not be aligned for a 64-bit integer.
        memcpy(&v, address, 8);
        return ckpt_write_int64(v);
    }
    default: return ckpt_write_block(address, (long)size);
    }
}

int ckpt_write_global_list(void)
{
    int count = 0;
    const ckpt_global *g = ckpt_globals_list(&count);
    if (!g || count == 0) {
        transcript_printf("Checkpoint error: the kernel's globals list cannot be read\n");
        return 0;
    }
    // The signature and count go first because the values that follow carry neither name nor
    // address; their place in the list is all that ties them to a variable.
    uint8_t signature[16];
    ckpt_globals_signature(signature);
    if (!ckpt_write_block(signature, 16) || !ckpt_write_int32(count))
        return 0;
    for (int i = 0; i < count; i++)
        if (!ckpt_write_global((const void *)g[i].address, g[i].size))
            return 0;
    return 1;
}

// ------------------------------------------------------------ the header

int ckpt_open_write(const char *name)
{
    if (!name || !name[0]) {
        transcript_printf("Checkpoint file name is null\n");
        return 0;
    }
    ckpt_out = kernel_fopen(name, "w+b");
    if (!ckpt_out) {
        transcript_printf("Failed to open checkpoint file %s\n", name);
        return 0;
    }
    ckpt_out_compressed = 0;
    if (checkpoint_compress_setting) {
        if (!lzw_compress_open(ckpt_out)) {
            transcript_printf("ERROR: error writing to checkpoint file\n");
            return 0;
        }
        // Set only once the compressor has started, since put selects its route by this flag.
        ckpt_out_compressed = 1;
    }
    ckpt_byte_count = 0;
    time_t t = time(nullptr);
    struct tm lt;
    localtime_r(&t, &lt);
    const int32_t created[9] = {lt.tm_sec, lt.tm_min, lt.tm_hour, lt.tm_mday, lt.tm_mon,
                                lt.tm_year, lt.tm_wday, lt.tm_yday, lt.tm_isdst};
    int ok = ckpt_write_int32(CKPT_MAGIC) && ckpt_write_long((long)getpid()) &&
             ckpt_write_long((long)initial_pool_block) && ckpt_write_long((long)ckpt_pool_top());
    // The creation time, field by field.
    int32_t length = 36;
    ok = ok && typed(&length, 4, "ERROR writing long to checkpoint file\n");
    for (int i = 0; ok && i < 9; i++)
        ok = typed(&created[i], 4, "ERROR writing int32 to checkpoint file\n");
    // The two halves of the time are joined into one 64-bit value: hi 1 and lo 5 give 4294967301.
    // The cast of hi to unsigned keeps a negative half from being sign-extended before the shift.
    ok = ok && ckpt_write_int32(time_resolution) && ckpt_write_int64((int64_t)(((uint64_t)(uint32_t)now.hi << 32) | now.lo)) &&
         ckpt_write_int32((int32_t)delta_count) && ckpt_write_int32(0) && ckpt_write_int32(0) &&
         ckpt_write_int32(log_file ? 1 : 0) && ckpt_write_string(kernel_version_id()) &&
         ckpt_write_string("i386") && ckpt_write_phase_count();
    return ok;
}

// ------------------------------------------------------------ the phases

static int write_arg_list(void)
{
    if (!ckpt_write_int32(saved_argc))
        return 0;
    // A missing argument becomes an empty string, so the number of strings still equals the count
    // written above.
    for (int i = 0; i < saved_argc; i++)
        if (!ckpt_write_string(saved_argv && saved_argv[i] ? saved_argv[i] : ""))
            return 0;
    return 1;
}

// The command-line generic overrides: one chain per generic name, each
// record raw with its texts after it.
static void count_chain(void *, void *data) { ++*(int32_t *)data; }

// Each record is followed by its name, its value text and its parts: a record with 2 parts gives
// one block and 4 strings. No record count is written; the raw next pointer and part_count inside
// the block are what show how much follows. After a failure ok stays 0, so the rest of the walk
// writes nothing.
static void write_chain(void *item, void *data)
{
    int *ok = (int *)data;
    for (generic_rec *rec = (generic_rec *)item; rec && *ok; rec = rec->next) {
        *ok = ckpt_write_block(rec, (long)sizeof *rec) && ckpt_write_string(rec->name ? rec->name : "") &&
              ckpt_write_string(rec->value_text ? rec->value_text : "");
        for (int i = 0; *ok && i < rec->part_count; i++)
            *ok = ckpt_write_string(rec->parts && rec->parts[i] ? rec->parts[i] : "");
    }
}

// Walks the tree twice, because the number of chains has to stand before the first one.
static int write_generic_overrides(void)
{
    int32_t chains = 0;
    if (generic_override_tree)
        rbt_walk(generic_override_tree, count_chain, &chains);
    int ok = ckpt_write_int32(chains);
    if (ok && chains)
        rbt_walk(generic_override_tree, write_chain, &ok);
    return ok;
}

static int write_globals_phase(void)
{
    design_list_digest_saved = design_list_digest();
    return ckpt_write_int32(CKPT_MAGIC) && ckpt_write_global_list() && write_arg_list() && write_generic_overrides() &&
           ckpt_write_phase_count();
}

// Writes the block count, the raw pool record, the fast table if there is one, then each block
// with its address and size. A null pool is a single CKPT_NO_POOL in the place of the count.
static int write_pool(mem_pool *pool)
{
    if (!pool)
        return ckpt_write_long(CKPT_NO_POOL);
    // Done before counting, so that the count, the raw pool record and the blocks written below
    // all describe the same list.
    pool_unlink_spares(pool);
    long n = 0;
    for (mem_superblock *sb = pool->blocks; sb; sb = sb->next)
        n++;
    if (!ckpt_write_long(n) || !ckpt_write_block(pool, (long)sizeof *pool))
        return 0;
    // The table has no marker of its own: the fast pointer in the pool record just written tells
    // whether it follows.
    if (pool->fast && (!ckpt_write_long(CKPT_FAST_TABLE_SIZE) || !ckpt_write_block(pool->fast, CKPT_FAST_TABLE_SIZE)))
        return 0;
    for (mem_superblock *sb = pool->blocks; sb; sb = sb->next)
        if (!ckpt_write_long((long)(uintptr_t)sb) || !ckpt_write_long((long)sb->size) ||
            !write_pool_block(sb, (long)sb->size))
            return 0;
    return 1;
}

// Writes no phase count, so the pool bytes stay in the running total and are included in the count
// that write_foreign_phase writes: 5000 bytes of pools and 200 from the hooks give 5200.
static int write_pools_phase(void)
{
    for (int i = 0; i < CKPT_POOL_COUNT; i++)
        if (!write_pool(*ckpt_pool_slot(i)))
            return 0;
    return 1;
}

static int write_foreign_phase(void)
{
    cb_list_call(&save_hooks);
    return ckpt_write_phase_count();
}

// put_log_chunk returns nothing, so a failed chunk is reported to write_log_phase through this
// flag, which must be cleared before each copy.
static int log_copy_failed;
static void put_log_chunk(const void *chunk, int length)
{
    if (!ckpt_write_block(chunk, length))
        log_copy_failed = 1;
}

// Starts with 0 when there is no log and with CKPT_MAGIC when log data follows.
static int write_log_phase(void)
{
    if (!log_file)
        return ckpt_write_int32(0) && ckpt_write_phase_count();
    // Flushed first, so that the copy does not miss log data still held in memory.
    log_flush();
    log_copy_failed = 0;
    if (!ckpt_write_int32(CKPT_MAGIC) || !log_copy_for_checkpoint(log_file, put_log_chunk) || log_copy_failed)
        return 0;
    return ckpt_write_phase_count();
}

// Clears the pointer after freeing it, so repeated calls do nothing; both the normal and the
// aborted path end here.
static void forget_gui_file(void)
{
    if (gui_checkpoint_file) {
        unlink(gui_checkpoint_file);
        free(gui_checkpoint_file);
        gui_checkpoint_file = nullptr;
    }
}

// The format must take exactly one string. A message without an argument starts with %s and passes
// an empty text.
static void both(const char *fmt, const char *arg)
{
    fprintf(stderr, fmt, arg);
    fflush(stderr);
    transcript_printf(fmt, arg);
}

// Having no file name fails the checkpoint, but a file that cannot be opened only gives a warning
// and a line count of 0. The second case arises when the shell never wrote the file.
static int write_gui_phase(void)
{
    if (!gui_checkpoint_file) {
        both("%sError creating gui checkpoint command file\n", "");
        return 0;
    }
    FILE *f = fopen(gui_checkpoint_file, "r");
    if (!f) {
        both("Checkpoint warning: cannot open gui checkpoint command file %s\n", gui_checkpoint_file);
        forget_gui_file();
        return ckpt_write_long(0) && ckpt_write_phase_count();
    }
    char line[5000];
    long lines = 0;
    // Counts buffer fills rather than true lines: a line of 12000 characters gives three, of 4999,
    // 4999 and 2002. The copy below uses the same buffer size, so its reads match this count.
    while (fgets(line, sizeof line, f))
        lines++;
    rewind(f);
    int ok = ckpt_write_long(lines);
    for (long i = 0; ok && i < lines; i++) {
        if (!fgets(line, sizeof line, f)) {
            both("Checkpoint error copying gui checkpoint command file %s\n", gui_checkpoint_file);
            ok = 0;
            break;
        }
        ok = ckpt_write_string(line);
    }
    fclose(f);
    forget_gui_file();
    return ok && ckpt_write_phase_count();
}

// Collects the user files from the slot table and the linked list into out, each once even if it
// is in both. Slots are numbered from 1. The result never exceeds room; files beyond it are left
// out.
int ckpt_user_files(user_file_rec **out, int room)
{
    int n = 0;
    auto add = [&](user_file_rec *f) {
        for (int k = 0; k < n; k++)
            if (out[k] == f)
                return;
        if (n < room)
            out[n++] = f;
    };
    for (int i = 1; i <= FOPEN_SLOTS; i++)
        if (fopen_slot_table[i])
            add(fopen_slot_table[i]);
    for (user_file_rec *f = user_file_list; f; f = f->next)
        add(f);
    return n;
}

// Records each open user file's position in its record (the records
// travel in the pools).
static void record_user_file_positions(void)
{
    static user_file_rec *files[4096];
    int count = ckpt_user_files(files, 4096);
    for (int i = 0; i < count; i++) {
        user_file_rec *f = files[i];
        // Standard streams are skipped, as are records with no open stream.
        if (!f->stream || (f->flags & (UF_STD_INPUT | UF_STD_OUTPUT | UF_OWN_STD_STREAM)))
            continue;
        // Pushes buffered output to the file, so that the file's contents reach the position being
        // recorded.
        fflush(f->stream);
        long long at = ftello(f->stream);
        // ftello fails on a stream that cannot seek, such as a pipe; its record is then left as it
        // was.
        if (at >= 0)
            user_file_set_saved(f, at);
    }
}

// The file is written beside its final name and renamed over it on
// success, so that an aborted checkpoint keeps the last good one.
int ckpt_write(const char *name)
{
    ckpt_byte_count = 0;
    cb_list_call(&checkpoint_start_hooks);
    ckpt_warn_missing_foreign_callbacks();
    generic_overrides_clear(0);
    char *partial = nullptr;
    int ok = 0;
    if (name && name[0]) {
        // The suffix and its terminator need 9 bytes, so 16 leaves room.
        size_t n = strlen(name) + 16;
        partial = (char *)malloc(n);
        snprintf(partial, n, "%s.partial", name);
    }
    ok = ckpt_open_write(partial ? partial : name);
    if (ok) {
        // Must come before the pools phase, which writes out the records these positions are
        // stored in.
        record_user_file_positions();
        ok = write_globals_phase() && write_pools_phase() && write_foreign_phase() && write_log_phase() &&
             write_gui_phase();
    }
    // The compressor has to finish while the stream is still open. After a failure this is
    // skipped, as the file is thrown away.
    if (ok && ckpt_out_compressed && !lzw_compress_finish(ckpt_out)) {
        transcript_printf("ERROR: fatal error in compress\n");
        ok = 0;
    }
    if (ckpt_out) {
        // stdio buffers its writes, so a full disk may show up only in the flush or the close.
        // Both are checked before the rename, or a truncated file could replace the last good one.
        if (fflush(ckpt_out) != 0 || ferror(ckpt_out))
            ok = 0;
        if (fclose(ckpt_out) != 0)
            ok = 0;
        // From here on, a late call to a save routine fails in put instead of using a closed
        // stream.
        ckpt_out = nullptr;
    }
    ckpt_out_compressed = 0;
    // With an empty or null name partial is null, but the open has then failed and the rename is
    // not reached.
    if (ok && rename(partial, name) != 0) {
        transcript_printf("Failed to open checkpoint file %s\n", name);
        ok = 0;
    }
    if (!ok) {
        transcript_printf("Aborting checkpoint\n");
        if (partial)
            unlink(partial);
        forget_gui_file();
    } else {
        cb_list_call(&checkpoint_done_hooks);
    }
    free(partial);
    ckpt_byte_count = 0;
    return ok;
}

// ------------------------------------------------------------ start hooks

void gui_checkpoint_prepare(void *, void *)
{
    forget_gui_file();
    const char *dir = getenv("TMPDIR");
    if (!dir || !dir[0])
        dir = "/tmp";
    size_t n = strlen(dir) + 16;
    char *path = (char *)malloc(n);
    snprintf(path, n, "%s/gchkpXXXXXX", dir);
    // mkstemp replaces the X characters in path itself, so path holds the final name afterwards.
    int fd = mkstemp(path);
    if (fd < 0) {
        free(path);
        return;
    }
    close(fd);
    for (char *p = path; *p; p++)
        if (*p == '\\')
            *p = '/';
    // The shell writes its window state into the file; the name alone is
    // kept, so that a shell that does not answer leaves no file behind.
    unlink(path);
    // Ownership of path passes to the global, so it is not freed here. It is set before the shell
    // is asked to write.
    gui_checkpoint_file = path;
    size_t m = strlen(path) + 32;
    char *cmd = (char *)malloc(m);
    snprintf(cmd, m, "tvr_FECheckpointPrepare %s", path);
    DoFeCmd(cmd);
    free(cmd);
}

void alloc_initial_pool_block(void)
{
    // -mallocblocksize gives the size in bytes; the block becomes the first
    // super-block the pools take once the shell is running.
    int size = startup_options.malloc_block_size;
    initial_pool_block = (uintptr_t)kernel_reserve_first_block(size > 0 ? (size_t)size : MEM_SUPERBLOCK_SIZE);
}

// Connects the checkpoint and restore commands to their bodies through the hook table; until this
// runs, this code has not set those two hooks.
void ckpt_bind(void)
{
    checkpoint_hooks.ckpt_write = ckpt_write_cmd_body;
    checkpoint_hooks.ckpt_restore = ckpt_restore_cmd_body;
    kernel_command_enable("tvr_GetColdRestoreCmdFileName", tvr_GetColdRestoreCmdFileName_cmd);
    if (getenv("TVR_CKPT_LIST_GLOBALS")) {
        int count = 0;
        ckpt_globals_list(&count);
    }
}
