// Waveform expressions over any text: parsed and checked in a small region
// of signals (std_logic, integer, real, time, an 8-bit vector, a 4-bit
// Verilog register and net), then evaluated with values the bytes choose
// and formatted in every radix. Every failure must be a message; nothing
// may end the process.
#include "tkgui/wlf/wlfExpr.h"
#include "tkgui/wlf/wlfValues.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

WlfSymbol *region;

WlfSymbol *signal(const char *name, const type_desc *type)
{
    WlfSymbol *s = ObjAlloc(classScalarSignal);
    s->kind = kindSignal;
    s->name = (char *)wlfiAlloc(strlen(name) + 1);
    strcpy(s->name, name);
    s->vd = wlfValueDescAlloc();
    s->vd->type = (type_desc *)type;
    s->vd->archive_count = 1;
    ObjAppendChild(region, s);
    return s;
}

type_desc verilog(int kind, int width)
{
    type_desc t{};
    t.kind = (int16_t)kind;
    t.left.w.lo = width - 1;
    t.high.w.lo = width - 1;
    t.direction = -1;
    td_set_width(&t, width);
    t.size = kind == TD_NET ? width : 8 * ((width + 31) / 32);
    return t;
}

void setup()
{
    WlfSymbol *root = ObjAlloc(classContext);
    root->kind = kindRoot;
    region = ObjAlloc(classContext);
    region->kind = kindArchitecture;
    region->name = (char *)wlfiAlloc(4);
    strcpy(region->name, "top");
    ObjAppendChild(root, region);
    static type_desc reg4 = verilog(TD_REG, 4), net4 = verilog(TD_NET, 4);
    signal("clk", wlfTypeLogic());
    signal("n", wlfTypeIntegerBuiltin());
    signal("r", wlfTypeVerilogRealBuiltin());
    signal("t", wlfTypeTimeBuiltin());
    signal("v", wlfTypeShare(wlfTypeNewLogicVector(8)));
    signal("reg4", &reg4);
    signal("net4", &net4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!region)
        setup();
    // The text up to a NUL; the bytes after it are the values.
    size_t n = 0;
    while (n < size && data[n])
        n++;
    std::string text((const char *)data, n);
    const uint8_t *values = data + (n < size ? n + 1 : n);
    size_t nvalues = size - (size_t)(values - data);
    WlfExpr *e = wlfParseExpr(region, text.data());
    if (!e)
        return 0;
    if (e->root) {
        WlfExprBinding *b[16];
        int count = wlfExprBindings(e->root, b, 16);
        std::vector<WlfValue> records((size_t)(count > 16 ? 16 : count));
        std::vector<std::vector<unsigned char>> buffers(records.size());
        size_t at = 0;
        for (size_t i = 0; i < records.size(); i++) {
            if (!b[i]->sym)
                continue;
            int bytes = b[i]->sym->vd->type->size;
            buffers[i].assign((size_t)(bytes > 0 ? bytes : 1), 0);
            for (auto &c : buffers[i])
                c = at < nvalues ? values[at++] % 9 : 2;
            records[i] = WlfValue{b[i]->sym, b[i]->sym->vd, buffers[i].data(), bytes, 0, 0};
            b[i]->value = &records[i];
        }
        unsigned char result[64] = {0};
        WlfValueDesc vd{};
        vd.type = (type_desc *)e->rtype;
        WlfValue res{nullptr, &vd, result, (int)sizeof result, 0, 0};
        if (e->rtype && e->rtype->size <= (int)sizeof result)
            wlfEvalExpr(e, 10, 0, 0, &res);
        for (int i = 0; i < count && i < 16; i++)
            b[i]->value = nullptr;
    }
    for (int radix : {0, 2, 8, 10, 16, 100, 110})
        wlfVirtualValueText(e, radix, 0);
    wlfDestroyExpr(&e, 1);
    return 0;
}
