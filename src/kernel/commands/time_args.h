// Time words of the run and force commands, and the two translation
// tables between enumeration literals and the bit states 0, 1, X and Z:
// the force table (numbers assigned to arrays of a character enumeration)
// and the list table (such arrays shown in a numeric radix).
#pragma once
#include <tcl.h>

#include "shared/text/time_values.h"

struct type_desc;

// Reads a time word: "+t" or "t" relative to now, "@t" absolute. The
// result is the relative time in ticks. 0 ok; 1 error, with the message
// appended to the interpreter result as a new line.
int parse_time_arg(Tcl_Interp *interp, const char *text, tvrTime64T *result, unsigned now_lo,
                   int now_hi);

// A value from the section tarok of the initialisation file, with one pair
// of enclosing double quotes removed.
void ini_read_unquoted(const char *section, const char *key, char *buf, int size);

// One table entry: the words of its text, ended by a null pointer.
struct translate_words {
    char *text;     // the words, each ended by a NUL
    char **words;   // pointers into text, null-terminated
    int filled;     // 1 once set (from the file or the command)
};

constexpr int FORCE_TABLE_SIZE = 9;
// Entries selected by '-', '0', '1', 'H', 'L', 'U', 'W', 'X', 'Z'.
extern translate_words force_translate_table[FORCE_TABLE_SIZE];
// Entries 0, 1 and Z.
extern translate_words list_translate_table[3];

// The index of a force table letter, or -1.
int force_translate_index(char letter);
// Fills the entries 0, 1, X and Z not yet set from the initialisation file
// (Force0, Force1, ForceX, ForceZ), once.
void force_translate_init();
// Replaces the entry of the letter by the words of text; other letters are ignored.
void force_translate_set(char letter, const char *text);
// The entry of a letter, after force_translate_init; null for another letter.
const translate_words *force_translate_entry(char letter);
// 1 when text equals one of the words, case ignored.
int translate_match(const translate_words *list, const char *text);

// The map of an enumeration type: one character per literal position,
// '0', '1', 'Z' or 'X'. Built on first use, kept for the process.
const char *list_translate_map(const type_desc *type);

// SetForceTranslateTable letter words [letter words]...
int SetForceTranslateTable_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// Forgets both tables and the map cache (tests; a new initialisation file).
void translate_tables_reset();
