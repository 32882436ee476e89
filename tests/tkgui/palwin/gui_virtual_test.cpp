// The virtual command in an interpreter of this process over the log
// library's virtuals dataset: the subcommand abbreviations and usage
// texts, user types, listing and saving, the restart pair, and the
// substitution of Tcl variables; then the program itself replaying a
// saved file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "support/temp_dir.h"
#include "tkgui/palwin/gui_virtual.h"
#include "tkgui/wlf/wlfExpr.h"
#include "tkgui/wlf/wlfVirtual.h"
#include "tkgui/wlf/wlf_internal.h"
#include "tkgui/wlf/wlf_symbol.h"

using tvrtest::spit;
using tvrtest::TempDir;

namespace {

Tcl_Interp *shell()
{
    static Tcl_Interp *interp = [] {
        Tcl_Interp *i = Tcl_CreateInterp();
        gui_virtual_register(i);
        return i;
    }();
    return interp;
}

std::string run(const std::string &script)
{
    int code = Tcl_Eval(shell(), script.c_str());
    return std::string(code == TCL_OK ? "ok: " : "error: ") + Tcl_GetStringResult(shell());
}

std::string slurp(const std::string &path)
{
    std::string out;
    if (FILE *f = fopen(path.c_str(), "r")) {
        for (int c; (c = fgetc(f)) != EOF;)
            out += (char)c;
        fclose(f);
    }
    return out;
}

const char signal_usage[] =
    "To create a new virtual signal:\n"
    "  virtual signal [-env <path>] [-install <path>] [-implicit] {<expressionString>} <name>\n";
const char function_usage[] =
    "To create a new virtual function:\n"
    "  virtual function [-env <path>] [-install <path>] [-implicit] {<expressionString>} <name>\n";

TEST(VirtualCommand, SubcommandWordsSelectByGroupAndOrder)
{
    run("virtual cleanup; virtual cleartypes");
    struct Row {
        const char *script;
        std::string answer;
    } rows[] = {
        {"virtual s -help", "ok: To save the definitions of all virtuals currently defined:\n"
                            "  virtual save [-append] [<filename>]\n"},
        {"virtual sh -help", "ok: To show the names of all the virtuals currently defined:\n"
                             "  virtual show [-kind <kind>]\n"},
        {"virtual si -help", std::string("ok: ") + signal_usage},
        {"virtual d -help", "ok: To get a command string that will re-create a virtual signal or function:\n"
                            "  virtual define [-kind <kind>] [<wildcardPattern>|<name>]+\n"},
        {"virtual de -help", "ok: To get a command string that will re-create a virtual signal or function:\n"
                             "  virtual define [-kind <kind>] [<wildcardPattern>|<name>]+\n"},
        {"virtual del -h", "ok: To delete a virtual signal:\n"
                           "  virtual delete [-kind <kind>] [<wildcardPattern>|<name>]+\n"},
        {"virtual des -he", "ok: To get info about a virtual signal or function:\n"
                            "  virtual describe [-kind <kind>] [<wildcardPattern>|<name>]+\n"},
        {"virtual f -help", "ok: To find a virtual signal or function by name:\n"
                            "  virtual find [-kind <kind>] [<wildcardPattern>|<name>]+\n"},
        {"virtual fu -help", std::string("ok: ") + function_usage},
        {"virtual cr -help", std::string("ok: ") + function_usage},
        {"virtual c -help", "error: Dataset not found: -help\n"},
        {"virtual co", "ok: 0"},
        {"virtual r -help", "ok: To create a new virtual region or delete a virtual region:\n"
                            "  virtual region [-delete] <parentPath> <regionName>\n"},
        {"virtual t -help", "ok: To create a new virtual type or delete a virtual type:\n"
                            "  virtual type [-delete] [{<list_of_strings>}] <newTypeName>\n"},
        {"virtual e", "error: Missing signal name\n"},
        {"virtual p", "error: To get the full install path of a virtual given its leaf name:\n"
                      "  virtual path [-kind <kind>] <name>\n"},
        {"virtual define", "error: To get a command string that will re-create a virtual signal or function:\n"
                           "  virtual define [-kind <kind>] [<wildcardPattern>|<name>]+\n"},
        {"virtual h -x a", "error: Unrecognized option: \"-x\" ignored.   virtual hide|nohide [-kind "
                           "<kind>]|[-region <path>] [<signalName>|<pattern>]+\n"},
        {"virtual nol -x a", "error: Unrecognized option: \"-x\" ignored.   virtual log|nolog [-kind "
                             "<kind>]|[-region <path>] [-recursive] \n          [-only] [-in] [-out] [-inout] "
                             "[-internal] [-ports] [<signalName>|<pattern>]+\n"},
        {"virtual show -bogus", "error: Unrecognized option: \"-bogus\" ignored.   virtual show [-kind <kind>]\n\n"},
        {"virtual count -kind q", "error: Missing or invalid virtual kind\n"},
        {"virtual signal -bogus {a} b", std::string("error: Unrecognized option: \"-bogus\" ignored.\n") +
                                            signal_usage},
        {"virtual signal {a}", std::string("error: ") + signal_usage},
        {"virtual signal -env nowhere {a} b", "error: Missing or invalid env path\n"},
        {"virtual function -install nowhere {a} b", "error: Missing or invalid install path\n"},
        {"virtual show", "error: <empty virtuals>\n"},
        {"virtual find x*", "error: no match for pattern x*\n"},
        {"virtual region nowhere r", "error: Invalid region parent path: nowhere\n"},
        {"virtual signals", "ok: " + std::string("Usage for \"virtual\" command:\n") + signal_usage},
    };
    for (const Row &r : rows) {
        std::string got = run(r.script);
        if (std::string(r.script) == "virtual signals") {
            // A word that matches nothing: the full usage, with success.
            EXPECT_EQ(got.substr(0, r.answer.size()), r.answer);
            EXPECT_NE(got.find("  virtual hide|nohide"), std::string::npos);
            EXPECT_EQ(got.find("virtual find"), std::string::npos) << "find's pair is its own";
        } else {
            EXPECT_EQ(got, r.answer) << r.script;
        }
    }
    // The empty word and no word: the full usage with an error.
    EXPECT_EQ(run("virtual").substr(0, 36), "error: Usage for \"virtual\" command:\n");
    EXPECT_EQ(run("virtual {}").substr(0, 7), "error: ");
    // restart and restartP: the second removes the user types, the first
    // (with nothing collected) leaves them.
    EXPECT_EQ(run("virtual type {a b} keep; virtual restart"), "ok: ");
    EXPECT_EQ(run("virtual show"), "ok: keep\n");
    EXPECT_EQ(run("virtual restartP 1; virtual restart"), "ok: ");
    EXPECT_EQ(run("virtual show"), "error: <empty virtuals>\n");
}

TEST(VirtualCommand, UserTypesAndSaving)
{
    TempDir dir("virtual_types");
    ASSERT_TRUE(dir.made());
    run("virtual cleanup; virtual cleartypes");
    struct Row {
        const char *script;
        const char *answer;
    } rows[] = {
        {"virtual type {idle run stop} state", "ok: "},
        {"virtual type {x y} state", "ok: User-defined type: state already exists.\n"},
        {"virtual type {} other", "error: Invalid type enumeration list: \n"},
        {"virtual type \"a {b\" other", "error: Invalid type enumeration list: a {b\n"},
        {"virtual type {a} bad-name", "error: Error: virtual type name \"bad-name\" contains illegal characters\n"},
        {"virtual type {a} {  }", "error: Null type name\n"},
        {"virtual type -delete nothere", "error: User-defined type: nothere not found; aborting type deletion\n"},
        {"virtual type {on off} sw", "ok: "},
        {"virtual define st*", "ok: virtual type { idle run stop} state\n"},
        {"virtual show", "ok: state\nsw\n"},
        {"virtual count", "ok: 2"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(run(r.script), r.answer) << r.script;
    // The first definition stays; the library's casts see it.
    const type_desc *t = wlfLookupVirtualType("state");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, TD_ENUM);
    EXPECT_EQ(t->size, 1);
    EXPECT_EQ(t->left.w.lo, 0);
    EXPECT_EQ(t->right.w.lo, 2);
    EXPECT_EQ(t->direction, 1);
    EXPECT_STREQ(((const char **)t->element)[2], "stop");
    // Saving writes every definition (oldest first) and marks it saved.
    std::string file = (dir.path / "v.do").string();
    EXPECT_EQ(run("virtual save " + file), "ok: ");
    EXPECT_EQ(slurp(file), "virtual type { idle run stop} state\nvirtual type { on off} sw\n");
    EXPECT_EQ(run("virtual count"), "ok: 0");
    // Nothing unsaved: -append answers at once and opens nothing.
    EXPECT_EQ(run("virtual save -append " + (dir.path / "no" / "dir.do").string()), "ok: <no unsaved virtuals>\n");
    EXPECT_EQ(run("virtual type {a b c} third; virtual save -append " + file), "ok: ");
    EXPECT_EQ(slurp(file), "virtual type { idle run stop} state\nvirtual type { on off} sw\nvirtual type { a b c} third\n");
    EXPECT_EQ(run("virtual save " + (dir.path / "no" / "dir.do").string()),
              "error: virtual save: trouble opening file " + (dir.path / "no" / "dir.do").string() + "\n");
    // A type of 300 literals takes four bytes per value.
    std::string many = "virtual type {";
    for (int i = 0; i < 300; i++)
        many += " l" + std::to_string(i);
    EXPECT_EQ(run(many + "} wide"), "ok: ");
    EXPECT_EQ(wlfLookupVirtualType("wide")->size, 4);
    EXPECT_EQ(run("virtual type -delete wide; virtual type -delete sw; virtual show"), "ok: state\nthird\n");
    EXPECT_EQ(wlfLookupVirtualType("sw"), nullptr);
    EXPECT_EQ(run("virtual cleartypes; virtual show"), "error: <empty virtuals>\n");
}

TEST(VirtualCommand, FunctionsRegionsAndTheRestartPair)
{
    run("virtual cleanup; virtual cleartypes");
    const std::string design = std::string("virtuals") + wlfFileGetDivider() + "/Design";
    const std::string functions = std::string("virtuals") + wlfFileGetDivider() + "/Functions";
    struct Row {
        std::string script;
        std::string answer;
    } rows[] = {
        {"virtual function -env " + design + " {1 + 2} three", "ok: /Functions/three"},
        {"virtual function -env " + design + " -install " + design + " {3 +} broken", ""},
        {"virtual region " + design + " grp", "ok: "},
        {"virtual region " + design + " grp", "error: Region already exists: " + design + "/grp\n"},
        {"virtual region " + design + " bad.name", "error: Error: virtual region name \"bad.name\" contains illegal characters\n"},
        {"virtual region -delete " + design + " none", "error: No such region found: " + design + "/none\n"},
        {"virtual region -delete " + functions + " three", "error: Object is not a virtual region: " + functions + "/three\n"},
        {"virtual region -delete " + design + " grp", "ok: "},
        {"virtual type {a b} kept", "ok: "},
        {"virtual count", "ok: 2"},
        {"virtual define three", "ok: virtual function -env " + design + " {1 + 2} three\n"},
        {"virtual path thr*", "ok: /Functions/three\n"},
        // The types go and come back; an object over no live log stays as
        // it is and is not made a second time.
        {"virtual restartPrepare 0", "ok: "},
        {"virtual show", "ok: /Functions/three\n"},
        {"virtual restart", "ok: "},
        {"virtual show", "ok: kept\n/Functions/three\n"},
    };
    for (const Row &r : rows) {
        std::string got = run(r.script);
        if (r.answer.empty())
            EXPECT_EQ(got.substr(0, 28), "error: parsing expression \"3") << got;
        else
            EXPECT_EQ(got, r.answer) << r.script;
    }
    run("virtual delete *; virtual cleartypes");
}

TEST(VirtualCommand, TclVariablesAreSubstitutedBeforeParsing)
{
    Tcl_Interp *interp = shell();
    Tcl_Eval(interp, "set a 5; set b 7; set arr(x) 3; set long [string repeat 9 5000]");
    struct Row {
        const char *text;
        const char *expected;   // null: refused
        const char *missing;
    } rows[] = {
        {"$a + 1", "5 + 1", nullptr},
        {"$arr(x)+$b", "3+7", nullptr},
        {"($a)", nullptr, "a)"},   // a name runs to white space or "("
        {"\\$a + $b", "\\$a + $b", nullptr},
        {"\\$a + \\$b", "\\$a + \\7", nullptr},
        {"\\\\$a", "\\\\5", nullptr},
        {"\\\\\\$a", "\\\\\\$a", nullptr},
        {"$missing + 1", nullptr, "missing"},
        {"$arr(y) + 1", nullptr, "arr(y)"},
        {"$ + 1", nullptr, ""},
    };
    for (const Row &r : rows) {
        std::string out, missing;
        int code = gui_substitute_variables(interp, r.text, &out, &missing);
        if (r.expected) {
            EXPECT_EQ(code, TCL_OK) << r.text;
            EXPECT_EQ(out, r.expected) << r.text;
        } else {
            EXPECT_EQ(code, TCL_ERROR) << r.text;
            EXPECT_EQ(missing, r.missing) << r.text;
        }
    }
    // Texts and values beyond any fixed buffer.
    std::string big(12000, ' ');
    big += "$long";
    std::string out, missing;
    ASSERT_EQ(gui_substitute_variables(interp, big.c_str(), &out, &missing), TCL_OK);
    EXPECT_EQ(out.size(), 12000u + 5000u);
    // Through the library's parser: a missing variable is expression error
    // 35, reported as a parsing error.
    WlfSymbol *design = wlfVirtualGetRegion(WLF_VREGION_DESIGN);
    std::string text = "$nothing + 1";
    EXPECT_EQ(wlfParseExpr(design, text.data()), nullptr);
    EXPECT_EQ(wlfErrorNum(), 15);
    EXPECT_NE(std::string(wlfErrorMsg()).find("No Tcl object found matching: nothing"), std::string::npos)
        << wlfErrorMsg();
    text = "$a + 1";
    WlfExpr *e = wlfParseExpr(design, text.data());
    ASSERT_NE(e, nullptr) << wlfErrorMsg();
    EXPECT_STREQ(e->text, "5 + 1");
    wlfDestroyExpr(&e, 1);
}

int run_palwin(const std::string &dir, const std::string &input, std::string *out)
{
    std::string command = "cd " + dir + " && TAVREL_TCL=" + dir + " HOME=" + dir + " " PALWIN_EXE " -c < " + input +
                          " 2>&1";
    FILE *p = popen(command.c_str(), "r");
    char buf[4096];
    size_t n;
    out->clear();
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out->append(buf, n);
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A first session saves its virtuals; a second replays the file with do:
// the objects come back, count as saved, and the user type counts as not.
TEST(VirtualCommand, SavedFileReplayedByASecondSession)
{
    TempDir dir("virtual_replay");
    ASSERT_TRUE(dir.made());
    const std::string design = std::string("virtuals") + wlfFileGetDivider() + "/Design";
    spit(dir.path / "first.tcl", "puts [virtual function -env " + design + " {2 * 3} six]\n"
                                     "puts [virtual count]\n"
                                     "virtual save\n"
                                     "puts [virtual count]\n");
    spit(dir.path / "second.tcl", "do virtuals.do\nputs [virtual count]\nputs [virtual show]\n"
                                  "virtual type {a b} t\nvirtual save -append\nputs [virtual count]\n");
    std::string out;
    EXPECT_EQ(run_palwin(dir.str(), "first.tcl", &out), 0) << out;
    EXPECT_EQ(out, "/Functions/six\n1\n0\n");
    EXPECT_EQ(slurp((dir.path / "virtuals.do").string()), "virtual function -env " + design + " {2 * 3} six\n");
    EXPECT_EQ(run_palwin(dir.str(), "second.tcl", &out), 0) << out;
    // The macro's lines echo their results.
    EXPECT_EQ(out, "/Functions/six\n0\n/Functions/six\n\n0\n");
    EXPECT_EQ(slurp((dir.path / "virtuals.do").string()),
              "virtual function -env " + design + " {2 * 3} six\nvirtual type { a b} t\n");
}

} // namespace
