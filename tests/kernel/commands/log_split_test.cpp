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

}  // namespace
