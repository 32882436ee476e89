/*
 * Turns one command-line text into an argv-style vector in a single pass, writing the unquoted
 * words into the same block that holds the pointers.
 */
#include "tkgui/palwin/gui_command_line.h"

#include <cstring>
#include <tcl.h>

static bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

void gui_split_command_line(const char *text, int *argc, char ***argv)
{
    // Count generously: every run of blanks may start a word, and a word
    // never grows longer than the text it came from.
    size_t length = strlen(text);
    int slots = 2;
    for (const char *p = text; *p; p++)
        if (is_blank(*p))
            slots++;
    // The pointers come first so that they stay aligned; the strings follow, with room for a
    // terminator per slot.
    size_t vector_bytes = sizeof(char *) * (size_t)(slots + 1);
    char *block = Tcl_Alloc((unsigned)(vector_bytes + length + (size_t)slots + 1));
    char **words = (char **)block;
    char *out = block + vector_bytes;

    int count = 0;
    const char *p = text;
    for (;;) {
        while (is_blank(*p))
            p++;
        if (!*p)
            break;
        // The word is recorded before any character is copied, so "" yields an empty word.
        words[count++] = out;
        bool quoted = false;
        while (*p && (quoted || !is_blank(*p))) {
            if (*p == '\\') {
                size_t n = 0;
                while (p[n] == '\\')
                    n++;
                // Backslashes are special only before a quote: two and a quote give one backslash
                // and toggle quoting, three and a quote give one backslash and a literal quote.
                if (p[n] == '"') {
                    for (size_t i = 0; i < n / 2; i++)
                        *out++ = '\\';
                    if (n % 2)
                        *out++ = '"';
                    else
                        quoted = !quoted;
                    p += n + 1;
                } else {
                    for (size_t i = 0; i < n; i++)
                        *out++ = '\\';
                    p += n;
                }
            } else if (*p == '"') {
                // Inside quotes a doubled quote stands for one literal quote, and quoting goes on.
                if (quoted && p[1] == '"') {
                    *out++ = '"';
                    p += 2;
                } else {
                    quoted = !quoted;
                    p++;
                }
            } else {
                *out++ = *p++;
            }
        }
        *out++ = '\0';
    }
    words[count] = nullptr;
    *argc = count;
    *argv = words;
}
