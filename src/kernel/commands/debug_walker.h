// Internal debugging aids of the kernel: the debug manager, which sets
// named debug flags of the kernel and its memory manager from a flags file
// read at scheduler start-up; the walker, a console loop over the time
// wheel and the scheduler; the object browser two walker commands open;
// and the helpers of structure dumps. Console input comes from the
// standard input stream and output goes to the standard error stream.
#pragma once
#include <cstdint>
#include <cstdio>

#include "shared/base/mem_debug_flags.h"

// One table of flags: its entries and the address of its length.
struct debug_flag_table {
    const debug_flag_entry *entries;
    const int *count;
};

struct dbg_manager {
    char *file_name;
    const debug_flag_table *tables;
    int table_count;
    debug_flag_entry *entries;     // all flags of all tables
    int count;
};

// The manager of that many tables; an allocation failure ends the process
// with exit code 1.
dbg_manager *dbg_mgr_create(const debug_flag_table *tables, int count);
// Keeps a copy of the name and reads the file.
void dbg_mgr_set_file(dbg_manager *manager, const char *file_name);
// Sets every flag to 0, then what the file (when it opens) sets.
void dbg_mgr_read_file(dbg_manager *manager);
// 1 when the named flag exists and was set; 0 after the messages.
int  dbg_mgr_set_flag(dbg_manager *manager, const char *name, uint32_t value);
int  dbg_mgr_clear_flag(dbg_manager *manager, const char *name);
void dbg_mgr_list_flags(dbg_manager *manager);

// The kernel core's ten flags (the names of scheduler_debug_flags).
extern uint32_t core_debug_flag_values[10];
// The manager the scheduler start-up made, or null.
extern dbg_manager *kernel_dbg_manager;

// The console streams (standard input and error unless set).
extern FILE *dbg_console_in;
extern FILE *dbg_console_out;

// Made once per scheduler: the scheduler, the debug event index and the
// three sentinel flags.
int  walker_state_init();
void walker_command_loop();
// The entry routines of the three sentinels: each enters the loop when
// its flag is set.
void walker_event_sentinel();
void walker_process_sentinel();
void walker_implicit_sentinel();

// The dump routines' shape, and the browser over an object.
typedef void (*dbg_dump_routine)(void *object, const char *name, int depth);
void dbg_browse_loop(void *object, const char *name, dbg_dump_routine dump);
// A child of the current node, added by a dump routine while it prints;
// the child's selection number.
int  dbg_browse_add_child(void *object, const char *name, const char *description, dbg_dump_routine dump);

struct dbg_dump_entry {
    const char *name;
    dbg_dump_routine routine;
};
constexpr int DBG_DUMP_TABLE_SIZE = 16;
extern const dbg_dump_entry dbg_dump_table[DBG_DUMP_TABLE_SIZE];

// A string of n tab characters (the shared string's last min(n, length)).
const char *UtDumpGetIndentStr(int n);
// The opening and closing lines of a dumped structure.
void ut_dump_open(int depth, const char *name, const void *address, const char *type_name, int selection);
void ut_dump_close(int depth);
extern FILE *ut_dump_stream;

// Lists every action table: its name, then per entry its index, its
// address, the action it holds and that action's name.
void dbg_decode_eval_act_tables(FILE *out);

// Does nothing; the kernel's start-up and the scheduler's call it.
void debug_empty_hook();

// Binds the manager and the walker into the scheduler's start-up.
void debug_walker_bind();
