// The log writer: bytes on disk, segments and limits, flushes, failures,
// checkpoint copies, and whole logs read back by the independent reader.
#include "log_fixture.h"
#include "support/temp_dir.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/base/pools.h"
#include "wlf_checker.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <algorithm>
#include <cstring>
#include <deque>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace logfix;
using tvrtest::slurp;

namespace {

// The loop also stops at the end of the string, so a file shorter than expected yields a shorter
// text and a failed comparison instead of a read past the end.
std::string hex(const std::string &s, size_t at, size_t n)
{
    std::string out;
    char b[4];
    for (size_t i = 0; i < n && at + i < s.size(); i++) {
        snprintf(b, sizeof b, i ? " %02x" : "%02x", (uint8_t)s[at + i]);
        out += b;
    }
    return out;
}

// The bytes pass through uint8_t before they are widened, because a signed char such as 0xff would
// otherwise spread its sign over the upper bits. The caller must make sure that four bytes exist
// at the offset.
uint32_t be32(const std::string &s, size_t at)
{
    return (uint32_t)(uint8_t)s[at] << 24 | (uint32_t)(uint8_t)s[at + 1] << 16 |
           (uint32_t)(uint8_t)s[at + 2] << 8 | (uint8_t)s[at + 3];
}
uint64_t be64(const std::string &s, size_t at)
{
    return (uint64_t)be32(s, at) << 32 | be32(s, at + 4);
}

// A log in a temporary directory, over a hierarchy holding one object per
// item so that the reader can check every record's shape.
struct LogTest : ::testing::Test {
    tvrtest::TempDir dir{"wlftest"};
    Hierarchy h;
    Types t;
    Node *top = nullptr;
    Node *vl = nullptr;
    std::string path;

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        reset_all(&h);
        h.root = h.region(nullptr, LOG_KIND_ROOT, "");
        top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
        top->du = {"work", "top", "rtl"};
        vl = h.region(h.root, LOG_KIND_VL_MODULE, "vl");
        vl->du = {"work", "vl", nullptr};
        path = dir.str() + "/test.wlf";
        log_open_options.wav = path.c_str();
    }
    // An ASSERT that returns early from a test still ends up here, so a log left open is closed
    // before the hooks and the hierarchy it was opened over are reset.
    void TearDown() override
    {
        if (log_file)
            log_close(log_file, 1);
        log_file = nullptr;
        log_hooks_reset();
        log_hierarchy_reset();
        core_message_sink = nullptr;
    }

    // An item of the given value size with an object that fits it.
    size_t item(uint32_t number, int size)
    {
        names.push_back("s" + std::to_string(number));
        const char *name = names.back().c_str();
        if (size == 0)
            h.vl(vl, LOG_KIND_VL_EVENT, name, number, nullptr);
        else if (size == 1)
            h.signal(top, name, number, std_logic());
        else if (size == 4)
            h.signal(top, name, number, integer());
        else
            h.signal(top, name, number, real());
        // The result is an index into items, not the archive number. log_item and nolog_item take
        // this index.
        size_t i = items.size();
        items.push_back({number, log_item_shape(number, size), 0, true});
        // The counter follows the largest number, not the count of items. With items 1 and 300 it
        // stands at 300, which is the archive count the worked example finds in the header.
        if (number > log_archive_counter)
            log_archive_counter = number;
        return i;
    }
    // The type is made on first use and then shared, so several std_logic items refer to one type
    // description and the log's type count stays at one for them.
    const type_desc *std_logic()
    {
        if (!sl_type)
            sl_type = t.std_logic();
        return sl_type;
    }
    const type_desc *integer()
    {
        if (!int_type)
            int_type = t.integer();
        return int_type;
    }
    const type_desc *real()
    {
        if (!real_type)
            real_type = t.real();
        return real_type;
    }
    // A fresh writer state over the same hierarchy and items.
    void restart_log()
    {
        // The items and the archive counter are copied out before reset_all and put back after it.
        // Each item returns in the nolog state, so a test has to write a start record for it
        // before it logs changes.
        std::vector<Item> keep = items;
        uint32_t archives = log_archive_counter;
        reset_all(&h);
        log_open_options.wav = path.c_str();
        items = keep;
        for (Item &it : items)
            it.nolog = true;
        log_archive_counter = archives;
    }
    // A deque keeps references to its elements valid when it grows at the end, so the name
    // pointers handed to the hierarchy stay good. A vector would move the strings, and short names
    // stored inside the string object would move with them.
    std::deque<std::string> names;
    const type_desc *sl_type = nullptr;
    const type_desc *int_type = nullptr;
    const type_desc *real_type = nullptr;

    std::string close_and_read()
    {
        // The close must come before the read, because the header is written at the close. The
        // bytes returned are those of a finished file.
        log_close_at_quit();
        return slurp(path);
    }
};

// --------------------------------------------------------- worked example

TEST_F(LogTest, WorkedExampleByteForByte)
{
    size_t a = item(1, 1), b = item(300, 4);
    log_open();
    ASSERT_NE(log_file, nullptr);
    log_item(a, 2, WLF_OP_START);
    log_item(b, 0, WLF_OP_START);
    set_time(10, 0);
    log_item(a, 3, WLF_OP_CHANGE);
    set_time(10, 1);
    log_item(b, 1, WLF_OP_CHANGE);
    set_time(300, 0);
    log_item(a, 2, WLF_OP_CHANGE);
    std::string f = close_and_read();

    // Start records use base 12, so item 1 opens with 0d and item 300 with 12; changes use base 0
    // and open with 01 and 06. Time 0 to 10 takes the short step 1b 0a. Time 10 to 300 is a step
    // of 290, too large for one byte, so the full time 01 2c follows 1c. The delta falls back to 0
    // there without a record of its own, and 1a ends the stream.
    EXPECT_EQ(hex(f, 8192, 46), "1c 00 00 00 00 00 00 00 00 "
                                "0d 01 02 "
                                "12 01 2c 00 00 00 00 "
                                "1b 0a "
                                "01 01 03 "
                                "1d 01 "
                                "06 01 2c 00 00 00 01 "
                                "1c 00 00 00 00 00 00 01 2c "
                                "01 01 02 "
                                "1a");
    // The trailer takes the last 12 bytes of a parcel: the segment number in four, then the offset
    // of the parcel that follows in eight. Here it is segment 1, with no parcel after it.
    EXPECT_EQ(hex(f, 8192 + 8180, 12), "00 00 00 01 00 00 00 00 00 00 00 00");
    // The end time 300 stands at offset 8, the end delta at 16, the type count 2 at 20 and the
    // archive count 300 at 24. The checkpoint table starts at 28 with 24 bytes per entry: offset
    // 0x2000, segment 1, time 0, delta 0.
    EXPECT_EQ(hex(f, 0, 61), "10 76 00 0a 00 00 00 06 "
                             "00 00 00 00 00 00 01 2c 00 00 00 00 "
                             "00 00 00 02 00 00 01 2c "
                             "00 00 00 00 00 00 20 00 00 00 00 01 "
                             "00 00 00 00 00 00 00 00 00 00 00 00 "
                             "00 00 00 00 00 00 00 00 "
                             "08");

    wlfcheck::Result r = wlfcheck::check_closed(f);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.events, given);
}

// ----------------------------------------------------- random whole logs

struct RandomCase {
    const char *name;
    uint32_t parcels_per_segment;
    const char *wavslim;
    const char *wavtlim;
    int operations;
    // When set, the log is copied out and refilled once, halfway through the operations, and
    // logging then goes on in the reopened file.
    bool restore_copy;
};

class RandomLogs : public LogTest, public ::testing::WithParamInterface<RandomCase> {};

// The file as the reader sees it after the log ran a random mix of value
// changes, time steps (forward, back, across the high word), deltas, nolog
// and restart records and flushes; a reader at every flush sees it live.
TEST_P(RandomLogs, ReaderSeesWhatTheWriterWasGiven)
{
    const RandomCase &c = GetParam();
    log_open_options.wavslim = c.wavslim;
    log_open_options.wavtlim = c.wavtlim;
    // The fixed seed makes a failing run repeat itself when it is run again.
    std::mt19937 rng(1234);
    // The numbers stand on both sides of 255/256 and 65535/65536, where the number field grows.
    // The sizes are dealt out in turn, so one-byte and two-byte numbers meet all four payload
    // sizes, and four-byte numbers meet 8 bytes and none.
    const uint32_t numbers[] = {1, 2, 3, 200, 255, 256, 257, 300, 1000, 65535, 65536, 70000};
    const int sizes[] = {1, 4, 8, 0};
    for (size_t i = 0; i < sizeof numbers / sizeof numbers[0]; i++)
        item(numbers[i], sizes[i % 4]);
    log_open();
    ASSERT_NE(log_file, nullptr);
    parcels_per_segment = c.parcels_per_segment;
    // Values that fit each item's type: std_logic positions below 9.
    auto val = [&](size_t i) -> uint64_t {
        // Shapes 1, 5 and 9 have a one-byte payload, and shape % 4 == 1 picks them out whatever
        // the width of the number. Their items are std_logic, so the value is kept from 0 to 8;
        // other items take the full 64 random bits.
        uint64_t v = (uint64_t)rng() << 32 | rng();
        return items[i].shape % 4 == 1 ? v % 9 : v;
    };
    for (size_t i = 0; i < items.size(); i++)
        log_item(i, val(i), WLF_OP_START);

    uint64_t tm = 0;
    uint32_t dl = 0;
    std::string checkpoint;
    int restore_at = c.restore_copy ? c.operations / 2 : -1;
    for (int op = 0; op < c.operations; op++) {
        // Out of 100 draws about 8 move the time, 6 the delta, 2 switch an item off or on, 1
        // flushes and the rest are value changes.
        int what = (int)(rng() % 100);
        if (what < 8) {
            // A step back takes at most 49 and is tried only above 50, so the unsigned time cannot
            // wrap. At 50 or below, kind 0 falls through to the 255 to 257 branch. Those three
            // steps straddle the largest one that fits a short time record.
            int kind = (int)(rng() % 10);
            if (kind == 0 && tm > 50)
                tm -= rng() % 50;                          // back
            else if (kind == 1)
                tm += (uint64_t)1 << 32;                   // high word
            else if (kind < 5)
                tm += 255 + rng() % 3;                     // 255, 256, 257
            else
                tm += 1 + rng() % 300;
            dl = 0;
            set_time(tm, dl);
        } else if (what < 14) {
            // One draw in four lands between 250 and 259, on both sides of the largest one-byte
            // delta. As the jump ignores the current delta, deltas can also go down at an
            // unchanged time.
            dl = (rng() % 4 == 0) ? 250 + rng() % 10 : dl + 1;
            set_time(tm, dl);
        } else if (what < 16) {
            size_t i = rng() % items.size();
            // An item that is switched off comes back through a start record. Until then the
            // change branch below skips it, so no change is given for an item that is not being
            // logged.
            if (items[i].nolog)
                log_item(i, val(i), WLF_OP_START);
            else
                nolog_item(i);
        } else if (what < 17) {
            log_flush();
            // The first segment has no notice, so its entry is added by hand: offset 8192, right
            // behind the header parcel, segment 1, time 0, delta 0. Later segments come from the
            // notices.
            std::vector<wlfcheck::Entry> announced = {{8192, 1, 0, 0}};
            for (const std::string &n : notices)
                announced.push_back(parse_notice(n, nullptr));
            // With a limit in force, parcels of dropped segments are taken again, so early
            // announced entries may no longer lead to their own data. The live comparison against
            // everything given therefore runs only without limits.
            if (c.wavslim[0] == 0 && c.wavtlim[0] == 0) {
                wlfcheck::Result live = wlfcheck::check_live(slurp(path), announced);
                ASSERT_TRUE(live.ok) << live.error;
                EXPECT_EQ(live.events, given);
            }
        } else {
            size_t i = rng() % items.size();
            if (!items[i].nolog)
                log_item(i, val(i), WLF_OP_CHANGE);
        }
        if (op == restore_at) {
            // Copy the file into a checkpoint and put it back as a restore
            // does: the file is opened anew (truncated) and refilled.
            log_flush();
            checkpoint.clear();
            // The callback is a lambda without captures, passed as a plain function, so it can
            // reach only static storage. The pointer is set again for each run, since the string
            // of an earlier parameter case is gone.
            static std::string *sink;
            sink = &checkpoint;
            ASSERT_EQ(log_copy_for_checkpoint(log_file, [](const void *p, int n) {
                          sink->append((const char *)p, (size_t)n);
                      }),
                      1);
            ASSERT_EQ(checkpoint, slurp(path));
            // A restore begins by closing the log; the record keeps its
            // old descriptor number.
            close(log_file->fd);
            log_reopen_for_restore();
            // The empty file shows that the reopen truncated it, so the equal content found
            // afterwards can only come from the copy.
            ASSERT_EQ(slurp(path).size(), 0u);
            static size_t at;
            at = 0;
            ASSERT_EQ(log_copy_for_restore(log_file, [](void *buf, int) {
                          // A call hands over at most LOG_COPY_CHUNK bytes, and the count falls to
                          // 0 once the saved text is used up. The position is static, so it has to
                          // be reset before the copy starts.
                          size_t n = std::min<size_t>(LOG_COPY_CHUNK, sink->size() - at);
                          memcpy(buf, sink->data() + at, n);
                          at += n;
                          return (int)n;
                      }),
                      1);
            ASSERT_EQ(slurp(path), checkpoint);
        }
    }
    // The counter is read while the log is still open and later compared with the last entry of
    // the closed file.
    uint32_t segments = log_file->segment_counter;
    uint32_t first = 1;
    // A notice that names no first segment leaves f at 0 and is passed over. The last one that
    // names a segment wins, and without one the first segment is still 1.
    for (const std::string &n : notices) {
        uint32_t f = 0;
        parse_notice(n, &f);
        if (f)
            first = f;
    }
    std::string f = close_and_read();
    EXPECT_EQ(messages, "");
    wlfcheck::Result r = wlfcheck::check_closed(f);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_FALSE(r.entries.empty());
    EXPECT_EQ(r.entries.front().segment, first);
    EXPECT_EQ(r.entries.back().segment, segments);
    EXPECT_EQ(r.segments_crossed + 1, (uint32_t)r.entries.size());
    // Events of dropped segments are gone from the file, so the reader is held only to what was
    // given from the first kept segment on, its start block included.
    EXPECT_EQ(r.events, expected_from(first));
    EXPECT_EQ(r.archive_count, 70000u);
    // Without this check a limit case could pass although nothing was dropped, and would then say
    // nothing about the reuse of parcels.
    if (c.wavslim[0] || c.wavtlim[0]) {
        EXPECT_GT(first, 1u) << "the limits dropped no segment";
    }
}

// The size-limited cases need long runs, because wavslim "1" means 128 parcels of 8192 bytes, or 1
// MiB, that must fill before a segment can go. The last case also restores in the middle, after
// 300000 operations.
INSTANTIATE_TEST_SUITE_P(
    Writer, RandomLogs,
    ::testing::Values(RandomCase{"default", 11, "", "", 20000, false},
                      RandomCase{"one_parcel_segments", 1, "", "", 20000, false},
                      RandomCase{"zero_parcels_per_segment", 0, "", "", 8000, false},
                      RandomCase{"three", 3, "", "", 30000, true},
                      RandomCase{"size_limit", 2, "1", "", 400000, false},
                      RandomCase{"time_limit", 1, "", "5000", 40000, false},
                      RandomCase{"both_limits", 0, "1", "100000", 600000, true}),
    [](const ::testing::TestParamInfo<RandomCase> &i) { return std::string(i.param.name); });

// ------------------------------------------------------------ cut copies

// Every copy cut short of the whole is reported as cut. A cut at a parcel
// boundary that removes only parcels nothing refers to any more (parcels of
// dropped segments that were not taken again) loses nothing: such a copy
// reads whole, with the same content.
TEST_F(LogTest, CutCopiesAreReportedAsCut)
{
    size_t a = item(1, 1), b = item(300, 4);
    h.vl(vl, LOG_KIND_VL_EVENT, "ev", 2, nullptr);
    log_open();
    log_item(a, 2, WLF_OP_START);
    log_item(b, 0, WLF_OP_START);
    // The changes take 3 and 7 bytes in turn and nearly all follow a 2-byte time step, about 21000
    // bytes in total. That spreads the data over several parcels, yet keeps the file small enough
    // to try each cut length below.
    for (int i = 0; i < 3000; i++) {
        set_time((uint64_t)i * 3, 0);
        log_item(i % 2 ? a : b, (uint64_t)i % 9, WLF_OP_CHANGE);
    }
    std::string f = close_and_read();
    wlfcheck::Result whole = wlfcheck::check_closed(f);
    ASSERT_TRUE(whole.ok) << whole.error;
    ASSERT_GE(f.size(), 3u * 8192);
    for (size_t cut = 0; cut < f.size(); cut++) {
        wlfcheck::Result r = wlfcheck::check_closed(f.substr(0, cut));
        ASSERT_FALSE(r.ok) << "cut at " << cut;
        ASSERT_TRUE(r.cut) << "cut at " << cut << ": " << r.error;
    }
}

TEST_F(LogTest, CutsOfALargeLogWithDroppedSegments)
{
    log_open_options.wavtlim = "2000";
    parcels_per_segment = 4;
    std::vector<size_t> its;
    for (uint32_t n = 1; n <= 40; n++)
        its.push_back(item(n, n % 3 ? 1 : 4));
    log_open();
    for (size_t i : its)
        log_item(i, 1, WLF_OP_START);
    std::mt19937 rng(7);
    for (int i = 0; i < 100000; i++) {
        if (i % 7 == 0)
            set_time((uint64_t)i, 0);
        log_item(its[rng() % its.size()], rng() % 9, WLF_OP_CHANGE);
    }
    std::string f = close_and_read();
    wlfcheck::Result whole = wlfcheck::check_closed(f);
    ASSERT_TRUE(whole.ok) << whole.error;
    ASSERT_GT(whole.entries.front().segment, 1u);
    // Here the cuts stand only around parcel boundaries: for 8192 they are 8191, 8192, 8193 and
    // 12192. Positions at or past the file's end are left out, as they would cut nothing.
    std::vector<size_t> cuts;
    for (size_t b = 8192; b <= f.size(); b += 8192)
        for (size_t d : {b - 1, b, b + 1, b + 4000})
            if (d < f.size())
                cuts.push_back(d);
    for (size_t cut : cuts) {
        wlfcheck::Result r = wlfcheck::check_closed(f.substr(0, cut));
        if (r.ok) {
            // Only parcels that nothing refers to were cut off.
            ASSERT_EQ(cut % 8192, 0u);
            ASSERT_EQ(r.events, whole.events);
            ASSERT_EQ(r.symbols, whole.symbols);
            continue;
        }
        ASSERT_TRUE(r.cut) << "cut at " << cut << ": " << r.error;
    }
}

// ------------------------------------------------------------- edge cases

// Fills the first data parcel with 3-byte value records and 2-byte delta
// records until the cursor stands at the data offset.
static void fill_to(size_t a, uint32_t target)
{
    // The delta alternates between 1 and 2 because an unchanged delta writes no record and the
    // loop would then make no progress.
    uint32_t d = delta_count;
    for (int v = 0;; v++) {
        // Gaps of 2 and 4 are closed with 2-byte records, others are reduced by 3: a gap of 7 goes
        // 7, 4, 2, 0, and a gap of 5 goes 5, 2, 0. The target must lie ahead in the current parcel
        // and not exactly one byte away, since no record is that short.
        uint32_t gap = target - (uint32_t)(log_cursor_offset(log_file) % 8192);
        if (gap == 0)
            return;
        if (gap == 2 || gap == 4) {
            d = d == 1 ? 2 : 1;
            set_time(time64_uvalue(now), d);
            log_flush_time();
        } else {
            log_item(a, (uint64_t)v % 9, WLF_OP_CHANGE);
        }
    }
}

TEST_F(LogTest, FillRuleKeepsTheLastByteForTheSkip)
{
    // The data area ends at 8180, where the trailer begins, and its last byte is kept for the
    // skip. A 3-byte record at 8176 ends at 8179 and still fits. At 8177 it would end at 8180 and
    // take that byte, so 19 is written instead and the record opens the next parcel.
    struct Case {
        uint32_t at;
        bool fits;
    } cases[] = {{8175, true}, {8176, true}, {8177, false}, {8178, false}};
    size_t a = item(1, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.at);
        restart_log();
        log_open();
        log_item(a, 2, WLF_OP_START);
        fill_to(a, c.at);
        ASSERT_EQ(log_cursor_offset(log_file) % 8192, c.at);
        // Clearing the low 13 bits gives the start of the current parcel. It is taken before the
        // record is written, which may move the cursor to another parcel.
        uint64_t parcel = log_cursor_offset(log_file) & ~8191ull;
        log_item(a, 7, WLF_OP_CHANGE);
        std::string f = close_and_read();
        if (c.fits) {
            EXPECT_EQ(hex(f, parcel + c.at, 3), "01 01 07");
        } else {
            EXPECT_EQ(hex(f, parcel + c.at, 1), "19");
            uint64_t next = be64(f, parcel + 8184);
            EXPECT_EQ(next % 8192, 0u);
            EXPECT_EQ(hex(f, next, 3), "01 01 07");
        }
        wlfcheck::Result r = wlfcheck::check_closed(f);
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.events, given);
    }
}

TEST_F(LogTest, TimeAndDeltaRecords)
{
    // A forward step up to 255 is stored as one byte behind 1b. A longer step, a step back, or one
    // that changes the high word stores the full time behind 1c, even when it is as small as the
    // 17 from 0xfffffff0 to 0x100000001. Deltas above 255 take four bytes behind 1e. Time comes
    // before delta, and if neither changed nothing is written.
    struct Case {
        uint64_t from, to;
        uint32_t delta;
        const char *bytes;
    } cases[] = {
        {0, 255, 0, "1b ff"},
        {0, 1, 0, "1b 01"},
        {0, 256, 0, "1c 00 00 00 00 00 00 01 00"},
        {100, 99, 0, "1c 00 00 00 00 00 00 00 63"},
        {0xfffffff0ull, 0x100000001ull, 0, "1c 00 00 00 01 00 00 00 01"},
        {10, 10, 255, "1d ff"},
        {10, 10, 256, "1e 00 00 01 00"},
        {10, 11, 3, "1b 01 1d 03"},
        {10, 10, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        reset_all(&h);
        log_open_options.wav = path.c_str();
        set_time(c.from, 0);
        log_open();
        uint64_t at = log_cursor_offset(log_file);
        set_time(c.to, c.delta);
        log_flush_time();
        // The length is taken before the flush, so the end byte that the flush adds does not
        // count. For the last case it is 0 and the expected text is empty.
        size_t n = log_cursor_offset(log_file) - at;
        log_flush();
        EXPECT_EQ(hex(slurp(path), at, n), c.bytes);
        EXPECT_EQ(time64_uvalue(log_last_time), c.to);
        EXPECT_EQ(log_last_delta, c.delta);
        log_close_at_quit();
    }
}

TEST_F(LogTest, LogOpenedAtANonZeroDeltaUsesTheLongDelta)
{
    set_time(5, 3);
    log_open();
    log_flush();
    // Delta 3 would fit the short record 1d 03 used for later steps, but the opening position is
    // written with 1e and four bytes.
    EXPECT_EQ(hex(slurp(path), 8192, 15), "1c 00 00 00 00 00 00 00 05 1e 00 00 00 03 1a");
    std::string f = close_and_read();
    wlfcheck::Result r = wlfcheck::check_closed(f);
    EXPECT_TRUE(r.ok) << r.error;
}

// The old segment continues behind the new segment's start block, unless
// no more than 100 bytes remain behind it; then it continues in the next
// parcel.
TEST_F(LogTest, ContinuationBehindTheStartBlock)
{
    // The first data parcel's trailer tells where the old segment goes on. With 101 bytes left the
    // block is 8078 bytes long and the segment continues right behind it in the same parcel. With
    // 100 left, a skip byte stands behind the block and the segment continues one parcel later.
    struct Case {
        uint32_t remain;
        bool behind;
    } cases[] = {{101, true}, {100, false}, {99, false}, {300, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.remain);
        // A fresh hierarchy for each block size.
        h.nodes.clear();
        h.root = h.region(nullptr, LOG_KIND_ROOT, "");
        top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
        vl = h.region(h.root, LOG_KIND_VL_MODULE, "vl");
        reset_all(&h);
        log_open_options.wav = path.c_str();
        // Start records of numbers from 65536 up take 13 bytes (8-byte
        // payload), 9 (4), 6 (1) or 5 (none); together they make a block
        // that leaves exactly `remain` bytes before data offset 8179.
        uint32_t block = 8179 - c.remain;
        // rest = 9 x + 6 y + 5 z for small x and y.
        auto split = [](uint32_t r, uint32_t *x, uint32_t *y) {
            for (*x = 0; *x < 5; (*x)++)
                for (*y = 0; *y < 5; (*y)++)
                    if (9 * *x + 6 * *y <= r && (r - 9 * *x - 6 * *y) % 5 == 0)
                        return true;
            return false;
        };
        // As many 13-byte records as possible are taken, then given back one at a time until the
        // rest can be split. For 101 the block is 8078 = 13 * 621 + 5, so one 5-byte record closes
        // it. For 99 it is 8080, whose rest of 7 cannot be split; 620 records leave 20, which is
        // four 5-byte ones.
        uint32_t k = block / 13, x = 0, y = 0;
        while (!split(block - 13 * k, &x, &y))
            k--;
        uint32_t z = (block - 13 * k - 9 * x - 6 * y) / 5;
        uint32_t n = 65536;
        std::vector<size_t> ids;
        for (uint32_t i = 0; i < k; i++)
            ids.push_back(item(n++, 8));
        for (uint32_t i = 0; i < x; i++)
            ids.push_back(item(n++, 4));
        for (uint32_t i = 0; i < y; i++)
            ids.push_back(item(n++, 1));
        for (uint32_t i = 0; i < z; i++)
            ids.push_back(item(n++, 0));
        parcels_per_segment = 1;
        log_open();
        for (size_t i : ids)
            log_item(i, 1, WLF_OP_START);
        // Changes are written until the first notice appears, which marks the start of segment 2.
        // Its entry at 16384 is the second data parcel, because the header has parcel 0 and the
        // first data parcel starts at 8192.
        while (notices.empty())
            log_item(ids[0], 5, WLF_OP_CHANGE);
        wlfcheck::Entry e = parse_notice(notices[0], nullptr);
        ASSERT_EQ(e.offset, 16384u);
        std::string f = close_and_read();
        uint64_t cont = be64(f, 8192 + 8184);
        if (c.behind) {
            EXPECT_EQ(cont, e.offset + block);
        } else {
            EXPECT_EQ(cont, e.offset + 8192);
            EXPECT_EQ(hex(f, e.offset + block, 1), "19");
            EXPECT_EQ(be64(f, e.offset + 8184), cont);
        }
        wlfcheck::Result r = wlfcheck::check_closed(f);
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.segments_crossed, 1u);
        EXPECT_EQ(r.events, given);
    }
}

TEST_F(LogTest, ZeroParcelsPerSegmentStartsASegmentAtEveryFullParcel)
{
    size_t a = item(1, 1);
    log_open();
    parcels_per_segment = 0;
    log_item(a, 1, WLF_OP_START);
    // 2730 records of 3 bytes come to 8190, a little more than the data area of one parcel holds,
    // so five times that many fill at least four parcels and reach a fifth segment.
    for (int i = 0; i < 5 * 2730; i++)
        log_item(a, (uint64_t)i % 9, WLF_OP_CHANGE);
    uint32_t segments = log_file->segment_counter;
    // The first segment is opened without a notice, hence the difference of one.
    EXPECT_EQ(notices.size() + 1, segments);
    EXPECT_GE(segments, 5u);
    std::string f = close_and_read();
    wlfcheck::Result r = wlfcheck::check_closed(f);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.entries.size(), segments);
    for (const wlfcheck::Entry &e : r.entries)
        EXPECT_EQ(e.offset % 8192, 0u);
}

TEST_F(LogTest, SizeLimitTexts)
{
    // The number counts MiB, at 128 parcels each. A prefix selects the base, so 0x10 is 16 and 010
    // is 8. 33554431 * 128 still fits 32 bits; one more would reach 2^32, so the limit stays at
    // UINT32_MAX. Leading blanks are accepted, but trailing characters, a zero or a negative
    // number give 0.
    struct Case {
        const char *text;
        uint32_t parcels;
    } cases[] = {
        {"", 0}, {"1", 128}, {"5M", 0}, {"0x10", 2048}, {"010", 1024}, {"12", 1536},
        {"0", 0}, {"-3", 0}, {"33554431", 33554431u * 128}, {"33554432", UINT32_MAX},
        {"99999999999999999999", UINT32_MAX}, {" 1", 128}, {"1 ", 0}, {"1.5", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        log_open_options.wavslim = c.text;
        LogFile *log = log_file_create(path.c_str());
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->size_limit, c.parcels);
        log_close(log, 1);
    }
}

TEST_F(LogTest, TimeLimitTexts)
{
    // A bare number counts ticks, while one with a unit is converted: 2 us becomes 2000 at the
    // resolution used here. Negative or unreadable text gives 0.
    struct Case {
        const char *text;
        int64_t ticks;
    } cases[] = {{"", 0}, {"100", 100}, {"2 us", 2000}, {"1 ms", 1000000}, {"-5", 0}, {"abc", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        log_open_options.wavtlim = c.text;
        LogFile *log = log_file_create(path.c_str());
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(time64_value(log->time_limit), c.ticks);
        log_close(log, 1);
    }
}

// With -wavslim 1 at least 128 parcels stay, and once the limit is reached
// the file stops growing: parcels of dropped segments are taken again.
TEST_F(LogTest, SizeLimitKeepsAtLeastItsParcelsAndTheFileStopsGrowing)
{
    log_open_options.wavslim = "1";
    size_t a = item(1, 1), b = item(2, 8);
    log_open();
    parcels_per_segment = 3;
    log_item(a, 1, WLF_OP_START);
    log_item(b, 1, WLF_OP_START);
    std::vector<uint64_t> sizes;
    for (int round = 0; round < 8; round++) {
        // A tick takes a 2-byte time step and a record of 3 or 10 bytes, so one round writes about
        // 850000 bytes, or some 104 parcels. The limit is passed in the second round, well before
        // the size taken at index 4.
        for (int i = 0; i < 100000; i++) {
            set_time(time64_uvalue(now) + 1, 0);
            log_item(i % 2 ? a : b, (uint64_t)i % 9, WLF_OP_CHANGE);
        }
        if (log_file->oldest->number > 1) {
            // The current segment is still growing and does not count. The finished segments that
            // remain must hold the 128 parcels by themselves after a drop.
            ASSERT_GE(log_file->total_parcels - log_file->segment->parcel_count, 128u);
        }
        sizes.push_back(log_file->next_parcel);
    }
    ASSERT_GT(log_file->oldest->number, 1u);
    EXPECT_EQ(sizes[7], sizes[4]);
    // The bound allows the header parcel, the 128 parcels of the limit and 12 more, which is four
    // segments of three parcels.
    EXPECT_LE(sizes[7], (1u + 128u + 12u) * 8192u);
    std::string f = close_and_read();
    wlfcheck::Result r = wlfcheck::check_closed(f);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_GE(r.entries.size() * 3, 128u);
}

TEST_F(LogTest, TimeLimitDropsOnlySegmentsWhoseSuccessorStartsBeforeTheLimit)
{
    log_open_options.wavtlim = "1000";
    size_t a = item(1, 4);
    log_open();
    parcels_per_segment = 1;
    log_item(a, 1, WLF_OP_START);
    for (int i = 0; i < 60000; i++) {
        set_time(time64_uvalue(now) + 1, 0);
        log_item(a, (uint64_t)i, WLF_OP_CHANGE);
    }
    uint64_t last = time64_uvalue(log_last_time);
    std::string f = close_and_read();
    wlfcheck::Result r = wlfcheck::check_closed(f);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_GE(r.entries.size(), 2u);
    // The oldest kept segment's successor starts within the limit...
    EXPECT_GE(r.entries[1].time, last - 1000 - 1200);
    // ...and the kept segments reach back at least the limit.
    EXPECT_LE(r.entries[0].time, last - 1000);
    EXPECT_GT(r.entries[0].segment, 1u);
}

// A jump in time lets one boundary drop many segments, whose parcels stay
// free at the close: the header's further parcels are new ones behind all
// of them, never parcels of dropped segments.
TEST_F(LogTest, HeaderParcelsComeBehindEveryDataParcel)
{
    log_open_options.wavtlim = "10000";
    size_t a = item(1, 4);
    // A name of 20000 characters does not fit the data area of one parcel, so the header section
    // has to continue in further parcels.
    std::string long_name(20000, 'q');
    h.region(top, LOG_KIND_BLOCK, long_name.c_str());
    log_open();
    parcels_per_segment = 1;
    log_item(a, 1, WLF_OP_START);
    for (int i = 0; i < 40000; i++) {
        set_time(time64_uvalue(now) + 1, 0);
        log_item(a, (uint64_t)i, WLF_OP_CHANGE);
    }
    set_time(time64_uvalue(now) + 100000, 0);
    // The jump in time takes effect at the next segment boundary, so changes are written until one
    // more notice arrives.
    size_t seen = notices.size();
    while (notices.size() == seen)
        log_item(a, 5, WLF_OP_CHANGE);
    // The case means something only if free parcels exist at the close, so that the header could
    // have taken one of them.
    ASSERT_NE(log_file->free_list, nullptr);
    uint64_t data_end = log_file->next_parcel;
    std::string f = close_and_read();
    wlfcheck::Result r = wlfcheck::check_closed(f);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.entries.size(), 2u);
    // The header's second parcel is the first new one.
    EXPECT_EQ(be64(f, 8184), data_end);
}

TEST_F(LogTest, FlushWritesAnEndThatTheNextRecordOverwrites)
{
    size_t a = item(1, 1);
    log_open();
    log_item(a, 2, WLF_OP_START);
    uint64_t at = log_cursor_offset(log_file);
    log_flush();
    std::string live = slurp(path);
    EXPECT_EQ(hex(live, at, 1), "1a");
    // The trailer of a parcel still being filled is blank, with neither a segment number nor a
    // following parcel, although its data is already on disk.
    EXPECT_EQ(hex(live, 8192 + 8180, 12), "00 00 00 00 00 00 00 00 00 00 00 00");
    // No valid header while the log is open.
    EXPECT_NE(hex(live, 0, 2), "10 76");
    log_item(a, 3, WLF_OP_CHANGE);
    // The flush does not move the cursor past its end byte. The next record starts at the same
    // offset, and its first byte replaces the 1a.
    EXPECT_EQ(log_cursor_offset(log_file), at + 3);
    std::string f = close_and_read();
    EXPECT_EQ(hex(f, at, 4), "01 01 03 1a");
    EXPECT_EQ(hex(f, 0, 2), "10 76");
}

TEST_F(LogTest, ReaderSeesTheNewestValuesOfARunningLog)
{
    size_t a = item(1, 1);
    log_open();
    parcels_per_segment = 1;
    log_item(a, 2, WLF_OP_START);
    // 9000 records of 3 bytes make about 27000 bytes. With one parcel to a segment that gives the
    // three or more segments asserted below.
    for (int i = 0; i < 9000; i++)
        log_item(a, (uint64_t)i % 9, WLF_OP_CHANGE);
    log_flush();
    std::vector<wlfcheck::Entry> announced = {{8192, 1, 0, 0}};
    for (const std::string &n : notices)
        announced.push_back(parse_notice(n, nullptr));
    ASSERT_GE(announced.size(), 3u);
    wlfcheck::Result r = wlfcheck::check_live(slurp(path), announced);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.events, given);
    // A reader starting at the newest announced segment reads its block.
    r = wlfcheck::check_live(slurp(path), {announced.back()});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.events, expected_from(announced.back().segment));
}

TEST_F(LogTest, NoticeNamesTheFirstRemainingSegment)
{
    log_open_options.wavslim = "1";
    size_t a = item(1, 8);
    log_open();
    parcels_per_segment = 20;
    log_item(a, 0, WLF_OP_START);
    while (log_file->segment_counter < 12)
        log_item(a, 1, WLF_OP_CHANGE);
    // Twelve segments give eleven notices, and notice i announces segment i + 2.
    ASSERT_EQ(notices.size(), 11u);
    uint32_t first = 0;
    for (size_t i = 0; i < notices.size(); i++) {
        wlfcheck::Entry e = parse_notice(notices[i], &first);
        EXPECT_EQ(e.segment, i + 2);
        // 20 parcels a segment: the seventh segment's arrival leaves six
        // older ones holding 120 parcels, below the limit; the eighth may
        // drop the first.
        if (i + 2 <= 7) {
            EXPECT_EQ(first, 0u) << notices[i];
        }
    }
    EXPECT_GT(first, 1u);
    EXPECT_NE(notices.back().find("wlf_CreateSimFileCheckpoint "), std::string::npos);
}

TEST_F(LogTest, StringsOfEveryLength)
{
    // A length up to 254 fits the single prefix byte. The value ff announces a four-byte
    // big-endian length instead, so 255 itself already needs the long form, ff 00 00 00 ff.
    struct Case {
        size_t length;
        const char *prefix;
    } cases[] = {{0, "00"}, {1, "01"}, {254, "fe"}, {255, "ff 00 00 00 ff"}, {256, "ff 00 00 01 00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        LogFile *log = log_file_create(path.c_str());
        ASSERT_NE(log, nullptr);
        // This sets the new log up for header writing: the data area ends at 8180, and on overflow
        // the text continues in another parcel.
        log->overflow = log_header_continue;
        log->limit = log->current->image + 8180;
        std::string text(c.length, 'n');
        log_write_string(log, text.c_str());
        std::string pre = hex(std::string((const char *)log->current->image, 8), 0,
                              c.length < 255 ? 1 : 5);
        EXPECT_EQ(pre, c.prefix);
        EXPECT_EQ((size_t)(log->cursor - log->current->image), c.length + (c.length < 255 ? 1 : 5));
        log_close(log, 1);
    }
}

// A string's text fills the data area to its last byte and runs on at the
// next parcel's first byte; a group that does not fit begins the next
// parcel and leaves the skipped bytes unused.
TEST_F(LogTest, HeaderGroupsAndStringsAcrossParcels)
{
    LogFile *log = log_file_create(path.c_str());
    ASSERT_NE(log, nullptr);
    log->overflow = log_header_continue;
    log->limit = log->current->image + 8180;
    log->cursor = log->current->image + 8177;
    log_put_u32(log, 0xa1a2a3a4);    // 3 bytes left: the group moves on
    EXPECT_EQ(log_cursor_offset(log), 16384u + 4);
    log->cursor = log->current->image + 8170;
    // The length byte 14 lands at 8170 and nine letters fill 8171 to 8179. The other eleven go to
    // the start of the next parcel, which leaves the cursor at 24576 + 11.
    log_write_string(log, "abcdefghiJKLMNOPQRST");
    EXPECT_EQ(log_cursor_offset(log), 24576u + 11);
    // The trailer is put in place before the file is read, so that the last parcel is on disk too.
    log_put_trailer(log, 0, log->current, 0);
    std::string f = slurp(path);
    log_close(log, 1);
    EXPECT_EQ(hex(f, 8192 + 8184, 8), "00 00 00 00 00 00 40 00");
    EXPECT_EQ(hex(f, 16384, 4), "a1 a2 a3 a4");
    EXPECT_EQ(hex(f, 16384 + 8170, 10), "14 61 62 63 64 65 66 67 68 69");
    EXPECT_EQ(f.substr(24576, 11), "JKLMNOPQRST");
    EXPECT_EQ(hex(f, 16384 + 8184, 8), "00 00 00 00 00 00 60 00");
}

TEST_F(LogTest, HeaderOnlyAtCloseAndTypeCountWrittenBack)
{
    size_t a = item(1, 1);
    log_open();
    log_item(a, 2, WLF_OP_START);
    log_flush();
    std::string live = slurp(path);
    EXPECT_NE(hex(live, 0, 2), "10 76");
    std::string f = close_and_read();
    EXPECT_EQ(hex(f, 0, 4), "10 76 00 0a");
    // Only one std_logic item exists, so both the type count and the archive count are 1.
    EXPECT_EQ(be32(f, 20), 1u);   // counted while the symbols were written
    EXPECT_EQ(be32(f, 24), 1u);
}

TEST_F(LogTest, OpenFallsBackToATemporaryName)
{
    std::string bad = dir.str() + "/missing/dir/x.wlf";
    log_open_options.wav = bad.c_str();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The fallback name is relative, so the test first moves into its temporary directory, where
    // the file is later looked up.
    ASSERT_EQ(chdir(dir.str().c_str()), 0);
    log_open();
    ASSERT_NE(log_file, nullptr);
    // The name is copied while the log is open, because it is needed after the close.
    std::string opened = log_file->name;
    EXPECT_EQ(opened.rfind("tarokw", 0), 0u) << opened;
    EXPECT_EQ(messages, "WARNING: Could not open log file " + bad + ", using " + opened +
                            " instead.\n");
    log_close_at_quit();
    EXPECT_EQ(slurp(dir.path / opened).substr(0, 2), "\x10\x76");
    ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(LogTest, NoNameOpensAndTheKernelExits)
{
    std::string bad = dir.str() + "/missing/x.wlf";
    log_open_options.wav = bad.c_str();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The current directory is removed while the process stands in it, so no file can be created
    // there, and TMPDIR names a directory that does not exist. That makes the fallback name fail
    // as well.
    std::string gone = dir.str() + "/gone";
    ASSERT_EQ(mkdir(gone.c_str(), 0700), 0);
    ASSERT_EQ(chdir(gone.c_str()), 0);
    ASSERT_EQ(rmdir(gone.c_str()), 0);
    const char *old = getenv("TMPDIR");
    // The value is copied, because the setenv that follows may invalidate the pointer getenv
    // returned.
    std::string saved = old ? old : "";
    setenv("TMPDIR", (dir.str() + "/none").c_str(), 1);
    log_open();
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(log_file, nullptr);
    EXPECT_EQ(messages, bad + ": No such file or directory\nError: Failed to open wlf-file for writing\n");
    // The exit is recorded by the fixture instead of ending the test process, so the code can be
    // compared.
    EXPECT_EQ(exit_codes, std::vector<int>{1});
}

TEST_F(LogTest, NothingOpensWithoutADesign)
{
    h.root = nullptr;
    log_open();
    EXPECT_EQ(log_file, nullptr);
    EXPECT_FALSE(tvrtest::fs::exists(path));
}

// A write that fails for any reason leaves the file without a header:
// nothing is written after the failure, so the file never looks whole.
TEST_F(LogTest, AFailedWriteOfAnyKindStopsWritingAndLeavesNoHeader)
{
    size_t a = item(1, 1);
    log_open();
    log_item(a, 2, WLF_OP_START);
    log_flush();
    // The descriptor now refuses writes (EBADF).
    int ro = open("/dev/null", O_RDONLY);
    ASSERT_GE(ro, 0);
    // dup2 puts the read-only descriptor under the number the log already holds, so the record
    // stays unchanged and its next write fails.
    ASSERT_GE(dup2(ro, log_file->fd), 0);
    close(ro);
    // 5000 records of 3 bytes are more than one parcel holds, so at least one parcel has to be
    // written inside the loop. The exact comparison below also shows that the failure is reported
    // once.
    for (int i = 0; i < 5000; i++)
        log_item(a, (uint64_t)i % 9, WLF_OP_CHANGE);
    EXPECT_EQ(log_file->failed, 1);
    std::string once = messages;
    EXPECT_EQ(once, std::string("writelog/writeParcel: ") + strerror(EBADF) +
                        "\nThis file is now corrupt. No further attempts will be made to write to it.\n");
    std::string f = close_and_read();
    EXPECT_NE(hex(f, 0, 2), "10 76");
    EXPECT_FALSE(wlfcheck::check_closed(f).ok);
}

// A file that outgrows the process's file size limit fails with EFBIG.
TEST_F(LogTest, FileTooLargeReportsAndLeavesNoHeader)
{
    std::string out = dir.str() + "/messages";
    // The size limit and the ignored signal belong to the process, so the log runs in a child and
    // the test process keeps its own settings.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // By default SIGXFSZ ends the process. When it is ignored, the write returns EFBIG and the
        // log's own error path runs.
        signal(SIGXFSZ, SIG_IGN);
        // The limit lies 100 bytes into a parcel, while the loop below writes about 60 parcels of
        // data, so the log is sure to run into it.
        struct rlimit rl = {20 * 8192 + 100, 20 * 8192 + 100};
        setrlimit(RLIMIT_FSIZE, &rl);
        size_t a = item(1, 1);
        log_open();
        log_item(a, 2, WLF_OP_START);
        for (int i = 0; i < 60 * 2730; i++)
            log_item(a, (uint64_t)i % 9, WLF_OP_CHANGE);
        log_close_at_quit();
        // The child's messages exist only in its own memory and reach the parent through this
        // file. fclose has to come before _exit, which flushes no stdio buffers; _exit also keeps
        // the child out of the rest of the test run.
        FILE *m = fopen(out.c_str(), "w");
        fputs(messages.c_str(), m);
        fclose(m);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    std::string m = slurp(out);
    EXPECT_EQ(m, std::string("writelog/writeParcel: ") + strerror(EFBIG) + "\nERROR (27) EFBIG when writing log file " +
                     path + ".\nThis file is now corrupt. No further attempts will be made to write to it.\n");
    std::string f = slurp(path);
    EXPECT_LE(f.size(), 20u * 8192 + 100);
    EXPECT_NE(hex(f, 0, 2), "10 76");
}

// Offsets past 2 GiB: parcels are taken from there on (the file stays
// sparse below) and land where their trailers and the segment table say.
TEST_F(LogTest, ParcelsBeyondTwoGigabytes)
{
    size_t a = item(1, 1);
    log_open();
    parcels_per_segment = 1;
    // The offset is 2^31 - 8192, so the next parcel taken is the last one below 2 GiB and the one
    // after it starts at exactly 0x80000000.
    log_file->next_parcel = 0x7fffe000ull;
    log_item(a, 2, WLF_OP_START);
    for (int i = 0; i < 3 * 2730; i++)
        log_item(a, (uint64_t)i % 9, WLF_OP_CHANGE);
    log_close_at_quit();
    struct stat64 st;
    ASSERT_EQ(stat64(path.c_str(), &st), 0);
    EXPECT_GT((uint64_t)st.st_size, 0x80000000ull);
    int fd = open64(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Single parcels are read at their offsets, as the whole file would be more than 2 GiB in
    // memory.
    auto read_at = [&](uint64_t off, size_t n) {
        std::string b(n, '\0');
        EXPECT_EQ(pread64(fd, b.data(), n, (off64_t)off), (ssize_t)n);
        return b;
    };
    std::string first = read_at(8192, 8192);
    EXPECT_EQ(be64(first, 8184), 0x7fffe000ull + 3);   // behind the start block
    std::string beyond = read_at(0x80000000ull, 8192);
    EXPECT_EQ(be32(beyond, 8180), 3u);   // the third segment's parcel
    std::string header = read_at(0, 8192);
    // Table entries are 24 bytes long, so the three offsets stand at 28, 52 and 76.
    EXPECT_EQ(be64(header, 28), 8192u);
    EXPECT_EQ(be64(header, 28 + 24), 0x7fffe000ull);
    EXPECT_EQ(be64(header, 28 + 48), 0x80000000ull);
    close(fd);
}

// Whether the address lies in one of the kernel free pool's super-blocks,
// the memory a checkpoint saves and a restore brings back.
static bool in_free_pool(const void *p)
{
    // The size counts from the super-block's own address, so lo is inside the range and hi is the
    // first byte behind it. Without a pool the loop does not run and the answer is false.
    mem_pool *pool = free_pool();
    for (mem_superblock *sb = pool ? pool->blocks : nullptr; sb; sb = sb->next) {
        const char *lo = (const char *)sb, *hi = lo + sb->size;
        if ((const char *)p >= lo && (const char *)p < hi)
            return true;
    }
    return false;
}

// After a restore the record's descriptor is a stale number: the log was
// closed when the restore began, or the number was the writing process's.
// Reopening takes a new descriptor and leaves whatever file now holds the
// old number alone; the refilled log then closes whole.
TEST_F(LogTest, ReopenForRestoreKeepsTheRecordAndLeavesTheOldDescriptorAlone)
{
    size_t a = item(1, 1);
    log_open();
    ASSERT_NE(log_file, nullptr);
    // The record and both buffers must lie in the pool, or a restore would bring back a record
    // that points at memory it did not save.
    EXPECT_TRUE(in_free_pool(log_file));
    EXPECT_TRUE(in_free_pool(log_file->buffer[0]));
    EXPECT_TRUE(in_free_pool(log_file->buffer[1]));
    log_item(a, 2, WLF_OP_START);
    log_flush();
    static std::string saved;
    saved = slurp(path);

    int stale = log_file->fd;
    int other = open("/dev/null", O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(dup2(other, stale), stale);   // the number now names another file
    close(other);
    log_reopen_for_restore();
    ASSERT_GE(log_file->fd, 0);
    // The old number is still taken by the other file, so a new descriptor must differ from it.
    // The fcntl call then shows that the reopen did not close that file, and the test closes it
    // itself.
    EXPECT_NE(log_file->fd, stale);
    EXPECT_NE(fcntl(stale, F_GETFD), -1);
    close(stale);

    static size_t at;
    at = 0;
    ASSERT_EQ(log_copy_for_restore(log_file, [](void *buf, int) {
                  size_t n = std::min<size_t>(LOG_COPY_CHUNK, saved.size() - at);
                  memcpy(buf, saved.data() + at, n);
                  at += n;
                  return (int)n;
              }),
              1);
    // Logging goes on after the refill, so the closed file must hold the events from before the
    // copy as well as this one.
    set_time(7, 0);
    log_item(a, 3, WLF_OP_CHANGE);
    std::string f = close_and_read();
    wlfcheck::Result r = wlfcheck::check_closed(f);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.events, given);
    EXPECT_EQ(messages, "");
}

TEST_F(LogTest, CheckpointCopiesReportFailures)
{
    size_t a = item(1, 1);
    log_open();
    log_item(a, 2, WLF_OP_START);
    log_flush();
    int wo = open("/dev/null", O_WRONLY);
    // The duplicate keeps the real log file open while its number is pointed at /dev/null, first
    // write-only, so that reading the log fails, and then read-only, so that writing fails.
    int saved = dup(log_file->fd);
    ASSERT_GE(dup2(wo, log_file->fd), 0);
    close(wo);
    EXPECT_EQ(log_copy_for_checkpoint(log_file, [](const void *, int) {}), 0);
    EXPECT_EQ(messages, "ERROR copying log file\n");
    // A restore into a descriptor that refuses writes.
    messages.clear();
    int ro = open("/dev/null", O_RDONLY);
    ASSERT_GE(dup2(ro, log_file->fd), 0);
    close(ro);
    // The callback delivers 16 bytes on each call and reports no end, so the copy stops because
    // its write fails.
    EXPECT_EQ(log_copy_for_restore(log_file, [](void *buf, int) {
                  memset(buf, 0, 16);
                  return 16;
              }),
              0);
    EXPECT_EQ(messages, "ERROR restoring log file\n");
    // The real file goes back under the log's number, so that TearDown closes the log over its own
    // file.
    ASSERT_GE(dup2(saved, log_file->fd), 0);
    close(saved);
}

}  // namespace
