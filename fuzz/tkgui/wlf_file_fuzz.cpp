// The waveform log reader over any bytes: open, a walk of the symbol tree,
// a whole replay watching every value, and instant reads at a few times.
// Every failure must be a message; nothing may end the process.
#include "fuzz_input.h"

#include "tkgui/wlf/wlf.h"
#include "tkgui/wlf/wlf_symbol.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int count_cb(void *data, int) { return ++*(int *)data, 0; }

void collect(WlfSymbol *s, std::vector<WlfSymbol *> *out, int depth)
{
    for (; s; s = s->next) {
        if (s->vd && s->vd->archives && !s->first_child)
            out->push_back(s);
        if (depth < 10000) {
            collect(s->first_process, out, depth + 1);
            collect(s->first_child, out, depth + 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = std::string(fuzz::scratch_dir()) + "/in.wlf";
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    fwrite(data, 1, size, f);
    fclose(f);
    WlfFileId fp = wlfFileOpen(path.c_str(), "fuzz");
    if (!fp)
        return 0;
    std::vector<WlfSymbol *> leaves;
    collect(fp->top_region, &leaves, 0);
    WlfPackId pack = wlfPackCreate();
    std::vector<WlfValueId> values;
    int calls = 0;
    for (WlfSymbol *s : leaves) {
        WlfValueId v = wlfValueCreate(s);
        if (!v)
            continue;
        values.push_back(v);
        wlfAddSignalEventCB(pack, s, v, 0, count_cb, &calls);
    }
    wlfReadDataOverRange(pack, 0, 0, 0, 0xffffffffu, 0x7fffffff, 0x7fffffff, nullptr, nullptr,
                         nullptr);
    WlfTime64 end = 0;
    wlfFileEndTime(fp, &end);
    for (int k = 0; k <= 4; k++) {
        WlfTime64 t = end / 4 * k;
        wlfReadDataAtInstant(pack, (uint32_t)t, (int32_t)(t >> 32), k == 4 ? 0x7fffffff : 0);
    }
    wlfPackDestroy(pack);
    for (WlfValueId v : values)
        wlfValueDestroy(v);
    wlfFileClose(fp);
    return 0;
}
