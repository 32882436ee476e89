// The frames of suspended processes: segments made, reused and refused,
// the frame records found in a saved copy, type descriptors copied out of
// a stack range, and the composite form of trigger_process.
#include "core_fixture.h"

#include <cstring>
#include <vector>

#include "kernel/core/process_frames.h"
#include "shared/base/type_desc.h"

namespace {

class FramesTest : public CoreTest {
protected:
    void TearDown() override
    {
        in_foreign_code = 0;
        breakpoints_deferred = 0;
        current_saved_stack = nullptr;
        CoreTest::TearDown();
    }
};

void put_word(uint8_t *at, uint32_t w) { memcpy(at, &w, 4); }

// A segment whose live range [0x10000, 0x10100) was copied into its buffer.
saved_stack_segment *fake_segment(uint32_t size = 0x100)
{
    current_saved_stack = nullptr;
    EXPECT_NE(stack_segment_alloc(0x10000 + size, 0x10000), nullptr);
    saved_stack_segment *s = stack_segment_last();
    memset(s->buffer, 0, size);
    return s;
}

// The frame pointers of the copy are followed outward from the suspend
// routine's, each record placed in the copy; a link that leaves the range
// or goes down ends the walk.
TEST_F(FramesTest, FramesAreFoundInTheCopyUntilTheChainLeavesIt)
{
    struct {
        const char *what;
        std::vector<uint32_t> chain;   // frame pointers after the first, as stored
        std::vector<uint32_t> sizes;
    } cases[] = {
        {"two frames, then the caller above the range", {0x10080, 0x20000}, {0x40, 0x80}},
        {"a link going down stops after its frame", {0x10080, 0x10020}, {0x40, 0x80}},
        {"a misaligned link is not followed", {0x10082}, {0x42}},
    };
    for (auto &c : cases) {
        saved_stack_segment *s = fake_segment();
        uint8_t *copy = (uint8_t *)s->buffer;
        put_word(copy + 8, 0x10040);
        uint32_t fp = 0x10040, ret = 0x5000;
        for (uint32_t next : c.chain) {
            put_word(copy + (fp - 0x10000), next);
            put_word(copy + (fp - 0x10000) + 4, ret++);
            if (next <= fp || next >= 0x10100 || (next & 3))
                break;
            fp = next;
        }
        saved_frame *f = relocate_saved_frames(s);
        std::vector<uint32_t> sizes;
        for (saved_frame *g = f; g; g = g->next) {
            sizes.push_back(g->size);
            EXPECT_EQ(g->saved, copy + (g->live - 0x10000)) << c.what;
        }
        EXPECT_EQ(sizes, c.sizes) << c.what;
        if (f) {
            EXPECT_EQ(saved_frame_return(f), (void *)0x5000) << c.what;
        }
        saved_frames_release(f);
        EXPECT_EQ(saved_stack_address(s, (void *)0x10010), copy + 0x10) << c.what;
        EXPECT_EQ(saved_stack_address(s, (void *)0x10100), (void *)0x10100) << c.what;
        current_saved_stack = s;
        pop_temp_frame(1);
    }
}

// A segment of the same size is reused with its old frame records given
// back; another size gets a new one. Released records are reused.
TEST_F(FramesTest, SegmentsAreReusedBySizeAndTheirFramesReleased)
{
    saved_stack_segment *s = fake_segment();
    put_word((uint8_t *)s->buffer + 8, 0x10040);
    s->temps = relocate_saved_frames(s);
    saved_frame *old = (saved_frame *)s->temps;
    ASSERT_NE(old, nullptr);
    current_saved_stack = s;
    EXPECT_EQ(stack_segment_alloc(0x20100, 0x20000), s->buffer);
    EXPECT_EQ(stack_segment_last(), s);
    EXPECT_EQ(s->temps, nullptr);
    EXPECT_EQ(s->top, 0x20100u);
    EXPECT_EQ(saved_frame_alloc(), old);
    current_saved_stack = s;
    stack_segment_alloc(0x20200, 0x20000);
    saved_stack_segment *bigger = stack_segment_last();
    EXPECT_EQ(bigger->size, 0x200u);
    current_saved_stack = bigger;
    pop_temp_frame(1);
    EXPECT_EQ(current_saved_stack, nullptr);
}

// With foreign code on the stack nothing is saved: the breakpoints come out
// and wait for the foreign call's end.
TEST_F(FramesTest, ASaveWhileForeignCodeRunsIsRefused)
{
    static int removed;
    removed = 0;
    process_hooks.bp_remove_all = [] { removed++; };
    in_foreign_code = 1;
    EXPECT_EQ(stack_segment_alloc(0x10100, 0x10000), nullptr);
    EXPECT_EQ(stack_segment_last(), nullptr);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(breakpoints_deferred, 1);
    // A restore rebuilds segments whatever runs.
    stack_restoring = 1;
    EXPECT_NE(stack_segment_alloc(0x10100, 0x10000), nullptr);
    stack_restoring = 0;
    current_saved_stack = stack_segment_last();
    pop_temp_frame(1);
}

type_desc scalar_td(int32_t size)
{
    type_desc t = {};
    t.kind = TD_INTEGER;
    t.size = size;
    return t;
}

// Descriptors in the range are copied out, with what they reach there;
// what lies outside is kept; the original descriptors are never changed.
TEST_F(FramesTest, DescriptorsInTheRangeAreCopiedWithWhatTheyReach)
{
    alignas(8) static uint8_t stack[1024];
    uintptr_t low = (uintptr_t)stack, high = low + sizeof stack;
    static type_desc outside_elem = scalar_td(4);

    type_desc *in_array = (type_desc *)(stack + 0);
    type_desc *in_elem = (type_desc *)(stack + 64);
    type_desc *in_record = (type_desc *)(stack + 128);
    td_member *in_members = (td_member *)(stack + 192);
    *in_elem = scalar_td(4);
    *in_array = {};
    in_array->kind = TD_ARRAY;
    in_array->size = 16;
    in_array->element = in_elem;
    in_members[0] = {"a", 0, in_elem};
    in_members[1] = {"b", 4, &outside_elem};
    *in_record = {};
    in_record->kind = TD_RECORD;
    in_record->size = 8;
    in_record->right.w.lo = 2;
    in_record->element = in_members;
    static type_desc out_array, out_record, plain;
    out_array = *in_array;                // outside, its element inside
    out_record = *in_record;              // outside, its member table inside
    plain = {};
    plain.kind = TD_ARRAY;
    plain.size = 8;
    plain.element = &outside_elem;

    auto inside = [&](const void *p) { return (uintptr_t)p >= low && (uintptr_t)p < high; };
    struct {
        const char *what;
        type_desc *td;
        bool copied;
    } cases[] = {
        {"array and element inside", in_array, true},
        {"array outside, element inside", &out_array, true},
        {"record with members inside", in_record, true},
        {"record outside, member table inside", &out_record, true},
        {"nothing inside", &plain, false},
    };
    for (auto &c : cases) {
        type_desc before = *c.td;
        type_desc *r = td_relocate_range(c.td, low, high, nullptr);
        EXPECT_EQ(r != c.td, c.copied) << c.what;
        EXPECT_FALSE(inside(r)) << c.what;
        EXPECT_EQ(memcmp(&before, c.td, sizeof before), 0) << c.what;
        EXPECT_EQ(r->kind, c.td->kind) << c.what;
        EXPECT_EQ(r->size, c.td->size) << c.what;
        if (r->kind == TD_ARRAY) {
            EXPECT_FALSE(inside(r->element)) << c.what;
            EXPECT_EQ(td_element(r)->size, 4) << c.what;
        } else {
            const td_member *m = td_members(r);
            EXPECT_FALSE(inside(m)) << c.what;
            EXPECT_FALSE(inside(m[0].type)) << c.what;
            EXPECT_EQ(m[1].type, &outside_elem) << c.what;
            EXPECT_STREQ(m[1].name, "b") << c.what;
            EXPECT_EQ(m[1].offset, 4) << c.what;
        }
    }
    // A function's result descriptor in its own frame [stack pointer, frame
    // pointer) is copied before the frame goes.
    EXPECT_NE(td_relocate_chain(in_array, (void *)high, (void *)low), (void *)in_array);
    EXPECT_EQ(td_relocate_chain(in_array, (void *)high, (void *)(low + 512)), (void *)in_array);
}

// Through a saved copy: live addresses are read where the copy keeps them.
TEST_F(FramesTest, DescriptorsOfASavedStackAreReadFromTheCopy)
{
    saved_stack_segment *s = fake_segment();
    uint8_t *copy = (uint8_t *)s->buffer;
    type_desc *elem = (type_desc *)(copy + 0x60);
    *elem = scalar_td(1);
    type_desc *arr = (type_desc *)(copy + 0x20);
    *arr = {};
    arr->kind = TD_ARRAY;
    arr->size = 3;
    arr->element = (void *)0x10060;   // a live address
    type_desc *r = td_relocate_range((type_desc *)0x10020, s->bottom, s->top, copy);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, TD_ARRAY);
    EXPECT_EQ(r->size, 3);
    EXPECT_EQ(td_element(r)->size, 1);
    EXPECT_NE(r->element, (void *)0x10060);
    current_saved_stack = s;
    pop_temp_frame(1);
}

// A process at its top level has depth 0, one that runs no code of its own -1.
TEST_F(FramesTest, CallDepthOfProcessesWithoutSavedFrames)
{
    init_process((void *)0x100, 0, "p", 0, 0, 0);
    process_rec *native = proc_desc->process;
    proc_desc = nullptr;
    process_rec *other = new_process(nullptr, never_called, nullptr, 0);
    EXPECT_EQ(process_call_depth(native), 0);
    EXPECT_EQ(process_call_depth(other), -1);
    EXPECT_EQ(process_call_depth(nullptr), -1);
    EXPECT_EQ(process_frame_chain((QvProcState *)native->argument), nullptr);
}

// Slot 86: every scalar element of the composite, in order, array and
// record types alike; a missing list is the internal error.
TEST_F(FramesTest, ArrayTriggerProcessSensitizesEveryElement)
{
    static type_desc bit = scalar_td(1);
    static td_member members[2] = {{"x", 0, &bit}, {"y", 1, &bit}};
    static type_desc rec = {};
    rec.kind = TD_RECORD;
    rec.size = 2;
    rec.right.w.lo = 2;
    rec.element = members;
    static type_desc arr = {};
    arr.kind = TD_ARRAY;
    arr.size = 6;                 // three records of two bits
    arr.element = &rec;
    signal_rec signals[6] = {};
    signal_rec *cells[6];
    for (int i = 0; i < 6; i++)
        cells[i] = &signals[i];
    init_process((void *)0x100, 0, "p", 0, 0, 0);
    process_rec *p = proc_desc->process;
    array_trigger_process(cells, nullptr, &arr);
    int nodes = 0;
    for (sensitivity_node *n = (sensitivity_node *)p->sensitivity; n; n = n->next_of_process)
        nodes++;
    EXPECT_EQ(nodes, 6);
    for (auto &s : signals) {
        ASSERT_NE(s.event_chain, nullptr);
        EXPECT_EQ(((sensitivity_node *)s.event_chain->data)->process, p);
    }
    array_trigger_process(nullptr, nullptr, &arr);
    EXPECT_NE(take_messages().find("** Fatal: Internal error in trigger_process()."), std::string::npos);
    proc_desc = nullptr;
}

}  // namespace
