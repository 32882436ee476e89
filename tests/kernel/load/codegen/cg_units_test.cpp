// The code generator over whole units: statement padding, chunk ends,
// switch tables, code patches, the decoder against objdump, and the
// translator's refusals of faulty files.
#include "cg_fixture.h"

#include "kernel/load/codegen/cg_private.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/srcmap/srcmap.h"

#include <csetjmp>
#include <csignal>
#include <malloc.h>
#include <sys/time.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <set>

using namespace cgtest;

extern "C" void test_stop_routine();
extern "C" uint32_t test_chain_enter(void *code, void *static_link, void *frame, void *plain_action);
extern "C" void test_chain_return();
static int stops_seen;
static void (*at_test_stop)();
extern "C" void test_stop_handler()
{
    stops_seen++;
    code_patches_undo();
    if (at_test_stop)
        at_test_stop();
}

namespace {

struct CgUnitTest : ::testing::Test {
    void TearDown() override { release_units(); }
    void SetUp() override
    {
        reports.clear();
        du_list_clear();
        cg_config = cg_settings{};
    }
};

std::string wrap_unit()
{
    return ".kind A\nL3:\n  SIM_ENTRY\n  LINE #1\n  STORE4 m4[edi+0], #1\n  LINE #2\n"
           "  STORE4 m4[edi+4], #1\n  LINE #3\n  RETURN\n";
}

uint32_t run(const Translated &t, int32_t *frame)
{
    static int32_t link[16];
    return cg_call_process_code_small(link, frame, t.unit->entry);
}

TEST_F(CgUnitTest, StatementsWithoutCodeBetweenThemStillLeaveFiveBytes)
{
    Translated t = translate(
        ".kind A\nSTATIC_DATA L10\nL3:\n  SIM_ENTRY\n  LINE #1\n  LINE #2\nL10:\n  LINE #3\n"
        "  STORE4 m4[edi+0], #1\n  LINE #4\n  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    ASSERT_EQ(t.unit->line_count, 5u);
    auto at = [&](int i) { return static_cast<uint8_t *>(t.unit->lines[i].address); };
    EXPECT_EQ(at(1) - at(0), 5);
    EXPECT_EQ(at(2) - at(1), 5);
    // The label that stood at the cursor moved with the padded statement.
    uint32_t l10;
    memcpy(&l10, t.unit->const_area, 4);
    EXPECT_EQ(l10, (uint32_t)(uintptr_t)at(2));
    EXPECT_EQ(at(3) - at(2), 6);    // MOV DWORD PTR [EDI],1 takes 6 bytes: no padding
}

// A label never lies inside the 5 bytes a stop patch writes at a statement
// start (code reaching it would run the middle of the CALL), unless it is
// the start itself.
TEST_F(CgUnitTest, LabelsStayOutOfTheStatementStartsPatchBytes)
{
    struct Row { const char *first; int32_t label_at; } rows[] = {
        {"  STORE1 m1[edi+0], #1\n", 5},     // 3 bytes of code, then the label
        {"", 0},                              // the label at the start
        {"  STORE4 m4[edi+0], #1\n", 6},     // 6 bytes: nothing to move
    };
    for (const Row &r : rows) {
        Translated t = translate(std::string(".kind A\nSTATIC_DATA L10\nL3:\n  SIM_ENTRY\n  LINE #1\n") + r.first +
                                 "L10:\n  STORE4 m4[edi+4], #2\n  LINE #2\n  RETURN\n");
        ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
        uint32_t l10;
        memcpy(&l10, t.unit->const_area, 4);
        EXPECT_EQ((int32_t)(l10 - (uint32_t)(uintptr_t)t.unit->lines[0].address), r.label_at) << r.first;
        int32_t f[2] = {};
        run(t, f);
        EXPECT_EQ(f[1], 2) << r.first;
    }
}

TEST_F(CgUnitTest, CoverageCountsEachStatementExecution)
{
    cg_config.coverage = 1;
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n  STORE4 m4[edi+0], #0\nL10:\n  LINE #7\n"
        "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n  LINE #8\n"
        "  BLT m4[edi+0], #25, L10\n  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    int32_t f[4] = {};
    run(t, f);
    EXPECT_EQ(t.unit->lines[0].line, 7u);
    EXPECT_EQ(t.unit->lines[0].count, 25u);
    EXPECT_EQ(t.unit->lines[1].count, 25u);
}

// Chunks handed out from the top of one area down: a unit that spills
// into its next chunk continues below its first.
uint8_t *descending_area;
int descending_given;
void *descending_chunk(size_t size)
{
    EXPECT_LE(size, (size_t)CG_CHUNK_SIZE);
    EXPECT_LT(descending_given, 4);
    return descending_area + (3 - descending_given++) * (size_t)CG_CHUNK_SIZE;
}

TEST_F(CgUnitTest, CountsLandOnTheirLinesWhenTheNextChunkLiesBelow)
{
    descending_area = static_cast<uint8_t *>(plat_exec_alloc(4 * (size_t)CG_CHUNK_SIZE));
    ASSERT_NE(descending_area, nullptr);
    descending_given = 0;
    codegen_reset();   // the unit starts in a chunk of its own
    cg_config.coverage = 1;
    // Three turns of a loop over lines 1 to 3, long enough for line 2 to
    // cross into the second chunk; line 4 once.
    std::string src = ".kind A\nL3:\n  SIM_ENTRY\n  STORE4 m4[edi+4], #0\nL10:\n  LINE #1\n";
    for (int i = 0; i < 50000; i++)
        src += "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n";
    src += "  LINE #2\n";
    for (int i = 0; i < 50000; i++)
        src += "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n";
    src += "  LINE #3\n  ADD t1, m4[edi+4], #1\n  STORE4 m4[edi+4], t1/l\n  BLT m4[edi+4], #3, L10\n"
           "  LINE #4\n  RETURN\n";
    psm_unit pu;
    std::string err;
    ASSERT_EQ(psm_assemble(src, &pu, &err), 0) << err;
    std::vector<uint8_t> bytes = psm_encode(pu);
    code_file cf{};
    ASSERT_EQ(code_file_decode(bytes.data(), (uint32_t)bytes.size(), &cf), CF_OK);
    du_rec *unit = new du_rec{};
    unit->kind = 'A';
    unit->label = "work.t(a)";
    store().units.push_back(unit);
    store().files.push_back(cf);
    cg_memory.chunk_alloc = descending_chunk;
    cg_memory.du_alloc = du_block;
    ASSERT_EQ(cg_load_unit(&cf, unit), 0) << (reports.empty() ? "" : reports[0]);
    Translated t;
    t.unit = unit;
    t.status = 0;
    ASSERT_GE(descending_given, 2);
    // Line 3 lies in the second chunk, below the first: its item sorts
    // first.
    ASSERT_EQ(unit->lines[0].line, 3u);
    int32_t f[4] = {};
    run(t, f);
    EXPECT_EQ(f[0], 3 * 100000);
    uint32_t count_of[5] = {};
    for (uint32_t i = 0; i < unit->line_count; i++)
        count_of[unit->lines[i].line] += unit->lines[i].count;
    // The index by file and line holds every statement, the end marker
    // left out wherever it sorted.
    for (uint32_t line = 1; line <= 4; line++)
        EXPECT_NE(du_line_lookup(unit, 0, line), nullptr) << line;
    EXPECT_EQ(count_of[1], 3u);
    EXPECT_EQ(count_of[2], 3u);
    EXPECT_EQ(count_of[3], 3u);
    EXPECT_EQ(count_of[4], 1u);
}

TEST_F(CgUnitTest, UnitCrossingAChunkEndRunsAndListsBothPieces)
{
    std::string src = ".kind A\nL3:\n  SIM_ENTRY\n";
    for (int i = 0; i < 90000; i++)
        src += "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n";
    src += "  RETURN\n";
    Translated t = translate(src);
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    int pieces = 0;
    for (du_code_range *r = t.unit->code_ranges; r; r = r->next) {
        pieces++;
        EXPECT_EQ(du_of_code_address(r->start), t.unit);
        EXPECT_EQ(du_of_code_address(r->start + r->length - 1), t.unit);
        EXPECT_EQ(du_of_code_address(r->start + r->length), nullptr);
        if (r->next) {
            EXPECT_EQ(r->start[r->length - 5], 0xE9);   // the old piece ends with a jump to the next
            EXPECT_EQ(branch_target(r->start + r->length - 5), r->next->start);
            EXPECT_EQ(memcmp(r->next->start, "\x90\x90\x90\x90\x90", 5), 0);
        }
    }
    EXPECT_GE(pieces, 2);
    int32_t f[4] = {};
    run(t, f);
    EXPECT_EQ(f[0], 90000);
}

TEST_F(CgUnitTest, ConstantAreaLabelAddressesResolveBackwardAndForward)
{
    // A table of label addresses between the labels it names: one placed
    // before the table, one after, one in the code.
    Translated t = translate(
        ".kind A\nSTATIC_LABEL L10\n.word 7\nSTATIC_LABEL L11\nSTATIC_DATA L10\nSTATIC_DATA L12\n"
        "STATIC_DATA L3\nSTATIC_LABEL L12\n.word 9\nL3:\n  SIM_ENTRY\n  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    uint32_t w[3];
    memcpy(w, t.unit->const_area + 4, sizeof w);
    EXPECT_EQ(w[0], (uint32_t)(uintptr_t)t.unit->const_area);
    EXPECT_EQ(w[1], (uint32_t)(uintptr_t)(t.unit->const_area + 16));
    EXPECT_EQ(w[2], (uint32_t)(uintptr_t)t.unit->entry);
}

std::string switch_unit(int cases, int target_case)
{
    std::string src = ".kind A\nL3:\n  SIM_ENTRY\n  SWITCH m4[edi+0], #" + std::to_string(cases) + "\n";
    for (int i = 0; i < cases; i++)
        src += i == target_case ? "  JUMP L21\n" : "  JUMP L20\n";
    src += "L20:\n  STORE4 m4[edi+4], #1\n  RETURN\nL21:\n  STORE4 m4[edi+4], #2\n  RETURN\n";
    return src;
}

TEST_F(CgUnitTest, SwitchNearAChunkEndMovesWhole)
{
    // Leave just over the 8192 bytes that let a unit start in the chunk.
    translate(".kind A\nL3:\n  SIM_ENTRY\n  RETURN\n");
    cg_emit.cursor = cg_emit.chunk_end - 9000;
    Translated t = translate(switch_unit(1000, 999));
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    du_code_range *first = t.unit->code_ranges;
    ASSERT_NE(first->next, nullptr);
    EXPECT_LT(first->length, 100u);            // the dispatch code and the table went to the new chunk
    for (int c : {0, 500, 999}) {
        int32_t f[4] = {c};
        run(t, f);
        EXPECT_EQ(f[1], c == 999 ? 2 : 1) << c;
    }
}

TEST_F(CgUnitTest, SwitchTableLargerThanAChunkGetsAChunkBigEnough)
{
    const int cases = 120000;   // 600000 bytes of table
    Translated t = translate(switch_unit(cases, cases - 1));
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    int32_t f[4] = {cases - 1};
    run(t, f);
    EXPECT_EQ(f[1], 2);
    f[0] = 7;
    run(t, f);
    EXPECT_EQ(f[1], 1);
}

TEST_F(CgUnitTest, PatchesUndoByteExactAndAStoppedStatementRunsOnce)
{
    cg_runtime_routines saved = cg_routines;
    cg_routines.suspend_with_status_2 = test_stop_routine;
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n  LINE #1\n  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n"
        "  LINE #2\n  ADD t1, m4[edi+4], #1\n  STORE4 m4[edi+4], t1/l\n  LINE #3\n  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    uint8_t *stmt = static_cast<uint8_t *>(t.unit->lines[1].address);
    uint8_t before[5];
    memcpy(before, stmt, 5);
    ASSERT_NE(code_patch_apply(stmt), nullptr);
    EXPECT_EQ(code_patch_count(), 1);
    EXPECT_EQ(stmt[0], 0xE8);
    EXPECT_EQ(branch_target(stmt), reinterpret_cast<uint8_t *>(&test_stop_routine));
    stops_seen = 0;
    int32_t f[4] = {};
    run(t, f);
    EXPECT_EQ(stops_seen, 1);
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(f[1], 1);   // the patched statement ran once, after the stop
    EXPECT_EQ(memcmp(stmt, before, 5), 0);
    EXPECT_EQ(code_patch_count(), 0);
    cg_routines = saved;
}

TEST_F(CgUnitTest, StopPatchesNeverCoverTheInterruptedInstruction)
{
    Translated t = translate(wrap_unit());
    ASSERT_EQ(t.status, 0);
    uint8_t *stmt = static_cast<uint8_t *>(t.unit->lines[0].address);
    cg_interrupted_ip = stmt + 2;
    stop_at_next_statement();
    EXPECT_EQ(code_patch_count(), 2);   // the second and third statements only
    EXPECT_NE(stmt[0], 0xE8);
    cg_interrupted_ip = nullptr;
    code_patches_undo();
}

// The break signal's handler plants a stop; raised from inside a change
// of the patch list (a plant, a removal, the undo), it must leave the list
// and the code agreeing: one record per planted call, each holding the
// code's own bytes, and nothing planted that the list does not hold.
static uint8_t *break_target;
static int      break_raises;
static void break_plant(int)
{
    code_patch_signal_enter();
    code_patch_stop(break_target);
    code_patch_signal_leave();
}
static void raise_break_once()
{
    if (break_raises++ == 0)
        raise(SIGINT);
}

TEST_F(CgUnitTest, ABreakSignalInsideAChangeOfThePatchListLeavesListAndCodeAgreeing)
{
    Translated t = translate(wrap_unit());
    ASSERT_EQ(t.status, 0);
    uint8_t *stmt[3];
    uint8_t before[3][5];
    for (int i = 0; i < 3; i++) {
        stmt[i] = static_cast<uint8_t *>(t.unit->lines[i].address);
        memcpy(before[i], stmt[i], 5);
    }
    const void *breakpoint = reinterpret_cast<const void *>(cg_routines.suspend_with_status_2);
    const void *stop = reinterpret_cast<const void *>(cg_routines.suspend_with_status_5);
    // planted: the statements with a breakpoint before the change; then the
    // change, the statement the signal plants at, and what each statement
    // holds afterwards (b breakpoint, s stop, - its own code).
    struct Row {
        const char *name;
        const char *planted;
        void (*change)(uint8_t **stmt);
        int target;
        const char *after;
    } rows[] = {
        {"plant there", "", [](uint8_t **s) { code_patch_apply(s[0]); }, 0, "b--"},
        {"plant elsewhere", "", [](uint8_t **s) { code_patch_apply(s[0]); }, 1, "bs-"},
        {"removal", "bb", [](uint8_t **s) { code_patch_remove(s[1]); }, 2, "b-s"},
        {"undo", "bb", [](uint8_t **) { code_patches_undo(); }, 2, "--s"},
    };
    struct sigaction action = {}, old_action;
    action.sa_handler = break_plant;
    action.sa_flags = SA_NODEFER;
    sigaction(SIGINT, &action, &old_action);
    for (const Row &r : rows) {
        for (int i = 0; r.planted[i]; i++)
            code_patch_apply(stmt[i]);
        break_target = stmt[r.target];
        break_raises = 0;
        code_patch_change_seam = raise_break_once;
        r.change(stmt);
        code_patch_change_seam = nullptr;
        EXPECT_EQ(break_raises > 0, true) << r.name;
        int planted = 0;
        for (int i = 0; i < 3; i++) {
            const uint8_t *saved = code_patch_saved(stmt[i]);
            if (r.after[i] == '-') {
                EXPECT_EQ(saved, nullptr) << r.name << " " << i;
                EXPECT_EQ(memcmp(stmt[i], before[i], 5), 0) << r.name << " " << i;
                continue;
            }
            planted++;
            EXPECT_EQ(stmt[i][0], 0xE8) << r.name << " " << i;
            EXPECT_EQ(reinterpret_cast<const void *>(branch_target(stmt[i])), r.after[i] == 'b' ? breakpoint : stop)
                << r.name << " " << i;
            EXPECT_NE(saved, nullptr) << r.name << " " << i;
            EXPECT_TRUE(saved && memcmp(saved, before[i], 5) == 0) << r.name << " " << i;
        }
        EXPECT_EQ(code_patch_count(), planted) << r.name;
        // Taking each call out one by one gives back the code's own bytes.
        for (int i = 0; i < 3; i++)
            code_patch_remove(stmt[i]);
        EXPECT_EQ(code_patch_count(), 0) << r.name;
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(memcmp(stmt[i], before[i], 5), 0) << r.name << " " << i;
        code_patches_undo();
    }
    // With no change under way the handler plants at once, into a record
    // of its own: it may have stopped the main flow inside an allocation,
    // so it leaves the heap alone.
    break_target = stmt[1];
    size_t heap_in_use = mallinfo2().uordblks;
    raise(SIGINT);
    EXPECT_EQ(mallinfo2().uordblks, heap_in_use);
    EXPECT_EQ(code_patch_count(), 1);
    EXPECT_EQ(reinterpret_cast<const void *>(branch_target(stmt[1])), stop);
    code_patches_undo();
    EXPECT_EQ(memcmp(stmt[1], before[1], 5), 0);
    sigaction(SIGINT, &old_action, nullptr);
}

// A change of the patch list left by a jump (a fault inside it) with a
// break's plant waiting for it: that plant belonged to frames the jump
// took away. The undo that clears up after the jump leaves nothing
// planted, and a break after it plants at once.
static jmp_buf change_left;
static void raise_break_and_leave()
{
    raise(SIGINT);
    longjmp(change_left, 1);
}

TEST_F(CgUnitTest, AnUndoAfterAChangeLeftByAJumpDropsThePlantThatWaitedForIt)
{
    Translated t = translate(wrap_unit());
    ASSERT_EQ(t.status, 0);
    uint8_t *first = static_cast<uint8_t *>(t.unit->lines[0].address);
    uint8_t *second = static_cast<uint8_t *>(t.unit->lines[1].address);
    uint8_t own[2][5];
    memcpy(own[0], first, 5);
    memcpy(own[1], second, 5);
    struct sigaction action = {}, old_action;
    action.sa_handler = break_plant;
    action.sa_flags = SA_NODEFER;
    sigaction(SIGINT, &action, &old_action);
    code_patch_apply(first);
    break_target = second;
    code_patch_change_seam = raise_break_and_leave;
    if (!setjmp(change_left))
        code_patch_remove(first);
    code_patch_change_seam = nullptr;
    code_patches_undo();
    EXPECT_EQ(code_patch_count(), 0);
    EXPECT_EQ(code_patch_saved(second), nullptr);
    EXPECT_EQ(memcmp(first, own[0], 5), 0);
    EXPECT_EQ(memcmp(second, own[1], 5), 0);
    raise(SIGINT);
    EXPECT_EQ(code_patch_count(), 1);
    EXPECT_EQ(reinterpret_cast<const void *>(branch_target(second)),
              reinterpret_cast<const void *>(cg_routines.suspend_with_status_5));
    code_patches_undo();
    EXPECT_EQ(memcmp(second, own[1], 5), 0);
    sigaction(SIGINT, &old_action, nullptr);
}

// Instruction boundaries found by walking with insn_length, against
// objdump's; a REP prefix is one instruction for objdump, two here.
void expect_boundaries_match(const Translated &t)
{
    for (du_code_range *r = t.unit->code_ranges; r; r = r->next) {
        std::vector<Insn> ins = disassemble(r->start, r->length);
        std::set<uint32_t> ours;
        for (uint32_t off = 0; off < r->length;) {
            ours.insert(off);
            int n = insn_length(r->start + off);
            ASSERT_GT(n, 0) << "offset " << off;
            off += (uint32_t)n;
        }
        std::set<uint32_t> theirs;
        for (auto &i : ins)
            theirs.insert(i.offset);
        for (uint32_t off : ours)
            if (!theirs.count(off)) {
                EXPECT_EQ(r->start[off - 1], 0xF3) << "offset " << off;
            }
        for (uint32_t off : theirs)
            EXPECT_TRUE(ours.count(off)) << "objdump boundary " << off << " (" << t.unit->label << ")";
    }
}

// The kernel cells a wait's chain reads: the entry routine's return
// (test_chain_return), the running process (cur) whose queue link leads to
// next, whose action word is plain or other; the chain routine is
// fake_chain_next. The kernel data bound before are kept.
struct fake_process {
    void **action;
    fake_process *next;
};
struct ChainCells {
    cg_kernel_data saved_kernel;
    void *plain, *other;
    void *next_action;
    fake_process cur, next;
    fake_process *running;
};
static int chain_asked, chain_landed, chain_declined;
static void *chain_seen_running, *chain_seen_next, *chain_answer;

// Called by the wait as the kernel's chain routine is: the running process
// in EAX and the next in EDX (the first two register arguments); answers
// in EDX the address the wait jumps to.
__attribute__((regparm(3), force_align_arg_pointer)) static uint64_t fake_chain_next(void *running, void *next,
                                                                                     void *)
{
    chain_asked++;
    chain_seen_running = running;
    chain_seen_next = next;
    return (uint64_t)(uintptr_t)chain_answer << 32;
}

// The next process's code, entered by the wait's jump, and the return the
// routine answers when it runs none: either returns to the entry routine.
__attribute__((force_align_arg_pointer)) static uint32_t chain_landing()
{
    chain_landed++;
    return 55;
}
__attribute__((force_align_arg_pointer)) static uint32_t chain_decline()
{
    chain_declined++;
    return 0;
}

static void bind_chain_cells(ChainCells &c)
{
    c.saved_kernel = cg_kernel;
    c.plain = (void *)&chain_asked;
    c.other = (void *)&chain_landed;
    c.next_action = c.plain;
    c.next = {&c.next_action, nullptr};
    c.cur = {nullptr, &c.next};
    c.running = &c.cur;
    cg_kernel.native_chain_next = reinterpret_cast<void (*)()>(fake_chain_next);
    cg_kernel.chain_return = reinterpret_cast<const void *>(test_chain_return);
    cg_kernel.running_process = reinterpret_cast<void **>(&c.running);
}

TEST_F(CgUnitTest, DecoderLengthsMatchObjdumpOverGeneratedCode)
{
    cg_config.coverage = 1;
    // With the chain routine bound, so that the wait's tail is read too.
    ChainCells chain;
    bind_chain_cells(chain);
    const char *const units[] = {
        ".kind A\nSTATIC_DATA L50\nL3:\n  SIM_ENTRY\n  LINE #1\n"
        "  STORE4 m4[edi+0], #100000\n  STORE1 m1[edi+1], #3\n  STORE4 m4[fp-200], m4[edi+0]\n"
        "  ADD t1, m4[edi+0], #1000\n  SUB t2, t1/l, m4[esi+300]\n  STORE4 m4[edi+4], t2/l\n"
        "  LOADINDX_1 t3, m4[edi+0], #1\n  LOADINDX_4 t4, m4[edi+0], t3/l\n  STORE4 m4[edi+8], t4/l\n"
        "  INT_SHIFT_RIGHT t5, m4[edi+0], m4[edi+4]\n  DIV_POWER_2 t6, t5/l, #1\n  DIV_POWER_2 t7, t6/l, #4\n"
        "  STORE4 m4[edi+12], t7/l\n  LT t8, m8[edi+16], m8[edi+24]\n  STORE4 m4[edi+32], t8/l\n"
        "  ABS t9/w, m8[edi+16]\n  STORE8 m8[edi+40], t9/lw\n"
        "  VHDL_PARAM #1\n  VHDL_CALL L50, t10\n  VHDL_PARAM t10/l\n  VHDL_CALL m4[const+0], t11\n"
        "  STORE4 m4[edi+48], t11/l\n  BOUNDS_CHECK m4[edi+0], #0, #10\n"
        "  TRINARY t12, m4[edi+0], #4, m4[edi+4]\n  STORE4 m4[edi+52], t12/l\n"
        "  SWITCH m4[edi+0], #2\n  JUMP L20\n  JUMP L21\nL20:\n  LINE #2\n  WAIT L21\n"
        "L21:\n  SIM_REENTRY\n  CARG2ARCHPTR\n  SAVE_AND_WAIT\n  VL_RETURN\n  RETURN\n"
        "L50:\n  ENTER_FUNC _, #2, #24\n  MAKE_DOUBLE t1/w, m4[fp+0], #7\n  RETURN_VALUE t1/lw\n"
        "  EXIT_FUNC #1\n",
    };
    for (const char *src : units) {
        Translated t = translate(src);
        ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
        expect_boundaries_match(t);
    }
    cg_kernel = chain.saved_kernel;
}

// A VHDL unit's wait, once its frame is left, asks the chain routine for
// the next process only when its return goes to the entry routine's return
// address and the running process's queue link leads to a record whose
// action word is the one in the entry routine's register set; it jumps to
// the address the routine answers in EDX, with the return still the entry
// routine's. Otherwise it returns its 0. A Verilog unit's wait just
// returns.
TEST_F(CgUnitTest, AWaitJumpsToTheNextProcessOnlyWhereTheEntryRoutineWouldRunIt)
{
    ChainCells c;
    bind_chain_cells(c);
    const char *body = "L3:\n  SIM_ENTRY\n  LINE #1\n  STORE4 m4[edi+0], #7\n  WAIT\nL21:\n  SIM_REENTRY\n"
                       "  LINE #2\n  RETURN\n";
    struct Row {
        const char *what;
        char kind;
        bool by_entry_routine;   // else by the small entry
        bool next_plain;
        void *answer;
        int asked;
        uint32_t result;         // 55 from the landing, 0 from the wait or the decline
    } rows[] = {
        {"the next one runs", 'A', true, true, (void *)chain_landing, 1, 55},
        {"the routine declines", 'A', true, true, (void *)chain_decline, 1, 0},
        {"the next one is not plain", 'A', true, false, (void *)chain_landing, 0, 0},
        {"entered by another routine", 'A', false, true, (void *)chain_landing, 0, 0},
        {"a Verilog unit", 'v', true, true, (void *)chain_landing, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Translated t = translate(std::string(".kind ") + r.kind + "\n" + body);
        ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
        expect_boundaries_match(t);
        chain_asked = chain_landed = chain_declined = 0;
        chain_seen_running = chain_seen_next = nullptr;
        chain_answer = r.answer;
        c.next_action = r.next_plain ? c.plain : c.other;
        static int32_t link[16];
        int32_t frame[8] = {};
        uint32_t result = r.by_entry_routine ? test_chain_enter(t.unit->entry, link, frame, c.plain)
                                             : cg_call_process_code_small(link, frame, t.unit->entry);
        EXPECT_EQ(result, r.result);
        EXPECT_EQ(frame[0], 7);
        EXPECT_EQ(chain_asked, r.asked);
        EXPECT_EQ(chain_landed, r.asked && r.answer == (void *)chain_landing);
        EXPECT_EQ(chain_declined, r.asked && r.answer == (void *)chain_decline);
        if (r.asked) {
            EXPECT_EQ(chain_seen_running, &c.cur);
            EXPECT_EQ(chain_seen_next, &c.next);
        }
    }
    cg_kernel = c.saved_kernel;
}

// A wait notes its resume label inline while no Verilog thread runs and no
// single step is asked for; otherwise the bound routine is called as
// before. The inline form stands for the bound routine only: with another
// routine bound the call stays. The decoder reads the inline form's
// instructions as objdump does (single stepping walks them).
static int notes_called = 0;
static void *note_label = nullptr;
static void record_note(void *label)
{
    notes_called++;
    note_label = label;
}
static void other_note(void *) { notes_called += 100; }

// The kernel cells a wait's note reads, bound to record_note: the running
// Verilog thread (none), the running process (its state, entry word at
// offset 8) and the single-step flag (off). The routines and kernel data
// bound before are kept for unbind_note_cells.
struct NoteCells {
    cg_runtime_routines saved_routines;
    cg_kernel_data saved_kernel;
    void *thread;
    void *state[4];
    void *running;
    int32_t step;
};

static void bind_note_cells(NoteCells &c)
{
    c.saved_routines = cg_routines;
    c.saved_kernel = cg_kernel;
    c.thread = nullptr;
    memset(c.state, 0, sizeof c.state);
    c.running = c.state;
    c.step = 0;
    cg_routines.set_current_statement = record_note;
    cg_kernel.statement_note = record_note;
    cg_kernel.statement_thread = &c.thread;
    cg_kernel.statement_process = &c.running;
    cg_kernel.statement_entry_offset = 8;
    cg_kernel.single_step = &c.step;
}

static void unbind_note_cells(const NoteCells &c)
{
    cg_routines = c.saved_routines;
    cg_kernel = c.saved_kernel;
}

TEST_F(CgUnitTest, WaitNotesItsLabelInlineUnlessAThreadOrAStepAsksForTheRoutine)
{
    NoteCells cells;
    bind_note_cells(cells);
    void *&thread = cells.thread;
    void **state = cells.state;
    int32_t &step = cells.step;
    const char *src = ".kind A\nL3:\n  SIM_ENTRY\n  LINE #1\n  WAIT L21\nL21:\n  SIM_REENTRY\n  LINE #2\n  RETURN\n";
    Translated t = translate(src);
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    expect_boundaries_match(t);
    // The label's address, as the routine receives it while stepping.
    step = 1;
    int32_t first[8] = {};
    run(t, first);
    void *label = note_label;
    ASSERT_NE(label, nullptr);
    EXPECT_GE((uint8_t *)label, (uint8_t *)t.unit->entry);
    struct Row {
        const char *what;
        void *thread;
        int32_t step;
        int calls;
        void *entry;
    } rows[] = {
        {"a process, no step", nullptr, 0, 0, label},
        {"single stepping", nullptr, 1, 1, label},
        {"a step service request", nullptr, 2, 0, label},
        {"a Verilog thread", state, 0, 1, nullptr},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        thread = r.thread;
        step = r.step;
        state[2] = nullptr;
        notes_called = 0;
        note_label = nullptr;
        int32_t frame[8] = {};
        EXPECT_EQ(run(t, frame), 0u);
        EXPECT_EQ(notes_called, r.calls);
        EXPECT_EQ(state[2], r.entry);
        if (r.calls) {
            EXPECT_EQ(note_label, label);
        }
    }
    cg_routines.set_current_statement = other_note;
    Translated t2 = translate(src);
    ASSERT_EQ(t2.status, 0);
    thread = nullptr;
    step = 0;
    notes_called = 0;
    int32_t frame[8] = {};
    run(t2, frame);
    EXPECT_EQ(notes_called, 100);
    unbind_note_cells(cells);
}

// A process's loop: the wait before the re-entry that jumps back writes
// its note inline and the routine's call after that jump, so that the
// path of a plain wait runs only the store, the test of the step flag and
// the return, next to the re-entry's code. A VHDL unit leaves the thread's
// test out; a Verilog unit keeps it.
TEST_F(CgUnitTest, AWaitBeforeTheLoopsJumpBackCallsItsNoteAfterThatJump)
{
    NoteCells cells;
    bind_note_cells(cells);
    void *&thread = cells.thread;
    void **state = cells.state;
    void *&running = cells.running;
    int32_t &step = cells.step;
    const char *body = "L3:\n  SIM_ENTRY\nL20:\n  LINE #1\n  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n"
                       "  WAIT L21\nL21:\n  SIM_REENTRY\n  JUMP L20\n  RETURN\n";
    char note[16], single[16], count[16];
    snprintf(note, sizeof note, "0x%x", (unsigned)(uintptr_t)&running);
    snprintf(single, sizeof single, "0x%x", (unsigned)(uintptr_t)&step);
    snprintf(count, sizeof count, "0x%x", (unsigned)(uintptr_t)&break_poll_count);
    for (char kind : {'A', 'v'}) {
        SCOPED_TRACE(kind);
        Translated t = translate(std::string(".kind ") + kind + "\n" + body);
        ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
        const uint8_t *code = static_cast<uint8_t *>(t.unit->entry);
        std::vector<Insn> insns = disassemble(code, t.unit->code_ranges->length -
                                                        (size_t)(code - t.unit->code_ranges->start));
        std::vector<std::string> got = texts(insns);
        std::vector<std::string> prologue = {"push ebp", "mov ebp,esp", "sub esp,0xa8", "push esi", "push edi"};
        std::vector<std::string> leave = {"xor eax,eax", "pop edi", "pop esi", "leave", "ret"};
        std::string poll_add = std::string("add DWORD PTR ds:") + count + ",0x1";
        auto slice = [&](std::vector<std::string>::iterator from, size_t n) {
            return std::vector<std::string>(from, from + (ptrdiff_t)std::min<size_t>(n, (size_t)(got.end() - from)));
        };
        std::vector<std::string> entry = prologue;
        entry.push_back(poll_add);
        EXPECT_EQ(slice(got.begin(), entry.size()), entry);
        // The wait: the note and its tests, then the return.
        auto at = std::find(got.begin(), got.end(), std::string("mov eax,DWORD PTR ds:") + note);
        ASSERT_NE(at, got.end()) << ::testing::PrintToString(got);
        int thread_test = kind == 'v';
        ASSERT_GE(at - got.begin(), 2);
        EXPECT_EQ(at[-2].rfind("cmp DWORD PTR ds:", 0) == 0 && at[-1].rfind("jne", 0) == 0, thread_test != 0);
        ASSERT_GE(got.end() - at, 4 + (ptrdiff_t)(leave.size() + entry.size()));
        EXPECT_EQ(at[2], std::string("cmp DWORD PTR ds:") + single + ",0x1");
        EXPECT_EQ(at[3].substr(0, 2), "je");
        EXPECT_EQ(slice(at + 4, leave.size()), leave);
        // The re-entry right after it, the jump back, then the call and a
        // return of its own.
        auto reentry = at + 4 + (ptrdiff_t)leave.size();
        EXPECT_EQ(slice(reentry, entry.size()), entry);
        ASSERT_LT((size_t)(reentry - got.begin()), insns.size());
        void *reentry_address = const_cast<uint8_t *>(code) + insns[(size_t)(reentry - got.begin())].offset;
        auto back = std::find_if(reentry, got.end(), [](const std::string &s) { return s.rfind("jmp", 0) == 0; });
        ASSERT_NE(back, got.end());
        std::vector<std::string> call = {"sub esp,0x4", "push", "call", "add esp,0x8"};
        std::vector<std::string> after = slice(back + 1, call.size() + leave.size());
        ASSERT_EQ(after.size(), call.size() + leave.size());
        for (size_t i = 0; i < call.size(); i++)
            EXPECT_EQ(after[i].rfind(call[i], 0), 0u) << after[i];
        EXPECT_EQ(std::vector<std::string>(after.begin() + (ptrdiff_t)call.size(), after.end()), leave);

        // Runs: the entry, then a resume where the wait left it, in every
        // case. The loop jumps back to the end of the entry's poll, so a VHDL
        // process resumes at its entry on the inline path, while the note's
        // call (a step, a thread) gets the re-entry's label.
        void *inline_resume = kind == 'v' ? reentry_address : t.unit->entry;
        struct Row {
            const char *what;
            void *thread;
            int32_t step;
            int calls;       // of the note routine, for a VHDL and a Verilog unit
            int stored;      // the label stored inline
        } rows[] = {
            {"a process, no step", nullptr, 0, 0, 1},
            {"single stepping", nullptr, 1, 1, 1},
            {"a step service request", nullptr, 2, 0, 1},
            {"a Verilog thread", state, 0, thread_test, !thread_test},
        };
        void *label = nullptr;
        for (const Row &r : rows) {
            SCOPED_TRACE(r.what);
            thread = r.thread;
            step = r.step;
            int32_t frame[8] = {};
            for (int resume = 0; resume < 2; resume++) {
                state[2] = nullptr;
                notes_called = 0;
                note_label = nullptr;
                static int32_t link[16];
                break_poll_count = 0;
                void *at_code = resume ? label : t.unit->entry;
                if (resume && !label)
                    break;
                EXPECT_EQ(cg_call_process_code_small(link, frame, at_code), 0u);
                EXPECT_EQ(frame[0], resume + 1);
                EXPECT_EQ(break_poll_count, 1u) << "one poll a pass";
                EXPECT_EQ(notes_called, r.calls);
                if (r.stored) {
                    EXPECT_EQ(state[2], inline_resume);
                    label = state[2];
                } else {
                    EXPECT_EQ(state[2], nullptr);
                }
                if (r.calls) {
                    EXPECT_EQ(note_label, reentry_address);
                }
            }
        }
        ASSERT_NE(label, nullptr);
    }
    unbind_note_cells(cells);
}

// Only a loop that goes back to the very end of the entry's poll resumes at
// the entry: code between the poll and the loop's label (a statement run
// once, before the loop) must not run again on a resume, and a process
// whose re-entry does more than jump back resumes at its label.
TEST_F(CgUnitTest, AWaitResumesAtTheEntryOnlyWhereTheLoopStartsThere)
{
    NoteCells cells;
    bind_note_cells(cells);
    cells.thread = nullptr;
    cells.step = 0;
    struct Row {
        const char *what;
        const char *body;
        int at_entry;         // resumes at the process's entry
        int32_t once, loop;   // frame words after the entry's run and after each resume
    } rows[] = {
        {"the loop starts at the entry",
         "L3:\n  SIM_ENTRY\nL20:\n  LINE #1\n  ADD t1, m4[edi+4], #1\n  STORE4 m4[edi+4], t1/l\n"
         "  WAIT L21\nL21:\n  SIM_REENTRY\n  JUMP L20\n  RETURN\n", 1, 0, 1},
        {"a statement before the loop",
         "L3:\n  SIM_ENTRY\n  LINE #1\n  ADD t2, m4[edi+0], #1\n  STORE4 m4[edi+0], t2/l\nL20:\n  LINE #2\n"
         "  ADD t1, m4[edi+4], #1\n  STORE4 m4[edi+4], t1/l\n  WAIT L21\nL21:\n  SIM_REENTRY\n  JUMP L20\n"
         "  RETURN\n", 0, 1, 1},
        {"a re-entry that does more than jump back",
         "L3:\n  SIM_ENTRY\nL20:\n  LINE #1\n  ADD t1, m4[edi+4], #1\n  STORE4 m4[edi+4], t1/l\n"
         "  WAIT L21\nL21:\n  SIM_REENTRY\n  ADD t2, m4[edi+0], #1\n  STORE4 m4[edi+0], t2/l\n  JUMP L20\n"
         "  RETURN\n", 0, 0, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Translated t = translate(std::string(".kind A\n") + r.body);
        ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
        int32_t frame[8] = {};
        static int32_t link[16];
        void *at_code = t.unit->entry;
        for (int pass = 0; pass < 3; pass++) {
            cells.state[2] = nullptr;
            EXPECT_EQ(cg_call_process_code_small(link, frame, at_code), 0u);
            // The statement before the loop runs once; a re-entry's own
            // statement runs on every resume.
            int32_t before = r.once + (pass && !r.once && !r.at_entry ? pass : 0);
            EXPECT_EQ(frame[0], before) << "pass " << pass;
            EXPECT_EQ(frame[1], r.loop * (pass + 1)) << "pass " << pass;
            ASSERT_NE(cells.state[2], nullptr);
            EXPECT_EQ(cells.state[2] == t.unit->entry, r.at_entry != 0) << "pass " << pass;
            at_code = cells.state[2];
        }
    }
    unbind_note_cells(cells);
}

struct FaultRow {
    const char *what;
    std::string src;
    const char *report;
};

TEST_F(CgUnitTest, FaultyFilesAreRefusedWithAFatalReport)
{
    const std::vector<FaultRow> rows = {
        {"label far beyond the records", ".kind A\nL3:\n  SIM_ENTRY\n  JUMP L99999999\n  RETURN\n",
         "ERROR: Bad code file for design unit work.t(a): label 99999999 is out of range"},
        {"label referenced, never placed", ".kind A\nL3:\n  SIM_ENTRY\n  JUMP L77\n  RETURN\n",
         "ERROR: Bad code file for design unit work.t(a): label 77 is referenced but never placed"},
        {"constant-area operand outside the area",
         ".kind A\nSTATIC_DATA #1\nL3:\n  SIM_ENTRY\n  LOADVAL4 t1, m4[const+400]\n  RETURN\n",
         "ERROR: Bad code file for design unit work.t(a): constant-area operand 400 is outside the area of 4 bytes"},
        {"static data address outside the constant area",
         ".kind A\nSTATIC_DATA &[edi+0]\nL3:\n  SIM_ENTRY\n  RETURN\n", "Bad data\n"},
        {"static data of another kind", ".kind A\nSTATIC_DATA t1\nL3:\n  SIM_ENTRY\n  RETURN\n", "Bad data 2\n"},
        {"an opcode without a translation", ".kind A\nL3:\n  SIM_ENTRY\n  MULT t1, #2, #3\n  RETURN\n",
         "NOCODE!!!"},
        {"temporary far beyond the records", ".kind A\nL3:\n  SIM_ENTRY\n  ASSIGN4 t40000, #1\n  RETURN\n",
         "ERROR: Bad code file for design unit work.t(a): temporary 40000 is out of range"},
    };
    for (const FaultRow &row : rows) {
        reports.clear();
        Translated t = translate(row.src);
        EXPECT_EQ(t.status, -1) << row.what;
        ASSERT_FALSE(reports.empty()) << row.what;
        EXPECT_EQ(reports[0], row.report) << row.what;
        EXPECT_EQ(reports.size(), 1u) << row.what;
    }
}

}  // namespace

namespace {

int services_run;
void count_service() { services_run++; }
int stop_status;
void record_stop(int status) { stop_status = status; }

TEST_F(CgUnitTest, PollRunsTheServiceEvery500CallsOnlyWithInputWaiting)
{
    cg_poll_hooks saved = cg_poll;
    cg_poll.service = count_service;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    cg_poll.link_fd = fds[0];
    services_run = 0;
    break_poll_count = 0;
    for (int i = 0; i < 2000; i++)
        break_poll_hook();
    EXPECT_EQ(services_run, 0);    // nothing waits on the link
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    for (int i = 0; i < 1002; i++)
        break_poll_hook();
    EXPECT_EQ(services_run, 2);    // one check per 501 calls
    close(fds[0]);
    close(fds[1]);
    cg_poll = saved;
}

// A step patch waiting for the next poll: the poll's service plants it once;
// once every planted call is undone (the run is over, however it ended) no
// later poll plants it.
TEST_F(CgUnitTest, AStepPatchWaitingForAPollGoesWithTheUndoneCalls)
{
    Translated t = translate(wrap_unit());
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    uint8_t *stmt = static_cast<uint8_t *>(t.unit->lines[1].address);
    uint8_t before[5];
    memcpy(before, stmt, 5);
    struct Row { bool undo_first; bool planted; } rows[] = {{false, true}, {true, false}};
    for (const Row &r : rows) {
        step_patch_pending = stmt;
        if (r.undo_first)
            code_patches_undo();
        break_poll_service();
        EXPECT_EQ(step_patch_pending, nullptr) << r.undo_first;
        EXPECT_EQ(code_patch_count(), r.planted ? 1 : 0) << r.undo_first;
        EXPECT_EQ(stmt[0] == 0xE8 && branch_target(stmt) == reinterpret_cast<uint8_t *>(cg_routines.suspend_with_status_3),
                  r.planted) << r.undo_first;
        code_patches_undo();
        EXPECT_EQ(memcmp(stmt, before, 5), 0) << r.undo_first;
    }
}

TEST_F(CgUnitTest, BreakOutsideGeneratedCodeRequestsAStopInstead)
{
    cg_runtime_routines saved = cg_routines;
    cg_routines.queue_stop_process = record_stop;
    Translated t = translate(wrap_unit());
    ASSERT_EQ(t.status, 0);
    int flag = 0;
    int *old_flag = cg_kernel.service_flag;
    cg_kernel.service_flag = &flag;
    stop_status = 0;
    cg_interrupted_ip = reinterpret_cast<uint8_t *>(&count_service);   // foreign code
    stop_at_next_statement();
    EXPECT_EQ(stop_status, 8);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(code_patch_count(), 0);
    cg_interrupted_ip = nullptr;
    cg_kernel.service_flag = old_flag;
    cg_routines = saved;
}

// The break signal's handler as the kernel's: the interrupted instruction
// from the signal's context, the stop planned from inside the handler.
int stop_requests;
void count_request() { stop_requests++; }
int take_request()
{
    int taken = stop_requests > 0;
    stop_requests = 0;
    return taken;
}
int patches_after_handler, requests_after_handler;
void kernel_like_break(int, siginfo_t *, void *context)
{
    code_patch_signal_enter();
    cg_interrupted_ip = reinterpret_cast<uint8_t *>(static_cast<ucontext_t *>(context)->uc_mcontext.gregs[REG_EIP]);
    stop_at_next_statement();
    cg_interrupted_ip = nullptr;
    code_patch_signal_leave();
    patches_after_handler = code_patch_count();
    requests_after_handler = stop_requests;
}
int32_t loop_frame[4];
void end_the_loop() { loop_frame[1] = loop_frame[0]; }

// A loop that never calls the kernel, interrupted by the break signal: the
// handler plants nothing and queues nothing; the loop's next poll takes
// its request up, long before its 502nd pass, and the code stops at the
// statement after the poll, or, in code without statement lines, right
// after the poll that follows. The stop ends the loop here (its bound
// becomes the count), so a loop that was not stopped runs its two thousand
// million passes.
TEST_F(CgUnitTest, ABreakSignalInALoopWithoutKernelCallsStopsItAtItsNextPoll)
{
    cg_runtime_routines saved = cg_routines;
    cg_routines.suspend_with_status_5 = test_stop_routine;
    cg_routines.queue_stop_process = record_stop;
    cg_routines.request_stop_from_signal = count_request;
    cg_routines.take_stop_from_signal = take_request;
    // counted_after: passes of the count after the stop (at the count's
    // statement it runs once more; right after the poll, at the loop's
    // test, it does not).
    struct Row {
        const char *name;
        const char *unit;
        int counted_after;
    } rows[] = {
        {"with lines",
         ".kind A\nL3:\n  SIM_ENTRY\n  LINE #1\n  STORE4 m4[edi+0], #0\n"
         "L10:\n  LINE #2\n  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n"
         "  LINE #3\n  BLT m4[edi+0], m4[edi+4], L10\n  LINE #4\n  RETURN\n",
         1},
        {"without lines",
         ".kind A\nL3:\n  SIM_ENTRY\n  STORE4 m4[edi+0], #0\n"
         "L10:\n  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n"
         "  BLT m4[edi+0], m4[edi+4], L10\n  RETURN\n",
         0},
    };
    struct sigaction action = {}, old_action;
    action.sa_sigaction = kernel_like_break;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGALRM, &action, &old_action);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Translated t = translate(r.unit);
        ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
        stop_requests = 0;
        stop_status = 0;
        stops_seen = 0;
        patches_after_handler = -1;
        at_test_stop = end_the_loop;
        loop_frame[0] = 0;
        loop_frame[1] = 0x7fffffff;
        itimerval soon = {};
        soon.it_value.tv_usec = 20000;
        setitimer(ITIMER_REAL, &soon, nullptr);
        run(t, loop_frame);
        at_test_stop = nullptr;
        EXPECT_EQ(patches_after_handler, 0);
        EXPECT_EQ(requests_after_handler, 1);
        EXPECT_EQ(stops_seen, 1);
        EXPECT_LT(loop_frame[0], 0x7fffffff);
        EXPECT_EQ(loop_frame[0], loop_frame[1] + r.counted_after);
        EXPECT_EQ(stop_status, 0);
        EXPECT_EQ(stop_requests, 0);   // taken by the poll
        EXPECT_EQ(code_patch_count(), 0);
        EXPECT_FALSE(break_stop_waiting);
    }
    sigaction(SIGALRM, &old_action, nullptr);
    cg_routines = saved;
}

// The handler outside generated code, with no process running: no frames
// walked and no scheduler list touched; the request waits for the next
// poll, or the kernel loop, to take it up.
TEST_F(CgUnitTest, ABreakSignalOutsideGeneratedCodeLeavesARequest)
{
    cg_runtime_routines saved = cg_routines;
    cg_routines.queue_stop_process = record_stop;
    cg_routines.request_stop_from_signal = count_request;
    int flag = 0;
    int *old_flag = cg_kernel.service_flag;
    cg_kernel.service_flag = &flag;
    struct sigaction action = {}, old_action;
    action.sa_sigaction = kernel_like_break;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGINT, &action, &old_action);
    stop_requests = 0;
    stop_status = 0;
    break_poll_count = 0;
    raise(SIGINT);
    sigaction(SIGINT, &old_action, nullptr);
    EXPECT_EQ(stop_requests, 1);
    EXPECT_EQ(stop_status, 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(break_poll_count, break_poll_limit - 1);
    EXPECT_EQ(code_patch_count(), 0);
    break_poll_count = 0;
    cg_kernel.service_flag = old_flag;
    cg_routines = saved;
}

uint8_t *planted;
extern "C" void step_from_kernel(int32_t) { planted = plant_step_patch(); }

TEST_F(CgUnitTest, StepPatchGoesAfterTheArgumentPopOfTheCallIntoTheKernel)
{
    cg_runtime_routines saved = cg_routines;
    cg_routines.suspend_with_status_5 = test_stop_routine;
    builtin_bind(13, reinterpret_cast<void *>(&step_from_kernel));
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n  C_PARAM #1\n  C_CALL_PROC @#13\n"
        "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n  RETURN\n");
    builtin_bind(13, nullptr);
    ASSERT_EQ(t.status, 0);
    stops_seen = 0;
    planted = nullptr;
    int32_t f[4] = {};
    run(t, f);
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(planted[-8], 0xE8);                  // CALL rel32, then ADD ESP,4
    EXPECT_EQ(arg_pop_length(planted - 3), 3);
    EXPECT_EQ(stops_seen, 1);                      // the stop came right after the call
    EXPECT_EQ(f[0], 1);                            // and the statement ran once
    cg_routines = saved;
}

// From inside the break signal's handler the stop after the call comes
// from the handler's reserve of records. With the reserve used up (by the
// plants of earlier signals that no stop has undone yet) the plant is
// refused: plant_step_patch reports it, and neither the service flag nor
// the pending step range is touched, so that its caller stops the run
// another way.
static uint8_t *reserve_fillers[8];
static bool     exhaust_reserve;
static int      planted_after_refusal;
extern "C" void step_from_handler(int32_t)
{
    code_patch_signal_enter();
    if (exhaust_reserve)
        for (uint8_t *a : reserve_fillers)
            code_patch_stop(a);
    planted = plant_step_patch();
    planted_after_refusal = code_patch_count();
    code_patch_signal_leave();
    code_patches_undo();
}

TEST_F(CgUnitTest, AStepPatchTheHandlersReserveRefusesIsReportedAsNotPlanted)
{
    cg_runtime_routines saved = cg_routines;
    cg_routines.suspend_with_status_5 = test_stop_routine;
    // Nine statements of their own: eight places to use the reserve up.
    std::string fillers = ".kind A\nL3:\n  SIM_ENTRY\n";
    for (int i = 0; i < 9; i++)
        fillers += "  LINE #" + std::to_string(i + 1) + "\n  STORE4 m4[edi+" + std::to_string(4 * i) + "], #1\n";
    fillers += "  RETURN\n";
    Translated other = translate(fillers);
    ASSERT_EQ(other.status, 0);
    for (int i = 0; i < 8; i++)
        reserve_fillers[i] = static_cast<uint8_t *>(other.unit->lines[i].address);
    builtin_bind(13, reinterpret_cast<void *>(&step_from_handler));
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n  C_PARAM #1\n  C_CALL_PROC @#13\n"
        "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n  RETURN\n");
    builtin_bind(13, nullptr);
    ASSERT_EQ(t.status, 0);
    // The handler's lookups use the address table as it stands.
    ASSERT_NE(du_of_code_address(t.unit->entry), nullptr);
    int flag = 0;
    int *old_flag = cg_kernel.service_flag;
    cg_kernel.service_flag = &flag;
    uint8_t step_mark[2];
    struct Row {
        bool exhausted;
        bool planted;
        int patches;
    } rows[] = {{false, true, 1}, {true, false, 8}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.exhausted ? "reserve used up" : "reserve free");
        exhaust_reserve = r.exhausted;
        flag = 0;
        srcmap_last.step_start = step_mark;
        srcmap_last.step_end = step_mark + 1;
        planted = nullptr;
        int32_t f[4] = {};
        run(t, f);
        EXPECT_EQ(planted != nullptr, r.planted);
        EXPECT_EQ(planted_after_refusal, r.patches);
        EXPECT_EQ(flag, r.planted ? 1 : 0);
        EXPECT_EQ(srcmap_last.step_start, r.planted ? nullptr : step_mark);
        EXPECT_EQ(f[0], 1);
        EXPECT_EQ(code_patch_count(), 0);
    }
    srcmap_last.step_start = srcmap_last.step_end = nullptr;
    exhaust_reserve = false;
    cg_kernel.service_flag = old_flag;
    cg_routines = saved;
}

TEST_F(CgUnitTest, CollectTargetsPlantsStepPatchesAtBranchAndCallTargets)
{
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n  LINE #1\n  VHDL_CALL_PROC L50\n  BEQ m4[edi+0], #0, L10\n"
        "  STORE4 m4[edi+4], #1\nL10:\n  LINE #2\n  STORE4 m4[edi+8], #2\n  LINE #3\n  RETURN\n"
        "L50:\n  ENTER_FUNC _, #1, #0\n  LINE #9\n  RETURN_VALUE #0\n  EXIT_FUNC #0\n");
    ASSERT_EQ(t.status, 0);
    uint8_t *s1 = static_cast<uint8_t *>(t.unit->lines[0].address);
    uint8_t *s2 = static_cast<uint8_t *>(t.unit->lines[1].address);
    uint8_t *s3 = static_cast<uint8_t *>(t.unit->lines[2].address);
    uint8_t *fn = static_cast<uint8_t *>(t.unit->lines[3].address);   // line 9, in the function
    std::vector<uint8_t> before(s1, s3 + 8);
    cg_collect_targets(1, s1, s2, nullptr);
    // The call's target is followed to the function's first statement; the
    // branch's target (L10) is the end of the range, patched once.
    EXPECT_EQ(code_patch_count(), 2);
    EXPECT_EQ(fn[0], 0xE8);
    EXPECT_EQ(s2[0], 0xE8);
    code_patches_undo();
    EXPECT_EQ(std::vector<uint8_t>(s1, s3 + 8), before);
}

// A step from a unit's last statement: the range ends at the end of the
// unit's code, and a jump there leaves the code too. No step patch goes at
// that end or reaches past it, whether the next unit's code follows there
// or the chunk's unused rest; the stops inside the unit still go in.
TEST_F(CgUnitTest, StepPatchesStayInsideTheUnitsCode)
{
    struct Row {
        const char *what;
        const char *body;   // the code after the first statement's line
        bool next_unit;
        int inside;         // step patches the planner puts inside the unit
    } rows[] = {
        {"the last statement's end", "  STORE4 m4[edi+0], #1\n  LINE #2\n  STORE4 m4[edi+4], #2\n  RETURN\n", true, 0},
        {"the last statement's end, nothing after",
         "  STORE4 m4[edi+0], #1\n  LINE #2\n  STORE4 m4[edi+4], #2\n  RETURN\n", false, 0},
        {"a jump to the unit's end",
         "  STORE4 m4[edi+0], #1\n  LINE #2\n  BEQ m4[edi+0], #0, L10\n  STORE4 m4[edi+4], #2\n  RETURN\nL10:\n", true, 0},
        {"a jump back into the unit", "L10:\n  STORE4 m4[edi+0], #1\n  LINE #2\n  BEQ m4[edi+0], #0, L10\n  RETURN\n",
         true, 1},
    };
    for (const Row &r : rows) {
        codegen_reset();
        Translated a = translate(std::string(".kind A\nL3:\n  SIM_ENTRY\n  LINE #1\n") + r.body);
        ASSERT_EQ(a.status, 0) << r.what << (reports.empty() ? "" : reports[0]);
        ASSERT_EQ(a.unit->code_ranges->next, nullptr);
        uint8_t *a_end = a.unit->code_ranges->start + a.unit->code_ranges->length;
        ASSERT_EQ(static_cast<uint8_t *>(a.unit->lines[a.unit->line_count - 1].address), a_end) << r.what;
        if (r.next_unit) {
            Translated b = translate(wrap_unit(), "work.t(b)");
            ASSERT_EQ(b.status, 0);
            ASSERT_EQ(b.unit->code_ranges->start, a_end) << r.what;   // its code follows at once
        }
        uint8_t *last = static_cast<uint8_t *>(a.unit->lines[a.unit->line_count - 2].address);
        std::vector<uint8_t> after(a_end, a_end + 16);
        cg_collect_targets(0, last, a_end, nullptr);
        EXPECT_EQ(std::vector<uint8_t>(a_end, a_end + 16), after) << r.what;
        EXPECT_EQ(code_patch_count(), r.inside) << r.what;
        code_patches_undo();
        release_units();
    }
}

// After a call of vl_push_return the planner follows the next jump into
// the unit to the statement after its target (a task's body returns
// there). The break poll before a backward jump is one call into the
// kernel to the planner, as it was when the poll was a call: its count and
// the forward JB over the service's call must not stop the planner from
// following the jump.
extern "C" void test_push_return(void *, void *) {}

TEST_F(CgUnitTest, StepPlannerSeesTheInlinePollAsOneCallAfterPushReturn)
{
    cg_runtime_routines saved = cg_routines;
    cg_routines.vl_push_return = reinterpret_cast<void (*)()>(&test_push_return);
    builtin_bind(14, reinterpret_cast<void *>(&test_push_return));
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n  LINE #1\n  STORE4 m4[edi+0], #1\nL10:\n  STORE4 m4[edi+8], #3\n"
        "  LINE #2\n  C_PARAM &[edi+4]\n  C_PARAM #0\n  C_CALL_PROC @#14\n  JUMP L10\n"
        "  LINE #3\n  RETURN\n");
    builtin_bind(14, nullptr);
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    uint8_t *s1 = static_cast<uint8_t *>(t.unit->lines[0].address);
    uint8_t *s2 = static_cast<uint8_t *>(t.unit->lines[1].address);
    uint8_t *s3 = static_cast<uint8_t *>(t.unit->lines[2].address);
    // The range holds the poll: its service's CALL right after a JB over it.
    int polls = 0;
    for (uint8_t *a = s2; a < s3; a += insn_length(a))
        if (inline_poll_length(a) == 24)
            polls++;
    ASSERT_EQ(polls, 1);
    std::vector<uint8_t> first(s1, s2);
    cg_collect_targets(0, s2, s3, nullptr);
    // L10 lies inside line 1: the stop goes to line 2, where the task's
    // return lands, and the range's end; line 1 is left as it was.
    EXPECT_EQ(code_patch_count(), 2);
    EXPECT_EQ(s2[0], 0xE8);
    EXPECT_EQ(s3[0], 0xE8);
    EXPECT_EQ(std::vector<uint8_t>(s1, s2), first);
    code_patches_undo();
    cg_routines = saved;
}

// The planner's last resort plants a step patch at a jump's target that is
// no statement start. A label there never starts a two-byte jump back: the
// label ends the stretch whose poll served the loop, so the jump polls
// first, and the patch covers the poll's count, never the loop's exit
// after the jump. With the patch in, the exit runs as it was, and the pass
// that reaches the label stops there once.
TEST_F(CgUnitTest, AJumpBackAtALabelPollsFirstSoAPatchThereLeavesTheExitWhole)
{
    cg_runtime_routines saved = cg_routines;
    cg_routines.suspend_with_status_3 = test_stop_routine;
    Translated t = translate(
        ".kind A\nSTATIC_DATA L11\nSTATIC_DATA L20\nL3:\n  SIM_ENTRY\n  LINE #1\n  STORE4 m4[edi+8], #0\n"
        "L10:\n  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n  BGEQ m4[edi+0], #5, L20\n"
        "  BEQ m4[edi+4], #0, L11\n  STORE4 m4[edi+8], #7\nL11:\n  JUMP L10\nL20:\n  STORE4 m4[edi+12], #1\n"
        "  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    uint32_t words[2];
    memcpy(words, t.unit->const_area, 8);
    uint8_t *next_pass = reinterpret_cast<uint8_t *>((uintptr_t)words[0]);
    uint8_t *exit = reinterpret_cast<uint8_t *>((uintptr_t)words[1]);
    ASSERT_EQ(inline_poll_length(next_pass), 24);
    EXPECT_EQ(next_pass[24], 0xEB);                 // the short form, after the poll
    EXPECT_EQ(exit - next_pass, 26);
    ASSERT_NE(code_patch_step(next_pass), nullptr);
    stops_seen = 0;
    int32_t f[4] = {4, 0, 0, 0};                    // the first pass leaves the loop
    run(t, f);
    EXPECT_EQ(stops_seen, 0);
    EXPECT_EQ(f[0], 5);
    EXPECT_EQ(f[3], 1);
    EXPECT_EQ(code_patch_count(), 1);
    int32_t g[4] = {3, 0, 0, 0};                    // a pass reaches the label
    run(t, g);
    EXPECT_EQ(stops_seen, 1);
    EXPECT_EQ(g[0], 5);
    EXPECT_EQ(g[3], 1);
    code_patches_undo();
    cg_routines = saved;
}

TEST_F(CgUnitTest, ResetStartsTheTranslatorAfresh)
{
    Translated a = translate(wrap_unit());
    ASSERT_EQ(a.status, 0);
    codegen_reset();
    EXPECT_EQ(cg_emit.cursor, nullptr);
    Translated b = translate(wrap_unit());
    ASSERT_EQ(b.status, 0);
    int32_t f[4] = {};
    run(b, f);
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(f[1], 1);
}

}  // namespace
