/* Edge cases of the region and process routines, and every null-handle
 * line, from one initialisation routine. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "tvr.h"

/* Passing a null pointer to %s is undefined in C, so strings that may be null go through here
   before they are printed. */
static const char *text(const char *s) { return s ? s : "(null)"; }

static void body(void *param) { (void)param; }

/* A null region skips the name lookup and prints as "(null)", so failed lookups can be passed
   straight in. The full name belongs to the caller and is released here after printing. */
static void print_region(const char *what, tvrRegionIdT r)
{
    char *full = r ? tvr_GetRegionFullName(r) : NULL;
    tvr_PrintFormatted("%s: %s\n", what, text(full));
    tvr_TarokFree(full);
}

/* The sections depend on their order: the process made among the null-handle calls is reused under
   "processes", and region serves both as the start of the process walk and as the parent of the
   region created later. */
void cases_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)param, (void)generics, (void)ports;
    tvr_PrintMessage("-- null handles");
    tvr_FirstLowerRegion(NULL);
    tvr_HigherRegion(NULL);
    tvr_NextRegion(NULL);
    tvr_PrintFormatted("kind %d\n", tvr_GetRegionKind(NULL));
    tvr_GetRegionName(NULL);
    tvr_GetRegionFullName(NULL);
    tvr_GetRegionSourceName(NULL);
    tvr_ChangeRegionName(NULL, "x");
    tvr_FirstProcess(NULL);
    tvr_RestoreProcess(NULL, "p", body, NULL);
    tvr_Desensitize(NULL);
    tvr_ScheduleWakeup(NULL, 1);
    /* A live handle is needed from here on, so that the calls below can pass null for one argument
       at a time. */
    tvrProcessIdT p = tvr_CreateProcess("p", body, NULL);
    tvr_Sensitize(p, NULL, TVR_EVENT);
    tvr_Sensitize(NULL, NULL, TVR_EVENT);
    tvr_CreateProcess("q", NULL, NULL);
    tvr_CreateProcessWithPriority("q", NULL, NULL, 1);
    tvr_RestoreProcess(p, "p", NULL, NULL);
    tvr_PrintMessage(NULL);
    tvr_PrintFormatted(NULL);
    /* Silent nulls. */
    tvr_PrintFormatted("silent [%s][%s][%s][%s]\n", text(tvr_GetLibraryName(NULL)), text(tvr_GetPrimaryName(NULL)),
                       text(tvr_GetSecondaryName(NULL)), text(tvr_GetProcessName(NULL)));

    tvr_PrintMessage("-- processes");
    tvr_CreateProcessWithPriority("hi", body, NULL, 5);
    tvr_CreateProcessWithPriority("lo", body, NULL, -1);
    tvr_PrintFormatted("priority 4 %s\n", tvr_CreateProcessWithPriority("four", body, NULL, 4) ? "made" : "refused");
    /* "p" already names the process made above, so this asks for a duplicate. */
    tvr_PrintFormatted("same name %s\n", tvr_CreateProcess("p", body, NULL) ? "made" : "refused");
    tvr_PrintFormatted("unnamed %s\n", tvr_CreateProcess(NULL, body, NULL) ? "made" : "refused");
    /* The same handle is rebound twice, first under a name that differs only in case, then under
       its exact name. */
    tvr_RestoreProcess(p, "P", body, NULL);
    tvr_RestoreProcess(p, "p", body, NULL);
    int n = 0;
    for (tvrProcessIdT q = tvr_FirstProcess(region); q; q = tvr_NextProcess())
        n++;
    /* The loop ended on a null, so both of these calls ask for a process past the end of the walk. */
    tvr_PrintFormatted("processes %d, then %p %p\n", n, (void *)tvr_NextProcess(), (void *)tvr_NextProcess());

    tvr_PrintMessage("-- regions");
    print_region("top", tvr_GetTopRegion());
    tvr_PrintFormatted("higher of top %p\n", (void *)tvr_HigherRegion(tvr_GetTopRegion()));
    print_region("find /counter", tvr_FindRegion("/counter"));
    print_region("find counter", tvr_FindRegion("counter"));
    print_region("find /", tvr_FindRegion("/"));
    print_region("find /counter/clk", tvr_FindRegion("/counter/clk"));
    print_region("find /nosuch", tvr_FindRegion("/nosuch"));
    /* The scan takes the address of this pointer, so what it points to afterwards is printed too;
       it is set afresh before the second scan. */
    char *path = "/counter/clk";
    tvrRegionIdT s = tvr_ScanRegion(&path);
    print_region("scan /counter/clk", s);
    tvr_PrintFormatted("left [%s]\n", path);
    path = "nosuch/x";
    s = tvr_ScanRegion(&path);
    print_region("scan nosuch/x", s);
    tvr_PrintFormatted("left [%s]\n", path);
    tvrRegionIdT mine = tvr_CreateRegion(region, "MiXed");
    print_region("created", mine);
    /* The lookup spells the name in lower case and has /counter fixed in its path, so it relies on
       region being /counter. It must come before the rename. */
    print_region("find mixed", tvr_FindRegion("/counter/mixed"));
    tvr_ChangeRegionName(mine, "Renamed");
    tvr_PrintFormatted("renamed %s kind %d\n", text(tvr_GetRegionName(mine)), tvr_GetRegionKind(mine));
    print_region("calling", tvr_GetCallingRegion());
    print_region("current", tvr_GetCurrentRegion());
    tvr_PrintFormatted("generics of a foreign region %p\n", (void *)tvr_GetGenericList(mine));

    tvr_PrintMessage("-- messages and memory");
    char big[3000];
    /* Fills indexes 0 to 2998 and leaves the last byte for the terminator, giving a string of 2999
       characters. */
    memset(big, 'x', sizeof big - 1);
    big[sizeof big - 1] = 0;
    tvr_PrintFormatted("%s", big);
    tvr_PrintMessage("");
    tvr_PrintMessage("with newline\n");
    int *m = tvr_Malloc(64);
    /* Starts at 1 and is ANDed with each test, so a single nonzero element leaves it 0. The 16
       elements cover the 64 bytes when int has four. */
    int zero = 1;
    for (int i = 0; i < 16; i++)
        zero &= m[i] == 0;
    /* Written only after the zero check, as a marker that must survive growing the block from 64
       to 4096 bytes. */
    m[0] = 42;
    m = tvr_Realloc(m, 4096);
    tvr_PrintFormatted("malloc zeroed %d, realloc kept %d\n", zero, m[0]);
    tvr_Free(m);
    tvr_Free(NULL);
    tvr_PrintFormatted("now %d upper %d delta %d\n", tvr_Now(), tvr_NowUpper(), tvr_Delta());
}
