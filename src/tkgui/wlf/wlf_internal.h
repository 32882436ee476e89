// The library's internal records and routines: the open-file record, the
// parcel cache and read cursor, checkpoints, the error state, the hook
// record and the internal-assertion check.
#pragma once
#include "shared/base/wlf_file_format.h"
#include "shared/vreg/wlf_value_services.h"
#include "tkgui/wlf/wlf.h"

#include <cstddef>
#include <cstdint>

struct WlfSymbol;
struct WlfTriggerHead;

// One entry of a file's checkpoint list, ascending in (time, delta).
struct WlfCheckpt {
    int64_t offset;
    int64_t time;
    int32_t delta;
    uint32_t stream;
    WlfCheckpt *older;
    WlfCheckpt *newer;
};

struct WlfFile {
    char *filename;
    char *logical_name;
    int fd;                       // -1 when none
    int mode;
    int num_types;
    int trigger_slots;            // num_sigs + 1
    int num_sigs;
    WlfTriggerHead **trigger_heads;
    WlfCheckpt *current_checkpt;
    WlfCheckpt *newest_checkpt;
    int pack_refs;
    int close_pending;
    int resolution;
    int version;
    int producer;
    int64_t end_time;
    int32_t end_delta;
    WlfSymbol *top_region;
    WlfSymbol *current_context;
    WlfFile *next;
    int64_t file_size;            // bytes of the file at open: bounds every offset and count
    // The type descriptors the loader made, released with the file.
    struct type_desc **loaded_types;
    int loaded_type_count;
    int loaded_type_cap;
};

constexpr int WLF_PARCEL_BYTES = (int)WLF_PARCEL_SIZE;
constexpr int WLF_PARCEL_DATA = (int)WLF_DATA_SIZE;
constexpr int64_t WLF_PARCEL_LOW_MASK = WLF_PARCEL_MASK;

struct WlfParcel {
    WlfParcel *hash_next;
    WlfParcel **hash_back;        // the link that points at this entry, null when not hashed
    WlfParcel *ring_next;         // towards the least recently used
    WlfParcel *ring_prev;         // towards the most recently used
    WlfFile *file;
    int refs;
    int64_t offset;
    uint32_t stream_tag;
    int nread;
    unsigned char bytes[WLF_PARCEL_BYTES];
};

struct WlfReadCursor {
    unsigned char *cur;
    unsigned char *end;           // data byte 8180 of the held parcel
    WlfParcel *parcel;
    int64_t next_offset;
    uint32_t stream;
    WlfFile *file;
    // Reading the header stream: the number of parcels this cursor may
    // still load (bounds a continuation cycle) and the first failure met
    // (0, 3 corrupt, 4 cut); once set every further field reads as 0.
    int64_t loads_left;
    int error;
    const char *what;             // what was wrong, for the message
};

// ---------------------------------------------------------------- errors

constexpr int WLF_ERROR_BUFFER = 10000;
int wlfiError(int number, const char *format, ...) __attribute__((format(printf, 2, 3)));
void wlfiClearError();
[[noreturn]] void wlfiAssertFail(const char *source, int line, const char *text);
#define WLF_ASSERT(source, cond)                                   \
    do {                                                           \
        if (!(cond))                                               \
            wlfiAssertFail(source, __LINE__, #cond);               \
    } while (0)
// The same with the text the message shows.
#define WLF_CHECK(source, cond, text)                              \
    do {                                                           \
        if (!(cond))                                               \
            wlfiAssertFail(source, __LINE__, text);                \
    } while (0)

// The arguments of a search, as the forwarders hand them on.
enum { WLF_SEARCH_EVENT = 1, WLF_SEARCH_VALUE = 2, WLF_SEARCH_CONDITION = 3, WLF_SEARCH_GROUP = 4 };
struct WlfSearchArgs {
    WlfPackId pack;
    WlfSymbolId sym;
    WlfValueId value;
    const char *text;      // value text or expression
    void *symbol_list;
    WlfTime64 start;
    int start_delta;
    int count;
    int flags;
    WlfTime64 *time;
    int *delta;
    int *found;
};

// A symbol iterator record. Type 1 yields a collected list; types 2 to 6
// walk a scope's children (2), signals (3), subelements (4), siblings (5)
// or processes (6) from first by the type's rule.
struct WlfIterator {
    int type;
    WlfSymbol *current;
    WlfSymbol *scope;
    WlfSymbol *first;
    uint32_t modes;
    uint32_t kinds;
    struct WlfSymbolList *head;   // type 1: owned
    struct WlfSymbolList *node;   // type 1: the next node
    int count;                    // -1 until counted
};
WlfIterator *wlfiIteratorAlloc();
int wlfiIteratorFree(WlfIterator *it);
// The current dataset forgets a log being closed.
void wlfiDatasetForgetCurrent(WlfFile *file);
void wlfiDatasetForget(WlfFile *file);
int wlfiSymFileHasMode(WlfSymbolId sym, int mode);
int wlfuRadixFromApi(int radix);

// ------------------------------------------------------------------ hooks

// Replaceable entries of the library. The shell sets fatal (its own exit
// through the shell) and the sim-mode steps; the others are the library's
// routines that later work builds.
struct wlf_hook_record {
    void (*fatal)(int number, const char *message);
    int (*reallocate)(WlfFile *file);
    int (*end_of_log_refresh)(WlfFile *file);
    int (*pack_refresh_sim_files)(void *pack);
    int (*non_view_file_flag)(WlfFile *file);
    WlfValueId (*create_virtual_result_value_id)(WlfPackId pack, WlfSymbolId sym);
    int (*append_virtual_expr)(WlfPackId pack, WlfSymbolId sym, int request, void *cb, void *data,
                               void **tail);
    int (*register_virtual_expr)(WlfPackId pack, WlfSymbolId sym, int request, void *cb, void *data);
    int (*search)(int kind, void *args);
    char *(*value_format_text)(WlfValueId value, int radix, int max_length);
    // The bit children of a Verilog register or memory value, built on first use.
    WlfSymbol *(*expand_subelements)(WlfSymbol *sym);
    // The children of a virtual object, built on first use (1 on success).
    int (*virtual_build_children)(WlfSymbol *sym);
    // An indexed path element made into an implicit virtual object.
    WlfSymbol *(*indexed_lookup)(WlfSymbol *scope, const char *element);
    // The processes active at the current instant (a live dataset's).
    WlfIteratorId (*active_processes)(void);
    // The literals of logic value index 0..8 (the shell: its force words).
    const char *(*logic_literal_name)(int index);
    // The shared type descriptors are about to be cleared (the shell frees
    // its enumeration style maps, which point into them).
    void (*type_store_cleared)(void);
    // The shell's substitution of an expression text before parsing: a new
    // text (malloc'd) or null to parse the text as it is.
    char *(*expr_substitute)(const char *text);
    // Evaluates a virtual function's expression into its value record
    // (0 or an error number).
    int (*eval_virtual_function)(WlfSymbol *sym, WlfValueId value);
    // The reads of a value at one instant (the shell's live forms replace them).
    char *(*read_symbol_value_at_instant)(WlfSymbolId sym, uint32_t lo, int32_t hi, int delta, int radix,
                                          int limit, struct Tcl_DString *out);
    char *(*read_expr_value_at_instant)(struct WlfExpr *expr, uint32_t lo, int32_t hi, int delta, int radix,
                                        int limit, struct Tcl_DString *out);
    // Drawing the rows of a prepared pack (the shell's live form replaces it).
    int (*draw_string_values)(WlfPackId pack, WlfDrawCB cb, void *data);
    // A virtual function whose expression is a constant, and its text.
    int (*virtual_is_constant)(WlfSymbol *sym);
    char *(*virtual_value_text)(WlfSymbol *sym, int radix, int limit);
    // The shell's X-matching flags of value equality: an X of a logic value
    // (of a Verilog value) matches any value.
    const int *stdlogic_x_matches_anything;
    const int *vlog_x_matches_anything;
    // The children of a live dataset's symbol, fetched on first use (null:
    // the list as it stands).
    WlfSymbol *(*live_children)(WlfSymbol *sym);
    // Draws a pack's items that the kernel answers (1: the drawing was
    // asked to stop; else 0 or an error number).
    int (*draw_live_items)(WlfPackId pack, WlfDrawCB cb, void *data);
    // Whether a sim-mode log's values may be read from its file (value
    // records and signal-event registrations on its symbols); the library
    // alone reads only view logs.
    int (*sim_values_readable)(WlfFile *file);
    // Brings a sim-mode log's symbol's archive numbers up to date before
    // its value descriptor is used (0 or an error number).
    int (*live_value_desc)(WlfSymbol *sym);
};
// The live items of a pack's drawing list in order (fn non-zero stops).
int wlfiDrawForEachLive(WlfPackId pack, int (*fn)(void *data, WlfSymbol *sym, int radix, int limit, void *tag),
                        void *data);
int wlfiDrawStringValues(WlfPackId pack, WlfDrawCB cb, void *data);
extern wlf_hook_record wlf_hooks;
void wlf_hooks_reset();
// The default fatal handler: the message on standard output, then exit.
void wlfiFatalDefault(int number, const char *message);

// The one read of the file's bytes: pread at a 64-bit offset. Tests
// replace it to count reads and to fail them.
extern long (*wlfiOsRead)(int fd, void *buf, size_t n, int64_t offset);
long wlfiOsReadDefault(int fd, void *buf, size_t n, int64_t offset);
extern unsigned long wlfiOsReadCount;

// ----------------------------------------------------------------- memory

// wlfiAlloc (zeroed, from the shared allocator) comes from the value services.
void wlfiFree(void *block);

// ------------------------------------------------------------ file reading

extern int wlfiResolution;      // of the open logs, -1 when none recorded

int wlfiFileOpen(const char *filename, WlfFile **out);
void wlfiFileFree(WlfFile *file);
int wlfiFileIsOpen(WlfFile *file);
int wlfiFileHasMode(WlfFile *file, int mode);
int wlfiCountNonVirtualFiles();
int wlfiFileEndTime(WlfFile *file, int64_t *time);

unsigned char *wlfiCursorSeek(WlfReadCursor *c, int64_t offset, uint32_t stream);
unsigned char *wlfiCursorLoadParcel(WlfReadCursor *c);
void wlfiCursorRelease(WlfReadCursor *c);
// Field reads of the header stream (the group rule): big-endian, 0 once
// the cursor has failed.
uint32_t wlfiCursorRead8(WlfReadCursor *c);
uint32_t wlfiCursorRead16(WlfReadCursor *c);
uint32_t wlfiCursorRead32(WlfReadCursor *c);
uint64_t wlfiCursorRead64(WlfReadCursor *c);
char *wlfiCursorReadString(WlfReadCursor *c, void *(*allocator)(size_t));
// Records the cursor's failure, once: 3 corrupt (what tells), 4 cut.
void wlfiCursorFail(WlfReadCursor *c, int code, const char *what);
// The open's message for a failed header-stream cursor.
int wlfiCursorReport(WlfReadCursor *c);

int wlfiFileAddCheckpoint(WlfFile *file, int64_t time, int32_t delta, uint32_t stream,
                          int64_t offset);
int wlfiFileFindCheckpoint(WlfFile *file, int64_t time, int32_t delta);

void wlfiParcelCacheClear();
// Cache figures for tests: entries allocated, and the limit.
int wlfiParcelCacheCount();
constexpr int WLF_CACHE_BUCKETS = 4096;
constexpr int WLF_CACHE_LIMIT = 1024;
constexpr int WLF_CACHE_BLOCK = 128;

