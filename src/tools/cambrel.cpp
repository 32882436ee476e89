#include "tools/cambrel.h"
#include "tools/tool_hooks.h"

#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "shared/libdir/lib_dir.h"

#include <cstdlib>
#include <cstring>

static const char *const USAGE[] = {
    "Usage: cambrel [options] <module>\n",
    "Options: -help            Print this message\n",
    "         -lib name        Library name (default is work)\n",
    "         -s               Generate std_logic port types (default)\n",
    "         -b               Generate bit port types\n",
    "         -v               Generate vl_logic port types\n",
};

static void usage(FILE *f)
{
    for (const char *line : USAGE)
        fputs(line, f);
    fflush(f);
}

void cambrel_start(cambrel_state *st, cambrel_port_type type)
{
    st->type = type;
    st->in_entity = false;
    st->in_ports = false;
}

// The line's end: "\r\n", "\n" or nothing; its length in *end_len.
static size_t body_length(const std::string &line, size_t *end_len)
{
    size_t n = line.size();
    *end_len = 0;
    if (n && line[n - 1] == '\n') {
        *end_len = 1;
        if (n > 1 && line[n - 2] == '\r')
            *end_len = 2;
    }
    return n - *end_len;
}

static bool starts_with(const std::string &line, const char *word)
{
    return line.compare(0, strlen(word), word) == 0;
}

static void rewrite_type(std::string *line, cambrel_port_type type)
{
    size_t at = line->find("vl_logic");
    if (at == std::string::npos)
        return;
    if (type == CAMBREL_BIT) {
        line->replace(at, 8, "     bit");
    } else if (type == CAMBREL_STD_LOGIC) {
        // The longer name takes one blank of the column alignment before
        // it. A single blank stays, to keep the mode and the type apart
        // ("in vl_logic"), and the name grows instead; a type in the first
        // column is left as it is.
        if (at >= 2 && (*line)[at - 1] == ' ' && (*line)[at - 2] == ' ')
            line->replace(at - 1, 3, "std");
        else if (at > 0)
            line->replace(at, 2, "std");
    }
}

void cambrel_line(cambrel_state *st, const std::string &line, std::string *out)
{
    size_t end_len;
    size_t body = body_length(line, &end_len);
    std::string line_end = end_len ? line.substr(body) : std::string("\n");
    if (!st->in_entity) {
        if (!starts_with(line, "entity"))
            return;
        st->in_entity = true;
        // "entity NAME is": the name between "entity " and the closing "is".
        if (body < 9) {
            *out += line;
            return;
        }
        *out += "component ";
        out->append(line, 7, body - 9);
        *out += line_end;
        return;
    }
    if (starts_with(line, "end")) {
        *out += "end component;";
        *out += line_end;
        return;
    }
    std::string text = line;
    if (st->in_ports)
        rewrite_type(&text, st->type);
    else if (line.find("port(") != std::string::npos)
        st->in_ports = true;
    *out += text;
}

void cambrel_copy(FILE *in, FILE *out, cambrel_port_type type)
{
    cambrel_state st;
    cambrel_start(&st, type);
    std::string line, text;
    int c;
    for (;;) {
        line.clear();
        while ((c = getc(in)) != EOF) {
            line.push_back((char)c);
            if (c == '\n')
                break;
        }
        if (line.empty())
            break;
        text.clear();
        cambrel_line(&st, line, &text);
        fwrite(text.data(), 1, text.size(), out);
        if (c == EOF)
            break;
    }
    fflush(out);
}

int cambrel_main(int argc, char **argv)
{
    tool_install_hooks();
    tool_hooks_errors_to_stderr();
    set_install_root(argv[0]);

    cambrel_port_type type = CAMBREL_STD_LOGIC;
    const char *lib_name = "work";
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; i++) {
        const char *w = argv[i];
        if (strcmp(w, "-help") == 0) {
            usage(stdout);
            return 0;
        }
        if (strcmp(w, "-lib") == 0) {
            if (i + 1 >= argc) {
                usage(stderr);
                return 1;
            }
            lib_name = argv[++i];
        } else if (w[1] == 's') {
            type = CAMBREL_STD_LOGIC;
        } else if (w[1] == 'b') {
            type = CAMBREL_BIT;
        } else if (w[1] == 'v') {
            type = CAMBREL_VL_LOGIC;
        } else {
            usage(stderr);
            return 1;
        }
    }
    if (argc - i != 1) {
        usage(stderr);
        return 1;
    }
    const char *module = argv[i];

    const char *dir = lib_map_path(lib_name);
    if (!dir)
        return 1;
    if (strcmp(dir, "-") == 0) {
        fprintf(stderr, "ERROR: No initialization file in use: cannot map library %s\n", lib_name);
        return 1;
    }
    lib_dir *lib = lib_find_or_read(dir);
    if (!lib)
        return 1;
    lib_unit *u = lib_find_unit(lib, module, nullptr);
    if (!u) {
        fprintf(stderr, "ERROR: Verilog module is not in the library: %s.\n", module);
        return 1;
    }
    if (u->kind != 'v') {
        fprintf(stderr, "ERROR: Design unit is not a Verilog module: %s.\n", module);
        return 1;
    }
    char unit_dir[4096];
    std::string path;
    if (lib_entry_dir(u, unit_dir, sizeof unit_dir))
        path = std::string(unit_dir) + "/_primary.vhd";
    FILE *in = path.empty() ? nullptr : fopen(path.c_str(), "rb");
    if (!in) {
        fprintf(stderr, "ERROR: Failed to open '%s' for reading.\n", path.c_str());
        return 1;
    }
    cambrel_copy(in, stdout, type);
    fclose(in);
    return 0;
}
