/* A process body using doubles in SSE registers and aligned stack slots:
 * built -O2 -msse2, it faults unless it is called on a 16-byte aligned
 * stack. */
#include <emmintrin.h>
#include <stdint.h>

#include "tvr.h"

static tvrProcessIdT self;
static int runs;

/* 1 when an aligned local of this frame is on a 16-byte boundary, as the
 * compiler assumes it is. */
__attribute__((noinline)) static int aligned(void)
{
    __m128d probe = _mm_set1_pd(1.0);
    __asm__ volatile("" : "+m"(probe));
    return ((uintptr_t)&probe & 15) == 0;
}

/* Keeps the aligned store: the array's address escapes. */
__attribute__((noinline)) static void sink(double *p)
{
    __asm__ volatile("" : : "r"(p) : "memory");
}

__attribute__((noinline)) static double spin(double x)
{
    __m128d v[4];
    for (int i = 0; i < 4; i++)
        v[i] = _mm_set_pd(x + i, x * i);
    __m128d s = _mm_add_pd(_mm_mul_pd(v[0], v[1]), _mm_mul_pd(v[2], v[3]));
    double out[2] __attribute__((aligned(16)));
    _mm_store_pd(out, s);
    sink(out);
    return out[0] + out[1];
}

static void body(void *param)
{
    double *acc = (double *)param;
    *acc += spin(1.5 + runs);
    runs++;
    tvr_PrintFormatted("sse run %d sum %.3f aligned %d\n", runs, *acc, aligned());
    if (runs < 3)
        tvr_ScheduleWakeup(self, 10);
}

static double total;

void sse_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region, (void)param, (void)generics, (void)ports;
    double d = spin(0.5);
    tvr_PrintFormatted("sse init %.3f aligned %d\n", d, aligned());
    self = tvr_CreateProcess("sse", body, &total);
}
