/*
 * Answers the shell's source window: a traceback, the file and line where execution stands
 * together with that file's breakpoints, and the modification time recorded for a source line.
 * Every command ends with the same error result while no design is loaded: the traceback tests for
 * a root region, the other two for a current environment. A position is looked for in the given
 * process or the current location first, then in the stop position.
 */
#include "kernel/commands/source_queries.h"

#include <cstdio>
#include <cstring>

#include "kernel/commands/breakpoints.h"
#include "kernel/commands/examine.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/run_control.h"
#include "kernel/core/process.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/srcmap.h"
#include "shared/text/object_id.h"

static int no_design(Tcl_Interp *interp)
{
    Tcl_SetResult(interp, const_cast<char *>("Error:  No Design!"), TCL_STATIC);
    return TCL_ERROR;
}

int tvr_tb_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    if (!root_region)
        return no_design(interp);
    Tcl_DString text;
    Tcl_DStringInit(&text);
    // Without an active process the process stopped inside its code, if
    // any, is the one.
    int failed = process_traceback(active_process_save(), &text);
    Tcl_DStringResult(interp, &text);
    return failed ? TCL_ERROR : TCL_OK;
}

int GetSourceInfo_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (!current_environment)
        return no_design(interp);
    const char *file = nullptr;
    long line = 0;
    int vhdl = 1;
    if (argc > 1) {
        // An id that names no process is not an error: file stays null, vhdl stays 1 and the
        // fallback below supplies the file.
        process_rec *process = static_cast<process_rec *>(IdToPtr(argv[1], 'P'));
        if (process) {
            if (void *pc = process_current_pc(process))
                if (!process_inspect_hooks.code_location(pc, &file, &line))
                    file = nullptr;
            hier_rec *scope = process_region(process);
            vhdl = !scope || !hier_is_verilog_scope(scope);
        }
    } else {
        run_hooks.current_location(&file, &line, &vhdl);
    }
    // The stop position gives a file name without a line, so a line kept from a failed lookup is
    // set back to 0.
    if (!file || !*file) {
        file = stop_position_file_name();
        line = 0;
    }
    Tcl_DString record;
    Tcl_DStringInit(&record);
    // The record has a fixed place for each element, so a missing file is written as an empty
    // element; without it the line would move to the front.
    if (file && *file)
        Tcl_DStringAppendElement(&record, file);
    else
        Tcl_DStringAppend(&record, "{}", 2);
    char number[32];
    snprintf(number, sizeof number, "%ld", line);
    Tcl_DStringAppendElement(&record, number);
    Tcl_DStringAppendElement(&record, vhdl ? "1" : "0");
    // The lines of the breakpoints of this file (its name compared exactly).
    Tcl_DStringStartSublist(&record);
    for (bp_rec *r = bp_list; r; r = r->next)
        if (file && r->file && strcmp(r->file, file) == 0) {
            snprintf(number, sizeof number, "%d", (int)r->line);
            Tcl_DStringAppendElement(&record, number);
        }
    Tcl_DStringEndSublist(&record);
    Tcl_DStringResult(interp, &record);
    return TCL_OK;
}

int GetSourceMtime_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 3) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("wrong # args: should be \"%s file line\"", argv[0]));
        return TCL_ERROR;
    }
    if (!current_environment)
        return no_design(interp);
    int line = 0;
    if (Tcl_GetInt(interp, argv[2], &line) != TCL_OK)
        return TCL_ERROR;
    const char *mtime = srcmap_source_mtime(argv[1], line);
    Tcl_SetResult(interp, const_cast<char *>(mtime ? mtime : ""), TCL_VOLATILE);
    return TCL_OK;
}
