#include "wlf_dump.h"

#include "tkgui/wlf/wlf.h"

#include <cstdio>
#include <cstring>
#include <deque>

namespace wlfdump {

static void walk(WlfSymbol *s, int depth, std::string *out)
{
    for (; s; s = s->next) {
        out->append((size_t)depth * 2, ' ');
        char buf[64];
        snprintf(buf, sizeof buf, "%d ", s->kind);
        *out += buf;
        *out += s->name ? s->name : "";
        if (s->vd && s->vd->archives) {
            *out += " archives=";
            for (int i = 0; i < s->vd->archive_count; i++) {
                snprintf(buf, sizeof buf, i ? ",%u" : "%u", s->vd->archives[i]);
                *out += buf;
            }
        }
        *out += '\n';
        walk(s->first_process, depth + 1, out);
        walk(s->first_child, depth + 1, out);
    }
}

std::string tree(WlfSymbol *top)
{
    std::string out;
    walk(top, 0, &out);
    return out;
}

static void collect(WlfSymbol *s, std::vector<WlfSymbol *> *out)
{
    for (; s; s = s->next) {
        bool scalar = s->vd && s->vd->archives && !s->first_child && !(s->flags & WLF_FLAG_ALIAS);
        if (scalar && s->cls != classLink)
            out->push_back(s);
        collect(s->first_process, out);
        if (!(s->flags & WLF_FLAG_ALIAS))
            collect(s->first_child, out);
    }
}

void leaves(WlfSymbol *top, std::vector<WlfSymbol *> *out) { collect(top, out); }

namespace {
struct Watch {
    WlfPackId pack;
    WlfValueId value;
    uint32_t archive;
    int size;
    std::vector<Change> *out;
};

uint64_t value_of(const Watch *w)
{
    const unsigned char *b = (const unsigned char *)wlfValueBuffer(w->value);
    if (!b)
        return 0;
    if (w->size == 1)
        return b[0];
    if (w->size == 4) {
        uint32_t v;
        memcpy(&v, b, 4);
        return v;
    }
    uint64_t v;
    memcpy(&v, b, 8);
    return v;
}

int on_change(void *data, int reason)
{
    Watch *w = (Watch *)data;
    WlfTime64 t;
    int d;
    wlfPackTime(w->pack, &t);
    wlfPackDelta(w->pack, &d);
    w->out->push_back({w->archive, t, d, value_of(w), reason});
    return 0;
}

int watch_all(WlfFile *file, WlfPackId pack, std::deque<Watch> *watches, std::vector<Change> *out)
{
    std::vector<WlfSymbol *> syms;
    leaves(file->top_region, &syms);
    for (WlfSymbol *s : syms) {
        for (int i = 0; i < s->vd->archive_count; i++)
            if (s->vd->archives[i] == 0)
                goto next;   // a net bit that was not logged
        {
            WlfValueId v = wlfValueCreate(s);
            if (!v)
                return wlfErrorNum();
            int size = s->vd->type ? s->vd->type->size : 0;
            watches->push_back({pack, v, s->vd->archives[0], size, out});
            int rc = wlfAddSignalEventCB(pack, s, v, 0, on_change, &watches->back());
            if (rc)
                return rc;
        }
    next:;
    }
    return 0;
}
}  // namespace

int replay(WlfFile *file, std::vector<Change> *out, int64_t from, int32_t from_delta)
{
    WlfPackId pack = wlfPackCreate();
    std::deque<Watch> watches;
    int rc = watch_all(file, pack, &watches, out);
    if (rc == 0)
        rc = wlfReadDataOverRange(pack, (uint32_t)from, (int32_t)(from >> 32), from_delta,
                                  0xffffffffu, 0x7fffffff, 0x7fffffff, nullptr, nullptr, nullptr);
    wlfPackDestroy(pack);
    for (Watch &w : watches)
        wlfValueDestroy(w.value);
    return rc;
}

int instant(WlfFile *file, int64_t time, int32_t delta, std::vector<Change> *out)
{
    WlfPackId pack = wlfPackCreate();
    std::deque<Watch> watches;
    std::vector<Change> ignored;
    int rc = watch_all(file, pack, &watches, &ignored);
    if (rc == 0)
        rc = wlfReadDataAtInstant(pack, (uint32_t)time, (int32_t)(time >> 32), delta);
    for (const Change &c : ignored)
        if (c.reason == WLF_STARTINSTANT)
            out->push_back({c.archive, time, delta, c.value, c.reason});
    wlfPackDestroy(pack);
    for (Watch &w : watches)
        wlfValueDestroy(w.value);
    return rc;
}

std::string format(const std::vector<Change> &changes)
{
    std::string out;
    char buf[128];
    for (const Change &c : changes) {
        snprintf(buf, sizeof buf, "%u %lld %d %llu %s\n", c.archive, (long long)c.time, c.delta,
                 (unsigned long long)c.value, wlfCallbackReasonToString(c.reason));
        out += buf;
    }
    return out;
}

}  // namespace wlfdump
