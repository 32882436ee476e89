/*
 * Turns SDF text, pulled in blocks through an input callback, into tokens for a caller that asks
 * for one at a time. sdf_scanner_start must run before sdf_scan, which skips layout, measures
 * every competing rule by looking ahead without consuming, then consumes the longest match.
 * Lookahead goes through peek, which calls fill when the held bytes run out. All state sits in one
 * static record, so only one input can be scanned at a time, and newlines passed on the way
 * advance sdf_state.line.
 */
#include "kernel/verilog/sdf/sdf_scanner.h"

#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_tokens.h"
#include "shared/base/pools.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Positions are offsets into buf, not pointers, so they can be adjusted when fill moves or
// reallocates it. They keep tok_start <= pos <= end <= capacity.
struct sdf_scanner_rec {
    sdf_input_fn input;
    char        *buf;
    int          capacity;
    int          pos;          // next byte to look at
    int          end;          // bytes held
    int          tok_start;    // start of the current token; bytes before it may go
    // Once set, the input is not called again until the next sdf_scanner_start.
    bool         input_done;
    char        *text;         // value text being built, terminated
    int          text_capacity;
};

sdf_scanner_rec scan;

// Reads more input behind the held bytes; false at the end of the input.
bool fill()
{
    if (scan.input_done)
        return false;
    // Sliding the current token to the front comes first: only when tok_start is 0 and the buffer
    // is still full does the token really need more room. Any raw pointer into buf taken before
    // this call may be stale afterwards.
    if (scan.tok_start > 0) {
        memmove(scan.buf, scan.buf + scan.tok_start, (size_t)(scan.end - scan.tok_start));
        scan.pos -= scan.tok_start;
        scan.end -= scan.tok_start;
        scan.tok_start = 0;
    }
    if (scan.end == scan.capacity) {
        // The token fills the whole buffer: double it.
        if (scan.capacity > INT_MAX / 2)
            mem_check_alloc(nullptr);
        scan.capacity *= 2;
        scan.buf = (char *)realloc(scan.buf, (size_t)scan.capacity);
        if (!scan.buf)
            mem_check_alloc(nullptr);
    }
    int room = scan.capacity - scan.end;
    int n = scan.input(scan.buf + scan.end, room < SDF_SCAN_READ ? room : SDF_SCAN_READ);
    // A negative result is treated like the end of the input.
    if (n <= 0) {
        scan.input_done = true;
        return false;
    }
    scan.end += n;
    return true;
}

// The byte k places after pos, or -1 past the end of the input.
inline int peek(int k)
{
    // A loop, because the input may deliver fewer bytes than needed in one call. pos is read
    // afresh each time since fill may shift it.
    while (scan.pos + k >= scan.end)
        if (!fill())
            return -1;
    // The cast keeps bytes above 127 positive, so none can be mistaken for the -1 that marks the
    // end.
    return (unsigned char)scan.buf[scan.pos + k];
}

inline bool is_id_char(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }
// Printable ASCII without the blank, so a backslash before a blank or newline does not continue an
// identifier.
inline bool is_escapable(int c) { return c >= '!' && c <= '~'; }

void text_reserve(int length)
{
    // One byte beyond length is kept for the terminator. A length of 300 needs 301 bytes, so the
    // first allocation doubles from 256 to 512.
    if (length + 1 <= scan.text_capacity)
        return;
    int cap = scan.text_capacity ? scan.text_capacity : 256;
    while (cap < length + 1) {
        if (cap > INT_MAX / 2)
            mem_check_alloc(nullptr);
        cap *= 2;
    }
    scan.text = (char *)realloc(scan.text, (size_t)cap);
    if (!scan.text)
        mem_check_alloc(nullptr);
    scan.text_capacity = cap;
}

// Copies length bytes from pos into the text buffer, terminated.
char *copy_text(int length)
{
    text_reserve(length);
    memcpy(scan.text, scan.buf + scan.pos, (size_t)length);
    scan.text[length] = '\0';
    return scan.text;
}

// Case-sensitive; -1 means no edge. 01 and 10 are missing because sdf_scan returns them as literal
// tokens before it asks here.
int edge_code(const char *t, int n)
{
    if (n == 7 && memcmp(t, "posedge", 7) == 0)
        return SDF_EDGE_POSEDGE;
    if (n == 7 && memcmp(t, "negedge", 7) == 0)
        return SDF_EDGE_NEGEDGE;
    if (n == 2) {
        if (t[0] == '0' && t[1] == 'z') return SDF_EDGE_0Z;
        if (t[0] == 'z' && t[1] == '1') return SDF_EDGE_Z1;
        if (t[0] == '1' && t[1] == 'z') return SDF_EDGE_1Z;
        if (t[0] == 'z' && t[1] == '0') return SDF_EDGE_Z0;
    }
    return -1;
}

// Length of the operator at pos (2 or 3), 0 when none.
int operator_length(int c, int *code)
{
    int c1 = peek(1);
    int c2 = c1 < 0 ? -1 : peek(2);
    // The three-character operators are tried first, otherwise === would match as == and leave a
    // stray =.
    if (c == '=' && c1 == '=' && c2 == '=') { *code = SDF_OP_CASE_EQ; return 3; }
    if (c == '!' && c1 == '=' && c2 == '=') { *code = SDF_OP_CASE_NE; return 3; }
    static const struct { char a, b; int code; } two[] = {
        {'|', '|', SDF_OP_LOR},  {'&', '&', SDF_OP_LAND}, {'^', '~', SDF_OP_XNOR},
        {'=', '=', SDF_OP_EQ},   {'!', '=', SDF_OP_NE},   {'<', '=', SDF_OP_LE},
        {'>', '=', SDF_OP_GE},   {'>', '>', SDF_OP_SHR},  {'<', '<', SDF_OP_SHL},
        {'~', '&', SDF_OP_NAND}, {'~', '|', SDF_OP_NOR},  {'~', '^', SDF_OP_XNOR2},
    };
    for (const auto &t : two)
        if (c == t.a && c1 == t.b) {
            *code = t.code;
            return 2;
        }
    return 0;
}

// Skips blanks, newlines and comments; the input may end inside a block
// comment, which ends the tokens.
void skip_layout()
{
    for (;;) {
        // Moving tok_start along with pos lets fill discard skipped bytes, so long blanks or
        // comments do not enlarge the buffer.
        scan.tok_start = scan.pos;
        int c = peek(0);
        if (c == '\n') {
            sdf_state.line++;
            scan.pos++;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            scan.pos++;
        } else if (c == '/' && peek(1) == '/') {
            scan.pos += 2;
            for (;;) {
                scan.tok_start = scan.pos;
                int d = peek(0);
                // The newline is left for the outer loop, which counts it.
                if (d < 0 || d == '\n')
                    break;
                scan.pos++;
            }
        } else if (c == '/' && peek(1) == '*') {
            scan.pos += 2;
            for (;;) {
                scan.tok_start = scan.pos;
                int d = peek(0);
                if (d < 0)
                    return;   // the input ends inside the comment: end of tokens
                if (d == '*' && peek(1) == '/') {
                    scan.pos += 2;
                    break;
                }
                if (d == '\n')
                    sdf_state.line++;
                scan.pos++;
            }
        } else {
            return;
        }
    }
}

// Counts i from pos, which stays valid if peek moves the buffer. For "ab" the loop stops at i = 3,
// the text is the 2 bytes between the quotes, and pos advances by 4. A backslash has no special
// meaning, so a quote after it still ends the string.
int scan_string(sdf_token_value *value)
{
    // An opening quote, then anything but a quote or a newline, ended by
    // a quote or by the newline (which still counts its line).
    int i = 1;
    int c;
    for (;;) {
        c = peek(i);
        if (c < 0 || c == '"' || c == '\n')
            break;
        i++;
    }
    scan.pos++;
    value->text = sdf_intern_length(scan.buf + scan.pos, i - 1);
    scan.pos += i - 1;
    if (c == '"' || c == '\n')
        scan.pos++;
    if (c == '\n')
        sdf_state.line++;
    return SDF_TOK_QSTRING;
}

}  // namespace

void sdf_scanner_start(sdf_input_fn input)
{
    // The buffer is allocated once and kept, at its grown size, for later inputs. sdf_state.line
    // is not reset here.
    if (!scan.buf) {
        scan.capacity = SDF_SCAN_BUFFER;
        scan.buf = (char *)malloc((size_t)scan.capacity);
        if (!scan.buf)
            mem_check_alloc(nullptr);
    }
    scan.input = input;
    scan.pos = scan.end = scan.tok_start = 0;
    scan.input_done = false;
}

int sdf_scanner_buffer_size() { return scan.capacity; }

// The text is not terminated and points into the buffer, so it must be used before the next
// sdf_scan. For a string it includes the quotes.
const char *sdf_token_text(int *length)
{
    *length = scan.pos - scan.tok_start;
    return scan.buf + scan.tok_start;
}

int sdf_scan(sdf_token_value *value)
{
    // Cleared for every token, so a field that the returned token kind does not set reads as zero
    // or null.
    value->number = 0;
    value->integer = 0;
    value->text = nullptr;
    skip_layout();
    scan.tok_start = scan.pos;
    int c = peek(0);
    if (c < 0)
        return SDF_TOK_EOF;
    if (c == '"')
        return scan_string(value);

    // Lengths of the competing rules at this position; the longest wins,
    // and between equal lengths the rule listed first.
    int w = -1;            // run of identifier characters
    int e = 0;             // run of identifier characters and escapes, with an escape
    {
        int i = 0;
        bool escaped = false;
        for (;;) {
            int d = peek(i);
            if (is_id_char(d)) {
                i++;
                continue;
            }
            // w is fixed at the first stop while i runs on past escapes. For a\[1\] w is 1 and e
            // is 6.
            if (w < 0)
                w = i;
            if (d == '\\' && is_escapable(peek(i + 1))) {
                escaped = true;
                i += 2;
                continue;
            }
            break;
        }
        if (escaped)
            e = i;
    }
    int digits = 0;
    while (is_digit(peek(digits)))
        digits++;
    int num = 0;           // NUMBER
    if (digits > 0 || c == '.') {
        int j = digits;
        bool point = false;
        // A point counts only with a digit after it: .5 is a number, but 5. yields the digits 5
        // and then a separate point.
        if (peek(j) == '.' && is_digit(peek(j + 1))) {
            point = true;
            j++;
            while (is_digit(peek(j)))
                j++;
        }
        bool exponent = false;
        if ((point || digits > 0) && (peek(j) == 'e' || peek(j) == 'E')) {
            int k = j + 1;
            if (peek(k) == '+' || peek(k) == '-')
                k++;
            // Without a digit the exponent is not taken, and j stays at the end of the mantissa.
            // In 2e+3 the exponent is complete, so num is 4 and beats the identifier run 2e.
            if (is_digit(peek(k))) {
                while (is_digit(peek(k)))
                    k++;
                j = k;
                exponent = true;
            }
        }
        if (point || (digits > 0 && exponent))
            num = j;
    }
    int scalar = 0;
    // Accepts 1'b0 as well as 'b0, with either case of b; i0 is the offset of the quote.
    if (c == '1' || c == '\'') {
        int i0 = c == '1' ? 1 : 0;
        int q = peek(i0);
        if (q == '\'') {
            int b = peek(i0 + 1);
            int v = peek(i0 + 2);
            if ((b == 'b' || b == 'B') && (v == '0' || v == '1'))
                scalar = i0 + 3;
        }
    }
    int op_code = 0;
    // An operator cannot start with an identifier character, so the lookup is skipped when w is
    // above 0.
    int op = w == 0 ? operator_length(c, &op_code) : 0;

    int best = w;
    if (e > best) best = e;
    if (num > best) best = num;
    if (scalar > best) best = scalar;
    if (op > best) best = op;

    const char *t = scan.buf + scan.pos;   // valid: every byte up to best has been peeked
    if (best > 0) {
        // Keywords go first among equal lengths. Only a plain run is looked up, so a name
        // containing an escape is never taken as a keyword.
        if (w == best) {
            int kw = sdf_keyword_lookup(t, w);
            if (kw) {
                scan.pos += w;
                return kw;
            }
        }
        // A lone 0 or 1 is its own token, and value->number stays 0 even for 1, so the token kind
        // alone carries the digit.
        if (best == 1 && (c == '0' || c == '1')) {
            scan.pos += 1;
            return c == '0' ? SDF_TOK_LITERAL_0 : SDF_TOK_LITERAL_1;
        }
        if (scalar == best) {
            value->integer = t[scalar - 1] == '1';
            scan.pos += scalar;
            return SDF_TOK_SCALAR_CONSTANT;
        }
        // Must precede the digits test, which would also match these two and return
        // SDF_TOK_DNUMBER.
        if (best == 2 && w == 2 && ((t[0] == '0' && t[1] == '1') || (t[0] == '1' && t[1] == '0'))) {
            scan.pos += 2;
            return t[0] == '0' ? SDF_TOK_LITERAL_01 : SDF_TOK_LITERAL_10;
        }
        if (w == best) {
            int edge = edge_code(t, w);
            if (edge >= 0) {
                value->integer = edge;
                scan.pos += w;
                return SDF_TOK_EDGE_IDENTIFIER;
            }
        }
        if (digits == best) {
            char *text = copy_text(digits);
            value->number = strtod(text, nullptr);
            // Clamped before atoi, whose result is undefined for values that do not fit an int.
            value->integer = value->number > (double)INT_MAX ? INT_MAX : atoi(text);
            scan.pos += digits;
            return SDF_TOK_DNUMBER;
        }
        // Tested before the identifier rule because 1e5 matches both with length 3 and has to come
        // out as a number.
        if (num == best) {
            value->number = strtod(copy_text(num), nullptr);
            scan.pos += num;
            return SDF_TOK_NUMBER;
        }
        if (w == best) {
            value->text = sdf_intern_length(t, w);
            scan.pos += w;
            return SDF_TOK_IDENTIFIER;
        }
        if (e == best) {
            text_reserve(e);
            int n = 0;
            // Each backslash is dropped and the character after it kept, so a\[1\] becomes a[1];
            // the result is never longer than e.
            for (int i = 0; i < e; i++) {
                if (t[i] == '\\')
                    i++;
                scan.text[n++] = t[i];
            }
            scan.text[n] = '\0';
            value->text = sdf_intern_length(scan.text, n);
            scan.pos += e;
            return SDF_TOK_IDENTIFIER;
        }
        if (op == best) {
            scan.pos += op;
            return op_code;
        }
    }
    // Reached only when no rule matched. The character becomes its own token code, as with a
    // parenthesis.
    scan.pos += 1;
    return c;
}
