// User files: VHDL file objects (FILE_OPEN, FILE_CLOSE, READ, WRITE and
// ENDFILE on files of any type, and the TEXT files of textio) and the
// open-file cache that keeps at most ConcurrentFileLimit streams open.
//
// The Verilog file slots and the checkpoint's file block use the same
// record, so its layout is fixed: the first 32 bytes are those of the
// original 32-bit record; the saved position's high word follows them, so
// a file past 2 GiB reopens at its real offset.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "shared/base/type_desc.h"

// Flags of a user file record.
enum user_file_flag : uint8_t {
    UF_STD_INPUT = 1,        // the STD_INPUT channel (no stream)
    UF_STD_OUTPUT = 2,       // the STD_OUTPUT channel (no stream)
    UF_OWN_STD_STREAM = 4,   // the process's own standard input or output ("-")
    UF_IN_USE = 8,           // record belongs to a file object
    UF_ABSENT_EMPTY = 16,    // file for reading that did not exist, read as empty
    UF_CKPT_MARK = 32, // used by the checkpoint writer
};

// Mode index: 0 read, 1 write, 2 append for text files; 3, 4, 5 the same
// for binary files.
enum user_file_mode : uint16_t {
    UF_MODE_READ = 0, UF_MODE_WRITE = 1, UF_MODE_APPEND = 2,
    UF_MODE_READ_BINARY = 3, UF_MODE_WRITE_BINARY = 4, UF_MODE_APPEND_BINARY = 5,
};

struct user_file_rec {
    FILE *stream;                 // null while closed, delayed, or a STD_ channel
    const type_desc *element_type;// the file type's element type
    char *name;                   // mapped and expanded name (sim pool); null when closed
    uint16_t mode_index;          // user_file_mode
    uint8_t flags;                // user_file_flag
    uint8_t spare;
    uint32_t saved_position;      // low word of the position saved by the cache; 0 none
    user_file_rec *next;          // user_file_list, towards the least recently used
    user_file_rec *previous;      // towards the head
    user_file_rec *ring;          // next record sharing the stream (itself when alone)
    int32_t saved_position_high;  // high word of the saved position
};
static_assert(sizeof(void *) == 4, "the record layout is that of the 32-bit build");
static_assert(offsetof(user_file_rec, stream) == 0);
static_assert(offsetof(user_file_rec, element_type) == 4);
static_assert(offsetof(user_file_rec, name) == 8);
static_assert(offsetof(user_file_rec, mode_index) == 12);
static_assert(offsetof(user_file_rec, flags) == 14);
static_assert(offsetof(user_file_rec, saved_position) == 16);
static_assert(offsetof(user_file_rec, next) == 20);
static_assert(offsetof(user_file_rec, previous) == 24);
static_assert(offsetof(user_file_rec, ring) == 28);
static_assert(offsetof(user_file_rec, saved_position_high) == 32);
static_assert(sizeof(user_file_rec) == 36);

inline int64_t user_file_saved(const user_file_rec *f)
{
    return (int64_t)(((uint64_t)(uint32_t)f->saved_position_high << 32) | f->saved_position);
}
inline void user_file_set_saved(user_file_rec *f, int64_t position)
{
    f->saved_position = (uint32_t)position;
    f->saved_position_high = (int32_t)(position >> 32);
}
inline bool user_file_for_reading(const user_file_rec *f)
{
    return f->mode_index == UF_MODE_READ || f->mode_index == UF_MODE_READ_BINARY;
}

// FILE_OPEN statuses.
enum file_open_status { OPEN_OK = 0, STATUS_ERROR = 1, NAME_ERROR = 2, MODE_ERROR = 3 };

// ---- State ----
extern user_file_rec *user_file_list;      // head: most recently used
extern int user_file_open_count;           // streams the cache opened that are open
extern int user_file_limit;                // ConcurrentFileLimit, default 40
extern int delay_file_open;                // DelayFileOpen
extern int absent_is_empty;                // -absentisempty
extern const char *std_input_name;         // -std_input, or null
extern const char *std_output_name;        // -std_output, or null
constexpr int STDIN_PROMPT_SIZE = 128;
extern char stdin_prompt_text[STDIN_PROMPT_SIZE];

// ---- What the file code asks of its neighbours ----
// Each entry has a console default; the command layer and the shell put
// their own in place. Tests replace them to script input and capture the
// transcript.
struct vhdl_io_hooks_t {
    // One line of standard input, asked for with the prompt (the GUI's
    // AskForStdin or the console). The reply is a NUL-terminated text, with
    // or without its newline, that stays valid until the next call; null at
    // the end of input.
    const char *(*gui_ask_for_stdin)(const char *prompt);
    // Transcript output.
    void (*transcript_write)(const char *bytes, int length);
    void (*transcript_write_line)(const char *bytes, int length);
    void (*transcript_flush)(void);
    // Services pending events; 0 when a break request was pending.
    int (*kernel_service)(void);
    // Opens a stream; writes are shared so other programs may read the file
    // while the simulation runs.
    FILE *(*kernel_fopen)(const char *name, const char *mode);
};
extern vhdl_io_hooks_t vhdl_io_hooks;
void vhdl_io_hooks_reset(void);

// ---- Settings ----
// Reads ConcurrentFileLimit and DelayFileOpen from the kernel's section of
// the initialisation file.
void vhdl_files_read_settings(void);
void SetDelayFileOpen(int value);
int GetDelayFileOpen(void);
// Creates the Tcl commands SetDelayFileOpen (a boolean) and
// GetDelayFileOpen in the kernel's interpreter; the command layer calls it.
struct Tcl_Interp;
void vhdl_files_register_commands(Tcl_Interp *interp);

// ---- Built-ins (called from compiled code) ----
extern "C" {
void vhdl_file_create_desc(user_file_rec **object);
void vhdl_file_destroy_desc(user_file_rec *f);
void vhdl_file_open(user_file_rec *f, const type_desc *element, const type_desc *name_td,
                    const char *name_data, int32_t kind, int32_t *status);
void vhdl_file_close(user_file_rec *f);
void file_write(user_file_rec *f, uint32_t value);
void file_write_64(user_file_rec *f, uint32_t lo, uint32_t hi);
void file_write_array(user_file_rec *f, const type_desc *td, const void *data);
void file_read(user_file_rec *f, void *value);
void file_read_array(user_file_rec *f, const type_desc *td, void *data, int32_t *length);
int32_t vhdl_file_end(user_file_rec *f);
}

// ---- Internal operations (textio, the checkpoint, restart) ----
// Opens a closed record's stream (a fatal report and 0 when that fails)
// and makes the record the most recently used.
int user_file_touch(user_file_rec *f);
// Opens or reopens the record's stream; 1 on success (or an absent file
// taken as empty).
int user_file_reopen(user_file_rec *f, int32_t *status, int severity);
int close_oldest_file(void);
void vhdl_file_close_all(void);
void user_file_flush_all(void);
// True for a file type whose element is a STRING-like array of a one-byte
// enumeration of 128 or 256 literals.
bool user_file_is_text(const type_desc *element);

// The kernel's CHARACTER type descriptor: the first enumeration of more
// than 100 literals that init_enum_desc fills; null until then and after a
// restart. init_enum_desc hands every enumeration it fills to
// textio_note_enum_desc.
extern const type_desc *vhdl_character_type;
void textio_note_enum_desc(const type_desc *td);
