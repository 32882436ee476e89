#include "tools/lissen.h"
#include "tools/tool_hooks.h"

#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "shared/libdir/lib_dir.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static const char USAGE[] = "Usage: lissen [-help] [-l] [-r] [-lib path] [primary]\n";

struct attr_label {
    char        letter;
    const char *label;
};

static constexpr attr_label ATTR_LABELS[] = {
    {'3', "Language standard"},
    {'D', "Depends on"},
    {'F', "Source file"},
    {'I', "Verilog Version"},
    {'M', "Package reference number"},
    {'V', "Version number"},
    {'a', "Configuration for arch"},
    {'b', "Needs a body"},
    {'d', "Source directory"},
    {'e', "Configuration for entity"},
    {'h', "Verilog Optimized Version"},
    {'i', "Module Inlined"},
    {'n', "Short name"},
    {'o', "Compile options"},
    {'r', "Optimized Verilog design root"},
    {'t', "Compile defaults"},
    {'w', "Source modified time"},
    {'O', "Opcode format"},
};
static_assert(sizeof ATTR_LABELS / sizeof ATTR_LABELS[0] == 18);

// The editions of the compiling tool, by the letter an opcode-format line
// starts with.
static constexpr attr_label EDITIONS[] = {
    {'B', "Base Edition"},
    {'E', "Embedded Edition"},
    {'L', "Lite Edition"},
    {'P', "Personal Edition"},
    {'T', "Team Edition"},
    {'V', "Verification Edition"},
    {'X', "Extended Edition"},
};
static_assert(sizeof EDITIONS / sizeof EDITIONS[0] == 7);

const char *lissen_attr_label(int letter)
{
    for (const attr_label &a : ATTR_LABELS)
        if (a.letter == letter)
            return a.label;
    return nullptr;
}

const char *lissen_edition_name(int letter)
{
    for (const attr_label &e : EDITIONS)
        if (e.letter == letter)
            return e.label;
    return "unknown object type";
}

static const char *compiler_name(int letter)
{
    if (letter == 'C')
        return "CORRA";
    if (letter == 'L')
        return "MIRAX";
    return "unknown compiler type";
}

static void copy_text(char *buf, int size, const char *text)
{
    snprintf(buf, (size_t)size, "%s", text);
}

// Compile defaults: words taken in pairs, the blank inside each pair
// written "=" (the first, third, fifth ... blank).
static void compile_defaults(const char *text, char *buf, int size)
{
    copy_text(buf, size, text);
    int blanks = 0;
    for (char *p = buf; *p; p++)
        if (*p == ' ' && blanks++ % 2 == 0)
            *p = '=';
}

// Opcode format: "<edition>;<compiler>;<format>[;<object version>]".
static void opcode_format(const char *text, char *buf, int size)
{
    const char *first = strchr(text, ';');
    const char *second = first ? strchr(first + 1, ';') : nullptr;
    if (!second || strlen(text) < 5) {
        copy_text(buf, size, text);
        return;
    }
    const char *rest = second + 1;
    const char *semi = strchr(rest, ';');
    int format_len = semi ? (int)(semi - rest) : (int)strlen(rest);
    const char *version = semi ? semi + 1 : "";
    snprintf(buf, (size_t)size, "%.*s; %s %s Object version %s", format_len, rest,
             compiler_name((unsigned char)first[1]), lissen_edition_name((unsigned char)text[0]),
             version);
}

char *lissen_attr_text(int letter, const char *text, char *buf, int size)
{
    if (letter == 't')
        compile_defaults(text, buf, size);
    else if (letter == 'O')
        opcode_format(text, buf, size);
    else
        copy_text(buf, size, text);
    return buf;
}

static void list_attrs(const lib_unit *u)
{
    for (const lib_attr *a = u->attrs; a; a = a->next) {
        int letter = (unsigned char)a->text[0];
        const char *label = lissen_attr_label(letter);
        if (!label)
            continue;
        const char *text = a->text + 1;
        int size = (int)strlen(text) + 256;
        char *buf = (char *)malloc((size_t)size);
        if (!buf)
            tool_exit(1);
        tool_print_message("    %s: %s\n", label, lissen_attr_text(letter, text, buf, size));
        free(buf);
    }
}

static void list_unit(const lib_unit *u, bool long_form)
{
    const char *name = u->name;
    switch (u->kind) {
    case 'E': tool_print_message("ENTITY %s\n", name); break;
    case 'P': tool_print_message("PACKAGE %s\n", name); break;
    case 'C': tool_print_message("CONFIG %s\n", name); break;
    case 'v': tool_print_message("MODULE %s\n", name); break;
    case 'U': tool_print_message("UDP %s\n", name); break;
    case 'A': tool_print_message("  ARCH %s\n", name); break;
    case 'B': tool_print_message("  PACKAGE BODY %s\n", u->primary ? u->primary->name : name); break;
    case 'q': tool_print_message("  Optimized Module %s\n", name); break;
    case 'u': tool_print_message("  Optimized UDP %s\n", name); break;
    default: break;
    }
    if (long_form)
        list_attrs(u);
}

static void list_primary(const lib_unit *p, bool long_form, bool secondaries)
{
    list_unit(p, long_form);
    if (secondaries)
        for (const lib_unit *s = p->secondaries; s; s = s->next)
            list_unit(s, long_form);
}

// A word of which "-help" or "-usage" begins with the whole word.
static bool asks_for_usage(const char *word)
{
    size_t n = strlen(word);
    return strncmp("-help", word, n) == 0 || strncmp("-usage", word, n) == 0;
}

// Maps the library, reads it and lists it (or its one primary unit).
static int list_library(const char *name, const char *primary, bool long_form, bool secondaries)
{
    const char *dir = lib_map_path(name);
    if (!dir)
        return 1;
    if (strcmp(dir, "-") == 0) {
        tool_report_error("ERROR: No initialization file in use: cannot map library %s\n", name);
        return 1;
    }
    lib_dir *lib = lib_find_or_read(dir);
    if (!lib)
        return 1;
    if (primary) {
        lib_unit *u = lib_find_unit(lib, primary, nullptr);
        if (!u) {
            tool_report_error("Design unit not found: %s\n", primary);
            return 1;
        }
        list_primary(u, long_form, true);
        return 0;
    }
    for (const lib_unit *p = lib->first; p; p = p->next)
        list_primary(p, long_form, secondaries);
    return 0;
}

int lissen_main(int argc, char **argv)
{
    tool_install_hooks();
    set_install_root(argv[0]);

    bool long_form = false, secondaries = false;
    const char *lib_word = "work";
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; i++) {
        const char *w = argv[i];
        if (strcmp(w, "-lib") == 0 && i + 1 < argc) {
            lib_word = argv[++i];
        } else if (strcmp(w, "-l") == 0) {
            long_form = true;
        } else if (strcmp(w, "-r") == 0) {
            secondaries = true;
        } else if (asks_for_usage(w)) {
            tool_print_message("%s", USAGE);
            return 0;
        } else {
            tool_print_message("%s", USAGE);
            return 1;
        }
    }
    if (argc - i > 1) {
        tool_print_message("%s", USAGE);
        return 1;
    }
    const char *primary = i < argc ? argv[i] : nullptr;

    // The library's name with its environment references expanded; the
    // buffer holds the longest expansion and any longer word whole.
    size_t len = strlen(lib_word);
    int size = (int)(len > EXPAND_MAX ? len + 1 : EXPAND_MAX + 1);
    char *name = (char *)malloc((size_t)size);
    if (!name)
        tool_exit(1);
    memcpy(name, lib_word, len + 1);
    int rc = expand_env_vars(name, size) != 0 ? 1 : list_library(name, primary, long_form, secondaries);
    free(name);
    return rc;
}
