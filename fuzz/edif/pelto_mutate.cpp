// A mutation driver for the converter program: seed netlists are damaged
// (bytes replaced, ranges cut out or doubled, keywords and parentheses put
// in, pieces of other seeds spliced in) and each result is converted by the
// program in a fresh directory. A finding is a sanitizer report, a signal,
// a run that does not end, an exit code the program does not document, or
// a file written outside the run directory; its input is kept.
//
//   pelto_mutate PROGRAM SECONDS FINDINGS-DIR SEED...
//
// With SECONDS 0 each seed runs once as it is. The run directory is made
// under TMPDIR (else /tmp) and removed at the end.
#include <dirent.h>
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
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::set<int> documented_codes = {0, 1, 2, 10, 12, 14, 15};
constexpr int SANITIZER_CODE = 86;
constexpr int RUN_SECONDS = 20;

const char *const pieces[] = {
    "(", ")", "((", "))", " ", "\"", "'", "-", "0", "1", "16777216", "4294967296", "-2147483649",
    "&", "[", "]", "[3:0]", "[7:0][1]", "<2>", "(array ", "(rename ", "(member ", "(portRef ",
    "(instanceRef ", "(cellRef ", "(viewRef ", "(libraryRef ", "(net ", "(joined ", "(port ",
    "(instance ", "(cell ", "(view ", "(library ", "(property ", "(string \"", "(integer ",
    "(direction INPUT)", "(direction OUTPUT)", "(direction INOUT)", "(interface ", "(contents ",
    "(design ", "(external ", "(portBundle ", "(netBundle ", "(listOfPorts ", "(e 1 2)", "\x80", "\xff",
};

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

void mutate(std::string &t, const std::vector<std::string> &seeds)
{
    int rounds = 1 + (int)(next_random() % 6);
    for (int k = 0; k < rounds; k++) {
        if (t.empty())
            t = "(";
        size_t at = next_random() % t.size();
        size_t len = 1 + next_random() % 64;
        switch (next_random() % 6) {
        case 0: t[at] = (char)next_random(); break;
        case 1: t.erase(at, len); break;
        case 2: t.insert(at, t.substr(at, len)); break;
        case 3: {
            const char *p = pieces[next_random() % (sizeof pieces / sizeof pieces[0])];
            t.insert(at, p);
            break;
        }
        case 4: {
            const std::string &other = seeds[next_random() % seeds.size()];
            if (!other.empty()) {
                size_t from = next_random() % other.size();
                t.insert(at, other.substr(from, 1 + next_random() % 400));
            }
            break;
        }
        default: {
            // A digit run replaced by another number.
            size_t d = t.find_first_of("0123456789", at);
            if (d != std::string::npos) {
                size_t e = t.find_first_not_of("0123456789", d);
                static const char *const numbers[] = {"0", "-1", "2147483647", "2147483648",
                                                      "16777217", "99999999999", "65536"};
                t.replace(d, (e == std::string::npos ? t.size() : e) - d,
                          numbers[next_random() % (sizeof numbers / sizeof numbers[0])]);
            }
            break;
        }
        }
    }
}

std::vector<std::string> entries(const std::string &dir)
{
    std::vector<std::string> names;
    DIR *d = opendir(dir.c_str());
    if (!d)
        return names;
    while (dirent *e = readdir(d)) {
        if (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
            names.push_back(e->d_name);
    }
    closedir(d);
    return names;
}

void clear_dir(const std::string &dir)
{
    for (const std::string &n : entries(dir)) {
        std::string p = dir + "/" + n;
        struct stat st;
        if (lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            clear_dir(p);
            rmdir(p.c_str());
        } else {
            unlink(p.c_str());
        }
    }
}

// Runs the program on in.edf in run_dir; the outcome is a text for a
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
        execl(program.c_str(), program.c_str(), "in.edf", (char *)nullptr);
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
    if (!documented_codes.count(code))
        return "exit code " + std::to_string(code);
    return "";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        fprintf(stderr, "usage: pelto_mutate PROGRAM SECONDS FINDINGS-DIR SEED...\n");
        return 2;
    }
    // The program runs in the run directory: its path must not be relative.
    char *absolute = realpath(argv[1], nullptr);
    if (!absolute) {
        perror(argv[1]);
        return 2;
    }
    std::string program = absolute;
    free(absolute);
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
        fprintf(stderr, "pelto_mutate: no seed\n");
        return 2;
    }
    rng_state ^= (unsigned long long)time(nullptr) * 2654435761ull;
    const char *tmp = getenv("TMPDIR");
    std::string work_template = std::string(tmp && *tmp ? tmp : "/tmp") + "/pelto_mutate_XXXXXX";
    char *work = mkdtemp(work_template.data());
    if (!work) {
        perror("mkdtemp");
        return 2;
    }
    std::string run_dir = std::string(work) + "/run";
    mkdir(run_dir.c_str(), 0755);
    mkdir(findings.c_str(), 0755);

    timespec start, now;
    clock_gettime(CLOCK_MONOTONIC, &start);
    long cases = 0, found = 0;
    for (;;) {
        clock_gettime(CLOCK_MONOTONIC, &now);
        double elapsed = (double)(now.tv_sec - start.tv_sec) + (double)(now.tv_nsec - start.tv_nsec) / 1e9;
        // SECONDS 0: each seed once, as it is (the seeds' own check).
        if (seeds_only ? cases == (long)seeds.size() : elapsed >= seconds && cases > 0) {
            printf("%-20s %8ld cases in %5.1f s: %8.1f cases/s, %ld findings\n", "pelto", cases, elapsed,
                   (double)cases / elapsed, found);
            break;
        }
        std::string input = seeds_only ? seeds[cases] : seeds[next_random() % seeds.size()];
        if (!seeds_only)
            mutate(input, seeds);
        {
            std::ofstream f(run_dir + "/in.edf", std::ios::binary);
            f << input;
        }
        std::string problem = run_once(program, run_dir);
        std::vector<std::string> outside = entries(work);
        if (problem.empty() && outside.size() != 1)
            problem = "a file written outside the run directory";
        cases++;
        if (!problem.empty()) {
            found++;
            std::string name = findings + "/pelto-" + std::to_string(found) + ".edf";
            std::ofstream f(name, std::ios::binary);
            f << input;
            fprintf(stderr, "pelto: %s; input kept as %s\n", problem.c_str(), name.c_str());
            for (const std::string &n : outside) {
                if (n == "run")
                    continue;
                std::string stray = std::string(work) + "/" + n;
                clear_dir(stray);
                if (rmdir(stray.c_str()) != 0)
                    unlink(stray.c_str());
            }
        }
        clear_dir(run_dir);
    }
    clear_dir(work);
    rmdir(work);
    return found ? 1 : 0;
}
