#include "kernel/commands/command_table.h"

#include <cstring>

#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/time_args.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/commands/type_list.h"

// Shared handlers: cont and tvr_run, GetRadix and tvr_GetRadix,
// SetTAROKQuiet and tvr_SetTAROKQuiet, unknown and tvr_unknown.
kernel_command kernel_commands[] = {
    {"tvr_system", "7.101", tvr_system_cmd, nullptr, REG_TCL_INIT},
    {"tvr_kcmd", "7.101", tvr_kcmd_cmd, nullptr, REG_TCL_INIT},
    {"tvr_stop", "7.101", tvr_stop_cmd, nullptr, REG_TCL_INIT},
    {"tvr_SetCurrentProject", "7.101", tvr_SetCurrentProject_cmd, nullptr, REG_TCL_INIT},
    {"tvr_ClearCurrentProject", "7.101", tvr_ClearCurrentProject_cmd, nullptr, REG_TCL_INIT},
    {"tvr_tarok_break", "7.101", tvr_tarok_break_cmd, nullptr, REG_TCL_INIT},
    {"tarokVersion", "7.101", tarokVersion_cmd, nullptr, REG_TCL_INIT},
    {"tarokId", "7.101", tarokId_cmd, nullptr, REG_TCL_INIT},
    {"tarokDate", "7.101", tarokDate_cmd, nullptr, REG_TCL_INIT},
    {"tarokVersionString", "7.101", tarokVersionString_cmd, nullptr, REG_TCL_INIT},
    {"tvr_unknown", "7.101", tvr_unknown_cmd, nullptr, REG_TCL_INIT},
    {"unknown", "7.101", tvr_unknown_cmd, nullptr, REG_UNKNOWN},
    {"tvr_run", "7.102", tvr_run_cmd, nullptr, REG_TCL_INIT},
    {"cont", "7.102", tvr_run_cmd, nullptr, REG_TCL_INIT},
    {"tvr_continue", "7.102", tvr_continue_cmd, nullptr, REG_TCL_INIT},
    {"tvr_step", "7.102", tvr_step_cmd, nullptr, REG_TCL_INIT},
    {"simtime", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"GetEnvironment", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"SetEnvironment", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_tb", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_find", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_examine", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_describe", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_change", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_quit", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"exit", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"restart", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_where", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"checkpoint", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"restore", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"GetSourceInfo", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"GetSourceMtime", "7.103", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_GetStartupCmd", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_when", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_nowhen", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetPrimaryDesignUnits", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetSecondaryDesignUnits", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetLibrarySourceFiles", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"LoadDesign", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"CloseDesign", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_LoadCompleteMsg", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_RestoreCompleteMsg", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_StartLoadMsg", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_ViewLogfile", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_FindFile", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetNow", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetDelta", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetTarokStopTime", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetUserTimeUnit", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetUserTimeUnit", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetRunLength", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetRunLength", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetIterationLimit", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetIterationLimit", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetSeverityBreakpoint", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetSeverityBreakpoint", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetDefaultForceKind", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetDefaultForceKind", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetIgnoreNoteAssert", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetIgnoreNoteAssert", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetIgnoreWarnAssert", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetIgnoreWarnAssert", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetIgnoreErrorAssert", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetIgnoreErrorAssert", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetIgnoreFailureAssert", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetIgnoreFailureAssert", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetCompressMode", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetCompressMode", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetNumericStdNowarn", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetNumericStdNowarn", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetStdArithNowarn", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetStdArithNowarn", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetDelayFileOpen", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetDelayFileOpen", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetTrace", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetTrace", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetRadix", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_GetRadix", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetRadix", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetDebug", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetDebug", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetResolution", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetResolution", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetDefaultResolution", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetPathSeparator", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetPathSeparator", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetTAROKQuiet", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"SetTAROKQuiet", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_SetTAROKQuiet", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetTopLevelConfig", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetTopLevelPrimary", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetTopLevelSecondary", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetHalbrinINI", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetDefaultINI", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"FindHalbrinINI", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetEnvINI", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"CleanupLibinfo", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"CleanupLibdir", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"TarokArgs", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetErrorCode", "7.104", nullptr, nullptr, REG_TCL_INIT},
    {"GetStdOutFileNm", "7.105", GetStdOutFileNm_cmd, nullptr, REG_TCL_INIT},
    {"SetTAROKClient", "7.106", nullptr, nullptr, REG_TCL_INIT},
    {"GetTAROKClient", "7.106", nullptr, nullptr, REG_TCL_INIT},
    {"DoFeCmdDone", "7.106", nullptr, nullptr, REG_FIRST_REQUEST},
    {"DoFeCmdError", "7.106", nullptr, nullptr, REG_FIRST_REQUEST},
    {"SetForceTranslateTable", "7.107", SetForceTranslateTable_cmd, nullptr, REG_TCL_INIT},
    {"tvr_drivers", "7.108", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_bp", "7.109", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_bd", "7.109", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_enablebp", "7.109", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_disablebp", "7.109", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_MakeRPCServer", "7.116", nullptr, nullptr, REG_LINK},
    {"tvr_MakeRPCClient", "7.116", nullptr, nullptr, REG_LINK},
    {"tvr_RPC", "7.116", nullptr, nullptr, REG_LINK},
    {"tvr_RDO", "7.116", nullptr, nullptr, REG_LINK},
    {"tvr_RDOError", "7.116", nullptr, nullptr, REG_LINK},
    {"tvr_RPCProcessName", "7.116", nullptr, nullptr, REG_LINK},
    {"tvr_RPCClose", "7.116", nullptr, nullptr, REG_LINK},
    {"tvr_RPCDebug", "7.116", nullptr, nullptr, REG_LINK},
    {"Shm", "7.117", nullptr, nullptr, REG_SHM},
    {"tvr_GetColdRestoreCmdFileName", "7.120", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_log", "7.133", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_nolog", "7.133", nullptr, nullptr, REG_TCL_INIT},
    {"GetItemArchiveNumber", "7.134", nullptr, nullptr, REG_TCL_INIT},
    {"GetLogFileName", "7.134", nullptr, nullptr, REG_TCL_INIT},
    {"GetSimFileCheckpoints", "7.134", nullptr, nullptr, REG_TCL_INIT},
    {"GetType", "7.134", GetType_cmd, nullptr, REG_TCL_INIT},
    {"tvr_dumplog", "7.134", nullptr, nullptr, REG_TCL_INIT},
    {"ScanObjStart", "7.146", nullptr, nullptr, REG_TCL_INIT},
    {"ScanObjs", "7.146", nullptr, nullptr, REG_TCL_INIT},
    {"ScanObjByIdx", "7.146", nullptr, nullptr, REG_TCL_INIT},
    {"EstimateScanObjWidth", "7.146", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_show", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"SetCurrentContext", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"ContextDu", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetArchiveNumbers", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetObjArchiveNumbers", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetVariableArchiveNumbers", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetObjTop", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetObjHigher", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetObjectsLower", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetObjValue", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetGroupValues", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetSubelements", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetContextCurrent", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetContextPrefix", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetContextFromPath", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetPathFromContext", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetSortOrder", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetVariablesInProcess", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"FindSigDecl", "7.147", nullptr, nullptr, REG_TCL_INIT},
    {"GetProcessesInContext", "7.148", GetProcessesInContext_cmd, nullptr, REG_TCL_INIT},
    {"GetActiveProcesses", "7.148", GetActiveProcesses_cmd, nullptr, REG_TCL_INIT},
    {"GetProcessState", "7.148", GetProcessState_cmd, nullptr, REG_TCL_INIT},
    {"GetProcessStates", "7.148", GetProcessStates_cmd, nullptr, REG_TCL_INIT},
    {"GetProcessParent", "7.148", GetProcessParent_cmd, nullptr, REG_TCL_INIT},
    {"GetProcessName", "7.148", GetProcessName_cmd, nullptr, REG_TCL_INIT},
    {"GetAnyProcess", "7.148", GetAnyProcess_cmd, nullptr, REG_TCL_INIT},
    {"GetActiveProcessCount", "7.148", GetActiveProcessCount_cmd, nullptr, REG_TCL_INIT},
    {"GetActiveProcessByIdx", "7.148", GetActiveProcessByIdx_cmd, nullptr, REG_TCL_INIT},
    {"tvr_GetActiveProcess", "7.148", tvr_GetActiveProcess_cmd, nullptr, REG_TCL_INIT},
    {"tvr_SetActiveProcess", "7.148", tvr_SetActiveProcess_cmd, nullptr, REG_TCL_INIT},
    {"BeginDataflowProcess", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"BeginDataflowSignalWithObj", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"BeginDataflowSignalWithDObj", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"GetDataflowInputByIdx", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"GetDataflowOutputByIdx", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"GetDataflowNextObject", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"GetDataflowObjLabel", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"GetDataflowObjValue", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"GetDataflowObjFullName", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"GetDataflowProcessID", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"GetDataflowSignalID", "7.149", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_force", "7.151", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_noforce", "7.151", nullptr, nullptr, REG_TCL_INIT},
    {"profile", "7.162", nullptr, nullptr, REG_TCL_INIT},
    {"profile_data", "7.162", nullptr, nullptr, REG_TCL_INIT},
    {"profile_sample_cnt", "7.162", nullptr, nullptr, REG_TCL_INIT},
    {"profile_opt", "7.162", nullptr, nullptr, REG_TCL_INIT},
    {"coverage", "7.164", nullptr, nullptr, REG_TCL_INIT},
    {"coverage_data", "7.164", nullptr, nullptr, REG_TCL_INIT},
    {"coverage_enabled", "7.164", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_write", "7.166", nullptr, nullptr, REG_TCL_INIT},
    {"ScanArgFile", "0.3", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_vcd", "0.5", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_ScheduleDriver", "0.6", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_CreateDriver", "0.6", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_CreateSignal", "0.6", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_CreateRealType", "0.6", nullptr, nullptr, REG_TCL_INIT},
    {"tvr_GetRegionFullName", "0.6", nullptr, nullptr, REG_TCL_INIT},
};
const int kernel_command_count = sizeof kernel_commands / sizeof kernel_commands[0];
static_assert(sizeof kernel_commands / sizeof kernel_commands[0] == 190);

void register_kernel_commands(Tcl_Interp *interp)
{
    for (int i = 0; i < kernel_command_count; i++) {
        const kernel_command &c = kernel_commands[i];
        if (c.registered_by != REG_TCL_INIT)
            continue;
        if (c.proc)
            Tcl_CreateCommand(interp, c.name, c.proc, nullptr, nullptr);
        else if (c.obj_proc)
            Tcl_CreateObjCommand(interp, c.name, c.obj_proc, nullptr, nullptr);
    }
}

kernel_command *kernel_command_find(const char *name)
{
    for (int i = 0; i < kernel_command_count; i++)
        if (strcmp(kernel_commands[i].name, name) == 0)
            return &kernel_commands[i];
    return nullptr;
}

void kernel_command_enable(const char *name, Tcl_CmdProc *proc)
{
    if (kernel_command *c = kernel_command_find(name)) {
        c->proc = proc;
        c->obj_proc = nullptr;
    }
}

void kernel_command_enable_obj(const char *name, Tcl_ObjCmdProc *proc)
{
    if (kernel_command *c = kernel_command_find(name)) {
        c->obj_proc = proc;
        c->proc = nullptr;
    }
}
