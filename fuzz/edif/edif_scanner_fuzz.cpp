// The EDIF scanner on arbitrary text, with and without the switch that
// drops unknown forms: every token up to the end, read from a copy and
// again as the converter reads, from a writable input followed by zeros.
#include "fuzz_input.h"
#include "edif/edif_scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    scan_skip_switch = data[0] & 1;
    std::string text = fuzz::text_of(data + 1, size - 1);
    scan_begin(text.data(), text.size());
    scan_value v;
    for (size_t i = 0; i <= text.size() + 1; i++) {
        int t = scan_next(&v);
        if (t == TOK_END || t == TOK_UNTERMINATED)
            break;
        scan_token_text();
    }
    std::string buf = text + std::string(16, '\0');
    scan_begin_writable(&buf[0], text.size());
    for (size_t i = 0; i <= text.size() + 1; i++) {
        int t = scan_next_in_place(&v);
        if (t == TOK_END || t == TOK_UNTERMINATED)
            break;
        scan_token_text();
        scan_line();
    }
    scan_skip_switch = 1;
    return 0;
}
