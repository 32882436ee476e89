// Translates a generated unit of 10^6 records and reads the same file with
// code_file_load, printing records per second for both and their ratio;
// then runs a tight loop with its poll call and with the call replaced by
// NOPs, printing iterations per second and the ratio.
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/codefile/code_file.h"
#include "kernel/load/codefile/opcode_table.h"
#include "platform/exec_memory.h"
#include "psm_text.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point t)
{
    return std::chrono::duration<double>(clock_type::now() - t).count();
}

void *exec_chunk(size_t n) { return plat_exec_alloc(n); }

icode_record rec(int op, int kind, int base, uint32_t value)
{
    icode_record r;
    r.opcode = (uint8_t)op;
    r.kind = (uint8_t)kind;
    r.base = (int16_t)base;
    r.value = value;
    return r;
}

// A unit of about `records` records: a process whose body repeats a mix of
// arithmetic, compares, loads, stores, calls-free branches and lines.
psm_unit make_unit(uint32_t records)
{
    psm_unit u;
    u.kind = 'A';
    auto &r = u.records;
    r.push_back(rec(ICODE_LABEL, OPK_LABEL_ADDR, 0, 3));
    r.push_back(rec(ICODE_SIM_ENTRY, 0, 0, 0));
    uint32_t label = 10, lines = 0;
    while (r.size() + 16 < records) {
        r.push_back(rec(ICODE_LINE, OPK_IMM32, 0, ++lines));
        r.push_back(rec(ICODE_ADD, OPK_TEMP, 0, 1));
        r.push_back(rec(ICODE_CONTINUED, OPK_MEM4, OPB_EDI, 0));
        r.push_back(rec(ICODE_CONTINUED, OPK_IMM32, 0, 7));
        r.push_back(rec(ICODE_LT, OPK_TEMP, 0, 2));
        r.push_back(rec(ICODE_CONTINUED, OPK_TEMP, 0, 1));
        r.push_back(rec(ICODE_CONTINUED, OPK_MEM4, OPB_ESI, 4));
        r.push_back(rec(ICODE_STORE4, OPK_MEM4, OPB_EDI, 8));
        r.push_back(rec(ICODE_CONTINUED, OPK_TEMP, TEMP_LAST_USE, 2));
        r.push_back(rec(ICODE_BEQ, OPK_TEMP, TEMP_LAST_USE, 1));
        r.push_back(rec(ICODE_CONTINUED, OPK_IMM32, 0, 0));
        r.push_back(rec(ICODE_CONTINUED, OPK_LABEL_ADDR, 0, label));
        r.push_back(rec(ICODE_STORE1, OPK_MEM1, OPB_EDI, 12));
        r.push_back(rec(ICODE_CONTINUED, OPK_IMM32, 0, 1));
        r.push_back(rec(ICODE_LABEL, OPK_LABEL_ADDR, 0, label++));
    }
    r.push_back(rec(ICODE_RETURN, 0, 0, 0));
    return u;
}

void bench_translation()
{
    const uint32_t records = 1000000;
    psm_unit u = make_unit(records);
    std::vector<uint8_t> bytes = psm_encode(u);
    char path[] = "/tmp/cgbenchXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != (ssize_t)bytes.size())
        return;
    close(fd);
    uint32_t n = (uint32_t)u.records.size();

    const int rounds = 5;
    double read_s = 0, cg_s = 0;
    cg_memory.chunk_alloc = exec_chunk;
    for (int i = 0; i < rounds; i++) {
        code_file cf{};
        auto t0 = clock_type::now();
        if (code_file_load(path, "work.bench(a)", 'A', &cf) != 0)
            return;
        read_s += seconds_since(t0);
        du_rec unit{};
        unit.label = "work.bench(a)";
        auto t1 = clock_type::now();
        if (cg_load_unit(&cf, &unit) != 0)
            return;
        cg_s += seconds_since(t1);
        code_file_free(&cf);
    }
    unlink(path);
    double read_rate = n * rounds / read_s, cg_rate = n * rounds / cg_s;
    printf("records: %u\n", n);
    printf("code_file_load:   %12.0f records/s\n", read_rate);
    printf("cg_load_unit:     %12.0f records/s\n", cg_rate);
    printf("ratio (translate/read): %.3f\n", cg_rate / read_rate);
}

const char loop_src[] =
    ".kind A\nL3:\n  SIM_ENTRY\n  STORE4 m4[edi+0], #0\nL10:\n"
    "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n"
    "  BLT m4[edi+0], m4[edi+4], L10\n  RETURN\n";

void bench_poll()
{
    psm_unit pu;
    std::string err;
    if (psm_assemble(loop_src, &pu, &err) != 0)
        return;
    std::vector<uint8_t> bytes = psm_encode(pu);
    code_file cf{};
    code_file_decode(bytes.data(), (uint32_t)bytes.size(), &cf);
    du_rec unit{};
    unit.label = "work.loop(a)";
    if (cg_load_unit(&cf, &unit) != 0)
        return;
    int32_t frame[4] = {0, 50000000};
    int32_t link[4] = {};
    auto t0 = clock_type::now();
    cg_call_process_code_small(link, frame, unit.entry);
    double with_poll = seconds_since(t0);

    // The loop's own poll is the last in the code: its count's ADD and CMP
    // (17 bytes), the JB and the CALL of break_poll_service; a short JMP
    // over its 24 bytes takes it out.
    uint8_t *code = unit.code_ranges->start, *last = nullptr;
    for (uint32_t off = 0; off + 5 <= unit.code_ranges->length; off += (uint32_t)insn_length(code + off))
        if (code[off] == 0xE8 && branch_target(code + off) == reinterpret_cast<uint8_t *>(&break_poll_service))
            last = code + off;
    if (!last || last - code < 19)
        return;
    memset(last - 19, 0x90, 24);
    last[-19] = 0xEB;
    last[-18] = 22;
    frame[0] = 0;
    t0 = clock_type::now();
    cg_call_process_code_small(link, frame, unit.entry);
    double without = seconds_since(t0);
    printf("loop with poll:    %12.0f iterations/s\n", frame[1] / with_poll);
    printf("loop without poll: %12.0f iterations/s\n", frame[1] / without);
    printf("ratio (with/without): %.3f\n", without / with_poll);
}

}  // namespace

int main()
{
    bench_translation();
    bench_poll();
    return 0;
}
