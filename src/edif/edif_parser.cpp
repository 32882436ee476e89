/*
 * Recursive-descent parser that turns EDIF text into a tree of ne_rec nodes. All rules draw on one
 * shared token of look-ahead; a form's keyword token is consumed by the caller, and the rule for
 * that keyword then reads on through the closing parenthesis. Fixed leading parts are read one by
 * one, and the free part of a form goes through a list reader driven by sets of permitted
 * keywords. The tree is either built whole and set as the root, or, while a sink is set, handed
 * over cell by cell and design by design with the records reset in between. A syntax error ends
 * the process, so no rule returns an error to its caller.
 */
#include "edif/edif_parser.h"
#include "edif/edif_scanner.h"
#include "edif/edif_tree.h"
#include "edif/pelto_program.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// One token of look-ahead, fetched only when a rule needs it, so that a
// form's record is built before the token after its ")" is read.
static int        la = -2;
// Value of the token held in la. The next fetch overwrites it, so a rule must use or copy the text
// and number before it peeks again; take() alone leaves it intact.
static scan_value lv;
// Set while a file is read form by form.
static const edif_form_sink *sink;

// The value -2 in la means that no token is held. Repeated calls answer the same token until
// take() empties the slot, so rules may test it as often as they like.
static int peek()
{
    if (la == -2) la = scan_next_in_place(&lv);
    return la;
}
// Only marks the slot empty and reads nothing, so scan_line() still tells the place of the token
// just taken until the next peek().
static void take() { la = -2; }

// Being noreturn, it lets callers leave their result unassigned in the final else branch: control
// never comes back to use it.
[[noreturn]] static void syntax_error()
{
    // The file is not converted, so what its walk reported so far is not shown.
    pelto_log_drop();
    pelto_log(LOG_FIRST, "\nERROR (token=\"%s\") at line %d in file: %s\n", scan_token_text(),
              scan_line(), pelto_current_file ? pelto_current_file : "");
    pelto_log(LOG_FIRST, "Syntax error found in input file\n");
    exit(1);
}

static void expect_close()
{
    if (peek() != TOK_CLOSE) syntax_error();
    take();
}

// On a mismatch the token stays in the look-ahead, which is what lets callers chain several
// accept_kw tests as alternatives. A keyword token stands for the opening parenthesis together
// with the word, so no rule looks for the parenthesis on its own.
static int accept_kw(int kw)
{
    if (peek() == kw) { take(); return 1; }
    return 0;
}

static void expect_kw(int kw)
{
    if (!accept_kw(kw)) syntax_error();
}

// ---- leaves ---------------------------------------------------------------

// The zero-ended text of the identifier or string just read: ended in the
// input where the scanner can, else copied.
static const char *token_text()
{
    return lv.ended ? lv.text : ne_copy_text_n(lv.text, lv.length);
}

// The text is fetched before take(), while lv still belongs to this token; the same order holds in
// the integer and string rules below.
static ne_rec *p_identifier()
{
    if (peek() != TOK_IDENTIFIER) syntax_error();
    ne_rec *r = ne_make_text(token_text());
    take();
    return r;
}

static ne_rec *p_integer()   // integerToken and integerValue share the layout
{
    if (peek() != TOK_INTEGER) syntax_error();
    // For a number that did not fit, the node also gets the source text; otherwise that argument
    // is null, which tells the two cases apart.
    ne_rec *r = ne_make_integer(lv.integer, lv.overflow ? lv.text : nullptr);
    take();
    return r;
}

static int is_string(int t) { return t == TOK_DQ_STRING || t == TOK_SQ_STRING; }

static ne_rec *p_string()
{
    if (!is_string(peek())) syntax_error();
    ne_rec *r = ne_make_text(token_text());
    take();
    return r;
}

static ne_rec *p_form(int kw);

static ne_rec *p_name_form()   // after "(name"
{
    ne_rec *id = p_identifier();
    expect_close();
    return ne_make1(__LINE__, id);
}

// Entered with the rename keyword consumed. For (rename d "d[3:0]") it answers a node of two
// children: a choice holding the identifier d, then the string.
static ne_rec *p_rename_form()
{
    ne_rec *ch;
    if (peek() == TOK_IDENTIFIER) {
        ch = ne_make_choice(p_identifier(), NK_IDENTIFIER);
    } else if (accept_kw(K_NAME)) {
        ch = ne_make_choice(p_name_form(), NK_NAME);
    } else {
        syntax_error();
    }
    ne_rec *s = p_string();
    expect_close();
    return ne_make2(__LINE__, ch, s);
}

// A defining name may be an identifier, a name form or a rename form. p_nameref takes only the
// first two, so a rename is a syntax error wherever an object is merely referred to.
static ne_rec *p_namedef()
{
    ne_rec *ch;
    int t = peek();
    if (t == TOK_IDENTIFIER) ch = ne_make_choice(p_identifier(), NK_IDENTIFIER);
    else if (accept_kw(K_NAME)) ch = ne_make_choice(p_name_form(), NK_NAME);
    else if (accept_kw(K_RENAME)) ch = ne_make_choice(p_rename_form(), NK_RENAME);
    else syntax_error();
    return ne_make1(__LINE__, ch);
}

static ne_rec *p_nameref()
{
    ne_rec *ch;
    int t = peek();
    if (t == TOK_IDENTIFIER) ch = ne_make_choice(p_identifier(), NK_IDENTIFIER);
    else if (accept_kw(K_NAME)) ch = ne_make_choice(p_name_form(), NK_NAME);
    else syntax_error();
    return ne_make1(__LINE__, ch);
}

// Tells from the look-ahead alone, consuming nothing, whether p_nameref could start here. It has
// to accept the same tokens as p_nameref does.
static int is_nameref_start(int t) { return t == TOK_IDENTIFIER || t == K_NAME; }

// instanceNameDef, netNameDef, portNameDef, valueNameDef
static ne_rec *p_def_or_array()
{
    ne_rec *ch;
    if (accept_kw(K_ARRAY)) ch = ne_make_choice(p_form(K_ARRAY), NK_ARRAY);
    else ch = ne_make_choice(p_namedef(), NK_NAMEDEF);
    return ne_make1(__LINE__, ch);
}

// instanceNameRef, portNameRef, valueNameRef
static ne_rec *p_ref_or_member()
{
    ne_rec *ch;
    if (accept_kw(K_MEMBER)) ch = ne_make_choice(p_form(K_MEMBER), NK_MEMBER);
    else ch = ne_make_choice(p_nameref(), NK_NAMEREF);
    return ne_make1(__LINE__, ch);
}

// Accepts a plain integer such as 5, or an e form holding two integers such as (e 5 -3). The
// choice node records which it was, and two single-child nodes are wrapped around it.
static ne_rec *p_number_value()
{
    ne_rec *ch;
    if (peek() == TOK_INTEGER) ch = ne_make_choice(p_integer(), NK_INTEGERTOKEN);
    else if (accept_kw(K_E)) ch = ne_make_choice(p_form(K_E), NK_E);
    else syntax_error();
    return ne_make1(__LINE__, ne_make1(__LINE__, ch));   // numberValue -> scaledInteger
}

static int is_typed_value_start(int t)
{
    return t == K_BOOLEAN || t == K_INTEGER || t == K_MINOMAX || t == K_NUMBER || t == K_STRING;
}

// The keyword is kept in t because p_form moves the look-ahead on. Both the node kind and the rule
// for the body come from that one value, so a new type needs a case here, in is_typed_value_start
// and in p_form_body.
static ne_rec *p_typed_value()
{
    int t = peek();
    int kind;
    switch (t) {
    case K_BOOLEAN: kind = NK_BOOLEAN; break;
    case K_INTEGER: kind = NK_INTEGER; break;
    case K_MINOMAX: kind = NK_MINOMAX; break;
    case K_NUMBER:  kind = NK_NUMBER; break;
    case K_STRING:  kind = NK_STRING; break;
    default: syntax_error();
    }
    take();
    return ne_make1(__LINE__, ne_make_choice(p_form(t), kind));
}

// The identifier of cellType, direction, unit and viewType, upper-cased
// and checked against its list once the form is closed.
static ne_rec *p_checked(const char *what, const char *const *allowed)
{
    if (peek() != TOK_IDENTIFIER) syntax_error();
    // Copied even where the scanner could end the text in place, since the loop below changes the
    // letters. The copy must come before expect_close(), whose peek overwrites lv.
    char *text = ne_copy_text_n(lv.text, lv.length);
    take();
    expect_close();
    for (char *q = text; *q; q++)
        if (*q >= 'a' && *q <= 'z') *q = (char)(*q - 'a' + 'A');
    // A value outside the list is reported on stderr but does not stop the parse: the upper-cased
    // text goes into the tree all the same. So "input" is stored as INPUT without a message, while
    // "foo" gives a message and is stored as FOO. Readers of the tree cannot count on a listed
    // value.
    int ok = 0;
    for (int i = 0; allowed[i]; i++)
        if (strcmp(text, allowed[i]) == 0) { ok = 1; break; }
    if (!ok) {
        fprintf(stderr, "Error: Invalid value for %s\n", what);
        // The closing parenthesis has been read by now, so the line shown is the one the scanner
        // reached there, which can lie below the value itself.
        fprintf(stderr, "at line %d in file %s\n", scan_line(),
                pelto_current_file ? pelto_current_file : "");
    }
    return ne_make_text(text);
}

// The null at the end of each of these lists stops the search in p_checked. Entries must be in
// upper case, because the text is upper-cased before it is compared.
static const char *const cell_types[] = {"RIPPER", "TIE", "GENERIC", nullptr};
static const char *const directions[] = {"OUTPUT", "INPUT", "INOUT", nullptr};
static const char *const units[] = {"VOLTAGE", "TIME", "TEMPERATURE", "RESISTANCE", "POWER",
    "MASS", "INDUCTANCE", "FREQUENCY", "FLUX", "ENERGY", "DISTANCE", "CURRENT", "CHARGE",
    "CONDUCTANCE", "CAPACITANCE", "ANGLE", nullptr};
static const char *const view_types[] = {"GRAPHIC", "SCHEMATIC", "NETLIST", nullptr};

// ---- item lists -------------------------------------------------------------

// Node kind of each form keyword that can stand in a list or choice.
static constexpr int kind_of_keyword_case(int kw)
{
    // Keywords without a case answer 0. Each keyword that is put into one of the L_ sets needs a
    // case here, or its list elements would carry kind 0.
    switch (kw) {
    case K_ARRAY: return NK_ARRAY;           case K_AUTHOR: return NK_AUTHOR;
    case K_BOOLEAN: return NK_BOOLEAN;       case K_CELL: return NK_CELL;
    case K_COMMENT: return NK_COMMENT;       case K_CONTENTS: return NK_CONTENTS;
    case K_DATAORIGIN: return NK_DATAORIGIN; case K_DESIGNATOR: return NK_DESIGNATOR;
    case K_DESIGN: return NK_DESIGN;         case K_DIRECTION: return NK_DIRECTION;
    case K_EXTERNAL: return NK_EXTERNAL;     case K_E: return NK_E;
    case K_FALSE: return NK_FALSE;           case K_GLOBALPORTREF: return NK_GLOBALPORTREF;
    case K_INSTANCEREF: return NK_INSTANCEREF; case K_INSTANCE: return NK_INSTANCE;
    case K_INTEGER: return NK_INTEGER;       case K_JOINED: return NK_JOINED;
    case K_LIBRARY: return NK_LIBRARY;       case K_MEMBER: return NK_MEMBER;
    case K_MINOMAX: return NK_MINOMAX;       case K_MNM: return NK_MNM;
    case K_MUSTJOIN: return NK_MUSTJOIN;     case K_NAME: return NK_NAME;
    case K_NETBUNDLE: return NK_NETBUNDLE;   case K_NET: return NK_NET;
    case K_NUMBER: return NK_NUMBER;         case K_OWNER: return NK_OWNER;
    case K_PARAMETERASSIGN: return NK_PARAMETERASSIGN; case K_PARAMETER: return NK_PARAMETER;
    case K_PORTBUNDLE: return NK_PORTBUNDLE; case K_PORTINSTANCE: return NK_PORTINSTANCE;
    case K_PORTLIST: return NK_PORTLIST;     case K_PORTREF: return NK_PORTREF;
    case K_PORT: return NK_PORT;             case K_PROGRAM: return NK_PROGRAM;
    case K_PROPERTY: return NK_PROPERTY;     case K_RENAME: return NK_RENAME;
    case K_SCALE: return NK_SCALE;           case K_STATUS: return NK_STATUS;
    case K_STRING: return NK_STRING;         case K_TRUE: return NK_TRUE;
    case K_UNCONSTRAINED: return NK_UNCONSTRAINED; case K_UNDEFINED: return NK_UNDEFINED;
    case K_UNIT: return NK_UNIT;             case K_UNUSED: return NK_UNUSED;
    case K_VIEWLIST: return NK_VIEWLIST;     case K_VIEWREF: return NK_VIEWREF;
    case K_VIEW: return NK_VIEW;             case K_WEAKJOINED: return NK_WEAKJOINED;
    case K_WRITTEN: return NK_WRITTEN;
    default: return 0;
    }
}

// Built at compile time and indexed by the distance from K_ARRAY, which relies on the form
// keywords being EDIF_KEYWORD_COUNT consecutive values starting there. Entries are one byte wide,
// so a node kind above 255 would be cut off silently.
static constexpr struct keyword_kinds {
    unsigned char kind[EDIF_KEYWORD_COUNT];
    constexpr keyword_kinds() : kind{}
    {
        for (int i = 0; i < EDIF_KEYWORD_COUNT; i++) kind[i] = (unsigned char)kind_of_keyword_case(K_ARRAY + i);
    }
} keyword_kind_table;

// Has no range check of its own; p_items calls it only after in_form_set has shown that the token
// is a form keyword.
static inline int kind_of_keyword(int kw) { return keyword_kind_table.kind[kw - K_ARRAY]; }

// Bare values that a list may hold beside forms.
enum value_item {
    V_NONE, V_INTEGER_VALUE, V_NUMBER_VALUE, V_STRING_VALUE, V_BOOLEAN_VALUE,
    V_MINOMA_VALUE, V_STRING_TOKEN, V_PORT_NAME_REF,
};

// Answers null with nothing consumed and kind untouched when the token cannot start the requested
// value; p_items turns that null into a syntax error. Once the first token fits, the value is read
// completely or the run ends.
static ne_rec *p_value_item(int value, int t, int *kind)
{
    switch (value) {
    case V_INTEGER_VALUE:
        if (t != TOK_INTEGER) return nullptr;
        *kind = NK_INTEGERVALUE;
        return p_integer();
    case V_NUMBER_VALUE:
        if (t != TOK_INTEGER && t != K_E) return nullptr;
        *kind = NK_NUMBERVALUE;
        return p_number_value();
    case V_STRING_VALUE:
        if (!is_string(t)) return nullptr;
        *kind = NK_STRINGVALUE;
        return p_string();
    case V_STRING_TOKEN:
        if (!is_string(t)) return nullptr;
        *kind = NK_STRINGTOKEN;
        return p_string();
    case V_BOOLEAN_VALUE:
        if (t != K_TRUE && t != K_FALSE) return nullptr;
        // p_form expects its keyword to be gone already, so it is taken here. The cases that call
        // p_integer, p_string or p_number_value must leave the token in place, because those rules
        // take it themselves.
        take();
        *kind = NK_BOOLEANVALUE;
        return ne_make1(__LINE__, ne_make_choice(p_form(t), t == K_TRUE ? NK_TRUE : NK_FALSE));
    case V_MINOMA_VALUE:
        // Both alternatives get an extra node around the choice, so a reader finds the same shape
        // whether the value was a single number or an mnm form.
        if (t == TOK_INTEGER || t == K_E) {
            *kind = NK_MINOMAVALUE;
            return ne_make1(__LINE__, ne_make_choice(p_number_value(), NK_NUMBERVALUE));
        }
        if (t == K_MNM) {
            take();
            *kind = NK_MINOMAVALUE;
            return ne_make1(__LINE__, ne_make_choice(p_form(K_MNM), NK_MNM));
        }
        return nullptr;
    case V_PORT_NAME_REF:
        if (!is_nameref_start(t) && t != K_MEMBER) return nullptr;
        *kind = NK_PORTNAMEREF;
        return p_ref_or_member();
    default:
        return nullptr;
    }
}

// The form keywords a list may hold, one bit per keyword.
struct form_set {
    // The size is rounded up to whole words: 33 keywords would need (33 + 31) / 32 = 2 words.
    uint32_t bits[(EDIF_KEYWORD_COUNT + 31) / 32];
};

// The zero ends the input list, so a keyword of value 0 could not be listed. Bits count from
// K_ARRAY: a keyword 35 places after it sets bit 3 of word 1.
static constexpr form_set make_form_set(const int *forms)
{
    form_set f{};
    for (; *forms; forms++) f.bits[(*forms - K_ARRAY) / 32] |= 1u << ((*forms - K_ARRAY) % 32);
    return f;
}

// One comparison covers both ends of the range. A token below K_ARRAY wraps to a large unsigned
// number and is rejected before it can index the array, so any token may be passed, the closing
// parenthesis included.
static inline int in_form_set(const form_set &f, int t)
{
    unsigned i = (unsigned)(t - K_ARRAY);
    return i < (unsigned)EDIF_KEYWORD_COUNT && (f.bits[i / 32] >> (i % 32) & 1);
}

// Items in any order and number up to the closing parenthesis, which is
// consumed. Each completed item is put at the front of the list.
static ne_rec *p_items(const form_set &forms, int value = V_NONE)
{
    // A form without items answers null, which readers must take as an empty list. Items read as
    // a, b, c come back linked c, b, a, so whoever needs file order has to reverse the list or
    // walk it accordingly.
    ne_rec *list = nullptr;
    for (;;) {
        int t = peek();
        if (t == TOK_CLOSE) { take(); return list; }
        ne_rec *item = nullptr;
        int kind = 0;
        if (in_form_set(forms, t)) {
            take();
            item = p_form(t);
            kind = kind_of_keyword(t);
        } else if (value != V_NONE) {
            // Bare values are tried only for tokens that the set does not claim. In (string "a"
            // (string "b")) the first item comes from here and the second from the set.
            item = p_value_item(value, t, &kind);
        }
        // Reached for a form that is not permitted here, for a bare value of the wrong type, and
        // for input that ends before the closing parenthesis.
        if (!item) syntax_error();
        list = ne_prepend(ne_make_element(item, kind), list);
    }
}

// Permits no form at all. Used where a list holds only bare values, as in comments and dimension
// lists.
static constexpr int L_NONE_KW[] = {0};
static constexpr form_set L_NONE = make_form_set(L_NONE_KW);
// The order within these lists has no effect, since they become bit sets; only the closing 0
// matters. The set for the file and the one for a library are repeated as explicit tests in
// p_file_forms and p_library_forms, so a change here must be made there as well.
static constexpr int L_EDIF_KW[] = {K_COMMENT, K_DESIGN, K_LIBRARY, K_EXTERNAL, K_STATUS, 0};
static constexpr form_set L_EDIF = make_form_set(L_EDIF_KW);
static constexpr int L_COMMENT_KW[] = {K_COMMENT, 0};
static constexpr form_set L_COMMENT = make_form_set(L_COMMENT_KW);
static constexpr int L_LIBRARY_KW[] = {K_COMMENT, K_CELL, K_STATUS, 0};
static constexpr form_set L_LIBRARY = make_form_set(L_LIBRARY_KW);
static constexpr int L_NUMDEF_KW[] = {K_COMMENT, K_SCALE, 0};
static constexpr form_set L_NUMDEF = make_form_set(L_NUMDEF_KW);
static constexpr int L_DESIGN_KW[] = {K_COMMENT, K_PROPERTY, K_STATUS, 0};
static constexpr form_set L_DESIGN = make_form_set(L_DESIGN_KW);
static constexpr int L_CELL_KW[] = {K_COMMENT, K_PROPERTY, K_VIEW, K_STATUS, 0};
static constexpr form_set L_CELL = make_form_set(L_CELL_KW);
static constexpr int L_VIEW_KW[] = {K_PROPERTY, K_COMMENT, K_CONTENTS, K_STATUS, 0};
static constexpr form_set L_VIEW = make_form_set(L_VIEW_KW);
static constexpr int L_INTERFACE_KW[] = {K_COMMENT, K_PROPERTY, K_DESIGNATOR, K_WEAKJOINED,
    K_MUSTJOIN, K_JOINED, K_PARAMETER, K_PORTBUNDLE, K_PORT, 0};
static constexpr form_set L_INTERFACE = make_form_set(L_INTERFACE_KW);
static constexpr int L_PORT_KW[] = {K_COMMENT, K_PROPERTY, K_DESIGNATOR, K_UNUSED, K_DIRECTION, 0};
static constexpr form_set L_PORT = make_form_set(L_PORT_KW);
static constexpr int L_BUNDLE_KW[] = {K_COMMENT, K_PROPERTY, 0};
static constexpr form_set L_BUNDLE = make_form_set(L_BUNDLE_KW);
static constexpr int L_PORTS_KW[] = {K_PORT, 0};
static constexpr form_set L_PORTS = make_form_set(L_PORTS_KW);
static constexpr int L_CONTENTS_KW[] = {K_COMMENT, K_NETBUNDLE, K_NET, K_INSTANCE, 0};
static constexpr form_set L_CONTENTS = make_form_set(L_CONTENTS_KW);
static constexpr int L_INSTANCE_KW[] = {K_COMMENT, K_PROPERTY, K_DESIGNATOR, K_PORTINSTANCE,
    K_PARAMETERASSIGN, 0};
static constexpr form_set L_INSTANCE = make_form_set(L_INSTANCE_KW);
static constexpr int L_VIEWLIST_KW[] = {K_VIEWLIST, K_VIEWREF, 0};
static constexpr form_set L_VIEWLIST = make_form_set(L_VIEWLIST_KW);
static constexpr int L_PORTINST_KW[] = {K_COMMENT, K_PROPERTY, K_DESIGNATOR, K_UNUSED, 0};
static constexpr form_set L_PORTINST = make_form_set(L_PORTINST_KW);
static constexpr int L_NET_KW[] = {K_COMMENT, K_PROPERTY, K_INSTANCE, K_NET, 0};
static constexpr form_set L_NET = make_form_set(L_NET_KW);
static constexpr int L_NETS_KW[] = {K_NET, 0};
static constexpr form_set L_NETS = make_form_set(L_NETS_KW);
// The three join sets nest in one direction only: mustJoin may hold weakJoined and joined,
// weakJoined may hold joined, and joined holds neither.
static constexpr int L_JOINED_KW[] = {K_GLOBALPORTREF, K_PORTLIST, K_PORTREF, 0};
static constexpr form_set L_JOINED = make_form_set(L_JOINED_KW);
static constexpr int L_WEAK_KW[] = {K_JOINED, K_PORTLIST, K_PORTREF, 0};
static constexpr form_set L_WEAK = make_form_set(L_WEAK_KW);
static constexpr int L_MUST_KW[] = {K_JOINED, K_WEAKJOINED, K_PORTLIST, K_PORTREF, 0};
static constexpr form_set L_MUST = make_form_set(L_MUST_KW);
static constexpr int L_PORTLIST_KW[] = {K_PORTREF, 0};
static constexpr form_set L_PORTLIST = make_form_set(L_PORTLIST_KW);
static constexpr int L_PROPERTY_KW[] = {K_COMMENT, K_PROPERTY, K_UNIT, K_OWNER, 0};
static constexpr form_set L_PROPERTY = make_form_set(L_PROPERTY_KW);
// Each typed value form may hold further forms of its own type beside bare values, so (integer 1
// (integer 2 3)) is valid and gives a nested list.
static constexpr int L_BOOLEAN_KW[] = {K_BOOLEAN, 0};
static constexpr form_set L_BOOLEAN = make_form_set(L_BOOLEAN_KW);
static constexpr int L_INTEGER_KW[] = {K_INTEGER, 0};
static constexpr form_set L_INTEGER = make_form_set(L_INTEGER_KW);
static constexpr int L_NUMBER_KW[] = {K_NUMBER, 0};
static constexpr form_set L_NUMBER = make_form_set(L_NUMBER_KW);
static constexpr int L_STRING_KW[] = {K_STRING, 0};
static constexpr form_set L_STRING = make_form_set(L_STRING_KW);
static constexpr int L_MINOMAX_KW[] = {K_MINOMAX, 0};
static constexpr form_set L_MINOMAX = make_form_set(L_MINOMAX_KW);
static constexpr int L_STATUS_KW[] = {K_COMMENT, K_WRITTEN, 0};
static constexpr form_set L_STATUS = make_form_set(L_STATUS_KW);
static constexpr int L_WRITTEN_KW[] = {K_COMMENT, K_PROPERTY, K_DATAORIGIN, K_PROGRAM, K_AUTHOR, 0};
static constexpr form_set L_WRITTEN = make_form_set(L_WRITTEN_KW);

// For parts that must stand at a fixed place. Rules call it for the leading forms in their
// required order and leave the remaining items, in any order, to p_items.
static ne_rec *p_required(int kw)
{
    expect_kw(kw);
    return p_form(kw);
}

// Answers null when the form is absent. The caller stores that null as the child, so the other
// children keep their positions.
static ne_rec *p_optional(int kw)
{
    if (accept_kw(kw)) return p_form(kw);
    return nullptr;
}

// One of the three parts of an mnm form. The undefined and unconstrained words have no content, so
// the kind of the choice carries their whole meaning.
static ne_rec *p_mnm_part()
{
    int t = peek();
    if (t == TOK_INTEGER || t == K_E) return ne_make_choice(p_number_value(), NK_NUMBERVALUE);
    if (accept_kw(K_UNDEFINED)) return ne_make_choice(p_form(K_UNDEFINED), NK_UNDEFINED);
    if (accept_kw(K_UNCONSTRAINED)) return ne_make_choice(p_form(K_UNCONSTRAINED), NK_UNCONSTRAINED);
    syntax_error();
}

// An optional instanceRef or viewRef form; null when neither follows.
static ne_rec *p_instance_or_view_ref()
{
    if (accept_kw(K_INSTANCEREF)) return ne_make_choice(p_form(K_INSTANCEREF), NK_INSTANCEREF);
    if (accept_kw(K_VIEWREF)) return ne_make_choice(p_form(K_VIEWREF), NK_VIEWREF);
    return nullptr;
}

// An integer and the integer values after it, as one list whose oldest
// element (the first dimension) is the leading integer.
static ne_rec *p_integer_list()
{
    // At least one integer is required. For 4 2 3 the list reader answers 3, 2, and the loop then
    // hangs the leading 4 on the end, giving 3, 2, 4: newest first, as in other lists. The closing
    // parenthesis is consumed here, so the array and member rules must not expect another.
    ne_rec *first = ne_make_element(p_integer(), NK_INTEGERVALUE);
    ne_rec *rest = p_items(L_NONE, V_INTEGER_VALUE);
    if (!rest)
        return first;
    ne_rec *e = rest;
    while (ne_ptr(e, EL_NEXT)) e = ne_ptr(e, EL_NEXT);
    e[EL_NEXT].p = first;
    return rest;
}

// The body of a form whose keyword token has been consumed, up to and
// including its closing parenthesis.
// Nesting deeper than this is reported as a syntax error rather than
// allowed to exhaust the stack.
constexpr int MAX_FORM_DEPTH = 20000;
// Number of p_form calls now open. Both entry points set it to 0 before they parse.
static int form_depth;

static ne_rec *p_form_body(int kw);

// The items of a library read form by form: each cell goes to the sink as
// soon as it is closed, and then its tree is dropped. Answers a mark for
// the library's place in the list of the file.
static ne_rec *p_library_forms(ne_rec *name, int external)
{
    // The sink has to take what it needs from the name during this call, because the name's
    // records are given up at the first reset in the loop.
    sink->library_begin(name, external);
    for (;;) {
        int t = peek();
        if (t == TOK_CLOSE) { take(); break; }
        if (t != K_COMMENT && t != K_CELL && t != K_STATUS) syntax_error();
        take();
        ne_rec *item = p_form(t);
        if (t == K_CELL) sink->cell(item);
        // Resets the records after each item, comments and status forms included, so memory
        // follows the largest cell and not the whole library. This works because no caller holds a
        // record across it: the name was handed over before the loop, and the mark answered at the
        // end is made after it.
        ne_reset_records();
    }
    sink->library_end();
    return ne_make_mark();
}

static ne_rec *p_form(int kw)
{
    // Counting here covers each nested form that goes through p_form. The count is lowered only on
    // a normal return, which is enough because a syntax error never comes back.
    if (++form_depth > MAX_FORM_DEPTH) syntax_error();
    ne_rec *r = p_form_body(kw);
    form_depth--;
    return r;
}

// Children are read into locals first because C++ leaves the order of argument evaluation open; at
// most one argument of a ne_make call may therefore consume tokens. Each case must use up its
// closing parenthesis exactly once, either through p_items or a similar rule, or through
// expect_close.
static ne_rec *p_form_body(int kw)
{
    switch (kw) {
    case K_EDIF: {
        ne_rec *name = ne_make1(__LINE__, p_namedef());
        ne_rec *ver = p_required(K_EDIFVERSION);
        ne_rec *lvl = p_required(K_EDIFLEVEL);
        ne_rec *map = p_required(K_KEYWORDMAP);
        return ne_make5(__LINE__, name, ver, lvl, map, p_items(L_EDIF));
    }
    case K_EDIFVERSION: {
        ne_rec *a = p_integer(), *b = p_integer(), *c = p_integer();
        expect_close();
        return ne_make3(__LINE__, a, b, c);
    }
    case K_EDIFLEVEL:
    case K_KEYWORDLEVEL: {
        ne_rec *a = p_integer();
        expect_close();
        return ne_make1(__LINE__, a);
    }
    case K_KEYWORDMAP: {
        ne_rec *l = p_required(K_KEYWORDLEVEL);
        return ne_make2(__LINE__, l, p_items(L_COMMENT));
    }
    case K_LIBRARY:
    case K_EXTERNAL: {
        ne_rec *name = ne_make1(__LINE__, p_namedef());
        ne_rec *lvl = p_required(K_EDIFLEVEL);
        ne_rec *tech = p_required(K_TECHNOLOGY);
        // With a sink set, the library head is checked by the same rules, but its items go out one
        // at a time and only a mark stands for the library. The level and technology nodes are not
        // passed on.
        if (sink) return p_library_forms(name, kw == K_EXTERNAL);
        return ne_make4(__LINE__, name, lvl, tech, p_items(L_LIBRARY));
    }
    case K_TECHNOLOGY: {
        ne_rec *nd = p_required(K_NUMBERDEFINITION);
        return ne_make2(__LINE__, nd, p_items(L_COMMENT));
    }
    case K_NUMBERDEFINITION:
        return ne_make1(__LINE__, p_items(L_NUMDEF));
    case K_SCALE: {
        ne_rec *a = p_number_value(), *b = p_number_value();
        ne_rec *u = p_required(K_UNIT);
        expect_close();
        return ne_make3(__LINE__, a, b, u);
    }
    // These four need no expect_close here, as p_checked reads the closing parenthesis itself.
    case K_UNIT:      return p_checked("Unit", units);
    case K_CELLTYPE:  return p_checked("CellType", cell_types);
    case K_DIRECTION: return p_checked("Direction", directions);
    case K_VIEWTYPE:  return p_checked("ViewType", view_types);
    case K_E: {
        ne_rec *m = p_integer(), *x = p_integer();
        expect_close();
        return ne_make2(__LINE__, m, x);
    }
    case K_DESIGN: {
        ne_rec *name = ne_make1(__LINE__, p_namedef());
        ne_rec *cr = p_required(K_CELLREF);
        return ne_make3(__LINE__, name, cr, p_items(L_DESIGN));
    }
    case K_CELL: {
        ne_rec *name = ne_make1(__LINE__, p_namedef());
        ne_rec *ct = p_required(K_CELLTYPE);
        return ne_make3(__LINE__, name, ct, p_items(L_CELL));
    }
    case K_VIEW: {
        ne_rec *name = ne_make1(__LINE__, p_namedef());
        ne_rec *vt = p_required(K_VIEWTYPE);
        ne_rec *itf = p_required(K_INTERFACE);
        return ne_make4(__LINE__, name, vt, itf, p_items(L_VIEW));
    }
    case K_INTERFACE:   return ne_make1(__LINE__, p_items(L_INTERFACE));
    case K_PORT: {
        ne_rec *name = p_def_or_array();
        return ne_make2(__LINE__, name, p_items(L_PORT));
    }
    // Words without content still need a node: p_items takes a null item for a syntax error, so a
    // mark is answered instead.
    case K_UNUSED: case K_TRUE: case K_FALSE: case K_UNDEFINED: case K_UNCONSTRAINED:
        expect_close();
        return ne_make_mark();
    case K_PORTBUNDLE: {
        ne_rec *name = p_def_or_array();
        ne_rec *lp = p_required(K_LISTOFPORTS);
        return ne_make3(__LINE__, name, lp, p_items(L_BUNDLE));
    }
    case K_LISTOFPORTS: return ne_make1(__LINE__, p_items(L_PORTS));
    case K_DESIGNATOR: {
        ne_rec *s = p_string();
        expect_close();
        return ne_make1(__LINE__, s);
    }
    case K_PARAMETER: {
        ne_rec *name = p_def_or_array();
        ne_rec *tv = p_typed_value();
        ne_rec *u = p_optional(K_UNIT);
        expect_close();
        return ne_make3(__LINE__, name, tv, u);
    }
    case K_CONTENTS:    return ne_make1(__LINE__, p_items(L_CONTENTS));
    case K_INSTANCE: {
        ne_rec *name = p_def_or_array();
        ne_rec *ch;
        // An instance must name its view through a viewRef or a viewList, so anything else ends
        // the parse. This differs from the optional references in portRef and instanceRef, which
        // may be left out.
        if (accept_kw(K_VIEWREF)) ch = ne_make_choice(p_form(K_VIEWREF), NK_VIEWREF);
        else if (accept_kw(K_VIEWLIST)) ch = ne_make_choice(p_form(K_VIEWLIST), NK_VIEWLIST);
        else syntax_error();
        return ne_make3(__LINE__, name, ch, p_items(L_INSTANCE));
    }
    case K_VIEWREF: {
        ne_rec *name = ne_make1(__LINE__, p_nameref());
        // The cell reference may be missing, as may the library reference inside it. (viewRef v
        // (cellRef c)) therefore gives a cellRef node whose second child is null.
        ne_rec *cr = p_optional(K_CELLREF);
        expect_close();
        return ne_make2(__LINE__, name, cr);
    }
    case K_VIEWLIST:    return ne_make1(__LINE__, p_items(L_VIEWLIST));
    case K_CELLREF: {
        ne_rec *name = ne_make1(__LINE__, p_nameref());
        ne_rec *lr = p_optional(K_LIBRARYREF);
        expect_close();
        return ne_make2(__LINE__, name, lr);
    }
    case K_LIBRARYREF: {
        ne_rec *name = ne_make1(__LINE__, p_nameref());
        expect_close();
        return ne_make1(__LINE__, name);
    }
    case K_PORTINSTANCE: {
        ne_rec *ch;
        // A port is given either by a full portRef form or directly by name or member. The else
        // branch needs no test, since p_ref_or_member raises the syntax error itself.
        if (accept_kw(K_PORTREF)) ch = ne_make_choice(p_form(K_PORTREF), NK_PORTREF);
        else ch = ne_make_choice(p_ref_or_member(), NK_PORTNAMEREF);
        return ne_make2(__LINE__, ch, p_items(L_PORTINST));
    }
    case K_PARAMETERASSIGN: {
        ne_rec *ch;
        // Only looks at the token: p_typed_value needs to see the type keyword again to choose the
        // node kind.
        if (is_typed_value_start(peek())) ch = ne_make_choice(p_typed_value(), NK_TYPEDVALUE);
        else ch = ne_make_choice(p_ref_or_member(), NK_VALUENAMEREF);
        expect_close();
        return ne_make1(__LINE__, ch);
    }
    case K_NET: {
        ne_rec *name = p_def_or_array();
        ne_rec *j = p_required(K_JOINED);
        return ne_make3(__LINE__, name, j, p_items(L_NET));
    }
    case K_NETBUNDLE: {
        ne_rec *name = p_def_or_array();
        ne_rec *ln = p_required(K_LISTOFNETS);
        return ne_make3(__LINE__, name, ln, p_items(L_BUNDLE));
    }
    case K_LISTOFNETS:  return ne_make1(__LINE__, p_items(L_NETS));
    case K_JOINED:      return ne_make1(__LINE__, p_items(L_JOINED));
    case K_WEAKJOINED:  return ne_make1(__LINE__, p_items(L_WEAK));
    case K_MUSTJOIN:    return ne_make1(__LINE__, p_items(L_MUST));
    case K_PORTLIST:    return ne_make1(__LINE__, p_items(L_PORTLIST, V_PORT_NAME_REF));
    case K_GLOBALPORTREF: {
        ne_rec *name = p_ref_or_member();
        expect_close();
        return ne_make1(__LINE__, name);
    }
    case K_PORTREF: {
        ne_rec *name = p_ref_or_member();
        ne_rec *ch = nullptr;
        // A portRef may hold another portRef, an instanceRef, a viewRef or nothing. (portRef A
        // (instanceRef U1)) gives the name A and a choice of kind NK_INSTANCEREF; plain (portRef
        // A) leaves the second child null.
        if (accept_kw(K_PORTREF)) ch = ne_make_choice(p_form(K_PORTREF), NK_PORTREF);
        else ch = p_instance_or_view_ref();
        expect_close();
        return ne_make2(__LINE__, name, ch);
    }
    case K_INSTANCEREF: {
        ne_rec *name = p_ref_or_member();
        ne_rec *ch = p_instance_or_view_ref();
        expect_close();
        return ne_make2(__LINE__, name, ch);
    }
    case K_ARRAY: {
        // An array defines a name, so it may be renamed, as in (array (rename d "d[3:0]") 4). A
        // member refers to an existing name and uses p_nameref instead.
        ne_rec *name = p_namedef();
        ne_rec *dims = p_integer_list();
        return ne_make2(__LINE__, name, dims);
    }
    case K_MEMBER: {
        ne_rec *name = p_nameref();
        ne_rec *dims = p_integer_list();
        return ne_make2(__LINE__, name, dims);
    }
    case K_NAME:   return p_name_form();
    case K_RENAME: return p_rename_form();
    case K_PROPERTY: {
        ne_rec *name = ne_make1(__LINE__, p_namedef());
        ne_rec *tv = p_typed_value();
        return ne_make3(__LINE__, name, tv, p_items(L_PROPERTY));
    }
    case K_OWNER: case K_AUTHOR: case K_VERSION: {
        ne_rec *s = p_string();
        expect_close();
        return ne_make1(__LINE__, s);
    }
    case K_BOOLEAN:  return ne_make1(__LINE__, p_items(L_BOOLEAN, V_BOOLEAN_VALUE));
    case K_INTEGER:  return ne_make1(__LINE__, p_items(L_INTEGER, V_INTEGER_VALUE));
    case K_NUMBER:   return ne_make1(__LINE__, p_items(L_NUMBER, V_NUMBER_VALUE));
    case K_STRING:   return ne_make1(__LINE__, p_items(L_STRING, V_STRING_VALUE));
    case K_MINOMAX:  return ne_make1(__LINE__, p_items(L_MINOMAX, V_MINOMA_VALUE));
    case K_MNM: {
        // The three declarators are evaluated from left to right, so a, b and c hold the parts in
        // the order of the file.
        ne_rec *a = p_mnm_part(), *b = p_mnm_part(), *c = p_mnm_part();
        expect_close();
        return ne_make3(__LINE__, a, b, c);
    }
    case K_COMMENT:  return ne_make1(__LINE__, p_items(L_NONE, V_STRING_TOKEN));
    case K_STATUS:   return ne_make1(__LINE__, p_items(L_STATUS));
    case K_WRITTEN: {
        ne_rec *ts = p_required(K_TIMESTAMP);
        return ne_make2(__LINE__, ts, p_items(L_WRITTEN));
    }
    case K_TIMESTAMP: {
        // Exactly six integers, stored in file order in fields 0 to 5. A missing one fails in
        // p_integer and a seventh fails at expect_close.
        ne_rec *r = ne_record(6, __LINE__);
        for (int i = 0; i < 6; i++) r[i].p = p_integer();
        expect_close();
        return r;
    }
    case K_PROGRAM: case K_DATAORIGIN: {
        ne_rec *s = p_string();
        ne_rec *v = p_optional(K_VERSION);
        expect_close();
        return ne_make2(__LINE__, s, v);
    }
    // A keyword that is added to a form set but gets no case in this switch ends the run as a
    // syntax error.
    default:
        syntax_error();
    }
}

// Builds the whole tree and leaves it as the root. The state is reset first because an earlier
// parse leaves its end token in the look-ahead. The answer is always 0, as errors exit from
// within.
int edif_parse(const char *text, size_t length)
{
    scan_begin(text, length);
    la = -2;
    form_depth = 0;
    sink = nullptr;
    expect_kw(K_EDIF);
    ne_rec *root = p_form(K_EDIF);
    // Anything but the end of the input after the closing parenthesis of the edif form is an
    // error.
    if (peek() != TOK_END) syntax_error();
    ne_set_root(root);
    return 0;
}

// The items of the file read form by form (designs go to the sink; a
// library hands over its own forms).
static ne_rec *p_file_forms()
{
    // Handles the same five forms as L_EDIF. A design is passed on as a finished tree, while a
    // library has already reported its cells from inside p_form by the time it returns, so the
    // sink sees everything in file order.
    for (;;) {
        int t = peek();
        if (t == TOK_CLOSE) { take(); break; }
        if (t != K_COMMENT && t != K_DESIGN && t != K_LIBRARY && t != K_EXTERNAL && t != K_STATUS)
            syntax_error();
        take();
        ne_rec *item = p_form(t);
        if (t == K_DESIGN) sink->design(item);
        // The sink must be done with the design's tree when its call returns, for the records are
        // reset right after it.
        ne_reset_records();
    }
    return ne_make_mark();
}

// The text must be writable, since the scanner may end tokens within it, and token_text can then
// hand out pointers into this buffer; it has to live as long as those strings are used. Errors are
// found as the text is read, so the sink may already have received cells and designs when a later
// syntax error ends the process.
int edif_parse_forms(char *text, size_t length, const edif_form_sink *forms)
{
    scan_begin_writable(text, length);
    la = -2;
    form_depth = 0;
    sink = forms;
    expect_kw(K_EDIF);
    // The head of the edif form as its rule reads it, then its items.
    if (++form_depth > MAX_FORM_DEPTH) syntax_error();
    // The results of the head are not kept: these calls check its syntax and move past it. The
    // depth is raised by hand because the head does not go through p_form, so the nesting limit
    // falls at the same depth as in edif_parse.
    p_namedef();
    p_required(K_EDIFVERSION);
    p_required(K_EDIFLEVEL);
    p_required(K_KEYWORDMAP);
    p_file_forms();
    form_depth--;
    if (peek() != TOK_END) syntax_error();
    // Cleared only after the last form is read, because the library rule tests sink to choose
    // between reporting cells and building a list.
    sink = nullptr;
    ne_reset_records();
    return 0;
}
