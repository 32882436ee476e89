#include "platform/temp_name.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int plat_temp_file_name(const char *prefix, char *buf, int size)
{
    const char *dir = getenv("TMPDIR");
    if (!dir || !*dir)
        dir = "/tmp";
    int n = snprintf(buf, size, "%s/%sXXXXXX", dir, prefix);
    if (n < 0 || n >= size)
        return 0;
    // mkstemp makes the file itself, so no other process can take the name
    // between choosing it and opening it.
    int fd = mkstemp(buf);
    if (fd < 0)
        return 0;
    close(fd);
    return 1;
}
