// Matching of object names against glob patterns ("*", "?", "[a-z]",
// "[^0-9]", "\x"), and the natural order of names with numbers in them.
#pragma once

// 1 when name matches pattern. Without exact_case both are folded to
// lower case. Names beginning with "<" (hidden objects) match only
// themselves; a pattern beginning with a backslash (an extended
// identifier) matches only itself.
int glob_match(const char *pattern, const char *name, int exact_case);
int glob_match_nocase(const char *pattern, const char *name);
// 1 for "*", "-", "?", "[", "]", "^".
int is_glob_char(int c);
// Compares like strcmp, but runs of decimal digits at the same place are
// compared by value ("a9" before "a10"); equal numbers go on behind them.
int natural_strcmp(const char *a, const char *b);
