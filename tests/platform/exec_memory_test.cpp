#include "platform/exec_memory.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <unistd.h>

TEST(ExecMemory, RunsCopiedMachineCode)
{
    // mov eax,42 ; ret
    static const unsigned char code[] = {0xB8, 0x2A, 0x00, 0x00, 0x00, 0xC3};
    void *mem = plat_exec_alloc(sizeof code);
    ASSERT_NE(mem, nullptr);
    std::memcpy(mem, code, sizeof code);
    int (*fn)() = reinterpret_cast<int (*)()>(mem);
    EXPECT_EQ(fn(), 42);
    plat_exec_free(mem, sizeof code);
}

TEST(ExecMemory, MachineFacts)
{
    EXPECT_GE(plat_page_size(), 4096);
    EXPECT_GT(plat_physical_memory_mb(), 0);
    // Whole megabytes, rounded to the nearest one rather than cut.
    double bytes = (double)sysconf(_SC_PHYS_PAGES) * (double)sysconf(_SC_PAGESIZE);
    EXPECT_EQ(plat_physical_memory_mb(), std::lround(bytes / 1048576.0));
}
