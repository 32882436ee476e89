// Code files: arbitrary bytes are decoded and checked; every claim of the
// header is checked against what the bytes hold, without a fatal report.
#include "fuzz_input.h"
#include "kernel/load/codefile/code_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    code_file cf;
    if (code_file_decode(data, (uint32_t)size, &cf) != CF_OK)
        return 0;
    char problem[512];
    code_file_problem(&cf, "work.fuzz(a)", problem, sizeof problem);
    code_file_free(&cf);
    return 0;
}
