// Library "_info" files: an arbitrary file is read; what reads is written
// back and read again, and the second read must give the same text.
#include "fuzz_input.h"
#include "shared/libdir/lib_dir.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string slurp(const std::string &path)
{
    std::string text;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    fclose(f);
    return text;
}

void spit(const std::string &path, const uint8_t *data, size_t size)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        abort();
    if (size && fwrite(data, 1, size, f) != size)
        abort();
    fclose(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string dir = fuzz::scratch_dir();
    std::string info = dir + "/_info";
    spit(info, data, size);
    lib_dir *lib = lib_read_info(dir.c_str());
    if (lib && lib_write_info(lib) == 0) {
        std::string once = slurp(info);
        lib_release_all();
        lib = lib_read_info(dir.c_str());
        if (!lib || lib_write_info(lib) != 0 || slurp(info) != once) {
            fprintf(stderr, "_info text changes on a second round trip\n");
            abort();
        }
    }
    lib_release_all();
    return 0;
}
