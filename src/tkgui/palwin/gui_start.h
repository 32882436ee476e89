// Start-up of the shell: the installation root, the Tcl library
// variables, the mode word, the two interpreters and everything the
// application initialisation registers in them.
#pragma once
#include <tcl.h>

// Mode word: 2 = standard input is not a terminal, 1 = "-c" was given; 0
// is GUI mode, any other value batch mode.
enum { GUI_MODE_NO_TERMINAL = 2, GUI_MODE_CONSOLE = 1 };

extern int         gui_mode_word;
extern int         gui_flag;            // "-gui" was on the command line
extern char        gui_install_root[4096];
extern Tcl_Interp *gui_main_interp;
extern Tcl_Interp *gui_user_interp;
// Linked variables of the main interpreter (Tcl-allocated texts).
extern char *gui_ini_env_name;          // tarokPriv(IniEnvName)
extern char *gui_default_ini_name;      // tarokPriv(DefaultIniName)
extern char *gui_ini_path;              // tarokPriv(ini)
extern int   gui_tarok_quit;            // tarokQuit
// Raised by Ctrl-C for the list window's scan.
extern volatile int gui_scan_interrupt;

// The process entry's work after the command line is split.
int gui_main(int argc, char **argv);
// Application initialisation of the main interpreter.
int gui_app_init(Tcl_Interp *interp);
// Tcl's panic procedure: the message on standard error, exit status 1.
[[noreturn]] void gui_panic(const char *format, ...);
void gui_set_install_root(const char *program_path);
// Exports TAVREL_TCL and the Tk/Tix/kernel library variables when
// TCL_LIBRARY is unset. 0, or 1 after "Cannot find Tcl library.".
int gui_set_library_variables();
// Computes the mode word from argv[1..] and whether standard input is a
// terminal; sets *flag_gui when "-gui" is seen. Closes standard
// input for "-closestdin" or the kernel's "-close_stdin" only when
// close_stdin is nonzero.
int gui_read_mode_word(int argc, char **argv, int stdin_is_terminal, int *flag_gui, int close_stdin);
// Searches the usual places for a configuration file; 1 when found with
// its path in buf and its place code in *place, else 0 with name in buf.
int gui_find_config_file(const char *name, char *buf, int size, const char *subdir, int *place);
// The batch-mode read-eval loop; returns 0 at the end of input, 1 when
// the script file failed.
int gui_console_loop(int argc, char **argv, Tcl_AppInitProc *app_init);
