// The signal, driver and type routines of the foreign interface on records
// made here: the words the force and noforce commands get, the collecting
// rule of the driving-signals query, the driver queries past their old
// buffers, the driven value, the tick routines and the value text round
// trips. The kernel's force, noforce and drivers commands are stand-ins.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/commands/command_table.h"
#include "kernel/commands/drivers_collect.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/value_text.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/fli_internal.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/vl_ports.h"
#include "shared/base/type_desc.h"
#include "shared/text/radix.h"

extern "C" {
int tvr_ForceSignal(signal_rec *, const char *, long, int, long, long);
int tvr_ReleaseSignal(signal_rec *);
signal_rec **tvr_GetDrivingSignals(const char *);
char *tvr_GetDriverValues(signal_rec *, unsigned *);
char **tvr_GetDriverNames(signal_rec *, unsigned *);
long tvr_GetDrivenValue(signal_rec *);
long tvr_GetSignalValue(signal_rec *);
void *tvr_GetArraySignalValue(signal_rec *, void *);
char *tvr_GetSignalNameIndirect(signal_rec *, char *, int);
int tvr_TickLength(type_desc *);
int tvr_TickDir(type_desc *);
type_desc *tvr_CreateScalarType(int, int);
type_desc *tvr_CreateArrayType(int, int, type_desc *);
type_desc *tvr_CreateEnumType(int, int, char **);
type_desc *tvr_CreateRealType(void);
const char *tvr_Image(const void *, type_desc *);
int tvr_ScanValue(void *, type_desc *, const char *);
void tvr_TarokFree(void *);
}

namespace {

// A region and a signal node under it, as elaboration lays them down.
struct SignalFixture {
    hier_rec *region;
    hier_desc desc{};
    hier_rec node{};
    type_desc logic{};
    uint8_t value = 0, driving = 0;
    signal_rec s{};

    explicit SignalFixture(const char *name)
    {
        region = hier_new_architecture("top", nullptr);
        hier_rec *root = hier_new_root("/", nullptr);
        hier_link_child(root, region, 0);
        root_region = root;
        desc.kind_type = 1100;
        desc.name = name;
        node.desc = &desc;
        node.parent = region;
        node.first_child = &s;
        logic.kind = TD_ENUM;
        logic.size = 1;
        logic.direction = 1;
        logic.right.w.lo = 8;
        s.hier_node = &node;
        s.type = &logic;
        s.value = &value;
        s.driving_value = &driving;
    }
    ~SignalFixture() { root_region = nullptr; }
};

std::vector<std::string> seen_words;

int standin_command(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    seen_words.assign(argv, argv + argc);
    return TCL_OK;
}

struct KernelInterp {
    Tcl_Interp *saved = kernel_interp;
    KernelInterp() { kernel_interp = Tcl_CreateInterp(); }
    ~KernelInterp()
    {
        Tcl_DeleteInterp(kernel_interp);
        kernel_interp = saved;
    }
};

// The force command gets the words, never a text parsed again: a name
// with brackets, braces and blanks stays one word and runs nothing.
TEST(FliSignals, ForceAndReleaseHandTheirWordsToTheCommands)
{
    KernelInterp interp;
    SignalFixture f("\\a [exit] {b}\\");
    kernel_command_enable("tvr_force", standin_command);
    kernel_command_enable("tvr_noforce", standin_command);
    const std::string name = "/top/\\a [exit] {b}\\";
    struct Case {
        int type;
        long delay, cancel, repeat;
        std::vector<std::string> words;
    } cases[] = {
        {0, -1, -1, -1, {"force", name, "1"}},
        {1, 5, -1, -1, {"force", "-deposit", name, "1", "5"}},
        {2, -1, 0, -1, {"force", "-drive", "-cancel", "0", name, "1"}},
        {3, 0, 10, 20, {"force", "-freeze", "-cancel", "10", "-repeat", "20", name, "1", "0"}},
    };
    for (const Case &c : cases) {
        seen_words.clear();
        EXPECT_EQ(tvr_ForceSignal(&f.s, "1", c.delay, c.type, c.cancel, c.repeat), 1) << c.type;
        EXPECT_EQ(seen_words, c.words) << c.type;
    }
    seen_words.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(tvr_ForceSignal(&f.s, "1", -1, 4, -1, -1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: Invalid force type passed to tvr_ForceSignal()\n");
    EXPECT_TRUE(seen_words.empty());
    EXPECT_EQ(tvr_ReleaseSignal(&f.s), 1);
    EXPECT_EQ(seen_words, (std::vector<std::string>{"noforce", name}));
    kernel_command_enable("tvr_force", nullptr);
    kernel_command_enable("tvr_noforce", nullptr);
}

// The driving-signals query keeps what the drivers walk visits when it has
// drivers or a deposited, forced or frozen value; the array grows.
std::vector<signal_rec> walk_signals;

int standin_drivers(ClientData, Tcl_Interp *, int, const char **)
{
    for (signal_rec &s : walk_signals)
        driver_array_push(&s);
    return TCL_OK;
}

TEST(FliSignals, DrivingSignalsCollectWhatTheWalkVisits)
{
    KernelInterp interp;
    kernel_command_enable("tvr_drivers", standin_drivers);
    driver_rec driver{};
    walk_signals.assign(40, signal_rec{});
    std::vector<signal_rec *> expected;
    for (size_t i = 0; i < walk_signals.size(); i++) {
        signal_rec &s = walk_signals[i];
        switch (i % 4) {
        case 0: s.drivers = &driver; break;
        case 1: s.update_mode = UPDATE_DEPOSITED; break;
        case 2: s.update_mode = UPDATE_FROZEN; break;
        default: break;    // neither: left out
        }
        if (i % 4 != 3)
            expected.push_back(&s);
    }
    signal_rec **found = tvr_GetDrivingSignals("/top/s");
    ASSERT_NE(found, nullptr);
    size_t n = 0;
    while (found[n])
        n++;
    EXPECT_EQ(std::vector<signal_rec *>(found, found + n), expected);
    tvr_TarokFree(found);
    // Nothing found: null; a failing command: its lines and null.
    walk_signals.assign(3, signal_rec{});
    EXPECT_EQ(tvr_GetDrivingSignals("/top/s"), nullptr);
    kernel_command_enable("tvr_drivers", nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(tvr_GetDrivingSignals("/top/s"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: Bad signal name passed to tvr_GetDrivingSignals()\n"
              "ERROR: tvr_drivers: the command is not built\n");
    EXPECT_EQ(driver_array_push_hook, nullptr);
}

// Driver values and names: a deposited value first ("FORCED"), then the
// drivers newest first; more than 512 values fit.
TEST(FliSignals, DriverValuesAndNamesPastTheOldBuffers)
{
    SignalFixture f("s");
    std::vector<driver_rec> drivers(600);
    std::vector<uint8_t> values(drivers.size());
    for (size_t i = 0; i < drivers.size(); i++) {
        values[i] = (uint8_t)(i % 9);
        drivers[i].driving_value = &values[i];
        drivers[i].next = i + 1 < drivers.size() ? &drivers[i + 1] : nullptr;
    }
    f.s.drivers = &drivers[0];
    f.driving = 3;
    f.s.update_mode = UPDATE_DEPOSITED;
    unsigned count = 0;
    char *v = tvr_GetDriverValues(&f.s, &count);
    ASSERT_EQ(count, 601u);
    EXPECT_EQ(v[0], 3);
    for (unsigned i = 0; i < 600; i++)
        ASSERT_EQ(v[i + 1], (char)(i % 9)) << i;
    drivers[2].next = nullptr;
    char **names = tvr_GetDriverNames(&f.s, &count);
    ASSERT_EQ(count, 4u);
    EXPECT_STREQ(names[0], "FORCED");
    EXPECT_EQ(names[4], nullptr);
    f.s.update_mode = UPDATE_NORMAL;
    names = tvr_GetDriverNames(&f.s, &count);
    EXPECT_EQ(count, 3u);
    // Arrays and other kinds are refused.
    type_desc integer{};
    integer.kind = TD_INTEGER;
    integer.size = 4;
    f.s.type = &integer;
    testing::internal::CaptureStdout();
    tvr_GetDriverValues(&f.s, &count);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: tvr_GetDriverValues(): Only STD_LOGIC type supported\n");
}

// The driven value resolves the drivers of processes inside the region.
TEST(FliSignals, DrivenValueResolvesTheRegionsDrivers)
{
    SignalFixture f("s");
    hier_rec *inner = hier_new_block("inner", nullptr);
    hier_link_child(f.region, inner, 0);
    hier_rec *outside = hier_new_block("outside", nullptr);
    process_rec in{}, other{}, kernel_own{};
    in.name = "p";
    in.region = inner;
    other.name = "q";
    other.region = outside;
    kernel_own.name = "<foreign_architecture>";
    kernel_own.region = f.region;
    struct Case {
        const char *what;
        std::vector<uint8_t> values;    // of drivers owned by p, in order
        uint8_t far;                    // a driver of q outside, and one of the kernel's
        long expected;
    } cases[] = {
        {"'0' and '1': X", {2, 3}, 3, 1},
        {"'0' and 'Z': '0'", {2, 4}, 3, 2},
        {"none inside: U", {}, 3, 0},
    };
    for (const Case &c : cases) {
        std::vector<uint8_t> vals = c.values;
        vals.push_back(c.far);
        vals.push_back(c.far);
        std::vector<driver_rec> d(vals.size());
        for (size_t i = 0; i < d.size(); i++) {
            d[i].driving_value = &vals[i];
            d[i].owner = i < c.values.size() ? &in : i == c.values.size() ? &other : &kernel_own;
            d[i].next = i + 1 < d.size() ? &d[i + 1] : nullptr;
        }
        f.s.drivers = &d[0];
        EXPECT_EQ(tvr_GetDrivenValue(&f.s), c.expected) << c.what;
    }
}

// Names with index suffixes are cut, never written past the buffer.
TEST(FliSignals, IndirectNamesStayInTheirBuffer)
{
    SignalFixture f("a_rather_long_name");
    for (int length : {1, 3, 8, 19, 64}) {
        std::string buffer(80, '#');
        tvr_GetSignalNameIndirect(&f.s, buffer.data(), length);
        std::string expected = std::string("a_rather_long_name").substr(0, (size_t)length - 1);
        EXPECT_STREQ(buffer.c_str(), expected.c_str()) << length;
        EXPECT_EQ(buffer[(size_t)length], '#') << length;
    }
}

// Tick routines and value text: every created kind, and the kernel's own
// image text read back by the scanner.
TEST(FliSignals, TypesAndValueTextRoundTrips)
{
    type_desc *down = tvr_CreateScalarType(7, 0);
    EXPECT_EQ(tvr_TickLength(down), 8);
    EXPECT_EQ(tvr_TickDir(down), -1);
    type_desc *real = tvr_CreateRealType();
    EXPECT_EQ(tvr_TickLength(real), 0);
    type_desc empty = *tvr_CreateScalarType(0, 1);
    empty.left.w.lo = 1;
    empty.right.w.lo = 0;
    EXPECT_EQ(tvr_TickLength(&empty), 0);
    char a[] = "'0'", b[] = "'1'", c[] = "RED";
    char *lits[] = {a, b, c};
    type_desc *e = tvr_CreateEnumType(1, 3, lits);
    char *bits[] = {a, b};
    type_desc *arr = tvr_CreateArrayType(0, 3, tvr_CreateEnumType(1, 2, bits));
    type_desc *ints = tvr_CreateScalarType(-100, 100);
    struct Case {
        type_desc *type;
        const char *text;
    } cases[] = {{ints, "-42"}, {e, "RED"}, {e, "'1'"}, {real, "2.5"}, {arr, "\"0110\""}};
    for (const Case &k : cases) {
        uint8_t value[16] = {}, again[16] = {};
        ASSERT_EQ(tvr_ScanValue(value, k.type, k.text), 0) << k.text;
        std::string image = tvr_Image(value, k.type);
        EXPECT_EQ(image, fli_value_image(value, k.type, RADIX_SYMBOLIC, 0)) << k.text;
        ASSERT_EQ(tvr_ScanValue(again, k.type, image.c_str()), 0) << image;
        EXPECT_EQ(memcmp(value, again, sizeof value), 0) << image;
    }
    int32_t kept = 5;
    EXPECT_EQ(tvr_ScanValue(&kept, ints, "nonsense"), 1);
    EXPECT_EQ(kept, 5);
    std::string longer(1024, '1');
    EXPECT_EQ(tvr_ScanValue(&kept, ints, longer.c_str()), 1);
    EXPECT_EQ(kept, 5);
}

// A time signal reads as 0 through the scalar read, its 8 bytes whole.
TEST(FliSignals, TimeSignalValue)
{
    SignalFixture f("t");
    type_desc time{};
    time.kind = TD_TIME;
    time.size = 8;
    int64_t value = 0x123456789LL;
    f.s.type = &time;
    f.s.value = &value;
    EXPECT_EQ(tvr_GetSignalValue(&f.s), 0);
    int64_t copy = 0;
    tvr_GetArraySignalValue(&f.s, &copy);
    EXPECT_EQ(copy, value);
}

}  // namespace

extern "C" void tvr_ConnectVerilogPort(void *, signal_rec *);

namespace {

// A VHDL signal joined to a Verilog module port: the port's direction
// becomes the signal's port mode, a vector port refuses a scalar signal,
// and a null handle or signal is refused with its line.
TEST(FliSignals, VerilogPortConnectionSetsThePortMode)
{
    fli_bind();
    struct {
        uint32_t type_word, direction;
        uint32_t width;
        int mode;
        const char *message;
    } rows[] = {
        {35, VL_PORT_INPUT, 1, 1, ""},
        {35, VL_PORT_OUTPUT, 1, 2, ""},
        {35, VL_PORT_INOUT, 1, 3, ""},
        {35 | (256u << 16), VL_PORT_INPUT, 4, 0, "Cannot connect scalar VHDL signal to vector Verilog port 'p'."},
    };
    for (const auto &row : rows) {
        SignalFixture f("s");
        vl_port_decl decl{row.type_word, row.direction, 1, "p"};
        vl_port_rec port{};
        port.decl = &decl;
        port.width = row.width;
        // The port as the access routines hand it out.
        hier_desc d{};
        d.kind_type = row.type_word | (row.width > 1 ? 0u : (uint32_t)ACC_SCALAR_PORT << 16);
        d.name = "p";
        acc_port_rec handle{};
        handle.head.desc = reinterpret_cast<acc_object_rec *>(&d);
        handle.port = &port;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        tvr_ConnectVerilogPort(&handle, &f.s);
        std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(f.s.port_mode, row.mode) << row.direction;
        if (*row.message)
            EXPECT_NE(out.find(row.message), std::string::npos) << out;
        else
            EXPECT_EQ(out, "");
    }
    SignalFixture f("s");
    vl_port_rec port{};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    tvr_ConnectVerilogPort(nullptr, &f.s);
    tvr_ConnectVerilogPort(&port, nullptr);
    std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "ERROR: NULL handle passed to tvr_ConnectVerilogPort()\n"
                   "ERROR: NULL handle passed to tvr_ConnectVerilogPort()\n");
}

}  // namespace
