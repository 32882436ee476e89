// The log writer: parcels, segments, limits, flush, close and the
// checkpoint copies of the waveform log file.
#include "kernel/commands/writelog.h"
#include "kernel/commands/log_symbols.h"
#include "kernel/core/core_message.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/util/callback_lists.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Parcel offsets are kept in 64 bits and cast to off_t for lseek, so a narrower off_t would cut
// off large positions.
static_assert(sizeof(off_t) == 8, "the log is built with 64-bit file offsets");

// Null when no log is open; log_flush and the event encoders then do nothing.
LogFile *log_file;
// Time and delta as last written to the log. log_flush_time compares them with the current ones,
// and log_new_segment stamps a segment with them.
tvrTime64T log_last_time;
uint32_t log_last_delta;
uint32_t log_archive_counter;
// Parcels a segment may have before log_parcel_full starts the next one. A long start block can
// take a segment past this number.
uint32_t parcels_per_segment;

log_option_texts log_open_options = {"tarok.wlf", "", ""};

// ------------------------------------------------------------------ hooks

[[noreturn]] void log_not_built(const char *routine)
{
    fprintf(stderr, "** Fatal: %s is not built\n", routine);
    abort();
}

// NOT-BUILT: log_write_start_block (the item layer's block of start records).
static void default_start_block(LogFile *)
{
    log_not_built("log_write_start_block");
}
// NOT-BUILT: gui_send_notify (the link to the shell).
static int default_send_notify(const char *)
{
    log_not_built("gui_send_notify");
}
// NOT-BUILT: kernel_exit (the kernel's orderly exit).
static void default_kernel_exit(int)
{
    log_not_built("kernel_exit");
}

// Until others are bound, filling a segment aborts in log_write_start_block and a failed open
// aborts in kernel_exit.
log_writer_hooks log_hooks = {default_start_block, default_send_notify, default_kernel_exit};

void log_hooks_reset()
{
    log_hooks = {default_start_block, default_send_notify, default_kernel_exit};
}

// ------------------------------------------------------------ small parts

static uint64_t node_offset(const log_parcel_node *node)
{
    return ((uint64_t)node->offset_hi << 32) | node->offset_lo;
}

// File offset the next byte will get: with the parcel at 16384 and the cursor 100 bytes into its
// image, 16484. It holds only until a room test moves the cursor to another parcel.
uint64_t log_cursor_offset(const LogFile *log)
{
    return node_offset(log->current->node) + (uint64_t)(log->cursor - log->current->image);
}

// The image not being filled. log_parcel_full leaves the old segment's last parcel in one image
// while the start block goes into the other.
static log_buffer *spare_buffer(LogFile *log)
{
    return log->current == log->buffer[0] ? log->buffer[1] : log->buffer[0];
}

static void free_nodes(log_parcel_node *node)
{
    while (node) {
        log_parcel_node *next = node->next;
        mem_free(node);
        node = next;
    }
}

// Any failed write or positioning leaves parcels missing, so the file can
// no longer be made whole: nothing more is written to it, the header
// included.
static void log_write_failed(LogFile *log, int err)
{
    core_printf("writelog/writeParcel: %s\n", strerror(err));
    if (err == EFBIG || err == ENOSPC)
        core_printf("ERROR (%d) %s when writing log file %s.\n", err,
                    err == EFBIG ? "EFBIG" : "ENOSPC", log->name);
    core_printf("This file is now corrupt. No further attempts will be made to write to it.\n");
    log->failed = 1;
}

// Writes n bytes at the file offset, repeating partial writes. 0 after the
// failure has been reported.
static int log_write_at(LogFile *log, uint64_t offset, const uint8_t *bytes, size_t n)
{
    // file_position follows the descriptor, so parcels written one behind the other need no lseek.
    // Code that moves the descriptor by other means has to put it back there, as the checkpoint
    // copy does.
    if (log->file_position != offset) {
        if (lseek(log->fd, (off_t)offset, SEEK_SET) == (off_t)-1) {
            log_write_failed(log, errno);
            return 0;
        }
        log->file_position = offset;
    }
    size_t done = 0;
    while (done < n) {
        ssize_t w = write(log->fd, bytes + done, n - done);
        if (w < 0 && errno == EINTR)
            continue;
        // A write that takes 0 bytes sets no errno and could repeat for ever, so it counts as EIO.
        if (w <= 0) {
            int err = w < 0 ? errno : EIO;
            log->file_position = offset + done;
            log_write_failed(log, err);
            return 0;
        }
        done += (size_t)w;
    }
    log->file_position = offset + done;
    return 1;
}

// --------------------------------------------------------- field groups

void log_put_u8(LogFile *log, uint32_t v)
{
    *log_room(log, 1) = (uint8_t)v;
    // The cursor is advanced only after log_room has returned, since that call may have moved it
    // into a new parcel.
    log->cursor += 1;
}

void log_put_u16(LogFile *log, uint32_t v)
{
    wlf_put_u16(log_room(log, 2), v);
    log->cursor += 2;
}

void log_put_u32(LogFile *log, uint32_t v)
{
    wlf_put_u32(log_room(log, 4), v);
    log->cursor += 4;
}

void log_put_u64(LogFile *log, uint64_t v)
{
    wlf_put_u64(log_room(log, 8), v);
    log->cursor += 8;
}

void log_put_double(LogFile *log, double v)
{
    wlf_put_double(log_room(log, 8), v);
    log->cursor += 8;
}

void log_write_string(LogFile *log, const char *text)
{
    // A short text has its length in one byte. From WLF_LONG_STRING on, that value stands in the
    // byte as a mark and the length follows in four bytes. No terminating null is written.
    size_t len = strlen(text);
    if (len < WLF_LONG_STRING) {
        log_put_u8(log, (uint32_t)len);
    } else {
        log_put_u8(log, WLF_LONG_STRING);
        log_put_u32(log, (uint32_t)len);
    }
    // The text fills each data area to its last byte; strings occur only in
    // the header stream, whose limit is the end of the data area.
    while (len > 0) {
        if (log->cursor >= log->limit)
            log_header_continue(log);
        // A text may be split between parcels: with 10 bytes left here and 25 to write, 10 are
        // copied now and 15 after log_header_continue.
        size_t piece = (size_t)(log->limit - log->cursor);
        if (piece > len)
            piece = len;
        memcpy(log->cursor, text, piece);
        log->cursor += piece;
        text += piece;
        len -= piece;
    }
}

// ----------------------------------------------------------------- parcels

log_parcel_node *log_take_parcel(LogFile *log)
{
    // Parcels given up by dropped segments are used again, the longest free first, before the file
    // grows. This is how a limit keeps the file small.
    log_parcel_node *node = log->free_list;
    if (node) {
        log->free_list = node->next;
        // free_tail pointed into the node just taken. Left there, the next dropped segment would
        // be linked behind a parcel in use instead of into the free list.
        if (!log->free_list)
            log->free_tail = &log->free_list;
        node->next = nullptr;
    } else {
        node = (log_parcel_node *)mem_zalloc(sizeof *node);
        node->offset_lo = (uint32_t)log->next_parcel;
        node->offset_hi = (uint32_t)(log->next_parcel >> 32);
        log->next_parcel += WLF_PARCEL_SIZE;
    }
    // The parcel joins the current segment at once, so log->segment has to be switched before a
    // parcel is taken for a new one.
    log_segment *seg = log->segment;
    if (seg->last)
        seg->last->next = node;
    else
        seg->first = node;
    seg->last = node;
    seg->parcel_count++;
    log->total_parcels++;
    return node;
}

void log_begin_parcel(LogFile *log, log_buffer *buffer, log_parcel_node *node, uint32_t reserve)
{
    buffer->node = node;
    // Cleared so that the bytes behind the last record never carry an older
    // parcel's content into the file.
    memset(buffer->image, 0, WLF_PARCEL_SIZE);
    log->current = buffer;
    log->cursor = buffer->image;
    // Data parcels reserve one byte so that WLF_OP_SKIP or WLF_OP_END still fits at the cursor
    // when records fill the parcel to its limit. Header parcels get no such opcode and reserve
    // nothing.
    log->limit = buffer->image + WLF_DATA_SIZE - reserve;
}

void log_put_trailer(LogFile *log, uint32_t stream, log_buffer *buffer, uint64_t continuation)
{
    // The trailer holds the stream and the offset where it goes on, 0 for nowhere. The whole image
    // is written but the cursor does not move, so the same parcel can be filled further and
    // written again.
    wlf_put_u32(buffer->image + WLF_TRAILER_STREAM, stream);
    wlf_put_u64(buffer->image + WLF_TRAILER_CONT_HI, continuation);
    writeParcel(log, buffer);
}

void writeParcel(LogFile *log, log_buffer *buffer)
{
    // After a failure records still go into the images, so the encoders need no test of their own
    // and the error is reported once.
    if (log->failed)
        return;
    log_write_at(log, node_offset(buffer->node), buffer->image, WLF_PARCEL_SIZE);
}

void log_continue_parcel(LogFile *log)
{
    // The next parcel is taken first because its offset goes into the trailer of the one being
    // closed. The image can be used again once that has been written.
    log_parcel_node *node = log_take_parcel(log);
    *log->cursor = WLF_OP_SKIP;
    log_put_trailer(log, log->segment->number, log->current, node_offset(node));
    log_begin_parcel(log, log->current, node, 1);
}

void log_header_continue(LogFile *log)
{
    log_parcel_node *node = log_take_parcel(log);
    // Header parcels carry stream 0, which no segment has as its number, since log_new_segment
    // counts from 1.
    log_put_trailer(log, 0, log->current, node_offset(node));
    log_begin_parcel(log, log->current, node, 0);
}

void log_new_segment(LogFile *log)
{
    log_segment *seg = (log_segment *)mem_zalloc(sizeof *seg);
    // The start is the last time written, not the current time: a room test inside log_flush_time
    // can begin a segment before the new time is recorded, and a step record that follows counts
    // from the last one.
    seg->start_lo = log_last_time.lo;
    seg->start_hi = log_last_time.hi;
    seg->start_delta = log_last_delta;
    seg->number = ++log->segment_counter;
    if (log->newest)
        log->newest->next = seg;
    else
        log->oldest = seg;
    log->newest = seg;
    log->segment = seg;
}

// Drops the oldest segments while the newer ones still hold the size limit
// and begin before the time limit; never the current segment. 1 when any
// was dropped.
static int log_apply_limits(LogFile *log)
{
    if (time64_value(log->time_limit) == 0 && log->size_limit == 0)
        return 0;
    // With the last time at 1000 and a limit of 300 the cutoff is 700. The oldest segment goes if
    // the next one starts at 650 and stays if that starts at 700 or later.
    int64_t cutoff = time64_value(log_last_time) - time64_value(log->time_limit);
    int dropped = 0;
    for (;;) {
        log_segment *old = log->oldest;
        log_segment *next = old->next;
        if (!next)
            break;
        // With a limit of 256 parcels, 300 in use and 40 in the oldest segment, 260 remain and it
        // goes. Another 40 would leave 220, so the next one stays. With both limits set, both must
        // allow the drop.
        if (log->size_limit && log->total_parcels - old->parcel_count < log->size_limit)
            break;
        if (time64_value(log->time_limit) != 0) {
            tvrTime64T start = {next->start_lo, next->start_hi};
            if (!(time64_value(start) < cutoff))
                break;
        }
        // The whole chain is appended in one step: free_tail is the address of the pointer to fill
        // in, either the list head or the last node's next.
        if (old->first) {
            *log->free_tail = old->first;
            log->free_tail = &old->last->next;
            old->last->next = nullptr;
        }
        log->total_parcels -= old->parcel_count;
        log->oldest = next;
        log->first_remaining = next->number;
        mem_free(old);
        dropped = 1;
    }
    return dropped;
}

void log_parcel_full(LogFile *log)
{
    if (log->segment->parcel_count < parcels_per_segment) {
        log_continue_parcel(log);
        return;
    }
    // Done before the new segment is made, so that its parcels can come from those just freed. The
    // current segment is the newest, has no next and so survives.
    int dropped = log_apply_limits(log);

    // The old segment's parcel ends here and stays in its buffer until the
    // offset behind the new segment's start block is known.
    *log->cursor = WLF_OP_SKIP;
    log_buffer *old = log->current;
    uint32_t old_number = log->segment->number;

    log_new_segment(log);
    log_segment *seg = log->segment;
    log_parcel_node *first = log_take_parcel(log);
    // The start block is built in the other image, because the old parcel still waits for its
    // trailer.
    log_begin_parcel(log, spare_buffer(log), first, 1);

    // A parcel that fills up during the start block may only be continued. With log_parcel_full in
    // place, a block longer than parcels_per_segment would begin another segment in the middle of
    // itself.
    log->overflow = log_continue_parcel;
    log_hooks.log_write_start_block(log);
    log->overflow = log_parcel_full;

    uint64_t continuation;
    // The old segment's trailer leads past the start block. When little room is left behind the
    // block, the stream moves to a fresh parcel first and the trailer gets that parcel's offset.
    if ((uint32_t)(log->limit - log->cursor) <= WLF_START_BLOCK_SLACK) {
        log_continue_parcel(log);
        continuation = node_offset(log->current->node);
    } else {
        continuation = log_cursor_offset(log);
    }
    // Buffer and stream number are the saved old ones, as log->current and log->segment already
    // belong to the new segment.
    log_put_trailer(log, old_number, old, continuation);

    char notice[128];
    // Tells the oldest segment left (0 if none was dropped), then the new segment's number, file
    // offset and start time, both as high and low word, and its delta. The longest possible text
    // has 108 characters and fits.
    snprintf(notice, sizeof notice, "wlf_CreateSimFileCheckpoint %u {%u %d %u %d %u %u}",
             dropped ? log->first_remaining : 0u, seg->number, (int)first->offset_hi,
             first->offset_lo, (int)seg->start_hi, seg->start_lo, seg->start_delta);
    log_hooks.gui_send_notify(notice);
}

// ------------------------------------------------------------------ files

// The name of the last temporary file made by open_temporary.
static char last_temp_name[PATH_MAX];

// A fresh "tarokw" file in the directory ("" for the current one).
static int open_temporary(const char *dir)
{
    // A name that would be cut off is refused, as mkstemp needs the six X at its end. It replaces
    // them in place, so last_temp_name then holds the real name.
    if (snprintf(last_temp_name, sizeof last_temp_name, "%s%starokwXXXXXX", dir,
                 *dir ? "/" : "") >= (int)sizeof last_temp_name)
        return -1;
    return mkstemp(last_temp_name);
}

int log_open_file(const char *name, char **name_slot)
{
    const char *opened = name;
    // Opened for reading as well, since log_copy_for_checkpoint reads the log back through this
    // descriptor.
    int fd = open(name, O_RDWR | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        // The attempts below overwrite errno, and the message reports why the requested name
        // failed.
        int first_error = errno;
        fd = open_temporary("");
        if (fd < 0) {
            const char *tmp = getenv("TMPDIR");
            fd = open_temporary(tmp && *tmp ? tmp : P_tmpdir);
        }
        if (fd < 0) {
            core_printf("%s: %s\n", name, strerror(first_error));
            core_printf("Error: Failed to open wlf-file for writing\n");
            return -1;
        }
        opened = last_temp_name;
    }
    // The slot owns its string, so last_temp_name, which the next temporary file overwrites, is
    // copied. On a restore name is the slot's own string, which must not be read after this point.
    if (name_slot && (!*name_slot || strcmp(*name_slot, opened) != 0)) {
        char *copy = mem_strdup(opened);
        mem_free(*name_slot);
        *name_slot = copy;
    }
    return fd;
}

// The -wavslim text as a whole number in C notation, megabytes turned into
// parcels; no limit unless the whole text is a positive number. Large
// values saturate rather than wrap into a small limit.
static uint32_t size_limit_from_text(const char *text)
{
    if (!text || !*text)
        return 0;
    char *end;
    errno = 0;
    // Base 0 lets the prefix choose: 10 gives 1280 parcels, 0x10 gives 2048 and 010 gives 1024.
    // Text left over, as in 10M, means no limit.
    long long mb = strtoll(text, &end, 0);
    if (*end != '\0' || end == text)
        return 0;
    if (mb <= 0 && errno != ERANGE)
        return 0;
    if (errno == ERANGE)
        return mb > 0 ? UINT32_MAX : 0;
    // 33554431 megabytes is the largest value whose product with 128 fits in 32 bits.
    if (mb > (long long)(UINT32_MAX / 128))
        return UINT32_MAX;
    return (uint32_t)(mb * 128);
}

LogFile *log_file_create(const char *name)
{
    char *opened = nullptr;
    int fd = log_open_file(name, &opened);
    if (fd < 0)
        return nullptr;
    // The record and its parcel images live in the kernel's free pool, which
    // a checkpoint saves and a restore brings back at the same addresses:
    // the log goes on after a restore from the record as it was.
    LogFile *log = (LogFile *)mem_zalloc(sizeof *log);
    log_buffer *b0 = (log_buffer *)mem_zalloc(sizeof *b0);
    log_buffer *b1 = (log_buffer *)mem_zalloc(sizeof *b1);
    if (!log || !b0 || !b1) {
        core_printf("Error: Failed to allocate LogFile record\n");
        mem_free(log);
        mem_free(b0);
        mem_free(b1);
        close(fd);
        mem_free(opened);
        return nullptr;
    }
    log->fd = fd;
    log->name = opened;
    log->buffer[0] = b0;
    log->buffer[1] = b1;
    // The space in front stays free for the header's first parcel, which log_close writes at
    // offset 0.
    log->next_parcel = WLF_FIRST_DATA_PARCEL;
    log->file_position = 0;
    log->free_tail = &log->free_list;

    tvrTime64T t;
    // The zeroed record already means no time limit, and a text that time_parse does not accept
    // leaves it so.
    if (time_parse(log_open_options.wavtlim, &t) == 1)
        log->time_limit = t;
    log->size_limit = size_limit_from_text(log_open_options.wavslim);

    // The segment comes first, since log_take_parcel links the parcel to it.
    log_new_segment(log);
    log_begin_parcel(log, b0, log_take_parcel(log), 1);
    log->overflow = log_parcel_full;
    return log;
}

// Ends the file at the cursor while the log stays usable: the next record overwrites WLF_OP_END in
// the image, and the parcel is written again at the same offset.
void log_write_end(LogFile *log)
{
    *log->cursor = WLF_OP_END;
    log_put_trailer(log, 0, log->current, 0);
}

void log_flush()
{
    if (log_file)
        log_write_end(log_file);
}

// Writing entries can itself take parcels, which join log->segment. log_close therefore points
// that at a segment outside this list before calling here.
static void free_segments(LogFile *log, int write_entries)
{
    log_segment *seg = log->oldest;
    while (seg) {
        log_segment *next = seg->next;
        if (seg->first && write_entries) {
            // An entry has 24 bytes: offset of the first parcel, segment number, start time and
            // start delta.
            log_put_u64(log, node_offset(seg->first));
            log_put_u32(log, seg->number);
            log_put_u64(log, ((uint64_t)(uint32_t)seg->start_hi << 32) | seg->start_lo);
            log_put_u32(log, seg->start_delta);
        }
        free_nodes(seg->first);
        mem_free(seg);
        seg = next;
    }
    log->oldest = log->newest = nullptr;
}

void log_close(LogFile *log, int discard)
{
    log_segment *scratch = nullptr;
    if (!discard) {
        *log->cursor = WLF_OP_END;
        log_put_trailer(log, log->segment->number, log->current, 0);

        // The header's parcels belong to no real segment; parcels of
        // dropped segments not taken again stay unused from now on, and
        // every header parcel after the one at 0 is new at the end.
        scratch = (log_segment *)mem_zalloc(sizeof *scratch);
        log->segment = scratch;
        free_nodes(log->free_list);
        log_parcel_node *zero = (log_parcel_node *)mem_zalloc(sizeof *zero);
        // As the only node in the free list, the one at offset 0 is what log_take_parcel returns
        // next, which puts the header at the start of the file.
        log->free_list = zero;
        log->free_tail = &zero->next;
        log_begin_parcel(log, spare_buffer(log), log_take_parcel(log), 0);
        log->overflow = log_header_continue;

        log_put_u16(log, ((uint32_t)WLF_MAGIC_0 << 8) | WLF_MAGIC_1);
        log_put_u16(log, WLF_VERSION);
        log_put_u32(log, (uint32_t)time_resolution);
        log_put_u64(log, time64_uvalue(now));
        log_put_u32(log, delta_count);
        // Moves to a new parcel now if the count does not fit here. If log_put_u32 did so instead,
        // the offset taken below would point into the old parcel.
        log_room(log, 4);
        uint64_t type_count_offset = log_cursor_offset(log);
        log_put_u32(log, log_type_counter);
        log_put_u32(log, log_archive_counter);

        free_segments(log, 1);
        // An offset of 0 ends the segment list, as no segment starts there.
        log_put_u64(log, 0);
        log_write_region(log, log_hierarchy->root());
        log_put_trailer(log, 0, log->current, 0);
        // The count is written again with its value after the regions are out. This has to follow
        // the last trailer, which writes a whole image and could put the earlier count back.
        // log_write_at does not test failed itself.
        if (!log->failed) {
            uint8_t count[4];
            wlf_put_u32(count, log_type_counter);
            log_write_at(log, type_count_offset, count, sizeof count);
        }
        free_nodes(scratch->first);
        mem_free(scratch);
    } else {
        free_segments(log, 0);
    }
    free_nodes(log->free_list);
    if (close(log->fd) != 0)
        core_printf("%s: %s\n", log->name, strerror(errno));
    if (discard && unlink(log->name) != 0)
        core_printf("%s: %s\n", log->name, strerror(errno));
    mem_free(log->name);
    mem_free(log->buffer[0]);
    mem_free(log->buffer[1]);
    mem_free(log);
}

static void close_at_quit_cb(void *, void *)
{
    log_close_at_quit();
}

void log_open()
{
    if (log_file || !log_hierarchy->root())
        return;
    const char *asked = log_open_options.wav;
    log_file = log_file_create(asked);
    if (!log_file) {
        log_hooks.kernel_exit(1);
        return;
    }
    if (strcmp(log_file->name, asked) != 0)
        core_printf("WARNING: Could not open log file %s, using %s instead.\n", asked,
                    log_file->name);
    LogFile *log = log_file;
    // Room is asked for the whole record at once, so that a parcel's end never falls between
    // opcode and operand.
    uint8_t *p = log_room(log, 9);
    p[0] = WLF_OP_TIME;
    wlf_put_u64(p + 1, time64_uvalue(now));
    log->cursor += 9;
    // A new time implies delta 0, as in log_flush_time, so only another delta needs a record.
    if (delta_count != 0) {
        p = log_room(log, 5);
        p[0] = WLF_OP_DELTA32;
        wlf_put_u32(p + 1, delta_count);
        log->cursor += 5;
    }
    log_last_time = now;
    log_last_delta = delta_count;
    cb_list_add(&cb_quit, close_at_quit_cb, nullptr);
}

void log_close_at_quit()
{
    if (!log_file)
        return;
    LogFile *log = log_file;
    // Cleared before closing, so that an encoder or log_flush called meanwhile finds no log and
    // adds nothing.
    log_file = nullptr;
    log_close(log, 0);
}

// The record came back from a checkpoint: its descriptor was closed when
// the log was closed at the start of the restore, or belonged to the
// process that wrote the checkpoint. It is not closed here, since its number
// may by now belong to another open file.
void log_reopen_for_restore()
{
    if (!log_file || !log_hierarchy->root())
        return;
    // Opening empties the file; log_copy_for_restore can fill it again through the new descriptor.
    // If a temporary file had to be used, the record's name changes with it.
    int fd = log_open_file(log_file->name, &log_file->name);
    if (fd < 0) {
        log_hooks.kernel_exit(1);
        return;
    }
    log_file->fd = fd;
    // The saved position belonged to the old descriptor, and a new one starts at 0.
    log_file->file_position = 0;
    cb_list_add(&cb_quit, close_at_quit_cb, nullptr);
}

int log_copy_for_checkpoint(LogFile *log, log_put_chunk_fn put)
{
    uint8_t chunk[LOG_COPY_CHUNK];
    if (lseek(log->fd, 0, SEEK_SET) == (off_t)-1) {
        core_printf("ERROR copying log file\n");
        return 0;
    }
    for (;;) {
        ssize_t n = read(log->fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            core_printf("ERROR copying log file\n");
            lseek(log->fd, (off_t)log->file_position, SEEK_SET);
            return 0;
        }
        // The empty chunk at the end of the file is passed on too, as the end mark:
        // log_copy_for_restore stops at a count of 0.
        put(chunk, (int)n);
        if (n == 0)
            break;
    }
    // log_write_at skips its lseek when file_position already matches, so a descriptor left at the
    // end of the file would send the next parcel there.
    if (lseek(log->fd, (off_t)log->file_position, SEEK_SET) == (off_t)-1) {
        core_printf("ERROR copying log file\n");
        return 0;
    }
    return 1;
}

int log_copy_for_restore(LogFile *log, log_get_chunk_fn get)
{
    uint8_t chunk[LOG_COPY_CHUNK];
    if (lseek(log->fd, 0, SEEK_SET) == (off_t)-1) {
        core_printf("ERROR restoring log file\n");
        return 0;
    }
    for (;;) {
        int n = get(chunk, 0);
        if (n <= 0)
            break;
        if (n > LOG_COPY_CHUNK)
            n = LOG_COPY_CHUNK;
        int done = 0;
        // write may take only part of a chunk, so the rest is offered again until all of it is
        // out.
        while (done < n) {
            ssize_t w = write(log->fd, chunk + done, (size_t)(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                core_printf("ERROR restoring log file\n");
                return 0;
            }
            done += (int)w;
        }
    }
    // Copying moved the descriptor, and log_write_at relies on it being at file_position.
    if (lseek(log->fd, (off_t)log->file_position, SEEK_SET) == (off_t)-1) {
        core_printf("ERROR restoring log file\n");
        return 0;
    }
    return 1;
}

// --------------------------------------------------------- event encoders

void log_encode_value(uint32_t number, int shape, const void *value, int base)
{
    // Tested before asking for room, because the width functions wrap a shape out of range and
    // would return a size for a record that is never written.
    if (!log_file || shape < 0 || shape >= WLF_SHAPE_COUNT)
        return;
    // Shape 6, for example, needs 7 bytes: the opcode, two for the number and four for the value.
    uint8_t *p = log_room(log_file, (uint32_t)wlf_shape_record_size(shape));
    log_file->cursor += wlf_encode_record(p, base, number, shape, value);
}

void log_flush_time()
{
    LogFile *log = log_file;
    if (!log)
        return;
    if (now.lo != log_last_time.lo || now.hi != log_last_time.hi) {
        // From 1000 to 1200 the step is 200 and takes 2 bytes; to 1300 it is 300 and the full time
        // takes 9. The unsigned difference counts only when the high words agree, and a time that
        // went back wraps to a large step and is written in full.
        uint32_t step = now.lo - log_last_time.lo;
        if (now.hi == log_last_time.hi && step >= 1 && step <= 255) {
            uint8_t *p = log_room(log, 2);
            p[0] = WLF_OP_STEP;
            p[1] = (uint8_t)step;
            log->cursor += 2;
        } else {
            uint8_t *p = log_room(log, 9);
            p[0] = WLF_OP_TIME;
            wlf_put_u64(p + 1, time64_uvalue(now));
            log->cursor += 9;
        }
        // Updated only after the record is placed, since log_room may start a segment that must
        // carry the previous time.
        log_last_time = now;
        log_last_delta = 0;
    }
    // The delta is written as its own value, not as a difference: 3 takes 2 bytes, 300 takes 5.
    // Right after a time record it is compared with 0.
    if (delta_count != log_last_delta) {
        if (delta_count < 256) {
            uint8_t *p = log_room(log, 2);
            p[0] = WLF_OP_DELTA8;
            p[1] = (uint8_t)delta_count;
            log->cursor += 2;
        } else {
            uint8_t *p = log_room(log, 5);
            p[0] = WLF_OP_DELTA32;
            wlf_put_u32(p + 1, delta_count);
            log->cursor += 5;
        }
        log_last_delta = delta_count;
    }
}

void log_encode_nolog(uint32_t number)
{
    LogFile *log = log_file;
    if (!log)
        return;
    // The number takes four bytes here whatever its size, so the record has one fixed length and
    // no shape.
    uint8_t *p = log_room(log, 5);
    p[0] = WLF_OP_NOLOG;
    wlf_put_u32(p + 1, number);
    log->cursor += 5;
}
