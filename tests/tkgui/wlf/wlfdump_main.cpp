// wlfdump FILE: the tree of a log, then each logged piece's (time, delta,
// value, reason) list from one range read over the whole log.
#include "wlf_dump.h"

#include "tkgui/wlf/wlf.h"

#include <cstdio>
#include <map>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: wlfdump FILE\n");
        return 2;
    }
    WlfFileId f = wlfFileOpen(argv[1], "log");
    if (!f) {
        fprintf(stderr, "%s\n", wlfErrorMsg());
        return 1;
    }
    fputs(wlfdump::tree(f->top_region).c_str(), stdout);
    std::vector<wlfdump::Change> changes;
    int rc = wlfdump::replay(f, &changes);
    // Each logged piece's (time, delta, value, reason) list, by archive number.
    std::map<uint32_t, std::vector<wlfdump::Change>> by_archive;
    for (const wlfdump::Change &c : changes)
        by_archive[c.archive].push_back(c);
    for (auto &kv : by_archive) {
        printf("archive %u\n", kv.first);
        for (const wlfdump::Change &c : kv.second)
            printf("  %lld %d %llu %s\n", (long long)c.time, c.delta, (unsigned long long)c.value,
                   wlfCallbackReasonToString(c.reason));
    }
    if (rc) {
        fprintf(stderr, "%s\n", wlfErrorMsg());
        return 1;
    }
    wlfFileClose(f);
    return 0;
}
