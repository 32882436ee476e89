#include "vital_encode.h"

#include <cstring>

static const char LETTERS[] = "/\\PNrfpnRF^vEAD*X01-BZS";
// The older order's letters by position (two positions have none).
static const char OLDER[] = "/\\PNrf??X01-BZpn";

bool kit_vital_symbols(const char *text, bool older, std::vector<uint8_t> *bytes, int *width, std::string *error)
{
    bytes->clear();
    *width = -1;
    int row = 0;
    for (const char *p = text;; p++) {
        if (*p == ';' || *p == ' ' || *p == '\n' || *p == '\0') {
            if (row) {
                if (*width >= 0 && row != *width) {
                    *error = "rows of different widths";
                    return false;
                }
                *width = row;
            }
            row = 0;
            if (!*p)
                break;
            continue;
        }
        const char *set = older ? OLDER : LETTERS;
        const char *at = *p == '?' ? nullptr : strchr(set, *p);
        if (!at) {
            *error = std::string("unknown symbol '") + *p + "'";
            return false;
        }
        bytes->push_back((uint8_t)(at - set));
        row++;
    }
    if (*width < 0)
        *width = 0;
    return true;
}

std::vector<uint32_t> kit_vital_times(const std::vector<int64_t> &ticks)
{
    std::vector<uint32_t> w;
    for (int64_t t : ticks) {
        w.push_back((uint32_t)t);
        w.push_back((uint32_t)((uint64_t)t >> 32));
    }
    return w;
}

std::vector<uint32_t> kit_vital_array_desc(int32_t left, int32_t right, int32_t direction, int32_t element_size,
                                           uint32_t element)
{
    int32_t low = direction == -1 ? right : left, high = direction == -1 ? left : right;
    int32_t length = high - low + 1 > 0 ? high - low + 1 : 0;
    auto sx = [](int32_t v) { return v < 0 ? 0xFFFFFFFFu : 0u; };
    return {1u | ((uint32_t)(uint16_t)direction << 16), (uint32_t)(length * element_size), (uint32_t)left, sx(left),
            (uint32_t)right, sx(right), (uint32_t)high, sx(high), (uint32_t)low, sx(low), 0, element};
}

std::vector<uint32_t> kit_vital_path(int kind, int64_t input_change_time, bool condition,
                                     const std::vector<int64_t> &delays)
{
    std::vector<uint32_t> w = kit_vital_times({input_change_time});
    if (kind == 0) {
        std::vector<uint32_t> d = kit_vital_times({delays.empty() ? 0 : delays[0]});
        w.insert(w.end(), d.begin(), d.end());
        w.push_back(condition ? 1u : 0u);
        w.push_back(0);
        return w;
    }
    w.push_back(condition ? 1u : 0u);
    w.push_back(0);
    size_t n = kind == 1 ? 2 : 6;
    std::vector<int64_t> all(n, 0);
    for (size_t i = 0; i < n && i < delays.size(); i++)
        all[i] = delays[i];
    std::vector<uint32_t> d = kit_vital_times(all);
    w.insert(w.end(), d.begin(), d.end());
    return w;
}

std::vector<uint32_t> kit_vital_glitch_data(void) { return std::vector<uint32_t>(5, 0); }
std::vector<uint32_t> kit_vital_timing_data(void) { return std::vector<uint32_t>(11, 0); }
std::vector<uint32_t> kit_vital_period_data(void) { return std::vector<uint32_t>(5, 0); }
