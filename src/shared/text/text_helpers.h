// Small string helpers for names, paths and command texts, shared by the
// kernel, the shell and the waveform log library. Case folding and white
// space follow the ISO 8859-1 classes of char_class.h.
#pragma once
#include <cstddef>
#include <cstdio>

// 1 when equal after folding upper-case letters to lower case.
int strings_equal_nocase(const char *a, const char *b);
// 1 when word, case ignored, is a prefix of text and has at least
// minimum characters; 0 for a null argument.
int prefix_match_nocase(const char *word, const char *text, int minimum);
// Lower every upper-case letter in place; returns text.
char *downcase(char *text);
char *downcase_in_place(char *text);
// Every backslash becomes a slash, in place; returns text.
char *backslash_to_slash(char *text);

// First position that is not white space; null stays null.
const char *skip_blanks(const char *text);
char *skip_blanks(char *text);
// position moved back over the white space before it, never before start.
const char *back_over_blanks(const char *start, const char *position);

// 1 when the text, after white space, begins with "#" or "--".
int is_comment_start(const char *text);
// Static copy of the first line without leading white space, at most 70
// characters; "..." is appended when anything but white space follows.
const char *first_line_excerpt(const char *text);
constexpr int TEXT_LINE_SIZE = 1024;
// The next line (line end included) into buffer, which holds
// TEXT_LINE_SIZE characters; null at the end of the stream.
char *read_text_line(FILE *stream, char *buffer);
// Removes an opening double quote or brace (after white space) and, from
// the end, white space and at most two closing quotes or braces.
char *strip_quotes(char *text);
// 1 when a non-empty text holds a character other than a letter, a digit or "_".
int has_nonidentifier_char(const char *text);
// 1 when the text is exactly "[", one or more decimal digits and "]".
int is_bracket_index(const char *text);

constexpr int ESCAPED_PATH_SIZE = 2048;
// Doubles, in place, each backslash after the first one of the path
// except a last one and one followed by a bracketed index. size is the
// size of the buffer holding path. Returns the new length, or -1 when the
// result would not fit (path unchanged).
int escape_extended_backslashes(char *path, size_t size);
// A mem_strdup copy of the path (at most 1023 characters) escaped as above.
char *dup_escaped_path(const char *path);

// Character that separates hierarchical path elements for path_index_suffix.
extern char path_suffix_divider;
// 1 when the last element of path carries a select suffix ("[3]", "(2)",
// ".f") and no wildcard; *suffix_pos is where the suffix starts.
int path_index_suffix(const char *path, int *stop, const char **suffix_pos);
