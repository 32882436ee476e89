// Opening a log and looking up paths against a plain read of the same
// file: the writer makes a log of a million std_logic signals (a thousand
// blocks of a thousand, each signal one symbol); then the file is read
// whole into memory, opened by the library, and 10^4 random full paths are
// looked up. Times and resident memory are printed as ratios against the
// plain read.
#include "kernel/commands/log_fixture.h"
#include "tkgui/wlf/wlf.h"
#include "tkgui/wlf/wlf_symbol.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace logfix;
using clock_type = std::chrono::steady_clock;

namespace {

double seconds_since(clock_type::time_point t0)
{
    return std::chrono::duration<double>(clock_type::now() - t0).count();
}

// Resident bytes of the process.
long resident()
{
    long pages = 0, rss = 0;
    FILE *f = fopen("/proc/self/statm", "r");
    if (f) {
        if (fscanf(f, "%ld %ld", &pages, &rss) != 2)
            rss = 0;
        fclose(f);
    }
    return rss * sysconf(_SC_PAGESIZE);
}

}  // namespace

int main(int argc, char **argv)
{
    int blocks = argc > 1 ? atoi(argv[1]) : 1000, per_block = argc > 2 ? atoi(argv[2]) : 1000;
    int lookups = argc > 3 ? atoi(argv[3]) : 10000;
    std::string path = "/tmp/wlf_open_bench_" + std::to_string(getpid()) + ".wlf";
    // The log is written by a child process, so that the writer's memory
    // is not in the resident figures below.
    pid_t child = fork();
    if (child == 0) {
        Hierarchy h;
        Types t;
        reset_all(&h);
        h.root = h.region(nullptr, LOG_KIND_ROOT, "");
        Node *top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
        top->du = {"work", "top", "rtl"};
        const type_desc *sl = t.std_logic();
        std::deque<std::string> names;
        uint32_t archive = 0;
        for (int b = 0; b < blocks; b++) {
            names.push_back("b" + std::to_string(b));
            Node *blk = h.region(top, LOG_KIND_BLOCK, names.back().c_str());
            for (int s = 0; s < per_block; s++) {
                names.push_back("s" + std::to_string(s));
                h.signal(blk, names.back().c_str(), ++archive, sl);
                items.push_back({archive, log_item_shape(archive, 1), 0, true});
            }
        }
        log_archive_counter = archive;
        log_open_options.wav = path.c_str();
        log_open();
        // One segment: a segment's start block repeats every value.
        parcels_per_segment = 1 << 30;
        for (size_t i = 0; i < items.size(); i++)
            log_item(i, 2, WLF_OP_START);
        log_close_at_quit();
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
        fprintf(stderr, "writing the log failed\n");
        return 1;
    }
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        perror(path.c_str());
        return 1;
    }
    long long bytes = st.st_size;

    // The plain read: the whole file into one buffer.
    long r0 = resident();
    auto t0 = clock_type::now();
    std::vector<char> whole((size_t)bytes);
    int fd = open(path.c_str(), O_RDONLY);
    long long got = 0;
    ssize_t n;
    while (got < bytes && (n = read(fd, whole.data() + got, (size_t)(bytes - got))) > 0)
        got += n;
    close(fd);
    double plain = seconds_since(t0);
    long plain_rss = resident() - r0;
    whole.clear();
    whole.shrink_to_fit();

    long r1 = resident();
    auto t1 = clock_type::now();
    WlfFileId fp = wlfFileOpen(path.c_str(), "bench");
    if (!fp) {
        fprintf(stderr, "%s\n", wlfErrorMsg());
        return 1;
    }
    double opened = seconds_since(t1);
    long open_rss = resident() - r1;

    std::mt19937 rng(7);
    std::vector<std::string> paths;
    for (int k = 0; k < lookups; k++)
        paths.push_back("/top/b" + std::to_string(rng() % blocks) + "/s" + std::to_string(rng() % per_block));
    int found = 0;
    auto t2 = clock_type::now();
    for (const std::string &p : paths)
        found += wlfSymByName(p.c_str(), nullptr) != nullptr;
    double looked = seconds_since(t2);

    auto t3 = clock_type::now();
    wlfFileClose(fp);
    double closed = seconds_since(t3);
    unlink(path.c_str());

    printf("log: %d signals in %d blocks, %lld bytes\n", blocks * per_block, blocks, bytes);
    printf("plain read of the whole file: %.3f s, %.1f MB resident\n", plain, plain_rss / 1e6);
    printf("open: %.3f s, %.2f x plain; %.1f MB resident, %.2f x plain\n", opened, opened / plain,
           open_rss / 1e6, plain_rss > 0 ? (double)open_rss / (double)plain_rss : 0.0);
    printf("%d lookups (%d found): %.3f s, %.2f x plain, %.2f us each\n", lookups, found, looked,
           looked / plain, 1e6 * looked / lookups);
    printf("close: %.3f s, %.2f x plain\n", closed, closed / plain);
    return found == lookups ? 0 : 1;
}
