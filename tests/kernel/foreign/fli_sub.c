/* A foreign procedure called from compiled code with two integers; it
 * tells whether its stack is aligned as a C compiler assumes. */
#include <emmintrin.h>
#include <stdint.h>

#include "tvr.h"

__attribute__((noinline)) static int aligned(void)
{
    __m128d probe = _mm_set1_pd(1.0);
    __asm__ volatile("" : "+m"(probe));
    return ((uintptr_t)&probe & 15) == 0;
}

void sub_add(int a, int b)
{
    tvr_PrintFormatted("sub_add(%d, %d) = %d at %d aligned %d\n", a, b, a + b, tvr_Now(), aligned());
}
