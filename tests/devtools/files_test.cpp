// Checked opens, file checks, path routines, line input and the keyword
// reader.
#include "devtools/cu_files.h"
#include "dt_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

using dttest::in_child;

namespace {

// One token as tokens_of records it. Two tokens are equal when both kind and text match, and the
// kinds that carry no text hold an empty string, so the expected rows do not depend on what the
// reader leaves in its buffer.
struct tok {
    int         kind;
    std::string text;
    bool operator==(const tok &o) const { return kind == o.kind && text == o.text; }
    // GoogleTest finds this by argument lookup and uses it in failure messages, where a mismatch
    // then reads as kind:text.
    friend void PrintTo(const tok &t, std::ostream *os) { *os << t.kind << ":" << t.text; }
};

// Feeds the text to cu_next_token through a memory stream and collects tokens up to and including
// the end of file, so each expected row ends with F.
std::vector<tok> tokens_of(const std::string &text)
{
    FILE *f = fmemopen((void *)text.data(), text.size(), "r");
    // The reader keeps a held-back token outside the stream. One left over from an earlier text
    // would turn up as the first token of this one.
    cu_clear_pending_token();
    std::vector<tok> out;
    // Room for 15 characters and the terminator, which is why the 26-letter word in the last row
    // comes back as "abcdefghijklmno".
    char buf[16];
    for (;;) {
        int k = cu_next_token(f, buf, sizeof buf);
        out.push_back({k, k == CU_TOKEN_WORD || k == CU_TOKEN_COMMENT ? buf : ""});
        if (k == CU_TOKEN_EOF)
            break;
    }
    fclose(f);
    return out;
}

// Turns the routines that write into a caller's buffer into one that returns a string, so that a
// result compares by content.
std::string path_result(void (*fn)(const char *, char *, int), const char *in)
{
    char out[64];
    fn(in, out, sizeof out);
    return out;
}

}  // namespace

TEST(Tokens, KindsAndPendingTokens)
{
    const int W = CU_TOKEN_WORD, E = CU_TOKEN_EQUALS, L = CU_TOKEN_EOL, C = CU_TOKEN_COMMENT,
              F = CU_TOKEN_EOF;
    // The literals around \xe9 and \xff are split because a hex escape takes all the hex digits
    // that follow it, and the b would become part of the number.
    struct {
        std::string      text;
        std::vector<tok> expect;
    } rows[] = {
        {"Key=Value;note\n", {{W, "Key"}, {E, ""}, {W, "Value"}, {C, ";note"}, {L, ""}, {F, ""}}},
        {"  Key =  Value  \n", {{W, "Key"}, {E, ""}, {W, "Value"}, {L, ""}, {F, ""}}},
        {"[Library]\r\nA", {{W, "[Library]"}, {L, ""}, {W, "A"}, {F, ""}}},
        {"a\xe9" "b", {{W, "a"}, {W, "b"}, {F, ""}}},       // bytes above 127 separate words
        {"a\xff" "b", {{W, "a"}, {W, "b"}, {F, ""}}},       // ends a word
        {"\xff" "b", {{F, ""}}},                           // ends the file
        {"; only", {{C, "; only"}, {F, ""}}},
        // Words longer than the buffer are cut, never overrun.
        {"abcdefghijklmnopqrstuvwxyz=1", {{W, "abcdefghijklmno"}, {E, ""}, {W, "1"}, {F, ""}}},
    };
    for (auto &r : rows)
        EXPECT_EQ(tokens_of(r.text), r.expect) << r.text;
}

// The word 5 stands where "=" is expected. The reader warns but still takes that word as the
// value.
TEST(Tokens, KeywordValueWarnsWithoutEquals)
{
    dttest::child_result c = in_child([] {
        dttest::reset_library();
        const char text[] = "Mode 5\n";
        // One byte less than the array, so that the terminating NUL is not read as part of the
        // file.
        FILE *f = fmemopen((void *)text, sizeof text - 1, "r");
        char key[64], value[64];
        // The keyword must be read first: the next call starts behind it and uses key only to name
        // it in the warning.
        cu_next_token(f, key, sizeof key);
        int kind = cu_get_keyword_value(f, key, value, sizeof value, "design configuration");
        printf("kind=%d value=%s\n", kind, value);
    });
    // The message is matched as wrapped. Its second line is indented by nine blanks, the width of
    // "WARNING: ".
    EXPECT_NE(c.out.find("WARNING: Syntax error found in file \"design configuration\". Cannot "
                         "find \"=\" \n         after keyword \"Mode\" [g305]"),
              std::string::npos)
        << c.out;
    EXPECT_NE(c.out.find("kind=3 value=5"), std::string::npos);
}

TEST(Paths, BackslashForm)
{
    // The separator is process-wide state, so it has to be put back before the test ends.
    cu_set_separator('\\');
    EXPECT_EQ(path_result(cu_file_part, "C:\\a\\b.txt"), "b.txt");
    EXPECT_EQ(path_result(cu_file_part, "C:b.txt"), "b.txt");
    EXPECT_EQ(path_result(cu_file_part, "b.txt"), "b.txt");
    EXPECT_EQ(path_result(cu_dir_part, "C:\\a\\b.txt"), "C:\\a\\");
    EXPECT_EQ(path_result(cu_dir_part, "C:b.txt"), "C:");
    // The directory part keeps its final separator, and a bare name yields the current directory
    // in that same form, ready to have a file name added.
    EXPECT_EQ(path_result(cu_dir_part, "b.txt"), ".\\");
    EXPECT_EQ(path_result(cu_dir_part, "."), "..\\");
    EXPECT_EQ(path_result(cu_dir_part, ".."), "..\\..\\");
    // A trailing separator counts as a step of its own: only the separator goes, and it takes a
    // second call to get from "C:\a\b" to "C:\a".
    EXPECT_EQ(path_result(cu_parent_dir, "C:\\a\\b\\"), "C:\\a\\b");
    EXPECT_EQ(path_result(cu_parent_dir, "C:\\a\\b"), "C:\\a");
    EXPECT_EQ(path_result(cu_parent_dir, "C:x"), "C:");
    EXPECT_EQ(path_result(cu_parent_dir, "."), "..");
    EXPECT_EQ(path_result(cu_parent_dir, ".."), "..\\..");
    EXPECT_EQ(path_result(cu_parent_dir, "x"), ".");
    char out[64];
    // Nothing creates this directory, yet the call succeeds and adds the separator. In the slash
    // form below, a missing directory gives 0.
    EXPECT_EQ(cu_full_dir_path("C:\\work\\alu", out, sizeof out), 1);
    EXPECT_STREQ(out, "C:\\work\\alu\\");
    char p[16] = "C:\\a";
    cu_add_separator(p, sizeof p);
    EXPECT_STREQ(p, "C:\\a\\");
    cu_set_separator('/');
}

// Sets no separator itself and so depends on '/' being in force when it starts.
TEST(Paths, SlashForm)
{
    EXPECT_EQ(path_result(cu_file_part, "/a/b.txt"), "b.txt");
    EXPECT_EQ(path_result(cu_file_part, "C:b.txt"), "C:b.txt");  // no drive letters here
    EXPECT_EQ(path_result(cu_dir_part, "/a/b.txt"), "/a/");
    EXPECT_EQ(path_result(cu_dir_part, "b.txt"), "./");
    EXPECT_EQ(path_result(cu_parent_dir, "/a/b/"), "/a/b");
    EXPECT_EQ(path_result(cu_parent_dir, "/a/b"), "/a");
    EXPECT_EQ(path_result(cu_parent_dir, ".."), "../..");

    char out[CU_PATH_SIZE];
    EXPECT_EQ(cu_default_extension("design", "net", out, sizeof out, 0), 1);
    EXPECT_STREQ(out, "design.net");
    // A marker text: the next call returns 0 because "design.edf" already has an extension, and
    // must leave the buffer alone.
    strcpy(out, "untouched");
    EXPECT_EQ(cu_default_extension("design.edf", "net", out, sizeof out, 1), 0);
    EXPECT_STREQ(out, "untouched");
    // The dot belongs to the directory, not to the file name, so the extension is still added.
    EXPECT_EQ(cu_default_extension("dir.d/design", "net", out, sizeof out, 1), 1);
    EXPECT_STREQ(out, "dir.d/design.net");

    tvrtest::TempDir tmp("dt_paths");
    std::string sub = tmp.str() + "/sub";
    mkdir(sub.c_str(), 0755);
    EXPECT_EQ(cu_full_dir_path((tmp.str() + "/./sub").c_str(), out, sizeof out), 1);
    EXPECT_EQ(std::string(out), sub + "/");
    // On failure the buffer is emptied, so the path from the call before does not linger.
    EXPECT_EQ(cu_full_dir_path("dt_no_such_directory", out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    tvrtest::spit(sub + "/lib.olb", "x");
    EXPECT_EQ(cu_full_file_path((tmp.str() + "/sub/../sub/lib.olb").c_str(), out, sizeof out), 1);
    EXPECT_EQ(std::string(out), sub + "/lib.olb");

    // Results are cut to the buffer, never overrun.
    char small[6];
    // Six bytes hold five characters and the terminator.
    cu_file_part("/a/abcdefghij", small, sizeof small);
    EXPECT_STREQ(small, "abcde");

    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    std::string old_path = getenv("PATH");
    // The first entry does not exist, so the search has to go past it to reach sub.
    setenv("PATH", ("/nonexistent:" + sub).c_str(), 1);
    EXPECT_EQ(cu_find_in_path("lib.olb", out, sizeof out), 1);
    EXPECT_EQ(std::string(out), sub);
    // A failed search leaves "." in the buffer, not the directory found before.
    EXPECT_EQ(cu_find_in_path("none.olb", out, sizeof out), 0);
    EXPECT_STREQ(out, ".");
    setenv("PATH", old_path.c_str(), 1);
}

TEST(Files, ReadLineAndAnswers)
{
    const char text[] = "one\r\ntwo\r\nlast";
    FILE *f = fmemopen((void *)text, sizeof text - 1, "r");
    char buf[64];
    int lines = 0;
    EXPECT_STREQ(cu_read_line(buf, sizeof buf, f, &lines), "one");
    EXPECT_STREQ(cu_read_line(buf, sizeof buf, f, &lines), "two");
    EXPECT_STREQ(cu_read_line(buf, sizeof buf, f, &lines), "last");
    EXPECT_EQ(cu_read_line(buf, sizeof buf, f, &lines), nullptr);
    // Three lines were delivered, but the call that met the end of the file was counted too.
    EXPECT_EQ(lines, 4);
    fclose(f);

    dttest::child_result c = in_child([] {
        // The empty line and the blank one are not taken as answers, so the prompt appears three
        // times. The leading blanks of the third line are dropped.
        const char input[] = "\n   \n  yes please\n";
        FILE *in = fmemopen((void *)input, sizeof input - 1, "r");
        // Replaced in the child only, so the test process keeps its own standard input.
        stdin = in;
        char *answer = cu_prompt("Continue? ");
        printf("[%s]\n", answer);
    });
    EXPECT_EQ(c.out, "Continue? Continue? Continue? [yes please]\n");
}

// The return values go to standard error and the library's messages to standard output, so the
// values can be compared as one exact line.
TEST(Files, ChecksAndOpensReportTheirFailures)
{
    tvrtest::TempDir tmp("dt_files");
    // The child may run as another user, who must be able to enter the directory.
    chmod(tmp.str().c_str(), 0755);
    std::string ro = tmp.str() + "/readonly.cfg";
    std::string hidden = tmp.str() + "/hidden.cfg";
    std::string locked = tmp.str() + "/locked";
    tvrtest::spit(ro, "x");
    tvrtest::spit(hidden, "x");
    // The modes are set after the contents are written, since they would stop a non-root test run
    // from writing the files.
    chmod(ro.c_str(), 0444);
    chmod(hidden.c_str(), 0000);
    mkdir(locked.c_str(), 0555);
    dttest::child_result c = dttest::as_unprivileged([&] {
        dttest::reset_library();
        fprintf(stderr, "w=%d ", cu_writeable_file(ro.c_str(), 1));
        // A file that does not exist yet counts as writeable.
        fprintf(stderr, "n=%d ", cu_writeable_file((tmp.str() + "/new").c_str(), 1));
        fprintf(stderr, "r=%d ", cu_readable_file(hidden.c_str(), 1));
        fprintf(stderr, "o=%d ", cu_open_for_write((locked + "/x").c_str()) != nullptr);
        fprintf(stderr, "a=%d ", cu_open_for_append(ro.c_str()) != nullptr);
        fprintf(stderr, "i=%d ", cu_open_for_read(hidden.c_str()) != nullptr);
        fprintf(stderr, "d=%d ", cu_check_dir((tmp.str() + "/").c_str(), 1, 1));
        fprintf(stderr, "m=%d ", cu_check_dir((tmp.str() + "/nodir/").c_str(), 1, 0));
        // An existing path that is a regular file fails the directory check.
        fprintf(stderr, "f=%d\n", cu_check_dir(ro.c_str(), 1, 0));
    });
    // 99 is the status as_unprivileged ends with when it cannot change the user. The results below
    // would then mean nothing.
    ASSERT_NE(c.status, 99) << "no unprivileged user";
    EXPECT_EQ(c.err, "w=0 n=1 r=0 o=0 a=0 i=0 d=1 m=0 f=0\n") << c.out;
    // An unreadable file is reported by cu_readable_file as not existing, but by cu_open_for_read
    // as one that cannot be opened.
    for (std::string m : {"Remove write protection for \"" + ro + "\" [g261]",
                          "File does not exist \"" + hidden + "\" [g131]",
                          "Cannot open file \"" + locked + "/x\" for writing [g048]",
                          "Cannot open file \"" + hidden + "\" for reading [g047]"})
        EXPECT_NE(c.out.find(m), std::string::npos) << m << "\n" << c.out;
}

TEST(Files, CheckEnvNeedsTheDirectories)
{
    tvrtest::TempDir tmp("dt_env");
    dttest::child_result c = in_child([&] {
        dttest::reset_library();
        dttest::use_design(tmp.str() + "/", "d");
        cu_settings.lib_dir = string_copy("/nonexistent/lib/");
        cu_check_env();
    });
    // The two bits are combined: the missing directory counts as an error, and the check then ends
    // the run as fatal.
    EXPECT_EQ(c.status, CU_EXIT_FATAL | CU_EXIT_ERROR);
    EXPECT_NE(c.out.find("ERROR: Directory does not exist \"/nonexistent/lib\" [g085]"),
              std::string::npos)
        << c.out;
    EXPECT_NE(c.out.find("[g111]"), std::string::npos);
    // The same message also goes to the log, which is named after the design and lies in the
    // project directory.
    EXPECT_NE(tvrtest::slurp(tmp.str() + "/d.log").find("[g085]"), std::string::npos);
}
