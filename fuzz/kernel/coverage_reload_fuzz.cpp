// Coverage report files read back: an arbitrary file reloaded (the first
// byte chooses -keep), with no unit loaded, so that every line row goes to
// the extra files; the report of what was read, then the clear.
#include "fuzz_input.h"
#include "kernel/commands/coverage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    std::string path = std::string(fuzz::scratch_dir()) + "/coverage.txt";
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        abort();
    if (size > 1 && fwrite(data + 1, 1, size - 1, f) != size - 1)
        abort();
    fclose(f);
    if (coverage_reload(path.c_str(), data[0] & 1) < 0)
        abort();
    FILE *out = fopen("/dev/null", "w");
    coverage_report_write(out, 1);
    fclose(out);
    coverage_clear();
    return 0;
}
