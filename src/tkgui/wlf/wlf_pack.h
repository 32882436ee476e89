// Packs: the reading state of one reader of the open logs, its sources,
// trigger heads and triggers, callback records and queues. The replay and
// positioning decoders work on these records.
#pragma once
#include "shared/base/pools.h"
#include "tkgui/wlf/wlf_symbol.h"

struct WlfTrigger {
    WlfTrigger *next;
    int (*cb)(void *data, int reason);
    void *data;
    unsigned char *dest;
    int width;               // bytes at dest: a payload must fit them
    int *pending;            // the value's count of pieces whose logging is not active
};

struct WlfTriggerHead {
    WlfTrigger *first;
    WlfTriggerHead *next;    // next head of the same pack
    WlfFile *file;
    uint32_t archive;
    uint32_t flags;          // bit 0: logging of the archive number is active
};

enum { WLF_SRC_FILE = 0, WLF_SRC_WAKEUP = 1, WLF_SRC_END = 2 };

struct WlfSource {
    WlfSource *next;
    int64_t time;
    int32_t delta;
    int kind;
    int order;               // 0 file, 1 wakeup, 2 end marker, 3 ended file
    WlfReadCursor cursor;    // file sources
    WlfFile *file;
    int (*wake_cb)(void *data);
    void *wake_data;
    int heads;
};

constexpr int64_t WLF_TIME_MAX = INT64_MAX;
constexpr int32_t WLF_DELTA_ALL = 0x7fffffff;

struct WlfCallback {
    struct WlfPack *pack;
    WlfSignalEventCB func;
    WlfTimeCB wake_func;
    void *data;
    int request;
    unsigned queued;         // 1 start, 2 event, 4 end
};

struct WlfCallbackQueue {
    WlfCallback **slots;
    int cap;
    int count;
};

struct WlfCbNode {
    WlfTimeCB cb;
    void *data;
    WlfCbNode *next;
};

struct WlfiPack {
    WlfSource *sources;
    WlfTriggerHead *heads;
    int64_t time;
    int32_t delta;
    int error;               // the first fault the decoder met (27 record, 4 cut, 3 corrupt)
    WlfFile *error_file;
};

constexpr uint32_t WLF_PACK_TAG = 0x1f2e3d4c;

enum {
    Q_START1, Q_EVENT1, Q_START2, Q_EVENT2, Q_END1, Q_END2, Q_WAKEUP, Q_COUNT,
};

struct WlfPack {
    uint32_t tag;
    WlfiPack *state;
    mem_pool *pool;
    unsigned pending;
    int req1_count, req2_count;
    WlfCallbackQueue queues[Q_COUNT];
    WlfCbNode *time_cbs, *time_tail;
    WlfCbNode *delta_cbs, *delta_tail;
    struct WlfDrawState *draw;   // made by the first drawing of the pack
};
// Frees a pack's draw state (the pack is being destroyed).
void wlfiDrawStateFree(WlfPack *pack);

struct WlfValue {
    WlfSymbol *sym;
    WlfValueDesc *vd;
    unsigned char *buf;
    int size;
    int pending;
    int owns_buffer;
};

// The decoders.
int wlfiDecodeEvents(WlfPack *pack, int (*time_hook)(WlfPack *, int64_t, int32_t),
                     int (*delta_hook)(WlfPack *, int64_t, int32_t));
int wlfiDecodeEventsToTime(WlfiPack *st, WlfSource *s, int64_t time, int32_t delta);
void wlfiSourceEnd(WlfiPack *st, WlfSource *s, int deliver);
WlfSource *wlfiSourceInsert(WlfSource *list, WlfSource *s);
// Delivers the queued per-delta and per-step callbacks of the pack being
// read before an end of logging makes its values pending.
void wlfiFlushStepQueues(WlfiPack *st);
// Records a decoder fault for the read to report.
void wlfiPackFault(WlfiPack *st, WlfFile *file, int code);
