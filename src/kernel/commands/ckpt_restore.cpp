/*
 * Puts the kernel's state back from a checkpoint file that is first read whole into memory.
 * ckpt_open_restore loads the image and checks its header; ckpt_restore then runs body_pass twice
 * over the same bytes, once with applying 0 to check them and once with applying 1 to store them.
 * The phases follow one another as the file holds them: globals, pools, foreign data, log, GUI
 * lines. The readers share one cursor, one byte count and one failure flag. A cold restore opens
 * the file in ckpt_startup_open and applies it later in ckpt_startup_restore, while a warm one
 * does both inside ckpt_restore.
 */
#include "kernel/commands/checkpoint.h"

#include <cerrno>
#if defined(TVR_SANITIZE)
#include <sanitizer/asan_interface.h>
#endif
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <algorithm>
#include <utility>
#include <vector>

#include "kernel/commands/ckpt_foreign.h"
#include "kernel/commands/ckpt_globals.h"
#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/settings.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/commands/writelog.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/elab/design_list.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/startup/generic_override.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/kernel_alloc.h"
#include "kernel/vhdl/user_file.h"
#include "platform/pool_arena.h"
#include "shared/base/pools.h"
#include "shared/compress/lzw_reader.h"
#include "shared/text/time_values.h"

// Stays set from ckpt_startup_open to the end of ckpt_startup_restore. While it is set, the checks
// against the running process (writer's pid, time resolution, loaded design) are left out, because
// the process takes these over from the file.
int cold_restore = 0;
// Set by ckpt_open_restore when the restore is not cold, and cleared at the end of ckpt_restore
// whether it worked or not.
int warm_restore = 0;
// Heap path of the temporary file with the GUI lines, owned here. Once the GUI phase is through it
// names a file only if at least one line was written to it.
char *gui_restore_file = nullptr;
int gui_restore_lines = 0;
const char *ckpt_restore_file_name = nullptr;

// The cold restore's writer: its later checkpoints are this process's too.
static long ckpt_writer_pid = 0;

// The whole checkpoint, read (and expanded) before anything is applied.
// Both passes run the same reading code: the first only checks, the
// second puts the state in place.
static uint8_t *image;
// Bytes in use in the image, not the room allocated for it.
static size_t image_size;
// The cursor. It must not pass image_size: take and block_header subtract the two as unsigned
// numbers, and a cursor beyond the end would make the remainder huge.
static size_t image_pos;
static int applying;
// Stays set after the first failure until the next open or pass. The typed readers give plain
// zeros once it is set, so a zero from them means nothing until this flag has been looked at.
static int read_failed;
// Offset of the first byte after the header, where each pass starts.
static size_t body_start;

// For messages that belong on stderr and in the transcript alike. The text is formatted once into
// a buffer, since an argument list can be walked only once; anything beyond 2047 characters is
// cut.
static void both(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static void both(const char *fmt, ...)
{
    char text[2048];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    fputs(text, stderr);
    fflush(stderr);
    // The finished text goes in as an argument, so a percent sign in a file name is not taken for
    // a conversion.
    transcript_printf("%s", text);
}

// For short reads and malformed blocks, which are told on stderr only and leave no line in the
// transcript.
static void error_only(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static void error_only(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vfprintf(stderr, fmt, ap);
    va_end(ap);
    fflush(stderr);
}

// The size goes to zero with the pointer, so a later read finds no bytes and fails instead of
// touching released memory. Calling it again, or with nothing loaded, does no harm because free
// accepts null.
static void free_image(void)
{
    free(image);
    image = nullptr;
    image_size = image_pos = 0;
}

// ------------------------------------------------------------ typed readers

// A short read is reported once; the restore then refuses the file.
static int take(void *out, size_t n, const char *what)
{
    // Callers may therefore read several fields in a row and test read_failed once at the end,
    // with one message for the first field that was short.
    if (read_failed)
        return 0;
    // Compared with the remainder rather than as image_pos + n, which could wrap. With 100 bytes
    // and the cursor at 96, a request for 8 fails against the remaining 4, and the cursor stays at
    // 96.
    if (n > image_size - image_pos) {
        error_only("%s", what);
        read_failed = 1;
        return 0;
    }
    memcpy(out, image + image_pos, n);
    image_pos += n;
    // ckpt_check_phase_count compares this sum with the writer's, so each path that moves the
    // cursor over the body has to add to it as well.
    ckpt_byte_count += (int64_t)n;
    return 1;
}

int ckpt_read_byte(void)
{
    uint8_t v = 0;
    take(&v, 1, "ERROR reading byte from checkpoint file\n");
    return v;
}
int ckpt_read_short(void)
{
    int16_t v = 0;
    take(&v, 2, "ERROR reading short from checkpoint file\n");
    return v;
}
// A long is 4 bytes in the file and is sign-extended here. An address of 0x80000000 or more comes
// out negative where long has 64 bits, which is why callers that read addresses cast through
// uint32_t first.
long ckpt_read_long(void)
{
    int32_t v = 0;
    take(&v, 4, "ERROR reading long from checkpoint file\n");
    return v;
}
int32_t ckpt_read_int32(void)
{
    int32_t v = 0;
    take(&v, 4, "ERROR reading int32 from checkpoint file\n");
    return v;
}
int64_t ckpt_read_int64(void)
{
    int64_t v = 0;
    take(&v, 8, "ERROR reading int64 from checkpoint file\n");
    return v;
}

// The block's length, with its bytes left at the cursor (not yet taken);
// -1 after the message when they are not all there or the length is not
// the expected one.
static long block_header(long expected)
{
    int32_t n = 0;
    if (!take(&n, 4, "ERROR reading long from checkpoint file\n"))
        return -1;
    // Signed, so that it can be compared with a length that may be negative.
    long have = (long)(image_size - image_pos);
    // An expected length of 0 means that any length will do. With 16 expected, a stored 12 is
    // refused even if the 12 bytes are there.
    if (n < 0 || (expected && n != expected) || n > have) {
        error_only("ERROR reading block of size %ld from checkpoint file; got only %ld\n",
                   expected ? expected : (long)n, n < 0 ? 0L : (n > have ? have : (long)n));
        read_failed = 1;
        return -1;
    }
    return n;
}

// A null buffer moves over the bytes without copying, which is how the checking pass reads. The
// result is 0 for a failure and for an empty block alike, so where empty blocks are allowed only
// read_failed tells them apart.
long ckpt_read_block(void *buffer, long expected)
{
    long n = block_header(expected);
    if (n < 0)
        return 0;
    if (buffer)
        memcpy(buffer, image + image_pos, (size_t)n);
    // The 4 bytes of the length were counted by take; only the contents are added here. A block of
    // 16 bytes thus adds 20 to the phase's count.
    image_pos += (size_t)n;
    ckpt_byte_count += n;
    return n;
}

long ckpt_read_block_into(void *buffer) { return ckpt_read_block(buffer, 0); }

// A string block: its bytes must end with the zero byte.
static const char *string_at_cursor(long *length)
{
    long n = block_header(0);
    if (n < 0)
        return nullptr;
    // Points into the image itself, so it is good only until free_image. The length handed back
    // includes the zero byte.
    const char *text = (const char *)image + image_pos;
    // The first zero byte must also be the last byte. The block "ab" with its zero has n = 3 and
    // the zero at index 2, and passes; an inner zero would make the string shorter than the block
    // says.
    if (n == 0 || text[n - 1] != '\0' || memchr(text, 0, (size_t)n) != text + n - 1) {
        error_only("%s Expected %ld bytes; got %ld bytes.\n", "Error reading checkpoint file string.", n,
                   (long)(memchr(text, 0, (size_t)n) ? (const char *)memchr(text, 0, (size_t)n) - text + 1 : 0));
        read_failed = 1;
        return nullptr;
    }
    image_pos += (size_t)n;
    ckpt_byte_count += n;
    *length = n;
    return text;
}

// The room includes the zero byte: a buffer of 1024 takes at most 1023 characters. On failure the
// buffer is left as it was.
int ckpt_read_string_into(char *buffer, long room)
{
    long n = 0;
    const char *text = string_at_cursor(&n);
    if (!text)
        return 0;
    if (n > room) {
        error_only("%s Expected %ld bytes; got %ld bytes.\n", "Error reading checkpoint file string.", room, n);
        read_failed = 1;
        return 0;
    }
    memcpy(buffer, text, (size_t)n);
    return 1;
}

// A string of up to 1024 bytes, its zero included, comes back in a static buffer that the next
// such call overwrites; the caller has to copy it before reading another. Longer ones get memory
// from the free pool.
char *ckpt_read_string(void)
{
    static char small[1024];
    long n = 0;
    const char *text = string_at_cursor(&n);
    if (!text)
        return nullptr;
    if (n <= (long)sizeof small) {
        memcpy(small, text, (size_t)n);
        return small;
    }
    char *copy = (char *)free_pool_alloc((size_t)n);
    memcpy(copy, text, (size_t)n);
    return copy;
}

// Ends a phase by comparing the writer's count with the bytes read since the last reset. The
// counter starts again at 0 for the next phase, so this has to be called exactly where the writer
// put a count.
int ckpt_check_phase_count(const char *phase)
{
    int64_t read_so_far = ckpt_byte_count;
    int64_t stored = ckpt_read_int64();
    int64_t got = ckpt_byte_count;
    (void)read_so_far;
    // The stored count leaves out its own 8 bytes, which this reader has just counted. After a
    // phase of 100 bytes the file says 100 and the counter stands at 108.
    int ok = !read_failed && stored + 8 == got;
    // A short read has given its own message already, so a count error is told only when all the
    // bytes were there.
    if (!ok && !read_failed) {
        both("Byte count error in %s phase: wrote %lld bytes; read %lld bytes\n", phase, (long long)(stored + 8),
             (long long)got);
        read_failed = 1;
    }
    ckpt_byte_count = 0;
    return ok;
}

// ------------------------------------------------------------ the header

static int load_image(FILE *f)
{
    size_t room = 1 << 20;
    image = (uint8_t *)malloc(room);
    image_size = 0;
    // The setting in force now picks the reader; nothing in the file is asked.
    if (checkpoint_compress_setting) {
        if (!lzw_decompress_open(f)) {
            both("Decompress: Checkpoint file is corrupted.\n");
            return 0;
        }
        for (;;) {
            // Keeps room for a full 65536 bytes before each read. The first 1 MiB takes 16 full
            // chunks, and the test before the 17th doubles it to 2 MiB. One doubling is enough,
            // since the room is never less than a chunk.
            if (image_size + 65536 > room) {
                room *= 2;
                image = (uint8_t *)realloc(image, room);
            }
            int n = lzw_read((char *)image + image_size, 65536);
            if (n <= 0)
                break;
            image_size += (size_t)n;
        }
        lzw_drain(f);
    } else {
        for (;;) {
            if (image_size + 65536 > room) {
                room *= 2;
                image = (uint8_t *)realloc(image, room);
            }
            size_t n = fread(image + image_size, 1, 65536, f);
            if (n == 0)
                break;
            image_size += n;
        }
    }
    return 1;
}

// Reads the fields up to the "open" count and takes over the file's settings only after all of
// them have passed. Returns 0 on the first mismatch, with the image left for the caller to
// release.
static int read_header(void)
{
    if (ckpt_read_int32() != CKPT_MAGIC) {
        if (!read_failed)
            both("Checkpoint file contains invalid data: bad magic number (1)\n");
        return 0;
    }
    long pid = ckpt_read_long();
    if (read_failed)
        return 0;
    // A warm restore takes files of this process, or of the process whose checkpoint it was itself
    // started from. If process 200 was cold restored from a file of process 100, it accepts files
    // of 100 and 200 but not of 300.
    if (!cold_restore && pid != (long)getpid() && pid != ckpt_writer_pid) {
        both("# Restore file created by a different process.\n");
        both("# You must quit and invoke with the -restore option\n");
        return 0;
    }
    // Not used here, but it has to be read to bring the cursor to the next field.
    long first_block = ckpt_read_long();
    long top = ckpt_read_long();
    (void)first_block;
    int32_t created[9] = {0};
    // The creation time is one block of nine 4-byte fields, 9 * 4 = 36. Only its length is taken
    // here; the fields follow one by one and become the members of a struct tm.
    if (block_header(36) < 0)
        return 0;
    for (int i = 0; i < 9; i++)
        take(&created[i], 4, "ERROR reading int32 from checkpoint file\n");
    if (read_failed)
        return 0;
    struct tm lt = {};
    lt.tm_sec = created[0], lt.tm_min = created[1], lt.tm_hour = created[2], lt.tm_mday = created[3];
    lt.tm_mon = created[4], lt.tm_year = created[5], lt.tm_wday = created[6], lt.tm_yday = created[7];
    lt.tm_isdst = created[8];
    char when[64];
    // asctime_r looks up the names of month and weekday by these numbers, so values outside the
    // tables must not reach it.
    if (lt.tm_mon < 0 || lt.tm_mon > 11 || lt.tm_wday < 0 || lt.tm_wday > 6)
        snprintf(when, sizeof when, "(bad time)\n");
    else
        asctime_r(&lt, when);
    transcript_printf("# Checkpoint created %s", when);
    int32_t resolution = ckpt_read_int32();
    if (read_failed)
        return 0;
    // The range comes first because the number then indexes resolution_table. A warm restore needs
    // the resolution that is in force; a cold one adopts the file's below.
    if (resolution < 0 || resolution >= RESOLUTION_COUNT ||
        (!cold_restore && resolution != time_resolution)) {
        both("Checkpoint file contains data at incompatible resolution %s (%s)\n",
             resolution >= 0 && resolution < RESOLUTION_COUNT ? resolution_table[resolution].name : "?",
             resolution_table[time_resolution].name);
        return 0;
    }
    int64_t at = ckpt_read_int64();
    int32_t delta = ckpt_read_int32();
    // These values are passed over to reach the version string.
    ckpt_read_int32();
    ckpt_read_int32();
    ckpt_read_int32();   // log flag: the log phase says it again
    if (read_failed)
        return 0;
    char version[1024], platform[1024];
    if (!ckpt_read_string_into(version, sizeof version))
        return 0;
    // The body holds raw images of the kernel's structures, so the version has to be the very
    // same; there is no conversion from another one.
    if (strcmp(version, kernel_version_id()) != 0) {
        both("The checkpoint file was written by simulator version %s\n", version);
        both("you are attempting to read it with incompatible simulator version %s\n", kernel_version_id());
        return 0;
    }
    if (!ckpt_read_string_into(platform, sizeof platform))
        return 0;
    if (strcmp(platform, "i386") != 0) {
        both("The checkpoint file was written on platform type %s\n", platform);
        both("you are attempting to read it on incompatible platform type %s\n", "i386");
        return 0;
    }
    if (!ckpt_check_phase_count("open"))
        return 0;
    // Done only now that the whole header has been accepted. The top address goes through uint32_t
    // so that one above 2 GiB is not sign-extended.
    if (cold_restore) {
        // The arena's blocks of this process go above the checkpoint's.
        if (top > 0)
            plat_arena_set_next((uintptr_t)(uint32_t)top + 1);
        time_set_resolution(resolution);
        ckpt_writer_pid = pid;
    }
    // The 64-bit time is split into its low and high halves: 0x100000005 gives 5 and 1.
    transcript_printf("# Restoring state at time %s, iteration %d\n", time_to_string(tvrTime64T{(uint32_t)at, (int32_t)(at >> 32)}, 0),
                      (int)delta);
    return 1;
}

// Returns 1 with the image in memory and body_start set, ready for body_pass. On failure it
// returns 0 with the image released. The body has not been looked at yet when it succeeds.
int ckpt_open_restore(const char *name)
{
    ckpt_byte_count = 0;
    read_failed = 0;
    applying = 0;
    if (!cold_restore)
        warm_restore = 1;
    if (!name || !name[0]) {
        both("Checkpoint file name is null\n");
        return 0;
    }
    FILE *f = kernel_fopen(name, "rb");
    if (!f) {
        both("# Failed to open restore file \"%s\"\n", name);
        return 0;
    }
    if (!startup_options.quiet)
        transcript_printf("# Loading checkpoint/restore data from file \"%s\"\n", name);
    free_image();
    int ok = load_image(f);
    fclose(f);
    if (ok)
        ok = read_header();
    if (!ok) {
        free_image();
        return 0;
    }
    // Remembered because both passes come back to this place.
    body_start = image_pos;
    // Called as soon as the header is accepted, before the checking pass, so these hooks run even
    // for a restore that the body then makes fail.
    if (!cold_restore)
        cb_list_call(&restore_start_hooks);
    return 1;
}

// ------------------------------------------------------------ globals

// ------------------------------------------------------------ generic overrides

// A chain that is not put in place: its converted values are the
// checkpoint's memory, not this process's, and are not released.
static void free_chain(generic_rec *rec)
{
    while (rec) {
        // Fetched before the record is released, as the link cannot be read afterwards.
        generic_rec *next = rec->next;
        rec->next = nullptr;
        rec->flags &= ~(GENERIC_OWNS_TYPE | GENERIC_OWNS_VALUE);
        generic_override_free(rec);
        rec = next;
    }
}

// Moves the cursor in both passes but allocates only in the second, where the record it is stored
// in owns the copy. Null is the normal result of the checking pass, so callers judge by
// read_failed.
static char *read_heap_text(void)
{
    long n = 0;
    const char *text = string_at_cursor(&n);
    return text && applying ? strdup(text) : nullptr;
}

// Chains of command-line generic overrides: each record's 40 bytes, its
// name, value text and path parts, until a record whose next field is
// null. The checking pass only reads them; the second pass puts the
// chains in place of the process's own.
static void ckpt_read_generic_overrides(void)
{
    int32_t chains = ckpt_read_int32();
    if (read_failed)
        return;
    if (chains < 0 || chains > 1000000) {
        both("Checkpoint file contains invalid data: bad magic number (3)\n");
        read_failed = 1;
        return;
    }
    std::vector<generic_rec *> heads;
    for (int32_t c = 0; c < chains && !read_failed; c++) {
        // The tail points at the link to fill next, so the first record and the later ones are
        // appended alike and keep the file's order.
        generic_rec *head = nullptr, **tail = &head;
        for (;;) {
            // The pointers in these bytes are addresses of the writer. Of them, next is used here
            // only as a flag: in a chain of two records it is set in the first and null in the
            // second, which ends the loop.
            generic_rec raw;
            if (ckpt_read_block(&raw, (long)sizeof raw) != (long)sizeof raw)
                break;
            // The count sizes an allocation and drives the loop over the parts, so it is bounded
            // before either.
            if (raw.part_count < 0 || raw.part_count > GENERIC_PATH_MAX) {
                both("Checkpoint file contains invalid data: bad magic number (3)\n");
                read_failed = 1;
                break;
            }
            generic_rec *rec = nullptr;
            if (applying) {
                rec = generic_override_record_new();
                *rec = raw;
                rec->next = nullptr;
                rec->name = rec->value_text = nullptr;
                // Zeroed, so that parts not yet read are null if the chain has to be released
                // half-way.
                rec->parts = raw.part_count ? (char **)calloc((size_t)raw.part_count, sizeof(char *)) : nullptr;
                *tail = rec;
                tail = &rec->next;
            }
            char *name = read_heap_text();
            char *value = read_heap_text();
            if (rec) {
                rec->name = name;
                rec->value_text = value;
            }
            for (int i = 0; i < raw.part_count && !read_failed; i++) {
                char *part = read_heap_text();
                if (rec)
                    rec->parts[i] = part;
            }
            // Tested after the name, value and parts, because these belong to the last record too.
            if (read_failed || !raw.next)
                break;
        }
        if (head)
            heads.push_back(head);
    }
    if (!applying)
        return;
    if (read_failed) {
        for (generic_rec *h : heads)
            free_chain(h);
        return;
    }
    // The process's own overrides go only after each chain has been read in full. A chain that
    // cannot be inserted is released on its own and the others still go in.
    generic_overrides_free_tree();
    for (generic_rec *h : heads)
        if (!generic_override_insert_chain(h))
            free_chain(h);
}

// A warm restore over a loaded design takes only a checkpoint of that
// design: the state of another one would meet this design's libraries,
// units and files.
static int another_design_checked(const uint8_t *stored)
{
    unsigned saved = 0;
    memcpy(&saved, stored, sizeof saved);
    // A digest of 0 for the running process accepts any checkpoint. Otherwise a warm restore needs
    // equal digests.
    unsigned now = design_list_digest();
    if (cold_restore || now == 0 || saved == now)
        return 1;
    both("The checkpoint file holds the state of another design than the one loaded\n");
    read_failed = 1;
    return 0;
}

// The registry's values, in its order, each by the reader of its size.
static void ckpt_read_global_list(const ckpt_global *g, int count)
{
    // There are no names in the file: a value belongs to an entry by its position alone. The list
    // must therefore be the writer's list, which read_globals_phase has made sure of by the
    // signature and the count.
    for (int i = 0; i < count && !read_failed; i++) {
        uint8_t scratch[8];
        uint32_t size = g[i].size;
        // These sizes are stored bare and the others as a block with its length in front. A 4-byte
        // variable takes 4 bytes of the file, a 12-byte one takes 16.
        if (size == 1 || size == 2 || size == 4 || size == 8) {
            if (!take(scratch, size, "ERROR reading int32 from checkpoint file\n"))
                break;
            // The digest is recognised by the address of its variable. It is examined before the
            // copy, and already in the checking pass, so a foreign design is refused while the
            // state is still untouched.
            if (g[i].address == (uintptr_t)&design_list_digest_saved && !another_design_checked(scratch))
                break;
            if (applying)
                memcpy((void *)g[i].address, scratch, size);
        } else {
            // With the null destination the checking pass still verifies that the block has the
            // variable's size.
            ckpt_read_block(applying ? (void *)g[i].address : nullptr, (long)size);
        }
    }
}

// The PLI objects a cold kernel loads again are those of the checkpointed
// command line (its own line names the file to restore): the words after
// each -pli of the restored list, joined by one blank as the option
// parser joins them.
static void take_pli_objects(int argc, char **argv)
{
    // Counts one byte more for each word, for the blank after it or the final zero. For "-pli a.so
    // -pli b.so" that is 5 + 5 = 10, just what "a.so b.so" and its zero need. A -pli as the last
    // word has no object and is passed over.
    size_t length = 0;
    for (int i = 0; i + 1 < argc; i++)
        if (argv[i] && argv[i + 1] && strcmp(argv[i], "-pli") == 0)
            length += strlen(argv[i + 1]) + 1;
    // Without a -pli in the restored list the option keeps the value it has.
    if (length == 0)
        return;
    char *joined = static_cast<char *>(malloc(length));
    if (!joined)
        return;
    joined[0] = '\0';
    for (int i = 0; i + 1 < argc; i++)
        if (argv[i] && argv[i + 1] && strcmp(argv[i], "-pli") == 0) {
            if (joined[0])
                strcat(joined, " ");
            strcat(joined, argv[i + 1]);
        }
    free(foreign_options.pli);
    foreign_options.pli = joined;
}

// The kernel's argument list: a cold restore takes it over.
static int ckpt_read_arg_list(void)
{
    int32_t argc = ckpt_read_int32();
    if (read_failed || argc < 0 || argc > 100000) {
        if (!read_failed)
            both("Checkpoint file contains invalid data: bad magic number (3)\n");
        read_failed = 1;
        return 0;
    }
    // One entry more than argc, zeroed, so the list ends with a null pointer. The checking pass
    // and a warm restore read the words and drop them.
    char **argv = applying && cold_restore ? (char **)calloc((size_t)argc + 1, sizeof(char *)) : nullptr;
    for (int i = 0; i < argc && !read_failed; i++) {
        char word[1024];
        if (ckpt_read_string_into(word, sizeof word) && argv)
            argv[i] = strdup(word);
    }
    // The old list is given up only when each word of the new one has been read.
    if (argv && !read_failed) {
        // The start-up's own copies (the process heap) give way.
        for (int i = 0; saved_argv && i < saved_argc; i++)
            free(saved_argv[i]);
        free(saved_argv);
        saved_argc = argc;
        saved_argv = argv;
        take_pli_objects(argc, argv);
    }
    return !read_failed;
}

// Reads the variables, then the argument list, then the generic overrides, and closes them with
// one count. Returns 0 with read_failed set on any mismatch.
static int read_globals_phase(void)
{
    ckpt_byte_count = 0;
    if (ckpt_read_int32() != CKPT_MAGIC) {
        if (!read_failed)
            both("Checkpoint file contains invalid data: bad magic number (3)\n");
        read_failed = 1;
        return 0;
    }
    uint8_t want[16], have[16];
    // The signature covers names, sizes, order and build. The values are copied to bare addresses,
    // so one shifted entry would put every later value into the wrong variable.
    ckpt_globals_signature(want);
    if (ckpt_read_block(have, 16) != 16)
        return 0;
    int count = 0;
    const ckpt_global *g = ckpt_globals_list(&count);
    int32_t stored = ckpt_read_int32();
    if (read_failed)
        return 0;
    if (memcmp(want, have, 16) != 0 || stored != count || !g) {
        both("The checkpoint file was written by simulator version %s\n", "(another build)");
        both("you are attempting to read it with incompatible simulator version %s\n", kernel_version_id());
        read_failed = 1;
        return 0;
    }
    ckpt_read_global_list(g, count);
    if (!ckpt_read_arg_list())
        return 0;
    ckpt_read_generic_overrides();
    return !read_failed && ckpt_check_phase_count("globals");
}

// ------------------------------------------------------------ pools

// A block of a warm restore must be memory the pools hold now (it is
// overwritten in place, and every pool is replaced whole) or free address
// space (it is mapped again). Blocks move between the pools: a restart or
// a reset gives them to the spare blocks pool, and every pool takes blocks
// from there.
static int block_is_live(uintptr_t at, uint32_t size)
{
    for (int i = 0; i < CKPT_POOL_COUNT; i++) {
        mem_pool *p = *ckpt_pool_slot(i);
        if (!p)
            continue;
        // The range must lie within a single block, whose size includes its header. For a block at
        // 0x1000 of size 0x400, a range at 0x1200 of size 0x200 ends at 0x1400 and passes; one of
        // size 0x300 does not.
        for (mem_superblock *sb = p->blocks; sb; sb = sb->next)
            if (at >= (uintptr_t)sb && at + size <= (uintptr_t)sb + sb->size)
                return 1;
    }
    return 0;
}

// The blocks the checking pass has seen: no two may share a byte, or the
// later would overwrite the earlier when they are put back.
static std::vector<std::pair<uintptr_t, uintptr_t>> seen_blocks;

// Reads one pool: its block count, its record, the fast table if it has one, then each block with
// its address, size and contents. Blocks return to the addresses they had, so the pointers stored
// inside them hold again without being adjusted.
static int ckpt_read_pool(int index)
{
    long n = ckpt_read_long();
    if (read_failed)
        return 0;
    mem_pool **slot = ckpt_pool_slot(index);
    // A negative count is allowed only as the mark for a pool that did not exist at the
    // checkpoint.
    if (n < 0) {
        if (n != CKPT_NO_POOL) {
            both("Checkpoint file contains invalid data: bad magic number (3)\n");
            read_failed = 1;
            return 0;
        }
        if (applying)
            *slot = nullptr;
        return 1;
    }
    mem_pool rec;
    if (ckpt_read_block(&rec, (long)sizeof rec) != (long)sizeof rec)
        return 0;
    mem_pool *pool = nullptr;
    mem_block **kept_fast = nullptr;
    if (applying) {
        // A warm restore fills the pool record that is there, except for the last pool, which gets
        // a new record each time, as does any pool in a cold restore.
        if (cold_restore || !*slot || index == CKPT_POOL_COUNT - 1)
            *slot = pool_create(rec.fast != nullptr, "restored pool(name unknown)");
        pool = *slot;
        // The fast table is memory of this process, so its address is kept and only its contents
        // are replaced. The address in the file's record means nothing here.
        kept_fast = pool->fast;
    }
    if (rec.fast) {
        long size = ckpt_read_long();
        if (read_failed)
            return 0;
        // The table is copied over one of this fixed size, so a table of another size cannot be
        // taken.
        if (size != CKPT_FAST_TABLE_SIZE) {
            both("%s: old = %ld, new = %ld\n", "FastBlocks structure size mismatch", size, (long)CKPT_FAST_TABLE_SIZE);
            read_failed = 1;
            return 0;
        }
        if (applying && !kept_fast)
            kept_fast = (mem_block **)heap_calloc(CKPT_FAST_TABLE_SIZE);
        if (ckpt_read_block(applying ? (void *)kept_fast : nullptr, CKPT_FAST_TABLE_SIZE) != CKPT_FAST_TABLE_SIZE)
            return 0;
    }
    mem_superblock *first = nullptr;
    for (long b = 0; b < n && !read_failed; b++) {
        // Through uint32_t, because the reader sign-extends and an address with the top bit set
        // would otherwise change.
        uintptr_t at = (uintptr_t)(uint32_t)ckpt_read_long();
        uint32_t size = (uint32_t)ckpt_read_long();
        if (read_failed)
            return 0;
        // The block must hold at least its header, start on a multiple of 8 and not run past the
        // end of the address space, where at + size would wrap to a smaller number.
        bool shape_ok = size >= MEM_SUPERBLOCK_HEADER && at % 8 == 0 && at + size > at;
        // Where the block may go is decided by the checking pass: while
        // the pools are replaced one after another, the lists of those
        // already replaced no longer show what is held.
        bool place_ok = shape_ok && (applying || (cold_restore ? plat_range_unmapped(at, size)
                                                               : (block_is_live(at, size) || plat_range_unmapped(at, size))));
        if (!place_ok) {
            transcript_printf("Win32 VirtualAlloc error: request for %ld bytes at location 0x%x failed\n", (long)size,
                              (unsigned)at);
            read_failed = 1;
            return 0;
        }
        long length = block_header((long)size);
        if (length < 0)
            return 0;
        // Noted as start and end, the end not included, for the overlap test after the last pool.
        if (!applying)
            seen_blocks.emplace_back(at, at + size);
        // The size stands in the block's own header as well, and block_is_live trusts that one
        // later, so the two have to agree. It is fetched with memcpy because a block may begin at
        // any offset of the image.
        uint32_t recorded = 0;
        memcpy(&recorded, image + image_pos + offsetof(mem_superblock, size), sizeof recorded);
        if (recorded != size) {
            both("Checkpoint file contains invalid data: bad magic number (3)\n");
            read_failed = 1;
            return 0;
        }
        if (applying) {
            // The checking pass found the block either held (the pools
            // being replaced may no longer list it) or wholly unmapped.
            if (plat_range_unmapped(at, size) && !plat_arena_map_at(at, size)) {
                transcript_printf("Win32 VirtualAlloc error: request for %ld bytes at location 0x%x failed\n",
                                  (long)size, (unsigned)at);
                read_failed = 1;
                return 0;
            }
#if defined(TVR_SANITIZE)
            // The block's contents come back whole: none of it stays poisoned.
            ASAN_UNPOISON_MEMORY_REGION((void *)at, size);
#endif
            memcpy((void *)at, image + image_pos, size);
            ((mem_superblock *)at)->size = size;
            // Only the first block needs to be known: the others hang on it through the next
            // fields that came back with the contents.
            if (!first)
                first = (mem_superblock *)at;
        }
        image_pos += size;
        ckpt_byte_count += size;
    }
    if (applying && !read_failed) {
        // Three fields of the file's record are replaced before it is stored, as their values
        // belong to the writer: the fast table, the spare areas and the head of the block list.
        rec.fast = rec.fast ? kept_fast : nullptr;
        // Areas offered to the pool are not in the file: forgotten.
        rec.spares = nullptr;
        rec.blocks = first;
        *pool = rec;
        // The first overflow entry points back at the link that holds it. That link lies in the
        // pool record, which may now be at another address, so the back pointer is set anew.
        if (pool->overflow)
            pool->overflow->prev_link = &pool->overflow;
    }
    return !read_failed;
}

// No count is checked at the end: the pools' bytes run on into the count that closes the foreign
// data.
static int read_pools_phase(void)
{
    seen_blocks.clear();
    for (int i = 0; i < CKPT_POOL_COUNT; i++)
        if (!ckpt_read_pool(i))
            return 0;
    if (!applying) {
        // Once sorted by start, comparing neighbours is enough. 0x1000 to 0x1400 followed by
        // 0x1300 to 0x1700 is refused; followed by 0x1400 to 0x1800 it passes, as the end is not
        // part of the block.
        std::sort(seen_blocks.begin(), seen_blocks.end());
        for (size_t i = 1; i < seen_blocks.size(); i++) {
            if (seen_blocks[i].first < seen_blocks[i - 1].second) {
                both("Checkpoint file contains invalid data: bad magic number (3)\n");
                read_failed = 1;
                seen_blocks.clear();
                return 0;
            }
        }
    }
    seen_blocks.clear();
    return 1;
}

// ------------------------------------------------------------ user files

struct remembered_file {
    // A copy, so that the stream and the mode outlast the return of the globals and pools.
    user_file_rec rec;
    char *name;
    // Set once the stream has been handed to a restored record or closed, so that
    // forget_remembered does not close it again.
    int taken;
};
static remembered_file *remembered;
static int remembered_count;

// The three tables are indexed by a file's mode_index and must stay in step: 0 to 2 are read,
// write and append, and 3 to 5 the same in binary.
static const char *const open_modes[6] = {"rb", "w", "a", "rb", "wb", "ab"};
// For a file that has to be opened again with its contents kept: "w" would empty it and "a" would
// write at the end whatever the position, so both become "r+", which allows the seek to the saved
// place.
static const char *const reopen_modes[6] = {"rb", "r+", "r+", "rb", "r+b", "r+b"};
// Used when "r+" fails, as it does for a file that is gone, because "r+" does not create one.
static const char *const create_modes[6] = {"rb", "w+", "w+", "rb", "w+b", "w+b"};

// The process's standard streams are left out when files are remembered, closed and opened again.
static bool is_std(const user_file_rec *f)
{
    return (f->flags & (UF_STD_INPUT | UF_STD_OUTPUT | UF_OWN_STD_STREAM)) != 0 || f->stream == stdin ||
           f->stream == stdout || f->stream == stderr;
}

// Has to run before the applying pass, while the file records are still those of this process.
// Afterwards the open streams could no longer be found through them.
void ckpt_remember_user_files(void)
{
    static user_file_rec *files[4096];
    int count = ckpt_user_files(files, 4096);
    // One entry more than needed, so the request is not for zero bytes when no file is open.
    remembered = (remembered_file *)calloc((size_t)count + 1, sizeof *remembered);
    int n = 0;
    for (int i = 0; i < count; i++) {
        user_file_rec *f = files[i];
        if (!f->stream || is_std(f) || !f->name)
            continue;
        // One entry per stream: the other members of a shared ring follow it.
        bool seen = false;
        for (int k = 0; k < n; k++)
            seen |= remembered[k].rec.stream == f->stream;
        if (seen)
            continue;
        remembered[n].rec = *f;
        remembered[n].name = strdup(f->name);
        n++;
    }
    remembered_count = n;
}

// Closes the streams that no restored record has claimed, such as those of files opened since the
// checkpoint.
static void forget_remembered(void)
{
    for (int k = 0; k < remembered_count; k++) {
        if (!remembered[k].taken && remembered[k].rec.stream)
            fclose(remembered[k].rec.stream);
        free(remembered[k].name);
    }
    free(remembered);
    remembered = nullptr;
    remembered_count = 0;
}

// Takes nothing from the image. It walks the file records that the globals and pools have just
// brought back and gives each an open stream at its saved position, using a remembered stream
// where name and mode fit.
static int ckpt_read_user_files(void)
{
    int ok = 1;
    static user_file_rec *files[4096];
    int count = ckpt_user_files(files, 4096);
    for (int i = 0; i < count && ok; i++) {
        user_file_rec *f = files[i];
        // An earlier member of the same ring has already given this record its stream. The mark is
        // taken off here, so it does not outlive the loop.
        if (f->flags & UF_CKPT_MARK) {
            f->flags &= (uint8_t)~UF_CKPT_MARK;
            continue;
        }
        if (!f->stream || is_std(f) || !f->name)
            continue;
        int mode = f->mode_index < 6 ? f->mode_index : 0;
        FILE *stream = nullptr;
        remembered_file *found = nullptr;
        // Prefers an entry with the same mode. With the name remembered in modes 2 and 1 and mode
        // 1 wanted, the first entry is taken provisionally and the second replaces it; without the
        // second, the one in mode 2 is left as found.
        for (int k = 0; k < remembered_count; k++)
            if (!remembered[k].taken && strcmp(remembered[k].name, f->name) == 0 &&
                (!found || remembered[k].rec.mode_index == f->mode_index))
                found = &remembered[k];
        if (found && found->rec.mode_index == f->mode_index) {
            stream = found->rec.stream;
            found->taken = 1;
        } else if (found) {
            // The name is open in another mode. That stream cannot serve, so it is closed before
            // the file is opened in the mode of the checkpoint.
            fclose(found->rec.stream);
            found->taken = 1;
            stream = vhdl_io_hooks.kernel_fopen(f->name, open_modes[mode]);
            if (!stream) {
                both("Failed to %sopen checkpointed user file \"%s\" in mode %s: %s\n", "re-", f->name,
                     open_modes[mode], strerror(errno));
                ok = 0;
                break;
            }
        } else {
            // No stream is held for this name, which is the case for each file in a cold restore.
            stream = vhdl_io_hooks.kernel_fopen(f->name, reopen_modes[mode]);
            if (!stream) {
                both("Failed to %sopen checkpointed user file \"%s\" in mode %s: %s\n", "", f->name,
                     reopen_modes[mode], strerror(errno));
                // A file to be read cannot be replaced by a new empty one, so the restore fails;
                // one to be written may be created.
                if (user_file_for_reading(f)) {
                    ok = 0;
                    break;
                }
                both("Attempting to create checkpointed user file \"%s\" in mode %s\n", f->name, create_modes[mode]);
                stream = vhdl_io_hooks.kernel_fopen(f->name, create_modes[mode]);
                if (!stream) {
                    both("Failed to %sopen checkpointed user file \"%s\" in mode %s: %s\n", "", f->name,
                         create_modes[mode], strerror(errno));
                    ok = 0;
                    break;
                }
            }
        }
        f->stream = stream;
        // The members of a ring share one stream, so they get the same one and are marked for the
        // loop to pass over. The walk ends at a null link or back at the start.
        for (user_file_rec *r = f->ring; r && r != f; r = r->ring) {
            r->stream = stream;
            r->flags |= UF_CKPT_MARK;
        }
        // Needed for a remembered stream too, since it has moved on since the checkpoint.
        if (fseeko(stream, (off_t)user_file_saved(f), SEEK_SET) != 0) {
            both("Error in positioning user file \"%s\"\n", f->name);
            ok = 0;
        }
    }
    forget_remembered();
    return ok;
}

// ------------------------------------------------------------ foreign, log, GUI

// The checking pass cannot run the foreign code's readers: it finds the
// phase count as the int64 that equals its own distance from the pools.
static int skip_foreign_phase(size_t pools_start)
{
    // With the pools at 1000 and the count at 5000, the eight bytes there read 4000, which is 5000
    // - 1000. The search goes byte by byte because the foreign data may have any length.
    for (size_t at = image_pos; at + 8 <= image_size; at++) {
        int64_t v;
        memcpy(&v, image + at, 8);
        if ((uint64_t)v == at - pools_start) {
            // The skipped bytes are counted as if they had been read, so the phase check works as
            // it does after the real readers.
            ckpt_byte_count += (int64_t)(at - image_pos);
            image_pos = at;
            return ckpt_check_phase_count("foreign interface");
        }
    }
    error_only("ERROR reading int64 from checkpoint file\n");
    read_failed = 1;
    return 0;
}

// Feeds log_copy_for_restore one block for each call. The result is 0 at the empty block that ends
// the log, and also when the read fails.
static int get_log_chunk(void *buffer, int)
{
    return (int)ckpt_read_block(buffer, 0);
}

static int ckpt_read_log(void)
{
    // Zero means that no log was saved, and the magic number that its chunks follow.
    int32_t flag = ckpt_read_int32();
    if (read_failed)
        return 0;
    if (flag == 0) {
        if (!ckpt_check_phase_count("empty log file"))
            return 0;
        if (applying)
            cb_list_call(&reload_hooks);
        return 1;
    }
    if (flag != CKPT_MAGIC) {
        both("Checkpoint file contains invalid data: bad magic number (2)\n");
        read_failed = 1;
        return 0;
    }
    // Only the applying pass with a log file copies the chunks. Otherwise they are walked over, so
    // that the cursor still reaches the count behind them.
    if (applying && log_file) {
        log_reopen_for_restore();
        if (!log_copy_for_restore(log_file, get_log_chunk))
            return 0;
    } else {
        // Chunks of at most the copy size, up to the empty one.
        for (;;) {
            long n = block_header(0);
            if (n < 0)
                return 0;
            if (n > LOG_COPY_CHUNK) {
                error_only("ERROR reading block of size %ld from checkpoint file; got only %ld\n", (long)LOG_COPY_CHUNK,
                           n);
                read_failed = 1;
                return 0;
            }
            image_pos += (size_t)n;
            ckpt_byte_count += n;
            if (n == 0)
                break;
        }
    }
    return ckpt_check_phase_count("log file");
}

// Each pass reads all the lines, but only the applying pass of a cold restore writes them to a
// temporary file. The shell gets its name from tvr_GetColdRestoreCmdFileName_cmd.
static int ckpt_read_gui_state(void)
{
    FILE *f = nullptr;
    if (applying && cold_restore) {
        const char *dir = getenv("TMPDIR");
        if (!dir || !dir[0])
            dir = "/tmp";
        // The part after the directory has 14 characters and a zero, so 20 more bytes are enough.
        size_t room = strlen(dir) + 20;
        char *path = (char *)malloc(room);
        snprintf(path, room, "%s/grstcmdXXXXXX", dir);
        // Replaces the X characters in path with the name it has chosen, so path is afterwards the
        // file's real name.
        int fd = mkstemp(path);
        if (fd >= 0)
            f = fdopen(fd, "w");
        // Only a warning: with f null the lines are still read and then dropped, and the restore
        // goes on.
        if (!f) {
            both("Restore warning: cannot create gui checkpoint command file %s\n", path);
            if (fd >= 0) {
                close(fd);
                unlink(path);
            }
            free(path);
        } else {
            free(gui_restore_file);
            gui_restore_file = path;
        }
    }
    long lines = ckpt_read_long();
    if (read_failed || lines < 0) {
        if (f)
            fclose(f);
        read_failed = 1;
        return 0;
    }
    int written = 0;
    for (long i = 0; i < lines && !read_failed; i++) {
        char line[5000];
        if (!ckpt_read_string_into(line, sizeof line))
            break;
        if (f) {
            if (fputs(line, f) < 0) {
                both("File write error in gui command phase\n");
                fclose(f);
                f = nullptr;
                unlink(gui_restore_file);
                free(gui_restore_file);
                gui_restore_file = nullptr;
                read_failed = 1;
                return 0;
            }
            written++;
        }
    }
    if (f) {
        fclose(f);
        // An empty window state leaves no file behind.
        if (written == 0) {
            unlink(gui_restore_file);
            free(gui_restore_file);
            gui_restore_file = nullptr;
        }
    }
    // Counts the lines written rather than read, so it is 0 after a warm restore and the command
    // then reports no file.
    if (applying)
        gui_restore_lines = written;
    return !read_failed && ckpt_check_phase_count("gui state restore");
}

// ------------------------------------------------------------ the passes

static int body_pass(void)
{
    // Rewinds to the start of the body and clears the count and the failure flag, so the second
    // pass meets the same bytes from the same state as the first.
    image_pos = body_start;
    ckpt_byte_count = 0;
    read_failed = 0;
    if (!read_globals_phase())
        return 0;
    // The foreign data's count includes the pools, so it is measured from here.
    size_t pools_start = image_pos;
    if (!read_pools_phase())
        return 0;
    // User files have no bytes of their own in the image, so the checking pass has no step for
    // them. They come after the pools because their records must be back first, and before the
    // foreign readers.
    if (applying) {
        if (!ckpt_read_user_files())
            return 0;
        if (!ckpt_read_foreign() || !ckpt_check_phase_count("foreign interface"))
            return 0;
    } else if (!skip_foreign_phase(pools_start)) {
        return 0;
    }
    if (!ckpt_read_log() || !ckpt_read_gui_state())
        return 0;
    // The GUI lines are the last phase; bytes left over mean that the file is not what the phases
    // took it for.
    if (image_pos != image_size) {
        both("Checkpoint file contains invalid data: bad magic number (3)\n");
        read_failed = 1;
        return 0;
    }
    return 1;
}

// Runs the checking pass alone and under the rules of a cold restore, so a file of another process
// or design can be checked. The former value of cold_restore is put back afterwards.
int ckpt_check_file(const char *name)
{
    int was_cold = cold_restore;
    cold_restore = 1;
    int ok = ckpt_open_restore(name);
    if (ok) {
        applying = 0;
        ok = body_pass();
    }
    free_image();
    cold_restore = was_cold;
    warm_restore = 0;
    return ok;
}

int ckpt_restore(const char *name)
{
    int ok = 1;
    // For a cold restore the image is still in memory from ckpt_startup_open, and the name is not
    // opened again.
    if (!cold_restore)
        ok = ckpt_open_restore(name);
    if (ok) {
        // The whole file is checked before anything changes.
        applying = 0;
        ok = body_pass();
    }
    if (ok) {
        generic_overrides_clear(0);
        // The log and the user files are dealt with before the second pass, which overwrites the
        // variables they are reached through. A cold restore has none to look after.
        if (!cold_restore) {
            if (log_file)
                log_close(log_file, 0);
            ckpt_remember_user_files();
        }
        applying = 1;
        ok = body_pass();
        applying = 0;
        if (ok) {
            // The process current at the checkpoint (a stop's process, the
            // one `tb` and `examine` look in), else the dispatcher's.
            process_rec *current = current_process_at_save ? current_process_at_save : current_process;
            // The environment is announced before the process, and a null process before the
            // current one.
            cb_list_call_arg(&env_change_hooks, current_environment);
            cb_list_call_arg(&process_change_hooks, nullptr);
            if (current)
                cb_list_call_arg(&process_change_hooks, current);
            // A warm restore is complete here; after a cold one the shell
            // says so once its own state is back.
            if (!cold_restore)
                cb_list_call(&restore_complete_hooks);
        }
    }
    // A failed cold restore leaves no design to run, so the kernel exits with status 1. A warm one
    // reports the failure and returns 0 to its caller.
    if (!ok) {
        error_only("Aborting restoration of simulator state\n");
        if (cold_restore) {
            free_image();
            log_hooks.kernel_exit(1);
        }
        transcript_printf("Aborting restoration of simulator state\n");
    }
    free_image();
    warm_restore = 0;
    obj_match_list_free();
    return ok;
}

// ------------------------------------------------------------ start-up

void ckpt_startup_prepare(int argc, char **argv)
{
    // Only looks for the option and opens nothing. Start-up blocks then begin 0x04000000 bytes, 64
    // MiB, below the end of the arena, so this has to run before the first of them is taken.
    for (int i = 1; i < argc; i++)
        if (strcmp(argv[i], "-restore") == 0) {
            // The checkpoint's blocks lie below; this process's own start-up
            // blocks go to the top of the arena.
            plat_arena_set_next(POOL_ARENA_END - 0x04000000u);
            return;
        }
}

// Without a design there is no context to refresh.
void ckpt_refresh_context(void) {}

// Returns 0 for success, the reverse of ckpt_open_restore. The image and cold_restore stay in
// place for ckpt_startup_restore.
int ckpt_startup_open(void)
{
    cold_restore = 1;
    ckpt_restore_kind = CKPT_COLD_RESTORE;
    return ckpt_open_restore(startup_options.restore_file) ? 0 : 1;
}

void ckpt_startup_restore(void)
{
    ckpt_restore(startup_options.restore_file);
    // Cleared only after the restore, because both passes ask for it.
    cold_restore = 0;
    ckpt_restore_kind = CKPT_NO_RESTORE;
}

// Without foreign code there are no -foreign entries to free.
void ckpt_foreign_specs_free(void) {}

// The result is empty unless a cold restore has saved GUI lines. TCL_VOLATILE makes Tcl copy the
// path, so gui_restore_file may be freed or replaced later.
int tvr_GetColdRestoreCmdFileName_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    if (gui_restore_file && gui_restore_lines > 0)
        Tcl_SetResult(interp, gui_restore_file, TCL_VOLATILE);
    else
        Tcl_ResetResult(interp);
    return TCL_OK;
}

// The shell's answers (or refusals) to the writer's requests are not the
// command's result: an aborted checkpoint or restore fails with the last
// line of its messages.
int ckpt_write_cmd_body(Tcl_Interp *interp, const char *file)
{
    // Set before the write so that the value is in memory while the checkpoint is taken.
    // ckpt_restore looks at it to find the process to show, and it goes back to null as soon as
    // the write is over.
    current_process_at_save = current_process_word();
    int ok = ckpt_write(file);
    current_process_at_save = nullptr;
    Tcl_ResetResult(interp);
    if (!ok)
        Tcl_SetResult(interp, const_cast<char *>("Aborting checkpoint"), TCL_STATIC);
    // Follows Tcl's convention, where 0 is TCL_OK and 1 is TCL_ERROR.
    return ok ? 0 : 1;
}

int ckpt_restore_cmd_body(Tcl_Interp *interp, const char *file)
{
    Tcl_ResetResult(interp);
    // Holds only for the call; it goes back on success and failure alike.
    ckpt_restore_kind = CKPT_WARM_RESTORE;
    int ok = ckpt_restore(file);
    ckpt_restore_kind = CKPT_NO_RESTORE;
    // Cleared a second time, because hooks run during the restore may have left a result of their
    // own.
    Tcl_ResetResult(interp);
    if (!ok)
        Tcl_SetResult(interp, const_cast<char *>("Aborting restoration of simulator state"), TCL_STATIC);
    return ok ? 0 : 1;
}
