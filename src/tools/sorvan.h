// sorvan: the launcher. It may show the start-up menu (run the simulator,
// open the tutorial or the user's guide), then shows a splash while it
// starts the kernel with -gui and waits for the shell's window, and ends;
// the kernel goes on alone.
#pragma once
#include "platform/dialog_layer.h"

#include <string>

// "Sorvan " "ULVA " "5.4e".
extern const char *const SORVAN_TITLE;
// The registry key of the launcher's settings and the value of the menu's
// check box.
extern const char *const SORVAN_KEY;          // Software\Tavrel Incorporated\Sorvan ULVA 5.4e
extern const char *const SORVAN_SECTION;      // Startup Section
extern const char *const SORVAN_SHOW_VALUE;   // Show Startup Dialog
// The PDF reader's command: the default value of this key of the classes
// root.
extern const char *const SORVAN_READER_KEY;
// The class of the shell's top-level windows.
extern const char *const SORVAN_SHELL_CLASS;

int sorvan_main(int argc, char **argv);

// The kernel's one-string command line as the launcher composed it: the
// program in double quotes, " -gui ", then each argument after one blank.
std::string sorvan_command_line(const char *program, int argc, char *const argv[]);
// The program to start: DEBUG_TAROK_EXE when set and not empty, else
// "tarok" in the launcher's own folder. 0 when it does not fit.
int sorvan_kernel_path(const char *self, const char *debug_exe, char *buf, int size);
// The manuals' folder: the launcher's path cut after its last separator
// and after the one before, followed by "docs". 0 when the path has not
// two separators or the result does not fit.
int sorvan_docs_dir(const char *self, char *buf, int size);

// The menu's bands between the bottom of the version text and the top of
// the check box: band i (1 to 5) in window coordinates.
dlg_rect sorvan_band(dlg_rect version_text, dlg_rect check_box, int i);
// The band (1 to 4) under a point of the hot area, 0 outside it.
int sorvan_band_at(dlg_rect version_text, dlg_rect check_box, int x, int y);

// "Show Startup Dialog" (1 when unset), and writing it.
int  sorvan_read_show_startup();
void sorvan_write_show_startup(int value);
