// Runs the pelto program in a fresh directory and reads what it wrote.
#pragma once
#include <string>
#include <vector>

struct pelto_run {
    std::string dir;     // the working directory of the run
    int         code;    // exit code
    std::string out;     // ckstdio.out
    std::string log;     // pelto.log (empty when absent)
    std::string stdout_text;
    std::string stderr_text;
    std::string end;     // ckstdio.end
    std::string file(const std::string &name) const;
    bool        exists(const std::string &name) const;
};

// files: (name, content) pairs written into the directory before the run;
// args are passed one word each; input is fed to standard input;
// memory_mb, when not 0, limits the memory the run may take.
pelto_run run_pelto(const std::vector<std::pair<std::string, std::string>> &files,
                    const std::vector<std::string> &args, const std::string &input = "",
                    int memory_mb = 0);

std::string read_text(const std::string &path);
// A fresh directory under /tmp, removed when the test program ends.
std::string make_temp_dir(const char *prefix);

// A small complete EDIF text with the given library content and design.
std::string edif_text(const std::string &libraries, const std::string &design);
// A library "lib" holding a leaf cell INV (ports A input, Y output) and a
// top cell "top" whose interface and contents are given.
std::string edif_top(const std::string &interface, const std::string &contents);
