// The object matcher over a hand-built design (signals of composite types,
// ports, a constant of an integer subtype, a block with a signal of the
// same name): region paths, globs, selections and their messages through
// examine, find, describe and change, and the name buffer's limit.
#include "commands_fixture.h"

#include <cstring>
#include <vector>

#include "kernel/commands/examine.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "shared/vreg/vreg.h"
#include "shared/text/object_id.h"
#include "kernel/core/signal_rec.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/pools.h"
#include "shared/text/radix.h"

namespace {

// The block from ui_alloc is cleared byte by byte, so each field a test does not set reads as zero
// or null. No constructor runs, so T has to be a plain record for which all-zero bytes are a valid
// state.
template <class T> T *zeroed()
{
    T *p = static_cast<T *>(ui_alloc(sizeof(T)));
    memset(p, 0, sizeof(T));
    return p;
}

// A value byte of the logic type is an index into this table, so the order is part of the test
// data: byte 2 prints as 0 and byte 3 as 1. The enum type below has bounds 0 to 8 to cover the
// nine entries.
const char *const logic_literals[9] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};

// Direction -1 means descending, and then the right bound is the low one: 7 downto 0 gives left 7,
// right 0, low 0, high 7. Any other direction takes left as low. Low and high are not sorted, so a
// null range such as 3 to 0 keeps low 3 and high 0.
type_desc *scalar(int16_t kind, int32_t size, int32_t left, int32_t right, int16_t dir)
{
    type_desc *t = zeroed<type_desc>();
    t->kind = kind;
    t->size = size;
    t->direction = dir;
    t->left.w.lo = left;
    t->right.w.lo = right;
    t->low.w.lo = dir == -1 ? right : left;
    t->high.w.lo = dir == -1 ? left : right;
    return t;
}

// The size is the element count times the element size, so the element type has to be complete
// first. 7 downto 0 of a 1-byte element gives 8 bytes, and 0 to 2 of the 8-byte record gives 24.
// When the low bound exceeds the high one, as for 3 to 0, the count is 0 and so is the size.
type_desc *array(int32_t left, int32_t right, int16_t dir, type_desc *element)
{
    int32_t lo = dir == -1 ? right : left, hi = dir == -1 ? left : right;
    int32_t n = hi >= lo ? hi - lo + 1 : 0;
    type_desc *t = scalar(TD_ARRAY, n * element->size, left, right, dir);
    t->element = element;
    return t;
}

struct Lookup : CommandsTest {
    type_desc *logic, *integer, *small, *vec_t, *up_t, *rec_t, *arr_t, *m2_t, *null_t;
    hier_rec *arch, *blk;
    std::vector<signal_rec *> signals;

    // Makes a named node of the given kind and links it below the parent at once, so a search can
    // find it from then on. The data and first_child slots stay null; the caller fills them
    // according to the kind.
    hier_rec *node(hier_rec *parent, int32_t kind, const char *name)
    {
        hier_desc *d = zeroed<hier_desc>();
        hier_desc_init(d, kind, kind, name, nullptr);
        hier_rec *n = hier_node_init(zeroed<hier_rec>(), d);
        hier_link_child(parent, n, 0);
        return n;
    }
    // Adds a signal whose storage is a private copy of init, so the caller's array may go out of
    // scope. init must hold at least type->size bytes. The mode defaults to 0; the find test
    // treats such a signal as no port.
    signal_rec *signal(hier_rec *parent, const char *name, type_desc *type, const void *init, int port_mode = 0)
    {
        hier_rec *n = node(parent, accSignal, name);
        signal_rec *s = zeroed<signal_rec>();
        s->type = type;
        // A null array has size 0; one byte is requested then, while the copy below still moves
        // nothing.
        s->value = ui_alloc(type->size ? (size_t)type->size : 1);
        memcpy(s->value, init, (size_t)type->size);
        s->hier_node = n;
        s->port_mode = (uint8_t)port_mode;
        // For a signal node this slot holds the signal record, not a child node. Constants, nets
        // and registers use the same slot for their value storage or bit table, so its meaning
        // depends on the node's kind.
        n->first_child = s;
        signals.push_back(s);
        return s;
    }

    void SetUp() override
    {
        CommandsTest::SetUp();
        // With the symbolic radix, enum values print as their literals without the quotes, which
        // is why the expected answers read 10100101 and not a list of positions.
        default_radix = RADIX_SYMBOLIC;
        path_separator_text[0] = '/';
        logic = scalar(TD_ENUM, 1, 0, 8, 1);
        logic->element = const_cast<char **>(logic_literals);
        integer = scalar(TD_INTEGER, 4, INT32_MIN, INT32_MAX, 1);
        small = scalar(TD_INTEGER, 4, 0, 7, 1);
        vec_t = array(7, 0, -1, logic);
        up_t = array(0, 3, 1, logic);
        // The record type keeps a pointer to this array, so it must outlive SetUp; hence static.
        // The entries are written again for each test because the types they point to are newly
        // made each time.
        static td_member members[2];
        // Field f takes bytes 0 to 3 and g takes byte 4. The record is 8 bytes long, so elements
        // of an array of it lie 8 bytes apart.
        members[0] = {"f", 0, integer};
        members[1] = {"g", 4, logic};
        rec_t = scalar(TD_RECORD, 8, 0, 2, 0);
        rec_t->element = members;
        arr_t = array(0, 2, 1, rec_t);
        // An array of arrays: the inner one is 3 integers or 12 bytes, the whole 24. Index (1)(2)
        // is therefore integer 1 * 3 + 2 = 5 of the flat data.
        m2_t = array(0, 1, 1, array(0, 2, 1, integer));
        // An ascending range whose left bound exceeds its right one holds no elements, so every
        // index into it must be refused.
        null_t = array(3, 0, 1, integer);

        root_region = hier_new_root("", nullptr);
        arch = hier_new_architecture("top", nullptr);
        hier_link_child(root_region, arch, 0);
        // Names without a leading separator are looked up from this region, so "vec" means
        // /top/vec and "blk/vec" means /top/blk/vec.
        current_environment = arch;
        // std_logic positions: '0' 2, '1' 3. vec = "10100101" (bit 7 first).
        uint8_t vec[8] = {3, 2, 3, 2, 2, 3, 2, 3};
        // The first byte belongs to the left bound, so vec(7) is vec[0] and vec(3) is vec[4], a 0.
        signal(arch, "vec", vec_t, vec);
        uint8_t up[4] = {2, 3, 3, 2};
        signal(arch, "up", up_t, up);
        uint8_t rec[8] = {};
        int32_t f = 42;
        memcpy(rec, &f, 4);
        rec[4] = 3;
        signal(arch, "rec", rec_t, rec);
        uint8_t arr[24] = {};
        // Element i gets f = 10 + i and a g that alternates 0, 1, 0. Thus arr(1).f is 11 and
        // arr(2).g is 0, and a wrong stride or offset would show.
        for (int i = 0; i < 3; i++) {
            int32_t v = 10 + i;
            memcpy(arr + 8 * i, &v, 4);
            arr[8 * i + 4] = (uint8_t)(2 + (i & 1));
        }
        signal(arch, "arr", arr_t, arr);
        int32_t m2[6] = {1, 2, 3, 4, 5, 6};
        signal(arch, "m2", m2_t, m2);
        // The type has size 0, so m2 only serves as a valid source pointer and none of its bytes
        // are copied.
        signal(arch, "nul", null_t, m2);
        uint8_t zero = 2;
        // Mode 1 is what the -in filter selects and mode 2 what -out selects; the other signals
        // have mode 0.
        signal(arch, "pin", logic, &zero, 1);
        signal(arch, "pout", logic, &zero, 2);
        // A constant keeps its type in the node's data slot and its value bytes in first_child,
        // unlike a signal, whose type and value are in its record. The subtype 0 to 7 lets the
        // change test tell a range failure from a width failure.
        hier_rec *k = node(arch, accConstant, "k");
        k->data = small;
        k->first_child = ui_alloc(4);
        memset(k->first_child, 0, 4);
        hier_rec *w = node(arch, accConstant, "wide");
        w->data = integer;
        w->first_child = ui_alloc(4);
        memset(w->first_child, 0, 4);
        blk = hier_new_block("blk", nullptr);
        hier_link_child(arch, blk, 0);
        // The same name as in the outer region but with the value 0110 instead of 10100101, so an
        // answer shows which of the two was found.
        signal(blk, "vec", up_t, up);
    }
    // The match list and the quiet flag are globals. A test may stop before it has walked all its
    // matches, so both are cleared here to keep them from reaching the next test.
    void TearDown() override
    {
        obj_match_list_free();
        lookup_quiet = 0;
        CommandsTest::TearDown();
    }
};

// Commands with spaces or brackets are wrapped in braces because Tcl would otherwise split the
// selection into several words, or run [uv] as a command. Some rows traced: vec(5:2) covers bytes
// 2 to 5 of the data, 3 2 2 3, hence 1001; -hex groups 1010 0101 into A5; m2(1, 0) is integer 1 *
// 3 + 0 = 3 of the flat data, which holds 4, so the comma form selects like two pairs of
// parentheses.
TEST_F(Lookup, NamesGlobsAndSelectionsThroughExamine)
{
    struct Case {
        const char *command;
        const char *answer;
    } cases[] = {
        {"tvr_examine vec", "10100101"},
        {"tvr_examine /top/vec", "10100101"},
        {"tvr_examine vec(7)", "1"},
        {"tvr_examine vec(0)", "1"},
        {"tvr_examine vec(6)", "0"},
        {"tvr_examine {vec(7 downto 4)}", "1010"},
        {"tvr_examine {vec(5:2)}", "1001"},
        {"tvr_examine {up(1 to 2)}", "11"},
        {"tvr_examine rec.f", "42"},
        {"tvr_examine REC.F", "42"},
        {"tvr_examine rec.g", "1"},
        {"tvr_examine arr(1).f", "11"},
        {"tvr_examine arr(2).g", "0"},
        {"tvr_examine {m2(1)(2)}", "6"},
        {"tvr_examine {m2(1, 0)}", "4"},
        {"tvr_examine -hex vec", "A5"},
        {"tvr_examine -name vec(7)", "{/top/vec(7) 1}"},
        {"tvr_examine -name {vec(7 downto 4)}", "{{/top/vec(7 downto 4)} 1010}"},
        {"tvr_examine blk/vec", "0110"},
        {"tvr_examine /top/blk/vec(1)", "1"},
        // A glob narrows every match by the same selection; matches come
        // in the region's child order (the last declared first here).
        {"tvr_examine -name p*", "{/top/pout 0} {/top/pin 0}"},
        {"tvr_examine -name {[uv]*(3)}", "{/top/up(3) 0} {/top/vec(3) 0}"},
        {"tvr_examine {v[e]c}", "10100101"},
        // A bracket group of digits is an index suffix left unapplied.
        {"tvr_examine {vec[3]}", "10100101"},
        {"tvr_examine k", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(eval(c.command), c.answer) << c.command;
}

// Each failing command ends with the "not found" line, but the error count separates two cases: an
// object that was found with a selection that fails adds 1, a name or region that matches nothing
// adds 0. -quiet drops the detailed message and still counts the error.
TEST_F(Lookup, SelectionErrorsAndTheirCounts)
{
    struct Case {
        const char *command;
        const char *answer;
        int errors;   // added to command_error_count
    } cases[] = {
        {"tvr_examine up(5)", "Error: Index 5 is out of range 0 to 3.\nItem 'up(5)' not found", 1},
        {"tvr_examine nul(1)",
         "Error: Index 1 is out of range 3 to 0 (this range is a NULL range).\nItem 'nul(1)' not found", 1},
        {"tvr_examine vec(8)", "Error: Index 8 is out of range 7 downto 0.\nItem 'vec(8)' not found", 1},
        {"tvr_examine rec.h", "Error: no field named h\nItem 'rec.h' not found", 1},
        {"tvr_examine {up(1 sideways 2)}",
         "Error: \"sideways\" is not a valid slice direction\nItem 'up(1 sideways 2)' not found", 1},
        {"tvr_examine {up(1}", "Error: expected ')'\nItem 'up(1' not found", 1},
        {"tvr_examine nosuch", "No objects found matching nosuch.\nItem 'nosuch' not found", 0},
        {"tvr_examine -quiet up(5)", "Item 'up(5)' not found", 1},
        {"tvr_examine /nowhere/vec", "No objects found matching nowhere.\nItem '/nowhere/vec' not found", 0},
    };
    for (const Case &c : cases) {
        // The counter keeps growing from command to command, so it is zeroed to make each row's
        // expected count stand alone.
        command_error_count = 0;
        int rc;
        EXPECT_EQ(eval(c.command, &rc), c.answer) << c.command;
        EXPECT_EQ(rc, TCL_ERROR) << c.command;
        EXPECT_EQ(command_error_count, c.errors) << c.command;
    }
    // A slice against the array's direction is reversed, with a warning
    // that the value list replaces.
    EXPECT_EQ(eval("tvr_examine {up(2 downto 1)}"), "11");
    const char *cursor = "up(2 downto 1)";
    // The search and the selection step share this cursor by address, so the same variable has to
    // be passed to both calls, in this order.
    ASSERT_EQ(obj_find_matches(&cursor, 0, 0), 1);
    // Clears the interpreter result so that the text checked below can only come from the steps
    // that follow.
    Tcl_ResetResult(kernel_interp);
    // Takes the match off the list and makes it the one that obj_match_process_value works on;
    // that call has no argument for a match.
    obj_next_match();
    value_ref v;
    const char *name = nullptr;
    ASSERT_NE(obj_match_process_value(&cursor, nullptr, &v, nullptr, &name), nullptr);
    EXPECT_STREQ(Tcl_GetStringResult(kernel_interp), "Warning: reversing slice direction");
    // The name repeats the selection as it was typed, while the type's bounds are already turned
    // round to 1 to 2.
    EXPECT_STREQ(name, "/top/up(2 downto 1)");
    EXPECT_EQ(td_left(v.type), 1);
    EXPECT_EQ(td_right(v.type), 2);
}

TEST_F(Lookup, FindFiltersAndRecursion)
{
    struct Case {
        const char *command;
        const char *answer;
    } cases[] = {
        {"tvr_find vec", "/top/vec"},
        {"tvr_find -recursive vec", "/top/vec /top/blk/vec"},
        {"tvr_find -in *", "/top/pin"},
        {"tvr_find -out *", "/top/pout"},
        {"tvr_find -ports p*", "/top/pout /top/pin"},
        {"tvr_find -internal p*", ""},
        {"tvr_find u* r*", "/top/up /top/rec"},
        {"tvr_find {vec(3)}", "/top/vec(3)"},
        {"tvr_find nosuch", ""},
    };
    // Patterns are answered one after another: up precedes rec although rec, declared later, comes
    // first in child order. With -recursive a region's own matches precede those of its
    // subregions, even though blk is the first child. The -internal row is empty because both p*
    // signals are ports. An unmatched name gives an empty reply here, where examine reports an
    // error.
    for (const Case &c : cases)
        EXPECT_EQ(eval(c.command), c.answer) << c.command;
    int rc;
    // The message names the option without its dash.
    EXPECT_EQ(eval("tvr_find -bogus vec", &rc), "Unknown option: bogus");
    EXPECT_EQ(rc, TCL_ERROR);
}

TEST_F(Lookup, DescribeAndChange)
{
    int rc;
    // The usage text is the same for too few arguments as for too many.
    EXPECT_EQ(eval("tvr_describe", &rc), "Too many arguments.  Usage: tvr_describe <variable_name>");
    EXPECT_EQ(eval("tvr_describe a b", &rc), "Too many arguments.  Usage: tvr_describe <variable_name>");
    EXPECT_EQ(eval("tvr_describe nosuch", &rc), "Object nosuch not found");
    EXPECT_EQ(rc, TCL_ERROR);
    EXPECT_NE(eval("tvr_describe rec", &rc).find("Record"), std::string::npos);
    EXPECT_EQ(rc, TCL_OK);

    EXPECT_EQ(eval("tvr_change k", &rc), "Too many arguments.  Usage: tvr_change <variable_name> <value>");
    // Signals are refused whatever the value; only the constants below go through the plain store.
    EXPECT_EQ(eval("tvr_change vec 1", &rc), "Use force command to change signals.");
    EXPECT_EQ(rc, TCL_ERROR);
    EXPECT_EQ(eval("tvr_change nosuch 1", &rc), "Object nosuch not found.");
    // Success leaves the result empty, so the new value has to be read back with examine.
    EXPECT_EQ(eval("tvr_change k 5", &rc), "");
    EXPECT_EQ(rc, TCL_OK);
    EXPECT_EQ(eval("tvr_examine k"), "5");
    // A based literal is accepted as well: 16#7# is 7, the upper bound of the subtype and still
    // inside it.
    EXPECT_EQ(eval("tvr_change k 16#7#", &rc), "");
    EXPECT_EQ(eval("tvr_examine k"), "7");
    // Values outside the subtype, or too large for the type's bytes, are
    // refused and the variable keeps its value.
    EXPECT_EQ(eval("tvr_change k 100", &rc), "Value 100 is out of range 0 to 7.");
    EXPECT_EQ(rc, TCL_ERROR);
    EXPECT_EQ(eval("tvr_change k -1", &rc), "Value -1 is out of range 0 to 7.");
    EXPECT_EQ(eval("tvr_examine k"), "7");
    // The literal needs 33 bits. The subtype of wide spans all 32-bit integers, so this refusal
    // concerns the storage width and has its own message. The next change, 2147483647, is the
    // largest value that must pass.
    EXPECT_EQ(eval("tvr_change wide 16#1FFFFFFFF#", &rc), "Value 16#1FFFFFFFF# does not fit in 4 bytes.");
    EXPECT_EQ(rc, TCL_ERROR);
    EXPECT_EQ(eval("tvr_change wide 2147483647", &rc), "");
    EXPECT_EQ(eval("tvr_examine wide"), "2147483647");
    EXPECT_EQ(eval("tvr_change wide abc", &rc), "Bad value: abc");
    EXPECT_EQ(rc, TCL_ERROR);
}

TEST_F(Lookup, LongPatternsAndNamesStayInsideTheirBuffers)
{
    // A pattern of 2000 characters reports its first 1950 and a mark.
    std::string pattern(2000, 'q');
    int rc;
    // Only the first line is shortened; the second one repeats all 2000 characters. The last of
    // the four dots after the mark is the full stop of the sentence.
    std::string answer = eval("tvr_examine " + pattern, &rc);
    EXPECT_EQ(answer, "No objects found matching " + pattern.substr(0, 1950) + "...(truncated)....\nItem '" + pattern +
                          "' not found");
    // A selection that leaves no room for the path: the path is cut with
    // "..."; a selection longer than the buffer is cut and ends so.
    for (size_t length : {(size_t)MATCH_NAME_SIZE - 4, (size_t)MATCH_NAME_SIZE + 1000}) {
        std::string selection = "(7";
        // Blanks pad the text to one short of the length and the closing parenthesis completes it.
        // The selection still means index 7, so only the name is under strain.
        while (selection.size() < length - 1)
            selection += " ";
        selection += ")";
        std::string text = "vec" + selection;
        const char *cursor = text.c_str();
        ASSERT_EQ(obj_find_matches(&cursor, 0, 0), 1);
        obj_next_match();
        value_ref v;
        const char *name = nullptr;
        ASSERT_NE(obj_match_process_value(&cursor, nullptr, &v, nullptr, &name), nullptr);
        // Both cases fill the buffer exactly, with one byte left for the terminating null.
        ASSERT_EQ(strlen(name), (size_t)MATCH_NAME_SIZE - 1);
        std::string n = name;
        if (length < MATCH_NAME_SIZE) {
            EXPECT_EQ(n.substr(0, 5), "...(7");
            EXPECT_EQ(n.back(), ')');
        } else {
            EXPECT_EQ(n.substr(0, 10), "/top/vec(7");
            EXPECT_EQ(n.substr(n.size() - 3), "...");
        }
        obj_match_list_free();
    }
}

TEST_F(Lookup, AChangedPathSeparatorAndTheMatchList)
{
    // The separator is read when a path is parsed and when one is printed, so the change shows
    // both in the accepted name and in the replies of find. It is set back before the rest of the
    // test.
    path_separator_text[0] = '.';
    EXPECT_EQ(eval("tvr_examine .top.blk.vec"), "0110");
    EXPECT_EQ(eval("tvr_find -recursive vec"), ".top.vec .top.blk.vec");
    path_separator_text[0] = '/';
    // The list counts the matches and is consumed by the walk.
    const char *cursor = "p*";
    // obj_find_matches returns the same number that it leaves in match_list.count. Each
    // obj_next_match removes an entry, and after the last one it returns null with the list empty.
    EXPECT_EQ(obj_find_matches(&cursor, 0, 0), 2);
    EXPECT_EQ(match_list.count, 2);
    EXPECT_NE(obj_next_match(), nullptr);
    EXPECT_NE(obj_next_match(), nullptr);
    EXPECT_EQ(obj_next_match(), nullptr);
    EXPECT_EQ(match_list.count, 0);
    EXPECT_EQ(match_list.head, nullptr);
    // Radix options.
    int used = 0;
    // Switches may be shortened and written in either case, and an unknown one gives -1. The form
    // -radix takes its value from the second argument and reports that through used, so a caller
    // knows to skip it.
    EXPECT_EQ(parse_radix_option("-h", nullptr, &used), 16);
    EXPECT_EQ(parse_radix_option("-DEC", nullptr, &used), 10);
    EXPECT_EQ(parse_radix_option("-u", nullptr, &used), 110);
    EXPECT_EQ(parse_radix_option("-radix", "octal", &used), 8);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(parse_radix_option("-x", nullptr, &used), -1);
}

}  // namespace

namespace {

TEST_F(Lookup, ShellScansCountListDescribeAndEstimate)
{
    char id[OBJECT_ID_SIZE];
    // The id is copied into a string because the buffer is used again further down for another id.
    std::string context = PtrToId(arch, 'C', id);
    int rc;
    EXPECT_EQ(eval("ScanObjStart", &rc), "Wrong # of args. Usage: ScanObjStart <contextId> [options] <obj_name>");
    EXPECT_EQ(eval("ScanObjStart C0 vec", &rc), "Bad context specified!");
    EXPECT_EQ(rc, TCL_ERROR);
    EXPECT_EQ(eval("ScanObjStart " + context + " -bogus vec", &rc),
              "ScanObjStart: Unknown switch -bogus.  Valid switches are: -In, -Out, -INOut, -INTernal, -Ports, "
              "-Recursive.");
    // A bad value after -radix is reported with the same text as an unknown switch, and the value
    // is what gets named.
    EXPECT_EQ(eval("ScanObjStart " + context + " -radix nosuch vec", &rc),
              "ScanObjStart: Unknown switch nosuch.  Valid switches are: -In, -Out, -INOut, -INTernal, -Ports, "
              "-Recursive.");
    EXPECT_EQ(eval("ScanObjStart " + context + " p*"), "2");
    EXPECT_EQ(eval("ScanObjStart " + context + " -r vec"), "2");
    EXPECT_EQ(eval("ScanObjStart " + context + " -in -hex *"), "1");
    // The context was current for the search only.
    EXPECT_EQ(current_environment, arch);

    // Entries: {{name  } kind position}.
    EXPECT_EQ(eval("ScanObjs " + context + " p*"), "{{/top/pout  } 1100 3} {{/top/pin  } 1100 4}");
    EXPECT_EQ(eval("ScanObjs " + context + " {vec(3 downto 2)}"), "{{{/top/vec(3 downto 2)}  } 1100 10}");

    // The description of a match: eleven elements.
    EXPECT_EQ(eval("ScanObjStart " + context + " k"), "1");
    Tcl_Obj *d = Tcl_NewStringObj(eval("ScanObjByIdx 0").c_str(), -1);
    // The element pointers in e belong to this object, so a reference is held until the last
    // element has been checked.
    Tcl_IncrRefCount(d);
    int n = 0;
    Tcl_Obj **e = nullptr;
    ASSERT_EQ(Tcl_ListObjGetElements(nullptr, d, &n, &e), TCL_OK);
    ASSERT_EQ(n, 11);
    hier_rec *k = hier_find("k", arch, 0);
    EXPECT_STREQ(Tcl_GetString(e[0]), "/top/k");
    EXPECT_STREQ(Tcl_GetString(e[1]), "600");
    EXPECT_EQ(std::string(Tcl_GetString(e[2])), PtrToId(k, 'S', id));
    EXPECT_STREQ(Tcl_GetString(e[3]), "4294967295");
    EXPECT_STREQ(Tcl_GetString(e[4]), "1");
    // The type and the value storage are reported as decimal addresses, so the expected texts are
    // computed from the live pointers rather than written out.
    EXPECT_EQ(std::string(Tcl_GetString(e[6])), std::to_string((unsigned long)(uintptr_t)small));
    EXPECT_STREQ(Tcl_GetString(e[7]), "4 4 0 7");
    EXPECT_EQ(std::string(Tcl_GetString(e[9])), std::to_string((unsigned long)(uintptr_t)k->first_child));
    EXPECT_STREQ(Tcl_GetString(e[10]), "4294967295");
    Tcl_DecrRefCount(d);
    EXPECT_EQ(eval("ScanObjByIdx 1", &rc), "ScanObjByIdx: Object 1 not found.");
    EXPECT_EQ(eval("ScanObjStart " + context + " m*"), "1");
    // -logonly leaves out array variables only; a signal stays.
    EXPECT_EQ(eval("ScanObjByIdx -logonly 0").substr(0, 13), "/top/m2 1100 ");
    EXPECT_EQ(eval("ScanObjByIdx a b c", &rc), "Wrong # of args. Usage: ScanObjByIdx [-logonly] <index>");

    // Widths: the longer of the text and the type's estimate.
    EXPECT_EQ(eval("EstimateScanObjWidth k"), "1");
    // Eight bits make two hex digits; in the default radix of the next check they take one
    // character each.
    EXPECT_EQ(eval("EstimateScanObjWidth -hex vec"), "2");
    EXPECT_EQ(eval("EstimateScanObjWidth vec"), "8");
    // Ten digits and the sign of the integer's bounds.
    EXPECT_EQ(eval("EstimateScanObjWidth wide"), "11");
    // Character literals estimate 1 each.
    EXPECT_EQ(eval("EstimateScanObjWidth p*"), "2");
    EXPECT_EQ(eval("EstimateScanObjWidth nosuch"), "0");
}

}  // namespace

namespace {

// Bit and part selects of a Verilog vector net over its bit table (one
// 8-byte entry per bit, the first for the right bound), and a register
// changed through the register assignment.
TEST_F(Lookup, VerilogNetSelectsAndRegisterChange)
{
    type_desc *net_t = zeroed<type_desc>();
    vl_init_type(net_t, TD_NET, 7, 0);
    td_set_vector_flag(net_t, 1);
    hier_rec *bus = node(arch, accNet, "bus");
    bus->data = net_t;
    // Eight bits at 8 bytes each make the 64. The checks below compare addresses inside the table,
    // so its contents are not set.
    uint8_t *table = static_cast<uint8_t *>(ui_alloc(64));
    bus->first_child = table;

    struct Case {
        const char *text;
        int left, right;   // of the selection's type
        int entry;         // of its first bit-table entry
        const char *message;
    } cases[] = {
        {"bus(3)", 3, 3, 3, ""},
        {"bus(5 downto 2)", 5, 2, 2, ""},
        {"bus(6:1)", 6, 1, 1, ""},
        {"bus(2 to 5)", 5, 2, 2, "Warning: reversing slice direction"},
        {"bus(8)", 0, 0, -1, "Error: Index 8 is out of range 7 downto 0."},
        {"bus(3", 0, 0, -1, "Error: expected ')'"},
    };
    // The entry is the selection's right bound minus that of the net: bus(5 downto 2) starts at
    // entry 2, which is table + 16. bus(2 to 5) is turned round first and lands on the same entry.
    for (const Case &c : cases) {
        Tcl_ResetResult(kernel_interp);
        const char *cursor = c.text;
        // The search succeeds even for bus(8) and for the unclosed bus(3, because it only matches
        // the name. The selection is applied later by obj_match_signal_value, which returns null
        // when it fails.
        ASSERT_EQ(obj_find_matches(&cursor, 0, 0), 1) << c.text;
        ASSERT_EQ(obj_next_match(), bus);
        value_ref v{};
        const char *name = nullptr;
        hier_rec *m = obj_match_signal_value(&cursor, &v, &name);
        EXPECT_EQ(std::string(Tcl_GetStringResult(kernel_interp)), c.message) << c.text;
        if (c.entry < 0) {
            EXPECT_EQ(m, nullptr) << c.text;
            continue;
        }
        ASSERT_EQ(m, bus) << c.text;
        EXPECT_EQ(v.type->kind, TD_NET);
        EXPECT_EQ(td_left(v.type), c.left) << c.text;
        EXPECT_EQ(td_right(v.type), c.right) << c.text;
        EXPECT_EQ(v.address, table + 8 * c.entry) << c.text;
        // As with signals, the name keeps the selection as typed, so the reversed slice still
        // reads (2 to 5).
        EXPECT_EQ(std::string(name), std::string("/top/") + c.text);
        obj_match_list_free();
    }
    int rc;
    EXPECT_EQ(eval("tvr_change bus 1", &rc), "Use force command to change net variables.");

    type_desc *reg_t = zeroed<type_desc>();
    vl_init_type(reg_t, TD_REG, 7, 0);
    hier_rec *r = node(arch, accRegister, "r");
    r->data = reg_t;
    r->first_child = ui_alloc(8);
    memset(r->first_child, 0, 8);
    // The register assignment stores the value (and would tell a fan-out).
    EXPECT_EQ(eval("tvr_change r 8'h5A", &rc), "");
    EXPECT_EQ(rc, TCL_OK);
    EXPECT_EQ(static_cast<vreg *>(r->first_child)->val, 0x5Au);
    // The hook is a plain function pointer, so its lambda cannot capture a local variable; a
    // static one can be reached without capture.
    static uint32_t assigned;
    // Once installed, the hook is responsible for the store itself: it copies the 8 bytes of the
    // register into the target. The recorded value shows that the command went through the hook.
    change_hooks.vl_reg_assign = [](Tcl_Interp *, hier_rec *, value_ref target, const void *value) {
        assigned = static_cast<const vreg *>(value)->val;
        memcpy(target.address, value, 8);
        return 1;
    };
    EXPECT_EQ(eval("tvr_change r 8'h5A", &rc), "");
    EXPECT_EQ(rc, TCL_OK);
    EXPECT_EQ(assigned, 0x5Au);
    // The hook table is global, so it is put back before other tests change a register.
    change_hooks_reset();
}

}  // namespace
