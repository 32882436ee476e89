/* A C program over libnarv through wlf.h alone: the file information and
 * the end of a log, then the open's error for a missing file.
 *   wlf_c_client LOG MISSING */
#include "tkgui/wlf/wlf.h"

#include <stdio.h>

int main(int argc, char **argv)
{
    WlfFileInfo info;
    WlfTime64 end;
    WlfFileId f;
    int rc;
    if (argc != 3)
        return 2;
    f = wlfFileOpen(argv[1], "c");
    if (!f) {
        printf("open: %d %s\n", wlfErrorNum(), wlfErrorMsg());
        return 1;
    }
    if (wlfFileInfo(f, &info) != 0 || wlfFileEndTime(f, &end) != 0)
        return 1;
    printf("signals %d end %lld.%u version %s/%s\n", (int)info.num_sigs, (long long)end, info.end_delta,
           info.lib_version, info.file_version);
    rc = wlfFileClose(f);
    printf("close %d open %d\n", rc, wlfFileGetOpenCount());
    if (wlfFileOpen(argv[2], "m"))
        return 1;
    printf("missing: %d %s\n", wlfErrorNum(), wlfErrorMsg());
    return 0;
}
