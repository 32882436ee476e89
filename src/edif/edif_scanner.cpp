#include "edif/edif_scanner.h"
#include "edif/pelto_program.h"

#include <emmintrin.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Known while compiling, so that the keyword index below is made then too.
constexpr const char *const edif_keyword_names[EDIF_KEYWORD_COUNT] = {
    "ARRAY", "AUTHOR", "BOOLEAN", "CELL", "CELLREF", "CELLTYPE", "COMMENT",
    "CONTENTS", "DATAORIGIN", "DESIGN", "DESIGNATOR", "DIRECTION", "E", "EDIF",
    "EDIFLEVEL", "EDIFVERSION", "EXTERNAL", "FALSE", "GLOBALPORTREF", "INSTANCE",
    "INSTANCEREF", "INTEGER", "INTERFACE", "JOINED", "KEYWORDLEVEL", "KEYWORDMAP",
    "LIBRARY", "LIBRARYREF", "LISTOFNETS", "LISTOFPORTS", "MEMBER", "MINOMAX", "MNM",
    "MUSTJOIN", "NAME", "NET", "NETBUNDLE", "NUMBER", "NUMBERDEFINITION", "OWNER",
    "PARAMETER", "PARAMETERASSIGN", "PORT", "PORTBUNDLE", "PORTINSTANCE", "PORTLIST",
    "PORTREF", "PROGRAM", "PROPERTY", "RENAME", "SCALE", "STATUS", "STRING",
    "TECHNOLOGY", "TIMESTAMP", "TRUE", "UNCONSTRAINED", "UNDEFINED", "UNIT", "UNUSED",
    "VERSION", "VIEW", "VIEWLIST", "VIEWREF", "VIEWTYPE", "WEAKJOINED", "WRITTEN",
};
static_assert(K_LAST - K_ARRAY + 1 == EDIF_KEYWORD_COUNT);
static_assert(K_CELL == 266 && K_EDIF == 276 && K_LIBRARY == 289 && K_NET == 298);
static_assert(K_PORT == 305 && K_VIEW == 324 && K_WRITTEN == 329);

int scan_skip_switch = 1;

// Scanner state: the input (up to its end or its first zero byte), the
// read position, the token text (grown as needed) and the skip mode of an
// unknown form.
static const char *in_cur;   // the read position
static const char *in_end;
static char       *tok_buf;
static size_t      tok_cap;
static const char *tok_text = "";   // the last token's text: tok_buf or a constant
// Keywords and integers are not copied when they are read: the last
// token's place in the input is kept instead, and its text is put together
// only when it is asked for (an error message, an identifier under -ns).
static const char *tok_start;   // the token's first character, null when tok_text holds it
static size_t      tok_len;
static size_t      tok_kw;      // a keyword token: where its keyword starts, upper-cased when made
static int         tok_is_kw;
static int         skip_depth;
// Line numbers are wanted only for messages, so they are counted when
// asked for: the line ends before the read position, plus those that an
// in-place text end has overwritten. The count so far is kept, so that
// each message counts only the text read since the one before.
static const char *in_base;
static const char *lines_counted_to;
static int         lines_counted;
static int         lines_overwritten;
// Set when the input may be written: texts are then ended in place.
static char       *in_writable_base;
// The read position holds a zero written over a closing parenthesis, or
// over a line end (which the read position has not passed yet).
static int         close_overwritten;
static const char *line_end_overwritten;
// The input's end is followed by a zero byte that may be read: the first
// zero of the text, or the one the writable input has after its length.
static int         end_readable;
// Sixteen bytes from any place up to the input's end may be read: the
// writable input is followed by sixteen zero bytes.
static int         wide_readable;

static int count_line_ends(const char *from, const char *to);

// Character classes, one table lookup per character.
enum : unsigned char {
    CC_WS     = 1,    // space, tab, carriage return, line feed; a text's end written in place
    CC_LETTER = 2,
    CC_DIGIT  = 4,
    CC_UNDER  = 8,    // "_"
    CC_AMP    = 16,   // "&"
    CC_NAME   = CC_LETTER | CC_DIGIT | CC_UNDER,   // a name character
    CC_START  = CC_LETTER | CC_AMP,                // a name start
};

struct char_tables {
    unsigned char cls[256];
    unsigned char upper[256];
};

static constexpr char_tables make_tables()
{
    char_tables t{};
    for (int c = 0; c < 256; c++) {
        unsigned char k = 0;
        // A zero byte in the file ends the input, so the scanner meets only
        // the zeros that end texts in place, which stand for white space.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0) k = CC_WS;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) k = CC_LETTER;
        if (c >= '0' && c <= '9') k = CC_DIGIT;
        if (c == '_') k = CC_UNDER;
        if (c == '&') k = CC_AMP;
        t.cls[c] = k;
        t.upper[c] = (unsigned char)(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return t;
}

static constexpr char_tables tables = make_tables();

static inline unsigned char cls(const char *p) { return tables.cls[(unsigned char)*p]; }

void scan_begin(const char *text, size_t length)
{
    // A zero byte ends the input like the end of the file.
    const void *zero = length ? memchr(text, 0, length) : nullptr;
    in_cur = text;
    in_end = zero ? (const char *)zero : text + length;
    end_readable = zero != nullptr;
    wide_readable = 0;
    in_base = text;
    lines_counted_to = text;
    lines_counted = 0;
    lines_overwritten = 0;
    in_writable_base = nullptr;
    close_overwritten = 0;
    line_end_overwritten = nullptr;
    skip_depth = 0;
    tok_text = "";
    tok_start = nullptr;
}

void scan_begin_writable(char *text, size_t length)
{
    scan_begin(text, length);
    in_writable_base = text;
    end_readable = 1;
    wide_readable = 1;
}

int scan_line()
{
    int overwritten = lines_overwritten;
    if (line_end_overwritten && line_end_overwritten >= in_cur) overwritten--;
    // The read position only moves on, and a line end is overwritten only
    // at or after it, so the text counted already stays as it was counted.
    if (in_cur >= lines_counted_to) {
        lines_counted += count_line_ends(lines_counted_to, in_cur);
        lines_counted_to = in_cur;
    } else {
        lines_counted = count_line_ends(in_base, in_cur);
        lines_counted_to = in_cur;
    }
    return 1 + lines_counted + overwritten;
}

// Ends a string's text with a zero over its closing quote at q, which is
// already behind the read position.
static inline int end_string_in_place(const char *q)
{
    in_writable_base[q - in_writable_base] = 0;
    return 1;
}

// Ends the identifier before q with a zero in the input, over the white
// space or the closing parenthesis at q; answers 1 when it did or when a
// zero is there already.
static inline int end_name_in_place(const char *q)
{
    char *w = in_writable_base + (q - in_writable_base);
    char c = *w;
    if (c == 0) return 1;
    if (cls(w) & CC_WS) {
        if (c == '\n') {
            lines_overwritten++;
            line_end_overwritten = q;
        }
    } else if (c == ')') {
        // The next token is this parenthesis; the scanner remembers it.
        close_overwritten = 1;
    } else {
        return 0;
    }
    *w = 0;
    return 1;
}

static char *tok_set(const char *p, size_t n)
{
    if (n + 1 > tok_cap) {
        size_t cap = tok_cap ? tok_cap : 512;
        while (cap < n + 1) cap *= 2;
        char *b = (char *)realloc(tok_buf, cap);
        if (!b) {
            pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, __LINE__);
            exit(1);
        }
        tok_buf = b;
        tok_cap = cap;
    }
    memcpy(tok_buf, p, n);
    tok_buf[n] = 0;
    tok_text = tok_buf;
    tok_start = nullptr;
    return tok_buf;
}

// The last token is at start, n characters, its text made when asked for.
static inline void tok_mark(const char *start, size_t n)
{
    tok_start = start;
    tok_len = n;
    tok_is_kw = 0;
}

const char *scan_token_text()
{
    if (tok_start) {
        int kw = tok_is_kw;
        size_t at = tok_kw;
        char *t = tok_set(tok_start, tok_len);
        if (kw)
            for (char *q = t + at; *q; q++) *q = (char)tables.upper[(unsigned char)*q];
    }
    return tok_text;
}

static int count_line_ends(const char *from, const char *to)
{
    int n = 0;
    for (const char *p = from; p < to; p++) n += *p == '\n';
    return n;
}

// The keyword table by first letter and length: every keyword is upper-case
// letters only, and no first letter and length are shared by more than
// KEYWORD_PER_KEY keywords, so a name is compared with at most that many.
constexpr int KEYWORD_MAX_LENGTH = 16;
constexpr int KEYWORD_PER_KEY = 4;

struct keyword_index {
    unsigned char at[26][KEYWORD_MAX_LENGTH + 1][KEYWORD_PER_KEY];   // keyword number + 1, 0 ends
};

static constexpr keyword_index make_keyword_index()
{
    keyword_index k{};
    for (int i = 0; i < EDIF_KEYWORD_COUNT; i++) {
        const char *name = edif_keyword_names[i];
        int n = 0;
        while (name[n]) n++;
        unsigned char *slot = k.at[name[0] - 'A'][n];
        int j = 0;
        while (slot[j]) j++;
        slot[j] = (unsigned char)(i + 1);
    }
    return k;
}

static constexpr keyword_index keyword_table = make_keyword_index();

// The n characters at s, a name (letters, digits, "_"), are the upper-case
// letters of name in any case. Clearing bit 5 turns a lower-case letter
// into its upper-case one and no digit or "_" into a letter.
static inline int same_folded(const char *s, const char *name, size_t n)
{
    size_t j = 0;
    for (; j + 4 <= n; j += 4) {
        uint32_t a, b;
        memcpy(&a, s + j, 4);
        memcpy(&b, name + j, 4);
        if ((a & 0xDFDFDFDFu) != b) return 0;
    }
    for (; j < n; j++)
        if (((unsigned char)s[j] & 0xDF) != (unsigned char)name[j]) return 0;
    return 1;
}

// The keywords again, each in sixteen bytes padded with zeros, to be
// compared sixteen characters at a time.
struct keyword_blocks {
    alignas(16) char name[EDIF_KEYWORD_COUNT][KEYWORD_MAX_LENGTH];
};

static constexpr keyword_blocks make_keyword_blocks()
{
    keyword_blocks b{};
    for (int i = 0; i < EDIF_KEYWORD_COUNT; i++)
        for (int j = 0; edif_keyword_names[i][j]; j++) b.name[i][j] = edif_keyword_names[i][j];
    return b;
}

static constexpr keyword_blocks keyword_block = make_keyword_blocks();
static_assert(KEYWORD_MAX_LENGTH == 16, "one block per keyword");

// As same_folded, for sixteen readable bytes at s and n of at most 16.
static inline int same_folded_wide(const char *s, int keyword, size_t n)
{
    __m128i a = _mm_and_si128(_mm_loadu_si128((const __m128i *)s), _mm_set1_epi8((char)0xDF));
    __m128i b = _mm_load_si128((const __m128i *)keyword_block.name[keyword]);
    unsigned equal = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(a, b));
    unsigned want = (1u << n) - 1;
    return (equal & want) == want;
}

// The keyword of the n name characters at s, in any case, or 0. WIDE:
// sixteen bytes at s may be read.
template <bool WIDE> static inline int keyword_code_folded(const char *s, size_t n)
{
    unsigned first = ((unsigned char)s[0] & 0xDF) - 'A';
    if (first >= 26 || n > (size_t)KEYWORD_MAX_LENGTH) return 0;
    const unsigned char *slot = keyword_table.at[first][n];
    for (int j = 0; j < KEYWORD_PER_KEY && slot[j]; j++) {
        int i = slot[j] - 1;
        if (WIDE ? same_folded_wide(s, i, n) : same_folded(s, edif_keyword_names[i], n))
            return TOK_KEYWORD_BASE + i;
    }
    return 0;
}

int edif_keyword_code(const char *s)
{
    size_t n = strlen(s);
    for (size_t j = 0; j < n; j++)
        if (s[j] < 'A' || s[j] > 'Z') return 0;
    return n ? keyword_code_folded<false>(s, n) : 0;
}

// Name characters (letters, digits, "_") at q, sixteen at a time: a bit per
// byte. A letter is one with bit 5 set in a to z; the unsigned ranges are
// tested as signed ones moved to start at -128.
static inline unsigned name_bits_wide(const char *q)
{
    __m128i c = _mm_loadu_si128((const __m128i *)q);
    __m128i lower = _mm_or_si128(c, _mm_set1_epi8(0x20));
    __m128i letter = _mm_cmpgt_epi8(_mm_set1_epi8((char)(-128 + 26)),
                                    _mm_add_epi8(lower, _mm_set1_epi8((char)(0x80 - 'a'))));
    __m128i digit = _mm_cmpgt_epi8(_mm_set1_epi8((char)(-128 + 10)),
                                   _mm_add_epi8(c, _mm_set1_epi8((char)(0x80 - '0'))));
    __m128i under = _mm_cmpeq_epi8(c, _mm_set1_epi8('_'));
    return (unsigned)_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(letter, digit), under));
}

// The end of the name run at q. Where a zero follows the input, the run
// needs no bound check, since a zero is no name character; where sixteen
// bytes may be read, it is passed sixteen characters at a time.
static inline const char *skip_name(const char *q, const char *end)
{
    if (wide_readable) {
        for (;;) {
            unsigned bits = name_bits_wide(q);
            if (bits != 0xFFFFu) return q + __builtin_ctz(~bits);
            q += 16;
        }
    }
    if (end_readable) {
        while (cls(q) & CC_NAME) q++;
        return q;
    }
    while (q < end && (cls(q) & CC_NAME)) q++;
    return q;
}

// White space up to the next token. A line end is mostly followed by the
// next line's indentation, whose blanks are passed 16 at a time.
static inline const char *skip_white(const char *p, const char *end)
{
    while (p < end && (cls(p) & CC_WS)) {
        p++;
        if (p[-1] != '\n') continue;
        while (end - p >= 16) {
            __m128i v = _mm_loadu_si128((const __m128i *)p);
            unsigned blanks = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')));
            if (blanks != 0xFFFFu) {
                p += __builtin_ctz(~blanks);
                break;
            }
            p += 16;
        }
    }
    return p;
}

// COPY: identifier and string texts are copied and ended by a zero;
// otherwise they are left in the input and their lengths tell where they end.
template <bool COPY> static inline int scan_token(scan_value *v)
{
    const char *const end = in_end;
    const char *p = in_cur;
    if (close_overwritten) {
        // Texts are ended in place only while no form is skipped.
        close_overwritten = 0;
        in_cur = p + 1;
        tok_text = ")";
        tok_start = nullptr;
        return TOK_CLOSE;
    }
    for (;;) {
        // White space first: it stands between almost all tokens, and
        // most of it is runs of blanks.
        p = skip_white(p, end);
        if (p >= end) {
            in_cur = end;
            tok_text = "";
            tok_start = nullptr;
            return TOK_END;
        }
        const char *start = p;
        char c = *p;
        unsigned char k = cls(p);
        if (c == ')') {
            p++;
            if (skip_depth > 0) { skip_depth--; continue; }
            in_cur = p;
            tok_text = ")";
            tok_start = nullptr;
            return TOK_CLOSE;
        }
        if (c == '(') {
            const char *q = p + 1;
            while (q < end && (cls(q) & CC_WS)) q++;
            if (q < end && (cls(q) & CC_START)) {
                const char *ks = q++;
                q = skip_name(q, end);
                p = q;
                if (skip_depth > 0) { skip_depth++; continue; }
                size_t n = (size_t)(q - ks);
                int code = wide_readable ? keyword_code_folded<true>(ks, n) : keyword_code_folded<false>(ks, n);
                if (code) {
                    in_cur = p;
                    tok_mark(start, (size_t)(q - start));
                    tok_kw = (size_t)(ks - start);
                    tok_is_kw = 1;
                    v->text = nullptr;
                    return code;
                }
                if (scan_skip_switch) { skip_depth = 1; continue; }
                in_cur = p;
                tok_mark(start, (size_t)(q - start));
                tok_kw = (size_t)(ks - start);
                tok_is_kw = 1;
                v->text = scan_token_text() + (ks - start);
                v->length = n;
                v->ended = 0;
                return TOK_IDENTIFIER;
            }
            // An opening parenthesis without a name matches no rule.
            putchar(c);
            p++;
            continue;
        }
        if (c == '"' || c == '\'') {
            const char *q = p + 1;
            int closed = 0;
            if (c == '"') {
                const char *e = (const char *)memchr(q, '"', (size_t)(end - q));
                if (e) { q = e; closed = 1; } else { q = end; }
            } else {
                for (; q < end; q++) {
                    if (*q == '\'') { closed = 1; break; }
                    if (*q == '\\') {
                        if (q + 1 >= end || q[1] == '\n' || q[1] == '\r') break;
                        q++;
                    }
                }
            }
            if (!closed) {
                // The string never closes: report it at the line where it starts.
                size_t n = (size_t)(q - p);
                if (n > 64) n = 64;
                in_cur = p;
                v->text = tok_set(p, n);
                return TOK_UNTERMINATED;
            }
            p = q + 1;
            if (skip_depth > 0) continue;
            in_cur = p;
            if (COPY) {
                v->text = tok_set(start, (size_t)(q - start)) + 1;
            } else {
                tok_mark(start, (size_t)(q - start));
                v->text = start + 1;
            }
            v->length = (size_t)(q - start) - 1;
            v->ended = !COPY && in_writable_base && end_string_in_place(q);
            return c == '"' ? TOK_DQ_STRING : TOK_SQ_STRING;
        }
        if (k & CC_START) {
            const char *q = p + 1;
            q = skip_name(q, end);
            p = q;
            if (skip_depth > 0) continue;
            in_cur = p;
            if (COPY) {
                v->text = tok_set(start, (size_t)(q - start));
            } else {
                tok_mark(start, (size_t)(q - start));
                v->text = start;
            }
            v->length = (size_t)(q - start);
            v->ended = !COPY && in_writable_base && end_name_in_place(q);
            return TOK_IDENTIFIER;
        }
        if ((k & CC_DIGIT) || (c == '-' && p + 1 < end && (cls(p + 1) & CC_DIGIT))) {
            const char *q = p + (c == '-');
            long long val = 0;
            int over = 0;
            while (q < end && (cls(q) & CC_DIGIT)) {
                val = val * 10 + (*q - '0');
                if (val > 2147483648LL) { over = 1; val = 2147483648LL; }
                q++;
            }
            p = q;
            if (skip_depth > 0) continue;
            in_cur = p;
            if (c == '-') val = -val;
            if (val > 2147483647LL || val < -2147483648LL) over = 1;
            if (over) val = c == '-' ? -2147483647LL - 1 : 2147483647LL;
            v->integer = (int32_t)val;
            v->overflow = over;
            tok_mark(start, (size_t)(q - start));
            v->text = over ? scan_token_text() : nullptr;
            return TOK_INTEGER;
        }
        // Characters outside every rule are echoed and otherwise ignored.
        putchar(c);
        p++;
    }
}

int scan_next(scan_value *v) { return scan_token<true>(v); }
int scan_next_in_place(scan_value *v) { return scan_token<false>(v); }
