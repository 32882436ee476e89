// The shell's process entry.
#include <clocale>
#include <cstring>

#include "platform/program_path.h"
#include "tkgui/palwin/gui_options.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/gui_transcript.h"

int main(int argc, char **argv)
{
    Tcl_SetPanicProc(gui_panic);
    setlocale(LC_ALL, "C");
    // argv[0] becomes the full path of the program file, with forward
    // slashes, so the installation root follows the program.
    static char program[4096];
    if (plat_program_path(program, sizeof program)) {
        for (char *p = program; *p; p++)
            if (*p == '\\')
                *p = '/';
        argv[0] = program;
    }
    // Tcl's subsystems first: the channels are Tcl channels.
    Tcl_FindExecutable(argv[0]);
    gui_create_transcript_channels();
    gui_process_argc = argc;
    gui_process_argv = argv;
    // The exit status is the batch run's own, so callers see failures.
    return gui_main(argc, argv);
}
