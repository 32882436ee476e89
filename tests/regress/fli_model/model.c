/* The foreign architecture of model (model_foreign.vhd): on each rising
 * clock edge it reads its inputs and drives its outputs through drivers of
 * its own. Built against tvr.h alone. */
#include <stdio.h>

#include "tvr.h"

typedef struct {
    tvrSignalIdT clk, rst, n, b, sl, v, r, r_a, cnt, q_in, q_tr, vo, bus_io;
    tvrDriverIdT cnt_d, q_in_d, q_tr_d, bus_d;
    tvrDriverIdT vo_d[4];
    int count;
} model_t;

/* Delays in resolution ticks (femtoseconds here). */
#define NS 1000000L

static void edge(void *param)
{
    model_t *m = param;
    if (tvr_GetSignalValue(m->clk) != 1)
        return;
    if (tvr_GetSignalValue(m->rst) == 1)
        m->count = 0;
    else
        m->count += (int)tvr_GetSignalValue(m->n) + (int)tvr_GetSignalValue(m->r_a);
    tvr_ScheduleDriver(m->cnt_d, m->count, 1 * NS, TVR_INERTIAL);
    if (tvr_GetSignalValue(m->b) == 1) {
        /* A pulse shorter than its delay: the second inertial transaction
         * removes the first, the transport ones are both kept. */
        tvr_ScheduleDriver(m->q_in_d, 1, 3 * NS, TVR_INERTIAL);
        tvr_ScheduleDriver(m->q_in_d, 0, 4 * NS, 2);   /* any mode but 1 is inertial */
        tvr_ScheduleDriver(m->q_tr_d, 1, 3 * NS, TVR_TRANSPORT);
        tvr_ScheduleDriver(m->q_tr_d, 0, 4 * NS, TVR_TRANSPORT);
    }
    /* vo is the reverse of v, element by element; values and element
     * drivers are in left-to-right order (vo(3) first). */
    unsigned char v[4];
    tvr_GetArraySignalValue(m->v, v);
    for (int i = 0; i < 4; i++)
        tvr_ScheduleDriver(m->vo_d[i], v[3 - i], 2 * NS, TVR_INERTIAL);
    tvr_ScheduleDriver(m->bus_d, tvr_GetSignalValue(m->sl), 1 * NS, TVR_INERTIAL);
}

void model_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)param;
    (void)generics;
    model_t *m = tvr_Malloc(sizeof *m);
    m->count = 0;
    m->clk = tvr_FindPort(ports, "CLK");
    m->rst = tvr_FindPort(ports, "rst");
    m->n = tvr_FindPort(ports, "n");
    m->b = tvr_FindPort(ports, "b");
    m->sl = tvr_FindPort(ports, "sl");
    m->v = tvr_FindPort(ports, "v");
    m->r = tvr_FindPort(ports, "r");
    tvrSignalIdT fields[2];
    tvr_GetSignalSubelements(m->r, fields);
    m->r_a = fields[0];
    m->cnt = tvr_FindPort(ports, "cnt");
    m->q_in = tvr_FindPort(ports, "q_in");
    m->q_tr = tvr_FindPort(ports, "q_tr");
    m->vo = tvr_FindPort(ports, "vo");
    m->bus_io = tvr_FindPort(ports, "bus_io");
    m->cnt_d = tvr_CreateDriver(m->cnt);
    m->q_in_d = tvr_CreateDriver(m->q_in);
    m->q_tr_d = tvr_CreateDriver(m->q_tr);
    m->bus_d = tvr_CreateDriver(m->bus_io);
    /* One vector driven through element drivers. */
    tvrDriverIdT vo_d = tvr_CreateDriver(m->vo);
    tvr_GetDriverSubelements(vo_d, m->vo_d);
    tvrProcessIdT p = tvr_CreateProcess("edge", edge, m);
    tvr_Sensitize(p, m->clk, TVR_EVENT);
    char name[64];
    tvr_PrintFormatted("model_init %s: r.b is %s, v has %d elements\n", tvr_GetRegionName(region),
                       tvr_GetSignalNameIndirect(fields[1], name, sizeof name),
                       tvr_TickLength(tvr_GetSignalType(m->v)));
}
