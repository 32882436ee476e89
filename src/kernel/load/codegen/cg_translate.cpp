// The translator: intermediate code of one design unit to x86 code, one
// instruction at a time, with a small register allocator over the four
// scratch registers and spill slots in the routine's frame.
#include "kernel/load/codegen/cg_private.h"

#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codefile/opcode_table.h"
#include "kernel/load/srcmap/srcmap.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/text/time_values.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

cg_emit_state cg_emit;
cg_settings cg_config;

// The "du pool": the records of loaded units, freed together at a full reload.
static mem_pool *du_pool_rec;
static void *default_du_alloc(size_t size)
{
    if (!du_pool_rec)
        du_pool_rec = pool_create(true, "du pool");
    return pool_alloc_free(du_pool_rec, size);
}
cg_memory_hooks cg_memory = {code_alloc, default_du_alloc};
mem_pool **du_pool_slot() { return &du_pool_rec; }

void du_pool_release()
{
    if (du_pool_rec) {
        pool_destroy(du_pool_rec);
        du_pool_rec = nullptr;
    }
}

static void *default_uplevel_table;
static int default_service_flag;
cg_kernel_data cg_kernel = {reinterpret_cast<void ***>(&default_uplevel_table), reinterpret_cast<void **>(&entry_sp),
                            &default_service_flag, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr};

// ---------------------------------------------------------------- state

struct cg_temp {
    int8_t   lo, hi;        // registers, -1 when not in one
    uint8_t  live, wide, slot_valid;
    int32_t  slot;          // EBP displacement of the 8-byte spill slot, 0 before the first spill
};

// A register that holds no temporary may hold the value of a memory word
// or byte that code loaded into it: later reads of that location in the
// same straight-line stretch take the register instead of memory. Only
// locations whose address code cannot change in the stretch are kept:
// based on EBP, ESI, EDI or absolute.
struct cg_regent {
    int32_t temp;           // temporary held, -1 for none
    int32_t stamp;          // instruction counter at the last use
    uint8_t locked;         // in use by the current instruction
    uint8_t cached;         // bytes of the location cached (1 zero-extended, 4), 0 for none
    int8_t  cache_base;     // its base register, R_NONE for an absolute address
    int32_t cache_disp;
};

static struct {
    du_rec             *unit;
    const code_file    *cf;
    uint32_t            const_offset;
    uint32_t            insn_counter;
    du_code_range      *range;

    cg_regent           regs[4];
    cg_temp            *temps;
    uint32_t            temp_capacity;
    uint32_t            temp_limit;
    int32_t            *free_slots;
    uint32_t            free_slot_count, free_slot_capacity;

    icode_record       *args;
    uint32_t            arg_count, arg_capacity, max_args;

    uint8_t           **size_fields;
    uint32_t            size_field_count, size_field_capacity;
    int32_t             frame_bytes;
    int                 result_size;
    int                 func_level;
    uint32_t            switch_jumps_left;

    int                 last_line, last_file, have_last_line;
    // A break poll ran since the last label: every path to the cursor
    // passed it, so a backward branch here needs no poll of its own.
    int                 polled;
    // A wait's call of the statement routine waits to be written after
    // the jump of the re-entry that follows it (defer_note: the next wait
    // may do so): its label and the jumps to it.
    int                 defer_note;
    // The current process routine's entry and the end of its entry's poll,
    // and, for a wait that a re-entry and a jump back to that very address
    // follow, the entry itself: the address such a wait resumes at.
    uint8_t            *process_entry, *process_body, *resume_at_entry;
    int                 note_pending;
    icode_record        note_label;
    uint8_t            *note_jumps[2];
    int                 note_jump_count;

    // Execution counters of the unit: the item each one counts for (its
    // place in the order LINE came in) and the address words of its two
    // instructions, set once the items are sorted.
    struct counter_site { uint32_t item; uint8_t *add_word, *sbb_word; };
    counter_site       *counters;
    uint32_t            counter_count, counter_capacity;
} cg;

void cg_fatal(const char *fmt, ...)
{
    char text[REPORT_BUFFER_SIZE];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(text, sizeof text, fmt, ap);
    va_end(ap);
    if (cg_emit.failed)
        return;
    cg_emit.failed = 1;
    rt_report(SEV_FATAL, "%s", text);
}

void cg_bad_file(const char *fmt, ...)
{
    char detail[REPORT_BUFFER_SIZE];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(detail, sizeof detail, fmt, ap);
    va_end(ap);
    cg_fatal("ERROR: Bad code file for design unit %s: %s",
             cg.unit && cg.unit->label ? cg.unit->label : "?", detail);
}

template <class T> static void grow(T **array, uint32_t *capacity, uint32_t need)
{
    if (need <= *capacity)
        return;
    uint32_t n = *capacity ? *capacity : 16;
    while (n < need)
        n *= 2;
    *array = static_cast<T *>(mem_realloc(*array, n * sizeof(T)));
    memset(*array + *capacity, 0, (n - *capacity) * sizeof(T));
    *capacity = n;
}

// ---------------------------------------------------------------- registers and temporaries

static int is_temp(const icode_record &op) { return op.kind == OPK_TEMP; }
static int op_wide(const icode_record &op) { return icode_operand_class(&op); }

static cg_temp *cg_temp_find(uint32_t number)
{
    if (number > cg.temp_limit) {
        cg_bad_file("temporary %u is out of range", number);
        return nullptr;
    }
    if (number >= cg.temp_capacity) {
        uint32_t old = cg.temp_capacity;
        grow(&cg.temps, &cg.temp_capacity, number + 1);
        for (uint32_t i = old; i < cg.temp_capacity; i++)
            cg.temps[i].lo = cg.temps[i].hi = -1;
    }
    return &cg.temps[number];
}

static int32_t cg_temp_slot_alloc()
{
    if (cg.free_slot_count)
        return cg.free_slots[--cg.free_slot_count];
    if (cg.frame_bytes < 20)
        cg.frame_bytes = 20;
    cg.frame_bytes += 8;
    return -cg.frame_bytes;
}

static void cg_temp_slot_free(int32_t slot)
{
    grow(&cg.free_slots, &cg.free_slot_capacity, cg.free_slot_count + 1);
    cg.free_slots[cg.free_slot_count++] = slot;
}

static void cg_reg_forget(int r)
{
    cg.regs[r].temp = -1;
    cg.regs[r].cached = 0;
}

// ---- cached memory operands

static int cacheable(const cg_opnd &m)
{
    return m.type == OD_MEM && (m.base == R_EBP || m.base == R_ESI || m.base == R_EDI || m.base == R_NONE);
}

// Code from here on may see memory other than the registers say (a label,
// a call, a store, a poll or stop that may run the kernel's commands): no
// register caches a location any longer.
static void cg_cache_drop_all()
{
    for (int r = 0; r < 4; r++)
        cg.regs[r].cached = 0;
}

// A store of `bytes` at [EBP+disp] into a spill slot: the registers that
// cache any of those bytes forget them.
static void cg_cache_drop_frame(int32_t disp, int bytes)
{
    for (int r = 0; r < 4; r++) {
        cg_regent &e = cg.regs[r];
        if (e.cached && e.cache_base == R_EBP &&
            (int64_t)e.cache_disp < (int64_t)disp + bytes && (int64_t)disp < (int64_t)e.cache_disp + e.cached)
            e.cached = 0;
    }
}

static void cg_cache_set(int r, const cg_opnd &m, int bytes)
{
    if (!cacheable(m) || cg.regs[r].temp >= 0)
        return;
    for (int i = 0; i < 4; i++)
        if (i != r && cg.regs[i].cached == bytes && cg.regs[i].cache_base == m.base &&
            cg.regs[i].cache_disp == m.disp)
            cg.regs[i].cached = 0;
    cg.regs[r].cached = (uint8_t)bytes;
    cg.regs[r].cache_base = (int8_t)m.base;
    cg.regs[r].cache_disp = m.disp;
}

static void lock(int r);

// The register that caches the location, locked for this instruction, or -1.
static int cg_cache_find(const cg_opnd &m, int bytes)
{
    if (!cacheable(m))
        return -1;
    for (int r = 0; r < 4; r++) {
        const cg_regent &e = cg.regs[r];
        if (e.cached == bytes && e.temp < 0 && e.cache_base == m.base && e.cache_disp == m.disp) {
            lock(r);
            cg.regs[r].stamp = (int32_t)cg.insn_counter;
            return r;
        }
    }
    return -1;
}

// A 4-byte memory descriptor read from its caching register when one has it.
static cg_opnd cached_word(const cg_opnd &m)
{
    int r = cg_cache_find(m, 4);
    return r >= 0 ? od_reg(r) : m;
}

static void temp_drop_regs(cg_temp *t)
{
    if (t->lo >= 0) cg_reg_forget(t->lo);
    if (t->hi >= 0) cg_reg_forget(t->hi);
    t->lo = t->hi = -1;
}

// Writes a temporary that lives in registers to its slot; the registers keep it.
static void cg_temp_spill(cg_temp *t)
{
    if (t->lo < 0 || t->slot_valid)
        return;
    if (!t->slot)
        t->slot = cg_temp_slot_alloc();
    cg_cache_drop_frame(t->slot, t->wide ? 8 : 4);
    x86_emit_rm_reg(X_MOV, od_mem(R_EBP, t->slot), t->lo);
    if (t->wide && t->hi >= 0)
        x86_emit_rm_reg(X_MOV, od_mem(R_EBP, t->slot + 4), t->hi);
    t->slot_valid = 1;
}

static void cg_temp_evict(uint32_t number)
{
    cg_temp *t = &cg.temps[number];
    cg_temp_spill(t);
    temp_drop_regs(t);
}

static void cg_temps_spill_all()
{
    for (int r = 0; r < 4; r++)
        if (cg.regs[r].temp >= 0)
            cg_temp_spill(&cg.temps[cg.regs[r].temp]);
}

static int last_use_of(const icode_record &op, int32_t temp)
{
    return op.kind == OPK_TEMP && (op.base & TEMP_LAST_USE) && (int32_t)op.value == temp;
}

// Before a forward branch: the temporaries that live on reach the target
// in their slots; one whose last use is the branch itself is dead there.
static void cg_temps_spill_live(const icode_record &a, const icode_record &b)
{
    for (int r = 0; r < 4; r++) {
        int32_t t = cg.regs[r].temp;
        if (t >= 0 && !last_use_of(a, t) && !last_use_of(b, t))
            cg_temp_spill(&cg.temps[t]);
    }
}

// Spills what the registers hold and forgets it: code after this point
// finds every temporary in its slot.
static void cg_regs_flush()
{
    static const int order[4] = {R_EAX, R_EDX, R_ECX, R_EBX};
    for (int i = 0; i < 4; i++) {
        int r = order[i];
        if (cg.regs[r].temp >= 0)
            cg_temp_evict(cg.regs[r].temp);
    }
}

static void cg_regs_reset()
{
    for (int r = 0; r < 4; r++) {
        cg.regs[r].temp = -1;
        cg.regs[r].locked = 0;
        cg.regs[r].cached = 0;
    }
}

static void cg_temp_release(uint32_t number)
{
    if (number >= cg.temp_capacity)
        return;
    cg_temp *t = &cg.temps[number];
    temp_drop_regs(t);
    if (t->slot)
        cg_temp_slot_free(t->slot);
    memset(t, 0, sizeof *t);
    t->lo = t->hi = -1;
}

static void cg_temps_release_all()
{
    for (uint32_t i = 0; i < cg.temp_capacity; i++) {
        memset(&cg.temps[i], 0, sizeof(cg_temp));
        cg.temps[i].lo = cg.temps[i].hi = -1;
    }
    cg_regs_reset();
}

static void lock(int r) { if (r >= 0 && r < 4) cg.regs[r].locked = 1; }

static void cg_regs_unlock()
{
    for (int r = 0; r < 4; r++)
        cg.regs[r].locked = 0;
}

static void cg_reg_take(int r)
{
    if (cg.regs[r].temp >= 0)
        cg_temp_evict(cg.regs[r].temp);
    cg.regs[r].cached = 0;
    cg.regs[r].stamp = (int32_t)cg.insn_counter;
    lock(r);
}

// A register for this instruction: a free one that caches nothing, else
// the free one whose cached location was used longest ago, else the one
// whose temporary was used longest ago is spilled.
static int cg_reg_alloc()
{
    int best = -1;
    for (int r = 0; r < 4; r++)
        if (cg.regs[r].temp < 0 && !cg.regs[r].locked) {
            if (!cg.regs[r].cached) {
                cg_reg_take(r);
                return r;
            }
            if (best < 0 || cg.regs[r].stamp < cg.regs[best].stamp)
                best = r;
        }
    if (best >= 0) {
        cg_reg_take(best);
        return best;
    }
    for (int r = 0; r < 4; r++)
        if (!cg.regs[r].locked && (best < 0 || cg.regs[r].stamp < cg.regs[best].stamp))
            best = r;
    if (best < 0) {
        x86_cannot_assemble("(no free register)");
        return R_EAX;
    }
    cg_reg_take(best);
    return best;
}

// A specific register, its temporary spilled first.
static int cg_reg_alloc_fixed(int r)
{
    if (cg.regs[r].locked) {
        x86_cannot_assemble("(register in use)");
        return r;
    }
    cg_reg_take(r);
    return r;
}

// A pair for a 64-bit value: EAX/ECX or EDX/EBX, low word in the first.
static void cg_reg_alloc_pair(int *lo, int *hi)
{
    static const int pairs[2][2] = {{0, 1}, {2, 3}};
    for (int p = 0; p < 2; p++) {
        int a = pairs[p][0], b = pairs[p][1];
        if (cg.regs[a].temp < 0 && cg.regs[b].temp < 0 && !cg.regs[a].locked && !cg.regs[b].locked) {
            cg_reg_take(a); cg_reg_take(b);
            *lo = a; *hi = b;
            return;
        }
    }
    for (int p = 0; p < 2; p++) {
        int a = pairs[p][0], b = pairs[p][1];
        if (!cg.regs[a].locked && !cg.regs[b].locked) {
            cg_reg_take(a); cg_reg_take(b);
            *lo = a; *hi = b;
            return;
        }
    }
    x86_cannot_assemble("(no register pair)");
    *lo = 0; *hi = 1;
}

static void cg_temp_result(const icode_record &op, int lo, int hi)
{
    cg_temp *t = cg_temp_find(op.value);
    if (!t)
        return;
    temp_drop_regs(t);
    t->lo = (int8_t)lo;
    t->hi = (int8_t)hi;
    t->live = 1;
    t->wide = hi >= 0;
    t->slot_valid = 0;
    cg.regs[lo].temp = (int32_t)op.value;
    cg.regs[lo].cached = 0;
    if (hi >= 0) {
        cg.regs[hi].temp = (int32_t)op.value;
        cg.regs[hi].cached = 0;
    }
}

// ---------------------------------------------------------------- operands

// Locals lie below the 20 bytes the prologue keeps, arguments above the
// saved frame pointer and return address; 32-bit wrapping, as the
// machine's addresses (a file may give any offset).
static int32_t frame_offset_adjust(int32_t offset)
{
    return (int32_t)((uint32_t)offset + (offset < 0 ? (uint32_t)-20 : 8u));
}

static int const_check(uint32_t offset, uint32_t bytes)
{
    if ((uint64_t)offset + bytes > cg.unit->const_size) {
        cg_bad_file("constant-area operand %u is outside the area of %u bytes", offset, cg.unit->const_size);
        return -1;
    }
    return 0;
}

// Memory location of kinds 1-3 and 5 by their base field.
static cg_opnd memory_location(const icode_record &op, uint32_t bytes)
{
    switch (op.base) {
    case OPB_FRAME: return od_mem(R_EBP, frame_offset_adjust((int32_t)op.value));
    case OPB_CONST:
        if (const_check(op.value, bytes) < 0)
            return od_mem(R_NONE, 0);
        return od_mem(R_NONE, (int32_t)(uintptr_t)(cg.unit->const_area + op.value));
    case OPB_EDI: return od_mem(R_EDI, (int32_t)op.value);
    case OPB_ESI: return od_mem(R_ESI, (int32_t)op.value);
    default: return od_mem(R_NONE, (int32_t)op.value);
    }
}

static void *builtin_address(const icode_record &op)
{
    return builtin_resolve(op.base, (long)op.value);
}

// Frame of an enclosing region (16-19) or subprogram (21-24) in a register.
static int uplevel_frame(const icode_record &op)
{
    int r = cg_reg_alloc();
    if (op.kind <= OPK_REGION8) {
        x86_emit_reg_rm(X_MOV, r, od_mem(R_NONE, (int32_t)(uintptr_t)cg_kernel.uplevel_frames));
        x86_emit_reg_rm(X_MOV, r, od_mem(r, 4 * (op.base - 1)));
    } else {
        x86_emit_reg_rm(X_MOV, r, od_mem(R_NONE, (int32_t)(uintptr_t)cg_kernel.entry_sp));
        x86_emit_reg_rm(X_MOV, r, od_mem(r, -32 - 4 * (int32_t)(~op.base)));
    }
    return r;
}

static int32_t uplevel_disp(const icode_record &op)
{
    return op.kind <= OPK_REGION8 ? (int32_t)op.value : frame_offset_adjust((int32_t)op.value);
}

static tvrTime64T time_literal(const icode_record &op);

// A byte operand zero-extended in a register: the one that caches it, else
// a fresh one, which caches it from then on.
static cg_opnd byte_value(const cg_opnd &m)
{
    int r = cg_cache_find(m, 1);
    if (r >= 0)
        return od_reg(r);
    r = cg_reg_alloc();
    x86_emit_reg_rm(X_MOVZXB, r, m);
    cg_cache_set(r, m, 1);
    return od_reg(r);
}

// The value of a source operand as the second operand of a two-operand
// form: a register, an immediate, a memory location or a label address.
// lo gets the low (or only) word, hi the high word of 64-bit operands.
static void cg_operand_load(const icode_record &op, cg_opnd *lo, cg_opnd *hi)
{
    cg_opnd h = od_imm(0);
    cg_opnd l = od_imm(0);
    int r;
    switch (op.kind) {
    case OPK_NONE:
        break;
    case OPK_MEM1:
        l = byte_value(memory_location(op, 1));
        break;
    case OPK_MEM4:
        l = cached_word(memory_location(op, 4));
        break;
    case OPK_MEM8:
        l = memory_location(op, 8);
        h = cached_word(od_offset(l, 4));
        l = cached_word(l);
        break;
    case OPK_ADDRESS:
        switch (op.base) {
        case OPB_FRAME: case OPB_EDI: case OPB_ESI:
            r = cg_reg_alloc();
            x86_emit_reg_rm(X_LEA, r, memory_location(op, 0));
            l = od_reg(r);
            break;
        case OPB_CONST:
            if (const_check(op.value, 0) == 0)
                l = od_imm((int32_t)(uintptr_t)(cg.unit->const_area + op.value));
            break;
        default:
            l = od_imm((int32_t)op.value);
        }
        break;
    case OPK_IMM32:
        l = od_imm((int32_t)op.value);
        h = od_imm((int32_t)op.value < 0 ? -1 : 0);
        break;
    case OPK_TIME_INT:
    case OPK_TIME_REAL: {
        tvrTime64T t = time_literal(op);
        l = od_imm((int32_t)t.lo);
        h = od_imm(t.hi);
        break;
    }
    case OPK_TEMP: {
        cg_temp *t = cg_temp_find(op.value);
        if (!t)
            break;
        if (t->lo >= 0) {
            l = od_reg(t->lo);
            lock(t->lo);
            cg.regs[t->lo].stamp = (int32_t)cg.insn_counter;
            if (t->hi >= 0) {
                h = od_reg(t->hi);
                lock(t->hi);
            }
        } else {
            if (!t->slot)
                t->slot = cg_temp_slot_alloc();
            l = cached_word(od_mem(R_EBP, t->slot));
            h = od_mem(R_EBP, t->slot + 4);
            if (t->wide || op_wide(op))
                h = cached_word(h);
        }
        if (!t->wide && !op_wide(op))
            h = od_imm(0);
        break;
    }
    case OPK_BUILTIN:
        l = od_imm((int32_t)(uintptr_t)builtin_address(op));
        break;
    case OPK_BUILTIN_DATA1:
        l = byte_value(od_mem(R_NONE, (int32_t)(uintptr_t)builtin_address(op)));
        break;
    case OPK_BUILTIN_DATA4:
    case OPK_BUILTIN_DATA8: {
        int32_t a = (int32_t)(uintptr_t)builtin_address(op);
        l = cached_word(od_mem(R_NONE, a));
        if (op.kind == OPK_BUILTIN_DATA8)
            h = cached_word(od_mem(R_NONE, (int32_t)((uint32_t)a + 4)));
        break;
    }
    case OPK_REGION_ADDR: case OPK_SUBPROG_ADDR:
        r = uplevel_frame(op);
        x86_emit_reg_rm(X_LEA, r, od_mem(r, uplevel_disp(op)));
        l = od_reg(r);
        break;
    case OPK_REGION1: case OPK_SUBPROG1:
        r = uplevel_frame(op);
        x86_emit_reg_rm(X_MOVZXB, r, od_mem(r, uplevel_disp(op)));
        l = od_reg(r);
        break;
    case OPK_REGION4: case OPK_SUBPROG4:
    case OPK_REGION8: case OPK_SUBPROG8:
        r = uplevel_frame(op);
        l = od_mem(r, uplevel_disp(op));
        if (op.kind == OPK_REGION8 || op.kind == OPK_SUBPROG8) {
            h = od_offset(l, 4);
        }
        break;
    case OPK_LABEL_ADDR:
        l.type = OD_LABEL;
        l.label = op.value;
        break;
    default:
        cg_bad_file("operand kind %d is not a value", op.kind);
    }
    *lo = l;
    if (hi)
        *hi = h;
}

// Moves a descriptor into a register (nothing when it already is there).
static void cg_load_to_reg(int r, const cg_opnd &src)
{
    if (src.type == OD_REG && src.reg == r)
        return;
    x86_emit_reg_rm(X_MOV, r, src);
}

// A descriptor that a CMP or a store can take as its first operand.
static cg_opnd in_reg(const cg_opnd &d)
{
    if (d.type == OD_REG)
        return d;
    int r = cg_reg_alloc();
    cg_load_to_reg(r, d);
    if (d.type == OD_MEM)
        cg_cache_set(r, d, 4);
    return od_reg(r);
}

// Value of an operand in registers of its own (fresh ones).
static void cg_operand_value(const icode_record &op, int wide, int *lo, int *hi)
{
    if (wide)
        cg_reg_alloc_pair(lo, hi);
    else {
        *lo = cg_reg_alloc();
        *hi = -1;
        if (op.kind == OPK_MEM1 || op.kind == OPK_BUILTIN_DATA1) {
            // A byte no register caches goes straight into the result.
            cg_opnd m = op.kind == OPK_MEM1 ? memory_location(op, 1)
                                            : od_mem(R_NONE, (int32_t)(uintptr_t)builtin_address(op));
            int c = cg_cache_find(m, 1);
            if (c >= 0)
                cg_load_to_reg(*lo, od_reg(c));
            else
                x86_emit_reg_rm(X_MOVZXB, *lo, m);
            return;
        }
    }
    cg_opnd l, h;
    cg_operand_load(op, &l, &h);
    cg_load_to_reg(*lo, l);
    if (wide)
        cg_load_to_reg(*hi, h);
}

// Where a store or a result goes: a memory location (a register holds the
// address for temporaries and enclosing frames).
static cg_opnd cg_operand_address(const icode_record &op, uint32_t bytes)
{
    int r;
    switch (op.kind) {
    case OPK_MEM1: case OPK_MEM4: case OPK_MEM8: case OPK_ADDRESS:
        return memory_location(op, bytes);
    case OPK_IMM32:
        return od_mem(R_NONE, (int32_t)op.value);
    case OPK_TEMP: {
        cg_opnd a;
        cg_operand_load(op, &a, nullptr);
        return od_mem(in_reg(a).reg, 0);
    }
    case OPK_BUILTIN: case OPK_BUILTIN_DATA1: case OPK_BUILTIN_DATA4: case OPK_BUILTIN_DATA8:
        return od_mem(R_NONE, (int32_t)(uintptr_t)builtin_address(op));
    case OPK_REGION_ADDR: case OPK_REGION1: case OPK_REGION4: case OPK_REGION8:
    case OPK_SUBPROG_ADDR: case OPK_SUBPROG1: case OPK_SUBPROG4: case OPK_SUBPROG8:
        r = uplevel_frame(op);
        return od_mem(r, uplevel_disp(op));
    default:
        cg_bad_file("operand kind %d is not a location", op.kind);
        return od_mem(R_NONE, 0);
    }
}

// A store may change any cached location (an address in a register may
// point anywhere): the caches go.
static void store_word(const cg_opnd &dst, const cg_opnd &v, int bytes)
{
    if (v.type == OD_IMM || v.type == OD_LABEL) {
        if (bytes == 1)
            x86_emit_imm_op(X_MOVB, dst, v.imm, 0);
        else
            x86_emit_rm_imm(X_MOV, dst, v);
    } else {
        cg_opnd r = in_reg(v);
        x86_emit_rm_reg(bytes == 1 ? X_MOVB : X_MOV, dst, r.reg);
    }
    cg_cache_drop_all();
}

// Stores a value at a location: 1, 4 or 8 bytes.
static void cg_store_operand(const icode_record &dest, const icode_record &value, int bytes)
{
    cg_opnd lo, hi;
    cg_operand_load(value, &lo, &hi);
    if (lo.type == OD_MEM)
        lo = in_reg(lo);
    if (bytes == 8 && hi.type == OD_MEM)
        hi = in_reg(hi);
    cg_opnd dst = cg_operand_address(dest, (uint32_t)bytes);
    store_word(dst, lo, bytes);
    if (bytes == 8) {
        store_word(od_offset(dst, 4), hi, 4);
    }
}

// Binds a computed value to the instruction's destination: a temporary
// takes the registers, a location gets the value stored.
static void set_result(const icode_record &dest, int lo, int hi)
{
    if (is_temp(dest)) {
        cg_temp_result(dest, lo, hi);
        return;
    }
    if (dest.kind == OPK_NONE)
        return;
    cg_opnd dst = cg_operand_address(dest, hi >= 0 ? 8 : 4);
    x86_emit_rm_reg(X_MOV, dst, lo);
    if (hi >= 0)
        x86_emit_rm_reg(X_MOV, od_offset(dst, 4), hi);
    cg_cache_drop_all();
}

// ---------------------------------------------------------------- time literals

extern "C" uint64_t double_to_time(double value, int32_t unit);

static tvrTime64T time_literal(const icode_record &op)
{
    double v;
    if (op.kind == OPK_TIME_INT)
        v = (double)(int32_t)op.value;
    else {
        float f;
        memcpy(&f, &op.value, 4);
        v = f;
    }
    if (op.base < 0 || op.base >= TIME_UNIT_COUNT) {
        cg_bad_file("time unit %d is out of range", op.base);
        return tvrTime64T{0, 0};
    }
    uint64_t t = double_to_time(v, op.base);
    return tvrTime64T{(uint32_t)t, (int32_t)(t >> 32)};
}

// ---------------------------------------------------------------- calls

static void cg_arg_add(const icode_record &op)
{
    grow(&cg.args, &cg.arg_capacity, cg.arg_count + 1);
    cg.args[cg.arg_count++] = op;
    if (cg.arg_count > cg.max_args)
        cg.max_args = cg.arg_count;
}

static int cg_push_operand(const icode_record &op)
{
    cg_opnd lo, hi;
    int wide = op_wide(op);
    cg_operand_load(op, &lo, &hi);
    const cg_opnd *parts[2] = {&hi, &lo};
    for (int i = wide ? 0 : 1; i < 2; i++) {
        const cg_opnd &p = *parts[i];
        switch (p.type) {
        case OD_REG: x86_push_reg(p.reg); break;
        case OD_IMM: x86_push_imm(p.imm); break;
        case OD_MEM: x86_push_rm(p); break;
        case OD_LABEL:
            x86_emit_byte(0x68);
            x86_emit_imm32(0);
            cg_label_ref(p.label, FIX_ABS32, cg_emit.cursor - 4);
            break;
        default: break;
        }
    }
    cg_regs_unlock();
    return wide ? 8 : 4;
}

// Pushes the pending arguments, last first; releases the temporaries whose
// last use they were; returns the bytes pushed.
static int cg_args_push_all()
{
    // Calls keep the stack pointer a multiple of 8, as the kernel's own
    // code expects it: an odd number of argument words gets a pad word.
    int words = 0;
    for (uint32_t i = 0; i < cg.arg_count; i++)
        words += op_wide(cg.args[i]) ? 2 : 1;
    int bytes = 0;
    if (words & 1) {
        x86_emit_imm_op(X_SUB, od_reg(R_ESP), 4, 0);
        bytes = 4;
    }
    for (uint32_t i = cg.arg_count; i-- > 0;)
        bytes += cg_push_operand(cg.args[i]);
    for (uint32_t i = 0; i < cg.arg_count; i++)
        if (is_temp(cg.args[i]) && (cg.args[i].base & TEMP_LAST_USE))
            cg_temp_release(cg.args[i].value);
    cg.arg_count = 0;
    return bytes;
}

// The poll of break_poll_hook written inline: the count goes up by one and
// the service is called only on the pass that routine would call it on
// (the count past 501), so a pass costs three instructions, not a call.
// The step planners take the whole sequence for one call into the kernel,
// as the call of break_poll_hook was (inline_poll_length).
static void call_poll()
{
    cg_regs_flush();
    cg_cache_drop_all();
    cg.polled = 1;
    cg_opnd count = od_mem(R_NONE, (int32_t)(uintptr_t)&break_poll_count);
    x86_emit_imm_op(X_ADD, count, 1, 0);
    x86_emit_imm_op(X_CMP, count, break_poll_limit, 0);
    x86_emit_byte(0x72);   // JB past the call
    uint8_t *skip = cg_emit.cursor;
    x86_emit_byte(0);
    x86_call_abs(reinterpret_cast<void *>(&break_poll_service));
    *skip = (uint8_t)(cg_emit.cursor - skip - 1);
}

// A placed label that a two-byte jump written at the cursor reaches (a
// label in an earlier chunk lies out of reach).
static int backward_in_short_reach(uint32_t label)
{
    uint8_t *to = cg_label_at(label);
    if (!to || to < cg_emit.chunk_start || to > cg_emit.cursor)
        return 0;
    return cg_emit.cursor + 2 - to <= 128;
}

// The poll of a backward branch: a loop that reaches the branch passes the
// poll of its own straight-line stretch (one that ran since the last
// label) once per iteration, so that poll serves it; otherwise the branch
// polls.
static void poll_backward()
{
    if (!cg.polled)
        call_poll();
}

// ---------------------------------------------------------------- routines

static void cg_frame_fixup_add(uint8_t *field)
{
    grow(&cg.size_fields, &cg.size_field_capacity, cg.size_field_count + 1);
    cg.size_fields[cg.size_field_count++] = field;
}

static void cg_emit_prologue(int32_t frame, int opcode, int has_first_operand)
{
    int start_kind = opcode == ICODE_ENTER_FUNC ? AM_FUNCTION_START
                   : opcode == ICODE_SIM_REENTRY && !has_first_operand ? AM_REENTRY_START
                   : AM_PROCESS_START;
    du_addrmap_add(cg.unit, start_kind, cg_emit.cursor);
    cg_temps_release_all();
    if (frame > cg.frame_bytes)
        cg.frame_bytes = frame;
    x86_push_reg(R_EBP);
    x86_emit_byte(0x8B); x86_emit_modrm_byte(3, R_EBP, R_ESP);     // MOV EBP,ESP
    x86_emit_byte(0x81); x86_emit_modrm_byte(3, 5, R_ESP);         // SUB ESP,imm32
    cg_frame_fixup_add(cg_emit.cursor);
    x86_emit_imm32(0);
    x86_push_reg(R_ESI);
    x86_push_reg(R_EDI);
    du_addrmap_add(cg.unit, opcode == ICODE_ENTER_FUNC ? AM_FUNCTION_BODY : AM_ROUTINE_BODY, cg_emit.cursor);
}

// The return of a routine's frame.
static void cg_emit_leave()
{
    x86_pop_reg(R_EDI);
    x86_pop_reg(R_ESI);
    x86_emit_byte(0xC9);   // LEAVE
}

static void cg_emit_epilogue(int function)
{
    du_addrmap_add(cg.unit, function ? AM_FUNCTION_RETURN : AM_ROUTINE_RETURN, cg_emit.cursor);
    cg_emit_leave();
}

static void cg_patch_frame_sizes()
{
    uint32_t size = ((uint32_t)(cg.frame_bytes + 4 * (int32_t)cg.max_args + 4) & ~7u) + 16;
    for (uint32_t i = 0; i < cg.size_field_count; i++)
        memcpy(cg.size_fields[i], &size, 4);
    cg.size_field_count = 0;
    cg.frame_bytes = 0;
    cg.max_args = 0;
    cg.free_slot_count = 0;
}

// The words below the process's outermost frame that hold the frames of
// active subprograms by nesting level; a function saves the word it
// replaces in its frame at EBP-12.
static int32_t display_disp(int level) { return -32 - 4 * level; }

static void cg_save_call_frame(int level)
{
    cg.func_level = level;
    x86_emit_reg_rm(X_MOV, R_EAX, od_mem(R_NONE, (int32_t)(uintptr_t)cg_kernel.entry_sp));
    x86_emit_reg_rm(X_MOV, R_EDX, od_mem(R_EAX, display_disp(level)));
    x86_emit_rm_reg(X_MOV, od_mem(R_EBP, -12), R_EDX);
    x86_emit_rm_reg(X_MOV, od_mem(R_EAX, display_disp(level)), R_EBP);
}

static void cg_restore_call_frame()
{
    x86_emit_reg_rm(X_MOV, R_EDX, od_mem(R_NONE, (int32_t)(uintptr_t)cg_kernel.entry_sp));
    x86_emit_reg_rm(X_MOV, R_ECX, od_mem(R_EBP, -12));
    x86_emit_rm_reg(X_MOV, od_mem(R_EDX, display_disp(cg.func_level)), R_ECX);
}

// ---------------------------------------------------------------- chunks

static void new_chunk(uint32_t reserve)
{
    uint32_t size = CG_CHUNK_SIZE;
    if (reserve + CG_CHUNK_RETURN_WATER + 16 > size)
        size = (reserve + CG_CHUNK_RETURN_WATER + 16 + 0xFFF) & ~0xFFFu;
    uint8_t *chunk = static_cast<uint8_t *>(cg_memory.chunk_alloc(size));
    if (!chunk) {
        cg_fatal("error - cannot assemble instruction %s\n", "(no code memory)");
        return;
    }
    uint8_t *old_cursor = cg_emit.cursor;
    if (old_cursor && cg.range) {
        // The old chunk ends with a jump to the new one.
        x86_emit_byte(0xE9);
        int32_t rel = (int32_t)((uintptr_t)chunk - (uintptr_t)(cg_emit.cursor + 4));
        x86_emit_imm32((uint32_t)rel);
        cg.range->length = (uint32_t)(cg_emit.cursor - cg.range->start);
        du_code_range *r = static_cast<du_code_range *>(cg_memory.du_alloc(sizeof(du_code_range)));
        r->start = chunk;
        cg.range->next = r;
        cg.range = r;
    }
    cg_emit.chunk_start = chunk;
    cg_emit.chunk_end = chunk + size;
    cg_emit.cursor = chunk;
    if (cg.range) {
        for (int i = 0; i < 5; i++)
            x86_emit_byte(0x90);
    }
}

static void cg_ensure_space(int opcode, uint32_t extra)
{
    int64_t left = (int64_t)(cg_emit.chunk_end - cg_emit.cursor) - extra;
    if (left <= CG_CHUNK_LOW_WATER || (left <= CG_CHUNK_RETURN_WATER && opcode == ICODE_RETURN))
        new_chunk(extra);
}

// ---------------------------------------------------------------- constant area

static void const_put(const void *bytes, uint32_t n)
{
    if (cg.const_offset + (uint64_t)n > cg.unit->const_size) {
        cg_fatal("Bad data\n");
        return;
    }
    memcpy(cg.unit->const_area + cg.const_offset, bytes, n);
    cg.const_offset += n;
}

static void cg_constant_operand(const icode_record &op)
{
    uint32_t w;
    switch (op.kind) {
    case OPK_RAW: {
        if (op.base < 1 || op.base > 4) {
            cg_fatal("Bad data 2\n");
            return;
        }
        uint8_t b[4];
        memcpy(b, &op.value, 4);
        const_put(b, (uint32_t)op.base);
        break;
    }
    case OPK_FILL:
        if (cg.const_offset + (uint64_t)op.value > cg.unit->const_size) {
            cg_fatal("Bad data\n");
            return;
        }
        memset(cg.unit->const_area + cg.const_offset, op.base & 0xFF, op.value);
        cg.const_offset += op.value;
        break;
    case OPK_IMM32:
        w = op.value;
        const_put(&w, 4);
        break;
    case OPK_ADDRESS:
        if (op.base != OPB_CONST || op.value > cg.unit->const_size) {
            cg_fatal("Bad data\n");
            return;
        }
        w = (uint32_t)(uintptr_t)(cg.unit->const_area + op.value);
        const_put(&w, 4);
        break;
    case OPK_LABEL_ADDR:
        w = 0;
        if (cg.const_offset + 4 > cg.unit->const_size) {
            cg_fatal("Bad data\n");
            return;
        }
        // The word is laid down first: a label placed already is patched
        // into it at once.
        {
            uint8_t *field = cg.unit->const_area + cg.const_offset;
            const_put(&w, 4);
            cg_label_ref(op.value, FIX_ABS32, field);
        }
        break;
    case OPK_BUILTIN:
        w = (uint32_t)(uintptr_t)builtin_address(op);
        const_put(&w, 4);
        break;
    default:
        cg_fatal("Bad data 2\n");
    }
}

// ---------------------------------------------------------------- compares

struct cond_forms { int sig, uns, sig_opp, uns_opp, strict_true, strict_false; };

// By the compare's relation, in the order NEQ EQ LT GT LEQ GEQ.
static const cond_forms conds[6] = {
    {X_JNE, X_JNE, X_JE,  X_JE,  X_JNE, -1},
    {X_JE,  X_JE,  X_JNE, X_JNE, -1,    X_JNE},
    {X_JL,  X_JB,  X_JGE, X_JAE, X_JL,  X_JG},
    {X_JG,  X_JA,  X_JLE, X_JBE, X_JG,  X_JL},
    {X_JLE, X_JBE, X_JG,  X_JA,  X_JL,  X_JG},
    {X_JGE, X_JAE, X_JL,  X_JB,  X_JG,  X_JL},
};

static void emit_cmp(const cg_opnd &a, const cg_opnd &b)
{
    if (b.type == OD_IMM || b.type == OD_LABEL)
        x86_emit_rm_imm(X_CMP, a, b);
    else if (a.type == OD_REG)
        x86_emit_reg_rm(X_CMP, a.reg, b);
    else
        x86_emit_rm_reg(X_CMP, a, b.reg);
}

// Both sides of a compare as CMP can take them: the first in a register or
// memory, never two memory operands.
static void compare_operands(const icode_record &x, const icode_record &y, int wide,
                             cg_opnd *al, cg_opnd *ah, cg_opnd *bl, cg_opnd *bh)
{
    cg_operand_load(x, al, ah);
    if (al->type == OD_IMM || al->type == OD_LABEL) *al = in_reg(*al);
    if (wide && (ah->type == OD_IMM || ah->type == OD_LABEL)) *ah = in_reg(*ah);
    cg_operand_load(y, bl, bh);
    if (al->type == OD_MEM && bl->type == OD_MEM) *bl = in_reg(*bl);
    if (wide && ah->type == OD_MEM && bh->type == OD_MEM) *bh = in_reg(*bh);
}

// Jumps to `label` when x relates to y as named (rel 0..5 = NEQ..GEQ).
static void emit_branch(int rel, const icode_record &x, const icode_record &y, uint32_t label, int near_form)
{
    int wide = op_wide(x) || op_wide(y);
    cg_opnd al, ah, bl, bh;
    compare_operands(x, y, wide, &al, &ah, &bl, &bh);
    const cond_forms &c = conds[rel];
    if (!wide) {
        emit_cmp(al, bl);
        x86_jcc_label(c.sig, label, near_form);
        return;
    }
    emit_cmp(ah, bh);
    if (c.strict_true >= 0)
        x86_jcc_label(c.strict_true, label, near_form);
    if (c.strict_false >= 0)
        x86_jcc_label(c.strict_false, CG_LABEL_SKIP0, 0);
    emit_cmp(al, bl);
    x86_jcc_label(c.uns, label, near_form);
    cg_label_here(CG_LABEL_SKIP0);
    cg_label_reset(CG_LABEL_SKIP0);
}

static int relation_of(int opcode)
{
    if (opcode >= ICODE_BNEQ && opcode <= ICODE_BGEQ)
        return opcode - ICODE_BNEQ;
    return opcode - ICODE_NEQ;
}

// ---------------------------------------------------------------- instructions

// The register of a 32-bit temporary whose last use this is, taken over
// for the instruction's result (the temporary is released), when no other
// operand of the instruction reads the temporary; else -1.
static int take_last_use_reg(const icode_record &op, const icode_record &other)
{
    if (!is_temp(op) || !(op.base & TEMP_LAST_USE) || op_wide(op) ||
        (is_temp(other) && other.value == op.value) || op.value >= cg.temp_capacity)
        return -1;
    cg_temp *t = &cg.temps[op.value];
    if (t->lo < 0 || t->wide || cg.regs[t->lo].locked)
        return -1;
    int r = t->lo;
    cg_temp_release(op.value);
    cg.regs[r].stamp = (int32_t)cg.insn_counter;
    lock(r);
    return r;
}

static void binop(int form_lo, int form_hi, const icode_record &o0, const icode_record &o1, const icode_record &o2)
{
    int wide = op_wide(o0) || op_wide(o1) || op_wide(o2);
    int lo, hi = -1;
    if (!wide && (lo = take_last_use_reg(o1, o2)) >= 0) {
        cg_opnd b;
        cg_operand_load(o2, &b, nullptr);
        x86_emit_reg_rm(form_lo, lo, b);
        set_result(o0, lo, -1);
        return;
    }
    cg_operand_value(o1, wide, &lo, &hi);
    cg_opnd bl, bh;
    cg_operand_load(o2, &bl, &bh);
    x86_emit_reg_rm(form_lo, lo, bl);
    if (wide)
        x86_emit_reg_rm(form_hi, hi, bh);
    set_result(o0, lo, hi);
}

// A free register that caches nothing, taken without spilling, or -1.
static int cg_reg_spare()
{
    for (int r = 0; r < 4; r++)
        if (cg.regs[r].temp < 0 && !cg.regs[r].locked && !cg.regs[r].cached) {
            cg_reg_take(r);
            return r;
        }
    return -1;
}

// The address of a load as a memory operand: a base that is (or is cached
// in) a register, or an absolute address, takes an immediate offset in the
// operand itself; a base word from memory is brought into a spare register
// that caches it; anything else is added up in the result register.
static cg_opnd load_address(int r, const icode_record *offset, const icode_record &base)
{
    cg_opnd a;
    cg_operand_load(base, &a, nullptr);
    cg_opnd d = od_imm(0);
    if (offset)
        cg_operand_load(*offset, &d, nullptr);
    if (d.type == OD_IMM) {
        if (a.type == OD_REG)
            return od_mem(a.reg, d.imm);
        if (a.type == OD_IMM)
            return od_mem(R_NONE, (int32_t)((uint32_t)a.imm + (uint32_t)d.imm));
        if (a.type == OD_MEM && cacheable(a)) {
            int b = cg_reg_spare();
            if (b >= 0) {
                cg_load_to_reg(b, a);
                cg_cache_set(b, a, 4);
                return od_mem(b, d.imm);
            }
        }
    }
    cg_load_to_reg(r, a);
    if (!(d.type == OD_IMM && d.imm == 0))
        x86_emit_reg_rm(X_ADD, r, d);
    return od_mem(r, 0);
}

static void translate_load(int bytes, const icode_record &o0, const icode_record *offset, const icode_record &base)
{
    if (bytes == 8) {
        // The high word first: the address may be in the low register.
        int lo, hi;
        cg_reg_alloc_pair(&lo, &hi);
        cg_opnd m = load_address(lo, offset, base);
        x86_emit_reg_rm(X_MOV, hi, od_offset(m, 4));
        x86_emit_reg_rm(X_MOV, lo, m);
        set_result(o0, lo, hi);
        return;
    }
    int r = cg_reg_alloc();
    cg_opnd m = load_address(r, offset, base);
    x86_emit_reg_rm(bytes == 1 ? X_MOVZXB : bytes == 2 ? X_MOVSXW : X_MOV, r, m);
    set_result(o0, r, -1);
}

static void call_routine(const void *routine, const char *name)
{
    if (!routine) {
        cg_fatal("TAROK Internal Error: no routine %s\n", name);
        return;
    }
    x86_call_abs(routine);
}

// A two-byte jump on OPCODE whose displacement is left for the caller:
// returns the displacement's byte.
static uint8_t *emit_short_jump(uint8_t opcode)
{
    x86_emit_byte(opcode);
    uint8_t *displacement = cg_emit.cursor;
    x86_emit_byte(0);
    return displacement;
}

// The test of both inline note forms for a running Verilog thread: a
// compare of the thread cell with null and a JNE to the note's call.
static uint8_t *emit_note_thread_test()
{
    x86_emit_imm_op(X_CMP, od_mem(R_NONE, (int32_t)(uintptr_t)cg_kernel.statement_thread), 0, 0);
    return emit_short_jump(0x75);
}

// What both inline note forms write: the resume address stored in the
// running process's state (the label, or the address given in its place),
// then the compare of the single-step flag with 1 that the form's jump
// reads.
static void emit_note_label_store(const icode_record &label, const uint8_t *resume = nullptr)
{
    x86_emit_reg_rm(X_MOV, R_EAX, od_mem(R_NONE, (int32_t)(uintptr_t)cg_kernel.statement_process));
    x86_emit_imm_op(X_MOV, od_mem(R_EAX, cg_kernel.statement_entry_offset), (int32_t)(uintptr_t)resume, 1);
    if (!resume)
        cg_label_ref(label.value, FIX_ABS32, cg_emit.cursor - 4);
    x86_emit_imm_op(X_CMP, od_mem(R_NONE, (int32_t)(uintptr_t)cg_kernel.single_step), 1, 0);
}

// The statement note of a wait as the kernel's routine makes it while no
// Verilog thread runs and no single step is asked for: the resume label
// stored in the running process's state. Any other case falls through to
// the call that follows (emitted by the caller); the returned byte is the
// displacement of the jump over that call, for the caller to fill in, or
// null when the note is not written inline. Both jumps go forward inside
// the statement, so they plant no step stop.
static uint8_t *emit_inline_statement_note(const icode_record &label)
{
    if (!cg_kernel.statement_note || cg_kernel.statement_note != cg_routines.set_current_statement)
        return nullptr;
    uint8_t *to_call = emit_note_thread_test();
    emit_note_label_store(label);
    uint8_t *done = emit_short_jump(0x75);   // JNE past the call
    *to_call = (uint8_t)(cg_emit.cursor - to_call - 1);
    return done;
}

// The wait's note when the call for the other cases is written out of
// line, after the jump of the re-entry that follows the wait: the path of
// a wait with no thread and no step runs the store and the tests alone and
// returns, and its code lies next to the re-entry's. The thread's test is
// left out of a VHDL unit's code: no Verilog thread runs it. Both jumps go
// forward inside the statement (the call lies before the next one), so
// they plant no step stop. Returns 0 when the note is not written inline.
// A process whose wait goes on at once at the top of its code (a process
// with a sensitivity list, or a concurrent statement) resumes at its entry
// on this path, which runs the re-entry's steps and falls through to its
// first statement: the jump back from the re-entry, a taken branch and a
// line of code for every activation, is left for the call's path (a step
// or a thread), which notes the label as before. The kernel shows a process
// waiting at its entry at its first statement, where the label's re-entry
// leads too.
static int emit_wait_note_fast_path(const icode_record &label)
{
    if (!cg_kernel.statement_note || cg_kernel.statement_note != cg_routines.set_current_statement)
        return 0;
    cg.note_jump_count = 0;
    int verilog = unit_kind_is_verilog(cg.unit->kind);
    if (verilog)
        cg.note_jumps[cg.note_jump_count++] = emit_note_thread_test();
    emit_note_label_store(label, verilog ? nullptr : cg.resume_at_entry);
    cg.note_jumps[cg.note_jump_count++] = emit_short_jump(0x74);   // JE to the call
    cg.note_label = label;
    cg.note_pending = 1;
    return 1;
}

// The call of the pending wait note, and the wait's return after it.
static void emit_pending_wait_note()
{
    cg.note_pending = 0;
    for (int i = 0; i < cg.note_jump_count; i++) {
        ptrdiff_t d = cg_emit.cursor - cg.note_jumps[i] - 1;
        if (d > 127) {
            cg_fatal("TAROK Internal Error: wait note out of reach\n");
            return;
        }
        *cg.note_jumps[i] = (uint8_t)d;
    }
    x86_emit_imm_op(X_SUB, od_reg(R_ESP), 4, 0);   // keeps the stack a multiple of 8
    cg_push_operand(cg.note_label);
    call_routine(reinterpret_cast<void *>(cg_routines.set_current_statement), "set_current_statement");
    x86_add_esp(8);
    x86_emit_reg_rm(X_XOR, R_EAX, od_reg(R_EAX));
    cg_emit_leave();
    x86_emit_byte(0xC3);
}

// The return of a wait, after its frame is left: where the kernel can run
// the next queued process in the same frame, the wait jumps to its code
// itself. One indirect jump at each wait lets the processor learn which
// process follows which, where the kernel's single call for every process
// is mispredicted nearly every time. The code makes two of the tests
// before the call: that it returns into the entry routine (ECX keeps the
// stack pointer, so the routine's register set is addressed above it), and
// that the next queued process has the routine's plain action, which the
// last process of every delta (the list's sentinel next) fails; it then
// returns its 0 at once. ECX, EDX and EBX are free here and EAX holds the
// wait's 0. A Verilog unit's code runs only as threads, entered one at a
// time by their runner: its waits just return.
//   MOV ECX,ESP; CMP DWORD PTR [ECX],chain_return; JNE ret
//   MOV EAX,[running_process]; MOV EDX,[EAX+4]; MOV EBX,[EDX]; MOV EBX,[EBX]
//   CMP EBX,[ECX+16]; JNE stay
//   CALL native_chain_next; JMP EDX
//   stay: XOR EAX,EAX; ret: RET
static void emit_wait_return()
{
    if (cg_kernel.native_chain_next && !unit_kind_is_verilog(cg.unit->kind)) {
        x86_emit_reg_rm(X_MOV, R_ECX, od_reg(R_ESP));
        x86_emit_imm_op(X_CMP, od_mem(R_ECX, 0), (int32_t)(uintptr_t)cg_kernel.chain_return, 1);
        uint8_t *not_entered = emit_short_jump(0x75);
        x86_emit_reg_rm(X_MOV, R_EAX, od_mem(R_NONE, (int32_t)(uintptr_t)cg_kernel.running_process));
        x86_emit_reg_rm(X_MOV, R_EDX, od_mem(R_EAX, 4));
        x86_emit_reg_rm(X_MOV, R_EBX, od_mem(R_EDX, 0));
        x86_emit_reg_rm(X_MOV, R_EBX, od_mem(R_EBX, 0));
        x86_emit_reg_rm(X_CMP, R_EBX, od_mem(R_ECX, 16));
        uint8_t *not_plain = emit_short_jump(0x75);
        x86_call_abs(reinterpret_cast<const void *>(cg_kernel.native_chain_next));
        x86_emit_byte(0xFF);
        x86_emit_modrm_byte(3, 4, R_EDX);   // JMP EDX
        *not_plain = (uint8_t)(cg_emit.cursor - not_plain - 1);
        x86_emit_reg_rm(X_XOR, R_EAX, od_reg(R_EAX));
        *not_entered = (uint8_t)(cg_emit.cursor - not_entered - 1);
    }
    x86_emit_byte(0xC3);
}

static void translate_call(int opcode, const icode_record &o0, const icode_record &o1)
{
    int pushed = cg_args_push_all();
    cg_regs_flush();
    cg_cache_drop_all();     // the routine may change any memory
    int vhdl = opcode == ICODE_VHDL_CALL || opcode == ICODE_VHDL_CALL_PROC;
    if (!vhdl) {
        void *target = o0.kind == OPK_BUILTIN ? builtin_address(o0) : nullptr;
        if (o0.kind != OPK_BUILTIN) {
            cg_bad_file("C_CALL target of kind %d", o0.kind);
            return;
        }
        x86_call_rel(target, pushed);
        if (o0.base == BREF_SLOT && (o0.value == 16 || o0.value == 17)) {
            // init_process / init_arch: the result becomes the frame or the
            // static link of the code that follows.
            x86_emit_byte(0x8B);
            x86_emit_modrm_byte(3, o0.value == 16 ? R_EDI : R_ESI, R_EAX);
        }
        if (is_temp(o1)) {
            if (op_wide(o1)) {
                x86_emit_byte(0x8B); x86_emit_modrm_byte(3, R_ECX, R_EDX);   // MOV ECX,EDX
                cg_temp_result(o1, R_EAX, R_ECX);
            } else
                cg_temp_result(o1, R_EAX, -1);
        }
        return;
    }
    if (o0.kind == OPK_LABEL_ADDR) {
        x86_emit_byte(0xE8);
        x86_emit_imm32(0);
        cg_label_ref(o0.value, FIX_REL32, cg_emit.cursor - 4);
        x86_add_esp(pushed);
    } else if (o0.kind == OPK_BUILTIN) {
        x86_call_rel(builtin_address(o0), pushed);
    } else {
        if (cg.frame_bytes < 20)
            cg.frame_bytes = 20;
        cg_opnd v;
        cg_operand_load(o0, &v, nullptr);
        cg_load_to_reg(R_EAX, v);
        cg_regs_unlock();
        cg_reg_forget(R_EAX);
        x86_call_through_frame(R_EAX, pushed);
    }
    if (is_temp(o1))
        cg_temp_result(o1, R_EAX, op_wide(o1) ? R_ECX : -1);
}

static void translate_compare_value(int rel, const icode_record &o0, const icode_record &o1, const icode_record &o2)
{
    int wide = op_wide(o1) || op_wide(o2);
    int r = cg_reg_alloc();
    cg_opnd al, ah, bl, bh;
    compare_operands(o1, o2, wide, &al, &ah, &bl, &bh);
    const cond_forms &c = conds[rel];
    x86_emit_reg_rm(X_XOR, r, od_reg(r));
    if (!wide) {
        emit_cmp(al, bl);
        x86_jcc_label(c.sig_opp, CG_LABEL_SKIP0, 0);
    } else {
        emit_cmp(ah, bh);
        if (c.strict_true >= 0)
            x86_jcc_label(c.strict_true, CG_LABEL_SKIP1, 0);
        if (c.strict_false >= 0)
            x86_jcc_label(c.strict_false, CG_LABEL_SKIP0, 0);
        emit_cmp(al, bl);
        x86_jcc_label(c.uns_opp, CG_LABEL_SKIP0, 0);
    }
    cg_label_here(CG_LABEL_SKIP1);
    x86_emit_imm_op(X_OR, od_reg(r), 1, 0);
    cg_label_here(CG_LABEL_SKIP0);
    cg_label_reset(CG_LABEL_SKIP0);
    cg_label_reset(CG_LABEL_SKIP1);
    set_result(o0, r, -1);
}

static void translate_div_power_2(const icode_record &o0, const icode_record &o1, const icode_record &o2)
{
    if (o2.kind != OPK_IMM32 || (int32_t)o2.value < 0 || (int32_t)o2.value > 31) {
        x86_cannot_assemble("DIV_POWER_2");
        return;
    }
    int p = (int)o2.value;
    int r = cg_reg_alloc_fixed(R_EAX);
    if (p == 1)
        cg_reg_alloc_fixed(R_EDX);
    cg_opnd v;
    cg_operand_load(o1, &v, nullptr);
    cg_load_to_reg(R_EAX, v);
    if (p == 1) {
        x86_emit_byte(0x99);                                        // CDQ
        x86_emit_reg_rm(X_SUB, R_EAX, od_reg(R_EDX));
        x86_emit_shift(X_SAR, od_reg(R_EAX), 1);
    } else if (p > 1) {
        // Adds 2^p - 1 to negative dividends so that the shift rounds toward zero.
        x86_emit_shift(X_SAR, od_reg(R_EAX), p - 1);
        x86_emit_shift(X_SHR, od_reg(R_EAX), 32 - p);
        x86_emit_reg_rm(X_ADD, R_EAX, v);
        x86_emit_shift(X_SAR, od_reg(R_EAX), p);
    }
    set_result(o0, r, -1);
}

static void translate_shift(int form, const icode_record &o0, const icode_record &o1, const icode_record &o2)
{
    if (o2.kind == OPK_IMM32) {
        int r = cg_reg_alloc();
        cg_opnd v;
        cg_operand_load(o1, &v, nullptr);
        cg_load_to_reg(r, v);
        x86_emit_shift(form, od_reg(r), (int)(o2.value & 31));
        set_result(o0, r, -1);
        return;
    }
    cg_reg_alloc_fixed(R_ECX);
    cg_opnd c;
    cg_operand_load(o2, &c, nullptr);
    cg_load_to_reg(R_ECX, c);
    int r = cg_reg_alloc();
    cg_opnd v;
    cg_operand_load(o1, &v, nullptr);
    cg_load_to_reg(r, v);
    x86_emit_shift(form, od_reg(r), -1);
    set_result(o0, r, -1);
}

static void translate_bounds_check(const icode_record &o0, const icode_record &o1,
                                   const icode_record &o2, const icode_record &o3)
{
    cg_opnd v;
    cg_operand_load(o0, &v, nullptr);
    v = in_reg(v);
    cg_opnd lo, hi;
    cg_operand_load(o1, &lo, nullptr);
    cg_operand_load(o2, &hi, nullptr);
    if (lo.type == OD_LABEL) lo = in_reg(lo);
    if (hi.type == OD_LABEL) hi = in_reg(hi);
    emit_cmp(v, lo);
    x86_jcc_label(X_JL, CG_LABEL_SKIP0, 0);
    emit_cmp(v, hi);
    x86_jcc_label(X_JLE, CG_LABEL_SKIP1, 0);
    cg_label_here(CG_LABEL_SKIP0);
    if (o3.kind == OPK_LABEL_ADDR) {
        x86_jmp_label(o3.value, 1);
    } else {
        // The scratch registers survive the report, so the code that owns
        // them is intact when the report returns.
        x86_push_reg(R_EAX); x86_push_reg(R_ECX); x86_push_reg(R_EDX);
        int adj = 12;
        cg_opnd args[3] = {hi, lo, v};
        for (auto &a : args) {
            if (a.type == OD_REG) x86_push_reg(a.reg);
            else if (a.type == OD_IMM) x86_push_imm(a.imm);
            else x86_push_rm(a.base == R_ESP ? od_offset(a, adj) : a);
            adj += 4;
        }
        call_routine(reinterpret_cast<void *>(cg_routines.range_error_long), "range_error_long");
        x86_add_esp(12);
        x86_pop_reg(R_EDX); x86_pop_reg(R_ECX); x86_pop_reg(R_EAX);
    }
    cg_label_here(CG_LABEL_SKIP1);
    cg_label_reset(CG_LABEL_SKIP0);
    cg_label_reset(CG_LABEL_SKIP1);
}

static void translate_trinary(const icode_record &o0, const icode_record &o1,
                              const icode_record &o2, const icode_record &o3)
{
    int wide = op_wide(o0) || op_wide(o2) || op_wide(o3);
    if (o1.kind == OPK_IMM32) {
        int lo, hi;
        cg_operand_value(o1.value ? o2 : o3, wide, &lo, &hi);
        set_result(o0, lo, hi);
        return;
    }
    int lo, hi;
    cg_operand_value(o2, wide, &lo, &hi);
    // Everything the other arm needs is loaded before the test, so that no
    // spill or load code lies on one path only.
    cg_opnd el, eh;
    cg_operand_load(o3, &el, &eh);
    cg_opnd c;
    cg_operand_load(o1, &c, nullptr);
    if (c.type == OD_LABEL) c = in_reg(c);
    x86_emit_imm_op(X_CMP, c, 0, 0);
    x86_jcc_label(X_JNE, CG_LABEL_SKIP0, 0);
    cg_load_to_reg(lo, el);
    if (wide)
        cg_load_to_reg(hi, eh);
    cg_label_here(CG_LABEL_SKIP0);
    cg_label_reset(CG_LABEL_SKIP0);
    set_result(o0, lo, hi);
}

static void translate_line(const icode_record &o0, const icode_record &o1)
{
    cg_pad_statement();
    du_rec *u = cg.unit;
    if (!u->lines)
        return;
    int line = (int)o0.value;
    int file = o1.kind ? (int)o1.value : 0;
    if (u->line_count + 1 >= u->line_capacity) {
        cg_bad_file("more LINE instructions than line items");
        return;
    }
    int changed = !cg.have_last_line || cg.last_line != line || cg.last_file != file;
    line_item *item = &u->lines[u->line_count];
    du_line_add(u, (uint32_t)file, (uint32_t)line, cg_emit.cursor);
    if (cg_config.coverage && changed) {
        // The items are sorted by address when the unit is done, and a unit
        // that spills into a chunk at a lower address moves them: the words
        // are set after the sort (place_counters).
        int32_t count = (int32_t)(uintptr_t)&item->count;
        if (cg.counter_count >= cg.counter_capacity) {
            cg.counter_capacity = cg.counter_capacity ? 2 * cg.counter_capacity : 64;
            cg.counters = static_cast<decltype(cg.counters)>(
                mem_realloc(cg.counters, cg.counter_capacity * sizeof *cg.counters));
        }
        auto &site = cg.counters[cg.counter_count++];
        site.item = (uint32_t)(item - u->lines);
        site.add_word = cg_emit.cursor + 2;
        x86_emit_byte(0x83); x86_emit_modrm_disp(0, R_NONE, count); x86_emit_imm8(1);   // ADD [count],1
        site.sbb_word = cg_emit.cursor + 2;
        x86_emit_byte(0x83); x86_emit_modrm_disp(3, R_NONE, count); x86_emit_imm8(0);   // SBB [count],0
    }
    cg.have_last_line = 1;
    cg.last_line = line;
    cg.last_file = file;
}

static void translate_switch(const icode_record &o0, const icode_record &o1)
{
    uint32_t cases = o1.kind ? o1.value : 0;
    if (cases > 0x1000000) {
        cg_bad_file("switch table of %u cases", cases);
        return;
    }
    cg_ensure_space(ICODE_SWITCH, 64 + 5 * cases);
    cg_temps_spill_all();
    call_poll();
    cg_opnd v;
    cg_operand_load(o0, &v, nullptr);
    cg_reg_alloc_fixed(R_EAX);
    cg_reg_alloc_fixed(R_EBX);
    cg_load_to_reg(R_EAX, v);
    x86_emit_byte(0x8B); x86_emit_modrm_byte(3, R_EBX, R_EAX);     // MOV EBX,EAX
    x86_emit_shift(X_SHL, od_reg(R_EAX), 2);
    x86_emit_reg_rm(X_ADD, R_EAX, od_reg(R_EBX));
    x86_emit_byte(0x81); x86_emit_modrm_byte(3, 0, R_EAX);         // ADD EAX,imm32
    uint32_t table = (uint32_t)(uintptr_t)(cg_emit.cursor + 4 + 2);
    x86_emit_imm32(table);
    x86_emit_byte(0xFF); x86_emit_modrm_byte(3, 4, R_EAX);         // JMP EAX
    cg_reg_forget(R_EAX);
    cg_reg_forget(R_EBX);
    cg.switch_jumps_left = cases;
}

// The instructions whose code neither calls nor changes memory other than
// through the stores that forget the caches themselves, nor is a place
// where control comes in: the caches live on past them.
static int keeps_cached_memory(int opcode)
{
    switch (opcode) {
    case ICODE_ASSIGN4:
    case ICODE_LOADINDX_1: case ICODE_LOADINDX_2: case ICODE_LOADINDX_4: case ICODE_LOADINDX_8:
    case ICODE_LOADVAL1: case ICODE_LOADVAL4: case ICODE_LOADVAL8:
    case ICODE_BNEQ: case ICODE_BEQ: case ICODE_BLT: case ICODE_BGT: case ICODE_BLEQ: case ICODE_BGEQ:
    case ICODE_ADD: case ICODE_SUB: case ICODE_AND: case ICODE_OR: case ICODE_XOR:
    case ICODE_NEG: case ICODE_ABS: case ICODE_NOT:
    case ICODE_NEQ: case ICODE_EQ: case ICODE_LT: case ICODE_GT: case ICODE_LEQ: case ICODE_GEQ:
    case ICODE_STORE1: case ICODE_STORE4: case ICODE_STORE8: case ICODE_RETURN_VALUE:
    case ICODE_ADJUST_PTR: case ICODE_LOWORD: case ICODE_HIWORD:
    case ICODE_INT_SHIFT_LEFT: case ICODE_INT_SHIFT_RIGHT: case ICODE_DIV_POWER_2:
    case ICODE_MAKE_DOUBLE: case ICODE_TRINARY:
        return 1;
    default:
        return 0;
    }
}

static void release_last_uses(const icode_record *ops[4])
{
    for (int i = 0; i < 4; i++)
        if (ops[i] && is_temp(*ops[i]) && (ops[i]->base & TEMP_LAST_USE))
            cg_temp_release(ops[i]->value);
}

void cg_translate_insn(int opcode, const icode_record rec[4])
{
    // The opcode record carries operand 0 in its bytes 1 to 7.
    icode_record ops[4] = {rec[0], rec[1], rec[2], rec[3]};
    const icode_record &o0 = ops[0], &o1 = ops[1], &o2 = ops[2], &o3 = ops[3];
    const icode_record *last_use[4] = {&o0, &o1, &o2, &o3};

    switch (opcode) {
    case ICODE_CONTINUED: case ICODE_ENTER_VLFUNC: case ICODE_ENTER_VLTASK:
        return;
    case ICODE_C_PARAM: case ICODE_VHDL_PARAM:
        cg_arg_add(o0);
        return;     // the temporary is released when the call pushes it
    case ICODE_C_CALL: case ICODE_C_CALL_PROC: case ICODE_VHDL_CALL: case ICODE_VHDL_CALL_PROC:
        translate_call(opcode, o0, o1);
        break;
    case ICODE_ASSIGN4: {
        int lo, hi;
        cg_operand_value(o1, op_wide(o0) || op_wide(o1), &lo, &hi);
        set_result(o0, lo, hi);
        break;
    }
    case ICODE_STATIC_LABEL:
        if (cg.const_offset > cg.unit->const_size)
            cg_fatal("Bad data\n");
        else
            cg_label_place(o0.value, cg.unit->const_area + cg.const_offset);
        return;
    case ICODE_LABEL:
        if (!(o0.base & 0x100))
            cg_regs_flush();
        cg_cache_drop_all();
        cg.polled = 0;
        cg_pad_label();
        cg_label_here(o0.value);
        return;
    case ICODE_LOADINDX_1: translate_load(1, o0, &o2, o1); break;
    case ICODE_LOADINDX_2: translate_load(2, o0, &o2, o1); break;
    case ICODE_LOADINDX_4: translate_load(4, o0, &o2, o1); break;
    case ICODE_LOADINDX_8: translate_load(8, o0, &o2, o1); break;
    case ICODE_LOADVAL1: translate_load(1, o0, nullptr, o1); break;
    case ICODE_LOADVAL4: translate_load(4, o0, nullptr, o1); break;
    case ICODE_LOADVAL8: translate_load(8, o0, nullptr, o1); break;
    case ICODE_BNEQ: case ICODE_BEQ: case ICODE_BLT: case ICODE_BGT: case ICODE_BLEQ: case ICODE_BGEQ:
        if (o2.kind != OPK_LABEL_ADDR) {
            cg_bad_file("branch target of kind %d", o2.kind);
            return;
        }
        if (cg_label_defined(o2.value)) {
            poll_backward();
            cg_temps_spill_all();
        } else
            cg_temps_spill_live(o0, o1);
        emit_branch(relation_of(opcode), o0, o1, o2.value, 1);
        break;
    case ICODE_JUMP:
        if (o0.kind != OPK_LABEL_ADDR) {
            cg_bad_file("jump target of kind %d", o0.kind);
            return;
        }
        if (cg.switch_jumps_left) {
            cg.switch_jumps_left--;
            x86_jmp_label(o0.value, 1);
            return;
        }
        cg_temps_spill_all();
        if (cg_label_defined(o0.value))
            poll_backward();
        x86_jmp_label(o0.value, !backward_in_short_reach(o0.value));
        if (cg.note_pending)
            emit_pending_wait_note();
        break;
    case ICODE_ADD: binop(X_ADD, X_ADC, o0, o1, o2); break;
    case ICODE_SUB: binop(X_SUB, X_SUBB, o0, o1, o2); break;
    case ICODE_AND: binop(X_AND, X_AND, o0, o1, o2); break;
    case ICODE_OR:  binop(X_OR, X_OR, o0, o1, o2); break;
    case ICODE_XOR: binop(X_XOR, X_XOR, o0, o1, o2); break;
    case ICODE_NEG: {
        int wide = op_wide(o0) || op_wide(o1);
        int lo, hi = -1;
        if (wide) cg_reg_alloc_pair(&lo, &hi); else lo = cg_reg_alloc();
        cg_opnd l, h;
        cg_operand_load(o1, &l, &h);
        x86_emit_reg_rm(X_XOR, lo, od_reg(lo));
        if (wide) x86_emit_reg_rm(X_XOR, hi, od_reg(hi));
        x86_emit_reg_rm(X_SUB, lo, l);
        if (wide) x86_emit_reg_rm(X_SUBB, hi, h);
        set_result(o0, lo, hi);
        break;
    }
    case ICODE_ABS: {
        int wide = op_wide(o0) || op_wide(o1);
        int lo, hi = -1;
        if (wide) cg_reg_alloc_pair(&lo, &hi); else lo = cg_reg_alloc();
        cg_opnd l, h;
        cg_operand_load(o1, &l, &h);
        cg_load_to_reg(lo, l);
        if (wide) cg_load_to_reg(hi, h);
        x86_emit_imm_op(X_CMP, od_reg(wide ? hi : lo), 0, 0);
        x86_jcc_label(X_JGE, CG_LABEL_SKIP0, 0);
        x86_emit_reg_rm(X_XOR, lo, od_reg(lo));
        if (wide) x86_emit_reg_rm(X_XOR, hi, od_reg(hi));
        x86_emit_reg_rm(X_SUB, lo, l);
        if (wide) x86_emit_reg_rm(X_SUBB, hi, h);
        cg_label_here(CG_LABEL_SKIP0);
        cg_label_reset(CG_LABEL_SKIP0);
        set_result(o0, lo, hi);
        break;
    }
    case ICODE_NOT: {
        int r = cg_reg_alloc();
        cg_opnd v;
        cg_operand_load(o1, &v, nullptr);
        cg_load_to_reg(r, v);
        x86_emit_imm_op(X_XOR, od_reg(r), 1, 0);
        set_result(o0, r, -1);
        break;
    }
    case ICODE_NEQ: case ICODE_EQ: case ICODE_LT: case ICODE_GT: case ICODE_LEQ: case ICODE_GEQ:
        translate_compare_value(relation_of(opcode), o0, o1, o2);
        break;
    case ICODE_STORE1: cg_store_operand(o0, o1, 1); break;
    case ICODE_STORE4: cg_store_operand(o0, o1, 4); break;
    case ICODE_STORE8: cg_store_operand(o0, o1, 8); break;
    case ICODE_SIM_ENTRY:
        cg.process_entry = cg_emit.cursor;
        cg_emit_prologue(148, opcode, o0.kind != 0);
        call_poll();
        cg.process_body = cg_emit.cursor;
        break;
    case ICODE_SIM_REENTRY:
        cg_emit_prologue(0, opcode, o0.kind != 0);
        call_poll();
        break;
    case ICODE_RETURN:
        cg_emit_epilogue(0);
        x86_emit_reg_rm(X_XOR, R_EAX, od_reg(R_EAX));
        x86_emit_byte(0xC3);
        cg_patch_frame_sizes();
        cg_temps_release_all();
        return;
    case ICODE_STATIC_DATA:
        cg_constant_operand(o0);
        return;
    case ICODE_STATIC_DOUBLE: {
        uint32_t w[2] = {o0.value, o1.value};
        const_put(w, 8);
        return;
    }
    case ICODE_ENTER_FUNC: {
        int32_t locals = o2.kind ? (int32_t)o2.value : 0;
        int32_t level = o1.kind ? (int32_t)o1.value : 0;
        if (locals < 0 || locals > 0x1000000 || level < 0 || level >= 32) {
            cg_bad_file("function with %d bytes of locals at level %d", locals, level);
            return;
        }
        int32_t frame = locals + 20;
        cg_emit_prologue(frame, opcode, 1);
        cg.result_size = 0;
        if (!cg_config.batch_mode && locals > 0) {
            x86_push_reg(R_EDI);
            x86_emit_reg_rm(X_XOR, R_EAX, od_reg(R_EAX));
            x86_emit_imm_op(X_MOV, od_reg(R_ECX), locals, 1);
            x86_emit_reg_rm(X_LEA, R_EDI, od_mem(R_EBP, -frame));
            x86_emit_byte(0xFC);                  // CLD
            x86_emit_byte(0xF3); x86_emit_byte(0xAA);   // REP STOSB
            x86_pop_reg(R_EDI);
        }
        cg_save_call_frame(level);
        call_poll();
        break;
    }
    case ICODE_EXIT_FUNC:
        cg_regs_flush();
        if (cg.result_size == 8 && (o0.value & 1)) {
            // A pad word keeps the stack a multiple of 8; the stack pointer
            // handed over is the one before the pad.
            x86_emit_byte(0x8B); x86_emit_modrm_byte(3, R_EAX, R_ESP);   // MOV EAX,ESP
            x86_emit_imm_op(X_SUB, od_reg(R_ESP), 4, 0);
            x86_push_reg(R_EAX);
            x86_push_reg(R_EBP);
            x86_push_rm(od_mem(R_EBP, -20));
            call_routine(reinterpret_cast<void *>(cg_routines.td_relocate_chain), "td_relocate_chain");
            x86_add_esp(16);
            x86_emit_rm_reg(X_MOV, od_mem(R_EBP, -20), R_EAX);
        }
        cg_restore_call_frame();
        x86_emit_rm_frame(X_MOV, R_EAX, -20);
        if (cg.result_size == 8)
            x86_emit_rm_frame(X_MOV, R_ECX, -16);
        cg_emit_epilogue(1);
        x86_emit_byte(0xC3);
        cg_patch_frame_sizes();
        cg_temps_release_all();
        return;
    case ICODE_RETURN_VALUE: {
        int wide = op_wide(o0);
        if (cg.frame_bytes < 20)
            cg.frame_bytes = 20;
        cg_opnd l, h;
        cg_operand_load(o0, &l, &h);
        store_word(od_mem(R_EBP, -20), l, 4);
        if (wide)
            store_word(od_mem(R_EBP, -16), h, 4);
        cg.result_size = wide ? 8 : 4;
        break;
    }
    case ICODE_LINE:
        // A breakpoint or a step may stop here and the stop's commands
        // change memory.
        cg_cache_drop_all();
        translate_line(o0, o1);
        return;
    case ICODE_ADJUST_PTR: case ICODE_LOWORD: {
        int r = cg_reg_alloc();
        cg_opnd v;
        cg_operand_load(o1, &v, nullptr);
        cg_load_to_reg(r, v);
        set_result(o0, r, -1);
        break;
    }
    case ICODE_HIWORD: {
        int r = cg_reg_alloc();
        cg_opnd l, h;
        cg_operand_load(o1, &l, &h);
        cg_load_to_reg(r, h);
        set_result(o0, r, -1);
        break;
    }
    case ICODE_WAIT:
        cg_regs_flush();
        if (cg.defer_note && o0.kind == OPK_LABEL_ADDR && emit_wait_note_fast_path(o0)) {
            x86_emit_reg_rm(X_XOR, R_EAX, od_reg(R_EAX));
            cg_emit_epilogue(0);
            emit_wait_return();
            break;
        }
        if (o0.kind) {
            uint8_t *done = o0.kind == OPK_LABEL_ADDR ? emit_inline_statement_note(o0) : nullptr;
            x86_emit_imm_op(X_SUB, od_reg(R_ESP), 4, 0);   // keeps the stack a multiple of 8
            cg_push_operand(o0);
            call_routine(reinterpret_cast<void *>(cg_routines.set_current_statement), "set_current_statement");
            x86_add_esp(8);
            if (done)
                *done = (uint8_t)(cg_emit.cursor - done - 1);
        }
        x86_emit_reg_rm(X_XOR, R_EAX, od_reg(R_EAX));
        cg_emit_epilogue(0);
        emit_wait_return();
        break;
    case ICODE_SAVE_AND_WAIT:
        cg_regs_flush();
        call_routine(reinterpret_cast<void *>(cg_routines.suspend_process), "suspend_process");
        break;
    case ICODE_INT_SHIFT_LEFT: translate_shift(X_SHL, o0, o1, o2); break;
    case ICODE_INT_SHIFT_RIGHT: translate_shift(X_SHR, o0, o1, o2); break;
    case ICODE_DIV_POWER_2: translate_div_power_2(o0, o1, o2); break;
    case ICODE_MAKE_DOUBLE: {
        int lo, hi;
        cg_reg_alloc_pair(&lo, &hi);
        int swap = (o0.base & 4) || ((o0.base & 8) && cg.cf->big_endian);
        cg_opnd a, b;
        cg_operand_load(swap ? o2 : o1, &a, nullptr);
        cg_load_to_reg(lo, a);
        cg_operand_load(swap ? o1 : o2, &b, nullptr);
        cg_load_to_reg(hi, b);
        set_result(o0, lo, hi);
        break;
    }
    case ICODE_BOUNDS_CHECK: translate_bounds_check(o0, o1, o2, o3); break;
    case ICODE_CARG2ARCHPTR:
        x86_emit_reg_rm(X_MOV, R_ESI, od_mem(R_EBP, 8));
        break;
    case ICODE_VL_RETURN:
        cg_regs_flush();
        call_routine(reinterpret_cast<void *>(cg_routines.vl_pop_return), "vl_pop_return");
        x86_emit_byte(0xFF); x86_emit_modrm_byte(3, 4, R_EAX);       // JMP EAX
        break;
    case ICODE_FREEREG:
        if (is_temp(o0))
            cg_temp_release(o0.value);
        return;
    case ICODE_SWITCH: translate_switch(o0, o1); break;
    case ICODE_TRINARY: translate_trinary(o0, o1, o2, o3); break;
    default:
        cg_fatal("NOCODE!!!");
        return;
    }
    if (!keeps_cached_memory(opcode))
        cg_cache_drop_all();
    cg_regs_unlock();
    release_last_uses(last_use);
}

// ---------------------------------------------------------------- units

// A load whose value only a forward branch right after it compares with an
// immediate: the compare reads memory itself (CMP BYTE or DWORD PTR), and
// the temporary never takes a register. A byte is compared as a byte only
// for equality with a byte value, where its zero extension makes no
// difference.
static int load_branch_fusable(int load, const icode_record l[4], int branch, const icode_record b[4])
{
    int bytes = load == ICODE_LOADVAL1 || load == ICODE_LOADINDX_1 ? 1
              : load == ICODE_LOADVAL4 || load == ICODE_LOADINDX_4 ? 4 : 0;
    if (!bytes || branch < ICODE_BNEQ || branch > ICODE_BGEQ)
        return 0;
    if (!is_temp(l[0]) || op_wide(l[0]) || !is_temp(b[0]) || b[0].value != l[0].value ||
        !(b[0].base & TEMP_LAST_USE) || op_wide(b[0]) || b[1].kind != OPK_IMM32 ||
        b[2].kind != OPK_LABEL_ADDR || cg_label_defined(b[2].value))
        return 0;
    if (bytes == 1 && ((branch != ICODE_BNEQ && branch != ICODE_BEQ) || b[1].value > 255))
        return 0;
    return bytes;
}

static void translate_load_branch(int load, const icode_record l[4], int branch, const icode_record b[4], int bytes)
{
    int indexed = load == ICODE_LOADINDX_1 || load == ICODE_LOADINDX_4;
    if (!cg_temp_find(l[0].value))
        return;
    int r = cg_reg_alloc();
    cg_opnd m = load_address(r, indexed ? &l[2] : nullptr, l[1]);
    cg_temps_spill_live(b[0], b[1]);
    if (bytes == 1) {
        x86_emit_byte(0x80);                                    // CMP BYTE PTR m,imm8
        x86_emit_modrm_disp(7, m.base, m.disp);
        x86_emit_imm8((int)b[1].value);
    } else
        x86_emit_imm_op(X_CMP, m, (int32_t)b[1].value, 0);
    x86_jcc_label(conds[relation_of(branch)].sig, b[2].value, 1);
    cg_regs_unlock();
    const icode_record *last_use[4] = {&l[0], &l[1], &l[2], &l[3]};
    if (is_temp(l[0]))
        cg_temp_release(l[0].value);
    release_last_uses(last_use);
}

// The instruction that starts at record i: its records and the index past it.
static uint32_t collect_insn(const code_file *cf, uint32_t i, icode_record rec[4])
{
    const icode_record none = {0, 0, 0, 0};
    rec[0] = cf->records[i];
    rec[1] = rec[2] = rec[3] = none;
    uint32_t j = i + 1;
    int k = 1;
    while (j < cf->record_count && cf->records[j].opcode == ICODE_CONTINUED) {
        if (k < 4)
            rec[k++] = cf->records[j];
        j++;
    }
    return j;
}

// A JUMP forward to a label among the labels that follow it at once: the
// code there is the code that comes next, so the jump needs no code of its
// own beyond the stores of its temporaries.
static int jump_lands_next(const code_file *cf, const icode_record &target, uint32_t j)
{
    if (target.kind != OPK_LABEL_ADDR || cg.switch_jumps_left || cg_label_defined(target.value))
        return 0;
    // A statement of the jump alone keeps it: its start, where a breakpoint
    // stops, stays apart from the code the label leads to.
    int n = cg_statement_bytes();
    if (n >= 0 && n < 5)
        return 0;
    while (j < cf->record_count && cf->records[j].opcode == ICODE_LABEL) {
        icode_record label[4];
        uint32_t next = collect_insn(cf, j, label);
        if (label[0].kind == OPK_LABEL_ADDR && label[0].value == target.value)
            return 1;
        j = next;
    }
    return 0;
}

// A wait whose resume label leads at once to a re-entry and a jump back
// (a process's loop): its note's call can be written after that jump.
// When the jump goes to the end of the process entry's poll, with nothing
// between, the entry is noted for the wait to resume at.
static int wait_resumes_into_loop_jump(const code_file *cf, uint32_t j)
{
    icode_record r[4];
    cg.resume_at_entry = nullptr;
    if (j >= cf->record_count || cf->records[j].opcode != ICODE_LABEL)
        return 0;
    j = collect_insn(cf, j, r);
    if (j >= cf->record_count || cf->records[j].opcode != ICODE_SIM_REENTRY)
        return 0;
    j = collect_insn(cf, j, r);
    if (r[0].kind != 0 || j >= cf->record_count || cf->records[j].opcode != ICODE_JUMP)
        return 0;
    collect_insn(cf, j, r);
    if (r[0].kind != OPK_LABEL_ADDR || !cg_label_defined(r[0].value) || cg.switch_jumps_left)
        return 0;
    if (cg.process_body && cg_label_at(r[0].value) == cg.process_body)
        cg.resume_at_entry = cg.process_entry;
    return 1;
}

static int translating_failed() { return cg_emit.failed; }

// Sorts the unit's line items and points each counter at the item it
// counts for: the items' places in LINE order ride in their count fields
// (zero until the unit runs) through the sort.
static void sort_lines_and_place_counters(du_rec *unit)
{
    if (!unit->lines || !cg.counter_count) {
        du_line_sort(unit);
        cg.counter_count = 0;
        return;
    }
    uint32_t n = unit->line_count;
    for (uint32_t i = 0; i < n; i++)
        unit->lines[i].count = i;
    du_line_sort(unit);
    uint32_t *place = static_cast<uint32_t *>(mem_zalloc(n * sizeof(uint32_t)));
    for (uint32_t k = 0; k < n; k++) {
        place[unit->lines[k].count] = k;
        unit->lines[k].count = 0;
    }
    for (uint32_t c = 0; c < cg.counter_count; c++) {
        uint32_t word = (uint32_t)(uintptr_t)&unit->lines[place[cg.counters[c].item]].count;
        memcpy(cg.counters[c].add_word, &word, 4);
        memcpy(cg.counters[c].sbb_word, &word, 4);
    }
    mem_free(place);
    cg.counter_count = 0;
}

int cg_load_unit(const code_file *cf, du_rec *unit)
{
    cg_emit.failed = 0;
    cg_emit.overflow = 0;
    cg.unit = unit;
    cg.cf = cf;
    cg.const_offset = 0;
    cg.insn_counter = 0;
    cg.arg_count = cg.max_args = 0;
    cg.size_field_count = 0;
    cg.frame_bytes = 0;
    cg.free_slot_count = 0;
    cg.switch_jumps_left = 0;
    cg.process_entry = cg.process_body = cg.resume_at_entry = nullptr;
    cg.have_last_line = 0;
    cg.counter_count = 0;
    cg.defer_note = cg.note_pending = 0;
    cg.temp_limit = cf->record_count * 4 + 1024;
    cg_temps_release_all();
    cg_labels_init(cf->record_count * 4 + 1024);

    unit->const_size = cf->header.const_size;
    unit->const_area = static_cast<uint8_t *>(cg_memory.du_alloc(unit->const_size ? unit->const_size : 4));

    cg.range = nullptr;
    if (!cg_emit.cursor || cg_emit.chunk_end - cg_emit.cursor <= (ptrdiff_t)CG_CHUNK_RETURN_WATER)
        new_chunk(0);
    if (translating_failed())
        return -1;
    if (cf->header.line_items) {
        unit->line_capacity = cf->header.line_items + 1;
        unit->lines = static_cast<line_item *>(cg_memory.du_alloc(unit->line_capacity * sizeof(line_item)));
    }
    unit->line_count = 0;
    cg.range = static_cast<du_code_range *>(cg_memory.du_alloc(sizeof(du_code_range)));
    cg.range->start = cg_emit.cursor;
    unit->code_ranges = cg.range;

    uint32_t i = 0;
    while (i < cf->record_count && !translating_failed()) {
        icode_record rec[4];
        uint32_t j = collect_insn(cf, i, rec);
        cg.insn_counter = j;
        int opcode = rec[0].opcode;
        if (!icode_opcode_translatable(opcode)) {
            cg_fatal("NOCODE!!!");
            break;
        }
        if (j < cf->record_count && opcode >= ICODE_LOADINDX_1 && opcode <= ICODE_LOADVAL8) {
            icode_record next[4];
            uint32_t after = collect_insn(cf, j, next);
            if (int bytes = load_branch_fusable(opcode, rec, next[0].opcode, next)) {
                cg.insn_counter = after;
                translate_load_branch(opcode, rec, next[0].opcode, next, bytes);
                cg_ensure_space(next[0].opcode, 0);
                i = after;
                continue;
            }
        }
        cg.defer_note = opcode == ICODE_WAIT && wait_resumes_into_loop_jump(cf, j);
        if (cg.defer_note)
            cg_ensure_space(opcode, 256);   // the wait, the re-entry and the call in one chunk
        if (opcode == ICODE_JUMP && jump_lands_next(cf, rec[0], j)) {
            cg_temps_spill_all();
            cg_ensure_space(opcode, 0);
            i = j;
            continue;
        }
        cg_translate_insn(opcode, rec);
        cg_ensure_space(opcode, 0);
        i = j;
    }
    if (!translating_failed()) {
        if (unit->lines)
            du_line_add(unit, 0, 0, cg_emit.cursor);
        du_addrmap_add(unit, AM_UNIT_END, cg_emit.cursor);
        sort_lines_and_place_counters(unit);
        du_addrmap_finish(unit);
        unit->entry = cg_label_at(CG_LABEL_ENTRY);
        cg.range->length = (uint32_t)(cg_emit.cursor - cg.range->start);
    }
    cg_labels_reset();
    cg_temps_release_all();
    cg.arg_count = 0;
    cg.range = nullptr;
    if (translating_failed())
        return -1;
    du_list_add(unit);
    return 0;
}

uint32_t cg_instruction_counter() { return cg.insn_counter; }

void codegen_reset()
{
    mem_free(cg.counters);
    cg_labels_free_all();
    mem_free(cg.temps);
    mem_free(cg.free_slots);
    mem_free(cg.args);
    mem_free(cg.size_fields);
    memset(&cg, 0, sizeof cg);
    memset(&cg_emit, 0, sizeof cg_emit);
    cg_regs_reset();
}
