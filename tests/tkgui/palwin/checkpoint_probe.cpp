// The shell with a checkpoint probe, for the session tests: the program
// palwin whole, with a package "Probe" built in. Loaded ("load {} Probe")
// into an interpreter of the shell, it
// - takes the kernel's checkpoint notices in the main interpreter: each one
//   goes to the shell's own command first, then the live log's checkpoint
//   list is compared with the kernel's answer to GetSimFileCheckpoints,
//   asked at once, inside the notice;
// - gives the command probe_checkpoints, whose result is a list of pairs:
//   notices (seen), dropping (notices that named a first kept checkpoint),
//   equal (notices after which both lists were the same), kept (the live
//   log's checkpoints now), oldest (the time of the oldest of them),
//   mismatch (the first difference, or "");
// - gives the command probe_library_error number text, which records a
//   log-library error in the shell as the library does.
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "platform/program_path.h"
#include "tkgui/palwin/gui_datasets.h"
#include "tkgui/palwin/gui_live_log.h"
#include "tkgui/palwin/gui_options.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/gui_transcript.h"
#include "tkgui/palwin/kernel_bridge.h"
#include "tkgui/wlf/wlf_internal.h"

namespace {

int notices = 0, dropping = 0, equal = 0;
std::string mismatch;

// The live log's checkpoints, oldest first, each in the kernel's words.
std::vector<std::string> shell_list()
{
    std::vector<std::string> out;
    WlfFile *live = gui_live_dataset();
    WlfCheckpt *oldest = nullptr;
    for (WlfCheckpt *c = live ? live->newest_checkpt : nullptr; c; c = c->older)
        oldest = c;
    for (WlfCheckpt *c = oldest; c; c = c->newer) {
        char text[96];
        snprintf(text, sizeof text, "%u %d %u %d %u %u", c->stream, (int)(int32_t)(c->offset >> 32),
                 (unsigned)(uint32_t)c->offset, (int)(int32_t)(c->time >> 32), (unsigned)(uint32_t)c->time,
                 (unsigned)c->delta);
        out.push_back(text);
        if (c == live->newest_checkpt)
            break;
    }
    return out;
}

std::string joined(const std::vector<std::string> &items)
{
    std::string s;
    for (const std::string &i : items)
        s += "{" + i + "}";
    return s;
}

int probe_notice(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    int status = wlf_CreateSimFileCheckpoint_cmd(nullptr, interp, objc, objv);
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, status);
    notices++;
    if (objc > 1 && strcmp(Tcl_GetString(objv[1]), "0") != 0)
        dropping++;
    std::vector<std::string> shell = shell_list();
    std::vector<std::string> kernel;
    std::string error;
    if (gui_kernel_call(interp, "GetSimFileCheckpoints") != TCL_OK) {
        error = Tcl_GetStringResult(interp);
    } else {
        int n = 0;
        Tcl_Obj **items = nullptr;
        if (Tcl_ListObjGetElements(interp, Tcl_GetObjResult(interp), &n, &items) == TCL_OK)
            for (int i = 0; i < n; i++)
                kernel.push_back(Tcl_GetString(items[i]));
        else
            error = Tcl_GetStringResult(interp);
    }
    if (error.empty() && shell == kernel)
        equal++;
    else if (mismatch.empty())
        mismatch = "notice " + std::to_string(notices) + " (" + Tcl_GetString(objv[1]) + "): shell " +
                   joined(shell) + " kernel " + (error.empty() ? joined(kernel) : "error " + error);
    return Tcl_RestoreInterpState(interp, saved);
}

int probe_checkpoints(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    Tcl_Obj *result = Tcl_NewListObj(0, nullptr);
    auto pair = [&](const char *name, const std::string &value) {
        Tcl_ListObjAppendElement(nullptr, result, Tcl_NewStringObj(name, -1));
        Tcl_ListObjAppendElement(nullptr, result, Tcl_NewStringObj(value.c_str(), -1));
    };
    pair("notices", std::to_string(notices));
    pair("dropping", std::to_string(dropping));
    pair("equal", std::to_string(equal));
    std::vector<std::string> kept = shell_list();
    pair("kept", std::to_string(kept.size()));
    // The time of the oldest kept checkpoint, in the resolution's units.
    unsigned stream = 0, lo = 0, tlo = 0, delta = 0;
    int hi = 0, thi = 0;
    if (!kept.empty())
        sscanf(kept[0].c_str(), "%u %d %u %d %u %u", &stream, &hi, &lo, &thi, &tlo, &delta);
    pair("oldest", std::to_string((int64_t)(((uint64_t)(uint32_t)thi << 32) | tlo)));
    pair("mismatch", mismatch);
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

// probe_library_error number text: a log-library error raised in the
// shell, as the library itself records one.
int probe_library_error(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    int number = 0;
    if (objc != 3 || Tcl_GetIntFromObj(interp, objv[1], &number) != TCL_OK) {
        Tcl_WrongNumArgs(interp, 1, objv, "number text");
        return TCL_ERROR;
    }
    wlfiError(number, "%s", Tcl_GetString(objv[2]));
    Tcl_SetObjResult(interp, Tcl_NewIntObj(wlfErrorNum()));
    return TCL_OK;
}

int probe_init(Tcl_Interp *interp)
{
    static bool taken = false;
    if (!taken && gui_main_interp) {
        Tcl_CreateObjCommand(gui_main_interp, "wlf_CreateSimFileCheckpoint", probe_notice, nullptr, nullptr);
        taken = true;
    }
    Tcl_CreateObjCommand(interp, "probe_checkpoints", probe_checkpoints, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "probe_library_error", probe_library_error, nullptr, nullptr);
    return TCL_OK;
}

}  // namespace

int main(int argc, char **argv)
{
    Tcl_SetPanicProc(gui_panic);
    setlocale(LC_ALL, "C");
    static char program[4096];
    if (plat_program_path(program, sizeof program)) {
        for (char *p = program; *p; p++)
            if (*p == '\\')
                *p = '/';
        argv[0] = program;
    }
    Tcl_FindExecutable(argv[0]);
    Tcl_StaticPackage(nullptr, "Probe", probe_init, probe_init);
    gui_create_transcript_channels();
    gui_process_argc = argc;
    gui_process_argv = argv;
    return gui_main(argc, argv);
}
