// A log's content as text through the reader: the symbol tree, one symbol
// a line, and every archive number's (time, delta, value, reason) list
// from one range read over the whole log.
#pragma once
#include "tkgui/wlf/wlf_symbol.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wlfdump {

struct Change {
    uint32_t archive;
    int64_t time;
    int32_t delta;
    uint64_t value;
    int reason;
    bool operator==(const Change &o) const
    {
        return archive == o.archive && time == o.time && delta == o.delta && value == o.value &&
               reason == o.reason;
    }
};

// One line per symbol, two blanks of indent per level:
// "<kind> <name>" then " archives=<a>,<b>,..." for a value.
std::string tree(WlfSymbol *top);

// The scalar value symbols of a tree (those a request-0 trigger per
// archive number needs), in tree order.
void leaves(WlfSymbol *top, std::vector<WlfSymbol *> *out);

// One range read over the whole file with a request-0 callback on every
// leaf: the changes in the order delivered. Gives the read's result.
int replay(WlfFile *file, std::vector<Change> *out, int64_t from = 0, int32_t from_delta = 0);

// The value of every leaf after an instant read at (time, delta): archive
// number to (value, logging active).
int instant(WlfFile *file, int64_t time, int32_t delta, std::vector<Change> *out);

std::string format(const std::vector<Change> &changes);

}  // namespace wlfdump
