// The kernel's vcd command: add, file, limit, comment, on, off, flush and
// checkpoint over the VCD writer.
#include "kernel/commands/vcd_command.h"

#include "kernel/commands/object_lookup.h"
#include "kernel/commands/vcd_writer.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/transcript.h"

#include <cstdlib>
#include <cstring>
#include <string>

static int fail(Tcl_Interp *interp, const std::string &text)
{
    Tcl_SetResult(interp, (char *)text.c_str(), TCL_VOLATILE);
    return TCL_ERROR;
}

static int wrong_args(Tcl_Interp *interp, const char *const *argv, const char *rest)
{
    std::string text = std::string("wrong # args: should be \"") + argv[0] + " " + argv[1] + rest + "\"";
    return fail(interp, text);
}

static int is_verilog_object(int kind)
{
    return kind == accNet || kind == accRegister || kind == accPort || kind == accMemory || kind == accPortBit ||
           kind == accNetBit || kind == accRegBit || kind == accParameter || kind == accIntegerVar ||
           kind == accRealVar || kind == accTimeVar;
}

// Whether a port direction (0 none, 1 in, 2 out, 3 inout) is selected.
static int mode_wanted(int mode, int bits)
{
    static const int by_mode[4] = {MODE_INTERNAL, MODE_IN, MODE_OUT, MODE_INOUT};
    return (bits & by_mode[mode & 3]) != 0;
}

static int add_command(Tcl_Interp *interp, int argc, const char **argv)
{
    int recursive = 0, mode_bits = 0, names = 0;
    for (int i = 2; i < argc; i++) {
        const char *w = argv[i];
        if (w[0] != '-') {
            names++;
            continue;
        }
        static const struct {
            const char *word;
            int bits;
        } options[] = {{"-in", MODE_IN},         {"-out", MODE_OUT},     {"-inout", MODE_INOUT},
                       {"-internal", MODE_INTERNAL}, {"-ports", MODE_PORTS}, {"-r", 0}};
        int found = 0;
        for (const auto &o : options)
            if (strcmp(w, o.word) == 0) {
                found = 1;
                if (o.bits)
                    mode_bits |= o.bits;
                else
                    recursive = 1;
            }
        if (!found)
            return fail(interp, std::string("bad option \"") + w +
                                    "\": should be  -in, -inout, -internal, -out, -ports, or -r");
    }
    if (!names)
        return wrong_args(interp, argv, " ?-in? ?-out? ?-inout? ?-internal? ?-ports? ?-r? name ?name ...?");
    std::string message;
    if (vcd_open(message))
        return fail(interp, message);
    if (vcd_state.dumpports && !mode_bits)
        mode_bits = MODE_PORTS;
    // Verilog nets are selected by their instance's port declarations:
    // the lookup sees every object, the modes are checked here.
    int wanted = mode_bits;
    mode_bits = 0;
    std::string errors;
    for (int i = 2; i < argc; i++) {
        if (argv[i][0] == '-')
            continue;
        const char *cursor = argv[i];
        Tcl_ResetResult(interp);
        int count = obj_find_matches(&cursor, recursive, mode_bits);
        if (!count) {
            errors += Tcl_GetStringResult(interp);
            continue;
        }
        for (int k = 0; k < count; k++) {
            hier_rec *node = obj_next_match();
            if (!node)
                continue;
            int kind = hier_node_kind(node);
            if (wanted && !(kind == accNet ? mode_wanted(vcd_verilog_port_mode(node), wanted)
                                           : port_mode_selected(node, wanted)))
                continue;
            if (kind == accSignal) {
                if (vcd_add(node, obj_node_signal(node), message)) {
                    obj_match_list_free();
                    return fail(interp, message);
                }
            } else if (kind == accNet) {
                if (vcd_add_net(node, message)) {
                    obj_match_list_free();
                    return fail(interp, message);
                }
            } else if (is_verilog_object(kind)) {
                if (vcd_add_acc(node, message)) {
                    obj_match_list_free();
                    return fail(interp, message);
                }
            }
        }
        obj_match_list_free();
    }
    Tcl_ResetResult(interp);
    if (!errors.empty())
        return fail(interp, errors);
    return TCL_OK;
}

// A map argument: nine characters, or the pairs "u c x c ... - c".
static int parse_map(const char *text, char *map)
{
    size_t n = strlen(text);
    if (n == 9) {
        memcpy(map, text, 9);
        map[9] = 0;
        return 1;
    }
    static const char letters[] = "ux01zwlh-";
    const char *p = text;
    for (int i = 0; i < 9; i++) {
        while (*p == ' ')
            p++;
        if ((char)tolower((unsigned char)*p) != letters[i] || p[1] != ' ')
            return 0;
        p += 2;
        while (*p == ' ')
            p++;
        if (!*p)
            return 0;
        map[i] = *p++;
    }
    while (*p == ' ')
        p++;
    map[9] = 0;
    return *p == 0;
}

static int file_command(Tcl_Interp *interp, int argc, const char **argv)
{
    const char *name = nullptr;
    int mode = VCD_MODE_PLAIN, direction = 0, dumpports = 0;
    char map[10];
    memcpy(map, VCD_DEFAULT_MAP, 10);
    for (int i = 2; i < argc; i++) {
        const char *w = argv[i];
        if (strcmp(w, "-nomap") == 0) {
            mode = VCD_MODE_LETTERS;
            memcpy(map, VCD_LETTERS_MAP, 10);
        } else if (strcmp(w, "-map") == 0) {
            if (i + 1 >= argc || !parse_map(argv[i + 1], map))
                return fail(interp, "-map wants the nine characters to write for u, x, 0, 1, z, w, l, h and -");
            mode = VCD_MODE_MAP;
            i++;
        } else if (strcmp(w, "-direction") == 0) {
            direction = 1;
        } else if (strcmp(w, "-dumpports") == 0) {
            dumpports = 1;
        } else if (w[0] == '-') {
            return fail(interp, std::string("bad option \"") + w +
                                    "\": should be -direction, -dumpports, -map, or -nomap");
        } else if (name) {
            return fail(interp, std::string("file name has already been specified: \"") + name + "\" and \"" +
                                    w + "\"");
        } else {
            name = w;
        }
    }
    if (vcd_state.out)
        return fail(interp, "VCD file is already created");
    Tcl_DString buffer;
    const char *path = Tcl_TranslateFileName(interp, name ? name : "dump.vcd", &buffer);
    if (!path)
        return TCL_ERROR;
    std::string file = path;
    Tcl_DStringFree(&buffer);
    if (vcd_state.write_failed)
        vcd_close(1);
    vcd_state.mode = mode;
    vcd_state.direction = direction;
    vcd_state.dumpports = dumpports;
    memcpy(vcd_state.map, map, 10);
    std::string message;
    if (vcd_set_file(file.c_str(), message))
        return fail(interp, message);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int tvr_vcd_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return fail(interp, std::string("wrong # args: should be \"") + argv[0] + " option ?arg ...?\"");
    const char *sub = argv[1];
    std::string message;
    int rc = 0;
    if (strcmp(sub, "add") == 0)
        return add_command(interp, argc, argv);
    if (strcmp(sub, "file") == 0)
        return file_command(interp, argc, argv);
    if (strcmp(sub, "limit") == 0) {
        if (argc != 3)
            return wrong_args(interp, argv, " size");
        Tcl_WideInt size;
        if (Tcl_GetWideIntFromObj(interp, Tcl_NewStringObj(argv[2], -1), &size) != TCL_OK)
            return TCL_ERROR;
        if (size < 0)
            return fail(interp, "vcd limit size must not be negative");
        vcd_set_limit((int64_t)size);
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    if (strcmp(sub, "comment") == 0) {
        if (argc != 3)
            return wrong_args(interp, argv, " text");
        rc = vcd_comment(argv[2], message);
    } else {
        size_t n = strlen(sub);
        int which;
        if (strcmp(sub, "on") == 0)
            which = 0;
        else if (strcmp(sub, "off") == 0)
            which = 1;
        else if (strcmp(sub, "flush") == 0)
            which = 2;
        else if (n > 0 && strncmp(sub, "checkpoint", n) == 0)
            which = 3;
        else
            return fail(interp, std::string("bad option \"") + sub +
                                    "\": should be add, checkpoint, file, flush, limit, off, or on");
        if (argc != 2)
            return wrong_args(interp, argv, "");
        switch (which) {
        case 0:
            rc = vcd_dump_on(message);
            break;
        case 1:
            rc = vcd_dump_off(message);
            break;
        case 2:
            vcd_flush();
            break;
        default:
            rc = vcd_dump_all(message);
            break;
        }
    }
    if (rc)
        return fail(interp, message);
    Tcl_ResetResult(interp);
    return TCL_OK;
}
