#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>

namespace fuzz {

namespace {

std::string dir;

int remove_entry(const char *path, const struct stat *, int, struct FTW *)
{
    remove(path);
    return 0;
}

// The directory and what the readers left in it go at the end of the
// run (each process of a forking run has its own).
void remove_scratch()
{
    if (!dir.empty())
        nftw(dir.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

} // namespace

// Under TMPDIR (scripts/fuzz points it at a folder of its own that it
// removes), else /tmp.
const char *scratch_dir()
{
    if (dir.empty()) {
        const char *tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tvr_fuzz_XXXXXX";
        if (!mkdtemp(pattern.data())) {
            perror("mkdtemp");
            abort();
        }
        dir = pattern;
        atexit(remove_scratch);
    }
    return dir.c_str();
}

} // namespace fuzz

// The readers' writers make their files durable; a scratch file needs no
// durability, and waiting for the disk on every case slows the run to the
// disk's pace.
extern "C" int fsync(int) { return 0; }
