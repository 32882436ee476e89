// The annotator's messages. Texts carry names and instance paths from the
// files, so every one is formatted into a bounded buffer and cut when it
// does not fit.
#include "kernel/core/core_message.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_scanner.h"
#include "kernel/verilog/sdf/sdf_tokens.h"
#include "shared/base/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int SDF_MESSAGE_BUFFER = 1024;

void print_located(const char *severity, const char *file, int line, const char *text)
{
    if (line != 0)
        core_printf("%s: %s(%d): %s\n", severity, file, line, text);
    else
        core_printf("%s: %s: %s\n", severity, file, text);
}

// Appends to buf at *used, cutting at the end of the buffer.
void append(char *buf, int size, int *used, const char *fmt, ...) __attribute__((format(printf, 4, 5)));
void append(char *buf, int size, int *used, const char *fmt, ...)
{
    if (*used >= size - 1)
        return;
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buf + *used, (size_t)(size - *used), fmt, ap);
    va_end(ap);
    if (n < 0)
        return;
    *used += n;
    if (*used > size - 1)
        *used = size - 1;
}

}  // namespace

void sdf_message(const char *file, int line, const char *fmt, ...)
{
    if (!sdf_state.errors_on && !sdf_state.warnings_on)
        return;
    char text[SDF_MESSAGE_BUFFER];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(text, sizeof text, fmt, ap);
    va_end(ap);
    if (sdf_state.errors_on) {
        sdf_state.failed = true;
        print_located("ERROR", file, line, text);
    } else {
        print_located("WARNING", file, line, text);
    }
}

void sdf_warning(const char *file, int line, const char *fmt, ...)
{
    if (!sdf_state.warnings_on)
        return;
    char text[SDF_MESSAGE_BUFFER];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(text, sizeof text, fmt, ap);
    va_end(ap);
    print_located("WARNING", file, line, text);
}

void sdf_parse_error(const char *text)
{
    bool errors_were_on = sdf_state.errors_on;
    sdf_state.errors_on = true;
    const char *file = sdf_state.current ? sdf_state.current->file_name : "";
    sdf_message(file, sdf_state.line, "%s", text);
    sdf_state.errors_on = errors_were_on;
}

int sdf_error_near(char *buf, int size)
{
    int used = 0;
    int length = 0;
    const char *text = sdf_token_text(&length);
    const char *file = sdf_state.current ? sdf_state.current->file_name : "";
    // A token that ends its line (the end of input, or a string closed by
    // the newline) has already counted that line.
    int line = sdf_state.line;
    if (length == 0 || text[length - 1] == '\n')
        line--;
    if (line < 0)
        line = 0;
    append(buf, size, &used, "ERROR: %s", file);
    if (line != 0)
        append(buf, size, &used, "(%d)", line);
    append(buf, size, &used, ": ");
    if (length > 0) {
        int shown = 0;
        while (shown < length && shown < 20 && text[shown] != '\n')
            shown++;
        append(buf, size, &used, "near \"%.*s\":", shown, text);
    }
    return used;
}

void sdf_syntax_error(const int *expected, int count)
{
    if (sdf_state.syntax_error_reported)
        return;
    sdf_state.syntax_error_reported = true;
    char buf[SDF_MESSAGE_BUFFER];
    int used = sdf_error_near(buf, sizeof buf);
    if (count == 0) {
        append(buf, sizeof buf, &used, "syntax error\n");
    } else if (count <= 5) {
        append(buf, sizeof buf, &used, " expecting:");
        for (int i = 0; i < count; i++)
            append(buf, sizeof buf, &used, " %s", sdf_token_name(expected[i]));
        append(buf, sizeof buf, &used, "\n");
    } else {
        append(buf, sizeof buf, &used, " syntax error\n");
    }
    // A cut message still ends its line.
    if (used > 0 && buf[used - 1] != '\n') {
        buf[used - 1] = '\n';
    }
    core_printf("%s", buf);
}
