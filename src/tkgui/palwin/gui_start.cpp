/*
 * Takes the shell from its command line to the end of a batch run. gui_main works out the
 * installation root, sets up the library directories, reads the mode word, runs the console loop
 * with the application initialisation and then evaluates what tvr_batch_cmd holds. The order
 * matters: TAVREL is set from the program path before the library variables, which are built from
 * it, and both steps come before the loop. The root is shared state: gui_find_config_file searches
 * around it and falls back to TAVREL when no program path has been processed.
 */
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/gui_transcript.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int         gui_mode_word = 0;
int         gui_flag = 0;
char        gui_install_root[4096];
Tcl_Interp *gui_main_interp = nullptr;
Tcl_Interp *gui_user_interp = nullptr;
// Tells a root that was worked out and came to nothing from one not worked out yet; the empty text
// looks the same in both cases.
static bool install_root_known = false;

// A message longer than 1023 characters is cut. _exit runs no exit handlers and flushes no
// streams, hence the explicit flush.
void gui_panic(const char *format, ...)
{
    char message[1024];
    va_list ap;
    va_start(ap, format);
    vsnprintf(message, sizeof message, format, ap);
    va_end(ap);
    fprintf(stderr, "Fatal Error in Wish: %s\n", message);
    fflush(stderr);
    _exit(1);
}

// Directories are refused by type, because the read test alone would accept them.
static bool readable_file(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && access(path.c_str(), R_OK) == 0;
}

// A program started as "/opt/s/bin/prog" gives the root "/opt/s/bin". A bare "prog" is looked up
// along PATH, and the first directory holding a readable file of that name becomes the root; with
// no hit the root stays empty.
void gui_set_install_root(const char *program_path)
{
    const char *last = nullptr;
    for (const char *p = program_path; *p; p++)
        if (*p == '/' || *p == '\\')
            last = p;
    gui_install_root[0] = '\0';
    if (last && last > program_path) {
        snprintf(gui_install_root, sizeof gui_install_root, "%.*s", (int)(last - program_path),
                 program_path);
    } else if (const char *path = getenv("PATH")) {
        const char *name = last ? last + 1 : program_path;
        std::string list = path;
        size_t start = 0;
        // The bound includes the size so that the last entry is read too: for "a:b" start takes 0
        // and 2, then 4 ends the loop.
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos)
                end = list.size();
            std::string dir = list.substr(start, end - start);
            if (!dir.empty() && readable_file(dir + "/" + name)) {
                snprintf(gui_install_root, sizeof gui_install_root, "%s", dir.c_str());
                break;
            }
            start = end + 1;
        }
    }
    install_root_known = true;
    // A TAVREL set by the user wins for whatever reads the environment, while gui_install_root
    // keeps the directory derived from the program.
    if (!getenv("TAVREL"))
        setenv("TAVREL", gui_install_root, 1);
}

int gui_set_library_variables()
{
    if (getenv("TCL_LIBRARY"))
        return 0;
    std::string tcl_dir;
    if (const char *t = getenv("TAVREL_TCL")) {
        tcl_dir = t;
    } else {
        const char *root = getenv("TAVREL");
        tcl_dir = std::string(root ? root : "") + "/../tcl";
        struct stat st;
        if (stat(tcl_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            fputs("Cannot find Tcl library.\n", stderr);
            return 1;
        }
        setenv("TAVREL_TCL", tcl_dir.c_str(), 1);
    }
    // Tcl keeps the library it was built with: a library directory of the
    // suite's own would not match this Tcl's version.
    setenv("TK_LIBRARY", (tcl_dir + "/tk8.0").c_str(), 1);
    setenv("TIX_LIBRARY", (tcl_dir + "/tix4.1").c_str(), 1);
    setenv("TAROK_LIBRARY", (tcl_dir + "/tarok").c_str(), 1);
    return 0;
}

int gui_read_mode_word(int argc, char **argv, int stdin_is_terminal, int *flag_gui, int close_stdin)
{
    // Words act in order, so the last one decides: "-c -gui" ends at 0, "-gui -c" at 1. With piped
    // input "-c" gives 3, and a following "-i" brings that down to 1.
    int mode = stdin_is_terminal ? 0 : GUI_MODE_NO_TERMINAL;
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        if (!strcmp(w, "-closestdin") || !strcmp(w, "-close_stdin")) {
            // Standard input is let go, but descriptor 0 stays taken (by
            // the null device): a file or socket opened later must not
            // become what standard input reads.
            if (close_stdin && !freopen("/dev/null", "r", stdin))
                close(0);
        } else if (!strcmp(w, "-c")) {
            mode |= GUI_MODE_CONSOLE;
        } else if (!strcmp(w, "-i")) {
            mode &= ~GUI_MODE_NO_TERMINAL;
        } else if (!strcmp(w, "-gui")) {
            *flag_gui = 1;
            mode = 0;
        }
    }
    return mode;
}

int gui_find_config_file(const char *name, char *buf, int size, const char *subdir, int *place)
{
    if (!install_root_known) {
        const char *root = getenv("TAVREL");
        snprintf(gui_install_root, sizeof gui_install_root, "%s", root ? root : "");
        install_root_known = true;
    }
    // The environment is asked only while no path is set. The new text comes from Tcl_Alloc
    // because a later replacement releases it with Tcl_Free.
    if ((!gui_ini_path || !*gui_ini_path) && gui_ini_env_name && *gui_ini_env_name) {
        if (const char *value = getenv(gui_ini_env_name)) {
            Tcl_Free(gui_ini_path);
            gui_ini_path = Tcl_Alloc((unsigned)strlen(value) + 1);
            strcpy(gui_ini_path, value);
        }
    }
    std::string root = gui_install_root;
    struct candidate {
        std::string path;
        int code;
    } tries[6];
    // At most six places are tried, in the order they are added. The code names the place and not
    // its rank: 3 is tried after 4 and 5.
    int n = 0;
    if (const char *wd = getenv("GRV_WD"))
        tries[n++] = {std::string(wd) + "/" + name, 1};
    tries[n++] = {name, 2};
    tries[n++] = {root + "/" + name, 4};
    tries[n++] = {root + "/../" + name, 5};
    if (const char *home = getenv("GRV_HOME"))
        tries[n++] = {std::string(home) + "/lib/" + name, 3};
    if (subdir)
        tries[n++] = {root + "/" + subdir + "/" + name, 6};
    for (int i = 0; i < n; i++) {
        // A path that does not fit with its terminating null is passed over instead of being cut,
        // and the search goes on.
        if (readable_file(tries[i].path) && (int)tries[i].path.size() < size) {
            snprintf(buf, (size_t)size, "%s", tries[i].path.c_str());
            *place = tries[i].code;
            return 1;
        }
    }
    snprintf(buf, (size_t)size, "%s", name);
    *place = 0;
    return 0;
}

int gui_main(int argc, char **argv)
{
    Tcl_SetPanicProc(gui_panic);
    gui_set_install_root(argv[0]);
    if (gui_set_library_variables())
        return 1;
    // A terminal, not any character device: input from the null device
    // is not typed by anyone, so it is batch input as a file is.
    gui_mode_word = gui_read_mode_word(argc, argv, isatty(0), &gui_flag, 1);
    if (gui_flag)
        gui_create_transcript_channels();
    if (gui_mode_word == 0) {
        // The windows come with Tk; until they exist only batch mode runs.
        fputs("palwin: GUI mode is not available in this build; use -c\n", stderr);
        return 1;
    }
    int status = gui_console_loop(argc, argv, gui_app_init);
    if (status)
        return status;
    Tcl_Interp *interp = gui_main_interp;
    const char *batch = Tcl_GetVar(interp, "tvr_batch_cmd", TCL_GLOBAL_ONLY);
    if (!batch || !*batch)
        return 0;
    // Holds for "-c" at a terminal only; with piped input the mode is 3 and tcl_interactive is
    // left alone.
    if (gui_mode_word == GUI_MODE_CONSOLE)
        Tcl_SetVar(interp, "tcl_interactive", "1", TCL_GLOBAL_ONLY);
    // Copied because the text belongs to the variable, which the command may change or unset while
    // it runs.
    std::string command = batch;
    int code = Tcl_EvalEx(interp, command.c_str(), -1, TCL_EVAL_GLOBAL);
    if (code == TCL_OK)
        return 0;
    fprintf(stderr, "Error: %s\n", Tcl_GetStringResult(interp));
    if (const char *info = Tcl_GetVar(interp, "errorInfo", TCL_GLOBAL_ONLY))
        fprintf(stderr, "  %s\n", info);
    return code;
}
