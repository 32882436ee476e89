/*
 * Compares, trims and rewrites names, paths and command lines held in plain character arrays. Most
 * helpers accept null and work in place or return a position within the caller's text;
 * first_line_excerpt instead returns a static buffer that its next call overwrites. The path
 * functions treat a backslash at the start of an element as opening an extended identifier, in
 * which dividers and brackets are ordinary characters. dup_escaped_path runs
 * escape_extended_backslashes on a bounded local copy before duplicating it.
 */
#include "shared/text/text_helpers.h"
#include "shared/text/char_class.h"
#include "shared/base/pools.h"

#include <cstdlib>
#include <cstring>

int strings_equal_nocase(const char *a, const char *b)
{
    // Two null pointers count as equal; null and an empty text do not.
    if (!a || !b)
        return a == b;
    while (*a && cc_to_lower(*a) == cc_to_lower(*b)) {
        a++;
        b++;
    }
    // The loop stops at the first difference or at the end of a, so this last comparison tells
    // "ab" from "abc".
    return cc_to_lower(*a) == cc_to_lower(*b);
}

int prefix_match_nocase(const char *word, const char *text, int minimum)
{
    if (!word || !text)
        return 0;
    int n = 0;
    for (; word[n]; n++)
        if (!text[n] || cc_to_lower(word[n]) != cc_to_lower(text[n]))
            return 0;
    // The whole word matched; minimum refuses abbreviations that are too short. With minimum 2,
    // "r" fails against "run" and "ru" passes.
    return n >= minimum;
}

char *downcase(char *text)
{
    if (text)
        for (char *p = text; *p; p++)
            *p = (char)cc_to_lower(*p);
    return text;
}

char *downcase_in_place(char *text)
{
    return downcase(text);
}

char *backslash_to_slash(char *text)
{
    if (text)
        for (char *p = text; *p; p++)
            if (*p == '\\')
                *p = '/';
    return text;
}

const char *skip_blanks(const char *text)
{
    if (!text)
        return nullptr;
    while (*text && cc_is_space(*text))
        text++;
    return text;
}

char *skip_blanks(char *text)
{
    return const_cast<char *>(skip_blanks(static_cast<const char *>(text)));
}

const char *back_over_blanks(const char *start, const char *position)
{
    if (!start || !position)
        return position;
    while (position > start && cc_is_space(position[-1]))
        position--;
    return position;
}

int is_comment_start(const char *text)
{
    const char *p = skip_blanks(text);
    if (!p)
        return 0;
    return p[0] == '#' || (p[0] == '-' && p[1] == '-');
}

const char *first_line_excerpt(const char *text)
{
    // Room for 70 characters, the three dots and the terminating zero.
    static char excerpt[70 + 4];
    const char *p = skip_blanks(text);
    excerpt[0] = '\0';
    if (!p)
        return excerpt;
    int n = 0;
    while (n < 70 && p[n] && p[n] != '\n' && p[n] != '\r') {
        excerpt[n] = p[n];
        n++;
    }
    excerpt[n] = '\0';
    // The rest starts at the line end or at the cut. White space alone there adds no dots, so
    // "run\n" gives "run" and "run\nstep" gives "run...".
    if (*skip_blanks(p + n))
        strcat(excerpt, "...");
    return excerpt;
}

char *read_text_line(FILE *stream, char *buffer)
{
    // fgets stores at most 1023 characters, so a longer line arrives in pieces over several calls.
    if (!stream || !fgets(buffer, TEXT_LINE_SIZE, stream))
        return nullptr;
    return buffer;
}

char *strip_quotes(char *text)
{
    if (!text)
        return text;
    char *p = skip_blanks(text);
    char open = *p;
    // Without an opening mark the text comes back untouched, leading white space included.
    if (open != '"' && open != '{')
        return text;
    char close = open == '{' ? '}' : '"';
    // Source and destination overlap, hence memmove; the extra 1 moves the terminating zero too.
    memmove(text, p + 1, strlen(p + 1) + 1);
    size_t n = strlen(text);
    // Each round drops white space and then one closing mark of the opening kind. "{abc} }"
    // becomes "abc} }", then "abc} " and finally "abc".
    for (int i = 0; i < 2; i++) {
        while (n > 0 && cc_is_space(text[n - 1]))
            n--;
        if (n > 0 && text[n - 1] == close)
            n--;
    }
    while (n > 0 && cc_is_space(text[n - 1]))
        n--;
    text[n] = '\0';
    return text;
}

int has_nonidentifier_char(const char *text)
{
    if (!text)
        return 0;
    for (const char *p = text; *p; p++)
        if (!cc_is_alnum(*p) && *p != '_')
            return 1;
    return 0;
}

int is_bracket_index(const char *text)
{
    if (!text || text[0] != '[' || !cc_is_digit(text[1]))
        return 0;
    const char *p = text + 1;
    while (cc_is_digit(*p))
        p++;
    return p[0] == ']' && p[1] == '\0';
}

int escape_extended_backslashes(char *path, size_t size)
{
    if (!path || size == 0)
        return -1;
    // The result is built aside and copied back at the end, which leaves path intact on each early
    // return.
    char out[ESCAPED_PATH_SIZE];
    size_t cap = size < sizeof out ? size : sizeof out;
    size_t n = 0;
    const char *p = path;
    // Up to and including the first backslash, copied as it is.
    while (*p && *p != '\\') {
        if (n + 1 >= cap)
            return -1;
        out[n++] = *p++;
    }
    if (*p == '\\') {
        if (n + 1 >= cap)
            return -1;
        out[n++] = *p++;
    }
    for (; *p; p++) {
        bool twice = *p == '\\' && p[1] != '\0' && !is_bracket_index(p + 1);
        // Counts the characters about to be written plus the terminating zero, so a doubled
        // backslash is never split at the limit.
        if (n + 1 + (twice ? 1 : 0) >= cap)
            return -1;
        out[n++] = *p;
        if (twice)
            out[n++] = '\\';
    }
    out[n] = '\0';
    memcpy(path, out, n + 1);
    return (int)n;
}

char path_suffix_divider = '/';

// *stop becomes 1 when a wildcard, or anything but digits and ":" inside brackets, ends the scan:
// "a/b[3:0]" gives 1, "a/b[i]" gives 0 with *stop set. *suffix_pos is written before the verdict
// is known, so read it after a result of 1.
int path_index_suffix(const char *path, int *stop, const char **suffix_pos)
{
    int stop_flag = 0;
    if (stop)
        *stop = 0;
    if (!path)
        return 0;
    // Find the start of the last element; dividers inside extended
    // identifiers do not count.
    const char *last = path;
    bool in_ext = false, at_start = true;
    for (const char *p = path; *p; p++) {
        if (in_ext) {
            if (*p == '\\') {
                // A doubled backslash stands for one inside the identifier and does not close it.
                if (p[1] == '\\')
                    p++;
                else
                    in_ext = false;
            }
            continue;
        }
        if (*p == path_suffix_divider) {
            last = p + 1;
            at_start = true;
            continue;
        }
        // A backslash opens an extended identifier only as the first character of an element.
        if (at_start && *p == '\\')
            in_ext = true;
        at_start = false;
    }
    if (!*last)
        return 0;
    bool marked = false, in_select = false, closed_ext = false;
    in_ext = false;
    for (const char *p = last; *p; p++) {
        char c = *p;
        if (in_ext) {
            if (c == '\\') {
                if (p[1] == '\\')
                    p++;
                else {
                    in_ext = false;
                    closed_ext = true;
                }
            }
            continue;
        }
        if (p == last && c == '\\') {
            in_ext = true;
            continue;
        }
        if (in_select) {
            if (cc_is_digit(c) || c == ':')
                continue;
            if (c == ']') {
                in_select = false;
                marked = true;
                continue;
            }
            stop_flag = 1;
            break;
        }
        if (c == '[') {
            if (suffix_pos)
                *suffix_pos = p;
            in_select = true;
            closed_ext = false;
            continue;
        }
        if (c == '(' || c == '.') {
            if (suffix_pos)
                *suffix_pos = p;
            marked = true;
            break;
        }
        if (c == '*' || c == '?') {
            stop_flag = 1;
            break;
        }
        // After the closing backslash only a suffix or a wildcard is looked for; any other
        // character ends the scan.
        if (closed_ext)
            break;
    }
    if (stop)
        *stop = stop_flag;
    return marked && !stop_flag;
}

char *dup_escaped_path(const char *path)
{
    if (!path)
        return nullptr;
    char buf[ESCAPED_PATH_SIZE];
    // At most 1023 characters are taken, so even with each backslash doubled the result fits the
    // 2048-character buffer and the escape step cannot run out of room.
    snprintf(buf, 1024, "%s", path);
    escape_extended_backslashes(buf, sizeof buf);
    return mem_strdup(buf);
}
