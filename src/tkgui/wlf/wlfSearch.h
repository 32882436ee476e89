// Searches over time and the registrations of expressions on packs: the
// routines the searches, the drawing and the virtual objects share.
#pragma once
#include "tkgui/wlf/wlfExpr.h"

struct WlfSearchState;

// A value record for a symbol of a pack's search or registration (from the
// pack's pool when a pack is given; a virtual function's result record).
WlfValue *wlfuCreateValueId(WlfPack *pack, WlfSymbol *sym);
// Queues or delivers a callback record of a registration with a reason.
int wlfuCreateCB(void *callback, int reason);

int wlfiSearch(WlfPackId pack, WlfSymbolId sym, WlfValueId value, const char *text, WlfSymbolListId list,
               WlfTime64 start, int start_delta, int count, int flags, WlfTime64 *time, int *delta,
               int *found);
extern "C" {
int wlfiSearchEventCB(void *data, int reason);
int wlfiSearchStepCB(void *data, uint32_t time_lo, int32_t time_hi, int delta);
void wlfiSearchRecordMatch(WlfSearchState *state);
}
WlfFile *wlfiPackFirstSignalSource(WlfPack *pack);
// The search routine of the hook record (the forwarders' arguments).
int wlfiSearchEntry(int kind, void *args);

// Expressions on packs (the exported routines are in wlf.h).
WlfValueDesc *ObjGetVirtualValueDesc(WlfSymbol *sym);
int wlfiRegisterInputs(WlfPack *pack, WlfExpr *expr, int mode, WlfSignalEventCB cb, void *data, void **tail);
int wlfiRegisterInputList(WlfPack *pack, WlfSymbolList *list, int mode, WlfSignalEventCB cb, void *data,
                          void **tail);
int wlfiDelayedInputCB(void *record, int reason);
int wlfiDelayWakeupCB(void *record, uint32_t time_lo, int32_t time_hi, int delta);
// The hooks' forms of the virtual-expression routines.
int wlfiEvalVirtualFunction(WlfSymbol *sym, WlfValueId value);
