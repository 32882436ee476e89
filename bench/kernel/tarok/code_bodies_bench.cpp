// What many distinct bodies of code cost this processor, with no kernel
// around them: COUNT bodies of SIZE bytes in one executable area, one after
// the other in memory, each entered in turn by one indirect call (with the
// kernel's branch-history tests on bits 4 to 11 of the target before it, as
// the dispatcher enters process code) and left by its ret. A body is long
// nops with TAKEN short jumps to the next instruction spread through it:
// each such jump is a taken branch that the predictor must hold a target
// for, as a process's loop test, call and jump back are. Optionally the
// caller prefetches the lines of the body 8 calls on, as data; or the
// bodies are chained, each ending in a direct jump to the next, so that no
// indirect call enters them.
// Prints the time per body for each row of a fixed table (100, 1000 and
// 10000 bodies; 0, 3 and 6 taken jumps; chained, called, called with the
// prefetch), the best of REPEAT runs each, and the largest against the
// smallest count: the floor under the kernel's cost curve that comes from
// the code alone.
//   bench_code_bodies [REPEAT [SIZE]]   (defaults: 5, 205)
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr long CALLS = 20000000;   // bodies run per measured run, every row alike

double cpu_seconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// Writes COUNT bodies of SIZE bytes at AREA: nops, TAKEN two-byte jumps to
// the next instruction spread evenly, and a final ret. CHAINED, every body
// but the last ends instead in a five-byte jump to the next one (which
// starts right after it), and the last in a ret.
void write_bodies(uint8_t *area, int count, int size, int taken, bool chained)
{
    static const uint8_t nop8[8] = {0x0F, 0x1F, 0x84, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (int b = 0; b < count; b++) {
        uint8_t *p = area + (size_t)b * (size_t)size;
        int end = chained ? size - 5 : size - 1;
        int gap = end / (taken + 1);
        int next_jump = gap;
        int at = 0;
        int jumps = 0;
        while (at < end) {
            if (jumps < taken && at >= next_jump && at + 2 <= end) {
                p[at] = 0xEB;   // jmp +0
                p[at + 1] = 0x00;
                at += 2;
                jumps++;
                next_jump += gap;
            } else if (end - at >= 8) {
                memcpy(p + at, nop8, sizeof nop8);
                at += 8;
            } else {
                p[at++] = 0x90;
            }
        }
        p[end] = 0xC3;
        if (chained && b + 1 < count) {
            static const uint8_t jump_next[5] = {0xE9, 0x00, 0x00, 0x00, 0x00};   // jmp rel32 +0
            memcpy(p + end, jump_next, sizeof jump_next);
        }
    }
}

// One call of BODY through a register, after the tests on bits 4 to 11 of
// its address that put it into the branch history.
inline void enter(void (*body)(void))
{
    __asm__ volatile(
        "test $0x10, %0\n\tjz 1f\n1:\n\t"
        "test $0x20, %0\n\tjz 2f\n2:\n\t"
        "test $0x40, %0\n\tjz 3f\n3:\n\t"
        "test $0x80, %0\n\tjz 4f\n4:\n\t"
        "test $0x100, %0\n\tjz 5f\n5:\n\t"
        "test $0x200, %0\n\tjz 6f\n6:\n\t"
        "test $0x400, %0\n\tjz 7f\n7:\n\t"
        "test $0x800, %0\n\tjz 8f\n8:\n\t"
        "call *%0"
        :
        : "r"(body)
        : "eax", "ecx", "edx", "memory", "cc");
}

// Nanoseconds per call over the calls after the first tenth, COUNT bodies
// entered in address order; AHEAD > 0 prefetches the lines of the body
// AHEAD calls on before each call.
double run(void (**bodies)(void), int count, int size, int ahead)
{
    long rounds = CALLS / count;
    double start = 0;
    for (long r = 0; r < rounds; r++) {
        if (r == rounds / 10)
            start = cpu_seconds();
        for (int b = 0; b < count; b++) {
            if (ahead) {
                int a = b + ahead < count ? b + ahead : b + ahead - count;
                const char *line = (const char *)bodies[a];
                for (int at = 0; at < size; at += 64)
                    __builtin_prefetch(line + at);
            }
            enter(bodies[b]);
        }
    }
    return (cpu_seconds() - start) * 1e9 / ((double)(rounds - rounds / 10) * count);
}

// The same over bodies written CHAINED: one call of the first runs them all.
double run_chained(void (*first)(void), int count)
{
    long rounds = CALLS / count;
    double start = 0;
    for (long r = 0; r < rounds; r++) {
        if (r == rounds / 10)
            start = cpu_seconds();
        enter(first);
    }
    return (cpu_seconds() - start) * 1e9 / ((double)(rounds - rounds / 10) * count);
}

}  // namespace

int main(int argc, char **argv)
{
    int repeat = argc > 1 ? atoi(argv[1]) : 5;
    int size = argc > 2 ? atoi(argv[2]) : 205;
    if (repeat < 1 || size < 16 || size > 4096) {
        fprintf(stderr, "usage: bench_code_bodies [REPEAT [SIZE (16-4096)]]\n");
        return 2;
    }
    static const int counts[] = {100, 1000, 10000};
    static const int takens[] = {0, 3, 6};
    constexpr int most = 10000;
    size_t bytes = (size_t)most * (size_t)size;
    uint8_t *area = (uint8_t *)mmap(nullptr, bytes, PROT_READ | PROT_WRITE | PROT_EXEC,
                                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) {
        perror("mmap");
        return 1;
    }
    static void (*bodies[most])(void);
    for (int b = 0; b < most; b++)
        bodies[b] = (void (*)(void))(area + (size_t)b * (size_t)size);
    printf("bodies of %d bytes in address order, ns per body (best of %d runs of %ld bodies each):\n", size,
           repeat, CALLS);
    printf("  taken jumps  entered by          prefetch ahead      100     1000    10000   10000 / 100\n");
    for (int taken : takens) {
        for (int ahead = -1; ahead <= 8; ahead += ahead < 0 ? 1 : 8) {
            // ahead -1: the bodies chained by direct jumps, no indirect call.
            double best[3];
            for (int c = 0; c < 3; c++) {
                write_bodies(area, counts[c], size, taken, ahead < 0);
                best[c] = 0;
                for (int i = 0; i < repeat; i++) {
                    double t = ahead < 0 ? run_chained(bodies[0], counts[c]) : run(bodies, counts[c], size, ahead);
                    if (i == 0 || t < best[c])
                        best[c] = t;
                }
            }
            printf("  %11d  %-18s  %14s  %7.1f  %7.1f  %7.1f  %12.2f\n", taken,
                   ahead < 0 ? "the body before" : "indirect call", ahead > 0 ? "8" : "-", best[0], best[1],
                   best[2], best[2] / best[0]);
        }
    }
    // The same calls with one body for all: the front end's cost without
    // distinct code.
    write_bodies(area, 1, size, 3, false);
    static void (*one[most])(void);
    for (int b = 0; b < most; b++)
        one[b] = bodies[0];
    double t = 0;
    for (int i = 0; i < repeat; i++) {
        double r = run(one, most, size, 0);
        if (i == 0 || r < t)
            t = r;
    }
    printf("  one shared body, 3 taken jumps, 10000 calls a round: %.1f ns per call\n", t);
    munmap(area, bytes);
    return 0;
}
