#include "platform/fd_ready.h"

#include <poll.h>

int plat_fd_readable(int fd)
{
    if (fd < 0)
        return 0;
    pollfd p{};
    p.fd = fd;
    p.events = POLLIN;
    return poll(&p, 1, 0) > 0 ? 1 : 0;
}
