// Initialisation files: an arbitrary file is chosen as the one in use and
// every kernel variable is read from it; then one variable is set in it
// and read back.
#include "fuzz_input.h"
#include "kernel/load/libmap/ini_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = std::string(fuzz::scratch_dir()) + "/fuzz.ini";
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        abort();
    if (size && fwrite(data, 1, size, f) != size)
        abort();
    fclose(f);
    if (ini_file_set(path.c_str()) != 1)
        return 0;
    for (int i = 0; i < ini_tarok_key_count; i++) {
        const ini_key &k = ini_tarok_keys[i];
        if (k.kind == INI_INTEGER) {
            ini_read_int(k.name, 0);
        } else {
            std::vector<char> buf(k.size > 0 ? k.size : 256);
            ini_read_string(k.name, k.default_text, buf.data(), (int)buf.size());
        }
    }
    ini_read_real("Resolution", 1.0);
    char buf[256];
    ini_read_variable("library", "work", "", buf, sizeof buf, nullptr);
    if (ini_write_int("IterationLimit", 77) == 0 && ini_read_int("IterationLimit", 0) != 77) {
        fprintf(stderr, "a variable set is not read back\n");
        abort();
    }
    ini_file_forget();
    return 0;
}
