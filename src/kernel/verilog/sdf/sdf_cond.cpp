/*
 * Turns a condition held as a flat list of name, constant and operator nodes into a tree, and
 * prints such a tree back as text. sdf_cond_parse is a recursive descent over one cursor: a level
 * takes its operands from the next tighter level, and a failure flag stops the descent. A tree's
 * type doubles as its binding level, which lets print_tree decide on parentheses without a record
 * of those in the source. sdf_cond_check_mask does without the tree and matches short conditions
 * on the list itself.
 */
#include "kernel/verilog/sdf/sdf_cond.h"

#include <cstdio>
#include <cstring>

#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_records.h"

// Trees take their memory from here, by default from the delay pool, so they last until
// sdf_free_pools and are not freed one by one. A replacement should hand out zeroed blocks too,
// because new_tree leaves range unset.
void *(*sdf_cond_alloc)(size_t size) = sdf_delay_alloc;

namespace {

struct cond_cursor {
    const slist_cell *at;
    bool              failed;
};

const sdf_cond_node *peek(const cond_cursor &c) { return c.at ? (const sdf_cond_node *)c.at->data : nullptr; }

bool next_is(const cond_cursor &c, int op)
{
    const sdf_cond_node *n = peek(c);
    return n && n->kind == SDF_COND_OPERATOR && n->value == op;
}

void advance(cond_cursor &c)
{
    if (c.at)
        c.at = c.at->next;
}

bool expect(cond_cursor &c, int op)
{
    if (!next_is(c, op)) {
        c.failed = true;
        return false;
    }
    advance(c);
    return true;
}

sdf_cond_tree *new_tree(int type, const char *text, int count)
{
    sdf_cond_tree *t = (sdf_cond_tree *)sdf_cond_alloc(sizeof(sdf_cond_tree));
    t->type = type;
    t->text = text;
    t->count = count;
    t->children = count ? (sdf_cond_tree **)sdf_cond_alloc(sizeof(sdf_cond_tree *) * (size_t)count) : nullptr;
    return t;
}

// Operators of the binary levels 3 to 10.
bool binary_at(int level, int op)
{
    switch (level) {
    case SDF_CT_BOR: return op == SDF_COP_OR;
    case SDF_CT_BXOR: return op == SDF_COP_XOR || op == SDF_COP_XNOR || op == SDF_COP_XNOR2;
    case SDF_CT_BAND: return op == SDF_COP_AND;
    case SDF_CT_EQUALITY:
        return op == SDF_COP_EQ || op == SDF_COP_NE || op == SDF_COP_CASE_EQ || op == SDF_COP_CASE_NE;
    case SDF_CT_RELATIONAL: return op == SDF_COP_LT || op == SDF_COP_LE || op == SDF_COP_GT || op == SDF_COP_GE;
    case SDF_CT_SHIFT: return op == SDF_COP_SHL || op == SDF_COP_SHR;
    case SDF_CT_ADDITIVE: return op == SDF_COP_PLUS || op == SDF_COP_MINUS;
    case SDF_CT_MULTIPLICATIVE: return op == SDF_COP_TIMES || op == SDF_COP_DIVIDE || op == SDF_COP_MODULO;
    default: return false;
    }
}

// Both XNOR spellings print alike, so conditions that differ only in that give the same text.
const char *binary_text(int op)
{
    if (op == SDF_COP_XNOR || op == SDF_COP_XNOR2)
        return "^~";
    return sdf_cond_operator_text[op];
}

// Unary operator text, or null when op is no unary operator.
const char *unary_text(int op, bool *is_unary)
{
    *is_unary = true;
    switch (op) {
    case SDF_COP_PLUS: return "";
    case SDF_COP_MINUS: return "-";
    case SDF_COP_AND: return "&";
    case SDF_COP_OR: return "|";
    case SDF_COP_XOR: return "^";
    case SDF_COP_NOT: return "!";
    case SDF_COP_INVERT: return "~";
    case SDF_COP_NAND: return "~&";
    case SDF_COP_NOR: return "~|";
    case SDF_COP_XNOR: case SDF_COP_XNOR2: return "~^";
    default: *is_unary = false; return nullptr;
    }
}

sdf_cond_tree *parse_level(cond_cursor &c, int level);

sdf_cond_tree *parse_primary(cond_cursor &c)
{
    const sdf_cond_node *n = peek(c);
    if (!n) {
        c.failed = true;
        return nullptr;
    }
    if (n->kind == SDF_COND_NAME) {
        advance(c);
        sdf_cond_tree *t = new_tree(SDF_CT_NAME, n->name, 0);
        t->range = n->range;
        return t;
    }
    if (n->kind == SDF_COND_CONSTANT) {
        advance(c);
        return new_tree(SDF_CT_CONSTANT, n->value ? "1" : "0", 0);
    }
    if (n->value == SDF_COP_LPAREN) {
        advance(c);
        // The parentheses leave no node behind; print_tree puts back those that the levels call
        // for.
        sdf_cond_tree *inner = parse_level(c, 0);
        expect(c, SDF_COP_RPAREN);
        return inner;
    }
    if (n->value == SDF_COP_LBRACE) {
        advance(c);
        if (next_is(c, SDF_COP_RBRACE)) {
            advance(c);
            return new_tree(SDF_CT_CONCAT, nullptr, 0);
        }
        sdf_cond_tree *first = parse_level(c, 0);
        // A second brace right after the first expression marks a replication. For {n{a,b}} the
        // children are n and the concatenation {a,b}, which parse_primary reads with its own
        // braces.
        if (next_is(c, SDF_COP_LBRACE)) {
            sdf_cond_tree *inner = parse_primary(c);
            expect(c, SDF_COP_RBRACE);
            sdf_cond_tree *t = new_tree(SDF_CT_REPLICATE, nullptr, 2);
            t->children[0] = first;
            t->children[1] = inner;
            return t;
        }
        sdf_cond_tree *items[256];
        int count = 0;
        items[count++] = first;
        // At 256 items the loop stops in front of the next comma; expect then finds no closing
        // brace and the parse fails.
        while (next_is(c, SDF_COP_COMMA) && count < 256) {
            advance(c);
            items[count++] = parse_level(c, 0);
        }
        expect(c, SDF_COP_RBRACE);
        sdf_cond_tree *t = new_tree(SDF_CT_CONCAT, nullptr, count);
        memcpy(t->children, items, sizeof(sdf_cond_tree *) * (size_t)count);
        return t;
    }
    c.failed = true;
    return nullptr;
}

sdf_cond_tree *parse_unary(cond_cursor &c)
{
    const sdf_cond_node *n = peek(c);
    bool is_unary = false;
    const char *text = n && n->kind == SDF_COND_OPERATOR ? unary_text(n->value, &is_unary) : nullptr;
    if (!is_unary)
        return parse_primary(c);
    advance(c);
    sdf_cond_tree *t = new_tree(SDF_CT_UNARY, text, 1);
    // The operand is a primary, so an operator directly behind another, as in !!a, fails, while
    // !(!a) parses.
    t->children[0] = parse_primary(c);
    return t;
}

// Builds one flat node for a whole run: a&&b&&c becomes a node with three children, and a lone
// operand is returned without a node around it. Past 256 operands the next operator stays unread,
// and sdf_cond_parse ends with null.
sdf_cond_tree *parse_chain(cond_cursor &c, int level, int op, const char *text)
{
    sdf_cond_tree *items[256];
    int count = 0;
    items[count++] = parse_level(c, level + 1);
    while (next_is(c, op) && count < 256) {
        advance(c);
        items[count++] = parse_level(c, level + 1);
    }
    if (count == 1)
        return items[0];
    sdf_cond_tree *t = new_tree(level, text, count);
    memcpy(t->children, items, sizeof(sdf_cond_tree *) * (size_t)count);
    return t;
}

sdf_cond_tree *parse_level(cond_cursor &c, int level)
{
    if (c.failed)
        return nullptr;
    if (level == SDF_CT_CONDITIONAL) {
        sdf_cond_tree *cond = parse_level(c, SDF_CT_LOR);
        if (!next_is(c, SDF_COP_QUESTION))
            return cond;
        advance(c);
        sdf_cond_tree *t = new_tree(SDF_CT_CONDITIONAL, nullptr, 3);
        t->children[0] = cond;
        t->children[1] = parse_level(c, 0);
        expect(c, SDF_COP_COLON);
        t->children[2] = parse_level(c, 0);
        return t;
    }
    if (level == SDF_CT_LOR)
        return parse_chain(c, level, SDF_COP_LOR, "||");
    if (level == SDF_CT_LAND)
        return parse_chain(c, level, SDF_COP_LAND, "&&");
    if (level > SDF_CT_MULTIPLICATIVE)
        return parse_unary(c);
    // Making the tree so far the next left operand groups these operators from the left: a-b-c
    // becomes (a-b)-c.
    sdf_cond_tree *left = parse_level(c, level + 1);
    for (;;) {
        const sdf_cond_node *n = peek(c);
        if (c.failed || !n || n->kind != SDF_COND_OPERATOR || !binary_at(level, n->value))
            return left;
        advance(c);
        sdf_cond_tree *t = new_tree(level, binary_text(n->value), 2);
        t->children[0] = left;
        t->children[1] = parse_level(c, level + 1);
        left = t;
    }
}

struct text_out {
    char  *buf;
    size_t size;
    size_t used;
    // Cuts the text to what fits and keeps it terminated: with size 4, "abcd" leaves "abc". With
    // size 0 nothing is written.
    void put(const char *s)
    {
        for (; *s && used + 1 < size; s++)
            buf[used++] = *s;
        if (size)
            buf[used < size ? used : size - 1] = '\0';
    }
};

// context is the loosest level that can stand here without parentheses. In (a|b)&c the left child
// binds looser than & and gets them; in (a&b)|c it binds tighter, and the text becomes a&b|c.
void print_tree(text_out &out, const sdf_cond_tree *t, int context)
{
    if (!t)
        return;
    bool parens = t->type < context;
    if (parens)
        out.put("(");
    switch (t->type) {
    case SDF_CT_CONDITIONAL:
        print_tree(out, t->children[0], 1);
        out.put("?");
        print_tree(out, t->children[1], 0);
        out.put(":");
        print_tree(out, t->children[2], 0);
        break;
    case SDF_CT_LOR:
    case SDF_CT_LAND:
        for (int i = 0; i < t->count; i++) {
            if (i)
                out.put(t->text);
            // The first operand may be a chain of the same kind, the others not: (a&&b)&&c prints
            // as a&&b&&c, while a&&(b&&c) keeps its parentheses.
            print_tree(out, t->children[i], i ? t->type + 1 : t->type);
        }
        break;
    case SDF_CT_UNARY:
        out.put(t->text);
        print_tree(out, t->children[0], SDF_CT_UNARY);
        break;
    case SDF_CT_CONCAT:
        out.put("{");
        for (int i = 0; i < t->count; i++) {
            if (i)
                out.put(",");
            print_tree(out, t->children[i], 0);
        }
        out.put("}");
        break;
    case SDF_CT_REPLICATE:
        out.put("{");
        print_tree(out, t->children[0], 0);
        print_tree(out, t->children[1], 0);
        out.put("}");
        break;
    case SDF_CT_NAME: {
        out.put(t->text);
        if (t->range) {
            // The bounds are stored as low and high, and direction restores their order: 0 and 3
            // print as [0:3] when it is positive, else as [3:0].
            int left = t->range->direction > 0 ? t->range->low : t->range->high;
            int right = t->range->direction > 0 ? t->range->high : t->range->low;
            char index[48];
            if (t->range->low == t->range->high)
                snprintf(index, sizeof index, "[%d]", left);
            else
                snprintf(index, sizeof index, "[%d:%d]", left, right);
            out.put(index);
        }
        break;
    }
    case SDF_CT_CONSTANT: out.put(t->text); break;
    default:
        // The right side asks for one level more than the left, so a-(b-c) keeps the parentheses
        // its value depends on.
        print_tree(out, t->children[0], t->type);
        out.put(t->text);
        print_tree(out, t->children[1], t->type + 1);
        break;
    }
    if (parens)
        out.put(")");
}

}  // namespace

sdf_cond_tree *sdf_cond_parse(const slist_cell *condition)
{
    if (!condition)
        return nullptr;
    cond_cursor c = {condition, false};
    sdf_cond_tree *t = parse_level(c, 0);
    // Nodes left over, as in a list of two names, make the condition invalid. An empty condition
    // gives null as well, so the result does not tell the two apart.
    if (c.failed || c.at)
        return nullptr;
    return t;
}

const char *sdf_cond_print(const sdf_cond_tree *tree, char *buf, size_t size)
{
    text_out out = {buf, size, 0};
    if (size)
        buf[0] = '\0';
    print_tree(out, tree, 0);
    return buf;
}

// Recognises a condition on one name without a range and returns a mask: 2 for a, 1 for !a or ~a.
// Anything else, an empty list included, gives -1 and leaves *name unwritten. Parentheses count as
// nodes, so (a) is turned down, and a constant has to stand on the right.
int sdf_cond_check_mask(const slist_cell *condition, const char **name)
{
    const sdf_cond_node *n[4] = {};
    int count = 0;
    for (const slist_cell *c = condition; c; c = c->next) {
        if (count == 3)
            return -1;
        n[count++] = (const sdf_cond_node *)c->data;
    }
    auto is_name = [](const sdf_cond_node *x) { return x && x->kind == SDF_COND_NAME && !x->range; };
    if (count == 1 && is_name(n[0])) {
        *name = n[0]->name;
        return 2;
    }
    if (count == 2 && n[0]->kind == SDF_COND_OPERATOR &&
        (n[0]->value == SDF_COP_NOT || n[0]->value == SDF_COP_INVERT) && is_name(n[1])) {
        *name = n[1]->name;
        return 1;
    }
    if (count == 3 && is_name(n[0]) && n[1]->kind == SDF_COND_OPERATOR && n[2]->kind == SDF_COND_CONSTANT) {
        bool one = n[2]->value == 1;
        int mask;
        // The case operators give a single bit: 2 for a===1, 1 for a===0. The plain ones add 12 to
        // that: a==1 gives 2 + 12 = 14 and a!=1 gives 1 + 12 = 13.
        switch (n[1]->value) {
        case SDF_COP_CASE_EQ: mask = one ? 2 : 1; break;
        case SDF_COP_CASE_NE: mask = one ? 1 : 2; break;
        case SDF_COP_EQ: mask = one ? 14 : 13; break;
        case SDF_COP_NE: mask = one ? 13 : 14; break;
        default: return -1;
        }
        *name = n[0]->name;
        return mask;
    }
    return -1;
}
