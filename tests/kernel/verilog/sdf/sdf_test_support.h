// Shared pieces of the SDF tests: the transcript captured into a string,
// a clean annotator state for every test, and reading a file text with
// chosen switches into (result, messages, dump).
#pragma once

#include "kernel/core/core_message.h"
#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_dump.h"
#include "kernel/verilog/sdf/sdf_hooks.h"
#include "shared/base/pools.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace sdftest {

inline std::string &transcript()
{
    static std::string text;
    return text;
}

inline void capture_sink(const char *text) { transcript() += text; }

// The text a FILE stream wrote into memory.
inline std::string dump_text(void (*fill)(FILE *, const void *), const void *what)
{
    char *buf = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&buf, &size);
    fill(out, what);
    fclose(out);
    std::string text(buf, size);
    free(buf);
    return text;
}

inline std::string dump_request(const sdf_option_rec *request)
{
    return dump_text([](FILE *out, const void *r) { sdf_dump_request(out, (const sdf_option_rec *)r); },
                     request);
}

struct read_result {
    int         ok;          // sdf_read_file's result
    std::string messages;    // everything printed
    std::string dump;        // the record dump (collecting mode)
};

class SdfTest : public ::testing::Test {
  protected:
    tvrtest::TempDir dir{"sdf_test"};

    void SetUp() override
    {
        core_message_sink = capture_sink;
        transcript().clear();
        sdf_free_pools();
        sdf_reset_options();
        sdf_hooks_reset();
        sdf_state.streaming = false;
        sdf_state.kernel_quiet = true;
        sdf_state.failed = false;
        sdf_state.multisource = SDF_MULTISOURCE_MAX;
        sdf_state.no_timing_checks = false;
        sdf_state.vital_2_2b = false;
        sdf_state.stream_scope = nullptr;
    }

    void TearDown() override
    {
        sdf_free_pools();
        sdf_reset_options();
        sdf_hooks_reset();
        sdf_state.streaming = false;
        core_message_sink = nullptr;
    }

    std::string path(const std::string &name) const { return (dir.path / name).string(); }

    std::string write(const std::string &name, const std::string &text) const
    {
        tvrtest::spit(dir.path / name, text);
        return path(name);
    }

    // Adds a request "[inst=]file" with the selector and returns it.
    sdf_option_rec *request(int selector, const std::string &arg)
    {
        sdf_add_option(selector, heap_strdup(arg.c_str()));
        return (sdf_option_rec *)slist_last(sdf_state.requests)->data;
    }

    // Reads `text` as the file "t.sdf" (in the test's directory, named by
    // its plain name in messages) with the given selector.
    read_result read(const std::string &text, int selector = 1, const std::string &name = "t.sdf")
    {
        write(name, text);
        std::string cwd = std::filesystem::current_path().string();
        std::filesystem::current_path(dir.path);
        sdf_option_rec *r = request(selector, name);
        transcript().clear();
        read_result result;
        result.ok = sdf_read_file(r);
        result.messages = transcript();
        result.dump = dump_request(r);
        std::filesystem::current_path(cwd);
        return result;
    }
};

// A whole file around one cell's timing specs.
inline std::string cell_file(const std::string &specs, const std::string &header = "")
{
    return "(DELAYFILE " + header + "\n(CELL (CELLTYPE \"C\") (INSTANCE u1)\n" + specs + "\n))\n";
}

}  // namespace sdftest
