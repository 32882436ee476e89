// A mutation driver for the downloaders, which read the whole bitstream file
// and end with an exit code: seed bitstreams are damaged (bits flipped,
// lines cut, doubled or run together, bytes and long lines put in) and each
// result is downloaded to the simulated port in a fresh directory. A
// finding is a sanitizer report, a signal, a run that does not end or an
// exit code other than 0 and 1; its input is kept.
//
//   loadr_mutate PROGRAM SECONDS FINDINGS-DIR SEED...
//
// With SECONDS 0 each seed runs once as it is. The run directory is made
// under TMPDIR (else /tmp) and removed at the end.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int SANITIZER_CODE = 86;
constexpr int RUN_SECONDS = 20;

const char *const pieces[] = {"0", "1", "\n", "\r\n", "\r", " ", "\t", "00000000\n", "11111111\n",
                              "0101010", "010101010\n", "\x1a", "2", "\xff", "\x80"};

unsigned long long rng_state = 88172645463325252ull;
unsigned next_random()
{
    rng_state ^= rng_state << 13;
    rng_state ^= rng_state >> 7;
    rng_state ^= rng_state << 17;
    return (unsigned)(rng_state >> 11);
}

std::string slurp(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void mutate(std::string &t)
{
    int rounds = 1 + (int)(next_random() % 4);
    for (int k = 0; k < rounds; k++) {
        if (t.empty())
            t = "0";
        size_t at = next_random() % t.size();
        size_t len = 1 + next_random() % 32;
        switch (next_random() % 6) {
        case 0: t[at] = t[at] == '0' ? '1' : t[at] == '1' ? '0' : t[at]; break;
        case 1: t.erase(at, len); break;
        case 2: t.insert(at, t.substr(at, len)); break;
        case 3: t[at] = (char)next_random(); break;
        case 4: t.insert(at, std::string(1 + next_random() % 700, "01\n\0"[next_random() % 4])); break;
        default: t.insert(at, pieces[next_random() % (sizeof pieces / sizeof pieces[0])]); break;
        }
    }
}

// Runs the program on in.BST in run_dir; the outcome is a text for a
// finding, or empty.
std::string run_once(const std::string &program, const std::string &run_dir)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(run_dir.c_str()) != 0)
            _exit(127);
        int null_in = open("/dev/null", O_RDONLY);
        int out = open(".output", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(null_in, 0);
        dup2(out, 1);
        dup2(out, 2);
        struct rlimit cpu = {RUN_SECONDS, RUN_SECONDS};
        setrlimit(RLIMIT_CPU, &cpu);
        setenv("ASAN_OPTIONS", "exitcode=86:detect_leaks=0:allocator_may_return_null=1", 1);
        setenv("UBSAN_OPTIONS", "exitcode=86", 1);
        setenv("TVR_PORT_SIM", ("trace=" + run_dir + "/.trace").c_str(), 1);
        unsetenv("TVR_PORT_BACKEND");
        unsetenv("TVR_PORT_OS");
        execl(program.c_str(), program.c_str(), "in.BST", (char *)nullptr);
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return "could not run the program";
    if (WIFSIGNALED(status)) {
        int sig = WTERMSIG(status);
        return sig == SIGXCPU || sig == SIGKILL ? "no end within the time limit"
                                                : std::string("signal ") + strsignal(sig);
    }
    int code = WEXITSTATUS(status);
    if (code == SANITIZER_CODE)
        return "sanitizer report";
    if (code != 0 && code != 1)
        return "exit code " + std::to_string(code);
    return "";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        fprintf(stderr, "usage: loadr_mutate PROGRAM SECONDS FINDINGS-DIR SEED...\n");
        return 2;
    }
    char *absolute = realpath(argv[1], nullptr);
    if (!absolute) {
        perror(argv[1]);
        return 2;
    }
    std::string program = absolute;
    free(absolute);
    const char *slash = strrchr(program.c_str(), '/');
    std::string name = slash ? slash + 1 : program;
    double seconds = atof(argv[2]);
    bool seeds_only = seconds <= 0;
    std::string findings = argv[3];
    std::vector<std::string> seeds;
    for (int i = 4; i < argc; i++) {
        std::string s = slurp(argv[i]);
        if (!s.empty())
            seeds.push_back(s);
    }
    if (seeds.empty()) {
        fprintf(stderr, "loadr_mutate: no seed\n");
        return 2;
    }
    rng_state ^= (unsigned long long)time(nullptr) * 2654435761ull;
    const char *tmp = getenv("TMPDIR");
    std::string work_template = std::string(tmp && *tmp ? tmp : "/tmp") + "/loadr_mutate_XXXXXX";
    char *work = mkdtemp(work_template.data());
    if (!work) {
        perror("mkdtemp");
        return 2;
    }
    std::string run_dir = work;
    mkdir(findings.c_str(), 0755);
    timespec start, now;
    clock_gettime(CLOCK_MONOTONIC, &start);
    long cases = 0, found = 0;
    for (;;) {
        clock_gettime(CLOCK_MONOTONIC, &now);
        double elapsed = (double)(now.tv_sec - start.tv_sec) + (double)(now.tv_nsec - start.tv_nsec) / 1e9;
        // SECONDS 0: each seed once, as it is (the seeds' own check).
        if (seeds_only ? cases == (long)seeds.size() : elapsed >= seconds && cases > 0) {
            printf("%-20s %8ld cases in %5.1f s: %8.1f cases/s, %ld findings\n", name.c_str(), cases, elapsed,
                   (double)cases / elapsed, found);
            break;
        }
        std::string input = seeds_only ? seeds[cases] : seeds[next_random() % seeds.size()];
        if (!seeds_only)
            mutate(input);
        {
            std::ofstream f(run_dir + "/in.BST", std::ios::binary);
            f << input;
        }
        std::string problem = run_once(program, run_dir);
        cases++;
        if (!problem.empty()) {
            found++;
            std::string kept = findings + "/" + name + "-" + std::to_string(found) + ".BST";
            std::ofstream f(kept, std::ios::binary);
            f << input;
            fprintf(stderr, "%s: %s; input kept as %s\n", name.c_str(), problem.c_str(), kept.c_str());
        }
        for (const char *n : {"/in.BST", "/.output", "/.trace"})
            unlink((run_dir + n).c_str());
    }
    rmdir(work);
    return found ? 1 : 0;
}
