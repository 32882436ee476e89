// Symbols of a log: the symbol record with its class tails, the value
// descriptor, type descriptors as the loader makes them, the tree
// operations and the constructors the symbol loader calls.
#pragma once
#include "shared/base/type_desc.h"
#include "tkgui/wlf/wlf_internal.h"

#include <cstdint>
#include <string>

// A log's type descriptor: the shared layout first, so a WlfTypeDesc is
// read wherever a type_desc is.
struct WlfTypeDesc {
    type_desc td;
    uint32_t kernel_id;    // the kernel's identifier of the type, 0 when none
};
static_assert(offsetof(WlfTypeDesc, td) == 0);
static_assert(offsetof(WlfTypeDesc, kernel_id) == sizeof(type_desc));

// The kinds of a log's types are the shared kind codes: the loader makes
// TD_FLOAT for a real type record and TD_TIME for a time type record.

// Archive numbers a value of the type spans (one per scalar piece; register
// kinds one per started 32 bits, nets one per bit, memory elements one per
// byte; the sum over elements and fields).
uint32_t wlfTypeArchiveCount(const type_desc *td);
// Bytes of a value buffer of the type.
int wlfTypeValueSize(const type_desc *td);

// The value part of a value symbol, reference counted and possibly shared
// by an alias.
struct WlfValueDesc {
    type_desc *type;
    int archive_count;
    uint32_t *archives;    // owned list of archive_count numbers
    WlfFile *file;
    int radix;
    int offset;            // byte offset in the top-level value
    int refs;
    uint32_t flags;
    void *kernel_type;     // a live dataset's symbols: the kernel's references
    void *kernel_value;
    WlfFile **files;       // with flag WLF_VD_PER_ELEMENT: the file of each archive number
};
constexpr uint32_t WLF_VD_PER_ELEMENT = 0x1;
WlfValueDesc *wlfValueDescAlloc();
void wlfValueDescRelease(WlfValueDesc *vd);

enum WlfClass : uint16_t {
    classUnknown = 0, classLink = 1, classContext = 2, classProcess = 4, classNamedEvent = 8,
    classScalarSignal = 16, classCompoundSignal = 32, classVirtualSignal = 64,
    classVirtualExpr = 128, classScalarVariable = 256, classCompoundVariable = 512,
};
constexpr uint16_t WLF_VALUE_CLASSES = 0x3F8;
constexpr uint16_t WLF_COMPOUND_CLASSES = 0x2E0;

enum WlfKind : int16_t {
    kindModule = 20, kindNet = 25, kindRegister = 30, kindNamedEvent = 280, kindIntegerVar = 281,
    kindRealVar = 282, kindTimeVar = 283, kindTask = 504, kindFunction = 506,
    kindStatement = 508, kindNetBit = 216, kindRoot = 1000, kindArchitecture = 1010,
    kindBlock = 1020, kindGenerate = 1030, kindPackage = 1040, kindProcess = 1070,
    kindForeign = 1090, kindSignal = 1100, kindVariable = 1110,
};

// Flag bits.
constexpr uint32_t WLF_FLAG_LINK = 0x2;
constexpr uint32_t WLF_FLAG_MARK = 0x8;
constexpr uint32_t WLF_FLAG_ALIAS = 0x100;
constexpr uint32_t WLF_FLAG_ELEMENT = 0x400;
constexpr uint32_t WLF_FLAG_RESOLVED = 0x1000;

struct WlfDesignUnit {
    char *first;
    char *primary;
    char *secondary;   // none for modules
    char *further;     // property 5; none unless set after creation
};
WlfDesignUnit *wlfDuCreate(const char *first, const char *primary, const char *secondary);
void wlfDuFree(WlfDesignUnit *du);
const char *wlfDuFirstName(const WlfDesignUnit *du);
const char *wlfDuPrimaryName(const WlfDesignUnit *du);
const char *wlfDuSecondaryName(const WlfDesignUnit *du);

// One record for every class; the fields a class does not use stay 0.
struct WlfSymbol {
    uint16_t cls;
    int16_t kind;
    uint32_t flags;        // bits 24-31: port mode
    int32_t aux;
    char *name;
    WlfSymbol *parent;
    WlfSymbol *next;
    WlfFile *file;
    // contexts, processes, compound values: children
    WlfSymbol *first_child;
    WlfSymbol *last_child;
    // contexts: processes
    WlfSymbol *first_process;
    WlfSymbol *last_process;
    WlfDesignUnit *du;
    uint32_t child_sel;    // contexts: the selection bits of every child added
    void *kernel_ref;
    int status;
    // value classes
    WlfValueDesc *vd;
    WlfSymbol *alias_target;
    // an alias left for resolution after the section: its signal and type numbers
    uint32_t pending_signal;
    uint32_t pending_type;
    WlfSymbol *pending_next;
    // virtual functions and events: the expression record and the full
    // path of the context they were defined in (both owned)
    struct WlfExpr *expr;
    char *env;
};

WlfSymbol *ObjAlloc(uint16_t cls);
void ObjAppendChild(WlfSymbol *parent, WlfSymbol *child);
void ObjInsertChild(WlfSymbol *parent, WlfSymbol *child);
// A child-list head holding this value: children exist but are built on
// first use; every reader takes it as an empty list.
#define WLF_CHILDREN_LATER ((WlfSymbol *)1)
WlfFile *ObjGetFile(WlfSymbol *sym);
int ObjIsValue(const WlfSymbol *sym);
// Destroying: what a symbol owns (its record stays); a symbol with its
// following siblings (a process chain by ObjFreeProcessChain); both 0 for
// none or the placeholder, else 1. wlfDestroySymbolId and
// wlfDestroySymbolTree (wlf.h) give 0 on success.
void ObjDestroyContents(WlfSymbol *sym);
int ObjDestroySiblings(WlfSymbol *first);
int ObjFreeProcessChain(WlfSymbol *first);

// Constructors used by the loader. signal_table, when given, has
// table_size slots indexed by archive number.
struct WlfSignalTable {
    WlfSymbol **slots;
    uint32_t size;
};
WlfSymbol *ObjCreateRoot(WlfFile *file, const char *name);
WlfSymbol *ObjCreateContext(WlfFile *file, const char *name, int kind, const char *first,
                            const char *primary, const char *secondary);
WlfSymbol *ObjCreateProcess(WlfFile *file, const char *name, void *kernel_ref);
WlfSymbol *ObjCreateVhdlSignal(const char *name, int direction, const uint32_t **archives,
                               WlfFile *file, type_desc *type, int *offset,
                               WlfSignalTable *table);
WlfSymbol *ObjCreateSignalAlias(WlfFile *file, const char *name, int direction,
                                WlfSymbol *target, type_desc *type);
WlfSymbol *ObjCreateVariable(WlfFile *file, const char *name, const uint32_t **archives,
                             type_desc *type);
WlfSymbol *ObjCreateVerilogNet(WlfFile *file, const char *name, const uint32_t **archives,
                               type_desc *type);
WlfSymbol *ObjCreateVerilogReg(WlfFile *file, const char *name, const uint32_t **archives,
                               int kind, type_desc *type);
WlfSymbol *ObjCreateNamedEvent(WlfFile *file, const char *name, uint32_t archive);
// A child signal of a live dataset's signal: no archive numbers, the
// kernel's word as its type and value reference.
WlfSymbol *ObjCreateSignalObj(WlfSymbol *parent, const char *name, type_desc *type, void *kernel_word,
                              int offset);
// Element and field children of arrays and records (appended to sym, which
// must already be in its parent); the cursors move past the value.
void ObjBuildSubelements(WlfSymbol *sym, const uint32_t **archives, WlfFile *file, int *offset,
                         WlfSignalTable *table);
void ObjRebindArchives(WlfSymbol *sym, uint32_t first, WlfSignalTable *table);

// The context lookups start from: the region itself when it is a module,
// architecture or foreign region, else its first child of such a kind,
// else the region.
WlfSymbol *wlfiDefaultTopScope(WlfSymbol *top);

uint32_t wlfKindToSelMask(int kind);
int wlfKindHasValue(int kind);
int wlfKindMatchesSel(uint32_t mask, int kind);
int wlfKindIsScope(int kind);
const char *wlfKindName(int kind);
const char *wlfClassName(int cls);
uint32_t wlfPortModeFromCode(int code);

// The symbol a link or alias stands for (one step), else the symbol.
WlfSymbol *ObjResolve(WlfSymbol *sym);
int ObjGetKind(const WlfSymbol *sym);
const char *ObjGetName(const WlfSymbol *sym);
uint32_t ObjGetPortMode(const WlfSymbol *sym);
int ObjIsVhdlDuScope(const WlfSymbol *sym);
int ObjIsVerilogScope(const WlfSymbol *sym);
int ObjIsScope(const WlfSymbol *sym);
WlfSymbol *ObjNearestScope(WlfSymbol *sym);
const char *ObjGetResolvedName(WlfSymbol *sym);
int ObjIsNotScope(const WlfSymbol *sym);
int ObjIsVirtual(const WlfSymbol *sym);
int ObjIsVirtualFunction(WlfSymbol *sym);
int ObjIsVirtualEvent(WlfSymbol *sym);
int ObjIsVirtualFunctionOrEvent(WlfSymbol *sym);
int ObjIsVirtualExprFunction(const WlfSymbol *sym);
int ObjHasScalarType(WlfSymbol *sym);
int ObjIsExpandable(WlfSymbol *sym);
int ObjIsLogged(WlfSymbol *sym);
int ObjInVerilogScope(WlfSymbol *sym);
int ObjIsVerilogValue(WlfSymbol *sym);
// True when sym (or a symbol below it) belongs to file; any symbol for no file.
int ObjRefersToFile(WlfSymbol *sym, WlfFile *file);
WlfSymbol *ObjGetTopSignal(WlfSymbol *sym);
WlfSymbol *ObjFindParentProcess(WlfSymbol *sym);
int ObjGetProcessStatus(const WlfSymbol *sym);
// The index value of an element child of an array value (1), else 0.
int ObjGetElementIndex(WlfSymbol *element, int *index);
// The field child of a record value, the name compared without case.
WlfSymbol *ObjFindRecordField(WlfSymbol *sym, const char *field);
void *ObjGetRemoteId(WlfSymbol *sym);
WlfDesignUnit *ObjGetDesignUnit(const WlfSymbol *sym);
// Appends -in, -out, -inout, -internal as list elements for the bits set
// (nothing for no bits or all four).
void wlfPortModeToOptions(uint32_t bits, struct Tcl_DString *out);
// Cuts trailing white space in place.
void wlfTrimTrailingBlanks(char *text);
WlfValueDesc *ObjGetValueDesc(WlfSymbol *sym);
type_desc *ObjGetTypeDesc(WlfSymbol *sym);
// The archive numbers of a value symbol (count out), and the kernel's
// value and type references of a live dataset's symbol.
const uint32_t *ObjGetArchiveNumbers(WlfSymbol *sym, int *count);
void *ObjGetRemoteValueId(WlfSymbol *sym);
void *ObjGetRemoteTypeId(WlfSymbol *sym);
// A new symbol of the class below parent (not linked into its list): the
// name copied, the parent's file; a value kind of a value class gets its
// port mode and, unless virtual, an empty value descriptor.
WlfSymbol *ObjCreate(WlfSymbol *parent, const char *name, int kind, int direction, uint16_t cls);
char GetObjTag(WlfSymbol *sym);
// The full path of a symbol ("/" for the root), with the log's logical
// name and the dataset divider in front when asked.
void ObjAppendFullName(WlfSymbol *sym, std::string *out, int with_dataset);

// Types. Descriptors the store makes are WlfTypeDesc records; those of a
// log are plain type_desc records kept by the log.
typedef struct Tcl_Interp Tcl_Interp;
const type_desc *wlfTypeLogic();
const type_desc *wlfTypeBit();
const type_desc *wlfTypeIntegerBuiltin();
const type_desc *wlfTypeTimeBuiltin();
const type_desc *wlfTypeVerilogRealBuiltin();
int wlfTypeIsLogic(const type_desc *td);
int wlfTypeIsBit(const type_desc *td);
uint32_t wlfTypeHash(const type_desc *td);
type_desc *wlfTypeIntern(type_desc *td);
type_desc *wlfTypeShare(type_desc *td);
void wlfTypeShareTableClear(void (*fn)(type_desc *));
void wlfTypeIdTableClear(void (*fn)(type_desc *));
void wlfTypeIdEnter(uint32_t id, type_desc *td);
type_desc *wlfTypeIdLookup(uint32_t id);
void HTDumpTable();
void IDHTDumpTable();
type_desc *wlfTypeSetInteger(type_desc *td, int32_t left, int32_t right);
type_desc *wlfTypeSetVerilogReal(type_desc *td, double left, double right);
type_desc *wlfTypeSetTime(type_desc *td, int64_t left, int64_t right);
type_desc *wlfTypeSetReal(type_desc *td, const type_desc *element, int size, int64_t left, int64_t right,
                          int direction);
type_desc *wlfTypeSetDownRange(type_desc *td, int n);
type_desc *wlfTypeNewLogicVector(int n);
type_desc *wlfTypeNewRecord(int n);
type_desc *wlfTypeNewArray(const type_desc *element, int32_t left, int32_t right);
int64_t wlfTimeFromList(Tcl_Interp *interp, const char *text);
int wlfFieldFromList(Tcl_Interp *interp, const char *text, td_member *field);
type_desc *wlfTypeFromList(Tcl_Interp *interp, const char *text, uint32_t kernel_id);
void wlfTypeFree(type_desc *td);
void wlfTypeDumpList(const type_desc *td);
const char *wlfDirectionText(int direction);
std::string wlfTypeRangeText(const type_desc *td);
void wlfTypeDescribe(const type_desc *td, std::string *out);
inline void wlfTypeSetKernelId(type_desc *td, uint32_t id) { ((WlfTypeDesc *)td)->kernel_id = id; }
inline uint32_t wlfTypeKernelId(const type_desc *td) { return ((const WlfTypeDesc *)td)->kernel_id; }
const type_desc *wlfTypeNetScalar();
// One logic code per literal position of an enumeration (0 for none), cached.
const char *wlfEnumLogicMap(const type_desc *type);
int wlfTypeCheckRange(const type_desc *t, int index, int second);
int wlfTypeIndexOffset(const type_desc *t, int index, int second, int *offset);
const type_desc *wlfTypeScalarElement(const type_desc *td);
int wlfTypeEqual(const type_desc *a, const type_desc *b, int bounds);
// One 16-bit kind per archive number of a value (a new table, count out).
int16_t *wlfTypeLeafKinds(const type_desc *td, int *count);
const type_desc *wlfTypeElementType(const type_desc *td);
const type_desc *wlfTypeBitElement(const type_desc *td);
int wlfTypeIsVerilogVector(const type_desc *td);
int wlfTypeIsComposite(const type_desc *td);
int wlfTypeIsVector(const type_desc *td);

// Names (wlfNames).
void wlfFormatIndex(std::string *out, int verilog, int n);
void wlfFormatRange(std::string *out, int verilog, int a, int b);
void wlfFormatSuffix(std::string *out, int n);
void wlfFlattenName(std::string *out, const char *name, int *had_backslash);
void wlfIndexedName(std::string *out, const char *name, const int *indices, int count, int verilog);
void wlfSliceName(std::string *out, WlfSymbol *sym, int a, int b);
void wlfSymRangeName(std::string *out, WlfSymbol *sym, int a, int b);
int ObjAppendRelativeName(WlfSymbol *sym, WlfSymbol *scope, std::string *out, int with_dataset);
void ObjAppendLocalName(WlfSymbol *sym, std::string *out);
const char *ObjFullNameStatic(WlfSymbol *sym, int with_dataset);
// The full path after emptying the text; into a Tcl dynamic string (none
// given: nothing); into memory from the caller's allocator (length + 1).
void ObjFullName(WlfSymbol *sym, std::string *out, int with_dataset);
void ObjFullNameToDString(WlfSymbol *sym, struct Tcl_DString *out, int with_dataset);
char *ObjFullNameAlloc(WlfSymbol *sym, void *(*allocate)(size_t), int with_dataset);

// Datasets (wlfDataset).
WlfFile *wlfGetCurrentDataset();
WlfFile *wlfSetCurrentDatasetFile(WlfFile *file);
WlfFile *wlfSetCurrentDataset(const char *name);
int wlfMultipleDatasetsOpen();
WlfSymbol *wlfCurrentContext();
int wlfSplitDatasetPrefix(const char *text, WlfFile **file, int *unknown, char *prefix_out);
const char *wlfStripDatasetPrefix(const char *text, int *unknown);
WlfFile *wlfVirtualsDataset();
WlfSymbol *wlfVirtualGetRegion(int n);
WlfSymbol *ObjFirstChild(WlfSymbol *sym);
WlfSymbol *ObjFirstProcess(WlfSymbol *scope);
WlfSymbol *ObjNthChild(WlfSymbol *sym, int n, uint32_t kinds);
WlfSymbol *ObjChildByIndexList(WlfSymbol *sym, const int *indices, int count);
WlfSymbol *wlfiLookupName(WlfSymbol *scope, const char *name);
WlfSymbol *wlfiFindChild(WlfSymbol *scope, const char *name);
WlfSymbol *wlfiWalkPath(WlfSymbol *scope, const char **cursor, int whole_path, int keep_root);
WlfSymbol *wlfLookupScopePath(WlfSymbol *context, const char *path);
WlfSymbolList *wlfCollectPatternSymbols(WlfSymbol *scope, int count, char **patterns, int recursive,
                                        uint32_t modes, int *total, int *elements, int *not_simulated,
                                        int *virtuals);
