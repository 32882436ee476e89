/* A client written for a later VPI: it frees handles with
 * vpi_release_handle, a routine this kernel does not have. */
#include "vpi_user.h"

void walk(void)
{
    vpiHandle it = vpi_iterate(vpiModule, NULL);
    vpiHandle m;
    while ((m = vpi_scan(it)) != NULL) {
        vpi_printf("%s\n", vpi_get_str(vpiFullName, m));
        vpi_release_handle(m);
    }
}
