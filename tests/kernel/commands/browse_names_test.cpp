// The name helpers over a hand-built hierarchy: bounded copies of long
// names (buffers too small for the mark included), and the owner names of
// nodes inside a unit compiled without debugging information.
#include "commands_fixture.h"

#include <cstring>
#include <string>

#include "kernel/commands/browse.h"
#include "kernel/commands/checks.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/pools.h"

namespace {

template <class T> T *zeroed()
{
    T *p = static_cast<T *>(ui_alloc(sizeof(T)));
    memset(p, 0, sizeof(T));
    return p;
}

// Every size from 0 to past the text: what fits, never a byte beyond the
// buffer, "..." marking a cut when there is room for it.
TEST(NameCopyBounded, CutsToTheBufferWithTheMark)
{
    const char *text = "/top/inner/signal";   // 17 characters
    const struct {
        int size;
        const char *expected;
    } cases[] = {
        {1, ""}, {2, "."}, {3, ".."}, {4, "..."}, {5, "/..."}, {10, "/top/i..."}, {17, "/top/inner/si..."},
        {18, "/top/inner/signal"}, {40, "/top/inner/signal"},
    };
    for (const auto &c : cases) {
        char buffer[64];
        memset(buffer, '#', sizeof buffer);
        name_copy_bounded(buffer, c.size, text);
        EXPECT_STREQ(buffer, c.expected) << c.size;
        EXPECT_EQ(buffer[c.size], '#') << c.size;   // nothing written past the buffer
    }
    char untouched = '#';
    name_copy_bounded(&untouched, 0, text);
    EXPECT_EQ(untouched, '#');
}

struct OwnerNames : CommandsTest {
    du_rec visible_unit{}, hidden_unit{};
    hier_rec *top = nullptr, *inner = nullptr;

    hier_rec *node(hier_rec *parent, int32_t kind, const char *name, du_rec *unit = nullptr)
    {
        hier_desc *d = zeroed<hier_desc>();
        hier_desc_init(d, kind, kind, name, unit);
        hier_rec *n = hier_node_init(zeroed<hier_rec>(), d);
        hier_link_child(parent, n, 0);
        return n;
    }
    signal_rec *signal(hier_rec *parent, const char *name)
    {
        hier_rec *n = node(parent, accSignal, name);
        signal_rec *s = zeroed<signal_rec>();
        s->hier_node = n;
        n->first_child = s;
        return s;
    }
    void SetUp() override
    {
        CommandsTest::SetUp();
        path_separator_text[0] = '/';
        hidden_unit.nodebug = 1;
        root_region = hier_new_root("", nullptr);
        top = hier_new_architecture("top", &visible_unit);
        hier_link_child(root_region, top, 0);
        inner = hier_new_architecture("inner", &hidden_unit);
        hier_link_child(top, inner, 0);
    }
};

TEST_F(OwnerNames, HiddenNodesAreNamedByAVisibleConnection)
{
    signal_rec *actual = signal(top, "sa");
    signal_rec *port = signal(inner, "p");
    port->upward = actual;
    signal_rec *hidden = signal(inner, "h");
    signal_rec *shown = signal(top, "plain");
    char buffer[256];
    // Up through the port to the visible actual.
    EXPECT_STREQ(driver_owner_name(static_cast<hier_rec *>(port->hier_node), 0, 0, buffer, sizeof buffer), "/top/sa");
    // No visible connection: the visible scope's path (the outermost
    // instance of the no-debug unit) and the mark.
    EXPECT_STREQ(driver_owner_name(static_cast<hier_rec *>(hidden->hier_node), 1, 3, buffer, sizeof buffer),
                 "/top/inner/<internal nodebug node>(3)");
    // A visible node is its own name.
    EXPECT_STREQ(driver_owner_name(static_cast<hier_rec *>(shown->hier_node), 1, 2, buffer, sizeof buffer),
                 "/top/plain(2)");
    // Bounded as every name: a short buffer ends in the mark.
    EXPECT_STREQ(driver_owner_name(static_cast<hier_rec *>(hidden->hier_node), 0, 0, buffer, 12), "/top/inn...");
}

// A process by its visible scope: its name after the scope's path,
// "<anonymous>" without one, only the visible scope inside a unit compiled
// without debugging information, its name alone without a scope.
TEST_F(OwnerNames, ProcessNamesByTheirVisibleScope)
{
    const struct {
        hier_rec *region;
        const char *name;
        const char *expected;
    } cases[] = {
        {top, "line__12", "/top/line__12"},
        {top, nullptr, "/top/<anonymous>"},
        {inner, "hidden", "/top/inner"},
        {nullptr, "alone", "alone"},
        {nullptr, nullptr, "<anonymous>"},
    };
    for (const auto &c : cases) {
        process_rec *p = zeroed<process_rec>();
        p->region = c.region;
        p->name = c.name;
        char buffer[256];
        EXPECT_STREQ(process_full_name(p, buffer, sizeof buffer), c.expected) << c.expected;
    }
}

}  // namespace
