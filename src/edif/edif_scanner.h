// EDIF scanner: cuts the text of one EDIF file into tokens. An opening
// parenthesis and the keyword after it form one keyword token; forms whose
// keyword is not in the table are dropped whole while the skip switch is on.
#pragma once
#include <stddef.h>
#include <stdint.h>

enum edif_token {
    TOK_END          = 0,
    TOK_INTEGER      = 258,
    TOK_IDENTIFIER   = 259,
    TOK_DQ_STRING    = 260,
    TOK_SQ_STRING    = 261,
    TOK_CLOSE        = 262,
    TOK_KEYWORD_BASE = 263,
    TOK_UNTERMINATED = -1,   // a quote whose string never closes
};

// Keyword codes, in table order from 263.
enum edif_keyword {
    K_ARRAY = 263, K_AUTHOR, K_BOOLEAN, K_CELL, K_CELLREF, K_CELLTYPE, K_COMMENT,
    K_CONTENTS, K_DATAORIGIN, K_DESIGN, K_DESIGNATOR, K_DIRECTION, K_E, K_EDIF,
    K_EDIFLEVEL, K_EDIFVERSION, K_EXTERNAL, K_FALSE, K_GLOBALPORTREF, K_INSTANCE,
    K_INSTANCEREF, K_INTEGER, K_INTERFACE, K_JOINED, K_KEYWORDLEVEL, K_KEYWORDMAP,
    K_LIBRARY, K_LIBRARYREF, K_LISTOFNETS, K_LISTOFPORTS, K_MEMBER, K_MINOMAX, K_MNM,
    K_MUSTJOIN, K_NAME, K_NET, K_NETBUNDLE, K_NUMBER, K_NUMBERDEFINITION, K_OWNER,
    K_PARAMETER, K_PARAMETERASSIGN, K_PORT, K_PORTBUNDLE, K_PORTINSTANCE, K_PORTLIST,
    K_PORTREF, K_PROGRAM, K_PROPERTY, K_RENAME, K_SCALE, K_STATUS, K_STRING,
    K_TECHNOLOGY, K_TIMESTAMP, K_TRUE, K_UNCONSTRAINED, K_UNDEFINED, K_UNIT, K_UNUSED,
    K_VERSION, K_VIEW, K_VIEWLIST, K_VIEWREF, K_VIEWTYPE, K_WEAKJOINED, K_WRITTEN,
    K_LAST = K_WRITTEN,
};
constexpr int EDIF_KEYWORD_COUNT = 67;

extern const char *const edif_keyword_names[EDIF_KEYWORD_COUNT];

struct scan_value {
    int32_t     integer;   // integer token: its value (clamped when out of range)
    int         overflow;  // integer token: 1 when the text is outside 32 bits
    const char *text;      // identifier, string, or integer beyond 32 bits: its text, valid
                           // until the next token; null for a keyword or another integer
    size_t      length;    // identifier or string: the length of its text
    int         ended;     // identifier or string: 1 when its text is ended by a zero in
                           // a writable input, where it stays
};

// Global switch: 1 drops unknown forms silently (the default), 0 hands
// their keyword to the parser as an identifier.
extern int scan_skip_switch;

void        scan_begin(const char *text, size_t length);   // the whole file
int         scan_next(scan_value *v);
// As scan_next, but an identifier's or string's text is left in the input:
// v->text points at it there, without an ending zero, and v->length ends it.
int         scan_next_in_place(scan_value *v);
// As scan_begin, for an input that may be written and is followed by
// sixteen zero bytes from text[length]: scan_next_in_place then ends the text of an
// identifier or string with a zero written over the closing quote, the
// white space or the closing parenthesis after it (which is still read as
// a token) and sets ended; after another character, ended stays 0.
void        scan_begin_writable(char *text, size_t length);
const char *scan_token_text();   // text of the last token, as error messages print it
int         scan_line();
int         edif_keyword_code(const char *upper);   // 0 when not a keyword
