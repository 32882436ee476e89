#include "tools/tessaly.h"

#include "shared/text/time_values.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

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
    return l.size() == 3 && l[0] == '\'' && l[2] == '\'';
}

std::string tessaly_literal(const std::string &literal)
{
    if (!is_char_literal(literal))
        return literal;
    unsigned char c = (unsigned char)literal[1];
    if (c >= 128) {
        char text[16];
        snprintf(text, sizeof text, "\"<\\%03o>\"", c);
        return text;
    }
    if (c == ' ' || c == '#' || c == '[' || c == ']')
        return "\"" + literal + "\"";
    if (c == '"')
        return "\"'\\\"'\"";
    if (c == '\\')
        return "\"'\\\\'\"";
    return literal;
}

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
    if (name == "trevo_12state" || name == "trevo_state" || name == "boolean" || name == "bit")
        return out + "#N " + name + " ...\n";
    out += "N " + name + (has_char_literal ? " enum_char" : " enum");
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
    int64_t whole = ticks / scale;
    int64_t part = ticks - whole * scale;
    if (part < 0)
        part = -part;
    std::string digits = std::to_string(part);
    std::string sign = ticks < 0 && whole == 0 ? "-" : "";
    return sign + std::to_string(whole) + "." + std::string((size_t)decimals - digits.size(), '0') + digits;
}

std::string tessaly_value_text(const char *text)
{
    if (!text)
        return "";
    size_t n = strnlen(text, VALUE_TEXT_MAX);
    return std::string(text, n);
}

// ---- The walk (not built) ----

// NOT-BUILT: the walk needs libnarv's symbol and type exports (the top
// context, the children and name lookup, the symbol and type properties,
// the enumeration literals), which the library does not export yet.
static int walk_not_built(WlfFileId, WlfPackId, const tessaly_options *, int, FILE *out)
{
    fflush(out);
    fprintf(stderr, "tessaly: the signal walk is not built: libnarv exports no symbol walk\n");
    return 6;
}

tessaly_walk_fn tessaly_walk = walk_not_built;

// ---- The program ----

static void divide_error_line(const char *text)
{
    fprintf(stderr, "%s\n", text);
}

static bool asks_for_help(const char *word)
{
    size_t n = strlen(word);
    return n > 0 && strncmp("-help", word, n) == 0;
}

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
    fprintf(out, "P timestep \"1e%d\"\n", resolution - 15);
    int rc = tessaly_walk(log, pack, &opt, resolution, out);
    wlfPackDestroy(pack);
    wlfFileClose(log);
    if (fflush(out) != 0)
        rc = 1;
    if (out != stdout)
        fclose(out);
    return rc;
}
