// The operators and type conversions of waveform expressions: the check
// rules (result kind and type, literal adaptation, folding) and the value
// rules of infix and prefix operators and conversions.
#pragma once
#include "tkgui/wlf/wlfExpr.h"

int wlfxCheck(WlfExprNode *n);
int wlfxKindOfType(const type_desc *t, WlfExprNode *n);
// Makes the node a bound reference to the symbol (a scope reference for a scope).
int wlfxBindSymbol(WlfExprNode *n, WlfSymbol *found);
int wlfxCheckBinary(WlfExprNode *n);
int wlfxCheckUnary(WlfExprNode *n);
int wlfxCheckConvert(WlfExprNode *n);
int wlfxEvalBinary(WlfExprNode *n);
int wlfxEvalUnary(WlfExprNode *n);
int wlfxEvalConvert(WlfExprNode *n);
uint8_t wlfxStrengthToLogic(uint8_t strength);
// Converts the value of src into dst, whose result kind and type are set.
int wlfExprConvert(WlfExprNode *dst, const WlfExprNode *src);
// The IEEE 1164 tables over the nine codes.
extern const uint8_t wlfxAndTable[9][9], wlfxOrTable[9][9], wlfxXorTable[9][9], wlfxNotTable[9];
