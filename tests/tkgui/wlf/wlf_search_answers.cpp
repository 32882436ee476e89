// Searches over a log through libnarv's exported interface only: for each
// signal of the design's top region the chain of next events from the
// first time of the log, the chains of rising and falling edges, of each
// value an enumeration or integer signal takes, a count of 3, reverse
// searches from the chain's times and from the end, a group search over
// every signal, a search from the end of the data, the chain of events
// as positions of time and delta ("dnext"), and for integers a
// reverse search from the end for the value of their first change.
//
//   wlf_search_answers LOG [EVERY [VALUES [late [LIMIT [CONDITIONS]]]]]
//
// EVERY: the reverse searches start from every EVERY-th chain time (1);
// VALUES 0 leaves the value searches out; late: the chains start at the
// first event of the log (one that dropped its oldest segments); LIMIT:
// each chain stops after that many finds. CONDITIONS holds lines
// "EXPRESSION | ..." (the bar between blanks; '#' lines are comments): condition N (from 1) is
// searched for forwards from the start ("cond N T ...") and backwards from
// the end ("rcond N T"), the expression read in the design's region. The output ("first T" then one
// line per answer) is the form search_vcd.py writes from GHDL's VCD.
#include "tkgui/wlf/wlf.h"

#include <tcl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

WlfPackId pack;
size_t chain_limit = 1000000;   // finds per chain

struct Sig {
    std::string path;
    WlfSymbolId sym;
    bool logic = false;     // a std_logic scalar
    bool scalar = false;    // an enumeration or integer scalar (value searches)
    bool number = false;    // an integer or real scalar (edges rise and fall in value)
    std::vector<std::string> literals;
};

std::string name_of(WlfSymbolId s)
{
    char *n = wlfSymPropString(s, 0);
    std::string r = n ? n : "?";
    free(n);
    return r;
}

std::vector<WlfTime64> chain(WlfSymbolId sym, const char *value, int flags, WlfTime64 from)
{
    std::vector<WlfTime64> out;
    WlfTime64 t = from;
    while (out.size() < chain_limit) {
        WlfTime64 found_t = -1;
        int delta = 0, found = -1;
        int rc = value ? wlfSearchForSignalValue(pack, sym, nullptr, value, t, 0, 1, flags, &found_t, &delta, &found)
                       : wlfSearchForSignalEvent(pack, sym, nullptr, t, 0, 1, flags, &found_t, &delta, &found);
        if (rc != 0) {
            printf("error %d %s\n", rc, wlfErrorMsg());
            break;
        }
        if (found != 1)
            break;
        out.push_back(found_t);
        t = found_t;
    }
    return out;
}

// Events as positions of time and delta.
std::vector<std::pair<WlfTime64, int>> delta_chain(WlfSymbolId sym, WlfTime64 from)
{
    std::vector<std::pair<WlfTime64, int>> out;
    WlfTime64 t = from;
    int d = 0;
    while (out.size() < chain_limit) {
        WlfTime64 ft = -1;
        int fd = 0, found = 0;
        if (wlfSearchForSignalEvent(pack, sym, nullptr, t, d, 1, 8, &ft, &fd, &found) != 0 || found != 1)
            break;
        out.push_back({ft, fd});
        t = ft;
        d = fd;
    }
    return out;
}

void print_chain(const char *what, const std::string &path, const std::string &extra,
                 const std::vector<WlfTime64> &c)
{
    printf("%s %s%s", what, path.c_str(), extra.c_str());
    for (WlfTime64 t : c)
        printf(" %lld", (long long)t);
    printf("\n");
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: wlf_search_answers LOG [EVERY [VALUES]]\n");
        return 2;
    }
    int every = argc > 2 ? atoi(argv[2]) : 1;
    int values = argc > 3 ? atoi(argv[3]) : 1;
    int late = argc > 4 && strcmp(argv[4], "late") == 0;
    if (argc > 5)
        chain_limit = (size_t)atol(argv[5]);
    const char *conditions = argc > 6 ? argv[6] : nullptr;
    if (every < 1)
        every = 1;
    wlfInit();
    WlfFileId log = wlfFileOpen(argv[1], "sim");
    if (!log) {
        fprintf(stderr, "wlf_search_answers: %s\n", wlfErrorMsg());
        return 1;
    }
    WlfSymbolId top = wlfFileGetTopContext(log);
    WlfIteratorId regions = wlfSymChildren(top, wlfSelAllScopes);
    WlfSymbolId design = regions ? wlfIterate(regions) : nullptr;
    if (regions)
        wlfIteratorDestroy(regions);
    if (!design)
        return 1;
    std::string prefix = "/" + name_of(design) + "/";
    std::vector<Sig> sigs;
    WlfIteratorId it = wlfSymChildren(design, wlfSelAllSignals);
    while (WlfSymbolId s = it ? wlfIterate(it) : nullptr) {
        Sig g;
        g.sym = s;
        g.path = prefix + name_of(s);
        WlfTypeId t = wlfSymPropTypeId(s, 11);
        int kind = t ? wlfTypePropDataType(t, 0) : -1;
        if (kind == wlfTypeEnum) {
            char **lits = nullptr;
            int n = 0;
            if (wlfEnumLiterals(t, &lits, &n) == 0) {
                // The type's own literal table: read, not freed.
                for (int i = 0; i < n; i++)
                    g.literals.push_back(lits[i]);
            }
            g.scalar = true;
            g.logic = (n == 9 && g.literals[0] == "'U'" && g.literals[3] == "'1'") ||
                      (n == 2 && g.literals[0] == "'0'" && g.literals[1] == "'1'");
            // Character literals are searched for as the letter.
            for (std::string &l : g.literals)
                if (l.size() == 3 && l[0] == '\'')
                    l = l.substr(1, 1);
        } else if (kind == wlfTypeInteger || kind == wlfTypeScalar) {
            g.scalar = g.number = true;
        } else if (kind == wlfTypeReal || kind == wlfTypeVlogReal) {
            g.number = true;
        }
        sigs.push_back(g);
    }
    if (it)
        wlfIteratorDestroy(it);
    pack = wlfPackCreate();
    WlfTime64 end = 0;
    wlfFileEndTime(log, &end);
    // Where the chains start: 0, or for a log that dropped its first
    // segments (LATE) the first event of any signal after its first time.
    WlfTime64 first = 0;
    if (late && !sigs.empty()) {
        WlfSymbolListId l = nullptr, lt = nullptr;
        for (Sig &g : sigs)
            if (!l)
                wlfSymbolListInit(&l, &lt, g.sym, nullptr);
            else
                lt = wlfSymbolListAppend(lt, g.sym, nullptr);
        WlfTime64 t = 0;
        int d = 0, found = 0;
        if (wlfSearchForGroupEvents(pack, l, 0, 0, 1, 0, &t, &d, &found) == 0 && found == 1)
            first = t;
        wlfSymbolListDelete(l);
    }
    printf("first %lld end %lld\n", (long long)first, (long long)end);
    WlfSymbolListId list = nullptr, tail = nullptr;
    for (Sig &g : sigs) {
        std::vector<WlfTime64> c = chain(g.sym, nullptr, 0, first);
        print_chain("next", g.path, "", c);
        printf("dnext %s", g.path.c_str());
        for (auto &p : delta_chain(g.sym, first))
            printf(" %lld:%d", (long long)p.first, p.second);
        printf("\n");
        printf("sig %s %s\n", g.path.c_str(),
               g.logic ? "logic" : g.number ? (g.scalar ? "integer" : "real") : g.scalar ? "scalar" : "vector");
        // Edges of std_logic and bit signals and numbers; on a vector an
        // edge is any event.
        if (g.logic || g.number || !g.scalar) {
            print_chain("rise", g.path, "", chain(g.sym, nullptr, 1, first));
            print_chain("fall", g.path, "", chain(g.sym, nullptr, 2, first));
        }
        if (values && g.scalar) {
            std::vector<std::string> texts;
            if (!g.literals.empty()) {
                texts = g.literals;
            } else {
                for (int i = -1; i <= 12; i++)
                    texts.push_back(std::to_string(i));
            }
            for (const std::string &text : texts)
                print_chain("value", g.path, " " + text, chain(g.sym, text.c_str(), 0, first));
        }
        // The value an integer has at its first change, searched for
        // backwards from the end: the search steps back over every
        // checkpoint to that change.
        if (g.number && g.scalar && !c.empty()) {
            Tcl_DString ds;
            Tcl_DStringInit(&ds);
            char *text = wlfReadSymbolValueAtInstant(g.sym, (uint32_t)c[0], (int32_t)(c[0] >> 32), 0x7fffffff, 10, 0,
                                                     &ds);
            std::string v = text ? text : "?";
            Tcl_DStringFree(&ds);
            WlfTime64 t = -1;
            int d = 0, found = -1;
            int rc = wlfSearchForSignalValue(pack, g.sym, nullptr, v.c_str(), end, 0, 1, 4, &t, &d, &found);
            printf("rvalue %s %s %d %d %lld\n", g.path.c_str(), v.c_str(), rc, found, (long long)t);
        }
        // A count of 3 from the first time, and with only two left.
        for (int k = 0; k < 2; k++) {
            WlfTime64 from = first;
            if (k == 1) {
                if (c.size() < 3)
                    continue;
                from = c[c.size() - 3];
            }
            WlfTime64 t = -1;
            int d = 0, found = -1;
            int rc = wlfSearchForSignalEvent(pack, g.sym, nullptr, from, 0, 3, 0, &t, &d, &found);
            printf("count3 %s %lld %d %d %lld\n", g.path.c_str(), (long long)from, rc, found,
                   found > 0 ? (long long)t : -1LL);
        }
        // Reverse searches: from chain times after the first, and from the end.
        std::vector<WlfTime64> starts;
        for (size_t i = 1; i < c.size(); i += (size_t)every)
            starts.push_back(c[i]);
        starts.push_back(end);
        printf("prev %s", g.path.c_str());
        for (WlfTime64 s : starts) {
            WlfTime64 t = -1;
            int d = 0, found = -1;
            int rc = wlfSearchForSignalEvent(pack, g.sym, nullptr, s, 0, 1, 4, &t, &d, &found);
            printf(" %lld:%lld", (long long)s, rc ? -2LL : found == 1 ? (long long)t : -1LL);
        }
        printf("\n");
        {
            WlfTime64 t = -1;
            int d = 0, found = -1;
            int rc = wlfSearchForSignalEvent(pack, g.sym, nullptr, end, 0, 1, 0, &t, &d, &found);
            printf("end %s %d %d %lld\n", g.path.c_str(), rc, found, (long long)t);
        }
        if (!list)
            wlfSymbolListInit(&list, &tail, g.sym, nullptr);
        else
            tail = wlfSymbolListAppend(tail, g.sym, nullptr);
    }
    if (list) {
        std::vector<WlfTime64> c;
        WlfTime64 t = first;
        while (c.size() < chain_limit) {
            WlfTime64 ft = -1;
            int d = 0, found = -1;
            if (wlfSearchForGroupEvents(pack, list, t, 0, 1, 0, &ft, &d, &found) != 0 || found != 1)
                break;
            c.push_back(ft);
            t = ft;
        }
        printf("group");
        for (WlfTime64 x : c)
            printf(" %lld", (long long)x);
        printf("\n");
        bool cleared = true;
        for (WlfSymbolListId n = list; n; n = n->next)
            cleared = cleared && n->user == nullptr;
        printf("group-records-cleared %d\n", cleared ? 1 : 0);
        wlfSymbolListDelete(list);
    }
    if (conditions) {
        wlfFileSetCurrentContext(design);
        FILE *cf = fopen(conditions, "r");
        char line[4096];
        int n = 0;
        while (cf && fgets(line, sizeof line, cf)) {
            const char *bar = strstr(line, " | ");
            if (line[0] == '#' || !bar)
                continue;
            std::string text(line, (size_t)(bar - line));
            n++;
            printf("cond %d", n);
            WlfTime64 t = first;
            for (size_t k = 0; k < chain_limit; k++) {
                WlfTime64 ft = -1;
                int d = 0, found = 0;
                int rc = wlfSearchForCondition(pack, text.c_str(), t, 0, 1, 0, &ft, &d, &found);
                if (rc) {
                    printf(" error %d", rc);
                    break;
                }
                if (found != 1)
                    break;
                printf(" %lld", (long long)ft);
                t = ft;
            }
            WlfTime64 ft = -1;
            int d = 0, found = 0;
            int rc = wlfSearchForCondition(pack, text.c_str(), end, 0, 1, 4, &ft, &d, &found);
            printf("\nrcond %d %d %d %lld\n", n, rc, found, (long long)ft);
        }
        if (cf)
            fclose(cf);
    }
    wlfPackDestroy(pack);
    wlfFileClose(log);
    return 0;
}
