// The launcher's pure parts: the kernel's command line, the paths it
// derives from its own, and the menu's bands.
#include "tools/sorvan.h"

#include <gtest/gtest.h>

namespace {

// The quotes keep a program path with blanks in one piece. The text after it ends in a blank even
// with no arguments, and each argument brings its own, so two blanks stand before "first".
TEST(SorvanCommandLine, ArgumentsEachAfterOneBlank)
{
    char a[] = "first", b[] = "second";
    char *two[] = {a, b};
    EXPECT_EQ(sorvan_command_line("C:\\suite\\tarok.exe", 0, nullptr), "\"C:\\suite\\tarok.exe\" -gui ");
    EXPECT_EQ(sorvan_command_line("/opt/bin/tarok", 2, two), "\"/opt/bin/tarok\" -gui  first second");
}

TEST(SorvanPaths, KernelAndManualsFromTheLaunchersPath)
{
    // A null or empty debug path puts the kernel beside the launcher. The separator used in self
    // is kept. The manuals are one directory up: "/opt/suite/bin/sorvan" loses "/bin/sorvan" and
    // gains "/docs". A null docs marks a path without such a parent, where the call must return
    // false.
    struct Case {
        const char *self, *debug, *kernel, *docs;
    } cases[] = {
        {"/opt/suite/bin/sorvan", nullptr, "/opt/suite/bin/tarok", "/opt/suite/docs"},
        {"/opt/suite/bin/sorvan", "", "/opt/suite/bin/tarok", "/opt/suite/docs"},
        {"/opt/suite/bin/sorvan", "/tmp/fake kernel", "/tmp/fake kernel", "/opt/suite/docs"},
        {"C:\\suite\\win32\\sorvan.exe", nullptr, "C:\\suite\\win32\\tarok", "C:\\suite\\docs"},
        {"/sorvan", nullptr, "/tarok", nullptr},
        {"sorvan", nullptr, "tarok", nullptr},
    };
    for (const Case &c : cases) {
        char buf[256];
        ASSERT_TRUE(sorvan_kernel_path(c.self, c.debug, buf, sizeof buf));
        EXPECT_STREQ(buf, c.kernel) << c.self;
        if (c.docs) {
            ASSERT_TRUE(sorvan_docs_dir(c.self, buf, sizeof buf)) << c.self;
            EXPECT_STREQ(buf, c.docs);
        } else {
            EXPECT_FALSE(sorvan_docs_dir(c.self, buf, sizeof buf)) << c.self;
        }
    }
    // The kernel path needs 21 bytes with its terminator, so a buffer of 8 must give false, not a
    // cut path.
    char small[8];
    EXPECT_FALSE(sorvan_kernel_path("/opt/suite/bin/sorvan", nullptr, small, sizeof small));
}

// Version text ending at 100, check box starting at 203: h = 20; band i
// from 100 + 20 i - 10, twenty high; the hot area is bands 1 to 4.
TEST(SorvanBands, GeometryAndHitTest)
{
    dlg_rect version = {15, 80, 315, 100}, check = {15, 203, 210, 220};
    for (int i = 1; i <= 5; i++) {
        dlg_rect b = sorvan_band(version, check, i);
        EXPECT_EQ(b.top, 100 + 20 * i - 10) << i;
        EXPECT_EQ(b.bottom, b.top + 20) << i;
        EXPECT_EQ(b.left, 15);
        EXPECT_EQ(b.right, 315);
    }
    // Top and left edges belong to a band, bottom and right edges do not: y 129 is still band 1
    // and 130 is band 2, x 314 hits and 315 misses. Row 190 opens band 5, which has a rectangle
    // but answers 0.
    struct Hit {
        int x, y, band;
    } hits[] = {
        {100, 110, 1}, {100, 129, 1}, {100, 130, 2}, {100, 150, 3}, {100, 189, 4},
        {100, 109, 0}, {100, 190, 0}, {14, 120, 0}, {315, 120, 0}, {314, 120, 1},
    };
    for (const Hit &h : hits)
        EXPECT_EQ(sorvan_band_at(version, check, h.x, h.y), h.band) << h.x << "," << h.y;
}

} // namespace
