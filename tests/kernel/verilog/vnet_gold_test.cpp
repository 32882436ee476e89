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
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shared/vreg/vl_strength.h"

namespace {

std::vector<std::vector<std::string>> read_rows(const char *name)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/vnet/" + name);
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

}  // namespace
