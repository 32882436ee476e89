// Writes and reads the same text file of numbered lines twice: through the
// textio built-ins (WRITE of an integer and a string, WRITELINE; READLINE,
// READ of the integer) and through plain fputs/fgets with a sscanf of the
// number. Prints lines per second for both and their ratios.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "kernel/core/composite.h"
#include "kernel/vhdl/textio.h"
#include "kernel/vhdl/user_file.h"

// Reports go to stderr, apart from the results on stdout. Only the format text is printed, without
// its arguments filled in.
int rt_report(int, const char *fmt, ...)
{
    fprintf(stderr, "report: %s\n", fmt ? fmt : "");
    return 0;
}

namespace {

using clock_type = std::chrono::steady_clock;
constexpr int LINES = 400000;
// The leading blank separates the number from the text, so reading the integer stops at its last
// digit.
const char payload[] = " the quick brown fox jumps over the lazy dog";

double seconds_since(clock_type::time_point t)
{
    return std::chrono::duration<double>(clock_type::now() - t).count();
}

type_desc character, text_element, payload_td, name_td;

// Opens a file with kind 0 for reading or 1 for writing. The shared name_td is rebuilt for each
// name with bounds 1 to its length, and main must have set up character and text_element before.
user_file_rec *open_file(const std::string &name, int kind)
{
    user_file_rec *f = nullptr;
    vhdl_file_create_desc(&f);
    init_array_desc(&name_td, 0, 1, (int32_t)name.size(), 1, &character);
    vhdl_file_open(f, &text_element, &name_td, name.data(), kind, nullptr);
    return f;
}

// Times the writing and the close but not the open, as plain_write does, so output still buffered
// at the end counts for both.
double builtin_write(const std::string &name)
{
    user_file_rec *f = open_file(name, 1);
    textio_line_rec *l = nullptr;
    auto t = clock_type::now();
    for (int i = 0; i < LINES; i++) {
        // Right-justified in 8 columns like the %8d of plain_write: 42 becomes six blanks and the
        // two digits.
        textio_write(TV_INTEGER, &l, i, TS_RIGHT, 8);
        textio_write_array(TV_STRING, &l, &payload_td, payload, TS_LEFT, 0);
        textio_writeline(f, &l);
    }
    vhdl_file_close(f);
    return seconds_since(t);
}

// Adds every number read to *sum, which main compares with the sum from plain_read. Clearing v for
// each line keeps an old number from being counted again.
double builtin_read(const std::string &name, long *sum)
{
    user_file_rec *f = open_file(name, 0);
    textio_line_rec *l = nullptr;
    auto t = clock_type::now();
    for (int i = 0; i < LINES; i++) {
        textio_readline(f, &l);
        int32_t v = 0;
        textio_read(TV_INTEGER, 0, &l, &v, nullptr);
        *sum += v;
    }
    // Frees the line still held after the last read.
    deallocate_array(l);
    vhdl_file_close(f);
    return seconds_since(t);
}

double plain_write(const std::string &name)
{
    FILE *f = fopen(name.c_str(), "w");
    char buf[128];
    auto t = clock_type::now();
    for (int i = 0; i < LINES; i++) {
        snprintf(buf, sizeof buf, "%8d%s\n", i, payload);
        fputs(buf, f);
    }
    fclose(f);
    return seconds_since(t);
}

double plain_read(const std::string &name, long *sum)
{
    FILE *f = fopen(name.c_str(), "r");
    char buf[4096];
    auto t = clock_type::now();
    // An early end of file also stops the loop; the missing numbers then show up as a different
    // sum.
    for (int i = 0; i < LINES && fgets(buf, sizeof buf, f); i++) {
        int v = 0;
        sscanf(buf, "%d", &v);
        *sum += v;
    }
    fclose(f);
    return seconds_since(t);
}

}  // namespace

int main()
{
    // The character type is a one-byte enumeration reaching up to 255, so it covers every byte
    // value. It is filled in before the array descriptors that refer to it.
    character.kind = TD_ENUM;
    character.size = 1;
    character.right.w.lo = character.high.w.lo = 255;
    textio_note_enum_desc(&character);
    init_array_desc(&text_element, 0, 1, 0, 1, &character);
    init_array_desc(&payload_td, 0, 1, (int32_t)strlen(payload), 1, &character);
    // A writable array, because mkdtemp replaces the six X characters in place.
    char dir[] = "/tmp/textio_benchXXXXXX";
    if (!mkdtemp(dir))
        return 1;
    std::string a = std::string(dir) + "/builtin.txt", b = std::string(dir) + "/plain.txt";
    long s1 = 0, s2 = 0;
    // Both writes come before the reads, which use the files they leave behind.
    double bw = builtin_write(a), pw = plain_write(b);
    double br = builtin_read(a, &s1), pr = plain_read(b, &s2);
    printf("textio lines: %d, files %s\n", LINES, s1 == s2 ? "agree" : "DIFFER");
    // Dividing the plain time by the built-in time gives the ratio of the two rates, so above 1
    // the built-ins are faster.
    printf("write  built-ins %10.0f lines/s  fputs %10.0f lines/s  ratio %.2f\n", LINES / bw,
           LINES / pw, pw / bw);
    printf("read   built-ins %10.0f lines/s  fgets %10.0f lines/s  ratio %.2f\n", LINES / br,
           LINES / pr, pr / br);
    // The files go first because rmdir removes only an empty directory.
    unlink(a.c_str());
    unlink(b.c_str());
    rmdir(dir);
    return s1 == s2 ? 0 : 1;
}
