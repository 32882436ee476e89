// The PLA tasks: each output is the and, nand, or or nor of the inputs
// its personality word selects, and $getpattern, which copies a memory
// word into the assignment's target.
#include "kernel/verilog/systf_pla.h"

#include <cstring>
#include <string>
#include <vector>

#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

// Four-state bits as characters: '0', '1', 'x', 'z'.
static char bit_of(const vreg *v, int32_t bit)
{
    uint32_t mask = 1u << (bit % 32);
    const vreg &w = v[bit / 32];
    int val = (w.val & mask) != 0, unk = (w.unk & mask) != 0;
    // unk marks x and z, and val tells them apart: both bits set is x, unk alone is z. from_text
    // and the output word in pla_evaluate use the same encoding.
    return unk ? (val ? 'x' : 'z') : (val ? '1' : '0');
}

// A binary text (most significant first) as a vreg of the width; a text
// shorter than the width is the low bits, the rest 0.
static std::vector<vreg> from_text(const char *text, int32_t width)
{
    std::vector<vreg> v((size_t)(width + 31) / 32, vreg{0, 0});
    size_t n = strlen(text);
    for (int32_t bit = 0; bit < width && (size_t)bit < n; bit++) {
        // The last character is bit 0. "10x" at width 4 gives x in bit 0, 0 in bit 1, 1 in bit 2,
        // and bit 3 stays 0.
        char c = text[n - 1 - (size_t)bit];
        uint32_t mask = 1u << (bit % 32);
        vreg &w = v[(size_t)bit / 32];
        if (c == '1' || c == 'x' || c == 'X')
            w.val |= mask;
        if (c == 'x' || c == 'X' || c == 'z' || c == 'Z' || c == '?')
            w.unk |= mask;
    }
    return v;
}

int pla_checktf(int, int, int)
{
    int count = systf_args.arg_count();
    if (count < 3)
        return systf_arg_error(nullptr);
    systf_memory_info m;
    if (!systf_args.arg_memory(1, &m))
        return systf_arg_error("first argument is not a memory");
    // With an ascending range m.first is the low address, and the word count below comes out
    // positive.
    if (m.first > m.second)
        return systf_arg_error("memory argument has descending range");
    int input_type = systf_args.arg_type(2);
    if (input_type != TF_READONLY && input_type != TF_READWRITE)
        return systf_arg_error(nullptr);
    // Each output must be a writable single bit, because pla_evaluate writes one bit to each.
    for (int n = 3; n <= count; n++)
        if (systf_args.arg_type(n) != TF_READWRITE || systf_args.arg_width(n) != 1)
            return systf_arg_error(nullptr);
    if (systf_args.arg_width(2) > m.word_width)
        return systf_arg_error("number of PLA inputs exceeds personality memory word size");
    // Each output uses one memory word, and both bounds count: a memory [0:7] has 8 words and so
    // allows at most 8 outputs, 10 arguments in all.
    if (count - 2 > m.second - m.first + 1)
        return systf_arg_error("Number of PLA outputs exceeds number of personality memory words");
    return 0;
}

// Four-state and/or with z taken as x.
static char combine(int is_and, char a, char b)
{
    if (a == 'z')
        a = 'x';
    if (b == 'z')
        b = 'x';
    if (is_and) {
        // A 0 decides an and whatever the other input is, even x, just as a 1 decides an or below.
        // Only undecided cases give x.
        if (a == '0' || b == '0')
            return '0';
        return a == '1' && b == '1' ? '1' : 'x';
    }
    if (a == '1' || b == '1')
        return '1';
    return a == '0' && b == '0' ? '0' : 'x';
}

static char complement(char v) { return v == '0' ? '1' : v == '1' ? '0' : 'x'; }

static void pla_evaluate(int data)
{
    int plane = data & PLA_PLANE;
    // The mask drops the synchronous bit above the operation. Data 11 is plane format, operation 1
    // (nand) and synchronous.
    int operation = (data >> PLA_OPERATION_SHIFT) & 3;
    // Operations 0 and 1 are built on and, 2 and 3 on or; the odd ones invert the result.
    int is_and = operation < 2, inverted = operation & 1;
    int count = systf_args.arg_count();
    systf_memory_info m;
    // The check at compile time did not look at the storage or the word type, so both are tested
    // before they are read.
    if (!systf_args.arg_memory(1, &m) || !m.storage || !m.word_type) {
        systf_args.message(TF_MSG_ERROR, nullptr, nullptr, "PLA system task: error reading input value");
        return;
    }
    int32_t inputs = systf_args.arg_width(2);
    const char *text = systf_args.arg_text(2, 'b', 1);
    if (inputs < 1 || !text || !*text) {
        systf_args.message(TF_MSG_ERROR, nullptr, nullptr, "PLA system task: error reading input value");
        return;
    }
    std::vector<vreg> in = from_text(text, inputs);
    int32_t words = (int32_t)((m.word_width + 31) / 32);
    std::vector<vreg> word((size_t)words, vreg{0, 0});
    for (int j = 0; j < count - 2; j++) {
        // The personality word low address + j.
        const unsigned char *at = (const unsigned char *)m.storage + (size_t)j * (size_t)m.word_type->size;
        vl_reg_from_bytes(word.data(), m.word_type, at, m.word_type);
        // The start value is neutral for the operation and becomes the result when every input is
        // ignored: 1 for and, 0 for or, and the opposite for nand and nor.
        char acc = is_and ? '1' : '0';
        for (int32_t k = 0; k < inputs && k < m.word_width; k++) {
            // Both sides are read from their most significant bit. With 8-bit words and 4 inputs,
            // input bits 3 to 0 pair with personality bits 7 to 4, and the low four bits are
            // unused.
            char p = bit_of(word.data(), m.word_width - 1 - k);
            char v = bit_of(in.data(), inputs - 1 - k);
            // In the array format 1 takes the input, 0 ignores it, and x or z is ignored with a
            // warning. In the plane format 1 takes the input, 0 its complement, x counts as an
            // unknown input and z ignores it.
            if (!plane) {
                if (p == '0')
                    continue;
                if (p != '1') {
                    systf_args.message(TF_MSG_WARNING, nullptr, nullptr,
                                       "Ignoring illegal value in PLA personality memory");
                    continue;
                }
            } else if (p == 'z') {
                continue;
            } else if (p == '0') {
                v = complement(v);
            } else if (p == 'x') {
                v = 'x';
            }
            acc = combine(is_and, acc, v);
        }
        // The inversion waits until all inputs are combined, since inverting at each step would
        // not give a nand or nor of the whole set. An x stays x.
        if (inverted)
            acc = complement(acc);
        vreg out = {acc == '1' || acc == 'x' ? 1u : 0u, acc == 'x' ? 1u : 0u};
        // Output 0 is the last argument.
        if (!systf_args.put_value(count - j, &out, 1)) {
            systf_args.message(TF_MSG_ERROR, nullptr, nullptr, "PLA system task: error writing output value");
            return;
        }
    }
}

int systf_pla(int data, int reason, int argument)
{
    switch (reason) {
    case REASON_CHECKTF:
        return pla_checktf(data, reason, argument);
    case REASON_CALLTF:
        // The outputs are set once at the call itself; an asynchronous task then also asks for a
        // REASON_PARAMVC call at each argument change, which evaluates again.
        pla_evaluate(data);
        // The asynchronous forms follow every change of their arguments.
        if (!(data & PLA_SYNCHRONOUS))
            systf_args.asynch_on(systf_args.current_instance());
        return 0;
    case REASON_PARAMVC:
        if (!(data & PLA_SYNCHRONOUS))
            pla_evaluate(data);
        return 0;
    default:
        return 0;
    }
}

int systf_getpattern(int, int reason, int)
{
    if (reason == REASON_CHECKTF) {
        if (systf_args.arg_count() != 1)
            return systf_arg_error(nullptr);
        int kind = 0, width = 0;
        // The assignment's target, when the call's code names it.
        if (systf_args.result_target(&kind, &width)) {
            if (kind != TD_REG && kind != TD_NET)
                return systf_arg_error("Type mismatch in assignment");
            if (width != systf_args.arg_width(1))
                return systf_arg_error("Size mismatch in assignment");
        }
        return 0;
    }
    if (reason != REASON_CALLTF)
        return 0;
    int32_t width = systf_args.arg_width(1);
    if (width < 1)
        return 0;
    // Going through the binary text keeps x and z digits, which an integer read could not carry.
    std::vector<vreg> value = from_text(systf_args.arg_text(1, 'b', 1), width);
    systf_args.put_value(0, value.data(), width);
    return 0;
}

int getpattern_sizetf(int, int, int)
{
    int width = systf_args.arg_width(1);
    // The result is at least one bit wide even when the argument reports no width.
    return width > 0 ? width : 1;
}
