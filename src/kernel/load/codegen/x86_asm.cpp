// The one-pass x86 assembler of the code generator: the instruction-form
// table, the encoders built on it and the instruction-length table of the
// decoder.
#include "kernel/load/codegen/cg_private.h"

#include "shared/base/messages.h"

#include <cstring>

#define F(name, ops, rm, sec, mr, cl, i32, d32, i8, d8, sh) { name, ops, rm, sec, mr, cl, i32, d32, i8, d8, sh }
const x86_form x86_forms[X_FORM_COUNT] = {
    F("ADD   ", 2, 0x03, -1, 0x01, -1, 0x81, 0, 0x83, 0, -1),
    F("ADC   ", 2, 0x13, -1, 0x11, -1, 0x81, 2, 0x83, 2, -1),
    F("OR    ", 2, 0x0B, -1, 0x09, -1, 0x81, 1, 0x83, 1, -1),
    F("AND   ", 2, 0x23, -1, 0x21, -1, 0x81, 4, 0x83, 4, -1),
    F("SUB   ", 2, 0x2B, -1, 0x29, -1, 0x81, 5, 0x83, 5, -1),
    F("SUBB  ", 2, 0x1B, -1, 0x19, -1, 0x81, 3, 0x83, 3, -1),
    F("XOR   ", 2, 0x33, -1, 0x31, -1, 0x81, 6, 0x83, 6, -1),
    F("MOV   ", 2, 0x8B, -1, 0x89, -1, 0xC7, 0, -1, -1, 0xB8),
    F("MOVSXB", 2, 0x0F, 0xBE, -1, -1, -1, -1, -1, -1, -1),
    F("MOVSXW", 2, 0x0F, 0xBF, -1, -1, -1, -1, -1, -1, -1),
    F("MOVZXB", 2, 0x0F, 0xB6, -1, -1, -1, -1, -1, -1, -1),
    F("MOVB  ", 2, 0x8A, -1, 0x88, -1, 0xC6, -1, 0xC6, -1, 0xB0),
    F("LEA   ", 2, 0x8D, -1, -1, -1, -1, -1, -1, -1, -1),
    F("NOT   ", 1, 0xF7, 2, -1, -1, -1, -1, -1, -1, -1),
    F("NEG   ", 1, 0xF7, 3, -1, -1, -1, -1, -1, -1, -1),
    F("CMP   ", 2, 0x3B, -1, 0x39, -1, 0x81, 7, 0x83, 7, -1),
    F("JMP   ", 1, 0xFF, 4, -1, -1, 0xE9, -1, 0xEB, -1, -1),
    F("JE    ", 1, -1, -1, -1, -1, 0x0F, 0x84, 0x74, -1, -1),
    F("JNE   ", 1, -1, -1, -1, -1, 0x0F, 0x85, 0x75, -1, -1),
    F("JG    ", 1, -1, -1, -1, -1, 0x0F, 0x8F, 0x7F, -1, -1),
    F("JGE   ", 1, -1, -1, -1, -1, 0x0F, 0x8D, 0x7D, -1, -1),
    F("JL    ", 1, -1, -1, -1, -1, 0x0F, 0x8C, 0x7C, -1, -1),
    F("JLE   ", 1, -1, -1, -1, -1, 0x0F, 0x8E, 0x7E, -1, -1),
    F("JA    ", 1, -1, -1, -1, -1, 0x0F, 0x87, 0x77, -1, -1),
    F("JAE   ", 1, -1, -1, -1, -1, 0x0F, 0x83, 0x73, -1, -1),
    F("JB    ", 1, -1, -1, -1, -1, 0x0F, 0x82, 0x72, -1, -1),
    F("JBE   ", 1, -1, -1, -1, -1, 0x0F, 0x86, 0x76, -1, -1),
    F("LDS   ", 1, 0xC5, -1, -1, -1, -1, -1, -1, -1, -1),
    F("SHL   ", 2, -1, -1, 0xD3, 4, -1, -1, 0xC1, 4, -1),
    F("SHR   ", 2, -1, -1, 0xD3, 5, -1, -1, 0xC1, 5, -1),
    F("SAR   ", 2, -1, -1, 0xD3, 7, -1, -1, 0xC1, 7, -1),
};
#undef F

// First opcode byte -> modrm flag, refusal flag and immediate byte count.
// C7 (MOV r/m32, imm32) carries four immediate bytes: the decoder must step
// over the whole instruction that STORE4 of a constant emits.
static constexpr uint8_t build_len_entry(int b)
{
    if (b < 0x40) {
        constexpr uint8_t pat[8] = {0x40, 0x40, 0x40, 0x40, 0x01, 0x04, 0x00, 0x00};
        return pat[b & 7];
    }
    if (b < 0x60) return 0x00;
    if (b < 0x70) {
        constexpr uint8_t r[16] = {0x00, 0x00, 0x80, 0x80, 0x00, 0x00, 0x00, 0x00,
                                   0x04, 0x80, 0x01, 0x80, 0x80, 0x80, 0x80, 0x80};
        return r[b - 0x60];
    }
    if (b < 0x80) return 0x01;
    if (b < 0x90) {
        constexpr uint8_t r[16] = {0x41, 0x44, 0x80, 0x41, 0x80, 0x80, 0x80, 0x80,
                                   0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
        return r[b - 0x80];
    }
    if (b < 0xA0) {
        constexpr uint8_t r[16] = {0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                   0x00, 0x00, 0x04, 0x80, 0x80, 0x80, 0x00, 0x00};
        return r[b - 0x90];
    }
    if (b < 0xB0) {
        constexpr uint8_t r[16] = {0x01, 0x04, 0x01, 0x04, 0x00, 0x00, 0x80, 0x80,
                                   0x01, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
        return r[b - 0xA0];
    }
    if (b < 0xB8) return 0x01;
    if (b < 0xC0) return 0x04;
    if (b < 0xD0) {
        constexpr uint8_t r[16] = {0x41, 0x41, 0x04, 0x00, 0x40, 0x40, 0x41, 0x44,
                                   0x03, 0x00, 0x04, 0x00, 0x80, 0x80, 0x80, 0x80};
        return r[b - 0xC0];
    }
    if (b < 0xE0) return b < 0xD4 ? 0x40 : 0x80;
    if (b < 0xF0) {
        constexpr uint8_t r[16] = {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                   0x04, 0x04, 0x04, 0x01, 0x80, 0x80, 0x80, 0x80};
        return r[b - 0xE0];
    }
    constexpr uint8_t r[16] = {0x80, 0x80, 0x00, 0x00, 0x80, 0x80, 0x40, 0x40,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x40};
    return r[b - 0xF0];
}

struct len_table_holder {
    uint8_t t[256];
    constexpr len_table_holder() : t{}
    {
        for (int i = 0; i < 256; i++)
            t[i] = build_len_entry(i);
    }
};
static constexpr len_table_holder len_holder;
const uint8_t insn_length_table[256] = {
#define R8(i) len_holder.t[i], len_holder.t[i + 1], len_holder.t[i + 2], len_holder.t[i + 3], \
              len_holder.t[i + 4], len_holder.t[i + 5], len_holder.t[i + 6], len_holder.t[i + 7]
#define R64(i) R8(i), R8(i + 8), R8(i + 16), R8(i + 24), R8(i + 32), R8(i + 40), R8(i + 48), R8(i + 56)
    R64(0), R64(64), R64(128), R64(192)
#undef R64
#undef R8
};
static_assert(len_holder.t[0xC7] == 0x44 && len_holder.t[0xE8] == 0x04 && len_holder.t[0x83] == 0x41);

cg_opnd od_reg(int r) { cg_opnd o{}; o.type = OD_REG; o.reg = r; return o; }
cg_opnd od_imm(int32_t v) { cg_opnd o{}; o.type = OD_IMM; o.imm = v; return o; }
cg_opnd od_mem(int base, int32_t disp) { cg_opnd o{}; o.type = OD_MEM; o.base = base; o.disp = disp; return o; }

static const char *const reg_names[8] = {"EAX", "ECX", "EDX", "EBX", "ESP", "EBP", "ESI", "EDI"};

// ---------------------------------------------------------------- bytes

void x86_emit_byte(int b)
{
    if (cg_emit.cursor >= cg_emit.chunk_end) {
        // Nothing is ever written past a chunk: the space rules keep every
        // instruction inside one, so getting here is a translator fault.
        if (!cg_emit.overflow) {
            cg_emit.overflow = 1;
            cg_fatal("error - cannot assemble instruction %s\n", "(code chunk full)");
        }
        return;
    }
    *cg_emit.cursor++ = (uint8_t)b;
}

void x86_emit_imm8(int v) { x86_emit_byte(v & 0xFF); }

void x86_emit_imm32(uint32_t v)
{
    for (int i = 0; i < 4; i++)
        x86_emit_byte((v >> (8 * i)) & 0xFF);
}

void x86_emit_modrm_byte(int mod, int reg, int rm)
{
    x86_emit_byte((mod << 6) | ((reg & 7) << 3) | (rm & 7));
}

int x86_modrm_rm_checked(int mode, int base)
{
    // ESP as a base needs a SIB byte, and EBP in mode 0 means an absolute
    // address: neither form is emitted.
    if (base == R_ESP || (mode == 0 && base == R_EBP)) {
        cg_fatal("Error: can't assemble modrm byte with of the form: %d[%s]\n", mode,
                 reg_names[base & 7]);
        return -1;
    }
    return base;
}

static int fits8(int32_t v) { return v >= -128 && v <= 127; }

void x86_emit_modrm_disp(int reg, int base, int32_t disp)
{
    if (base == R_NONE) {
        x86_emit_modrm_byte(0, reg, 5);
        x86_emit_imm32((uint32_t)disp);
        return;
    }
    int mode = disp == 0 && base != R_EBP ? 0 : fits8(disp) ? 1 : 2;
    if (x86_modrm_rm_checked(mode, base) < 0)
        return;
    x86_emit_modrm_byte(mode, reg, base);
    if (mode == 1)
        x86_emit_imm8(disp);
    else if (mode == 2)
        x86_emit_imm32((uint32_t)disp);
}

static void emit_rm(int reg_field, const cg_opnd &rm)
{
    if (rm.type == OD_REG)
        x86_emit_modrm_byte(3, reg_field, rm.reg);
    else
        x86_emit_modrm_disp(reg_field, rm.base, rm.disp);
}

void x86_cannot_assemble(const char *mnemonic)
{
    cg_fatal("error - cannot assemble instruction %s\n", mnemonic);
}

// ---------------------------------------------------------------- forms

void x86_push_reg(int r) { x86_emit_byte(0x50 + r); }
void x86_pop_reg(int r) { x86_emit_byte(0x58 + r); }

void x86_push_rm(const cg_opnd &m)
{
    x86_emit_byte(0xFF);
    emit_rm(6, m);
}

void x86_push_imm(int32_t v)
{
    if (fits8(v)) {
        x86_emit_byte(0x6A);
        x86_emit_imm8(v);
    } else {
        x86_emit_byte(0x68);
        x86_emit_imm32((uint32_t)v);
    }
}

void x86_emit_reg_rm(int form, int reg, const cg_opnd &src)
{
    const x86_form &f = x86_forms[form];
    if (src.type == OD_IMM || src.type == OD_LABEL) {
        x86_emit_rm_imm(form, od_reg(reg), src);
        return;
    }
    if (f.rm_op < 0 || (src.type != OD_REG && src.type != OD_MEM) || (form == X_LEA && src.type != OD_MEM)) {
        x86_cannot_assemble(f.name);
        return;
    }
    x86_emit_byte(f.rm_op);
    if (f.rm_op == 0x0F)
        x86_emit_byte(f.second);
    emit_rm(reg, src);
}

void x86_emit_rm_reg(int form, const cg_opnd &dst, int reg)
{
    const x86_form &f = x86_forms[form];
    if (f.mr_op < 0 || (dst.type != OD_REG && dst.type != OD_MEM)) {
        x86_cannot_assemble(f.name);
        return;
    }
    x86_emit_byte(f.mr_op);
    emit_rm(reg, dst);
}

void x86_emit_unary(int form, const cg_opnd &dst)
{
    const x86_form &f = x86_forms[form];
    x86_emit_byte(f.rm_op);
    emit_rm(f.second, dst);
}

void x86_emit_shift(int form, const cg_opnd &dst, int count)
{
    const x86_form &f = x86_forms[form];
    if (count < 0) {
        x86_emit_byte(f.mr_op);
        emit_rm(f.cl_digit, dst);
    } else {
        x86_emit_byte(f.imm8_op);
        emit_rm(f.imm8_digit, dst);
        x86_emit_imm8(count);
    }
}

void x86_emit_imm_op(int form, const cg_opnd &dst, int32_t v, int need32)
{
    const x86_form &f = x86_forms[form];
    int byte_op = form == X_MOVB;
    if (dst.type == OD_REG && f.short_op >= 0) {
        x86_emit_byte(f.short_op + dst.reg);
        if (byte_op)
            x86_emit_imm8(v);
        else
            x86_emit_imm32((uint32_t)v);
        return;
    }
    if (byte_op) {
        x86_emit_byte(f.imm8_op);
        emit_rm(0, dst);
        x86_emit_imm8(v);
        return;
    }
    if (!need32 && f.imm8_op >= 0 && fits8(v)) {
        x86_emit_byte(f.imm8_op);
        emit_rm(f.imm8_digit, dst);
        x86_emit_imm8(v);
        return;
    }
    if (f.imm32_op < 0) {
        x86_cannot_assemble(f.name);
        return;
    }
    x86_emit_byte(f.imm32_op);
    emit_rm(f.imm32_digit, dst);
    x86_emit_imm32((uint32_t)v);
}

void x86_emit_rm_imm(int form, const cg_opnd &dst, const cg_opnd &src)
{
    if (src.type == OD_REG) {
        x86_emit_rm_reg(form, dst, src.reg);
        return;
    }
    if (src.type == OD_IMM) {
        x86_emit_imm_op(form, dst, src.imm, 0);
        return;
    }
    if (src.type == OD_LABEL) {
        // The label's address, patched in when the label is placed.
        x86_emit_imm_op(form, dst, 0, 1);
        cg_label_ref(src.label, FIX_ABS32, cg_emit.cursor - 4);
        return;
    }
    x86_cannot_assemble(x86_forms[form].name);
}

void x86_emit_rm_frame(int form, int reg, int32_t ebp_disp)
{
    x86_emit_reg_rm(form, reg, od_mem(R_EBP, ebp_disp));
}

void x86_add_esp(int n)
{
    if (n > 0)
        x86_emit_imm_op(X_ADD, od_reg(R_ESP), n, 0);
}

static void emit_rel32_to(const void *target)
{
    uint8_t *field = cg_emit.cursor;
    int32_t rel = (int32_t)((uintptr_t)target - (uintptr_t)(field + 4));
    x86_emit_imm32((uint32_t)rel);
}

void x86_call_abs(const void *target)
{
    x86_emit_byte(0xE8);
    emit_rel32_to(target);
}

void x86_call_rel(const void *target, int pop)
{
    x86_call_abs(target);
    x86_add_esp(pop);
}

void x86_call_through_frame(int reg, int pop)
{
    x86_emit_rm_reg(X_MOV, od_mem(R_EBP, -20), reg);
    x86_emit_byte(0xFF);
    x86_emit_modrm_disp(2, R_EBP, -20);
    x86_add_esp(pop);
}

void x86_jcc_label(int form, uint32_t label, int near_form)
{
    const x86_form &f = x86_forms[form];
    if (near_form) {
        x86_emit_byte(f.imm32_op);
        x86_emit_byte(f.imm32_digit);
        x86_emit_imm32(0);
        cg_label_ref(label, FIX_REL32, cg_emit.cursor - 4);
    } else {
        x86_emit_byte(f.imm8_op);
        x86_emit_byte(0);
        cg_label_ref(label, FIX_REL8, cg_emit.cursor - 1);
    }
}

void x86_jmp_label(uint32_t label, int near_form)
{
    const x86_form &f = x86_forms[X_JMP];
    if (near_form) {
        x86_emit_byte(f.imm32_op);
        x86_emit_imm32(0);
        cg_label_ref(label, FIX_REL32, cg_emit.cursor - 4);
    } else {
        x86_emit_byte(f.imm8_op);
        x86_emit_byte(0);
        cg_label_ref(label, FIX_REL8, cg_emit.cursor - 1);
    }
}

// ---------------------------------------------------------------- decoder

int modrm_length(uint8_t modrm)
{
    switch (modrm >> 6) {
    case 3: return 1;
    case 1: return 2;
    case 2: return 5;
    default: return (modrm & 7) == 5 ? 5 : 1;
    }
}

int insn_length(const uint8_t *a)
{
    uint8_t b = a[0];
    if (b == 0x0F) {
        uint8_t s = a[1];
        if (s >= 0x80 && s <= 0x8F)
            return 6;
        if (s == 0xA4 || s == 0xA5 || s == 0xAC || s == 0xAD)
            return 6;
        if (s == 0xB6 || s == 0xB7 || s == 0xBE || s == 0xBF)
            return 2 + modrm_length(a[2]);
        rt_report(SEV_FATAL, "ERROR: cannot disassemble opcode!");
        return 0;
    }
    uint8_t e = insn_length_table[b];
    if (e & LEN_REFUSED) {
        rt_report(SEV_FATAL, "ERROR: cannot disassemble opcode!");
        return 0;
    }
    if (b >= 0x70 && b <= 0x7F)
        return 2;
    int n = 1;
    if (e & LEN_MODRM)
        n += modrm_length(a[1]);
    return n + (e & LEN_IMM_MASK);
}

uint8_t *branch_target(const uint8_t *a)
{
    // Address arithmetic on integers: a target may lie anywhere in the
    // address space, far from the instruction.
    uintptr_t at = reinterpret_cast<uintptr_t>(a);
    int32_t rel;
    if (a[0] == 0xE8 || a[0] == 0xE9) {
        memcpy(&rel, a + 1, 4);
        return reinterpret_cast<uint8_t *>(at + 5 + (uintptr_t)(intptr_t)rel);
    }
    if (a[0] == 0xEB || (a[0] >= 0x70 && a[0] <= 0x7F))
        return reinterpret_cast<uint8_t *>(at + 2 + (uintptr_t)(intptr_t)(int8_t)a[1]);
    if (a[0] == 0x0F && a[1] >= 0x80 && a[1] <= 0x8F) {
        memcpy(&rel, a + 2, 4);
        return reinterpret_cast<uint8_t *>(at + 6 + (uintptr_t)(intptr_t)rel);
    }
    return nullptr;
}
