// The printing library loaded by the test engine's driver: answers and
// messages of the state machine, the PostScript it writes, and pages
// rendered through Ghostscript and checked by sampled pixels.
#include "dt_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tvrtest::slurp;
using tvrtest::spit;

namespace {

struct print_run {
    int         status;
    std::string answers;
    std::string messages;
    std::string ps;
};

struct print_env {
    tvrtest::TempDir tmp{"dt_print"};
    std::string      dir = tmp.str() + "/";

    print_run run(const std::string &script, const std::string &printer = "dpi=72") const
    {
        spit(dir + "script", script);
        std::string ps = dir + "out.ps", log = dir + "messages";
        unlink(log.c_str());
        dttest::child_result c = dttest::in_child([&] {
            std::string p = "TVR_PRINTER=" + printer + ",file=" + ps;
            std::string m = "TVR_MESSAGE_LOG=" + log;
            putenv(p.data());
            putenv(m.data());
            execl(TMOLPRINT_DRIVER, TMOLPRINT_DRIVER, TMOLPRINT_LIB, (dir + "script").c_str(),
                  (char *)nullptr);
            exit(97);
        });
        return {c.status, c.out, slurp(log), slurp(ps)};
    }
};

int count_of(const std::string &text, const std::string &what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

// One page rendered to a grey map.
struct grey_page {
    int                        width = 0, height = 0;
    std::vector<unsigned char> pixels;
    bool dark(int x, int y) const  // near (x, y), one pixel either way
    {
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
                int px = x + dx, py = y + dy;
                if (px >= 0 && py >= 0 && px < width && py < height &&
                    pixels[(size_t)py * width + px] < 128)
                    return true;
            }
        return false;
    }
    bool any_dark(int x0, int y0, int x1, int y1) const
    {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
                if (pixels[(size_t)y * width + x] < 128)
                    return true;
        return false;
    }
};

bool read_pgm(const std::string &path, grey_page &page)
{
    std::string data = slurp(path);
    size_t at = 0;
    auto token = [&] {
        while (at < data.size()) {
            if (data[at] == '#')
                while (at < data.size() && data[at] != '\n')
                    at++;
            else if (isspace((unsigned char)data[at]))
                at++;
            else
                break;
        }
        size_t start = at;
        while (at < data.size() && !isspace((unsigned char)data[at]))
            at++;
        return data.substr(start, at - start);
    };
    if (token() != "P5")
        return false;
    page.width = atoi(token().c_str());
    page.height = atoi(token().c_str());
    token();
    at++;
    if (data.size() - at < (size_t)page.width * page.height)
        return false;
    page.pixels.assign(data.begin() + at, data.begin() + at + (size_t)page.width * page.height);
    return true;
}

}  // namespace

TEST(Tmolprint, StateMachineAnswersAndMessages)
{
    print_env e;
    print_run r = e.run("libmain\nwep\nstart\npage\nend\nline 0 0 1 1\nopen\nopen\nstart\npage\n"
                        "end\nend\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.answers, "UPLoadInitialize 257\nlibmain 1\nwep 1\nstart false\npage false\n"
                         "end false\nline false\nopen true 552 714\nopen false nil nil\n"
                         "start true\npage true\nend true\nend false\n");
    EXPECT_EQ(r.messages,
              "[Graphics failure] The printer has not been properly initialised.\\nPrinting abandoned\n"
              "[Graphics failure] Printer context not initialised\n"
              "[Graphics failure] Printer context not initialised\n"
              "[Graphics failure] The printer has not been properly initialised.\\nPrinting abandoned\n"
              "[Graphics failure] The printer context has not been properly\\nclosed by the last "
              "program.\\nPrinting abandoned\n"
              "[Graphics failure] Printer context not initialised\n");
    EXPECT_EQ(count_of(r.ps, "%%Page: "), 2);
    EXPECT_NE(r.ps.find("%%Title: Tremola Display\n"), std::string::npos);
    EXPECT_NE(r.ps.find("%%Trailer\n%%Pages: 2\n%%EOF\n"), std::string::npos);

    r = e.run("open\n", "fail");
    EXPECT_EQ(r.answers, "UPLoadInitialize 257\nopen 0 nil nil\n");
    EXPECT_EQ(r.messages, "[Printer Error] PrintDLG(PD_RETURNDC) failed\n");
    r = e.run("open\nstart\nopen\n", "nostart");
    EXPECT_EQ(r.answers, "UPLoadInitialize 257\nopen true 2296 2970\nstart nil\nopen false nil nil\n");
    EXPECT_EQ(r.messages.substr(0, 59), "[Graphics failure] Printer Error: Can't start the document\n");
    r = e.run("open\nstart\nend\nopen\n", "nodelete");
    EXPECT_EQ(r.answers, "UPLoadInitialize 257\nopen true 2296 2970\nstart true\nend nil\n"
                         "open false nil nil\n");
    EXPECT_NE(r.messages.find("[Graphics failure] Can't delete device context\n"), std::string::npos);
}

TEST(Tmolprint, DrawingCallsWrite)
{
    print_env e;
    print_run r = e.run("open\nstart\n"
                        "gc 0 0 0 0 110 0 0\n"
                        "line 1 2 3 4\n"
                        "poly 5 5 1 1 10 10\n"
                        "longstring 0 0 5000\n"
                        "poly 0 0 9 0 1 1 2 2\n"
                        "gc 7 8 9 10 0 3 4\n"
                        "rect 1 1 10 10\n"
                        "end\n");
    EXPECT_EQ(r.answers, "UPLoadInitialize 257\nopen true 552 714\nstart true\nline true\npoly true\n"
                         "longstring true\npoly false\nrect true\nend true\n");
    // A zero clip adds no region of its own: only the page clip is selected.
    size_t line = r.ps.find("newpath 31 41 moveto 33 43 lineto stroke\n");
    ASSERT_NE(line, std::string::npos) << r.ps;
    const std::string page_clip = "initclip 29 38 554 716 rectclip\n";
    EXPECT_EQ(r.ps.substr(line - page_clip.size(), page_clip.size()), page_clip);
    // A closed polyline of one point: a move and a line to the same point.
    EXPECT_EQ(count_of(r.ps, "newpath 45 54 moveto 45 54 lineto stroke\n"), 1);
    // The string is cut to 4095 characters.
    EXPECT_EQ(count_of(r.ps, "(" + std::string(4095, 'W') + ")"), 1);
    EXPECT_EQ(count_of(r.ps, std::string(4096, 'W')), 0);
    // The count beyond the array draws what is there and is refused.
    EXPECT_NE(r.ps.find("newpath 31 40 moveto 32 41 lineto stroke\n"), std::string::npos);
    EXPECT_NE(r.messages.find("[Graphics failure] The polyline has fewer points than its count\n"),
              std::string::npos);
    // The clip of the graphics context, and the rectangle moved by its translation.
    EXPECT_NE(r.ps.find("initclip 7 8 9 10 rectclip\nnewpath 34 44 moveto 43 44 lineto"),
              std::string::npos)
        << r.ps;
}

TEST(Tmolprint, RenderedPagesThroughGhostscript)
{
    if (system("gs --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "Ghostscript (gs) is not installed";
    print_env e;
    // 612 x 792 points at 72 dots per inch: one device unit is one pixel;
    // margins 30 and 39.
    print_run r = e.run("open\nstart\n"
                        "title Layout of top\n"
                        "gc 0 0 0 0 112 0 0\n"
                        "rect 0 0 552 714\n"
                        "line -20 -20 -5 -5\n"
                        "gc 100 100 50 50 112 0 0\n"
                        "line 0 0 500 500\n"
                        "page\n"
                        "gc 0 0 0 0 112 0 0\n"
                        "line 0 300 552 300\n"
                        "end\n");
    ASSERT_EQ(r.status, 0) << r.answers;
    std::string cmd = "cd '" + e.dir + "' && gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=pgmraw -r72 "
                      "-o page%d.pgm out.ps > gs.log 2>&1";
    ASSERT_EQ(system(cmd.c_str()), 0) << slurp(e.dir + "gs.log");
    grey_page p1, p2, p3;
    ASSERT_TRUE(read_pgm(e.dir + "page1.pgm", p1));
    ASSERT_TRUE(read_pgm(e.dir + "page2.pgm", p2));
    EXPECT_FALSE(read_pgm(e.dir + "page3.pgm", p3));  // two pages
    ASSERT_EQ(p1.width, 612);
    ASSERT_EQ(p1.height, 792);
    // The border of the usable area, on the margins.
    EXPECT_TRUE(p1.dark(300, 39));
    EXPECT_TRUE(p1.dark(30, 400));
    EXPECT_TRUE(p1.dark(581, 400));
    EXPECT_TRUE(p1.dark(300, 752));
    EXPECT_FALSE(p1.any_dark(0, 100, 27, 700));      // left margin stays white
    EXPECT_FALSE(p1.any_dark(8, 17, 27, 36));        // the line outside the page clip is cut
    // The graphics context's clip (device 100..150): the diagonal shows
    // only inside it.
    EXPECT_TRUE(p1.dark(120, 129));
    EXPECT_FALSE(p1.any_dark(60, 65, 95, 108));
    EXPECT_FALSE(p1.any_dark(160, 165, 300, 313));
    // The title: above the drawing area, from x = 60, baseline at y = 30.
    EXPECT_TRUE(p1.any_dark(60, 22, 120, 30));
    EXPECT_FALSE(p1.any_dark(0, 0, 611, 15));
    EXPECT_FALSE(p1.any_dark(0, 22, 55, 30));
    // Page 2 holds its own line only.
    EXPECT_TRUE(p2.dark(300, 339));
    EXPECT_FALSE(p2.any_dark(100, 35, 500, 45));
}
