#include "kernel/load/codefile/code_file.h"

#include "kernel/load/codefile/opcode_table.h"
#include "shared/base/messages.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int unit_kind_is_verilog(int kind)
{
    return kind == 'U' || kind == 'q' || kind == 'u' || kind == 'v';
}

uint32_t unit_kind_format_version(int kind)
{
    return unit_kind_is_verilog(kind) ? LIB_FORMAT_VERILOG_VERSION : LIB_FORMAT_VHDL_VERSION;
}

uint32_t unit_kind_format_word(int kind)
{
    return lib_format_make(LIB_FORMAT_TAG, unit_kind_format_version(kind), 0, LIB_FORMAT_PRODUCT);
}

const char *code_file_suffix(int kind)
{
    switch (kind) {
    case 'A': case 'B': return ".psm";
    case 'C': case 'P': return "/_vhdl.psm";
    case 'U': case 'v': case 'q': case 'u': return "/verilog.psm";
    default: return nullptr;
    }
}

const char *du_format_problem(uint32_t word, int unit_kind)
{
    uint32_t want = unit_kind_format_version(unit_kind);
    uint32_t version = lib_format_version(word);
    if (lib_format_tag(word) != LIB_FORMAT_TAG)
        return "ERROR: Bad library format";
    if (version < want)
        return "ERROR: Obsolete library format for design unit (see above)";
    if (version > want)
        return "ERROR: New library format is incompatible with this version of TAROK "
               "(see design unit listed above)";
    if (lib_format_word_size(word) != 0)
        return "ERROR: Library format is incompatible with this 32-bit version of TAROK "
               "(see design unit listed above)";
    if (lib_format_product(word) != LIB_FORMAT_PRODUCT)
        return "ERROR: Library was compiled for use with a different TVR product.\n"
               "Recompile or refresh the library to update it.";
    return nullptr;
}

int du_check_format(uint32_t word, int unit_kind)
{
    const char *text = du_format_problem(word, unit_kind);
    if (!text)
        return 0;
    rt_report(SEV_FATAL, "%s", text);
    return -1;
}

int code_file_is_big_endian(const uint8_t b[4])
{
    uint32_t low16 = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8);
    return low16 != LIB_FORMAT_TAG;
}

int64_t icode_static_data_bytes(const icode_record *op)
{
    switch (op->kind) {
    case OPK_FILL:
        if (op->base < 0 || op->base > 255)
            return -1;
        return op->value;
    case OPK_RAW:
        if (op->base < 1 || op->base > 4)
            return -1;
        return op->base;
    default:
        return 4;
    }
}

static uint32_t read_word(const uint8_t *p, int big_endian)
{
    if (big_endian)
        return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
               (static_cast<uint32_t>(p[2]) << 8) | p[3];
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int code_file_decode(const uint8_t *bytes, uint32_t size, code_file *cf)
{
    memset(cf, 0, sizeof *cf);
    cf->file_size = size;
    if (size < sizeof(code_file_header))
        return CF_SHORT;
    cf->big_endian = code_file_is_big_endian(bytes);
    cf->header.format_word = read_word(bytes, cf->big_endian);
    cf->header.second_word = read_word(bytes + 4, cf->big_endian);
    cf->header.const_size = read_word(bytes + 8, cf->big_endian);
    cf->header.line_items = read_word(bytes + 12, cf->big_endian);

    uint32_t body = size - sizeof(code_file_header);
    cf->record_count = body / sizeof(icode_record);
    cf->tail_bytes = body % sizeof(icode_record);
    // One allocation holds the records and the tail; at least one byte so
    // that an empty unit still owns a buffer.
    cf->buffer = malloc(body ? body : 1);
    if (!cf->buffer)
        return CF_NO_MEMORY;
    memcpy(cf->buffer, bytes + sizeof(code_file_header), body);
    cf->records = static_cast<icode_record *>(cf->buffer);
    cf->tail = static_cast<const uint8_t *>(cf->buffer) + cf->record_count * sizeof(icode_record);

    int64_t laid = 0;
    const icode_record *insn = nullptr;
    for (uint32_t i = 0; i < cf->record_count; i++) {
        icode_record *r = &cf->records[i];
        if (cf->big_endian)
            icode_record_swap(r);
        if (r->opcode == ICODE_CONTINUED && insn)
            continue;
        insn = r;
        if (r->opcode == ICODE_LINE)
            cf->line_insns++;
        else if (r->opcode == ICODE_STATIC_DOUBLE)
            laid += 8;
        else if (r->opcode == ICODE_STATIC_DATA) {
            int64_t n = icode_static_data_bytes(r);
            laid += n > 0 ? n : 0;
        }
    }
    cf->const_laid = static_cast<uint64_t>(laid);
    return CF_OK;
}

__attribute__((format(printf, 4, 5)))
static int bad_code_file(char *text, int size, const char *unit_label, const char *fmt, ...)
{
    char detail[400];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(detail, sizeof detail, fmt, ap);
    va_end(ap);
    snprintf(text, size, "ERROR: Bad code file for design unit %s: %s", unit_label ? unit_label : "?", detail);
    return -1;
}

int code_file_problem(const code_file *cf, const char *unit_label, char *text, int size)
{
    if (cf->file_size < sizeof(code_file_header))
        return bad_code_file(text, size, unit_label, "the file is shorter than its 16-byte header (%lu bytes)",
                             static_cast<unsigned long>(cf->file_size));
    if (cf->tail_bytes)
        return bad_code_file(text, size, unit_label, "the file ends inside a record (%lu stray bytes)",
                             static_cast<unsigned long>(cf->tail_bytes));
    const icode_record *insn = nullptr;
    for (uint32_t i = 0; i < cf->record_count; i++) {
        const icode_record *r = &cf->records[i];
        if (r->opcode == ICODE_CONTINUED && insn)
            continue;
        insn = r;
        if (r->opcode == ICODE_STATIC_DATA && icode_static_data_bytes(r) < 0)
            return bad_code_file(text, size, unit_label, "record %lu holds constant data of a bad size",
                                 static_cast<unsigned long>(i));
    }
    uint64_t area = cf->header.const_size;
    if (cf->const_laid > area)
        return bad_code_file(text, size, unit_label,
                             "its data records lay down %llu bytes but its constant area holds %llu",
                             static_cast<unsigned long long>(cf->const_laid),
                             static_cast<unsigned long long>(area));
    if (area > ((cf->const_laid + 3) & ~static_cast<uint64_t>(3)))
        return bad_code_file(text, size, unit_label,
                             "its constant area of %llu bytes is larger than the %llu bytes its data records lay down",
                             static_cast<unsigned long long>(area),
                             static_cast<unsigned long long>(cf->const_laid));
    uint32_t items = cf->header.line_items;
    if (items != 0 && items < cf->line_insns)
        return bad_code_file(text, size, unit_label, "its line item count %lu is below its %lu LINE instructions",
                             static_cast<unsigned long>(items), static_cast<unsigned long>(cf->line_insns));
    if (items > cf->record_count)
        return bad_code_file(text, size, unit_label, "its line item count %lu exceeds its %lu records",
                             static_cast<unsigned long>(items), static_cast<unsigned long>(cf->record_count));
    return 0;
}

int code_file_check(const code_file *cf, const char *unit_label)
{
    char text[600];
    if (code_file_problem(cf, unit_label, text, sizeof text) == 0)
        return 0;
    rt_report(SEV_FATAL, "%s", text);
    return -1;
}

int code_file_load(const char *path, const char *unit_label, int unit_kind, code_file *cf)
{
    memset(cf, 0, sizeof *cf);
    FILE *f = fopen(path, "rb");
    if (!f) {
        rt_report(SEV_FATAL, "ERROR: Cannot open code file %s for design unit %s: %s", path,
                  unit_label ? unit_label : "?", strerror(errno));
        return -1;
    }
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0)
        size = ftell(f);
    if (size < 0 || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        rt_report(SEV_FATAL, "ERROR: Cannot read code file %s for design unit %s", path,
                  unit_label ? unit_label : "?");
        return -1;
    }
    uint8_t *bytes = static_cast<uint8_t *>(malloc(size ? size : 1));
    size_t got = bytes ? fread(bytes, 1, size, f) : 0;
    fclose(f);
    if (!bytes || got != static_cast<size_t>(size)) {
        free(bytes);
        rt_report(SEV_FATAL, "ERROR: Cannot read code file %s for design unit %s", path,
                  unit_label ? unit_label : "?");
        return -1;
    }
    int st = code_file_decode(bytes, static_cast<uint32_t>(size), cf);
    free(bytes);
    if (st == CF_NO_MEMORY) {
        code_file_free(cf);
        rt_report(SEV_FATAL, "ERROR: Cannot read code file %s for design unit %s", path,
                  unit_label ? unit_label : "?");
        return -1;
    }
    // The file's copy is released before a fatal report, which may not
    // return here. A short file has no format word; the size check names it.
    const char *format_text = st == CF_SHORT ? nullptr : du_format_problem(cf->header.format_word, unit_kind);
    char text[600];
    if (!format_text && code_file_problem(cf, unit_label, text, sizeof text) == 0)
        return 0;
    code_file_free(cf);
    rt_report(SEV_FATAL, "%s", format_text ? format_text : text);
    return -1;
}

void code_file_free(code_file *cf)
{
    free(cf->buffer);
    cf->buffer = nullptr;
    cf->records = nullptr;
    cf->tail = nullptr;
    cf->record_count = 0;
}
