/*
 * Turns token codes into printable names and keyword spellings back into codes. Both directions
 * index the same spelling tables by code minus the first code of the group, so table order must
 * follow the enums in the header. Character names are built on the first request for one and then
 * reused; the other named codes return string literals.
 */
#include "kernel/verilog/sdf/sdf_tokens.h"

#include <cstdio>
#include <cstring>

// Position gives the code: CELL at index 2 is 267 + 2 = 269. A spelling moved without its
// enumerator changes both the scanned code and the reported name.
const char *const sdf_keyword_text[SDF_KEYWORD_COUNT] = {
    "ABSOLUTE", "ARRIVAL", "CELL", "CELLTYPE", "CCOND", "COND", "CONDELSE", "CORRELATION",
    "DATE", "DELAY", "DELAYFILE", "DEPARTURE", "DESIGN", "DEVICE", "DIFF", "DIVIDER",
    "EXCEPTION", "GLOBALPATHPULSE", "HOLD", "INCREMENT", "INSTANCE", "INTERCONNECT", "IOPATH",
    "NAME", "NETDELAY", "NOCHANGE", "PATHCONSTRAINT", "PATHPULSE", "PATHPULSEPERCENT",
    "PERIOD", "PERIODCONSTRAINT", "PORT", "PROCESS", "PROGRAM", "RECOVERY", "RECREM",
    "REMOVAL", "RETAIN", "SCOND", "SDFVERSION", "SETUP", "SETUPHOLD", "SKEW",
    "SKEWCONSTRAINT", "SLACK", "SUM", "TEMPERATURE", "TIMESCALE", "TIMINGCHECK", "TIMINGENV",
    "USERDEF", "VENDOR", "VERSION", "VOLTAGE", "WAVEFORM", "WIDTH",
};

const char *const sdf_operator_text[SDF_OPERATOR_COUNT] = {
    "||", "&&", "^~", "==", "!=", "===", "!==", "<=", ">=", ">>", "<<", "~&", "~|", "~^",
};

namespace {

const char *const value_token_names[] = {
    "NUMBER", "DNUMBER", "QSTRING", "IDENTIFIER", "EDGE IDENTIFIER", "SCALAR CONSTANT",
    "LITERAL_0", "LITERAL_1", "LITERAL_01", "LITERAL_10",
};
// Catches a missing or extra name, but not two names swapped.
static_assert(sizeof value_token_names / sizeof value_token_names[0] ==
              SDF_TOK_FIRST_KEYWORD - SDF_TOK_NUMBER);

// Names of the single-character tokens, made on first use.
char char_names[256][16];
bool char_names_made;

void make_char_names()
{
    for (int c = 0; c < 256; c++) {
        const char *esc = nullptr;
        switch (c) {
        case 8: esc = "'\\b'"; break;
        case 9: esc = "'\\t'"; break;
        case 10: esc = "'\\n'"; break;
        case 12: esc = "'\\f'"; break;
        case 13: esc = "'\\r'"; break;
        default: break;
        }
        // The longest form, such as "char 16#c8" for 200, fits the 16-byte row with its
        // terminator.
        if (esc)
            snprintf(char_names[c], sizeof char_names[c], "%s", esc);
        else if (c >= ' ' && c <= '~')
            snprintf(char_names[c], sizeof char_names[c], "'%c'", c);
        else
            snprintf(char_names[c], sizeof char_names[c], "char 16#%02x", c);
    }
    char_names_made = true;
}

char other_names[SDF_TOK_COUNT][16];

}  // namespace

const char *sdf_token_name(int code)
{
    if (code == SDF_TOK_EOF)
        return "[end of file]";
    if (code > 0 && code < 256) {
        if (!char_names_made)
            make_char_names();
        return char_names[code];
    }
    if (code == SDF_TOK_ERROR)
        return "[error]";
    if (code >= SDF_TOK_NUMBER && code < SDF_TOK_FIRST_KEYWORD)
        return value_token_names[code - SDF_TOK_NUMBER];
    if (code >= SDF_TOK_FIRST_KEYWORD && code < SDF_KW_END)
        return sdf_keyword_text[code - SDF_TOK_FIRST_KEYWORD];
    if (code >= SDF_TOK_FIRST_OPERATOR && code < SDF_OP_END)
        return sdf_operator_text[code - SDF_TOK_FIRST_OPERATOR];
    if (code == SDF_TOK_OP_PREC)
        return "OP_PREC";
    // A code outside the table: a name of its own, kept for the codes the
    // table could hold, else one shared buffer.
    static char spare[32];
    char *buf = (code > 0 && code < SDF_TOK_COUNT) ? other_names[code] : spare;
    // buf is a plain pointer, so the limit is written out: 16 is the row size of other_names, the
    // smaller of the two buffers. Longer text is cut.
    snprintf(buf, 16, "token %d", code);
    return buf;
}

int sdf_keyword_lookup(const char *text, int length)
{
    // SUM is the shortest keyword and PATHPULSEPERCENT, at 16, among the longest; a keyword
    // outside this range needs new bounds. Testing length first also keeps empty text from being
    // read.
    if (length < 3 || length > 16 || text[0] < 'A' || text[0] > 'Z')
        return 0;
    for (int k = 0; k < SDF_KEYWORD_COUNT; k++) {
        const char *kw = sdf_keyword_text[k];
        // The text need not be terminated, so the end is tested on the keyword: "CEL" agrees with
        // CELL for three characters, but kw[3] is 'L', so it is rejected.
        if (kw[0] == text[0] && strncmp(kw, text, (size_t)length) == 0 && kw[length] == '\0')
            return SDF_TOK_FIRST_KEYWORD + k;
    }
    return 0;
}
