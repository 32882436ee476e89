// 10^6 hier_find lookups in a VHDL region of 10^5 children against a
// linear scan of the same child list, printing lookups per second for both
// and their ratio. The scan is timed on fewer lookups (it is far slower)
// and compared per lookup.
#include "kernel/load/hier/hier.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point t)
{
    return std::chrono::duration<double>(clock_type::now() - t).count();
}

hier_rec *linear_find(const char *key, const hier_rec *scope)
{
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling)
        if (strcmp(c->desc->name, key) == 0)
            return c;
    return nullptr;
}

}  // namespace

int main()
{
    constexpr int CHILDREN = 100000;
    constexpr int LOOKUPS = 1000000;
    constexpr int SCANS = 2000;
    hier_reset();
    root_region = hier_new_root("/", nullptr);
    current_region = root_region;
    hier_rec *region = hier_new_architecture("top", nullptr);
    hier_push_region(region, 0);
    std::vector<char *> names(CHILDREN);
    std::vector<hier_desc> descs(CHILDREN);
    std::vector<hier_rec> nodes(CHILDREN);
    for (int i = 0; i < CHILDREN; i++) {
        names[i] = new char[16];
        snprintf(names[i], 16, "sig_%06d", (i * 7919) % CHILDREN);
        hier_desc_init(&descs[i], accSignal, accSignal, names[i], nullptr);
        hier_link_child(region, hier_node_init(&nodes[i], &descs[i]), 0);
    }
    unsigned found = 0;
    auto t = clock_type::now();
    for (int i = 0; i < LOOKUPS; i++)
        found += hier_find(names[(unsigned)i * 2654435761u % CHILDREN], region, 0) != nullptr;
    double sorted = seconds_since(t);
    t = clock_type::now();
    for (int i = 0; i < SCANS; i++)
        found += linear_find(names[(unsigned)i * 2654435761u % CHILDREN], region) != nullptr;
    double linear = seconds_since(t);
    double per_sorted = sorted / LOOKUPS, per_linear = linear / SCANS;
    printf("hier_find: %d lookups in %d children: %.0f lookups/s\n", LOOKUPS, CHILDREN, 1 / per_sorted);
    printf("linear scan: %d lookups: %.0f lookups/s\n", SCANS, 1 / per_linear);
    printf("ratio (hier_find / linear): %.1f\n", per_linear / per_sorted);
    return found == (unsigned)(LOOKUPS + SCANS) ? 0 : 1;
}
