// The argument handling of tvr_when and tvr_nowhen: the -label option and
// its abbreviations, the label variable, and the clause routines reached
// with the remaining words.
#include "commands_fixture.h"

#include "kernel/commands/when_command.h"

namespace {

std::string seen;

int fake_define(Tcl_Interp *, const char *label, int argc, const char **argv)
{
    seen = label ? std::string("label=") + label : "nolabel";
    for (int i = 0; i < argc; i++)
        seen += std::string(" [") + argv[i] + "]";
    return TCL_OK;
}

struct When : CommandsTest {
    void TearDown() override
    {
        when_hooks_reset();
        CommandsTest::TearDown();
    }
};

TEST_F(When, OptionsAndLabels)
{
    int rc;
    EXPECT_EQ(eval("tvr_when {a == 1} {stop}", &rc), "No design loaded.  Cannot construct when command.");
    EXPECT_EQ(rc, TCL_ERROR);
    // Without a design the listing form still reaches the clauses.
    EXPECT_EQ(eval("tvr_when", &rc), "");
    EXPECT_EQ(rc, TCL_OK);
    EXPECT_EQ(eval("tvr_nowhen x", &rc), "ERROR: No WHEN matches 'x'");
    EXPECT_EQ(rc, TCL_ERROR);

    root_region = hier_new_root("top", nullptr);
    when_hooks.when_define = fake_define;
    struct Case {
        const char *command;
        const char *seen;
    } cases[] = {
        {"tvr_when -label L1 {a == 1} {stop}", "label=L1 [a == 1] [stop]"},
        {"tvr_when -l L2 {b}", "label=L2 [b]"},
        {"tvr_when -lab L3 {b}", "label=L3 [b]"},
        {"tvr_when {c}", "nolabel [c]"},
        {"tvr_when", "nolabel"},
        {"set tvr_command_label fromvar; tvr_when {d} {e}", "label=fromvar [d] [e]"},
    };
    for (const Case &c : cases) {
        seen.clear();
        EXPECT_EQ(eval(c.command, &rc), "") << c.command;
        EXPECT_EQ(rc, TCL_OK) << c.command;
        EXPECT_EQ(seen, c.seen) << c.command;
    }
    // The label variable is taken once.
    EXPECT_EQ(eval("info exists tvr_command_label"), "0");
    for (const char *bad : {"tvr_when -x L {a}", "tvr_when - L {a}", "tvr_when -labels L {a}"}) {
        EXPECT_EQ(eval(bad, &rc), "bad option.  Usage:  when ?-label label? expr ?command_body?") << bad;
        EXPECT_EQ(rc, TCL_ERROR);
    }
}

}  // namespace
