// Demonstration of what the suite runs today.
#include "shared/messages.h"

#include <cstdio>

int main()
{
    out_printf("# Demonstration\n");
    rt_report(SEV_NOTE, "%s", "report hook of the shared library");
    return 0;
}
