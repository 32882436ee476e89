// The design-unit record: the fields that code generation and the
// source-line maps fill and read. The loader owns the record and adds its
// own fields (names, library, dependencies, attribute lines) around these.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/load/codefile/code_file.h"

// One piece of a unit's native code: a unit that crosses a chunk end has
// one range per chunk it occupies.
struct du_code_range {
    uint8_t       *start;
    uint32_t       length;
    du_code_range *next;
};

// Address-map entry kinds.
enum du_addrmap_kind {
    AM_PROCESS_START = 0,    // start of a process routine
    AM_REENTRY_START = 1,    // start of a re-entry routine
    AM_ROUTINE_RETURN = 2,
    AM_ROUTINE_BODY = 3,     // routine body after the prologue
    AM_FUNCTION_START = 4,
    AM_FUNCTION_RETURN = 5,
    AM_FUNCTION_BODY = 6,
    AM_UNIT_END = 7,
};

struct du_addrmap_entry {
    uint32_t kind;
    uint8_t *address;
};
static_assert(sizeof(du_addrmap_entry) == 8);

// A source file a unit was compiled from, with its resolved name.
struct du_source_file {
    const char *name;        // null until resolved on first use
};

struct lib_unit;

struct du_rec {
    int          kind;              // unit kind letter ('A', 'B', 'C', 'P', 'U', 'v', 'q', 'u', 'E')
    const char  *label;             // "lib.primary(secondary)" for messages

    // Loader fields: the names as mapped, the export table the unit's code
    // sets, its version, its state and its library entry.
    char        *library;           // the library's directory text
    char        *primary_name;
    char        *secondary_name;    // null without
    uint32_t    *export_table;      // word 0: count; words 1..n: the exports
    char         version[34];       // 'V' text, at most 33 characters
    uint8_t      header_only;       // loaded without its body, to break a cycle
    uint8_t      elaborated;        // a package's elaboration code has run
    uint8_t      nodebug;           // no-debug flags: non-zero when compiled without debug information
    uint32_t     elab_count;        // times its elaboration code has run
    void        *debug_entry;       // entry of its debug code (init_arch), null without
    struct process_location *process_locations;   // source lines of its regions' processes
    long         code_time;         // modification time of the code file when loaded
    lib_unit    *lib_entry;         // its library entry (which points back)
    int          key;               // dependency key of the unit being loaded, -1 none
    du_rec      *primary;           // the primary unit of a secondary, else null
    du_rec      *next;              // list of loaded units (du_list_add)

    // Constant area (initialised data) of the unit.
    uint8_t     *const_area;
    uint32_t     const_size;

    // Native code.
    du_code_range *code_ranges;     // first piece first
    uint8_t     *entry;             // address of label 3 (elaboration code)

    // Line table: items in code-address order after du_line_sort, the last
    // one marking the end of the code; index: pointers to all items but the
    // last, by file index, line, code address.
    line_item   *lines;
    uint32_t     line_count;
    uint32_t     line_capacity;
    line_item  **line_index;

    // Address map, collected while translating and kept sorted afterwards.
    du_addrmap_entry *addrmap;
    uint32_t     addrmap_count;
    uint32_t     addrmap_capacity;

    // Source files: names from the unit's 'F' lines (or its primary's), the
    // compile directory ('d'), the source's modification time ('w') and the
    // two source positions ('L', 'l').
    const char **attr_files;        // raw 'F' texts, attr_file_count of them
    uint32_t     attr_file_count;
    const char  *compile_dir;       // 'd' text or null
    const char  *library_compile_dir; // the library's own 'd' line, or null
    const char  *mtime_text;        // 'w' text or null
    const char  *decl_position;     // 'L' text or null
    const char  *body_position;     // 'l' text or null
    du_source_file *files;          // resolved names, filled on first use
    uint32_t     file_count;

    // A Verilog module's timescale as its elaboration code sets it: unit and
    // precision indices (negative: none), delay mode, a byte kept for the
    // module, the gate tables' drive flag, and whether it has been set.
    struct {
        int16_t  unit;
        int16_t  precision;
        uint8_t  delay_mode;
        uint8_t  pass_through;
        uint8_t  drive_flag;
        uint8_t  set;
    } timescale;
};
