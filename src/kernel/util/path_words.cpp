// Path words and the escaping of backslashes in extended identifiers.
#include "kernel/util/kernel_utility.h"
#include "shared/text/command_scanner.h"
#include "shared/base/messages.h"
#include "shared/text/text_helpers.h"

#include <cstring>

// Defined here for every program that links the utilities; the command
// loop, the run driver and the start-up set them.
int run_error_word;
char path_separator_text[2] = "/";

int split_path_words(const char *text, char **words, int capacity, path_word_alloc_fn alloc)
{
    int count = 0;
    const char *cursor = text;
    const char *tok;
    while (count < capacity && (tok = cmd_scan_token(&cursor, 1)) != nullptr) {
        if (strcmp(tok, path_separator_text) == 0)
            continue;
        size_t n = strlen(tok) + 1;
        char *copy = (char *)alloc(n);
        memcpy(copy, tok, n);
        words[count++] = copy;
    }
    return count;
}

int escape_extended_backslashes_limited(char *path, size_t size)
{
    if (!path || size == 0)
        return 0;
    char *first = strchr(path, '\\');
    if (!first)
        return (int)strlen(path);
    long limit = ESCAPED_COMMAND_MAX;
    if ((size_t)limit > size - 1)
        limit = (long)(size - 1);
    char out[ESCAPED_COMMAND_MAX + 1];
    long n = (long)(first - path);
    if (n > limit)
        n = limit;
    memcpy(out, path, (size_t)n);
    bool cut = false;
    bool closed = false;
    const char *p = first;
    if (n < limit)
        out[n++] = *p++;
    else
        cut = true;
    for (; *p && !cut; p++) {
        bool twice = false;
        if (*p == '\\') {
            if (p[1] == '\0' || is_bracket_index(p + 1))
                closed = true;
            else
                twice = true;
        }
        if (n + 1 + (twice ? 1 : 0) > limit) {
            cut = true;
            break;
        }
        out[n++] = *p;
        if (twice)
            out[n++] = '\\';
    }
    out[n] = '\0';
    memcpy(path, out, (size_t)n + 1);
    if (cut) {
        out_printf("Error: Expanded command is larger than maximum length: %ld\n", limit);
        run_error_word++;
    } else if (!closed) {
        out_printf("Error parsing extended identifier");
    }
    return (int)n;
}
