// Shared fixture of the command-line tests: a fresh option state, the
// transcript captured, and argument vectors built from string lists.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/core/assert_msg.h"
#include "kernel/load/startup/generic_override.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "support/temp_dir.h"

namespace startuptest {

// An argument vector that outlives the parse (parse_options rewrites it).
struct Args {
    std::vector<std::string> text;
    std::vector<char *> argv;
    int argc = 0;
    explicit Args(std::vector<std::string> words)
    {
        text = std::move(words);
        text.insert(text.begin(), "tarok");
        for (auto &w : text)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        argc = (int)text.size();
    }
    char **v() { return argv.data(); }
};

struct StartupTest : testing::Test {
    FILE *capture = nullptr;
    void SetUp() override
    {
        capture = tmpfile();
        transcript_stream = capture;
        loading_flag = 1;
        options_reset();
    }
    void TearDown() override
    {
        options_reset();
        loading_flag = 0;
        transcript_stream = nullptr;
        fclose(capture);
    }
    // What the transcript received since the last call.
    std::string out()
    {
        fflush(capture);
        std::string text;
        rewind(capture);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, capture)) > 0)
            text.append(buf, n);
        fclose(capture);
        capture = tmpfile();
        transcript_stream = capture;
        return text;
    }
    int parse(Args &a)
    {
        int argc = a.argc;
        char **argv = a.v();
        int rc = parse_options(&argc, &argv);
        a.argc = argc;
        return rc;
    }
};

}  // namespace startuptest
