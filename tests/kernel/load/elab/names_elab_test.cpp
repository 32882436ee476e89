// The names twin (gen/names_twin.vhd) loaded through LoadDesign: the
// top-level generic with no override, with -g and with -G, the value the
// generic map hands down, and PATH_NAME and INSTANCE_NAME of a signal under
// an instance and in a for-generate, against GHDL's stored results. Also a
// binding lookup whose library "work" stands for in the next instantiation.
#include "kernel/commands/command_table.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/elab_driver.h"

#include "design_kit.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/composite.h"
#include "kernel/core/core_message.h"
#include "kernel/core/kernel_run.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/elab/composite_builtins.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/run_settings.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/startup/generic_override.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/units/du_load.h"
#include "kernel/tarok/design_commands.h"
#include "platform/exec_memory.h"
#include "psm_text.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <tcl.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

void *exec_chunk(size_t n) { return plat_exec_alloc(n); }

std::string output;
void capture(const char *text) { output += text; }
void capture_report(const char *text, int length) { output.append(text, (size_t)length); }

// The reports the twin's processes would make, by key.
std::map<std::string, std::string> reports;

std::string text(uint64_t v)
{
    return std::string((const char *)vd_value(v), (size_t)td_length(vd_type(v)));
}

// Elaboration code of the twin's units, as generated code calls the
// built-ins; every other unit runs its own code.
hier_desc u1_desc;

int e_code(du_rec *)
{
    int32_t width = 4;
    generic_lookup("width", kit_integer_type(), &width, 1);
    reports["WIDTH"] = std::to_string(width);
    post_generic("w", kit_integer_type(), (uint32_t)width);   // u1: generic map (w => width)
    hier_desc_init(&u1_desc, accArchitecture, accArchitecture, "u1", nullptr);
    instantiate(&u1_desc, "work", "ent", "arch");
    return 1;
}

int ent_code(du_rec *)
{
    int32_t w = 1;
    generic_lookup("w", kit_integer_type(), &w, 1);
    reports["W"] = std::to_string(w);
    reports["PATH"] = text(construct_instance_path("s", 1, 0, 0));
    reports["INST"] = text(construct_instance_path("s", 2, 0, 0));
    for (int i = 1; i <= 3; i++) {
        for_generate("g", i, 1, 4, 0);
        if (i == 2) {
            reports["GEN_PATH"] = text(construct_instance_path("t", 1, 1, 0));
            reports["GEN_INST"] = text(construct_instance_path("t", 2, 1, 0));
        }
        block_close();
    }
    return 1;
}

// A unit of the second library binds component c; a unit of work (mapped
// as "mine") reaches
// the binding from its own region and instantiates "work".leaf, which only
// the binding's library holds.
hier_desc mid_desc, leaf_desc;
int bind_top_code(du_rec *)
{
    Post_component_configuration("c", (void *)&leaf_desc);
    hier_desc_init(&mid_desc, accArchitecture, accArchitecture, "m", nullptr);
    instantiate(&mid_desc, "mine", "mid", "rtl");   // "work" here would be lib2
    return 1;
}
int mid_code(du_rec *)
{
    EXPECT_EQ(compbind_lookup("c"), (void *)&leaf_desc);
    hier_desc_init(&leaf_desc, accArchitecture, accArchitecture, "c1", nullptr);
    instantiate(&leaf_desc, "work", "leaf", "rtl");
    // The set-aside library was taken: the next "work" is the unit's own.
    EXPECT_EQ(config_work_library, nullptr);
    return 1;
}
int leaf_code(du_rec *u)
{
    reports["LEAF"] = u->library;
    return 1;
}

// A generic without default that nothing gives a value.
int nodef_code(du_rec *)
{
    int32_t depth = 0;
    generic_lookup("depth", kit_integer_type(), &depth, 0);
    reports["DEPTH"] = std::to_string(depth);
    return 1;
}

// A component instance whose binding nothing posted: the code instantiates
// only what Required_configuration gives.
hier_desc unbound_desc;
int unbound_code(du_rec *)
{
    if (Required_configuration("c"))
        reports["BOUND"] = "yes";
    hier_desc_init(&unbound_desc, accArchitecture, accArchitecture, "c1", nullptr);
    int config;
    Post_component_configuration("d", &config);
    if (Required_configuration("d"))
        instantiate(&unbound_desc, "work", "ent", "arch");
    return 1;
}

std::map<std::string, int (*)(du_rec *)> c_code = {
    {"unbound", unbound_code}, {"nodef", nodef_code}, {"e", e_code}, {"ent", ent_code}, {"bindtop", bind_top_code}, {"mid", mid_code}, {"leaf", leaf_code}};

int run_unit(du_rec *u)
{
    auto it = c_code.find(u->primary_name);
    if (it != c_code.end())
        return it->second(u);
    return elab_run_unit_code(u);
}

const char empty_code[] = "L3:\n  SIM_ENTRY\n  RETURN\n";

// run -> key -> value, from "<run> <key> <value>" lines.
std::map<std::string, std::map<std::string, std::string>> read_golden()
{
    std::map<std::string, std::map<std::string, std::string>> g;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/ghdl_names.golden");
    std::string run, key, value;
    while (in >> run >> key >> value)
        g[run][key] = value;
    return g;
}

struct NamesElab : ::testing::Test {
    tvrtest::TempDir tmp{"nameselab"};
    Tcl_Interp *interp = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.made());
        elab_hooks_reset();
        design_commands_bind();
        cg_memory.chunk_alloc = exec_chunk;
        core_message_sink = capture;
        report_hooks.write_assert = capture_report;
        output.clear();
        reports.clear();
        generic_overrides_free_tree();
        put(std::string(".library ") + tmp.str() + "/std\n.unit P standard\n.attr V 7\n" + empty_code);
        std::string ini = tmp.str() + "/sorvan.ini";
        tvrtest::spit(ini, "[library]\nstd = " + tmp.str() + "/std\nwork = " + tmp.str() + "/work\nmine = " +
                               tmp.str() + "/work\nlib2 = " + tmp.str() + "/lib2\n[tarok]\n");
        ASSERT_NE(ini_file_set(ini.c_str()), 0);
        kernel_settings_due = 1;
        interp = Tcl_CreateInterp();
        design_commands_register();
        register_kernel_commands(interp);
        elab_hooks.elab_run_unit_code = run_unit;
        load_failed = -1000;
        du_quiet = 1;
    }
    void TearDown() override
    {
        kernel_reset_for_restart(1);
        generic_overrides_free_tree();
        hier_reset();
        design_list_clear();
        Tcl_DeleteInterp(interp);
        ini_file_forget();
        core_message_sink = nullptr;
        elab_hooks_reset();
        ASSERT_TRUE(tmp.remove());
    }
    void put(const std::string &src)
    {
        psm_unit u;
        std::string err;
        ASSERT_EQ(psm_assemble(src, &u, &err), 0) << err;
        std::string lib = u.library.empty() ? tmp.str() + "/work" : u.library;
        ASSERT_EQ(psm_write_library(u, lib, psm_encode(u), &err), 0) << err;
    }
    void put_entity(const std::string &library, const char *primary, const char *secondary)
    {
        std::string head = library.empty() ? "" : ".library " + library + "\n";
        put(head + ".unit A " + primary + " " + secondary + "\n.pattr V 1\n.attr V 2\n" + empty_code);
    }
    // The command line's -g/-G words, parsed as the kernel's start-up does.
    static void command_line(std::initializer_list<const char *> words)
    {
        generic_overrides_free_tree();
        std::vector<char *> w;
        for (const char *s : words)
            w.push_back(const_cast<char *>(s));
        loading_flag = 1;
        EXPECT_EQ(apply_generic_options((int)w.size(), w.data()), 0);
        loading_flag = 0;
    }
    // The output without the loader's "# Loading" lines.
    int tcl(const char *script)
    {
        testing::internal::CaptureStdout();
        int rc = Tcl_Eval(interp, script);
        output += testing::internal::GetCapturedStdout();
        for (size_t at; (at = output.find("# Loading ")) != std::string::npos;) {
            size_t end = output.find('\n', at);
            output.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
        }
        if (rc != TCL_OK)
            output += std::string("[") + Tcl_GetStringResult(interp) + "]";
        return rc;
    }
};

TEST_F(NamesElab, GenericsAndNamesEqualGhdl)
{
    put_entity("", "e", "a");
    put_entity("", "ent", "arch");
    auto golden = read_golden();
    ASSERT_EQ(golden.size(), 2u);
    // At the top no generic map competes, so -g and -G both act as GHDL's -g.
    const struct {
        std::initializer_list<const char *> words;
        const char *run;
    } cases[] = {
        {{}, "default"},
        {{"-gwidth=8"}, "g"},
        {{"-Gwidth=8"}, "g"},
        {{"-g/e/width=8"}, "g"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words.size() ? *c.words.begin() : "no override");
        command_line(c.words);
        reports.clear();
        output.clear();
        ASSERT_EQ(tcl("LoadDesign work.e"), TCL_OK) << output;
        EXPECT_EQ(reports, golden[c.run]) << output;
        EXPECT_EQ(output, "");
    }
}

// Under the instance, the generic map beats -g and loses to -G.
TEST_F(NamesElab, GenericMapBetweenTheTwoOverrides)
{
    put_entity("", "e", "a");
    put_entity("", "ent", "arch");
    const struct {
        const char *word, *width, *w;
    } cases[] = {
        {"-gw=9", "4", "4"},
        {"-Gw=9", "4", "9"},
        {"-g/e/u1/w=9", "4", "4"},
        {"-G/e/u1/w=9", "4", "9"},
        {"-G/e/u2/w=9", "4", "4"},   // another instance's path
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        command_line({c.word});
        reports.clear();
        ASSERT_EQ(tcl("LoadDesign work.e"), TCL_OK) << output;
        EXPECT_EQ(reports["WIDTH"], c.width);
        EXPECT_EQ(reports["W"], c.w);
    }
}

// A value that does not convert warns and leaves the default; a generic
// without default and without value fails the load.
TEST_F(NamesElab, OverrideErrorsThroughTheLoad)
{
    put_entity("", "e", "a");
    put_entity("", "ent", "arch");
    put_entity("", "nodef", "rtl");
    const struct {
        const char *word, *unit;
        int rc;
        const char *key, *value, *message;
    } cases[] = {
        {"-gwidth=wide", "work.e", TCL_OK, "WIDTH", "4", "\"wide\" is not a valid value for generic width"},
        // -G took the place of the generic map's value: the default is left.
        {"-Gw=9ns", "work.e", TCL_OK, "W", "1", "\"9ns\" is not a valid value for generic w"},
        {"-gwidth=8", "work.nodef", TCL_ERROR, "DEPTH", "", "Generic depth has not been given a value"},
        {"-gdepth=3", "work.nodef", TCL_OK, "DEPTH", "3", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        command_line({c.word});
        reports.clear();
        output.clear();
        EXPECT_EQ(tcl((std::string("LoadDesign ") + c.unit).c_str()), c.rc) << output;
        EXPECT_EQ(reports[c.key], c.value);
        if (c.message)
            EXPECT_NE(output.find(c.message), std::string::npos) << output;
        else
            EXPECT_EQ(output, "");
    }
}

// An unbound component warns, leaves its instance out, and the load goes
// on; a bound one is instantiated.
TEST_F(NamesElab, UnboundComponentWarnsAndStaysEmpty)
{
    put_entity("", "unbound", "rtl");
    put_entity("", "ent", "arch");
    command_line({});
    ASSERT_EQ(tcl("LoadDesign work.unbound"), TCL_OK) << output;
    EXPECT_EQ(reports.count("BOUND"), 0u);
    EXPECT_NE(output.find("** Warning: Component c is not bound."), std::string::npos) << output;
    EXPECT_EQ(output.find("Component d is not bound."), std::string::npos) << output;
    hier_rec *top = hier_first_child(root_region);
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->desc->name, "unbound");
    hier_rec *child = hier_first_child(top);
    ASSERT_NE(child, nullptr);   // the bound instance c1
    EXPECT_STREQ(child->desc->name, "c1");
    EXPECT_EQ(reports["W"], "1");
}

TEST_F(NamesElab, BindingLibraryStandsForWork)
{
    std::string lib2 = tmp.str() + "/lib2";
    put_entity(lib2, "bindtop", "rtl");
    put_entity("", "mid", "rtl");
    put_entity(lib2, "leaf", "rtl");
    command_line({});
    ASSERT_EQ(tcl("LoadDesign lib2.bindtop"), TCL_OK) << output;
    EXPECT_EQ(reports["LEAF"], lib2);
    EXPECT_EQ(config_work_library, nullptr);
}

} // namespace
