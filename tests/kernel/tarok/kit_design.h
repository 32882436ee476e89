// Designs for runs of the kernel program: the test kit's units written into
// libraries of a test folder with psmasm, the counter design of
// tests/regress with the sorvan.ini that maps it, and the reports of a
// transcript as tests/regress/reports.sh normalises them. Needs PSMASM.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace tarokrun {

// The library mapping of a test folder holding lib/std and lib/work.
inline const char *const KIT_SORVAN_INI = "[library]\nstd = lib/std\nwork = lib/work\n";

// Writes each unit file into its library folder ({library, unit} pairs).
inline void assemble_units(const std::vector<std::pair<std::string, std::string>> &units)
{
    for (auto &[library, unit] : units) {
        std::string command = std::string(PSMASM) + " --lib '" + library + "' '" + unit + "'";
        ASSERT_EQ(system(command.c_str()), 0) << command;
    }
}

// The counter design in lib/std and lib/work of dir, and sorvan.ini
// mapping them.
inline void assemble_counter(const tvrtest::TempDir &dir)
{
    std::string lib = dir.str() + "/lib";
    assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                    {lib + "/work", TVR_SOURCE_DIR "/tests/kit/units/counter.s"}});
    tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
}

// The reports of a transcript file, one normalised line each.
inline std::string normalised_reports(const std::string &transcript_path)
{
    std::string command = "sh " TVR_SOURCE_DIR "/tests/regress/reports.sh < '" + transcript_path + "'";
    std::string out;
    if (FILE *p = popen(command.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

}  // namespace tarokrun
