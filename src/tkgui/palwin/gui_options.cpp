/*
 * Turns the process's command line into Tcl variables that scripts can read. gui_parse_options
 * builds a table whose rows point at its own local variables, parse_table fills those through the
 * pointers, and the log, port and pipe values are then written as globals. The variables are set
 * only after the whole line has parsed, so a bad option leaves an error message in the interpreter
 * and none of them changed.
 */
#include "tkgui/palwin/gui_options.h"

#include <cstring>
#include <string>

int    gui_process_argc = 0;
char **gui_process_argv = nullptr;

// One option of the shell's table: a text option stores its value, a
// flag option stores 1.
struct gui_option {
    const char  *key;
    bool         takes_value;
    // A row sets exactly one of value and flag, in step with takes_value; parse_table writes
    // through it without a null check.
    const char **value;
    int         *flag;
    const char  *help;
};

// Parses argv[1..] the way Tk's argument parser does: an option word may
// be shortened to any unique prefix, an exact word always wins, unknown
// words stay for the scripts, "-help" lists the table.
static int parse_table(Tcl_Interp *interp, int argc, char **argv, const gui_option *table, int count)
{
    for (int i = 1; i < argc; i++) {
        const char *word = argv[i];
        size_t length = strlen(word);
        if (word[0] != '-' || length < 2)
            continue;
        const gui_option *match = nullptr;
        bool ambiguous = false;
        for (int k = 0; k < count; k++) {
            const gui_option &o = table[k];
            if (strncmp(o.key, word, length) != 0)
                continue;
            // The compare above covered length characters, so key[length] is still inside the key
            // or its end. A zero there means an exact match, which cancels an ambiguity found
            // earlier. With the shell's table "-p" fits both -port and -pipe and is refused, while
            // "-po" is -port.
            if (o.key[length] == '\0') {
                match = &o;
                ambiguous = false;
                break;
            }
            if (match)
                ambiguous = true;
            match = &o;
        }
        // Reached only when no table key fits, as with "-h". The listing travels as an error
        // result, so the caller stops just as it would for a bad option.
        if (!match && !strncmp("-help", word, length)) {
            // The keys and their texts in two columns, the generic -help last.
            size_t width = 5;
            for (int k = 0; k < count; k++)
                width = strlen(table[k].key) > width ? strlen(table[k].key) : width;
            auto line = [width](std::string *text, const char *key, const char *help) {
                *text += std::string("\n ") + key + ":" + std::string(width + 1 - strlen(key), ' ') + help;
            };
            std::string text = "Command-specific options:";
            for (int k = 0; k < count; k++)
                line(&text, table[k].key, table[k].help);
            text += "\nGeneric options for all commands:";
            line(&text, "-help", "Print summary of command-line options and abort");
            Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
            return TCL_ERROR;
        }
        if (ambiguous) {
            Tcl_SetObjResult(interp, Tcl_ObjPrintf("ambiguous option \"%s\"", word));
            return TCL_ERROR;
        }
        // An unknown word is passed over alone; the word after it is examined in its own right.
        if (!match)
            continue;
        if (match->takes_value) {
            // The next word is taken whatever it looks like, even with a leading dash; a repeated
            // option keeps its last value.
            if (i + 1 >= argc) {
                Tcl_SetObjResult(interp, Tcl_ObjPrintf("\"%s\" option requires an additional argument", word));
                return TCL_ERROR;
            }
            *match->value = argv[++i];
        } else {
            *match->flag = 1;
        }
    }
    return TCL_OK;
}

int gui_parse_options(Tcl_Interp *interp, int argc, char **argv)
{
    const char *geometry = nullptr, *display = nullptr, *name = nullptr, *file = nullptr;
    const char *port = nullptr, *pipe = nullptr, *log = nullptr;
    int sync = 0, background = 0;
    const gui_option table[] = {
        {"-geometry", true, &geometry, nullptr, "Initial geometry for window"},
        {"-display", true, &display, nullptr, "Display to use"},
        {"-name", true, &name, nullptr, "Name to use for application"},
        {"-sync", false, nullptr, &sync, "Use synchronous mode for display server"},
        {"-file", true, &file, nullptr, "File from which to read commands"},
        {"-port", true, &port, nullptr, "Server port ID"},
        {"-pipe", true, &pipe, nullptr, "Server port ID"},
        {"-bg", false, nullptr, &background, "Process background events"},
        {"-l", true, &log, nullptr, "Write simulation log to file"},
    };
    if (argc <= 0 || !argv)
        return TCL_OK;
    if (parse_table(interp, argc, argv, table, (int)(sizeof table / sizeof table[0])) != TCL_OK)
        return TCL_ERROR;
    if (log)
        Tcl_SetVar(interp, "logfile", log, TCL_GLOBAL_ONLY);
    if (port)
        Tcl_SetVar(interp, "TarokPort", port, TCL_GLOBAL_ONLY);
    if (pipe)
        Tcl_SetVar(interp, "TarokPipe", pipe, TCL_GLOBAL_ONLY);
    return TCL_OK;
}
