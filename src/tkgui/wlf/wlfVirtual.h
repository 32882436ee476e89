// Virtual objects and their definitions: constructors, naming, installing,
// children, queries, and the Tcl texts that recreate and describe them.
#pragma once
#include "tkgui/wlf/wlfExpr.h"

#include <string>

struct Tcl_DString;

// The regions of the virtuals dataset (wlfVirtualGetRegion).
enum { WLF_VREGION_SIGNALS = 1, WLF_VREGION_FUNCTIONS = 2, WLF_VREGION_DESIGN = 3, WLF_VREGION_IMPLICITS = 4,
       WLF_VREGION_EXPLICITS = 5 };
// Flags of virtual objects.
constexpr uint32_t WLF_FLAG_IMPLICIT = 0x10, WLF_FLAG_WRITTEN = 0x20, WLF_FLAG_EXPANDED = 0x80,
                   WLF_FLAG_CONCAT = 0x200;

WlfSymbol *wlfCreateVirtualFunctionSymbol(const char *name, WlfExpr *expr, WlfSymbol *context);
WlfSymbol *wlfCreateVirtualEventSymbol(const char *name, WlfExpr *expr, WlfSymbol *context);
WlfSymbol *wlfCreateVirtualSignalSymbol(const char *name, WlfValueDesc *vd, int direction);
WlfSymbol *wlfCreateVirtualRegion(const char *name);
WlfSymbol *ObjCreateLink(const char *name, WlfSymbol *target);

WlfSymbol *wlfiCreateVirtual(const char *name, WlfExpr **expr, WlfSymbol *scope, WlfSymbol *region, int reuse,
                             int options);
int wlfeInstallVirtualSignal(WlfSymbol *region, WlfSymbol **sym, int *existed);
int wlfVirtualAddToRegion(WlfSymbol *region, WlfSymbol **sym, int *existed);
int wlfeInstallExplicitLink(WlfSymbol *sym, const char *name);
std::string wlfVirtualUniqueName(WlfSymbol *region, const char *base);
int wlfVirtualBuildChildren(WlfSymbol *sym);
int wlfVirtualFunctionLinks(WlfSymbol *sym);
int wlfVirtualSignalSubelements(WlfSymbol *sym);
WlfExpr *wlfVirtualElementExpr(WlfSymbol *sym, int index);
WlfSymbol *ObjExpandSubelements(WlfSymbol *sym);
WlfSymbol *wlfVirtualInputsScope(WlfSymbol *sym);
int wlfHaveVirtuals();
// The shell's commands that create or delete virtual objects mark the
// answer of wlfHaveVirtuals stale.
void wlfVirtualsChanged();
int wlfVirtualUsesSimData(WlfSymbol *sym);
char *ObjAliasTargetName(WlfSymbol *sym);
int wlfVirtualGetSaveFile(const char **name);
const char *wlfVirtualSaveFileName();
int wlfVirtualSetSaveFile(const char *name);

// A value descriptor that owns its type (a virtual signal's made type).
constexpr uint32_t WLF_VD_OWNS_TYPE = 0x80000000u;
// The implicit virtual signal of a slice of a logged array, and the
// checker's concatenation (the node becomes a bound reference to one).
WlfSymbol *wlfVirtualSlice(WlfSymbol *sym, int left, int right);
int wlfVirtualCheckConcat(WlfSymbol *sym, int gather);
int wlfConcatBuild(WlfExprNode *node);
// A computed concatenation's value from its operands, and its inputs.
int wlfxEvalConcat(WlfExprNode *node);
int wlfxCollectConcat(WlfExprNode *node);
// The children of a virtual function of a computed concatenation.
int MakeConcatChildren(WlfSymbol *obj, WlfSymbol *context);

// The user types of the expression language: the shell adds them.
struct WlfVirtualType {
    char *name;
    const type_desc *type;
    WlfVirtualType *next;
};
void wlfVirtualAddType(const char *name, const type_desc *type);
void wlfVirtualClearTypes();
const type_desc *wlfLookupVirtualTypeList(const char *name);

// Definitions and descriptions.
extern "C" {
WlfSymbolId wlfCreateVirtualSignal(const char *name, WlfSymbolId scope, WlfSymbolId region, const char *exprText,
                                   int options);
int wlfDestroyVirtualSignal(WlfSymbolId sym);
int wlfDefineVirtual(WlfSymbolId sym, Tcl_DString *ds, int definitionOnly, int withDataset);
int wlfDescribeVirtual(WlfSymbolId sym, Tcl_DString *ds, int withDataset);
}
int wlfVirtualComposeList(WlfSymbol *sym, Tcl_DString *ds, int withDataset, int top, int useTopSignals);
int wlfVirtualPathLine(WlfSymbol *sym, Tcl_DString *ds, int withDataset);
int wlfVirtualForEach(WlfSymbol *region, int operation, const char *pattern, Tcl_DString *ds, int *count,
                      FILE *file);
