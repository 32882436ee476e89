// $readmem: arbitrary text read into a memory, from a file or, split at
// '|', from string arguments. The first two bytes choose the task, the
// word width, the address range and whether start and finish are given;
// every word of the memory is then read back.
#include "fuzz_input.h"
#include "kernel/verilog/readmem.h"
#include "kernel/verilog/systf_fake.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Writes the low 32 bits of v as binary digits, highest bit first, so a negative address comes out
// in two's complement: -2 gives thirty-one ones and a zero.
std::string u32(int64_t v)
{
    std::string s;
    for (int b = 31; b >= 0; b--)
        s += ((v >> b) & 1) ? '1' : '0';
    return "u32:" + s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    int c0 = data[0], c1 = data[1];
    std::string text = fuzz::text_of(data + 2, size - 2);
    static bool ready;
    if (!ready) {
        fake::reset();
        ready = true;
    }
    fake::W.warnings.clear();
    fake::W.messages.clear();
    fake::W.errors.clear();
    fake::W.instances.clear();

    bool strings = c0 & 1;
    bool binary = c0 & 2;
    int width = 1 + (c0 >> 2) % 70;             // 1..70 bits, past one word
    // The bounds can be negative, and bit 6 swaps them, so ranges run both upwards and downwards.
    int first = (c1 & 7) - 2, second = ((c1 >> 3) & 7) * 3 - 4;
    if (c1 & 64)
        std::swap(first, second);
    // A finish needs bits 7 and 6 together, so it never comes without a start; bit 6 also means
    // that the bounds were swapped.
    bool start_given = c1 & 128, finish_given = (c1 & 192) == 192;

    type_desc word = vec_type(width - 1, 0, TD_MEMELEM);
    // Two bytes for each started group of eight bits: a width of 9 gives 4 bytes. The stride of
    // the read-back below is this same size.
    word.size = 2 * ((width + 7) / 8);
    int n = (first > second ? first - second : second - first) + 1;
    std::vector<unsigned char> store((size_t)(n * word.size), 0);
    fake::arg mem;
    mem.type = TF_READWRITE;
    mem.node = TF_MEMORY_NODE;
    mem.is_memory = true;
    mem.mem = {store.data(), &word, td_width(&word), first, second};
    // The offsets can push an address out of the range on purpose: bounds 17 down to 5 with an
    // offset of 3 start at 20. An address not given becomes "e", which keeps its place in the
    // string form, where both are passed every time.
    std::string start = start_given ? u32(first + (c0 & 3)) : "e";
    std::string finish = finish_given ? u32(second - (c1 & 3)) : "e";

    fake::inst *i;
    if (strings) {
        i = fake::make(binary ? "$sreadmemb" : "$sreadmemh", {});
        i->args.push_back(mem);
        i->args.push_back(fake::parse_arg(start));
        i->args.push_back(fake::parse_arg(finish));
        size_t p = 0;
        for (;;) {
            // Empty pieces are kept: "a||b" gives three strings, and an empty text still gives one
            // empty string.
            size_t q = text.find('|', p);
            i->args.push_back(fake::parse_arg("s:" + text.substr(p, q == std::string::npos ? q : q - p)));
            if (q == std::string::npos)
                break;
            p = q + 1;
        }
    } else {
        std::string path = std::string(fuzz::scratch_dir()) + "/mem.txt";
        FILE *f = fopen(path.c_str(), "wb");
        if (!f)
            abort();
        if (!text.empty() && fwrite(text.data(), 1, text.size(), f) != text.size())
            abort();
        fclose(f);
        i = fake::make(binary ? "$readmemb" : "$readmemh", {"s:" + path});
        i->args.push_back(mem);
        if (start_given || finish_given)
            i->args.push_back(fake::parse_arg(start));
        if (finish_given)
            i->args.push_back(fake::parse_arg(finish));
    }
    // The call runs only when the argument check returns 0.
    if (fake::checktf(i) == 0)
        fake::call(i);
    for (int a = 0; a < n; a++) {
        vreg *v = vl_reg_from_bytes(nullptr, &word, &store[(size_t)(a * word.size)], &word);
        (void)v;
    }
    return 0;
}
