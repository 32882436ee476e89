// wlfdump FILE: the tree of a log and its value changes, as text.
#include "wlf_dump.h"

#include "tkgui/wlf/wlf.h"

#include <cstdio>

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
    fputs(wlfdump::format(changes).c_str(), stdout);
    if (rc) {
        fprintf(stderr, "%s\n", wlfErrorMsg());
        return 1;
    }
    wlfFileClose(f);
    return 0;
}
