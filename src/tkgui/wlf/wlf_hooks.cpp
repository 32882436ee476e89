// The library's hook record and its defaults.
#include "tkgui/wlf/wlf_internal.h"
#include "tkgui/wlf/wlfValues.h"

#include <tcl.h>

#include <cerrno>
#include <unistd.h>

// Sim-mode steps: this library opens only view and virtual logs, so the
// defaults leave a file as it is.
static int leave_file(WlfFile *) { return 0; }
static int leave_pack(void *) { return 0; }
// Fills live_value_desc, where 0 reports success.
static int leave_symbol(WlfSymbol *) { return 0; }

#include "tkgui/wlf/wlfSearch.h"
#include "tkgui/wlf/wlfVirtual.h"

char *wlfValueFormatText(WlfValueId value, int radix, int max_length);
int wlfiDrawStringValues(WlfPackId pack, WlfDrawCB cb, void *data);
char *wlfiReadSymbolValueAtInstant(WlfSymbolId sym, uint32_t lo, int32_t hi, int delta, int radix, int limit,
                                   Tcl_DString *out);
char *wlfiReadExprValueAtInstant(WlfExpr *e, uint32_t lo, int32_t hi, int delta, int radix, int limit,
                                 Tcl_DString *out);

WlfSymbol *wlfiIndexedLookup(WlfSymbol *scope, const char *element);
const char *wlfiLogicLiterals(int position);

static void nothing_to_free() {}

// Adapts the hook's signature: the expression argument is passed as null, and cb travels as void
// *, so it must really be a WlfSignalEventCB.
static int append_virtual(WlfPackId pack, WlfSymbolId sym, int request, void *cb, void *data, void **tail)
{
    return wlfAppendVirtualExpr(pack, sym, nullptr, request, (WlfSignalEventCB)cb, data, tail);
}
static int register_virtual(WlfPackId pack, WlfSymbolId sym, int request, void *cb, void *data)
{
    return wlfRegisterVirtualExpr(pack, sym, nullptr, request, (WlfSignalEventCB)cb, data);
}
// A null symbol or one without an expression counts as not constant.
static int virtual_is_constant(WlfSymbol *sym) { return sym && sym->expr && sym->expr->kind == XR_CONSTANT; }
static char *virtual_value_text(WlfSymbol *sym, int radix, int limit)
{
    return sym && sym->expr ? wlfVirtualValueText(sym->expr, radix, limit) : nullptr;
}

// The library keeps no process activity.
static WlfIteratorId no_active_processes() { return nullptr; }

// The initialisers are positional and must follow the field order of wlf_hook_record. Several
// slots share a signature, so swapping two of those would still compile. The 0 from leave_file
// also answers no for sim_values_readable.
constexpr wlf_hook_record hook_defaults{
    wlfiFatalDefault,         leave_file,                 leave_file,
    leave_pack,               leave_file,                 wlfCreateVirtualResultValueId,
    append_virtual,           register_virtual,           wlfiSearchEntry,
    wlfValueFormatText,       ObjExpandSubelements,               wlfVirtualBuildChildren,
    wlfiIndexedLookup,        no_active_processes,        wlfiLogicLiterals,
    nothing_to_free,          nullptr,                    wlfiEvalVirtualFunction,
    wlfiReadSymbolValueAtInstant, wlfiReadExprValueAtInstant, wlfiDrawStringValues,
    virtual_is_constant,      virtual_value_text,         nullptr,
    nullptr,                  nullptr,                    nullptr,
    leave_file,               leave_symbol,
};

wlf_hook_record wlf_hooks = hook_defaults;

// Overwrites the whole record, so hooks installed earlier are lost and must be set again. The
// wlfiOsRead pointer is separate and keeps its value.
void wlf_hooks_reset() { wlf_hooks = hook_defaults; }

// Reads at an explicit offset without moving the descriptor's file position.
long wlfiOsReadDefault(int fd, void *buf, size_t n, int64_t offset)
{
    for (;;) {
        ssize_t r = pread64(fd, buf, n, (off64_t)offset);
        // A signal interrupted the call before any byte was transferred, so the same request is
        // repeated unchanged.
        if (r < 0 && errno == EINTR)
            continue;
        // A short count, 0 at end of file and -1 with errno set all go back as they are; callers
        // must compare the result with n.
        return (long)r;
    }
}

long (*wlfiOsRead)(int fd, void *buf, size_t n, int64_t offset) = wlfiOsReadDefault;
unsigned long wlfiOsReadCount = 0;
