// The emitter's own view: machine registers, the instruction-form table,
// the assembler, labels, registers and temporaries of the translator.
#pragma once
#include <cstdint>

#include "kernel/load/codegen/codegen.h"

enum x86_reg {
    R_EAX = 0, R_ECX = 1, R_EDX = 2, R_EBX = 3,
    R_ESP = 4, R_EBP = 5, R_ESI = 6, R_EDI = 7,
    R_NONE = -1,
};

// One mnemonic of the assembler. -1 stands for "no such form".
struct x86_form {
    const char *name;       // six characters, blank-padded, as messages print it
    int8_t      ops;
    int16_t     rm_op;      // register-from-memory opcode (r, r/m)
    int16_t     second;     // second opcode byte, or group digit of rm_op
    int16_t     mr_op;      // memory-from-register opcode (r/m, r)
    int16_t     cl_digit;   // group digit of the shift-by-CL form (D3)
    int16_t     imm32_op;   // 32-bit immediate form; for jumps the near prefix 0F
    int16_t     imm32_digit;// its group digit; for conditional jumps the near second byte
    int16_t     imm8_op;    // 8-bit immediate form; for jumps the short opcode
    int16_t     imm8_digit;
    int16_t     short_op;   // short register form (opcode + register)
};

enum x86_mnemonic {
    X_ADD, X_ADC, X_OR, X_AND, X_SUB, X_SUBB, X_XOR, X_MOV,
    X_MOVSXB, X_MOVSXW, X_MOVZXB, X_MOVB, X_LEA, X_NOT, X_NEG, X_CMP,
    X_JMP, X_JE, X_JNE, X_JG, X_JGE, X_JL, X_JLE, X_JA, X_JAE, X_JB, X_JBE,
    X_LDS, X_SHL, X_SHR, X_SAR,
    X_FORM_COUNT
};
extern const x86_form x86_forms[X_FORM_COUNT];
static_assert(X_FORM_COUNT == 31);

// Instruction-length table of the decoder, one entry per first byte.
constexpr uint8_t LEN_MODRM = 0x40, LEN_REFUSED = 0x80, LEN_IMM_MASK = 0x3F;
extern const uint8_t insn_length_table[256];

// An operand of a two-operand form.
enum cg_opnd_type { OD_NONE, OD_REG, OD_IMM, OD_MEM, OD_LABEL };
struct cg_opnd {
    int      type;
    int      reg;       // OD_REG
    int32_t  imm;       // OD_IMM
    int      base;      // OD_MEM: base register, R_NONE for an absolute address
    int32_t  disp;      // OD_MEM
    uint32_t label;     // OD_LABEL: an immediate holding the label's address
};
cg_opnd od_reg(int r);
cg_opnd od_imm(int32_t v);
cg_opnd od_mem(int base, int32_t disp);
// The memory operand by bytes further on (the high word of a pair, a slot
// past pushed words). The displacement wraps as the machine's 32-bit
// addresses do: a file may give any displacement.
inline cg_opnd od_offset(cg_opnd m, int32_t by)
{
    m.disp = (int32_t)((uint32_t)m.disp + (uint32_t)by);
    return m;
}

// ---- Emission state ----
struct cg_emit_state {
    uint8_t *cursor;
    uint8_t *chunk_start, *chunk_end;
    int      overflow;     // set when code would pass the chunk's end
    int      failed;       // a fatal report was made for the current unit
};
extern cg_emit_state cg_emit;

// Fatal reports of the translator: the unit's translation stops.
void cg_fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void cg_bad_file(const char *detail, ...) __attribute__((format(printf, 1, 2)));

// ---- Assembler ----
void x86_emit_byte(int b);
void x86_emit_imm8(int v);
void x86_emit_imm32(uint32_t v);
void x86_emit_modrm_byte(int mod, int reg, int rm);
void x86_emit_modrm_disp(int reg, int base, int32_t disp);
int  x86_modrm_rm_checked(int mode, int base);
void x86_push_reg(int r);
void x86_pop_reg(int r);
void x86_push_rm(const cg_opnd &m);
void x86_push_imm(int32_t v);
void x86_emit_reg_rm(int form, int reg, const cg_opnd &src);     // reg := reg op src
void x86_emit_rm_reg(int form, const cg_opnd &dst, int reg);     // dst := dst op reg
void x86_emit_unary(int form, const cg_opnd &dst);
void x86_emit_shift(int form, const cg_opnd &dst, int count);    // count < 0: by CL
void x86_emit_imm_op(int form, const cg_opnd &dst, int32_t v, int need32);
void x86_emit_rm_imm(int form, const cg_opnd &dst, const cg_opnd &src);  // with reg/imm/label src
void x86_emit_rm_frame(int form, int reg, int32_t ebp_disp);
void x86_call_rel(const void *target, int pop);
void x86_call_abs(const void *target);
void x86_call_through_frame(int reg, int pop);
void x86_jcc_label(int form, uint32_t label, int near_form);
void x86_jmp_label(uint32_t label, int near_form);
void x86_cannot_assemble(const char *mnemonic);
void x86_add_esp(int n);

// ---- Labels ----
enum { FIX_ABS32 = 2, FIX_REL8 = 3, FIX_REL32 = 4 };
constexpr uint32_t CG_LABEL_SKIP0 = 0, CG_LABEL_SKIP1 = 1, CG_LABEL_ENTRY = 3;
void     cg_labels_init(uint32_t limit);    // labels above limit are refused
void     cg_labels_reset();                 // unit end: unplaced referenced labels are refused
int      cg_label_place(uint32_t label, uint8_t *address);
void     cg_label_here(uint32_t label);
void     cg_label_ref(uint32_t label, int kind, uint8_t *field);
int      cg_label_defined(uint32_t label);
void     cg_label_reset(uint32_t label);
void     cg_pad_statement();
int      cg_statement_bytes();
void     cg_pad_label();
void     cg_labels_free_all();
