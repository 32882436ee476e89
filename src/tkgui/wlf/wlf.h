/* The waveform log library's C interface: opening logs, their header
 * values, the error state, the symbol tree loaded from a log, packs that
 * replay a log's value changes through callbacks.
 *
 * 64-bit times cross the interface as (low word, high word) pairs, except
 * where a function fills a 64-bit out value. Results are 0 or an error
 * number, or a handle (none on failure). */
#ifndef WLF_H
#define WLF_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct WlfFile *WlfFileId;
typedef struct WlfSymbol *WlfSymbolId;
typedef struct WlfPack *WlfPackId;
typedef struct WlfValue *WlfValueId;
typedef int64_t WlfTime64;
typedef struct WlfTypeDesc *WlfTypeId;
typedef struct WlfIterator *WlfIteratorId;
typedef struct WlfSymbolList *WlfSymbolListId;

/* A node of a symbol list: the nodes belong to the list, the symbols do not. */
struct WlfSymbolList {
    WlfSymbolId symbol;
    void *user;
    WlfSymbolListId next;
};

typedef struct WlfFileInfo {
    uint32_t end_time_lo;
    int32_t end_time_hi;
    uint32_t end_delta;
    int32_t num_sigs;
    int32_t resolution;
    char lib_version[16];
    char file_version[16];
    int32_t producer;
} WlfFileInfo;

/* Callback reasons. */
enum {
    WLF_STARTLOG = 1,
    WLF_ENDLOG = 2,
    WLF_EVENT = 4,
    WLF_WAKEUP = 8,
    WLF_STARTINSTANT = 16,
    WLF_NOTIFYINSTANT = 32,
    WLF_ENDINSTANT = 64
};

/* Log modes. */
enum { WLF_MODE_VIEW = 1, WLF_MODE_VIRTUAL = 2, WLF_MODE_SIM = 3 };

extern WlfFileId wlfFileList;
extern int wlfNumOpenFiles;
extern char *wlfErrorMessage;
extern char wlfFileDivider[4];

int wlfInit(void);
int wlfCleanup(void);
void wlfExit(int code);

WlfFileId wlfFileOpen(const char *filename, const char *logical_name);
WlfFileId wlfFileOpenByMode(const char *filename, const char *logical_name, int mode);
int wlfFileClose(WlfFileId file);

int wlfFileGetMode(WlfFileId file);
int wlfFileIsViewMode(WlfFileId file);
int wlfFileIsVirtualMode(WlfFileId file);
int wlfFileIsSimMode(WlfFileId file);
WlfFileId wlfSymGetFile(WlfSymbolId sym);
int wlfSymGetFileMode(WlfSymbolId sym);
int wlfSymIsViewMode(WlfSymbolId sym);
int wlfSymIsVirtualMode(WlfSymbolId sym);
int wlfSymIsSimMode(WlfSymbolId sym);
int wlfSymIsSymbolSelect(WlfSymbolId sym, uint32_t mask);
int wlfSymIsModeSelect(WlfSymbolId sym, uint32_t mask);
int wlfFileInfo(WlfFileId file, WlfFileInfo *buf);
const char *wlfFileGetName(WlfFileId file);
const char *wlfFileGetLogicalName(WlfFileId file);
const char *wlfFileSetLogicalName(WlfFileId file, const char *name);
WlfFileId wlfFileFind(const char *logical_name);
int wlfFileGetOpenCount(void);
int wlfFileEndTime(WlfFileId file, WlfTime64 *wlf_time);
const char *wlfFileGetDivider(void);
const char *wlfFileSetDivider(const char *divider);
int wlfFileNumSigs(WlfFileId file, int *num);
int wlfFileNumTypes(WlfFileId file, int *num);
int wlfFileResolution(WlfFileId file, int *resolution);
int wlfFileEndDelta(WlfFileId file, int *delta);

int wlfValueCopy(void);
int wlfValueCompare(void);
char *wlfValueToString(WlfValueId value, int radix, int max_length);
char *wlfTime64ToString(char *buf, uint32_t time_lo, int32_t time_hi);
const char *wlfCallbackReasonToString(int reason);

/* Searches over time; the search itself is reached through the library's
 * search routine. */
int wlfSearchForSignalEvent(WlfPackId pack, WlfSymbolId sym, WlfValueId value, WlfTime64 start,
                            int start_delta, int count, int flags, WlfTime64 *time, int *delta,
                            int *found);
int wlfSearchForSignalValue(WlfPackId pack, WlfSymbolId sym, WlfValueId value,
                            const char *valueExprString, WlfTime64 start, int start_delta,
                            int count, int flags, WlfTime64 *time, int *delta, int *found);
int wlfSearchForCondition(WlfPackId pack, const char *exprString, WlfTime64 start, int start_delta,
                          int count, int flags, WlfTime64 *time, int *delta, int *found);
int wlfSearchForGroupEvents(WlfPackId pack, void *symbolList, WlfTime64 start, int start_delta,
                            int count, int flags, WlfTime64 *time, int *delta, int *found);

const char *wlfErrorMsg(void);
int wlfErrorNum(void);
int wlfErrorInfo(int *errorNum, char *errorMsg);

int wlfLdSyms(void *cursor);

/* Expressions over logged values. wlfParseExpr cuts the text's trailing
 * white space in place; a null scope means the current context. A parsed
 * expression is evaluated at an instant into a value record whose buffer
 * holds the result's type; the reads at an instant append the value's text
 * (radix a radix code: 0 symbolic, 2 binary, 8 octal, 10 decimal, 16
 * hexadecimal, 100 ascii, 110 unsigned) to a Tcl dynamic string and give
 * its text, or null. */
typedef struct WlfExpr *WlfExprId;
struct Tcl_DString;
WlfExprId wlfParseExpr(WlfSymbolId refScope, char *expr);
int wlfDestroyExpr(WlfExprId *expr, int destroyBound);
int wlfEvalExpr(WlfExprId expr, uint32_t time_lo, int32_t time_hi, int delta, WlfValueId result);
int wlfCompareSignalValues(WlfValueId a, WlfValueId b);
char *wlfReadSymbolValueAtInstant(WlfSymbolId sym, uint32_t time_lo, int32_t time_hi, int delta,
                                  int radix, int limit, struct Tcl_DString *out);
char *wlfReadExprValueAtInstant(WlfExprId expr, uint32_t time_lo, int32_t time_hi, int delta,
                                int radix, int limit, struct Tcl_DString *out);

/* Drawing the values of rows at one instant: prepare the pack for the
 * instant (the largest time means the end of the data), prepare one entry
 * per row, then draw: the callback gets each row's tag and text (null when
 * the value is not available) and returns 1 to stop. */
typedef int (*WlfDrawCB)(void *data, void *tag, const char *text);
int wlfPrepareToDrawStringValues(WlfPackId pack, uint32_t time_lo, int32_t time_hi, int delta);
int wlfPrepareObjStringValue(WlfPackId pack, WlfSymbolId sym, WlfValueId value, int radix, int limit,
                             void *tag);
int wlfDrawStringValues(WlfPackId pack, WlfDrawCB cb, void *data);

/* Packs and reads. */
typedef int (*WlfSignalEventCB)(void *data, int reason);
typedef int (*WlfTimeCB)(void *data, uint32_t time_lo, int32_t time_hi, int delta);

WlfPackId wlfPackCreate(void);
int wlfPackDestroy(WlfPackId pack);
int wlfPackReset(WlfPackId pack);
WlfValueId wlfValueCreate(WlfSymbolId sym);
int wlfValueDestroy(WlfValueId value);
/* request: 0 every change at once, 1 once per delta, 2 once per time
 * step, 3 no callback (the value buffer is only kept current). */
int wlfAddSignalEventCB(WlfPackId pack, WlfSymbolId sym, WlfValueId value, int request,
                        WlfSignalEventCB cb, void *data);
int wlfAppendSignalEventCB(WlfPackId pack, WlfSymbolId sym, WlfValueId value, int request,
                           WlfSignalEventCB cb, void *data, void **cbPtr);
/* The value buffer of a value record and its size in bytes. */
void *wlfValueBuffer(WlfValueId value);
int wlfAddWakeupCB(WlfPackId pack, uint32_t time_lo, int32_t time_hi, int relative,
                   WlfTimeCB cb, void *data);
int wlf64AddWakeupCB(WlfPackId pack, uint32_t time_lo, int32_t time_hi, int relative,
                     WlfTimeCB cb, void *data);
int wlfAddTimeDeltaCB(WlfPackId pack, WlfTimeCB time_cb, WlfTimeCB delta_cb, void *data);
int wlfReadDataOverRange(WlfPackId pack, uint32_t start_lo, int32_t start_hi, int start_delta,
                         uint32_t end_lo, int32_t end_hi, int end_delta, WlfTimeCB time_cb,
                         WlfTimeCB delta_cb, void *data);
int wlf64ReadDataOverRange(WlfPackId pack, uint32_t start_lo, int32_t start_hi,
                           int start_delta, uint32_t end_lo, int32_t end_hi, int end_delta,
                           WlfTimeCB time_cb, WlfTimeCB delta_cb, void *data);
int wlfReadDataAtInstant(WlfPackId pack, uint32_t time_lo, int32_t time_hi, int delta);
int wlf64ReadDataAtInstant(WlfPackId pack, uint32_t time_lo, int32_t time_hi, int delta);
int wlfPackTime(WlfPackId pack, WlfTime64 *wlf_time);
int wlfPackDelta(WlfPackId pack, int *delta_p);
int wlfPackEndTime(WlfPackId pack, WlfTime64 *wlf_time);
int wlfPackEndDelta(WlfPackId pack, int *delta);

/* Expressions on packs: the inputs of an expression (or of a virtual
 * function or event) registered so that the callback runs once per
 * instant (mode 0 or 1 per delta, 2 per time step, 3 no callback) at which
 * any input changes; the value records that receive results and
 * constants. wlfRegisterExprInput and wlfAppendVirtualExpr share one
 * callback record through *tail across calls. */
typedef int (*WlfInputFn)(void *data, WlfSymbolId input, void *reading_node);
int wlfRegisterExpr(WlfPackId pack, WlfExprId expr, void *ignored, WlfValueId *result, int mode,
                    WlfSignalEventCB cb, void *data);
int wlfRegisterExprInput(WlfPackId pack, WlfExprId expr, void *ignored, WlfValueId *result, int mode,
                         WlfSignalEventCB cb, void *data, void **tail);
int wlfRegisterVirtualExpr(WlfPackId pack, WlfSymbolId sym, void *ignored, int mode, WlfSignalEventCB cb,
                           void *data);
int wlfAppendVirtualExpr(WlfPackId pack, WlfSymbolId sym, void *ignored, int mode, WlfSignalEventCB cb,
                         void *data, void **tail);
int wlfEvalVirtualExpr(WlfSymbolId sym, uint32_t time_lo, int32_t time_hi, int delta, WlfValueId result);
int wlfApplyInputList(WlfSymbolId sym, WlfInputFn fn, void *data);
WlfValueId wlfCreateExprResultValueId(WlfPackId pack, WlfExprId expr);
WlfValueId wlfCreateVirtualResultValueId(WlfPackId pack, WlfSymbolId sym);
WlfValueId wlfCreateConstantValueId(WlfPackId pack, WlfTypeId type, const char *text);

/* Virtual objects: made from an expression text (a plain signal gives an
 * alias, other expressions a virtual function or event; options bit 8
 * makes the object implicit), installed in region (null: where its inputs
 * are) under name (empty: a name of its own); the Tcl command that
 * recreates one (definitionOnly: the definition alone) and its
 * description are appended to a dynamic string. */
WlfSymbolId wlfCreateVirtualSignal(const char *name, WlfSymbolId scope, WlfSymbolId region, const char *exprText,
                                   int options);
int wlfDestroyVirtualSignal(WlfSymbolId sym);
int wlfDefineVirtual(WlfSymbolId sym, struct Tcl_DString *ds, int definitionOnly, int withDataset);
int wlfDescribeVirtual(WlfSymbolId sym, struct Tcl_DString *ds, int withDataset);

/* Type queries. wlfTypePropInt: 1 right, 2 left, 3 element count, 4
 * direction, 7 width of Verilog kinds, 8 size; -1 otherwise.
 * wlfTypePropDataType: 0 the kind, 5 the scalar element kind of an array.
 * wlfTypePropTypeId: 6 the element of an array. */
int wlfCompareTypes(WlfTypeId a, WlfTypeId b);
int wlfTypePropInt(WlfTypeId type, int code);
int wlfTypePropDataType(WlfTypeId type, int code);
WlfTypeId wlfTypePropTypeId(WlfTypeId type, int code);
int wlfEnumLiterals(WlfTypeId type, char ***literals, int *count);
/* The first unit of a physical type (its name a copy the caller frees). */
typedef struct WlfPhysUnit {
    char *name;
    int32_t value;
} WlfPhysUnit;
int wlfPhysUnits(WlfTypeId type, WlfPhysUnit *unit, int *size);

/* Symbol properties. String codes: 0 name, 1 full path with the dataset
 * prefix, 2 first name, 3 primary and 4 secondary unit name of the design
 * unit, 5 its further text, 6 an expression's text (a copy the caller
 * frees). Int 12 the subelement count; symbol type 7 the selection bit of
 * the kind; symbol 9 the enclosing scope, 10 the parent; type 11; port
 * type 8. */
char *wlfSymPropString(WlfSymbolId sym, int code);
int wlfSymPropInt(WlfSymbolId sym, int code);
uint32_t wlfSymPropSymbolType(WlfSymbolId sym, int code);
WlfSymbolId wlfSymPropSymbolId(WlfSymbolId sym, int code);
WlfTypeId wlfSymPropTypeId(WlfSymbolId sym, int code);
uint32_t wlfSymPropPortType(WlfSymbolId sym, int code);

int wlfUnlinkSymbolId(WlfSymbolId sym);
int wlfDestroySymbolId(WlfSymbolId sym);
int wlfDestroySymbolTree(WlfSymbolId top);
WlfSymbolListId wlfSymbolListAppend(WlfSymbolListId previous, WlfSymbolId sym, void *user);
WlfSymbolListId wlfSymbolListInsert(WlfSymbolListId *head, WlfSymbolId sym, void *user);
int wlfSymbolListInit(WlfSymbolListId *head, WlfSymbolListId *tail, WlfSymbolId sym, void *user);
void wlfSymbolListDelete(WlfSymbolListId head);
int wlfCompareSymbols(WlfSymbolId a, WlfSymbolId b);
WlfSymbolId wlfFindCommonScope(WlfSymbolId a, WlfSymbolId b);

/* Contexts, lookups and iterators. */
WlfSymbolId wlfFileGetTopRegion(WlfFileId file);
WlfSymbolId wlfFileGetTopContext(WlfFileId file);
WlfSymbolId wlfFileGetCurrentContext(WlfFileId file);
WlfSymbolId wlfFileSetCurrentContext(WlfSymbolId context);
int wlfCountSymbols(WlfSymbolId scope, uint32_t kinds, uint32_t modes);
int wlfSymCountSubelements(WlfSymbolId sym);
WlfIteratorId wlfSymByPattern(char *pattern, WlfSymbolId scope, uint32_t kinds, uint32_t modes,
                              int recursive);
WlfSymbolId wlfSymByName(const char *name, WlfSymbolId scope);
WlfIteratorId wlfSymChildren(WlfSymbolId sym, uint32_t kinds);
WlfIteratorId wlfSymSignals(WlfSymbolId context, uint32_t kinds, uint32_t modes);
WlfIteratorId wlfSymSubelements(WlfSymbolId sym);
WlfIteratorId wlfSymSiblings(WlfSymbolId sym, uint32_t kinds);
WlfIteratorId wlfSymProcesses(WlfSymbolId scope);
WlfIteratorId wlfSymActiveProcesses(void);
WlfSymbolId wlfIterate(WlfIteratorId it);
int wlfIteratorReset(WlfIteratorId it);
int wlfIteratorCount(WlfIteratorId it);
int wlfIteratorDestroy(WlfIteratorId it);

extern const int wlfTypeScalar, wlfTypeArray, wlfTypeRecord, wlfTypeEnum, wlfTypeInteger,
    wlfTypePhysical, wlfTypeReal, wlfTypeAccess, wlfTypeFile, wlfTypeTime, wlfTypeReg,
    wlfTypeNet, wlfTypeRegSigned, wlfTypeMemElem, wlfTypeMemElemSigned, wlfTypeVlogReal;
extern const uint32_t wlfSelAll, wlfSelAllSignals, wlfSelAllSignalsVars, wlfSelAllScopes,
    wlfSelProcess, wlfSelSignal, wlfModeSelAll, wlfModeSelInputs, wlfModeSelOutputs,
    wlfModeSelInouts, wlfModeSelInternals;

#ifdef __cplusplus
}
#endif
#endif
