/* Deposits and value texts from C: at tick 10 rows 0 and 2 of an array of
 * rows change and row 1 keeps its value, which processes sensitive to each
 * row and to each bit of row 0 show; at tick 20 an undriven integer gets
 * an input value; at tick 25 time and physical values go to text and back
 * and the signals take the values read. */
#include <stdio.h>
#include <string.h>

#include "tvr.h"

static tvrSignalIdT mem, inp, t, d;
static tvrProcessIdT self;
static int row_numbers[3] = {0, 1, 2};
static tvrSignalIdT rows_of_mem[3];

static void row_event(void *p)
{
    int n = *(int *)p;
    char bits[4];
    tvr_GetArraySignalValue(rows_of_mem[n], bits);
    tvr_PrintFormatted("row %d event at %d: %d%d%d%d\n", n, tvr_Now(), bits[0], bits[1], bits[2], bits[3]);
}

static void round_trip(const char *what, tvrSignalIdT s, const char *text)
{
    tvrTypeIdT type = tvr_GetSignalType(s);
    long long value = 0;
    if (tvr_GetTypeKind(type) == TVR_TYPE_TIME)
        tvr_GetArraySignalValue(s, &value);
    else
        value = tvr_GetSignalValue(s);
    tvr_PrintFormatted("%s image [%s]\n", what, tvr_SignalImage(s));
    long long scanned = 0;
    int status = tvr_ScanValue(&scanned, type, (char *)text);
    tvr_PrintFormatted("%s scan [%s] status=%d value=%lld\n", what, text, status, scanned);
    char kept[64];
    snprintf(kept, sizeof kept, "%s", tvr_Image(&scanned, type));
    tvr_PrintFormatted("%s image of scanned [%s]\n", what, kept);
    long long back = 0;
    status = tvr_ScanValue(&back, type, kept);
    tvr_PrintFormatted("%s back status=%d equal=%d\n", what, status, back == scanned);
    /* The signal takes the scanned value. */
    if (tvr_GetTypeKind(type) == TVR_TYPE_TIME)
        tvr_SetSignalValue(s, (long)&scanned);
    else
        tvr_SetSignalValue(s, (long)scanned);
    long long untouched = 5;
    status = tvr_ScanValue(&untouched, type, "bogus");
    tvr_PrintFormatted("%s before %lld; bad text status=%d untouched=%lld\n", what, value, status, untouched);
}

static int bit_numbers[4] = {0, 1, 2, 3};
static void bit_event(void *p) { tvr_PrintFormatted("row 0 bit %d event at %d\n", *(int *)p, tvr_Now()); }

static void at_times(void *p)
{
    (void)p;
    if (tvr_Now() == 10) {
        char rows[12];
        tvr_GetArraySignalValue(mem, rows);
        /* bit values are bytes 0 and 1; row 0 becomes 0101, row 2 1111. */
        rows[1] = rows[3] = 1;
        memset(rows + 8, 1, 4);
        tvr_SetSignalValue(mem, (long)rows);
        tvr_ScheduleWakeup(self, 10);
    } else if (tvr_Now() == 20) {
        tvr_SetInputValue(inp, 7);
        tvr_ScheduleWakeup(self, 5);
    } else if (tvr_Now() == 25) {
        round_trip("time", t, "25 ns");
        round_trip("dist", d, "40 mm");
    }
}

/* Registered during elaboration: called at its end with the region that
 * became current. */
static void env_cb(void *p, void *region)
{
    (void)p;
    char *full = region ? tvr_GetRegionFullName(region) : NULL;
    tvr_PrintFormatted("environment %s\n", full ? full : "(null)");
    tvr_TarokFree(full);
}

void poke_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)param;
    (void)generics;
    (void)ports;
    mem = tvr_FindSignal("/vtop/mem");
    inp = tvr_FindSignal("/vtop/inp");
    t = tvr_FindSignal("/vtop/t");
    d = tvr_FindSignal("/vtop/d");
    tvr_AddEnvCB(env_cb, NULL);
    self = tvr_CreateProcess("poker", at_times, NULL);
    tvrSignalIdT *elements = tvr_GetSignalSubelements(mem, NULL);
    for (int i = 0; i < 3 && elements; i++) {
        char name[16];
        snprintf(name, sizeof name, "row%d", i);
        rows_of_mem[i] = elements[i];
        tvrProcessIdT p = tvr_CreateProcess(name, row_event, &row_numbers[i]);
        tvr_Sensitize(p, elements[i], TVR_EVENT);
    }
    tvr_TarokFree(elements);
    /* And on each bit of row 0. */
    tvrSignalIdT *bits = tvr_GetSignalSubelements(rows_of_mem[0], NULL);
    for (int b = 0; b < 4 && bits; b++) {
        tvrProcessIdT q = tvr_CreateProcess(NULL, bit_event, &bit_numbers[b]);
        tvr_Sensitize(q, bits[b], TVR_EVENT);
    }
    tvr_TarokFree(bits);
    tvr_ScheduleWakeup(self, 10);
}
