#include "edif/edif_scanner.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

const char *const edif_keyword_names[EDIF_KEYWORD_COUNT] = {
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

// Scanner state: the input, the read position, the token text (grown as
// needed) and the skip mode of an unknown form.
static const char *in_text;
static size_t      in_len;
static size_t      in_pos;
static char       *tok_buf;
static size_t      tok_cap;
static size_t      tok_len;
static int         line_no = 1;
static int         skip_depth;

void scan_begin(const char *text, size_t length)
{
    in_text = text;
    in_len = length;
    in_pos = 0;
    line_no = 1;
    skip_depth = 0;
    tok_len = 0;
    if (tok_buf) tok_buf[0] = 0;
}

int scan_line() { return line_no; }
const char *scan_token_text() { return tok_buf ? tok_buf : ""; }

static void tok_set(const char *p, size_t n)
{
    if (n + 1 > tok_cap) {
        size_t cap = tok_cap ? tok_cap : 512;
        while (cap < n + 1) cap *= 2;
        char *b = (char *)realloc(tok_buf, cap);
        if (!b) { fprintf(stderr, "pelto: out of memory for a token\n"); exit(1); }
        tok_buf = b;
        tok_cap = cap;
    }
    memcpy(tok_buf, p, n);
    tok_buf[n] = 0;
    tok_len = n;
}

// A zero byte ends the input like the end of the file.
static inline int at(size_t i) { return i < in_len ? (unsigned char)in_text[i] : 0; }
static inline int is_ws(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
static inline int is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static inline int is_digit(int c) { return c >= '0' && c <= '9'; }
static inline int is_name_char(int c) { return is_letter(c) || is_digit(c) || c == '_'; }
static inline int is_name_start(int c) { return is_letter(c) || c == '&'; }

static void count_lines(size_t from, size_t to)
{
    for (size_t i = from; i < to; i++)
        if (in_text[i] == '\n') line_no++;
}

int edif_keyword_code(const char *s)
{
    for (int i = 0; i < EDIF_KEYWORD_COUNT; i++) {
        const char *k = edif_keyword_names[i];
        if (k[0] == s[0] && strcmp(k, s) == 0) return TOK_KEYWORD_BASE + i;
    }
    return 0;
}

int scan_next(scan_value *v)
{
    for (;;) {
        int c = at(in_pos);
        if (c == 0) {
            tok_set("", 0);
            return TOK_END;
        }
        size_t start = in_pos;
        if (c == ')') {
            in_pos++;
            tok_set(")", 1);
            if (skip_depth > 0) { skip_depth--; continue; }
            return TOK_CLOSE;
        }
        if (c == '(') {
            size_t p = in_pos + 1;
            while (is_ws(at(p))) p++;
            if (is_name_start(at(p))) {
                size_t ks = p++;
                while (is_name_char(at(p))) p++;
                count_lines(in_pos, p);
                in_pos = p;
                if (skip_depth > 0) { skip_depth++; continue; }
                tok_set(in_text + start, p - start);
                char *kw = tok_buf + (ks - start);
                for (char *q = kw; *q; q++)
                    if (*q >= 'a' && *q <= 'z') *q = (char)(*q - 'a' + 'A');
                int code = edif_keyword_code(kw);
                if (code) { v->text = kw; return code; }
                if (scan_skip_switch) { skip_depth = 1; continue; }
                v->text = kw;
                return TOK_IDENTIFIER;
            }
            // An opening parenthesis without a name matches no rule.
            putchar(c);
            in_pos++;
            continue;
        }
        if (is_ws(c)) {
            if (c == '\n') line_no++;
            in_pos++;
            continue;
        }
        if (c == '"' || c == '\'') {
            size_t p = in_pos + 1;
            int closed = 0;
            for (;;) {
                int d = at(p);
                if (d == 0) break;
                if (d == c) { closed = 1; break; }
                if (c == '\'' && d == '\\') {
                    int e = at(p + 1);
                    if (e == 0 || e == '\n' || e == '\r') break;
                    p += 2;
                    continue;
                }
                p++;
            }
            if (!closed) {
                // The string never closes: report it at the line where it starts.
                size_t n = p - in_pos;
                if (n > 64) n = 64;
                tok_set(in_text + in_pos, n);
                v->text = tok_buf;
                return TOK_UNTERMINATED;
            }
            count_lines(in_pos, p + 1);
            in_pos = p + 1;
            if (skip_depth > 0) continue;
            tok_set(in_text + start, p - start);
            v->text = tok_buf + 1;
            return c == '"' ? TOK_DQ_STRING : TOK_SQ_STRING;
        }
        if (is_name_start(c)) {
            size_t p = in_pos + 1;
            while (is_name_char(at(p))) p++;
            in_pos = p;
            if (skip_depth > 0) continue;
            tok_set(in_text + start, p - start);
            v->text = tok_buf;
            return TOK_IDENTIFIER;
        }
        if (is_digit(c) || (c == '-' && is_digit(at(in_pos + 1)))) {
            size_t p = in_pos + (c == '-');
            while (is_digit(at(p))) p++;
            in_pos = p;
            if (skip_depth > 0) continue;
            tok_set(in_text + start, p - start);
            long long val = 0;
            int over = 0;
            for (const char *q = tok_buf + (c == '-'); *q; q++) {
                val = val * 10 + (*q - '0');
                if (val > 2147483648LL) { over = 1; val = 2147483648LL; }
            }
            if (c == '-') val = -val;
            if (val > 2147483647LL || val < -2147483648LL) over = 1;
            if (over) val = c == '-' ? -2147483647LL - 1 : 2147483647LL;
            v->integer = (int32_t)val;
            v->overflow = over;
            v->text = tok_buf;
            return TOK_INTEGER;
        }
        // Characters outside every rule are echoed and otherwise ignored.
        putchar(c);
        in_pos++;
    }
}
