#include "kernel/util/callback_lists.h"
#include "kernel/util/kernel_alloc.h"
#include "support/pool_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Every call appends "<name>(<first>,<second>)" to the log.
std::string log_text;
void note(const char *name, void *first, void *second)
{
    log_text += name;
    log_text += "(" + std::to_string((intptr_t)first) + "," + std::to_string((intptr_t)second) + ")";
}
void fa(void *a, void *b) { note("A", a, b); }
void fb(void *a, void *b) { note("B", a, b); }
void fc(void *a, void *b) { note("C", a, b); }

void *W(intptr_t v) { return (void *)v; }

int cells(const cb_list &l)
{
    int n = 0;
    for (cb_cell *c = l.first; c; c = c->next)
        n++;
    return n;
}

// One step of a scenario: an operation on the list with its two words.
enum Op { ADD, ADD_CALL, CALL, CALL_ARG, DISABLE };
struct Step { Op op; cb_function fn; intptr_t word; };

struct Case {
    const char *what;
    std::vector<Step> steps;
    const char *expect_log;   // calls made by the whole scenario
    int expect_cells;
};

} // namespace

TEST(CallbackLists, Scenarios)
{
    const Case cases[] = {
        {"same pair twice is one cell", {{ADD, fa, 1}, {ADD, fa, 1}, {CALL, nullptr, 0}}, "A(1,0)", 1},
        {"same function, other data", {{ADD, fa, 1}, {ADD, fa, 2}, {CALL, nullptr, 0}}, "A(2,0)A(1,0)", 2},
        {"called in reverse order of registration",
         {{ADD, fa, 1}, {ADD, fb, 2}, {ADD, fc, 3}, {CALL, nullptr, 0}}, "C(3,0)B(2,0)A(1,0)", 3},
        {"disabled pair is skipped", {{ADD, fa, 1}, {ADD, fb, 2}, {DISABLE, fa, 1}, {CALL, nullptr, 0}}, "B(2,0)", 2},
        {"disabled cell reused in place",
         {{ADD, fa, 1}, {ADD, fb, 2}, {ADD, fc, 3}, {DISABLE, fb, 2}, {ADD, fa, 9}, {CALL, nullptr, 0}},
         "C(3,0)A(9,0)A(1,0)", 3},
        {"disable of an absent pair", {{ADD, fa, 1}, {DISABLE, fa, 2}, {CALL, nullptr, 0}}, "A(1,0)", 1},
        {"re-adding a disabled pair", {{ADD, fa, 1}, {DISABLE, fa, 1}, {ADD, fa, 1}, {CALL, nullptr, 0}}, "A(1,0)", 1},
        {"argument first, user data second", {{ADD, fa, 1}, {CALL_ARG, nullptr, 7}}, "A(7,1)", 1},
        {"late registrant sees the argument", {{CALL_ARG, nullptr, 5}, {ADD_CALL, fb, 2}}, "B(5,2)", 1},
        {"empty list calls nothing", {{CALL, nullptr, 0}, {CALL_ARG, nullptr, 3}}, "", 0},
        {"plain call neither reads nor sets the argument",
         {{CALL_ARG, nullptr, 4}, {ADD, fa, 1}, {CALL, nullptr, 0}, {ADD_CALL, fb, 2}}, "A(1,0)B(4,2)", 2},
    };
    for (const Case &c : cases) {
        cb_list list = {};
        log_text.clear();
        for (const Step &s : c.steps) {
            switch (s.op) {
            case ADD: cb_list_add(&list, s.fn, W(s.word)); break;
            case ADD_CALL: cb_list_add_and_call(&list, s.fn, W(s.word)); break;
            case CALL: cb_list_call(&list); break;
            case CALL_ARG: cb_list_call_arg(&list, W(s.word)); break;
            case DISABLE: cb_list_disable(&list, s.fn, W(s.word)); break;
            }
        }
        EXPECT_EQ(log_text, c.expect_log) << c.what;
        EXPECT_EQ(cells(list), c.expect_cells) << c.what;
        cb_list_free(&list);
        EXPECT_EQ(list.first, nullptr);
        EXPECT_EQ(list.argument, nullptr);
    }
}

TEST(CallbackLists, ArgumentKeptOnEmptyList)
{
    cb_list list = {};
    cb_list_call_arg(&list, W(11));
    EXPECT_EQ(list.argument, W(11));
    cb_list_free(&list);
    EXPECT_EQ(list.argument, nullptr);
}

// A disabled cell takes the next function; cells live on the process heap,
// so a checkpoint (which saves the pools) neither carries nor reverts them.
TEST(CallbackLists, ReuseAllocatesNoCellAndCellsStayOutOfThePools)
{
    free_pool_free(free_pool_alloc(8));
    int32_t in_use = free_pool()->in_use;
    cb_list list = {};
    cb_list_add(&list, fa, W(1));
    cb_list_add(&list, fb, W(2));
    cb_cell *of_a = list.first->next;
    ASSERT_EQ(of_a->function, fa);
    cb_list_disable(&list, fa, W(1));
    cb_list_add(&list, fc, W(3));
    EXPECT_EQ(cells(list), 2);
    EXPECT_EQ(of_a->function, fc);
    EXPECT_EQ(free_pool()->in_use, in_use);
    cb_list_free(&list);
    EXPECT_EQ(free_pool()->in_use, in_use);
}

namespace {
cb_list running;
void disables_self_and_next(void *a, void *b)
{
    note("S", a, b);
    cb_list_disable(&running, disables_self_and_next, W(2));
    cb_list_disable(&running, fa, W(1));
    cb_list_add(&running, fc, W(3));   // goes at the head, not called this pass
}
} // namespace

TEST(CallbackLists, ChangesDuringACall)
{
    cb_list_add(&running, fa, W(1));
    cb_list_add(&running, disables_self_and_next, W(2));
    log_text.clear();
    cb_list_call(&running);
    EXPECT_EQ(log_text, "S(2,0)");
    log_text.clear();
    cb_list_call(&running);
    EXPECT_EQ(log_text, "C(3,0)");
    cb_list_free(&running);
}

TEST(CallbackLists, AllKernelListsFreed)
{
    cb_list *lists[] = {&cb_restart, &cb_restart_done, &cb_load_done, &cb_quit, &cb_run_begin,
                        &cb_sim_resume, &cb_sim_status, &cb_run_end, &cb_save_begin, &cb_save,
                        &cb_save_end, &cb_restore_begin, &cb_restore, &cb_restore_done,
                        &cb_context, &cb_scope};
    for (cb_list *l : lists) {
        cb_list_call_arg(l, W(5));
        cb_list_add(l, fa, W(1));
    }
    cb_lists_free();
    for (cb_list *l : lists) {
        EXPECT_EQ(l->first, nullptr);
        EXPECT_EQ(l->argument, nullptr);
    }
}
