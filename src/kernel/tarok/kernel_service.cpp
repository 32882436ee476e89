// The service routine: lets Tcl and the shell's link run while the kernel
// is busy, and takes up interrupts and transcript reopen requests.
#include "kernel/tarok/kernel_main.h"

#include <tcl.h>

int service_active = 0;
int service_mark = 0;
int interrupt_count = 0;
int break_request = 0;

int kernel_service()
{
    if (service_active)
        return 1;
    service_active = 1;
    while (Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT)) {
    }
    interrupt_count = 0;
    transcript_flush_limit();
    if (transcript_overflow)
        reopen_transcript();
    service_active = 0;
    if (service_mark)
        service_hook_no_op();
    return 1;
}

int kernel_service_event()
{
    int rc = kernel_service();
    service_hook_no_op();
    service_mark = 1;
    return rc;
}

int kernel_service_idle()
{
    if (service_mark) {
        gui_hook_no_op();
        service_mark = 0;
        interrupt_count = 0;
    }
    return kernel_service();
}
