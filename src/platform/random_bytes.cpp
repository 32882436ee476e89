#include "platform/random_bytes.h"

#include <cerrno>
#include <sys/random.h>

int plat_random_bytes(void *buf, size_t n)
{
    unsigned char *p = static_cast<unsigned char *>(buf);
    while (n) {
        ssize_t got = getrandom(p, n, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        p += got;
        n -= static_cast<size_t>(got);
    }
    return 0;
}
