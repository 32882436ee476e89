// The reporter: wrapping, routing, exit bits, summary, list file, design
// log and its truncation.
#include "devtools/cu_report.h"
#include "dt_support.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <string>

using dttest::in_child;
using tvrtest::slurp;

namespace {

// The call runs in a child process, so the debug mode set here does not reach the test process or
// the next row. What comes back is the child's standard output alone; its status and error output
// are dropped.
std::string wrapped(int level, const std::string &message, int debug = 0)
{
    return in_child([&] {
               dttest::reset_library();
               cu_settings.debug_mode = debug;
               cu_wrap_message(stdout, level, message.c_str(), "cu_check_dir");
           })
        .out;
}

// A design "d" in a fresh directory, with the list file open.
struct design_dir {
    // dir is built from tmp, and members are initialised in the order they are declared, so tmp
    // has to stay first.
    tvrtest::TempDir tmp{"dt_report"};
    std::string      dir = tmp.str() + "/";
    std::string      log() const { return slurp(dir + "d.log"); }
    std::string      lst() const { return slurp(dir + "TOOL.lst"); }
    // Meant to be called inside in_child, since it changes the library's global state. The reset
    // comes first so that it cannot undo the design set after it. Pass false when the test
    // supplies its own list stream or needs none.
    void             open(bool list = true) const
    {
        dttest::reset_library();
        dttest::use_design(dir, "d");
        if (list)
            cu_get_lstfile("TOOL");
    }
};

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int count_of(const std::string &text, const std::string &what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

}  // namespace

TEST(Wrap, PrefixesAndLineBreaks)
{
    std::string long_word(100, 'x');
    // An automatic break indents the next line by the width of the prefix, while a newline inside
    // the message repeats the prefix itself. "WARNING: " takes 9 columns; with 60 letters and the
    // space that makes 70, so the 30 letters no longer fit in 79 and move down behind 9 blanks.
    // "ERROR: " takes 7, which leaves 72 of the 100 letters for the first piece and 28 for the
    // second. A newline at the end of the message does not stand in for the closing one, so
    // "ends\n" gives two.
    struct {
        int         level;
        std::string message;
        int         debug;
        std::string expect;
    } rows[] = {
        {NOTE, "", 0, "\n"},
        {NOTE, "a b", 0, "a b\n"},
        {NOTE, "ends\n", 0, "ends\n\n"},
        {NOTE, "one\ntwo", 0, "one\ntwo\n"},
        {WARNING, "short", 0, "WARNING: short\n"},
        {USAGE, "x", 0, "Usage: x\n"},
        {OPTION, "x", 0, "       x\n"},
        {FATAL, "f", 0, "FATAL ERROR: f\n"},
        {WARNING, "w", 1, "WARNING (cu_check_dir): w\n"},
        {WARNING, std::string(60, 'a') + " " + std::string(30, 'b'), 0,
         "WARNING: " + std::string(60, 'a') + " \n         " + std::string(30, 'b') + "\n"},
        {WARNING, "a\nb", 1, "WARNING (cu_check_dir): a\nWARNING (cu_check_dir): b\n"},
        // A word longer than the line is cut into pieces of the remaining
        // width behind the continuation prefix.
        {ERROR, long_word, 0,
         "ERROR: \n       " + std::string(72, 'x') + "\n       " + std::string(28, 'x') + "\n"},
    };
    for (auto &r : rows)
        EXPECT_EQ(wrapped(r.level, r.message, r.debug), r.expect) << r.message;
}

TEST(Wrap, LinesStayWithinTheWidth)
{
    std::string text;
    // A tab follows every seventh word, starting with word0, and a space follows the others, so
    // both kinds of separator fall near line ends.
    for (int i = 0; i < 60; i++)
        text += "word" + std::to_string(i) + (i % 7 ? " " : "\t");
    std::string out = wrapped(ERROR, text);
    size_t start = 0;
    for (size_t nl = out.find('\n'); nl != std::string::npos; nl = out.find('\n', start)) {
        std::string line = out.substr(start, nl - start);
        int col = 0;
        for (char c : line)
            col += c == '\t' ? 8 : 1;
        // Each tab counts as a flat 8 columns whatever its position, so the bound leaves room for
        // one tab beyond the 79 columns.
        EXPECT_LE(col, 79 + 8) << line;
        start = nl + 1;
    }
    // The last word must still be there: output cut short would pass the width check above.
    EXPECT_NE(out.find("word59"), std::string::npos);
}

TEST(Report, LevelRouting)
{
    // The message level silences only the screen: a NOTE at 4 still reaches the list file. LOGMSG
    // goes to the design log alone even without also_log, and USAGE goes to the screen alone even
    // with it. NOPERCENTWARNING is shown at level 6, where a plain ERROR is not.
    struct {
        int  message_level, level, also_log;
        bool screen, list, log;
    } rows[] = {
        {3, NOTE, 0, true, true, false},
        {3, NOTE, 1, true, true, true},
        {4, NOTE, 0, false, true, false},
        {4, WARNING, 0, true, true, false},
        {5, WARNING, 1, false, true, true},
        {6, ERROR, 0, false, true, false},
        {3, LOGMSG, 0, false, false, true},
        {3, USAGE, 1, true, false, false},
        {6, NOPERCENTWARNING, 0, true, true, false},
    };
    for (auto &r : rows) {
        // A new directory for each row keeps the text of an earlier row out of the files searched
        // below.
        design_dir d;
        dttest::child_result c = in_child([&] {
            d.open();
            cu_settings.message_level = r.message_level;
            cu_report(r.level, "f", "routed-text", r.also_log);
            // Closing the stream flushes it, so the text is on disk when the parent reads the list
            // file.
            fclose(cu_rep.list_file);
            printf("exit=%d\n", cu_rep.exit_status);
        });
        std::string what = "level " + std::to_string(r.level) + " at " +
                           std::to_string(r.message_level);
        EXPECT_EQ(c.out.find("routed-text") != std::string::npos, r.screen) << what;
        EXPECT_EQ(d.lst().find("routed-text") != std::string::npos, r.list) << what;
        EXPECT_EQ(d.log().find("routed-text") != std::string::npos, r.log) << what;
        if (r.level == USAGE) {
            EXPECT_NE(c.out.find("exit=132"), std::string::npos);  // and the run goes on
        }
    }
}

TEST(Report, FatalAfterWarningAndErrorExits135WithSummary)
{
    design_dir d;
    dttest::child_result c = in_child([&] {
        d.open();
        cu_print_banner("TOOL", "1.0", "");
        cu_report(WARNING, "f", "w1", 0);
        cu_report(ERROR, "f", "e1", 0);
        // also_log is 0 here, yet the log is expected to hold both the message and the summary: a
        // fatal message goes there regardless.
        cu_report(FATAL, "f", "the end", 0);
        printf("not reached\n");
    });
    // The warning and the error alone give 131, as Frame.RunHeaderAndEndRecord expects; the fatal
    // message adds 4.
    EXPECT_EQ(c.status, 135);
    // The text stops before the time of day, which differs from run to run.
    const char *summary = "\nSUMMARY:\n\nNumber of Warnings:     1\nNumber of Errors:       1\n"
                          "Number of Fatal Errors: 1\n\nAbnormal program completion\n\n"
                          "Completed TOOL on: ";
    EXPECT_NE(c.out.find(summary), std::string::npos) << c.out;
    EXPECT_EQ(c.out.find("not reached"), std::string::npos);
    EXPECT_NE(d.lst().find(summary), std::string::npos);
    EXPECT_NE(d.log().find("FATAL ERROR: the end"), std::string::npos);
    EXPECT_NE(d.log().find(summary), std::string::npos);
}

TEST(Report, ListFileReopenedAfterEleventhMessage)
{
    design_dir d;
    dttest::child_result c = in_child([&] {
        d.open();
        // At this level notes stay off the screen, so the child's output holds just the records
        // printed below.
        cu_settings.message_level = 6;
        for (int i = 1; i <= 12; i++) {
            cu_reportf(NOTE, "f", 0, "message %d", i);
            // On disk only once the file was closed and reopened.
            bool on_disk = d.lst().find("message " + std::to_string(i) + "\n") != std::string::npos;
            printf("%d:%d%c ", i, cu_rep.list_messages, on_disk ? '*' : '=');
        }
    });
    // The tenth message leaves the counter at 10 with its text still buffered. The eleventh sets
    // it back to 0 and is on disk at once, and the twelfth starts a new count at 1.
    EXPECT_NE(c.out.find("10:10= 11:0* 12:1="), std::string::npos) << c.out;
    // The newline in the pattern keeps "message 1" from matching "message 10". After the child has
    // ended even the twelfth message, still buffered when it was checked, must be in the file.
    for (int i = 1; i <= 12; i++)
        EXPECT_NE(d.lst().find("message " + std::to_string(i) + "\n"), std::string::npos);
}

TEST(Report, MissingDesignOrLogEndsWithG040)
{
    dttest::child_result c = in_child([] {
        // Only a reset and no use_design, so there is no design to name a log after, and the
        // also_log argument of 1 forces the attempt to open one.
        dttest::reset_library();
        cu_report(NOTE, "f", "to the log", 1);
    });
    EXPECT_EQ(c.status, CU_EXIT_FATAL);
    EXPECT_NE(c.out.find("FATAL ERROR: Cannot access the design log file, program aborting [g040]\n"),
              std::string::npos);
    EXPECT_NE(c.out.find("Number of Fatal Errors: 1"), std::string::npos);
}

TEST(Report, FailedWriteEndsWithG060)
{
    dttest::child_result c = in_child([] {
        dttest::reset_library();
        FILE *full = fopen("/dev/full", "w");
        // Writes to /dev/full fail with "No space left on device". Without buffering the failure
        // comes inside cu_fprintf; a buffered stream would accept these few bytes and fail only
        // when flushed.
        setvbuf(full, nullptr, _IONBF, 0);
        cu_fprintf(full, "data");
    });
    EXPECT_EQ(c.status, CU_EXIT_FATAL);
    EXPECT_NE(c.err.find("FATAL ERROR: Cannot write to file due to [g060]: No space left on device"),
              std::string::npos)
        << c.err;
    EXPECT_NE(c.out.find("Abnormal program completion"), std::string::npos);
}

// A list file whose data fails only when a fatal message closes it: the
// failed write is reported once and the screen shows one summary, the
// fatal message's.
TEST(Report, FatalWhoseListFileFailsAtItsCloseSummarisesOnce)
{
    design_dir d;
    dttest::child_result c = in_child([&] {
        d.open(false);
        // This stream keeps its buffer, unlike the one in FailedWriteEndsWithG060, so the error
        // surfaces at the close, when the fatal message is already being handled.
        cu_rep.list_file = fopen("/dev/full", "w");
        cu_report(FATAL, "f", "the end", 1);
    });
    EXPECT_EQ(c.status, CU_EXIT_FATAL);
    EXPECT_EQ(count_of(c.err, "[g060]"), 1) << c.err;
    EXPECT_EQ(count_of(c.out, "SUMMARY:"), 1) << c.out;
    EXPECT_NE(c.out.find("FATAL ERROR: the end"), std::string::npos);
    EXPECT_NE(d.log().find("the end"), std::string::npos);
}

TEST(DesignLog, CreationHeaderOnce)
{
    design_dir d;
    in_child([&] {
        d.open(false);
        cu_get_logfile();
        // The second call finds the log in place and must not write the header again.
        cu_get_logfile();
    });
    std::string log = d.log();
    EXPECT_EQ(count_of(log, "Chronology of the Design"), 1);
    EXPECT_NE(log.find("\nFile Name: " + d.dir + "d.log\nInitiated on: "), std::string::npos);
    // Without a design a direct request for the log is fatal with g093, whereas the same lack met
    // through cu_report gives g040.
    dttest::child_result c = in_child([] {
        dttest::reset_library();
        cu_get_logfile();
    });
    EXPECT_EQ(c.status, CU_EXIT_FATAL);
    EXPECT_NE(c.out.find("[g093]"), std::string::npos);
}

TEST(DesignLog, TruncatedToLogFileLength)
{
    struct {
        int  lines;
        bool truncated;
    } rows[] = {{200, true}, {105, false}, {111, true}};
    for (auto r : rows) {
        design_dir d;
        std::string text;
        for (int i = 1; i <= r.lines; i++)
            text += "line " + std::to_string(i) + "\n";
        tvrtest::spit(d.dir + "d.log", text);
        in_child([&] {
            d.open(false);
            cu_settings.log_file_length = 100;
            cu_copy_logfile();
        });
        std::string log = d.log();
        if (!r.truncated) {
            EXPECT_EQ(log, text);
            continue;
        }
        std::string expect;
        for (int i = 1; i <= 10; i++)
            expect += "line " + std::to_string(i) + "\n";
        size_t note = log.find("Truncated the log file to LogFileLength of 100 lines on: ");
        ASSERT_EQ(note, expect.size()) << log;
        EXPECT_EQ(log.substr(0, note), expect);
        size_t after = log.find(" [g183]\n\n", note);
        // Has to stop the test: npos plus 9 would wrap round to 8 and compare an unrelated part of
        // the log.
        ASSERT_NE(after, std::string::npos);
        std::string tail;
        for (int i = r.lines - 99; i <= r.lines; i++)
            tail += "line " + std::to_string(i) + "\n";
        // 9 is the length of " [g183]\n\n".
        EXPECT_EQ(log.substr(after + 9), tail);
    }
}

TEST(DesignLog, DateTextForm)
{
    // Set in the test process itself, not in a child, so the locale stays in force for tests that
    // run later in the same process.
    setlocale(LC_TIME, "C.UTF-8");
    std::string date = cu_date_text();
    static const char *months[] = {"January", "February", "March",     "April",   "May",
                                   "June",    "July",     "August",    "September", "October",
                                   "November", "December"};
    bool english = false;
    // rfind with position 0 can match only at the start, so this asks whether the date begins with
    // an English month name.
    for (const char *m : months)
        english |= date.rfind(m, 0) == 0;
    EXPECT_TRUE(english) << date;
    // "December 26, 2026  23:07:31"
    EXPECT_NE(date.find(", "), std::string::npos);
    EXPECT_NE(date.find("  "), std::string::npos);
    EXPECT_EQ(date[date.size() - 3], ':');
    char *argv[] = {(char *)"/opt/x/bin/tool", (char *)"-l", (char *)"lib"};
    // The program is reduced to its base name, and each argument, the last included, is followed
    // by a blank.
    EXPECT_STREQ(cu_command_line_text(3, argv), "tool -l lib ");
}
