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

#ifdef __cplusplus
}
#endif

#endif /* TVR_H */
