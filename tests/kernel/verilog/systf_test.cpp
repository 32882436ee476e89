// The built-in system tasks on the fake task layer: registration, every
// refusal and its text, the time format, multichannel files and $readmem
// warnings, and the faults the tasks guard against (long text, a full
// slot table, names over the limits, failing writes).
#include <gtest/gtest.h>

#include <dirent.h>

#include "kernel/util/callback_lists.h"
#include "kernel/verilog/readmem.h"
#include "support/report_hook.h"
#include "support/temp_dir.h"
#include "systf_fake.h"

// Drives the built-in system tasks through a fake argument layer and compares what they print,
// store and refuse with texts written out in each test. Argument codes such as "u8:00000001"
// become a task instance in fake::make; fake::checktf runs the task's argument check and
// fake::call its action. Results then sit in the global fake::W (transcript, errors, warnings,
// messages) or in the instance's result fields. Because fake::W is shared, tests clear a list
// before they count its entries, and tests of file output flush before reading the file. Reports
// arriving here get the prefix "report <severity>: ", which the expected texts include.
int keep_report(int severity, const char *text)
{
    fake::W.messages.push_back("report " + std::to_string(severity) + ": " + text);
    return 0;
}

namespace {

// The fake's state is global, so it is reset on both sides of a test: open slots, a time format or
// an error list left behind would change the counts the next test asserts.
struct Systf : ::testing::Test {
    void SetUp() override { fake::reset(); }
    void TearDown() override { fake::reset(); }
};

// Spells the low 32 bits of v, most significant first, as an unsigned argument code. Higher bits
// are dropped and a negative v keeps its two's complement pattern: u32(5) ends in "00101" and
// u32(-1) is thirty-two ones.
std::string u32(int64_t v)
{
    std::string s;
    for (int b = 31; b >= 0; b--)
        s += ((uint64_t)v >> b) & 1u ? '1' : '0';
    return "u32:" + s;
}

// Swaps the leading "u" of the unsigned code for "i", giving "i32:" and the same bits. The task
// then sees a signed argument, so the pattern of -1 reads as -1 and not as 4294967295.
std::string i32(int64_t v)
{
    return "i" + u32(v).substr(1);
}

// Counts the entries of the process's descriptor directory. The count includes ".", ".." and the
// descriptor opendir itself holds, so it has meaning only as a difference between two calls. It is
// 0 if the directory can't be opened.
int open_descriptors()
{
    int n = 0;
    DIR *d = opendir("/proc/self/fd");
    while (d && readdir(d))
        n++;
    if (d)
        closedir(d);
    return n;
}

// One captured registration row. The order of the fields is the order of the braces in record_add;
// the five ints would accept each other's values without a compile error, so change both together.
struct added {
    std::string name;
    int kind, function_type, data, style, builtin;
    systf_routine calltf;
};
std::vector<added> registered;

// Takes the place of the registry's table_add entry and stores the row instead of entering it.
// Only the first of the four routines is kept, since the test compares calltf alone. The result is
// non-null because registration needs a sign of success.
void *record_add(systf_routine calltf, systf_routine, systf_routine, systf_routine, const char *name, int data,
                 int kind, int function_type, int style, int builtin)
{
    registered.push_back({name, kind, function_type, data, style, builtin, calltf});
    return &registered;
}

} // namespace

TEST_F(Systf, RegistrationEntersEveryRowInTableOrder)
{
    registered.clear();
    // The hook is put in place just for the one registration call and taken out before the first
    // assertion, so a failing ASSERT can't leave record_add bound for later tests.
    systf_registry.systf_table_add = record_add;
    int n = vl_register_systasks();
    systf_registry_reset_defaults();
    ASSERT_EQ(n, (int)registered.size());
    std::vector<std::string> names;
    for (auto &r : registered)
        names.push_back(r.name);
    // Display family first, then files and $readmem; the rows of tasks
    // not built yet keep their place, entered with the not-built calltf.
    EXPECT_EQ(names.front(), "$display");
    EXPECT_EQ(n, systf_builtin_row_count);
    // Gives the row index of a name, which also indexes registered because names is filled from it
    // in order. An absent name gives names.size(), one past the last row, so use it as an index
    // only for names the table has.
    auto pos = [&](const char *s) { return std::find(names.begin(), names.end(), s) - names.begin(); };
    EXPECT_LT(pos("$monitoroff"), pos("$fdisplay"));
    EXPECT_LT(pos("$fopen"), pos("$readmemb"));
    EXPECT_LT(pos("$sreadmemh"), pos("$timeformat"));
    EXPECT_LT(pos("$stop"), pos("$finish"));
    EXPECT_EQ(names.back(), "$dumpvars");
    // One sample from each of several task groups must have a real calltf; systf_not_built is the
    // placeholder of rows that have none yet.
    for (const char *built : {"$display", "$time", "$stop", "$finish", "$readmemh", "$random", "$system", "$q_exam",
                              "$countdrivers", "$sdf_annotate", "$getpattern", "$sync$or$plane"})
        EXPECT_NE(registered[(size_t)pos(built)].calltf, systf_not_built) << built;
    // Rules that hold for each row: the call style and the builtin mark are the same throughout,
    // and a function type is set for functions only, with 0 for tasks.
    for (auto &r : registered) {
        EXPECT_EQ(r.style, SYSTF_CALL_TF);
        EXPECT_EQ(r.builtin, 1);
        EXPECT_EQ(r.function_type, r.kind == SYSTF_FUNCTION ? SYSTF_FUNCTION_SIZED : 0) << r.name;
    }
    EXPECT_EQ(registered[(size_t)pos("$fopen")].kind, SYSTF_FUNCTION);
    // The data value is how one calltf serves several tasks: the row carries the default radix
    // letter, 'h' for $displayh and 'o' for $fmonitoro.
    EXPECT_EQ(registered[(size_t)pos("$displayh")].data, 'h');
    EXPECT_EQ(registered[(size_t)pos("$fmonitoro")].data, 'o');
}

TEST_F(Systf, UnboundEntriesReportTheRoutineTheyNeed)
{
    // With table_add back at its default, registration gives up at the first row. That is why it
    // returns 0 and leaves a single message, naming $display, and not one message a row.
    systf_registry_reset_defaults();
    EXPECT_EQ(vl_register_systasks(), 0);
    systf_args_reset_defaults();
    // An unbound argument routine reports itself and still returns something usable, 0 for a count
    // and an empty string for a text, so the caller can go on.
    EXPECT_EQ(systf_args.arg_count(), 0);
    EXPECT_STREQ(systf_args.arg_text(1, 'b', 0), "");
    ASSERT_EQ(fake::W.messages.size(), 3u);
    EXPECT_EQ(fake::W.messages[0], "report 4: systf_table_add is not built (registering $display)");
    EXPECT_EQ(fake::W.messages[1], "report 4: System task argument routine tf_nump is not built");
    EXPECT_EQ(fake::W.messages[2], "report 4: System task argument routine tf_strgetp is not built");
    // The argument table was emptied above, so the fake's routines are bound again before the
    // fixture's teardown and the next test.
    fake::bind();
}

TEST_F(Systf, SizetfAndTimeMisctf)
{
    EXPECT_EQ(systf_sizetf_real(0, 0, 0), 0);
    EXPECT_EQ(systf_sizetf_64(0, 0, 0), 64);
    // A negative size stands for a signed result of that many bits, so -32 is a signed 32-bit
    // value while 64 is an unsigned one.
    EXPECT_EQ(systf_sizetf_signed32(0, 0, 0), -32);
    fake::inst *i = fake::make("$time", {});
    // time_misctf is called directly and not through the fake, so the instance it works on has to
    // be made current by hand.
    fake::W.current = i;
    time_misctf(0, REASON_CALLTF, 0);
    // Other reasons leave the work area alone. At the end of compile it receives the module's unit
    // as an exponent counted up from 1 fs: 1 ns is 10^-9 s, so -9 + 15 = 6.
    EXPECT_EQ(i->work, 0);
    time_misctf(0, REASON_ENDOFCOMPILE, 0);
    EXPECT_EQ(i->work, -9 + 15);
}

TEST_F(Systf, DisplayCheckPerDirectiveAndArgumentType)
{
    // Argument kinds: empty, string, real, 1-bit reg, 8-bit reg, scalar net.
    const char *kinds[6] = {"e", "s:t", "r:1.5", "u1:1", "u8:00000001", "n:1:6:6"};
    // The letters line up with kinds. For example "%v" with "rrr.r." refuses the empty argument,
    // the string, the real and the 8-bit reg, and accepts the 1-bit reg and the scalar net. The
    // last three rows are an unknown letter and two directives cut off by the end of the string,
    // which no argument can satisfy.
    struct row {
        const char *directive;
        const char *refused;   // one letter per kind: r refused, . accepted
    } rows[] = {
        {"%b", "r.r..."}, {"%o", "r.r..."}, {"%d", "r.r..."}, {"%h", "r.r..."}, {"%x", "r.r..."},
        {"%c", "r.r..."}, {"%s", "r.r..."}, {"%B", "r.r..."}, {"%X", "r.r..."},
        {"%e", "r....."}, {"%f", "r....."}, {"%g", "r....."}, {"%t", "r....."}, {"%G", "r....."},
        {"%v", "rrr.r."}, {"%V", "rrr.r."},
        {"%q", "rrrrrr"}, {"%", "rrrrrr"}, {"%5", "rrrrrr"},
    };
    for (const row &r : rows) {
        for (int k = 0; k < 6; k++) {
            fake::W.errors.clear();
            // The directive stands at the very end of the format, so "%" and "%5" run into the end
            // of the text without a conversion letter. The "<" before it shows that plain text is
            // skipped first.
            fake::inst *i = fake::make("$display", {std::string("s:<") + r.directive, kinds[k]});
            fake::checktf(i);
            bool refused = r.refused[k] == 'r';
            ASSERT_EQ(fake::W.errors.size(), refused ? 1u : 0u) << r.directive << " with " << kinds[k];
            if (refused) {
                EXPECT_EQ(fake::W.errors[0], "t.v(5): $display has invalid arguments");
            }
        }
    }
    // A directive without an argument left, and %% and %m, which take none.
    struct whole {
        // The fifth row has the format as fourth argument, after a value, an empty argument and a
        // real. A string is scanned for directives wherever it stands, and the arguments after it
        // are the ones its directives use up. An empty list is fine for $write.
        std::vector<std::string> args;
        bool refused;
    } wholes[] = {
        {{"s:%d"}, true},
        {{"s:%d %d", "u8:00000001"}, true},
        {{"s:%% %m"}, false},
        {{"s:%m %d", "u8:00000001"}, false},
        {{"u8:00000001", "e", "r:2.5", "s:%d", "u8:00000001"}, false},
        {{}, false},
    };
    for (const whole &w : wholes) {
        fake::W.errors.clear();
        fake::checktf(fake::make("$write", w.args));
        EXPECT_EQ(fake::W.errors.size(), w.refused ? 1u : 0u) << (w.args.empty() ? "" : w.args[0]);
    }
    // The file tasks check from argument 2 and need a descriptor.
    fake::W.errors.clear();
    // Three checks leave two errors: $fdisplay lacks its descriptor, $fwrite has a %d with nothing
    // after it, and $fstrobe is complete. The error indexes below depend on the accepted call
    // adding nothing.
    fake::checktf(fake::make("$fdisplay", {}));
    fake::checktf(fake::make("$fwrite", {u32(1), "s:%d"}));
    fake::checktf(fake::make("$fstrobe", {u32(1), "s:%d", "u8:00000001"}));
    ASSERT_EQ(fake::W.errors.size(), 2u);
    EXPECT_EQ(fake::W.errors[0], "t.v(5): $fdisplay has invalid arguments");
    EXPECT_EQ(fake::W.errors[1], "t.v(5): $fwrite has invalid arguments");
}

TEST_F(Systf, CountdriversChecksItsArguments)
{
    // Net n, reg u, string s, real r, empty e; the text null: accepted.
    struct row {
        // The rows mark the limits of the count: one and six arguments pass, none and seven are
        // refused. After the net an argument may be left empty, but a string, a real or another
        // net can't receive a count. The error names the position, so {"n:1:6:6", "u32:0", "s:x"}
        // complains about argument 3.
        std::vector<std::string> args;
        const char *error;
    } rows[] = {
        {{"n:1:6:6"}, nullptr},
        {{"n:1:6:6", "e", "u32:0", "e", "u32:0", "u32:0"}, nullptr},
        {{}, "t.v(5): $countdrivers has incorrect number of arguments"},
        {{"n:1:6:6", "u32:0", "u32:0", "u32:0", "u32:0", "u32:0", "u32:0"},
         "t.v(5): $countdrivers has incorrect number of arguments"},
        {{"u1:1"}, "t.v(5): $countdrivers argument 1 must be a scalar net"},
        {{"n:1:6:6", "u32:0", "s:x"}, "t.v(5): $countdrivers argument 3 must be a writable integer"},
        {{"n:1:6:6", "r:1.5"}, "t.v(5): $countdrivers argument 2 must be a writable integer"},
        {{"n:1:6:6", "n:0:6:6"}, "t.v(5): $countdrivers argument 2 must be a writable integer"},
    };
    for (const row &r : rows) {
        fake::W.errors.clear();
        fake::checktf(fake::make("$countdrivers", r.args));
        if (!r.error) {
            EXPECT_TRUE(fake::W.errors.empty()) << (r.args.empty() ? "" : r.args.back());
            continue;
        }
        // One error a row: the check stops at the first thing it refuses and doesn't list further
        // ones.
        ASSERT_EQ(fake::W.errors.size(), 1u) << r.error;
        EXPECT_EQ(fake::W.errors[0], r.error);
    }
}

TEST_F(Systf, RunTimeRefusalsPrintNothing)
{
    // The text before the bad directive is held back as well. If "a " were sent out as soon as it
    // was formatted, the transcript would hold half a line when %q is reached.
    fake::run("$display", {"s:a %q b", "u8:00000001"});
    EXPECT_EQ(fake::W.transcript, "");
    ASSERT_EQ(fake::W.errors.size(), 1u);
    EXPECT_EQ(fake::W.errors[0], "t.v(5): $display has invalid arguments");
    // %v shows the strength of a reg or a scalar net; a bit of any other
    // node (the check lets selects through) is refused when printed.
    struct row {
        int node;
        const char *printed;    // null: refused
    } rows[] = {
        {TF_REG_NODE, "<St1>"},        {TF_NETSCALAR_NODE, "<St1>"}, {TF_INTEGER_NODE, nullptr},
        {TF_TIME_NODE, nullptr},       {TF_NETVECTOR_NODE, nullptr}, {TF_MEMORY_NODE, nullptr},
        {TF_REAL_NODE, nullptr},
    };
    for (const row &r : rows) {
        // A new round needs an empty transcript and error list, since both are compared whole
        // below.
        fake::reset();
        fake::inst *i = fake::make("$display", {"s:<%v>", r.node == TF_NETSCALAR_NODE ? "n:1:6:6" : "u1:1"});
        // The format is args[1] and the value args[2]. Changing the type to a bit select and the
        // node to the row's kind imitates one bit taken from an object of that kind, which an
        // argument code doesn't spell.
        i->args[2].type = TF_RWBITSELECT;
        i->args[2].node = r.node;
        // The check must pass for each of the seven nodes, so an error found after the call can
        // have come from the call alone.
        EXPECT_EQ(fake::checktf(i), 0);
        EXPECT_TRUE(fake::W.errors.empty()) << r.node;
        fake::call(i);
        if (r.printed) {
            EXPECT_EQ(fake::W.transcript, std::string(r.printed) + "\n") << r.node;
            EXPECT_TRUE(fake::W.errors.empty()) << r.node;
        } else {
            // A refused line prints nothing at all, not even the "<" that was formatted before %v.
            EXPECT_EQ(fake::W.transcript, "") << r.node;
            ASSERT_EQ(fake::W.errors.size(), 1u) << r.node;
            EXPECT_EQ(fake::W.errors[0], "t.v(5): $display has invalid arguments");
        }
    }
}

// The real directives take a width up to 40 and a precision up to 17;
// past either (however many digits are given) the directive is refused as
// an argument error, both when the task is checked and when it runs, and
// nothing is printed. Within the bounds the real is printed as the C
// library prints the same format.
TEST_F(Systf, RealDirectivesAreBoundedInWidthAndPrecision)
{
    // The rows sit on both sides of the limits: 40 passes and 41 doesn't, 17 passes and 18
    // doesn't, with or without a flag. The very long digit strings don't fit an int, so the parser
    // must not let them wrap round to a small, acceptable number. Leading zeros don't count as
    // size: the row of zeros ending in 12 is a width of 12.
    struct row {
        const char *directive;
        bool refused;
    } rows[] = {
        {"%.900000000f", true},
        {"%900000000e", true},
        {"%99999999999999999999999g", true},
        {"%.99999999999999999999999G", true},
        {"%41f", true},
        {"%-41.2e", true},
        {"%.18g", true},
        {"%10.18E", true},
        {"%40f", false},
        {"%-40.15e", false},
        {"%.15g", false},
        {"%.17g", false},
        {"%-40.17e", false},
        {"%040.3F", false},
        {"%00000000000000000000000000000000000000000000000000000000000000000012.4f", false},
        {"%10.3f", false},
        {"%-10.2e", false},
        {"%g", false},
    };
    // The same digits stand in the argument code below. Both must be changed together, or the two
    // sides format different numbers.
    const double value = -1234.56789012345678;
    for (const row &r : rows) {
        fake::reset();
        fake::inst *i = fake::make("$display", {std::string("s:<") + r.directive + ">", "r:-1234.56789012345678"});
        fake::checktf(i);
        fake::call(i);
        if (r.refused) {
            EXPECT_EQ(fake::W.transcript, "") << r.directive;
            // Two errors, one from the check and one from the call: the call doesn't rely on the
            // check having stopped the task.
            ASSERT_EQ(fake::W.errors.size(), 2u) << r.directive;
            EXPECT_EQ(fake::W.errors[0], "t.v(5): $display has invalid arguments");
            EXPECT_EQ(fake::W.errors[1], "t.v(5): $display has invalid arguments");
            continue;
        }
        EXPECT_TRUE(fake::W.errors.empty()) << r.directive;
        // The C library's text of the same directive with its letter in
        // lower or upper case as given (leading zeros of the width are
        // flags to it, as to the directive).
        char want[128];
        // Only accepted rows get this far, which bounds the text: a field of 40, the two brackets,
        // the newline and the terminator need 44 of the 128 bytes. Putting a refused directive
        // such as "%900000000e" through snprintf would make the C library produce the whole field.
        snprintf(want, sizeof want, (std::string("<") + r.directive + ">\n").c_str(), value);
        EXPECT_EQ(fake::W.transcript, want) << r.directive;
    }
}

TEST_F(Systf, NoArgumentTasksRefuseArguments)
{
    // Each task is checked twice. The empty call shows that the check accepts the task at all, so
    // the single error afterwards is due to the added argument.
    for (const char *task : {"$monitoron", "$monitoroff", "$time", "$stime", "$realtime"}) {
        fake::W.errors.clear();
        EXPECT_EQ(fake::checktf(fake::make(task, {})), 0);
        EXPECT_TRUE(fake::W.errors.empty()) << task;
        fake::checktf(fake::make(task, {"u8:00000001"}));
        ASSERT_EQ(fake::W.errors.size(), 1u) << task;
        EXPECT_EQ(fake::W.errors[0], std::string("t.v(5): ") + task + " does not take arguments");
    }
}

// Values from the IEEE 754 patterns and 32-bit wrapping, written out.
TEST_F(Systf, RealConversionsWrapTruncateAndRefuseNonReals)
{
    // $rtoi drops the fraction and keeps the low 32 bits. 4294967301.5 is 2^32 + 5.5 and gives 5;
    // -2147483649 is one below the smallest int and wraps to 2147483647; 1e300 is a multiple of
    // 2^32 and gives 0. $itor depends on the sign of its argument: the same thirty-two ones give
    // 4294967295.0 or -1.0. For $realtobits, 1.5 has exponent field 0x3FF and the top fraction bit
    // set, hence 0x3FF8 followed by zeros.
    struct row {
        const char *task;
        std::string arg;
        int64_t int_result;    // $rtoi (32 bits) and $realtobits (64 bits)
        double real_result;    // $itor and $bitstoreal
    } rows[] = {
        {"$rtoi", "r:3.9", 3, 0},
        {"$rtoi", "r:-3.9", -3, 0},
        {"$rtoi", "r:4294967301.5", 5, 0},
        {"$rtoi", "r:-2147483649", 2147483647, 0},
        {"$rtoi", "r:1e300", 0, 0},
        {"$itor", u32(0xFFFFFFFF), 0, 4294967295.0},
        {"$itor", i32(-1), 0, -1.0},
        {"$itor", i32(7), 0, 7.0},
        {"$realtobits", "r:1.5", 0x3FF8000000000000, 0},
        {"$realtobits", "r:-2", (int64_t)0xC000000000000000, 0},
        {"$bitstoreal", "u64:0011111111111000000000000000000000000000000000000000000000000000", 0, 1.5},
        {"$bitstoreal", "u64:1100000000000000000000000000000000000000000000000000000000000000", 0, -2.0},
    };
    for (const row &r : rows) {
        fake::W.errors.clear();
        fake::inst *i = fake::make(r.task, {r.arg});
        EXPECT_EQ(fake::checktf(i), 0) << r.task << " " << r.arg;
        EXPECT_TRUE(fake::W.errors.empty()) << r.task;
        fake::call(i);
        // Each function leaves its value in the field of its own type, so the wrong field would
        // show a stale or zero value. The reals can be compared exactly because each expected
        // value has an exact binary form.
        if (std::string(r.task) == "$rtoi")
            EXPECT_EQ(i->result, (int32_t)r.int_result) << r.arg;
        else if (std::string(r.task) == "$realtobits")
            EXPECT_EQ(i->long_result, r.int_result) << r.arg;
        else
            EXPECT_EQ(i->real_result, r.real_result) << r.task << " " << r.arg;
    }
}

TEST_F(Systf, ArgumentRefusalsOfTheOtherFunctions)
{
    // A row fills in one of the two texts. A null error means that the check lets the call through
    // and leaves a note in elab_warnings instead, as $dist_chi_square does when its argument count
    // is right.
    struct row {
        const char *task;
        std::vector<std::string> args;
        const char *error;     // null: a warning
        const char *warning;
    } rows[] = {
        {"$rtoi", {u32(1)}, "takes one argument of type real", nullptr},
        {"$realtobits", {}, "takes one argument of type real", nullptr},
        {"$itor", {u32(1), u32(2)}, "has invalid arguments", nullptr},
        {"$random", {u32(1), u32(2)}, "has invalid arguments", nullptr},
        {"$test$plusargs", {}, "has invalid arguments", nullptr},
        {"$dist_uniform", {u32(1), u32(2)}, "has insufficient number of arguments", nullptr},
        {"$dist_exponential", {u32(1)}, "has insufficient number of arguments", nullptr},
        {"$dist_erlang", {u32(1), u32(2)}, "has insufficient number of arguments", nullptr},
        {"$dist_t", {u32(1)}, "has insufficient number of arguments", nullptr},
        {"$dist_chi_square", {u32(1), u32(3)}, nullptr, "function is not yet supported"},
        {"$q_add", {u32(1), u32(2), u32(3)}, "has invalid arguments", nullptr},
        {"$q_full", {u32(1)}, "has invalid arguments", nullptr},
        {"$dumpfile", {"s:a.vcd", "s:b.vcd"}, "takes a filename argument", nullptr},
        {"$dumpfile", {u32(1)}, "has an invalid filename argument", nullptr},
        {"$dumpvars", {"s:top"}, "has invalid arguments", nullptr},
        {"$dumpoff", {u32(1)}, "takes no arguments", nullptr},
        {"$dumpflush", {u32(1)}, "takes no arguments", nullptr},
        {"$dumplimit", {}, "takes a filesize argument", nullptr},
    };
    for (const row &r : rows) {
        fake::W.errors.clear();
        fake::W.elab_warnings.clear();
        fake::checktf(fake::make(r.task, r.args));
        // The list is chosen by the kind of row, and both were cleared above, so a count of 1
        // belongs to this check.
        const auto &got = r.error ? fake::W.errors : fake::W.elab_warnings;
        ASSERT_EQ(got.size(), 1u) << r.task;
        EXPECT_EQ(got[0], std::string("t.v(5): ") + r.task + " " + (r.error ? r.error : r.warning));
    }
}

TEST_F(Systf, TimeformatRefusalsKeepWhatWasAlreadySet)
{
    // The arguments are taken from left to right and each is stored once it is found good, so a
    // refusal keeps the earlier ones. With -9 and a precision of 16, units is already 6 (-9 + 15)
    // while precision stays 0. The stored width is that of the number alone: a field of 12 with
    // the suffix " ps" leaves 9, and a field of 2 with five suffix characters would be -3 and is
    // held at 0.
    struct row {
        std::vector<std::string> args;
        const char *error;          // null: accepted
        int units, precision;
        const char *suffix;
        int width;
    } rows[] = {
        {{i32(-16), u32(2), "s: ns", u32(10)}, "units_number must be between 0 and -15", -1, 0, "", 20},
        {{i32(1), u32(2), "s: ns", u32(10)}, "units_number must be between 0 and -15", -1, 0, "", 20},
        {{i32(-9), u32(16), "s: ns", u32(10)}, "precision_number must be between 0 and 15", 6, 0, "", 20},
        {{i32(-9), i32(-1), "s: ns", u32(10)}, "precision_number must be between 0 and 15", 6, 0, "", 20},
        {{i32(-9), u32(2), u32(5), u32(10)}, "invalid suffix_string argument", 6, 2, "", 20},
        {{i32(-9), u32(2), "s: ns", u32(41)}, "field_width must be between 0 and 40", 6, 2, " ns", 20},
        {{i32(-9), u32(2), "s: ns", i32(-1)}, "field_width must be between 0 and 40", 6, 2, " ns", 20},
        {{i32(-12), u32(3), "s: ps", u32(12)}, nullptr, 3, 3, " ps", 9},
        {{i32(0), u32(15), "s:abcde", u32(2)}, nullptr, 15, 15, "abcde", 0},
        // A suffix given last keeps the field: the numeric width takes
        // up the difference of the two suffix lengths.
        {{i32(-9), u32(2), "s: ns"}, nullptr, 6, 2, " ns", 20 + 0 - 3},
        {{i32(-9), u32(2), "s:"}, nullptr, 6, 2, "", 20},
        {{i32(-9), u32(2), "s:a_very_long_suffix_text"}, nullptr, 6, 2, "a_very_long_suffix_text", 0},
    };
    for (const row &r : rows) {
        fake::reset();
        fake::W.errors.clear();
        fake::inst *i = fake::make("$timeformat", r.args);
        // Out-of-range values pass the check, which looks at the argument count; the ranges are
        // tested when the task runs.
        EXPECT_EQ(fake::checktf(i), 0);
        EXPECT_TRUE(fake::W.errors.empty());
        fake::call(i);
        if (r.error) {
            ASSERT_EQ(fake::W.errors.size(), 1u) << r.error;
            EXPECT_EQ(fake::W.errors[0], std::string("t.v(5): $timeformat ") + r.error);
        } else {
            EXPECT_TRUE(fake::W.errors.empty()) << fake::W.errors[0];
        }
        // -1 in units means that no $timeformat has set it. The settings are compared after
        // refusals too, since what a refused call leaves behind is part of the behaviour.
        EXPECT_EQ(time_format.units, r.units) << (r.error ? r.error : r.suffix);
        EXPECT_EQ(time_format.precision, r.precision);
        EXPECT_STREQ(time_format.suffix, r.suffix);
        EXPECT_EQ(time_format.width, r.width) << r.suffix;
    }
    fake::W.errors.clear();
    fake::checktf(fake::make("$timeformat", {i32(-9), u32(2), "s: ns", u32(10), u32(1)}));
    ASSERT_EQ(fake::W.errors.size(), 1u);
    EXPECT_EQ(fake::W.errors[0], "t.v(5): $timeformat has invalid arguments");
}

TEST_F(Systf, TimeDirectiveUsesTheFormatAndItsDefaults)
{
    // Twelve in a 64-bit value. The default unit is the 1 ps precision, so 12 ns prints as 12000:
    // five digits and 15 blanks fill the default field of 20, and %0t drops the blanks.
    std::string t = "u64:" + std::string(60, '0') + "1100";   // 12 module units (ns)
    fake::run("$display", {"s:[%t][%0t]", t, t});
    EXPECT_EQ(fake::W.transcript, "[" + std::string(15, ' ') + "12000][12000]\n");
    fake::W.transcript.clear();
    // A field of 10 less the three characters of " ns" leaves 7 for the number, so "12.00" gets
    // two blanks in front.
    fake::run("$timeformat", {i32(-9), u32(2), "s: ns", u32(10)});
    fake::run("$display", {"s:[%t]", t});
    EXPECT_EQ(fake::W.transcript, "[  12.00 ns]\n");
    fake::W.transcript.clear();
    // A restart must forget the $timeformat, so the same value goes back to picoseconds in a field
    // of 20.
    systf_restart_reset();
    fake::run("$display", {"s:[%t]", t});
    EXPECT_EQ(fake::W.transcript, "[" + std::string(15, ' ') + "12000]\n");
}

TEST_F(Systf, PrinttimescaleOfModulesAndRefusals)
{
    // Without an argument the task describes the module it is called from, here t; with one, the
    // module named by the argument.
    fake::run("$printtimescale", {});
    fake::run("$printtimescale", {"M:top.u1:-6:-9"});
    EXPECT_EQ(fake::W.transcript, "Time scale of (t) is  1ns /  1ps\n"
                                  "Time scale of (top.u1) is  1us /  1ns\n");
    // Every unit from 100 s down to 1 fs, as the unit and as the precision;
    // what a module leaves unset ("-") is the simulator's precision, 1 ps
    // here, and no real unit reads as unset.
    const struct {
        // A power of ten in seconds. The names go in steps of 1, 10 and 100, so -4 is 100us, -5 is
        // 10us and -6 is 1us.
        int exponent;
        const char *name;
    } units[] = {
        {2, "100s"},   {1, "10s"},    {0, "1s"},     {-1, "100ms"}, {-2, "10ms"}, {-3, "1ms"},
        {-4, "100us"}, {-5, "10us"},  {-6, "1us"},   {-7, "100ns"}, {-8, "10ns"}, {-9, "1ns"},
        {-10, "100ps"}, {-11, "10ps"}, {-12, "1ps"}, {-13, "100fs"}, {-14, "10fs"}, {-15, "1fs"},
    };
    for (const auto &u : units) {
        const std::string e = std::to_string(u.exponent), n = u.name;
        fake::W.transcript.clear();
        // Three calls for each unit: both values given, the precision left out, and the unit left
        // out. A left-out value has to show as 1ps whatever the other one is.
        fake::run("$printtimescale", {"M:m:" + e + ":" + e});
        fake::run("$printtimescale", {"M:m:" + e + ":-"});
        fake::run("$printtimescale", {"M:m:-:" + e});
        EXPECT_EQ(fake::W.transcript, "Time scale of (m) is  " + n + " /  " + n + "\n" +
                                          "Time scale of (m) is  " + n + " /  1ps\n" +
                                          "Time scale of (m) is  1ps /  " + n + "\n")
            << u.exponent;
    }
    EXPECT_TRUE(fake::W.errors.empty());
    fake::W.transcript.clear();
    // A check, a call and another check give three errors. The call refuses the vector by itself
    // with the same text as the check, and two modules are refused for their number and not for
    // their type.
    fake::checktf(fake::make("$printtimescale", {"u8:00000001"}));
    fake::run("$printtimescale", {"u8:00000001"});
    fake::checktf(fake::make("$printtimescale", {"M:a:-9:-9", "M:b:-9:-9"}));
    EXPECT_EQ(fake::W.transcript, "");
    ASSERT_EQ(fake::W.errors.size(), 3u);
    EXPECT_EQ(fake::W.errors[0], "t.v(5): $printtimescale argument is not a module instance");
    EXPECT_EQ(fake::W.errors[1], "t.v(5): $printtimescale argument is not a module instance");
    EXPECT_EQ(fake::W.errors[2], "t.v(5): $printtimescale has invalid arguments");
}

TEST_F(Systf, MonitoroffSilencesMonitorAndEveryFmonitor)
{
    tvrtest::TempDir dir("systf_fmon");
    fake::add_signal("a", 4);
    int32_t fd = fake::run("$fopen", {"s:" + dir.str() + "/m.txt"})->result;
    // A later $fmonitor adds to the earlier ones and doesn't replace them, so "f" and "g" both
    // print at each change. The one on descriptor 0 has no channel and never shows up.
    fake::run("$monitor", {"s:m %0d", "@a"});
    fake::run("$fmonitor", {u32(fd), "s:f %0d", "@a"});
    fake::run("$fmonitor", {u32(fd), "s:g %0d", "@a"});
    fake::run("$fmonitor", {u32(0), "s:never %0d", "@a"});
    fake::end_step();
    fake::set_signal("a", 1);
    fake::end_step();
    // The change to 2 falls in the silent time and prints nothing in that step. After $monitoron
    // the next step shows 2 although the signal wasn't set again, so the change isn't lost.
    fake::run("$monitoroff", {});
    fake::set_signal("a", 2);
    fake::end_step();
    fake::run("$monitoron", {});
    fake::end_step();
    fake::set_signal("a", 2);   // no change: nothing printed
    fake::end_step();
    // File text may still be in a buffer, while the transcript is complete at once. Without the
    // flush the file could read short.
    fopen_flush_all(nullptr, nullptr);
    EXPECT_EQ(fake::W.transcript, "m 0\nm 1\nm 2\n");
    EXPECT_EQ(tvrtest::slurp(dir.path / "m.txt"), "f 0\ng 0\nf 1\ng 1\nf 2\ng 2\n");
}

TEST_F(Systf, FopenFailureWarnsUnlessSuppressed)
{
    tvrtest::TempDir dir("systf_fofiw");
    // The directory "missing" is never made, so the open must fail.
    std::string bad = dir.str() + "/missing/x.txt";
    EXPECT_EQ(fake::run("$fopen", {"s:" + bad})->result, 0);
    ASSERT_EQ(fake::W.messages.size(), 1u);
    EXPECT_EQ(fake::W.messages[0], "2 FOFIW: Failed to open file \"" + bad + "\" for writing");
    // The option silences the warning but not the failure: the result is still 0 and the message
    // count stays at 1.
    systf_options.nowarn_fofiw = 1;
    EXPECT_EQ(fake::run("$fopen", {"s:" + bad})->result, 0);
    EXPECT_EQ(fake::W.messages.size(), 1u);
    // A name over the limit fails whole; the warning shows it uncut.
    systf_options.nowarn_fofiw = 0;
    // The directory and the slash come on top of FOPEN_NAME_MAX characters, so the name is over
    // the limit however short the directory is.
    std::string longname = dir.str() + "/" + std::string((size_t)FOPEN_NAME_MAX, 'n');
    EXPECT_EQ(fake::run("$fopen", {"s:" + longname})->result, 0);
    ASSERT_EQ(fake::W.messages.size(), 2u);
    EXPECT_EQ(fake::W.messages[1], "2 FOFIW: Failed to open file \"" + longname + "\" for writing");
    // Environment references are expanded.
    setenv("SYSTF_TEST_DIR", dir.str().c_str(), 1);
    int32_t fd = fake::run("$fopen", {"s:${SYSTF_TEST_DIR}/env.txt"})->result;
    // Descriptor 2 is bit 1, slot 1. The failed opens before it used up no slot.
    EXPECT_EQ(fd, 2);
    ASSERT_NE(fopen_slot_table[1], nullptr);
    EXPECT_EQ(std::string(fopen_slot_table[1]->name), dir.str() + "/env.txt");
    EXPECT_EQ(fopen_slot_table[1]->flags, UF_IN_USE);
    EXPECT_EQ(fopen_slot_table[1]->mode_index, UF_MODE_WRITE);
    // With a single file open, the slot's next link points back to the slot itself and isn't null.
    EXPECT_EQ(fopen_slot_table[1]->next, fopen_slot_table[1]);
    // The checks of the call.
    fake::W.errors.clear();
    // Five calls are refused: no name, an empty one, a real, a second argument, and $fclose
    // without a descriptor. The last $fopen is accepted, so the list ends with the error of
    // $fclose.
    fake::checktf(fake::make("$fopen", {}));
    fake::checktf(fake::make("$fopen", {"e"}));
    fake::checktf(fake::make("$fopen", {"r:1.0"}));
    fake::checktf(fake::make("$fopen", {"s:a", "s:w"}));
    fake::checktf(fake::make("$fclose", {}));
    EXPECT_EQ(fake::checktf(fake::make("$fopen", {"s:a"})), 0);
    ASSERT_EQ(fake::W.errors.size(), 5u);
    EXPECT_EQ(fake::W.errors[4], "t.v(5): $fclose has invalid arguments");
}

TEST_F(Systf, FullSlotTableLeavesTheFileUntouched)
{
    tvrtest::TempDir dir("systf_full");
    // Slot i answers with bit i; bit 0 belongs to the standard output, which leaves 31 slots. The
    // last result is 1u << 31, a negative int32_t, so the expected value is cast the same way.
    for (int i = 1; i <= FOPEN_SLOTS; i++)
        EXPECT_EQ(fake::run("$fopen", {"s:" + dir.str() + "/f" + std::to_string(i)})->result, (int32_t)(1u << i));
    tvrtest::spit(dir.path / "keep.txt", "precious\n");
    // Counted while the 31 files are open, as the base for both comparisons below.
    int before = open_descriptors();
    // The slot has to be found before the file is opened. Opening for writing first would empty
    // keep.txt and then have no slot to put it in. A full table gives 0 without a message.
    EXPECT_EQ(fake::run("$fopen", {"s:" + dir.str() + "/keep.txt"})->result, 0);
    EXPECT_EQ(open_descriptors(), before);
    EXPECT_EQ(tvrtest::slurp(dir.path / "keep.txt"), "precious\n");
    EXPECT_TRUE(fake::W.messages.empty());
    // Closing one slot frees its bit for the next $fopen.
    fake::run("$fclose", {u32(1u << 5 | 1u)});
    // Bit 0 in the $fclose mask did no harm, and the lowest free slot, 5, is given out again, so
    // the result is 32.
    EXPECT_EQ(fake::run("$fopen", {"s:" + dir.str() + "/again"})->result, 1 << 5);
    // Restart closes every slot and writes what was buffered.
    vl_mcd_puts(0xfffffffeu, "x");
    fake::run("$timeformat", {i32(-9), u32(2), "s: ns", u32(10)});
    // Slots and time format are both set to something else before the restart, so the checks below
    // show that they were really put back. The buffered "x" must be written before the slots
    // close.
    systf_restart_reset();
    for (int i = 1; i <= FOPEN_SLOTS; i++)
        EXPECT_EQ(fopen_slot_table[i], nullptr);
    // The closed slot 5 was filled again, so 31 files were open as when before was taken, and the
    // restart has to release exactly that many.
    EXPECT_EQ(open_descriptors(), before - FOPEN_SLOTS);
    EXPECT_EQ(tvrtest::slurp(dir.path / "f31"), "x");
    EXPECT_EQ(time_format.units, -1);
    EXPECT_EQ(time_format.precision, 0);
    EXPECT_STREQ(time_format.suffix, "");
    EXPECT_EQ(time_format.width, 20);
    EXPECT_EQ(display_state.monitor, nullptr);
    EXPECT_EQ(fake::run("$fopen", {"s:" + dir.str() + "/first"})->result, 2);
}

TEST_F(Systf, FailingWriteIsReportedAndOtherChannelsStillWritten)
{
    tvrtest::TempDir dir("systf_full_dev");
    // On Linux, writes to /dev/full fail as if the disk had no space left. Without buffering the
    // error appears in the write itself, with buffering at the flush, and both ways must end in
    // the same report.
    for (int unbuffered : {1, 0}) {
        fake::reset();
        systf_options.unbuffered_output = unbuffered;
        int32_t full = fake::run("$fopen", {"s:/dev/full"})->result;
        int32_t ok = fake::run("$fopen", {"s:" + dir.str() + "/ok.txt"})->result;
        ASSERT_EQ(full, 2);
        ASSERT_EQ(ok, 4);
        // The mask is 1 | 2 | 4: the output, the failing file and the good one. The good file has
        // the higher bit and is served after the failing one, so an error must not end the walk
        // over the channels.
        fake::run("$fdisplay", {u32(1 | full | ok), "s:line"});
        fopen_flush_all(nullptr, nullptr);
        EXPECT_EQ(fake::W.transcript, "line\n");
        EXPECT_EQ(tvrtest::slurp(dir.path / "ok.txt"), "line\n");
        // One report in either mode: the flush after a write that already failed doesn't report it
        // a second time.
        ASSERT_EQ(fake::W.messages.size(), 1u) << unbuffered;
        EXPECT_EQ(fake::W.messages[0], "report 2: Error writing Verilog user file, /dev/full");
    }
}

TEST_F(Systf, DescriptorsZeroOneAndClosedBits)
{
    tvrtest::TempDir dir("systf_mcd");
    int32_t fd = fake::run("$fopen", {"s:" + dir.str() + "/a"})->result;
    fake::run("$fdisplay", {u32(0), "s:none"});
    fake::run("$fstrobe", {u32(0), "s:none"});
    fake::run("$fmonitor", {u32(0), "s:none"});
    // A strobe or monitor without a channel isn't queued for the end of the step at all.
    EXPECT_TRUE(fake::W.rosynch.empty());
    fake::run("$fdisplay", {u32(1), "s:out"});
    // The end of a run flushes every slot.
    fake::run("$fwrite", {u32(fd), "s:run"});
    // The list of callbacks for the end of a run is called directly, in place of an explicit
    // flush; the text reaching the file shows that the flush is registered there.
    cb_list_call(&cb_run_end);
    EXPECT_EQ(tvrtest::slurp(dir.path / "a"), "run");
    // Closing descriptor 1 changes nothing, as the later text on the output shows, and closing the
    // same file a second time passes without a message.
    fake::run("$fclose", {u32(1)});
    fake::run("$fclose", {u32(fd)});
    fake::run("$fclose", {u32(fd)});
    // The mask joins a slot that was closed, the output and slot 9, which was never opened. The
    // unused bits are passed over silently, and the file still holds just "run".
    fake::run("$fdisplay", {u32(fd | 1 | 1 << 9), "s:after"});
    fake::run("$fwrite", {u32(1), "s:no newline"});
    EXPECT_EQ(fake::W.transcript, "out\nafter\nno newline");
    EXPECT_EQ(tvrtest::slurp(dir.path / "a"), "run");
    EXPECT_TRUE(fake::W.messages.empty());
    EXPECT_TRUE(fake::W.errors.empty());
}

TEST_F(Systf, LongTextIsPrintedWhole)
{
    std::string s(30000, 'q');
    fake::run("$display", {"s:<%s>", "s:" + s});
    EXPECT_EQ(fake::W.transcript, "<" + s + ">\n");
    fake::W.transcript.clear();
    // Mixes the four states in an uneven pattern that begins "0zxx1", so a piece that is lost,
    // repeated or moved at a buffer boundary shows up as a difference.
    std::string bits;
    for (int i = 0; i < 100000; i++)
        bits += "01xz"[(i * 7 + i / 3) % 4];
    fake::run("$display", {"s:[%b]", "u100000:" + bits});
    EXPECT_EQ(fake::W.transcript, "[" + bits + "]\n");
    // A wide value read as characters, and one to a file.
    fake::W.transcript.clear();
    std::string chars;
    // 01000001 is the letter A. The 30000 copies make 240000 bits, which %s reads back eight at a
    // time.
    for (int i = 0; i < 30000; i++)
        chars += "01000001";
    fake::run("$write", {"s:%s", "u240000:" + chars});
    EXPECT_EQ(fake::W.transcript, std::string(30000, 'A'));
    tvrtest::TempDir dir("systf_long");
    int32_t fd = fake::run("$fopen", {"s:" + dir.str() + "/long"})->result;
    // Without a format string the b in the task's name sets the radix, so the bare digits are
    // expected.
    fake::run("$fdisplayb", {u32(fd), "u100000:" + bits});
    fopen_flush_all(nullptr, nullptr);
    EXPECT_EQ(tvrtest::slurp(dir.path / "long"), bits + "\n");
}

namespace {

// A memory as the fake's node information gives it; words start X.
struct memory {
    // Word layout and storage. An argument from as_arg points into both, so the object has to
    // outlive any instance that was given it.
    type_desc word;
    std::vector<unsigned char> store;
    int first, second;
    memory(int width, int first_, int second_) : first(first_), second(second_)
    {
        word = vec_type(width - 1, 0, TD_MEMELEM);
        // A word takes two planes of whole bytes, as two bits are needed for 0, 1, x and z. A
        // width of 4 or 8 takes 2 bytes, a width of 9 takes 4.
        word.size = 2 * ((width + 7) / 8);
        // Both ends belong to the range, in either direction: [0:7] and [7:0] each give 8 words.
        int n = (first > second ? first - second : second - first) + 1;
        store.assign((size_t)(n * word.size), 0);
        // Zero bytes would read as the value 0, so each word is set to x. A word the loader never
        // touched can then be told from one loaded with 0.
        auto x = from_bin(std::string((size_t)width, 'x'));
        for (int i = 0; i < n; i++)
            vl_reg_store_bytes(&store[(size_t)(i * word.size)], &word, x.data(), &word);
    }
    fake::arg as_arg()
    {
        fake::arg a;
        a.type = TF_READWRITE;
        a.node = TF_MEMORY_NODE;
        a.is_memory = true;
        a.mem = {store.data(), &word, td_width(&word), first, second};
        return a;
    }
    // Words are stored from the first address on, so in a [7:0] memory address 6 is index 1. The
    // address isn't checked and must lie inside the range.
    std::string at(int address)
    {
        int index = first <= second ? address - first : first - address;
        vreg *v = vl_reg_from_bytes(nullptr, &word, &store[(size_t)(index * word.size)], &word);
        return to_bin(v, td_width(&word));
    }
};

// $readmemh/$readmemb of a file holding text, or $sreadmemh/$sreadmemb of
// the text split at '|' into string arguments.
struct readmem_run {
    std::vector<std::string> warnings;
    // How often the task told the simulator that its memory argument changed: 0 when it stopped
    // before loading, 1 otherwise, even if a warning ended the load early.
    int propagated;
};

// Runs the same text through either family of tasks. A memory can't be written as an argument
// code, so the instance is made without it and the memory is pushed afterwards, at the position
// the task expects.
readmem_run readmem(const char *task, const std::string &text, memory &m, const char *start, const char *finish,
                    const std::string &file)
{
    fake::W.warnings.clear();
    fake::inst *i;
    // A null address becomes an empty argument, which keeps its place in the list.
    auto addr = [](const char *a) { return a ? u32(atoi(a)) : std::string("e"); };
    if (task[1] == 's') {
        i = fake::make(task, {});
        i->args.push_back(m.as_arg());
        i->args.push_back(fake::parse_arg(addr(start)));
        i->args.push_back(fake::parse_arg(addr(finish)));
        size_t p = 0;
        for (;;) {
            size_t q = text.find('|', p);
            // Each piece between bars is one string argument. The last piece has no bar after it,
            // and substr with npos takes the rest of the text.
            i->args.push_back(fake::parse_arg("s:" + text.substr(p, q == std::string::npos ? q : q - p)));
            if (q == std::string::npos)
                break;
            p = q + 1;
        }
    } else {
        std::string flat = text;
        // In a file the bars become blanks, so the words stay the same and on the same line, but
        // the reported locations differ from the string form.
        for (char &c : flat)
            if (c == '|')
                c = ' ';
        tvrtest::spit(file, flat);
        i = fake::make(task, {"s:" + file});
        i->args.push_back(m.as_arg());
        // The file form leaves off trailing addresses that aren't given. A finish without a start
        // still needs an empty start in front of it.
        if (start || finish)
            i->args.push_back(fake::parse_arg(addr(start)));
        if (finish)
            i->args.push_back(fake::parse_arg(addr(finish)));
    }
    EXPECT_EQ(fake::checktf(i), 0);
    fake::call(i);
    return {fake::W.warnings, i->propagated};
}

} // namespace

TEST_F(Systf, ReadmemWarningsLocatedInFilesAndStrings)
{
    tvrtest::TempDir dir("systf_readmem");
    std::string file = dir.str() + "/m.mem";
    // The %d stays in the text until a row's line number is filled in below, so this string is
    // itself used as a format.
    std::string in_file = "line %d of \"" + file + "\"";
    struct row {
        // Words before the bad spot stay loaded and a bad token is not stored: "1 12" in binary
        // leaves 00000001 in word 0, while "1g" leaves x. The address @100000000 is 2^32 and would
        // become 0 if cut to 32 bits, and the longer one overflows 64 bits, so neither may wrap
        // into the range.
        const char *text;       // '|' separates string arguments
        bool binary;
        const char *start, *finish;
        const char *warning;    // %s: the location
        int file_line, string_arg;
        const char *word0;      // memory [0:7] of 8 bits, word 0 after
    } rows[] = {
        {"1 2 @x", false, nullptr, nullptr, "Illegal character 'x' in address at %s", 1, 4, "00000001"},
        {"1\n@8", false, nullptr, nullptr, "Address is out of bounds at %s", 2, 4, "00000001"},
        {"@100000000 1", false, nullptr, nullptr, "Address is out of bounds at %s", 1, 4, "xxxxxxxx"},
        {"@ffffffffffffffff01 1", false, nullptr, nullptr, "Address is out of bounds at %s", 1, 4, "xxxxxxxx"},
        {"1\n\n123", false, nullptr, nullptr, "Too many digits in data at %s", 3, 4, "00000001"},
        {"0 1 2 3 4 5 6 7|8", false, nullptr, nullptr, "Too many data words read at %s", 1, 5, "00000000"},
        {"1g", false, nullptr, nullptr, "Illegal character 'g' in data at %s", 1, 4, "xxxxxxxx"},
        {"1 12", true, nullptr, nullptr, "Illegal binary digit '2' in data at %s", 1, 4, "00000001"},
        {"1 2", false, "0", "3", "Too few data words read", 0, 0, "00000001"},
        {"1 /* open\n", false, nullptr, nullptr, "Unterminated comment starting at %s", 1, 4, "00000001"},
        {"1\n2 /x 3", false, nullptr, nullptr, "Malformed comment at %s", 2, 4, "00000001"},
        {"1 _1", false, nullptr, nullptr, "Illegal leading underscore at %s", 1, 4, "00000001"},
        {"1", false, "9", nullptr, "Start address is out of bounds", 0, 0, "xxxxxxxx"},
        {"1", false, "0", "8", "Finish address is out of bounds", 0, 0, "xxxxxxxx"},
    };
    for (const row &r : rows) {
        for (int strings = 0; strings < 2; strings++) {
            // Rows about addresses run in the string form only if both addresses are given,
            // because a missing start is replaced by 0 there.
            if (strings && (!r.start || !r.finish) && r.string_arg == 0)
                continue;
            memory m(8, 0, 7);
            const char *task = strings ? (r.binary ? "$sreadmemb" : "$sreadmemh")
                                       : (r.binary ? "$readmemb" : "$readmemh");
            const char *start = r.start, *finish = r.finish;
            if (strings && !start)
                start = "0";
            if (strings && !finish)
                finish = nullptr;
            auto got = readmem(task, r.text, m, start, finish, file);
            char where[600];
            if (strings)
                snprintf(where, sizeof where, "argument %d of system task", r.string_arg);
            else
                snprintf(where, sizeof where, in_file.c_str(), r.file_line);
            char want[800];
            // Some of the texts have no %s; the location is then an unused extra argument, which
            // snprintf ignores.
            snprintf(want, sizeof want, r.warning, where);
            ASSERT_EQ(got.warnings.size(), 1u) << task << " " << r.text;
            EXPECT_EQ(got.warnings[0], want) << task << " " << r.text;
            EXPECT_EQ(m.at(0), r.word0) << task << " " << r.text;
            // A bad start address stops the task before it touches the memory, so nothing is
            // propagated. The other warnings, a bad finish address included, still propagate once.
            bool stopped = std::string(r.warning).rfind("Start", 0) == 0;
            EXPECT_EQ(got.propagated, stopped ? 0 : 1) << task << " " << r.text;
        }
    }
}

TEST_F(Systf, ReadmemDigitsBlanksAndRanges)
{
    tvrtest::TempDir dir("systf_readmem2");
    std::string file = dir.str() + "/m.mem";
    memory m(8, 0, 7);
    // "?" is a z digit; a leading x or z fills the word before the other
    // digits shift in; every blank separates.
    auto got = readmem("$readmemh", "?1 x5 z\v5\f1_0\r\n0_f", m, nullptr, nullptr, file);
    // Six words go into eight places without a complaint, because no finish address was given;
    // address 6 stays x. An underscore between digits is dropped, so 1_0 is 0x10 and 0_f is 0x0f.
    EXPECT_TRUE(got.warnings.empty()) << got.warnings[0];
    EXPECT_EQ(m.at(0), "zzzz0001");
    EXPECT_EQ(m.at(1), "xxxx0101");
    EXPECT_EQ(m.at(2), "zzzzzzzz");
    EXPECT_EQ(m.at(3), "00000101");
    EXPECT_EQ(m.at(4), "00010000");
    EXPECT_EQ(m.at(5), "00001111");
    EXPECT_EQ(m.at(6), "xxxxxxxx");
    // A descending memory stores by its own index; a descending
    // start/finish pair walks down.
    memory d(4, 7, 0);
    // The walk goes 6, 5, 4, 3 and takes its four words from three strings, so the end of a string
    // separates words as a blank does. Address 7 lies outside the walk and keeps its x.
    got = readmem("$sreadmemb", "1|0001 0010|0011", d, "6", "3", file);
    EXPECT_TRUE(got.warnings.empty()) << got.warnings[0];
    EXPECT_EQ(d.at(6), "0001");
    EXPECT_EQ(d.at(5), "0001");
    EXPECT_EQ(d.at(4), "0010");
    EXPECT_EQ(d.at(3), "0011");
    EXPECT_EQ(d.at(7), "xxxx");
    // A line comment ends with its string argument.
    memory c(4, 0, 3);
    // If the comment ran on into the next string, 2 would be lost. The 9 is inside a comment and
    // must not be loaded, which leaves the words 1, 2, 3 and 4.
    got = readmem("$sreadmemh", "1 // one|2|3 // three and 9|4", c, "0", "3", file);
    EXPECT_TRUE(got.warnings.empty()) << got.warnings[0];
    EXPECT_EQ(c.at(0) + c.at(1) + c.at(2) + c.at(3), "0001001000110100");
    // The checks.
    fake::W.errors.clear();
    fake::checktf(fake::make("$readmemh", {"s:f"}));
    fake::checktf(fake::make("$readmemh", {"s:f", "u8:00000000"}));
    fake::checktf(fake::make("$sreadmemh", {"u8:00000000", "e", "e"}));
    fake::checktf(fake::make("$sreadmemb", {"u8:00000000", "e", "e", "s:1"}));
    fake::inst *five = fake::make("$readmemb", {"s:f"});
    // Together with the file name this makes five arguments, one more than file, memory, start and
    // finish.
    for (int k = 0; k < 4; k++)
        five->args.push_back(m.as_arg());
    fake::checktf(five);
    ASSERT_EQ(fake::W.errors.size(), 5u);
    EXPECT_EQ(fake::W.errors[0], "t.v(5): $readmemh has invalid arguments");
    EXPECT_EQ(fake::W.errors[1], "t.v(5): $readmemh second argument must be a memory");
    EXPECT_EQ(fake::W.errors[2], "t.v(5): $sreadmemh requires at least 4 arguments");
    EXPECT_EQ(fake::W.errors[3], "t.v(5): $sreadmemb first argument must be a memory");
    EXPECT_EQ(fake::W.errors[4], "t.v(5): $readmemb has invalid arguments");
    // Called without a memory after all: refused again, nothing read.
    fake::W.errors.clear();
    // These calls leave out the check, so the tasks have to test for the memory themselves.
    // Neither may propagate, and as the counts can't be negative, a sum of 0 covers both.
    fake::inst *plain = fake::run("$readmemh", {"s:" + file, "u8:00000000"});
    fake::inst *splain = fake::run("$sreadmemh", {"u8:00000000", "e", "e", "s:1"});
    ASSERT_EQ(fake::W.errors.size(), 2u);
    EXPECT_EQ(fake::W.errors[0], "t.v(5): $readmemh second argument must be a memory");
    EXPECT_EQ(fake::W.errors[1], "t.v(5): $sreadmemh first argument must be a memory");
    EXPECT_EQ(plain->propagated + splain->propagated, 0);
}

TEST_F(Systf, ReadmemNamesOverTheLimitAreNeverCut)
{
    tvrtest::TempDir dir("systf_readmem3");
    // A name one over the limit whose first READMEM_NAME_MAX characters
    // also name a file: neither is read.
    std::string base = dir.str() + "/";
    std::string name = base;
    // The padding still needed once the directory and the nine characters of "plain.mem" are
    // counted, for a total of READMEM_NAME_MAX + 1. The directory must be short enough, as the
    // subtraction is unsigned.
    size_t room = (size_t)READMEM_NAME_MAX + 1 - base.size() - 9;
    // The padding goes in as "./" pairs, which leave the path pointing to the same directory. An
    // odd character is taken up by a doubled slash, which also changes nothing.
    if (room % 2) {
        name += "/";
        room--;
    }
    for (size_t k = 0; k < room / 2; k++)
        name += "./";
    name += "plain.mem";
    ASSERT_EQ(name.size(), (size_t)READMEM_NAME_MAX + 1);
    tvrtest::spit(name, "11\n");
    // One character less ends in "plain.me", a different file with different contents. Had the
    // name been cut to fit, word 0 would read 0x22, and had the limit been ignored, 0x11; x shows
    // that neither was opened.
    tvrtest::spit(name.substr(0, READMEM_NAME_MAX), "22\n");
    memory m(8, 0, 3);
    fake::inst *i = fake::make("$readmemh", {"s:" + name});
    i->args.push_back(m.as_arg());
    fake::call(i);
    ASSERT_EQ(fake::W.warnings.size(), 1u);
    EXPECT_EQ(fake::W.warnings[0], "Failed to open file " + name + " for reading");
    EXPECT_EQ(m.at(0), "xxxxxxxx");
    EXPECT_EQ(i->propagated, 0);
    // At the limit it opens.
    std::string ok = name.substr(0, READMEM_NAME_MAX);
    fake::W.warnings.clear();
    i = fake::make("$readmemh", {"s:" + ok});
    i->args.push_back(m.as_arg());
    fake::call(i);
    EXPECT_TRUE(fake::W.warnings.empty());
    // 0x22 comes from the file with the shorter name, so a name of exactly READMEM_NAME_MAX
    // characters is used whole.
    EXPECT_EQ(m.at(0), "00100010");
    fake::W.warnings.clear();
    i = fake::make("$readmemh", {"s:" + base + "absent.mem"});
    i->args.push_back(m.as_arg());
    fake::call(i);
    ASSERT_EQ(fake::W.warnings.size(), 1u);
    EXPECT_EQ(fake::W.warnings[0], "Failed to open file " + base + "absent.mem for reading");
}
