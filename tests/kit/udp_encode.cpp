// UDP and truth-row encoders of the test kit.
#include "udp_encode.h"

#include <cctype>

namespace {

// Sets of level codes 0..3 (0, 1, z, x) and, for sequential positions, of
// edge codes 4..9 as bit masks.
constexpr uint32_t L0 = 1u << 0, L1 = 1u << 1, LZ = 1u << 2, LX = 1u << 3;

// Values accepted by a level symbol; 0 for an unknown one.
uint32_t level_values(char c)
{
    switch (c) {
    case '0': return L0;
    case '1': return L1;
    case 'x': case 'X': return LZ | LX;
    case '?': return L0 | L1 | LZ | LX;
    case 'b': case 'B': return L0 | L1;
    default: return 0;
    }
}

// Edge codes 4..9 from a set of start values to a set of end values.
uint32_t edge_codes(uint32_t from, uint32_t to)
{
    uint32_t e = 0;
    auto has = [](uint32_t set, uint32_t v) { return (set & v) != 0; };
    if (has(from, L0) && has(to, L1)) e |= 1u << 4;
    if (has(from, L1) && has(to, L0)) e |= 1u << 5;
    if (has(from, L0) && has(to, LX)) e |= 1u << 6;
    if (has(from, LX) && has(to, L1)) e |= 1u << 7;
    if (has(from, L1) && has(to, LX)) e |= 1u << 8;
    if (has(from, LX) && has(to, L0)) e |= 1u << 9;
    return e;
}

// A level in a sequential position also matches the edges that end in it.
uint32_t seq_level(uint32_t values) { return values | edge_codes(L0 | L1 | LX, values); }

struct parsed_row {
    std::vector<uint32_t> accept;   // per position (sequential: state first)
    int out;                        // 0, 1, 2 x, 3 keep
    bool edge;
};

bool parse_inputs(const std::string &field, bool sequential, std::vector<uint32_t> *out, bool *edge,
                  std::string *error)
{
    *edge = false;
    for (size_t i = 0; i < field.size(); i++) {
        char c = field[i];
        if (isspace((unsigned char)c))
            continue;
        uint32_t e = 0;
        if (c == '(') {
            if (i + 3 >= field.size() || field[i + 3] != ')') {
                *error = "bad edge in \"" + field + "\"";
                return false;
            }
            uint32_t a = level_values(field[i + 1]), b = level_values(field[i + 2]);
            if (!a || !b) {
                *error = "bad edge in \"" + field + "\"";
                return false;
            }
            e = edge_codes(a, b);
            i += 3;
        } else if (c == 'r' || c == 'R') {
            e = edge_codes(L0, L1);
        } else if (c == 'f' || c == 'F') {
            e = edge_codes(L1, L0);
        } else if (c == 'p' || c == 'P') {
            e = edge_codes(L0, L1) | edge_codes(L0, LX) | edge_codes(LX, L1);
        } else if (c == 'n' || c == 'N') {
            e = edge_codes(L1, L0) | edge_codes(L1, LX) | edge_codes(LX, L0);
        } else if (c == '*') {
            e = edge_codes(L0 | L1 | LX, L0 | L1 | LX);
        } else {
            uint32_t v = level_values(c);
            if (!v) {
                *error = std::string("bad symbol '") + c + "'";
                return false;
            }
            out->push_back(sequential ? seq_level(v) : v);
            continue;
        }
        if (!sequential) {
            *error = "edge in a combinational row";
            return false;
        }
        if (*edge) {
            *error = "two edges in one row";
            return false;
        }
        *edge = true;
        out->push_back(e);
    }
    return true;
}

std::string trim(const std::string &s)
{
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<std::string> split(const std::string &s, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

}  // namespace

bool kit_udp_encode(const char *text, unsigned inputs, bool sequential, std::vector<uint32_t> *words,
                    uint32_t *row_count, std::string *error)
{
    std::vector<parsed_row> level_rows, edge_rows;
    for (const std::string &raw : split(text, ';')) {
        std::string r = trim(raw);
        if (r.empty())
            continue;
        auto fields = split(r, ':');
        if (fields.size() != (sequential ? 3u : 2u)) {
            *error = "wrong number of fields in \"" + r + "\"";
            return false;
        }
        parsed_row row;
        if (!parse_inputs(fields[0], sequential, &row.accept, &row.edge, error))
            return false;
        if (row.accept.size() != inputs) {
            *error = "wrong number of inputs in \"" + r + "\"";
            return false;
        }
        if (sequential) {
            std::string st = trim(fields[1]);
            uint32_t v = st.size() == 1 ? level_values(st[0]) : 0;
            if (!v) {
                *error = "bad state in \"" + r + "\"";
                return false;
            }
            row.accept.insert(row.accept.begin(), v);
        }
        std::string out = trim(fields.back());
        if (out == "0") row.out = 0;
        else if (out == "1") row.out = 1;
        else if (out == "x" || out == "X") row.out = 2;
        else if (out == "-" && sequential) row.out = 3;
        else {
            *error = "bad output in \"" + r + "\"";
            return false;
        }
        (row.edge ? edge_rows : level_rows).push_back(row);
    }
    std::vector<parsed_row> rows = level_rows;
    rows.insert(rows.end(), edge_rows.begin(), edge_rows.end());
    unsigned positions = sequential ? inputs + 1 : inputs;
    unsigned codes = sequential ? 10 : 4;
    unsigned stride = positions * codes + (sequential ? 3 : 2);
    uint32_t blocks = (uint32_t)((rows.size() + 31) / 32);
    words->assign((size_t)blocks * stride, 0);
    for (size_t r = 0; r < rows.size(); r++) {
        uint32_t *b = words->data() + (r / 32) * stride;
        uint32_t bit = 1u << (r % 32);
        for (unsigned p = 0; p < positions; p++)
            for (unsigned c = 0; c < codes; c++)
                if (rows[r].accept[p] & (1u << c))
                    b[p * codes + c] |= bit;
        uint32_t *out = b + positions * codes;
        if (sequential) {
            if (rows[r].out == 3) out[0] |= bit;
            if (rows[r].out == 0) out[1] |= bit;
            if (rows[r].out == 1) out[2] |= bit;
        } else {
            if (rows[r].out == 0) out[0] |= bit;
            if (rows[r].out == 1) out[1] |= bit;
        }
    }
    *row_count = (uint32_t)rows.size();
    return true;
}

bool kit_truth_encode(const char *text, unsigned inputs, std::vector<uint32_t> *words, std::string *error)
{
    struct trow {
        std::vector<uint32_t> accept;   // bit 0 X class, 1 the 0 class, 2 the 1 class
        bool out;
    };
    std::vector<trow> rows;
    for (const std::string &raw : split(text, ';')) {
        std::string r = trim(raw);
        if (r.empty())
            continue;
        auto fields = split(r, ':');
        std::string out = fields.size() == 2 ? trim(fields[1]) : "";
        if (out != "0" && out != "1") {
            *error = "bad row \"" + r + "\"";
            return false;
        }
        trow t;
        t.out = out == "1";
        for (char c : fields[0]) {
            switch (c) {
            case '0': t.accept.push_back(2); break;
            case '1': t.accept.push_back(4); break;
            case 'X': case 'x': t.accept.push_back(1); break;
            case '-': t.accept.push_back(7); break;
            case ' ': case '\t': break;
            default:
                *error = std::string("bad symbol '") + c + "'";
                return false;
            }
        }
        if (t.accept.size() != inputs) {
            *error = "wrong number of inputs in \"" + r + "\"";
            return false;
        }
        rows.push_back(t);
    }
    uint32_t blocks = (uint32_t)((rows.size() + 31) / 32), stride = 3 * inputs + 1;
    words->assign(3 + (size_t)blocks * stride, 0);
    (*words)[0] = blocks;
    (*words)[1] = inputs;
    (*words)[2] = blocks * stride;
    for (size_t r = 0; r < rows.size(); r++) {
        uint32_t *b = words->data() + 3 + (r / 32) * stride;
        uint32_t bit = 1u << (r % 32);
        for (unsigned i = 0; i < inputs; i++)
            for (unsigned c = 0; c < 3; c++)
                if (rows[r].accept[i] & (1u << c))
                    b[3 * i + c] |= bit;
        if (rows[r].out)
            b[3 * inputs] |= bit;
    }
    return true;
}
