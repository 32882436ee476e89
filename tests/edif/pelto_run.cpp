#include "pelto_run.h"
#include "support/temp_dir.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

std::string read_text(const std::string &path) { return tvrtest::slurp(path); }

std::string pelto_run::file(const std::string &name) const { return read_text(dir + "/" + name); }

bool pelto_run::exists(const std::string &name) const
{
    return access((dir + "/" + name).c_str(), F_OK) == 0;
}

static std::string quote(const std::string &s)
{
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += "'\\''";
        else r += c;
    }
    return r + "'";
}

// The run directories are removed when the test program ends.
namespace {
struct run_dirs {
    std::vector<std::string> dirs;
    ~run_dirs()
    {
        for (auto &d : dirs) {
            std::string cmd = "rm -rf '" + d + "'";
            if (system(cmd.c_str()) != 0) fprintf(stderr, "could not remove %s\n", d.c_str());
        }
    }
} made_dirs;
}

std::string make_temp_dir(const char *prefix)
{
    std::string t = std::string("/tmp/") + prefix + "_XXXXXX";
    std::vector<char> buf(t.begin(), t.end());
    buf.push_back(0);
    std::string d = mkdtemp(buf.data());
    made_dirs.dirs.push_back(d);
    return d;
}

pelto_run run_pelto(const std::vector<std::pair<std::string, std::string>> &files,
                    const std::vector<std::string> &args, const std::string &input, int memory_mb)
{
    pelto_run r;
    r.dir = make_temp_dir("pelto_test");
    for (auto &f : files) {
        std::ofstream o(r.dir + "/" + f.first, std::ios::binary);
        o << f.second;
    }
    {
        std::ofstream o(r.dir + "/.stdin", std::ios::binary);
        o << input;
    }
    // A sanitizer report ends the run with 86, a code the program never uses.
    std::string limit, asan = "exitcode=86";
    if (memory_mb > 0) {
#if defined(TVR_SANITIZE)
        // The sanitizer needs a large address space of its own: it refuses
        // the large blocks itself, as the heap of a smaller machine would.
        asan += ":allocator_may_return_null=1:max_allocation_size_mb=" + std::to_string(memory_mb / 2);
#else
        limit = "ulimit -v " + std::to_string(memory_mb * 1024) + " && ";
#endif
    }
    std::string cmd = "cd " + quote(r.dir) + " && " + limit + "ASAN_OPTIONS=" + asan +
                      " UBSAN_OPTIONS=exitcode=86 " + quote(PELTO_EXE);
    for (auto &a : args) cmd += " " + quote(a);
    cmd += " < .stdin > .stdout 2> .stderr";
    int st = system(cmd.c_str());
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = r.file("ckstdio.out");
    r.log = r.file("pelto.log");
    r.end = r.file("ckstdio.end");
    r.stdout_text = r.file(".stdout");
    r.stderr_text = r.file(".stderr");
    return r;
}

std::string edif_text(const std::string &libraries, const std::string &design)
{
    return "(edif test (edifVersion 2 0 0) (edifLevel 0) (keywordMap (keywordLevel 0))\n" + libraries +
           "\n" + design + "\n)\n";
}

std::string edif_top(const std::string &interface, const std::string &contents)
{
    return edif_text(
        "(library lib (edifLevel 0) (technology (numberDefinition))\n"
        " (cell INV (cellType GENERIC) (view v (viewType NETLIST)\n"
        "  (interface (port A (direction INPUT)) (port Y (direction OUTPUT)))))\n"
        " (cell top (cellType GENERIC) (view v (viewType NETLIST)\n"
        "  (interface " + interface + ")\n"
        "  (contents " + contents + "))))",
        "(design d (cellRef top (libraryRef lib)))");
}
