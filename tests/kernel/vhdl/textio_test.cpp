// textio: READ and WRITE of every value type, time text, READLINE and
// WRITELINE, 'IMAGE and 'VALUE.
#include "kernel/vhdl/textio_stdlogic.h"
#include "vhdl_fixture.h"

#include <cmath>

using Textio = VhdlTest;

namespace {

// One row drives both forms of a scalar read. Value, rest and outcome hold for both, while the
// reports are those of the plain form.
struct read_case {
    int type;
    const char *line;
    bool ok;
    int64_t value;          // integers, booleans, bits, characters, time ticks (1 fs)
    const char *rest;       // the line after the read ("<same>" when unchanged)
    const char *reports;    // without GOOD
};

// Some rows fix rules that are easy to miss. An underscore between digits is dropped, so "\t7_5x"
// reads 75. TRUE and FALSE match in either case and may be followed by more letters, so "trueish"
// leaves "ish". A bare "ns" counts as 1 ns, or 1000000 ticks. Seconds are "sec", and "s" is
// refused. TV_CHARACTER takes a leading blank as its value.
const read_case read_cases[] = {
    {TV_INTEGER, "  42 rest", true, 42, " rest", ""},
    {TV_INTEGER, "-17", true, -17, "", ""},
    {TV_INTEGER, "\t7_5x", true, 75, "x", ""},
    {TV_INTEGER, "abc", false, 0, "<same>",
     "0:Textio read integer: data is not a legal integer.\n2:Textio read call failed.\n"},
    {TV_INTEGER, "3.5", false, 0, "<same>",
     "2:looking for integer but found a real\n0:Textio read integer: data is not a legal integer.\n"
     "2:Textio read call failed.\n"},
    {TV_INTEGER, "-", false, 0, "<same>",
     "0:Textio read integer: data is not a legal integer.\n2:Textio read call failed.\n"},
    {TV_INTEGER, "  ", false, 0, "<same>",
     "0:Textio read: called on empty line.\n2:Textio read call failed.\n"},
    {TV_BOOLEAN, "TRUE", true, 1, "", ""},
    {TV_BOOLEAN, " True x", true, 1, " x", ""},
    {TV_BOOLEAN, "trueish", true, 1, "ish", ""},
    {TV_BOOLEAN, "truthful", false, 0, "<same>",
     "0:Textio read boolean: data is not TRUE(true) or FALSE(false).\n2:Textio read call failed.\n"},
    {TV_BOOLEAN, "faLSE", true, 0, "", ""},
    {TV_BOOLEAN, "tru", false, 0, "<same>",
     "0:Textio read boolean: data is not TRUE(true) or FALSE(false).\n2:Textio read call failed.\n"},
    {TV_BIT, " 1 0", true, 1, " 0", ""},
    {TV_BIT, "2", false, 0, "<same>",
     "0:Textio read bit: data is not 0 or 1.\n2:Textio read call failed.\n"},
    {TV_CHARACTER, " a", true, ' ', "a", ""},
    {TV_TIME, "5 ns", true, 5000000, "", ""},
    {TV_TIME, "  1.5 us rest", true, 1500000000, " rest", ""},
    {TV_TIME, "5ns", true, 5000000, "", "1:textio_scan_time: no space found between time literal and unit\n"},
    {TV_TIME, "ns", true, 1000000, "", ""},
    {TV_TIME, "10 sec", true, 10000000000000000LL, "", ""},
    {TV_TIME, "2 MIN", true, 120000000000000000LL, "", ""},
    {TV_TIME, "3 psx", true, 3000, "x", ""},
    {TV_TIME, "7 xs", false, 0, "<same>",
     "2:textio_scan_time: invalid unit.\n0:Textio read time: data is not a legal time value.\n"
     "2:Textio read call failed.\n"},
    {TV_TIME, "7 s", false, 0, "<same>",
     "2:textio_scan_time: invalid unit.\n0:Textio read time: data is not a legal time value.\n"
     "2:Textio read call failed.\n"},
};

}  // namespace

// Runs the rows twice, with and without GOOD. A failed read must leave the line as it was in both
// forms.
TEST_F(Textio, ReadScalarsWithAndWithoutGood)
{
    for (const auto &c : read_cases) {
        for (int with_good = 0; with_good < 2; with_good++) {
            SCOPED_TRACE(std::string(c.line) + (with_good ? " GOOD" : ""));
            textio_line_rec *l = line(c.line);
            // Wide enough for a time and zeroed first, because narrower types fill only part of
            // it.
            int64_t value = 0;
            uint8_t good = 7;
            textio_read(c.type, with_good, &l, &value, &good);
            if (with_good) {
                EXPECT_EQ(good, c.ok ? 1 : 0);
            }
            // Unfolds the "<same>" mark into the row's own text.
            std::string rest = std::string(c.rest) == "<same>" ? c.line : c.rest;
            EXPECT_EQ(text_of(l), rest);
            if (c.ok) {
                int64_t got = value;
                // Cuts the value back to the width of its type. For "-17" the low four bytes hold
                // 4294967279 when read as 64 bits, and the cast to int32_t makes that -17 again.
                if (c.type != TV_TIME)
                    got = c.type == TV_INTEGER ? (int64_t)(int32_t)value : (int64_t)(uint8_t)value;
                EXPECT_EQ(got, c.value);
            }
            // Fetched once per read and kept, because both branches below compare it.
            std::string reports = take_reports();
            if (with_good) {
                // Only the warning about a missing space is reported with GOOD.
                if (std::string(c.reports).rfind("1:", 0) == 0)
                    EXPECT_EQ(reports, c.reports);
                else
                    EXPECT_EQ(reports, "");
            } else {
                EXPECT_EQ(reports, c.reports);
            }
            textio_line_free(l);
        }
    }
}

// Covers reals apart from the table above, whose expected values are integers.
TEST_F(Textio, ReadRealAndTheLastCharacterEmptiesTheLine)
{
    textio_line_rec *l = line(" 2.5e3");
    double d = 0;
    textio_read(TV_REAL, 0, &l, &d, nullptr);
    EXPECT_EQ(d, 2500.0);
    // Reading the last character swaps the caller's pointer to the shared empty line. That record
    // belongs to no test, so l is simply given a new line next.
    EXPECT_EQ(l, &textio_empty_line);
    l = line("12");
    textio_read(TV_REAL, 0, &l, &d, nullptr);
    EXPECT_EQ(d, 12.0);
    l = line("x");
    textio_read(TV_REAL, 0, &l, &d, nullptr);
    EXPECT_EQ(take_reports(), "0:Textio read real: data is not a legal real.\n2:Textio read call failed.\n");
    // The failed read left the text in place, so this record is still the test's to free.
    textio_line_free(l);

    textio_line_rec *none = nullptr;
    int32_t i = 0;
    textio_read(TV_INTEGER, 0, &none, &i, nullptr);
    EXPECT_EQ(take_reports(), "0:Textio read: called with null line pointer.\n2:Textio read call failed.\n");
}

// Bit vectors skip leading blanks, but strings take them as data, so " ab cd" into three
// characters gives " ab". Both need the full length, unlike the standard-logic read, which accepts
// a short line.
TEST_F(Textio, ReadArrays)
{
    struct {
        int type;
        const char *line;
        int n;
        bool ok;
        const char *value;   // as characters; bits as '0'/'1'
        const char *rest;
        const char *reason;
    } cases[] = {
        {TV_BIT_VECTOR, "  0110 x", 4, true, "0110", " x", nullptr},
        {TV_BIT_VECTOR, "011", 4, false, "", "011",
         "Textio read bit vector: data length is less than parameter length."},
        {TV_BIT_VECTOR, "0120", 4, false, "01", "0120",
         "Textio read bit vector: data length is less than parameter length."},
        {TV_BIT_VECTOR, "x010", 3, false, "", "x010",
         "Textio read bit vector: data contains characters other than 0 and 1."},
        {TV_BIT_VECTOR, "   ", 3, false, "", "   ", "Textio read array: called on empty line."},
        {TV_STRING, " ab cd", 3, true, " ab", " cd", nullptr},
        {TV_STRING, "ab", 3, false, "", "ab",
         "Textio read string: data length is less than parameter length."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        textio_line_rec *l = line(c.line);
        type_desc td = string_td(c.n);
        // 9 is neither a bit nor a printable character, so an element that was not stored can't
        // match.
        char data[8] = {9, 9, 9, 9, 9, 9, 9, 9};
        textio_read_array(c.type, 0, &l, &td, data, nullptr);
        EXPECT_EQ(text_of(l), c.rest);
        // Compares only as many elements as the row gives, so a row with an empty value checks
        // none. Bits are stored as 0 and 1 and need '0' added.
        for (size_t k = 0; k < strlen(c.value); k++)
            EXPECT_EQ(c.type == TV_STRING ? data[k] : (char)(data[k] + '0'), c.value[k]);
        std::string want = c.reason ? std::string("0:") + c.reason + "\n2:Textio read array call failed.\n" : "";
        EXPECT_EQ(take_reports(), want);
        textio_line_free(l);
    }
    // An empty line gives a null array at once; null lines are refused.
    textio_line_rec *l = &textio_empty_line;
    // With no elements to store, even a null data pointer is accepted.
    type_desc none = string_td(0);
    uint8_t good = 0;
    textio_read_array(TV_STRING, 1, &l, &none, nullptr, &good);
    EXPECT_EQ(good, 1);
    type_desc one = string_td(1);
    char c;
    textio_read_array(TV_STRING, 0, &l, &one, &c, nullptr);
    EXPECT_EQ(take_reports(), "0:Textio read array: called on empty line.\n2:Textio read array call failed.\n");
    l = nullptr;
    textio_read_array(TV_STRING, 0, &l, &one, &c, nullptr);
    EXPECT_EQ(take_reports(),
              "0:Textio read array: called with null line pointer.\n2:Textio read array call failed.\n");
}

// The writes append to one line, so the expected text is their fields side by side: "    42", "1
// ", "FALSE", " z", "3.50" and "3.500000e+00". A field of 0 pads nothing, and zero digits choose
// the exponent form.
TEST_F(Textio, WriteFormsSideAndField)
{
    textio_line_rec *l = nullptr;
    textio_write(TV_INTEGER, &l, 42, TS_RIGHT, 6);
    textio_write(TV_BIT, &l, 1, TS_LEFT, 3);
    textio_write(TV_BOOLEAN, &l, 0, TS_RIGHT, 0);
    textio_write(TV_CHARACTER, &l, 'z', TS_RIGHT, 2);
    textio_write_64(&l, 3.5, TS_LEFT, 0, 2);
    textio_write_64(&l, 3.5, TS_LEFT, 0, 0);
    EXPECT_EQ(text_of(l), "    421  FALSE z3.503.500000e+00");
    // The 2 is deliberate: the expected "10011" shows that a nonzero byte is written as '1'.
    uint8_t bits[5] = {1, 0, 0, 2, 1};
    type_desc td = string_td(5);
    textio_write_array(TV_BIT_VECTOR, &l, &td, bits, TS_RIGHT, 7);
    textio_write_array(TV_STRING, &l, &td, "hello", TS_LEFT, 6);
    EXPECT_EQ(text_of(l), "    421  FALSE z3.503.500000e+00  10011hello ");
    textio_line_free(l);
    // A REAL text longer than any fixed buffer comes out whole: 309 digits
    // before the point and as many after it as DIGITS asks.
    for (int digits : {100, 400}) {
        SCOPED_TRACE(digits);
        l = nullptr;
        textio_write_64(&l, 1.0E308, TS_RIGHT, 0, digits);
        char want[1000];
        snprintf(want, sizeof want, "%.*f", digits, 1.0E308);
        EXPECT_EQ(text_of(l), want);
        // 309 digits, the point and the asked decimals: 310 + 400 = 710 characters at most, which
        // fits the 1000 of want.
        EXPECT_EQ(text_of(l).size(), 310u + (size_t)digits);
        textio_line_free(l);
    }
}

// The 500 numbers add up to 10 + 180 + 1200 = 1390 characters, far more than one short write, so
// text has to survive the growth of its record.
TEST_F(Textio, WriteGrowsTheRecordAndKeepsTheText)
{
    textio_line_rec *l = nullptr;
    std::string want;
    for (int i = 0; i < 500; i++) {
        textio_write(TV_INTEGER, &l, i, TS_LEFT, 0);
        want += std::to_string(i);
    }
    EXPECT_EQ(text_of(l), want);
    // However often the record grew, the room it counts must not have dropped below zero.
    EXPECT_GE(l->room, 0);
    deallocate_array(l);
    // The shared empty line can end up in any line variable after a read or a WRITELINE, so
    // deallocation has to accept it too.
    deallocate_array(&textio_empty_line);
}

// Value and unit count ticks, whose length the resolution sets: 0 stands for 1 fs, 3 for 1 ps and
// 6 for 1 ns. So 1500 ticks with unit 1000 at resolution 3 are "1.5 ns".
TEST_F(Textio, TimeTextForWrite)
{
    struct {
        int resolution;
        int64_t value, unit;   // in ticks
        // The last rows hold special cases. A unit of 0 falls back to the tick itself, giving
        // "1234 ps". 90 seconds in minutes come out as "2 min", without a fraction. A unit of 2000
        // ps matches no named unit and moves up to the next one, so 2500 ps become "0.0025 us".
        const char *text;
    } cases[] = {
        {3, 1500, 1000, "1.5 ns"},
        {0, 1500000, 1000000, "1.5 ns"},
        {3, 2000000, 1000000, "2 us"},
        {3, 1500, 1, "1500 ps"},
        {3, 1234, 0, "1234 ps"},
        {6, 7, 1000, "0.007 us"},
        {3, 1500, 1000000000000LL, "0.0000000015 sec"},
        {0, 90000000000000000LL, 60000000000000000LL, "2 min"},
        {3, 2500, 2000, "0.0025 us"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The resolution is shared state that gives the tick counts their meaning, so it is set
        // anew before a row is written.
        time_set_resolution(c.resolution);
        textio_line_rec *l = nullptr;
        tvrTime64T v = time64_make(c.value), u = time64_make(c.unit);
        textio_write_time(&l, v.lo, v.hi, TS_LEFT, 0, u.lo, u.hi);
        EXPECT_EQ(text_of(l), c.text);
        textio_line_free(l);
    }
}

// Uses one record for a long, a short, an empty and an unterminated line, so growth and the
// replacing of old text are both covered.
TEST_F(Textio, ReadlineGrowsAndStripsLineEnds)
{
    std::string longline(2000, 'a');
    // A digit at every seventh place breaks the run of equal letters, so a piece lost or repeated
    // while the line grows can be seen.
    for (int i = 0; i < 2000; i += 7)
        longline[(size_t)i] = (char)('0' + i % 10);
    tvrtest::spit(path("in.txt"), longline + "\n" + "dos\r\n" + "\n" + "last");
    user_file_rec *f = open(path("in.txt"), 0);
    textio_line_rec *l = nullptr;
    textio_readline(f, &l);
    EXPECT_EQ(text_of(l), longline);
    textio_readline(f, &l);
    EXPECT_EQ(text_of(l), "dos");
    textio_readline(f, &l);
    EXPECT_EQ(text_of(l), "");
    textio_readline(f, &l);
    EXPECT_EQ(text_of(l), "last");
    // The file counts as ended once "last" is read, though no newline followed it.
    EXPECT_EQ(vhdl_file_end(f), 1);
    EXPECT_EQ(take_reports(), "");
    // Reading on after the end is an error with a report of its own. The check just before made
    // sure that none was pending.
    textio_readline(f, &l);
    EXPECT_EQ(take_reports(), "4:Read past end of file: " + path("in.txt") + "\n");
    textio_line_free(l);
}

// WRITELINE hands back the shared empty line, and writing that gives an empty line in the file. A
// null line counts as empty too, hence the newline ahead of "shown" in the transcript.
TEST_F(Textio, WritelineToFileAndTranscript)
{
    user_file_rec *f = open(path("out.txt"), 1);
    user_file_rec *out = open("STD_OUTPUT", 1);
    textio_line_rec *l = line("one");
    textio_writeline(f, &l);
    EXPECT_EQ(l, &textio_empty_line);
    textio_writeline(f, &l);
    textio_line_rec *none = nullptr;
    textio_writeline(out, &none);
    l = line("shown");
    textio_writeline(out, &l);
    // Closed before the file is read back, so that no text can still be waiting in a buffer.
    vhdl_file_close(f);
    EXPECT_EQ(tvrtest::slurp(path("out.txt")), "one\n\n");
    EXPECT_EQ(take_transcript(), "\nshown\n");
}

// Tries a file open in the wrong direction, a null file and one that was created but not opened.
// The last two give the same report, and the reports come in the order of the calls.
TEST_F(Textio, ReadlineAndWritelineRefuseTheWrongFiles)
{
    tvrtest::spit(path("in.txt"), "x\n");
    user_file_rec *in = open(path("in.txt"), 0);
    user_file_rec *out = open(path("out.txt"), 1);
    user_file_rec *closed = nullptr;
    // Creates the file object without opening it, which is a different state from the null pointer
    // tried beside it.
    vhdl_file_create_desc(&closed);
    textio_line_rec *l = nullptr;
    textio_readline(out, &l);
    textio_readline(nullptr, &l);
    textio_readline(closed, &l);
    textio_writeline(in, &l);
    textio_writeline(nullptr, &l);
    EXPECT_EQ(take_reports(),
              "4:Attempt to read from a file opened for write or append.\n"
              "4:Attempt to read from an unopened file.\n"
              "4:Attempt to read from an unopened file.\n"
              "4:Attempt to write to a file opened for read.\n"
              "4:Attempt to write to an unopened file.\n");
}

// Standard input goes through scripted replies instead of a file. Line ends are stripped as in
// files, and 5000 characters must arrive in one piece.
TEST_F(Textio, StdinReadlineKeepsLongRepliesWhole)
{
    user_file_rec *in = open("STD_INPUT", 0);
    std::string big(5000, 'q');
    // The last reply has not even a newline; it must give an empty line without an end-of-file
    // report.
    vhdl_stdin_script() = {"short\n", big + "\r\n", ""};
    textio_line_rec *l = nullptr;
    textio_readline(in, &l);
    EXPECT_EQ(text_of(l), "short");
    textio_readline(in, &l);
    EXPECT_EQ(text_of(l), big);
    textio_readline(in, &l);
    EXPECT_EQ(text_of(l), "");
    // One prompt for each READLINE, so the long reply was not fetched in several requests.
    EXPECT_EQ(vhdl_stdin_prompts(), (std::vector<std::string>{">>", ">>", ">>"}));
    EXPECT_EQ(take_reports(), "");
    textio_line_free(l);
}

// Enumeration names come out in lower case ("TRUE" gives "true"), but a character keeps its case
// and gets quotes. Results of failing calls are dropped, since only their reports count.
TEST_F(Textio, ImageTexts)
{
    static const char *bool_names[] = {"FALSE", "TRUE"};
    type_desc boolean{};
    boolean.kind = TD_ENUM;
    boolean.size = 1;
    boolean.right.w.lo = boolean.high.w.lo = 1;
    boolean.element = (void *)bool_names;
    type_desc integer{};
    integer.kind = TD_INTEGER;
    integer.size = 4;
    // A narrow range, so that 101 further down lies just outside it.
    integer.left.w.lo = integer.low.w.lo = -100;
    integer.right.w.lo = integer.high.w.lo = 100;
    type_desc real{};
    real.kind = TD_FLOAT;
    type_desc time{};
    time.kind = TD_TIME;
    auto image = [](uint64_t pair) {
        return std::string((const char *)vd_value(pair), (size_t)td_length(vd_type(pair)));
    };
    EXPECT_EQ(image(value_to_image(&boolean, 1, 0)), "true");
    EXPECT_EQ(image(value_to_image(test_character_type(), 'a', 0)), "'a'");
    EXPECT_EQ(image(value_to_image(&integer, (uint32_t)-42, 0)), "-42");
    double d = 3.5;
    uint64_t bits;
    // A real travels as its bit pattern in two 32-bit words, low word first.
    memcpy(&bits, &d, 8);
    EXPECT_EQ(image(value_to_image(&real, (uint32_t)bits, (uint32_t)(bits >> 32))), "3.500000e+00");
    EXPECT_EQ(image(value_to_image(&time, 1500, 0)), "1500 fs");
    // The result's type must name the character type as its element, so that it can serve as a
    // VHDL string.
    EXPECT_EQ(vd_type(value_to_image(&integer, 5, 0))->element, test_character_type());
    EXPECT_EQ(take_reports(), "");
    // The three failing calls are one past the integer range, one past the last enumeration name
    // and a kind of type that has no image.
    value_to_image(&integer, 101, 0);
    value_to_image(&boolean, 2, 0);
    type_desc file{};
    file.kind = TD_FILE;
    value_to_image(&file, 0, 0);
    EXPECT_EQ(take_reports(),
              "4:value_to_image: integer value is out of range\n"
              "4:value_to_image: enum value is out of range\n"
              "4:value_to_image: unsupported type descriptor\n");
}

// Enumerations are matched loosely: blanks in front, letter case and text after the name don't
// matter, and '1' may come without its quotes. Integers allow blanks around them but nothing else,
// so "12x" is refused.
TEST_F(Textio, ValueTexts)
{
    static const char *bit_names[] = {"'0'", "'1'"};
    type_desc bit{};
    bit.kind = TD_ENUM;
    bit.size = 1;
    bit.right.w.lo = bit.high.w.lo = 1;
    bit.element = (void *)bit_names;
    static const char *state_names[] = {"IDLE", "RUN"};
    type_desc state = bit;
    state.element = (void *)state_names;
    type_desc integer{};
    integer.kind = TD_INTEGER;
    // The bounds are 0 and 1000, so "2000" is a legal integer that only the range check can
    // refuse.
    integer.left.w.lo = integer.low.w.lo = 0;
    integer.right.w.lo = integer.high.w.lo = 1000;
    type_desc real{};
    real.kind = TD_FLOAT;
    type_desc time{};
    time.kind = TD_TIME;
    auto v32 = [&](const type_desc *td, const std::string &s) {
        type_desc std = string_td((int32_t)s.size());
        return image_to_value_32(td, &std, s.data());
    };
    // The 64-bit form serves times as tick counts and reals as bit patterns, which is why the real
    // is copied back into a double below.
    auto v64 = [&](const type_desc *td, const std::string &s) {
        type_desc std = string_td((int32_t)s.size());
        return image_to_value_64(td, &std, s.data());
    };
    EXPECT_EQ(v32(test_character_type(), "a"), 'a');
    EXPECT_EQ(v32(test_character_type(), "'b'"), 'b');
    EXPECT_EQ(v32(&bit, " 1"), 1);
    EXPECT_EQ(v32(&state, "  Run"), 1);
    EXPECT_EQ(v32(&state, "idle trailing"), 0);
    EXPECT_EQ(v32(&integer, " 77 "), 77);
    uint64_t bits = v64(&real, "-2.25");
    double d;
    memcpy(&d, &bits, 8);
    EXPECT_EQ(d, -2.25);
    // Three picoseconds are 3000 ticks of 1 fs.
    EXPECT_EQ(v64(&time, "3 ps"), 3000u);
    EXPECT_EQ(take_reports(), "");
    // Five failures, one report each, with the results ignored. The expected text depends on this
    // order.
    v32(&bit, "2");
    v32(&integer, "2000");
    v32(&integer, "12x");
    v64(&real, "abc");
    v64(&time, "3 parsecs");
    EXPECT_EQ(take_reports(),
              "4:value is not a member of the enumeration\n"
              "4:integer value is out of range\n"
              "4:data is not a legal integer.\n"
              "4:data is not a legal real.\n"
              "4:data is not legal time value\n");
}

// Makes no claim about the values read. What it checks directly is that a scalar read doesn't
// lengthen the line; the rest of its worth lies in running under the sanitizer.
TEST_F(Textio, MalformedTextNeverReadsPastTheLine)
{
    // Every READ form on truncated and malformed texts: each line record is
    // exactly as long as its text, so a read past it shows in the sanitizer
    // build; the values and lines must stay consistent.
    const char *texts[] = {
        "", " ", "\t", "-", "+", "1", "1.", "1e", "1e+", "16#", "16#F", "2#102#", "1_", "_1",
        "1.5e-", "tr", "TRU", "fals", "5", "5 ", "5 n", "5.5.5 ns", "-1 hr", "9999999999", "1e999",
        "'", "x", "UX01ZWLH-", "0F", "G", "\xff\xfe",
    };
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        for (int type : {TV_BIT, TV_BOOLEAN, TV_CHARACTER, TV_INTEGER, TV_REAL, TV_TIME}) {
            for (int good = 0; good < 2; good++) {
                textio_line_rec *l = line(t);
                int32_t before = textio_line_length(l);
                uint8_t g = 0;
                // Eight bytes, enough for the widest scalar, because one variable takes all the
                // types in the loop.
                int64_t v = 0;
                textio_read(type, good, &l, &v, &g);
                EXPECT_LE(textio_line_length(l), before);
                textio_line_free(l);
            }
        }
        // Covers no elements, one, a single hex digit's worth and the full eight of data, which
        // must not be exceeded.
        for (int n : {0, 1, 4, 8}) {
            type_desc td = string_td(n);
            uint8_t data[8];
            for (int type : {TV_BIT_VECTOR, TV_STRING}) {
                textio_line_rec *l = line(t);
                uint8_t g = 0;
                textio_read_array(type, 1, &l, &td, data, &g);
                textio_line_free(l);
            }
            // One line passes through the readers in turn, so later ones also meet what the
            // earlier ones left over.
            textio_line_rec *l = line(t);
            uint8_t g;
            textio_read_stdlv_bool(&l, &td, data, &g);
            textio_hread_stdlv_bool(&l, &td, data, &g);
            textio_hread_bv(&l, &td, data);
            textio_read_stdl_bool(&l, data, &g);
            textio_line_free(l);
        }
        // The length is that of the text without its terminating zero, so the conversions must
        // stop there by themselves.
        type_desc std = string_td((int32_t)strlen(t));
        type_desc integer{};
        integer.kind = TD_INTEGER;
        integer.left.w.lo = integer.low.w.lo = INT32_MIN;
        integer.right.w.lo = integer.high.w.lo = INT32_MAX;
        type_desc time{};
        time.kind = TD_TIME;
        type_desc real{};
        real.kind = TD_FLOAT;
        image_to_value_32(&integer, &std, t);
        image_to_value_32(test_character_type(), &std, t);
        image_to_value_64(&time, &std, t);
        image_to_value_64(&real, &std, t);
    }
    // Most of these texts are illegal on purpose; their reports are taken off the list and not
    // compared.
    take_reports();
}

// A physical value counts base units, here ohms, and unit names are matched in either case. A
// missing number counts as 1, so "ohm" gives 1, and fractions are scaled before they are stored:
// "1.5 kohm" gives 1500.
TEST_F(Textio, PhysicalImageAndValue)
{
    // Each entry pairs a name with its factor in base units; the null name ends the table.
    static const td_unit units[] = {{"OHM", 1}, {"KOHM", 1000}, {"MOHM", 1000000}, {nullptr, 0}};
    type_desc resistance{};
    resistance.kind = TD_PHYS;
    resistance.size = 4;
    resistance.left.w.lo = resistance.low.w.lo = 0;
    resistance.right.w.lo = resistance.high.w.lo = 1000000000;
    resistance.element = (void *)units;
    auto value = [&](const std::string &s) {
        type_desc std = string_td((int32_t)s.size());
        return image_to_value_32(&resistance, &std, s.data());
    };
    struct {
        const char *text;
        int32_t want;
        // A missing space is only a warning and the value still counts. A missing or unknown unit
        // gives 0, and a missing one makes two reports.
        const char *reports;
    } rows[] = {
        {"5 kohm", 5000, ""},
        {" 2 MOHM", 2000000, ""},
        {"ohm", 1, ""},
        {"1.5 kohm", 1500, ""},
        {"5kohm", 5000, "1:no space between physical literal and units\n"},
        {"5", 0, "1:error in physical units\n4:unit is not a member of physical type\n"},
        {"5 volt", 0, "4:unit is not a member of physical type\n"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(value(r.text), r.want);
        EXPECT_EQ(take_reports(), r.reports);
    }
    // The image uses the base unit and doesn't pick a larger one: 5000 gives "5000 ohm" and not "5
    // kohm".
    uint64_t pair = value_to_image(&resistance, 5000, 0);
    EXPECT_EQ(std::string((const char *)vd_value(pair), (size_t)td_length(vd_type(pair))), "5000 ohm");
    // The range starts at 0, so -1 has no image and is reported.
    value_to_image(&resistance, (uint32_t)-1, 0);
    EXPECT_EQ(take_reports(), "4:value_to_image: value is out of range\n");
}
