// Times the conversion of generated netlists: a chain of N inverters with
// one enable net that fans out to every instance, so both the per-instance
// lookups of the link pass and the net walk of the writer grow with N.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

static void generate(const char *path, int n)
{
    FILE *f = fopen(path, "w");
    if (!f) { perror(path); exit(1); }
    fprintf(f, "(edif bench (edifVersion 2 0 0) (edifLevel 0) (keywordMap (keywordLevel 0))\n"
               "(library lib (edifLevel 0) (technology (numberDefinition))\n"
               " (cell INV (cellType GENERIC) (view v (viewType NETLIST)\n"
               "  (interface (port A (direction INPUT)) (port E (direction INPUT)) (port Y (direction OUTPUT)))))\n"
               " (cell top (cellType GENERIC) (view v (viewType NETLIST)\n"
               "  (interface (port in (direction INPUT)) (port en (direction INPUT)) (port out (direction OUTPUT)))\n"
               "  (contents\n");
    for (int i = 0; i < n; i++)
        fprintf(f, "   (instance (rename u%d \"U[%d]\") (viewRef v (cellRef INV)) (property P (integer %d)))\n", i, i, i);
    fprintf(f, "   (net n0 (joined (portRef in) (portRef A (instanceRef u0))))\n");
    for (int i = 1; i < n; i++)
        fprintf(f, "   (net n%d (joined (portRef Y (instanceRef u%d)) (portRef A (instanceRef u%d))))\n", i, i - 1, i);
    fprintf(f, "   (net n%d (joined (portRef Y (instanceRef u%d)) (portRef out)))\n", n, n - 1);
    fprintf(f, "   (net en (joined (portRef en)\n");
    for (int i = 0; i < n; i++) fprintf(f, "    (portRef E (instanceRef u%d))\n", i);
    fprintf(f, "   ))))))\n(design d (cellRef top (libraryRef lib))))\n");
    fclose(f);
}

static double now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

int main(int argc, char **argv)
{
    int max_exp = argc > 1 ? atoi(argv[1]) : 6;
    char tmpl[] = "/tmp/pelto_bench_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    double base = 0;
    printf("%10s %12s %14s %8s\n", "instances", "seconds", "us/instance", "ratio");
    for (int e = 4; e <= max_exp; e++) {
        int n = 1;
        for (int i = 0; i < e; i++) n *= 10;
        std::string edf = dir + "/bench.edf";
        generate(edf.c_str(), n);
        std::string cmd = "cd '" + dir + "' && '" PELTO_EXE "' bench.edf -f > /dev/null 2>&1";
        double t0 = now();
        int st = system(cmd.c_str());
        double t = now() - t0;
        if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) {
            fprintf(stderr, "pelto failed for %d instances\n", n);
            return 1;
        }
        double per = t / n * 1e6;
        if (e == 4) base = per;
        printf("%10d %12.3f %14.3f %8.2f\n", n, t, per, per / base);
        fflush(stdout);
        remove(edf.c_str());
        remove((dir + "/top.net").c_str());
    }
    remove((dir + "/ckstdio.out").c_str());
    remove((dir + "/ckstdio.end").c_str());
    remove((dir + "/pelto.log").c_str());
    rmdir(dir.c_str());
    return 0;
}
