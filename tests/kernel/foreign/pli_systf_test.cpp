// The system task layer in the kernel itself: definitions and their
// binding, the result of a function call, argument numbers from compiled
// code, change marks and the restart reset.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/core/core_message.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/callback_lists.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "kernel/foreign/include/veriuser.h"
#include "shared/base/type_desc.h"

namespace {

// Text builds up here over calls of capture, so a test that checks one message clears it first.
std::string printed;
void capture(const char *text) { printed += text; }

int calls;
int last_reason;
// Adding data rather than 1 lets calls tell which definition ran as well as how often: one call
// with data 1 leaves 1, one with data 2 leaves 2.
int user_routine(int data, int reason, int)
{
    calls += data;
    last_reason = reason;
    return 0;
}
// Serves as a size routine: the number returned becomes the width in bits of the function's
// result.
int size_17(int, int, int) { return 17; }

struct SystfLayer : ::testing::Test {
    // The counters, the sink and the error flag are globals that outlive a test, so each test
    // starts by putting them back.
    void SetUp() override
    {
        pli_systf_bind();
        core_message_sink = capture;
        printed.clear();
        elab_error = 0;
        current_region = nullptr;
        calls = 0;
    }
    void TearDown() override
    {
        // Drops this test's instances, so that the next test counts its own from zero.
        pli_systf_reset();
        core_message_sink = nullptr;
        elab_error = 0;
    }
};

TEST_F(SystfLayer, CallsAreBoundToTheirDefinitionsWithTheirMessages)
{
    // A first instance fills the built-in table.
    systf_instance_rec *d = vl_systf_create_instance("$display", 0, nullptr, 0, 0, 3);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->builtin);
    EXPECT_STREQ(d->def->name, "$display");
    // The kind fills both halves of the word, 520 in the low 16 bits and 520 in the high ones. The
    // rows below mask with 0xFFFF and compare the low half alone.
    EXPECT_EQ(d->desc->type_word, 520u | (520u << 16));
    EXPECT_TRUE(d->check_at_end);

    // A task called as a function is an elaboration error, while an unknown name only prints its
    // message and leaves elab_error at 0. Both are bound to the "<undefined>" definition, so a
    // caller gets an instance in either case. The (4) in the messages is the last argument of the
    // create call below.
    struct row {
        const char *name;
        int as_function;
        const char *def;         // the bound definition's name
        uint32_t kind;           // the descriptor's kind
        int error;
        const char *message;     // printed, or null for nothing
    } rows[] = {
        {"$time", 1, "$time", 522, 0, nullptr},
        {"$realtime", 1, "$realtime", 522, 0, nullptr},
        {"$display", 1, "<undefined>", 522, 1, "(4): Expected a system function, not system task '$display'."},
        {"$nosuch", 0, "<undefined>", 522, 0, "(4): System task or function '$nosuch' is not defined."},
    };
    for (const row &r : rows) {
        // Without this, the message of an earlier row could satisfy the search or spoil the check
        // for no output.
        printed.clear();
        elab_error = 0;
        systf_instance_rec *i = vl_systf_create_instance(r.name, 0, nullptr, r.as_function, 0, 4);
        EXPECT_STREQ(i->def->name, r.def) << r.name;
        EXPECT_EQ(i->desc->type_word & 0xFFFF, r.kind) << r.name;
        EXPECT_EQ(elab_error, r.error) << r.name;
        if (r.message) {
            EXPECT_NE(printed.find(r.message), std::string::npos) << r.name << ": " << printed;
        } else {
            EXPECT_EQ(printed, "") << r.name;
        }
        // Creating an instance also makes it the current one, bound or undefined.
        EXPECT_EQ(systf_state.current, i);
    }
    // $display and the four rows: undefined calls count as instances too.
    EXPECT_EQ(systf_state.count, 5);
}

TEST_F(SystfLayer, AUserDefinitionHidesTheBuiltInOneAndTheFirstOfANameStays)
{
    // The built-in $display must exist before the user's is added, or nothing would be hidden.
    vl_systf_create_instance("$display", 0, nullptr, 0, 0, 1);
    systf_def_rec *first = systf_table_add(user_routine, nullptr, nullptr, nullptr, "$display", 1, SYSTF_TASK, 0,
                                           SYSTF_STYLE_TF, 0);
    systf_def_rec *again = systf_table_add(user_routine, nullptr, nullptr, nullptr, "$display", 2, SYSTF_TASK, 0,
                                           SYSTF_STYLE_TF, 0);
    // The second add returns the record of the first, and its data 2 is dropped. That is why calls
    // is 1 after the call below.
    EXPECT_EQ(first, again);
    systf_instance_rec *i = vl_systf_create_instance("$display", 0, nullptr, 0, 0, 2);
    EXPECT_FALSE(i->builtin);
    EXPECT_EQ(i->def, first);
    vl_systf_calltf(i);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(last_reason, REASON_CALLTF);
    EXPECT_EQ(systf_state.calling, nullptr);   // restored after the call
}

TEST_F(SystfLayer, FunctionResultsTakeTheirWidthFromTheFunctionType)
{
    vl_systf_create_instance("$display", 0, nullptr, 0, 0, 1);
    // $sized has a size routine and gets 17 bits; $nosize asks for a sized result without one and
    // falls back to 32.
    systf_table_add(user_routine, nullptr, size_17, nullptr, "$sized", 0, SYSTF_FUNCTION, SYSTF_FN_SIZED,
                    SYSTF_STYLE_TF, 0);
    systf_table_add(user_routine, nullptr, nullptr, nullptr, "$nosize", 0, SYSTF_FUNCTION, SYSTF_FN_SIZED,
                    SYSTF_STYLE_TF, 0);
    struct row {
        const char *name;
        int kind;     // the result type's kind
        // A width of -1 skips the width check, as for the real result of $realtime.
        int width;
        int node;
    } rows[] = {
        {"$time", TD_REG, 64, TF_REG_NODE},
        {"$realtime", TD_REAL, -1, TF_REAL_NODE},
        {"$sized", TD_REG, 17, TF_REG_NODE},
        {"$nosize", TD_REG, 32, TF_REG_NODE},
        {"$nosuch", TD_REG_SIGNED, 32, TF_INTEGER_NODE},
    };
    for (const row &r : rows) {
        systf_instance_rec *i = vl_systf_create_instance(r.name, 0, nullptr, 1, 0, 1);
        // Slot 0 of args holds the function's result; the call's own arguments start at 1.
        void *storage = vl_systf_sizetf(i, nullptr);
        ASSERT_NE(storage, nullptr) << r.name;
        EXPECT_EQ(vl_systf_sizetf(i, nullptr), storage) << r.name;   // made once
        EXPECT_EQ(i->args[0].type->kind, r.kind) << r.name;
        if (r.width >= 0) {
            EXPECT_EQ(td_width(i->args[0].type), r.width) << r.name;
        }
        EXPECT_EQ(i->args[0].node_type, r.node) << r.name;
    }
    // The undefined function's calltf writes 0 into its result.
    systf_instance_rec *u = vl_systf_create_instance("$nosuch", 0, nullptr, 1, 0, 1);
    uint32_t *word = static_cast<uint32_t *>(vl_systf_sizetf(u, nullptr));
    // A nonzero start value shows that the call really writes the result, and does not just find
    // it zero.
    word[0] = 5;
    // For a function the call returns the same storage that the size step made.
    EXPECT_EQ(vl_systf_calltf(u), word);
    EXPECT_EQ(word[0], 0u);
    EXPECT_EQ(word[1], 0u);
}

TEST_F(SystfLayer, ArgumentNumbersOutsideTheCallAreElaborationErrors)
{
    systf_instance_rec *i = vl_systf_create_instance("$display", 2, nullptr, 0, 0, 9);
    // The call has two arguments, so 1 and 2 are valid. 0 is the slot of the result, 3 is one past
    // the end, and the others lie far outside on either side.
    for (int n : {0, 3, -1, 1000000}) {
        elab_error = 0;
        printed.clear();
        vl_systf_create_param(i, n, nullptr, TF_STRING, const_cast<char *>("x"), nullptr, 0);
        EXPECT_EQ(elab_error, 1) << n;
        EXPECT_NE(printed.find("is outside 1 to 2"), std::string::npos) << printed;
    }
    // The loop leaves the flag at 1, which would hide whether the valid number is accepted.
    elab_error = 0;
    vl_systf_create_param(i, 2, nullptr, TF_STRING, const_cast<char *>("x"), nullptr, 0);
    EXPECT_EQ(elab_error, 0);
    EXPECT_EQ(i->args[2].tf_type, TF_STRING);
    // Argument 1 was never created, and the refused numbers did not touch it.
    EXPECT_EQ(i->args[1].tf_type, TF_NULLPARAM);
}

TEST_F(SystfLayer, ChangesOfATrackedArgumentAreMarkedUnlessItDoesNotReport)
{
    type_desc t{};
    t.kind = TD_REG;
    t.size = 8;
    td_set_width(&t, 4);
    static char code[4];   // stands for argument code: never run here
    systf_instance_rec *i = vl_systf_create_instance("$display", 2, nullptr, 0, 0, 1);
    // The two arguments differ only in the last parameter: 1 reports changes, 0 does not.
    vl_systf_create_param(i, 1, &t, TF_READONLY, nullptr, code, 1);
    vl_systf_create_param(i, 2, &t, TF_READONLY, nullptr, code, 0);
    ASSERT_TRUE(i->args[1].tracked);
    uint32_t v[2] = {5, 0};
    for (int n : {1, 2}) {
        // The mark stays set until cleared, so it is cleared before each update to show the effect
        // of that update alone.
        systf_state.change_mark = 0;
        vl_systf_update_param(i, n, v, nullptr, nullptr);
        // The first update brings 5 into both arguments, but only argument 1 leaves a mark.
        EXPECT_EQ(systf_state.change_mark, n == 1 ? PVC_VALUE : 0) << n;
        EXPECT_EQ(static_cast<uint32_t *>(i->args[n].value)[0], 5u);
        systf_state.change_mark = 0;
        vl_systf_update_param(i, n, v, nullptr, nullptr);
        EXPECT_EQ(systf_state.change_mark, 0) << n;   // the same value again
    }
    // An argument without code or object points at the storage given.
    systf_instance_rec *k = vl_systf_create_instance("$display", 1, nullptr, 0, 0, 1);
    vl_systf_create_param(k, 1, &t, TF_READONLY, nullptr, nullptr, 0);
    EXPECT_FALSE(k->args[1].tracked);
    vl_systf_update_param(k, 1, v, nullptr, nullptr);
    // The pointer itself is compared: value refers to v, so v must live as long as the argument is
    // read.
    EXPECT_EQ(k->args[1].value, v);
    // The systf_args routines take their argument from the current instance. The value 5 in a
    // register of 4 bits reads as 0101.
    systf_state.current = k;
    EXPECT_EQ(systf_args.arg_int(1), 5);
    EXPECT_STREQ(systf_args.arg_text(1, 'b', 0), "0101");
}

TEST_F(SystfLayer, LoadCompleteTellsEveryInstanceTheEndOfCompile)
{
    // $time keeps its module's unit in its work area at end of compile.
    systf_instance_rec *t = vl_systf_create_instance("$time", 0, nullptr, 1, 0, 1);
    systf_instance_rec *d = vl_systf_create_instance("$display", 0, nullptr, 0, 0, 2);
    EXPECT_EQ(t->workarea, 0);
    // Runs the load-done list directly, as no design is loaded here.
    cb_list_call(&cb_load_done);
    // Creating d made it current, and time_unit() is asked for the current instance, so t is put
    // back first.
    systf_state.current = t;
    // The unit is kept with 15 added: a unit of -9 would be stored as 6.
    EXPECT_EQ(t->workarea, systf_args.time_unit() + 15);
    EXPECT_EQ(d->workarea, 0);   // no misctf
}

TEST_F(SystfLayer, RestartForgetsTheInstancesAndTheCurrentAndCallingOnes)
{
    systf_instance_rec *i = vl_systf_create_instance("$display", 0, nullptr, 0, 0, 1);
    // Set by hand, as if the restart came while the instance's routine was running.
    systf_state.calling = i;
    pli_systf_reset();
    EXPECT_EQ(systf_state.current, nullptr);
    EXPECT_EQ(systf_state.calling, nullptr);
    EXPECT_EQ(systf_state.first, nullptr);
    EXPECT_EQ(systf_state.count, 0);
    // The built-in table stays; the next instance starts a new list.
    systf_instance_rec *j = vl_systf_create_instance("$write", 0, nullptr, 0, 0, 1);
    EXPECT_TRUE(j->builtin);
    EXPECT_EQ(systf_state.first, j);
    EXPECT_EQ(systf_state.count, 1);
}

// io_printf hands the transcript the whole text, however long; the message
// routines keep their bounded buffers.
TEST_F(SystfLayer, IoPrintfPrintsATextLongerThanItsBufferWhole)
{
    // The expected text is three characters longer than the word, for "|7" and the newline, so
    // 19998 gives 20001 characters in all.
    for (size_t length : {size_t(10), size_t(19998), size_t(19999), size_t(20000), size_t(45000)}) {
        printed.clear();
        std::string word(length, 'x');
        // The cast is needed because the format parameter is not const; the literal is only read.
        io_printf(const_cast<PLI_BYTE8 *>("%s|%d\n"), word.c_str(), 7);
        EXPECT_EQ(printed.size(), length + 3) << length;
        EXPECT_EQ(printed, word + "|7\n") << length;
    }
}

}   // namespace
