/* A foreign procedure called from compiled code with two integers. */
#include "tvr.h"

void sub_add(int a, int b)
{
    tvr_PrintFormatted("sub_add(%d, %d) = %d at %d\n", a, b, a + b, tvr_Now());
}
