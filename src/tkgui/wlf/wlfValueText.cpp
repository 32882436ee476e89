// Value texts: the one formatter behind every value shown as text, and the
// reads of a symbol's or an expression's value at one instant.
#include "tkgui/wlf/wlfExpr.h"
#include "tkgui/wlf/wlfValues.h"

#include "shared/text/radix.h"
#include "shared/text/time_values.h"
#include "shared/vreg/vl_strength.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/vreg_text.h"

#include <tcl.h>

#include <cstdio>
#include <cstring>

namespace {

// The largest number of characters a formatting keeps. The buffer is 64 bytes longer, which leaves
// room for the "..." that marks a cut text and for the final zero.
constexpr int TEXT_LIMIT = 30000;

// The library's text buffer: the last formatting's result.
struct TextBuffer {
    char text[TEXT_LIMIT + 64];
    // The next write position, which is also the length of the text so far.
    int pos;
    // Set once the text has been cut. Later puts then add nothing, and the loops over arrays and
    // records use it to end early.
    bool full;
    int binary_digits;   // the digit count of the binary integer rule
};
// The one buffer all formatting here shares. A returned text is overwritten by the next
// formatting, so whoever needs it longer must copy it first, as the readers at an instant do with
// std::string.
TextBuffer tb;

void put(const char *s, size_t n)
{
    for (size_t i = 0; i < n && !tb.full; i++) {
        // The limit is tested only when another character is waiting, so a text of exactly 30000
        // characters stays whole, while one of 30001 keeps its first 30000 and ends in "...".
        if (tb.pos >= TEXT_LIMIT) {
            memcpy(tb.text + tb.pos, "...", 3);
            tb.pos += 3;
            tb.full = true;
            break;
        }
        tb.text[tb.pos++] = s[i];
    }
    tb.text[tb.pos] = 0;
}
void put(const char *s) { put(s, strlen(s)); }
void putc1(char c) { put(&c, 1); }

void put_integer(int32_t v, int radix)
{
    char buf[64];
    switch (radix) {
    case RADIX_SYMBOLIC:
    case RADIX_DECIMAL: snprintf(buf, sizeof buf, "%d", v); put(buf); return;
    case RADIX_BINARY: {
        // The digit count is the caller's length limit, or 32 without one. With a limit of 4 the
        // value 5 prints as 0101. Taking i % 32 keeps the shift count inside the 32-bit word.
        int digits = tb.binary_digits;
        for (int i = digits - 1; i >= 0; i--)
            putc1(((uint32_t)v >> (i % 32)) & 1 ? '1' : '0');
        return;
    }
    case RADIX_OCTAL: snprintf(buf, sizeof buf, "%o", (unsigned)v); put(buf); return;
    case RADIX_HEXADECIMAL: snprintf(buf, sizeof buf, "%X", (unsigned)v); put(buf); return;
    case RADIX_ASCII:
        // Only the low byte counts, and a control character or DEL adds no text at all, so the
        // result can be empty.
        if ((v & 0xff) >= 32 && (v & 0xff) != 127)
            putc1((char)v);
        return;
    case RADIX_UNSIGNED: snprintf(buf, sizeof buf, "%u", (unsigned)v); put(buf); return;
    default: return;
    }
}

void put_vreg(const vreg *v, const type_desc *t, int radix)
{
    int letter;
    switch (radix) {
    case RADIX_OCTAL: letter = 'o'; break;
    case RADIX_DECIMAL: letter = 's'; break;
    case RADIX_HEXADECIMAL: letter = 'h'; break;
    case RADIX_ASCII: letter = 'a'; break;
    case RADIX_UNSIGNED: letter = 'u'; break;
    case RADIX_BINARY: letter = 'b'; break;
    // The symbolic radix lets the type decide: signed registers and signed memory elements get
    // 'd', everything else gets 'b'.
    default: letter = t->kind == TD_REG_SIGNED || t->kind == TD_MEMELEM_SIGNED ? 'd' : 'b'; break;
    }
    const char *s = vl_reg_to_radix_string(v, t, letter, 1);
    if (s)
        put(s);
}

// The highest literal position of an enumeration (its bounds in either order).
int enum_last(const type_desc *t)
{
    int m = td_left(t);
    for (int v : {td_right(t), td_high(t), td_low(t)})
        m = v > m ? v : m;
    return m;
}

// True for exactly three characters, a quote, any character and a quote, such as '1'. The tests
// run from left to right and stop at the first zero byte, so a shorter literal is not read past
// its end.
bool is_char_literal(const char *l) { return l && l[0] == '\'' && l[1] && l[2] == '\'' && !l[3]; }

// Logic classes of the elements: 0, 1, 'Z' or 'X'.
char logic_class(char code)
{
    switch (code) {
    case '0':
    case 'L': return '0';
    case '1':
    case 'H': return '1';
    case 'Z': return 'Z';
    // Codes other than the five above count as unknown, including the 0 that is used when the
    // enumeration has no logic map.
    default: return 'X';
    }
}

// Prints an array of enumeration elements as a number. Element 0 is the most significant digit.
// Decimal and unsigned treat the whole array as one number, while the other radices turn each
// group of elements into one character.
void put_logic_vector(const type_desc *t, const unsigned char *buf, int radix)
{
    const type_desc *et = td_element(t);
    int n = et && et->size > 0 ? t->size / et->size : 0;
    const char *map = wlfEnumLogicMap(et);
    // The number of elements behind one output character. A radix not listed gets 0, and an array
    // with elements then prints nothing.
    int group = radix == RADIX_BINARY ? 1 : radix == RADIX_OCTAL ? 3 : radix == RADIX_HEXADECIMAL ? 4
              : radix == RADIX_ASCII ? 8 : radix == RADIX_DECIMAL || radix == RADIX_UNSIGNED ? n : 0;
    if (group == 0 && n > 0)
        return;
    auto cls = [&](int i) {
        uint32_t p = wlfValueElemRead(buf + i * et->size, et->size);
        char code = map ? map[p] : 0;
        return logic_class(code);
    };
    if (radix == RADIX_DECIMAL || radix == RADIX_UNSIGNED) {
        // The number is gathered in 64 bits, so a longer array gets a fixed mark instead of
        // digits.
        if (n > 64) {
            put("(*****)");
            return;
        }
        bool z = false, known = false, unknown = false;
        uint64_t value = 0;
        for (int i = 0; i < n; i++) {
            char c = cls(i);
            if (c == 'X')
                unknown = true;
            else if (c == 'Z')
                z = true;
            else
                known = true;
            // X and Z elements shift in a 0. That does no harm, because a value holding either of
            // them leaves below before its digits are used.
            value = (value << 1) | (c == '1');
        }
        // One unknown element makes the whole number X, and so does a mix of Z with 0 or 1. Only
        // an array made up entirely of Z prints as Z.
        if (unknown || (z && known)) {
            putc1('X');
            return;
        }
        if (z) {
            putc1('Z');
            return;
        }
        char text[32];
        uint32_t first = n > 0 ? wlfValueElemRead(buf, et->size) : 0;
        bool negative = radix == RADIX_DECIMAL && n > 0 && map && map[first] == '1';
        if (n <= 32) {
            uint32_t v32 = (uint32_t)value;
            // Copies the sign into the unused upper bits. The elements 1110 give 14; with n = 4
            // the mask 0xFFFFFFF0 turns that into 0xFFFFFFFE, printed as -2, while the unsigned
            // radix prints 14. The test n < 32 is needed because shifting a 32-bit value by 32 is
            // undefined.
            if (negative && n < 32)
                v32 |= ~0u << n;
            if (radix == RADIX_DECIMAL)
                snprintf(text, sizeof text, "%d", (int32_t)v32);
            else
                snprintf(text, sizeof text, "%u", v32);
        } else {
            // The same sign extension for 33 to 63 elements. At 64 the sign already sits in the
            // top bit, and a shift by 64 would be undefined.
            if (negative && n < 64)
                value |= ~0ull << n;
            tvrTime64T t64{(uint32_t)value, (int32_t)(value >> 32)};
            if (radix == RADIX_DECIMAL)
                int64_to_string(text, t64);
            else
                uint64_to_string(text, t64);
        }
        put(text);
        return;
    }
    // The odd elements go into the first group, so that digits line up from the least significant
    // end. Ten elements in hexadecimal split into 2, 4 and 4: 10 1111 0000 prints as 2F0.
    int first_group = n % group ? n % group : group;
    for (int start = 0; start < n;) {
        int len = start == 0 ? first_group : group;
        bool z = false, known = false, unknown = false;
        unsigned value = 0;
        for (int i = start; i < start + len; i++) {
            char c = cls(i);
            if (c == 'X')
                unknown = true;
            else if (c == 'Z')
                z = true;
            else
                known = true;
            value = (value << 1) | (c == '1');
        }
        if (unknown || (z && known))
            putc1('X');
        else if (z)
            putc1('Z');
        else if (radix == RADIX_ASCII) {
            if (value >= 32 && value != 127)
                putc1((char)value);
        } else {
            char d[8];
            // One format serves binary, octal and hexadecimal, because a group of 1, 3 or 4
            // elements stays below 16 and makes a single digit.
            snprintf(d, sizeof d, "%X", value);
            put(d);
        }
        start += len;
    }
}

// Declared ahead because arrays and values call each other for nested types.
void put_value(const type_desc *t, const unsigned char *buf, int radix);

// An array takes one of three forms: a number for enumeration elements under a radix other than
// symbolic, a plain string when all its elements are character literals, or a list in braces whose
// elements are formatted one by one.
void put_array(const type_desc *t, const unsigned char *buf, int radix)
{
    const type_desc *et = td_element(t);
    int es = et ? wlfTypeValueSize(et) : 0;
    int n = es > 0 ? t->size / es : 0;
    if (radix != RADIX_SYMBOLIC && et && et->kind == TD_ENUM && enum_last(et) < 70) {
        put_logic_vector(t, buf, radix);
        return;
    }
    if (et && et->kind == TD_ENUM) {
        const char *const *lits = td_literals(et);
        // The string form needs a character literal for every element examined; a single named
        // literal sends the whole array to the list form. Elements '1' and '0' print as 10,
        // elements idle and busy as {idle busy}.
        bool all = lits != nullptr;
        for (int i = 0; all && i < n && i < TEXT_LIMIT; i++) {
            uint32_t p = wlfValueElemRead(buf + i * es, es);
            all = (int)p <= enum_last(et) && is_char_literal(lits[p]);
        }
        if (all) {
            for (int i = 0; i < n && !tb.full; i++)
                putc1(lits[wlfValueElemRead(buf + i * es, es)][1]);
            return;
        }
    }
    putc1('{');
    for (int i = 0; i < n && !tb.full; i++) {
        if (i)
            putc1(' ');
        put_value(et, buf + i * es, radix);
    }
    putc1('}');
}

// Appends one value to the shared buffer according to its type's kind. Composite kinds recurse
// with the same radix, so a record inside an array nests its braces.
void put_value(const type_desc *t, const unsigned char *buf, int radix)
{
    if (tb.full)
        return;
    switch (t->kind) {
    case TD_SCALAR:
    case TD_INTEGER: put_integer((int32_t)wlfValueElemRead(buf, t->size), radix); return;
    case TD_ARRAY: put_array(t, buf, radix); return;
    case TD_RECORD:
        putc1('{');
        for (int i = 0; i < td_member_count(t) && !tb.full; i++) {
            if (i)
                putc1(' ');
            // Members are read at their own offsets, not packed one after another, so padding
            // between them does no harm.
            put_value(td_members(t)[i].type, buf + td_members(t)[i].offset, radix);
        }
        putc1('}');
        return;
    case TD_ENUM: {
        uint32_t p = wlfValueElemRead(buf, t->size);
        const char *const *lits = td_literals(t);
        // A position above the last literal, or one without a name, is shown by its number, for
        // instance ?(9).
        if (!lits || (int)p > enum_last(t) || !lits[p]) {
            char text[32];
            snprintf(text, sizeof text, "?(%d)", (int)p);
            put(text);
        } else if (is_char_literal(lits[p])) {
            // A character literal is shown without its quotes, so '1' prints as 1.
            putc1(lits[p][1]);
        } else {
            put(lits[p]);
        }
        return;
    }
    case TD_PHYS: {
        putc1('{');
        int32_t v = t->size == 8 ? (int32_t)wlfValueElemRead(buf, 4) : (int32_t)wlfValueElemRead(buf, t->size);
        put_integer(v, radix);
        // For a physical type the element field holds a unit record, not an element type. The
        // number and the unit's name share one pair of braces, such as {10 ns}.
        const td_unit *u = (const td_unit *)t->element;
        putc1(' ');
        if (u && u->name)
            put(u->name);
        putc1('}');
        return;
    }
    case TD_FLOAT:
    case TD_REAL: {
        double d;
        // Both floating kinds are read as an eight-byte double. Copying the bytes puts no
        // alignment demand on the buffer.
        memcpy(&d, buf, 8);
        char text[64];
        snprintf(text, sizeof text, "%g", d);
        put(text);
        return;
    }
    case TD_ACCESS: {
        uint32_t p = wlfValueElemRead(buf, 4);
        char text[32];
        if (p)
            snprintf(text, sizeof text, "[%lX] ", (unsigned long)p);
        else
            snprintf(text, sizeof text, "NULL");
        put(text);
        return;
    }
    case TD_FILE: put("?FILE?"); return;
    case TD_TIME: {
        tvrTime64T ticks;
        memcpy(&ticks, buf, 8);
        putc1('{');
        put(time_to_string(ticks, TIME_FMT_LARGEST_UNIT));
        putc1('}');
        return;
    }
    case TD_REG:
    case TD_REG_SIGNED:
    // These kinds already lie in the buffer as vreg words, so they are formatted in place without
    // a copy.
    case TD_ATOMIC_NET: put_vreg((const vreg *)buf, t, radix); return;
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED: {
        int w = td_width(t) > 0 ? td_width(t) : 1;
        // Memory elements are stored as bytes and must be unpacked first, with one vreg for every
        // 32 bits: a width of 33 takes two. The copy can be freed right after put_vreg, since the
        // text is by then in the shared buffer.
        vreg *v = (vreg *)wlfiAlloc(sizeof(vreg) * (size_t)((w + 31) / 32));
        vl_reg_from_bytes(v, t, buf, t);
        put_vreg(v, t, radix);
        wlfiFree(v);
        return;
    }
    case TD_NET: {
        int w = td_width(t) > 0 ? td_width(t) : 1;
        // A one-bit net shows its strength text under the symbolic and ASCII radices. Wider nets
        // and the other radices go through a vreg, as memory elements do.
        if (w == 1 && (radix == RADIX_SYMBOLIC || radix == RADIX_ASCII)) {
            put(vl_strength_to_string(buf[0]));
            return;
        }
        vreg *v = (vreg *)wlfiAlloc(sizeof(vreg) * (size_t)((w + 31) / 32));
        wlfValueToVreg(v, t, buf);
        put_vreg(v, t, radix);
        wlfiFree(v);
        return;
    }
    default: fputs("Unknown type descriptor.\n", stderr); return;
    }
}

}  // namespace

// Starts a fresh text and returns the shared buffer, or null without a type or a value. A
// max_length of zero or less means no limit.
char *wlfFormatValueBuffer(const type_desc *t, const unsigned char *buf, int radix, int max_length)
{
    if (!t || !buf)
        return nullptr;
    tb.pos = 0;
    tb.full = false;
    tb.text[0] = 0;
    tb.binary_digits = max_length > 0 ? max_length : 32;
    if (radix == RADIX_DEFAULT)
        radix = RADIX_SYMBOLIC;
    put_value(t, buf, radix);
    // A text over the limit is replaced by asterisks rather than cut, so that a partial number
    // cannot be taken for the real one: 12345 with a limit of 4 becomes ****.
    if (max_length > 0 && tb.pos > max_length) {
        int n = max_length < TEXT_LIMIT ? max_length : TEXT_LIMIT;
        memset(tb.text, '*', (size_t)n);
        tb.text[n] = 0;
        tb.pos = n;
    }
    return tb.text;
}

// Formats the bytes the record holds now and does not look at its pending count. The callers here
// test that count first.
char *wlfValueFormatText(WlfValueId value, int radix, int max_length)
{
    if (!value || !value->vd || !value->vd->type)
        return nullptr;
    return wlfFormatValueBuffer(value->vd->type, value->buf, radix, max_length);
}

// Gives the text of the value held in the expression itself, without reading a log. The result
// lies in the shared buffer, like that of the other formatters.
char *wlfVirtualValueText(WlfExpr *e, int radix, int max_length)
{
    if (!e || !e->rtype)
        return nullptr;
    const WlfExprNode *root = e->root;
    if (!root)
        return nullptr;
    // A buffer of the value's own size, so a value of any length is copied whole.
    WlfExprNode probe = *root;
    probe.rtype = e->rtype;
    void *buf = allocVal(&probe);
    if (!buf)
        return nullptr;
    char *text = nullptr;
    // A constant with a stored value is copied directly; otherwise the value of the root node is
    // converted into the buffer.
    if (e->kind == XR_CONSTANT && e->value)
        memcpy(buf, e->value, (size_t)(e->rtype->size > 0 ? e->rtype->size : 1));
    if ((e->kind == XR_CONSTANT && e->value) || wlfExprValueToResult(buf, root)) {
        // Values without a type of their own read in the result's layout.
        type_desc t = *e->rtype;
        if (root->rkind == RK_BOOL || root->rkind == RK_INT)
            t.size = 4;
        else if (root->rkind == RK_LOGIC && t.size < 1)
            t.size = 1;
        // A vector result whose type is not an array would be formatted as a scalar, so a logic
        // vector type of the same size takes its place.
        if (rk_is_vector(root->rkind) && t.kind != TD_ARRAY)
            t = *wlfTypeShare(wlfTypeNewLogicVector(t.size));
        text = wlfFormatValueBuffer(&t, (const unsigned char *)buf, radix, max_length);
    }
    wlfiFree(buf);
    return text;
}

// ------------------------------------------------------- reads at an instant

namespace {

// What the callbacks of one symbol read share with the function that started it. It lives on that
// function's stack, so the pack must drop the callbacks before the function returns.
struct InstantRead {
    WlfValue *value;
    int radix;
    int limit;
    // Tells a callback that ran from one that did not, which the text alone cannot show because a
    // valid text may be empty.
    int stored;
    std::string text;
};

int store_text(InstantRead *r)
{
    // A value with pending parts, or one that cannot be formatted, becomes "-N/A-". It still
    // counts as stored, so the caller gets that text and not a null.
    char *t = r->value->pending > 0 ? nullptr : wlfValueFormatText(r->value, r->radix, r->limit);
    r->text = t ? t : "-N/A-";
    r->stored = 1;
    return 0;
}

// The values are current (and their pending counts final) while the read
// calls its time callbacks: the texts are made there.
int keep_value_cb(void *, int) { return 0; }
int read_value_cb(void *data, uint32_t, int32_t, int) { return store_text((InstantRead *)data); }

// Each pack is made on first use and kept for later reads. Resetting it before and after a read
// drops callbacks whose data lay on an earlier caller's stack.
WlfPackId symbol_pack, expr_pack;

// A change of an expression input at the instant: events see it.
struct InputWatch {
    WlfExprBinding *binding;
    WlfPackId pack;
};
int input_changed(void *data, int reason)
{
    InputWatch *w = (InputWatch *)data;
    // Other reasons leave the binding unmarked, so an input that merely has a value at this
    // instant does not count as changed.
    if (reason == WLF_EVENT || reason == WLF_STARTLOG) {
        WlfTime64 t = 0;
        wlfPackTime(w->pack, &t);
        w->binding->change_time = t;
        w->binding->flags |= BF_CHANGED;
    }
    return 0;
}

// An expression read at the instant: evaluated while its inputs are current.
struct ExprRead {
    WlfExpr *e;
    int radix, limit;
    int stored;
    std::string text;
    int failed;
};

// Evaluates the expression into a temporary value record on the stack and keeps only the text. A
// failed evaluation is returned to the pack as nonzero and also noted in failed.
int eval_at_instant_cb(void *data, uint32_t lo, int32_t hi, int delta)
{
    ExprRead *r = (ExprRead *)data;
    WlfExpr *e = r->e;
    WlfValue res{};
    WlfValueDesc vd{};
    type_desc rt = *e->rtype;
    // Boolean and integer results take four bytes whatever their declared type says, so the copied
    // type is adjusted and the shared one is left alone.
    if (e->root->rkind == RK_BOOL || e->root->rkind == RK_INT)
        rt.size = 4;
    vd.type = &rt;
    res.vd = &vd;
    res.size = rt.size > 0 ? rt.size : 8;
    // At least eight bytes are allocated, even for a smaller result.
    res.buf = (unsigned char *)wlfiAlloc((size_t)(res.size < 8 ? 8 : res.size));
    if (wlfEvalExpr(e, lo, hi, delta, &res) == 0) {
        char *text = res.pending > 0 ? nullptr : wlfFormatValueBuffer(&rt, res.buf, r->radix, r->limit);
        r->text = text ? text : "-N/A-";
        r->stored = 1;
        r->failed = 0;
    } else {
        r->failed = 1;
    }
    // The text was copied into r->text, so the buffer is no longer needed.
    wlfiFree(res.buf);
    return r->failed;
}

}  // namespace

// Declared ahead because the two readers call each other: virtual symbols go to the expression
// reader, and expressions that are plain signals come back to the symbol reader.
char *wlfiReadExprValueAtInstant(WlfExpr *e, uint32_t lo, int32_t hi, int delta, int radix, int limit,
                                 Tcl_DString *out);

char *wlfiReadSymbolValueAtInstant(WlfSymbolId sym, uint32_t lo, int32_t hi, int delta, int radix, int limit,
                                   Tcl_DString *out)
{
    // An alias may point to another alias, so the links are followed until a real symbol is
    // reached.
    while (sym && sym->cls == classLink && sym->alias_target)
        sym = sym->alias_target;
    if (!sym)
        return nullptr;
    // A virtual function or event is its expression's value at the instant.
    if ((sym->kind == 2002 || sym->kind == 2004) && sym->expr)
        return wlfiReadExprValueAtInstant(sym->expr, lo, hi, delta, radix, limit, out);
    if (!symbol_pack)
        symbol_pack = wlfPackCreate();
    else
        wlfPackReset(symbol_pack);
    InstantRead r{};
    r.value = wlfValueCreate(sym);
    r.radix = radix;
    r.limit = limit;
    if (!r.value)
        return nullptr;
    if (wlfAddSignalEventCB(symbol_pack, sym, r.value, 3, keep_value_cb, &r) != 0 ||
        wlfAddTimeDeltaCB(symbol_pack, read_value_cb, nullptr, &r) != 0 ||
        wlf64ReadDataAtInstant(symbol_pack, lo, hi, delta) != 0) {
        // The pack goes first, because its registrations still refer to the value record and to r.
        wlfPackReset(symbol_pack);
        wlfValueDestroy(r.value);
        return nullptr;
    }
    wlfPackReset(symbol_pack);
    wlfValueDestroy(r.value);
    if (!r.stored)
        return nullptr;
    // The text is added to what out already holds, and the returned pointer covers the whole
    // string. A caller that wants only this value must pass an empty string.
    Tcl_DStringAppend(out, r.text.c_str(), -1);
    return Tcl_DStringValue(out);
}

char *wlfiReadExprValueAtInstant(WlfExpr *e, uint32_t lo, int32_t hi, int delta, int radix, int limit,
                                 Tcl_DString *out)
{
    if (!e)
        return nullptr;
    int rdx = radix;
    if (e->kind == XR_CONSTANT) {
        // A constant is the same at every instant, so it needs no pack and no read.
        char *t = wlfVirtualValueText(e, rdx, limit);
        if (!t)
            return nullptr;
        Tcl_DStringAppend(out, t, -1);
        return Tcl_DStringValue(out);
    }
    if (e->kind == XR_SIGNAL || e->kind == XR_PART_SIGNAL)
        return wlfiReadSymbolValueAtInstant(e->sym, lo, hi, delta, radix, limit, out);
    if (!expr_pack)
        expr_pack = wlfPackCreate();
    else
        wlfPackReset(expr_pack);
    // Each input gets a value record kept current by the pack.
    enum { MAX_INPUTS = 256 };
    WlfExprBinding *bindings[MAX_INPUTS];
    InputWatch watches[MAX_INPUTS];
    int n = wlfExprBindings(e->root, bindings, MAX_INPUTS);
    // A count above the array's size means that not all inputs fit, so the read is refused rather
    // than evaluated with some of them lacking values.
    if (n > MAX_INPUTS) {
        wlfiError(15, "wlfReadExprValueAtInstant: more than %d inputs", MAX_INPUTS);
        return nullptr;
    }
    int rc = 0, made = 0;
    for (int i = 0; i < n && rc == 0; i++) {
        WlfExprBinding *b = bindings[i];
        // Bindings without a symbol, and those in the BS_NOW state, have nothing to read from the
        // log.
        if (!b->sym || b->state == BS_NOW)
            continue;
        // An input of a live log learns its archive numbers first.
        if ((rc = wlf_hooks.live_value_desc(b->sym)) != 0)
            break;
        b->value = wlfValueCreate(b->sym);
        if (!b->value) {
            rc = 1;
            break;
        }
        // Marks left by an earlier evaluation are cleared, so that only a change at this instant
        // is seen.
        b->flags &= ~(BF_CHANGED | BF_FIRST_SEEN);
        watches[i] = {b, expr_pack};
        // Counted before the registration, so that a failure there still has this record destroyed
        // below.
        made = i + 1;
        rc = wlfAddSignalEventCB(expr_pack, b->sym, b->value, 0, input_changed, &watches[i]);
    }
    ExprRead er{e, rdx, limit, 0, {}, 0};
    if (rc == 0)
        rc = wlfAddTimeDeltaCB(expr_pack, eval_at_instant_cb, nullptr, &er);
    char *result = nullptr;
    // Success needs all of it: the read worked, the callback ran and the evaluation gave a result.
    // Otherwise out stays untouched.
    if (rc == 0 && wlf64ReadDataAtInstant(expr_pack, lo, hi, delta) == 0 && er.stored && !er.failed) {
        Tcl_DStringAppend(out, er.text.c_str(), -1);
        result = Tcl_DStringValue(out);
    }
    // The watches and value records must outlive the registrations, so the pack is reset before
    // any record is destroyed.
    wlfPackReset(expr_pack);
    for (int i = 0; i < made; i++) {
        WlfExprBinding *b = bindings[i];
        if (b->value && b->state != BS_NOW) {
            wlfValueDestroy(b->value);
            // The binding belongs to the expression and lives on, so its pointer to the destroyed
            // record has to be cleared.
            b->value = nullptr;
        }
    }
    return result;
}

extern "C" char *wlfReadSymbolValueAtInstant(WlfSymbolId sym, uint32_t lo, int32_t hi, int delta, int radix,
                                             int limit, Tcl_DString *out)
{
    if (!out)
        return nullptr;
    // The read goes through the hook table, so the function installed there decides how it is
    // answered.
    return wlf_hooks.read_symbol_value_at_instant(sym, lo, hi, delta, radix, limit, out);
}

extern "C" char *wlfReadExprValueAtInstant(WlfExpr *e, uint32_t lo, int32_t hi, int delta, int radix, int limit,
                                           Tcl_DString *out)
{
    if (!out)
        return nullptr;
    return wlf_hooks.read_expr_value_at_instant(e, lo, hi, delta, radix, limit, out);
}

// ------------------------------------------------------- the drawing protocol

struct DrawEntry {
    WlfSymbol *sym;
    WlfValue *value;
    int radix;
    int limit;
    void *tag;
    DrawEntry *next;
    // Set when the drawing made the value record itself. Only then is the record destroyed with
    // the entry; one passed in by the caller stays the caller's.
    int owns_value;
};

struct WlfDrawState {
    uint32_t time_lo;
    int32_t time_hi;
    int delta;
    // Nonzero when the drawing is for the end of the log; the real time is then looked up when
    // drawing.
    int end;
    int stopped;   // a callback asked to stop: no row is drawn after it
    // Each row sits in exactly one of three lists. Constant virtuals are drawn first, then live
    // rows, then regular ones, and within a list the order of preparation is kept.
    DrawEntry *regular, *regular_tail;
    DrawEntry *live, *live_tail;
    DrawEntry *virtuals, *virtuals_tail;
};

namespace {

// The data of one registered row. It carries the pack so that the callback can find the draw state
// and its stop flag.
struct DrawCall {
    WlfPackId pack;
    void *data;
    WlfDrawCB cb;
    DrawEntry *entry;
    DrawCall *next;
};

// One list serves all packs, which is why free_calls compares the pack before it removes a record.
DrawCall *draw_calls;   // the callback records of the drawings under way

void free_entries(DrawEntry **head, DrawEntry **tail)
{
    for (DrawEntry *e = *head, *next; e; e = next) {
        // Read before the entry is freed, since the link lies inside it.
        next = e->next;
        if (e->owns_value)
            wlfValueDestroy(e->value);
        wlfiFree(e);
    }
    *head = *tail = nullptr;
}

void free_calls(WlfPackId pack)
{
    // Walks the links themselves rather than the records, so removing the first record needs no
    // special case.
    for (DrawCall **c = &draw_calls; *c;) {
        if ((*c)->pack == pack) {
            DrawCall *dead = *c;
            *c = dead->next;
            wlfiFree(dead);
        } else {
            c = &(*c)->next;
        }
    }
}

void empty_lists(WlfDrawState *d)
{
    free_entries(&d->regular, &d->regular_tail);
    free_entries(&d->live, &d->live_tail);
    free_entries(&d->virtuals, &d->virtuals_tail);
}

int check_pack(WlfPackId pack)
{
    if (!pack)
        return wlfiError(3, "WLFI Function: NULL argument: packId");
    if (pack->tag != WLF_PACK_TAG)
        return wlfiError(12, "WlfPackId does not point to a valid WLF Pack.");
    return 0;
}

bool uses_sim_data_only(WlfSymbol *sym)
{
    WlfFile *f = ObjGetFile(sym);
    return f && f->mode == WLF_MODE_SIM;
}

bool is_composite_kind(const type_desc *t)
{
    return t && (t->kind == TD_ARRAY || t->kind == TD_RECORD || t->kind == TD_MEMELEM ||
                 t->kind == TD_MEMELEM_SIGNED);
}

}  // namespace

void wlfiDrawStateFree(WlfPack *pack)
{
    // A pack that has not been prepared has nothing to free, and clearing the pointer below makes
    // a second call do nothing.
    if (!pack->draw)
        return;
    empty_lists(pack->draw);
    free_calls(pack);
    wlfiFree(pack->draw);
    pack->draw = nullptr;
}

int wlfDrawStringValuesCB(void *data, int reason)
{
    (void)reason;
    DrawCall *c = (DrawCall *)data;
    DrawEntry *e = c->entry;
    WlfDrawState *d = c->pack->draw;
    if (!d || d->stopped)
        return 1;
    if (e->sym && (e->sym->kind == 2002 || e->sym->kind == 2004)) {
        // The value of a virtual symbol is computed into the entry's record first, as the
        // formatting below reads that record.
        if (wlf_hooks.eval_virtual_function(e->sym, e->value))
            return 1;
    }
    int rc;
    if (e->value->pending > 0) {
        // A value that is still pending reaches the caller's callback as a null text, which it
        // must accept.
        rc = c->cb(c->data, e->tag, nullptr);
    } else {
        // The text is in the shared buffer, so the callback must use or copy it before anything
        // else is formatted.
        char *text = wlfValueFormatText(e->value, e->radix, e->limit);
        if (!text)
            return 0;
        rc = c->cb(c->data, e->tag, text);
    }
    // Only 1 sets the stop flag, after which the remaining rows return at once. Other results are
    // just passed on to the pack.
    if (rc == 1)
        d->stopped = 1;
    return rc;
}

// First of three steps: prepare the pack, add the rows with wlfPrepareObjStringValue, then draw
// with wlfDrawStringValues. The two later steps refuse a pack without a draw state.
extern "C" int wlfPrepareToDrawStringValues(WlfPackId pack, uint32_t time_lo, int32_t time_hi, int delta)
{
    if (int rc = check_pack(pack))
        return rc;
    // The previous drawing's callbacks and entries go.
    wlfPackReset(pack);
    if (!pack->draw) {
        pack->draw = (WlfDrawState *)wlfiAlloc(sizeof(WlfDrawState));
        if (!pack->draw)
            return wlfiError(10, "wlfPrepareToDrawStringValues");
    }
    WlfDrawState *d = pack->draw;
    // On a new state this walks list heads that nothing has set yet, so it relies on wlfiAlloc
    // returning zeroed memory. The reset above must come first, since registered callbacks point
    // to the records freed here.
    empty_lists(d);
    free_calls(pack);
    d->time_lo = time_lo;
    d->time_hi = time_hi;
    d->delta = delta;
    // The largest signed 64-bit time, 0x7FFFFFFFFFFFFFFF split into two words, stands for the end
    // of the log.
    d->end = time_lo == 0xFFFFFFFFu && time_hi == 0x7FFFFFFF;
    return 0;
}

extern "C" int wlfPrepareObjStringValue(WlfPackId pack, WlfSymbolId sym, WlfValueId value, int radix, int limit,
                                        void *tag)
{
    if (int rc = check_pack(pack))
        return rc;
    // A pack that was not prepared is refused, not the end of the process.
    if (!pack->draw)
        return wlfiError(12, "wlfPrepareObjStringValue: the pack has no draw state");
    WlfDrawState *d = pack->draw;
    // The next and owns_value fields are not assigned below, so they too rely on zeroed memory.
    DrawEntry *e = (DrawEntry *)wlfiAlloc(sizeof(DrawEntry));
    e->sym = sym;
    e->value = value;
    e->radix = radix;
    e->limit = limit;
    e->tag = tag;
    // Regular is the default list. A constant virtual needs no log read, and a symbol of a
    // simulation file is live only when the drawing is for the end.
    DrawEntry **head = &d->regular, **tail = &d->regular_tail;
    if (sym && (sym->kind == 2002 || sym->kind == 2004) && wlf_hooks.virtual_is_constant &&
        wlf_hooks.virtual_is_constant(sym)) {
        head = &d->virtuals;
        tail = &d->virtuals_tail;
    } else if (d->end && sym && uses_sim_data_only(sym)) {
        head = &d->live;
        tail = &d->live_tail;
    }
    if (*tail)
        (*tail)->next = e;
    else
        *head = e;
    *tail = e;
    return 0;
}

extern "C" int wlfDrawStringValues(WlfPackId pack, WlfDrawCB cb, void *data)
{
    if (int rc = check_pack(pack))
        return rc;
    if (!cb)
        return wlfiError(3, "WLFI Function: NULL argument: func");
    if (!pack->draw)
        return wlfiError(12, "wlfDrawStringValues: the pack has no draw state");
    return wlf_hooks.draw_string_values(pack, cb, data);
}

// Returns the number of rows fn accepted. The row that stops the walk is not counted: if the
// second of three returns nonzero, the result is 1. A null or unprepared pack gives 0.
int wlfiDrawForEachLive(WlfPackId pack, int (*fn)(void *data, WlfSymbol *sym, int radix, int limit, void *tag),
                        void *data)
{
    WlfDrawState *d = pack ? pack->draw : nullptr;
    int n = 0;
    for (DrawEntry *e = d ? d->live : nullptr; e; e = e->next, n++)
        if (fn(data, e->sym, e->radix, e->limit, e->tag))
            break;
    return n;
}

int wlfiDrawStringValues(WlfPackId pack, WlfDrawCB cb, void *data)
{
    WlfDrawState *d = pack->draw;
    // Cleared for each drawing, or an earlier stop would silence this one.
    d->stopped = 0;
    for (DrawEntry *e = d->virtuals; e; e = e->next) {
        char *text = wlf_hooks.virtual_value_text ? wlf_hooks.virtual_value_text(e->sym, e->radix, e->limit)
                                                  : nullptr;
        if (text && cb(data, e->tag, text) == 1)
            return 0;
    }
    // The items the kernel answers at the current instant (the shell's).
    if (d->live && wlf_hooks.draw_live_items) {
        int rc = wlf_hooks.draw_live_items(pack, cb, data);
        // A 1 is the caller's wish to stop and counts as success; any other nonzero result is an
        // error and is returned.
        if (rc == 1)
            return 0;
        if (rc)
            return rc;
    }
    for (DrawEntry *e = d->regular; e; e = e->next) {
        const type_desc *t = e->sym ? ObjGetTypeDesc(e->sym) : nullptr;
        if (!t)
            continue;
        // A row without a record gets one on its first drawing and keeps it until the entry is
        // freed.
        if (!e->value) {
            e->value = wlfValueCreate(e->sym);
            e->owns_value = 1;
            if (!e->value)
                return wlfiError(11, "wlfDrawStringValues: no value record for a row");
        }
        DrawCall *c = (DrawCall *)wlfiAlloc(sizeof(DrawCall));
        *c = {pack, data, cb, e, draw_calls};
        // Linked before the registration, so the record is found and freed later even if
        // registering fails.
        draw_calls = c;
        int mode = is_composite_kind(t) ? 2 : 0;
        // A registration that fails is reported, not the end of the process.
        if (wlfAddSignalEventCB(pack, e->sym, e->value, mode, wlfDrawStringValuesCB, c) != 0)
            return wlfiError(11, "wlfDrawStringValues: registering a row failed");
    }
    uint32_t lo = d->time_lo;
    int32_t hi = d->time_hi;
    int delta = d->delta;
    // The end is looked up at drawing time, not at preparation, and split into the two words the
    // read takes.
    if (d->end) {
        WlfTime64 t = 0;
        int dd = 0;
        wlfPackEndTime(pack, &t);
        wlfPackEndDelta(pack, &dd);
        lo = (uint32_t)t;
        hi = (int32_t)(t >> 32);
        delta = dd;
    }
    // The regular rows are drawn during this call, when the pack runs the callbacks registered
    // above.
    return wlf64ReadDataAtInstant(pack, lo, hi, delta);
}
