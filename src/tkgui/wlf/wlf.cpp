// The library frame: entry and exit, the error state and fatal errors, the
// list of open logs with their logical names and modes, file queries, the
// dataset divider, and the small value and text entry points.
#include "shared/base/pools.h"
#include "shared/text/time_values.h"
#include "tkgui/wlf/wlf_internal.h"
#include "tkgui/wlf/wlf_symbol.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define SRC "src/tkgui/wlf/wlf"

// Head of a singly linked list through next, newest log first. Being on this list is what makes a
// log open: closing unlinks the record even when its memory has to stay longer.
WlfFileId wlfFileList = nullptr;
int wlfNumOpenFiles = 0;
// Null means no error is recorded. Otherwise it points into error_buffer, so the next error
// overwrites the text a caller still holds.
char *wlfErrorMessage = nullptr;
// Room for a divider of two characters and its terminator; wlfFileSetDivider refuses longer ones.
char wlfFileDivider[4] = "::";

static int error_number = 0;
static char error_buffer[WLF_ERROR_BUFFER];

// ------------------------------------------------------------------ frame

int wlfInit(void) { return 0; }
int wlfCleanup(void) { return 0; }
void wlfExit(int code)
{
    wlfCleanup();
    exit(code);
}

// Null is accepted, so callers can release optional fields without testing them. The block goes
// back to the pool allocator, not to free().
void wlfiFree(void *block)
{
    if (block)
        mem_free(block);
}

// ----------------------------------------------------------------- errors

void wlfiFatalDefault(int number, const char *message)
{
    // Passing a null pointer to %s is undefined, hence the substitute text.
    printf("\nFatal WLF Error (%d): %s\n", number, message ? message : "(null)");
    fflush(stdout);
    exit(number);
}

// Records the error and returns its number, so a caller can report and leave in one statement:
// return wlfiError(3, ...). Numbers 1 and 2 also go to the fatal hook, after the text and number
// are stored so that the hook can read both. If the hook returns, the number is returned as for an
// ordinary error.
int wlfiError(int number, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    // vsnprintf keeps the text inside the buffer whatever the arguments.
    vsnprintf(error_buffer, sizeof error_buffer, format, ap);
    va_end(ap);
    wlfErrorMessage = error_buffer;
    error_number = number;
    if (number == 1 || number == 2)
        wlf_hooks.fatal(number, wlfErrorMessage);
    return number;
}

// Number 2 is one of the fatal ones, so the hook runs inside wlfiError before this routine's own
// exit.
void wlfiAssertFail(const char *source, int line, const char *text)
{
    wlfiError(2, "%s(%d) Internal assertion: %s", source, line, text);
    // A replaced fatal handler that returns still ends here.
    exit(2);
}

// Only the number and the pointer are reset. The old text stays in error_buffer, but wlfErrorMsg
// no longer gives it.
void wlfiClearError()
{
    error_number = 0;
    wlfErrorMessage = nullptr;
}

int wlfErrorNum(void) { return error_number; }
const char *wlfErrorMsg(void) { return wlfErrorMessage ? wlfErrorMessage : ""; }

// The caller's buffer must hold WLF_ERROR_BUFFER bytes, since the copy has no length limit of its
// own. A null argument is itself recorded as error 3 and replaces the state the caller was asking
// about.
int wlfErrorInfo(int *errorNum, char *errorMsg)
{
    if (!errorNum)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: errorNum");
    if (!errorMsg)
        return wlfiError(3, "wlfReadDataAtInstant: NULL argument: errorMsg");
    *errorNum = error_number;
    strcpy(errorMsg, wlfErrorMessage ? wlfErrorMessage : "");
    return 0;
}

// ------------------------------------------------------ opening and closing

static int empty(const char *s) { return !s || !*s; }

// The copy belongs to the caller and is released with wlfiFree. The argument must not be null; a
// failed allocation gives null.
static char *copy_text(const char *s)
{
    size_t n = strlen(s) + 1;
    char *p = (char *)wlfiAlloc(n);
    if (p)
        memcpy(p, s, n);
    return p;
}

// Duplicate logical names are not looked for here; wlfFileOpenByMode does that before it
// delegates. With two logs of one name, wlfFileFind gives the one opened last.
WlfFileId wlfFileOpen(const char *filename, const char *logical_name)
{
    wlfiClearError();
    if (empty(filename)) {
        wlfiError(3, "wlfFileOpen: NULL or empty string argument: filename");
        return nullptr;
    }
    if (empty(logical_name)) {
        wlfiError(3, "wlfFileOpen: NULL or empty string argument: logical_name");
        return nullptr;
    }
    WlfFile *f = nullptr;
    if (wlfiFileOpen(filename, &f) != 0)
        return nullptr;
    f->mode = WLF_MODE_VIEW;
    f->logical_name = copy_text(logical_name);
    if (!f->logical_name) {
        // The record is not on the list yet, so it can be freed without unlinking. The error is
        // recorded after the free so that it is the last one set.
        wlfiFileFree(f);
        wlfiError(10, "wlfFileOpen: Couldn't allocate space for logical name");
        return nullptr;
    }
    // Linked only once the mode and name are set, so a walk over the list does not meet a
    // half-made view log.
    f->next = wlfFileList;
    wlfFileList = f;
    // With no dataset chosen, the first log opened is the current one: a
    // text without a dataset prefix reads from it.
    if (!wlfGetCurrentDataset())
        wlfSetCurrentDatasetFile(f);
    return f;
}

// View logs are handed to wlfFileOpen, and a virtual log is a record made here with no file behind
// it. WLF_MODE_SIM gets error 17, the same as an unknown mode.
WlfFileId wlfFileOpenByMode(const char *filename, const char *logical_name, int mode)
{
    wlfiClearError();
    if (empty(logical_name)) {
        wlfiError(3, "wlfFileOpenByMode: NULL or empty string argument: logical_name");
        return nullptr;
    }
    if (mode != WLF_MODE_SIM) {
        for (WlfFile *f = wlfFileList; f; f = f->next)
            if (f->logical_name && strcmp(f->logical_name, logical_name) == 0) {
                wlfiError(20, "wlfFileOpenByMode: Logical name %s already in use by %s",
                          logical_name, f->filename ? f->filename : "<NULL>");
                return nullptr;
            }
    }
    if (mode == WLF_MODE_VIEW)
        return wlfFileOpen(filename, logical_name);
    if (mode == WLF_MODE_VIRTUAL) {
        // At most one virtual log is made. A second request gives null with the error state still
        // clear, so wlfErrorNum returns 0 for it.
        for (WlfFile *f = wlfFileList; f; f = f->next)
            if (f->mode == WLF_MODE_VIRTUAL)
                return nullptr;
        WlfFile *f = (WlfFile *)wlfiAlloc(sizeof(WlfFile));
        f->fd = -1;
        f->mode = WLF_MODE_VIRTUAL;
        f->logical_name = copy_text(logical_name);
        f->next = wlfFileList;
        wlfFileList = f;
        return f;
    }
    wlfiError(17, "wlfFileOpenByMode: Illegal file mode %d", mode);
    return nullptr;
}

// The handle is only compared, not dereferenced, so a handle of a closed log may be passed. A new
// log allocated at the same address would match it, though.
int wlfiFileIsOpen(WlfFile *file)
{
    for (WlfFile *f = wlfFileList; f; f = f->next)
        if (f == file)
            return 1;
    return 0;
}

// A handle that is not on the list changes nothing and still gives 0. Walking the links rather
// than the records lets the head and a later record be unlinked the same way.
int wlfFileClose(WlfFileId file)
{
    if (!file)
        return wlfiError(3, "wlfFileClose: NULL argument: fileId");
    for (WlfFile **link = &wlfFileList; *link; link = &(*link)->next)
        if (*link == file) {
            *link = file->next;
            file->next = nullptr;
            // Done before the record can be freed, while the pointer is still valid.
            wlfiDatasetForget(file);
            // With references still counted, the record is only marked and its memory stays. It is
            // already off the list, so wlfiFileIsOpen reports it closed from here on.
            if (file->pack_refs > 0)
                file->close_pending = 1;
            else
                wlfiFileFree(file);
            break;
        }
    return 0;
}

// ------------------------------------------------------------ file queries

int wlfFileGetMode(WlfFileId file) { return wlfiFileIsOpen(file) ? file->mode : 0; }
// Reads the mode without searching the list, unlike wlfFileGetMode, so the handle must be null or
// point to a live record.
int wlfiFileHasMode(WlfFile *file, int mode) { return file && file->mode == mode; }
int wlfFileIsViewMode(WlfFileId file) { return wlfiFileHasMode(file, WLF_MODE_VIEW); }
int wlfFileIsVirtualMode(WlfFileId file) { return wlfiFileHasMode(file, WLF_MODE_VIRTUAL); }
int wlfFileIsSimMode(WlfFileId file) { return wlfiFileHasMode(file, WLF_MODE_SIM); }

// Counts by walking the list and does not use wlfNumOpenFiles.
int wlfiCountNonVirtualFiles()
{
    int n = 0;
    for (WlfFile *f = wlfFileList; f; f = f->next)
        if (f->mode != WLF_MODE_VIRTUAL)
            n++;
    return n;
}

// The symbol's own file pointer is not enough: the log must also be on the open list. A symbol of
// a log that was closed while references kept its record alive therefore gives error 23.
WlfFileId wlfSymGetFile(WlfSymbolId sym)
{
    if (!sym) {
        wlfiError(3, "wlfSymGetFile: NULL argument: symId");
        return nullptr;
    }
    WlfFile *f = ObjGetFile(sym);
    if (f && wlfiFileIsOpen(f))
        return f;
    wlfiError(23, "wlfSymGetFile: Symbol not contained in any open file.");
    return nullptr;
}

// 0 is none of the log modes, which run from 1 to 3, so it stands for no open file. The reason is
// left in the error state by wlfSymGetFile.
int wlfSymGetFileMode(WlfSymbolId sym)
{
    WlfFile *f = wlfSymGetFile(sym);
    return f ? wlfFileGetMode(f) : 0;
}
// A null symbol or a closed log answers 0, but the lookup still records an error, so these queries
// can change what wlfErrorMsg returns.
int wlfiSymFileHasMode(WlfSymbolId sym, int mode) { return wlfiFileHasMode(wlfSymGetFile(sym), mode); }
int wlfSymIsViewMode(WlfSymbolId sym) { return wlfiSymFileHasMode(sym, WLF_MODE_VIEW); }
int wlfSymIsVirtualMode(WlfSymbolId sym) { return wlfiSymFileHasMode(sym, WLF_MODE_VIRTUAL); }
int wlfSymIsSimMode(WlfSymbolId sym) { return wlfiSymFileHasMode(sym, WLF_MODE_SIM); }

int wlfSymIsSymbolSelect(WlfSymbolId sym, uint32_t mask)
{
    return sym && (wlfKindToSelMask(sym->kind) & mask) != 0;
}

int wlfSymIsModeSelect(WlfSymbolId sym, uint32_t mask)
{
    // The mode bits sit from bit 24 of flags upward, while the mask counts from bit 0. Flags of
    // 0x04000000 shift down to 4 and match a mask of 4 or 6, but not 3.
    return sym && wlfKindHasValue(sym->kind) && ((sym->flags >> 24) & mask) != 0;
}

int wlfFileInfo(WlfFileId file, WlfFileInfo *buf)
{
    if (!file)
        return wlfiError(3, "wlfFileInfo: NULL argument: fileId");
    if (!buf)
        return wlfiError(3, "wlfFileInfo: NULL argument: buf");
    // Clearing first gives file_version an empty string for versions other than 11.
    memset(buf, 0, sizeof *buf);
    // The 64-bit time is split into an unsigned low and a signed high word: 0x100000005 gives low
    // 5 and high 1.
    buf->end_time_lo = (uint32_t)file->end_time;
    buf->end_time_hi = (int32_t)(file->end_time >> 32);
    buf->end_delta = (uint32_t)file->end_delta;
    buf->num_sigs = file->num_sigs;
    buf->resolution = file->resolution;
    strcpy(buf->lib_version, "1.00");
    if (file->version == 11)
        strcpy(buf->file_version, "1.10");
    buf->producer = file->producer;
    return 0;
}

const char *wlfFileGetName(WlfFileId file)
{
    if (!file) {
        wlfiError(3, "wlfFileInfo: NULL argument: fileId");
        return nullptr;
    }
    return wlfiFileIsOpen(file) ? file->filename : nullptr;
}

// Gives the record's own string, which wlfFileSetLogicalName frees when it renames the log. A
// closed log gives null without recording an error.
const char *wlfFileGetLogicalName(WlfFileId file)
{
    if (!file) {
        wlfiError(3, "wlfFileInfo: NULL argument: fileId");
        return nullptr;
    }
    return wlfiFileIsOpen(file) ? file->logical_name : nullptr;
}

const char *wlfFileSetLogicalName(WlfFileId file, const char *name)
{
    if (!file) {
        wlfiError(3, "wlfFileInfo: NULL argument: fileId");
        return nullptr;
    }
    if (empty(name)) {
        wlfiError(3, "wlfFileInfo: NULL or empty string argument: logical_name");
        return nullptr;
    }
    if (!wlfiFileIsOpen(file))
        return nullptr;
    // Copied before the old name is released, so a failed allocation leaves the log with its old
    // name.
    char *copy = copy_text(name);
    if (!copy)
        return nullptr;
    wlfiFree(file->logical_name);
    file->logical_name = copy;
    return name;
}

// The match is exact and case sensitive. An unknown name gives null without recording an error;
// only a null argument does that.
WlfFileId wlfFileFind(const char *logical_name)
{
    if (!logical_name) {
        wlfiError(3, "wlfFileInfo: NULL argument: logical_name");
        return nullptr;
    }
    for (WlfFile *f = wlfFileList; f; f = f->next)
        if (f->logical_name && strcmp(f->logical_name, logical_name) == 0)
            return f;
    return nullptr;
}

int wlfFileGetOpenCount(void) { return wlfNumOpenFiles; }

int wlfFileEndTime(WlfFileId file, WlfTime64 *wlf_time)
{
    if (!file)
        return wlfiError(3, "wlfFileEndTime: NULL argument: fileId");
    if (!wlf_time)
        return wlfiError(3, "wlfFileEndTime: NULL argument: wlf_time");
    // The refresh has to come before the read below, so that a log the hook flags reports its end
    // time as it stands after the refresh.
    if (wlf_hooks.non_view_file_flag(file))
        wlf_hooks.end_of_log_refresh(file);
    return wlfiFileEndTime(file, wlf_time);
}

// Gives the live buffer, not a copy: a later wlfFileSetDivider changes the text behind the
// pointer.
const char *wlfFileGetDivider(void) { return wlfFileDivider; }

const char *wlfFileSetDivider(const char *divider)
{
    if (empty(divider)) {
        wlfiError(3, "wlfFileInfo: NULL or empty string argument: divider");
        return nullptr;
    }
    // Two characters at most; a refused divider leaves the current one in place.
    if (strlen(divider) > 2) {
        wlfiError(16, "wlfFileInfo: File divider must be 1 or 2 chars.");
        return nullptr;
    }
    strcpy(wlfFileDivider, divider);
    return divider;
}

// ------------------------------------------------------ values and texts

int wlfValueCopy(void) { return 0; }
int wlfValueCompare(void) { return 0; }

// Turns the interface's radix numbers into the radix codes used for formatting: 3 becomes 8
// (octal), 5 becomes 16 (hexadecimal). Do not apply it twice, because 16 is not an input it knows
// and would fall to the default, 1.
int wlfuRadixFromApi(int radix)
{
    switch (radix) {
    case 0: return 0;
    case 2: return 2;
    case 3: return 8;
    case 4: return 10;
    case 5: return 16;
    case 6: return 100;
    case 7: return 110;
    default: return 1;
    }
}

char *wlfValueToString(WlfValueId value, int radix, int max_length)
{
    return wlf_hooks.value_format_text(value, wlfuRadixFromApi(radix), max_length);
}

// Takes the two words as wlfFileInfo splits them. No buffer size is passed, so the caller must
// provide enough room for the text.
char *wlfTime64ToString(char *buf, uint32_t time_lo, int32_t time_hi)
{
    tvrTime64T t;
    t.lo = time_lo;
    t.hi = time_hi;
    return int64_to_string(buf, t);
}

// The reasons are single bits but are compared as whole values, so a combination such as 3
// (WLF_STARTLOG and WLF_ENDLOG) gives WLF_UNKNOWN.
const char *wlfCallbackReasonToString(int reason)
{
    switch (reason) {
    case WLF_STARTLOG: return "WLF_STARTLOG";
    case WLF_ENDLOG: return "WLF_ENDLOG";
    case WLF_EVENT: return "WLF_EVENT";
    case WLF_WAKEUP: return "WLF_WAKEUP";
    case WLF_STARTINSTANT: return "WLF_STARTINSTANT";
    case WLF_NOTIFYINSTANT: return "WLF_NOTIFYINSTANT";
    case WLF_ENDINSTANT: return "WLF_ENDINSTANT";
    default: return "WLF_UNKNOWN";
    }
}

// ------------------------------------------------------------- searches

static int search(int kind, WlfSearchArgs a) { return wlf_hooks.search(kind, &a); }

// The found count is written whenever it is asked for, a refused search
// included: a caller may read it without looking at the result first.
static void found_none(int *found)
{
    if (found)
        *found = 0;
}

// The search record is filled by position, so each wrapper passes nullptr in the slots its kind
// does not use, here the expression text and the symbol list. Keep that order if WlfSearchArgs
// changes. The record is a local copy that lives only for the hook's call.
int wlfSearchForSignalEvent(WlfPackId pack, WlfSymbolId sym, WlfValueId value, WlfTime64 start,
                            int start_delta, int count, int flags, WlfTime64 *time, int *delta,
                            int *found)
{
    found_none(found);
    if (!sym)
        return wlfiError(3, "wlfSearchForSignalEvent: missing symbolId");
    return search(WLF_SEARCH_EVENT, {pack, sym, value, nullptr, nullptr, start, start_delta, count,
                                     flags, time, delta, found});
}

// Both the symbol and the expression text are required. The value is passed on unchecked, so a
// null one reaches the search hook.
int wlfSearchForSignalValue(WlfPackId pack, WlfSymbolId sym, WlfValueId value,
                            const char *valueExprString, WlfTime64 start, int start_delta,
                            int count, int flags, WlfTime64 *time, int *delta, int *found)
{
    found_none(found);
    if (!sym)
        return wlfiError(3, "wlfSearchForSignalValue: missing symbolId");
    if (!valueExprString)
        return wlfiError(3, "wlfSearchForSignalValue: missing valueExprString");
    return search(WLF_SEARCH_VALUE, {pack, sym, value, valueExprString, nullptr, start, start_delta,
                                     count, flags, time, delta, found});
}

// The expression text alone says what to look for, so the symbol and value slots stay null.
int wlfSearchForCondition(WlfPackId pack, const char *exprString, WlfTime64 start, int start_delta,
                          int count, int flags, WlfTime64 *time, int *delta, int *found)
{
    found_none(found);
    if (!exprString)
        return wlfiError(3, "wlfSearchForCondition: missing exprString");
    return search(WLF_SEARCH_CONDITION, {pack, nullptr, nullptr, exprString, nullptr, start,
                                         start_delta, count, flags, time, delta, found});
}

int wlfSearchForGroupEvents(WlfPackId pack, void *symbolList, WlfTime64 start, int start_delta,
                            int count, int flags, WlfTime64 *time, int *delta, int *found)
{
    found_none(found);
    if (!symbolList)
        return wlfiError(3, "wlfSearchForGroupEvents: missing symbolListId");
    return search(WLF_SEARCH_GROUP, {pack, nullptr, nullptr, nullptr, symbolList, start,
                                     start_delta, count, flags, time, delta, found});
}

// ------------------------------------------------------------ iterators

WlfIterator *wlfiIteratorAlloc() { return (WlfIterator *)wlfiAlloc(sizeof(WlfIterator)); }

// Deletes the list from its head, so the result does not depend on how far the iteration got. The
// nodes go, but the symbols they point to stay.
int wlfiIteratorFree(WlfIterator *it)
{
    if (!it)
        return 0;
    wlfSymbolListDelete(it->head);
    wlfiFree(it);
    return 0;
}
