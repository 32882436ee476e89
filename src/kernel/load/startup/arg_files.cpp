#include "kernel/load/startup/arg_files.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <tcl.h>

#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"

int arg_file_errors = 0;

// ---- Reading one file ----

// The whole file, read at once, so a file that changes while it is read
// cannot overrun what was counted.
static char *slurp(const char *name, long *length)
{
    FILE *f = fopen(name, "rb");
    if (!f)
        return nullptr;
    long room = 4096, used = 0;
    char *data = static_cast<char *>(malloc(room + 1));
    while (data) {
        size_t got = fread(data + used, 1, room - used, f);
        used += got;
        if (used < room)
            break;
        room *= 2;
        char *grown = static_cast<char *>(realloc(data, room + 1));
        if (!grown) {
            free(data);
            data = nullptr;
        }
        data = grown;
    }
    fclose(f);
    if (data)
        data[used] = 0;
    *length = used;
    return data;
}

static int is_blank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

struct arg_reader {
    const char *text;
    long        length;
    long        pos;
    const char *name;
    int         comment_error;   // the unterminated comment was reported
};

// The position of the next character that is neither white space nor in a
// comment, or -1 at the end of the file.
static long skip_arg_comment(arg_reader *r)
{
    while (r->pos < r->length) {
        char c = r->text[r->pos];
        if (is_blank(c)) {
            r->pos++;
        } else if (c == '/' && r->pos + 1 < r->length && r->text[r->pos + 1] == '/') {
            while (r->pos < r->length && r->text[r->pos] != '\n')
                r->pos++;
        } else if (c == '/' && r->pos + 1 < r->length && r->text[r->pos + 1] == '*') {
            r->pos += 2;
            for (;;) {
                if (r->pos + 1 >= r->length) {
                    r->pos = r->length;
                    if (!r->comment_error) {
                        r->comment_error = 1;
                        transcript_printf("Error: End of file while scanning comment in -f %s\n", r->name);
                        arg_file_errors++;
                    }
                    return -1;
                }
                if (r->text[r->pos] == '*' && r->text[r->pos + 1] == '/') {
                    r->pos += 2;
                    break;
                }
                r->pos++;
            }
        } else {
            return r->pos;
        }
    }
    return -1;
}

// Copies the next word to out (which has room for the rest of the file).
// Returns the word's length.
static long read_word(arg_reader *r, char *out)
{
    long n = 0;
    const char *t = r->text;
    if (t[r->pos] == '{') {
        // A braced word: everything up to the brace that closes the first
        // one, taken literally; the outer pair is not part of the word.
        int depth = 1;
        r->pos++;
        while (r->pos < r->length) {
            char c = t[r->pos++];
            if (c == '{')
                depth++;
            else if (c == '}' && --depth == 0)
                break;
            out[n++] = c;
        }
        return n;
    }
    char quote = 0;
    while (r->pos < r->length) {
        char c = t[r->pos];
        if (!quote && is_blank(c))
            break;
        r->pos++;
        if (quote && c == quote) {
            quote = 0;
        } else if (!quote && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == '\\' && quote != '\'' && r->pos < r->length) {
            out[n++] = t[r->pos++];
        } else {
            out[n++] = c;
        }
    }
    return n;
}

int read_arg_file(const char *name, char **words)
{
    *words = nullptr;
    long length = 0;
    char *text = slurp(name, &length);
    if (!text) {
        transcript_printf("Error: Couldn't open -f file: %s", name);
        arg_file_errors++;
        return 0;
    }
    // Every word is at most as long as the text it came from, plus its NUL.
    char *block = static_cast<char *>(malloc(length + 1));
    arg_reader r = {text, length, 0, name, 0};
    int count = 0;
    long used = 0;
    while (block && skip_arg_comment(&r) >= 0) {
        long n = read_word(&r, block + used);
        block[used + n] = 0;
        used += n + 1;
        count++;
    }
    free(text);
    if (count == 0) {
        free(block);
        return 0;
    }
    *words = block;
    return count;
}

// ---- Splicing files into the command line ----

// The files being expanded, each with the file that named it, so that a
// file that names itself through others is found.
struct arg_origin {
    char *real;       // real path
    int   parent;     // index of the naming file, -1 for the command line
};

static int includes_itself(const arg_origin *files, int origin, const char *real)
{
    for (int i = origin; i >= 0; i = files[i].parent)
        if (strcmp(files[i].real, real) == 0)
            return 1;
    return 0;
}

// What the last expansion made (the vector and the files' word blocks): it
// stays for the process, since the words become the command line; the next
// expansion releases it.
static char **expanded_vector = nullptr;
static char **expanded_blocks = nullptr;
static int    expanded_block_count = 0;

static void release_expansion()
{
    for (int i = 0; i < expanded_block_count; i++)
        free(expanded_blocks[i]);
    free(expanded_blocks);
    free(expanded_vector);
    expanded_blocks = nullptr;
    expanded_vector = nullptr;
    expanded_block_count = 0;
}

int scan_arg_files(int *argc, char ***argv)
{
    release_expansion();
    int    count = *argc;
    char **words = *argv;
    int   *origin = static_cast<int *>(malloc(sizeof(int) * (count + 1)));
    arg_origin *files = nullptr;
    int file_count = 0;
    int owned = 0;         // words is our own vector
    int status = 0;
    for (int i = 0; i < count; i++)
        origin[i] = -1;

    arg_file_errors = 0;
    for (int i = 1; i < count; i++) {
        if ((strcmp(words[i], "-f") != 0 && strcmp(words[i], "-file") != 0) || i + 1 >= count)
            continue;
        const char *name = words[i + 1];
        char real[PATH_MAX];
        if (!realpath(name, real))
            snprintf(real, sizeof real, "%s", name);
        if (includes_itself(files, origin[i], real)) {
            transcript_printf("Error: -f file %s includes itself", name);
            status = print_usage(1);
            break;
        }
        char *block = nullptr;
        int n = read_arg_file(name, &block);
        if (arg_file_errors) {
            free(block);
            status = print_usage(1);
            break;
        }
        if (block) {
            expanded_blocks = static_cast<char **>(
                realloc(expanded_blocks, sizeof(char *) * (expanded_block_count + 1)));
            expanded_blocks[expanded_block_count++] = block;
        }
        files = static_cast<arg_origin *>(realloc(files, sizeof(arg_origin) * (file_count + 1)));
        files[file_count].real = strdup(real);
        files[file_count].parent = origin[i];
        int self = file_count++;

        int new_count = count - 2 + n;
        char **grown = static_cast<char **>(malloc(sizeof(char *) * (new_count + 1)));
        int *grown_origin = static_cast<int *>(malloc(sizeof(int) * (new_count + 1)));
        memcpy(grown, words, sizeof(char *) * i);
        memcpy(grown_origin, origin, sizeof(int) * i);
        char *w = block;
        for (int k = 0; k < n; k++) {
            grown[i + k] = w;
            grown_origin[i + k] = self;
            w += strlen(w) + 1;
        }
        memcpy(grown + i + n, words + i + 2, sizeof(char *) * (count - i - 2));
        memcpy(grown_origin + i + n, origin + i + 2, sizeof(int) * (count - i - 2));
        grown[new_count] = nullptr;
        if (owned)
            free(words);
        free(origin);
        words = grown;
        origin = grown_origin;
        owned = 1;
        count = new_count;
        i--;   // go on at the first inserted word
    }
    for (int k = 0; k < file_count; k++)
        free(files[k].real);
    free(files);
    free(origin);
    if (owned)
        expanded_vector = words;
    *argc = count;
    *argv = words;
    return status;
}

int ScanArgFile(void *, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "filename");
        return TCL_ERROR;
    }
    char *block = nullptr;
    arg_file_errors = 0;
    int n = read_arg_file(Tcl_GetString(objv[1]), &block);
    if (arg_file_errors) {
        free(block);
        Tcl_SetObjResult(interp, Tcl_NewStringObj("Couldn't read argument file", -1));
        return TCL_ERROR;
    }
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    const char *w = block;
    for (int k = 0; k < n; k++) {
        Tcl_ListObjAppendElement(interp, list, Tcl_NewStringObj(w, -1));
        w += strlen(w) + 1;
    }
    free(block);
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}
