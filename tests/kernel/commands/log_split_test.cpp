// A signal logged whole (an atomic array: a number per byte) that the
// kernel later splits into element signals: the elements keep the
// signal's numbers and shape, no number is handed out again, and the
// closed log's symbol section still shows the signal over those numbers.
#include "kernel/core/core_fixture.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "kit/design_kit.h"
#include "kernel/commands/log_commands.h"
#include "kernel/commands/log_values.h"
#include "kernel/commands/writelog.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/vl_var.h"
#include "shared/base/pools.h"
#include "wlf_checker.h"

namespace {

int no_notice(const char *) { return 0; }
void no_exit(int) {}

class LogSplit : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        signal_create_hooks_reset();
        signal_create_state = {};
        signal_create_reset();
        hier_reset();
        root_region = hier_new_root("", nullptr);
        current_region = root_region;
        top = hier_new_architecture("top", nullptr);
        hier_push_region(top, 0);
        log_commands_bind(no_notice, no_exit, nullptr, nullptr, nullptr);
        snprintf(name, sizeof name, "/tmp/log_split_%d.wlf", (int)getpid());
        log_open_options.wav = name;
    }
    void TearDown() override
    {
        log_reset();
        remove(name);
        signal_create_state = {};
        signal_create_reset();
        hier_reset();
        kit_reset();
        CoreTest::TearDown();
    }
    hier_rec *top = nullptr;
    char name[64];
};

TEST_F(LogSplit, ElementsOfASplitSignalKeepItsNumbers)
{
    type_desc *t = (type_desc *)ui_alloc(sizeof(type_desc));
    memset(t, 0, sizeof *t);
    t->kind = TD_ARRAY;
    t->direction = 1;
    t->left.w.lo = t->low.w.lo = 0;
    t->right.w.lo = t->high.w.lo = 3;
    t->element = (void *)kit_bit_type();
    t->size = 4;
    hier_desc *d = (hier_desc *)ui_alloc(sizeof(hier_desc));
    memset(d, 0, sizeof *d);
    hier_desc_init(d, accSignal, 0, "l", nullptr);
    signal_rec *s = create_signal(d, nullptr, t, 0, FLAG_IS_ATOMIC);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->elements, nullptr);

    log_atomic_array_signal(s);
    ASSERT_NE(log_file, nullptr);
    EXPECT_EQ(log_archive_counter, 4u);
    log_atomic_archive_rec *whole = log_signal_atomic_archive(s);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->number, 1u);

    granulate(s);
    ASSERT_NE(s->elements, nullptr);
    for (uint32_t i = 0; i < 4; i++) {
        log_archive_rec *a = log_signal_archive(s->elements[i]);
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->number, i + 1);
        EXPECT_EQ(a->shape, whole->shape);
    }
    EXPECT_EQ(log_archive_counter, 4u);
    // Logging it again finds it logged: nothing new.
    log_atomic_array_signal(s);
    EXPECT_EQ(log_archive_counter, 4u);

    log_close_at_quit();
    FILE *f = fopen(name, "rb");
    ASSERT_NE(f, nullptr);
    std::string bytes;
    char buf[8192];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;)
        bytes.append(buf, n);
    fclose(f);
    wlfcheck::Result r = wlfcheck::check_closed(bytes);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_NE(r.symbols.find("signal l first=1 count=4"), std::string::npos) << r.symbols;
    EXPECT_EQ(r.events.size(), 4u);
}

// A Verilog memory (four 5-bit words, two bytes each: value and X/Z
// planes) takes a number per byte with 1-byte payloads and a start record
// for each; a word store writes the bytes of that word only (the record's
// copy of the memory tells them); nolog stops every byte, log resumes
// every byte; the symbol section names the memory over its first number.
TEST_F(LogSplit, MemoryBytesTakeANumberEach)
{
    static type_desc word{};
    word.kind = TD_MEMELEM;
    word.size = 2;
    word.direction = -1;
    word.left.w.lo = word.high.w.lo = 4;
    word.high.w.hi = 5;
    static type_desc mem{};
    mem.kind = TD_ARRAY;
    mem.direction = 1;
    mem.right.w.lo = mem.high.w.lo = 3;
    mem.element = &word;
    mem.size = 8;
    static uint8_t storage[8];
    vl_init_value((vreg *)storage, &mem);
    static vl_var_decl decl = {VL_ACC_MEMORY, 0, 1, "m", nullptr, 0, 0};
    vl_var_object *o = (vl_var_object *)ui_alloc(sizeof(vl_var_object));
    memset(o, 0, sizeof *o);
    vl_init_var(0, o, &decl, &mem, (vreg *)storage);
    hier_link_child(top, (hier_rec *)o, 0);

    ASSERT_TRUE(log_vl_hooks.log_vl_memory((hier_rec *)o));
    EXPECT_EQ(log_archive_counter, 8u);
    EXPECT_EQ(log_vl_archive_number(o), 1);
    // Word 2 (bytes 4 and 5) takes 0x15: two change records.
    type_desc v5{};
    v5.kind = TD_REG;
    v5.direction = -1;
    v5.size = 8;
    v5.left.w.lo = v5.high.w.lo = 4;
    v5.high.w.hi = 5;
    v5.low.w.hi = 1;
    vreg value = {0x15, 0}, index = {2, 0};
    ASSERT_EQ(vl_reg_memasgn(storage, &mem, &value, &v5, &index, vl_var_aux(o)), 64);
    log_nolog_running = 1;
    ASSERT_TRUE(log_vl_hooks.log_vl_memory((hier_rec *)o));
    log_nolog_running = 0;
    ASSERT_EQ(vl_reg_memasgn(storage, &mem, &value, &v5, &(index = {1, 0}), vl_var_aux(o)), 64);
    ASSERT_TRUE(log_vl_hooks.log_vl_memory((hier_rec *)o));
    EXPECT_EQ(log_archive_counter, 8u);

    log_close_at_quit();
    FILE *f = fopen(name, "rb");
    ASSERT_NE(f, nullptr);
    std::string bytes;
    char buf[8192];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;)
        bytes.append(buf, n);
    fclose(f);
    wlfcheck::Result r = wlfcheck::check_closed(bytes);
    ASSERT_TRUE(r.ok) << r.error << "\n" << r.symbols;
    EXPECT_NE(r.symbols.find("value m first=1 "), std::string::npos) << r.symbols;
    std::string seen;
    for (const wlfcheck::Event &e : r.events)
        seen += (e.kind == wlfcheck::EV_START ? "s" : e.kind == wlfcheck::EV_NOLOG ? "n" : "c") +
                std::to_string(e.archive) + (e.kind == wlfcheck::EV_NOLOG ? "" : "=" + std::to_string(e.value)) +
                " ";
    // All x at the start (0x1F in both planes); word 1's store while
    // stopped is not written; resuming starts every byte with its value.
    EXPECT_EQ(seen, "s1=31 s2=31 s3=31 s4=31 s5=31 s6=31 s7=31 s8=31 c5=21 c6=0 "
                    "n1 n2 n3 n4 n5 n6 n7 n8 "
                    "s1=31 s2=31 s3=21 s4=0 s5=21 s6=0 s7=31 s8=31 ");
}

}  // namespace
