// Operations on value buffers: equality by type, change and edge tests,
// packing of Verilog values, and the value texts.
#pragma once
#include "tkgui/wlf/wlf_pack.h"

struct vreg;

int wlfValuesEqual(const type_desc *t, const unsigned char **a, const unsigned char **b);
int wlfValueChanged(WlfValue *value, const unsigned char *previous);
int wlfValueEdge(WlfValue *value, const unsigned char *previous, int falling);
uint32_t wlfValueElemRead(const unsigned char *buf, int size);
void wlfValueToVreg(vreg *dst, const type_desc *t, const unsigned char *buf);
int wlfValueEqualReg(const unsigned char **a, const unsigned char **b, int width);
int wlfRealsEqual(double a, double b);
int wlfSymIsFileBacked(WlfSymbol *sym);
// Nine-valued equality of two logic codes: 1 equal, 0 different, -1 unknown.
int wlfLogicEqual(int a, int b);

// Value texts.
char *wlfValueFormatText(WlfValueId value, int radix, int max_length);
char *wlfFormatValueBuffer(const type_desc *t, const unsigned char *buf, int radix, int max_length);
struct WlfExpr;
char *wlfVirtualValueText(WlfExpr *expr, int radix, int max_length);

// A composite symbol's archive numbers handed to its subelements, and
// gathered back from them.
int distributeValueDesc(WlfSymbol *sym);
int wlfValueDescGather(WlfSymbol *sym, int require_logged);
