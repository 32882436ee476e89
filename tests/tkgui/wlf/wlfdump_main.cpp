// wlfdump FILE: the tree of a log, then each logged piece's (time, delta,
// value, reason) list from one range read over the whole log.
// wlfdump --symbols FILE: every symbol through the library's exports, one
// a line: full path, kind name, port mode, subelement count, archive
// numbers, and the first line of its type's description.
// wlfdump --types FILE: every object of the tree that holds a value of its
// own (a signal, port, net or variable, not an element or field of one):
// its full path and kind, then its type's whole description, indented.
#include "wlf_dump.h"

#include "tkgui/wlf/wlf.h"
#include "tkgui/wlf/wlf_symbol.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <map>
#include <vector>

// Element and field children are shown below the path of the value that
// holds them: those of an alias (which the children iterator gives as its
// target's) under the alias's own path.
static void symbols(WlfSymbolId sym, const std::string &value_path)
{
    WlfIteratorId it = wlfSymChildren(sym, wlfSelAll);
    if (!it)
        return;
    while (WlfSymbolId c = wlfIterate(it)) {
        std::string shown;
        if (value_path.empty()) {
            char *path = wlfSymPropString(c, 1);
            const char *p = path ? strstr(path, "::") : nullptr;
            shown = p ? p + 2 : "?";
            free(path);
        } else {
            char *name = wlfSymPropString(c, 0);
            shown = value_path + (name ? name : "?");
            free(name);
        }
        const char *kind = wlfKindName(c->kind);
        printf("%s %s mode=%u n=%d archives=", shown.c_str(), kind ? kind : "?", wlfSymPropPortType(c, 8),
               wlfSymPropInt(c, 12));
        const uint32_t *nums = nullptr;
        int count = 0;
        if (WlfValueDesc *vd = ObjGetValueDesc(c)) {
            nums = vd->archives;
            count = vd->archive_count;
        }
        for (int i = 0; nums && i < count; i++)
            printf(i ? ",%u" : "%u", nums[i]);
        std::string text;
        WlfTypeId type = wlfSymPropTypeId(c, 11);
        if (type || c->kind == 280) {
            wlfTypeDescribe((type_desc *)type, &text);
            text = text.substr(0, text.find('\n'));
        }
        printf(" | %s\n", text.c_str());
        symbols(c, wlfKindHasValue(c->kind) ? shown : std::string());
    }
    wlfIteratorDestroy(it);
}

static void types(WlfSymbolId sym)
{
    WlfIteratorId it = wlfSymChildren(sym, wlfSelAll);
    if (!it)
        return;
    while (WlfSymbolId c = wlfIterate(it)) {
        if (wlfKindHasValue(c->kind)) {
            char *path = wlfSymPropString(c, 1);
            const char *p = path ? strstr(path, "::") : nullptr;
            const char *kind = wlfKindName(c->kind);
            printf("%s %s\n", p ? p + 2 : "?", kind ? kind : "?");
            free(path);
            std::string text;
            wlfTypeDescribe((type_desc *)wlfSymPropTypeId(c, 11), &text);
            for (size_t at = 0; at < text.size();) {
                size_t end = text.find('\n', at);
                if (end == std::string::npos)
                    end = text.size();
                printf("  %s\n", text.substr(at, end - at).c_str());
                at = end + 1;
            }
            continue;
        }
        types(c);
    }
    wlfIteratorDestroy(it);
}

int main(int argc, char **argv)
{
    if (argc == 3 && strcmp(argv[1], "--types") == 0) {
        WlfFileId f = wlfFileOpen(argv[2], "log");
        if (!f) {
            fprintf(stderr, "%s\n", wlfErrorMsg());
            return 1;
        }
        types(wlfFileGetTopContext(f));
        wlfFileClose(f);
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "--symbols") == 0) {
        WlfFileId f = wlfFileOpen(argv[2], "log");
        if (!f) {
            fprintf(stderr, "%s\n", wlfErrorMsg());
            return 1;
        }
        symbols(wlfFileGetTopContext(f), std::string());
        wlfFileClose(f);
        return 0;
    }
    if (argc != 2) {
        fprintf(stderr, "usage: wlfdump [--symbols|--types] FILE\n");
        return 2;
    }
    WlfFileId f = wlfFileOpen(argv[1], "log");
    if (!f) {
        fprintf(stderr, "%s\n", wlfErrorMsg());
        return 1;
    }
    fputs(wlfdump::tree(f->top_region).c_str(), stdout);
    std::vector<wlfdump::Change> changes;
    int rc = wlfdump::replay(f, &changes);
    // Each logged piece's (time, delta, value, reason) list, by archive number.
    std::map<uint32_t, std::vector<wlfdump::Change>> by_archive;
    for (const wlfdump::Change &c : changes)
        by_archive[c.archive].push_back(c);
    for (auto &kv : by_archive) {
        printf("archive %u\n", kv.first);
        for (const wlfdump::Change &c : kv.second)
            printf("  %lld %d %llu %s\n", (long long)c.time, c.delta, (unsigned long long)c.value,
                   wlfCallbackReasonToString(c.reason));
    }
    if (rc) {
        fprintf(stderr, "%s\n", wlfErrorMsg());
        return 1;
    }
    wlfFileClose(f);
    return 0;
}
