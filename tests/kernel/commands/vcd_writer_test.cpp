// The VCD writer's text rules that do not need a design: identifier codes,
// the shortening of vector values, timescale names, the element-type
// predicates and the connection checks of inout ports.
#include "kernel/commands/vcd_writer.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/transcript.h"
#include "shared/base/type_desc.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include <set>

namespace {

TEST(VcdText, IdentifierCodes)
{
    struct {
        uint32_t n;
        const char *code;
    } cases[] = {
        {0, "!"}, {1, "\""}, {93, "~"},
        {94, "!!"},            // the 95th identifier
        {95, "\"!"},           // the 96th
        {94 + 93, "~!"}, {94 + 94, "!\""},
        {94 + 94 * 94 - 1, "~~"}, {94 + 94 * 94, "!!!"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vcd_code(c.n), c.code) << c.n;
    // Past four characters the codes grow and never repeat.
    uint32_t four = 94u + 94u * 94u + 94u * 94u * 94u + 94u * 94u * 94u * 94u;
    EXPECT_EQ(vcd_code(four - 1), "~~~~");
    EXPECT_EQ(vcd_code(four), "!!!!!");
    std::set<std::string> seen;
    for (uint32_t n = four - 20000; n < four + 20000; n++)
        ASSERT_TRUE(seen.insert(vcd_code(n)).second) << n;
}

TEST(VcdText, VectorShortening)
{
    struct {
        const char *bits, *text;
    } cases[] = {
        {"0001", "1"}, {"00x1", "0x1"}, {"1000", "1000"}, {"xxxx", "x"}, {"0000", "0"},
        {"zzzz", "z"}, {"zz01", "z01"}, {"xx10", "x10"}, {"0x00", "0x00"}, {"1", "1"}, {"", "x"},
        {"1111", "1111"}, {"11", "11"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vcd_vector_text(c.bits), c.text) << c.bits;
}

TEST(VcdText, TimescaleNames)
{
    EXPECT_STREQ(vcd_timescale_name(0), "1fs");
    EXPECT_STREQ(vcd_timescale_name(3), "1ps");
    EXPECT_STREQ(vcd_timescale_name(7), "10ns");
    EXPECT_STREQ(vcd_timescale_name(17), "100s");
}

type_desc enum_type(const char *const *literals, int count)
{
    type_desc t{};
    t.kind = TD_ENUM;
    t.size = 1;
    t.left.w.lo = 0;
    t.right.w.lo = count - 1;
    t.element = (void *)literals;
    return t;
}

TEST(VcdText, ElementTypePredicates)
{
    static const char *const ulogic[] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};
    static const char *const x01z[] = {"'X'", "'0'", "'1'", "'Z'"};
    static const char *const bit[] = {"'0'", "'1'"};
    static const char *const boolean[] = {"false", "true"};
    type_desc sl = enum_type(ulogic, 9), sub = enum_type(ulogic, 4), other = enum_type(x01z, 4),
              b = enum_type(bit, 2), bl = enum_type(boolean, 2);
    EXPECT_TRUE(type_is_std_logic(&sl));
    EXPECT_TRUE(type_is_std_logic(&sub));       // at most nine, in order from 'U'
    EXPECT_FALSE(type_is_std_logic(&other));
    EXPECT_FALSE(type_is_std_logic(&b));
    EXPECT_TRUE(type_is_bit(&b));
    EXPECT_FALSE(type_is_bit(&bl));
    EXPECT_FALSE(type_is_bit(&sl));
}

// An inout port's connections in the extended dump of ports: a conversion
// function below or above the port, or a connected signal that is not
// std_logic, refuses the port with its transcript line; std_logic signals
// (elements of a std_logic_vector too) connected directly pass.
std::string captured;
int capture(const char *fmt, va_list ap)
{
    char text[512];
    int n = vsnprintf(text, sizeof text, fmt, ap);
    captured += text;
    return n;
}

TEST(VcdPorts, InoutConnectionChecks)
{
    static const char *const ulogic[] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};
    static const char *const bit[] = {"'0'", "'1'"};
    type_desc sl = enum_type(ulogic, 9), b = enum_type(bit, 2);
    type_desc slv{};
    slv.kind = TD_ARRAY;
    slv.element = &sl;
    hier_desc port_desc{}, other_desc{};
    port_desc.name = "io";
    other_desc.name = "s";
    hier_rec port_node{}, other_node{};
    port_node.desc = &port_desc;
    other_node.desc = &other_desc;
    int conversion_function = 0;
    struct row {
        const char *what;
        int below;           // the connection is below the port (else above)
        type_desc *other;    // the connected signal's type
        int converted;
        int ok;
        const char *line;
    };
    const row rows[] = {
        {"std_logic below", 1, &sl, 0, 1, ""},
        {"std_logic above", 0, &sl, 0, 1, ""},
        {"a vector's element", 1, &slv, 0, 1, ""},
        {"conversion below", 1, &sl, 1, 0, "ERROR: type conversion in connection to 'io' is not allowed\n"},
        {"conversion above", 0, &sl, 1, 0, "ERROR: type conversion in connection to 'io' is not allowed\n"},
        {"bit below", 1, &b, 0, 0, "ERROR: connected signal 's' must be type std_logic\n"},
        {"bit above", 0, &b, 0, 0, "ERROR: connected signal 's' must be type std_logic\n"},
    };
    transcript_hooks.vprintf = capture;
    for (const row &r : rows) {
        captured.clear();
        signal_rec port{}, other{};
        port.type = &sl;
        port.hier_node = &port_node;
        other.type = r.other;
        other.hier_node = &other_node;
        signal_connection c{};
        c.kind = CONNECTION_VHDL_PORT;
        c.conversion = r.converted ? &conversion_function : nullptr;
        if (r.below) {
            c.other = &other;
            port.port_sources = &c;
        } else {
            // The actual above lists the port among its sources.
            c.other = &port;
            other.port_sources = &c;
            port.upward = &other;
        }
        EXPECT_EQ(vcd_inout_connections_ok(&port_node, &port), r.ok) << r.what;
        EXPECT_EQ(captured, r.line) << r.what;
    }
    transcript_hooks_reset();
}

}  // namespace
