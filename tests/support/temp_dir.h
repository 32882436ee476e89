// File helpers for tests: whole-file reads and writes, and a temporary
// directory that is removed with everything in it when the object goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace tvrtest {

namespace fs = std::filesystem;

// The bytes of the file at p; "" when it cannot be read.
inline std::string slurp(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the file at p with text. The directory must exist.
inline void spit(const fs::path &p, const std::string &text)
{
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// A fresh directory "/tmp/<prefix>XXXXXX". path stays empty when it could
// not be made; made() tells. A directory the destructor cannot remove ends
// the test program (the filesystem error is thrown from the destructor), so
// a test that leaves something undeletable behind does not pass quietly.
struct TempDir {
    fs::path path;
    explicit TempDir(const char *prefix)
    {
        std::string tmpl = std::string("/tmp/") + prefix + "XXXXXX";
        if (mkdtemp(tmpl.data()))
            path = tmpl;
    }
    ~TempDir()
    {
        if (!path.empty())
            fs::remove_all(path);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    bool made() const { return !path.empty(); }
    std::string str() const { return path.string(); }

    // Removes the directory now; false when something in it stayed.
    bool remove()
    {
        if (path.empty())
            return true;
        std::error_code ec;
        fs::remove_all(path, ec);
        bool gone = !ec && !fs::exists(path);
        path.clear();
        return gone;
    }
};

}  // namespace tvrtest
