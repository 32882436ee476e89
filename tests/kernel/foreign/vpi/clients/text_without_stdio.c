/* A client that formats its text with sprintf without including
 * <stdio.h> itself: it counts on vpi_user.h for the standard input and
 * output declarations, as clients written for other simulators do. */
#include "vpi_user.h"

void show_size(vpiHandle h)
{
    char text[64];
    sprintf(text, "%d bits", (int)vpi_get(vpiSize, h));
    vpi_printf("%s\n", text);
}
