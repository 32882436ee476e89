// VHDL files and the open-file cache.
#include "vhdl_fixture.h"

#include "kernel/load/libmap/ini_file.h"
#include "shared/base/pools.h"

#include <tcl.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using UserFile = VhdlTest;

namespace {

// The descriptor covers exactly the characters of s, with no terminator and no added line end, so
// callers put their own "\n" in the text.
void write_text(user_file_rec *f, const std::string &s)
{
    type_desc td{};
    init_array_desc(&td, 0, 1, (int32_t)s.size(), 1, test_character_type());
    file_write_array(f, &td, s.data());
}

// Returns what one array read delivers, at most n characters. In a text file that is one line
// including its end, so 20 characters asked of "alpha\nbeta\n" give "alpha\n", and a longer line
// is handed out in pieces.
std::string read_text(user_file_rec *f, int n)
{
    std::string buf((size_t)n, '\0');
    type_desc td{};
    init_array_desc(&td, 0, 1, n, 1, test_character_type());
    // Starts at -1, so a read that leaves the count untouched yields an empty string and not n
    // zero characters.
    int32_t got = -1;
    file_read_array(f, &td, buf.data(), &got);
    buf.resize(got < 0 ? 0 : (size_t)got);
    return buf;
}

// Counts records, not distinct streams: a record the cache has closed stays in the list with a
// null stream and is skipped, while two records sharing one stream count twice.
int open_streams()
{
    int n = 0;
    for (user_file_rec *f = user_file_list; f; f = f->next)
        if (f->stream)
            n++;
    return n;
}

}  // namespace

// Each row opens a name with a kind, 0 for read, 1 for write and 2 for append. A missing file is a
// NAME_ERROR for a reader, while a writer creates it; a missing directory gives the writers
// MODE_ERROR.
TEST_F(UserFile, OpenStatuses)
{
    tvrtest::spit(path("there.txt"), "x");
    struct {
        std::string name;
        int kind;
        int32_t status;
    } cases[] = {
        {path("there.txt"), 0, OPEN_OK},
        {path("missing.txt"), 0, NAME_ERROR},
        {path("new.txt"), 1, OPEN_OK},
        {path("no/such/dir.txt"), 1, MODE_ERROR},
        {path("no/such/dir.txt"), 2, MODE_ERROR},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        int32_t status = -1;
        user_file_rec *f = open(c.name, c.kind, &status);
        EXPECT_EQ(status, c.status);
        // A second open of a record that already has its file must give STATUS_ERROR. Rows whose
        // first open failed hold no file and skip this.
        if (c.status == OPEN_OK) {
            name_td_ = string_td((int32_t)c.name.size());
            vhdl_file_open(f, text_element(), &name_td_, c.name.data(), c.kind, &status);
            EXPECT_EQ(status, STATUS_ERROR);
        }
        // Also reached after a failed open; the empty report log checked below covers these closes
        // too.
        vhdl_file_close(f);
    }
    // The failures above went to the status argument, so none may be reported as well.
    EXPECT_EQ(take_reports(), "");
    // Without a status argument the failures are reported.
    user_file_rec *f = open(path("missing.txt"), 0);
    EXPECT_EQ(take_reports(), "2:Cannot open file " + path("missing.txt") + ": No such file or directory\n");
    vhdl_file_close(f);
    f = open(path("there.txt"), 0);
    name_td_ = string_td((int32_t)path("there.txt").size());
    std::string n = path("there.txt");
    // The null status selects a report in place of STATUS_ERROR. The expected text ends in two
    // newlines, unlike the one before, and the comparison is exact.
    vhdl_file_open(f, text_element(), &name_td_, n.data(), 0, nullptr);
    EXPECT_EQ(take_reports(), "2:Error opening file " + n + ", file already open\n\n");
}

// Four writers take turns on a cache of two, so at least one of them is without a stream at any
// moment and has to be reopened for its next line. A reopen that truncated, or an eviction that
// dropped buffered text, would show as lines missing from the 50 expected in each file.
TEST_F(UserFile, CacheOfTwoWritesFourFilesCompletely)
{
    user_file_limit = 2;
    user_file_rec *f[4];
    for (int i = 0; i < 4; i++)
        f[i] = open(path(("out" + std::to_string(i)).c_str()), 1);
    std::string want[4];
    for (int round = 0; round < 50; round++)
        for (int i = 0; i < 4; i++) {
            std::string t = "file " + std::to_string(i) + " line " + std::to_string(round) + "\n";
            write_text(f[i], t);
            want[i] += t;
            // The stream just used may come on top of the limit, so up to 3 are accepted, still
            // one fewer than the files being written.
            EXPECT_LE(open_streams(), user_file_limit + 1);
        }
    for (int i = 0; i < 4; i++)
        vhdl_file_close(f[i]);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(tvrtest::slurp(path(("out" + std::to_string(i)).c_str())), want[i]);
    // Back to zero only if evictions, reopens and closes were all counted in balance.
    EXPECT_EQ(user_file_open_count, 0);
    EXPECT_EQ(take_reports(), "");
}

// With a limit of 0, going to another file evicts the previous one, so a and b continue only if
// the position is saved at eviction and restored at reopening. Stdio may have read the whole small
// file ahead, so the position to save is the one the caller has reached, not the descriptor's.
TEST_F(UserFile, EvictedReaderContinuesWhereItWas)
{
    user_file_limit = 0;
    tvrtest::spit(path("a.txt"), "alpha\nbeta\ngamma\n");
    tvrtest::spit(path("b.txt"), "one\ntwo\nthree\n");
    user_file_rec *a = open(path("a.txt"), 0);
    user_file_rec *b = open(path("b.txt"), 0);
    user_file_rec *c = open(path("c.txt"), 1);
    EXPECT_EQ(read_text(a, 20), "alpha\n");
    EXPECT_EQ(read_text(b, 20), "one\n");
    write_text(c, "c1\n");
    EXPECT_EQ(read_text(a, 20), "beta\n");
    write_text(c, "c2\n");
    EXPECT_EQ(read_text(b, 20), "two\n");
    EXPECT_EQ(read_text(a, 20), "gamma\n");
    // a has handed out its three lines, while b still holds "three\n". The last read of a evicted
    // b, so b's answer depends on the restored position.
    EXPECT_EQ(vhdl_file_end(a), 1);
    EXPECT_EQ(vhdl_file_end(b), 0);
    vhdl_file_close(c);
    EXPECT_EQ(tvrtest::slurp(path("c.txt")), "c1\nc2\n");
    EXPECT_EQ(take_reports(), "");
}

TEST_F(UserFile, ReopenPastTwoGigabytesKeepsTheOffset)
{
    // A sparse file: the write past 3 GiB costs no disk space.
    std::string name = path("big.bin");
    // The flag and the 64-bit calls are needed in a 32-bit build, where plain file offsets are
    // signed 32-bit values and end at 2 GiB.
    int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_LARGEFILE, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate64(fd, 3LL << 30), 0);
    ::close(fd);
    user_file_limit = 0;
    user_file_rec *big = open(name, 2, nullptr, byte_element());   // append, binary
    user_file_rec *other = open(path("other.bin"), 1, nullptr, byte_element());
    file_write(big, 'A');
    file_write(other, 'x');   // evicts big with its position past 2 GiB
    // 'A' went to offset 3221225472, so the position to save is 3221225473. That fits an unsigned
    // 32-bit word but would turn negative in a signed one.
    EXPECT_EQ(user_file_saved(big), (3LL << 30) + 1);
    // The position is kept as two 32-bit words. Here the low one is 0xC0000001, and its top bit
    // must not be carried into the high word as a sign.
    EXPECT_EQ(big->saved_position_high, 0);
    EXPECT_EQ(big->saved_position, (uint32_t)((3LL << 30) + 1));
    // Reopens big; the byte has to land directly behind 'A'.
    file_write(big, 'B');
    vhdl_file_close(big);
    vhdl_file_close(other);
    fd = ::open(name.c_str(), O_RDONLY | O_LARGEFILE);
    ASSERT_GE(fd, 0);
    char tail[2] = {0, 0};
    EXPECT_EQ(pread64(fd, tail, 2, 3LL << 30), 2);
    ::close(fd);
    EXPECT_EQ(std::string(tail, 2), "AB");
    EXPECT_EQ(take_reports(), "");
}

// Records that write one file get one stream, so their text follows the order of the calls;
// separate streams would overwrite each other from their own offsets. Names that differ only in
// case count as different files.
TEST_F(UserFile, WriteStreamsAreSharedOnlyForTheSameFile)
{
    user_file_rec *a = open(path("log.txt"), 1);
    user_file_rec *b = open(path("log.txt"), 1);
    user_file_rec *c = open(path("Log.txt"), 1);
    EXPECT_EQ(a->stream, b->stream);
    EXPECT_NE(a->stream, c->stream);
    write_text(a, "from a\n");
    // b still uses this stream, so closing a must leave it open for the write that follows.
    vhdl_file_close(a);
    write_text(b, "from b\n");
    write_text(c, "other\n");
    vhdl_file_close(b);
    vhdl_file_close(c);
    EXPECT_EQ(tvrtest::slurp(path("log.txt")), "from a\nfrom b\n");
    EXPECT_EQ(tvrtest::slurp(path("Log.txt")), "other\n");
    // A second name of the same file (a hard link) shares too.
    ASSERT_EQ(link(path("log.txt").c_str(), path("alias.txt").c_str()), 0);
    // The two paths differ, so the match has to rest on the identity of the file and not on its
    // name.
    user_file_rec *d = open(path("log.txt"), 2);
    user_file_rec *e = open(path("alias.txt"), 2);
    EXPECT_EQ(d->stream, e->stream);
}

// A second writer that joins a file the cache has closed continues it
// instead of truncating what the first one wrote.
TEST_F(UserFile, JoiningAnEvictedWriterKeepsItsText)
{
    user_file_limit = 0;
    user_file_rec *a = open(path("log.txt"), 1);
    user_file_rec *other = open(path("other.txt"), 1);
    write_text(a, "a1\n");
    write_text(other, "x\n");   // evicts a
    // An ASSERT, because the rest has a point only once a has lost its stream; otherwise b would
    // just join a live one.
    ASSERT_EQ(a->stream, nullptr);
    // Kind 1 normally starts with an empty file. Here that would remove "a1\n", so the open has to
    // find the evicted record of the same file and continue behind its text.
    user_file_rec *b = open(path("log.txt"), 1);
    write_text(b, "b1\n");
    // a has to come back on the stream b now uses; one of its own, placed at its old position,
    // would overwrite "b1\n".
    write_text(a, "a2\n");
    EXPECT_EQ(a->stream, b->stream);
    vhdl_file_close(a);
    write_text(b, "b2\n");
    vhdl_file_close(b);
    vhdl_file_close(other);
    EXPECT_EQ(tvrtest::slurp(path("log.txt")), "a1\nb1\na2\nb2\n");
    EXPECT_EQ(take_reports(), "");
}

TEST_F(UserFile, AppendNamesAbsentFilesAndDelayedOpens)
{
    tvrtest::spit(path("log.txt"), "old\n");
    // The ">>" prefix turns the write kind into append and is not part of the file name, so
    // "old\n" survives.
    std::string n = ">>" + path("log.txt");
    user_file_rec *f = open(n, 1);
    EXPECT_EQ(f->mode_index, UF_MODE_APPEND);
    write_text(f, "new\n");
    vhdl_file_close(f);
    EXPECT_EQ(tvrtest::slurp(path("log.txt")), "old\nnew\n");

    // With this switch an absent file opens for reading as one that is already at its end. Reading
    // on from there is still reported.
    absent_is_empty = 1;
    int32_t status = -1;
    f = open(path("absent.txt"), 0, &status);
    EXPECT_EQ(status, OPEN_OK);
    EXPECT_EQ(vhdl_file_end(f), 1);
    textio_line_rec *l = nullptr;
    textio_readline(f, &l);
    EXPECT_EQ(take_reports(), "4:Read past end of file: " + path("absent.txt") + "\n");
    // Off again, or the missing file further down would open as an empty one and give no error.
    absent_is_empty = 0;

    SetDelayFileOpen(1);
    EXPECT_EQ(GetDelayFileOpen(), 1);
    f = open(path("late.txt"), 1);
    // A delayed open creates neither the stream nor the file; the first write brings both.
    EXPECT_EQ(f->stream, nullptr);
    EXPECT_FALSE(std::filesystem::exists(path("late.txt")));
    write_text(f, "late\n");
    vhdl_file_close(f);
    EXPECT_EQ(tvrtest::slurp(path("late.txt")), "late\n");
    // The open itself stays silent. The failure comes out at the first read, with the prefix 4
    // where an immediate open gives 2.
    user_file_rec *g = open(path("missing.txt"), 0);
    EXPECT_EQ(take_reports(), "");
    read_text(g, 4);
    EXPECT_EQ(take_reports(), "4:Cannot open file " + path("missing.txt") + ": No such file or directory\n");
    SetDelayFileOpen(0);
}

// A CR LF pair is folded into "\n", while a CR on its own ends the line and is kept as "\r".
// Telling them apart takes a look at the character after the CR, and the 'x' found there must
// still be delivered by the next read.
TEST_F(UserFile, ReadsTextWithLineEnds)
{
    tvrtest::spit(path("dos.txt"), "ab\r\ncd\rx\n");
    user_file_rec *f = open(path("dos.txt"), 0);
    EXPECT_EQ(read_text(f, 10), "ab\n");
    EXPECT_EQ(read_text(f, 10), "cd\r");
    EXPECT_EQ(read_text(f, 10), "x\n");
    EXPECT_EQ(read_text(f, 10), "");
    EXPECT_EQ(take_reports(), "4:Read past end of file: " + path("dos.txt") + "\n");
    // A short array is filled and the rest of the line waits.
    tvrtest::spit(path("long.txt"), "abcdef\n");
    f = open(path("long.txt"), 0);
    // Four characters fill the array; the remaining "ef\n" comes with the next read.
    EXPECT_EQ(read_text(f, 4), "abcd");
    EXPECT_EQ(read_text(f, 4), "ef\n");
}

// The element type decides the mode: a 4-byte integer element makes the write open a binary one,
// with nothing stored between the values.
TEST_F(UserFile, BinaryElementsRoundTrip)
{
    type_desc word{};
    word.kind = TD_INTEGER;
    word.size = 4;
    user_file_rec *w = open(path("w.bin"), 1, nullptr, &word);
    EXPECT_EQ(w->mode_index, UF_MODE_WRITE_BINARY);
    file_write(w, 0x01020304);
    // Stores its two words in argument order, so the file holds 4 + 8 = 12 bytes and a reader of
    // 4-byte elements sees two further elements here.
    file_write_64(w, 0xAABBCCDD, 0x11223344);
    vhdl_file_close(w);
    EXPECT_EQ(tvrtest::slurp(path("w.bin")).size(), 12u);
    user_file_rec *r = open(path("w.bin"), 0, nullptr, &word);
    uint32_t v = 0;
    file_read(r, &v);
    EXPECT_EQ(v, 0x01020304u);
    file_read(r, &v);
    EXPECT_EQ(v, 0xAABBCCDDu);
    // Consumes the third and last element, so the end is reached and the read after the check is
    // the one that fails.
    file_read(r, &v);
    EXPECT_EQ(vhdl_file_end(r), 1);
    file_read(r, &v);
    EXPECT_EQ(take_reports(), "4:Read past end of file: " + path("w.bin") + "\n");
}

TEST_F(UserFile, MisuseMessages)
{
    tvrtest::spit(path("in.txt"), "x");
    user_file_rec *in = open(path("in.txt"), 0);
    user_file_rec *out = open(path("out.txt"), 1);
    user_file_rec *std_out = open("STD_OUTPUT", 1);
    type_desc rec{};
    rec.kind = TD_RECORD;
    rec.size = 8;
    // A record element type is what the last message below depends on.
    std_out->element_type = &rec;
    char c;
    write_text(in, "no");
    file_write(nullptr, 0);
    file_read(out, &c);
    file_read(nullptr, &c);
    vhdl_file_end(nullptr);
    file_write(std_out, 0);
    // Asking for the end of an open output file is no misuse: it answers 1 and adds nothing to the
    // six messages, which follow the order of the calls above.
    EXPECT_EQ(vhdl_file_end(out), 1);
    EXPECT_EQ(take_reports(),
              "4:Attempt to write to a file opened for read.\n"
              "4:Attempt to write to an unopened file.\n"
              "4:Attempt to read from a file opened for write or append.\n"
              "4:Attempt to read from an unopened file.\n"
              "4:Attempt to call END_FILE on an unopened file.\n"
              "4:Records cannot be written to STD_OUTPUT.\n");
}

TEST_F(UserFile, TooManyOpenFilesClosesTheOldest)
{
    // Static, so the lambda can use it without a capture.
    static int refusals;
    refusals = 1;
    // Refuses with EMFILE as often as the counter says and then opens for real, like a process
    // that is at its descriptor limit until something is closed.
    vhdl_io_hooks.kernel_fopen = [](const char *name, const char *mode) -> FILE * {
        if (refusals > 0) {
            refusals--;
            errno = EMFILE;
            return nullptr;
        }
        return fopen(name, mode);
    };
    user_file_rec *a = open(path("a.txt"), 1);
    refusals = 1;
    user_file_rec *b = open(path("b.txt"), 1);
    // The first open had nothing to close and failed; the second closed
    // nothing either (a has no stream), so both are reported.
    EXPECT_EQ(a->stream, nullptr);
    EXPECT_EQ(b->stream, nullptr);
    EXPECT_EQ(take_reports(), "2:Cannot open file " + path("a.txt") + ": Too many open files\n" +
                                  "2:Cannot open file " + path("b.txt") + ": Too many open files\n");
    // The counter is back at 0, so c opens at once and becomes the stream that can be given up for
    // d.
    user_file_rec *c = open(path("c.txt"), 1);
    ASSERT_NE(c->stream, nullptr);
    refusals = 1;
    user_file_rec *d = open(path("d.txt"), 1);
    // d's first attempt failed with EMFILE, c was closed and d opened.
    EXPECT_EQ(c->stream, nullptr);
    EXPECT_NE(d->stream, nullptr);
    // c lost its stream but not its open state, so this write reopens it.
    write_text(c, "c\n");
    vhdl_file_close(c);
    EXPECT_EQ(tvrtest::slurp(path("c.txt")), "c\n");
    EXPECT_EQ(take_reports(), "");
}

TEST_F(UserFile, StandardChannels)
{
    user_file_rec *out = open("STD_OUTPUT", 1);
    user_file_rec *in = open("STD_INPUT", 0);
    EXPECT_EQ(out->flags & UF_STD_OUTPUT, UF_STD_OUTPUT);
    EXPECT_EQ(in->flags & UF_STD_INPUT, UF_STD_INPUT);
    // No line end follows, so the text remains an unfinished output line and becomes the prompt of
    // the next read.
    write_text(out, "Name? ");
    std::string big(300, 'n');
    vhdl_stdin_script() = {"bob", big};
    EXPECT_EQ(vhdl_file_end(in), 0);
    EXPECT_EQ(read_text(in, 10), "bob\n");
    // A reply longer than the old 126-character buffer comes back whole.
    EXPECT_EQ(read_text(in, 400), big + "\n");
    // The text was written once, yet it is expected as the prompt of both reads, while the
    // transcript shows it once. After 'Q' is written the prompt is "Q" alone, not "Name? Q".
    EXPECT_EQ(vhdl_stdin_prompts(), (std::vector<std::string>{"Name? ", "Name? "}));
    EXPECT_EQ(take_transcript(), "Name? bob\n" + big + "\n");
    char c;
    file_write(out, 'Q');
    vhdl_stdin_script() = {"z"};
    file_read(in, &c);
    EXPECT_EQ(c, 'z');
    EXPECT_EQ(vhdl_stdin_prompts().back(), "Q");

    // -std_output replaces the name STD_OUTPUT.
    std::string redirected = path("redirected.txt");
    // Only points into the string above, so it is set back to null before that string goes out of
    // scope.
    std_output_name = redirected.c_str();
    user_file_rec *f = open("STD_OUTPUT", 1);
    write_text(f, "to file\n");
    vhdl_file_close(f);
    EXPECT_EQ(tvrtest::slurp(redirected), "to file\n");
    std_output_name = nullptr;
}

TEST_F(UserFile, FlushAtRunEndAndRestart)
{
    user_file_rec *f = open(path("run.txt"), 1);
    write_text(f, "buffered\n");
    // The line still sits in the stream's buffer; the run-end callbacks have to bring it to disk
    // while f is open.
    EXPECT_EQ(tvrtest::slurp(path("run.txt")), "");
    cb_list_call(&cb_run_end);
    EXPECT_EQ(tvrtest::slurp(path("run.txt")), "buffered\n");
    // Records of ended objects are reused; restart empties the list.
    vhdl_file_destroy_desc(f);
    user_file_rec *g = nullptr;
    vhdl_file_create_desc(&g);
    EXPECT_EQ(g, f);
    vhdl_file_close_all();
    EXPECT_EQ(user_file_list, nullptr);
    EXPECT_EQ(vhdl_character_type, nullptr);
}

// The rows run in order, so each GetDelayFileOpen shows what the last successful SetDelayFileOpen
// left. The setter takes Tcl boolean words such as "off", and the getter answers with 0 or 1.
TEST_F(UserFile, DelayFileOpenCommands)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    vhdl_files_register_commands(interp);
    struct {
        const char *script;
        int code;
        const char *result;
    } rows[] = {
        {"SetDelayFileOpen 1", TCL_OK, ""},
        {"GetDelayFileOpen", TCL_OK, "1"},
        {"SetDelayFileOpen off", TCL_OK, ""},
        {"GetDelayFileOpen", TCL_OK, "0"},
        {"SetDelayFileOpen", TCL_ERROR, "wrong # args: should be \"SetDelayFileOpen value\""},
        {"SetDelayFileOpen maybe", TCL_ERROR, "expected boolean value but got \"maybe\""},
        {"GetDelayFileOpen x", TCL_ERROR, "wrong # args: should be \"GetDelayFileOpen\""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.script);
        EXPECT_EQ(Tcl_Eval(interp, r.script), r.code);
        EXPECT_STREQ(Tcl_GetStringResult(interp), r.result);
    }
    Tcl_DeleteInterp(interp);
}

TEST_F(UserFile, SettingsFromTheInitialisationFile)
{
    tvrtest::spit(path("sorvan.ini"), "[tarok]\nConcurrentFileLimit = 3\nDelayFileOpen = 1\n");
    ASSERT_NE(ini_file_set(path("sorvan.ini").c_str()), 0);
    vhdl_files_read_settings();
    EXPECT_EQ(user_file_limit, 3);
    EXPECT_EQ(GetDelayFileOpen(), 1);
    tvrtest::spit(path("empty.ini"), "[tarok]\n");
    ASSERT_NE(ini_file_set(path("empty.ini").c_str()), 0);
    // Absent keys must bring back the defaults, 40 and 0, and not leave the 3 and 1 read before.
    vhdl_files_read_settings();
    EXPECT_EQ(user_file_limit, 40);
    EXPECT_EQ(GetDelayFileOpen(), 0);
    ini_file_forget();
}

namespace {

// A stream whose reads are interrupted once before they deliver the text.
struct interrupted_source {
    std::string text;
    // Offset in text of the next byte to deliver.
    size_t at;
    // Number of reads still to fail with EINTR.
    int interruptions;
};
interrupted_source source;
int service_calls, service_answer;

// For "ab\n" with one interruption the calls return -1, then 3, then 0, which stdio takes as end
// of file. The state is in the global source, so the cookie goes unused.
ssize_t interrupted_read(void *, char *buf, size_t n)
{
    if (source.interruptions > 0) {
        source.interruptions--;
        errno = EINTR;
        return -1;
    }
    size_t k = std::min(n, source.text.size() - source.at);
    memcpy(buf, source.text.data() + source.at, k);
    source.at += k;
    return (ssize_t)k;
}

FILE *interrupted_open(const char *, const char *)
{
    cookie_io_functions_t io = {interrupted_read, nullptr, nullptr, nullptr};
    return fopencookie(nullptr, "r", io);
}

// A nonzero answer tells the interrupted read to try again, zero that a break is pending.
int counting_service()
{
    service_calls++;
    return service_answer;
}

}  // namespace

TEST_F(UserFile, InterruptedReadsServiceEventsAndRetry)
{
    vhdl_io_hooks.kernel_fopen = interrupted_open;
    vhdl_io_hooks.kernel_service = counting_service;
    for (int answer = 1; answer >= 0; answer--) {
        SCOPED_TRACE(answer);
        source = {"ab\n", 0, 1};
        service_calls = 0;
        service_answer = answer;
        user_file_rec *f = open("anything", 0);
        std::string got = read_text(f, 10);
        // One interruption means one service call, whether the read is then retried or given up.
        EXPECT_EQ(service_calls, 1);
        // With a break pending the read gives up quietly.
        EXPECT_EQ(got, answer ? "ab\n" : "");
        EXPECT_EQ(take_reports(), "");
        vhdl_file_close(f);
        // READLINE the same way.
        source = {"line\n", 0, 1};
        f = open("anything", 0);
        textio_line_rec *l = nullptr;
        textio_readline(f, &l);
        EXPECT_EQ(text_of(l), answer ? "line" : "");
        EXPECT_EQ(take_reports(), "");
        textio_line_free(l);
        vhdl_file_close(f);
    }
    // The process's own streams for the name "-".
    user_file_rec *in = open("-", 0);
    user_file_rec *out = open("-", 1);
    EXPECT_EQ(in->stream, stdin);
    EXPECT_EQ(out->stream, stdout);
    EXPECT_EQ(in->flags & UF_OWN_STD_STREAM, UF_OWN_STD_STREAM);
    // The process's own streams are not counted among the files the cache holds.
    EXPECT_EQ(user_file_open_count, 0);
    vhdl_file_close(in);
    vhdl_file_close(out);
}

TEST_F(UserFile, UnreadableFiles)
{
    // A directory opens for reading but every read of it fails.
    std::string d = path("sub");
    std::filesystem::create_directory(d);
    user_file_rec *f = open(d, 0);
    // On Linux fopen accepts a directory in mode "r", and the first read then fails with EISDIR.
    // Without a stream the read errors below could not be reached.
    ASSERT_NE(f->stream, nullptr);
    read_text(f, 4);
    EXPECT_EQ(take_reports(), "4:Error while reading " + d + ": Is a directory\n");
    textio_line_rec *l = nullptr;
    textio_readline(f, &l);
    EXPECT_EQ(take_reports(), "4:Read failure from textio file.\n");
    textio_line_free(l);
    int32_t status = -1;
    // For writing, the directory is refused by the open itself, so the error goes to the status
    // or, without one, to the reports.
    open(d, 1, &status);
    EXPECT_EQ(status, MODE_ERROR);
    open(d, 1);
    EXPECT_EQ(take_reports(), "2:Cannot open file " + d + ": Is a directory\n");
}

namespace {

// A stream over a string that records the allocator's nesting count at
// each call the library makes into it, and a deferred callback that counts
// its runs.
struct held_stream {
    std::string data;
    size_t position = 0;
    // Calls that arrived while the nesting count was not positive; expected to stay 0.
    int unheld_calls = 0;
    int calls = 0;
};
held_stream held;
int deferred_runs;

// Sets the callback only when none is pending, so several calls within one held stretch lead to a
// single run.
void note_call()
{
    held.calls++;
    if (mem_hold_count <= 0)
        held.unheld_calls++;
    if (!mem_deferred_callback)
        mem_deferred_callback = [] { deferred_runs++; };
}

FILE *held_fopen(const char *, const char *mode)
{
    cookie_io_functions_t io = {};
    io.read = [](void *, char *buf, size_t n) -> ssize_t {
        note_call();
        size_t k = std::min(n, held.data.size() - held.position);
        memcpy(buf, held.data.data() + held.position, k);
        held.position += k;
        return (ssize_t)k;
    };
    io.write = [](void *, const char *buf, size_t n) -> ssize_t {
        note_call();
        // Writes go to the end of the string; position belongs to the reads alone.
        held.data.append(buf, n);
        return (ssize_t)n;
    };
    io.close = [](void *) -> int {
        note_call();
        return 0;
    };
    FILE *s = fopencookie(nullptr, mode, io);
    // Unbuffered, so a write reaches the cookie within the call that made it and not at a later
    // flush or close. It has to be set before the stream is first used.
    setvbuf(s, nullptr, _IONBF, 0);
    return s;
}

}  // namespace

// Every call into a stream runs with the allocator's nesting count raised,
// and a memory callback deferred meanwhile runs once the call is over.
TEST_F(UserFile, StreamCallsHoldTheAllocator)
{
    vhdl_io_hooks.kernel_fopen = held_fopen;
    held = held_stream{};
    deferred_runs = 0;
    user_file_rec *w = open(path("w.txt"), 1);
    write_text(w, "abc");
    textio_line_rec *l = line("line");
    textio_writeline(w, &l);
    vhdl_file_close(w);
    EXPECT_EQ(held.data, "abcline\n");

    // Both streams work on the global held whatever their names, so r reads back what w wrote.
    held.position = 0;
    user_file_rec *r = open(path("r.txt"), 0);
    EXPECT_EQ(vhdl_file_end(r), 0);
    EXPECT_EQ(read_text(r, 3), "abc");
    textio_readline(r, &l);
    EXPECT_EQ(text_of(l), "line");
    EXPECT_EQ(vhdl_file_end(r), 1);
    vhdl_file_close(r);
    textio_line_free(l);

    // Without a minimum of calls, the zero expected next could also mean that the stream was
    // hardly used.
    EXPECT_GT(held.calls, 6);
    EXPECT_EQ(held.unheld_calls, 0);
    // Each held stretch ran the callback deferred in it once it ended.
    EXPECT_GT(deferred_runs, 5);
    EXPECT_EQ(mem_deferred_callback, nullptr);
    EXPECT_EQ(mem_hold_count, 0);
    EXPECT_EQ(take_reports(), "");
}
