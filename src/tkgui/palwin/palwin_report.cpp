// The shell's body of the shared code's report hook.
#include "shared/base/messages.h"
#include "tkgui/palwin/gui_report.h"

int rt_report(int severity, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int status = gui_vreport(severity, fmt, ap);
    va_end(ap);
    return status;
}
