// Checkpoint files: the typed values, the writer and its phases, and the
// restore of a checkpoint into this kernel (warm) or into a new one started
// with -restore (cold).
#pragma once
#include <cstdint>
#include <cstdio>
#include <tcl.h>

struct mem_pool;

constexpr int32_t CKPT_MAGIC = 6701;
constexpr int CKPT_POOL_COUNT = 8;
constexpr long CKPT_NO_POOL = -10;
constexpr int CKPT_FAST_TABLE_SIZE = 1028;
constexpr int CKPT_SPLIT = 4096;

// Bytes written (or read) in the current phase.
extern int64_t ckpt_byte_count;

// ---- Typed writers: 1 on success, 0 after the message ----
int ckpt_write_byte(int value);
int ckpt_write_short(int value);
int ckpt_write_long(long value);
int ckpt_write_int32(int32_t value);
int ckpt_write_int64(int64_t value);
int ckpt_write_block(const void *data, long length);
int ckpt_write_string(const char *text);
// Appends the phase count and starts the next phase at zero.
int ckpt_write_phase_count(void);
// The globals list, each value by its size.
int ckpt_write_global(const void *address, uint32_t size);
int ckpt_write_global_list(void);

// For foreign code, from the save hooks.
int ckpt_save_char(int c);
int ckpt_save_short(int value);
int ckpt_save_long(long value);
int ckpt_save_block(const void *data, long length);
int ckpt_save_string(const char *text);

// Opens the file and writes the header; 1 on success.
int ckpt_open_write(const char *name);
// Writes a checkpoint; 1 on success, 0 after "Aborting checkpoint".
int ckpt_write(const char *name);

// The start hook: a new temporary name for the shell's window state, sent
// to the shell as "tvr_FECheckpointPrepare <name>".
void gui_checkpoint_prepare(void *, void *);
extern char *gui_checkpoint_file;

// The first pool block of this process (0 after a cold restore).
extern uintptr_t initial_pool_block;
void alloc_initial_pool_block(void);

// The eight pools in file order, and the variables that hold them.
extern const char *const ckpt_pool_names[CKPT_POOL_COUNT];
mem_pool **ckpt_pool_slot(int index);
// The highest address used by the pools' blocks.
uintptr_t ckpt_pool_top(void);

// The user files a checkpoint repositions: the Verilog multi-channel files
// (slots 1 to 31) first, then the VHDL file list; each record once. The
// count, at most `room` records into `out`.
struct user_file_rec;
int ckpt_user_files(user_file_rec **out, int room);

// ---- Restore ----
// Typed readers over the checkpoint's contents: the value, or 0 after the
// message (the restore then fails).
int     ckpt_read_byte(void);
int     ckpt_read_short(void);
long    ckpt_read_long(void);
int32_t ckpt_read_int32(void);
int64_t ckpt_read_int64(void);
// A block into buffer; expected 0: any length (buffer must hold it).
long    ckpt_read_block(void *buffer, long expected);
long    ckpt_read_block_into(void *buffer);
// A string into a caller's buffer of `room` bytes; 0 when it does not fit.
int     ckpt_read_string_into(char *buffer, long room);
// A string in a static buffer (up to 1024 bytes) or a free-pool copy.
char   *ckpt_read_string(void);
int     ckpt_check_phase_count(const char *phase);

// The restore's header (both kinds): 1 when accepted.
int ckpt_open_restore(const char *name);
// The checking pass alone over a file, read as a cold restore reads it
// (no process check); nothing is applied. 1 when the file would be taken.
int ckpt_check_file(const char *name);
// The whole restore: 1 when done.
int ckpt_restore(const char *name);
extern int cold_restore;
extern int warm_restore;
// After a cold restore: the shell's replay file, or null.
extern char *gui_restore_file;
extern int gui_restore_lines;

// Start-up: the arena's place for a restoring process's own blocks, the
// -restore file, and the start-up hooks' bodies.
void ckpt_startup_prepare(int argc, char **argv);
int  ckpt_startup_open(void);      // 0 on success (the start-up's sense)
void ckpt_startup_restore(void);
void ckpt_refresh_context(void);
void ckpt_foreign_specs_free(void);
extern const char *ckpt_restore_file_name;

// Binds the checkpoint and restore commands and the restore query.
void ckpt_bind(void);

// Tcl commands.
int tvr_GetColdRestoreCmdFileName_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
// The checkpoint and restore front ends' bodies.
int ckpt_write_cmd_body(Tcl_Interp *interp, const char *file);
int ckpt_restore_cmd_body(Tcl_Interp *interp, const char *file);
