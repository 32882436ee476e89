// The command token scanner shared by the kernel's commands, the shell and
// the expression reader of the waveform log library.
//
// Tokens are written into one process-wide token buffer, each followed by
// a terminating zero, and stay valid until the write position wraps (it
// returns to the start when fewer than 512 characters are left, and a
// token that does not fit behind it starts the buffer's other block).
#pragma once
#include <cstdint>

// Count of syntax errors reported by expect_token and its users.
extern int scan_error_count;
// When set, a backslash is an ordinary character instead of the start of
// an extended identifier.
extern int extended_identifiers_off;

// The next token at *cursor, or null at the end, at ";" or for a null
// cursor; the cursor moves past the token and the white space behind it.
// word_mode reads words up to white space, ";" or ",".
const char *cmd_scan_token(const char **cursor, int word_mode);
// The rest of the command up to ";" or the end, without trailing white
// space; a leading quoted string or extended identifier alone, decoded.
const char *cmd_scan_rest(const char **cursor);
// cmd_scan_token in expression mode; no token writes
// "Error: expected <what>" and counts a syntax error.
const char *expect_token(const char **cursor, const char *what);
// A token that must be a whole decimal integer. 1 on success.
int expect_int(const char **cursor, int32_t *dest);
int expect_int64(const char **cursor, int64_t *dest);
// Decodes a quoted string whose opening quote has been read: two quotes
// stand for one, a backslash starts an extended identifier. *cursor ends
// behind the closing quote; *success is cleared on a failure; *remaining
// is the count of characters left behind the cursor.
const char *scan_quoted_text(const char **cursor, int *success, int *remaining);
