#include "platform/program_path.h"

#include <unistd.h>

int plat_program_path(char *buf, int size)
{
    if (size <= 1)
        return 0;
    ssize_t n = readlink("/proc/self/exe", buf, (size_t)size - 1);
    if (n <= 0 || n >= size - 1) {
        buf[0] = '\0';
        return 0;
    }
    buf[n] = '\0';
    return 1;
}
