/* A cosimulation host linked with libtarok.so: it starts the kernel with the
 * words it is given (an SDF request among them), elaborates the load cell
 * of tests/regress/vl_sdf_mitd as u under a region of its own, Host, and
 * shuts the kernel down. The annotation runs at the end of the
 * elaboration, with the host's region as the file's scope. */
#include "tvr.h"

int tvr_main(int argc, char **argv);

int main(int argc, char **argv)
{
    char *words[16];
    int n = 0;
    words[n++] = "tarok";
    for (int i = 1; i < argc && n < 15; i++)
        words[n++] = argv[i];
    words[n] = 0;
    tvr_PrintFormatted("host tvr_main %d\n", tvr_main(n, words));
    tvr_PrintFormatted("host begin %d\n", tvr_BeginElab());
    tvrRegionIdT host = tvr_CreateRegion(0, "Host");
    tvr_PrintFormatted("host load %s\n", tvr_LoadRegion("work", "load", 0, host, "u") ? "made" : "none");
    tvr_PrintFormatted("host end %d\n", tvr_EndElab());
    tvr_ShutDown();
    return 0;
}
