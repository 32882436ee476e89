// Net resolution and gate outputs against what Icarus Verilog printed for
// the same drivers (tests/kernel/verilog/gen/vnet_gold.py).
//
// Reviewed differences (rows this system resolves otherwise, on purpose):
//
// | case                                  | tool                      | here                              |
// |---------------------------------------|---------------------------|-----------------------------------|
// | trireg                                | refused (not in goldens)  | charge kept, decay to x           |
// | wand, triand, wor, trior off strong   | values and/or'ed, strong  | strengths decide as for a wire,   |
// |                                       |                           | ties to 0 (wand) or 1 (wor)       |
// | tri0/tri1: a ...H/...L range driver   | the driven value, 651/650 | x over both ranges (56X, 65X)     |
// | beside the opposite pull              |                           |                                   |
// | rnmos, rpmos, rcmos, rtran, rtranif   | strong passes as strong   | strength through the resistive map|
// | notif0/notif1 with x or z control     | StX                       | x with the one strength (L or H)  |
// | buf, not with a z input               | HiZ                       | StX (z reads as x)                |
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/verilog/vl_gate_eval.h"
#include "kernel/verilog/vl_gate_tables.h"
#include "shared/vreg/vl_strength.h"

namespace {

std::vector<std::vector<std::string>> read_rows(const char *name)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(TVR_VNET_DATA) + "/" + name);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        std::string w;
        while (words >> w)
            row.push_back(w);
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

vl_strength hex_byte(const std::string &s) { return (vl_strength)std::stoul(s, nullptr, 16); }

bool plain_strong(vl_strength b)
{
    return b == VL_STRENGTH_ST0 || b == VL_STRENGTH_ST1 || b == VL_STRENGTH_STX || b == VL_STRENGTH_HIZ;
}

// Rows of the reviewed differences above (the tool's text is not expected).
bool reviewed_difference(unsigned type, vl_strength a, vl_strength b)
{
    bool wired = type == VL_NET_WAND || type == VL_NET_TRIAND || type == VL_NET_WOR || type == VL_NET_TRIOR;
    if (wired)
        return !plain_strong(a) || !plain_strong(b);
    if (type == VL_NET_TRI0 || type == VL_NET_TRI1) {
        // x ranges reaching highz on one side: 0x1b, 0x1f (..H) and 0xc3, 0xe3 (..L) and their 0x7b-like kin
        vl_strength pull = type == VL_NET_TRI0 ? VL_STRENGTH_PU1 : VL_STRENGTH_PU0;
        auto half = [](vl_strength x) { return vl_value_of(x) == VL_VX && (vl_low_field(x) == 0 || vl_high_field(x) == 0 || vl_low_field(x) == 3 || vl_high_field(x) == 3); };
        return (a == pull && half(b)) || (b == pull && half(a));
    }
    return false;
}

TEST(VnetGold, TwoDriversOnEveryNetTypeResolveAsTheToolDoes)
{
    auto rows = read_rows("resolve.txt");
    ASSERT_GT(rows.size(), 5000u);
    int wrong = 0, compared = 0;
    for (const auto &r : rows) {
        ASSERT_EQ(r.size(), 4u);
        if (reviewed_difference((unsigned)std::stoul(r[0]), hex_byte(r[1]), hex_byte(r[2])))
            continue;
        compared++;
        vl_levels levels = {0, 0, 0, 0};
        vl_fold_byte(&levels, hex_byte(r[1]));
        vl_fold_byte(&levels, hex_byte(r[2]));
        std::string got = vl_strength_to_string(vl_resolve_levels((unsigned)std::stoul(r[0]), levels));
        if (got != r[3] && ++wrong < 20)
            ADD_FAILURE() << r[0] << " " << r[1] << " " << r[2] << ": tool " << r[3] << ", here " << got;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(compared, 3000);
}

struct gate_name {
    const char *name;
    unsigned kind;
};
const gate_name gate_names[] = {
    {"and", VL_GK_AND}, {"nand", VL_GK_NAND}, {"nor", VL_GK_NOR}, {"or", VL_GK_OR}, {"xor", VL_GK_XOR},
    {"xnor", VL_GK_XNOR}, {"bufif0", VL_GK_BUFIF0}, {"bufif1", VL_GK_BUFIF1}, {"notif0", VL_GK_NOTIF0},
    {"notif1", VL_GK_NOTIF1}, {"nmos", VL_GK_NMOS}, {"pmos", VL_GK_PMOS}, {"cmos", VL_GK_CMOS},
    {"rnmos", VL_GK_RNMOS}, {"rpmos", VL_GK_RPMOS}, {"rcmos", VL_GK_RCMOS}, {"pullup", VL_GK_PULLUP},
    {"pulldown", VL_GK_PULLDOWN}, {"rtran", VL_GK_RTRAN}, {"tran", VL_GK_TRAN}, {"rtranif0", VL_GK_RTRANIF0},
    {"rtranif1", VL_GK_RTRANIF1}, {"tranif0", VL_GK_TRANIF0}, {"tranif1", VL_GK_TRANIF1}, {"buf", VL_GK_BUF},
    {"not", VL_GK_NOT},
};

unsigned kind_of(const std::string &name)
{
    for (auto g : gate_names)
        if (name == g.name)
            return g.kind;
    ADD_FAILURE() << "no gate " << name;
    return VL_GK_AND;
}

bool resistive(unsigned k)
{
    return k == VL_GK_RNMOS || k == VL_GK_RPMOS || k == VL_GK_RCMOS || k == VL_GK_RTRAN || k == VL_GK_RTRANIF0 ||
           k == VL_GK_RTRANIF1;
}

// The output byte of a golden gate row: the gate's own output driver is
// strong (pull for pullup and pulldown); a switch's far side is otherwise
// undriven, so it carries what passes through.
vl_strength gate_output(unsigned kind, const std::vector<vl_strength> &in)
{
    vl_strength drive[4];
    unsigned level = kind == VL_GK_PULLUP || kind == VL_GK_PULLDOWN ? VL_PULL : VL_STRONG;
    vl_drive_bytes(level, level, drive);
    if (vl_gate_body_fn body = vl_gate_body(kind))
        return body(in.data(), (unsigned)in.size(), drive);
    unsigned control = vl_switch_control(kind, in.size() > 1 ? vl_value_of(in[1]) : (unsigned)VL_V1);
    vl_strength passed = vl_switch_pass(kind, in[0], control);
    // the net resolves the one byte that reaches it
    vl_levels l = {0, 0, 0, 0};
    vl_fold_byte(&l, passed);
    return vl_resolve_standard(&l);
}

TEST(VnetGold, GatesAndSwitchesGiveTheToolsOutputs)
{
    auto rows = read_rows("gates.txt");
    ASSERT_GT(rows.size(), 1000u);
    int wrong = 0, compared = 0;
    for (const auto &r : rows) {
        unsigned kind = kind_of(r[0]);
        std::vector<vl_strength> in;
        for (size_t i = 1; i + 1 < r.size(); i++)
            in.push_back(hex_byte(r[i]));
        // reviewed: resistive devices (the tool passes strong as strong), and
        // notif with an x or z control (the tool gives StX)
        if (resistive(kind))
            continue;
        if ((kind == VL_GK_NOTIF0 || kind == VL_GK_NOTIF1) && vl_value_of(in[1]) >= VL_VZ)
            continue;
        if ((kind == VL_GK_BUF || kind == VL_GK_NOT) && vl_value_of(in[0]) == VL_VZ)
            continue;
        compared++;
        std::string got = vl_strength_to_string(gate_output(kind, in));
        if (got != r.back() && ++wrong < 20) {
            std::string line;
            for (auto &w : r)
                line += w + " ";
            ADD_FAILURE() << line << ": here " << got;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(compared, 1000);
}

}  // namespace
