// READ and HREAD of the standard-logic types.
#include "kernel/vhdl/textio_stdlogic.h"

#include "vhdl_fixture.h"

using StdLogicText = VhdlTest;

namespace {

// Turns element codes into their letters, so a whole vector can be compared as one string. A code
// above 8 shows as '?' and can't pass for a legal value.
std::string codes(const uint8_t *v, int n)
{
    static const char letters[] = "UX01ZWLH-";
    std::string s;
    for (int i = 0; i < n; i++)
        s += v[i] < 9 ? letters[v[i]] : '?';
    return s;
}

}  // namespace

// Runs the same texts through the plain form and the form with GOOD, which differ on failure. On
// "x1" the plain form reports and leaves the line alone, while the form with GOOD stays silent and
// drops the 'x'.
TEST_F(StdLogicText, ReadScalar)
{
    struct {
        const char *line;
        bool ok;
        char value;
        const char *rest_plain;   // after the form without GOOD
        const char *rest_good;    // after the form with GOOD
        const char *reason;
    } cases[] = {
        {" H rest", true, 'H', " rest", " rest", nullptr},
        {"-", true, '-', "", "", nullptr},
        {"x1", false, 'U', "x1", "1",
         "READ(STD_ULOGIC) Error: Character 'x' read, expected STD_ULOGIC literal"},
        {"  ", false, 'U', "  ", "  ", "Textio read: called on empty line."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        textio_line_rec *l = line(c.line);
        // A start value other than the 'U' of a failed read shows whether the target was written.
        uint8_t v = SL_1;
        textio_read_stdl(&l, &v);
        EXPECT_EQ(text_of(l), c.rest_plain);
        // After a failed plain read the target isn't checked, only the line and the reports.
        if (c.ok) {
            EXPECT_EQ(codes(&v, 1)[0], c.value);
        }
        // A failure makes two reports in this order, the reason and then the general message;
        // success must make none.
        std::string want = c.reason ? std::string("0:") + c.reason + "\n2:Textio read call failed.\n" : "";
        EXPECT_EQ(take_reports(), want);
        textio_line_free(l);

        l = line(c.line);
        v = SL_1;
        // Neither 0 nor 1, so a flag that was not written fails the check.
        uint8_t good = 9;
        textio_read_stdl_bool(&l, &v, &good);
        EXPECT_EQ(good, c.ok ? 1 : 0);
        EXPECT_EQ(text_of(l), c.rest_good);
        // On a blank line the form with GOOD leaves the target as it was, so the '1' from above is
        // expected and not the 'U' in the table.
        bool blank = std::string(c.line).find_first_not_of(' ') == std::string::npos;
        EXPECT_EQ(codes(&v, 1)[0], blank ? '1' : c.value);
        EXPECT_EQ(take_reports(), "");
        textio_line_free(l);
    }
    // An emptied line keeps its record with a null string.
    textio_line_rec *l = line("0");
    // The pointer is kept to show that the read leaves the caller with the same record at length
    // 0. The REAL read in textio_test.cpp behaves otherwise: there the pointer ends at the shared
    // textio_empty_line.
    textio_line_rec *record = l;
    uint8_t v;
    textio_read_stdl(&l, &v);
    EXPECT_EQ(l, record);
    EXPECT_EQ(textio_line_length(l), 0);
    textio_line_free(l);
    // A null line pointer is reported like other failures, with its own reason.
    textio_line_rec *none = nullptr;
    textio_read_stdl(&none, &v);
    EXPECT_EQ(take_reports(), "0:Textio read: called with null line pointer.\n2:Textio read call failed.\n");
}

// A short line isn't an error here: "01" into four elements succeeds and the last two keep their
// old '1'. A bad character is one: "012" sets the whole target to 'U', even the two elements
// already read, and leaves the line unchanged.
TEST_F(StdLogicText, ReadVector)
{
    struct {
        const char *line;
        int n;
        bool ok;
        const char *value;
        const char *rest;
        // The character the report must name, or 0 where no report is expected.
        char bad;
    } cases[] = {
        {"  01ZX rest", 4, true, "01ZX", " rest", 0},
        {"01", 4, true, "0111", "", 0},          // short line: elements 3 and 4 stay
        {"012", 3, false, "UUU", "012", '2'},
        {"0l10", 4, false, "UUUU", "0l10", 'l'},
        {"01 ab", 2, true, "01", " ab", 0},
    };
    for (const auto &c : cases) {
        for (int with_good = 0; with_good < 2; with_good++) {
            SCOPED_TRACE(std::string(c.line) + (with_good ? " GOOD" : ""));
            textio_line_rec *l = line(c.line);
            type_desc td = string_td(c.n);
            uint8_t v[8];
            // The old contents must be known, since the row with the short line expects them in
            // its last elements.
            memset(v, SL_1, sizeof v);
            uint8_t good = 9;
            if (with_good)
                textio_read_stdlv_bool(&l, &td, v, &good);
            else
                textio_read_stdlv(&l, &td, v);
            EXPECT_EQ(codes(v, c.n), c.value);
            EXPECT_EQ(text_of(l), c.rest);
            // Both forms must agree on target and line; they differ only in how they tell of a
            // failure, by the flag or by reports.
            if (with_good) {
                EXPECT_EQ(good, c.ok ? 1 : 0);
                EXPECT_EQ(take_reports(), "");
            } else if (c.bad) {
                EXPECT_EQ(take_reports(), std::string("0:READ(STD_ULOGIC_VECTOR) Error: Character '") +
                                              c.bad + "' read, expected STD_ULOGIC literal\n"
                                              "2:Textio read call failed.\n");
            } else {
                EXPECT_EQ(take_reports(), "");
            }
            textio_line_free(l);
        }
    }
}

// One table serves the standard-logic and the bit form. Four elements take one hex digit, so "e"
// gives "1110". A bad digit stops the read but keeps what was stored: "AG" leaves "1010" in the
// first half and the line untouched.
TEST_F(StdLogicText, HexRead)
{
    struct {
        const char *line;
        int n;
        bool ok;
        const char *value;   // stdlv codes
        const char *rest;
    } cases[] = {
        {"A5", 8, true, "10100101", ""},
        {" 0F x", 8, true, "00001111", " x"},
        {"e", 4, true, "1110", ""},
        {"A5", 6, false, "111111", "A5"},      // not a multiple of 4
        {"AG", 8, false, "1010----", "AG"},    // filled elements stay
        {"   ", 4, false, "----", "   "},
        {"7", 8, true, "0111----", ""},        // the line ends first
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        for (int bv = 0; bv < 2; bv++) {
            textio_line_rec *l = line(c.line);
            type_desc td = string_td(c.n);
            uint8_t v[8];
            // The fill marks elements that were not written. 7 is no bit value and prints as '-'
            // below, the same letter as SL_DC, so both forms can share the expected text.
            memset(v, bv ? 7 : SL_DC, sizeof v);
            // The row with six elements expects "111111": the length is refused before anything is
            // stored, so the ones must survive.
            if (c.n == 6)
                memset(v, bv ? 1 : SL_1, sizeof v);
            uint8_t good = 9;
            if (bv)
                textio_hread_bv_bool(&l, &td, v, &good);
            else
                textio_hread_stdlv_bool(&l, &td, v, &good);
            EXPECT_EQ(good, c.ok ? 1 : 0);
            EXPECT_EQ(text_of(l), c.rest);
            std::string got;
            for (int i = 0; i < c.n; i++) {
                uint8_t x = v[i];
                // Other values than 0 and 1 can only be the fill, so they print as '-'.
                if (bv)
                    got += x == 0 ? '0' : x == 1 ? '1' : '-';
                else
                    got += codes(&x, 1);
            }
            EXPECT_EQ(got, c.value);
            textio_line_free(l);
        }
    }
    // The forms without GOOD never report.
    textio_line_rec *l = line("zz");
    // The same line serves both calls, as "zz" has no hex digit to take. A null line is tried too
    // and must be just as silent.
    type_desc td = string_td(8);
    uint8_t v[8];
    textio_hread_stdlv(&l, &td, v);
    textio_hread_bv(&l, &td, v);
    textio_line_rec *none = nullptr;
    textio_hread_bv(&none, &td, v);
    EXPECT_EQ(take_reports(), "");
    textio_line_free(l);
    // An empty line gives an empty target.
    textio_line_rec *empty = line("");
    type_desc zero = string_td(0);
    // Starts at 0, so the expected 1 has to come from the call.
    uint8_t good = 0;
    textio_hread_bv_bool(&empty, &zero, v, &good);
    EXPECT_EQ(good, 1);
}
