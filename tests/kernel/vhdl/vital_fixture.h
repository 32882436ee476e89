// Argument forms of the VITAL built-ins for the tests: std_logic arrays
// from value letters, result maps, delay arrays in ns, and tables from
// symbol text.
#pragma once
#include "vhdl_fixture.h"

#include <map>
#include <string>
#include <vector>

#include "kernel/vhdl/vital_common.h"

namespace vt {

// The code of a value letter "UX01ZWLH-".
inline uint8_t code(char c) { return (uint8_t)(strchr(vital_value_letters, c) - vital_value_letters); }
inline char letter(uint32_t v) { return vital_value_letters[vital_code(v)]; }

// An array argument: its descriptor and bytes.
struct arr {
    type_desc td{};
    std::vector<uint8_t> bytes;
    const uint8_t *data() const { return bytes.data(); }
    uint8_t *data() { return bytes.data(); }
};

// A std_logic_vector (0 to n - 1) of the letters (an empty text: a null
// array).
inline arr logic(const std::string &letters)
{
    arr a;
    int32_t n = (int32_t)letters.size();
    init_array_desc(&a.td, 0, 0, n - 1, 1, &vital_std_ulogic_td);
    for (char c : letters)
        a.bytes.push_back(code(c));
    a.bytes.push_back(0);
    return a;
}

// Times in ns (the tests run at the default 1 ns resolution).
inline arr delays(const std::vector<int64_t> &ns)
{
    arr a;
    init_array_desc(&a.td, 0, 0, (int32_t)ns.size() - 1, 1, &vital_time_td);
    a.bytes.resize(8 * ns.size() + 8);
    if (!ns.empty())
        memcpy(a.bytes.data(), ns.data(), 8 * ns.size());
    return a;
}

// A table from rows of symbol letters ("/\\PNrfpnRF^vEAD*X01-BZS"),
// encoded as VitalTableSymbolType positions, rows x width.
struct table {
    type_desc row{};
    type_desc td{};
    std::vector<uint8_t> bytes;
};
inline void make_table(table *t, const std::vector<std::string> &rows)
{
    int32_t w = rows.empty() ? 0 : (int32_t)rows[0].size();
    init_array_desc(&t->row, 0, 0, w - 1, 1, &vital_std_ulogic_td);
    init_array_desc(&t->td, 0, 0, (int32_t)rows.size() - 1, 1, &t->row);
    t->bytes.clear();
    for (auto &r : rows)
        for (char c : r)
            t->bytes.push_back((uint8_t)(strchr(vital_symbol_letters, c) - vital_symbol_letters));
    t->bytes.push_back(0);
}

// The letters of n value codes.
inline std::string letters(const uint8_t *v, int32_t n)
{
    std::string s;
    for (int32_t i = 0; i < n; i++)
        s += letter(v[i]);
    return s;
}

}  // namespace vt
