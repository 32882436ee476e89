#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const char *scratch_dir()
{
    static char dir[64];
    if (!dir[0]) {
        snprintf(dir, sizeof dir, "/tmp/tvr_fuzz_XXXXXX");
        if (!mkdtemp(dir)) {
            perror("mkdtemp");
            abort();
        }
    }
    return dir;
}

} // namespace fuzz
