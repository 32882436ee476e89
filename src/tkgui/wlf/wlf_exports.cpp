// The library's exported data words: type kinds, symbol selection bits,
// port-mode selections and search flags.
#include <cstdint>

extern "C" {
// A namespace-scope const in C++ has internal linkage unless an earlier declaration says extern.
// These declarations give the definitions below external linkage; without them other modules could
// not link to the words.
extern const int wlfTypeScalar, wlfTypeArray, wlfTypeRecord, wlfTypeEnum, wlfTypeInteger,
    wlfTypePhysical, wlfTypeReal, wlfTypeAccess, wlfTypeFile, wlfTypeTime, wlfTypeReg,
    wlfTypeNet, wlfTypeRegSigned, wlfTypeMemElem, wlfTypeMemElemSigned, wlfTypeVlogReal;
const int wlfTypeScalar = 0, wlfTypeArray = 1, wlfTypeRecord = 2, wlfTypeEnum = 3,
          wlfTypeInteger = 4, wlfTypePhysical = 5, wlfTypeReal = 6, wlfTypeAccess = 7,
          wlfTypeFile = 8, wlfTypeTime = 9, wlfTypeReg = 10, wlfTypeNet = 11,
          wlfTypeRegSigned = 12, wlfTypeMemElem = 13, wlfTypeMemElemSigned = 14,
          wlfTypeVlogReal = 15;

// Each use declares the word extern and then defines it, for the same linkage reason. The
// expansion ends in its own semicolon, so uses carry none.
#define SEL(name, value)                  \
    extern const uint32_t name;           \
    const uint32_t name = value;
// Single-bit words come first, then unions written out as literals, so a new bit must also be
// added by hand to each union that should hold it. For example, wlfSelVhdlScopes is
// 0x2|0x4|0x8|0x10|0x20 = 0x3E, which leaves out root and process. The search flags use separate
// bits: falling, reverse and deltas give 2|4|8 = 14. Words equal to 0 cannot be tested with a
// bitwise and.
SEL(wlfSelRoot, 0x1)
SEL(wlfSelArchitecture, 0x2)
SEL(wlfSelBlock, 0x4)
SEL(wlfSelGenerate, 0x8)
SEL(wlfSelPackage, 0x10)
SEL(wlfSelForeign, 0x20)
SEL(wlfSelProcess, 0x40)
SEL(wlfSelSignal, 0x100)
SEL(wlfSelVariable, 0x200)
SEL(wlfSelConstant, 0x400)
SEL(wlfSelAlias, 0x1000)
SEL(wlfSelModule, 0x8000)
SEL(wlfSelPrimitive, 0x10000)
SEL(wlfSelTask, 0x20000)
SEL(wlfSelFunction, 0x40000)
SEL(wlfSelStatement, 0x80000)
SEL(wlfSelNet, 0x200000)
SEL(wlfSelParameter, 0x400000)
SEL(wlfSelReg, 0x800000)
SEL(wlfSelInteger, 0x1000000)
SEL(wlfSelTime, 0x2000000)
SEL(wlfSelReal, 0x4000000)
SEL(wlfSelSpecparam, 0x8000000)
SEL(wlfSelMemory, 0x10000000)
SEL(wlfSelNamedEvent, 0x20000000)
SEL(wlfSelVirtualSignal, 0x40000000)
SEL(wlfSelVirtualExpr, 0x80000000)
SEL(wlfSelVhdlScopes, 0x3E)
SEL(wlfSelVlogScopes, 0xE8000)
SEL(wlfSelVlogVars, 0x3FC00000)
SEL(wlfSelHdlScopes, 0xE803E)
SEL(wlfSelHdlSignals, 0xFFF00100)
SEL(wlfSelHdlVars, 0x3FC01E00)
SEL(wlfSelHdlSignalsVars, 0xFFF01F00)
SEL(wlfSelVlog, 0x3FEF8000)
SEL(wlfSelVhdl, 0x1F7E)
SEL(wlfSelHdlAll, 0xFFFE833E)
SEL(wlfSelVirtual, 0xC0100000)
SEL(wlfSelAllScopes, 0x1E803E)
SEL(wlfSelAllSignals, 0xFFF00100)
SEL(wlfSelAllSignalsVars, 0xFFF01F00)
SEL(wlfSelAll, 0xFFFF9F7E)
SEL(wlfModeSelNone, 0)
SEL(wlfModeSelInputs, 1)
SEL(wlfModeSelOutputs, 2)
SEL(wlfModeSelInouts, 4)
SEL(wlfModeSelInternals, 8)
SEL(wlfModeSelPorts, 7)
SEL(wlfModeSelAll, 15)
SEL(wlfSearchAnyEdge, 0)
SEL(wlfSearchRisingEdge, 1)
SEL(wlfSearchFallingEdge, 2)
SEL(wlfSearchForward, 0)
SEL(wlfSearchReverse, 4)
SEL(wlfSearchNoDeltas, 0)
SEL(wlfSearchDeltas, 8)
}
