// The shell's object scans: ScanObjStart counts the matches of a pattern
// in a context, ScanObjs lists them, ScanObjByIdx describes one, and
// EstimateScanObjWidth adds up the widths of their value texts.
#include "kernel/commands/scan_objects.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "kernel/commands/object_lookup.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/commands/value_text.h"
#include "kernel/commands/type_list.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/type_desc.h"
#include "shared/text/object_id.h"
#include "shared/text/radix.h"
#include "shared/text/tcl_helpers.h"

// ------------------------------------------------------------ archive numbers

static uint32_t not_logged(const void *) { return 0xFFFFFFFFu; }
// The three parameters match the hook's signature and are ignored. The answer 0xFFFFFFFF is -1
// when read as a 32-bit signed number, and element_archive_numbers makes exactly that test to
// recognise an object without an archive number.
static uint32_t variable_not_logged(const void *, const type_desc *, const void *) { return 0xFFFFFFFFu; }
static uint32_t bit_not_logged(const void *, int) { return 0xFFFFFFFFu; }

// The initialiser is positional, so its order must follow scan_archive_hooks_t: signal, object,
// variable, net bit. The first two share one function because their signatures are the same. Each
// hook has a function here, which lets the scans call through the table without a null test.
static const scan_archive_hooks_t archive_defaults = {not_logged, not_logged, variable_not_logged, bit_not_logged};
scan_archive_hooks_t scan_archive_hooks = archive_defaults;
void scan_archive_hooks_reset(void) { scan_archive_hooks = archive_defaults; }

// ------------------------------------------------------------ widths

static void transcript_unknown_kind(void)
{
    transcript_printf("Unknown type descriptor kind\n");
}

// Counts the digits by repeated division, so 0 still takes one digit, and 255 in base 16 becomes
// 15 after one step and gives 2. The base must be at least 2: base 0 would divide by zero and base
// 1 would never end. td_text_width therefore replaces a base of 0 by 10 before calling.
static int digits_in_base(unsigned long long v, int base)
{
    int n = 1;
    while (v >= (unsigned long long)base) {
        v /= (unsigned long long)base;
        n++;
    }
    return n;
}

// The number of scalars in a value, found by recursion: an array multiplies its length by the
// count of its element, and a record adds up its members. An array of 4 records, each with one
// integer and an 8-element array of scalars, gives 4 * (1 + 8) = 36. ScanObjByIdx reports this
// count, and element_archive_numbers uses it to number the elements.
static int32_t scalar_count(const type_desc *type)
{
    if (!type)
        return 1;
    if (type->kind == TD_ARRAY) {
        int32_t n = td_high(type) - td_low(type) + 1;
        // An array whose range is empty holds no scalars, so the result is 0 and never negative.
        return n > 0 ? n * scalar_count(td_element(type)) : 0;
    }
    if (type->kind == TD_RECORD) {
        int32_t n = 0;
        for (int32_t i = 0; i < td_member_count(type); i++)
            n += scalar_count(td_members(type)[i].type);
        return n;
    }
    // Any other kind counts as one scalar, whatever its td_width. A missing type also counts as
    // one, by the test at the top.
    return 1;
}

// The width is computed from the type alone, without reading a value, and recursion handles arrays
// and records. It is an estimate: value_text_width weighs it against the length of the real text.
int td_text_width(const type_desc *type, int radix)
{
    if (!type)
        return 1;
    int base = radix_base(radix);
    switch (type->kind) {
    case TD_SCALAR:
    case TD_INTEGER:
    case TD_PHYS: {
        if (!base)
            base = 10;
        // The bound with the larger magnitude decides the digits. For -128 to 127 that is 128:
        // three digits and a sign give 4 in base 10, eight digits and a sign give 9 in base 2, and
        // base 16 gives 2 because no sign is counted there. Working in long long keeps the
        // negation of the lowest 32-bit number from overflowing.
        long long l = td_left(type), r = td_right(type);
        long long big = (l < 0 ? -l : l) > (r < 0 ? -r : r) ? (l < 0 ? -l : l) : (r < 0 ? -r : r);
        int n = digits_in_base((unsigned long long)big, base);
        if ((l < 0 || r < 0) && (base == 10 || base == 2))
            n++;
        return n;
    }
    case TD_ARRAY: {
        // The direction turns the difference positive for both ways of writing a range: 7 down to
        // 0 with direction -1 gives -1 * (0 - 7) + 1 = 8. A null range can come out below zero and
        // is then held at 0.
        long long n = (long long)type->direction * ((long long)td_right(type) - td_left(type)) + 1;
        if (n < 0)
            n = 0;
        const type_desc *e = td_element(type);
        int ew = td_text_width(e, radix);
        // Elements wider than one character are counted with a separator each, plus one. Four
        // elements of width 3 give 4 * (3 + 1) + 1 = 17, which is the room for the elements, three
        // gaps and a pair of enclosing characters.
        if (ew != 1)
            return (int)(n * (ew + 1) + 1);
        // One-character elements are treated as bits that are grouped into digits, rounding up so
        // that a partial group still gets a digit. Eight elements give (8 + 2) / 3 = 3 here, (8 +
        // 3) / 4 = 2 in hexadecimal and (8 + 7) / 8 = 1 in ASCII. The decimal radixes share the
        // octal rule as an approximation.
        if (radix == RADIX_OCTAL || radix == RADIX_DECIMAL || radix == RADIX_UNSIGNED)
            return (int)((n + 2) / 3);
        if (radix == RADIX_HEXADECIMAL)
            return (int)((n + 3) / 4);
        if (radix == RADIX_ASCII)
            return (int)((n + 7) / 8);
        return (int)n;
    }
    case TD_RECORD: {
        // Each member adds its own width and 2 more, on top of a starting 1. Members of widths 1
        // and 3 give 1 + 3 + 5 = 9.
        int w = 1;
        for (int32_t i = 0; i < td_member_count(type); i++)
            w += td_text_width(td_members(type)[i].type, radix) + 2;
        return w;
    }
    case TD_ENUM: {
        // With a numeric radix an enumeration value counts as one digit. An array of such values
        // then takes the digit grouping of the array case above.
        if (base)
            return 1;
        int w = 1;
        const char *const *names = td_literals(type);
        // The longest literal sets the width. Literals that begin with a quote are passed over and
        // leave the width at 1, because counting '0' as three characters would move an array of
        // them from the grouped case to the separated one. A missing literal table, or a missing
        // entry in it, is tolerated.
        for (int32_t p = td_low(type); names && p <= td_high(type); p++)
            if (names[p] && names[p][0] != '\'' && (int)strlen(names[p]) > w)
                w = (int)strlen(names[p]);
        return w;
    }
    case TD_FLOAT:
    case TD_REAL:
        return 8;
    case TD_TIME:
        return 25;
    case TD_REG:
    case TD_NET:
    case TD_REG_SIGNED:
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED:
    case TD_ATOMIC_NET: {
        int w = td_width(type);
        if (radix == RADIX_OCTAL || radix == RADIX_DECIMAL || radix == RADIX_UNSIGNED)
            return (w + 2) / 3;
        if (radix == RADIX_HEXADECIMAL)
            return (w + 3) / 4;
        return w;
    }
    default:
        // A kind not handled above is reported in the transcript, and the caller still gets a
        // usable width of 10.
        transcript_unknown_kind();
        return 10;
    }
}

// ------------------------------------------------------------ options

// The scan state: what the last scan left for ScanObjByIdx.
static std::string scan_pattern;
// Both callers that store a new pattern set this back to 0, so it remains a valid offset into
// scan_pattern. The readers start from the offset and not from the beginning of the text.
static size_t scan_selection = 0;   // the selection's place in scan_pattern

// What read_options collects from one command line. The mode options are combined by OR, so -in
// and -out together set both bits, and mode_bits stays 0 when no mode was given. The radix starts
// as default_radix, and logonly can be set only by a command that allows it.
struct scan_options {
    int mode_bits;
    int recursive;
    int radix;
    int logonly;
};

// Reads the options among the words; the others are kept in order. 1, or
// 0 with the message in the result.
static int read_options(Tcl_Interp *interp, const char *command, int argc, const char **argv, int allow_logonly,
                        scan_options *o, std::vector<std::string> *words)
{
    *o = scan_options{0, 0, default_radix, 0};
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        // A lone "-" is an ordinary word, as is anything that does not begin with a dash. Words
        // and options may be mixed, since the words are collected separately.
        if (w[0] != '-' || !w[1]) {
            words->push_back(w);
            continue;
        }
        size_t n = strlen(w);
        // An option matches when the word is a beginning of its name, in any letter case. The
        // first match in the table wins: "-i" is taken as -in, while "-ino" reaches -inout and
        // "-int" reaches -internal. Likewise "-r" means -recursive, so a radix needs at least
        // "-ra". Reordering the table changes what the short forms mean.
        auto is = [&](const char *name) { return n <= strlen(name) && strncasecmp(w, name, n) == 0; };
        if (allow_logonly && is("-logonly")) {
            o->logonly = 1;
            continue;
        }
        static const struct {
            const char *name;
            int bits;
        } modes[] = {{"-in", MODE_IN},        {"-out", MODE_OUT},    {"-inout", MODE_INOUT},
                     {"-internal", MODE_INTERNAL}, {"-recursive", -1}, {"-ports", MODE_PORTS}};
        int taken = 0;
        for (const auto &m : modes)
            if (is(m.name)) {
                // The -1 in the table marks the one entry that sets the recursive flag and has no
                // mode bits. It must be tested before the OR, which would otherwise set every bit.
                if (m.bits < 0)
                    o->recursive = 1;
                else
                    o->mode_bits |= m.bits;
                taken = 1;
                break;
            }
        if (taken)
            continue;
        int used = 0;
        // The radix parser is offered the following word too and reports in used how many extra
        // words it took. Adding that to i keeps the loop from reading a radix name as part of the
        // pattern.
        int radix = parse_radix_option(w, i + 1 < argc ? argv[i + 1] : nullptr, &used);
        const char *bad = w;
        if (radix >= 0) {
            o->radix = radix;
            i += used;
            continue;
        }
        if (used || (is("-radix") && i + 1 < argc))
            bad = argv[i + 1];
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("%s: Unknown switch %s.  Valid switches are: -In, -Out, -INOut, "
                                               "-INTernal, -Ports, -Recursive.",
                                               command, bad));
        return 0;
    }
    return 1;
}

// The context of the first word: a context id, else a process id whose
// scope is taken; null when it names neither.
static hier_rec *context_of(const std::string &word)
{
    if (word.empty())
        return nullptr;
    // The first letter alone decides which kind of id is tried. IdToPtr is given the expected
    // letter in both cases, and a null answer passes on to scan_search, which reports a bad
    // context.
    if (word[0] == 'P') {
        process_rec *p = static_cast<process_rec *>(IdToPtr(word.c_str(), 'P'));
        return p ? process_region(p) : nullptr;
    }
    return static_cast<hier_rec *>(IdToPtr(word.c_str(), 'C'));
}

// The search of ScanObjStart and ScanObjs: the count, or -1 with the
// message in the result.
static int scan_search(Tcl_Interp *interp, const char *command, int argc, const char **argv, int allow_logonly,
                       scan_options *o)
{
    // The first non-option word names the context and the others are joined with single blanks to
    // form the pattern. Words "C1", "a", "b" therefore search for "a b". Errors in the options or
    // the context return before scan_pattern is touched, so the pattern of the previous scan
    // survives them.
    std::vector<std::string> words;
    if (!read_options(interp, command, argc, argv, allow_logonly, o, &words))
        return -1;
    hier_rec *context = words.empty() ? nullptr : context_of(words[0]);
    if (!context) {
        Tcl_SetResult(interp, const_cast<char *>("Bad context specified!"), TCL_STATIC);
        return -1;
    }
    scan_pattern.clear();
    for (size_t i = 1; i < words.size(); i++) {
        if (i > 1)
            scan_pattern += ' ';
        scan_pattern += words[i];
    }
    // The context is current for the search only, without the context
    // hooks.
    hier_rec *previous = current_environment;
    current_environment = context;
    Tcl_ResetResult(interp);
    const char *cursor = scan_pattern.c_str();
    int count = obj_find_matches(&cursor, o->recursive, o->mode_bits);
    // Process items are searched only when the first lookup found nothing. The cursor is set back
    // first because the lookup receives its address and may have moved it.
    if (!count) {
        cursor = scan_pattern.c_str();
        count = obj_find_process_items(&cursor, o->recursive, o->mode_bits);
    }
    // The lookup strips enclosing quotes into its own copy; the selection
    // is kept as text for the walks.
    scan_pattern = cursor ? cursor : "";
    scan_selection = 0;
    if (previous)
        current_environment = previous;
    // Clears any text that the lookups left in the interpreter, so the caller starts its reply
    // from an empty result.
    Tcl_ResetResult(interp);
    return count;
}

// ------------------------------------------------------------ one node

struct node_view {
    // Zero when the matcher refused the node. Such nodes are skipped by ScanObjs and ScanObjByIdx
    // and do not take up an index.
    int passed;
    std::string name;
    value_ref value;
    value_ref shown;      // the type shown (a signal's structure type)
    int kind;
    int position;
};

// The node's matcher over the kept selection, without consuming the list.
static node_view view_node(match_node *n, int logonly)
{
    node_view v{};
    // The matchers work on the list's cursor, so it is pointed at this node for the call and put
    // back at the end. Without the restore, a loop over the list would leave the cursor on
    // whichever node was viewed last.
    match_node *saved = match_list.cursor;
    match_list.cursor = n;
    const char *cursor = scan_pattern.c_str() + scan_selection;
    const char *name = nullptr;
    if (!n->object) {
        // An entry without an object is an item of the matched process. Its name is built from the
        // process name, the path separator and the item name, and it always passes. It carries
        // 1070 as its kind and -1 as its position, since it has no hierarchy node to ask.
        v.passed = 1;
        process_rec *process = obj_match_process();
        v.name = std::string(process_full_name(process)) + path_separator_text + (n->item_name ? n->item_name : "");
        v.value = value_ref{n->item_type, n->item_value};
        v.shown = v.value;
        v.kind = 1070;
        v.position = -1;
    } else {
        hier_rec *node = n->object;
        int kind = hier_node_kind(node);
        hier_rec *m;
        value_ref structure{nullptr, nullptr};
        // Each kind of node has its own matcher. Only the signal matcher also fills in a structure
        // address, and only the variable matcher is told about logonly, so that option has no
        // effect on signals and nets here.
        if (kind == accSignal)
            m = obj_match_process_value(&cursor, &structure, &v.value, nullptr, &name);
        else if (kind == accNet)
            m = obj_match_signal_value(&cursor, &v.value, &name);
        else
            m = obj_match_variable_value(&cursor, &v.value, &name, logonly);
        v.passed = m != nullptr;
        v.name = name ? name : "";
        // A signal shows its (selected) value's type over its signal
        // structure's cells.
        v.shown = kind == accSignal ? value_ref{v.value.type, structure.address} : v.value;
        v.kind = kind;
        v.position = n->child_position;
    }
    match_list.cursor = saved;
    return v;
}

// ------------------------------------------------------------ commands

int ScanObjStart_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2) {
        Tcl_SetObjResult(interp,
                         Tcl_ObjPrintf("Wrong # of args. Usage: %s <contextId> [options] <obj_name>", argv[0]));
        return TCL_ERROR;
    }
    scan_options o;
    int count = scan_search(interp, argv[0], argc, argv, 0, &o);
    if (count < 0)
        return TCL_ERROR;
    Tcl_SetObjResult(interp, Tcl_NewIntObj(count));
    return TCL_OK;
}

int ScanObjs_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2) {
        Tcl_SetObjResult(interp,
                         Tcl_ObjPrintf("Wrong # of args. Usage: %s <contextId> [options] <obj_name>", argv[0]));
        return TCL_ERROR;
    }
    scan_options o;
    if (scan_search(interp, argv[0], argc, argv, 1, &o) < 0)
        return TCL_ERROR;
    Tcl_DString reply;
    Tcl_DStringInit(&reply);
    // Each passing node becomes one element of the form {{name  } kind position}; a process item
    // named a/b gives "{{a/b  } 1070 -1}". The braces are written by hand, so the name first goes
    // through a string of its own to get Tcl's list quoting.
    for (match_node *n = match_list.head; n; n = n->next) {
        node_view v = view_node(n, o.logonly);
        if (!v.passed)
            continue;
        Tcl_DString name;
        Tcl_DStringInit(&name);
        Tcl_DStringAppendElement(&name, v.name.c_str());
        if (Tcl_DStringLength(&reply))
            Tcl_DStringAppend(&reply, " ", 1);
        char tail[48];
        snprintf(tail, sizeof tail, "  } %d %d}", v.kind & 0xFFFF, v.position);
        Tcl_DStringAppend(&reply, "{{", 2);
        Tcl_DStringAppend(&reply, Tcl_DStringValue(&name), Tcl_DStringLength(&name));
        Tcl_DStringAppend(&reply, tail, -1);
        Tcl_DStringFree(&name);
    }
    // Tcl_DStringResult hands the text to the interpreter and leaves the string empty, so no
    // Tcl_DStringFree is needed after it.
    Tcl_DStringResult(interp, &reply);
    return TCL_OK;
}

static void append_ulong(Tcl_DString *ds, unsigned long v)
{
    char text[24];
    snprintf(text, sizeof text, "%lu", v);
    Tcl_DStringAppendElement(ds, text);
}

int ScanObjByIdx_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2 || argc > 3) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Wrong # of args. Usage: %s [-logonly] <index>", argv[0]));
        return TCL_ERROR;
    }
    int logonly = argc == 3 && strcmp(argv[1], "-logonly") == 0;
    const char *index_word = argv[argc - 1];
    int index = -1;
    // A word that is no integer becomes -1, which no node can have, so it ends in the "not found"
    // message like an index that is too large. The null interpreter keeps Tcl from writing a
    // message of its own.
    if (Tcl_GetInt(nullptr, index_word, &index) != TCL_OK)
        index = -1;
    int passed = 0;
    for (match_node *n = match_list.head; n; n = n->next) {
        node_view v = view_node(n, logonly);
        if (!v.passed)
            continue;
        // Only nodes that pass are numbered, from 0. If the first and third nodes pass and the
        // second does not, index 1 is the third node. An index therefore agrees with a ScanObjs
        // list only when both were asked with the same -logonly choice.
        if (passed++ != index)
            continue;
        Tcl_DString d;
        Tcl_DStringInit(&d);
        Tcl_DStringAppendElement(&d, v.name.c_str());
        char id[OBJECT_ID_SIZE];
        uint32_t archive;
        int kind = v.kind;
        const type_desc *shown = v.shown.type;
        int port_mode;
        if (!n->object) {
            process_rec *process = obj_match_process();
            hier_rec *scope = process_region(process);
            // The provisional kind 1070 is replaced here by 30 or 1110, depending on whether the
            // process's region is a module. The id, the archive lookup and the port mode also come
            // from the process or its region, because the item has no node.
            kind = hier_node_kind(scope) == accModule ? 30 : 1110;
            archive = scan_archive_hooks.variable_archive(process, v.value.type, v.value.address);
            PtrToId(process, 'P', id);
            port_mode = hier_port_mode(scope);
        } else {
            PtrToId(n->object, 'S', id);
            port_mode = hier_port_mode(n->object);
            if (kind == 280) {
                // For kind 280 no type is reported: its address is written as 0 and the type list
                // is built from null. The scalar count below is fixed at 1 for the same kind.
                shown = nullptr;
                archive = scan_archive_hooks.object_archive(n->object);
            } else if (kind == accSignal) {
                archive = scan_archive_hooks.signal_archive(hier_signal_of(n->object));
            } else {
                archive = scan_archive_hooks.object_archive(n->object);
            }
        }
        char number[24];
        snprintf(number, sizeof number, "%d", kind);
        Tcl_DStringAppendElement(&d, number);
        Tcl_DStringAppendElement(&d, id);
        append_ulong(&d, archive);
        // The reply's order is a contract with its reader: name, kind, id, archive number, scalar
        // count, port mode, shown type address, type list, value type address, value address, and
        // the list of element archive numbers.
        append_ulong(&d, kind == 280 ? 1UL : (unsigned long)scalar_count(v.value.type));
        snprintf(number, sizeof number, "%d", port_mode);
        Tcl_DStringAppendElement(&d, number);
        append_ulong(&d, (unsigned long)(uintptr_t)shown);
        Tcl_DStringStartSublist(&d);
        td_to_tcl_list(&d, shown);
        Tcl_DStringEndSublist(&d);
        append_ulong(&d, (unsigned long)(uintptr_t)v.value.type);
        append_ulong(&d, (unsigned long)(uintptr_t)v.value.address);
        Tcl_DStringStartSublist(&d);
        element_archive_numbers(&d, archive, v.value.type, n->object, v.value.address);
        Tcl_DStringEndSublist(&d);
        Tcl_DStringResult(interp, &d);
        return TCL_OK;
    }
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%s: Object %s not found.", argv[0], index_word));
    return TCL_ERROR;
}

void element_archive_numbers(Tcl_DString *ds, uint32_t base, const type_desc *type, const hier_rec *node,
                             const void *value)
{
    // The signed test catches both 0xFFFFFFFF and 0, and the answer is then a single "not logged"
    // element, however many scalars the type has.
    if ((int32_t)base <= 0) {
        append_ulong(ds, 4294967295UL);
        return;
    }
    if (!type) {
        append_ulong(ds, base);
        return;
    }
    // Outside nets the numbers run on from the base: base 40 with three scalars gives 40, 41, 42.
    // A type with no scalars appends nothing.
    if (type->kind != TD_NET) {
        int32_t n = scalar_count(type);
        for (int32_t i = 0; i < n; i++)
            append_ulong(ds, (unsigned long)(base + (uint32_t)i));
        return;
    }
    if (!value) {
        append_ulong(ds, 4294967295UL);
        return;
    }
    int32_t width = td_width(type);
    // A net's bits are asked for one by one, highest bit first, so their numbers need not be
    // consecutive. The value pointer only decides whether to ask; the hook itself gets the node
    // and the bit.
    for (int32_t i = width - 1; i >= 0; i--)
        append_ulong(ds, scan_archive_hooks.net_bit_archive(node, i));
}

// The width of one value text: its length, or the type's estimate when
// that is larger (an array whose estimate reaches 10 counts its text).
static int value_text_width(const value_ref &v, int radix)
{
    // A value without a type or an address counts as 2 characters. Otherwise the text is really
    // formatted: an array with an estimate of 17 and a text of 15 characters gives 15, while an
    // integer with an estimate of 4 and a text of 2 gives 4.
    int estimate = td_text_width(v.type, radix);
    int length = v.type && v.address ? (int)strlen(format_value_text(v.address, v.type, radix, 0)) : 2;
    if (v.type && v.type->kind == TD_ARRAY && estimate >= 10)
        return length;
    return estimate > length ? estimate : length;
}

int EstimateScanObjWidth_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    scan_options o;
    std::vector<std::string> words;
    if (!read_options(interp, argv[0], argc, argv, 0, &o, &words))
        return TCL_ERROR;
    // With words, a new search is made in the environment that is current, as no context word is
    // read here. Without words, the match list and pattern left by the last scan are measured.
    if (!words.empty()) {
        scan_pattern.clear();
        for (size_t i = 0; i < words.size(); i++) {
            if (i)
                scan_pattern += ' ';
            scan_pattern += words[i];
        }
        const char *cursor = scan_pattern.c_str();
        obj_find_matches(&cursor, o.recursive, o.mode_bits);
        scan_pattern = cursor ? cursor : "";
        scan_selection = 0;
    }
    Tcl_ResetResult(interp);
    long total = 0;
    std::string selection = scan_pattern.substr(scan_selection);
    const char *cursor = selection.c_str();
    // The loop ends when the list's head is null, so the walk uses the list up. ScanObjByIdx finds
    // nothing afterwards until another scan has filled the list.
    while (match_list.head) {
        hier_rec *node = obj_next_match();
        if (!node)
            continue;
        int kind = hier_node_kind(node);
        if (kind == 280) {
            total += 1;
            continue;
        }
        value_ref v{nullptr, nullptr};
        const char *name = nullptr;
        hier_rec *m;
        if (kind == accSignal)
            m = obj_match_process_value(&cursor, nullptr, &v, nullptr, &name);
        else if (kind == accNet)
            m = obj_match_signal_value(&cursor, &v, &name);
        else
            m = obj_match_variable_value(&cursor, &v, &name, 1);
        if (m)
            total += value_text_width(v, o.radix);
    }
    Tcl_ResetResult(interp);
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%ld", total));
    return TCL_OK;
}
