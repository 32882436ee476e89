// tessaly: turns a waveform log into line-oriented text: a header, one
// declaration per signal with the declarations of its type, then in time
// order a time line whenever the time changes and one value line per
// change. It uses only the exported interface of libnarv.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tkgui/wlf/wlf.h"

int tessaly_main(int argc, char **argv);

// What the command line chose.
struct tessaly_options {
    const char *output;       // null: standard output
    const char *log;          // the log file
    const char *level;        // -l: the scope to start at
    bool inputs, outputs, inouts, internals;   // none given: all four
    bool lower, fullname;
};

// The walk of the log's signals, their declarations and the replay of
// their changes onto out, after the header. The exit code (0, or 1 when no
// signal was selected or the library failed).
typedef int (*tessaly_walk_fn)(WlfFileId log, WlfPackId pack, const tessaly_options *opt, int resolution,
                               FILE *out);
extern tessaly_walk_fn tessaly_walk;
// Where the walk takes its signal records (malloc; a test's may fail):
// when it gives none, "Malloc failed ... exiting." and exit code 1.
extern void *(*tessaly_alloc)(size_t size);

// ---- Texts of the listing ----

// A literal of an enumeration as the listing writes it (character
// literals above 127 as an octal escape, blanks, "#", "[" and "]" and the
// double quote and backslash quoted).
std::string tessaly_literal(const std::string &literal);
// The name of an enumeration by its literals (std_ulogic, bit, trevo_state,
// boolean, trevo_12state, else "type" and its number); the literals become
// those the listing writes for the named kinds.
std::string tessaly_enum_name(std::vector<std::string> *literals, long number);
// The declaration of an enumeration type: "# TYPE_ENUM" and its "#N" or
// "N" line, continued past 72 columns.
std::string tessaly_enum_declaration(const std::string &name, long number,
                                     const std::vector<std::string> &literals, bool has_char_literal);
// A time in ticks as the listing writes it: nanoseconds with 6 - r
// decimals (r the resolution's exponent in femtoseconds).
std::string tessaly_time_text(int64_t ticks, int resolution);
// A value text bounded to the listing's 600 characters.
std::string tessaly_value_text(const char *text);
