#include "shared/text/glob_match.h"
#include "shared/text/char_class.h"

#include <cstring>

static int fold(int c, bool exact)
{
    return exact ? (unsigned char)c : cc_to_lower(c);
}

// One "[...]" class at *pp (behind the "["), against name character c.
// Returns 1 on a match, 0 on none, -1 when the class is malformed.
static int match_class(const char **pp, int c, bool exact)
{
    const char *p = *pp;
    bool negate = false, hit = false;
    if (*p == '^') {
        negate = true;
        p++;
    }
    while (*p && *p != ']') {
        int lo = fold(*p, exact);
        if (p[1] == '-') {
            if (!p[2] || p[2] == ']')
                return -1;
            int hi = fold(p[2], exact);
            if (c >= lo && c <= hi)
                hit = true;
            p += 3;
        } else {
            if (c == lo)
                hit = true;
            p++;
        }
    }
    if (*p == ']')
        p++;
    *pp = p;
    return hit != negate;
}

static int walk(const char *p, const char *n, bool exact)
{
    for (;;) {
        char pc = *p;
        if (pc == '\0')
            return *n == '\0';
        if (pc == '*') {
            while (*p == '*')
                p++;
            if (*p == '\0')
                return 1;
            for (; *n; n++)
                if (walk(p, n, exact))
                    return 1;
            return 0;
        }
        if (*n == '\0')
            return 0;
        int nc = fold(*n, exact);
        if (pc == '?') {
            p++;
        } else if (pc == '[') {
            p++;
            int r = match_class(&p, nc, exact);
            if (r <= 0)
                return 0;
        } else if (pc == '\\' && p[1]) {
            if ((unsigned char)p[1] != (unsigned char)*n)
                return 0;
            p += 2;
        } else {
            if (fold(pc, exact) != nc)
                return 0;
            p++;
        }
        n++;
    }
}

static bool same_text(const char *a, const char *b, bool exact)
{
    while (*a && fold(*a, exact) == fold(*b, exact)) {
        a++;
        b++;
    }
    return *a == '\0' && *b == '\0';
}

int glob_match(const char *pattern, const char *name, int exact_case)
{
    if (!pattern || !name)
        return 0;
    bool exact = exact_case != 0;
    if (same_text(pattern, name, exact))
        return 1;
    if (name[0] == '<')
        return 0;
    if (pattern[0] == '\\')
        return strcmp(pattern, name) == 0;
    return walk(pattern, name, exact);
}

int glob_match_nocase(const char *pattern, const char *name)
{
    return glob_match(pattern, name, 0);
}

int is_glob_char(int c)
{
    return c && strchr("*-?[]^", c) != nullptr;
}

int natural_strcmp(const char *a, const char *b)
{
    const unsigned char *p = (const unsigned char *)a, *q = (const unsigned char *)b;
    for (;;) {
        if (cc_is_digit(*p) && cc_is_digit(*q)) {
            while (*p == '0')
                p++;
            while (*q == '0')
                q++;
            const unsigned char *ps = p, *qs = q;
            while (cc_is_digit(*p))
                p++;
            while (cc_is_digit(*q))
                q++;
            size_t lp = (size_t)(p - ps), lq = (size_t)(q - qs);
            if (lp != lq)
                return lp < lq ? -1 : 1;
            int c = memcmp(ps, qs, lp);
            if (c)
                return c;
            continue;
        }
        if (*p != *q)
            return *p < *q ? -1 : 1;
        if (!*p)
            return 0;
        p++;
        q++;
    }
}
