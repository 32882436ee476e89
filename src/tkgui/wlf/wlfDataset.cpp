// Datasets as a whole: the current dataset, each log's contexts, the
// enumeration of a symbol's children, the iterators of the exported
// queries and the resolution of path texts to symbols.
#include "shared/text/command_scanner.h"
#include "shared/text/glob_match.h"
#include "shared/text/text_helpers.h"
#include "tkgui/wlf/wlf_symbol.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#define SRC "src/tkgui/wlf/wlfDataset"

static WlfFile *current_dataset;
static WlfFile *virtuals;
static WlfSymbol *virtual_regions[5];

// A log being closed is no longer the current dataset.
void wlfiDatasetForgetCurrent(WlfFile *file)
{
    if (current_dataset == file)
        current_dataset = nullptr;
}

// A log being freed (at its close, or when the last pack that read it lets
// go): the virtual objects made over it (implicit slices and parts a lookup
// made, kept for reuse by name, and objects of the other regions over its
// signals) go with it, so no later lookup finds a stale one. An Explicits
// link goes when its object goes, also one the log's own tree holds.
void wlfiDatasetForget(WlfFile *file)
{
    wlfiDatasetForgetCurrent(file);
    if (!file || file == virtuals || !virtuals || !wlfiFileIsOpen(virtuals))
        return;
    // Every object that refers to the log is found while all are whole,
    // taken out of its region, and only then destroyed (links between the
    // objects are not followed after a destroy).
    std::vector<WlfSymbol *> gone;
    auto goes = [&](WlfSymbol *c) {
        if (ObjRefersToFile(c, file))
            return true;
        WlfSymbol *target = (c->flags & WLF_FLAG_LINK) ? c->alias_target : nullptr;
        for (WlfSymbol *g : gone)
            if (g == target)
                return true;
        return false;
    };
    for (WlfSymbol *region : virtual_regions) {
        if (!region || region->first_child == WLF_CHILDREN_LATER)
            continue;
        WlfSymbol **link = &region->first_child, *last = nullptr;
        while (WlfSymbol *c = *link) {
            if (goes(c)) {
                *link = c->next;
                c->next = nullptr;
                c->parent = nullptr;
                gone.push_back(c);
            } else {
                last = c;
                link = &c->next;
            }
        }
        region->last_child = last;
    }
    for (WlfSymbol *c : gone)
        wlfDestroySymbolId(c);
}

WlfFile *wlfGetCurrentDataset() { return current_dataset; }

WlfFile *wlfSetCurrentDatasetFile(WlfFile *file)
{
    if (!file || file->mode == WLF_MODE_VIRTUAL)
        return nullptr;
    current_dataset = file;
    return file;
}

WlfFile *wlfSetCurrentDataset(const char *name)
{
    if (!name || !*name || strcmp(name, "NONE") == 0)
        return current_dataset;
    WlfFile *f = wlfFileFind(name);
    if (!f) {
        wlfiError(20, "Dataset not found: %s", name);
        return nullptr;
    }
    if (f->mode == WLF_MODE_VIRTUAL) {
        wlfiError(20, "Cannot set dataset to virtual dataset: %s", name);
        return current_dataset;
    }
    current_dataset = f;
    return f;
}

int wlfMultipleDatasetsOpen() { return wlfiCountNonVirtualFiles() > 1; }

const char *wlfFileLogicalNameOrEmpty(WlfFile *file)
{
    return file && file->logical_name ? file->logical_name : "";
}

WlfSymbol *wlfCurrentContext() { return current_dataset ? current_dataset->current_context : nullptr; }

// The prefix before the first dataset divider, when it is made of letters
// and digits only and fits the 259 characters a prefix may have.
int wlfSplitDatasetPrefix(const char *text, WlfFile **file, int *unknown, char *prefix_out)
{
    if (unknown)
        *unknown = 0;
    if (!text)
        return 0;
    const char *d = strstr(text, wlfFileDivider);
    if (!d || !*wlfFileDivider)
        return 0;
    size_t n = (size_t)(d - text);
    if (n > 259)
        return 0;
    for (const char *p = text; p < d; p++)
        if (!isalnum((unsigned char)*p))
            return 0;
    char prefix[260];
    memcpy(prefix, text, n);
    prefix[n] = 0;
    if (prefix_out)
        strcpy(prefix_out, prefix);
    WlfFile *f = n ? wlfFileFind(prefix) : nullptr;
    if (file)
        *file = f;
    if (!f && unknown)
        *unknown = 1;
    return 1;
}

const char *wlfStripDatasetPrefix(const char *text, int *unknown)
{
    WlfFile *f = nullptr;
    int u = 0;
    int split = wlfSplitDatasetPrefix(text, &f, &u, nullptr);
    if (unknown)
        *unknown = u;
    if (split && f)
        return strstr(text, wlfFileDivider) + strlen(wlfFileDivider);
    return text;
}

// ------------------------------------------------------------- children

static WlfSymbol *real(WlfSymbol *head) { return head == WLF_CHILDREN_LATER ? nullptr : head; }

static int is_verilog_vector_kind(int kind)
{
    return kind == TD_REG || kind == TD_REG_SIGNED || kind == TD_MEMELEM ||
           kind == TD_MEMELEM_SIGNED || kind == TD_ATOMIC_NET;
}

WlfSymbol *ObjFirstChild(WlfSymbol *sym)
{
    if (!sym)
        return nullptr;
    if (sym->cls == classLink)
        return sym->alias_target ? ObjFirstChild(sym->alias_target) : nullptr;
    if (wlf_hooks.live_children && sym->file && sym->file->mode == WLF_MODE_SIM && sym->cls != classVirtualSignal &&
        sym->cls != classVirtualExpr)
        return wlf_hooks.live_children(sym);
    if (sym->cls == classContext)
        return sym->kind == 2003 ? sym->first_child : real(sym->first_child);
    if (sym->cls == classProcess)
        return wlfiFileHasMode(sym->file, WLF_MODE_SIM) ? nullptr : real(sym->first_child);
    if (sym->cls == classCompoundSignal || sym->cls == classCompoundVariable) {
        const type_desc *t = sym->vd ? sym->vd->type : nullptr;
        if (t && is_verilog_vector_kind(t->kind) && td_width(t) > 1 && !real(sym->first_child) &&
            sym->kind != kindIntegerVar)
            return wlf_hooks.expand_subelements(sym);
        if (real(sym->first_child))
            return sym->first_child;
    }
    if (sym->cls & (classVirtualSignal | classVirtualExpr | classCompoundSignal | classCompoundVariable)) {
        if (real(sym->first_child))
            return sym->first_child;
        if (sym->cls & (classVirtualSignal | classVirtualExpr))
            return wlf_hooks.virtual_build_children(sym) ? real(sym->first_child) : nullptr;
    }
    return nullptr;
}

WlfSymbol *ObjFirstProcess(WlfSymbol *scope)
{
    if (!scope || scope->cls != classContext)
        return nullptr;
    if (wlfiFileHasMode(scope->file, WLF_MODE_SIM)) {
        // A live simulation's processes come from the kernel, not from here.
        ObjFreeProcessChain(scope->first_process);
        scope->first_process = scope->last_process = nullptr;
        return nullptr;
    }
    return scope->first_process;
}

WlfSymbol *ObjNextMatching(WlfSymbol *sym, uint32_t kinds)
{
    for (sym = sym ? sym->next : nullptr; sym; sym = sym->next)
        if (wlfKindMatchesSel(kinds, sym->kind))
            return sym;
    return nullptr;
}

WlfSymbol *ObjNextChildMatching(WlfSymbol *scope, WlfSymbol *previous, uint32_t kinds)
{
    WlfSymbol *s;
    if (!previous) {
        s = ObjFirstChild(scope);
        if (s && !wlfKindMatchesSel(kinds, s->kind))
            s = ObjNextMatching(s, kinds);
    } else {
        s = ObjNextMatching(previous, kinds);
        if (previous->kind == kindProcess && previous->cls == classProcess)
            return s;
    }
    if (!s && (kinds & 0x40)) {
        s = ObjFirstProcess(scope);
        if (s && !wlfKindMatchesSel(kinds, s->kind))
            s = ObjNextMatching(s, kinds);
    }
    return s;
}

WlfSymbol *ObjNextSignalMatching(WlfSymbol *scope, WlfSymbol *previous, uint32_t kinds,
                                 uint32_t modes)
{
    WlfSymbol *s = previous ? previous->next : ObjFirstChild(scope);
    for (; s; s = s->next) {
        if (!wlfKindMatchesSel(kinds, s->kind))
            continue;
        if (modes != 15 && !wlfSymIsModeSelect(s, modes))
            continue;
        return s;
    }
    return nullptr;
}

WlfSymbol *ObjNextScopeChild(WlfSymbol *context, WlfSymbol *previous)
{
    return ObjNextChildMatching(context, previous, 0x1E803E);
}

WlfSymbol *ObjNextSubelement(WlfSymbol *sym, WlfSymbol *previous)
{
    return previous ? previous->next : ObjFirstChild(sym);
}

WlfSymbol *ObjNthChild(WlfSymbol *sym, int n, uint32_t kinds)
{
    if (n <= 0 || !sym || !(sym->cls & 0x2E6))
        return nullptr;
    WlfSymbol *s = nullptr;
    while (n-- > 0) {
        s = ObjNextChildMatching(sym, s, kinds);
        if (!s)
            return nullptr;
    }
    return s;
}

// ------------------------------------------------------------- iterators

static WlfSymbol *step(WlfIterator *it, WlfSymbol *cur)
{
    switch (it->type) {
    case 2: return ObjNextChildMatching(it->scope, cur, it->kinds);
    case 3: return ObjNextSignalMatching(it->scope, cur, it->kinds, it->modes);
    case 4: return ObjNextSubelement(it->scope, cur);
    case 5: return ObjNextChildMatching(it->scope, cur, it->kinds);
    case 6: return cur->next;
    default: return nullptr;
    }
}

static WlfIterator *new_iterator(int type, WlfSymbol *scope, WlfSymbol *first, uint32_t kinds,
                                 uint32_t modes)
{
    if (!first)
        return nullptr;
    WlfIterator *it = wlfiIteratorAlloc();
    it->type = type;
    it->scope = scope;
    it->first = it->current = first;
    it->kinds = kinds;
    it->modes = modes;
    it->count = -1;
    return it;
}

int wlfSymCountSubelements(WlfSymbolId sym);

extern "C" {

WlfSymbolId wlfFileGetTopRegion(WlfFileId file)
{
    if (!file) {
        wlfiError(3, "wlfFileGetTopRegion: NULL argument: fileId");
        return nullptr;
    }
    return file->top_region;
}

WlfSymbolId wlfFileGetTopContext(WlfFileId file) { return wlfFileGetTopRegion(file); }

WlfSymbolId wlfFileGetCurrentContext(WlfFileId file)
{
    if (!file) {
        wlfiError(3, "wlfFileGetCurrentContext: NULL argument: fileId");
        return nullptr;
    }
    return file->current_context;
}

WlfSymbolId wlfFileSetCurrentContext(WlfSymbolId context)
{
    if (!context) {
        wlfiError(3, "wlfFileSetCurrentContext: NULL argument: fileId");
        return nullptr;
    }
    if (!context->file)
        return nullptr;
    context->file->current_context = context;
    return context;
}

WlfSymbolId wlfIterate(WlfIteratorId it)
{
    if (!it)
        return nullptr;
    if (it->type == 1) {
        if (!it->node) {
            it->node = it->head;
            return nullptr;
        }
        WlfSymbol *s = it->node->symbol;
        it->node = it->node->next;
        return s;
    }
    WlfSymbol *s = it->current;
    if (!s) {
        it->current = it->first;
        return nullptr;
    }
    it->current = step(it, s);
    return s;
}

int wlfIteratorReset(WlfIteratorId it)
{
    if (!it)
        return wlfiError(3, "wlfIteratorReset: NULL argument: iterId");
    it->node = it->head;
    it->current = it->first;
    return 0;
}

int wlfIteratorCount(WlfIteratorId it)
{
    if (!it)
        return wlfiError(3, "wlfIteratorCount: NULL argument: iterId");
    if (it->count < 0) {
        int n = 0;
        if (it->type == 1)
            for (WlfSymbolList *l = it->head; l; l = l->next)
                n++;
        else
            for (WlfSymbol *s = it->first; s; s = step(it, s))
                n++;
        it->count = n;
    }
    return it->count;
}

int wlfIteratorDestroy(WlfIteratorId it) { return wlfiIteratorFree(it); }

WlfIteratorId wlfSymChildren(WlfSymbolId sym, uint32_t kinds)
{
    wlfiClearError();
    sym = ObjResolve(sym);
    if (!sym)
        return nullptr;
    if (sym->cls == classContext || sym->cls == classProcess)
        return new_iterator(2, sym, ObjNextChildMatching(sym, nullptr, kinds), kinds, 15);
    if (sym->cls & WLF_COMPOUND_CLASSES)
        return new_iterator(4, sym, ObjFirstChild(sym), kinds, 15);
    return nullptr;
}

WlfIteratorId wlfSymSignals(WlfSymbolId context, uint32_t kinds, uint32_t modes)
{
    wlfiClearError();
    if (!context || context->cls != classContext)
        return nullptr;
    return new_iterator(3, context, ObjNextSignalMatching(context, nullptr, kinds, modes), kinds,
                        modes);
}

WlfIteratorId wlfSymSubelements(WlfSymbolId sym)
{
    wlfiClearError();
    if (!sym || !(sym->cls & WLF_COMPOUND_CLASSES))
        return nullptr;
    return new_iterator(4, sym, ObjFirstChild(sym), 0, 15);
}

WlfIteratorId wlfSymSiblings(WlfSymbolId sym, uint32_t kinds)
{
    wlfiClearError();
    if (!sym)
        return nullptr;
    WlfSymbol *first = wlfKindMatchesSel(kinds, sym->kind) ? sym : ObjNextMatching(sym, kinds);
    return new_iterator(5, sym->parent, first, kinds, 15);
}

WlfIteratorId wlfSymProcesses(WlfSymbolId scope)
{
    wlfiClearError();
    return new_iterator(6, scope, ObjFirstProcess(scope), 0x40, 15);
}

WlfIteratorId wlfSymActiveProcesses(void)
{
    wlfiClearError();
    return wlf_hooks.active_processes();
}

int wlfCountSymbols(WlfSymbolId scope, uint32_t kinds, uint32_t modes)
{
    int n = 0;
    for (WlfSymbol *s = ObjNextSignalMatching(scope, nullptr, kinds, modes); s;
         s = ObjNextSignalMatching(scope, s, kinds, modes))
        n++;
    return n;
}

int wlfSymCountSubelements(WlfSymbolId sym)
{
    if (!sym || !wlfKindHasValue(sym->kind))
        return 0;
    if (wlfKindToSelMask(sym->kind) & 0x200000) {
        const type_desc *t = ObjGetTypeDesc(sym);
        int w = t ? td_width(t) : 1;
        return w == 1 ? 0 : w;
    }
    return wlfCountSymbols(sym, 0xFFF01F00, 15);
}

}  // extern "C"

// ---------------------------------------------------------------- lookup

static std::string lower(const char *s)
{
    std::string l = s;
    if (l[0] != '\\')
        for (char &c : l)
            c = (char)tolower((unsigned char)c);
    return l;
}

WlfSymbol *wlfiFindChild(WlfSymbol *scope, const char *name)
{
    if (!scope || !name)
        return nullptr;
    int fold = ObjIsVhdlDuScope(scope) && name[0] != '\\';
    for (WlfSymbol *c = ObjFirstChild(scope); c; c = c->next)
        if (c->name && (fold ? strcasecmp(c->name, name) : strcmp(c->name, name)) == 0)
            return c;
    if (scope->kind != kindRoot)
        for (WlfSymbol *p = ObjFirstProcess(scope); p; p = p->next)
            if (p->name && strcasecmp(p->name, name) == 0)
                return p;
    return nullptr;
}

static int scope_name_matches(const WlfSymbol *s, const char *name)
{
    if (s->kind != kindModule && s->kind != kindArchitecture && s->kind != kindForeign)
        return 0;
    const char *primary = wlfDuPrimaryName(ObjGetDesignUnit(s));
    if (primary && strcmp(primary, name) == 0)
        return 1;
    return s->name && strcmp(s->name, name) == 0;
}

static WlfSymbol *current_top()
{
    return current_dataset ? current_dataset->top_region : nullptr;
}

WlfSymbol *wlfiLookupName(WlfSymbol *scope, const char *name)
{
    if (!name || !*name)
        return nullptr;
    if (strcmp(name, "/") == 0)
        return scope ? scope : current_top();
    if (!scope)
        scope = current_top();
    if (!scope)
        return nullptr;
    if (strcmp(name, "..") == 0)
        return scope->parent;
    std::string low = lower(name);
    for (WlfSymbol *s = scope; s; s = s->parent) {
        if (s->kind == kindRoot) {
            for (WlfSymbol *c = ObjNextChildMatching(s, nullptr, 0xFFFF9F7E); c;
                 c = ObjNextChildMatching(s, c, 0xFFFF9F7E))
                if (c->name && strcmp(c->name, ObjIsVhdlDuScope(c) ? low.c_str() : name) == 0)
                    return c;
            return nullptr;
        }
        WlfSymbol *c = wlfiFindChild(s, ObjIsVhdlDuScope(s) ? low.c_str() : name);
        if (c && (s == scope || ObjIsScope(c)))
            return c;
        if (scope_name_matches(s, name))
            return s;
    }
    return nullptr;
}

WlfSymbol *wlfLookupChildName(WlfSymbol *scope, const char *name)
{
    if (!scope || !name)
        return nullptr;
    std::string n = name;
    if (n[0] == '\\') {
        wlfTrimTrailingBlanks(n.data());
        n.resize(strlen(n.c_str()));
    }
    return wlfiLookupName(scope, n.c_str());
}

static int only_blanks(const char *p)
{
    while (*p && isspace((unsigned char)*p))
        p++;
    return *p == 0;
}

// Resolves the leading scope elements of *cursor from scope. Without a
// design the lookup fails with error 3 instead of ending the process.
WlfSymbol *wlfiWalkPath(WlfSymbol *scope, const char **cursor, int whole_path, int keep_root)
{
    WlfFile *file = scope ? scope->file : current_dataset;
    WlfSymbol *top = file ? file->top_region : nullptr;
    if (!top) {
        wlfiError(3, "No design is loaded");
        return nullptr;
    }
    WlfSymbol *deftop = wlfiDefaultTopScope(top);
    const char *p = *cursor;
    const char *peek = p;
    const char *first = cmd_scan_token(&peek, 0);
    WlfSymbol *cur = first && strcmp(first, "/") == 0 ? top : (scope ? scope : top);
    const char *before = p;
    bool left = false;
    for (;;) {
        before = p;
        const char *tok = cmd_scan_token(&p, 0);
        if (!tok)
            break;
        std::string t = tok;
        WlfSymbol *found = wlfiLookupName(cur, t.c_str());
        if (!found && cur->kind == kindRoot) {
            found = wlfiLookupName(deftop, t.c_str());
            if (found && !ObjIsScope(found) && found->kind != kindProcess)
                found = nullptr;
        }
        if (found && found->kind == kindProcess && found->cls == classProcess) {
            cur = found;
            before = p;
            const char *q = p;
            const char *slash = cmd_scan_token(&q, 0);
            if (slash && strcmp(slash, "/") == 0)
                before = p = q;
            left = !only_blanks(p);
            break;
        }
        if (!found || !ObjIsScope(found)) {
            left = true;
            break;
        }
        cur = found;
    }
    if (!keep_root && cur->kind == kindRoot)
        cur = deftop;
    if (left) {
        *cursor = before;
        return whole_path ? nullptr : cur;
    }
    *cursor = p;
    return cur;
}

WlfSymbol *wlfLookupScopePath(WlfSymbol *context, const char *path)
{
    if (!path)
        return nullptr;
    WlfFile *f = nullptr;
    int unknown = 0;
    char prefix[260];
    if (wlfSplitDatasetPrefix(path, &f, &unknown, prefix)) {
        if (unknown) {
            wlfiError(20, "Dataset not found: %s", prefix);
            return nullptr;
        }
        context = f->top_region;
        path = strstr(path, wlfFileDivider) + strlen(wlfFileDivider);
    }
    if (!context)
        context = wlfCurrentContext();
    const char *cur = path;
    return wlfiWalkPath(context, &cur, 1, 1);
}

static int has_wildcard_before_suffix(const char *element)
{
    for (const char *p = element; *p; p++) {
        if (*p == '*' || *p == '?')
            return 1;
        if (*p == '(' || *p == '[' || (*p == '.' && p != element))
            return 0;
    }
    return 0;
}

struct PatternList {
    WlfSymbolList *head, *tail;
    int count;
};

static void add_match(PatternList *out, WlfSymbol *s)
{
    wlfSymbolListInit(&out->head, &out->tail, s, nullptr);
    out->count++;
}

static int match_in(PatternList *out, WlfSymbol *scope, const char *element, int glob, int recursive,
                    uint32_t modes, uint32_t kinds)
{
    int matched = 0;
    if (glob) {
        for (WlfSymbol *c = ObjNextChildMatching(scope, nullptr, kinds); c;
             c = ObjNextChildMatching(scope, c, kinds)) {
            if (c->kind == 38 || !c->name)
                continue;
            uint32_t mode = c->flags >> 24;
            if (mode != 0 && !(mode & modes))
                continue;
            int exact = !(wlfKindToSelMask(c->kind) & 0x1F7E) || c->name[0] == '\\';
            if (glob_match(element, c->name, exact)) {
                add_match(out, c);
                matched = 1;
            }
        }
    } else {
        WlfSymbol *s = wlfiLookupName(scope, element);
        if (s) {
            add_match(out, s);
            matched = 1;
        }
    }
    if (recursive)
        for (WlfSymbol *c = ObjNextScopeChild(scope, nullptr); c; c = ObjNextScopeChild(scope, c))
            matched |= match_in(out, c, element, glob, recursive, modes, kinds);
    return matched;
}

// The pattern lookup works on a copy of the caller's text; *pattern moves
// to the unresolved part when the scope part does not resolve.
int wlfiPatternLookup(PatternList *out, WlfSymbol *scope, const char **pattern, int recursive,
                      uint32_t modes, uint32_t kinds)
{
    if (!scope)
        scope = wlfCurrentContext();
    const char *orig = *pattern;
    std::string text = orig;
    size_t lead = 0;
    while (!text.empty() && isspace((unsigned char)text.back()))
        text.pop_back();
    if (text.size() >= 2 && (text[0] == '"' || text[0] == '{') &&
        (text.back() == '"' || text.back() == '}')) {
        text = text.substr(1, text.size() - 2);
        lead = 1;
    }
    WlfFile *f = nullptr;
    int unknown = 0;
    char prefix[260];
    if (wlfSplitDatasetPrefix(text.c_str(), &f, &unknown, prefix)) {
        if (unknown) {
            wlfiError(20, "Dataset not found: %s", prefix);
            return 0;
        }
        scope = f->top_region;
        size_t skip = strlen(prefix) + strlen(wlfFileDivider);
        text = text.substr(skip);
        lead += skip;
    }
    const char *cur = text.c_str();
    WlfSymbol *at = wlfiWalkPath(scope, &cur, 0, recursive);
    if (!at) {
        *pattern = orig + lead + (size_t)(cur - text.c_str());
        return 0;
    }
    if (only_blanks(cur)) {
        if (!wlfKindMatchesSel(kinds, at->kind))
            return 0;
        add_match(out, at);
        return 1;
    }
    std::string element = cur;
    while (!element.empty() && isspace((unsigned char)element.back()))
        element.pop_back();
    int glob = has_wildcard_before_suffix(element.c_str());
    int stop = 0;
    const char *suffix = nullptr;
    if (!glob && path_index_suffix(element.c_str(), &stop, &suffix)) {
        WlfSymbol *s = wlf_hooks.indexed_lookup(at, element.c_str());
        if (!s)
            return 0;
        add_match(out, s);
        return 1;
    }
    return match_in(out, at, element.c_str(), glob, recursive, modes, kinds);
}

extern "C" {

WlfIteratorId wlfSymByPattern(char *pattern, WlfSymbolId scope, uint32_t kinds, uint32_t modes,
                              int recursive)
{
    wlfiClearError();
    const char *p = pattern ? pattern : "*";
    PatternList list{};
    if (!wlfiPatternLookup(&list, scope, &p, recursive, modes, kinds) || !list.head) {
        wlfSymbolListDelete(list.head);
        return nullptr;
    }
    WlfIterator *it = wlfiIteratorAlloc();
    it->type = 1;
    it->head = it->node = list.head;
    it->count = list.count;
    return it;
}

WlfSymbolId wlfSymByName(const char *name, WlfSymbolId scope)
{
    wlfiClearError();
    if (!name)
        return nullptr;
    std::string n = name;
    if (n[0] == '\\') {
        wlfTrimTrailingBlanks(n.data());
        n.resize(strlen(n.c_str()));
    }
    const char *p = n.c_str();
    PatternList list{};
    WlfSymbol *s = nullptr;
    if (wlfiPatternLookup(&list, scope, &p, 0, 15, 0xFFFF9F7E) && list.head)
        s = list.head->symbol;
    wlfSymbolListDelete(list.head);
    return s;
}

}  // extern "C"

// ------------------------------------------------------ virtuals dataset

// The dataset of virtual objects: a log of no file under the logical name
// "virtuals", its root "/" and five regions; made on first use.
WlfFile *wlfVirtualsDataset()
{
    if (virtuals && wlfiFileIsOpen(virtuals))
        return virtuals;
    virtuals = wlfFileOpenByMode(nullptr, "virtuals", WLF_MODE_VIRTUAL);
    if (!virtuals)
        return nullptr;
    WlfSymbol *root = ObjCreateRoot(virtuals, "/");
    virtuals->top_region = root;
    static const char *const names[5] = {"Signals", "Functions", "Design", "Implicits", "Explicits"};
    for (int i = 0; i < 5; i++) {
        virtual_regions[i] = ObjCreateContext(virtuals, names[i], 2003, nullptr, nullptr, nullptr);
        ObjAppendChild(root, virtual_regions[i]);
    }
    virtuals->current_context = virtual_regions[0];
    return virtuals;
}

WlfSymbol *wlfVirtualGetRegion(int n)
{
    if (n < 1 || n > 5 || !wlfVirtualsDataset())
        return nullptr;
    return virtual_regions[n - 1];
}

// ---------------------------------------------------- index paths, lists

WlfSymbol *ObjChildByIndexList(WlfSymbol *sym, const int *indices, int count)
{
    for (int i = 0; sym && i < count; i++) {
        const type_desc *t = ObjGetTypeDesc(sym);
        if (!t || t->kind == TD_RECORD)
            return nullptr;
        int offset = 0;
        if (!wlfTypeIndexOffset(t, indices[i], indices[i], &offset))
            return nullptr;
        sym = ObjNthChild(sym, offset + 1, 0xFFFF9F7E);
    }
    return sym;
}

WlfSymbolList *wlfCollectPatternSymbols(WlfSymbol *scope, int count, char **patterns, int recursive,
                                        uint32_t modes, int *total, int *elements, int *not_simulated,
                                        int *virtual_count)
{
    int n_total = 0, n_elements = 0, n_not_sim = 0, n_virtual = 0;
    WlfSymbolList *head = nullptr, *tail = nullptr;
    for (int i = 0; i < count; i++) {
        WlfIteratorId it = wlfSymByPattern(patterns[i], scope, 0xFFF01F00, modes, recursive);
        if (!it) {
            wlfSymbolListDelete(head);
            return nullptr;
        }
        while (WlfSymbol *s = wlfIterate(it)) {
            wlfSymbolListInit(&head, &tail, s, nullptr);
            n_total++;
            bool is_virtual = s->kind >= 2000 && s->kind <= 2004;
            if (is_virtual && (s->flags & 0x80))
                n_elements++;
            else if (is_virtual)
                n_virtual++;
            // Virtual objects read no sim-mode data in this library.
            if (is_virtual ? !(s->flags & 0x80) : !wlfiFileHasMode(s->file, WLF_MODE_SIM))
                n_not_sim++;
        }
        wlfIteratorDestroy(it);
    }
    if (total)
        *total = n_total;
    if (elements)
        *elements = n_elements;
    if (not_simulated)
        *not_simulated = n_not_sim;
    if (virtual_count)
        *virtual_count = n_virtual;
    return count ? head : nullptr;
}
