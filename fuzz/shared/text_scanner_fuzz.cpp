// The text scanners on arbitrary text: command tokens, numbers in every
// base form, times, VHDL literals. The first byte chooses the scanner.
#include "fuzz_input.h"
#include "shared/libdir/number_text.h"
#include "shared/text/command_scanner.h"
#include "shared/text/number_text64.h"
#include "shared/text/time_values.h"
#include "shared/text/vhdl_literals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    int choice = data[0];
    std::string text = fuzz::text_of(data + 1, size - 1);
    // The cursor points into text, which must stay alive and unchanged while the scanners run;
    // count is the length for those that take one.
    const char *cursor = text.c_str();
    int count = (int)text.size();
    int ok = 1;
    switch (choice % 12) {
    case 0:
    case 1:
        // A whole command, token by token, in either mode.
        for (int i = 0; i < 10000 && cmd_scan_token(&cursor, choice % 2); i++) {
        }
        break;
    case 2: {
        int32_t v32;
        int64_t v64;
        for (int i = 0; i < 100 && cursor && *cursor; i++) {
            const char *before = cursor;
            // The three scanners take turns on the same cursor, each going on where the last one
            // stopped. One that does not move it ends the loop, since the text might otherwise
            // never be used up.
            if (i % 3 == 0)
                expect_int(&cursor, &v32);
            else if (i % 3 == 1)
                expect_int64(&cursor, &v64);
            else
                cmd_scan_rest(&cursor);
            if (cursor == before)
                break;
        }
        break;
    }
    case 3: {
        int v;
        // The base runs from 2 to 16: 171 is case 3 with 171 / 12 = 14, so base 16.
        scan_based_integer(cursor, &v, 2 + choice / 12 % 15);
        is_decimal_int(cursor, &v);
        // Here the base is not brought into range: it runs from 0 to 21, so 0, 1 and bases above
        // 16 are tried too.
        scan_digits_base(cursor, &v, choice / 12);
        break;
    }
    case 4: {
        int64_t v;
        int32_t w;
        scan_based_integer64(cursor, &v, 2 + choice / 12 % 15);
        is_decimal_number(cursor, &v);
        is_radix_number(cursor, &w);
        scan_int32_based(cursor, &w, 10);
        break;
    }
    case 5: {
        tvrTime64T t;
        // The first two take the cursor by value and see the whole text; the last may move it.
        time_parse(cursor, &t);
        time_parse_user_unit(cursor, &t);
        time_parse_real_unit(&cursor, &t);
        break;
    }
    case 6:
        scan_string_literal('"', &count, &cursor, &ok);
        break;
    case 7:
        scan_extended_identifier(&count, &cursor, &ok, choice & 16);
        break;
    case 8:
        scan_extended_word(&count, &cursor, &ok);
        break;
    case 9: {
        double r;
        int32_t i;
        scan_abstract_literal(&r, &i, &count, &cursor, &ok, 1, choice & 16);
        break;
    }
    case 10:
        // The base letter is put in the buffer before the digits are scanned: 10 gives B, 46 gives
        // b.
        literal_buffer_start("BOXbox"[choice / 12 % 6]);
        scan_bit_string('"', &count, &cursor, &ok);
        break;
    default: {
        int success = 1;
        // One success flag goes through all three calls without being set again.
        digits_to_int(cursor, 2 + choice / 12 % 15, &success, 1);
        digits_to_real(cursor, 2 + choice / 12 % 15, &success, 1);
        scan_quoted_text(&cursor, &success, nullptr);
        break;
    }
    }
    return 0;
}
