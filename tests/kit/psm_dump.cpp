// The dumper: a ".psm" file printed back in the text form, with the
// kernel's opcode names. Assembling the dump gives the same bytes.
#include "psm_text.h"

#include "kernel/load/codefile/code_file.h"
#include "kernel/load/codefile/opcode_table.h"

#include <cinttypes>
#include <cstdio>

// Decodes a code file and prints it as directives followed by one line per instruction. A header
// word is printed only where it differs from what psm_encode would derive by itself, so an
// ordinary file gives a short dump. Records are then grouped into instructions, with
// psm_operand_text supplying each operand, and leftover bytes go into .tail.
static std::string hex32(uint32_t v)
{
    char buf[16];
    snprintf(buf, sizeof buf, "0x%08" PRIX32, v);
    return buf;
}

int psm_dump(const uint8_t *bytes, size_t size, int kind, const std::string &primary,
             const std::string &secondary, std::string *out, std::string *err)
{
    code_file cf;
    // The size is checked before the cast, which would otherwise drop its high bits.
    if (size > 0xFFFFFFFFu || code_file_decode(bytes, static_cast<uint32_t>(size), &cf) != CF_OK) {
        code_file_free(&cf);
        *err = "the file is shorter than a code file header";
        return -1;
    }
    // The default functions take a vector, so the records are copied for the comparisons below.
    std::vector<icode_record> recs(cf.records, cf.records + cf.record_count);
    std::string &o = *out;
    o.clear();
    if (!primary.empty()) {
        o += ".unit ";
        o += static_cast<char>(kind);
        o += " " + primary;
        if (!secondary.empty())
            o += " " + secondary;
        o += "\n";
    } else if (kind) {
        o += ".kind ";
        o += static_cast<char>(kind);
        o += "\n";
    }
    if (cf.big_endian)
        o += ".endian big\n";
    if (cf.header.format_word != psm_default_format(kind))
        o += ".format " + hex32(cf.header.format_word) + "\n";
    if (cf.header.second_word != 0)
        o += ".second " + hex32(cf.header.second_word) + "\n";
    if (cf.header.const_size != psm_default_const_size(recs))
        o += ".const " + std::to_string(cf.header.const_size) + "\n";
    if (cf.header.line_items != psm_default_line_items(recs))
        o += ".lines " + std::to_string(cf.header.line_items) + "\n";

    // An instruction is a record plus the ICODE_CONTINUED records after it. Such a record at the
    // very start has no head before it and is printed as a head itself.
    for (uint32_t i = 0; i < cf.record_count;) {
        const icode_record &head = cf.records[i];
        uint32_t end = i + 1;
        while (end < cf.record_count && cf.records[end].opcode == ICODE_CONTINUED)
            end++;
        const char *name = icode_opcode_name(head.opcode);
        std::string mnemonic = name ? name : "op#" + std::to_string(head.opcode);
        std::vector<std::string> ops;
        // An empty first operand is left out only if nothing follows. Otherwise it prints as "_":
        // in "_, #5" it keeps #5 from moving into the head record.
        if (end > i + 1 || head.kind || head.base || head.value)
            ops.push_back(psm_operand_text(head));
        for (uint32_t j = i + 1; j < end; j++)
            ops.push_back(psm_operand_text(cf.records[j]));
        // The short form "L3:" can carry only the number, so a label with a base or more operands
        // is written out in full.
        if (head.opcode == ICODE_LABEL && ops.size() == 1 && head.kind == OPK_LABEL_ADDR && head.base == 0) {
            o += ops[0] + ":\n";
        } else {
            o += "        " + mnemonic;
            for (size_t k = 0; k < ops.size(); k++)
                o += (k ? ", " : " ") + ops[k];
            o += "\n";
        }
        i = end;
    }
    if (cf.tail_bytes) {
        o += ".tail ";
        for (uint32_t k = 0; k < cf.tail_bytes; k++) {
            char b[4];
            snprintf(b, sizeof b, "%02x", cf.tail[k]);
            o += b;
        }
        o += "\n";
    }
    code_file_free(&cf);
    return 0;
}
