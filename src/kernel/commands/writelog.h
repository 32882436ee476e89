// The log writer: the kernel's one open waveform log file.
//
// It opens the file, hands out 8192-byte parcels, keeps the data stream in
// segments (each beginning with a block of start records so that a reader
// can begin there), drops the oldest segments under the time and size
// limits, announces every new segment to the shell, flushes so that the
// shell can read the newest values, writes the header stream when the log
// is closed, and copies the whole file into a checkpoint and back.
//
// Records are composed straight into the current parcel image behind a room
// test: a writer asks for the whole record (or header field group) and the
// overflow routine moves the cursor on when it does not fit.
#pragma once
#include "kernel/commands/wlf_format.h"
#include "shared/text/time_values.h"

#include <cstdint>

struct LogFile;

struct log_parcel_node {
    log_parcel_node *next;
    uint32_t offset_lo;     // file offset of the parcel
    uint32_t offset_hi;
};

// A parcel image in memory and the node of the parcel it will be written to.
struct log_buffer {
    log_parcel_node *node;
    uint8_t image[WLF_PARCEL_SIZE];
};

struct log_segment {
    uint32_t start_lo;      // last time written into the data stream when
    int32_t start_hi;       // the segment began, and the delta then
    uint32_t start_delta;
    log_segment *next;
    log_parcel_node *first;
    log_parcel_node *last;
    uint32_t parcel_count;
    uint32_t number;        // 1, 2, ...: the stream word of its parcels
};

typedef void (*log_overflow_fn)(LogFile *log);

struct LogFile {
    int fd;
    char *name;                     // the name actually opened (mem_zalloc)
    log_buffer *buffer[2];          // one current, the other spare
    log_buffer *current;
    uint8_t *cursor;                // write position in current->image
    uint8_t *limit;                 // records end at or before this byte
    log_overflow_fn overflow;       // log_parcel_full, log_continue_parcel
                                    // or log_header_continue
    uint64_t next_parcel;           // offset of the next new parcel
    uint64_t file_position;         // behind the last write
    log_segment *oldest;            // list of segments, oldest first
    log_segment *newest;
    log_segment *segment;           // the one parcels are taken for
    uint32_t segment_counter;
    log_parcel_node *free_list;     // parcels of dropped segments
    log_parcel_node **free_tail;    // last link of the free list
    uint32_t total_parcels;         // held by all segments
    tvrTime64T time_limit;          // ticks; 0 none
    uint32_t size_limit;            // parcels; 0 none
    uint32_t first_remaining;       // first segment kept after the last drop
    int failed;                     // set once a write or positioning failed
};

// Routines of other layers that the writer calls. Each default makes a
// fatal report naming the routine.
struct log_writer_hooks {
    // The item layer: one start record (log_encode_value with base 12) for
    // every item being logged and not under nolog, written at the cursor.
    void (*log_write_start_block)(LogFile *log);
    // The link: sends a command text to the shell and gives its status
    // (the writer does not look at it); sends nothing while no shell is
    // connected.
    int (*gui_send_notify)(const char *text);
    // Start-up's orderly exit; does not return.
    void (*kernel_exit)(int code);
};
extern log_writer_hooks log_hooks;
// The fatal report of a hook's default: names the routine, does not return.
[[noreturn]] void log_not_built(const char *routine);
// Puts every hook back to its default.
void log_hooks_reset();

// Option texts read when a log is created (set by the command line):
// the file name (-wav) and the -wavtlim and -wavslim texts ("" when absent).
struct log_option_texts {
    const char *wav;
    const char *wavtlim;
    const char *wavslim;
};
extern log_option_texts log_open_options;

// Shared logging state.
extern LogFile *log_file;             // the open log, null when none
extern tvrTime64T log_last_time;      // last time written into the data stream
extern uint32_t log_last_delta;       // last delta written
extern uint32_t log_archive_counter;  // archive numbers handed out
extern uint32_t parcels_per_segment;  // parcels a segment holds before the next begins

// ------------------------------------------------------- room and groups

// Makes room for n bytes at the cursor (running the overflow routine when
// they do not fit) and gives the cursor.
inline uint8_t *log_room(LogFile *log, uint32_t n)
{
    if (log->cursor + n > log->limit)
        log->overflow(log);
    return log->cursor;
}

// Header-stream field groups, each with its own room test.
void log_put_u8(LogFile *log, uint32_t v);
void log_put_u16(LogFile *log, uint32_t v);
void log_put_u32(LogFile *log, uint32_t v);
void log_put_u64(LogFile *log, uint64_t v);
void log_put_double(LogFile *log, double v);
// A string: its length prefix, then the text running on across parcels.
void log_write_string(LogFile *log, const char *text);

// File offset of the cursor.
uint64_t log_cursor_offset(const LogFile *log);

// -------------------------------------------------------------- parcels

log_parcel_node *log_take_parcel(LogFile *log);
void log_begin_parcel(LogFile *log, log_buffer *buffer, log_parcel_node *node, uint32_t reserve);
void log_put_trailer(LogFile *log, uint32_t stream, log_buffer *buffer, uint64_t continuation);
void writeParcel(LogFile *log, log_buffer *buffer);
void log_continue_parcel(LogFile *log);
void log_header_continue(LogFile *log);
void log_parcel_full(LogFile *log);
void log_new_segment(LogFile *log);

// ------------------------------------------------------ file and lifecycle

// Opens the file (or a "tarokw" temporary in the current directory, then
// in the temporary directory); -1 after a message when none opens. A name
// slot given receives a copy of the name opened.
int log_open_file(const char *name, char **name_slot);
LogFile *log_file_create(const char *name);
// Opcode 26 at the cursor (not advancing) and the current parcel written
// with an empty trailer, so that readers see everything logged so far.
void log_write_end(LogFile *log);
void log_flush();
void log_close(LogFile *log, int discard);
void log_open();
void log_close_at_quit();
void log_reopen_for_restore();

typedef void (*log_put_chunk_fn)(const void *chunk, int length);
typedef int (*log_get_chunk_fn)(void *buffer, int flag);
constexpr int LOG_COPY_CHUNK = 2048;
int log_copy_for_checkpoint(LogFile *log, log_put_chunk_fn put);
int log_copy_for_restore(LogFile *log, log_get_chunk_fn get);

// ------------------------------------------------------- event encoders

// One change (base 0) or start (base 12) record of the open log; a shape
// outside 0..11 writes nothing.
void log_encode_value(uint32_t number, int shape, const void *value, int base);
// Time and delta records for the current time and delta when they differ
// from the last ones written.
void log_flush_time();
// Logging of the archive number stops (opcode 24).
void log_encode_nolog(uint32_t number);
