// Answers questions about a log through libnarv's exported interface only:
// each question's expression is parsed in the design's top region and read
// at every time step at which a signal of that region changes.
//
//   wlf_expr_answers LOG QUESTIONS
//
// QUESTIONS holds lines "EXPRESSION | NAME", the bar between blanks ('#'
// lines are comments). The output has a line "qN TIME VALUE" per question
// N (from 1) and time step at which its value changed, in the form the
// VCD script writes. An expression "sym PATH" reads the object the path
// names below the region (a bit or part of a vector makes a virtual one);
// "children PATH" reads the object's children, each as "NAME=VALUE",
// blank-separated.
#include "tkgui/wlf/wlf.h"

#include <tcl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

std::set<WlfTime64> change_times;
WlfPackId pack;

int changed(void *, int reason)
{
    if (reason == WLF_EVENT || reason == WLF_STARTLOG) {
        WlfTime64 t = 0;
        wlfPackTime(pack, &t);
        change_times.insert(t);
    }
    return 0;
}

std::string symbol_value(WlfSymbolId s, WlfTime64 t)
{
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    char *value = wlfReadSymbolValueAtInstant(s, (uint32_t)t, (int32_t)(t >> 32), 0x7FFFFFFF, 0, 0, &ds);
    std::string v = value ? value : std::string("<") + wlfErrorMsg() + ">";
    Tcl_DStringFree(&ds);
    return v;
}

std::string children_values(WlfSymbolId s, WlfTime64 t)
{
    std::string out;
    WlfIteratorId it = wlfSymChildren(s, wlfSelAll);
    while (WlfSymbolId c = it ? wlfIterate(it) : nullptr) {
        char *name = wlfSymPropString(c, 0);
        out += std::string(out.empty() ? "" : " ") + (name ? name : "?") + "=" + symbol_value(c, t);
        free(name);
    }
    if (it)
        wlfIteratorDestroy(it);
    return out;
}

std::string trim(std::string s)
{
    while (!s.empty() && isspace((unsigned char)s.back()))
        s.pop_back();
    size_t i = 0;
    while (i < s.size() && isspace((unsigned char)s[i]))
        i++;
    return s.substr(i);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: wlf_expr_answers LOG QUESTIONS\n");
        return 2;
    }
    wlfInit();
    WlfFileId log = wlfFileOpen(argv[1], "sim");
    if (!log) {
        fprintf(stderr, "wlf_expr_answers: %s\n", wlfErrorMsg());
        return 1;
    }
    WlfSymbolId top = wlfFileGetTopContext(log);
    WlfIteratorId regions = wlfSymChildren(top, wlfSelAllScopes);
    WlfSymbolId design = regions ? wlfIterate(regions) : nullptr;
    if (regions)
        wlfIteratorDestroy(regions);
    if (!design) {
        fprintf(stderr, "wlf_expr_answers: the log has no design region\n");
        return 1;
    }
    // The time steps at which any signal of the region changes.
    pack = wlfPackCreate();
    std::vector<WlfValueId> values;
    WlfIteratorId it = wlfSymChildren(design, wlfSelAllSignals);
    while (WlfSymbolId s = it ? wlfIterate(it) : nullptr) {
        WlfValueId v = wlfValueCreate(s);
        if (v && wlfAddSignalEventCB(pack, s, v, 2, changed, nullptr) == 0)
            values.push_back(v);
    }
    if (it)
        wlfIteratorDestroy(it);
    if (wlfReadDataOverRange(pack, 0, 0, 0, 0xFFFFFFFFu, 0x7FFFFFFF, 0x7FFFFFFF, nullptr, nullptr, nullptr) != 0) {
        fprintf(stderr, "wlf_expr_answers: %s\n", wlfErrorMsg());
        return 1;
    }
    wlfPackReset(pack);

    std::ifstream in(argv[2]);
    std::string line;
    int number = 0, failures = 0;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        number++;
        std::string text = trim(line.substr(0, line.find(" | ")));
        bool children = text.rfind("children ", 0) == 0;
        if (children || text.rfind("sym ", 0) == 0) {
            std::string path = trim(text.substr(text.find(' ')));
            WlfSymbolId s = wlfSymByName(path.c_str(), design);
            if (!s) {
                fprintf(stderr, "q%d %s: %s\n", number, text.c_str(), wlfErrorMsg());
                failures++;
                continue;
            }
            std::string last;
            bool first = true;
            for (WlfTime64 t : change_times) {
                std::string v = children ? children_values(s, t) : symbol_value(s, t);
                if (first || v != last)
                    printf("q%d %lld %s\n", number, (long long)t, v.c_str());
                first = false;
                last = v;
            }
            continue;
        }
        std::vector<char> copy(text.begin(), text.end());
        copy.push_back(0);
        WlfExprId e = wlfParseExpr(design, copy.data());
        if (!e) {
            fprintf(stderr, "q%d %s: %s\n", number, text.c_str(), wlfErrorMsg());
            failures++;
            continue;
        }
        std::string last;
        bool first = true;
        for (WlfTime64 t : change_times) {
            Tcl_DString ds;
            Tcl_DStringInit(&ds);
            char *value = wlfReadExprValueAtInstant(e, (uint32_t)t, (int32_t)(t >> 32), 0x7FFFFFFF, 0, 0, &ds);
            std::string v = value ? value : std::string("<") + wlfErrorMsg() + ">";
            Tcl_DStringFree(&ds);
            if (first || v != last)
                printf("q%d %lld %s\n", number, (long long)t, v.c_str());
            first = false;
            last = v;
        }
        wlfDestroyExpr(&e, 1);
    }
    for (WlfValueId v : values)
        wlfValueDestroy(v);
    wlfPackDestroy(pack);
    wlfFileClose(log);
    return failures ? 1 : 0;
}
