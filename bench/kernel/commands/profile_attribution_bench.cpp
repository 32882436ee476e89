// Attribution time of the profiler for 10^5 and 10^6 synthetic samples of
// 12 entries each: a dispatcher action, ten calls through 2000 fake
// functions and a design line of 20000, the ten calls taken from 1000
// fixed call paths (as a run's samples repeat a few paths): the time to
// name and fold them into the tree, per sample, and the table sizes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <tcl.h>

#include "kernel/commands/profile_attribution.h"
#include "kernel/commands/profiler_sampling.h"
#include "kernel/commands/symbol_lookup.h"

namespace {

int is_action(uintptr_t a) { return a < 0x2000; }
const char *action_name(uintptr_t) { return "qvpNativeVHDL"; }
int symbol(uintptr_t a, const char **name, uintptr_t *start, int *type)
{
    static char text[32];
    *type = MODULE_KERNEL;
    if (a >= 0x100000)
        return -1;
    snprintf(text, sizeof text, "fn%lu", (unsigned long)(a >> 6));
    *name = text;
    *start = a & ~(uintptr_t)63;
    return 0;
}
int line(uintptr_t a, const char **file, int *n)
{
    *file = "design.vhd";
    *n = (int)((a - 0x100000) >> 4) + 1;
    return 1;
}
int statement(uintptr_t, uintptr_t *, uintptr_t *) { return 0; }
int process(void *, int, const char **, int *) { return 0; }
const char *signal(void *) { return nullptr; }

uint32_t rng = 12345;
uint32_t next_random()
{
    rng = rng * 1103515245u + 12345u;
    return rng >> 8;
}

double attribute(int samples)
{
    profiler_reset();
    profile_sample_block *first = nullptr, *last = nullptr;
    for (int s = 0; s < samples; s++) {
        if (!last || last->free < 13) {
            auto *b = static_cast<profile_sample_block *>(calloc(1, sizeof(profile_sample_block)));
            b->free = PROFILE_BLOCK_ENTRIES;
            b->entry_cursor = b->entries;
            b->kind_cursor = b->kinds;
            (last ? last->next : first) = b;
            last = b;
        }
        static uint32_t paths[1000][10];
        static int made;
        if (!made) {
            made = 1;
            for (auto &p : paths)
                for (int i = 0; i < 10; i++)
                    p[i] = 0x10000 + (next_random() % 2000) * 64 + (uint32_t)i * 4;
        }
        uint32_t entries[12];
        entries[0] = 0x1000;
        memcpy(&entries[1], paths[next_random() % 1000], sizeof paths[0]);
        entries[11] = 0x100000 + (next_random() % 20000) * 16;
        for (uint32_t e : entries) {
            *last->entry_cursor++ = e;
            *last->kind_cursor++ = PK_CODE;
        }
        *last->entry_cursor++ = 0;
        *last->kind_cursor++ = 0;
        last->free -= 13;
    }
    profile_first_block = first;
    profile_last_block = last;
    auto t0 = std::chrono::steady_clock::now();
    profile_attribute_samples();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main()
{
    Tcl_FindExecutable(nullptr);
    profile_naming_hooks = {is_action, action_name, symbol, line, statement, process, signal};
    for (int samples : {100000, 1000000}) {
        double s = attribute(samples);
        printf("%7d samples: %.3f s, %.2f us per sample; %u keys, %u names, %u nodes; root under %u\n", samples, s,
               1e6 * s / samples, profile_table_entries(0), profile_table_entries(1), profile_table_entries(2),
               profile_attributed_samples());
    }
    profiler_reset();
    return 0;
}
