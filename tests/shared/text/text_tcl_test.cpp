/*
 * Runs the time commands in a live Tcl interpreter and compares the text built by the string
 * helpers with expected results. The fixture creates an interpreter for each test, registers the
 * commands, then sets the process-wide resolution and user unit again, because those outlive the
 * interpreter and some tests change them. Tests of dynamic strings need no interpreter and
 * initialise and free their own buffers.
 */
#include "shared/text/object_id.h"
#include "shared/text/tcl_helpers.h"
#include "shared/text/time_commands.h"
#include "shared/text/time_values.h"
#include "shared/base/type_desc.h"
#include "text_golden.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

struct TclInterp : testing::Test {
    Tcl_Interp *interp = nullptr;
    void SetUp() override
    {
        interp = Tcl_CreateInterp();
        register_time_commands(interp);
        time_set_default_resolution(6);
        user_time_unit = TU_NS;
    }
    void TearDown() override { Tcl_DeleteInterp(interp); }
    std::string result() { return Tcl_GetStringResult(interp); }
};

} // namespace

TEST_F(TclInterp, TimeCommandsFromScriptFile)
{
    std::string path = std::string(TVR_TEST_DATA) + "/time_commands.tcl";
    ASSERT_EQ(Tcl_EvalFile(interp, path.c_str()), TCL_OK) << result();
    EXPECT_EQ(result(), "");
}

TEST_F(TclInterp, CommandsAreRegisteredInOrder)
{
    const char *names[] = {"addTime", "subTime", "mulTime", "divTime", "intToTime", "eqTime",
                           "neqTime", "ltTime", "gtTime", "lteTime", "gteTime", "scaleTime",
                           "normalizePath"};
    for (const char *n : names) {
        Tcl_CmdInfo info;
        EXPECT_EQ(Tcl_GetCommandInfo(interp, n, &info), 1) << n;
    }
}

TEST_F(TclInterp, TimesFollowTheUserUnitAndResolution)
{
    user_time_unit = TU_PS;
    // The default resolution is in force here, so the sum is counted in the user unit: 1 ns is
    // 1000 ps and the bare 500 is taken as ps.
    ASSERT_EQ(Tcl_Eval(interp, "addTime {1 ns} 500"), TCL_OK);
    EXPECT_EQ(result(), "1500 ps");
    user_time_unit = TU_US;
    ASSERT_EQ(Tcl_Eval(interp, "addTime {1 ms} {1500 ns}"), TCL_OK);
    EXPECT_EQ(result(), "1001 us");
    // An explicit resolution takes over from the user unit. At index 3 a tick is 1 ps and the
    // count prints bare; at index 4 a tick is 10 ps, so 150 ticks print as 1500 ps.
    time_set_resolution(3);
    ASSERT_EQ(Tcl_Eval(interp, "intToTime 0 1500"), TCL_OK);
    EXPECT_EQ(result(), "1500");
    time_set_resolution(4);
    ASSERT_EQ(Tcl_Eval(interp, "intToTime 0 150"), TCL_OK);
    EXPECT_EQ(result(), "1500 ps");
}

TEST_F(TclInterp, ZeroDivisorReachesTheDivideHook)
{
    testing::internal::CaptureStderr();
    // A zero divisor is no Tcl error: the hook reports on stderr and the command still returns
    // TCL_OK.
    ASSERT_EQ(Tcl_Eval(interp, "divTime {10 ns} 0"), TCL_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Divide by zero error.\n");
    EXPECT_EQ(result(), "0");
}

TEST_F(TclInterp, ResultHelpers)
{
    // A number is preceded by a blank and a line by a newline, but neither separator is added to
    // an empty result.
    result_append_long(interp, 5);
    EXPECT_EQ(result(), "5");
    Tcl_SetResult(interp, (char *)"x", TCL_STATIC);
    result_append_long(interp, 5);
    EXPECT_EQ(result(), "x 5");
    result_append_line(interp, "a", "b", (char *)nullptr);
    EXPECT_EQ(result(), "x 5\nab");
    Tcl_ResetResult(interp);
    result_append_line(interp, "first", (char *)nullptr);
    EXPECT_EQ(result(), "first");
}

TEST(TclHelpers, DynamicStrings)
{
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    dstring_append_long(&ds, -3);
    dstring_append_ulong(&ds, 4000000000ul);
    dstring_append_double(&ds, 2.5);
    // This is -1 * 2^32 + 1, so the high and low words print as {-1 1}.
    tvrTime64T t = time64_make(-4294967295ll);
    dstring_append_int64(&ds, t);
    int obj;
    dstring_append_id(&ds, &obj, 'S');
    // A word gets a separating blank but no quoting, so the lone brace stays; elements are quoted
    // as list items; strings get neither, hence cxy.
    dstring_append_word(&ds, "{raw");
    dstring_append_elements(&ds, "a b", "c", (char *)nullptr);
    dstring_append_strings(&ds, "x", "y", (char *)nullptr);
    char id[OBJECT_ID_SIZE];
    PtrToId(&obj, 'S', id);
    EXPECT_EQ(std::string(Tcl_DStringValue(&ds)),
              std::string("-3 4000000000 2.5 {-1 1} ") + id + " {raw {a b} cxy");
    EXPECT_EQ(IdToPtr(id, 'S'), &obj);
    Tcl_DStringFree(&ds);

    Tcl_DStringInit(&ds);
    dstring_append_line(&ds, "one", (char *)nullptr);
    dstring_append_line(&ds, "two", "!", (char *)nullptr);
    EXPECT_STREQ(Tcl_DStringValue(&ds), "one\ntwo!");
    Tcl_DStringFree(&ds);
}

// The quoted form of a text is what Tcl's own [list $text] gives, for
// short texts (local buffer) and long ones (heap buffer).
TEST(TclHelpers, QuotingMatchesTclList)
{
    auto rows = golden_rows("tcl_list_quoting.golden");
    ASSERT_GE(rows.size(), 20u);
    for (auto &r : rows) {
        ASSERT_EQ(r.size(), 2u);
        std::string text = from_hex(r[0]);
        Tcl_DString ds;
        Tcl_DStringInit(&ds);
        dstring_append_quoted(&ds, text.c_str());
        EXPECT_EQ(std::string(Tcl_DStringValue(&ds)), from_hex(r[1])) << text;
        Tcl_DStringFree(&ds);
    }
}

TEST_F(TclInterp, EnumLiteralsInterningAndEvents)
{
    static const char *names[] = {"'U'", "'X'", "'0'", "'1'", "'Z'"};
    type_desc td;
    memset(&td, 0, sizeof td);
    td.kind = TD_ENUM;
    td.low.w.lo = 0;
    td.high.w.lo = 4;
    td.element = (void *)names;
    for (int size : {1, 4, 8}) {
        td.size = size;
        unsigned char dest[8];
        // The fill exposes a write past td.size. Index 4 must land in the first byte with the rest
        // of the field zero, as in little-endian storage.
        memset(dest, 0xAA, sizeof dest);
        EXPECT_EQ(scan_enum_literal(&td, "'Z'", dest), 1);
        EXPECT_EQ(dest[0], 4);
        for (int i = 1; i < 8; i++)
            EXPECT_EQ(dest[i], i < size ? 0 : 0xAA) << size << " byte " << i;
        EXPECT_EQ(scan_enum_literal(&td, "'z'", dest), 0);
    }
    // The bounds limit the accepted literals but do not shift their values: 'U' at index 0 is
    // refused, and '1' is stored as 3, not 1.
    td.low.w.lo = 2;
    td.high.w.lo = 3;
    unsigned char d1;
    td.size = 1;
    EXPECT_EQ(scan_enum_literal(&td, "'U'", &d1), 0);
    EXPECT_EQ(scan_enum_literal(&td, "'1'", &d1), 1);
    EXPECT_EQ(d1, 3);

    std::string a = "name", b = "name";
    const char *ia = intern_string(a.c_str());
    EXPECT_EQ(ia, intern_string(b.c_str()));
    EXPECT_NE(ia, a.c_str());
    EXPECT_STREQ(ia, "name");
    EXPECT_NE(intern_string("other"), ia);

    static int ran;
    ran = 0;
    Tcl_DoWhenIdle([](ClientData) { ran++; }, nullptr);
    int old = Tcl_SetServiceMode(TCL_SERVICE_NONE);
    EXPECT_EQ(do_one_event(TCL_DONT_WAIT | TCL_IDLE_EVENTS), 1);
    EXPECT_EQ(ran, 1);
    // Tcl_SetServiceMode returns the mode it replaces, so this restores the old mode and also
    // shows that do_one_event left TCL_SERVICE_NONE in place.
    EXPECT_EQ(Tcl_SetServiceMode(old), TCL_SERVICE_NONE);

    char path[] = "a\\b\\c";
    EXPECT_STREQ(path_to_forward_slashes(path), "a/b/c");
    EXPECT_EQ(path_to_forward_slashes(nullptr), nullptr);
}
