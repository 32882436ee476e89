// The kernel's one value-to-text routine: a value in memory by its type
// and a radix, for examine, drivers, the shell's value queries, dataflow
// and the foreign interface's images; and the indented type description
// that describe prints.
#pragma once
#include <tcl.h>

struct type_desc;

// Longest text; a longer one ends in "...".
constexpr int VALUE_TEXT_LIMIT = 30000;

// The text of the value (a static buffer, valid until the next call).
// Radix 0 means default_radix; a width not 0 replaces a longer text by
// that many asterisks. A fault while reading the value gives "<Bad data>".
const char *format_value_text(const void *value, const type_desc *type, int radix, int width);
// format_value_text with quoting: character literals keep their quotes and
// strings are enclosed in double quotes.
const char *fli_value_image(const void *value, const type_desc *type, int radix, int width);
// Appends the type's description (null: "Event").
void describe_type(const type_desc *type, Tcl_DString *text);
