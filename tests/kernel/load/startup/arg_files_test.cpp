// Argument files: the word rules (comments, quotes, backslashes, braces),
// nesting, and the errors (missing file, unterminated comment, a file that
// includes itself directly or through another).
#include "startup_fixture.h"

#include <cstring>
#include <tcl.h>

#include "kernel/load/startup/arg_files.h"

using namespace startuptest;

namespace {

// The reader hands back one block with the words end to end, each closed by a NUL, and returns
// their count. For "a b" that is 2 and the bytes a, NUL, b, NUL, so the walk steps by strlen plus
// one. The caller owns the block; with a count of 0 it is not read, and freeing a null pointer
// does nothing.
std::vector<std::string> words_of(const std::string &file)
{
    char *block = nullptr;
    int n = read_arg_file(file.c_str(), &block);
    std::vector<std::string> out;
    const char *w = block;
    for (int i = 0; i < n; i++) {
        out.push_back(w);
        w += strlen(w) + 1;
    }
    free(block);
    return out;
}

struct ArgFileTest : StartupTest {
    tvrtest::TempDir dir{"argfile"};
    std::string file(const char *name, const std::string &text)
    {
        std::string p = (dir.path / name).string();
        tvrtest::spit(p, text);
        return p;
    }
    // Expands the words through copies of argc and argv, which scan_arg_files may change. Slot 0
    // is skipped, so argc must come back as at least 1. The words are copied into strings before
    // the Args object goes out of scope.
    std::vector<std::string> scan(std::vector<std::string> words, int *rc)
    {
        Args a(std::move(words));
        int argc = a.argc;
        char **argv = a.v();
        *rc = scan_arg_files(&argc, &argv);
        std::vector<std::string> out(argv + 1, argv + argc);
        return out;
    }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(ArgFileTest, WordRules)
{
    struct Row {
        const char *text;
        V words;
    } rows[] = {
        {"a b\tc\n d", {"a", "b", "c", "d"}},
        {"// line comment\na /* block\n comment */ b", {"a", "b"}},
        {"x//y", {"x//y"}},
        {"\"two words\" 'single \"kept\"' \"double 'kept'\"", {"two words", "single \"kept\"", "double 'kept'"}},
        {"a\\ b c\\\\d 'no\\escape'", {"a b", "c\\d", "no\\escape"}},
        {"\"in \\\"quotes\\\"\"", {"in \"quotes\""}},
        {"{braced {nested} word} after", {"braced {nested} word", "after"}},
        {"{a \"b\" \\c}", {"a \"b\" \\c"}},
        {"", {}},
        {"   \n  ", {}},
        {"-gui -do \"run -all\"", {"-gui", "-do", "run -all"}},
        {"%n%s%x", {"%n%s%x"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        // The counter is global, so it is cleared for each row to keep one failing row from
        // failing the rest.
        arg_file_errors = 0;
        EXPECT_EQ(words_of(file("w.f", r.text)), r.words);
        EXPECT_EQ(arg_file_errors, 0);
    }
}

TEST_F(ArgFileTest, UnterminatedCommentAndMissingFile)
{
    std::string f = file("bad.f", "a /* never closed");
    arg_file_errors = 0;
    // Words read before the broken comment are still returned; only the counter and the message
    // tell of the error.
    EXPECT_EQ(words_of(f), V{"a"});
    EXPECT_EQ(arg_file_errors, 1);
    EXPECT_EQ(out(), "Error: End of file while scanning comment in -f " + f + "\n");

    int rc = -1;
    scan({"-f", f}, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(out().find("Usage: tarok"), std::string::npos);

    std::string missing = (dir.path / "none.f").string();
    scan({"-f", missing}, &rc);
    EXPECT_EQ(rc, 1);
    std::string text = out();
    // The expected text has no newline between the file name and "Usage:", so adding one to the
    // message would fail here.
    EXPECT_EQ(text.substr(0, text.find("Usage:")), "Error: Couldn't open -f file: " + missing);
}

TEST_F(ArgFileTest, NestedFilesExpandInPlace)
{
    std::string inner = file("inner.f", "-i 'x y'\n");
    std::string outer = file("outer.f", "-c // comment\n-file " + inner + " -gui\n");
    int rc = -1;
    // Both -f and -file pull in a file, and the words land where the option stood. The last "-f"
    // has no name after it and is passed on as a plain word.
    EXPECT_EQ(scan({"first", "-f", outer, "last", "-f"}, &rc),
              (V{"first", "-c", "-i", "x y", "-gui", "last", "-f"}));
    EXPECT_EQ(rc, 0);
    // The same file twice side by side is no self-inclusion.
    EXPECT_EQ(scan({"-f", inner, "-f", inner}, &rc), (V{"-i", "x y", "-i", "x y"}));
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out(), "");
}

TEST_F(ArgFileTest, SelfInclusionIsRefused)
{
    std::string self = (dir.path / "self.f").string();
    file("self.f", "-c -f " + self);
    int rc = -1;
    scan({"-f", self}, &rc);
    EXPECT_EQ(rc, 1);
    std::string text = out();
    EXPECT_EQ(text.substr(0, text.find("Usage:")), "Error: -f file " + self + " includes itself");

    // Through another file, and through a second name of the same file.
    std::string a = (dir.path / "a.f").string(), b = (dir.path / "b.f").string();
    file("a.f", "-f " + b);
    // The extra "." spells the path to a.f differently, so comparing path strings alone would miss
    // the loop from a.f to b.f and back.
    file("b.f", "-f " + (dir.path / "." / "a.f").string());
    scan({"-f", a}, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(out().find("includes itself"), std::string::npos);
}

TEST_F(ArgFileTest, ScanArgFileCommand)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    Tcl_CreateObjCommand(interp, "ScanArgFile", ScanArgFile, nullptr, nullptr);
    std::string f = file("t.f", "a {b c} \"d e\"");
    std::string script = "ScanArgFile " + f;
    ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK);
    // The result is a Tcl list, so "b c" and "d e" both come out in braces, whichever quoting the
    // file used.
    EXPECT_STREQ(Tcl_GetStringResult(interp), "a {b c} {d e}");
    EXPECT_EQ(Tcl_Eval(interp, "ScanArgFile"), TCL_ERROR);
    Tcl_DeleteInterp(interp);
}
