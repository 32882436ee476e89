/*
 * tvr.h: the kernel's foreign language interface for user C code.
 *
 * User code is built as a shared object against this header alone
 * (gcc -m32 -fPIC -shared) and binds to the kernel when it is loaded.
 * Every handle is the address of a kernel record and stays valid as long
 * as that record lives (until a restart rebuilds the design).
 *
 * Ownership: strings documented as "kernel's" must not be freed; strings
 * and arrays documented as "fresh" are freed by the caller with
 * tvr_TarokFree; lists and blocks from tvr_Malloc are freed with tvr_Free.
 */
#ifndef TVR_H
#define TVR_H

#include <stdarg.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opaque handles. */
typedef struct tvrRegion_      *tvrRegionIdT;
typedef struct tvrProcess_     *tvrProcessIdT;
typedef struct tvrSignal_      *tvrSignalIdT;
typedef struct tvrDriver_      *tvrDriverIdT;
typedef struct tvrVariable_    *tvrVariableIdT;
typedef struct tvrType_        *tvrTypeIdT;
typedef struct tvrComponent_   *tvrComponentIdT;
typedef void (*tvrVoidFuncPtrT)(void *param);

/* A 64-bit time in resolution ticks: low word first, then the signed
 * high word. */
typedef struct tvrTime64T_ {
    unsigned int lo;
    int          hi;
} tvrTime64T;

#define TVR_TIME64_ASGN(t, h, l) ((t).hi = (h), (t).lo = (l))
#define TVR_TIME64_HI(t) ((t).hi)
#define TVR_TIME64_LO(t) ((t).lo)

/* One node of a generic or port list (32 bytes). */
typedef struct tvrInterfaceListT_ {
    char        *name;       /* offset 0 */
    tvrTypeIdT   type;       /* offset 4 */
    int          port_mode;  /* offset 8: a port's mode, 0 for generics */
    int          reserved;   /* offset 12 */
    union {                  /* offset 16 */
        int           generic_value;        /* other scalar kinds */
        double        generic_value_real;   /* real generics */
        tvrTime64T    generic_value_time;   /* time generics */
        void         *generic_array_value;  /* array generics: the data */
        tvrSignalIdT  port;                 /* ports */
    } u;
    struct tvrInterfaceListT_ *nxt;          /* offset 24 */
    int          tail_;                      /* offset 28, 0 */
} tvrInterfaceListT;

#ifdef __cplusplus
static_assert(sizeof(tvrInterfaceListT) == 32, "32-byte interface node");
static_assert(offsetof(tvrInterfaceListT, name) == 0, "name at 0");
static_assert(offsetof(tvrInterfaceListT, type) == 4, "type at 4");
static_assert(offsetof(tvrInterfaceListT, port_mode) == 8, "mode at 8");
static_assert(offsetof(tvrInterfaceListT, reserved) == 12, "reserved at 12");
static_assert(offsetof(tvrInterfaceListT, u) == 16, "value at 16");
static_assert(offsetof(tvrInterfaceListT, nxt) == 24, "next at 24");
static_assert(sizeof(tvrTime64T) == 8 && offsetof(tvrTime64T, hi) == 4, "low word first");
#else
_Static_assert(sizeof(tvrInterfaceListT) == 32, "32-byte interface node");
_Static_assert(offsetof(tvrInterfaceListT, name) == 0, "name at 0");
_Static_assert(offsetof(tvrInterfaceListT, type) == 4, "type at 4");
_Static_assert(offsetof(tvrInterfaceListT, port_mode) == 8, "mode at 8");
_Static_assert(offsetof(tvrInterfaceListT, reserved) == 12, "reserved at 12");
_Static_assert(offsetof(tvrInterfaceListT, u) == 16, "value at 16");
_Static_assert(offsetof(tvrInterfaceListT, nxt) == 24, "next at 24");
_Static_assert(sizeof(tvrTime64T) == 8 && offsetof(tvrTime64T, hi) == 4, "low word first");
#endif

/* Region kinds (tvr_GetRegionKind). */
#define accRoot          1000
#define accArchitecture  1010
#define accBlock         1020
#define accGenerate      1030
#define accPackage       1040
#define accConfiguration 1050
#define accForeign       1090
#define accShadow        1091
#define accModule        20

/* Port modes of an interface node. */
typedef enum tvrPortModeT_ {
    TVR_INTERNAL = 0,
    TVR_DIR_IN = 1,
    TVR_DIR_OUT = 2,
    TVR_DIR_INOUT = 3
} tvrPortModeT;

/* Sensitivity modes of tvr_Sensitize. */
#define TVR_ACTIVE 0   /* every transaction */
#define TVR_EVENT  1   /* value changes */

/* Delay modes of tvr_ScheduleDriver (any mode but 1 is inertial). */
#define TVR_INERTIAL  0
#define TVR_TRANSPORT 1

/* Type kinds (tvr_GetTypeKind). */
typedef enum tvrTypeKindT_ {
    TVR_TYPE_SCALAR = 0,        /* integer types */
    TVR_TYPE_ARRAY = 1,
    TVR_TYPE_RECORD = 2,
    TVR_TYPE_ENUM = 3,
    TVR_TYPE_INTEGER = 4,
    TVR_TYPE_PHYSICAL = 5,
    TVR_TYPE_REAL = 6,
    TVR_TYPE_ACCESS = 7,
    TVR_TYPE_FILE = 8,
    TVR_TYPE_TIME = 9,
    TVR_TYPE_VL_REG = 10,
    TVR_TYPE_VL_NET = 11,
    TVR_TYPE_VL_REG_SIGNED = 12,
    TVR_TYPE_VL_MEMELEM = 13,
    TVR_TYPE_VL_MEMELEM_SIGNED = 14,
    TVR_TYPE_VL_REAL = 15,
    TVR_TYPE_VL_ATOMIC_NET = 16
} tvrTypeKindT;

/* One unit of a physical type (tvr_GetPhysicalData; free each node with
 * tvr_Free). */
typedef struct tvrPhysicalUnitT_ {
    struct tvrPhysicalUnitT_ *next;   /* offset 0 */
    char *name;                       /* offset 4, kernel's */
    int   position;                   /* offset 8: the unit in base units */
} tvrPhysicalUnitT;
#ifdef __cplusplus
static_assert(sizeof(tvrPhysicalUnitT) == 12 && offsetof(tvrPhysicalUnitT, position) == 8, "12-byte unit node");
#else
_Static_assert(sizeof(tvrPhysicalUnitT) == 12 && offsetof(tvrPhysicalUnitT, position) == 8, "12-byte unit node");
#endif

/* Values given to tvr_SetSignalValue, tvr_SetInputValue,
 * tvr_ScheduleDriver and tvr_SetVarValue travel in a long: scalars of
 * enumeration, integer and physical types by value; arrays, reals and
 * times as a pointer to the data (cast to long). */

/* ---- Binding, initialisation, foreign objects ----------------------- */
/* Elaborates a foreign object ("init file [; params]") in the current
 * region. */
void tvr_LoadForeign(char *attribute);
/* Keeps the library loaded last across restarts. */
void tvr_KeepLoaded(void);
int  tvr_IsColdRestore(void);
int  tvr_IsRestore(void);
/* 1 before any restart and outside a restore. */
int  tvr_IsFirstInit(void);

/* ---- Regions -------------------------------------------------------- */
tvrRegionIdT tvr_CreateRegion(tvrRegionIdT parent, char *name);
/* Host elaboration only (exported by name, not through the table). */
tvrRegionIdT tvr_LoadRegion(char *library, char *primary, char *secondary, tvrRegionIdT parent, char *name);
void         tvr_SetGenerics(int count, char **assignments);
tvrRegionIdT tvr_GetCallingRegion(void);
tvrRegionIdT tvr_GetCurrentRegion(void);
tvrRegionIdT tvr_GetTopRegion(void);
tvrRegionIdT tvr_FirstLowerRegion(tvrRegionIdT region);
tvrRegionIdT tvr_NextRegion(tvrRegionIdT region);
tvrRegionIdT tvr_HigherRegion(tvrRegionIdT region);
tvrRegionIdT tvr_FindRegion(char *path);
tvrRegionIdT tvr_ScanRegion(char **path);
int          tvr_GetRegionKind(tvrRegionIdT region);
char        *tvr_GetRegionName(tvrRegionIdT region);        /* kernel's */
char        *tvr_GetRegionFullName(tvrRegionIdT region);    /* fresh */
char        *tvr_GetRegionSourceName(tvrRegionIdT region);  /* kernel's */
char        *tvr_GetLibraryName(tvrRegionIdT region);       /* kernel's */
char        *tvr_GetPrimaryName(tvrRegionIdT region);       /* kernel's */
char        *tvr_GetSecondaryName(tvrRegionIdT region);     /* kernel's */
void         tvr_ChangeRegionName(tvrRegionIdT region, char *name);
/* A fresh list; free each node with tvr_Free. */
tvrInterfaceListT *tvr_GetGenericList(tvrRegionIdT region);

/* ---- Processes ------------------------------------------------------ */
tvrProcessIdT tvr_CreateProcess(char *name, tvrVoidFuncPtrT func, void *param);
tvrProcessIdT tvr_CreateProcessWithPriority(char *name, tvrVoidFuncPtrT func, void *param, int priority);
void          tvr_RestoreProcess(tvrProcessIdT process, char *name, tvrVoidFuncPtrT func, void *param);
tvrProcessIdT tvr_FirstProcess(tvrRegionIdT region);
tvrProcessIdT tvr_NextProcess(void);
char         *tvr_GetProcessName(tvrProcessIdT process);    /* kernel's */
void          tvr_Sensitize(tvrProcessIdT process, tvrSignalIdT signal, int mode);
void          tvr_Desensitize(tvrProcessIdT process);
void          tvr_ScheduleWakeup(tvrProcessIdT process, int delay);

/* ---- Time, host elaboration ----------------------------------------- */
int        tvr_Now(void);
int        tvr_NowUpper(void);
int        tvr_Delta(void);
/* 1 on success. */
int        tvr_BeginElab(void);
int        tvr_EndElab(void);
/* Obsolete: warns, then loads the unit as a component. */
tvrComponentIdT tvr_LoadComponent(char *library, char *primary, char *secondary, char *resolution);
void       tvr_ShutDown(void);

/* ---- Messages and memory -------------------------------------------- */
void  tvr_PrintMessage(char *message);
void  tvr_PrintFormatted(char *format, ...);
void  tvr_TarokFree(void *block);
void *tvr_Malloc(unsigned long size);
void  tvr_Free(void *block);
void *tvr_Realloc(void *block, unsigned long size);

/* ---- Signals and ports ---------------------------------------------- */
tvrSignalIdT  tvr_CreateSignal(char *name, tvrRegionIdT region, tvrTypeIdT type);
tvrSignalIdT  tvr_FirstSignal(tvrRegionIdT region);
tvrSignalIdT  tvr_NextSignal(void);
tvrSignalIdT  tvr_FindSignal(char *name);
char         *tvr_GetSignalName(tvrSignalIdT signal);                 /* kernel's */
char         *tvr_GetSignalNameIndirect(tvrSignalIdT signal, char *buffer, int length);
tvrRegionIdT  tvr_GetSignalRegion(tvrSignalIdT signal);
int           tvr_GetSignalMode(tvrSignalIdT signal);
tvrTypeIdT    tvr_GetSignalType(tvrSignalIdT signal);
/* A null buffer gives a fresh array (tvr_TarokFree). */
tvrSignalIdT *tvr_GetSignalSubelements(tvrSignalIdT signal, tvrSignalIdT *buffer);
tvrSignalIdT  tvr_GetParentSignal(tvrSignalIdT signal);
char         *tvr_SignalImage(tvrSignalIdT signal);                   /* kernel's */
long          tvr_GetSignalValue(tvrSignalIdT signal);
/* A null buffer gives a fresh block (tvr_TarokFree). */
void         *tvr_GetArraySignalValue(tvrSignalIdT signal, void *buffer);
long          tvr_GetDrivingValue(tvrSignalIdT signal);
void          tvr_SetSignalValue(tvrSignalIdT signal, long value);
void          tvr_SetInputValue(tvrSignalIdT signal, long value);
int           tvr_ForceSignal(tvrSignalIdT signal, char *value, long delay, int force_type, long cancel_period,
                              long repeat_period);
int           tvr_ReleaseSignal(tvrSignalIdT signal);
tvrSignalIdT  tvr_FindPort(tvrInterfaceListT *ports, char *name);
void          tvr_PortIsConnected(tvrSignalIdT signal);
void          tvr_AddIOActiveCB(tvrSignalIdT signal, tvrVoidFuncPtrT func, void *param);
void          tvr_ConnectVerilogPort(void *verilog_port, tvrSignalIdT signal);
/* Null-terminated fresh arrays (tvr_TarokFree). */
tvrSignalIdT *tvr_GetDrivingPorts(tvrSignalIdT signal);
tvrSignalIdT *tvr_GetReadingPorts(tvrSignalIdT signal);
tvrSignalIdT *tvr_GetDrivingSignals(char *path);
char         *tvr_GetDriverValues(tvrSignalIdT signal, unsigned int *count);   /* fresh */
char        **tvr_GetDriverNames(tvrSignalIdT signal, unsigned int *count);    /* fresh */
long          tvr_GetDrivenValue(tvrSignalIdT signal);

/* ---- Drivers -------------------------------------------------------- */
tvrDriverIdT  tvr_CreateDriver(tvrSignalIdT signal);
tvrDriverIdT  tvr_FindDriver(tvrSignalIdT signal);
/* A null buffer gives a fresh array (tvr_TarokFree). */
tvrDriverIdT *tvr_GetDriverSubelements(tvrDriverIdT driver, tvrDriverIdT *buffer);
void          tvr_ScheduleDriver(tvrDriverIdT driver, long value, long delay, int mode);
void          tvr_SetDriverOwner(tvrDriverIdT driver, tvrProcessIdT process);

/* ---- Variables, types and value text -------------------------------- */
tvrVariableIdT  tvr_FindVar(char *name);
tvrVariableIdT  tvr_FirstVar(tvrProcessIdT process);
tvrVariableIdT  tvr_NextVar(void);
char           *tvr_GetVarName(tvrVariableIdT variable);              /* kernel's */
long            tvr_GetVarValue(tvrVariableIdT variable);
void           *tvr_GetArrayVarValue(tvrVariableIdT variable, void *buffer);
void           *tvr_GetVarAddr(char *name);
tvrVariableIdT *tvr_GetVarSubelements(tvrVariableIdT variable, tvrVariableIdT *buffer);
tvrTypeIdT      tvr_GetVarType(tvrVariableIdT variable);
char           *tvr_GetVarImage(char *name);                          /* kernel's */
char           *tvr_GetVarImageById(tvrVariableIdT variable);         /* kernel's */
char           *tvr_Image1(tvrVariableIdT variable);                  /* kernel's */
void            tvr_SetVarValue(tvrVariableIdT variable, long value);
int             tvr_GetTypeKind(tvrTypeIdT type);
int             tvr_TickLength(tvrTypeIdT type);
int             tvr_TickLeft(tvrTypeIdT type);
int             tvr_TickRight(tvrTypeIdT type);
int             tvr_TickHigh(tvrTypeIdT type);
int             tvr_TickLow(tvrTypeIdT type);
int             tvr_TickDir(tvrTypeIdT type);
tvrTypeIdT      tvr_GetArrayElementType(tvrTypeIdT type);
tvrTypeIdT      tvr_ElementType(tvrTypeIdT type);
char          **tvr_GetEnumValues(tvrTypeIdT type);                   /* kernel's */
tvrPhysicalUnitT *tvr_GetPhysicalData(tvrTypeIdT type);    /* nodes: tvr_Free */
tvrTypeIdT      tvr_CreateScalarType(int left, int right);
tvrTypeIdT      tvr_CreateRealType(void);
tvrTypeIdT      tvr_CreateEnumType(int size, int count, char **literals);
tvrTypeIdT      tvr_CreateArrayType(int left, int right, tvrTypeIdT element);
char           *tvr_Image(void *value, tvrTypeIdT type);              /* kernel's */
int             tvr_ScanValue(void *destination, tvrTypeIdT type, char *text);

/* ---- Time and run control ------------------------------------------- */
/* A null pointer gives a fresh 8-byte block (tvr_TarokFree). */
tvrTime64T *tvr_NowIndirect(tvrTime64T *time);
int         tvr_GetNextEventTime(tvrTime64T *time);
int         tvr_GetNextNextEventTime(tvrTime64T *time);
void        tvr_GetRunStopTime(tvrTime64T *time);
int         tvr_GetResolutionLimit(void);
char       *tvr_Resolution(void);                                     /* kernel's */
void        tvr_SetResolution(char *resolution);
void        tvr_RunPrepare(void);
int         tvr_Run(tvrTime64T *end);
int         tvr_RunUntil(tvrTime64T *time);
int         tvr_RunAll(void);
int         tvr_Step(int a, int b);
void        tvr_RunComplete(void);
int         tvr_ParseTarokArgs(int argc, char **argv);
void        tvr_Initialize(void);
tvrComponentIdT tvr_SetComponent(tvrComponentIdT component);
/* 64-bit time results are one long long, returned in EDX:EAX (high word
 * in EDX), as the C compiler returns them. */
long long   tvr_EvalComponent(void);
long long   tvr_SetNowDouble(double time);

/* ---- Checkpoints (inside save and restore callbacks) ---------------- */
void  tvr_SaveChar(int value);
void  tvr_SaveShort(int value);
void  tvr_SaveLong(long value);
void  tvr_SaveString(char *text);
void  tvr_SaveBlock(char *address, int length);
int   tvr_RestoreChar(void);
int   tvr_RestoreShort(void);
long  tvr_RestoreLong(void);
char *tvr_RestoreString(void);
void  tvr_RestoreBlock(char *address);
char *tvr_GetCheckpointFilename(void);                                /* kernel's */
char *tvr_GetProductVersion(void);                                    /* kernel's */

/* ---- Callbacks ------------------------------------------------------ */
void tvr_AddRestartCB(tvrVoidFuncPtrT func, void *param);
void tvr_AddRestoreDoneCB(tvrVoidFuncPtrT func, void *param);
void tvr_AddLoadDoneCB(tvrVoidFuncPtrT func, void *param);
void tvr_AddQuitCB(tvrVoidFuncPtrT func, void *param);
void tvr_AddSimStatusCB(void (*func)(void *param, int running), void *param);
void tvr_AddEnvCB(void (*func)(void *param, void *region), void *param);
void tvr_AddSaveCB(tvrVoidFuncPtrT func, void *param);
void tvr_AddRestoreCB(tvrVoidFuncPtrT func, void *param);
void tvr_RemoveRestartCB(tvrVoidFuncPtrT func, void *param);
void tvr_RemoveRestoreDoneCB(tvrVoidFuncPtrT func, void *param);
void tvr_RemoveLoadDoneCB(tvrVoidFuncPtrT func, void *param);
void tvr_RemoveQuitCB(tvrVoidFuncPtrT func, void *param);
void tvr_RemoveSimStatusCB(void (*func)(void *param, int running), void *param);
void tvr_RemoveEnvCB(void (*func)(void *param, void *region), void *param);
void tvr_RemoveSaveCB(tvrVoidFuncPtrT func, void *param);
void tvr_RemoveRestoreCB(tvrVoidFuncPtrT func, void *param);
void tvr_AddInputReadyCB(int fd, tvrVoidFuncPtrT func, void *param);
void tvr_AddOutputReadyCB(int fd, tvrVoidFuncPtrT func, void *param);
void tvr_AddSocketInputReadyCB(int socket, tvrVoidFuncPtrT func, void *param);
void tvr_AddSocketOutputReadyCB(int socket, tvrVoidFuncPtrT func, void *param);

/* ---- Commands, messages, project file ------------------------------- */
void  tvr_Command(char *command);
int   tvr_Cmd(char *command);
void *tvr_Interp(void);
void  tvr_AddCommand(char *name, void (*func)(void *command_text));
void  tvr_AddTclCommand(char *name, void *command_proc, void *client_data, void *delete_proc);
void  tvr_SetCmdIntercepts(char *name, void *before, void *after);
char *tvr_FindProjectEntry(char *section, char *key, int expand);   /* fresh */
void  tvr_WriteProjectEntry(char *key, char *value);
/* tvr_AskStdin copies at most TVR_ASK_STDIN_MAX bytes into the buffer,
 * the line's end included: the buffer must hold that many. */
#define TVR_ASK_STDIN_MAX 1024
int   tvr_AskStdin(char *buffer, char *prompt);
void  tvr_Break(void);
void  tvr_BreakSilent(void);
void  tvr_FatalError(void);
void  tvr_Quit(void);

/* ---- Call trace ----------------------------------------------------- */
int   tvr_TraceOn(int level, char *tag);
void  tvr_TraceOff(void);
void  tvr_TraceSuspend(void);
void  tvr_TraceActivate(void);
void  tvr_TraceSkipID(int count);
int   tvr_GetTraceLevel(void);
void *tvr_lkup(char *name);

#ifdef __cplusplus
}
#endif
/* The replay files of a traced VPI client declare the VPI's system task
 * records (s_tvr_systf_data). */
#include "vpi_user.h"
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif /* TVR_H */
