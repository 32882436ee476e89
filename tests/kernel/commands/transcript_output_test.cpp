// The message output: collection before the shell, the size limit, long
// messages, line ends, the assertion file, the result lines, the service
// call after every routine and the kernel's file opening.
#include "commands_fixture.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

int service_calls;
int count_service(void)
{
    service_calls++;
    return 1;
}

class TranscriptTest : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        service_calls = 0;
        output_hooks.kernel_service = count_service;
    }
    void TearDown() override
    {
        transcript_collect_stop();
        transcript_flush_startup();
        transcript();
        free(transcript_name);
        transcript_name = nullptr;
        transcript_limit = 10240;
        transcript_overflow = 0;
        CommandsTest::TearDown();
    }
};

// What is printed before the shell is written at once and again at the
// head of the transcript file; once the shell's channel is there nothing
// more is kept. A message of 5000 characters is kept whole.
TEST_F(TranscriptTest, MessagesBeforeTheShellStartTheTranscriptFile)
{
    transcript_collect_start();
    std::string big(5000, 'm');
    transcript_printf("# early %d\n", 1);
    transcript_printf("%s\n", big.c_str());
    transcript_write("raw", 3);
    transcript_write_line("line", 4);
    std::string expect = "# early 1\n" + big + "\nrawline\n";
    EXPECT_EQ(transcript(), expect);
    int length;
    EXPECT_EQ(std::string(transcript_collected(&length)), expect);
    transcript_collect_stop();
    transcript_printf("after the shell\n");
    EXPECT_EQ(transcript(), "after the shell\n");
    transcript_flush_startup();
    EXPECT_EQ(transcript(), expect);
    transcript_flush_startup();
    EXPECT_EQ(transcript(), "");   // emptied
}

TEST_F(TranscriptTest, EveryRoutineServicesTheKernel)
{
    EXPECT_EQ(transcript_printf("a%s", "b"), 1);
    transcript_write("c", 1);
    transcript_write_line("d\n", 2);   // no second newline
    transcript_write_line("", 0);      // just the newline
    transcript_printf_direct("e");
    transcript_write_assert("f\n", 2);
    print_error_two_lines("first", "second");
    EXPECT_EQ(transcript(), "abcd\n\nef\nERROR: first\n       second\n");
    EXPECT_EQ(service_calls, 8);
}

TEST_F(TranscriptTest, AssertionReportsGoToTheAssertionFileOnly)
{
    assert_stream = tmpfile();
    transcript_write_assert("** Note: x\n", 11);
    transcript_printf("other\n");
    EXPECT_EQ(transcript(), "other\n");
    rewind(assert_stream);
    char buf[64] = {};
    EXPECT_EQ(fread(buf, 1, sizeof buf, assert_stream), 11u);
    EXPECT_STREQ(buf, "** Note: x\n");
    fclose(assert_stream);
    assert_stream = nullptr;
    // The core's report writer is pointed here.
    EXPECT_EQ(report_hooks.write_assert, transcript_write_assert);
}

// TVR_TF_LIMIT is in kilobytes; 1 purges past 1024 bytes, 0 never.
TEST_F(TranscriptTest, SizeLimit)
{
    struct row {
        const char *env;
        long limit;
    } rows[] = {{nullptr, 10240}, {"1", 1024}, {"0", LONG_MAX}, {"-3", LONG_MAX},
                {"99999999999", LONG_MAX}};
    for (const row &r : rows) {
        if (r.env)
            setenv("TVR_TF_LIMIT", r.env, 1);
        else
            unsetenv("TVR_TF_LIMIT");
        transcript_limit_from_environment();
        EXPECT_EQ(transcript_limit, r.limit) << (r.env ? r.env : "unset");
    }
    unsetenv("TVR_TF_LIMIT");
    transcript_name = strdup("transcript");
    for (long limit : {1024L, LONG_MAX}) {
        transcript();
        transcript_limit = limit;
        transcript_overflow = 0;
        std::string line(100, 'x');
        for (int i = 0; i < 10; i++)
            transcript_printf("%s\n", line.c_str());
        EXPECT_EQ(transcript_overflow, 0) << limit;   // 1010 bytes
        transcript_printf("%s\n", line.c_str());
        EXPECT_EQ(transcript_overflow, limit == 1024) << limit;
    }
}

TEST_F(TranscriptTest, ResultLines)
{
    Tcl_ResetResult(kernel_interp);
    result_printf("first %d", 1);
    result_printf("%s", std::string(5000, 'r').c_str());
    std::string result = Tcl_GetStringResult(kernel_interp);
    EXPECT_EQ(result, "first 1\n" + std::string(5000, 'r'));
    EXPECT_EQ(service_calls, 2);
    Tcl_Interp *saved = kernel_interp;
    kernel_interp = nullptr;
    testing::internal::CaptureStderr();
    result_printf("no interpreter");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no interpreter");
    kernel_interp = saved;
}

TEST_F(TranscriptTest, StdOutFileName)
{
    EXPECT_EQ(eval("GetStdOutFileNm"), "");
    transcript_name = strdup("/tmp/QVOUTabc");
    EXPECT_EQ(eval("GetStdOutFileNm"), "/tmp/QVOUTabc");
}

TEST_F(TranscriptTest, KernelFileOpen)
{
    namespace fs = std::filesystem;
    fs::path p = fs::temp_directory_path() / ("tvr_fopen_" + std::to_string(getpid()));
    FILE *w = kernel_fopen(p.c_str(), "wb");
    ASSERT_NE(w, nullptr);
    fputs("data", w);
    fflush(w);
    // Readable by another reader while it is open.
    FILE *r = kernel_fopen(p.c_str(), "rb");
    ASSERT_NE(r, nullptr);
    char buf[8] = {};
    EXPECT_EQ(fread(buf, 1, 4, r), 4u);
    EXPECT_STREQ(buf, "data");
    fclose(r);
    fclose(w);
    FILE *rw = kernel_fopen(p.c_str(), "r+");
    ASSERT_NE(rw, nullptr);
    EXPECT_EQ(fputs("X", rw) >= 0, true);
    fclose(rw);
    std::ifstream in(p);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "Xata");
    EXPECT_EQ(kernel_fopen((p.string() + ".missing").c_str(), "r"), nullptr);
    fs::remove(p);
}

}  // namespace
