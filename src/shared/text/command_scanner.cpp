#include "shared/text/command_scanner.h"
#include "shared/text/char_class.h"
#include "shared/text/number_text64.h"
#include "shared/base/pools.h"
#include "shared/text/vhdl_literals.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

int scan_error_count = 0;
int extended_identifiers_off = 0;

namespace {

constexpr size_t SCAN_BUFFER_START = 4099;
constexpr size_t TOKEN_WRAP_MARGIN = 512;

// The token buffer writes into its current block. A token that does not
// fit behind the write position starts the other block (the one written
// before), so the tokens written just before it stay valid. When the other
// block is too small a larger one is made, and the other one is kept aside
// until the write position next wraps or leaves for the other block: no
// token in it can be valid by then. Memory stays within a few blocks of
// about the longest token.
struct retired_block {
    retired_block *next;
    char          *text;
};

struct scan_buffer {
    char  *text;
    size_t size;
    size_t pos;
    char  *other;        // the block written before; null until the first switch
    size_t other_size;
    retired_block *retired;
};

scan_buffer tokens = {nullptr, 0, 0, nullptr, 0, nullptr};

// The decoded text of the last quoted string; a new scan starts it again.
struct quoted_buffer {
    char  *text;
    size_t size;
};

quoted_buffer quoted = {nullptr, 0};

char *zeroed_block(size_t size)
{
    char *block = (char *)heap_calloc(size);
    mem_check_alloc(block);
    return block;
}

// The size a block grows to from size by thirds to hold need characters;
// a size the heap refuses when no such size can be held.
size_t grown_size(size_t size, size_t need)
{
    size_t nsize = size < SCAN_BUFFER_START ? SCAN_BUFFER_START : size;
    while (nsize < need) {
        if (nsize > SIZE_MAX / 4 * 3)
            return SIZE_MAX;
        nsize += nsize / 3;
    }
    return nsize;
}

void free_retired(scan_buffer &b)
{
    while (b.retired) {
        retired_block *r = b.retired;
        b.retired = r->next;
        heap_free(r->text);
        heap_free(r);
    }
}

// Room for need characters (terminator included) at the write position.
char *reserve(scan_buffer &b, size_t need)
{
    if (!b.text) {
        b.size = grown_size(0, need);
        b.text = zeroed_block(b.size);
        b.pos = 0;
    }
    if (need <= b.size - b.pos)
        return b.text + b.pos;
    if (b.other && b.other_size >= need) {
        free_retired(b);
    } else {
        if (b.other) {
            retired_block *r = (retired_block *)heap_calloc(sizeof *r);
            mem_check_alloc(r);
            r->text = b.other;
            r->next = b.retired;
            b.retired = r;
        }
        b.other_size = grown_size(b.size, need);
        b.other = zeroed_block(b.other_size);
    }
    char *text = b.text;
    size_t size = b.size;
    b.text = b.other;
    b.size = b.other_size;
    b.other = text;
    b.other_size = size;
    b.pos = 0;
    return b.text;
}

// Room for need characters of decoded text, the first keep of them kept.
char *quoted_reserve(size_t need, size_t keep)
{
    if (quoted.text && need <= quoted.size)
        return quoted.text;
    size_t nsize = grown_size(quoted.size, need);
    char *n = zeroed_block(nsize);
    if (quoted.text) {
        memcpy(n, quoted.text, keep);
        heap_free(quoted.text);
    }
    quoted.text = n;
    quoted.size = nsize;
    return n;
}

// Ends the token of len characters written at the write position.
const char *commit_token(size_t len)
{
    char *tok = tokens.text + tokens.pos;
    tok[len] = '\0';
    tokens.pos += len + 1;
    if (tokens.size - tokens.pos < TOKEN_WRAP_MARGIN) {
        tokens.pos = 0;
        free_retired(tokens);
    }
    return tok;
}

const char *copy_token(const char *from, size_t len)
{
    char *dst = reserve(tokens, len + 1);
    memcpy(dst, from, len);
    return commit_token(len);
}

const char *empty_token()
{
    reserve(tokens, 1);
    return commit_token(0);
}

bool is_glob_start(char c)
{
    return c == '*' || c == '?' || c == '[' || c == ']' || c == '^';
}

bool continues_identifier(char c, bool hash_start)
{
    if (cc_is_alnum(c))
        return true;
    if (c && strchr("#$_*-?[]^", c))
        return true;
    return hash_start && (c == '(' || c == ')');
}

// An extended identifier at p (just behind its backslash); moves p.
const char *scan_extended_at(const char **p, bool *ok)
{
    int count = (int)strlen(*p);
    int success = 1;
    const char *id = scan_extended_identifier(&count, p, &success, 1);
    *ok = success;
    return id;
}

} // namespace

const char *scan_quoted_text(const char **cursor, int *success, int *remaining)
{
    const char *p = *cursor;
    // Decoded text is never longer than the raw text.
    size_t raw = strlen(p);
    char *out = quoted_reserve(raw + 1, 0);
    size_t n = 0;
    int ok = 1;
    while (*p) {
        if (*p == '"') {
            if (p[1] == '"') {
                out[n++] = '"';
                p += 2;
                continue;
            }
            p++;
            break;
        }
        if (*p == '\\') {
            p++;
            bool id_ok;
            const char *id = scan_extended_at(&p, &id_ok);
            size_t len = strlen(id);
            if (n + len + 1 > quoted.size)
                out = quoted_reserve(n + len + 1, n);
            memcpy(out + n, id, len);
            n += len;
            if (!id_ok) {
                printf("Error parsing extended identifier\n");
                fflush(stdout);
                ok = 0;
                break;
            }
            continue;
        }
        out[n++] = *p++;
    }
    out[n] = '\0';
    *cursor = p;
    if (success)
        *success = ok;
    if (remaining)
        *remaining = (int)strlen(p);
    return out;
}

// The token at the scan position, written into the token buffer; p moves
// past it. Called with p at a character that is not white space.
static const char *scan_one(const char **pp, int word_mode)
{
    const char *p = *pp;
    char c = *p;
    const char *tok;

    if (c == '\\' && !extended_identifiers_off) {
        p++;
        bool ok;
        const char *id = scan_extended_at(&p, &ok);
        if (!ok) {
            printf("Error parsing extended identifier\n");
            fflush(stdout);
            tok = empty_token();
        } else {
            tok = copy_token(id, strlen(id));
        }
    } else if (c == '{') {
        const char *s = ++p;
        int depth = 1;
        while (*p) {
            if (*p == '{')
                depth++;
            else if (*p == '}' && --depth == 0)
                break;
            p++;
        }
        tok = copy_token(s, (size_t)(p - s));
        if (*p == '}')
            p++;
    } else if (c == '"') {
        p++;
        int ok;
        const char *text = scan_quoted_text(&p, &ok, nullptr);
        if (!ok) {
            printf("Error parsing command string\n");
            fflush(stdout);
            tok = empty_token();
        } else {
            tok = copy_token(text, strlen(text));
        }
    } else if (word_mode && c != ',') {
        const char *s = p;
        while (*p && !cc_is_space(*p) && *p != ';' && *p != ',')
            p++;
        tok = copy_token(s, (size_t)(p - s));
    } else if (cc_is_digit(c) || c == '-') {
        const char *s = p++;
        while (cc_is_alnum(*p) || *p == '.' || *p == '#')
            p++;
        tok = copy_token(s, (size_t)(p - s));
    } else if (cc_is_alpha(c) || c == '_' || c == '#' || is_glob_start(c)) {
        const char *s = p++;
        bool hash_start = c == '#';
        while (*p && continues_identifier(*p, hash_start))
            p++;
        tok = copy_token(s, (size_t)(p - s));
    } else {
        const char *s = p;
        char d = p[1];
        size_t len = 1;
        if ((c == '!' || c == '=') && d == '=')
            len = p[2] == '=' ? 3 : 2;
        else if ((c == '/' || c == '<' || c == '>') && d == '=')
            len = 2;
        else if ((c == '&' && d == '&') || (c == '.' && d == '.') || (c == '|' && d == '|'))
            len = 2;
        else if (c == '\'' && d && p[2] == '\'')
            len = 3;
        p += len;
        tok = copy_token(s, len);
    }
    *pp = p;
    return tok;
}

// Skips the blanks before the next token; null (with the cursor left on
// the end or the ';') when the command has no more tokens.
static const char *token_start(const char **cursor)
{
    if (!cursor || !*cursor)
        return nullptr;
    const char *p = *cursor;
    while (cc_is_space(*p))
        p++;
    if (*p == '\0' || *p == ';') {
        *cursor = p;
        return nullptr;
    }
    return p;
}

const char *cmd_scan_token(const char **cursor, int word_mode)
{
    const char *p = token_start(cursor);
    if (!p)
        return nullptr;
    const char *tok = scan_one(&p, word_mode);
    while (cc_is_space(*p))
        p++;
    *cursor = p;
    return tok;
}

const char *cmd_scan_rest(const char **cursor)
{
    const char *p = token_start(cursor);
    if (!p)
        return nullptr;
    if (*p == '"' || (*p == '\\' && !extended_identifiers_off)) {
        bool ok;
        const char *text;
        const char *q = p + 1;
        if (*p == '"') {
            int qok;
            text = scan_quoted_text(&q, &qok, nullptr);
            ok = qok;
        } else {
            text = scan_extended_at(&q, &ok);
        }
        while (cc_is_space(*q))
            q++;
        *cursor = q;
        if (!ok) {
            printf("Error parsing command string\n");
            fflush(stdout);
            return empty_token();
        }
        return copy_token(text, strlen(text));
    }
    const char *s = p;
    while (*p && *p != ';')
        p++;
    const char *e = p;
    while (e > s && cc_is_space(e[-1]))
        e--;
    *cursor = p;
    return copy_token(s, (size_t)(e - s));
}

const char *expect_token(const char **cursor, const char *what)
{
    const char *tok = cmd_scan_token(cursor, 0);
    if (!tok) {
        printf("Error: expected %s\n", what);
        fflush(stdout);
        scan_error_count++;
    }
    return tok;
}

static int not_a_number(const char *tok)
{
    printf("Error: expected number. Found %s.\n", tok);
    fflush(stdout);
    scan_error_count++;
    return 0;
}

int expect_int(const char **cursor, int32_t *dest)
{
    const char *tok = expect_token(cursor, "number");
    if (!tok)
        return 0;
    int32_t v;
    const char *end = scan_int32_based(tok, &v, 10);
    if (*end || !cc_is_digit(tok[tok[0] == '-']))
        return not_a_number(tok);
    *dest = v;
    return 1;
}

int expect_int64(const char **cursor, int64_t *dest)
{
    const char *tok = expect_token(cursor, "number");
    if (!tok)
        return 0;
    int64_t v;
    if (!is_decimal_number(tok, &v))
        return not_a_number(tok);
    *dest = v;
    return 1;
}
