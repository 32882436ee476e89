// An independent reader of waveform log files for tests.
//
// It is written from the file layout alone and shares no header with the
// writer: every constant and rule it checks is spelled out here again, so
// a fault the writer and its constants share still shows.
//
// A closed file is checked whole: file size and trailers, header-stream
// groups and strings, the header, the checkpoint table, the symbol section
// grammar, type references, the archive map, and the event stream, which is
// decoded from the first checkpoint entry to the end and, separately, at
// every later entry, where the values reached from the previous segment
// must equal the segment's start block. A live file (the simulation still
// running) is read from announced segment entries instead of its header.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wlfcheck {

enum EventKind { EV_CHANGE = 0, EV_START = 1, EV_NOLOG = 2 };

struct Event {
    uint32_t archive;
    uint64_t time;
    uint32_t delta;
    uint64_t value;     // payload, big-endian as stored; 0 without one
    int kind;           // EventKind
    bool operator==(const Event &o) const
    {
        return archive == o.archive && time == o.time && delta == o.delta && value == o.value &&
               kind == o.kind;
    }
};

struct Entry {
    uint64_t offset;
    uint32_t segment;
    uint64_t time;
    uint32_t delta;
};

struct Result {
    bool ok = false;         // read whole and every check passed
    bool cut = false;        // the file ends before something it refers to
    std::string error;       // the first failed check
    std::vector<std::string> warnings;
    int resolution = 0;
    uint64_t end_time = 0;
    uint32_t end_delta = 0;
    uint32_t type_count = 0;
    uint32_t archive_count = 0;
    std::vector<Entry> entries;
    std::string symbols;     // the symbol tree, one record per line
    std::vector<Event> events;   // from the first entry to the end
    uint32_t segments_crossed = 0;   // segment boundaries met on the way
};

// A closed log.
Result check_closed(const std::string &bytes);
// A log still being written: parcel 0 is ignored, the segments are the
// announced entries, and the last parcel may be an unfinished one.
Result check_live(const std::string &bytes, const std::vector<Entry> &announced);

}  // namespace wlfcheck
