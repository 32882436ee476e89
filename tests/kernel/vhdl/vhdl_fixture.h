// A fresh VHDL run-time library for each test: reports, the transcript and
// standard input are captured or scripted, the file list is empty, and the
// kernel's CHARACTER type is initialised through the same entry point that
// init_enum_desc uses.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "kernel/core/composite.h"
#include "kernel/util/callback_lists.h"
#include "kernel/vhdl/textio.h"
#include "kernel/vhdl/user_file.h"
#include "support/temp_dir.h"

struct captured_report {
    int severity;
    std::string text;
};

std::vector<captured_report> &vhdl_reports();
std::string &vhdl_transcript();
std::deque<std::string> &vhdl_stdin_script();
std::vector<std::string> &vhdl_stdin_prompts();

// The CHARACTER type as compiled code initialises it (256 literals).
const type_desc *test_character_type();

class VhdlTest : public ::testing::Test {
protected:
    tvrtest::TempDir dir{"vhdl_io_"};

    void SetUp() override;
    void TearDown() override;

    // The reports so far as "severity:text" lines, and forget them.
    std::string take_reports();
    std::string take_transcript();

    std::string path(const char *name) const { return dir.str() + "/" + name; }

    // A STRING descriptor of n characters (1 to n).
    type_desc string_td(int32_t n);
    // The element type of a TEXT file (an unconstrained STRING).
    const type_desc *text_element();
    // A one-byte scalar element for binary files.
    const type_desc *byte_element();

    // FILE_OPEN of a new file object; status null for the form without it.
    user_file_rec *open(const std::string &name, int kind, int32_t *status = nullptr,
                        const type_desc *element = nullptr);

    // A LINE holding text.
    textio_line_rec *line(const std::string &text);
    static std::string text_of(const textio_line_rec *l);

    type_desc string_type_;
    type_desc text_type_;
    type_desc byte_type_;
    type_desc name_td_;
};
