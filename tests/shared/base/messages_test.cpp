/*
 * Pins down the exact text, stream and exit code of the message routines. Severity reports are
 * read back from stderr, the errno report and the two plain writers from stdout, so a capture has
 * to be opened before the call and closed right after it. Calls that end the process run in a
 * child of the test.
 */
#include "shared/base/messages.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <cstdio>
#include <string>

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

TEST(Messages, ReportLines)
{
    // A null fmt stands for a report without text, which must print the default assertion line.
    struct Row { int severity; const char *fmt; const char *arg; const char *expect; };
    const Row rows[] = {
        {0, "plain %s", "note", "** Note: plain note\n"},
        {1, nullptr, nullptr, "** Warning: Assertion violation.\n"},
        {2, "%s", "bad", "** Error: bad\n"},
        {3, "%s", "x", "** Failure: x\n"},
        {7, "%s", "odd", "** UNKNOWN: odd\n"},
        {-1, "%s", "neg", "** UNKNOWN: neg\n"},
    };
    for (const Row &r : rows) {
        CaptureStderr();
        if (r.fmt)
            rt_report(r.severity, r.fmt, r.arg);
        else
            rt_report(r.severity, nullptr);
        EXPECT_EQ(GetCapturedStderr(), r.expect) << "severity " << r.severity;
    }
}

TEST(Messages, LongReportTextIsCut)
{
    // 5000 characters exceed the buffer: REPORT_BUFFER_SIZE - 1 of them survive, and the prefix
    // and newline come on top of that.
    std::string big(5000, 'a');
    CaptureStderr();
    rt_report(0, "%s", big.c_str());
    std::string out = GetCapturedStderr();
    EXPECT_EQ(out, "** Note: " + std::string(REPORT_BUFFER_SIZE - 1, 'a') + "\n");
}

TEST(Messages, FatalReportExits)
{
    // The expected text is a regular expression, hence the escaped asterisks.
    EXPECT_EXIT(rt_report(4, "%s", "boom"), testing::ExitedWithCode(1),
                "\\*\\* Fatal: boom\nAssertion Severity equal to QUIT, so exiting\n");
}

TEST(Messages, ApiExit)
{
    EXPECT_EXIT(api_exit(9), testing::ExitedWithCode(9), "Wlf API is exiting \n");
}

TEST(Messages, ReportErrnoAfterFailedOpen)
{
    CaptureStdout();
    FILE *f = fopen("/nonexistent-dir/no-such-file", "r");
    ASSERT_EQ(f, nullptr);
    report_errno("cannot open %s", "no-such-file");
    EXPECT_EQ(GetCapturedStdout(), "cannot open no-such-file: No such file or directory\n");

    CaptureStdout();
    // Set after the capture starts, because opening the capture may itself change errno.
    errno = ENOENT;
    report_errno(nullptr);
    EXPECT_EQ(GetCapturedStdout(), ": No such file or directory\n");

    // Text longer than the buffer is cut; the error text still follows.
    std::string big(3000, 'b');
    CaptureStdout();
    errno = ENOENT;
    report_errno("%s", big.c_str());
    EXPECT_EQ(GetCapturedStdout(),
              std::string(REPORT_BUFFER_SIZE - 1, 'b') + ": No such file or directory\n");
}

TEST(Messages, StdoutWriters)
{
    CaptureStdout();
    out_printf("a=%d ", 1);
    out_fprintf("b=%s\n", "two");
    EXPECT_EQ(GetCapturedStdout(), "a=1 b=two\n");
}
