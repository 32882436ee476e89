// The listing of a design unit's intermediate code: one line per
// instruction with its opcode name and its operands in text form.
#pragma once
#include <cstdio>

struct icode_record;

// Where code_dump writes (standard output unless set) and where it reports
// (standard error unless set).
extern FILE *code_dump_out;
extern FILE *code_dump_err;

// The most records one listed instruction holds; further operand records
// are reported and left out.
constexpr int CODE_DUMP_MAX_RECORDS = 5;

// Lists the records of an open code file (read whole from its current
// position and decoded as the code generator reads them). 0, or -1 when
// the file holds no header.
int code_dump(FILE *file);
// One operand's text; flags non-zero: labels marked for debugging say so.
void code_dump_operand(const icode_record *rec, FILE *out, int flags);
