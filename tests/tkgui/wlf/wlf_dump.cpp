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
    WlfSymbol *piece;   // the scratch symbol of one piece, or null
};

uint64_t value_of(const Watch *w)
{
    const unsigned char *b = (const unsigned char *)wlfValueBuffer(w->value);
    uint64_t v = 0;
    if (b && w->size > 0)
        memcpy(&v, b, w->size < 8 ? (size_t)w->size : 8);
    return v;
}

// The type of one piece of a value of several (a 32-bit chunk of a wide
// register or net, a byte of a memory word): a scalar of that many bytes,
// one archive number.
type_desc *piece_type(int bytes)
{
    static type_desc types[9];
    if (bytes < 1 || bytes > 8)
        return nullptr;
    type_desc *t = &types[bytes];
    t->kind = TD_SCALAR;
    t->size = bytes;
    return t;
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

// Watches s; piece (s itself, or null) is a scratch symbol released with the watch.
int watch(WlfSymbol *s, WlfPackId pack, std::deque<Watch> *watches, std::vector<Change> *out,
          WlfSymbol *piece)
{
    WlfValueId v = wlfValueCreate(s);
    if (!v) {
        if (piece)
            wlfDestroySymbolId(piece);
        return wlfErrorNum();
    }
    // The value buffer's size as the library makes it (a net: one byte a
    // bit); a bit of a net keeps no type: one byte.
    int size = s->vd->type ? wlfTypeValueSize(s->vd->type) : s->kind == kindNetBit ? 1 : 0;
    watches->push_back({pack, v, s->vd->archives[0], size, out, piece});
    return wlfAddSignalEventCB(pack, s, v, 0, on_change, &watches->back());
}

int watch_all(WlfFile *file, WlfPackId pack, std::deque<Watch> *watches, std::vector<Change> *out)
{
    std::vector<WlfSymbol *> syms;
    leaves(file->top_region, &syms);
    for (WlfSymbol *s : syms) {
        WlfValueDesc *vd = s->vd;
        bool logged = true;
        for (int i = 0; i < vd->archive_count; i++)
            logged = logged && vd->archives[i] != 0;   // a net bit that was not logged
        if (!logged)
            continue;
        int n = vd->archive_count;
        type_desc *piece = n > 1 && vd->type && vd->type->size % n == 0 ? piece_type(vd->type->size / n)
                                                                         : nullptr;
        if (!piece) {
            int rc = watch(s, pack, watches, out, nullptr);
            if (rc)
                return rc;
            continue;
        }
        // A value of several pieces is watched piece by piece, so each
        // archive number's records are its own.
        for (int i = 0; i < n; i++) {
            const uint32_t *cur = vd->archives + i;
            WlfSymbol *p = ObjCreateVerilogReg(vd->file, s->name, &cur, s->kind, piece);
            if (!p)
                return wlfErrorNum();
            int rc = watch(p, pack, watches, out, p);
            if (rc)
                return rc;
        }
    }
    return 0;
}

void release(std::deque<Watch> *watches)
{
    for (Watch &w : *watches) {
        wlfValueDestroy(w.value);
        if (w.piece)
            wlfDestroySymbolId(w.piece);
    }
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
    release(&watches);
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
    release(&watches);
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
