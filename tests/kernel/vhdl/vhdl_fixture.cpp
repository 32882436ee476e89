/*
 * Collects what the run-time library reports, writes and asks for in function-local static
 * buffers, so that tests can compare it as plain strings. SetUp empties those buffers and points
 * the library's I/O hooks at the static functions here, which fill them; take_reports and
 * take_transcript hand over a buffer's contents and empty it. The CHARACTER descriptor is built
 * once per process, and SetUp derives the text and byte element types from it.
 */
#include "vhdl_fixture.h"

#include "kernel/core/temp_heap.h"
#include "shared/text/time_values.h"
#include "support/report_hook.h"

std::vector<captured_report> &vhdl_reports()
{
    static std::vector<captured_report> r;
    return r;
}
std::string &vhdl_transcript()
{
    static std::string t;
    return t;
}
std::deque<std::string> &vhdl_stdin_script()
{
    static std::deque<std::string> s;
    return s;
}
std::vector<std::string> &vhdl_stdin_prompts()
{
    static std::vector<std::string> p;
    return p;
}

int keep_report(int severity, const char *text)
{
    vhdl_reports().push_back({severity, text});
    return 0;
}

static const char *scripted_stdin(const char *prompt)
{
    // Static because the caller gets a pointer into it after the queue's own string is popped; the
    // next scripted reply overwrites it.
    static std::string reply;
    vhdl_stdin_prompts().push_back(prompt ? prompt : "");
    if (vhdl_stdin_script().empty())
        return nullptr;
    reply = vhdl_stdin_script().front();
    vhdl_stdin_script().pop_front();
    return reply.c_str();
}
static void capture_write(const char *b, int n) { vhdl_transcript().append(b, (size_t)n); }
static void capture_write_line(const char *b, int n)
{
    vhdl_transcript().append(b, (size_t)n);
    // Testing n first keeps b[n - 1] inside the buffer; an empty write still adds a newline.
    if (n == 0 || b[n - 1] != '\n')
        vhdl_transcript() += '\n';
}
static void capture_flush() {}

const type_desc *test_character_type()
{
    static type_desc td;
    static const char *names[256];
    static char texts[256][4];
    // Static storage starts zeroed, so size is 0 only until the first call has filled the tables.
    // The same zeroing ends each literal: entry 65 becomes 'A' with its quotes and a zero byte.
    if (!td.size) {
        for (int i = 0; i < 256; i++) {
            texts[i][0] = '\'';
            texts[i][1] = (char)i;
            texts[i][2] = '\'';
            names[i] = texts[i];
        }
        td.kind = TD_ENUM;
        td.direction = 1;
        td.size = 1;
        td.left.w.lo = 0;
        td.right.w.lo = 255;
        td.low.w.lo = 0;
        td.high.w.lo = 255;
        td.element = (void *)names;
    }
    return &td;
}

void VhdlTest::SetUp()
{
    // A failure here leaves SetUp at once, and the test body is skipped, but TearDown still runs.
    ASSERT_TRUE(dir.made());
    vhdl_file_close_all();
    vhdl_io_hooks_reset();
    vhdl_io_hooks.gui_ask_for_stdin = scripted_stdin;
    vhdl_io_hooks.transcript_write = capture_write;
    vhdl_io_hooks.transcript_write_line = capture_write_line;
    vhdl_io_hooks.transcript_flush = capture_flush;
    user_file_limit = 40;
    delay_file_open = 0;
    absent_is_empty = 0;
    std_input_name = std_output_name = nullptr;
    vhdl_reports().clear();
    vhdl_transcript().clear();
    vhdl_stdin_script().clear();
    vhdl_stdin_prompts().clear();
    time_set_resolution(0);   // 1 fs
    textio_note_enum_desc(test_character_type());
    init_array_desc(&text_type_, 0, 1, 0, 1, test_character_type());
    // Works on a copy, so the shared CHARACTER descriptor keeps its literal names while this one
    // keeps only the size of 1 and the bounds 0 to 255.
    byte_type_ = *test_character_type();
    byte_type_.element = nullptr;
    byte_type_.kind = TD_INTEGER;
}

void VhdlTest::TearDown()
{
    vhdl_file_close_all();
    cb_list_free(&cb_run_end);
    temp_heap_purge();
}

std::string VhdlTest::take_reports()
{
    std::string s;
    for (auto &r : vhdl_reports())
        s += std::to_string(r.severity) + ":" + r.text + "\n";
    vhdl_reports().clear();
    return s;
}

std::string VhdlTest::take_transcript()
{
    std::string s = vhdl_transcript();
    vhdl_transcript().clear();
    return s;
}

type_desc VhdlTest::string_td(int32_t n)
{
    type_desc td;
    memset(&td, 0, sizeof td);
    init_array_desc(&td, 0, 1, n, 1, test_character_type());
    return td;
}

const type_desc *VhdlTest::text_element() { return &text_type_; }
const type_desc *VhdlTest::byte_element() { return &byte_type_; }

user_file_rec *VhdlTest::open(const std::string &name, int kind, int32_t *status,
                              const type_desc *element)
{
    user_file_rec *f = nullptr;
    vhdl_file_create_desc(&f);
    // The descriptor carries the name's length. Being a member, it outlives this call, until the
    // next open overwrites it.
    name_td_ = string_td((int32_t)name.size());
    vhdl_file_open(f, element ? element : text_element(), &name_td_, name.data(), kind, status);
    return f;
}

textio_line_rec *VhdlTest::line(const std::string &text)
{
    textio_line_rec *l = nullptr;
    textio_line_append(&l, text.data(), (int32_t)text.size(), TS_LEFT, 0);
    return l;
}

std::string VhdlTest::text_of(const textio_line_rec *l)
{
    // Keeps a null line distinct from an empty one, which gives "".
    if (!l)
        return "<null>";
    return std::string(l->chars, (size_t)textio_line_length(l));
}
