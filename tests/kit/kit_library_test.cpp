// The kit writes assembled units into design libraries: the code file in the
// unit's directory and the unit's entry in _info, through the library-file
// writer, and the kernel's reader loads the result.
#include "psm_text.h"

#include "kernel/load/codefile/code_file.h"
#include "shared/libdir/lib_dir.h"
#include "shared/base/messages.h"
#include "support/report_hook.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

static std::vector<std::string> reports;

int keep_report(int, const char *text)
{
    reports.push_back(text);
    return 0;
}

using tvrtest::slurp;

struct KitLibrary : ::testing::Test {
    tvrtest::TempDir tmp{"kitlib"};
    std::string dir;
    void SetUp() override
    {
        ASSERT_TRUE(tmp.made());
        dir = tmp.str();
        reports.clear();
    }
    void TearDown() override
    {
        lib_release_all();
        ASSERT_TRUE(tmp.remove());
    }
    std::vector<uint8_t> put(const std::string &src, const std::string &lib)
    {
        psm_unit u;
        std::string err;
        EXPECT_EQ(psm_assemble(src, &u, &err), 0) << err;
        std::vector<uint8_t> bytes = psm_encode(u);
        EXPECT_EQ(psm_write_library(u, lib, bytes, &err), 0) << err;
        return bytes;
    }
};

TEST_F(KitLibrary, UnitsLandInInfoAndTheirDirectories)
{
    std::string lib = dir + "/work";
    std::vector<uint8_t> rtl = put(slurp(std::string(TVR_KIT_UNITS) + "/counter_rtl.s"), lib);
    put(".unit P pkg\n.attr V 7\nL3:\n RETURN\n", lib);
    put(".unit B pkg body\n.attr V 8\n.attr D work pkg 7\n.attr DP work pkg 7\nL3:\n RETURN\n", lib);
    put(".unit v top\n.attr V 9\nL3:\n RETURN\n", lib);

    EXPECT_EQ(slurp(lib + "/_info"),
              "m256\n"
              "Ecounter\nV1001\nFcounter.vhd\nArtl\nV1002\nFcounter.vhd\nDstd standard 77\n"
              "Ppkg\nV7\nBbody\nV8\nDwork pkg 7\nDP work pkg 7\n"
              "vtop\nV9\n");
    EXPECT_EQ(slurp(lib + "/counter/rtl.psm"), std::string(rtl.begin(), rtl.end()));

    struct Row { const char *path; int kind; };
    const Row rows[] = {
        {"/counter/rtl.psm", 'A'}, {"/pkg/_vhdl.psm", 'P'}, {"/pkg/body.psm", 'B'}, {"/top/verilog.psm", 'v'},
    };
    for (const Row &r : rows) {
        code_file cf;
        EXPECT_EQ(code_file_load((lib + r.path).c_str(), r.path, r.kind, &cf), 0) << r.path;
        code_file_free(&cf);
    }
    EXPECT_TRUE(reports.empty()) << reports[0];
}

TEST_F(KitLibrary, ReassemblingAUnitReplacesItsEntry)
{
    std::string lib = dir + "/work";
    put(".unit A counter rtl\n.pattr V 1\n.attr V 2\nL3:\n RETURN\n", lib);
    put(".unit A counter rtl\n.pattr V 3\n.attr V 4\nL3:\n SIM_ENTRY\n RETURN\n", lib);
    EXPECT_EQ(slurp(lib + "/_info"), "m256\nEcounter\nV3\nArtl\nV4\n");
    EXPECT_EQ(slurp(lib + "/counter/rtl.psm").size(), 16u + 3 * 8);
}
