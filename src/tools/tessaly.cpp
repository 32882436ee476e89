/*
 * Prints the signals of a waveform log and their changes as text lines. tessaly_main reads the
 * options, opens the log and a pack, writes the header and calls through the tessaly_walk pointer,
 * normally walk_log. That function first collects the wanted signals and their types, then
 * registers signal_changed for each signal, and only then starts the replay, which drives the rest
 * of the output. The callback receives just its signal record, so the output stream, last time and
 * failure code reach it through the_walk, which is set only while the replay runs.
 */
#include "tools/tessaly.h"

#include "shared/text/time_values.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

static const char *const USAGE[] = {
    "usage: tessaly [options...] [-o outfile] wlffile\n",
    "  options:  -input       List only input ports\n",
    "            -output      List only output ports\n",
    "            -inout       List only inout ports\n",
    "            -internal    List only internal signals\n",
    "            -l <level>   List only signals at level and below\n",
    "            -fullname    When using -l, don't remove prefix  <level>\n",
    "            -lower       Use signal names lower in hierarchy\n",
    "            -quiet       Don't report errors\n",
    "            -help        Print this message\n",
};

// The longest value text a value line holds.
constexpr int VALUE_TEXT_MAX = 600;

static void usage()
{
    for (const char *line : USAGE)
        fputs(line, stderr);
    fflush(stderr);
}

// ---- Texts ----

static bool is_char_literal(const std::string &l)
{
    // Exactly one character between two single quotes: '0' passes, while an identifier such as
    // idle, or a longer quoted text, does not.
    return l.size() == 3 && l[0] == '\'' && l[2] == '\'';
}

std::string tessaly_literal(const std::string &literal)
{
    if (!is_char_literal(literal))
        return literal;
    // The cast matters where char is signed: a byte above 127 would be negative there and miss the
    // next test. Byte 233 is written as "<\351>", its octal value, with the double quotes
    // included.
    unsigned char c = (unsigned char)literal[1];
    if (c >= 128) {
        char text[16];
        snprintf(text, sizeof text, "\"<\\%03o>\"", c);
        return text;
    }
    // The other literals that need quoting keep their single quotes inside double quotes, so a
    // blank becomes "' '".
    if (c == ' ' || c == '#' || c == '[' || c == ']')
        return "\"" + literal + "\"";
    if (c == '"')
        return "\"'\\\"'\"";
    if (c == '\\')
        return "\"'\\\\'\"";
    return literal;
}

// The number and order of the literals must match as well as their spelling; fold ignores case,
// which is how FALSE, TRUE still counts as boolean.
static bool literals_are(const std::vector<std::string> &lits, std::initializer_list<const char *> want,
                         bool fold)
{
    if (lits.size() != want.size())
        return false;
    size_t i = 0;
    for (const char *w : want) {
        const std::string &l = lits[i++];
        if (fold ? strcasecmp(l.c_str(), w) != 0 : l != w)
            return false;
    }
    return true;
}

// Rewrites the literals in place for bit, trevo_state, boolean and trevo_12state. For std_ulogic
// and the numbered types they stay as they came, and register_type relies on that difference to
// decide whether quoting is still due.
std::string tessaly_enum_name(std::vector<std::string> *lits, long number)
{
    if (literals_are(*lits, {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"}, false))
        return "std_ulogic";
    if (literals_are(*lits, {"'0'", "'1'"}, false)) {
        *lits = {"0", "1"};
        return "bit";
    }
    if (literals_are(*lits, {"'X'", "'0'", "'1'", "'Z'"}, false)) {
        *lits = {"X", "0", "1", "*"};
        return "trevo_state";
    }
    if (literals_are(*lits, {"false", "true"}, true)) {
        *lits = {"f", "t"};
        return "boolean";
    }
    if (literals_are(*lits, {"sxr", "sxz", "sxs", "sxi", "s0r", "s0z", "s0s", "s0i", "s1r", "s1z", "s1s", "s1i"},
                     true)) {
        *lits = {"U", "*", "X", "@", "O", "L", "0", "<", "I", "H", "1", ">"};
        return "trevo_12state";
    }
    return "type" + std::to_string(number);
}

std::string tessaly_enum_declaration(const std::string &name, long number, const std::vector<std::string> &lits,
                                     bool has_char_literal)
{
    char head[128];
    snprintf(head, sizeof head, "# TYPE_ENUM #%ld, # enumerations = %d\n", number, (int)lits.size());
    std::string out = head;
    // These four names get only a comment line without literals. std_ulogic is not among them, so
    // its literals are listed in full like those of a numbered type.
    if (name == "trevo_12state" || name == "trevo_state" || name == "boolean" || name == "bit")
        return out + "#N " + name + " ...\n";
    out += "N " + name + (has_char_literal ? " enum_char" : " enum");
    // The 12 counts "N " and " enum_char". The limit is tested before a literal is added, so a
    // line may run past 72 by its last one: type3 starts at 17, fourteen three-letter literals
    // bring it to 73, and the fifteenth opens a new line.
    size_t length = name.size() + 12;
    for (const std::string &l : lits) {
        if (length > 72) {
            out += " \\\n";
            length = 0;
        }
        out += " " + l;
        length += l.size() + 1;
    }
    return out + "\n";
}

std::string tessaly_time_text(int64_t ticks, int resolution)
{
    // With resolution 3 there are 3 decimals and the scale is 1000, so 1234567 ticks give
    // 1234.567. From resolution 6 upward no decimals remain and the branch below multiplies
    // instead: 5 ticks at resolution 8 give 500.
    int decimals = 6 - resolution > 0 ? 6 - resolution : 0;
    int64_t scale = 1;
    for (int i = 0; i < decimals; i++)
        scale *= 10;
    char text[64];
    if (decimals == 0) {
        // Coarser than a nanosecond: whole nanoseconds.
        int64_t ns = ticks;
        for (int i = 0; i < resolution - 6; i++)
            ns *= 10;
        snprintf(text, sizeof text, "%lld", (long long)ns);
        return text;
    }
    // Integer division truncates toward zero, so the remainder has the sign of ticks and is made
    // positive before it is printed.
    int64_t whole = ticks / scale;
    int64_t part = ticks - whole * scale;
    if (part < 0)
        part = -part;
    std::string digits = std::to_string(part);
    // A whole part of 0 cannot carry the minus sign, so it is added here: -500 ticks at resolution
    // 3 give -0.500. The zero padding below keeps 1050 ticks at 1.050 instead of 1.50.
    std::string sign = ticks < 0 && whole == 0 ? "-" : "";
    return sign + std::to_string(whole) + "." + std::string((size_t)decimals - digits.size(), '0') + digits;
}

std::string tessaly_value_text(const char *text)
{
    if (!text)
        return "";
    // strnlen stops at the limit, so a longer text is cut to its first 600 characters without
    // being read to its end.
    size_t n = strnlen(text, VALUE_TEXT_MAX);
    return std::string(text, n);
}

// ---- The walk ----

namespace {

// A type met by the walk: its enumeration number, name and converted
// literals, and whether its declaration was written.
struct WalkType {
    WlfTypeId type;
    int kind;
    // Counts enumerations only, from 0 in the order they are met; it stays 0 for other kinds.
    long number;
    std::string name;
    std::vector<std::string> literals;
    // Taken from the literals before conversion, since the rewritten ones have lost their quotes;
    // it selects enum_char over enum in the declaration.
    bool has_char_literal;
    // Set for enumerations only; the lines of other kinds are repeated before each signal that
    // uses them.
    bool declared;
};

struct WalkSignal {
    WlfSymbolId sym;
    // Starts at 1 and ties the signal's S lines to its D line.
    long number;
    std::string display;
    // Borrowed from Walk::types, which must outlive the signal records.
    WalkType *type;
    // Null until walk_log creates it, just before the callback is registered.
    WlfValueId value;
    bool declared;
};

struct Walk {
    const tessaly_options *opt;
    uint32_t modes;
    // Becomes true at the first descent of the whole walk and is not reset per scope.
    bool descended;
    long enums;
    std::vector<WalkType *> types;
    std::vector<WalkSignal *> signals;
    WlfPackId pack;
    int resolution;
    FILE *out;
    bool have_time;
    WlfTime64 last_time;
    int failure;   // 0, or the exit code the replay ended with
};

// Signals of these types are declared with initial value 0 and have bare values, as in S 4 1. The
// others, boolean and std_ulogic included, are written in brackets, as in S 4 ['1'].
bool named_kind(const std::string &name)
{
    return name == "trevo_state" || name == "trevo_12state" || name == "bit";
}

// Keeps one record per type id, so signals sharing a type also share its number and its declared
// mark. Records are allocated singly, because signals hold pointers to them that must survive
// growth of the vector.
WalkType *register_type(Walk *w, WlfTypeId type)
{
    for (WalkType *t : w->types)
        if (t->type == type)
            return t;
    WalkType *t = new WalkType{type, wlfTypePropDataType(type, 0), 0, "", {}, false, false};
    if (t->kind == wlfTypeEnum) {
        char **lits = nullptr;
        int count = 0;
        wlfEnumLiterals(type, &lits, &count);
        std::vector<std::string> raw;
        for (int i = 0; i < count; i++) {
            std::string l = lits && lits[i] ? lits[i] : "";
            raw.push_back(l);
            t->has_char_literal |= is_char_literal(l);
        }
        t->number = w->enums++;
        t->literals = raw;
        t->name = tessaly_enum_name(&t->literals, t->number);
        // Unchanged literals mean that tessaly_enum_name put no listing symbols in their place, so
        // special characters still have to be quoted.
        if (t->literals == raw)
            for (std::string &l : t->literals)
                l = tessaly_literal(l);
    } else if (t->kind == wlfTypeScalar || t->kind == wlfTypeTime || t->kind == wlfTypeInteger) {
        t->name = "integer";
    } else if (t->kind == wlfTypeNet) {
        t->name = "net";
    } else if (t->kind == wlfTypeReg) {
        t->name = "reg";
    } else if (t->kind == wlfTypeRegSigned) {
        t->name = "reg_signed";
    } else if (t->kind == wlfTypeReal || t->kind == wlfTypeVlogReal) {
        t->name = "real";
    } else {
        // Arrays and records end up here too, but walk_scope descends into them instead of listing
        // them, so this name is not printed for them.
        t->name = "unknown type";
    }
    w->types.push_back(t);
    return t;
}

std::string display_name(const Walk *w, WlfSymbolId sym)
{
    char *p = wlfSymPropString(sym, 1);
    std::string full = p ? p : "";
    free(p);
    // With -l and no -fullname the name is kept from the first place where the level's text
    // occurs: level /top/u1 turns a::/top/u1/q into /top/u1/q. Otherwise everything up to the
    // first "::" is dropped. A name without the sought text is kept whole.
    if (w->opt->level && !w->opt->fullname) {
        size_t at = full.find(w->opt->level);
        return at == std::string::npos ? full : full.substr(at);
    }
    size_t d = full.find("::");
    return d == std::string::npos ? full : full.substr(d + 2);
}

// A signal record of the list; when none can be had the converter cannot
// go on.
WalkSignal *new_signal(WlfSymbolId sym, long number, std::string display, WalkType *type)
{
    void *room = tessaly_alloc(sizeof(WalkSignal));
    if (!room) {
        // Flushes the open output streams first, so lines already written come out ahead of the
        // message.
        fflush(nullptr);
        fputs("Malloc failed ... exiting.\n", stderr);
        exit(1);
    }
    return new (room) WalkSignal{sym, number, std::move(display), type, nullptr, false};
}

// The record was built by placement new in memory from tessaly_alloc, so it needs an explicit
// destructor call and free, not delete. Whatever replaces tessaly_alloc must therefore return
// memory that free accepts.
void free_signal(WalkSignal *s)
{
    s->~WalkSignal();
    free(s);
}

// Goes depth first and numbers signals as it meets them, a symbol before its children. Those
// numbers identify the signals in the listing, so a change of visiting order changes the output.
void walk_scope(Walk *w, WlfSymbolId scope)
{
    WlfIteratorId it = wlfSymChildren(scope, wlfSelAll);
    if (!it)
        return;
    while (WlfSymbolId c = wlfIterate(it)) {
        WlfTypeId type = wlfSymPropTypeId(c, 11);
        bool composite = false;
        // A symbol without a type is not listed, but the test below may still descend into it.
        if (type) {
            WalkType *t = register_type(w, type);
            composite = t->kind == wlfTypeArray || t->kind == wlfTypeRecord;
            if (wlfSymIsSymbolSelect(c, wlfSelAllSignals) && !composite &&
                (wlfSymPropPortType(c, 8) & w->modes)) {
                long number = (long)w->signals.size() + 1;
                w->signals.push_back(new_signal(c, number, display_name(w, c), t));
            }
        }
        // Composite symbols are always entered, so that their elements can be listed. Of the
        // others, -lower enters all, and without it only the first symbol met in the whole walk is
        // entered. The flag is set before recursing, so the children of that symbol do not get the
        // same allowance.
        if (composite || w->opt->lower || !w->descended) {
            w->descended = true;
            walk_scope(w, c);
        }
    }
    wlfIteratorDestroy(it);
}

void declare_type(Walk *w, WalkType *t)
{
    FILE *out = w->out;
    // A second signal of the same enumeration skips the declaration and refers to the type by the
    // name already given.
    if (t->kind == wlfTypeEnum) {
        if (!t->declared)
            fputs(tessaly_enum_declaration(t->name, t->number, t->literals, t->has_char_literal).c_str(),
                  out);
        t->declared = true;
        return;
    }
    int left = wlfTypePropInt(t->type, 2), right = wlfTypePropInt(t->type, 1);
    if (t->kind == wlfTypeScalar) {
        fprintf(out, "#N %s range [%d %d]\n", t->name.c_str(), left, right);
    } else if (t->kind == wlfTypeNet || t->kind == wlfTypeReg || t->kind == wlfTypeRegSigned) {
        int width = wlfTypePropInt(t->type, 7);
        // A single-bit net or reg is written without range and width.
        if (width < 2)
            fprintf(out, "#N %s\n", t->name.c_str());
        else
            fprintf(out, "#N %s range [%d %d] width %d\n", t->name.c_str(), left, right, width);
    } else if (t->kind == wlfTypeReal || t->kind == wlfTypeVlogReal) {
        fprintf(out, "#N %s \n", t->name.c_str());
    } else if (t->kind == wlfTypeInteger) {
        fprintf(out, "#N %s \n", t->name.c_str());
    } else if (t->kind == wlfTypeTime) {
        fputs("#N time integer \n", out);
    }
}

void declare_signal(Walk *w, WalkSignal *s)
{
    declare_type(w, s->type);
    const char *name = s->display.c_str(), *type = s->type->name.c_str();
    if (named_kind(s->type->name)) {
        fprintf(w->out, "D %s %ld 0\n", name, s->number);
        fprintf(w->out, "# %s : %s \n", name, type);
    } else {
        // An enumeration starts at its first literal, others at 0: signal 3 of type std_ulogic
        // gets D name 3 ['U'] std_ulogic.
        const char *first = s->type->kind == wlfTypeEnum && !s->type->literals.empty()
                                ? s->type->literals[0].c_str()
                                : "0";
        fprintf(w->out, "D %s %ld [%s] %s\n", name, s->number, first, type);
    }
    s->declared = true;
}

// Valid only during wlfReadDataOverRange in walk_log, which allows one replay at a time.
Walk *the_walk;

int signal_changed(void *data, int reason)
{
    if (reason != WLF_EVENT && reason != WLF_STARTLOG)
        return 0;
    Walk *w = the_walk;
    WalkSignal *s = (WalkSignal *)data;
    // After a failure, further calls write nothing and keep the first exit code.
    if (w->failure)
        return 1;
    // The declaration waits for the signal's first event, so it appears just ahead of that event's
    // lines, and a signal that reports no event gets none.
    if (!s->declared)
        declare_signal(w, s);
    WlfTime64 now = 0;
    wlfPackTime(w->pack, &now);
    // have_time forces a time line for the first event even at time 0, which would otherwise equal
    // the initial last_time.
    if (!w->have_time || now != w->last_time) {
        fprintf(w->out, "T %s\n", tessaly_time_text(now, w->resolution).c_str());
        w->have_time = true;
        w->last_time = now;
    }
    int kind = s->type->kind;
    int radix = kind == wlfTypeReal || kind == wlfTypeVlogReal || kind == wlfTypeScalar ? 4 : 0;
    char *text = wlfValueToString(s->value, radix, VALUE_TEXT_MAX);
    if (!text) {
        // The library cannot give the value's text: the replay stops here.
        fflush(w->out);
        fprintf(stderr, "tessaly: %s\n", wlfErrorMsg());
        // Error number 15 has an exit code of its own; every other failure ends with 1.
        w->failure = wlfErrorNum() == 15 ? 6 : 1;
        return 1;
    }
    // The text is the library's buffer, valid until its next formatting.
    std::string value = tessaly_value_text(text);
    if (named_kind(s->type->name))
        fprintf(w->out, "S %ld %s\n", s->number, value.c_str());
    else
        fprintf(w->out, "S %ld ['%s']\n", s->number, value.c_str());
    return 0;
}

int walk_log(WlfFileId log, WlfPackId pack, const tessaly_options *opt, int resolution, FILE *out)
{
    // Value initialisation zeroes the flags, the counter and the failure code that the walk and
    // the callback start from.
    Walk w{};
    w.opt = opt;
    w.modes = (opt->inputs ? wlfModeSelInputs : 0) | (opt->outputs ? wlfModeSelOutputs : 0) |
              (opt->inouts ? wlfModeSelInouts : 0) | (opt->internals ? wlfModeSelInternals : 0);
    w.pack = pack;
    w.resolution = resolution;
    w.out = out;
    WlfSymbolId start = wlfFileGetTopContext(log);
    if (start && opt->level)
        start = wlfSymByName(opt->level, start);
    if (start)
        walk_scope(&w, start);
    int rc = 0;
    // Also covers a log without a top context and a -l scope that was not found, since start is
    // then null and nothing was walked.
    if (w.signals.empty()) {
        rc = 1;
    } else {
        for (WalkSignal *s : w.signals) {
            s->value = wlfValueCreate(s->sym);
            // The record itself is the callback's data and must stay at its address until the
            // replay is over. If one registration fails, the replay is skipped but the cleanup
            // below still runs.
            if (!s->value || wlfAddSignalEventCB(pack, s->sym, s->value, 2, signal_changed, s) != 0) {
                rc = 1;
                break;
            }
        }
        if (rc == 0) {
            the_walk = &w;
            int read = wlfReadDataOverRange(pack, 0, 0, 0, 0xFFFFFFFFu, 0x7FFFFFFF, 0x7FFFFFFF, nullptr,
                                            nullptr, nullptr);
            the_walk = nullptr;
            // A failure noted by the callback takes precedence over the result of the read, so
            // exit code 6 is not replaced by 1.
            rc = w.failure ? w.failure : read != 0 ? 1 : 0;
        }
    }
    // The pack is reset while the records and values handed to its callbacks still exist; only
    // then are they released.
    wlfPackReset(pack);
    for (WalkSignal *s : w.signals) {
        // Null for signals behind the point where value creation or registration failed.
        if (s->value)
            wlfValueDestroy(s->value);
        free_signal(s);
    }
    for (WalkType *t : w.types)
        delete t;
    return rc;
}

}  // namespace

// tessaly_main calls the walk through this pointer, so another function can take its place without
// a change to the option handling.
tessaly_walk_fn tessaly_walk = walk_log;
void *(*tessaly_alloc)(size_t size) = malloc;


// ---- The program ----

static void divide_error_line(const char *text)
{
    fprintf(stderr, "%s\n", text);
}

// Accepts any non-empty beginning of -help, such as -, -h or -hel, but not -helpx. The length test
// keeps an empty argument from matching.
static bool asks_for_help(const char *word)
{
    size_t n = strlen(word);
    return n > 0 && strncmp("-help", word, n) == 0;
}

// Exit codes: 2 without arguments or log name, 9 for a bad command line, 5 when the output file
// cannot be opened, 97 when the log cannot, 1 when the pack or resolution is unavailable or the
// final flush fails, otherwise the walk's code.
int tessaly_main(int argc, char **argv)
{
    set_divide_error_hook(divide_error_line);
    if (argc < 2) {
        usage();
        return 2;
    }
    tessaly_options opt = {};
    bool selection = false;
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        // The next word is taken as the value even when it begins with a dash, and a repeated
        // option replaces the earlier value.
        if (!strcmp(w, "-o") || !strcmp(w, "-l")) {
            if (i + 1 >= argc) {
                fprintf(stderr, "Missing argument for %s option\n", w);
                usage();
                return 9;
            }
            (w[1] == 'o' ? opt.output : opt.level) = argv[++i];
        } else if (!strcmp(w, "-input")) {
            opt.inputs = selection = true;
        } else if (!strcmp(w, "-output")) {
            opt.outputs = selection = true;
        } else if (!strcmp(w, "-inout")) {
            opt.inouts = selection = true;
        } else if (!strcmp(w, "-internal")) {
            opt.internals = selection = true;
        } else if (!strcmp(w, "-lower")) {
            opt.lower = true;
        } else if (!strcmp(w, "-nocollapse") || !strcmp(w, "-quiet")) {
            // accepted; nothing changes
        } else if (!strcmp(w, "-fullname")) {
            opt.fullname = true;
        } else if (asks_for_help(w)) {
            usage();
            return 0;
        } else if (!opt.log) {
            // The first word that no option claims names the log; a second one is rejected. The
            // help test has to come earlier, or -h would be taken as a file name.
            opt.log = w;
        } else {
            fprintf(stderr, "Unrecognized parameter: %s\n", w);
            usage();
            return 9;
        }
    }
    if (!selection)
        opt.inputs = opt.outputs = opt.inouts = opt.internals = true;
    // Options without a log name the log of nothing.
    if (!opt.log) {
        usage();
        return 2;
    }

    FILE *out = stdout;
    if (opt.output) {
        out = fopen(opt.output, "w");
        if (!out) {
            perror("Output File");
            return 5;
        }
    }
    WlfFileId log = wlfFileOpen(opt.log, opt.log);
    if (!log) {
        fprintf(stderr, "tessaly: couldn't open wlf file %s\n", opt.log);
        return 97;
    }
    WlfPackId pack = wlfPackCreate();
    int resolution = 0;
    if (!pack || wlfFileResolution(log, &resolution) != 0) {
        if (pack)
            wlfPackDestroy(pack);
        wlfFileClose(log);
        return 1;
    }
    fprintf(out, "# loading logfile_data in file %s\n", wlfFileGetName(log));
    fprintf(out, "# Resolution = %d\n", resolution);
    // Converts the exponent from femtoseconds to seconds: resolution 3 gives 1e-12.
    fprintf(out, "P timestep \"1e%d\"\n", resolution - 15);
    int rc = tessaly_walk(log, pack, &opt, resolution, out);
    wlfPackDestroy(pack);
    wlfFileClose(log);
    // Buffered output may fail only when it is flushed, for example on a full disk, and that turns
    // a successful walk into exit code 1.
    if (fflush(out) != 0)
        rc = 1;
    if (out != stdout)
        fclose(out);
    return rc;
}
