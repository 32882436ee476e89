// Helpers of the vector tests: descriptors by hand, values from and to
// binary text (written here, independent of the code under test).
#pragma once
#include <cstring>
#include <string>
#include <vector>
#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

// A Verilog vector descriptor [left:right] of the kind.
inline type_desc vec_type(int left, int right, int kind = TD_REG)
{
    type_desc t;
    memset(&t, 0, sizeof t);
    t.kind = (int16_t)kind;
    t.direction = right < left ? -1 : 1;
    t.left.w.lo = left;
    t.right.w.lo = right;
    int hi = left > right ? left : right, lo = left > right ? right : left;
    t.high.w.lo = hi;
    t.low.w.lo = lo;
    int w = hi - lo + 1;
    td_set_width(&t, w);
    td_set_vector_flag(&t, w > 1 || left != 0);
    t.size = 8 * ((w + 31) / 32);
    return t;
}

inline type_desc reg_type(int w, bool is_signed = false)
{
    return vec_type(w - 1, 0, is_signed ? TD_REG_SIGNED : TD_REG);
}

inline type_desc real_type()
{
    type_desc t;
    memset(&t, 0, sizeof t);
    t.kind = TD_REAL;
    t.size = 8;
    return t;
}

// Storage of a value: pairs with room to spare, filled with a pattern so
// that unwritten pairs show.
struct vbuf {
    std::vector<vreg> p;
    explicit vbuf(int w, uint32_t fill = 0) : p((w + 31) / 32 + 2, vreg{fill, fill}) {}
    vreg *data() { return p.data(); }
    operator vreg *() { return p.data(); }
};

// Binary text (0 1 x z, most significant first) into pairs.
inline std::vector<vreg> from_bin(const std::string &s)
{
    size_t w = s.size();
    std::vector<vreg> v((w + 31) / 32 + 2, vreg{0, 0});
    for (size_t i = 0; i < w; i++) {
        char c = s[w - 1 - i];
        uint32_t bit = 1u << (i & 31);
        vreg &p = v[i >> 5];
        if (c == '1' || c == 'x' || c == 'X')
            p.val |= bit;
        if (c == 'x' || c == 'X' || c == 'z' || c == 'Z')
            p.unk |= bit;
    }
    return v;
}

inline std::string to_bin(const vreg *v, int w)
{
    std::string s;
    for (int i = w - 1; i >= 0; i--) {
        unsigned a = (v[i >> 5].val >> (i & 31)) & 1u, u = (v[i >> 5].unk >> (i & 31)) & 1u;
        s += u ? (a ? 'x' : 'z') : (a ? '1' : '0');
    }
    return s;
}

// True when the bits of the top pair above the width are 0 in both words.
inline bool top_clean(const vreg *v, int w)
{
    int n = (w + 31) / 32;
    if (w % 32 == 0)
        return true;
    uint32_t m = ~vl_mask[w % 32];
    return !(v[n - 1].val & m) && !(v[n - 1].unk & m);
}
