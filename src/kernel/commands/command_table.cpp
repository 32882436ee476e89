#include "kernel/commands/command_table.h"

#include <cstring>

#include "kernel/commands/breakpoints.h"
#include "kernel/commands/browse.h"
#include "kernel/commands/dataflow.h"
#include "kernel/commands/drivers.h"
#include "kernel/commands/environment.h"
#include "kernel/commands/examine.h"
#include "kernel/commands/find_command.h"
#include "kernel/commands/force.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/library_browse.h"
#include "kernel/commands/load_messages.h"
#include "kernel/commands/log_commands.h"
#include "kernel/commands/log_values.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/quit_command.h"
#include "kernel/commands/restart_replay.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/scan_objects.h"
#include "kernel/commands/settings.h"
#include "kernel/commands/simtime.h"
#include "kernel/commands/source_queries.h"
#include "kernel/commands/startup_queries.h"
#include "kernel/commands/time_args.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/commands/type_list.h"
#include "kernel/commands/vcd_command.h"
#include "kernel/commands/when_command.h"

// Shared handlers: cont and tvr_run, GetRadix and tvr_GetRadix,
// SetTAROKQuiet and tvr_SetTAROKQuiet, unknown and tvr_unknown.
kernel_command kernel_commands[] = {
    {"tvr_system", CF_INTERPRETER, tvr_system_cmd, nullptr, REG_TCL_INIT},
    {"tvr_kcmd", CF_INTERPRETER, tvr_kcmd_cmd, nullptr, REG_TCL_INIT},
    {"tvr_stop", CF_INTERPRETER, tvr_stop_cmd, nullptr, REG_TCL_INIT},
    {"tvr_SetCurrentProject", CF_INTERPRETER, tvr_SetCurrentProject_cmd, nullptr, REG_TCL_INIT},
    {"tvr_ClearCurrentProject", CF_INTERPRETER, tvr_ClearCurrentProject_cmd, nullptr, REG_TCL_INIT},
    {"tvr_tarok_break", CF_INTERPRETER, tvr_tarok_break_cmd, nullptr, REG_TCL_INIT},
    {"tarokVersion", CF_INTERPRETER, tarokVersion_cmd, nullptr, REG_TCL_INIT},
    {"tarokId", CF_INTERPRETER, tarokId_cmd, nullptr, REG_TCL_INIT},
    {"tarokDate", CF_INTERPRETER, tarokDate_cmd, nullptr, REG_TCL_INIT},
    {"tarokVersionString", CF_INTERPRETER, tarokVersionString_cmd, nullptr, REG_TCL_INIT},
    {"tvr_unknown", CF_INTERPRETER, tvr_unknown_cmd, nullptr, REG_TCL_INIT},
    {"unknown", CF_INTERPRETER, tvr_unknown_cmd, nullptr, REG_UNKNOWN},
    {"tvr_run", CF_RUN_CONTROL, tvr_run_cmd, nullptr, REG_TCL_INIT},
    {"cont", CF_RUN_CONTROL, tvr_run_cmd, nullptr, REG_TCL_INIT},
    {"tvr_continue", CF_RUN_CONTROL, tvr_continue_cmd, nullptr, REG_TCL_INIT},
    {"tvr_step", CF_RUN_CONTROL, tvr_step_cmd, nullptr, REG_TCL_INIT},
    {"simtime", CF_INSPECTION, simtime_cmd, nullptr, REG_TCL_INIT},
    {"GetEnvironment", CF_INSPECTION, GetEnvironment_cmd, nullptr, REG_TCL_INIT},
    {"SetEnvironment", CF_INSPECTION, SetEnvironment_cmd, nullptr, REG_TCL_INIT},
    {"tvr_tb", CF_INSPECTION, tvr_tb_cmd, nullptr, REG_TCL_INIT},
    {"tvr_find", CF_INSPECTION, tvr_find_cmd, nullptr, REG_TCL_INIT},
    {"tvr_examine", CF_INSPECTION, tvr_examine_cmd, nullptr, REG_TCL_INIT},
    {"tvr_describe", CF_INSPECTION, tvr_describe_cmd, nullptr, REG_TCL_INIT},
    {"tvr_change", CF_INSPECTION, tvr_change_cmd, nullptr, REG_TCL_INIT},
    {"tvr_quit", CF_INSPECTION, tvr_quit_cmd, nullptr, REG_TCL_INIT},
    {"exit", CF_INSPECTION, exit_cmd, nullptr, REG_TCL_INIT},
    {"restart", CF_INSPECTION, nullptr, nullptr, REG_TCL_INIT},
    {"tvr_where", CF_INSPECTION, tvr_where_cmd, nullptr, REG_TCL_INIT},
    {"checkpoint", CF_INSPECTION, checkpoint_cmd, nullptr, REG_TCL_INIT},
    {"restore", CF_INSPECTION, restore_cmd, nullptr, REG_TCL_INIT},
    {"GetSourceInfo", CF_INSPECTION, GetSourceInfo_cmd, nullptr, REG_TCL_INIT},
    {"GetSourceMtime", CF_INSPECTION, GetSourceMtime_cmd, nullptr, REG_TCL_INIT},
    {"tvr_GetStartupCmd", CF_SETTINGS, tvr_GetStartupCmd_cmd, nullptr, REG_TCL_INIT},
    {"tvr_when", CF_SETTINGS, tvr_when_cmd, nullptr, REG_TCL_INIT},
    {"tvr_nowhen", CF_SETTINGS, tvr_nowhen_cmd, nullptr, REG_TCL_INIT},
    {"GetPrimaryDesignUnits", CF_SETTINGS, GetPrimaryDesignUnits_cmd, nullptr, REG_TCL_INIT},
    {"GetSecondaryDesignUnits", CF_SETTINGS, GetSecondaryDesignUnits_cmd, nullptr, REG_TCL_INIT},
    {"GetLibrarySourceFiles", CF_SETTINGS, GetLibrarySourceFiles_cmd, nullptr, REG_TCL_INIT},
    {"LoadDesign", CF_SETTINGS, nullptr, nullptr, REG_TCL_INIT},
    {"CloseDesign", CF_SETTINGS, nullptr, nullptr, REG_TCL_INIT},
    {"tvr_LoadCompleteMsg", CF_SETTINGS, tvr_LoadCompleteMsg_cmd, nullptr, REG_TCL_INIT},
    {"tvr_RestoreCompleteMsg", CF_SETTINGS, tvr_RestoreCompleteMsg_cmd, nullptr, REG_TCL_INIT},
    {"tvr_StartLoadMsg", CF_SETTINGS, nullptr, nullptr, REG_TCL_INIT},
    {"tvr_ViewLogfile", CF_SETTINGS, tvr_ViewLogfile_cmd, nullptr, REG_TCL_INIT},
    {"tvr_FindFile", CF_SETTINGS, tvr_FindFile_cmd, nullptr, REG_TCL_INIT},
    {"GetNow", CF_SETTINGS, GetNow_cmd, nullptr, REG_TCL_INIT},
    {"GetDelta", CF_SETTINGS, GetDelta_cmd, nullptr, REG_TCL_INIT},
    {"GetTarokStopTime", CF_SETTINGS, GetTarokStopTime_cmd, nullptr, REG_TCL_INIT},
    {"GetUserTimeUnit", CF_SETTINGS, GetUserTimeUnit_cmd, nullptr, REG_TCL_INIT},
    {"SetUserTimeUnit", CF_SETTINGS, SetUserTimeUnit_cmd, nullptr, REG_TCL_INIT},
    {"GetRunLength", CF_SETTINGS, GetRunLength_cmd, nullptr, REG_TCL_INIT},
    {"SetRunLength", CF_SETTINGS, SetRunLength_cmd, nullptr, REG_TCL_INIT},
    {"GetIterationLimit", CF_SETTINGS, GetIterationLimit_cmd, nullptr, REG_TCL_INIT},
    {"SetIterationLimit", CF_SETTINGS, SetIterationLimit_cmd, nullptr, REG_TCL_INIT},
    {"GetSeverityBreakpoint", CF_SETTINGS, GetSeverityBreakpoint_cmd, nullptr, REG_TCL_INIT},
    {"SetSeverityBreakpoint", CF_SETTINGS, SetSeverityBreakpoint_cmd, nullptr, REG_TCL_INIT},
    {"GetDefaultForceKind", CF_SETTINGS, GetDefaultForceKind_cmd, nullptr, REG_TCL_INIT},
    {"SetDefaultForceKind", CF_SETTINGS, SetDefaultForceKind_cmd, nullptr, REG_TCL_INIT},
    {"GetIgnoreNoteAssert", CF_SETTINGS, GetIgnoreNoteAssert_cmd, nullptr, REG_TCL_INIT},
    {"SetIgnoreNoteAssert", CF_SETTINGS, SetIgnoreNoteAssert_cmd, nullptr, REG_TCL_INIT},
    {"GetIgnoreWarnAssert", CF_SETTINGS, GetIgnoreWarnAssert_cmd, nullptr, REG_TCL_INIT},
    {"SetIgnoreWarnAssert", CF_SETTINGS, SetIgnoreWarnAssert_cmd, nullptr, REG_TCL_INIT},
    {"GetIgnoreErrorAssert", CF_SETTINGS, GetIgnoreErrorAssert_cmd, nullptr, REG_TCL_INIT},
    {"SetIgnoreErrorAssert", CF_SETTINGS, SetIgnoreErrorAssert_cmd, nullptr, REG_TCL_INIT},
    {"GetIgnoreFailureAssert", CF_SETTINGS, GetIgnoreFailureAssert_cmd, nullptr, REG_TCL_INIT},
    {"SetIgnoreFailureAssert", CF_SETTINGS, SetIgnoreFailureAssert_cmd, nullptr, REG_TCL_INIT},
    {"GetCompressMode", CF_SETTINGS, GetCompressMode_cmd, nullptr, REG_TCL_INIT},
    {"SetCompressMode", CF_SETTINGS, SetCompressMode_cmd, nullptr, REG_TCL_INIT},
    {"GetNumericStdNowarn", CF_SETTINGS, GetNumericStdNowarn_cmd, nullptr, REG_TCL_INIT},
    {"SetNumericStdNowarn", CF_SETTINGS, SetNumericStdNowarn_cmd, nullptr, REG_TCL_INIT},
    {"GetStdArithNowarn", CF_SETTINGS, GetStdArithNowarn_cmd, nullptr, REG_TCL_INIT},
    {"SetStdArithNowarn", CF_SETTINGS, SetStdArithNowarn_cmd, nullptr, REG_TCL_INIT},
    {"GetDelayFileOpen", CF_SETTINGS, GetDelayFileOpen_cmd, nullptr, REG_TCL_INIT},
    {"SetDelayFileOpen", CF_SETTINGS, SetDelayFileOpen_cmd, nullptr, REG_TCL_INIT},
    {"GetTrace", CF_SETTINGS, GetTrace_cmd, nullptr, REG_TCL_INIT},
    {"SetTrace", CF_SETTINGS, SetTrace_cmd, nullptr, REG_TCL_INIT},
    {"GetRadix", CF_SETTINGS, GetRadix_cmd, nullptr, REG_TCL_INIT},
    {"tvr_GetRadix", CF_SETTINGS, GetRadix_cmd, nullptr, REG_TCL_INIT},
    {"SetRadix", CF_SETTINGS, SetRadix_cmd, nullptr, REG_TCL_INIT},
    {"GetDebug", CF_SETTINGS, GetDebug_cmd, nullptr, REG_TCL_INIT},
    {"SetDebug", CF_SETTINGS, SetDebug_cmd, nullptr, REG_TCL_INIT},
    {"GetResolution", CF_SETTINGS, GetResolution_cmd, nullptr, REG_TCL_INIT},
    {"SetResolution", CF_SETTINGS, SetResolution_cmd, nullptr, REG_TCL_INIT},
    {"SetDefaultResolution", CF_SETTINGS, SetDefaultResolution_cmd, nullptr, REG_TCL_INIT},
    {"GetPathSeparator", CF_SETTINGS, GetPathSeparator_cmd, nullptr, REG_TCL_INIT},
    {"SetPathSeparator", CF_SETTINGS, SetPathSeparator_cmd, nullptr, REG_TCL_INIT},
    {"GetTAROKQuiet", CF_SETTINGS, GetTAROKQuiet_cmd, nullptr, REG_TCL_INIT},
    {"SetTAROKQuiet", CF_SETTINGS, SetTAROKQuiet_cmd, nullptr, REG_TCL_INIT},
    {"tvr_SetTAROKQuiet", CF_SETTINGS, SetTAROKQuiet_cmd, nullptr, REG_TCL_INIT},
    {"GetTopLevelConfig", CF_SETTINGS, GetTopLevelConfig_cmd, nullptr, REG_TCL_INIT},
    {"GetTopLevelPrimary", CF_SETTINGS, GetTopLevelPrimary_cmd, nullptr, REG_TCL_INIT},
    {"GetTopLevelSecondary", CF_SETTINGS, GetTopLevelSecondary_cmd, nullptr, REG_TCL_INIT},
    {"GetHalbrinINI", CF_SETTINGS, GetHalbrinINI_cmd, nullptr, REG_TCL_INIT},
    {"GetDefaultINI", CF_SETTINGS, GetDefaultINI_cmd, nullptr, REG_TCL_INIT},
    {"FindHalbrinINI", CF_SETTINGS, FindHalbrinINI_cmd, nullptr, REG_TCL_INIT},
    {"GetEnvINI", CF_SETTINGS, GetEnvINI_cmd, nullptr, REG_TCL_INIT},
    {"CleanupLibinfo", CF_SETTINGS, CleanupLibinfo_cmd, nullptr, REG_TCL_INIT},
    {"CleanupLibdir", CF_SETTINGS, CleanupLibdir_cmd, nullptr, REG_TCL_INIT},
    {"TarokArgs", CF_SETTINGS, TarokArgs_cmd, nullptr, REG_TCL_INIT},
    {"GetErrorCode", CF_SETTINGS, GetErrorCode_cmd, nullptr, REG_TCL_INIT},
    {"GetStdOutFileNm", CF_TRANSCRIPT, GetStdOutFileNm_cmd, nullptr, REG_TCL_INIT},
    {"SetTAROKClient", CF_SHELL_MESSAGES, nullptr, nullptr, REG_TCL_INIT},
    {"GetTAROKClient", CF_SHELL_MESSAGES, nullptr, nullptr, REG_TCL_INIT},
    {"DoFeCmdDone", CF_SHELL_MESSAGES, nullptr, nullptr, REG_FIRST_REQUEST},
    {"DoFeCmdError", CF_SHELL_MESSAGES, nullptr, nullptr, REG_FIRST_REQUEST},
    {"SetForceTranslateTable", CF_TIME_ARGUMENTS, SetForceTranslateTable_cmd, nullptr, REG_TCL_INIT},
    {"tvr_drivers", CF_DRIVERS, tvr_drivers_cmd, nullptr, REG_TCL_INIT},
    {"tvr_bp", CF_BREAKPOINTS, tvr_bp_cmd, nullptr, REG_TCL_INIT},
    {"tvr_bd", CF_BREAKPOINTS, tvr_bd_cmd, nullptr, REG_TCL_INIT},
    {"tvr_enablebp", CF_BREAKPOINTS, tvr_enablebp_cmd, nullptr, REG_TCL_INIT},
    {"tvr_disablebp", CF_BREAKPOINTS, tvr_disablebp_cmd, nullptr, REG_TCL_INIT},
    {"tvr_MakeRPCServer", CF_RPC_LINK, nullptr, nullptr, REG_LINK},
    {"tvr_MakeRPCClient", CF_RPC_LINK, nullptr, nullptr, REG_LINK},
    {"tvr_RPC", CF_RPC_LINK, nullptr, nullptr, REG_LINK},
    {"tvr_RDO", CF_RPC_LINK, nullptr, nullptr, REG_LINK},
    {"tvr_RDOError", CF_RPC_LINK, nullptr, nullptr, REG_LINK},
    {"tvr_RPCProcessName", CF_RPC_LINK, nullptr, nullptr, REG_LINK},
    {"tvr_RPCClose", CF_RPC_LINK, nullptr, nullptr, REG_LINK},
    {"tvr_RPCDebug", CF_RPC_LINK, nullptr, nullptr, REG_LINK},
    {"Shm", CF_SHARED_MEMORY, nullptr, nullptr, REG_SHM},
    {"tvr_GetColdRestoreCmdFileName", CF_RESTORE, nullptr, nullptr, REG_TCL_INIT},
    {"tvr_log", CF_LOG_COMMANDS, tvr_log_cmd, nullptr, REG_TCL_INIT},
    {"tvr_nolog", CF_LOG_COMMANDS, tvr_nolog_cmd, nullptr, REG_TCL_INIT},
    {"GetItemArchiveNumber", CF_VALUE_LOGGING, GetItemArchiveNumber_cmd, nullptr, REG_TCL_INIT},
    {"GetLogFileName", CF_VALUE_LOGGING, GetLogFileName_cmd, nullptr, REG_TCL_INIT},
    {"GetSimFileCheckpoints", CF_VALUE_LOGGING, GetSimFileCheckpoints_cmd, nullptr, REG_TCL_INIT},
    {"GetType", CF_VALUE_LOGGING, GetType_cmd, nullptr, REG_TCL_INIT},
    {"tvr_dumplog", CF_VALUE_LOGGING, tvr_dumplog_cmd, nullptr, REG_TCL_INIT},
    {"ScanObjStart", CF_OBJECT_LOOKUP, ScanObjStart_cmd, nullptr, REG_TCL_INIT},
    {"ScanObjs", CF_OBJECT_LOOKUP, ScanObjs_cmd, nullptr, REG_TCL_INIT},
    {"ScanObjByIdx", CF_OBJECT_LOOKUP, ScanObjByIdx_cmd, nullptr, REG_TCL_INIT},
    {"EstimateScanObjWidth", CF_OBJECT_LOOKUP, EstimateScanObjWidth_cmd, nullptr, REG_TCL_INIT},
    {"tvr_show", CF_BROWSING, tvr_show_cmd, nullptr, REG_TCL_INIT},
    {"SetCurrentContext", CF_BROWSING, SetCurrentContext_cmd, nullptr, REG_TCL_INIT},
    {"ContextDu", CF_BROWSING, ContextDu_cmd, nullptr, REG_TCL_INIT},
    {"GetArchiveNumbers", CF_BROWSING, GetArchiveNumbers_cmd, nullptr, REG_TCL_INIT},
    {"GetObjArchiveNumbers", CF_BROWSING, GetObjArchiveNumbers_cmd, nullptr, REG_TCL_INIT},
    {"GetVariableArchiveNumbers", CF_BROWSING, GetVariableArchiveNumbers_cmd, nullptr, REG_TCL_INIT},
    {"GetObjTop", CF_BROWSING, GetObjTop_cmd, nullptr, REG_TCL_INIT},
    {"GetObjHigher", CF_BROWSING, GetObjHigher_cmd, nullptr, REG_TCL_INIT},
    {"GetObjectsLower", CF_BROWSING, GetObjectsLower_cmd, nullptr, REG_TCL_INIT},
    {"GetObjValue", CF_BROWSING, GetObjValue_cmd, nullptr, REG_TCL_INIT},
    {"GetGroupValues", CF_BROWSING, GetGroupValues_cmd, nullptr, REG_TCL_INIT},
    {"GetSubelements", CF_BROWSING, GetSubelements_cmd, nullptr, REG_TCL_INIT},
    {"GetContextCurrent", CF_BROWSING, GetContextCurrent_cmd, nullptr, REG_TCL_INIT},
    {"GetContextPrefix", CF_BROWSING, GetContextPrefix_cmd, nullptr, REG_TCL_INIT},
    {"GetContextFromPath", CF_BROWSING, GetContextFromPath_cmd, nullptr, REG_TCL_INIT},
    {"GetPathFromContext", CF_BROWSING, GetPathFromContext_cmd, nullptr, REG_TCL_INIT},
    {"GetSortOrder", CF_BROWSING, GetSortOrder_cmd, nullptr, REG_TCL_INIT},
    {"GetVariablesInProcess", CF_BROWSING, GetVariablesInProcess_cmd, nullptr, REG_TCL_INIT},
    {"FindSigDecl", CF_BROWSING, FindSigDecl_cmd, nullptr, REG_TCL_INIT},
    {"GetProcessesInContext", CF_PROCESS_QUERIES, GetProcessesInContext_cmd, nullptr, REG_TCL_INIT},
    {"GetActiveProcesses", CF_PROCESS_QUERIES, GetActiveProcesses_cmd, nullptr, REG_TCL_INIT},
    {"GetProcessState", CF_PROCESS_QUERIES, GetProcessState_cmd, nullptr, REG_TCL_INIT},
    {"GetProcessStates", CF_PROCESS_QUERIES, GetProcessStates_cmd, nullptr, REG_TCL_INIT},
    {"GetProcessParent", CF_PROCESS_QUERIES, GetProcessParent_cmd, nullptr, REG_TCL_INIT},
    {"GetProcessName", CF_PROCESS_QUERIES, GetProcessName_cmd, nullptr, REG_TCL_INIT},
    {"GetAnyProcess", CF_PROCESS_QUERIES, GetAnyProcess_cmd, nullptr, REG_TCL_INIT},
    {"GetActiveProcessCount", CF_PROCESS_QUERIES, GetActiveProcessCount_cmd, nullptr, REG_TCL_INIT},
    {"GetActiveProcessByIdx", CF_PROCESS_QUERIES, GetActiveProcessByIdx_cmd, nullptr, REG_TCL_INIT},
    {"tvr_GetActiveProcess", CF_PROCESS_QUERIES, tvr_GetActiveProcess_cmd, nullptr, REG_TCL_INIT},
    {"tvr_SetActiveProcess", CF_PROCESS_QUERIES, tvr_SetActiveProcess_cmd, nullptr, REG_TCL_INIT},
    {"BeginDataflowProcess", CF_DATAFLOW, BeginDataflowProcess_cmd, nullptr, REG_TCL_INIT},
    {"BeginDataflowSignalWithObj", CF_DATAFLOW, BeginDataflowSignalWithObj_cmd, nullptr, REG_TCL_INIT},
    {"BeginDataflowSignalWithDObj", CF_DATAFLOW, BeginDataflowSignalWithDObj_cmd, nullptr, REG_TCL_INIT},
    {"GetDataflowInputByIdx", CF_DATAFLOW, GetDataflowInputByIdx_cmd, nullptr, REG_TCL_INIT},
    {"GetDataflowOutputByIdx", CF_DATAFLOW, GetDataflowOutputByIdx_cmd, nullptr, REG_TCL_INIT},
    {"GetDataflowNextObject", CF_DATAFLOW, GetDataflowNextObject_cmd, nullptr, REG_TCL_INIT},
    {"GetDataflowObjLabel", CF_DATAFLOW, GetDataflowObjLabel_cmd, nullptr, REG_TCL_INIT},
    {"GetDataflowObjValue", CF_DATAFLOW, GetDataflowObjValue_cmd, nullptr, REG_TCL_INIT},
    {"GetDataflowObjFullName", CF_DATAFLOW, GetDataflowObjFullName_cmd, nullptr, REG_TCL_INIT},
    {"GetDataflowProcessID", CF_DATAFLOW, GetDataflowProcessID_cmd, nullptr, REG_TCL_INIT},
    {"GetDataflowSignalID", CF_DATAFLOW, GetDataflowSignalID_cmd, nullptr, REG_TCL_INIT},
    {"tvr_force", CF_FORCE, tvr_force_cmd, nullptr, REG_TCL_INIT},
    {"tvr_noforce", CF_FORCE, tvr_noforce_cmd, nullptr, REG_TCL_INIT},
    {"profile", CF_PROFILER, nullptr, nullptr, REG_TCL_INIT},
    {"profile_data", CF_PROFILER, nullptr, nullptr, REG_TCL_INIT},
    {"profile_sample_cnt", CF_PROFILER, nullptr, nullptr, REG_TCL_INIT},
    {"profile_opt", CF_PROFILER, nullptr, nullptr, REG_TCL_INIT},
    {"coverage", CF_COVERAGE, nullptr, nullptr, REG_TCL_INIT},
    {"coverage_data", CF_COVERAGE, nullptr, nullptr, REG_TCL_INIT},
    {"coverage_enabled", CF_COVERAGE, nullptr, nullptr, REG_TCL_INIT},
    {"tvr_write", CF_REPORTS, nullptr, nullptr, REG_TCL_INIT},
    {"ScanArgFile", CF_STARTUP_SERVICES, nullptr, nullptr, REG_TCL_INIT},
    {"tvr_vcd", CF_VERILOG_SERVICES, tvr_vcd_cmd, nullptr, REG_TCL_INIT},
    {"tvr_ScheduleDriver", CF_FOREIGN_SERVICES, nullptr, nullptr, REG_TCL_INIT},
    {"tvr_CreateDriver", CF_FOREIGN_SERVICES, nullptr, nullptr, REG_TCL_INIT},
    {"tvr_CreateSignal", CF_FOREIGN_SERVICES, nullptr, nullptr, REG_TCL_INIT},
    {"tvr_CreateRealType", CF_FOREIGN_SERVICES, nullptr, nullptr, REG_TCL_INIT},
    {"tvr_GetRegionFullName", CF_FOREIGN_SERVICES, nullptr, nullptr, REG_TCL_INIT},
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
