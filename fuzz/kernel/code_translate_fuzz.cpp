// The translator into x86 code: a code file whose header and records pass
// the loader's checks is translated, as the loader does next, into
// executable chunks of its own (the code is never run). A fault of the
// file must end the translation with a fatal report, not with a crash or
// a write outside the chunks. The first byte chooses the settings and the
// unit's kind; the code file follows.
#include "fuzz_input.h"
#include "kernel/load/codefile/code_file.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/srcmap/srcmap.h"
#include "platform/exec_memory.h"
#include "shared/base/messages.h"

#include <cstdarg>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<void *, size_t>> chunks;
std::vector<void *> blocks;

void *chunk_alloc(size_t size)
{
    void *p = plat_exec_alloc(size);
    if (p)
        chunks.push_back({p, size});
    return p;
}

void *du_alloc(size_t size)
{
    void *p = calloc(1, size ? size : 1);
    blocks.push_back(p);
    return p;
}

void release()
{
    srcmap_reset();
    du_list_clear();
    codegen_reset();
    for (auto &c : chunks)
        plat_exec_free(c.first, c.second);
    for (void *p : blocks)
        free(p);
    chunks.clear();
    blocks.clear();
}

} // namespace

// Reports are formatted (their arguments must fit their formats) and
// dropped; a fatal one only ends the translation, as in the kernel.
int rt_report(int, const char *fmt, ...)
{
    char text[REPORT_BUFFER_SIZE];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(text, sizeof text, fmt ? fmt : "Assertion violation.", ap);
    va_end(ap);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const char kinds[] = {'A', 'B', 'P', 'C', 'v', 'U'};
    int choice = data[0];
    code_file cf;
    if (code_file_decode(data + 1, (uint32_t)(size - 1), &cf) != CF_OK)
        return 0;
    char problem[512];
    if (code_file_problem(&cf, "work.fuzz(a)", problem, sizeof problem) == 0) {
        du_rec unit{};
        unit.kind = kinds[(choice & 7) % 6];
        unit.label = "work.fuzz(a)";
        cg_config.batch_mode = (choice >> 3) & 1;
        cg_config.coverage = (choice >> 4) & 1;
        cg_memory.chunk_alloc = chunk_alloc;
        cg_memory.du_alloc = du_alloc;
        cg_load_unit(&cf, &unit);
        du_lines_release(&unit);
        release();
    }
    code_file_free(&cf);
    return 0;
}
