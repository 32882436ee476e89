// The whole conversion of the largest shared netlist against a baseline
// that only reads the same file and splits it into parentheses and atoms:
// prints the times, the ratio of each to the baseline and the scanner's
// share of the conversion. Times are processor times (user and system) of
// this process or of the converter's, so that other work on the machine
// weighs less. The three are run in turn, eleven rounds: the best run of
// each is printed, and since a busy spell of the machine slows what runs
// during it, each round's conversion is also set against the baseline of
// the same round, and the median of those ratios is printed.
//
//   bench_edif_scan [NETLIST.edf.gz]
#include "edif/edif_scanner.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>

static double seconds(const timeval &t) { return (double)t.tv_sec + (double)t.tv_usec * 1e-6; }

// Processor time used so far by this process and its finished children.
static double now()
{
    rusage self, children;
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(children.ru_utime) +
           seconds(children.ru_stime);
}

static std::string read_file(const std::string &path)
{
    std::string text;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return text;
    fseek(f, 0, SEEK_END);
    long n = ftell(f);
    fseek(f, 0, SEEK_SET);
    text.resize((size_t)n);
    if (n > 0 && fread(&text[0], 1, (size_t)n, f) != (size_t)n) text.clear();
    fclose(f);
    return text;
}

// The baseline: parentheses, quoted strings and white-space separated atoms.
static long tokenize(const std::string &t)
{
    long tokens = 0;
    const char *p = t.data(), *e = p + t.size();
    while (p < e) {
        char c = *p;
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') { p++; continue; }
        tokens++;
        if (c == '(' || c == ')') { p++; continue; }
        if (c == '"') {
            const char *q = (const char *)memchr(p + 1, '"', (size_t)(e - p - 1));
            p = q ? q + 1 : e;
            continue;
        }
        while (p < e && *p != ' ' && *p != '\n' && *p != '\t' && *p != '\r' && *p != '(' && *p != ')') p++;
    }
    return tokens;
}

// The scanner as the converter's parser calls it: texts left in the input.
static long scan_all(const std::string &t)
{
    long tokens = 0;
    scan_begin(t.data(), t.size());
    scan_value v;
    while (scan_next_in_place(&v) > 0) tokens++;
    return tokens;
}

template <class F> static double run_timed(double *best, F f)
{
    double t0 = now();
    f();
    double t = now() - t0;
    if (t < *best) *best = t;
    return t;
}

constexpr int ROUNDS = 11;

int main(int argc, char **argv)
{
    std::string gz = argc > 1 ? argv[1] : std::string(TVR_SOURCE_DIR) + "/../shared/data/edif/leon3mp_hierarchical.edf.gz";
    if (access(gz.c_str(), R_OK) != 0) {
        fprintf(stderr, "no netlist %s\n", gz.c_str());
        return 77;
    }
    char tmpl[] = "/tmp/edif_scan_bench_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::string edf = dir + "/in.edf";
    if (system(("gzip -dc '" + gz + "' > '" + edf + "'").c_str()) != 0) return 1;

    long base_tokens = 0, scan_tokens = 0;
    std::string cmd = "cd '" + dir + "' && '" PELTO_EXE "' in.edf -f -of out.net > /dev/null 2>&1";
    double base = 1e30, scan = 1e30, whole = 1e30;
    double ratio[ROUNDS];
    for (int round = 0; round < ROUNDS; round++) {
        double b = run_timed(&base, [&] { base_tokens = tokenize(read_file(edf)); });
        run_timed(&scan, [&] { scan_tokens = scan_all(read_file(edf)); });
        int status = 0;
        double w = run_timed(&whole, [&] { status = system(cmd.c_str()); });
        ratio[round] = b > 0 ? w / b : 0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            fprintf(stderr, "pelto failed on %s\n", gz.c_str());
            return 1;
        }
    }
    double mb = (double)read_file(edf).size() / 1e6;
    printf("netlist %s: %.1f MB\n", gz.c_str(), mb);
    printf("%-28s %9s %9s %8s\n", "", "seconds", "MB/s", "ratio");
    printf("%-28s %9.3f %9.1f %8.2f   (%ld tokens)\n", "read and tokenize (baseline)", base, mb / base, 1.0, base_tokens);
    printf("%-28s %9.3f %9.1f %8.2f   (%ld tokens)\n", "read and scan", scan, mb / scan, scan / base, scan_tokens);
    printf("%-28s %9.3f %9.1f %8.2f\n", "whole conversion", whole, mb / whole, whole / base);
    printf("scanner share of the conversion: %.0f%%\n", 100.0 * scan / whole);
    std::sort(ratio, ratio + ROUNDS);
    printf("conversion to baseline, round by round: median %.2f (lowest %.2f, highest %.2f, %d rounds)\n",
           ratio[ROUNDS / 2], ratio[0], ratio[ROUNDS - 1], ROUNDS);
    unlink(edf.c_str());
    system(("rm -rf '" + dir + "'").c_str());
    return 0;
}
