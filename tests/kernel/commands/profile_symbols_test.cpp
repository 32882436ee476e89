// Symbol lookup against binutils (nm, addr2line) for this program, libtcl
// and libc; module types against /proc/self/maps; the code tests; the
// frame walker against glibc's backtrace() in a thread stopped at a known
// depth, and on hand-built frames (a function stopped before its frame is
// made, the step limit).
#include <dlfcn.h>
#include <execinfo.h>
#include <gtest/gtest.h>
#include <tcl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "kernel/commands/debug_command.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/profile_command.h"
#include "kernel/commands/stack_walk.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/commands/symbol_lookup.h"
#include "platform/exec_memory.h"
#include "platform/thread_sampler.h"

extern "C" __attribute__((noinline)) int profile_test_anchor(int x)
{
    return x * 7 + 1;
}

namespace {

std::string run(const std::string &command)
{
    std::string out;
    FILE *p = popen(command.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

std::string self_path()
{
    char buf[1024];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    buf[n > 0 ? n : 0] = 0;
    return buf;
}

// The file of /proc/self/maps that holds the address, and the start of
// that file's first mapping (its load base).
std::string maps_file_of(uintptr_t address, uintptr_t *base)
{
    FILE *f = fopen("/proc/self/maps", "r");
    char line[1024];
    std::map<std::string, uintptr_t> first;
    std::string found;
    while (f && fgets(line, sizeof line, f)) {
        unsigned long lo = 0, hi = 0;
        char path[800] = "";
        if (sscanf(line, "%lx-%lx %*s %*s %*s %*s %799s", &lo, &hi, path) < 2)
            continue;
        if (path[0] == '/' && !first.count(path))
            first[path] = lo;
        if (address >= lo && address < hi)
            found = path;
    }
    if (f)
        fclose(f);
    *base = found.empty() ? 0 : first[found];
    return found;
}

struct nm_symbol {
    uintptr_t value, size;
    std::string name;
};

// Function symbols with sizes, as nm lists them.
std::vector<nm_symbol> nm_functions(const std::string &options, const std::string &file)
{
    std::vector<nm_symbol> out;
    std::string text = run("nm " + options + " -n -S --defined-only '" + file + "' 2>/dev/null");
    char *save = nullptr;
    for (char *line = strtok_r(text.data(), "\n", &save); line; line = strtok_r(nullptr, "\n", &save)) {
        unsigned long value = 0, size = 0;
        char type = 0, name[512] = "";
        if (sscanf(line, "%lx %lx %c %511s", &value, &size, &type, name) == 4 && strchr("TtWw", type) &&
            size > 0) {
            char *at = strchr(name, '@');   // the version of a dynamic symbol
            if (at)
                *at = 0;
            out.push_back({value, size, name});
        }
    }
    return out;
}

TEST(ProfileSymbols, LookupsAgreeWithNmAndAddr2lineForThisProgram)
{
    std::string exe = self_path();
    std::vector<nm_symbol> syms = nm_functions("", exe);
    if (syms.empty())
        GTEST_SKIP() << "nm lists no symbols of " << exe;
    uintptr_t anchor_value = 0;
    for (auto &s : syms)
        if (s.name == "profile_test_anchor")
            anchor_value = s.value;
    ASSERT_NE(anchor_value, 0u);
    uintptr_t bias = (uintptr_t)(void *)&profile_test_anchor - anchor_value;
    // Every function nm lists: the middle of it is named by it (or by an
    // alias with the same start).
    std::map<uintptr_t, std::vector<std::string>> names_at;
    for (auto &s : syms)
        names_at[s.value].push_back(s.name);
    int checked = 0;
    size_t step = syms.size() / 200 + 1;
    for (size_t i = 0; i < syms.size(); i += step) {
        const nm_symbol &s = syms[i];
        const char *name = nullptr;
        uintptr_t start = 0;
        int type = 0;
        ASSERT_EQ(sym_lookup_address(bias + s.value + s.size / 2, &name, &start, &type), 0) << s.name;
        EXPECT_EQ(start, bias + s.value) << s.name;
        const auto &alias = names_at[s.value];
        EXPECT_NE(std::find(alias.begin(), alias.end(), std::string(name)), alias.end()) << s.name << " vs " << name;
        EXPECT_EQ(type, MODULE_KERNEL);
        checked++;
    }
    EXPECT_GT(checked, 50);
    // addr2line -f names the same functions.
    char words[256];
    const void *probes[] = {(void *)&profile_test_anchor, (void *)&sym_lookup_address, (void *)&stack_walk_next};
    for (const void *p : probes) {
        snprintf(words, sizeof words, "0x%lx", (unsigned long)((uintptr_t)p + 3 - bias));
        std::string out = run("addr2line -f -e '" + exe + "' " + words);
        std::string first = out.substr(0, out.find('\n'));
        const char *name = nullptr;
        uintptr_t start = 0;
        int type = 0;
        ASSERT_EQ(sym_lookup_address((uintptr_t)p + 3, &name, &start, &type), 0);
        EXPECT_EQ(first, name);
        EXPECT_EQ(start, (uintptr_t)p);
    }
}

TEST(ProfileSymbols, LookupsInTclAndLibcAgreeWithNm)
{
    struct {
        const void *address;
        const char *name;
    } cases[] = {{(const void *)&Tcl_Eval, "Tcl_Eval"}, {(const void *)&Tcl_CreateInterp, "Tcl_CreateInterp"},
                 {(const void *)&qsort, "qsort"}, {(const void *)&fopen, "fopen"}};
    for (auto &c : cases) {
        uintptr_t base = 0;
        std::string file = maps_file_of((uintptr_t)c.address, &base);
        ASSERT_FALSE(file.empty()) << c.name;
        std::vector<nm_symbol> syms = nm_functions("-D", file);
        std::vector<std::string> at;
        uintptr_t size = 0;
        for (auto &s : syms)
            if (base + s.value == (uintptr_t)c.address) {
                at.push_back(s.name);
                size = s.size;
            }
        ASSERT_FALSE(at.empty()) << c.name << " not listed by nm -D " << file;
        const char *name = nullptr;
        uintptr_t start = 0;
        int type = 0;
        ASSERT_EQ(sym_lookup_address((uintptr_t)c.address + size / 2, &name, &start, &type), 0) << c.name;
        EXPECT_EQ(start, (uintptr_t)c.address) << c.name;
        EXPECT_NE(std::find(at.begin(), at.end(), std::string(name)), at.end()) << c.name << ": " << name;
        EXPECT_EQ(type, MODULE_SYSTEM) << file;
    }
}

TEST(ProfileSymbols, ModuleTypesAndLateModules)
{
    void *user = dlopen(USER_MODULE, RTLD_NOW);
    ASSERT_NE(user, nullptr) << dlerror();
    sym_reset_for_test();
    uintptr_t f = (uintptr_t)dlsym(user, "profile_user_function");
    uintptr_t base = 0;
    EXPECT_NE(maps_file_of(f, &base).find("profile_user_module/"), std::string::npos);
    EXPECT_EQ(sym_module_type((uintptr_t)(void *)&profile_test_anchor), MODULE_KERNEL);
    EXPECT_EQ(sym_module_type((uintptr_t)(void *)&qsort), MODULE_SYSTEM);
    EXPECT_EQ(sym_module_type(f), MODULE_USER);
    EXPECT_EQ(sym_module_type(0x1000), MODULE_NONE);
    const char *name = nullptr;
    uintptr_t start = 0;
    int type = 0;
    EXPECT_EQ(sym_lookup_address(f + 1, &name, &start, &type), 0);
    EXPECT_STREQ(name, "profile_user_function");
    EXPECT_EQ(type, MODULE_USER);
    // A module loaded after the list was made is in no listed module.
    void *late = dlopen(LATE_MODULE, RTLD_NOW);
    ASSERT_NE(late, nullptr) << dlerror();
    uintptr_t g = (uintptr_t)dlsym(late, "profile_user_function");
    EXPECT_EQ(sym_module_type(g), MODULE_NONE);
    EXPECT_EQ(sym_lookup_address(g, &name, &start, &type), -1);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(start, 0u);
    EXPECT_FALSE(stack_walk_is_code_address_of(g));
    sym_reset_for_test();
}

TEST(ProfileSymbols, CodeTestsAcceptExecutableRangesOnly)
{
    static int data_word;
    sym_initialize();
    EXPECT_TRUE(stack_walk_is_code_address_of((uintptr_t)(void *)&profile_test_anchor));
    EXPECT_TRUE(stack_walk_is_code_address_of((uintptr_t)(void *)&qsort));   // high in a 64-bit kernel's i386 process
    EXPECT_FALSE(stack_walk_is_code_address_of((uintptr_t)&data_word));
    EXPECT_FALSE(stack_walk_is_code_address_of(0xFFFF));
    EXPECT_FALSE(stack_walk_is_code_address_of(0));
    int local = 0;
    EXPECT_FALSE(stack_walk_is_code_address_of((uintptr_t)&local));
    void *area = plat_exec_alloc(4096);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(stack_walk_is_code_address_of((uintptr_t)area + 100));
    plat_exec_free(area, 4096);
    EXPECT_FALSE(stack_walk_is_code_address_of((uintptr_t)area + 100));
    // A design unit's code (where a kernel helper it calls returns to)
    // counts once the unit table is built; the code test never builds it,
    // for it runs while the main thread is stopped.
    // (A mapping of its own, outside every module, as the pool arena is.)
    void *page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    uint8_t *unit_code = static_cast<uint8_t *>(page) + 64;
    static du_code_range range;
    range = {unit_code, 64, nullptr};
    static du_rec unit;
    unit.code_ranges = &range;
    du_list_clear();
    du_list_add(&unit);
    EXPECT_FALSE(stack_walk_is_code_address_of((uintptr_t)(unit_code + 8)));
    du_code_ranges_build();
    EXPECT_TRUE(stack_walk_is_code_address_of((uintptr_t)(unit_code + 8)));
    EXPECT_FALSE(stack_walk_is_code_address_of((uintptr_t)(unit_code + 64)));
    du_list_clear();
    du_code_ranges_build();
    EXPECT_FALSE(stack_walk_is_code_address_of((uintptr_t)(unit_code + 8)));
    munmap(page, 4096);
}

// ---- The walker ----

std::atomic<int> walk_ready{0}, walk_done{0};
void *trace[64];
int trace_count;

__attribute__((noinline)) void spin_here()
{
    trace_count = backtrace(trace, 64);
    walk_ready.store(1);
    while (!walk_done.load())
        asm volatile("" ::: "memory");
}

__attribute__((noinline)) int descend(int depth)
{
    if (depth == 0)
        spin_here();
    else
        descend(depth - 1);
    asm volatile("" ::: "memory");   // no tail call
    return depth;
}

TEST(ProfileWalker, AStoppedThreadWalksLikeBacktrace)
{
    sym_initialize();
    for (int depth : {0, 3, 12}) {
        walk_ready = 0;
        walk_done = 0;
        std::thread target([depth] {
            sampler_target_make();
            descend(depth);
        });
        while (!walk_ready.load())
            usleep(1000);
        sampled_context ctx;
        ASSERT_EQ(sampler_target_stop(&ctx), 0);
        std::vector<uint32_t> pcs;
        if (stack_walk_begin(&ctx)) {
            pcs.push_back(stack_walk_record()->pc);
            while (pcs.size() < 40) {
                stack_walk_rec *w = stack_walk_next();
                if (!w)
                    break;
                pcs.push_back(w->pc);
            }
        }
        EXPECT_EQ(sampler_target_resume(), 0);
        walk_done = 1;
        target.join();
        // The stopped pc lies in spin_here, like the trace's first entry;
        // from there the return addresses agree: depth + 1 of descend, then
        // the thread's entry as far as both go.
        ASSERT_GE(pcs.size(), (size_t)depth + 3) << depth;
        const char *name = nullptr;
        uintptr_t start = 0;
        int type = 0;
        ASSERT_EQ(sym_lookup_address(pcs[0], &name, &start, &type), 0);
        EXPECT_EQ(start, (uintptr_t)(void *)&spin_here);
        // (A wrapped backtrace, as in the sanitizer build, adds its own
        // frame first.)
        int k = 1;
        while (k < 3 && k < trace_count && (uint32_t)(uintptr_t)trace[k] != pcs[1])
            k++;
        for (int i = 1; i <= depth + 2; i++)
            EXPECT_EQ(pcs[i], (uint32_t)(uintptr_t)trace[k + i - 1]) << "depth " << depth << ", frame " << i;
    }
    sampler_target_make();   // the test's main thread again
}

uint32_t fake_stack[64];
int all_code(uintptr_t a) { return a >= 0x10000; }

// The walk's pcs from a hand-built context.
std::vector<uint32_t> walk(const uint8_t *code, uint32_t esp, uint32_t ebp)
{
    stack_walk_set_seams(all_code, nullptr);
    sampled_context ctx = {(uint32_t)(uintptr_t)code, ebp, esp};
    std::vector<uint32_t> pcs;
    if (stack_walk_begin(&ctx)) {
        pcs.push_back(stack_walk_record()->pc);
        while (stack_walk_rec *w = stack_walk_next())
            pcs.push_back(w->pc);
    }
    stack_walk_set_seams(nullptr, nullptr);
    return pcs;
}

TEST(ProfileWalker, FunctionsStoppedBeforeTheirFrameIsMadeWalkToTheirCaller)
{
    // The caller's frame at fake_stack[20] holds its return 0x30002; the
    // frame above it returns to 0x30003 from a frame 0, too far to step to
    // (the walk ends there); the stopped function's return is 0x30001.
    uint32_t caller = (uint32_t)(uintptr_t)&fake_stack[20];
    fake_stack[20] = (uint32_t)(uintptr_t)&fake_stack[40];
    fake_stack[21] = 0x30002;
    fake_stack[40] = 0;
    fake_stack[41] = 0x30003;
    static const uint8_t push_ebp[] = {0x55, 0x89, 0xE5};
    static const uint8_t mov_gcc[] = {0x89, 0xE5, 0x90};
    static const uint8_t mov_intel[] = {0x8B, 0xEC, 0x90};
    static const uint8_t body[] = {0x90, 0x90, 0x90};
    // On the push: [esp] is the return address, EBP still the caller's.
    fake_stack[10] = 0x30001;
    uint32_t esp = (uint32_t)(uintptr_t)&fake_stack[10];
    EXPECT_EQ(walk(push_ebp, esp, caller), (std::vector<uint32_t>{(uint32_t)(uintptr_t)push_ebp, 0x30001, 0x30002}));
    // On the copy of ESP: [esp] is the caller's frame, then the return.
    fake_stack[9] = caller;
    esp = (uint32_t)(uintptr_t)&fake_stack[9];
    for (const uint8_t *code : {mov_gcc, mov_intel})
        EXPECT_EQ(walk(code, esp, caller), (std::vector<uint32_t>{(uint32_t)(uintptr_t)code, 0x30001, 0x30002}));
    // Inside the body, EBP is the function's own frame.
    EXPECT_EQ(walk(body, esp, esp), (std::vector<uint32_t>{(uint32_t)(uintptr_t)body, 0x30001, 0x30002}));
}

TEST(ProfileWalker, AStepOfMoreThan65536BytesEndsTheWalk)
{
    static uint32_t big[40000];
    static const uint8_t body[] = {0x90, 0x90, 0x90};
    struct {
        uint32_t distance;   // bytes from the first frame to the second
        size_t pcs;          // the second frame's own step (to frame 0) fails
    } cases[] = {{65536, 2}, {65540, 1}};
    for (auto &c : cases) {
        uint32_t first = (uint32_t)(uintptr_t)&big[0];
        uint32_t second = first + c.distance;
        big[0] = second;
        big[1] = 0x30001;
        big[c.distance / 4] = 0;
        big[c.distance / 4 + 1] = 0x30002;
        EXPECT_EQ(walk(body, first, first).size(), c.pcs) << c.distance;
    }
    // A frame that cannot be read ends the walk instead of faulting.
    EXPECT_EQ(walk(body, 0x10, 0x10).size(), 1u);
    static uint32_t bad[2] = {0xFFFFF000u, 0x30001};
    EXPECT_EQ(walk(body, (uint32_t)(uintptr_t)bad, (uint32_t)(uintptr_t)bad).size(), 1u);
}

TEST(ProfileSymbols, DumpaddrNamesAnAddressOrSaysItIsNotFound)
{
    profiler_bind(nullptr);
    fflush(stderr);
    int saved = dup(2);
    FILE *err = tmpfile();
    dup2(fileno(err), 2);
    char text[64];
    snprintf(text, sizeof text, "dumpaddr %lx", (unsigned long)(uintptr_t)(void *)&profile_test_anchor + 2);
    kernel_debug_command(text);
    kernel_debug_command("dumpaddr 0");
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    rewind(err);
    std::string out;
    char line[256];
    while (fgets(line, sizeof line, err))
        out += line;
    fclose(err);
    char expect[200];
    snprintf(expect, sizeof expect, "0x%lx:'profile_test_anchor' @0x%lx\naddress 0 not found\n",
             (unsigned long)(uintptr_t)(void *)&profile_test_anchor + 2, (unsigned long)(uintptr_t)(void *)&profile_test_anchor);
    EXPECT_EQ(out, expect);
}

}  // namespace

namespace {

TEST(ProfileWalker, TheReturnAddressScanFindsTheFirstCodeWord)
{
    stack_walk_rec w{};
    w.read_memory = safe_memory_read;
    w.is_code = [](uintptr_t a) { return (int)(a >= 0x30000 && a < 0x40000); };
    static uint32_t words[80];
    for (uint32_t &v : words)
        v = 0x1234;
    words[10] = 0x30010;
    words[70] = 0x30020;   // beyond the 256 bytes read
    EXPECT_EQ(stack_walk_scan_return(&w, (uint32_t)(uintptr_t)words), (uint32_t)(uintptr_t)&words[10]);
    words[10] = 0x1234;
    EXPECT_EQ(stack_walk_scan_return(&w, (uint32_t)(uintptr_t)words), 0u);
    // Near the end of a readable area the scan reads to its page's end.
    uint8_t *page = static_cast<uint8_t *>(plat_exec_alloc(4096));
    ASSERT_NE(page, nullptr);
    uint32_t *tail = reinterpret_cast<uint32_t *>(page + 4096 - 64);
    tail[3] = 0x30030;
    EXPECT_EQ(stack_walk_scan_return(&w, (uint32_t)(uintptr_t)tail), (uint32_t)(uintptr_t)&tail[3]);
    plat_exec_free(page, 4096);
}

}  // namespace
