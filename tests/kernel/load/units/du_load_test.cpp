// The design-unit loader on libraries written with the test kit: loading
// order, header-only units in a package cycle, refused out-of-date units,
// "_default" architectures, exports and the binding of references.
#include "kernel/load/units/du_load.h"

#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/units/dep_check.h"
#include "platform/exec_memory.h"
#include "psm_text.h"
#include "shared/libdir/lib_dir.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tcl.h>
#include <unistd.h>
#include <ctime>
#include <utime.h>

// Loads units from a library built in a temporary directory and compares the printed lines, the
// returned record and the order in which packages elaborate. put writes a unit and load runs
// du_load with standard output captured; for a package the loader calls back into run_package,
// which notes the name and region and then runs the loaded code. The loader's state is global, so
// SetUp makes a new region tree and TearDown unloads everything before the directory goes. The
// Refresh fixture adds a Tcl interpreter and a fake compiler, found through the environment, for
// units whose code file is gone.
std::vector<std::string> reports;

namespace {

// run_package adds one entry to this list and one to package_regions per call, so equal indexes
// mean the same package until a test clears only one of them.
std::vector<std::string> elaborated;
std::vector<std::string> package_regions;   // the current region's path while a package elaborates
// Installed as the loader's elaboration hook. The region's path is noted only if the current
// region is a package node that belongs to u; otherwise a sentence goes in that can equal no
// expected path, so a wrong region fails the comparison.
int run_package(du_rec *u)
{
    elaborated.push_back(u->primary_name);
    package_regions.push_back(hier_node_kind(current_region) == accPackage && current_region->desc->unit == u
                                  ? hier_full_path(current_region, nullptr, 0)
                                  : "not the package's region");
    // One static frame serves all packages in turn, which is enough for code that holds only
    // SIM_ENTRY and RETURN.
    static int32_t frame[64], link[64];
    cg_call_process_code_small(link, frame, u->entry);
    return 0;
}
// Loaded code is really run by run_package, so its memory has to be executable.
void *exec_chunk(size_t n) { return plat_exec_alloc(n); }

struct DuLoad : ::testing::Test {
    tvrtest::TempDir tmp{"duload"};
    std::string lib;
    // The hooks and the root region must be in place before the first load, as packages elaborate
    // during it. The status is zeroed so that a 1 seen later comes from the test's own load.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.made());
        lib = tmp.str() + "/work";
        du_hooks.elaborate_package_code = run_package;
        cg_memory.chunk_alloc = exec_chunk;
        elaborated.clear();
        package_regions.clear();
        hier_reset();
        root_region = hier_new_root("/", nullptr);
        current_region = root_region;
        reports.clear();
        du_quiet = 0;
        du_load_status = 0;
    }
    void TearDown() override
    {
        du_unload_all();
        dep_list_clear();
        lib_release_all();
        ASSERT_TRUE(tmp.remove());
    }
    void put(const std::string &src)
    {
        psm_unit u;
        std::string err;
        ASSERT_EQ(psm_assemble(src, &u, &err), 0) << err;
        ASSERT_EQ(psm_write_library(u, lib, psm_encode(u), &err), 0) << err;
    }
    // Returns what the load printed; the record, or null on failure, goes to *out if given.
    std::string load(const char *primary, const char *secondary, du_rec **out = nullptr)
    {
        testing::internal::CaptureStdout();
        du_rec *u = du_load(lib.c_str(), primary, secondary);
        if (out)
            *out = u;
        return testing::internal::GetCapturedStdout();
    }
};

const char code[] = "L3:\n  SIM_ENTRY\n  RETURN\n";

TEST_F(DuLoad, PackagesComeFirstInDependencyOrder)
{
    put(std::string(".unit P q\n.attr V 1\n") + code);
    put(std::string(".unit P p\n.attr V 2\n.attr D work q 1\n.attr DP work q 1\n") + code);
    // top needs p and p needs q, so the load works from the deepest package up: q, p, top. Only
    // the two packages reach run_package; the architecture is loaded but is not in elaborated.
    put(std::string(".unit A top rtl\n.pattr V 3\n.attr V 4\n.attr D work p 2\n.attr DP work p 2\n") + code);
    du_rec *u = nullptr;
    EXPECT_EQ(load("top", "rtl", &u),
              "# Loading " + lib + ".q\n# Loading " + lib + ".p\n# Loading " + lib + ".top(rtl)\n");
    ASSERT_NE(u, nullptr);
    EXPECT_STREQ(u->version, "4");
    EXPECT_NE(u->entry, nullptr);
    EXPECT_EQ(elaborated, (std::vector<std::string>{"q", "p"}));
    EXPECT_EQ(package_regions, (std::vector<std::string>{"/q", "/p"}));
    EXPECT_EQ(current_region, root_region);   // the context is back
    EXPECT_EQ(hier_find("p", root_region, 0)->desc->unit, du_find_loaded(lib.c_str(), "p", nullptr));
    EXPECT_EQ(load("top", "rtl"), "");   // loaded: nothing again
    du_rec *q = du_find_loaded(lib.c_str(), "q", nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->elaborated, 1);
}

TEST_F(DuLoad, APackageCycleLoadsOneUnitHeaderOnly)
{
    put(std::string(".unit P p\n.attr V 1\n") + code);
    put(std::string(".unit P r\n.attr V 2\n.attr D work p 1\n.attr DP work p 1\n") + code);
    // This closes the cycle: the body of p needs r, and r needs p. It opens by loading p's header
    // alone, which is enough for r, and then the body. r recorded p's own version 1, so the body's
    // version 3 does not make r out of date.
    put(std::string(".unit B p body\n.attr V 3\n.attr D work r 2\n.attr DP work r 2\n") + code);
    du_rec *u = nullptr;
    EXPECT_EQ(load("p", nullptr, &u), "# Loading " + lib + ".p (Header)\n# Loading " + lib + ".r\n# Loading " +
                                          lib + ".p(body)\n");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->header_only, 0);
}

TEST_F(DuLoad, AnOutOfDateUnitIsNeverLoaded)
{
    put(std::string(".unit P q\n.attr V 1\n") + code);
    put(std::string(".unit P p\n.attr V 2\n.attr D work q 1\n.attr DP work q 1\n") + code);
    // p recorded version 1 of q, which is now 5. The refusal comes before anything is loaded or
    // elaborated, even q, which has no fault of its own.
    put(std::string(".unit P q\n.attr V 5\n") + code);
    du_rec *u = reinterpret_cast<du_rec *>(1);
    EXPECT_EQ(load("p", nullptr, &u), "ERROR: Recompile " + lib + ".p because " + lib + ".q changed.\n");
    EXPECT_EQ(u, nullptr);
    EXPECT_EQ(du_load_status, 1);
    EXPECT_TRUE(elaborated.empty());
}

TEST_F(DuLoad, DefaultArchitectureIsTheMostRecent)
{
    put(std::string(".unit A top first\n.pattr V 1\n.attr V 2\n") + code);
    put(std::string(".unit A top second\n.pattr V 1\n.attr V 3\n") + code);
    du_rec *u = nullptr;
    // The record must carry the real name of the architecture written last, not the "_default"
    // that was asked for.
    EXPECT_EQ(load("top", "_default", &u), "# Loading " + lib + ".top(second)\n");
    ASSERT_NE(u, nullptr);
    EXPECT_STREQ(u->secondary_name, "second");
}

TEST_F(DuLoad, MissingUnitsAndArchitectures)
{
    put(std::string(".unit P q\n.attr V 1\n") + code);
    EXPECT_EQ(load("nothere", nullptr), "Error: Could not find " + lib + ".nothere\n");
    put(".unit A top rtl\n.pattr V 1\n.attr V 2\n" + std::string(code));
    {
        // Taking away the only architecture leaves the entity known, which gives a different
        // message from that of a unit never written.
        lib_dir *d = lib_find_or_read(lib.c_str());
        unit_remove(lib_find_unit(d, "top", "rtl"));
    }
    EXPECT_EQ(load("top", nullptr), "Error: Entity " + lib + ".top has no architecture.\n");
}

TEST_F(DuLoad, ExportsOfLoadedUnitsAreFoundByKeyAndByName)
{
    put(std::string(".unit P q\n.attr V 1\n") + code);
    put(std::string(".unit P p\n.attr V 2\n.attr D work q 1\n.attr DP work q 1\n.attr M7 work q\n") + code);
    load("p", nullptr);
    du_rec *q = du_find_loaded(lib.c_str(), "q", nullptr);
    ASSERT_NE(q, nullptr);
    // Index 1 finds 0x1234, the word after the leading 2; index 3 lies beyond the array and must
    // give null. The addresses are compared and never called. Being static, the table still exists
    // when TearDown unloads q.
    static uint32_t table[3] = {2, 0x1234, 0};
    // set_export_table has no unit argument: the table goes to the unit named here, so this is set
    // before the call and cleared after it.
    du_elaborating = q;
    set_export_table(table);
    du_elaborating = nullptr;
    EXPECT_EQ(Config_indirect_call(lib.c_str(), "q", nullptr, 1), reinterpret_cast<void *>(0x1234));
    EXPECT_EQ(Config_indirect_call(lib.c_str(), "q", nullptr, 3), nullptr);
    EXPECT_EQ(Config_indirect_call(lib.c_str(), "none", nullptr, 1), nullptr);
    // Key 7 was given to q while p was translated.
    EXPECT_EQ(q->key, 7);
    EXPECT_EQ(export_lookup(7, 1), reinterpret_cast<void *>(0x1234));
}

// Moves a file's times into the past. A file written moments ago becomes 100 seconds older in the
// test below, so the reload has to notice a different time, not just a newer one; the large step
// also avoids two writes falling within one clock tick.
void touch(const std::string &path, long seconds_back)
{
    struct utimbuf t;
    t.actime = t.modtime = time(nullptr) - seconds_back;
    ASSERT_EQ(utime(path.c_str(), &t), 0) << path;
}

TEST_F(DuLoad, RestartKeepsUnchangedUnitsAndWarnsAboutAChangedBody)
{
    put(std::string(".unit P p\n.attr V 1\n") + code);
    put(std::string(".unit B p body\n.attr V 2\n.attr D work p 1\n") + code);
    put(std::string(".unit A top rtl\n.pattr V 3\n.attr V 4\n.attr DP work p 1\n") + code);
    du_rec *first = nullptr;
    load("top", "rtl", &first);
    ASSERT_NE(first, nullptr);
    elaborated.clear();

    du_reload_changed(0);
    dep_list_clear();
    du_rec *again = nullptr;
    EXPECT_EQ(load("top", "rtl", &again), "");            // nothing read again
    EXPECT_EQ(again, first);
    EXPECT_EQ(elaborated, (std::vector<std::string>{"p"}));   // packages elaborate again

    touch(lib + "/p/body.psm", 100);                          // the body changed
    touch(lib + "/top/rtl.psm", 100);                         // and the architecture
    testing::internal::CaptureStdout();
    // With 0 a changed package body stays in memory and only a warning is printed, while the
    // changed architecture is dropped and read again by the next load.
    du_reload_changed(0);
    std::string warned = testing::internal::GetCapturedStdout();
    EXPECT_EQ(warned, "WARNING: Not reloading the changed package body 'p'\n"
                      "         Use the 'Design->load new design' menu to reload\n");
    dep_list_clear();
    EXPECT_EQ(load("top", "rtl", &again), "# Loading " + lib + ".top(rtl)\n");   // the body is kept
    ASSERT_NE(again, nullptr);

    // With 1 the changed body is dropped too. The next load reads the body and top again, but not
    // p's header, whose file did not change.
    du_reload_changed(1);
    EXPECT_EQ(load("top", "rtl"), "# Loading " + lib + ".p(body)\n# Loading " + lib + ".top(rtl)\n");
}

struct Refresh : DuLoad {
    Tcl_Interp *interp = nullptr;
    std::string log, src;
    // The base SetUp runs first because the paths below need its directory. Tcl_FindExecutable
    // initialises the Tcl library, so it precedes the interpreter.
    void SetUp() override
    {
        DuLoad::SetUp();
        Tcl_FindExecutable(nullptr);
        interp = Tcl_CreateInterp();
        du_interp = interp;
        log = tmp.str() + "/argv.txt";
        src = tmp.str() + "/q.s";
        setenv("DEBUG_CORRA_EXE", FAKE_COMPILER, 1);
        setenv("TVR_FAKE_COMPILER_LOG", log.c_str(), 1);
        setenv("TVR_FAKE_COMPILER_SRC", src.c_str(), 1);
        setenv("TVR_FAKE_PSMASM", PSMASM, 1);
        // One test sets this variable and TearDown leaves it set, so it is removed before each
        // test.
        unsetenv("TVR_FAKE_COMPILER_FAIL");
        put(std::string(".unit P q\n.attr V 1\n") + code);
        tvrtest::spit(src, std::string(".unit P q\n.attr V 1\n") + code);
        // The library still lists q but its code file is gone, which is what makes the loader call
        // the compiler.
        unlink((lib + "/q/_vhdl.psm").c_str());
    }
    // The global pointer is cleared before its interpreter is deleted, and the base TearDown comes
    // last because it removes the directory.
    void TearDown() override
    {
        du_interp = nullptr;
        Tcl_DeleteInterp(interp);
        unsetenv("DEBUG_CORRA_EXE");
        unsetenv("TAVREL_EXE");
        DuLoad::TearDown();
    }
};

TEST_F(Refresh, MissingCodeFileIsRefreshedAndLoaded)
{
    du_rec *u = nullptr;
    EXPECT_EQ(load("q", nullptr, &u), "Refreshing " + lib + ".q\n# Loading " + lib + ".q\n");
    EXPECT_NE(u, nullptr);
    EXPECT_EQ(tvrtest::slurp(log), "-refresh -quiet -work " + lib + " q\n");
}

TEST_F(Refresh, FailingCompilerIsReportedAndNothingLoads)
{
    setenv("TVR_FAKE_COMPILER_FAIL", "syntax error", 1);
    du_rec *u = reinterpret_cast<du_rec *>(1);
    std::string out = load("q", nullptr, &u);
    EXPECT_EQ(u, nullptr);
    EXPECT_EQ(out, "Refreshing " + lib + ".q\nError: ** Error: syntax error"
                   "\nError: sub-invoking of compiler failed, return status = 1\n"
                   "Error: Could not find " + lib + ".q\n");
    EXPECT_NE(std::string(Tcl_GetStringResult(interp)).find("return status = 1"), std::string::npos);
}

TEST_F(Refresh, NamesThatExecWouldRedirectAreRefused)
{
    // Tcl's exec takes an argument that starts with > as a redirection, so such a name would never
    // reach the compiler as a unit name.
    put(std::string(".unit P >out\n.attr V 1\n") + code);
    unlink((lib + "/>out/_vhdl.psm").c_str());
    unlink(log.c_str());
    du_rec *u = reinterpret_cast<du_rec *>(1);
    std::string out = load(">out", nullptr, &u);
    EXPECT_EQ(u, nullptr);
    EXPECT_EQ(out, "Refreshing " + lib + ".>out\nError: cannot refresh a unit named >out\n"
                   "Error: Could not find " + lib + ".>out\n");
    EXPECT_EQ(access(log.c_str(), F_OK), -1);   // the compiler never ran
}

TEST_F(Refresh, InstallationDirectoryWhenNoDebugCompilerIsNamed)
{
    unsetenv("DEBUG_CORRA_EXE");
    std::string bin = tmp.str() + "/bin";
    mkdir(bin.c_str(), 0755);
    // Copying the contents does not copy the execute permission, hence the chmod that follows.
    tvrtest::spit(bin + "/corra", tvrtest::slurp(FAKE_COMPILER));
    chmod((bin + "/corra").c_str(), 0755);
    setenv("TAVREL_EXE", bin.c_str(), 1);
    du_rec *u = nullptr;
    load("q", nullptr, &u);
    EXPECT_NE(u, nullptr);
    EXPECT_EQ(tvrtest::slurp(log), "-refresh -quiet -work " + lib + " q\n");
}

TEST_F(DuLoad, FindOrCreateMakesACodelessRecordForAUnitOfTheLibrary)
{
    put(std::string(".unit v inner\n.attr V 7\n") + code);
    du_rec *u = du_find_or_create(lib.c_str(), "inner", nullptr);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->kind, 'v');
    EXPECT_EQ(u->entry, nullptr);          // no code was read
    EXPECT_EQ(u->code_ranges, nullptr);
    EXPECT_STREQ(u->version, "7");
    EXPECT_STREQ(u->primary_name, "inner");
    EXPECT_EQ(du_find_or_create(lib.c_str(), "inner", nullptr), u);   // found, not made again
    EXPECT_EQ(du_find_loaded(lib.c_str(), "inner", nullptr), u);
    // A record is made only for a unit the library has; an unknown name gives null, not an empty
    // record.
    EXPECT_EQ(du_find_or_create(lib.c_str(), "absent", nullptr), nullptr);
}

}  // namespace

// Defined outside the unnamed namespace so that other source files can link to it. The text is
// copied into a string, so the caller may reuse its buffer.
int keep_report(int, const char *text)
{
    reports.push_back(text);
    return 0;
}
