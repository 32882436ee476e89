// Power and toggle counting by direct calls: records on hand-made nodes
// (std_logic signals, a net's value byte), the counting routines, the
// report layouts with each option, the -command protocol against a fake
// shell with a name that holds braces, and the commands' messages.
#include "commands_fixture.h"

#include <string>
#include <vector>

#include "kernel/commands/switching.h"
#include "kernel/core/wheel_state.h"
#include "shared/base/type_desc.h"
#include "support/temp_dir.h"

namespace {

// The position of a literal is its value code, so 2 is '0', 3 is '1', 6 is 'L' and 7 is 'H', the
// codes event() tests for.
const char *const std_logic_names[] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};

std::vector<std::string> shell_async, shell_print;
Tcl_Interp *shell_interp;
int shell_init_fails;

// Records the command, then answers an existence query through the result of shell_interp: the
// name itself for myrep, an empty result for another name. The 14 characters skipped are the
// length of "info commands ".
int fake_async(const char *command)
{
    shell_async.push_back(command);
    std::string c = command;
    if (c.rfind("info commands ", 0) == 0) {
        std::string name = c.substr(14);
        Tcl_SetResult(shell_interp, const_cast<char *>(name == "myrep" ? "myrep" : ""), TCL_VOLATILE);
        return TCL_OK;
    }
    // Matches the init call alone: the existence query has already returned above, and the done
    // call holds no " init ".
    if (shell_init_fails && c.find(" init ") != std::string::npos)
        return TCL_ERROR;
    return TCL_OK;
}
int fake_print(const char *command)
{
    shell_print.push_back(command);
    return TCL_OK;
}

struct Switching : CommandsTest {
    type_desc std_logic{};
    hier_desc top_desc{}, a_desc{}, b_desc{};
    hier_rec top{}, a_node{}, b_node{};
    signal_rec a{}, b{};
    // The starting values are std_logic codes: a begins at '0' and b at '1'. They decide where the
    // time before the first event is booked.
    uint8_t a_value = 2, b_value = 3, net_value = 0;
    trigger_rec *net_chain = nullptr;

    void SetUp() override
    {
        CommandsTest::SetUp();
        std_logic.kind = TD_ENUM;
        std_logic.left.w.lo = std_logic.low.w.lo = 0;
        std_logic.right.w.lo = std_logic.high.w.lo = 8;
        std_logic.size = 1;
        std_logic.element = const_cast<char **>(std_logic_names);
        root_region = hier_new_root("", nullptr);
        hier_desc_init(&top_desc, accArchitecture, 0, "top", nullptr);
        hier_node_init(&top, &top_desc);
        hier_link_child(root_region, &top, 0);
        hier_desc_init(&a_desc, accSignal, 0, "a", nullptr);
        hier_node_init(&a_node, &a_desc);
        a_node.parent = &top;
        // An extended identifier with backslashes and braces, characters that are special in a Tcl
        // list. It makes a row break if the name is not quoted on its way to the shell.
        hier_desc_init(&b_desc, accSignal, 0, "\\b{1}\\", nullptr);
        hier_node_init(&b_node, &b_desc);
        b_node.parent = &top;
        for (signal_rec *s : {&a, &b}) {
            s->type = &std_logic;
            s->value = s == &a ? &a_value : &b_value;
        }
        now = tvrTime64T{0, 0};
        shell_async.clear();
        shell_print.clear();
        // fake_async leaves its answers in this interpreter, which is also the one the two
        // commands are created in below.
        shell_interp = kernel_interp;
        shell_init_fails = 0;
        switching_shell_hooks = {fake_async, fake_print};
        Tcl_CreateCommand(kernel_interp, "power", power_command, nullptr, nullptr);
        Tcl_CreateCommand(kernel_interp, "toggle", toggle_command, nullptr, nullptr);
    }
    void TearDown() override
    {
        power_reset(0);
        toggle_reset(0);
        CommandsTest::TearDown();
    }
    // Moves the kernel time. The counting routines take no time argument, so this has to run
    // before the event that is to happen then.
    void at(long ns) { now = time64_make(ns); }
    // A std_logic event: the value and the counters the actions run.
    void event(signal_rec &s, uint8_t code, power_record *p, toggle_record *t)
    {
        *static_cast<uint8_t *>(s.value) = code;
        // The routine is handed the address of last_change, yet it updates the counts and times of
        // the whole record. The address must therefore be that of the field inside a power_record,
        // not of a copy.
        if (p)
            power_count_std_logic(&p->last_change, (uint8_t)power_class(code));
        // Toggles are counted by the test itself: '0' and 'L' as a fall, '1' and 'H' as a rise.
        // Other codes, such as 'X', leave both counters alone.
        if (t) {
            if (code == 2 || code == 6) t->head.to_zero++;
            else if (code == 3 || code == 7) t->head.to_one++;
        }
    }
    // Runs a report command into a file in a temporary directory and returns the text. The file is
    // read while dir is still in scope, and a failing command shows its message in the test
    // output.
    std::string file_report(const std::string &command)
    {
        tvrtest::TempDir dir("switching");
        std::string file = dir.str() + "/r.txt";
        int rc;
        std::string result = eval(command + " -file " + file, &rc);
        EXPECT_EQ(rc, TCL_OK) << result;
        return tvrtest::slurp(file);
    }
};

TEST_F(Switching, ReportsLayoutsAndTheirOptions)
{
    // Added at time 0 while the signals hold '0' and '1', so the first stretch of each counts for
    // that level: 10 for a, 5 for b.
    power_record *pa = power_add_node(&a, &a.event_chain, SW_STD_LOGIC, &a_node, -1);
    power_record *pb = power_add_node(&b, &b.event_chain, SW_STD_LOGIC, &b_node, -1);
    ASSERT_TRUE(pa && pb);
    EXPECT_EQ(power_add_node(&a, &a.event_chain, SW_STD_LOGIC, &a_node, -1), nullptr);   // no second record
    toggle_record *ta = toggle_add_node(&a, &a.event_chain, SW_STD_LOGIC, &a_node, -1);
    toggle_record *tb = toggle_add_node(&b, &b.event_chain, SW_STD_LOGIC, &b_node, -1);
    // a: 0 to 10, 1 to 25, 0 after; b: 1 to 5, X to 15, 1 after (Ti).
    at(5); event(b, 1, pb, tb);
    at(10); event(a, 3, pa, ta);
    at(15); event(b, 3, pb, tb);
    at(25); event(a, 2, pa, ta);
    // No event happens at 40. The report itself adds the stretch still open since the last change:
    // a gets 40 - 25 = 15 more at 0, giving 25, and b gets 40 - 15 = 25 more at 1, giving 30.
    at(40);
    // Without -all the row of b is left out: its way from 1 through X back to 1 made no
    // transition, so its Tc is 0.
    EXPECT_EQ(file_report("power report"),
              "\nPower Report Interval\n40\n\n"
              "Power Report                        Node     Tc     Ti    Time At 1    Time At 0    Time At X\n" +
                  std::string(93, '-') + "\n" +
                  "                                  /top/a      2      0           15           25            0\n" +
                  std::string(93, '-') + "\n\n");
    // The same figures for a as in the report before show that reporting does not add the open
    // stretch twice. With -noheader the interval stays as the first line.
    EXPECT_EQ(file_report("power report -noheader -all"),
              "40\n/top/a 2 0 15 25 0\n/top/\\b{1}\\ 0 1 30 0 10\n\n");
    // A node is toggled once it has gone both ways. a has one rise and one fall; b has just the
    // rise at 15, since its X at 5 counts for neither, so coverage is 1 of 2.
    EXPECT_EQ(file_report("toggle report -all"),
              "\nToggle Report                       Node    ->0    ->1\n" + std::string(56, '-') + "\n" +
                  "                                  /top/a      1      1\n" +
                  "                             /top/\\b{1}\\      0      1\n" + std::string(56, '-') + "\n" +
                  "\nTotal Node Count     =       2\nToggled Node Count   =       1\n"
                  "Untoggled Node Count =       1\n\nToggle Coverage      =   50.00 %\n\n");
    EXPECT_EQ(file_report("toggle report -summary"),
              "\nTotal Node Count     =       2\nToggled Node Count   =       1\n"
              "Untoggled Node Count =       1\n\nToggle Coverage      =   50.00 %\n\n");

    // Rows to a shell command: the name a single list element.
    int rc;
    eval("power report -all -command myrep", &rc);
    EXPECT_EQ(rc, TCL_OK);
    // The existence check, init and done go through the first hook and the rows through the
    // second, so each list shows the order within its own hook.
    EXPECT_EQ(shell_async, (std::vector<std::string>{"info commands myrep", "myrep init {} 0 {}",
                                                     "myrep done 1 2 {}"}));
    EXPECT_EQ(shell_print, (std::vector<std::string>{"myrep 40", "myrep node /top/a 2 0 15 25 0",
                                                     "myrep node /top/\\\\b\\{1\\}\\\\ 0 1 30 0 10"}));
    shell_async.clear();
    shell_print.clear();
    eval("toggle report -command myrep -file x.txt", &rc);
    EXPECT_EQ(rc, TCL_OK);
    EXPECT_EQ(shell_async, (std::vector<std::string>{"info commands myrep", "myrep init {x.txt} 0 {}",
                                                     "myrep done 1 2 {}"}));
    // Without -all the toggle rows are the untoggled nodes, so b is listed and a is not. The power
    // report does the reverse and drops the node without transitions.
    EXPECT_EQ(shell_print, std::vector<std::string>{"myrep node /top/\\\\b\\{1\\}\\\\ 0 1"});
    // A Tcl list that reads back as the name.
    int n;
    const char **words;
    // Word 0 is the command, word 1 is "node" and word 2 is the path. Tcl_SplitList returns the
    // array and its strings as one block, which is why a single Tcl_Free releases them.
    ASSERT_EQ(Tcl_SplitList(nullptr, shell_print[0].c_str(), &n, &words), TCL_OK);
    EXPECT_STREQ(words[2], "/top/\\b{1}\\");
    Tcl_Free(reinterpret_cast<char *>(words));

    // Reset: the counts to zero, the classes forgotten.
    eval("power reset -all");
    // Time still stands at 40, but the interval is now counted from the reset and prints as 0. The
    // rows remain, so a reset keeps the records.
    EXPECT_EQ(file_report("power report -noheader -all"), "0\n/top/a 0 0 0 0 0\n/top/\\b{1}\\ 0 0 0 0 0\n\n");
    eval("toggle reset -all");
    EXPECT_EQ(ta->head.to_zero + ta->head.to_one + tb->head.to_one, 0u);
}

TEST_F(Switching, NetAndBitCounting)
{
    // The net starts at 0 at time 0. The steps pass their value straight to the counting routine,
    // so net_value itself never changes; codes 2 and 3 both count as unknown.
    power_record *p = power_add_node(&net_value, &net_chain, SW_NET, nullptr, -1);
    ASSERT_NE(p, nullptr);
    // 0 -> 2 (unknown) -> 1: one transition; 1 -> 3 -> 1: interrupted;
    // unknown to unknown adds no time and keeps the last change, and the
    // step after it has no level before the unknown one to count by.
    struct Step { long t; uint8_t v; } steps[] = {{10, 2}, {20, 1}, {30, 3}, {40, 1}, {45, 2}, {50, 3}, {55, 0}};
    for (auto &s : steps) {
        at(s.t);
        power_count_net(&p->last_change, s.v);
    }
    EXPECT_EQ(p->tc, 1u);
    EXPECT_EQ(p->ti, 1u);
    // The stretches add up as 0-10 at zero, 20-30 and 40-45 at one, and 10-20, 30-40 and 45-55
    // unknown. The last runs from 45 because the step at 50 did not move the last change.
    EXPECT_EQ(p->at_zero, 10);
    EXPECT_EQ(p->at_one, 15);
    EXPECT_EQ(p->at_x, 30);

    // A bit: the first event after a reset counts as a transition.
    uint8_t bit_value = 0;
    signal_rec bit{};
    bit.value = &bit_value;
    power_record *q = power_add_node(&bit, &bit.event_chain, SW_BIT, nullptr, -1);
    // Puts the record in the state a reset leaves: no class known. The time before the event at 50
    // is then booked nowhere, hence at_zero stays 0 below.
    q->current = POWER_CLASS_NONE;
    at(50);
    power_count_bit(&q->last_change, 1);
    at(60);
    power_count_bit(&q->last_change, 0);
    EXPECT_EQ(q->tc, 2u);
    EXPECT_EQ(q->at_one, 10);
    EXPECT_EQ(q->at_zero, 0);
}

TEST_F(Switching, Messages)
{
    // These run with no record added. Option errors still come first, as the unknown command and
    // the unwritable file show; a plain report then ends with the "not enabled" text and TCL_OK.
    struct Case {
        const char *command;
        int rc;
        const char *result;
    } cases[] = {
        {"power", TCL_ERROR, "wrong # args: should be \"power add | reset | report \""},
        {"toggle", TCL_ERROR, "wrong # args: should be \"toggle option ?arg ...?\""},
        {"power bogus", TCL_ERROR, "bad option \"bogus\": should be add, report, or reset"},
        {"power report", TCL_OK, "power checking is not enabled"},
        {"toggle reset -all", TCL_OK, "toggle checking is not enabled"},
        {"power add -x /top/a", TCL_ERROR,
         "bad option \"-x\": should be  -in, -inout, -internal, -out, -port, or -r"},
        {"toggle add", TCL_ERROR, "missing argument(s), nothing added"},
        {"power report -file", TCL_ERROR, "wrong # args for -file option"},
        {"toggle report -command", TCL_ERROR, "wrong # args for -command option"},
        {"power report -bogus", TCL_ERROR, "bad option \"-bogus\": should be  -all, -file, -noheader, -command"},
        {"toggle report -noheader", TCL_ERROR, "bad option \"-noheader\": should be  -all, -file, -summary, -command"},
        {"power report -command nosuch", TCL_ERROR, "TCL command \"nosuch\" is not defined"},
        {"power report -file /no/such/dir/p.txt", TCL_ERROR, "failed to open \"/no/such/dir/p.txt\" for writing"},
    };
    for (const Case &k : cases) {
        int rc;
        EXPECT_EQ(eval(k.command, &rc), k.result) << k.command;
        EXPECT_EQ(rc, k.rc) << k.command;
    }
    // One record is enough to enable toggle checking; without it, reset answers "not enabled" as
    // in the table above and the missing argument is not reported.
    toggle_add_node(&a, &a.event_chain, SW_STD_LOGIC, &a_node, -1);
    int rc;
    EXPECT_EQ(eval("toggle reset", &rc), "no argument(s), nothing reset");
    EXPECT_EQ(rc, TCL_ERROR);
    EXPECT_EQ(eval("toggle reset -q", &rc),
              "bad option \"-q\": should be  -all, -in, -inout, -internal, -out, -port, or -r");
    // myrep still passes the existence check, so the failure comes from its init call and gets a
    // message of its own.
    shell_init_fails = 1;
    EXPECT_EQ(eval("toggle report -command myrep", &rc), "Trouble with command myrep.");
    EXPECT_EQ(rc, TCL_ERROR);
}

}  // namespace
