// The SDF parser: reads one file from the scanner and builds its cells and
// constructs. It is a predictive parser over one token of lookahead. Every
// token it tests at the current position is noted, so that at a syntax
// error the noted set is exactly the set of tokens that would have been
// accepted there. Nesting that the input controls (parenthesised values,
// conditions) is followed with counters and an explicit stack, never with
// recursion, so deep nesting cannot exhaust the program's stack.
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_hooks.h"
#include "kernel/verilog/sdf/sdf_parser.h"
#include "kernel/verilog/sdf/sdf_records.h"
#include "kernel/verilog/sdf/sdf_scanner.h"
#include "kernel/verilog/sdf/sdf_tokens.h"
#include "kernel/util/slist.h"
#include "shared/base/pools.h"

#include <bitset>
#include <initializer_list>
#include <cstdlib>
#include <cstring>

// Indexed by construct kind, so the entries must stay in the order of the kind codes.
// GLOBALPATHPULSE has no entry because it is stored as PATHPULSEPERCENT.
const char *const sdf_construct_name[SDF_CONSTRUCT_KINDS] = {
    "PATHPULSE", "PATHPULSEPERCENT", "IOPATH", "PORT", "INTERCONNECT", "NETDELAY", "DEVICE",
    "SETUP", "NCSETUP", "HOLD", "NCHOLD", "SETUPHOLD", "RECOVERY", "SKEW", "WIDTH", "PERIOD",
    "NOCHANGE", "REMOVAL", "RECREM",
};

// Indexed by condition operator code. The two spellings ^~ and ~^ keep separate codes, so a dump
// shows the one the file used.
const char *const sdf_cond_operator_text[SDF_COP_COUNT] = {
    "+", "-", "*", "/", "%", "==", "!=", "===", "!==", "&&", "||", "<", "<=", ">", ">=", "&",
    "|", "^", "^~", ">>", "<<", "!", "~", "~&", "~|", "~^", "(", ")", "?", ":", ",", "{", "}",
};

// One node for each operator, shared by all condition lists that use it. A list cell only points
// here, so changing a node through one condition would change every other condition too.
sdf_cond_node sdf_cond_operator_nodes[SDF_COP_COUNT];
// Shared in the same way, index 0 for the constant 0 and index 1 for the constant 1.
sdf_cond_node sdf_cond_constant_nodes[2];

namespace {

// A list under construction, kept in order.
struct list_builder {
    // Both pointers are null for an empty list. Once the first item is in, tail is the last cell,
    // so adding never walks the list.
    slist_cell *head;
    slist_cell *tail;
};

void list_add(list_builder *list, void *data)
{
    slist_cell *cell = slist_insert_after(list->tail, data, sdf_delay_alloc);
    if (!list->head)
        list->head = cell;
    list->tail = cell;
}

// State of the one parse in progress. It is a single global that sdf_parse resets at its start, so
// a second parse cannot begin before the first one has returned.
struct sdf_parser_rec {
    int             tok;
    sdf_token_value val;
    // Needed because the lookahead token has already moved sdf_state.line; constructs and value
    // checks report this line instead.
    int             prev_line;      // line reached when the last consumed token was read
    bool            failed;
    std::bitset<SDF_TOK_COUNT> tried;
    sdf_cell_rec   *cell;
    // Constructs of the cell being read; cell() empties the list and finish_cell() hands it to the
    // cell record.
    list_builder    constructs;
    list_builder    cells;
    bool            increment;      // inside an INCREMENT block
};

sdf_parser_rec P;

// ---- Token handling ----

void advance()
{
    P.prev_line = sdf_state.line;
    // The noted tokens belong to the old position and would otherwise turn up in the expected list
    // of a later error.
    P.tried.reset();
    P.tok = sdf_scan(&P.val);
}

inline bool at(int code)
{
    // Noted even when the token does not match. A test is therefore also a statement that the
    // token is legal here, so callers check their own conditions first and call this only when the
    // token would be accepted.
    P.tried.set((size_t)code);
    return P.tok == code;
}

bool syntax_error()
{
    // Only the first error is reported; the callers that unwind after it may call this again. The
    // result is always false, so a caller can return it directly. The noted set becomes the
    // expected list, which sdf_syntax_error spells out only when it holds one to five tokens.
    if (!P.failed) {
        int expected[SDF_TOK_COUNT];
        int count = 0;
        for (int code = 0; code < SDF_TOK_COUNT; code++)
            if (P.tried.test((size_t)code) && code != SDF_TOK_ERROR)
                expected[count++] = code;
        sdf_syntax_error(expected, count);
        P.failed = true;
    }
    return false;
}

inline bool accept(int code)
{
    // A miss keeps the noted set, so a chain of accepts collects all its alternatives; a hit goes
    // through advance() and starts an empty one.
    if (!at(code))
        return false;
    advance();
    return true;
}

inline bool expect(int code) { return accept(code) || syntax_error(); }

// Leaves the enclosing function with false when x fails, so it fits only functions that return
// bool. x must have reported its error already. Records built so far are simply left behind in
// their pool.
#define TRY(x)            \
    do {                  \
        if (!(x))         \
            return false; \
    } while (0)

typedef std::bitset<SDF_TOK_COUNT> token_set;

// Notes every token of the set as tried; true when the current token is
// one of them.
inline bool at_set(const token_set &set)
{
    // The whole set is noted, so one call can push the expected list past the five tokens an error
    // message will name.
    P.tried |= set;
    return set.test((size_t)P.tok);
}

token_set make_set(std::initializer_list<int> codes)
{
    token_set set;
    for (int c : codes)
        set.set((size_t)c);
    return set;
}

// A name: an identifier, an edge identifier, or any keyword but SCOND and
// USERDEF, taken as spelled.
token_set make_name_set()
{
    token_set set = make_set({SDF_TOK_IDENTIFIER, SDF_TOK_EDGE_IDENTIFIER});
    // Keywords such as PORT or DELAY are legal names. Where a keyword and a name could both stand,
    // the order of the tests therefore decides which one is read.
    for (int k = SDF_TOK_FIRST_KEYWORD; k < SDF_KW_END; k++)
        if (k != SDF_KW_SCOND && k != SDF_KW_USERDEF)
            set.set((size_t)k);
    return set;
}

const token_set name_set = make_name_set();
// Unsigned integers: the four literals and DNUMBER; numbers add NUMBER.
const token_set integer_set = make_set({SDF_TOK_LITERAL_0, SDF_TOK_LITERAL_1, SDF_TOK_LITERAL_01,
                                        SDF_TOK_LITERAL_10, SDF_TOK_DNUMBER});
// Has to stay below integer_set: objects of one source file are initialised in the order they are
// defined, and this one is computed from the other.
const token_set number_set = integer_set | make_set({SDF_TOK_NUMBER});
// The edges 01 and 10 arrive as literal tokens, the same ones that serve as integers, so they are
// listed here beside the edge identifiers.
const token_set edge_set = make_set({SDF_TOK_EDGE_IDENTIFIER, SDF_TOK_LITERAL_01, SDF_TOK_LITERAL_10});

bool at_name() { return at_set(name_set); }

const char *name_text()
{
    // Reads the current token, so it has to be called before advance(). Identifiers carry their
    // text in the token value, keywords take it from the keyword table, and edge identifiers are
    // interned from the raw token text.
    if (P.tok == SDF_TOK_IDENTIFIER)
        return P.val.text;
    if (P.tok >= SDF_TOK_FIRST_KEYWORD && P.tok < SDF_KW_END)
        return sdf_intern(sdf_keyword_text[P.tok - SDF_TOK_FIRST_KEYWORD]);
    int length;
    const char *text = sdf_token_text(&length);
    return sdf_intern_length(text, length);
}

bool at_integer() { return at_set(integer_set); }

bool at_number() { return at_set(number_set); }

double number_value()
{
    // The four literals have token codes of their own, and their value is taken from the code
    // rather than from P.val. Thus 01 counts as 1 and 10 as ten.
    switch (P.tok) {
    case SDF_TOK_LITERAL_0: return 0;
    case SDF_TOK_LITERAL_1: return 1;
    case SDF_TOK_LITERAL_01: return 1;
    case SDF_TOK_LITERAL_10: return 10;
    default: return P.val.number;
    }
}

int integer_value()
{
    switch (P.tok) {
    case SDF_TOK_LITERAL_0: return 0;
    case SDF_TOK_LITERAL_1: return 1;
    case SDF_TOK_LITERAL_01: return 1;
    case SDF_TOK_LITERAL_10: return 10;
    default: return P.val.integer;
    }
}

bool at_edge() { return at_set(edge_set); }

int edge_value()
{
    // Meaningful only after at_edge() was true, and before the token is consumed.
    if (P.tok == SDF_TOK_LITERAL_01)
        return SDF_EDGE_01;
    if (P.tok == SDF_TOK_LITERAL_10)
        return SDF_EDGE_10;
    return P.val.integer;
}

// ---- Numbers and values ----

// An optional number with an optional sign. *present tells whether one was
// there.
bool opt_signed(bool allow_minus, double *value, bool *present)
{
    double sign = 1;
    bool signed_ = false;
    // With allow_minus false the '-' is not even tested, so an error message will not offer it.
    if (allow_minus && accept('-')) {
        sign = -1;
        signed_ = true;
    } else if (accept('+')) {
        signed_ = true;
    }
    if (at_number()) {
        *value = sign * number_value();
        *present = true;
        advance();
        return true;
    }
    *present = false;
    // A sign with no number after it is an error, while nothing at all is fine and leaves *value
    // untouched. Callers must look at *present before they use the value.
    return signed_ ? syntax_error() : true;
}

// A number or a triple; the triple gives the component the request's
// selector chooses, absent when that one is left out.
bool rvalue(bool allow_minus, double *value, bool *absent)
{
    double v[3] = {0, 0, 0};
    bool has[3] = {false, false, false};
    TRY(opt_signed(allow_minus, &v[0], &has[0]));
    // Without a colon this is a plain number, which holds for every selector. With colons, 1:2:3
    // gives 1, 2 or 3 for selector 0, 1 or 2, and 1::3 with selector 1 is absent with value 0.
    if (!at(':')) {
        if (!has[0])
            return syntax_error();
        *value = v[0];
        *absent = false;
        return true;
    }
    advance();
    TRY(opt_signed(allow_minus, &v[1], &has[1]));
    TRY(expect(':'));
    TRY(opt_signed(allow_minus, &v[2], &has[2]));
    // Single components may be left out, but a triple with none of the three is an error.
    if (!has[0] && !has[1] && !has[2])
        return syntax_error();
    // Without a request, or with a selector outside 0 to 2, the middle component is used.
    int s = sdf_state.current ? sdf_state.current->selector : 1;
    if (s < 0 || s > 2)
        s = 1;
    *absent = !has[s];
    *value = has[s] ? v[s] : 0;
    return true;
}

// The rest of a parenthesised value whose '(' (and `extra` more) have been
// read: ( ) is absent, else a value, possibly in further parentheses.
bool value_after_open(bool allow_minus, int extra, double *value, bool *absent)
{
    // Only the outermost pair may be empty. For (()) the inner '(' is counted below, and rvalue
    // then fails because it finds neither a number nor a colon.
    if (extra == 0 && accept(')')) {
        *value = 0;
        *absent = true;
        return true;
    }
    // Counts nested parentheses instead of recursing. For ((5)) the caller has read the first '(',
    // extra becomes 1, the loop after the value takes one ')' and the return takes the last.
    while (accept('('))
        extra++;
    TRY(rvalue(allow_minus, value, absent));
    for (int i = 0; i < extra; i++)
        TRY(expect(')'));
    return expect(')');
}

bool value(bool allow_minus, double *v, bool *absent)
{
    TRY(expect('('));
    return value_after_open(allow_minus, 0, v, absent);
}

void set_values(sdf_value_rec *rec, int count, const double *v, const bool *absent)
{
    rec->count = count;
    rec->absent_mask = 0;
    // Callers pass local arrays, so the values are copied into memory that lives as long as the
    // construct.
    rec->values = (double *)sdf_delay_alloc(sizeof(double) * (size_t)count);
    for (int i = 0; i < count; i++) {
        rec->values[i] = v[i];
        if (absent[i])
            rec->absent_mask |= 1 << i;
    }
}

inline bool delay_count_complete(int n) { return (n >= 1 && n <= 6) || n == 12; }

// A delay list of 1 to 6 or 12 items. With `opened` the first item's '('
// has been read. Four and five items widen to six, the rest absent.
bool delay_list(bool opened, sdf_value_rec *out)
{
    double v[12];
    bool absent[12];
    int n = 0;
    for (;;) {
        if (!opened) {
            // The ')' is tested only at a legal count and is left for the caller to consume. After
            // seven items it is not tested, so the list must go on to twelve; after twelve nothing
            // but the ')' is accepted.
            if (delay_count_complete(n) && at(')'))
                break;
            if (n == 12 || !expect('('))
                return n == 12 ? syntax_error() : false;
        }
        // Only the first item can have its parenthesis read in advance; each later one has to
        // bring its own.
        opened = false;
        TRY(value_after_open(true, 0, &v[n], &absent[n]));
        n++;
    }
    // Four items, all present, are stored as count 6 with absent_mask 0x30, and five as count 6
    // with 0x20. Consumers therefore see counts of 1, 2, 3, 6 or 12 only.
    if (n == 4 || n == 5) {
        for (int i = n; i < 6; i++) {
            v[i] = 0;
            absent[i] = true;
        }
        n = 6;
    }
    set_values(out, n, v, absent);
    return true;
}

// ---- Names, paths and ports ----

void check_divider(int divider)
{
    // A wrong divider is reported but does not stop the parser, and P.failed stays clear. The
    // error shows in sdf_state.failed, so sdf_parse can still return 0 for such a file.
    char expected = sdf_state.current ? sdf_state.current->divider : '.';
    if (divider == '.' && expected == '/')
        sdf_parse_error("Expected '/' as a hierachical divider, not '.'");
    else if (divider == '/' && expected == '.')
        sdf_parse_error("Expected '.' as a hierachical divider, not '/'");
}

// name { divider name }: the names in order.
bool path(list_builder *names)
{
    if (!at_name())
        return syntax_error();
    list_add(names, (void *)name_text());
    advance();
    for (;;) {
        // Both dividers are accepted whatever the header says; check_divider compares the one
        // found with the request's divider afterwards.
        bool dot = at('.');
        bool slash = at('/');
        if (!dot && !slash)
            return true;
        check_divider(P.tok);
        advance();
        if (!at_name())
            return syntax_error();
        list_add(names, (void *)name_text());
        advance();
    }
}

bool index_value(int *out)
{
    // An index may carry a plus sign but no minus.
    accept('+');
    if (!at_integer())
        return syntax_error();
    *out = integer_value();
    advance();
    return true;
}

// [path divider] name [ [index] | [index:index] ]. The instance names of
// `prefix` go in front of the port's own path.
bool port(bool allow_part_select, slist_cell *prefix, sdf_port_rec **out)
{
    list_builder names = {nullptr, nullptr};
    // The prefix names are added again in new list cells, so the caller's list is not changed when
    // the last name is cut off below. With (INSTANCE a.b) c.d the path becomes a, b, c and the
    // name d.
    for (slist_cell *c = prefix; c; c = c->next)
        list_add(&names, c->data);
    TRY(path(&names));
    // The path, range and condition stay unset when the source has none, and later code tests them
    // for null, so this counts on sdf_delay_alloc returning zeroed memory.
    sdf_port_rec *p = (sdf_port_rec *)sdf_delay_alloc(sizeof(sdf_port_rec));
    p->edge = SDF_EDGE_NONE;
    p->name = (const char *)names.tail->data;
    // With a single name head and tail are the same cell, and the path stays null. Otherwise the
    // walk finds the cell before the tail, as the list has no backward links.
    if (names.head != names.tail) {
        slist_cell *c = names.head;
        while (c->next != names.tail)
            c = c->next;
        c->next = nullptr;   // the last name is the port's own
        p->path = names.head;
    }
    if (accept('[')) {
        int left, right;
        TRY(index_value(&left));
        right = left;
        // Where no part select is allowed the ':' is not tested, so it is not offered in an error
        // message either.
        bool part = allow_part_select && accept(':');
        if (part)
            TRY(index_value(&right));
        TRY(expect(']'));
        sdf_range_rec *r = (sdf_range_rec *)sdf_delay_alloc(sizeof(sdf_range_rec));
        // Bounds are stored in order, and the direction remembers how they were written: [0:7]
        // gives low 0, high 7, direction 1, and [7:0] gives the same bounds with -1. A single
        // index [3], like [3:3], gives 3, 3 and -1.
        r->low = left < right ? left : right;
        r->high = left < right ? right : left;
        r->direction = left < right ? 1 : -1;
        p->range = r;
    }
    *out = p;
    return true;
}

// After "( INSTANCE": an optional path and the ')'.
bool instance_prefix(list_builder *names)
{
    if (at_name())
        TRY(path(names));
    return expect(')');
}

// port, or (INSTANCE [path]) port.
bool port_instance(sdf_port_rec **out)
{
    list_builder names = {nullptr, nullptr};
    if (accept('(')) {
        TRY(expect(SDF_KW_INSTANCE));
        TRY(instance_prefix(&names));
    }
    return port(true, names.head, out);
}

// The rest of a port instance whose "( INSTANCE" has been read.
bool port_instance_after_instance(sdf_port_rec **out)
{
    list_builder names = {nullptr, nullptr};
    TRY(instance_prefix(&names));
    return port(true, names.head, out);
}

// The rest of "( edge port )" after the '('.
bool edge_port_after_open(sdf_port_rec **out)
{
    if (!at_edge())
        return syntax_error();
    // Read before advance() drops the token, and stored only after port() has returned, because
    // port() creates the record and sets its edge to none.
    int edge = edge_value();
    advance();
    TRY(port(true, nullptr, out));
    (*out)->edge = edge;
    return expect(')');
}

// port, or ( edge port ).
bool port_spec(sdf_port_rec **out)
{
    if (accept('('))
        return edge_port_after_open(out);
    return port(true, nullptr, out);
}

// ---- Conditions ----

void cond_add(list_builder *list, sdf_cond_node *node) { list_add(list, node); }

void cond_add_operator(list_builder *list, int code) { cond_add(list, &sdf_cond_operator_nodes[code]); }

void cond_add_name(list_builder *list, const sdf_port_rec *p)
{
    // Only the name, range and path pointers are taken over from the port record; its edge and
    // condition play no part in an expression.
    sdf_cond_node *node = (sdf_cond_node *)sdf_delay_alloc(sizeof(sdf_cond_node));
    node->kind = SDF_COND_NAME;
    node->name = p->name;
    node->range = p->range;
    node->path = p->path;
    cond_add(list, node);
}

// Condition-node operator code of a scanned operator token.
int cond_operator_code(int tok, bool unary)
{
    // The result indexes sdf_cond_operator_nodes without a check, so any token added to
    // unary_operators or binary_operators needs a case here. A sign or reduction operator gets the
    // same code as its binary form; its place in the list tells them apart.
    switch (tok) {
    case '+': return SDF_COP_PLUS;
    case '-': return SDF_COP_MINUS;
    case '*': return SDF_COP_TIMES;
    case '/': return SDF_COP_DIVIDE;
    case '%': return SDF_COP_MODULO;
    case SDF_OP_EQ: return SDF_COP_EQ;
    case SDF_OP_NE: return SDF_COP_NE;
    case SDF_OP_CASE_EQ: return SDF_COP_CASE_EQ;
    case SDF_OP_CASE_NE: return SDF_COP_CASE_NE;
    case SDF_OP_LAND: return SDF_COP_LAND;
    case SDF_OP_LOR: return SDF_COP_LOR;
    case '<': return SDF_COP_LT;
    case SDF_OP_LE: return SDF_COP_LE;
    case '>': return SDF_COP_GT;
    case SDF_OP_GE: return SDF_COP_GE;
    case '&': return SDF_COP_AND;
    case '|': return SDF_COP_OR;
    case '^': return SDF_COP_XOR;
    case SDF_OP_XNOR: return SDF_COP_XNOR;
    case SDF_OP_SHR: return SDF_COP_SHR;
    case SDF_OP_SHL: return SDF_COP_SHL;
    case '!': return SDF_COP_NOT;
    case '~': return SDF_COP_INVERT;
    case SDF_OP_NAND: return SDF_COP_NAND;
    case SDF_OP_NOR: return SDF_COP_NOR;
    case SDF_OP_XNOR2: return SDF_COP_XNOR2;
    default: (void)unary; return -1;
    }
}

const token_set unary_operators = make_set({'!', '~', '+', '-', '&', SDF_OP_NAND, '|', SDF_OP_NOR, '^',
                                           SDF_OP_XNOR, SDF_OP_XNOR2});
const token_set binary_operators = make_set({'+', '-', '*', '/', '%', SDF_OP_LAND, SDF_OP_LOR, '<',
                                            SDF_OP_LE, '>', SDF_OP_GE, '&', '|', '^', SDF_OP_XNOR,
                                            SDF_OP_XNOR2, SDF_OP_SHR, SDF_OP_SHL, SDF_OP_EQ, SDF_OP_NE,
                                            SDF_OP_CASE_EQ, SDF_OP_CASE_NE});

// Open brackets of the condition being read.
enum cond_frame_kind : uint8_t { FRAME_PAREN, FRAME_BRACE, FRAME_INNER, FRAME_QUESTION };
// The two flags matter only for FRAME_BRACE. They tell a concatenation { a, b } from a replication
// { n { a, b } }, which look alike up to the end of the first element.
struct cond_frame {
    cond_frame_kind kind;
    bool            first;        // brace: still in its first element
    bool            replicated;   // brace: its inner braces are closed, only '}' may follow
};

// The array is kept from one condition to the next; starting a condition only sets the depth back
// to 0.
struct cond_stack_rec {
    cond_frame *frames;
    int         depth;
    int         capacity;
};
cond_stack_rec cond_stack;

void cond_push(cond_frame_kind kind)
{
    // Grows from 64 frames by doubling. realloc may move the array, so a pointer obtained from
    // cond_top() must not be used after a push.
    if (cond_stack.depth == cond_stack.capacity) {
        int cap = cond_stack.capacity ? cond_stack.capacity * 2 : 64;
        cond_stack.frames = (cond_frame *)realloc(cond_stack.frames, sizeof(cond_frame) * (size_t)cap);
        if (!cond_stack.frames)
            mem_check_alloc(nullptr);
        cond_stack.capacity = cap;
    }
    cond_stack.frames[cond_stack.depth++] = {kind, true, false};
}

cond_frame *cond_top() { return cond_stack.depth ? &cond_stack.frames[cond_stack.depth - 1] : nullptr; }

// The condition of an IOPATH COND: an expression over ports and the
// constants, kept as its nodes in source order.
bool condition(slist_cell **out)
{
    list_builder nodes = {nullptr, nullptr};
    cond_stack.depth = 0;
    // The loop has two states: either an operand is due, or one has just ended and an operator or
    // closing bracket may follow. Only this alternation and the matching of brackets are checked;
    // precedence plays no part. For a && (b == 0) the nodes are a, &&, (, b, ==, 0 and ).
    bool want_operand = true;
    for (;;) {
        cond_frame *top = cond_top();
        if (want_operand) {
            // Leaves want_operand set, so unary operators can be stacked, as in !~a. Symbols such
            // as '-' and '&' are in both operator sets, and the state decides which meaning
            // applies.
            if (at_set(unary_operators)) {
                cond_add_operator(&nodes, cond_operator_code(P.tok, true));
                advance();
            } else if (at('(')) {
                cond_add_operator(&nodes, SDF_COP_LPAREN);
                cond_push(FRAME_PAREN);
                advance();
            } else if (at('{')) {
                cond_add_operator(&nodes, SDF_COP_LBRACE);
                cond_push(FRAME_BRACE);
                advance();
            } else if (at(SDF_TOK_SCALAR_CONSTANT)) {
                cond_add(&nodes, &sdf_cond_constant_nodes[P.val.integer ? 1 : 0]);
                advance();
                want_operand = false;
            } else if (at(SDF_TOK_LITERAL_0) | at(SDF_TOK_LITERAL_1)) {
                cond_add(&nodes, &sdf_cond_constant_nodes[P.tok == SDF_TOK_LITERAL_1 ? 1 : 0]);
                advance();
                want_operand = false;
            } else if (at_name()) {
                sdf_port_rec *p;
                // port() consumes the name with its path and select, so there is no advance()
                // here.
                TRY(port(true, nullptr, &p));
                cond_add_name(&nodes, p);
                want_operand = false;
            } else {
                return syntax_error();
            }
            continue;
        }
        // After an operand.
        if (top && top->kind == FRAME_BRACE && top->replicated) {
            // After the inner braces of a replication the outer one must close at once; a comma or
            // an operator is refused here.
            TRY(expect('}'));
            cond_add_operator(&nodes, SDF_COP_RBRACE);
            cond_stack.depth--;
            continue;
        }
        if (at_set(binary_operators)) {
            cond_add_operator(&nodes, cond_operator_code(P.tok, false));
            advance();
            want_operand = true;
        } else if (at('?')) {
            cond_add_operator(&nodes, SDF_COP_QUESTION);
            // The frame stays open until its ':' arrives. Until then a ')' does not match the top
            // frame, so (a ? b) is a syntax error.
            cond_push(FRAME_QUESTION);
            advance();
            want_operand = true;
        } else if (top && top->kind == FRAME_QUESTION && at(':')) {
            cond_add_operator(&nodes, SDF_COP_COLON);
            // The part after the ':' belongs to the surrounding frame, so a ? b : c ends with the
            // stack as it was before the '?'.
            cond_stack.depth--;
            advance();
            want_operand = true;
        } else if (top && top->kind == FRAME_PAREN && at(')')) {
            cond_add_operator(&nodes, SDF_COP_RPAREN);
            cond_stack.depth--;
            advance();
        } else if (top && (top->kind == FRAME_BRACE || top->kind == FRAME_INNER) && at(',')) {
            cond_add_operator(&nodes, SDF_COP_COMMA);
            // From the second element on, a '{' directly after an operand is no longer accepted: {
            // a, b { c } } is an error.
            top->first = false;
            advance();
            want_operand = true;
        } else if (top && top->kind == FRAME_BRACE && top->first && at('{')) {
            // { count { a, b } }: a replication.
            cond_add_operator(&nodes, SDF_COP_LBRACE);
            // For { n { a, b } } the outer brace is FRAME_BRACE and still in its first element
            // when this '{' comes. The inner '}' pops this frame and marks the outer one as
            // replicated, which leaves only the final '}'.
            cond_push(FRAME_INNER);
            advance();
            want_operand = true;
        } else if (top && (top->kind == FRAME_BRACE || top->kind == FRAME_INNER) && at('}')) {
            cond_add_operator(&nodes, SDF_COP_RBRACE);
            bool inner = top->kind == FRAME_INNER;
            cond_stack.depth--;
            // The pop comes first, so cond_top() is now the outer brace. It cannot be null,
            // because an inner frame is pushed only on top of a brace.
            if (inner)
                cond_top()->replicated = true;
            advance();
        } else if (!top) {
            // With no bracket open, the first token that cannot continue the expression ends it.
            // It is not consumed; in a COND it is the '(' before IOPATH.
            break;
        } else {
            return syntax_error();
        }
    }
    *out = nodes.head;
    return true;
}

// A timing-check condition: name or name[index], ! or ~ before it, or
// name == != === !== a constant; in any number of parentheses.
bool check_condition(slist_cell **out)
{
    list_builder nodes = {nullptr, nullptr};
    int opens = 0;
    // Parentheses may stand only around the whole condition, so a counter is enough: ((a == 1)) is
    // read, but (a) == 1 is not, as the comparison would have to come before the ')'.
    while (accept('(')) {
        cond_add_operator(&nodes, SDF_COP_LPAREN);
        opens++;
    }
    bool inverted = false;
    if (at('!') | at('~')) {
        cond_add_operator(&nodes, P.tok == '!' ? SDF_COP_NOT : SDF_COP_INVERT);
        inverted = true;
        advance();
    }
    sdf_port_rec *p;
    // No part select here: the condition may use one bit, a[3], but not a[3:0].
    TRY(port(false, nullptr, &p));
    cond_add_name(&nodes, p);
    // Either an inversion or a comparison, not both. After ! or ~ the comparison operators are not
    // tested, so !a == 1 stops at the ==.
    if (!inverted && (at(SDF_OP_EQ) | at(SDF_OP_NE) | at(SDF_OP_CASE_EQ) | at(SDF_OP_CASE_NE))) {
        cond_add_operator(&nodes, cond_operator_code(P.tok, false));
        advance();
        if (at(SDF_TOK_SCALAR_CONSTANT))
            cond_add(&nodes, &sdf_cond_constant_nodes[P.val.integer ? 1 : 0]);
        else if (at(SDF_TOK_LITERAL_0) | at(SDF_TOK_LITERAL_1))
            cond_add(&nodes, &sdf_cond_constant_nodes[P.tok == SDF_TOK_LITERAL_1 ? 1 : 0]);
        else
            return syntax_error();
        advance();
    }
    for (int i = 0; i < opens; i++) {
        TRY(expect(')'));
        cond_add_operator(&nodes, SDF_COP_RPAREN);
    }
    *out = nodes.head;
    return true;
}

// ---- Constructs ----

sdf_construct_rec *new_construct(int kind)
{
    // The construct takes the current cell and the INCREMENT flag from the parser state. It joins
    // the cell's list only in finish_construct, so one cut short by a syntax error is never
    // listed.
    sdf_construct_rec *c = (sdf_construct_rec *)sdf_delay_alloc(sizeof(sdf_construct_rec));
    c->kind = (uint8_t)kind;
    c->cell = P.cell;
    c->increment = P.increment ? 1 : 0;
    return c;
}

// A value check of a construct whose closing parenthesis has just been
// read: reported at the line of that parenthesis, the line the construct
// was completed at, not at the line of the token after it.
void construct_check_error(const char *text)
{
    int line = sdf_state.line;
    // sdf_parse_error takes its line from sdf_state, so the line is swapped for the call. It must
    // be put back, as the scanner goes on from it.
    sdf_state.line = P.prev_line;
    sdf_parse_error(text);
    sdf_state.line = line;
}

// Completes a construct at the token just read and keeps it in the cell.
void finish_construct(sdf_construct_rec *c)
{
    // Correct only directly after the closing ')' was consumed. For a timing check inside a COND
    // this is the ')' of the check, not that of the COND.
    c->line = P.prev_line;
    list_add(&P.constructs, c);
    if (sdf_state.verbose)
        sdf_state.counters[c->kind]++;
}

// The rest of an IOPATH after its keyword, up to and with its ')'.
bool iopath_body(sdf_construct_rec *c)
{
    TRY(port_spec(&c->port1));
    TRY(port(true, nullptr, &c->port2));
    TRY(expect('('));
    // The '(' is read before it is known whether a RETAIN or the first delay follows, which is why
    // the last delay_list is called with its parenthesis already open. In (IOPATH a y (RETAIN (1))
    // (2)) only the 2 reaches c->values.
    while (at(SDF_KW_RETAIN)) {
        advance();
        // Retain delays are checked for syntax and then dropped.
        sdf_value_rec retain;
        TRY(delay_list(false, &retain));
        TRY(expect(')'));
        TRY(expect('('));
    }
    TRY(delay_list(true, &c->values));
    return expect(')');
}

// One definition of an ABSOLUTE or INCREMENT block, after its '('.
bool definition()
{
    sdf_construct_rec *c;
    if (at(SDF_KW_IOPATH)) {
        advance();
        c = new_construct(SDF_IOPATH);
        TRY(iopath_body(c));
    } else if (at(SDF_KW_COND)) {
        advance();
        c = new_construct(SDF_IOPATH);
        // The optional label of the condition is read and not kept.
        accept(SDF_TOK_QSTRING);
        TRY(condition(&c->condition));
        TRY(expect('('));
        TRY(expect(SDF_KW_IOPATH));
        TRY(iopath_body(c));
        TRY(expect(')'));
    } else if (at(SDF_KW_CONDELSE)) {
        advance();
        c = new_construct(SDF_IOPATH);
        // Only the flag marks this form; the condition stays null, as it does for a plain IOPATH.
        c->condelse = 1;
        TRY(expect('('));
        TRY(expect(SDF_KW_IOPATH));
        TRY(iopath_body(c));
        TRY(expect(')'));
    } else if (at(SDF_KW_PORT)) {
        advance();
        c = new_construct(SDF_PORT);
        TRY(port(true, nullptr, &c->port1));
        TRY(delay_list(false, &c->values));
        TRY(expect(')'));
    } else if (at(SDF_KW_INTERCONNECT)) {
        advance();
        c = new_construct(SDF_INTERCONNECT);
        TRY(port_instance(&c->port1));
        TRY(port_instance(&c->port2));
        TRY(delay_list(false, &c->values));
        TRY(expect(')'));
    } else if (at(SDF_KW_NETDELAY)) {
        advance();
        c = new_construct(SDF_NETDELAY);
        TRY(port_instance(&c->port1));
        TRY(delay_list(false, &c->values));
        TRY(expect(')'));
    } else if (at(SDF_KW_DEVICE)) {
        advance();
        c = new_construct(SDF_DEVICE);
        // Three forms meet here: a port by name, a port after (INSTANCE ...), or no port at all.
        // In the last one the '(' just read already opens the first delay, so opened tells
        // delay_list not to expect it again, and port1 stays null.
        bool opened = false;
        if (at_name()) {
            TRY(port(true, nullptr, &c->port1));
        } else {
            TRY(expect('('));
            if (accept(SDF_KW_INSTANCE))
                TRY(port_instance_after_instance(&c->port1));
            else
                opened = true;
        }
        TRY(delay_list(opened, &c->values));
        TRY(expect(')'));
    } else {
        return syntax_error();
    }
    finish_construct(c);
    return true;
}

// PATHPULSE, PATHPULSEPERCENT and GLOBALPATHPULSE after the keyword.
bool pathpulse_body(int kind)
{
    sdf_construct_rec *c = new_construct(kind);
    // The ports are optional, but either both are given or neither.
    if (at_name()) {
        TRY(port(true, nullptr, &c->port1));
        TRY(port(true, nullptr, &c->port2));
    }
    double v[2];
    // The second value starts as absent, since it may not be written at all; count then stays 1.
    bool absent[2] = {true, true};
    TRY(value(false, &v[0], &absent[0]));
    int count = 1;
    if (accept('(')) {
        TRY(value_after_open(false, 0, &v[1], &absent[1]));
        count = 2;
    }
    TRY(expect(')'));
    bool percent = kind == SDF_PATHPULSEPERCENT;
    // Limits of (3) (2) are reported, as 2 is below 3. An absent value takes no part in the
    // comparison. The construct is kept with its values either way, because this is not a syntax
    // error.
    if (count == 2 && !absent[0] && !absent[1] && v[1] < v[0])
        construct_check_error("Rejection limit must be less than or equal to error limit");
    else if (percent && ((count == 1 && !absent[0] && v[0] > 100) ||
                         (count == 2 && !absent[1] && v[1] > 100)))
        construct_check_error("Percentage must be less than 100");
    set_values(&c->values, count, v, absent);
    finish_construct(c);
    return true;
}

// One deltype of a DELAY, after its '('.
bool deltype()
{
    if (at(SDF_KW_ABSOLUTE) | at(SDF_KW_INCREMENT)) {
        // new_construct copies this flag into each definition of the block. It is cleared at the
        // end of the block, so later constructs are not marked; after a syntax error the reset in
        // sdf_parse does that.
        P.increment = P.tok == SDF_KW_INCREMENT;
        advance();
        TRY(expect('('));
        TRY(definition());
        while (accept('('))
            TRY(definition());
        P.increment = false;
        return expect(')');
    }
    if (at(SDF_KW_PATHPULSE)) {
        advance();
        return pathpulse_body(SDF_PATHPULSE);
    }
    if (at(SDF_KW_PATHPULSEPERCENT) | at(SDF_KW_GLOBALPATHPULSE)) {
        advance();
        // GLOBALPATHPULSE is stored with the same kind as PATHPULSEPERCENT, so the two cannot be
        // told apart afterwards.
        return pathpulse_body(SDF_PATHPULSEPERCENT);
    }
    // USERDEF is checked for its shape, one string in the first parentheses and one or more in the
    // second, and leaves no construct.
    if (at(SDF_KW_USERDEF)) {
        advance();
        TRY(expect('('));
        TRY(expect(SDF_TOK_QSTRING));
        TRY(expect(')'));
        TRY(expect('('));
        TRY(expect(SDF_TOK_QSTRING));
        while (accept(SDF_TOK_QSTRING)) {
        }
        TRY(expect(')'));
        return expect(')');
    }
    return syntax_error();
}

// A timing-check port: a port, or ( COND [QSTRING] condition port ).
bool tc_port(sdf_port_rec **out)
{
    if (!accept('('))
        return port(true, nullptr, out);
    if (accept(SDF_KW_COND)) {
        accept(SDF_TOK_QSTRING);
        slist_cell *cond;
        TRY(check_condition(&cond));
        // The condition is held back until here because port_spec creates the record it is
        // attached to.
        TRY(port_spec(out));
        (*out)->condition = cond;
        return expect(')');
    }
    return edge_port_after_open(out);
}

bool limit(double *v, bool *absent) { return value(true, v, absent); }

// The two port pairs and values of SUM and DIFF after the keyword.
bool port_pair_after_open()
{
    sdf_port_rec *a, *b;
    TRY(port_instance(&a));
    TRY(port_instance(&b));
    return expect(')');
}

// A constraint after its '(' (accepted and dropped). *matched is false
// when the keyword is none of the constraints.
bool constraint(bool *matched)
{
    *matched = true;
    // A true result with *matched false means that no token was consumed, only noted, so the
    // caller can go on to other alternatives or report the error itself.
    sdf_port_rec *p;
    double v;
    bool absent;
    if (at(SDF_KW_PATHCONSTRAINT)) {
        advance();
        if (accept('(')) {
            if (accept(SDF_KW_NAME)) {
                accept(SDF_TOK_QSTRING);
                TRY(expect(')'));
                TRY(port_instance(&p));
            } else {
                TRY(expect(SDF_KW_INSTANCE));
                TRY(port_instance_after_instance(&p));
            }
        } else {
            TRY(port_instance(&p));
        }
        TRY(port_instance(&p));
        // More port instances, then two values.
        for (;;) {
            // A name or a '(' with INSTANCE adds one more port. Any other '(' has to open the
            // first value, and that ends the loop.
            if (at_name()) {
                TRY(port(true, nullptr, &p));
                continue;
            }
            TRY(expect('('));
            if (accept(SDF_KW_INSTANCE)) {
                TRY(port_instance_after_instance(&p));
                continue;
            }
            TRY(value_after_open(true, 0, &v, &absent));
            break;
        }
        TRY(value(true, &v, &absent));
        return expect(')');
    }
    if (at(SDF_KW_PERIODCONSTRAINT)) {
        advance();
        TRY(port_instance(&p));
        TRY(value(true, &v, &absent));
        if (accept('(')) {
            TRY(expect(SDF_KW_EXCEPTION));
            list_builder names = {nullptr, nullptr};
            TRY(expect('('));
            TRY(expect(SDF_KW_INSTANCE));
            TRY(instance_prefix(&names));
            while (accept('(')) {
                TRY(expect(SDF_KW_INSTANCE));
                TRY(instance_prefix(&names));
            }
            TRY(expect(')'));
        }
        return expect(')');
    }
    if (at(SDF_KW_SUM) | at(SDF_KW_DIFF)) {
        // Taken before advance() replaces the token. Only SUM may have more than two port pairs.
        bool sum = P.tok == SDF_KW_SUM;
        advance();
        TRY(expect('('));
        TRY(port_pair_after_open());
        TRY(expect('('));
        TRY(port_pair_after_open());
        // SUM takes more pairs; a '(' is then a pair or the first value.
        TRY(expect('('));
        // At the top of the loop one '(' is already open. A name, or a further '(' with INSTANCE,
        // starts another pair; anything else is the first value.
        for (;;) {
            if (sum && at_name()) {
                TRY(port_pair_after_open());
                TRY(expect('('));
                continue;
            }
            if (sum && accept('(')) {
                if (accept(SDF_KW_INSTANCE)) {
                    TRY(port_instance_after_instance(&p));
                    TRY(port_instance(&p));
                    TRY(expect(')'));
                    TRY(expect('('));
                    continue;
                }
                // Two parentheses have been read by now, hence extra 1: for ((5)) both closing
                // ones are still taken. An empty pair is refused at this depth.
                TRY(value_after_open(true, 1, &v, &absent));
                break;
            }
            TRY(value_after_open(true, 0, &v, &absent));
            break;
        }
        if (accept('('))
            TRY(value_after_open(true, 0, &v, &absent));
        return expect(')');
    }
    if (at(SDF_KW_SKEWCONSTRAINT)) {
        advance();
        TRY(port_spec(&p));
        TRY(value(true, &v, &absent));
        return expect(')');
    }
    *matched = false;
    return true;
}

// A timing check after its '('; `cond` is the COND written around it.
bool timing_check(slist_cell *cond, bool *matched)
{
    *matched = true;
    // For each check its keyword, its construct kind, the number of ports and the number of
    // limits. A new check of the usual shape needs only a row here.
    static const struct { int keyword; int kind; int ports; int limits; } checks[] = {
        {SDF_KW_SETUP, SDF_SETUP, 2, 1},         {SDF_KW_HOLD, SDF_HOLD, 2, 1},
        {SDF_KW_SETUPHOLD, SDF_SETUPHOLD, 2, 2}, {SDF_KW_RECOVERY, SDF_RECOVERY, 2, 1},
        {SDF_KW_REMOVAL, SDF_REMOVAL, 2, 1},     {SDF_KW_RECREM, SDF_RECREM, 2, 2},
        {SDF_KW_SKEW, SDF_SKEW, 2, 1},           {SDF_KW_WIDTH, SDF_WIDTH, 1, 1},
        {SDF_KW_PERIOD, SDF_PERIOD, 1, 1},       {SDF_KW_NOCHANGE, SDF_NOCHANGE, 2, 2},
    };
    int which = -1;
    // All keywords are tested one after the other, so that each of them is noted if none matches.
    for (int i = 0; i < (int)(sizeof checks / sizeof checks[0]); i++)
        if (at(checks[i].keyword))
            which = i;
    if (which < 0) {
        *matched = false;
        return true;
    }
    advance();
    sdf_construct_rec *c = new_construct(checks[which].kind);
    // The condition around the check belongs to the construct; conditions written inside a port
    // stay on that port, so a check can carry both.
    c->condition = cond;
    TRY(tc_port(&c->port1));
    if (checks[which].ports == 2)
        TRY(tc_port(&c->port2));
    double v[2];
    bool absent[2];
    // WIDTH and PERIOD limits take no minus sign.
    bool allow_minus = checks[which].ports == 2;
    TRY(value(allow_minus, &v[0], &absent[0]));
    if (checks[which].limits == 2)
        TRY(limit(&v[1], &absent[1]));
    // SCOND sets the condition of the second port and CCOND that of the first, replacing one given
    // in the port itself. CCOND may follow SCOND, but nothing may follow CCOND.
    if (c->kind == SDF_SETUPHOLD || c->kind == SDF_RECREM) {
        if (accept('(')) {
            bool scond = at(SDF_KW_SCOND);
            if (!scond && !at(SDF_KW_CCOND))
                return syntax_error();
            advance();
            accept(SDF_TOK_QSTRING);
            slist_cell *cc;
            TRY(check_condition(&cc));
            TRY(expect(')'));
            (scond ? c->port2 : c->port1)->condition = cc;
            if (scond && accept('(')) {
                TRY(expect(SDF_KW_CCOND));
                accept(SDF_TOK_QSTRING);
                TRY(check_condition(&cc));
                TRY(expect(')'));
                c->port1->condition = cc;
            }
        }
    }
    TRY(expect(')'));
    // Reported at the line of the closing parenthesis; the construct is stored all the same.
    if (c->kind == SDF_NOCHANGE && c->port1->edge == SDF_EDGE_NONE)
        construct_check_error("No edge specification on control port");
    set_values(&c->values, checks[which].limits, v, absent);
    finish_construct(c);
    return true;
}

// One check of a TIMINGCHECK, after its '('.
bool check()
{
    bool matched;
    if (at(SDF_KW_COND)) {
        advance();
        accept(SDF_TOK_QSTRING);
        slist_cell *cond;
        TRY(check_condition(&cond));
        TRY(expect('('));
        TRY(timing_check(cond, &matched));
        if (!matched) {
            // A constraint may stand inside the COND as well, but it is dropped, and the condition
            // with it.
            TRY(constraint(&matched));
            if (!matched)
                return syntax_error();
        }
        return expect(')');
    }
    TRY(timing_check(nullptr, &matched));
    if (matched)
        return true;
    TRY(constraint(&matched));
    // By now COND and every check and constraint keyword are noted. That is more than five, so the
    // message is a plain syntax error without a list.
    return matched || syntax_error();
}

// Four values of ARRIVAL, DEPARTURE and SLACK.
bool four_values()
{
    double v;
    bool absent;
    for (int i = 0; i < 4; i++)
        TRY(value(true, &v, &absent));
    return true;
}

bool edge_number_pair_after_open()
{
    // One or two numbers may follow the edge.
    if (!at_edge())
        return syntax_error();
    advance();
    if (!at_number())
        return syntax_error();
    advance();
    if (at_number())
        advance();
    return expect(')');
}

// One entry of a TIMINGENV, after its '(' (accepted and dropped).
bool env()
{
    sdf_port_rec *p;
    if (at(SDF_KW_ARRIVAL) | at(SDF_KW_DEPARTURE)) {
        advance();
        // The '(' starts either the instance prefix of the port itself or an ( edge port ) that
        // stands before the port.
        if (accept('(')) {
            if (accept(SDF_KW_INSTANCE)) {
                TRY(port_instance_after_instance(&p));
            } else {
                TRY(edge_port_after_open(&p));
                TRY(port_instance(&p));
            }
        } else {
            TRY(port_instance(&p));
        }
        TRY(four_values());
        return expect(')');
    }
    if (at(SDF_KW_SLACK)) {
        advance();
        TRY(port_instance(&p));
        TRY(four_values());
        if (at_number())
            advance();
        return expect(')');
    }
    if (at(SDF_KW_WAVEFORM)) {
        advance();
        TRY(port_instance(&p));
        if (!at_number())
            return syntax_error();
        advance();
        TRY(expect('('));
        // Each round reads two edge entries, so their total is always even.
        for (;;) {
            TRY(edge_number_pair_after_open());
            TRY(expect('('));
            TRY(edge_number_pair_after_open());
            if (!accept('('))
                break;
        }
        return expect(')');
    }
    bool matched;
    TRY(constraint(&matched));
    return matched || syntax_error();
}

// A group of one or more entries: ( entry ) ... ).
bool group(bool (*entry)())
{
    // The entry function is called with its '(' already consumed and has to consume its own ')'.
    // At least one entry is required.
    TRY(expect('('));
    TRY(entry());
    while (accept('('))
        TRY(entry());
    return expect(')');
}

void finish_cell(sdf_cell_rec *cell)
{
    cell->constructs = P.constructs.head;
    // Without streaming the cells collect in P.cells, which sdf_parse hands to the request at the
    // end.
    if (!sdf_state.streaming) {
        list_add(&P.cells, cell);
        return;
    }
    // Called once for a file, before its first cell is applied. The header has been read by then,
    // so the request holds the file's divider and timescale.
    if (sdf_state.new_file) {
        sdf_state.new_file = false;
        sdf_hooks.sdf_apply_file_verilog(sdf_state.stream_scope, cell->request);
    }
    sdf_hooks.sdf_apply_cell(cell);
    // Gives back the cell's memory, which keeps use bounded by the largest cell. The hook must
    // therefore not keep pointers to the cell, its constructs or their nodes. P.cell is stale from
    // here until cell() sets it again.
    pool_reset(sdf_state.delay_pool);
}

// A cell after "( CELL".
bool cell()
{
    // CELL is the token consumed last, so this is the line of that keyword.
    sdf_state.cell_line = P.prev_line;
    sdf_cell_rec *c = (sdf_cell_rec *)sdf_delay_alloc(sizeof(sdf_cell_rec));
    c->request = sdf_state.current;
    P.cell = c;
    P.constructs = {nullptr, nullptr};
    TRY(expect('('));
    TRY(expect(SDF_KW_CELLTYPE));
    if (!at(SDF_TOK_QSTRING))
        return syntax_error();
    // The text has to be taken while the string is still the current token, which is why this is
    // not written with expect().
    c->celltype = P.val.text;
    advance();
    TRY(expect(')'));
    c->celltype_line = P.prev_line;
    TRY(expect('('));
    TRY(expect(SDF_KW_INSTANCE));
    list_builder names = {nullptr, nullptr};
    // Set only when the first INSTANCE gave a path; after * or an empty INSTANCE no further ones
    // are accepted.
    bool more_instances = false;
    if (accept('*')) {
        c->wildcard = 1;
        TRY(expect(')'));
    } else if (!accept(')')) {
        TRY(path(&names));
        TRY(expect(')'));
        more_instances = true;
    }
    // Further (INSTANCE path) entries, a CORRELATION, then timing specs.
    bool correlation_allowed = true;
    while (accept('(')) {
        if (more_instances && accept(SDF_KW_INSTANCE)) {
            // Further paths are appended to the same list, so (INSTANCE a) (INSTANCE b.c) gives a,
            // b, c, just like a.b.c. The first entry of another kind ends this.
            TRY(path(&names));
            TRY(expect(')'));
            continue;
        }
        more_instances = false;
        if (correlation_allowed && accept(SDF_KW_CORRELATION)) {
            // At most one CORRELATION, and only before the first timing specification.
            correlation_allowed = false;
            TRY(expect(SDF_TOK_QSTRING));
            if (at_number()) {
                advance();
                // Unlike a delay triple, this one needs all three numbers.
                if (accept(':')) {
                    if (!at_number())
                        return syntax_error();
                    advance();
                    TRY(expect(':'));
                    if (!at_number())
                        return syntax_error();
                    advance();
                }
            }
            TRY(expect(')'));
            continue;
        }
        correlation_allowed = false;
        if (accept(SDF_KW_DELAY)) {
            TRY(group(deltype));
        } else if (accept(SDF_KW_TIMINGCHECK)) {
            TRY(group(check));
        } else if (accept(SDF_KW_TIMINGENV)) {
            TRY(group(env));
        } else {
            return syntax_error();
        }
    }
    TRY(expect(')'));
    // Set before finish_cell, which may pass the cell on and release it at once. An empty INSTANCE
    // leaves the path null.
    c->instance_path = names.head;
    finish_cell(c);
    return true;
}

// ---- Header ----

bool qstring_entry()
{
    accept(SDF_TOK_QSTRING);
    return expect(')');
}

bool number_entry()
{
    double v;
    bool absent;
    // Tested first because the entry may be empty, which rvalue would refuse. The number is read
    // and dropped.
    if (at('-') | at('+') | at_number() | at(':'))
        TRY(rvalue(true, &v, &absent));
    return expect(')');
}

bool divider_entry()
{
    // Only the slash has to be stored, as delay_file has already set the dot; an empty entry keeps
    // the dot too.
    if (accept('/'))
        sdf_state.current->divider = '/';
    else
        accept('.');
    return expect(')');
}

int unit_code(const char *unit)
{
    // The code grows by one for each factor of ten: 1 ps is 3, 10 ps is 4, 100 ps is 5, 1 ns is 6.
    if (strcmp(unit, "ps") == 0) return 3;
    if (strcmp(unit, "ns") == 0) return 6;
    if (strcmp(unit, "us") == 0) return 9;
    return -1;
}

bool timescale_entry()
{
    sdf_option_rec *r = sdf_state.current;
    // A scale written without a space, such as 10ps, can arrive as one identifier, while 10 ps
    // comes as a number and an identifier and is handled further down. Both give code 4.
    if (at(SDF_TOK_IDENTIFIER)) {
        static const struct { const char *text; int code; } units[] = {
            {"1us", 9}, {"10us", 10}, {"100us", 11}, {"1ns", 6}, {"10ns", 7},
            {"100ns", 8}, {"1ps", 3}, {"10ps", 4}, {"100ps", 5},
        };
        int code = -1;
        for (const auto &u : units)
            if (strcmp(P.val.text, u.text) == 0)
                code = u.code;
        if (code < 0) {
            // The text is not split into number and unit, so it is unknown which of them is wrong,
            // and both messages are given. The timescale keeps its earlier value.
            sdf_parse_error("TIMESCALE value must be '1', '10', or '100'");
            sdf_parse_error("TIMESCALE units must be 'us', 'ns', or 'ps'");
        } else {
            r->timescale = code;
        }
        advance();
        return expect(')');
    }
    if (at_number()) {
        double n = number_value();
        advance();
        if (!at(SDF_TOK_IDENTIFIER))
            return syntax_error();
        int step = 0;
        if (n == 1)
            step = 0;
        else if (n == 10)
            step = 1;
        else if (n == 100)
            step = 2;
        else
            sdf_parse_error("TIMESCALE value must be '1', '10', or '100'");
        int unit = unit_code(P.val.text);
        if (unit < 0)
            sdf_parse_error("TIMESCALE units must be 'us', 'ns', or 'ps'");
        else
            r->timescale = unit + step;
        advance();
        return expect(')');
    }
    TRY(expect(')'));
    // An empty TIMESCALE means 1 ns, the same value delay_file starts with.
    r->timescale = 6;
    return true;
}

struct header_entry {
    int keyword;
    bool (*body)();
};
// The order of the rows is the order in which the entries must appear in a file. Each is optional
// and may occur once.
const header_entry header_entries[] = {
    {SDF_KW_SDFVERSION, qstring_entry}, {SDF_KW_DESIGN, qstring_entry},
    {SDF_KW_DATE, qstring_entry},       {SDF_KW_VENDOR, qstring_entry},
    {SDF_KW_PROGRAM, qstring_entry},    {SDF_KW_VERSION, qstring_entry},
    {SDF_KW_DIVIDER, divider_entry},    {SDF_KW_VOLTAGE, number_entry},
    {SDF_KW_PROCESS, qstring_entry},    {SDF_KW_TEMPERATURE, number_entry},
    {SDF_KW_TIMESCALE, timescale_entry},
};
constexpr int HEADER_ENTRIES = sizeof header_entries / sizeof header_entries[0];

bool delay_file()
{
    // Defaults are set before the header is read, since the header may leave these entries out and
    // check_divider needs a divider for every path.
    sdf_state.current->divider = '.';
    sdf_state.current->timescale = 6;
    TRY(expect('('));
    TRY(expect(SDF_KW_DELAYFILE));
    int next_entry = 0;
    for (;;) {
        TRY(expect('('));
        int found = -1;
        // The search starts behind the last entry found. After DIVIDER, row 6, it starts at row 7,
        // so a DESIGN that comes later is a syntax error.
        for (int i = next_entry; i < HEADER_ENTRIES && found < 0; i++)
            if (at(header_entries[i].keyword))
                found = i;
        if (found >= 0) {
            advance();
            TRY(header_entries[found].body());
            next_entry = found + 1;
            continue;
        }
        // The '(' was taken at the top of the loop, before it was known whether a header entry or
        // the first cell follows; cell() expects to start after the keyword. At least one cell is
        // required.
        if (!accept(SDF_KW_CELL))
            return syntax_error();
        break;
    }
    TRY(cell());
    while (accept('(')) {
        TRY(expect(SDF_KW_CELL));
        TRY(cell());
    }
    TRY(expect(')'));
    // Anything after the closing parenthesis of the file is an error.
    return expect(SDF_TOK_EOF);
}

}  // namespace

// Needs sdf_state.current set, as the header is written straight into it. Returns 0 when the
// syntax was accepted and 1 otherwise; errors in values or dividers show only in sdf_state.failed.
int sdf_parse()
{
    P.failed = false;
    P.tried.reset();
    P.cells = {nullptr, nullptr};
    P.constructs = {nullptr, nullptr};
    P.cell = nullptr;
    P.increment = false;
    P.prev_line = sdf_state.line;
    P.tok = sdf_scan(&P.val);
    bool ok = delay_file();
    // Done after a syntax error as well, so the request then holds the cells completed before it.
    // With streaming the cells have already gone to the hooks, and the request's list is not
    // touched.
    if (!sdf_state.streaming)
        sdf_state.current->cells = P.cells.head;
    return ok ? 0 : 1;
}
