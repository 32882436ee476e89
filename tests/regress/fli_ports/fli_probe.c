/* The foreign probe of fli_ports: it walks the two-level port map from C,
 * drives the bus through its port, asks what the bus's drivers drive,
 * watches an open inout port, creates signals of its own types in a
 * foreign region, and reads, splits and writes a VHDL process's variables.
 * Built against tvr.h alone. */
#include <stdio.h>
#include <string.h>

#include "tvr.h"

static const char *text(const char *s) { return s ? s : "(null)"; }

/* Resolution ticks (femtoseconds) of a nanosecond. */
#define NS 1000000L

static tvrSignalIdT bus_p, bus_top, made_int, made_vec;
static tvrRegionIdT made;
static tvrTypeIdT small;
static tvrDriverIdT bus_d;
static tvrProcessIdT self;
static int step;

static void show_drivers(const char *when)
{
    unsigned int n = 0;
    char *values = tvr_GetDriverValues(bus_top, &n);
    tvr_PrintFormatted("%s: %u driver values:", when, n);
    for (unsigned int i = 0; i < n; i++)
        tvr_PrintFormatted(" %d", values[i]);
    tvr_PrintFormatted("\n");
    char **names = tvr_GetDriverNames(bus_top, &n);
    tvr_PrintFormatted("%s: %u driver names:", when, n);
    for (unsigned int i = 0; i < n; i++)
        tvr_PrintFormatted(" %s", names[i]);
    tvr_PrintFormatted("\n");
    tvr_PrintFormatted("%s: driven value in the region %ld, bus %s\n", when, tvr_GetDrivenValue(bus_top),
                       tvr_SignalImage(bus_top));
}

static void io_active(void *param)
{
    tvr_PrintFormatted("io active (%s) at %d\n", (const char *)param, tvr_Now());
}

static void ports_of(tvrSignalIdT s, const char *what)
{
    tvrSignalIdT *driving = tvr_GetDrivingPorts(s);
    tvrSignalIdT *reading = tvr_GetReadingPorts(s);
    tvr_PrintFormatted("%s %s: driving", what, tvr_GetSignalName(s));
    for (int i = 0; driving && driving[i]; i++) {
        char *r = tvr_GetRegionFullName(tvr_GetSignalRegion(driving[i]));
        tvr_PrintFormatted(" %s/%s", r, tvr_GetSignalName(driving[i]));
        tvr_TarokFree(r);
    }
    tvr_PrintFormatted(", reading");
    for (int i = 0; reading && reading[i]; i++) {
        char *r = tvr_GetRegionFullName(tvr_GetSignalRegion(reading[i]));
        tvr_PrintFormatted(" %s/%s", r, tvr_GetSignalName(reading[i]));
        tvr_TarokFree(r);
    }
    tvr_PrintFormatted("\n");
    tvr_TarokFree(driving);
    tvr_TarokFree(reading);
}

static void variables(void)
{
    tvrVariableIdT count = tvr_FindVar("/ptop/counter/Count");
    tvrVariableIdT vec = tvr_FindVar("/ptop/counter/vec");
    /* Images are the kernel's one buffer: each is printed before the next. */
    tvr_PrintFormatted("var %s = %ld (%s)", text(tvr_GetVarName(count)), tvr_GetVarValue(count),
                       text(tvr_GetVarImageById(count)));
    tvr_PrintFormatted(", %s = %s", text(tvr_GetVarName(vec)), text(tvr_Image1(vec)));
    tvr_PrintFormatted(" by path %s\n", text(tvr_GetVarImage("/ptop/counter/vec")));
    tvr_SetVarValue(count, tvr_GetVarValue(count) + 5);
    int *address = tvr_GetVarAddr("/ptop/counter/count");
    if (address)
        *address += 5;
    tvrVariableIdT elements[4], again[4];
    tvr_GetVarSubelements(vec, elements);
    tvr_GetVarSubelements(vec, again);
    tvr_PrintFormatted("vec elements %s %s, the same twice %d\n", text(tvr_GetVarName(elements[0])),
                       text(tvr_GetVarName(elements[3])), memcmp(elements, again, sizeof elements) == 0);
    tvr_SetVarValue(elements[0], 1);
    /* Its own storage: a write through it changes the variable. */
    unsigned char *own = tvr_GetArrayVarValue(vec, NULL);
    if (own)
        own[3] = 0;
    for (tvrVariableIdT v = tvr_FirstVar(tvr_FirstProcess(tvr_FindRegion("/ptop"))); v; v = tvr_NextVar())
        tvr_PrintFormatted("first process var %s kind %d\n", text(tvr_GetVarName(v)), tvr_GetTypeKind(tvr_GetVarType(v)));
}

static void run(void *param)
{
    (void)param;
    step++;
    tvr_PrintFormatted("probe run %d at %d ns\n", step, tvr_Now() / (int)NS);
    if (step == 1) {
        /* Before the drivers change: the bus as elaboration left it. */
        show_drivers("start");
        tvr_ScheduleWakeup(self, 7 * NS);
    } else if (step == 2) {
        show_drivers("7 ns");
        tvr_PrintFormatted("driving value %ld\n", tvr_GetDrivingValue(bus_top));
        /* From now on the probe's own process owns its driver. */
        tvr_SetDriverOwner(bus_d, self);
        variables();
        tvr_ScheduleDriver(bus_d, 2, 5 * NS, TVR_INERTIAL);   /* '0' from 12 ns */
        tvr_SetSignalValue(made_int, 7);
        unsigned char v[4] = {0, 1, 2, 1};
        tvr_SetSignalValue(made_vec, (long)v);
        tvr_ScheduleWakeup(self, 8 * NS);
    } else if (step == 3) {
        show_drivers("15 ns");
        tvr_PrintFormatted("made %s = %s", tvr_GetSignalName(made_int), tvr_SignalImage(made_int));
        tvr_PrintFormatted(", %s = %s\n", tvr_GetSignalName(made_vec), tvr_SignalImage(made_vec));
        /* The force and noforce commands of this kernel. */
        tvr_PrintFormatted("force %d\n", tvr_ForceSignal(bus_top, "1", -1, 0, -1, -1));
        tvr_PrintFormatted("force type 4: %d\n", tvr_ForceSignal(bus_top, "1", -1, 4, -1, -1));
        tvr_PrintFormatted("release %d\n", tvr_ReleaseSignal(bus_top));
        /* The signals the drivers command reaches that drive or are
         * deposited: the bus and the ports below it. */
        tvrSignalIdT *driving = tvr_GetDrivingSignals("/ptop/bus_s");
        tvr_PrintFormatted("driving signals:");
        for (int i = 0; driving && driving[i]; i++) {
            char *region = tvr_GetRegionFullName(tvr_GetSignalRegion(driving[i]));
            tvr_PrintFormatted(" %s/%s", region, tvr_GetSignalName(driving[i]));
            tvr_TarokFree(region);
        }
        tvr_PrintFormatted("%s\n", driving ? "" : " none");
        tvr_TarokFree(driving);
        tvr_PrintFormatted("driving signals of a variable: %s\n",
                           tvr_GetDrivingSignals("/ptop/counter/count") ? "found" : "none");
        /* Made while the simulation runs: the shell is told and answers. */
        tvrSignalIdT late = tvr_CreateSignal("late", made, small);
        tvr_PrintFormatted("late signal %s = %s\n", tvr_GetSignalName(late), tvr_SignalImage(late));
    }
}

static void null_handles(void)
{
    unsigned int n;
    tvr_GetSignalName(NULL);
    tvr_GetSignalValue(NULL);
    tvr_GetArraySignalValue(NULL, NULL);
    tvr_SetSignalValue(NULL, 0);
    tvr_SetInputValue(NULL, 0);
    tvr_GetSignalSubelements(NULL, NULL);
    tvr_GetSignalType(NULL);
    tvr_GetSignalRegion(NULL);
    tvr_GetSignalMode(NULL);
    tvr_GetSignalNameIndirect(NULL, NULL, 0);
    tvr_PrintFormatted("image of null %s\n", tvr_SignalImage(NULL));
    tvr_FirstSignal(NULL);
    tvr_GetDrivingPorts(NULL);
    tvr_GetReadingPorts(NULL);
    tvr_GetDriverValues(NULL, &n);
    tvr_GetDriverNames(NULL, &n);
    tvr_PrintFormatted("driven value of null %ld\n", tvr_GetDrivenValue(NULL));
    tvr_AddIOActiveCB(NULL, io_active, NULL);
    tvr_GetDrivingSignals(NULL);
    tvr_ForceSignal(NULL, "1", 0, 0, -1, -1);
    tvr_ReleaseSignal(NULL);
    tvr_PortIsConnected(NULL);
    tvr_CreateSignal("x", NULL, NULL);
    tvr_CreateSignal("x", tvr_GetTopRegion(), NULL);
    tvr_ConnectVerilogPort(NULL, NULL);
    tvr_CreateDriver(NULL);
    tvr_FindDriver(NULL);
    tvr_GetDriverSubelements(NULL, NULL);
    tvr_ScheduleDriver(NULL, 0, 0, 0);
    tvr_SetDriverOwner(NULL, NULL);
    tvr_SetDriverOwner(NULL, self);
    tvr_FindVar(NULL);
    tvr_GetVarAddr(NULL);
    tvr_GetVarImage(NULL);
    tvr_FirstVar(NULL);
    tvr_GetVarName(NULL);
    tvr_GetVarValue(NULL);
    tvr_GetArrayVarValue(NULL, NULL);
    tvr_GetVarSubelements(NULL, NULL);
    tvr_GetVarType(NULL);
    tvr_GetVarImageById(NULL);
    tvr_SetVarValue(NULL, 0);
    tvr_GetTypeKind(NULL);
    tvr_TickLength(NULL);
    tvr_GetEnumValues(NULL);
    tvr_Image(NULL, NULL);
}

static void types_and_text(tvrTypeIdT logic)
{
    tvrTypeIdT down = tvr_CreateScalarType(7, 0);
    tvrTypeIdT up = tvr_CreateScalarType(10, 20);
    tvr_PrintFormatted("scalar 7 downto 0: length %d dir %d; 10 to 20: length %d dir %d low %d high %d\n",
                       tvr_TickLength(down), tvr_TickDir(down), tvr_TickLength(up), tvr_TickDir(up),
                       tvr_TickLow(up), tvr_TickHigh(up));
    tvrTypeIdT made_row = tvr_GetSignalType(made_vec);
    tvrSignalIdT *cells = tvr_GetSignalSubelements(made_vec, NULL);
    tvr_PrintFormatted("row type: left %d right %d, element type the letters %d %d, no physical units %d\n",
                       tvr_TickLeft(made_row), tvr_TickRight(made_row),
                       tvr_GetArrayElementType(made_row) == tvr_GetSignalType(cells[0]),
                       tvr_ElementType(made_row) == tvr_GetArrayElementType(made_row),
                       tvr_GetPhysicalData(made_row) == NULL);
    tvr_TarokFree(cells);
    char **lits = tvr_GetEnumValues(logic);
    tvr_PrintFormatted("std_logic: kind %d, %d literals, first %s last %s\n", tvr_GetTypeKind(logic),
                       tvr_TickLength(logic), lits[0], lits[8]);
    int i = 0;
    tvr_PrintFormatted("scan 42: %d", tvr_ScanValue(&i, up, "42"));
    tvr_PrintFormatted(" -> %d image %s\n", i, tvr_Image(&i, up));
    tvr_PrintFormatted("scan zz: %d, unchanged %d\n", tvr_ScanValue(&i, up, "zz"), i);
    char big[1100];
    memset(big, '1', sizeof big - 1);
    big[sizeof big - 1] = 0;
    tvr_PrintFormatted("scan of 1099 characters: %d, unchanged %d\n", tvr_ScanValue(&i, up, big), i);
    /* 9 stands for the time type; 3 ns in femtoseconds. */
    tvrTime64T t = {3000000, 0};
    tvr_PrintFormatted("time image %s\n", text(tvr_Image(&t, (tvrTypeIdT)9)));
    unsigned char x = 0;
    tvr_ScanValue(&x, logic, "'H'");
    tvr_PrintFormatted("scan 'H': %d image %s\n", x, tvr_Image(&x, logic));
    double r = 0;
    tvrTypeIdT real = tvr_CreateRealType();
    tvr_ScanValue(&r, real, "2.5");
    tvr_PrintFormatted("real kind %d length %d: %.2f image %s\n", tvr_GetTypeKind(real), tvr_TickLength(real), r,
                       tvr_Image(&r, real));
}

void probe_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)param;
    /* The instance's generics: its own values, or the defaults. */
    for (tvrInterfaceListT *g = generics; g; g = g->nxt) {
        if (tvr_GetTypeKind(g->type) == TVR_TYPE_TIME)
            tvr_PrintFormatted("generic %s = %s\n", g->name, tvr_Image(&g->u.generic_value_time, (tvrTypeIdT)9));
        else
            tvr_PrintFormatted("generic %s = %d (kind %d)\n", g->name, g->u.generic_value, tvr_GetTypeKind(g->type));
    }
    bus_p = tvr_FindPort(ports, "BUS_P");
    tvr_FindPort(ports, "nothing");
    char *full = tvr_GetRegionFullName(region);
    tvr_PrintFormatted("probe_init %s: port %s mode %d type kind %d\n", full, tvr_GetSignalName(bus_p),
                       tvr_GetSignalMode(bus_p), tvr_GetTypeKind(tvr_GetSignalType(bus_p)));
    tvr_TarokFree(full);
    bus_top = tvr_FindSignal("/ptop/bus_s");
    tvr_PrintFormatted("found /ptop/bus_s: %s, again: %s\n", bus_top ? tvr_GetSignalName(bus_top) : "no",
                       tvr_FindSignal(NULL) ? "yes" : "no");
    for (tvrSignalIdT s = tvr_FirstSignal(tvr_FindRegion("/ptop")); s; s = tvr_NextSignal())
        tvr_PrintFormatted("top signal %s\n", tvr_GetSignalName(s));
    ports_of(bus_top, "top");
    ports_of(tvr_FindSignal("/ptop/u_mid/y"), "mid");
    tvrSignalIdT io = tvr_FindSignal("/ptop/u_mid/u_in/io");
    tvr_AddIOActiveCB(io, io_active, "inner io");
    tvr_AddIOActiveCB(io, io_active, "again");
    tvr_AddIOActiveCB(bus_top, io_active, "not inout");
    self = tvr_CreateProcess("watch", run, NULL);
    bus_d = tvr_CreateDriver(bus_p);
    tvr_PrintFormatted("driver found on the port: %s\n", tvr_FindDriver(bus_p) ? "yes" : "no");

    /* Signals of its own types in a region of its own. */
    made = tvr_CreateRegion(region, "made");
    small = tvr_CreateScalarType(0, 9);
    char *abc[] = {"A", "B", "C"};
    tvrTypeIdT letters = tvr_CreateEnumType(1, 3, abc);
    tvrTypeIdT row = tvr_CreateArrayType(0, 3, letters);
    made_int = tvr_CreateSignal("Small_Count", made, small);
    made_vec = tvr_CreateSignal("row", made, row);
    char *mf = tvr_GetRegionFullName(tvr_GetSignalRegion(made_int));
    tvr_PrintFormatted("made %s/%s = %s", mf, tvr_GetSignalName(made_int), tvr_SignalImage(made_int));
    tvr_PrintFormatted(" and %s = %s\n", tvr_GetSignalName(made_vec), tvr_SignalImage(made_vec));
    tvr_TarokFree(mf);
    char name[3];
    tvrSignalIdT rows[4];
    tvr_GetSignalSubelements(made_vec, rows);
    char longer[64];
    tvr_PrintFormatted("indirect names: %s, %s\n", tvr_GetSignalNameIndirect(rows[2], longer, sizeof longer),
                       tvr_GetSignalNameIndirect(rows[2], name, sizeof name));
    /* A record with an array field: one handle per field, the array
     * field a signal of its own whose parent is the record. */
    tvrSignalIdT rec = tvr_FindSignal("/ptop/rec_s");
    tvrSignalIdT fields[2], bits[2];
    tvr_GetSignalSubelements(rec, fields);
    tvr_GetSignalSubelements(fields[1], bits);
    tvr_PrintFormatted("record fields %s and %s (parent is the record %d, kind %d), ",
                       tvr_GetSignalNameIndirect(fields[0], longer, sizeof longer),
                       tvr_GetSignalNameIndirect(fields[1], longer + 32, 32), tvr_GetParentSignal(fields[1]) == rec,
                       tvr_GetTypeKind(tvr_GetSignalType(fields[1])));
    tvr_PrintFormatted("%s = %ld\n", tvr_GetSignalNameIndirect(bits[0], longer, sizeof longer),
                       tvr_GetSignalValue(bits[0]));
    tvrSignalIdT again[2];
    tvr_GetSignalSubelements(rec, again);
    tvr_PrintFormatted("the same field handles twice %d\n", again[1] == fields[1]);
    /* A record deposit changes nothing and says nothing. */
    tvr_SetSignalValue(rec, 0);
    tvr_PrintFormatted("record after a deposit %s\n", tvr_SignalImage(rec));
    tvr_PrintFormatted("sub-elements of a scalar driver: %s\n", tvr_GetDriverSubelements(bus_d, NULL) ? "some" : "none");
    types_and_text(tvr_GetSignalType(bus_p));
    null_handles();
}

/* A second foreign architecture: two drivers in its region share one
 * owner process, which is not the first region's. */
void probe2_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)param;
    (void)generics;
    tvr_CreateDriver(tvr_FindPort(ports, "a"));
    tvr_CreateDriver(tvr_FindPort(ports, "b"));
    for (tvrProcessIdT p = tvr_FirstProcess(region); p; p = tvr_NextProcess())
        tvr_PrintFormatted("probe2 process %s\n", tvr_GetProcessName(p));
}
