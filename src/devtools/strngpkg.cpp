#include "devtools/strngpkg.h"

#include "devtools/allocpkg.h"
#include "devtools/cu_report.h"
#include "devtools/listpkg.h"
#include "devtools/msg_codes.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

namespace {

int       last_integer;
double    last_number;
list_rec *line_stack;

// next_name's place: the text, the next character and the blank it cut.
char *nn_pos;
char *nn_cut;

char *alloc_text(size_t length, const char *routine)
{
    return (char *)cu_alloc((int)length + 1, routine);
}

void report(int level, const char *routine, const char *format, const char *a, const char *b)
{
    char text[1200];
    cu_sprintf(text, sizeof text, format, a, b);
    cu_report(level, routine, text, 0);
}

}  // namespace

char *string_copy(const char *text)
{
    if (!text)
        return nullptr;
    size_t n = strlen(text);
    char *copy = alloc_text(n, "string_copy");
    memcpy(copy, text, n + 1);
    return copy;
}

char *global_copy(const char *text)
{
    size_t n = strlen(text);
    char *copy = alloc_text(n, "global_copy");
    memcpy(copy, text, n + 1);
    return copy;
}

char *initialize_string() { return string_copy(" "); }

char *add_name_to_string(const char *name, char *list)
{
    size_t a = strlen(list), b = strlen(name);
    char *result = alloc_text(a + b + 2, "add_name_to_string");
    memcpy(result, list, a);
    result[a] = ' ';
    memcpy(result + a + 1, name, b);
    result[a + b + 1] = ' ';
    result[a + b + 2] = 0;
    ap_free(list);
    return result;
}

char *new_name_string(const char *name) { return add_name_to_string(name, initialize_string()); }

int name_in_string(const char *name, const char *list)
{
    size_t n = strlen(name);
    for (const char *p = list; *p;) {
        while (*p == ' ')
            p++;
        const char *start = p;
        while (*p && *p != ' ')
            p++;
        if ((size_t)(p - start) == n && n > 0 && memcmp(start, name, n) == 0)
            return 1;
    }
    return 0;
}

char *unique_names(char *text)
{
    char *list = initialize_string();
    char word[1024];
    for (const char *p = text; *p;) {
        while (*p == ' ')
            p++;
        const char *start = p;
        while (*p && *p != ' ')
            p++;
        size_t n = (size_t)(p - start);
        if (n == 0)
            break;
        if (n >= sizeof word)
            n = sizeof word - 1;
        memcpy(word, start, n);
        word[n] = 0;
        if (!name_in_string(word, list))
            list = add_name_to_string(word, list);
    }
    ap_free(text);
    return list;
}

int count_names(const char *text)
{
    int count = 0;
    for (const char *p = text; *p;) {
        while (*p == ' ')
            p++;
        if (!*p)
            break;
        count++;
        while (*p && *p != ' ')
            p++;
    }
    return count;
}

char *next_name(char *text)
{
    static char empty[1] = "";
    if (nn_cut) {
        *nn_cut = ' ';
        nn_cut = nullptr;
    }
    if (text)
        nn_pos = text;
    if (!nn_pos)
        return empty;
    while (*nn_pos == ' ')
        nn_pos++;
    if (!*nn_pos) {
        nn_pos = nullptr;
        return empty;
    }
    char *start = nn_pos;
    while (*nn_pos && *nn_pos != ' ')
        nn_pos++;
    if (*nn_pos == ' ') {
        nn_cut = nn_pos;
        *nn_pos++ = 0;
    }
    return start;
}

int name_in_list(const char *list, const char *word, const char *separators)
{
    if (!list || !word || !separators)
        return 0;
    char *copy = string_copy(list);
    int found = 0;
    char *save = nullptr;
    for (char *t = strtok_r(copy, separators, &save); t; t = strtok_r(nullptr, separators, &save))
        if (strcmp(t, word) == 0) {
            found = 1;
            break;
        }
    ap_free(copy);
    return found;
}

char *print_string(FILE *stream, char *list)
{
    int col = 0;
    for (const char *p = list; *p;) {
        while (*p == ' ')
            p++;
        const char *start = p;
        while (*p && *p != ' ')
            p++;
        int n = (int)(p - start);
        if (n == 0)
            break;
        if (col == 0) {
            cu_fputs(" ", stream);
            col = 1;
        } else if (col + n >= 80) {
            cu_fputs("\n\n ", stream);
            col = 1;
        }
        cu_fprintf(stream, "%.*s", n, start);
        col += n;
        if (col > 60) {
            cu_fputs("\n\n", stream);
            col = 0;
        } else if (col % 20 != 0) {
            int stop = (col / 20 + 1) * 20;
            cu_fprintf(stream, "%*s", stop - col, "");
            col = stop;
        }
    }
    if (col > 0)
        cu_fputs("\n\n", stream);
    return list;
}

char *format_declaration(const char *text)
{
    static char buffer[1024];
    size_t used = 0;
    auto put = [&](const char *s, size_t n) {
        if (used + n > sizeof buffer - 1) {
            cu_report_internal(6, "format_declaration", MSG_d005, 1);
            return false;
        }
        memcpy(buffer + used, s, n);
        used += n;
        return true;
    };
    bool first = true;
    for (const char *p = text; *p;) {
        while (*p == ' ')
            p++;
        const char *start = p;
        while (*p && *p != ' ')
            p++;
        if (p == start)
            break;
        if ((!first && !put(",", 1)) || !put("\"", 1) || !put(start, (size_t)(p - start)) ||
            !put("\"", 1))
            break;
        first = false;
    }
    put(", \"\"", 4);
    buffer[used] = 0;
    return buffer;
}

void push_line_onto_stack(const char *line)
{
    if (!line_stack)
        line_stack = make_list();
    add_to_head(line_stack, string_copy(line));
}

void print_line_stack(FILE *stream)
{
    if (!line_stack)
        return;
    while (char *line = (char *)get_from_head(line_stack)) {
        cu_fprintf(stream, "%s", line);
        ap_free(line);
    }
}

char *i_to_a(int value)
{
    char text[32];
    cu_sprintf(text, sizeof text, "%d", value);
    return string_copy(text);
}

char *f_to_a(double value)
{
    char text[512];
    cu_sprintf(text, sizeof text, "%f", value);
    return string_copy(text);
}

int a_to_i(const char *text)
{
    int v = 0;
    sscanf(text, "%d", &v);
    return v;
}

double a_to_f(const char *text)
{
    double v = 0;
    sscanf(text, "%lf", &v);
    return v;
}

char *make_hier_name(const char *a, const char *b)
{
    size_t n = strlen(a) + strlen(b) + 1;
    char *r = alloc_text(n, "make_hier_name");
    cu_sprintf(r, n + 1, "%s.%s", a, b);
    return r;
}

char *name_after_dot(const char *text)
{
    const char *dot = strchr(text, '.');
    return string_copy(dot ? dot + 1 : text);
}

char *name_before_last_dot(const char *text)
{
    char *copy = string_copy(text);
    char *dot = strrchr(copy, '.');
    if (dot)
        *dot = 0;
    return copy;
}

char *upper_string(char *text)
{
    for (char *p = text; *p; p++)
        *p = (char)toupper((unsigned char)*p);
    return text;
}

int make_binary_string(int value, int width, char *out)
{
    for (int i = 0; i < width; i++)
        out[i] = '0';
    out[width > 0 ? width : 0] = 0;
    int v = value;
    for (int pos = width - 1; v > 0; pos--) {
        if (pos < 0) {
            char text[160];
            cu_sprintf(text, sizeof text, MSG_d004, value, width);
            cu_report_internal(4, "make_binary_string", text, 0);
            out[0] = 0;
            return 0;
        }
        out[pos] = (v & 1) ? '1' : '0';
        v /= 2;
    }
    return 1;
}

int binary_string_value(const char *text)
{
    int v = 0;
    for (const char *p = text; *p; p++)
        v = v * 2 + (*p == '1');
    return v;
}

static int number_chars_ok(const char *text, const char *routine)
{
    if (strspn(text, "0123456789-.") == strlen(text))
        return 1;
    report(5, routine, MSG_g004, text, nullptr);
    return 0;
}

int valid_integer(const char *text)
{
    if (!number_chars_ok(text, "valid_integer"))
        return 0;
    char note[1200];
    if (text[0] == '-') {
        last_integer = -1;
    } else if (text[0] == '.') {
        last_integer = 0;
        cu_sprintf(note, sizeof note, MSG_g136, text, 0);
        cu_report(3, "valid_integer", note, 0);
    } else {
        last_integer = 0;
        sscanf(text, "%d", &last_integer);
        if (strchr(text, '.')) {
            last_number = 0;
            sscanf(text, "%lf", &last_number);
            double d = last_number - last_integer;
            if (d > 0.001 || d < -0.001) {
                cu_sprintf(note, sizeof note, MSG_g136, text, last_integer);
                cu_report(3, "valid_integer", note, 0);
            }
        }
    }
    if (last_integer < 0) {
        report(5, "valid_integer", MSG_g221, text, nullptr);
        return 0;
    }
    return 1;
}

int valid_float(const char *text)
{
    if (!number_chars_ok(text, "valid_float"))
        return 0;
    last_number = 0;
    sscanf(text, "%lf", &last_number);
    if (last_number < 0) {
        report(5, "valid_float", MSG_g221, text, nullptr);
        return 0;
    }
    return 1;
}

int is_number(const char *value, int *out, const char *key)
{
    if (*value && strspn(value, "0123456789") == strlen(value)) {
        sscanf(value, "%d", out);
        return 1;
    }
    report(4, "is_number", MSG_g340, key, value);
    return 0;
}

int is_floating_number(const char *value, double *out, const char *key)
{
    char *end = nullptr;
    double v = strtod(value, &end);
    if (end != value)
        *out = v;
    if (end != value && *end == 0)
        return 1;
    report(4, "is_floating_number", MSG_g341, key, value);
    return 0;
}

char *center_string(const char *text, int width)
{
    static char buffer[1024];
    int n = (int)strlen(text);
    if (width >= 1024) {
        buffer[0] = 0;
    } else if (n < width) {
        int pad = width / 2 - n / 2;
        memset(buffer, ' ', pad);
        memcpy(buffer + pad, text, n + 1);
    } else {
        cu_sprintf(buffer, sizeof buffer, "%s", text);
    }
    return buffer;
}

int    sp_last_integer() { return last_integer; }
double sp_last_number() { return last_number; }
