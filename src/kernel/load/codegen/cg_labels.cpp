// Labels and fixups of the unit being translated. Every reference to a
// label stays on the label's list, so that a label moved by statement
// padding can patch all its references again.
#include "kernel/load/codegen/cg_private.h"

#include "shared/base/messages.h"
#include "shared/base/pools.h"

#include <cstring>

struct cg_fixup {
    int       kind;
    uint8_t  *field;
    cg_fixup *next;
};

struct cg_label {
    uint8_t   placed;
    uint8_t   referenced;
    uint8_t  *address;
    cg_fixup *fixups;
};

static cg_label *labels;
static uint32_t  label_capacity;
static uint32_t  label_limit;
static cg_fixup *fixup_free_list;

// Labels placed at the cursor since the last byte was emitted: statement
// padding moves them to the padded statement start.
static uint32_t  at_cursor[16];
static int       at_cursor_count;
static uint8_t  *at_cursor_address;
static uint8_t  *statement_start;

static cg_fixup *cg_fixup_alloc()
{
    cg_fixup *f = fixup_free_list;
    if (f) {
        fixup_free_list = f->next;
        return f;
    }
    return static_cast<cg_fixup *>(mem_zalloc(sizeof(cg_fixup)));
}

static void cg_fixup_free(cg_fixup *f)
{
    f->next = fixup_free_list;
    fixup_free_list = f;
}

void cg_labels_init(uint32_t limit)
{
    label_limit = limit;
    at_cursor_count = 0;
    at_cursor_address = nullptr;
    statement_start = nullptr;
}

static int cg_labels_grow(uint32_t label)
{
    if (label < label_capacity)
        return 0;
    if (label > label_limit) {
        cg_bad_file("label %u is out of range", label);
        return -1;
    }
    uint32_t n = label_capacity ? label_capacity : 64;
    while (n <= label)
        n *= 2;
    if (n > label_limit + 1)
        n = label_limit + 1;
    labels = static_cast<cg_label *>(mem_realloc(labels, n * sizeof(cg_label)));
    memset(labels + label_capacity, 0, (n - label_capacity) * sizeof(cg_label));
    label_capacity = n;
    return 0;
}

static void patch_one(int kind, uint8_t *field, uint8_t *address)
{
    int32_t v;
    switch (kind) {
    case FIX_ABS32:
        v = (int32_t)(uintptr_t)address;
        memcpy(field, &v, 4);
        break;
    case FIX_REL8: {
        int32_t rel = (int32_t)((uintptr_t)address - ((uintptr_t)field + 1));
        if (rel < -128 || rel > 127) {
            cg_fatal("error - cannot assemble instruction %s\n", "JMP   ");
            return;
        }
        *field = (uint8_t)(int8_t)rel;
        break;
    }
    case FIX_REL32:
        v = (int32_t)((uintptr_t)address - ((uintptr_t)field + 4));
        memcpy(field, &v, 4);
        break;
    default:
        cg_fatal("??? patch %d\n", kind);
    }
}

int cg_label_place(uint32_t label, uint8_t *address)
{
    if (cg_labels_grow(label) < 0)
        return -1;
    cg_label *l = &labels[label];
    l->placed = 1;
    l->address = address;
    for (cg_fixup *f = l->fixups; f; f = f->next)
        patch_one(f->kind, f->field, address);
    return 0;
}

void cg_label_here(uint32_t label)
{
    if (at_cursor_address != cg_emit.cursor) {
        at_cursor_address = cg_emit.cursor;
        at_cursor_count = 0;
    }
    if (cg_label_place(label, cg_emit.cursor) < 0)
        return;
    if (at_cursor_count < 16)
        at_cursor[at_cursor_count++] = label;
}

void cg_label_ref(uint32_t label, int kind, uint8_t *field)
{
    if (kind != FIX_ABS32 && kind != FIX_REL8 && kind != FIX_REL32) {
        cg_fatal("??? label_ref %d\n", kind);
        return;
    }
    if (cg_emit.overflow || cg_labels_grow(label) < 0)
        return;
    cg_label *l = &labels[label];
    cg_fixup *f = cg_fixup_alloc();
    f->kind = kind;
    f->field = field;
    f->next = l->fixups;
    l->fixups = f;
    l->referenced = 1;
    if (l->placed)
        patch_one(kind, field, l->address);
}

int cg_label_defined(uint32_t label)
{
    return label < label_capacity && labels[label].placed;
}

uint8_t *cg_label_at(uint32_t label)
{
    return cg_label_defined(label) ? labels[label].address : nullptr;
}

// Forgets a label and its references (the translator's own skip labels are
// reused by every instruction).
void cg_label_reset(uint32_t label)
{
    if (label >= label_capacity)
        return;
    cg_label *l = &labels[label];
    while (cg_fixup *f = l->fixups) {
        l->fixups = f->next;
        cg_fixup_free(f);
    }
    l->placed = 0;
    l->referenced = 0;
    l->address = nullptr;
}

// Every statement start must hold a 5-byte call patch: when the previous
// statement began less than 5 bytes back, NOPs fill the gap and labels that
// stood at the old cursor move to the new one.
void cg_pad_statement()
{
    uint8_t *old = cg_emit.cursor;
    if (statement_start && old - statement_start < 5 && old >= statement_start) {
        int pad = 5 - (int)(old - statement_start);
        for (int i = 0; i < pad; i++)
            x86_emit_byte(0x90);
        if (at_cursor_address == old) {
            for (int i = 0; i < at_cursor_count; i++)
                cg_label_place(at_cursor[i], cg_emit.cursor);
            at_cursor_address = cg_emit.cursor;
        }
    }
    statement_start = cg_emit.cursor;
}

// Bytes of code since the current statement start, or -1 when there is
// none in this chunk.
int cg_statement_bytes()
{
    if (!statement_start || cg_emit.cursor < statement_start)
        return -1;
    return (int)(cg_emit.cursor - statement_start);
}

// A label of the code must not lie inside the 5 bytes that a stop patch
// writes at a statement start: code reaching the label would run the middle
// of the planted CALL. NOPs keep it past them. A label at the start itself
// stays there: code reaching it runs the statement.
void cg_pad_label()
{
    int n = cg_statement_bytes();
    for (int i = n; i > 0 && i < 5; i++)
        x86_emit_byte(0x90);
}

// Unit end: a label referenced and never placed would leave a jump through
// an unpatched field; the whole table is then cleared for the next unit.
void cg_labels_reset()
{
    for (uint32_t i = 0; i < label_capacity; i++) {
        cg_label *l = &labels[i];
        if (l->referenced && !l->placed && !cg_emit.failed)
            cg_bad_file("label %u is referenced but never placed", i);
        cg_label_reset(i);
    }
    at_cursor_count = 0;
    at_cursor_address = nullptr;
    statement_start = nullptr;
}

void cg_labels_free_all()
{
    for (uint32_t i = 0; i < label_capacity; i++)
        cg_label_reset(i);
    mem_free(labels);
    labels = nullptr;
    label_capacity = 0;
    while (cg_fixup *f = fixup_free_list) {
        fixup_free_list = f->next;
        mem_free(f);
    }
}
