// Foreign libraries: loading once, newest-first symbols, the marks that
// survive restarts and new designs, failures, and the shim.
#include "kernel/load/foreign/dl_libs.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// The library list, the quiet flag and the shim directory are shared by the whole process, so the
// fixture puts them back after each test. Unloading goes by marks, and the loop gets rid of what
// the two normal unloads keep.
struct DlTest : ::testing::Test {
    void TearDown() override
    {
        dl_unload_unmarked();
        dl_unload_unkept();
        // Keep-loaded libraries stay for the process; drop them between tests.
        while (dl_library_list()) {
            // Clearing the mark of the head makes it fair game for the next unload, so the list
            // shrinks on each pass and the loop ends. The cast is needed because the list is
            // handed out as const.
            const_cast<dl_rec *>(dl_library_list())->mark = 0;
            dl_unload_unmarked();
        }
        dl_quiet = 0;
        // A test points this at the text of a local string that is gone by now, so the pointer
        // must not be kept.
        dl_shim_directory = nullptr;
    }
};

int call(void *sym) { return reinterpret_cast<int (*)()>(sym)(); }

TEST_F(DlTest, NewestLibraryWinsAndEachNameLoadsOnce)
{
    testing::internal::CaptureStdout();
    ASSERT_NE(dl_load_library(LIB_A), nullptr);
    ASSERT_NE(dl_load_library(LIB_B), nullptr);
    // The second load of the same name returns the handle already held and prints no "# Loading"
    // line.
    void *again = dl_load_library(LIB_A);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, std::string("# Loading ") + LIB_A + "\n# Loading " + LIB_B + "\n");
    // The newest library is at the head, so LIB_A is the entry after LIB_B.
    EXPECT_EQ(again, dl_library_list()->next->handle);
    // Both libraries define this symbol: LIB_B returns 2 and LIB_A returns 1. The next symbol is
    // found only by going on to the older library.
    EXPECT_EQ(call(dl_find_symbol("tvr_test_shared")), 2);
    EXPECT_EQ(call(dl_find_symbol("tvr_test_only_a")), 11);
    EXPECT_EQ(dl_find_symbol("tvr_test_nowhere"), nullptr);

    dl_quiet = 1;
    testing::internal::CaptureStdout();
    // LIB_B has to be unloaded first; a repeated load prints nothing anyway and would prove
    // nothing about dl_quiet.
    dl_unload_unmarked();
    ASSERT_NE(dl_load_library(LIB_B), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(DlTest, MarksSurviveTheRightUnloads)
{
    dl_quiet = 1;
    dl_load_library(LIB_A);
    // A mark goes to the library loaded last, so each mark call has to follow its own load
    // directly.
    dl_mark_keep_loaded();
    dl_load_library(LIB_B);
    dl_mark_foreign_arch();
    dl_load_library(SHIM_NOINIT);        // unmarked

    dl_unload_unmarked();                // restart: both marked ones stay
    const dl_rec *l = dl_library_list();
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->next, nullptr);
    EXPECT_EQ(l->next->next, nullptr);
    EXPECT_STREQ(l->name, LIB_A);        // reverse order of the old list
    EXPECT_STREQ(l->next->name, LIB_B);

    dl_unload_unkept();                  // LoadDesign: only keep-loaded stays
    l = dl_library_list();
    ASSERT_NE(l, nullptr);
    EXPECT_STREQ(l->name, LIB_A);
    EXPECT_EQ(l->next, nullptr);
    // With LIB_B gone the search reaches the older definition, so the result changes from 2 to 1.
    EXPECT_EQ(call(dl_find_symbol("tvr_test_shared")), 1);
}

TEST_F(DlTest, MissingAndNonLibraryFilesAreReportedAndLeaveTheListAlone)
{
    tvrtest::TempDir tmp("dltest");
    ASSERT_TRUE(tmp.made());
    std::string missing = tmp.str() + "/nothere.so";
    std::string text = tmp.str() + "/text.so";
    tvrtest::spit(text, "not a library\n");
    // The quiet flag drops the "# Loading" lines but not the failure messages checked below.
    dl_quiet = 1;
    dl_load_library(LIB_A);
    testing::internal::CaptureStdout();
    EXPECT_EQ(dl_load_library(missing.c_str()), nullptr);
    EXPECT_EQ(dl_load_library(text.c_str()), nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    std::string first = "Load " + missing + " unsuccessful. File not found.\n";
    // This has to be an ASSERT: if the output were shorter than the first message, the substr
    // below would throw.
    ASSERT_EQ(out.substr(0, first.size()), first);
    std::string second = out.substr(first.size());
    // A result of 0 from rfind with position 0 means that the text begins with this prefix. What
    // follows comes from the loader, so just the file name is looked for in it.
    EXPECT_EQ(second.rfind("Load " + text + " unsuccessful. Error ", 0), 0u) << second;
    EXPECT_NE(second.find("text.so"), std::string::npos) << second;   // the loader's own text
    // The list is unchanged, and marking does nothing after a failure.
    EXPECT_EQ(dl_library_list()->next, nullptr);
    // The failed loads leave no library to mark; otherwise LIB_A, the last one that loaded, would
    // be marked here.
    dl_mark_keep_loaded();
    EXPECT_EQ(dl_library_list()->mark, 0);
}

TEST_F(DlTest, ShimIsLoadedFromTheProgramDirectoryAndInitialised)
{
    tvrtest::TempDir tmp("dlshim");
    ASSERT_TRUE(tmp.made());
    std::string dir = tmp.str();
    dl_shim_directory = dir.c_str();
    // The first entry is the value expected back from a successful call, which shows that the
    // table reached the shim.
    int table[2] = {694, 0};

    testing::internal::CaptureStdout();
    EXPECT_EQ(load_pli_shim(table), -1);   // no shim there
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: Error loading \"tvrpli.so\".\n       Foreign Module Load\n");

    // The file now exists and loads but does not initialise, which must give a message different
    // from that of a missing file.
    tvrtest::spit(dir + "/tvrpli.so", tvrtest::slurp(SHIM_NOINIT));
    testing::internal::CaptureStdout();
    EXPECT_EQ(load_pli_shim(table), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: Couldn't initialize tvrpli.so\n       Foreign Module Load\n");

    // The third case gets a path of its own, since dlopen may return an object already loaded
    // under the same path instead of reading the new file.
    tvrtest::TempDir tmp2("dlshim");
    std::string dir2 = tmp2.str();
    dl_shim_directory = dir2.c_str();
    tvrtest::spit(dir2 + "/tvrpli.so", tvrtest::slurp(SHIM_INIT));
    EXPECT_EQ(load_pli_shim(table), 694);
    EXPECT_EQ(dl_library_list(), nullptr);   // the shim is not on the list
}

TEST_F(DlTest, ShimInTheCurrentDirectoryIsNeverLoaded)
{
    tvrtest::TempDir tmp("dlcwd");
    ASSERT_TRUE(tmp.made());
    tvrtest::spit(tmp.str() + "/tvrpli.so", tvrtest::slurp(SHIM_INIT));
    // The current directory belongs to the whole process. It is put back before the checks and
    // before the temporary directory is removed.
    std::string back = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path);
    int table[1] = {5};
    testing::internal::CaptureStdout();
    int r = load_pli_shim(table);
    std::string out = testing::internal::GetCapturedStdout();
    std::filesystem::current_path(back);
    EXPECT_EQ(r, -1);   // the program's directory holds no shim
    EXPECT_EQ(out, "ERROR: Error loading \"tvrpli.so\".\n       Foreign Module Load\n");
}

TEST_F(DlTest, LastErrorIsPrintedWithTheSystemText)
{
    testing::internal::CaptureStdout();
    // Set after the capture starts and right before the call, because library calls in between may
    // change errno.
    errno = ENOENT;
    print_last_win32_error("SymInitialize");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SymInitialize: No such file or directory\n");
}

}  // namespace
