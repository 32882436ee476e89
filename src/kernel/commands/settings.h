// The run settings the shell reads and changes (each with its get and set
// command), the time and top-level queries and the initialisation-file
// and library-cache queries.
#pragma once
#include <tcl.h>

// Settings kept here: checkpoint compression, the trace, debug and quiet
// words, and the default force kind (0 default, 1 deposit, 2 drive,
// 3 freeze).
extern int checkpoint_compress_setting;
extern int trace_setting;
extern int debug_setting;
extern int tarok_quiet_setting;
extern int default_force_kind;

// A DefaultForceKind word (lowered in a copy): deposit, drive, freeze,
// charged, wired, fixed or default set the kind, 0 returned; an empty text
// changes nothing; another word leaves its message in the interpreter's
// result and returns 1.
int parse_default_force_kind(const char *text);

// The resolution index the loaded design's ticks mean.
int resolution_in_force(void);
// A resolution set while a design was loaded takes effect here, before
// the next load or restart elaborates.
void settings_before_load(void);

// Binds the initialisation reader's force-kind hook.
void settings_bind(void);

int GetIterationLimit_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetIterationLimit_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetSeverityBreakpoint_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetSeverityBreakpoint_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetIgnoreNoteAssert_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetIgnoreNoteAssert_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetIgnoreWarnAssert_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetIgnoreWarnAssert_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetIgnoreErrorAssert_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetIgnoreErrorAssert_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetIgnoreFailureAssert_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetIgnoreFailureAssert_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetCompressMode_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetCompressMode_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetNumericStdNowarn_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetNumericStdNowarn_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetStdArithNowarn_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetStdArithNowarn_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDelayFileOpen_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetDelayFileOpen_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetTrace_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetTrace_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDebug_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetDebug_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetTAROKQuiet_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetTAROKQuiet_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDefaultForceKind_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetDefaultForceKind_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetRadix_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetRadix_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetUserTimeUnit_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetUserTimeUnit_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetRunLength_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetRunLength_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetResolution_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetResolution_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetDefaultResolution_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetPathSeparator_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetPathSeparator_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetNow_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDelta_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetTarokStopTime_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetTopLevelConfig_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetTopLevelPrimary_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetTopLevelSecondary_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetHalbrinINI_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDefaultINI_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int FindHalbrinINI_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetEnvINI_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int CleanupLibinfo_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int CleanupLibdir_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
