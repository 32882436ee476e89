// The memory manager's debug flags: named words that the debug manager
// sets from a flags file. A flag entry names a flag, the word it sets and
// a one-line description.
#pragma once
#include <cstdint>

struct debug_flag_entry {
    const char *name;
    uint32_t   *variable;
    const char *text;
};

constexpr int MEM_DEBUG_FLAG_COUNT = 19;
extern const debug_flag_entry mem_debug_flags[MEM_DEBUG_FLAG_COUNT];
extern const int mem_debug_flag_count;
