/* A foreign resolution function: the "or" of its values, printing the
 * region the kernel calls it for. */
#include "tvr.h"

int res_or(tvrTypeIdT type, const unsigned char *values)
{
    char text[33];
    int n = tvr_TickLength(type), r = 0, i;
    for (i = 0; i < n && i < 32; i++) {
        text[i] = (char)('0' + values[i]);
        r |= values[i];
    }
    text[i] = 0;
    char *region = tvr_GetRegionFullName(tvr_GetCallingRegion());
    tvr_PrintFormatted("res_or region=%s values=%s -> %d at %d\n", region ? region : "(null)", text, r, tvr_Now());
    tvr_TarokFree(region);
    return r;
}
