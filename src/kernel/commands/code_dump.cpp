#include "kernel/commands/code_dump.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codefile/code_file.h"
#include "kernel/load/codefile/icode.h"
#include "kernel/load/codefile/opcode_table.h"
#include "kernel/load/codegen/codegen.h"

FILE *code_dump_out;
FILE *code_dump_err;

static FILE *out_stream() { return code_dump_out ? code_dump_out : stdout; }
static FILE *err_stream() { return code_dump_err ? code_dump_err : stderr; }

static const char *const time_units[] = {"fs", "ps", "ns", "us", "ms", "sec", "min", "hr", "days?", "?"};

static std::string base_name(int s)
{
    switch (s) {
    case -4: return "FP";
    case -3: return "STATIC";
    case -2: return "PROC";
    case -1: return "ARCH";
    default: return "T" + std::to_string(s);
    }
}

static const char *const size_suffix[] = {"/1", "/4", "/8", "/16"};

void code_dump_operand(const icode_record *rec, FILE *out, int flags)
{
    int s = rec->base;
    long v = (long)(int32_t)rec->value;
    if (rec->opcode == ICODE_STATIC_DATA)
        fprintf(out, "%lu: ", (unsigned long)cg_instruction_counter());
    switch (rec->kind) {
    case 0: fprintf(out, "NOP"); break;
    case 1: case 2: case 3: case 4:
        fprintf(out, "%s[%ld]%s", base_name(s).c_str(), v, size_suffix[rec->kind - 1]);
        break;
    case 5: fprintf(out, "(%s+%ld)", base_name(s).c_str(), v); break;
    case 6: fprintf(out, "%ld", v); break;
    case 7: fprintf(out, "%ldL", v); break;
    case 8: fprintf(out, "%ld %s", v, time_units[s >= 0 && s < 9 ? s : 9]); break;
    case 9: {
        float f;
        memcpy(&f, &rec->value, 4);
        fprintf(out, "%.3f units %d", (double)f, s);
        break;
    }
    case 10: {
        std::string t;
        if (s & 0x40) t += "G";
        if (s & 0x80) t += "L";
        t += "T" + std::to_string(v);
        if (s & 0x02) t += "A";
        if (s & 0x04) t += "T";
        if (s & 0x08) t += "R";
        if (s & 0x10) t += "L";
        if (s & 0x20) t += "(IN LOOP)";
        if (s & 0x01)
            for (char &c : t)
                c = (char)tolower((unsigned char)c);
        fputs(t.c_str(), out);
        break;
    }
    case 11: case 12: case 13: case 14: case 15:
        if (s == -1) {
            const char *name = builtin_slot_name(v);
            if (!name || !*name) {
                fprintf(err_stream(), "!!! undef builtin: %ld\n", v);
                fprintf(out, "undef_builtin<%ld>", v);
            } else {
                fputs(name, out);
            }
        } else {
            fprintf(out, "Pkg%d[#%ld]%s", s, v, rec->kind > 11 ? size_suffix[rec->kind - 12] : "");
        }
        break;
    case 16: fprintf(out, "(Gen%d + %ld)", s, v); break;
    case 17: case 18: case 19: case 20:
        fprintf(out, "Gen%d[%ld]%s", s, v, size_suffix[rec->kind - 17]);
        break;
    case 21: fprintf(out, "(UpleveL%d + %ld)", s, v); break;
    case 22: case 23: case 24: case 25:
        fprintf(out, "Uplevel%d[%ld]%s", s, v, size_suffix[rec->kind - 22]);
        break;
    case 26:
        fprintf(out, "Label%ld", v);
        if (flags && (s & 0x100))
            fputs("(debug)", out);
        break;
    case 27:
        if (s == 0)
            fprintf(out, "0/%ld", v);
        else if (s == 1 && !iscntrl((unsigned char)(v & 0xFF)) && (v & 0xFF) < 0x80)
            fprintf(out, "'%c'", (char)(v & 0xFF));
        else
            fprintf(out, "%ld/%d", v, s);
        break;
    case 28: {
        char bytes[5] = {};
        int n = s < 0 ? 0 : s > 4 ? 4 : s;
        memcpy(bytes, &rec->value, (size_t)n);
        fprintf(out, "\"%s\"", bytes);
        break;
    }
    default: fprintf(out, "?%d?", rec->kind); break;
    }
}

static void write_instruction(unsigned number, const icode_record *recs, int count, FILE *out)
{
    int opcode = recs[0].opcode;
    if (opcode == 0)
        return;
    const char *name = opcode < ICODE_OPCODE_COUNT ? icode_opcode_name(opcode) : nullptr;
    if (!name) {
        fprintf(err_stream(), "!!! Opcode out of range: %d\n", opcode);
        fprintf(out, ";%3u ??? %d", number, opcode);
    } else {
        fprintf(out, ";%3u %s", number, name);
    }
    for (int i = 0; i < count; i++) {
        fputc(' ', out);
        code_dump_operand(&recs[i], out, 0);
    }
    fputc('\n', out);
}

int code_dump(FILE *file)
{
    std::vector<uint8_t> bytes;
    uint8_t buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, file)) > 0)
        bytes.insert(bytes.end(), buf, buf + n);
    code_file cf{};
    if (code_file_decode(bytes.data(), (uint32_t)bytes.size(), &cf) != CF_OK)
        return -1;
    FILE *out = out_stream();
    icode_record held[CODE_DUMP_MAX_RECORDS];
    int count = 0, dropped = 0;
    unsigned number = 0;
    for (uint32_t i = 0; i < cf.record_count; i++) {
        const icode_record &r = cf.records[i];
        if (r.opcode == ICODE_CONTINUED && count > 0) {
            if (count < CODE_DUMP_MAX_RECORDS)
                held[count++] = r;
            else
                dropped++;
            continue;
        }
        if (count) {
            if (dropped)
                fprintf(err_stream(), "!!! Instruction %u has %d records; the last %d are not listed\n",
                        number, count + dropped, dropped);
            write_instruction(number, held, count, out);
        }
        number++;
        held[0] = r;
        count = 1;
        dropped = 0;
    }
    if (count) {
        if (dropped)
            fprintf(err_stream(), "!!! Instruction %u has %d records; the last %d are not listed\n", number,
                    count + dropped, dropped);
        write_instruction(number, held, count, out);
    }
    fflush(out);
    code_file_free(&cf);
    return 0;
}
