// The access routines' common services in the kernel itself: escaped
// names, object names into bounded buffers, the string buffer and its
// wrap, the error and warning messages under the configuration, and the
// deferred-write list releasing every value it drops.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_names.h"
#include "kernel/foreign/acc_value.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/systf_args.h"
#include "shared/base/type_desc.h"

namespace {

std::string errors, warnings;
void capture_message(int, const char *, const char *, const char *text) { errors += std::string(text) + "\n"; }
void capture_warning(const char *text) { warnings += std::string(text) + "\n"; }

struct AccNames : ::testing::Test {
    systf_arg_source saved;
    void SetUp() override
    {
        saved = systf_args;
        systf_args.message = capture_message;
        systf_args.warning = capture_warning;
        errors.clear();
        warnings.clear();
        acc_names_bind();
        acc_config_defaults();
    }
    void TearDown() override
    {
        systf_args = saved;
        acc_config_defaults();
        acc_cross_reset();
    }
};

TEST_F(AccNames, NamesAreEscapedWhenTheyAreNotPlainIdentifiers)
{
    struct row {
        const char *name;
        int needs;
        const char *escaped;
    } rows[] = {
        {"abc", 0, "abc"},       {"_a$1", 0, "_a$1"},   {"$a", 1, "\\$a\\"},   {"1ab", 1, "\\1ab\\"},
        {"a+b", 1, "\\a+b\\"},   {"a+b c", 1, "\\a+b\\"}, {"", 0, ""},
    };
    for (const row &r : rows) {
        char out[32];
        EXPECT_EQ(vl_name_needs_escape(r.name), r.needs) << r.name;
        EXPECT_EQ(vl_escaped_name(r.name, out, sizeof out), r.needs) << r.name;
        EXPECT_STREQ(out, r.escaped) << r.name;
    }
    char out[8] = "zzz";
    EXPECT_EQ(vl_name_needs_escape(nullptr), 0);
    EXPECT_EQ(vl_escaped_name(nullptr, out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    // The escaped form is cut at the caller's size.
    EXPECT_EQ(vl_escaped_name("1234567890", out, sizeof out), 1);
    EXPECT_STREQ(out, "\\123456");
}

// A register node of a module node, both with their own descriptors.
struct tiny_tree {
    hier_desc mdesc{}, rdesc{};
    hier_rec module{}, reg{};
    tiny_tree(const char *reg_name)
    {
        mdesc.kind_type = accModule | (accTopModule << 16);
        mdesc.name = "top";
        module.desc = &mdesc;
        rdesc.kind_type = accRegister | (accRegister << 16);
        rdesc.name = reg_name;
        reg.desc = &rdesc;
        reg.parent = &module;
        module.first_child = &reg;
    }
};

TEST_F(AccNames, ObjectNamesAreCutToTheCallersBufferAndShowEscapesInVerilogForm)
{
    std::string long_name(300, 'n');
    tiny_tree t(long_name.c_str());
    char buf[16];
    memset(buf, '#', sizeof buf);
    acc_object_name(&t.reg, buf, 9, 0);
    EXPECT_EQ(std::string(buf), std::string(8, 'n'));
    EXPECT_EQ(buf[9], '#');   // nothing written past the given size

    tiny_tree e("\\a+b\\");
    EXPECT_STREQ(acc_object_name(&e.reg, nullptr, 0, 1), "\\a+b ");
    EXPECT_STREQ(acc_object_name(&e.reg, buf, sizeof buf, 0), "\\a+b\\");
    EXPECT_STREQ(acc_object_path(&e.reg), "top.\\a+b\\");
    EXPECT_STREQ(acc_object_path(&e.module), "top");
    EXPECT_TRUE(acc_name_matches("\\a+b\\", &e.reg));
    EXPECT_FALSE(acc_name_matches("a+b", &e.reg));
}

TEST_F(AccNames, TheStringBufferWrapsWithItsWarningAndCutsWhatCannotFit)
{
    std::string chunk(1000, 'a');
    char *first = acc_string_buffer_add(chunk.c_str());
    for (int i = 0; i < 3; i++)
        acc_string_buffer_add(chunk.c_str());
    EXPECT_EQ(warnings, "");   // four strings and their terminators fit
    acc_config.display_warnings = 1;
    std::string other(200, 'b');
    char *wrapped = acc_string_buffer_add(other.c_str());
    EXPECT_EQ(wrapped, first);
    EXPECT_EQ(std::string(first), other);   // the earlier string is overwritten
    EXPECT_EQ(warnings, "PLI ACC: string buffer reset.\n");

    // Appending moves the current string to the start when it runs out.
    warnings.clear();
    acc_string_buffer_add(std::string(3000, 'c').c_str());
    char *cur = acc_string_buffer_append(std::string(1000, 'd').c_str());
    EXPECT_EQ(cur, first);
    EXPECT_EQ(strlen(cur), 4000u);
    EXPECT_EQ(warnings, "PLI ACC: string buffer reset.\n");

    // A text longer than the buffer keeps its first 4095 characters.
    acc_string_buffer_clear();
    warnings.clear();
    char *cut = acc_string_buffer_add(std::string(5000, 'e').c_str());
    EXPECT_EQ(strlen(cut), 4095u);
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(strlen(acc_string_buffer_append("more")), 4095u);
}

TEST_F(AccNames, ErrorsAndWarningsFollowTheDisplaySwitchesAndTheFlagIsSetEither)
{
    struct row {
        int errors_on, warnings_on;
        const char *errors, *warnings;
    } rows[] = {
        {1, 0, "PLI function 'acc_x': 100% text\n", ""},
        {0, 0, "", ""},
        {1, 1, "PLI function 'acc_x': 100% text\n", "PLI ACC: note %d\n"},
        {0, 1, "", "PLI ACC: note %d\n"},
    };
    for (const row &r : rows) {
        errors.clear();
        warnings.clear();
        acc_error_flag = 0;
        acc_config.display_errors = r.errors_on;
        acc_config.display_warnings = r.warnings_on;
        acc_error("acc_x", "%s", "100% text");
        EXPECT_EQ(acc_error_flag, 1);
        acc_error_flag = 0;
        acc_message(nullptr, "%s", "note %d");
        EXPECT_EQ(acc_error_flag, 0);   // warnings leave the flag alone
        EXPECT_EQ(errors, r.errors);
        EXPECT_EQ(warnings, r.warnings);
    }
    acc_config.display_errors = 0;
    acc_config.path_delay_count = 3;
    acc_error_flag = 1;
    acc_config_defaults();
    EXPECT_EQ(acc_config.display_errors, 1);
    EXPECT_EQ(acc_config.display_warnings, 0);
    EXPECT_EQ(acc_config.path_delay_count, 6);
    EXPECT_STREQ(acc_config.path_delimiter, "$");
    EXPECT_EQ(acc_config.to_hiz_delay, ACC_HIZ_FROM_USER);
    EXPECT_EQ(acc_config.map_to_mipd, ACC_MIPD_MAX);
    EXPECT_EQ(acc_error_flag, 0);
}

TEST_F(AccNames, HierarchicalNamesSplitIntoEscapedComponents)
{
    const char *parts[8];
    char buf[256];
    int n = -1;
    const char *rest = acc_split_path("top.u1.\\a+b .w[3]", &n, parts, 8, buf, sizeof buf);
    ASSERT_EQ(n, 4);
    EXPECT_STREQ(parts[0], "top");
    EXPECT_STREQ(parts[1], "u1");
    EXPECT_STREQ(parts[2], "\\a+b\\");
    EXPECT_STREQ(parts[3], "w");
    EXPECT_STREQ(rest, "[3]");
    rest = acc_split_path(".top", &n, parts, 8, buf, sizeof buf);
    EXPECT_EQ(n, 0);
    EXPECT_STREQ(rest, ".top");
}

TEST_F(AccNames, NanDelaysAreRefusedNamingTheRoutine)
{
    int64_t ticks = 7;
    EXPECT_EQ(acc_time_to_ticks("acc_set_value", std::nan(""), nullptr, &ticks), 0);
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(acc_error_flag, 1);
    EXPECT_NE(errors.find("PLI function 'acc_set_value': invalid delay value"), std::string::npos) << errors;
    EXPECT_EQ(acc_time_to_ticks("acc_set_value", 1e300, nullptr, &ticks), 1);
    EXPECT_EQ(ticks, INT64_MAX);
    EXPECT_EQ(acc_time_to_ticks("acc_set_value", INFINITY, nullptr, &ticks), 1);
    EXPECT_EQ(ticks, INT64_MAX);
}

}

namespace {

int released;
void count_release(void *value)
{
    released++;
    delete static_cast<int *>(value);
}

TEST(AccPendingWrites, EveryEntryAWriteRemovesReleasesItsValue)
{
    // Objects the list never writes (it is not served here): only the
    // removal of entries and the release of their values is looked at.
    static int object_a, object_b;
    type_desc t{};
    struct row {
        int form;
        int released;    // of the three earlier entries of object a
    } rows[] = {{1, 3}, {2, 2}, {3, 0}};
    for (const row &r : rows) {
        released = 0;
        acc_pending_write_insert(&object_a, nullptr, nullptr, 10, new int(1), &t, count_release, 3);
        acc_pending_write_insert(&object_b, nullptr, nullptr, 15, new int(2), &t, count_release, 3);
        acc_pending_write_insert(&object_a, nullptr, nullptr, 20, new int(3), &t, count_release, 3);
        acc_pending_write_insert(&object_a, nullptr, nullptr, 30, new int(4), &t, count_release, 3);
        // Form 1 drops a's entries before and after 20, form 2 those after
        // (and at) 20, form 3 none.
        acc_pending_write_insert(&object_a, nullptr, nullptr, 20, new int(5), &t, count_release, r.form);
        EXPECT_EQ(released, r.released) << "form " << r.form;
        acc_pending_writes_forget();
        EXPECT_EQ(released, 5) << "form " << r.form;   // the rest on forgetting
    }
}

}
