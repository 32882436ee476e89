// The live simulation dataset's symbols and values from the kernel.
#include "tkgui/palwin/gui_live_symbols.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "tkgui/palwin/gui_control_vars.h"
#include "tkgui/palwin/gui_datasets.h"
#include "tkgui/palwin/gui_live_log.h"
#include "tkgui/palwin/gui_sim_commands.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/gui_wlf.h"
#include "tkgui/palwin/kernel_bridge.h"
#include "shared/text/command_scanner.h"
#include "shared/text/radix.h"
#include "shared/vreg/vl_strength.h"
#include "tkgui/wlf/wlfSearch.h"
#include "tkgui/wlf/wlf_pack.h"
#include "tkgui/wlf/wlfValues.h"
#include "tkgui/wlf/wlfVirtual.h"
#include "tkgui/wlf/wlf_internal.h"
#include "tkgui/wlf/wlf_symbol.h"

// Builds the shell's symbol tree for the running simulation from the kernel's text replies and
// reads current values back through the same link. Requests go through kernel_request, replies are
// split as Tcl lists, and initObj, initProcObj and initVarObj turn entries into symbols that carry
// the kernel's numbers for later requests. Children, processes, elements and archive numbers are
// fetched when asked for, with WLF_CHILDREN_LATER marking a child list still to come. Builders
// attach symbols to the file that live_file() returns, so that choice must be right before a fetch
// starts. gui_live_symbols_register must run first, because it connects these routines to the log
// library and the live log layer.
int gui_change_events_held = 0;
// While set, this overrides the shell's live dataset in live_file(). fetch_top and
// resolve_for_file set it for the length of one call and put the old value back.
WlfFile *gui_live_symbols_file = nullptr;
// Counts requests as they are sent, so a failed one counts as well.
unsigned long gui_live_request_count = 0;

// The whole text must be a decimal number from 0 to INT32_MAX. An empty text or one such as "100x"
// returns 0 and leaves the old size in force. The size goes out as the last word of the batch
// requests made by fetch_batches.
int gui_set_kernel_group_size(const char *text)
{
    char *end = nullptr;
    long n = strtol(text, &end, 10);
    if (!*text || *end || n < 0 || n > INT32_MAX)
        return 0;
    gui_kernel_group_size = (int)n;
    return 1;
}

// Stands in for the logging routine until gui_live_symbols_register sets wlfLogSymbol. With it,
// completeValueDesc called with may_log ends in its "cannot log signal" error when an object has
// no archive numbers.
static int log_not_built(Tcl_Interp *interp, WlfSymbol *, int *)
{
    Tcl_AppendResult(interp, "wlfLogSymbol: routine not built", nullptr);
    return TCL_ERROR;
}
int (*gui_live_log_symbol)(Tcl_Interp *interp, WlfSymbol *sym, int *count) = log_not_built;

// ---- Identifiers and requests ----

std::string gui_object_id(char letter, uintptr_t value)
{
    // The kernel's identifiers are a kind letter followed by the number in decimal, so 'V' and
    // 4096 give "V4096".
    return std::string(1, letter) + std::to_string((unsigned long)value);
}

// The reverse of gui_object_id: "V4096" gives 4096. A letter of 0 accepts whatever first character
// the text has. On failure *value is not written, which is why callers that ignore the result
// preset it to 0.
bool gui_object_id_value(const char *text, char letter, uintptr_t *value)
{
    if (!text || !text[0] || (letter && text[0] != letter) || !text[1])
        return false;
    char *end = nullptr;
    errno = 0;
    unsigned long long n = strtoull(text + 1, &end, 10);
    // strtoull accepts a minus sign and wraps the number, so "V-1" has to be refused by looking at
    // the character itself. errno catches numbers too large for the conversion.
    if (*end || errno || n > UINTPTR_MAX || text[1] == '-')
        return false;
    *value = (uintptr_t)n;
    return true;
}

static Tcl_Interp *live_interp() { return gui_main_interp; }

// The live log: the one a test or caller set, else the shell's live dataset.
static WlfFile *live_file() { return gui_live_symbols_file ? gui_live_symbols_file : gui_live_dataset(); }

char *wlfiReadSymbolValueAtInstant(WlfSymbolId sym, uint32_t lo, int32_t hi, int delta, int radix, int limit,
                                   Tcl_DString *out);
const char *wlfiLogicLiterals(int position);

// One kernel request with the interpreter result kept: TCL_OK with the
// reply, else TCL_ERROR with the kernel's text.
static int kernel_request(Tcl_Interp *interp, const std::string &command, std::string *reply)
{
    // The request leaves its reply in the interpreter's result, so the caller's result and error
    // state are saved first and restored after the reply is copied. Without this, a fetch in the
    // middle of a Tcl command would overwrite that command's own result.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    gui_live_request_count++;
    int status = gui_kernel_call(interp, command.c_str());
    *reply = Tcl_GetStringResult(interp);
    Tcl_RestoreInterpState(interp, saved);
    return status;
}

static bool split(Tcl_Interp *, const char *text, std::vector<std::string> *out)
{
    int argc = 0;
    const char **argv = nullptr;
    // Passing no interpreter keeps a malformed list from writing a Tcl message into the caller's
    // result; callers report the failure in their own words.
    if (Tcl_SplitList(nullptr, text, &argc, &argv) != TCL_OK)
        return false;
    // The words are copied before the block is released, because Tcl_SplitList keeps the pointers
    // and their text in one allocation.
    out->assign(argv, argv + argc);
    Tcl_Free((char *)argv);
    return true;
}

// The text must be a number to its last character, so "12x" and an empty text are refused. *v is
// written even for "12x" but not for an empty text, so a caller that ignores the result keeps its
// preset value in the empty case.
static bool to_int(const std::string &s, long long *v)
{
    if (s.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    *v = strtoll(s.c_str(), &end, 10);
    return !*end && !errno;
}

// The copy comes from strdup and must be released with free, as initObj does with a symbol's name.
// Memory from wlfiAlloc belongs to a different pair of routines, and the two must not be mixed.
static char *copy_text(const char *s)
{
    return s ? strdup(s) : nullptr;
}

// ---- Archive numbers ----

int allocateArchiveNumbers(const char *text, uint32_t **numbers, int *count)
{
    *numbers = nullptr;
    *count = 0;
    // The text "5 6 7" gives three numbers in a block the caller owns and releases with wlfiFree.
    // An empty list and the not-logged mark both give success with a null block and a count of 0;
    // a caller that must tell them apart uses is_not_logged_mark.
    std::vector<std::string> words;
    if (!text || !split(nullptr, text, &words))
        return wlfiError(15, "allocateArchiveNumbers: split archive number list error");
    // The kernel writes "not logged" as -1 or as its unsigned form.
    if (words.empty() || (words.size() == 1 && (words[0] == "-1" || words[0] == "4294967295")))
        return 0;
    uint32_t *list = (uint32_t *)wlfiAlloc(words.size() * sizeof(uint32_t));
    for (size_t i = 0; i < words.size(); i++) {
        long long v = 0;
        // Archive numbers are unsigned 32-bit. One bad word rejects the whole list and frees it,
        // and the outputs are still null and 0 because they are set after the loop.
        if (!to_int(words[i], &v) || v < 0 || v > UINT32_MAX) {
            wlfiFree(list);
            return wlfiError(15, "allocateArchiveNumbers: split archive number list error");
        }
        list[i] = (uint32_t)v;
    }
    *numbers = list;
    *count = (int)words.size();
    return 0;
}

// Tells a deliberate "not logged" from a list that is merely empty. The count checks in initObj
// and completeValueDesc accept a count of 0 against a nonzero announced count in the first case
// but not in the second.
static bool is_not_logged_mark(const std::string &text)
{
    std::vector<std::string> w;
    return split(nullptr, text.c_str(), &w) && w.size() == 1 && (w[0] == "-1" || w[0] == "4294967295");
}

static void store_archives(WlfValueDesc *vd, uint32_t *numbers, int count, WlfFile *file)
{
    // The descriptor takes ownership of the new numbers and frees its previous ones, so the caller
    // must not release them afterwards. A null block with count 0 clears the descriptor.
    wlfiFree(vd->archives);
    vd->archives = numbers;
    vd->archive_count = count;
    vd->file = file;
}

// ---- Building symbols ----

// The mark of design-unit information not fetched yet: an empty record
// (readers see no names; the symbol's release frees it like any other).
static std::unordered_set<WlfDesignUnit *> du_marks;
// A mark is recognised by its address in du_marks and not by its empty names, since a real design
// unit could have empty names too. gui_context_data replaces it with the fetched record on first
// use.
static WlfDesignUnit *du_mark()
{
    WlfDesignUnit *du = wlfDuCreate("", "", nullptr);
    du_marks.insert(du);
    return du;
}
static bool is_du_mark(WlfDesignUnit *du)
{
    return du_marks.count(du) != 0;
}
// Copies into memory from wlfiAlloc, for a field of a design-unit record that the library frees.
// copy_text would give memory from the wrong allocator here.
static char *library_text(const char *s)
{
    size_t n = strlen(s) + 1;
    char *p = (char *)wlfiAlloc(n);
    memcpy(p, s, n);
    return p;
}

// initObj uses this to keep an object of a value kind from becoming a context when its description
// says it has no value. Such an object is left without a class and is refused.
static bool kind_has_value(int kind)
{
    switch (kind) {
    case kindNet: case kindRegister: case 38: case 220: case 222: case kindNamedEvent: case kindIntegerVar:
    case kindRealVar: case kindTimeVar: case kindSignal: case kindVariable: return true;
    default: return false;
    }
}

// Turns the kernel's port code into one bit of the port-mode mask: 3 (inout) becomes 4, and a code
// outside 1 to 3 counts as internal, 8. initObj keeps the bit in the top byte of the symbol's
// flags.
static uint32_t port_bits(long long code)
{
    switch (code) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    default: return 8;
    }
}

// The type of a description's elements 7 and 8 through the type cache.
static type_desc *cached_type(Tcl_Interp *interp, const std::string &key, const std::string &list)
{
    // Both tries skip the leading letter, and the number behind it is the cache key. Symbols of
    // one kernel type thus share one descriptor, and the type list is parsed the first time the
    // number is met.
    uintptr_t id = 0;
    if (!gui_object_id_value(key.c_str(), 'T', &id) && !gui_object_id_value(key.c_str(), 0, &id))
        return nullptr;
    if (type_desc *t = wlfTypeIdLookup((uint32_t)id))
        return t;
    type_desc *t = wlfTypeFromList(interp, list.c_str(), (uint32_t)id);
    // A list that does not parse enters nothing in the table, so a later description with the same
    // number is parsed afresh.
    if (t) {
        wlfTypeSetKernelId(t, (uint32_t)id);
        wlfTypeIdEnter((uint32_t)id, t);
    }
    return t;
}

// A description is a Tcl list: name, kind, port code, kernel identifier, child kinds, design-unit
// mark, value mark, type identifier, type list, then the type and value identifiers used in
// requests, the archive count and the archive numbers. Seven elements are required and thirteen
// are the limit. With an existing symbol, that symbol is updated in place and stays the caller's
// on failure; a new one is destroyed when its archive numbers are bad.
WlfSymbol *initObj(Tcl_Interp *interp, const char *description, WlfSymbol *existing, int *error)
{
    *error = 0;
    std::vector<std::string> e;
    if (!split(interp, description, &e)) {
        *error = wlfiError(15, "Internal error in initObj: %s", description);
        return nullptr;
    }
    // A list of one element or none is not an error here: null comes back with *error at 0.
    // fetch_batches and gui_live_top check for this pair and set an error of their own.
    if (e.size() <= 1)
        return nullptr;
    if (e.size() < 7 || e.size() > 13) {
        *error = wlfiError(15, "Internal error in initObj: %s", description);
        return nullptr;
    }
    long long kind = 0, port = 0, child_kinds = 0;
    to_int(e[1], &kind);
    to_int(e[2], &port);
    to_int(e[4], &child_kinds);
    bool has_value = e[6] == "1";
    uintptr_t pointer = 0;
    char letter = e[3].empty() ? 0 : e[3][0];
    gui_object_id_value(e[3].c_str(), 0, &pointer);
    uint16_t cls = classUnknown;
    type_desc *type = nullptr;
    if (has_value) {
        if (kind != kindNamedEvent) {
            // An object with a value needs at least nine elements, because the type sits in
            // elements 7 and 8. A named event is the exception, having a value mark but no type.
            type = e.size() > 8 ? cached_type(interp, e[7], e[8]) : nullptr;
            if (!type) {
                // A reply that does not parse fails this fetch, not the session.
                *error = wlfiError(15, "initObj internal error: failure to init type desc.");
                return nullptr;
            }
        }
        switch (kind) {
        case kindNet: case kindRegister: case 38: case kindSignal:
            cls = wlfTypeIsComposite(type) ? classCompoundSignal : classScalarSignal;
            break;
        case 220: case 222: case kindIntegerVar: case kindRealVar: case kindTimeVar:
            cls = classScalarSignal;
            break;
        case kindNamedEvent: cls = classNamedEvent; break;
        default:
            *error = wlfiError(15, "initObj internal error: unexpected obj type.");
            return nullptr;
        }
    } else if (letter == 'C' && !kind_has_value((int)kind)) {
        cls = classContext;
    } else if (letter == 'P') {
        cls = classProcess;
    }
    // Without a class there is nothing to allocate. The kinds known to carry values get their
    // class in the switch above, while contexts and processes are told by the letter of their
    // identifier.
    if (!existing && cls == classUnknown) {
        *error = wlfiError(15, "initObj internal error: unable to determine obj class.");
        return nullptr;
    }
    // The class settles which fields of a symbol are in use, so an update may not change it.
    if (existing && existing->cls != cls) {
        *error = wlfiError(15, "Internal error in initObj: class mismatch.");
        return nullptr;
    }
    WlfSymbol *s = existing ? existing : ObjAlloc(cls);
    WlfFile *file = live_file();
    s->kind = (int16_t)kind;
    free(s->name);
    s->name = copy_text(e[0].c_str());
    // The lower 24 flag bits are kept, since an existing symbol may carry state there. Port code 3
    // becomes 4 and lands in the flags as 0x04000000.
    s->flags = (s->flags & 0x00FFFFFFu) | (port_bits(port) << 24);
    s->file = file;
    if (cls == classContext) {
        // The kernel's number is kept in a pointer field but does not point to memory in the
        // shell. It is there to be compared and to be sent back in requests.
        s->kernel_ref = (void *)pointer;
        s->child_sel = (uint32_t)child_kinds;
        // The design unit is only marked as present, which saves a request for each context;
        // gui_context_data fetches it when it is wanted. A context that already has a record,
        // fetched or marked, keeps it.
        if (e[5] == "1" && !s->du)
            s->du = du_mark();
        // The sentinel says that children exist but have not been asked for, and
        // ObjGetChildrenLive acts on it. With child kinds of 0 the list stays empty and no request
        // is made for it.
        if (child_kinds && !s->first_child)
            s->first_child = WLF_CHILDREN_LATER;
    } else if (cls == classProcess) {
        s->kernel_ref = (void *)pointer;
    } else {
        s->kernel_ref = (void *)pointer;
        // An existing descriptor is reused so that pointers to it stay valid across an update.
        if (!s->vd) {
            s->vd = wlfValueDescAlloc();
            s->vd->file = file;
        }
        WlfValueDesc *vd = s->vd;
        vd->type = type;
        uintptr_t t = 0, v = 0;
        if (e.size() > 9)
            gui_object_id_value(e[9].c_str(), 0, &t);
        if (e.size() > 10)
            gui_object_id_value(e[10].c_str(), 0, &v);
        vd->kernel_type = (void *)t;
        vd->kernel_value = (void *)v;
        long long n = 0;
        // Most replies can leave the archive part out. An absent or zero count leaves the numbers
        // as they are, to be asked for later by completeValueDesc.
        if (e.size() > 11 && to_int(e[11], &n) && n != 0) {
            uint32_t *numbers = nullptr;
            int count = 0;
            if (allocateArchiveNumbers(e.size() > 12 ? e[12].c_str() : "", &numbers, &count) != 0) {
                *error = wlfErrorNum();
                if (!existing)
                    wlfDestroySymbolId(s);
                return nullptr;
            }
            // The not-logged mark stands for the whole object, whatever its count.
            bool not_logged = count == 0 && e.size() > 12 && is_not_logged_mark(e[12]);
            // The announced count and the list must agree: a count of 4 with the list "5 6 7"
            // fails. The list is released here because the descriptor has not taken it over yet.
            if (count != n && !not_logged) {
                wlfiFree(numbers);
                *error = wlfiError(15, "initObj internal error: inconsistent archive number count.");
                if (!existing)
                    wlfDestroySymbolId(s);
                return nullptr;
            }
            store_archives(vd, numbers, count, file);
        }
        // A Verilog vector register wider than one bit can be opened into bits. The sentinel shows
        // this to readers of the tree, and ObjGetChildrenLive then passes the work to the
        // library's expand_subelements.
        if (kind == kindRegister && type && wlfTypeIsVerilogVector(type) && td_width(type) > 1 &&
            !s->first_child)
            s->first_child = WLF_CHILDREN_LATER;
    }
    return s;
}

// An entry holds name, 'P' identifier and state, or with with_parent a further element between
// identifier and state. The state is therefore read from the last position, and the extra element
// is not used here.
WlfSymbol *initProcObj(Tcl_Interp *, WlfSymbol *parent, const char *entry, int with_parent, int *error)
{
    *error = 0;
    std::vector<std::string> e;
    size_t want = with_parent ? 4 : 3;
    uintptr_t pointer = 0;
    long long state = 0;
    if (!split(nullptr, entry, &e) || e.size() != want || !gui_object_id_value(e[1].c_str(), 'P', &pointer) ||
        !to_int(e[want - 1], &state)) {
        *error = wlfiError(15, "Internal error in initProcObj: %s", entry);
        return nullptr;
    }
    WlfSymbol *s = ObjAlloc(classProcess);
    s->kind = kindProcess;
    s->name = copy_text(e[0].c_str());
    s->file = live_file();
    s->kernel_ref = (void *)pointer;
    s->status = (int)state;
    s->parent = parent;
    return s;
}

// An entry is either name and kind alone, or name, kind, type list, type identifier and value
// identifier. The short form gives a variable without a type, so its elements cannot be fetched.
WlfSymbol *initVarObj(Tcl_Interp *interp, WlfSymbol *process, const char *entry, int *error)
{
    *error = 0;
    std::vector<std::string> e;
    long long kind = 0;
    if (!split(nullptr, entry, &e) || (e.size() != 2 && e.size() != 5) || !to_int(e[1], &kind)) {
        *error = wlfiError(15, "Internal error in initVarObj: %s", entry);
        return nullptr;
    }
    WlfSymbol *scope = process ? process->parent : nullptr;
    bool verilog = false;
    // A process may report a register or integer that its enclosing scope already holds. A link to
    // that symbol is returned then, so the object is not held twice with separate archive numbers.
    // If the scope has no such child, the variable is the process's own and is marked as Verilog.
    if (e.size() == 5 && (kind == kindRegister || kind == kindIntegerVar) && scope) {
        if (WlfSymbol *target = wlfiFindChild(scope, e[0].c_str())) {
            WlfSymbol *link = ObjAlloc(classLink);
            link->kind = 2001;
            link->flags = WLF_FLAG_LINK | 0x800 | 4;
            link->name = copy_text(e[0].c_str());
            link->file = live_file();
            link->alias_target = target;
            return link;
        }
        verilog = true;
    }
    type_desc *type = nullptr;
    if (e.size() == 5) {
        type = wlfTypeFromList(interp, e[2].c_str(), 0);
        if (!type) {
            *error = wlfiError(15, "Internal error in initVarObj: %s", entry);
            return nullptr;
        }
    }
    WlfSymbol *s = ObjAlloc(type && wlfTypeIsComposite(type) ? classCompoundVariable : classScalarVariable);
    s->kind = (int16_t)kind;
    s->name = copy_text(e[0].c_str());
    s->file = live_file();
    // The 0x800 flag tells completeValueDesc to ask for archive numbers by process, value and
    // type; such a variable has no kernel_ref to ask by.
    s->flags |= 0x800 | (verilog ? 4 : 0);
    s->vd = wlfValueDescAlloc();
    s->vd->file = live_file();
    s->vd->type = type;
    if (e.size() == 5) {
        uintptr_t t = 0, v = 0;
        gui_object_id_value(e[3].c_str(), 0, &t);
        gui_object_id_value(e[4].c_str(), 0, &v);
        s->vd->kernel_type = (void *)t;
        s->vd->kernel_value = (void *)v;
    }
    s->parent = process;
    return s;
}

// ---- Fetching in batches ----

typedef WlfSymbol *(*entry_builder)(Tcl_Interp *interp, void *owner, const char *entry, int *error);

static void release_list(std::vector<WlfSymbol *> &list, size_t from)
{
    // Destroys the entries from the given position on and shortens the list to match, so no
    // pointer to a destroyed symbol is left in it.
    for (size_t i = from; i < list.size(); i++)
        wlfDestroySymbolId(list[i]);
    list.resize(from);
}

// request id start count, repeated until every entry has come: 0, or the
// log library's error number (31 for a kernel or reply error).
static int fetch_batches(Tcl_Interp *interp, const char *request, const std::string &id, entry_builder build,
                         void *owner, std::vector<WlfSymbol *> *out)
{
    // A failed fetch keeps nothing (its parent stays not loaded).
    auto failed = [out](int error) {
        release_list(*out, 0);
        return error;
    };
    long long start = 0;
    for (;;) {
        // The batch starts at an index, so the entries come in pieces of at most the group size
        // asked for. The reply is the number remaining, the first index, the count in this batch
        // and then the entries.
        std::string command = std::string(request) + " " + id + " " + std::to_string(start) + " " +
                              std::to_string(gui_kernel_group_size);
        std::string reply;
        if (kernel_request(interp, command, &reply) != TCL_OK)
            return failed(wlfiError(31, "%s: Error: %s", command.c_str(), reply.c_str()));
        std::vector<std::string> words;
        long long remaining = 0, first = 0, n = 0;
        // The first index must be the one asked for. Accepting another would leave a gap or repeat
        // entries without notice.
        if (!split(interp, reply.c_str(), &words) || words.size() < 3 || !to_int(words[0], &remaining) ||
            !to_int(words[1], &first) || !to_int(words[2], &n) || n < 0 || first != start)
            return failed(wlfiError(31, "%s: Error splitting %s", command.c_str(), reply.c_str()));
        if ((long long)words.size() != n + 3)
            return failed(wlfiError(31, "%s: Arg count error splitting %s", command.c_str(), reply.c_str()));
        size_t batch_start = out->size();
        for (long long i = 0; i < n; i++) {
            int error = 0;
            WlfSymbol *s = build(interp, owner, words[(size_t)(i + 3)].c_str(), &error);
            if (!s) {
                release_list(*out, batch_start);
                return failed(error ? error : wlfiError(15, "%s: empty entry", command.c_str()));
            }
            // Keeps the entry's position in the kernel's own list, counted across batches: with a
            // batch starting at 100, its third entry gets 102.
            s->aux = (int32_t)(first + i);
            out->push_back(s);
        }
        // The remaining count includes the present batch. With 250 entries and a group of 100 the
        // replies say 250, 150 and 50 remaining, and the third batch of 50 ends the loop. An empty
        // batch also ends it, because the start would not advance and the same request would
        // repeat forever.
        if (n >= remaining || n == 0)
            return 0;
        start = first + n;
    }
}

// The builders adapt the three parsers to the common signature of fetch_batches. Objects take no
// owner, since install_children places them under their parent after the whole fetch has
// succeeded.
static WlfSymbol *build_object(Tcl_Interp *interp, void *, const char *entry, int *error)
{
    return initObj(interp, entry, nullptr, error);
}
static WlfSymbol *build_process(Tcl_Interp *interp, void *owner, const char *entry, int *error)
{
    return initProcObj(interp, (WlfSymbol *)owner, entry, 0, error);
}
static WlfSymbol *build_variable(Tcl_Interp *interp, void *owner, const char *entry, int *error)
{
    return initVarObj(interp, (WlfSymbol *)owner, entry, error);
}

static void install_children(WlfSymbol *parent, const std::vector<WlfSymbol *> &list)
{
    parent->first_child = parent->last_child = nullptr;
    for (WlfSymbol *s : list) {
        // A symbol may still point to a neighbour from an earlier list, as in gui_live_top and
        // gui_refresh_context, so its link is cleared before it is appended.
        s->next = nullptr;
        ObjAppendChild(parent, s);
    }
}

static bool is_live(WlfSymbol *sym)
{
    return sym && sym->file && sym->file->mode == WLF_MODE_SIM;
}

// ---- Subelements ----

static int fetch_subelements(Tcl_Interp *interp, WlfSymbol *sym)
{
    // Replaces the symbol's children with its elements. The reply names the form: "array" with an
    // element type, "record" with a type and value identifier for each field, or "net" with a
    // stride and a bit type. It must fit the type the shell holds, otherwise nothing is installed
    // and the symbol can be asked again.
    WlfValueDesc *vd = sym->vd;
    const type_desc *t = vd ? vd->type : nullptr;
    if (!t)
        return 0;
    std::string command = "GetSubelements " + gui_object_id('V', (uintptr_t)vd->kernel_value) + " " +
                          gui_object_id('T', (uintptr_t)vd->kernel_type);
    std::string reply;
    if (kernel_request(interp, command, &reply) != TCL_OK)
        return wlfiError(31, "%s: Error: %s", command.c_str(), reply.c_str());
    std::vector<std::string> w;
    if (!split(interp, reply.c_str(), &w) || w.size() < 2)
        return wlfiError(31, "%s: Arg count error: %s", command.c_str(), reply.c_str());
    bool verilog = (sym->flags & 4) || (sym->parent && sym->parent->kind == kindModule);
    std::vector<WlfSymbol *> made;
    // An element has no identifier of its own in array and net replies; its value number is worked
    // out as an offset from this one.
    uintptr_t base = (uintptr_t)vd->kernel_value;
    auto element = [&](const std::string &name, type_desc *type, uintptr_t tid, uintptr_t vid, int kind) {
        WlfSymbol *c = ObjAlloc(type && wlfTypeIsComposite(type) ? classCompoundSignal : classScalarSignal);
        c->kind = (int16_t)kind;
        c->name = copy_text(name.c_str());
        c->file = sym->file;
        // Elements inherit the port-mode byte and no other flags, so state such as a change mark
        // on the parent does not spread to them.
        c->flags = sym->flags & 0xFF000000u;
        c->vd = wlfValueDescAlloc();
        c->vd->file = sym->file;
        c->vd->type = type;
        c->vd->kernel_type = (void *)tid;
        c->vd->kernel_value = (void *)vid;
        made.push_back(c);
    };
    // Counts the positions in either direction: 0 up to 3 gives 4, and 7 down to 0 gives 8.
    int count = (int)(t->direction >= 0 ? t->right.w.lo - t->left.w.lo : t->left.w.lo - t->right.w.lo) + 1;
    if (w[0] == "array") {
        uintptr_t tid = 0;
        if (t->kind != TD_ARRAY || !gui_object_id_value(w[1].c_str(), 0, &tid))
            return wlfiError(31, "%s: Arg type error: %s", command.c_str(), reply.c_str());
        type_desc *et = (type_desc *)t->element;
        for (int i = 0; i < count; i++) {
            int index = t->left.w.lo + (t->direction >= 0 ? i : -i);
            std::string name;
            wlfFormatIndex(&name, verilog, index);
            // Elements lie left to right in steps of the element size. For a range 3 down to 0
            // with elements of 4 bytes, i = 1 is named with index 2 and sits at base + 4.
            element(name, et, tid, base + (uintptr_t)i * (uintptr_t)(et ? et->size : 0), sym->kind);
        }
    } else if (w[0] == "record") {
        // For a record the right bound holds the number of fields. Three fields need seven words:
        // the form and three pairs of type and value.
        int fields = t->right.w.lo;
        if (t->kind != TD_RECORD || (int)w.size() != 2 * fields + 1)
            return wlfiError(31, "%s: Arg type error: %s", command.c_str(), reply.c_str());
        const td_member *m = (const td_member *)t->element;
        for (int i = 0; i < fields; i++) {
            uintptr_t tid = 0, vid = 0;
            if (!gui_object_id_value(w[2 * i + 1].c_str(), 0, &tid) ||
                !gui_object_id_value(w[2 * i + 2].c_str(), 0, &vid)) {
                // Fields before the bad one have been built already but belong to no parent yet,
                // so they must be destroyed here.
                release_list(made, 0);
                return wlfiError(31, "%s: Arg value error: %s", command.c_str(), reply.c_str());
            }
            element(std::string(".") + (m[i].name ? m[i].name : ""), m[i].type, tid, vid, sym->kind);
        }
    } else if (w[0] == "net") {
        long long stride = 0;
        uintptr_t tid = 0;
        if (t->kind != TD_NET || w.size() < 3 || !to_int(w[1], &stride) || stride == 0 ||
            !gui_object_id_value(w[2].c_str(), 0, &tid))
            return wlfiError(31, "%s: Arg type error: %s", command.c_str(), reply.c_str());
        int width = td_width(t);
        for (int i = 0; i < width; i++) {
            int index = t->left.w.lo + (t->direction >= 0 ? i : -i);
            std::string name;
            wlfFormatIndex(&name, 1, index);
            // Net bits run the other way from array elements: the rightmost bit is at the base.
            // For a net [7:0] with a stride of 8, index 7 gets base + 56 and index 0 gets the base
            // itself.
            element(name, (type_desc *)wlfTypeNetScalar(), tid, base + (uintptr_t)((width - 1 - i) * stride),
                    kindNetBit);
        }
    } else {
        return wlfiError(31, "%s: error: %s", command.c_str(), reply.c_str());
    }
    install_children(sym, made);
    // The archive numbers cover the whole object, so they can be shared out only once the elements
    // exist. completeValueDesc does the same when the numbers arrive after the elements.
    if (vd->archive_count)
        distributeValueDesc(sym);
    return 0;
}

// ---- Processes and variables ----

namespace {
struct retired_chain {
    WlfSymbol *first = nullptr;
};
// Holds processes whose kernel number was taken over by a process of another name. They are
// unlinked from their context but not freed, because a pointer to one may still be held elsewhere.
retired_chain retired;
}

WlfSymbol *gui_retired_processes() { return retired.first; }

// Call this only when no pointer to a retired process is in use any more, since the symbols are
// freed here. forget_types does so once the symbol tree has gone.
void gui_release_retired_processes()
{
    ObjFreeProcessChain(retired.first);
    retired.first = nullptr;
}

static uint32_t checksum(const std::vector<WlfSymbol *> &list)
{
    // Adds the low 24 bits of the kernel numbers, so the order of the list does not matter. For
    // numbers 16 and 32 the sum is 48.
    uint32_t sum = 0;
    for (WlfSymbol *p : list)
        sum += (uint32_t)(uintptr_t)p->kernel_ref & 0xFFFFFFu;
    return sum;
}

// The checksum of a context's process list is kept beside it.
static uint32_t stored_checksum(WlfSymbol *context) { return (uint32_t)context->status; }

// Asks the kernel each time and merges the answer into the kept list, so that a process still
// reported under the same number and name keeps its symbol. If the fetch fails, the list from the
// last successful call is returned. The result is owned by the context.
WlfSymbol *gui_live_processes(WlfSymbol *context)
{
    Tcl_Interp *interp = live_interp();
    if (!context || context->cls != classContext || !interp)
        return nullptr;
    std::vector<WlfSymbol *> fresh;
    if (fetch_batches(interp, "GetProcessesInContext", gui_object_id('C', (uintptr_t)context->kernel_ref),
                      build_process, context, &fresh) != 0)
        return context->first_process;
    if (fresh.empty()) {
        ObjFreeProcessChain(context->first_process);
        context->first_process = context->last_process = nullptr;
        return nullptr;
    }
    // The merge below walks both lists by ascending kernel number, and the kept list has that
    // order because it came from an earlier pass through here.
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](WlfSymbol *a, WlfSymbol *b) { return (uintptr_t)a->kernel_ref < (uintptr_t)b->kernel_ref; });
    uint32_t sum = checksum(fresh);
    auto chain = [&](const std::vector<WlfSymbol *> &list) {
        // Links the symbols into the context's list from scratch, replacing old neighbours and
        // setting the parent. It is used for a first list and for a merged one alike.
        context->first_process = context->last_process = nullptr;
        for (WlfSymbol *p : list) {
            p->next = nullptr;
            p->parent = context;
            if (context->last_process)
                context->last_process->next = p;
            else
                context->first_process = p;
            context->last_process = p;
        }
    };
    if (!context->first_process) {
        chain(fresh);
        context->status = (int)sum;
        return context->first_process;
    }
    // An equal sum is taken as an unchanged list. The fresh symbols are dropped and the kept ones
    // returned, which leaves the pointers callers hold valid.
    if (sum == stored_checksum(context)) {
        release_list(fresh, 0);
        return context->first_process;
    }
    std::vector<WlfSymbol *> old;
    for (WlfSymbol *p = context->first_process; p; p = p->next)
        old.push_back(p);
    // Merges by number. Kept 10 and 20 with fresh 20 and 30 give 10, 20, 30, where 10 is flagged
    // 0x40 as gone, 20 keeps its old symbol with the new state, and 30 is new. UINTPTR_MAX stands
    // in for an exhausted list.
    std::vector<WlfSymbol *> merged;
    size_t i = 0, j = 0;
    while (i < old.size() || j < fresh.size()) {
        uintptr_t a = i < old.size() ? (uintptr_t)old[i]->kernel_ref : UINTPTR_MAX;
        uintptr_t b = j < fresh.size() ? (uintptr_t)fresh[j]->kernel_ref : UINTPTR_MAX;
        if (i < old.size() && (j >= fresh.size() || a < b)) {
            old[i]->flags |= 0x40;   // no longer reported
            merged.push_back(old[i++]);
        } else if (j < fresh.size() && (i >= old.size() || b < a)) {
            merged.push_back(fresh[j++]);
        } else {
            WlfSymbol *o = old[i++], *n = fresh[j++];
            // The kernel can give the number of a finished process to a new one, so the name must
            // match too before the old symbol is reused.
            if (o->name && n->name && !strcmp(o->name, n->name)) {
                o->flags &= ~0x40u;
                o->status = n->status;
                n->next = nullptr;
                wlfDestroySymbolId(n);
                merged.push_back(o);
            } else {
                // The old symbol makes way for the new one in the context's list and moves to the
                // retired chain. Its next field is free for this because chain() rebuilds the
                // links from the merged vector.
                o->flags |= 0x40;
                o->next = retired.first;
                retired.first = o;
                merged.push_back(n);
            }
        }
    }
    chain(merged);
    // The sum stored is that of the kernel's reply and not of the merged list, which may also hold
    // flagged processes. The next unchanged reply therefore still compares equal.
    context->status = (int)sum;
    return context->first_process;
}

// The variables of a live process, fetched every time; a fetch equal to a
// kept one (same kinds and names in order) reuses the kept list.
static WlfSymbol *process_variables(Tcl_Interp *interp, WlfSymbol *process)
{
    std::vector<WlfSymbol *> fresh;
    if (fetch_batches(interp, "GetVariablesInProcess", gui_object_id('P', (uintptr_t)process->kernel_ref),
                      build_variable, process, &fresh) != 0 ||
        fresh.empty())
        return nullptr;
    // The children of a live process are link heads of kind 2003, and each points through
    // alias_target to one variable list met so far. Lists are compared by kind and name, position
    // by position, and must also be of equal length.
    for (WlfSymbol *head = process->first_child; head && head != WLF_CHILDREN_LATER; head = head->next) {
        WlfSymbol *kept = head->alias_target;
        size_t k = 0;
        WlfSymbol *s = kept;
        for (; s && k < fresh.size(); s = s->next, k++)
            if (s->kind != fresh[k]->kind || strcmp(s->name ? s->name : "", fresh[k]->name ? fresh[k]->name : ""))
                break;
        if (!s && k == fresh.size()) {
            k = 0;
            // The variables match but may have moved since the last fetch, so the kept symbols
            // take over the fresh value numbers. Later value requests would otherwise ask for the
            // old place.
            for (s = kept; s; s = s->next, k++)
                if (s->vd && fresh[k]->vd)
                    s->vd->kernel_value = fresh[k]->vd->kernel_value;
            release_list(fresh, 0);
            return kept;
        }
    }
    for (size_t k = 0; k + 1 < fresh.size(); k++)
        fresh[k]->next = fresh[k + 1];
    // A list not met before gets its own head at the end of the chain. Earlier lists are left in
    // place, so symbols handed out from them remain valid.
    WlfSymbol *head = ObjAlloc(classLink);
    head->kind = 2003;
    head->file = process->file;
    head->alias_target = fresh[0];
    if (!process->first_child || process->first_child == WLF_CHILDREN_LATER) {
        process->first_child = process->last_child = head;
    } else {
        process->last_child->next = head;
        process->last_child = head;
    }
    return fresh[0];
}

// ---- Children on demand ----

WlfSymbol *ObjGetChildrenLive(WlfSymbol *sym)
{
    Tcl_Interp *interp = live_interp();
    if (!sym)
        return nullptr;
    switch (sym->cls) {
    case classLink: return sym->alias_target ? ObjGetChildrenLive(sym->alias_target) : nullptr;
    case classContext:
        // Children are fetched once. Only a complete fetch replaces the sentinel, so after a
        // failure the next call asks again.
        if (sym->first_child == WLF_CHILDREN_LATER && sym->kind != 2003 && is_live(sym) && interp) {
            std::vector<WlfSymbol *> list;
            if (fetch_batches(interp, "GetObjectsLower", gui_object_id('C', (uintptr_t)sym->kernel_ref),
                              build_object, nullptr, &list) == 0)
                install_children(sym, list);
        }
        // The sentinel is not a real symbol and must not reach a caller, who would follow it as a
        // pointer. A context still waiting for its children therefore answers null.
        return sym->first_child == WLF_CHILDREN_LATER ? nullptr : sym->first_child;
    case classProcess: return is_live(sym) && interp ? process_variables(interp, sym) : nullptr;
    case classCompoundSignal:
    case classCompoundVariable: {
        const type_desc *t = sym->vd ? sym->vd->type : nullptr;
        bool made = sym->first_child && sym->first_child != WLF_CHILDREN_LATER;
        // Bits of registers, memory words and atomic nets are made by the log library, without a
        // request to the kernel. Integer variables are left closed, although they can have a
        // vector type.
        if (t && (t->kind == TD_REG || t->kind == TD_REG_SIGNED || t->kind == TD_MEMELEM ||
                  t->kind == TD_MEMELEM_SIGNED || t->kind == TD_ATOMIC_NET) &&
            td_width(t) > 1 && !made && sym->kind != kindIntegerVar)
            return wlf_hooks.expand_subelements(sym);
        if (made)
            return sym->first_child;
        if (t && is_live(sym) && interp &&
            (t->kind == TD_ARRAY || t->kind == TD_RECORD || (t->kind == TD_NET && td_width(t) > 1))) {
            // The elements take their share of the archive numbers.
            if (sym->vd && !sym->vd->archive_count && !sym->parent->vd)
                completeValueDesc(sym, 0);
            // An error left by the archive request above is dropped, since elements can be shown
            // for an object that has no archive numbers.
            wlfiClearError();
            if (fetch_subelements(interp, sym) == 0)
                return sym->first_child == WLF_CHILDREN_LATER ? nullptr : sym->first_child;
        }
        return nullptr;
    }
    case classVirtualSignal:
    case classVirtualExpr: return ObjFirstChild(sym);
    default: return nullptr;
    }
}

// ---- Value descriptors ----

static bool selected_kind(WlfSymbol *s)
{
    return s && (ObjIsValue(s) || s->cls == classLink) && s->cls != classVirtualExpr;
}

// Gets the archive numbers for the outermost object that holds the symbol and shares them out to
// its elements. A return of 0 does not promise that numbers were found: with may_log at 0 an
// unlogged object also gives 0, so callers must look at archive_count.
int completeValueDesc(WlfSymbol *sym, int may_log)
{
    Tcl_Interp *interp = live_interp();
    if (!sym || !interp)
        return 0;
    WlfSymbol *top = sym;
    // The kernel keeps archive numbers for whole objects. For a bit of a record's field this
    // climbs through the field to the record, and stops below the context or process.
    while (top->parent && selected_kind(top->parent))
        top = top->parent;
    if (!selected_kind(top) || !top->vd)
        return 0;
    std::string command;
    if (top->flags & 0x800) {
        WlfSymbol *process = top->parent;
        if (!process || process->cls != classProcess)
            return wlfiError(31, "Error in completeValueDesc: missing parent process for var %s",
                             top->name ? top->name : "<noname>");
        command = "GetVariableArchiveNumbers " + gui_object_id('P', (uintptr_t)process->kernel_ref) + " " +
                  gui_object_id('V', (uintptr_t)top->vd->kernel_value) + " " +
                  gui_object_id('T', (uintptr_t)top->vd->kernel_type);
    } else {
        if (!top->kernel_ref)
            return wlfiError(31, "Error in completeValueDesc: missing remoteId for signal %s",
                             top->name ? top->name : "<noname>");
        command = "GetObjArchiveNumbers " + gui_object_id('C', (uintptr_t)top->kernel_ref);
    }
    std::string reply;
    // Replies that fail or do not parse fail this value, not the session.
    if (kernel_request(interp, command, &reply) != TCL_OK)
        return wlfiError(15, "Internal error in completeValueDesc: %s", reply.c_str());
    std::vector<std::string> w;
    if (!split(interp, reply.c_str(), &w))
        return wlfiError(15, "Internal error in completeValueDesc: error splitting list \"%s\"", reply.c_str());
    long long n = 0;
    if (w.size() != 2 || !to_int(w[0], &n))
        return wlfiError(15, "completeValueDesc: bad GetObjArchiveNumbers for signal %s",
                         top->name ? top->name : "<unnamed>");
    uint32_t *numbers = nullptr;
    int count = 0;
    if (n > 0) {
        if (allocateArchiveNumbers(w[1].c_str(), &numbers, &count) != 0)
            return wlfErrorNum();
        // The kernel can announce a count and still mark the object as not logged. That is no
        // error; control passes on to the may_log step.
        if (count == 0 && is_not_logged_mark(w[1])) {
            // not logged
        } else if (count != n) {
            wlfiFree(numbers);
            return wlfiError(15, "completeValueDesc: inconsistent archive number count on signal %s",
                             top->name ? top->name : "<unnamed>");
        } else {
            // From here the descriptor owns the numbers. Elements that already exist get their
            // share now; those made later get it in fetch_subelements.
            store_archives(top->vd, numbers, count, top->file);
            if (top->first_child && top->first_child != WLF_CHILDREN_LATER)
                distributeValueDesc(top);
            return 0;
        }
    }
    if (may_log) {
        // Logging the object makes the kernel assign archive numbers, which are then asked for
        // again. The second call passes may_log as 0, so a kernel that still reports none cannot
        // cause endless recursion. The interpreter state is saved because logging may write to the
        // result.
        int logged = 0;
        Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
        int status = gui_live_log_symbol(interp, top, &logged);
        Tcl_RestoreInterpState(interp, saved);
        if (status != TCL_OK || completeValueDesc(sym, 0) != 0 || !top->vd->archive_count)
            return wlfiError(28, "Warning: cannot log signal %s", top->name ? top->name : "<unnamed>");
    }
    return 0;
}

// The entry point for callers that are about to read logged values. It returns at once when
// numbers and file are present, so repeated reads cost no request.
int gui_ensure_value_desc(WlfSymbol *sym, int may_log)
{
    if (!sym || !sym->vd)
        return 0;
    if (sym->vd->archive_count && sym->vd->file)
        return 0;
    // A virtual signal has no numbers in the kernel; the library puts its descriptor together from
    // its members.
    if (sym->kind == 2001 && (sym->cls == classVirtualSignal))
        return ObjGetVirtualValueDesc(sym) ? 0 : wlfErrorNum();
    if (is_live(sym))
        return completeValueDesc(sym, may_log);
    return 0;
}

// ---- Contexts and paths ----

WlfSymbol *gui_live_top(Tcl_Interp *interp)
{
    WlfFile *file = live_file();
    if (!file)
        return nullptr;
    // The top is fetched once for a file and then reused. It is asked for again only after
    // top_region has been cleared.
    if (file->top_region)
        return file->top_region;
    std::string reply;
    if (kernel_request(interp, "GetObjTop", &reply) != TCL_OK) {
        wlfiError(31, "GetObjTop: Error: %s", reply.c_str());
        return nullptr;
    }
    std::vector<std::string> w;
    if (!split(interp, reply.c_str(), &w) || w.empty()) {
        wlfiError(31, "GetObjTop: Error splitting %s", reply.c_str());
        return nullptr;
    }
    // The first description is the top region, the others its siblings.
    std::vector<WlfSymbol *> list;
    for (size_t i = 0; i < w.size(); i++) {
        int error = 0;
        WlfSymbol *s = initObj(interp, w[i].c_str(), nullptr, &error);
        if (!s) {
            release_list(list, 0);
            // initObj gives null without an error for an empty description, so the error is set
            // here to keep callers from seeing a silent failure.
            if (!error)
                wlfiError(31, "GetObjTop: Error splitting %s", reply.c_str());
            return nullptr;
        }
        s->aux = (int32_t)i;
        if (!list.empty())
            list.back()->next = s;
        list.push_back(s);
    }
    WlfSymbol *top = list[0];
    if (top->kind != kindRoot) {
        // A kernel that lists its top design units: a root holds them.
        top = ObjCreateRoot(file, "/");
        install_children(top, list);
    }
    file->top_region = top;
    // The top's children are needed at once (its design unit is the
    // dataset's current context).
    if (top->cls == classContext)
        ObjGetChildrenLive(top);
    // A context already chosen is left alone; the default is set only when the file has none.
    if (!file->current_context)
        file->current_context = wlfiDefaultTopScope(top);
    return top;
}

static WlfSymbol *resolve_ids(Tcl_Interp *interp, const std::vector<std::string> &ids)
{
    // The identifiers run from innermost to outermost, so the walk goes from the end of the list
    // to its start. With top 10, the path {C30 C20 C10} drops C10, finds 20 among the top's
    // children and then 30 among those of 20. Levels not loaded yet are fetched on the way.
    WlfSymbol *level = gui_live_top(interp);
    if (!level)
        return nullptr;
    size_t outer = ids.size();
    uintptr_t top_id = 0;
    // A path that names the top region itself starts below it.
    if (outer && gui_object_id_value(ids[outer - 1].c_str(), 'C', &top_id) && top_id == (uintptr_t)level->kernel_ref)
        outer--;
    for (size_t k = outer; k-- > 0;) {
        uintptr_t want = 0;
        if (!gui_object_id_value(ids[k].c_str(), 0, &want))
            return nullptr;
        WlfSymbol *found = nullptr;
        // Processes are kept in a list of their own beside the children, and the letter P tells
        // which of the two to search.
        if (ids[k][0] == 'P') {
            for (WlfSymbol *p = gui_live_processes(level); p; p = p->next)
                if ((uintptr_t)p->kernel_ref == want)
                    found = p;
        } else {
            WlfSymbol *first = ObjGetChildrenLive(level);
            for (WlfSymbol *c = first; c && c != WLF_CHILDREN_LATER; c = c->next)
                if (c->cls == classContext && (uintptr_t)c->kernel_ref == want)
                    found = c;
        }
        if (!found)
            return nullptr;
        if (!found->file)
            found->file = live_file();
        level = found;
    }
    return level;
}

// Null covers an empty path, a malformed list and an identifier that no level holds. An empty list
// is stopped here because resolve_ids would answer it with the top itself.
WlfSymbol *gui_resolve_context_path(Tcl_Interp *interp, Tcl_Obj *ids)
{
    std::vector<std::string> list;
    if (!ids || !split(interp, Tcl_GetString(ids), &list) || list.empty())
        return nullptr;
    return resolve_ids(interp, list);
}

static WlfSymbol *resolve_reply(Tcl_Interp *interp, const std::string &reply)
{
    std::vector<std::string> list;
    if (!split(interp, reply.c_str(), &list) || list.empty())
        return nullptr;
    return resolve_ids(interp, list);
}

// Brings the shell's current context in line with the kernel's. When the kernel's answer cannot be
// found in the tree, the shell's context is left as it was.
WlfSymbol *gui_live_current_context(Tcl_Interp *interp)
{
    std::string reply;
    if (!live_file() || kernel_request(interp, "GetContextCurrent", &reply) != TCL_OK)
        return nullptr;
    WlfSymbol *s = resolve_reply(interp, reply);
    if (s)
        live_file()->current_context = s;
    return s;
}

static WlfSymbol *kernel_path(Tcl_Interp *interp, const char *path, int complete)
{
    std::string reply;
    // The command is built as a Tcl list so that a path with spaces, brackets or braces stays one
    // argument when the text is evaluated.
    Tcl_Obj *cmd = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(cmd);
    Tcl_ListObjAppendElement(nullptr, cmd, Tcl_NewStringObj(complete ? "GetContextFromPath" : "GetContextPrefix", -1));
    Tcl_ListObjAppendElement(nullptr, cmd, Tcl_NewStringObj(path, -1));
    int status = kernel_request(interp, Tcl_GetString(cmd), &reply);
    Tcl_DecrRefCount(cmd);
    return status == TCL_OK ? resolve_reply(interp, reply) : nullptr;
}

// The design unit lookups fall back on: the root's first module,
// architecture or foreign child (or the root itself of such a kind); the
// first region of the virtuals dataset.
static WlfSymbol *top_design_unit(WlfFile *file, WlfSymbol *root)
{
    if (file == wlfVirtualsDataset() || file->mode == WLF_MODE_VIRTUAL) {
        WlfSymbol *first = ObjFirstChild(root);
        return first ? first : root;
    }
    return wlfiDefaultTopScope(root);
}

static bool divider_token(const char *tok)
{
    return strcmp(tok, "/") == 0;
}

// An index written behind a name ("(3)", "[2]", "(1, 2)"): its tokens up
// to the closing bracket joined onto the name; the cursor moves past it.
static bool join_index(std::string *name, const char **cursor)
{
    // Works on a copy of the cursor, so a failed try leaves the caller's position untouched. For
    // "gen" followed by "(1,2)" the name becomes "gen(1, 2)", with a space added after the comma,
    // the form in which the name is looked up.
    const char *q = *cursor;
    const char *open = cmd_scan_token(&q, 0);
    if (!open || (strcmp(open, "(") != 0 && strcmp(open, "[") != 0))
        return false;
    std::string close = strcmp(open, "(") == 0 ? ")" : "]";
    std::string joined = *name + open;
    for (;;) {
        // A bracket that is not closed before the path ends is no index, and the name is left as
        // it was.
        const char *tok = cmd_scan_token(&q, 0);
        if (!tok)
            return false;
        joined += tok;
        if (tok == close)
            break;
        if (strcmp(tok, ",") == 0)
            joined += " ";
    }
    *name = joined;
    *cursor = q;
    return true;
}

// Walks the path token by token down the scopes the shell knows. For "/top/u1/clk", where clk is a
// signal, it stops at u1 with "clk" left over: with complete set the answer is null, otherwise it
// is u1. The part left over goes to *rest in both cases, provided the walk itself found a scope.
WlfSymbol *wlfLookupPathLive(WlfSymbol *context, const char *path, int complete, int scopes, std::string *rest)
{
    Tcl_Interp *interp = live_interp();
    if (rest)
        rest->clear();
    if (!path)
        return nullptr;
    WlfFile *file = context ? ObjGetFile(context) : nullptr;
    if (!context || !file || !file->top_region) {
        // Nothing of the dataset is known yet: the kernel resolves the
        // whole path.
        WlfSymbol *s = live_file() && interp ? kernel_path(interp, path, 1) : nullptr;
        if (s)
            live_file()->current_context = s;
        return s;
    }
    WlfSymbol *root = file->top_region;
    WlfSymbol *top = top_design_unit(file, root);
    const char *p = path;
    const char *peek = p;
    const char *first = cmd_scan_token(&peek, 0);
    // A leading divider starts at the root, and another first token starts at the given context.
    WlfSymbol *cur = first && divider_token(first) ? root : context;
    const char *before = p;
    bool left = false, found_any = false;
    for (;;) {
        // Remembers where the token begins, so that a token which does not resolve is included in
        // *rest.
        before = p;
        const char *tok = cmd_scan_token(&p, 0);
        if (!tok)
            break;
        if (divider_token(tok))
            continue;
        std::string name = tok;
        WlfSymbol *s = wlfiLookupName(cur, name.c_str());
        // A name that stands for a group of scopes is completed by the
        // token behind it.
        while (s && (s->kind == 1003 || s->kind == 1016)) {
            const char *q = p;
            const char *next = cmd_scan_token(&q, 0);
            if (!next)
                break;
            name += next;
            p = q;
            s = wlfiLookupName(cur, name.c_str());
        }
        if (!s) {
            // An element of a generated or arrayed scope: its name holds
            // the index.
            const char *q = p;
            if (join_index(&name, &q) && (s = wlfiLookupName(cur, name.c_str())) != nullptr)
                p = q;
        }
        // Below the root, a name may leave out the top design unit: "/u1" also finds u1 inside it.
        // Only scopes and processes are accepted this way.
        if (!s && cur == root && top && top != root) {
            s = wlfiLookupName(top, name.c_str());
            if (s && !ObjIsScope(s) && s->kind != kindProcess)
                s = nullptr;
        }
        if (!s) {
            left = true;
            break;
        }
        // Processes hold no scopes, so the walk ends here. What follows is taken as the name of a
        // variable: the divider behind the process is skipped, and the remainder counts as left
        // over.
        if (s->kind == kindProcess) {
            cur = s;
            found_any = true;
            before = p;
            const char *q = p;
            const char *next = cmd_scan_token(&q, 0);
            if (next && divider_token(next))
                before = p = q;
            left = cmd_scan_token(&q, 0) != nullptr || (next && !divider_token(next));
            break;
        }
        // A value object is not a place to continue from. It stays in the part left over and the
        // last scope found is kept.
        if (!ObjIsScope(s)) {
            left = true;
            break;
        }
        cur = s;
        found_any = true;
    }
    // Asked only when not even the first name was found. Once a scope has been found, the shell's
    // own tree decides the answer.
    if (left && !found_any && file == live_file() && interp) {
        // Not in the tree the shell holds: the kernel may know it.
        wlfiClearError();
        return kernel_path(interp, path, complete);
    }
    // Callers that pass scopes as 0 want a design unit and not the root that holds it, so "/"
    // gives them the top design unit.
    if (cur == root && !scopes)
        cur = top;
    if (!left)
        return cur;
    if (rest) {
        *rest = before;
        while (!rest->empty() && isspace((unsigned char)rest->back()))
            rest->pop_back();
    }
    return complete ? nullptr : cur;
}

// Finds the file from the path's dataset prefix or from the current dataset, and then requires the
// whole path to resolve. With a prefix the walk starts at the dataset's top; without one it starts
// at the dataset's current context.
WlfSymbol *gui_lookup_path(const char *path)
{
    if (!path)
        return nullptr;
    WlfFile *f = nullptr;
    int unknown = 0;
    char prefix[260];
    WlfSymbol *context = nullptr;
    const char *rest = path;
    if (wlfSplitDatasetPrefix(path, &f, &unknown, prefix)) {
        if (unknown) {
            wlfiError(20, "Dataset not found: %s", prefix);
            return nullptr;
        }
        rest = strstr(path, wlfFileDivider) + strlen(wlfFileDivider);
        context = f->top_region;
    } else {
        // A path without prefix names the current dataset's object; with
        // no current dataset chosen, the live one's.
        f = wlfGetCurrentDataset();
        if (!f)
            f = live_file();
        context = f ? (f->current_context ? f->current_context : f->top_region) : nullptr;
    }
    if (!f)
        return wlfLookupScopePath(nullptr, path);
    wlfiClearError();
    // Without a context only the live dataset can go on, because wlfLookupPathLive then leaves the
    // whole path to the kernel.
    if (!context && f != live_file())
        return nullptr;
    return wlfLookupPathLive(context, rest, 1, 1, nullptr);
}

WlfDesignUnit *gui_context_data(Tcl_Interp *interp, WlfSymbol *context)
{
    if (!context || context->cls != classContext || !context->du)
        return nullptr;
    // The fetched record is kept in the context, so the kernel is asked until a request succeeds
    // and not again after that. A failed request leaves the mark in place.
    if (!is_du_mark(context->du))
        return context->du;
    std::string reply;
    if (kernel_request(interp, "ContextDu " + gui_object_id('C', (uintptr_t)context->kernel_ref), &reply) != TCL_OK)
        return nullptr;
    std::vector<std::string> w;
    if (!split(interp, reply.c_str(), &w)) {
        wlfiError(31, "Oops!:  error in TclFindElement() = %s", reply.c_str());
        return nullptr;
    }
    if (w.size() != 11) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(("Bad DU value: " + reply).c_str(), -1));
        return nullptr;
    }
    WlfDesignUnit *du =
        wlfDuCreate(w[0].c_str(), w[1].c_str(), w[2] == "{}" || w[2].empty() ? nullptr : w[2].c_str());
    du->further = library_text(w[4].c_str());
    // The mark must leave the set before it is freed. A later record could be allocated at the
    // same address and would then be taken for one that is not fetched yet.
    du_marks.erase(context->du);
    wlfDuFree(context->du);
    context->du = du;
    return du;
}

// Merges the kernel's present children into the region so that known ones keep their symbols. Each
// return is TCL_OK, also when the path does not resolve or the fetch fails, in which case the tree
// is unchanged and no event is raised.
int gui_refresh_context(Tcl_Interp *interp, const char *ids)
{
    std::vector<std::string> list;
    WlfSymbol *region = split(interp, ids, &list) && !list.empty() ? resolve_ids(interp, list) : nullptr;
    if (!region || region->cls != classContext)
        return TCL_OK;
    std::vector<WlfSymbol *> fresh;
    if (fetch_batches(interp, "GetObjectsLower", gui_object_id('C', (uintptr_t)region->kernel_ref), build_object,
                      nullptr, &fresh) != 0)
        return TCL_OK;
    if (!region->first_child || region->first_child == WLF_CHILDREN_LATER) {
        install_children(region, fresh);
    } else {
        std::vector<WlfSymbol *> old;
        for (WlfSymbol *c = region->first_child; c; c = c->next)
            old.push_back(c);
        // With old children A, B, V and the kernel listing A, N, B, the result is A, N, B, V. N
        // waits in pending until B is matched, and V, which the kernel does not list, keeps its
        // place behind B.
        std::vector<WlfSymbol *> merged;
        std::vector<WlfSymbol *> pending;   // new children waiting for the next old child the kernel lists
        for (WlfSymbol *n : fresh) {
            WlfSymbol *same = nullptr;
            // Kinds from 2000 up include the links made in the shell, which have no counterpart in
            // the kernel's list and are therefore not matched.
            for (WlfSymbol *o : old)
                if (o->kernel_ref == n->kernel_ref && o->kind < 2000)
                    same = o;
            if (!same) {
                pending.push_back(n);
                continue;
            }
            // Old children up to the matching one keep their places.
            while (!old.empty() && old.front() != same) {
                merged.push_back(old.front());
                old.erase(old.begin());
            }
            for (WlfSymbol *p : pending)
                merged.push_back(p);
            pending.clear();
            // The kernel number identifies the child, so a changed name is taken over and the
            // symbol stays the same one.
            if (n->name && (!same->name || strcmp(same->name, n->name))) {
                free(same->name);
                same->name = copy_text(n->name);
            }
            n->next = nullptr;
            wlfDestroySymbolId(n);
            merged.push_back(same);
            old.erase(old.begin());
        }
        for (WlfSymbol *o : old)
            merged.push_back(o);
        for (WlfSymbol *p : pending)
            merged.push_back(p);
        install_children(region, merged);
    }
    // Raised after the new list is in place, because scripts run by these events may read the
    // children.
    gui_trigger_context_changed(region);
    gui_trigger_structure_changed(region);
    return TCL_OK;
}

// ---- Change events ----

static void trigger(const char *queue, WlfSymbol *flagged, WlfFile *file)
{
    // While events are held they are dropped and not kept for later, so whoever holds them must
    // refresh the views afterwards. The virtuals dataset raises none.
    if (gui_change_events_held || !file || file == wlfVirtualsDataset() || !gui_main_interp)
        return;
    flagged->flags |= 1;
    std::string script = std::string("TriggerQueue ") + queue + " " + (file->logical_name ? file->logical_name : "");
    // Events can be raised in the middle of another command, so the script's result or error must
    // not replace that command's.
    Tcl_InterpState saved = Tcl_SaveInterpState(gui_main_interp, TCL_OK);
    Tcl_EvalEx(gui_main_interp, script.c_str(), -1, TCL_EVAL_GLOBAL);
    Tcl_RestoreInterpState(gui_main_interp, saved);
}

void gui_trigger_context_changed(WlfSymbol *sym)
{
    if (sym)
        trigger("ContextQ", sym, sym->file);
}

void gui_trigger_structure_changed(WlfSymbol *sym)
{
    // The flag goes on the dataset's top and not on the symbol itself. A tree that is not loaded
    // yet has nothing to announce.
    if (sym && sym->file && sym->file->top_region)
        trigger("StrucChangedQ", sym->file->top_region, sym->file);
}

// ---- Process queries ----

int gui_kernel_active_process_count(Tcl_Interp *interp)
{
    // A failure gives 0, the same as no active process; the log library's error number tells the
    // two apart.
    std::string reply;
    long long n = 0;
    if (kernel_request(interp, "GetActiveProcessCount", &reply) != TCL_OK || !to_int(reply, &n)) {
        wlfiError(31, "GetActiveProcessCount: Error: %s", reply.c_str());
        return 0;
    }
    return (int)n;
}

int gui_kernel_active_process_by_idx(Tcl_Interp *interp, int index, WlfSymbol **parent, std::string *name,
                                     uintptr_t *pointer, int *state)
{
    // The reply holds the name, the process identifier, the path of its context and its state.
    // Success does not promise a parent: *parent is null when the path names no scope in the
    // shell's tree.
    std::string reply;
    if (kernel_request(interp, "GetActiveProcessByIdx " + std::to_string(index), &reply) != TCL_OK)
        return wlfiError(31, "GetActiveProcessByIdx: Error: %s", reply.c_str());
    if (reply.empty())
        return wlfiError(31, "GetActiveProcessByIdx: Error getting active process: %d", index);
    std::vector<std::string> w;
    long long st = 0;
    if (!split(interp, reply.c_str(), &w) || w.size() != 4 || !gui_object_id_value(w[1].c_str(), 0, pointer) ||
        !to_int(w[3], &st))
        return wlfiError(31, "GetActiveProcessByIdx: Error splitting: %s", reply.c_str());
    *name = w[0];
    *state = (int)st;
    *parent = resolve_reply(interp, w[2]);
    return 0;
}

int gui_kernel_process_state(Tcl_Interp *interp, WlfSymbol *process)
{
    std::string command = "GetProcessState " + gui_object_id('P', (uintptr_t)process->kernel_ref), reply;
    long long n = 0;
    if (kernel_request(interp, command, &reply) != TCL_OK || !to_int(reply, &n)) {
        wlfiError(31, "%s: Error: %s", command.c_str(), reply.c_str());
        return 0;
    }
    return (int)n;
}

static void background_error(Tcl_Interp *interp, const std::string &text)
{
    // The callers return null or an empty name with no error number, so the kernel's text is
    // handed to Tcl's background error handler, which reports it to the user later.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
    Tcl_BackgroundError(interp);
}

WlfSymbol *gui_kernel_process_parent(Tcl_Interp *interp, WlfSymbol *process)
{
    std::string reply;
    if (kernel_request(interp, "GetProcessParent " + gui_object_id('P', (uintptr_t)process->kernel_ref), &reply) !=
        TCL_OK) {
        background_error(interp, reply);
        return nullptr;
    }
    return resolve_reply(interp, reply);
}

int gui_kernel_process_name(Tcl_Interp *interp, WlfSymbol *process, std::string *name)
{
    // On failure the kernel's error text arrives in *name itself. It is reported first and then
    // cleared, so it cannot be mistaken for a name.
    if (kernel_request(interp, "GetProcessName " + gui_object_id('P', (uintptr_t)process->kernel_ref), name) !=
        TCL_OK) {
        background_error(interp, *name);
        name->clear();
        return TCL_ERROR;
    }
    return TCL_OK;
}

WlfSymbol *tree_process_parent(Tcl_Interp *interp, WlfSymbol *process)
{
    if (!process)
        return nullptr;
    return is_live(process) ? gui_kernel_process_parent(interp, process) : process->parent;
}

// Finds the symbol in the parent's own list that stands for the same process, which may be a
// different symbol from the one passed in. For a live parent the list is refreshed first, so a
// process that has just started can be found too.
WlfSymbol *gui_find_process_symbol(Tcl_Interp *interp, WlfSymbol *process)
{
    WlfSymbol *parent = tree_process_parent(interp, process);
    if (!parent)
        return nullptr;
    WlfSymbol *first = is_live(parent) ? gui_live_processes(parent) : parent->first_process;
    for (WlfSymbol *p = first; p; p = p->next)
        if (p->kernel_ref == process->kernel_ref)
            return p;
    return nullptr;
}

// ---- Values at the current time ----

static std::string value_request_words(WlfSymbol *s)
{
    return gui_object_id('V', (uintptr_t)s->vd->kernel_value) + " " + gui_object_id('T', (uintptr_t)s->vd->kernel_type);
}

static bool kernel_side(WlfSymbol *s)
{
    // True for a symbol whose value the kernel can answer directly by value and type number.
    // Virtual objects and bits expanded by the library have no such numbers and are worked out
    // from others.
    return s && is_live(s) && s->vd && s->cls != classVirtualSignal && s->cls != classVirtualExpr &&
           !(s->flags & WLF_FLAG_EXPANDED);
}

// A bit the library made of a live register (a virtual function of its
// own): its register's value, asked of the kernel, holds it.
static bool live_register_bit(WlfSymbol *s)
{
    return s && (s->flags & WLF_FLAG_EXPANDED) && ObjIsVirtual(s) && s->parent && kernel_side(ObjResolve(s->parent));
}

// A virtual signal whose members are all live symbols: its value at the
// current time can be put together from the kernel's answers.
static bool live_member(WlfSymbol *m)
{
    WlfSymbol *r = ObjResolve(m);
    // A bit the library made of a live vector reads its vector's value.
    if (r && (r->flags & WLF_FLAG_EXPANDED) && ObjIsVirtual(r))
        r = r->parent;
    return r && is_live(r) && r->vd;
}

static WlfSymbol *virtual_members(WlfSymbol *v);

static bool live_virtual_signal(WlfSymbol *s)
{
    if (!s || s->cls != classVirtualSignal || (s->flags & (WLF_FLAG_LINK | WLF_FLAG_EXPANDED)) || !s->vd ||
        !s->vd->type)
        return false;
    // One member that is not live spoils the whole, since its value could not be had at the
    // current time. A signal without members is refused as well, because there is nothing to put
    // together.
    WlfSymbol *first = virtual_members(s);
    for (WlfSymbol *m = first; m; m = m->next)
        if (!live_member(m))
            return false;
    return first != nullptr;
}

static WlfSymbol *virtual_members(WlfSymbol *v)
{
    // Members are built on first use. The sentinel is turned into null, so callers can walk the
    // result safely as a list.
    if (v->first_child == WLF_CHILDREN_LATER || !v->first_child)
        wlfVirtualBuildChildren(v);
    return v->first_child == WLF_CHILDREN_LATER ? nullptr : v->first_child;
}

static bool composite_type(const type_desc *t)
{
    return t && (t->kind == TD_ARRAY || t->kind == TD_RECORD || (t->kind == TD_NET && td_width(t) > 1));
}

// The value buffer of a vector of one-character logic texts (leftmost
// first) in the vector's type: strength bytes for a net, literal positions
// for an array of enumeration elements. False for a character the type
// has no value for, or a type of other elements.
static bool bits_to_buffer(const type_desc *t, const std::string &bits, std::vector<unsigned char> *buf)
{
    // A net takes one strength byte for each bit, so "1z" becomes VL_STRENGTH_ST1 and
    // VL_STRENGTH_HIZ. The number of characters must equal the width, and a width below 1 counts
    // as 1.
    if (t->kind == TD_NET) {
        if ((int)bits.size() != (td_width(t) > 0 ? td_width(t) : 1))
            return false;
        for (char c : bits) {
            switch (c) {
            case '0': buf->push_back(VL_STRENGTH_ST0); break;
            case '1': buf->push_back(VL_STRENGTH_ST1); break;
            case 'z': case 'Z': buf->push_back(VL_STRENGTH_HIZ); break;
            case 'x': case 'X': buf->push_back(VL_STRENGTH_STX); break;
            default: return false;
            }
        }
        return true;
    }
    const type_desc *et = t->kind == TD_ARRAY ? td_element(t) : nullptr;
    // The total size must match too, so the buffer built here has the length the formatter expects
    // for this type.
    if (!et || et->kind != TD_ENUM || et->size <= 0 || et->size > 4 || t->size != et->size * (int)bits.size())
        return false;
    const char *const *lits = td_literals(et);
    // The range of literals may be written in either direction, so the largest of the four bounds
    // is taken as the last position to try.
    int last = std::max({td_left(et), td_right(et), td_low(et), td_high(et)});
    for (char c : bits) {
        int found = -1;
        // Only character literals count: for the character 1 the text must be exactly '1' with its
        // quotes, and case matters.
        for (int p = 0; lits && p <= last && found < 0; p++)
            if (lits[p] && lits[p][0] == '\'' && lits[p][1] == c && lits[p][2] == '\'' && !lits[p][3])
                found = p;
        if (found < 0)
            return false;
        // Each position is written lowest byte first: position 3 in a 4-byte element becomes 03 00
        // 00 00.
        for (int k = 0; k < et->size; k++)
            buf->push_back((unsigned char)((uint32_t)found >> (8 * k)));
    }
    return true;
}

// A virtual signal's value at the current time, put together from its
// members' values: a record's fields in parentheses, a vector's bits in
// the radix asked.
static int virtual_value_text(Tcl_Interp *interp, WlfSymbol *v, const char *radix, int width, std::string *out)
{
    const type_desc *t = v->vd->type;
    if (t->kind == TD_RECORD) {
        std::string text = "(";
        int i = 0;
        for (WlfSymbol *m = virtual_members(v); m; m = m->next, i++) {
            std::string one;
            if (int rc = gui_get_obj_value_text(interp, m, radix, width, &one))
                return rc;
            if (i)
                text += ",";
            // Composite fields are put in braces to keep their text apart from the commas of the
            // record: a bit 1 and a vector 0101 give "(1,{0101})". Nested records come out right
            // because the text of each field goes through gui_get_obj_value_text again.
            text += composite_type(ObjGetTypeDesc(ObjResolve(m))) ? "{" + one + "}" : one;
        }
        *out = text + ")";
        return 0;
    }
    const type_desc *et = t->kind == TD_ARRAY ? td_element(t) : nullptr;
    if (!(t->kind == TD_NET || (et && et->kind == TD_ENUM))) {
        *out = "<N/A>";
        return 0;
    }
    std::string bits;
    // Members are read in binary whatever radix was asked, because the radix applies to the joined
    // vector and not to its single bits.
    for (WlfSymbol *m = virtual_members(v); m; m = m->next) {
        std::string one;
        if (int rc = gui_get_obj_value_text(interp, m, "binary", 0, &one))
            return rc;
        if (t->kind == TD_NET) {
            // A net bit answers one character, or its value between two.
            if (one.size() == 3)
                one = one.substr(1, 1);
            else if (one.size() != 1)
                return wlfiError(31, "KernelGetObjValue: Error getting net value: \"%s\"", one.c_str());
        }
        bits += one;
    }
    std::vector<unsigned char> buf;
    // An unknown radix name gives a negative code and ends as "<N/A>", as do bits the type has no
    // value for. Both count as success, so one odd signal does not stop a whole display.
    int code = radix && *radix ? radix_from_name(radix) : RADIX_DEFAULT;
    const char *text = bits_to_buffer(t, bits, &buf) && code >= 0
                           ? wlfFormatValueBuffer(t, buf.data(), code, width > 0 ? width : 0)
                           : nullptr;
    *out = text ? text : "<N/A>";
    return 0;
}

int gui_get_obj_value_text(Tcl_Interp *interp, WlfSymbol *sym, const char *radix, int width, std::string *out)
{
    out->clear();
    // The order of the cases matters: virtual signals are put together from members, expanded bits
    // are cut out of their register, and what is left must have kernel numbers. A value that
    // cannot be had is given as text with a return of 0; an error number means that a request
    // failed.
    WlfSymbol *s = ObjResolve(sym);
    if (!s)
        return wlfiError(3, "WLFI Function: NULL argument: %s", "sym");
    if (live_virtual_signal(s))
        return virtual_value_text(interp, s, radix, width, out);
    if ((s->flags & WLF_FLAG_EXPANDED) && s->parent && ObjIsVirtual(s)) {
        std::string whole;
        int rc = gui_get_obj_value_text(interp, s->parent, "binary", 0, &whole);
        if (rc)
            return rc;
        // The bit's index counts from the register's left bound, whose bit
        // is the first character of the binary text.
        const type_desc *t = ObjGetTypeDesc(ObjResolve(s->parent));
        // For a register [7:0], bit 5 is 7 - 5 = 2 characters from the left, so "10100000" gives
        // "1". For [0:7] the same bit is 5 - 0 = 5 characters in. Without a type the offset is -1
        // and gives the indexing text.
        long long offset = t ? (td_left(t) <= td_right(t) ? s->aux - td_left(t) : td_left(t) - s->aux) : -1;
        if (offset < 0 || (size_t)offset >= whole.size()) {
            *out = "Error indexing register.";
            return 0;
        }
        *out = whole.substr((size_t)offset, 1);
        return 0;
    }
    if (!kernel_side(s)) {
        *out = "<N/A>";
        return 0;
    }
    std::string command = "GetObjValue " + value_request_words(s);
    if (radix && *radix) {
        command += std::string(" ") + radix;
        // The width is a positional word behind the radix, so it can be sent only when a radix is
        // sent too.
        if (width > 0)
            command += " " + std::to_string(width);
    }
    if (kernel_request(interp, command, out) != TCL_OK) {
        // A closed link is expected when the simulator goes away. The text itself is shown as the
        // value and no error is raised.
        if (*out == "RPC Closed")
            return 0;
        return wlfiError(31, "%s: Error: %s", command.c_str(), out->c_str());
    }
    return 0;
}

int gui_get_group_values(Tcl_Interp *interp, WlfSymbol *const syms[], int count, const char *radix, int width,
                         std::string *texts)
{
    // One request serves the whole group, and the reply must hold one value for each symbol in the
    // same order. Every symbol must resolve to one with a value descriptor, since its numbers are
    // read without a check. On failure the texts are not touched.
    std::string command = "GetGroupValues";
    for (int i = 0; i < count; i++) {
        WlfSymbol *s = ObjResolve(syms[i]);
        std::string item = value_request_words(s) + " " + (radix && *radix ? radix : "default") + " " +
                           std::to_string(width);
        Tcl_Obj *o = Tcl_NewStringObj(item.c_str(), -1);
        Tcl_IncrRefCount(o);
        command += std::string(" {") + item + "}";
        Tcl_DecrRefCount(o);
    }
    std::string reply;
    if (kernel_request(interp, command, &reply) != TCL_OK)
        return wlfiError(31, "GetGroupValues: Error: %s", reply.c_str());
    std::vector<std::string> w;
    if (!split(interp, reply.c_str(), &w) || (int)w.size() != count)
        return wlfiError(31, "%s: Error in value count: %s", "GetGroupValues", reply.c_str());
    for (int i = 0; i < count; i++)
        texts[i] = w[(size_t)i];
    return 0;
}

// An instant at or after the live dataset's current time and delta.
static bool at_or_after_now(WlfFile *live, int64_t time, int delta)
{
    int64_t now = gui_dataset_now(live);
    int32_t now_delta = gui_kernel_delta();
    // With the kernel at time 100, delta 3, the instant 100/3 counts as now and 100/2 as past. A
    // negative delta at time 100 also counts as now.
    return time > now || (time == now && (delta < 0 || delta >= now_delta));
}

int gui_signal_value_text(WlfSymbol *sym, int64_t time, int delta, int radix, int width, std::string *text)
{
    Tcl_Interp *interp = live_interp();
    WlfFile *live = live_file();
    text->clear();
    if (!sym)
        return wlfiError(3, "WLFI Function: NULL argument: %s", "sym");
    WlfSymbol *r = ObjResolve(sym);
    // The kernel knows values only at its current time, so earlier instants are read from the log.
    // A symbol must also be one the kernel can answer for, directly or through its members or
    // register.
    if (live && interp && (kernel_side(r) || live_virtual_signal(r) || live_register_bit(r)) &&
        at_or_after_now(live, time, delta)) {
        // The radix by its name; the default one is the kernel's own.
        const char *name = radix == RADIX_DEFAULT ? "" : radix_name(radix);
        return gui_get_obj_value_text(interp, r, name, width, text);
    }
    // A live symbol's archive numbers are asked when its values are first read.
    if (r && is_live(r) && interp)
        gui_ensure_value_desc(r, 0);
    // A failure to get archive numbers is dropped here, so that the log read below reports its own
    // outcome. Logging is not started for the sake of a read, as may_log is 0.
    wlfiClearError();
    return gui_wlf_value_text(sym, time, delta, radix, width, text);
}

// ---- Drawing ----

namespace {
struct live_item {
    WlfSymbol *sym;
    std::string radix;
    int limit;
    void *tag;
};
int collect_live(void *data, WlfSymbol *sym, int radix, int limit, void *tag)
{
    // A radix of 0 or below becomes an empty name, which leaves the choice to the kernel. The
    // symbol and tag are only noted here; the values are asked for after the whole pack has been
    // walked.
    const char *name = radix > 0 ? radix_name(wlfuRadixFromApi(radix)) : nullptr;
    ((std::vector<live_item> *)data)->push_back({sym, name ? name : "", limit, tag});
    return 0;
}
} // namespace

// The kernel-side items of a drawing: one GetGroupValues for all that the
// kernel can answer, the others one by one.
static int draw_live_items(WlfPackId pack, WlfDrawCB cb, void *data)
{
    Tcl_Interp *interp = live_interp();
    std::vector<live_item> items;
    wlfiDrawForEachLive(pack, collect_live, &items);
    if (items.empty() || !interp)
        return 0;
    std::vector<size_t> grouped;
    std::string command = "GetGroupValues";
    for (size_t i = 0; i < items.size(); i++) {
        WlfSymbol *r = ObjResolve(items[i].sym);
        if (!kernel_side(r))
            continue;
        grouped.push_back(i);
        Tcl_Obj *one = Tcl_NewListObj(0, nullptr);
        Tcl_IncrRefCount(one);
        // Built as a list so that an empty radix survives as an element of its own; the item then
        // keeps its four words and the limit does not slip into the radix's place.
        for (const std::string &w : {gui_object_id('V', (uintptr_t)r->vd->kernel_value),
                                     gui_object_id('T', (uintptr_t)r->vd->kernel_type), items[i].radix,
                                     std::to_string(items[i].limit)})
            Tcl_ListObjAppendElement(nullptr, one, Tcl_NewStringObj(w.c_str(), -1));
        command += std::string(" ") + Tcl_GetString(Tcl_NewListObj(1, &one));
        Tcl_DecrRefCount(one);
    }
    std::vector<std::string> texts(items.size());
    if (!grouped.empty()) {
        std::string reply;
        if (kernel_request(interp, command, &reply) != TCL_OK)
            return wlfiError(31, "GetGroupValues: Error: %s", reply.c_str());
        std::vector<std::string> w;
        // Texts are matched to symbols by position alone, so a reply of another length cannot be
        // used at all.
        if (!split(interp, reply.c_str(), &w) || w.size() != grouped.size())
            return wlfiError(31, "%s: Error in value count: %s", "GetGroupValues", reply.c_str());
        for (size_t k = 0; k < grouped.size(); k++)
            texts[grouped[k]] = w[k];
    }
    size_t g = 0;
    for (size_t i = 0; i < items.size(); i++) {
        // The grouped indices are in ascending order, so one counter is enough to tell which items
        // have their text. The callback thus sees the items in the order of the pack, whichever
        // way their values were fetched.
        if (g < grouped.size() && grouped[g] == i) {
            g++;
        } else if (int rc = gui_get_obj_value_text(interp, items[i].sym, items[i].radix.c_str(), items[i].limit,
                                                   &texts[i])) {
            return rc;
        }
        // A callback that returns 1 ends the drawing, and the 1 is passed up so the caller can
        // stop as well.
        if (cb(data, items[i].tag, texts[i].c_str()) == 1)
            return 1;
    }
    return 0;
}

int wlfDrawStringValuesLive(WlfPackId pack, WlfDrawCB func, void *data)
{
    if (!pack)
        return wlfiError(3, "WLFI Function: NULL argument: packId");
    // The tag is read through the pointer, so the null check has to come first.
    if (pack->tag != WLF_PACK_TAG)
        return wlfiError(12, "WlfPackId does not point to a valid WLF Pack.");
    if (!func)
        return wlfiError(3, "WLFI Function: NULL argument: func");
    if (!pack->draw)
        return wlfiError(2, "wlfDrawStringValues");
    return wlfiDrawStringValues(pack, func, data);
}

// ---- List strobe ----

int64_t gui_first_strobe(int64_t strobe_start, int64_t period, int64_t scan_start)
{
    // Strobes lie at the start plus whole periods. With start 0, period 10 and scan start 25, the
    // scan is 5 into a period, so the first strobe is at 25 + 5 = 30. A strobe start at or after
    // the scan start is used as it is.
    if (period <= 0 || strobe_start >= scan_start)
        return strobe_start;
    return scan_start + (period - ((scan_start - strobe_start) % period));
}

namespace {
// One record follows a strobe through its whole life: each wakeup registers the next one with the
// same record, so at most one wakeup refers to it at a time.
struct strobe_rec {
    WlfPackId pack;
    int64_t period;
    int64_t next;
    gui_strobe_fn func;
    void *data;
};

int strobe_wakeup(void *data, uint32_t lo, int32_t hi, int)
{
    strobe_rec *r = (strobe_rec *)data;
    // The low half must be joined as unsigned: a high word of 1 and a low word of 5 give
    // 4294967301. Sign extension of the low word would spoil the high one.
    int64_t now = (int64_t)(((uint64_t)(uint32_t)hi << 32) | lo);
    // A nonzero return from the callback ends the strobe. No further wakeup is registered, so the
    // record is freed here.
    if (r->func(r->data, now) != 0) {
        delete r;
        return 0;
    }
    r->next = now + r->period;
    // If the next wakeup cannot be registered, nothing will refer to the record again, so it is
    // freed and the strobe ends.
    if (wlf64AddWakeupCB(r->pack, (uint32_t)r->next, (int32_t)(r->next >> 32), 0, strobe_wakeup, r) != 0)
        delete r;
    return 0;
}
} // namespace

int list_add_strobe_wakeup(WlfPackId pack, int64_t strobe_start, int64_t period, int64_t scan_start,
                           gui_strobe_fn func, void *data)
{
    // From a successful return on, the record belongs to the chain of wakeups, and the caller
    // keeps no handle to it. The caller's data must stay valid until the callback returns nonzero.
    strobe_rec *r = new strobe_rec{pack, period, gui_first_strobe(strobe_start, period, scan_start), func, data};
    int rc = wlf64AddWakeupCB(pack, (uint32_t)r->next, (int32_t)(r->next >> 32), 0, strobe_wakeup, r);
    if (rc != 0) {
        delete r;
        return wlfErrorNum();
    }
    return 0;
}

// ---- Tcl commands ----

static int GetHOIDFromPath_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    // The answer is a list of identifiers from the innermost scope outwards. For the live dataset
    // it is the kernel's own reply; for other datasets the numbers are addresses of the shell's
    // symbols, so the two kinds cannot be exchanged.
    if (objc < 2) {
        Tcl_SetResult(interp, const_cast<char *>("Usage: GetHOIDFromPath <path>\n"), TCL_STATIC);
        return TCL_ERROR;
    }
    const char *path = Tcl_GetString(objv[1]);
    WlfFile *file = nullptr;
    int unknown = 0;
    char prefix[260];
    const char *rest = path;
    if (wlfSplitDatasetPrefix(path, &file, &unknown, prefix)) {
        if (unknown) {
            Tcl_AppendResult(interp, "Dataset not found: ", prefix, nullptr);
            return TCL_ERROR;
        }
        rest = strstr(path, wlfFileDivider) + strlen(wlfFileDivider);
    } else {
        file = wlfGetCurrentDataset();
    }
    if (file && file == live_file()) {
        Tcl_Obj *cmd = Tcl_NewListObj(0, nullptr);
        Tcl_IncrRefCount(cmd);
        Tcl_ListObjAppendElement(nullptr, cmd, Tcl_NewStringObj("GetContextFromPath", -1));
        Tcl_ListObjAppendElement(nullptr, cmd, Tcl_NewStringObj(rest, -1));
        std::string reply;
        int status = kernel_request(interp, Tcl_GetString(cmd), &reply);
        Tcl_DecrRefCount(cmd);
        // The kernel's text is kept and the path as the user wrote it, with its prefix, is added
        // below, since the kernel was sent the path without the prefix.
        if (status != TCL_OK)
            reply += std::string("\nContext not found: ") + path;
        Tcl_SetObjResult(interp, Tcl_NewStringObj(reply.c_str(), -1));
        return status;
    }
    WlfSymbol *s = file ? wlfLookupPathLive(file->current_context ? file->current_context : file->top_region, rest,
                                            1, 1, nullptr)
                        : nullptr;
    wlfiClearError();
    if (!s) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "Context not found: ", path, nullptr);
        return TCL_ERROR;
    }
    Tcl_Obj *ids = Tcl_NewListObj(0, nullptr);
    // Climbs from the symbol to the root, which gives the same innermost-first order as the
    // kernel's paths.
    for (WlfSymbol *p = s; p; p = p->parent) {
        char letter = p->cls == classContext ? 'C' : p->cls == classProcess ? 'P' : ObjIsValue(p) ? 'V' : 'L';
        Tcl_ListObjAppendElement(nullptr, ids, Tcl_NewStringObj(gui_object_id(letter, (uintptr_t)p).c_str(), -1));
    }
    Tcl_SetObjResult(interp, ids);
    return TCL_OK;
}

static int GetPathFromHOID_cmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// The library's reads at an instant are the shell's value texts: at or
// after the live dataset's current time from the kernel, earlier ones from
// the logs through the shell's own pack.
static char *read_at_instant(WlfSymbolId sym, uint32_t lo, int32_t hi, int delta, int radix, int limit,
                             Tcl_DString *out)
{
    int64_t t = (int64_t)(((uint64_t)(uint32_t)hi << 32) | lo);
    std::string text;
    if (!out || gui_signal_value_text(sym, t, delta, radix, limit, &text) != 0)
        return nullptr;
    // The text is appended to what the caller's string already holds, and the pointer returned is
    // the start of that string. It is valid until the string changes or is freed.
    Tcl_DStringAppend(out, text.c_str(), -1);
    return Tcl_DStringValue(out);
}

// A live symbol's archive numbers, asked when a virtual object takes it;
// one the kernel does not log yet is logged from here on.
static int live_value_desc(WlfSymbol *sym)
{
    WlfSymbol *r = ObjResolve(sym);
    return r && is_live(r) && live_interp() ? gui_ensure_value_desc(r, 1) : 0;
}

static const char *logic_literal(int index)
{
    // One string is kept for each logic value, so the pointer returned for one index stays valid
    // while others are asked for. The first force word is used, and the library's own literal when
    // there is none.
    static std::string words[GUI_LOGIC_VALUES];
    if (index < 0 || index >= GUI_LOGIC_VALUES)
        return nullptr;
    std::vector<std::string> w;
    if (!split(nullptr, gui_logic_table[index].force_words.c_str(), &w) || w.empty())
        return wlfiLogicLiterals(index);
    words[index] = w[0];
    return words[index].c_str();
}

// The processes active at the current instant, collected into a list.
static WlfIteratorId active_processes()
{
    Tcl_Interp *interp = live_interp();
    if (!interp)
        return nullptr;
    int n = gui_kernel_active_process_count(interp);
    WlfIterator *it = wlfiIteratorAlloc();
    it->type = 1;
    WlfSymbolList *tail = nullptr;
    for (int i = 0; i < n; i++) {
        WlfSymbol *parent = nullptr;
        std::string name;
        uintptr_t pointer = 0;
        int state = 0;
        // The kernel is asked once for the count and again for each process. An index that can no
        // longer be answered is skipped, so the list may be shorter than the count.
        if (gui_kernel_active_process_by_idx(interp, i, &parent, &name, &pointer, &state) != 0)
            continue;
        WlfSymbol *found = nullptr;
        // The list should hold the shell's own symbols, so the process is looked up by number in
        // its context's refreshed list. One whose context or number is not found is left out.
        for (WlfSymbol *p = parent ? gui_live_processes(parent) : nullptr; p; p = p->next)
            if ((uintptr_t)p->kernel_ref == pointer)
                found = p;
        if (!found)
            continue;
        found->status = state;
        tail = wlfSymbolListAppend(tail, found, nullptr);
        // The append moves the tail forward, so the head has to be noted at the first entry for
        // the iterator to start from.
        if (!it->head)
            it->head = tail;
    }
    it->node = it->head;
    return it;
}

static WlfSymbol *live_children_hook(WlfSymbol *sym) { return ObjGetChildrenLive(sym); }

// The live log layer's entries.
static WlfSymbol *fetch_top(WlfFile *file)
{
    if (!file || !live_interp())
        return nullptr;
    // The file need not be the shell's live dataset. Setting the override makes live_file() return
    // it, so that symbols built during the fetch belong to this file. The old value is restored
    // afterwards, so calls can be nested.
    WlfFile *saved = gui_live_symbols_file;
    gui_live_symbols_file = file;
    WlfSymbol *root = gui_live_top(live_interp());
    gui_live_symbols_file = saved;
    return root;
}
// Handed to the table clear in forget_types. It does nothing, so this code frees no type
// descriptor when the table is emptied.
static void keep_type(type_desc *) {}
static void forget_types()
{
    // The symbols that used them are gone with the tree.
    wlfTypeIdTableClear(keep_type);
    gui_release_retired_processes();
}
static WlfSymbol *resolve_for_file(WlfFile *file, Tcl_Obj *ids)
{
    WlfFile *saved = gui_live_symbols_file;
    gui_live_symbols_file = file;
    WlfSymbol *s = live_interp() ? gui_resolve_context_path(live_interp(), ids) : nullptr;
    gui_live_symbols_file = saved;
    return s;
}
static const char *object_id(WlfSymbol *sym)
{
    // The text is shared between calls, so a caller that needs it beyond the next call must copy
    // it.
    static std::string text;
    if (!sym || !sym->kernel_ref)
        return nullptr;
    // Signals take the letter C like contexts, which matches the identifier completeValueDesc
    // sends in GetObjArchiveNumbers.
    text = gui_object_id(sym->cls == classProcess ? 'P' : 'C', (uintptr_t)sym->kernel_ref);
    return text.c_str();
}

// Connects this layer to the log library, the dataset code and the live log layer. Before it runs,
// the hooks still hold their earlier routines and the logging step in completeValueDesc fails.
void gui_live_symbols_register(Tcl_Interp *main_interp)
{
    Tcl_CreateObjCommand(main_interp, "GetHOIDFromPath", GetHOIDFromPath_cmd, nullptr, nullptr);
    Tcl_CreateObjCommand(main_interp, "GetPathFromHOID", GetPathFromHOID_cmd, nullptr, nullptr);
    wlf_hooks.read_symbol_value_at_instant = read_at_instant;
    wlf_hooks.live_value_desc = live_value_desc;
    wlf_hooks.logic_literal_name = logic_literal;
    wlf_hooks.active_processes = active_processes;
    wlf_hooks.live_children = live_children_hook;
    wlf_hooks.draw_live_items = draw_live_items;
    wlf_hooks.draw_string_values = wlfDrawStringValuesLive;
    gui_dataset_hooks.context_changed = gui_refresh_context;
    gui_live_symbol_hooks.fetch_top = fetch_top;
    gui_live_symbol_hooks.forget_types = forget_types;
    gui_live_symbol_hooks.resolve_context_path = resolve_for_file;
    gui_live_symbol_hooks.object_id = object_id;
    // Replaces the routine that only reports an error, so completeValueDesc can now log an object
    // that has no archive numbers yet.
    gui_live_log_symbol = wlfLogSymbol;
}
