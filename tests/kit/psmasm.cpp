// psmasm: assembles the text form of a design unit into its ".psm" code
// file, either to a named file (-o) or into a design library (--lib, or the
// source's .library line), where the unit's _info entry is written too.
// The --bad-* switches make faulty files for the loader's error paths.
#include "psm_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

static void usage()
{
    fprintf(stderr,
            "usage: psmasm [-o FILE | --lib DIR] [--big-endian] [--bad-tag N] [--bad-version N]\n"
            "              [--word-size N] [--product N] [--truncate N] [--const-size N]\n"
            "              [--line-items N] SOURCE\n");
    exit(2);
}

static long number_arg(int argc, char **argv, int *i)
{
    if (*i + 1 >= argc)
        usage();
    char *end;
    long v = strtol(argv[++*i], &end, 0);
    if (*end || v < 0)
        usage();
    return v;
}

int main(int argc, char **argv)
{
    const char *out = nullptr, *lib = nullptr, *source = nullptr;
    psm_bad_options bad;
    for (int i = 1; i < argc; i++) {
        const char *a = argv[i];
        if (!strcmp(a, "-o") && i + 1 < argc) out = argv[++i];
        else if (!strcmp(a, "--lib") && i + 1 < argc) lib = argv[++i];
        else if (!strcmp(a, "--big-endian")) bad.big_endian = 1;
        else if (!strcmp(a, "--bad-tag")) bad.tag = number_arg(argc, argv, &i);
        else if (!strcmp(a, "--bad-version")) bad.version = number_arg(argc, argv, &i);
        else if (!strcmp(a, "--word-size")) bad.word_size = number_arg(argc, argv, &i);
        else if (!strcmp(a, "--product")) bad.product = number_arg(argc, argv, &i);
        else if (!strcmp(a, "--truncate")) bad.truncate = number_arg(argc, argv, &i);
        else if (!strcmp(a, "--const-size")) bad.const_size = number_arg(argc, argv, &i);
        else if (!strcmp(a, "--line-items")) bad.line_items = number_arg(argc, argv, &i);
        else if (a[0] == '-' || source) usage();
        else source = a;
    }
    if (!source)
        usage();
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        fprintf(stderr, "psmasm: cannot read %s\n", source);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    psm_unit unit;
    std::string err;
    if (psm_assemble(text.str(), &unit, &err) != 0) {
        fprintf(stderr, "psmasm: %s: %s\n", source, err.c_str());
        return 1;
    }
    psm_apply_bad_options(&unit, bad);
    std::vector<uint8_t> bytes = psm_encode(unit, bad.truncate);
    if (out) {
        FILE *f = fopen(out, "wb");
        if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0) {
            fprintf(stderr, "psmasm: cannot write %s\n", out);
            return 1;
        }
        return 0;
    }
    std::string dir = lib ? lib : unit.library;
    if (dir.empty()) {
        fprintf(stderr, "psmasm: %s: no output file and no library\n", source);
        return 1;
    }
    if (psm_write_library(unit, dir, bytes, &err) != 0) {
        fprintf(stderr, "psmasm: %s\n", err.c_str());
        return 1;
    }
    return 0;
}
