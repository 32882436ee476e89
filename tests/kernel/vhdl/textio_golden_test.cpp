// textio against GHDL: gen/textio_golden.sh runs the same cases through
// GHDL's textio and stores data/ghdl_textio.txt ("id|text" lines); each id
// is computed here through the built-ins.
#include "vhdl_fixture.h"

#include "kernel/vhdl/textio_stdlogic.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <map>

using TextioGolden = VhdlTest;

namespace {

// Splits at the first bar only, so a stored text may hold bars of its own: "r_int|42| rest" gives
// the id "r_int" and the text "42| rest". Lines without a bar are skipped, and a repeated id keeps
// its last text. A file that can't be opened gives an empty map, which the test turns into a
// failure.
std::map<std::string, std::string> golden_cases()
{
    std::map<std::string, std::string> cases;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/ghdl_textio.txt");
    std::string line;
    while (std::getline(in, line)) {
        size_t bar = line.find('|');
        if (bar != std::string::npos)
            cases[line.substr(0, bar)] = line.substr(bar + 1);
    }
    return cases;
}

// Femtoseconds and ticks are the same number only while the resolution is 1 fs; nothing is scaled
// here.
tvrTime64T ticks(int64_t fs) { return time64_make(fs); }   // at 1 fs resolution

}  // namespace

// The golden file decides what runs: its ids are looked up in a table of callables, and the text a
// callable returns is compared with the stored one. The helpers ahead of the table turn values,
// line rests and statuses into that text form.
TEST_F(TextioGolden, AgreesWithGhdl)
{
    auto golden = golden_cases();
    ASSERT_FALSE(golden.empty()) << "data/ghdl_textio.txt is missing";

    using writer = std::function<void(textio_line_rec **)>;
    // The line starts null, so a write case also covers the making of the record. The text is
    // copied out before the record is freed.
    auto written = [&](writer w) {
        textio_line_rec *l = nullptr;
        w(&l);
        std::string s = text_of(l);
        textio_line_free(l);
        return s;
    };
    // Value and unit are both in femtoseconds, and each is handed over as a low and a high word.
    // With v = 1500 * PS and unit = NS, 1500000 ticks are written in units of 1000000 ticks, which
    // is 1.5 ns.
    auto time_written = [&](int64_t v, int side, int field, int64_t unit) {
        return written([=](textio_line_rec **l) {
            tvrTime64T a = ticks(v), u = ticks(unit);
            textio_write_time(l, a.lo, a.hi, side, field, u.lo, u.hi);
        });
    };
    // One byte per bit, holding 0 or 1 and not the characters '0' and '1'.
    static const uint8_t b1011[] = {1, 0, 1, 1}, b0110[] = {0, 1, 1, 0};
    // The table's lambdas hold these descriptors by reference and run in the loop at the end, so
    // they must stay in the scope of the test.
    type_desc four = string_td(4), three = string_td(3);
    constexpr int64_t NS = 1000000, PS = 1000, US = 1000000000;

    // After a read: the value text, and the rest of the line when asked.
    auto read_int = [&](const char *text, bool rest) {
        // With rest set, "  42 rest" gives "42| rest": the bar parts the value from what the read
        // left on the line.
        textio_line_rec *l = line(text);
        int32_t v = 0;
        textio_read(TV_INTEGER, 0, &l, &v, nullptr);
        std::string s = std::to_string(v) + (rest ? "|" + text_of(l) : "");
        textio_line_free(l);
        return s;
    };
    auto read_real = [&](const char *text, bool rest) {
        textio_line_rec *l = line(text);
        double v = 0;
        textio_read(TV_REAL, 0, &l, &v, nullptr);
        // Reals are compared as whole thousandths, so the result doesn't hang on how a double is
        // printed: 2.5 gives "2500" and 1.5e2 gives "150000".
        std::string s = std::to_string((long)std::lround(v * 1000.0)) + (rest ? "|" + text_of(l) : "");
        textio_line_free(l);
        return s;
    };
    auto read_time = [&](const char *text, bool rest, int64_t per) {
        textio_line_rec *l = line(text);
        tvrTime64T v{0, 0};
        textio_read(TV_TIME, 0, &l, &v, nullptr);
        // per brings the ticks down to the step the golden text uses: " 1.5 us" is 1500000000
        // ticks, and with per = PS it becomes "1500000".
        std::string s = std::to_string(time64_value(v) / per) + (rest ? "|" + text_of(l) : "");
        textio_line_free(l);
        return s;
    };

    // The digits repeat every ten characters, so a lost or doubled piece shifts them. The twelve
    // characters from index 1988 must be "890123456789".
    std::string long_line;
    for (int i = 0; i < 2000; i++)
        long_line += (char)('0' + i % 10);
    // Four lines: a long one, one with a CR LF end, an empty one, and one that the file ends
    // without a newline.
    tvrtest::spit(path("in.txt"), long_line + "\n" + "dos\r\n\nlast");
    tvrtest::spit(path("there.txt"), "present\n");
    // These results depend on the file position, so they are collected once in file order. The
    // table only looks them up and can then be run in the order of the ids.
    std::map<std::string, std::string> readlines;
    {
        user_file_rec *f = open(path("in.txt"), 0);
        textio_line_rec *l = nullptr;
        textio_readline(f, &l);
        std::string t = text_of(l);
        // Besides the length, only both ends of the line are kept. A line shorter than 1988
        // characters makes substr throw, which also fails the test.
        readlines["rl_long"] = std::to_string(t.size()) + "|" + t.substr(0, 12) + "|" + t.substr(1988, 12);
        // The same record goes into the next read, whose text replaces the old one. Length and
        // text are both kept, so a leftover CR would show as 4 instead of 3.
        textio_readline(f, &l);
        readlines["rl_crlf"] = std::to_string(textio_line_length(l)) + "|" + text_of(l);
        textio_readline(f, &l);
        readlines["rl_empty"] = std::to_string(textio_line_length(l));
        textio_readline(f, &l);
        readlines["rl_last"] = std::to_string(textio_line_length(l)) + "|" + text_of(l);
        // Asked right after "last" was read, with no further read in between.
        readlines["rl_end"] = vhdl_file_end(f) ? "true" : "false";
        textio_line_free(l);
        vhdl_file_close(f);
    }

    static const char *bool_names[] = {"FALSE", "TRUE"};
    // The zeroed descriptor already has left and low at 0, so setting right and high to 1 gives
    // the range 0 to 1. The value is the index into the name table.
    type_desc boolean{};
    boolean.kind = TD_ENUM;
    boolean.size = 1;
    boolean.right.w.lo = boolean.high.w.lo = 1;
    boolean.element = (void *)bool_names;
    static const char *state_names[] = {"IDLE", "RUN", "STOP"};
    // The copy keeps the kind, the size and the lower bound; three names need an upper bound of 2.
    type_desc state = boolean;
    state.right.w.lo = state.high.w.lo = 2;
    state.element = (void *)state_names;
    // The names include their quotes, as character literals do in an enumeration. The copied range
    // 0 to 1 already fits.
    static const char *bit_names[] = {"'0'", "'1'"};
    type_desc bit = boolean;
    bit.element = (void *)bit_names;
    type_desc integer{};
    integer.kind = TD_INTEGER;
    integer.size = 4;
    integer.left.w.lo = integer.low.w.lo = INT32_MIN;
    integer.right.w.lo = integer.high.w.lo = INT32_MAX;
    // The pair carries both the text and its type. The length comes from the type, so no
    // terminating zero is needed.
    auto image = [](uint64_t pair) {
        return std::string((const char *)vd_value(pair), (size_t)td_length(vd_type(pair)));
    };
    // The local named std doesn't get in the way of std::to_string, because a name before :: is
    // looked up among namespaces and types only.
    auto value = [&](const type_desc *td, const std::string &s) {
        type_desc std = string_td((int32_t)s.size());
        return std::to_string(image_to_value_32(td, &std, s.data()));
    };
    // Both targets take eight elements, so two hex digits fill them: " 0F" gives "00001111" in
    // either form.
    auto hread = [&](const char *text, bool bv) {
        textio_line_rec *l = line(text);
        type_desc eight = string_td(8);
        uint8_t v[8] = {};
        if (bv)
            textio_hread_bv(&l, &eight, v);
        else
            textio_hread_stdlv(&l, &eight, v);
        // Bits print as digits, while standard-logic codes index the letter table, where 2 is '0'
        // and 3 is '1'.
        std::string s;
        for (uint8_t x : v)
            s += bv ? (char)('0' + x) : "UX01ZWLH-"[x];
        textio_line_free(l);
        return s;
    };
    static const char *status_names[] = {"open_ok", "status_error", "name_error", "mode_error"};
    auto status_of = [&](const std::string &name, user_file_rec *f) {
        // Starts outside the status range, so an open that stores no status comes out as "?".
        int32_t st = -1;
        type_desc ntd = string_td((int32_t)name.size());
        vhdl_file_open(f, text_element(), &ntd, name.data(), 0, &st);
        return std::string(st >= 0 && st < 4 ? status_names[st] : "?");
    };
    // One file object serves the three open cases and isn't closed between them. That is why their
    // order matters: open_again has to meet the object that open_ok opened.
    user_file_rec *probe = nullptr;
    vhdl_file_create_desc(&probe);

    // The entries are callables, so nothing in them runs until the id is reached in the loop
    // below. They capture the locals above by reference.
    std::map<std::string, std::function<std::string()>> mine = {
        {"w_int_r6", [&] { return written([](textio_line_rec **l) { textio_write(TV_INTEGER, l, 42, TS_RIGHT, 6); }); }},
        {"w_int_l6", [&] { return written([](textio_line_rec **l) { textio_write(TV_INTEGER, l, -42, TS_LEFT, 6); }); }},
        {"w_int", [&] { return written([](textio_line_rec **l) { textio_write(TV_INTEGER, l, 123456, TS_RIGHT, 0); }); }},
        {"w_bit_r3", [&] { return written([](textio_line_rec **l) { textio_write(TV_BIT, l, 1, TS_RIGHT, 3); }); }},
        {"w_bit", [&] { return written([](textio_line_rec **l) { textio_write(TV_BIT, l, 0, TS_RIGHT, 0); }); }},
        {"w_bool_l7", [&] { return written([](textio_line_rec **l) { textio_write(TV_BOOLEAN, l, 1, TS_LEFT, 7); }); }},
        {"w_bool", [&] { return written([](textio_line_rec **l) { textio_write(TV_BOOLEAN, l, 0, TS_RIGHT, 0); }); }},
        {"w_char_r4", [&] { return written([](textio_line_rec **l) { textio_write(TV_CHARACTER, l, 'x', TS_RIGHT, 4); }); }},
        {"w_str_l8", [&] { return written([&](textio_line_rec **l) { textio_write_array(TV_STRING, l, &three, "abc", TS_LEFT, 8); }); }},
        {"w_str_r8", [&] { return written([&](textio_line_rec **l) { textio_write_array(TV_STRING, l, &three, "abc", TS_RIGHT, 8); }); }},
        {"w_bv_r10", [&] { return written([&](textio_line_rec **l) { textio_write_array(TV_BIT_VECTOR, l, &four, b1011, TS_RIGHT, 10); }); }},
        {"w_bv_l6", [&] { return written([&](textio_line_rec **l) { textio_write_array(TV_BIT_VECTOR, l, &four, b0110, TS_LEFT, 6); }); }},
        {"w_real_d2", [&] { return written([](textio_line_rec **l) { textio_write_64(l, 3.5, TS_LEFT, 0, 2); }); }},
        {"w_real_d3_r10", [&] { return written([](textio_line_rec **l) { textio_write_64(l, -1.25, TS_RIGHT, 10, 3); }); }},
        {"w_time_ns", [&] { return time_written(1500 * PS, TS_LEFT, 0, NS); }},
        {"w_time_us", [&] { return time_written(2 * US, TS_LEFT, 0, US); }},
        {"w_time_ps", [&] { return time_written(1500 * PS, TS_LEFT, 0, PS); }},
        {"w_time_ns_r10", [&] { return time_written(3 * NS, TS_RIGHT, 10, NS); }},
        {"w_time_fs", [&] { return time_written(7, TS_LEFT, 0, 1); }},
        {"w_time_us_frac", [&] { return time_written(250 * NS, TS_LEFT, 0, US); }},
        {"r_int", [&] { return read_int("  42 rest", true); }},
        {"r_int_neg", [&] { return read_int("-17", false); }},
        {"r_real", [&] { return read_real("  2.5 x", true); }},
        {"r_real_exp", [&] { return read_real(" 1.5e2", false); }},
        {"r_time_ns", [&] { return read_time("  5 ns rest", true, 1); }},
        {"r_time_us", [&] { return read_time(" 1.5 us", false, PS); }},
        {"rl_long", [&] { return readlines["rl_long"]; }},
        {"rl_crlf", [&] { return readlines["rl_crlf"]; }},
        {"rl_empty", [&] { return readlines["rl_empty"]; }},
        {"rl_last", [&] { return readlines["rl_last"]; }},
        {"rl_end", [&] { return readlines["rl_end"]; }},
        {"img_int", [&] { return image(value_to_image(&integer, (uint32_t)-42, 0)); }},
        {"img_bool", [&] { return image(value_to_image(&boolean, 1, 0)); }},
        {"img_char", [&] { return image(value_to_image(test_character_type(), 'a', 0)); }},
        {"img_state", [&] { return image(value_to_image(&state, 1, 0)); }},
        {"val_int", [&] { return value(&integer, "  17 "); }},
        {"val_state", [&] { return value(&state, "STOP"); }},
        {"val_bit", [&] { return value(&bit, "'1'"); }},
        {"val_char", [&] { return value(test_character_type(), "'a'"); }},
        {"hread_slv", [&] { return hread("A5", false); }},
        {"hread_bv", [&] { return hread(" 0F", true); }},
        {"open_missing", [&] { return status_of(path("missing.txt"), probe); }},
        {"open_ok", [&] { return status_of(path("there.txt"), probe); }},
        {"open_again", [&] { return status_of(path("there.txt"), probe); }},
    };
    // open_* run in the testbench's order.
    std::vector<std::string> order;
    // The map hands out ids sorted, which would run open_again before open_missing and open_ok, so
    // these three are held back here.
    for (const auto &g : golden)
        if (g.first.rfind("open_", 0) != 0)
            order.push_back(g.first);
    // Added even if the golden file lacks them. Then golden[id] yields an empty text, which no
    // status name equals, and the comparison fails.
    for (const char *o : {"open_missing", "open_ok", "open_again"})
        order.push_back(o);
    for (const auto &id : order) {
        SCOPED_TRACE(id);
        auto m = mine.find(id);
        // Stops the test at the first unknown id, since the iterator must not be used then.
        ASSERT_NE(m, mine.end()) << "no case for golden id " << id;
        EXPECT_EQ(m->second(), golden[id]);
    }
    // The loop has shown that the golden ids have a case here; equal sizes add the reverse, that
    // no case lacks a golden text.
    EXPECT_EQ(mine.size(), golden.size());
    // The cases are expected to run without a single report, the failed open included, because it
    // hands back a status.
    EXPECT_EQ(take_reports(), "");
}
