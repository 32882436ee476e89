// The foreign interface's lists in the kernel itself: the generic nodes
// by type kind, the generic override list's growth, and the elaboration of
// foreign architectures again in the foreign phase of a restore (the
// checkpoint reader that calls the phase is simulated).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/commands/ckpt_foreign.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signal_rec.h"
#include "kernel/foreign/fli_host.h"
#include "kernel/foreign/fli_internal.h"
#include "kernel/load/foreign/dl_libs.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/type_desc.h"
#include "support/temp_dir.h"

extern "C" int tvr_IsRestore(void);

namespace {

type_desc scalar(int kind, int size)
{
    type_desc t{};
    t.kind = (int16_t)kind;
    t.size = size;
    return t;
}

fli_iface_node *record_list;

int post_record(void *type)
{
    fli_post_generic_to(&record_list, "rec", static_cast<type_desc *>(type), nullptr);
    return 0;
}

TEST(FliLists, GenericNodesByKind)
{
    type_desc integer = scalar(TD_INTEGER, 4), enumeration = scalar(TD_ENUM, 1), real = scalar(TD_FLOAT, 8),
              time = scalar(TD_TIME, 8), array_own = scalar(TD_ARRAY, 3), array_declared = scalar(TD_ARRAY, 0);
    int32_t int_value = -7;
    uint8_t enum_value = 200;
    double real_value = 2.5;
    uint32_t time_value[2] = {0x89abcdefu, 0x12};
    char data[3] = {1, 0, 1};
    void *array_value[2] = {&array_own, data};
    fli_iface_node *list = nullptr;
    fli_post_generic_to(&list, "i", &integer, &int_value);
    fli_post_generic_to(&list, "e", &enumeration, &enum_value);
    fli_post_generic_to(&list, "r", &real, &real_value);
    fli_post_generic_to(&list, "t", &time, time_value);
    fli_post_generic_to(&list, "a", &array_declared, array_value);
    const char *names[] = {"i", "e", "r", "t", "a"};
    fli_iface_node *n = list;
    for (const char *name : names) {
        ASSERT_NE(n, nullptr) << name;
        EXPECT_STREQ(n->name, name);
        EXPECT_EQ(n->port_mode, 0);
        EXPECT_EQ(n->reserved, 0);
        n = n->next;
    }
    EXPECT_EQ(n, nullptr);
    n = list;
    EXPECT_EQ(n->value.integer, -7);
    n = n->next;
    EXPECT_EQ(n->value.integer, 200);   // one byte, read unsigned
    n = n->next;
    EXPECT_EQ(n->value.real, 2.5);
    n = n->next;
    EXPECT_EQ(n->value.time.lo, 0x89abcdefu);
    EXPECT_EQ(n->value.time.hi, 0x12);
    n = n->next;
    // An array generic carries its value's own type (its bounds) and data.
    EXPECT_EQ(n->type, &array_own);
    EXPECT_EQ(n->value.array_data, data);
}

TEST(FliLists, RecordGenericIsRefusedAsFatal)
{
    type_desc record = scalar(TD_RECORD, 8);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    fail_guard_try(post_record, &record);
    std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    // The node is still appended, with the record type and no value.
    ASSERT_NE(record_list, nullptr);
    EXPECT_EQ(record_list->type, &record);
    EXPECT_EQ(record_list->value.integer, 0);
    EXPECT_NE(out.find("ERROR: Generics of type RECORD are not supported for foreign models\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("post_foreign_generic: unsupported type"), std::string::npos) << out;
    EXPECT_LT(out.find("ERROR: Generics"), out.find("post_foreign_generic: unsupported"));
}

// First max(32, count + 1); then capacity + 32, or count + 1 when that is
// still too small; count 0 or a null array clears.
TEST(FliLists, GenericOverrideCapacity)
{
    static char *words[300];
    for (auto &w : words)
        w = const_cast<char *>("g=1");
    struct { int count; int capacity; int kept; } steps[] = {
        {3, 32, 3}, {31, 32, 31}, {32, 64, 32}, {40, 64, 40}, {200, 201, 200}, {0, 201, 0}, {5, 201, 5},
    };
    for (auto &s : steps) {
        tvr_SetGenerics(s.count, words);
        EXPECT_EQ(fli_override_capacity(), s.capacity) << s.count;
        EXPECT_EQ(fli_override_count(), s.kept) << s.count;
    }
    tvr_SetGenerics(4, nullptr);
    EXPECT_EQ(fli_override_count(), 0);
}

// The foreign phase of a restore elaborates every recorded foreign
// architecture again: the library is loaded anew, the routine gets the
// recorded region and lists and sees the restore (warm, then cold); the
// FLI's callback lists start empty. A checkpoint after it warns that no
// save callback was registered.
TEST(FliLists, RestoreElaboratesForeignArchitecturesAgain)
{
    tvrtest::TempDir dir{"flirest"};
    ASSERT_TRUE(dir.made());
    std::string so = dir.str() + "/fli_rest.so";
    std::string command = "gcc -m32 -std=gnu17 -Wall -Werror -fPIC -shared -I" TVR_SOURCE_DIR
                          "/src/kernel/foreign/include -o '" + so + "' " TVR_SOURCE_DIR "/tests/kernel/foreign/fli_rest.c";
    ASSERT_EQ(system(command.c_str()), 0) << command;
    dl_shim_directory = "/nonexistent";   // no shim here: its failure is reported and ignored

    hier_rec *root = hier_new_root("/", nullptr);
    hier_rec *arch = hier_new_architecture("farch", nullptr);
    hier_link_child(root, arch, 0);
    root_region = root;
    current_region = arch;
    type_desc integer = scalar(TD_INTEGER, 4);
    int32_t width = 8;
    signal_rec port{};
    port.type = &integer;
    post_foreign_generic("width", &integer, &width);
    fli_iface_node *port_node = post_foreign_port(&port, "clk", 1);
    ASSERT_NE(port_node, nullptr);
    EXPECT_EQ(port_node->value.port, &port);
    EXPECT_EQ(port_node->type, &integer);

    std::string attribute = "rest_init " + so + "; p";
    testing::internal::CaptureStdout();
    elab_foreign_arch(attribute.c_str());
    std::string first = testing::internal::GetCapturedStdout();
    ASSERT_NE(fli_foreign_archs, nullptr) << first;
    EXPECT_STREQ(fli_foreign_archs->attribute, attribute.c_str());
    EXPECT_EQ(fli_foreign_archs->region, arch);
    EXPECT_EQ(fli_foreign_archs->ports, port_node);
    ASSERT_NE(fli_foreign_archs->generics, nullptr);
    EXPECT_STREQ(fli_foreign_archs->generics->name, "width");
    EXPECT_EQ(fli_missing_save_cb, 1);
    EXPECT_EQ(current_region, arch);
    fli_bind();
    char expected[512];
    snprintf(expected, sizeof expected, "rest_init farch param=[p] region=%p generics=%p ports=%p restore=0 cold=0 first=1\n",
             (void *)arch, (void *)fli_foreign_archs->generics, (void *)port_node);
    EXPECT_NE(first.find(expected), std::string::npos) << first;

    // The restoring kernel: no libraries, the interface not set up, a
    // callback left from before; the current region elsewhere.
    dl_unload_unmarked();
    fli_initialised = 0;
    fli_cb_node *stale = static_cast<fli_cb_node *>(fli_alloc(sizeof(fli_cb_node)));
    fli_cb_lists[FLI_CB_SAVE] = stale;
    current_region = root;
    for (int kind : {CKPT_WARM_RESTORE, CKPT_COLD_RESTORE}) {
        dl_unload_unmarked();
        fli_initialised = 0;
        fli_cb_node *stale = static_cast<fli_cb_node *>(fli_alloc(sizeof(fli_cb_node)));
        fli_cb_lists[FLI_CB_SAVE] = stale;
        ckpt_restore_kind = kind;
        testing::internal::CaptureStdout();
        EXPECT_EQ(ckpt_read_foreign(), 1);
        std::string again = testing::internal::GetCapturedStdout();
        ckpt_restore_kind = CKPT_NO_RESTORE;
        EXPECT_NE(again.find("# Loading " + so + "\n"), std::string::npos) << again;
        snprintf(expected, sizeof expected,
                 "rest_init farch param=[p] region=%p generics=%p ports=%p restore=1 cold=%d first=0\n", (void *)arch,
                 (void *)fli_foreign_archs->generics, (void *)port_node, kind == CKPT_COLD_RESTORE);
        EXPECT_NE(again.find(expected), std::string::npos) << again;
        for (int i = 0; i < FLI_CB_LIST_COUNT; i++)
            EXPECT_EQ(fli_cb_lists[i], nullptr) << i;
    }
    EXPECT_EQ(tvr_IsRestore(), 0);
    testing::internal::CaptureStdout();
    ckpt_warn_missing_foreign_callbacks();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "WARNING: One or more foreign architectures are missing save/restore callbacks\n");
    ckpt_foreign_hooks_reset();
    // Nothing new was recorded.
    EXPECT_EQ(fli_foreign_archs->next, nullptr);
}

}  // namespace

extern "C" hier_rec *tvr_GetCallingRegion(void);

// The calling region: the running process's region first, then the region
// declaring the signal whose conversion or resolution runs, else the
// current region.
TEST(FliLists, CallingRegionOfProcessUpdateAndElaboration)
{
    hier_rec *root = hier_new_root("/", nullptr);
    hier_rec *top = hier_new_architecture("top", nullptr);
    hier_rec *inner = hier_new_block("inner", nullptr);
    hier_rec *other = hier_new_block("other", nullptr);
    hier_rec *sig_node = hier_new_block("s", nullptr);   // only its parent is read
    hier_link_child(root, top, 0);
    hier_link_child(top, inner, 0);
    hier_link_child(top, other, 0);
    hier_link_child(inner, sig_node, 0);
    root_region = root;
    current_region = top;
    signal_rec s{};
    s.hier_node = sig_node;
    process_rec process{};
    process.region = other;
    QvProcState state{};
    state.process = &process;

    struct Case {
        const char *what;
        QvProcState *running;
        signal_rec *resolving, *updating;
        hier_rec *expected;
    } cases[] = {
        {"elaboration", nullptr, nullptr, nullptr, top},
        {"conversion", nullptr, &s, nullptr, inner},
        {"resolution in the general update", nullptr, nullptr, &s, inner},
        {"process over an update", &state, &s, &s, other},
    };
    for (const Case &c : cases) {
        proc_desc = c.running;
        resolving_signal = c.resolving;
        gen_update_signal = c.updating;
        EXPECT_EQ(tvr_GetCallingRegion(), c.expected) << c.what;
    }
    proc_desc = nullptr;
    resolving_signal = nullptr;
    gen_update_signal = nullptr;
    current_region = nullptr;
    root_region = nullptr;
}
