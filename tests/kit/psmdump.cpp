// psmdump: prints a ".psm" code file in the text form that psmasm reads.
// --kind names the unit kind (it decides the default format word);
// --unit also prints the unit's .unit line.
#include "psm_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

static void usage()
{
    fprintf(stderr, "usage: psmdump [--kind K | --unit K PRIMARY [SECONDARY]] FILE.psm\n");
    exit(2);
}

int main(int argc, char **argv)
{
    int kind = 0;
    std::string primary, secondary;
    const char *file = nullptr;
    for (int i = 1; i < argc; i++) {
        if (!strcmp(argv[i], "--kind") && i + 1 < argc && strlen(argv[i + 1]) == 1) {
            kind = argv[++i][0];
        } else if (!strcmp(argv[i], "--unit") && i + 2 < argc && strlen(argv[i + 1]) == 1) {
            kind = argv[++i][0];
            primary = argv[++i];
            if (strchr("ABqu", kind)) {
                if (i + 1 >= argc)
                    usage();
                secondary = argv[++i];
            }
        } else if (argv[i][0] == '-' || file) {
            usage();
        } else {
            file = argv[i];
        }
    }
    if (!file)
        usage();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fprintf(stderr, "psmdump: cannot read %s\n", file);
        return 1;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string out, err;
    if (psm_dump(bytes.data(), bytes.size(), kind, primary, secondary, &out, &err) != 0) {
        fprintf(stderr, "psmdump: %s: %s\n", file, err.c_str());
        return 1;
    }
    fputs(out.c_str(), stdout);
    return 0;
}
