// The symbol model's tables inside the library: kind and class names, the
// kind-to-selection map, port modes, type equality and the type queries.
#include "tkgui/wlf/wlf_symbol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tcl.h>

namespace {

TEST(WlfTables, KindNames)
{
    struct {
        int code;
        const char *name;
    } cases[] = {
        {20, "Module"},       {25, "Net"},          {216, "Net"},           {30, "Register"},
        {1000, "Root"},       {1010, "Architecture"}, {1070, "Process"},    {1100, "Signal"},
        {1130, "Alias"},      {2004, "VirtualEvent"}, {715, "ModPathHasIfnone"},
        {65556, "Module"},    // only the low 16 bits count
        {-64536, "Root"},     // 1000 in the low 16 bits
    };
    for (auto &c : cases)
        EXPECT_STREQ(wlfKindName(c.code), c.name) << c.code;
    // Codes next to named ones, such as 19 beside 20 and 1001 beside 1000, give null rather than
    // the nearest name. -1 reads as 65535 in its low 16 bits, which has no name either.
    for (int code : {0, 19, 22, 1001, 1131, 2005, 9999, -1})
        EXPECT_EQ(wlfKindName(code), nullptr) << code;
    int named = 0;
    // Since the low 16 bits decide, these 65536 values meet each distinct code once. The total
    // counts codes, not different texts: 25 and 216 both say "Net" and count twice. A kind added
    // to or taken from the table changes the 144.
    for (int code = -32768; code < 32768; code++)
        named += wlfKindName(code) != nullptr;
    EXPECT_EQ(named, 144);
}

TEST(WlfTables, ClassNamesAndTags)
{
    EXPECT_STREQ(wlfClassName(2), "classContext");
    EXPECT_STREQ(wlfClassName(512), "classCompoundVariable");
    // An unknown class gives a fixed text here, where an unknown kind gives null, so a caller
    // cannot find a bad class by testing the pointer.
    EXPECT_STREQ(wlfClassName(3), "unknown class -- update wlfSymbol");
    EXPECT_STREQ(wlfClassName(1024), "unknown class -- update wlfSymbol");
    // Allocation refuses a code that is no class, so its result has to be tested when the class
    // comes from data.
    EXPECT_EQ(ObjAlloc(3), nullptr);
    WlfSymbol *c = ObjAlloc(classContext), *p = ObjAlloc(classProcess), *s = ObjAlloc(classScalarVariable);
    WlfSymbol *e = ObjAlloc(classNamedEvent);
    EXPECT_EQ(GetObjTag(c), 'C');
    EXPECT_EQ(GetObjTag(p), 'P');
    EXPECT_EQ(GetObjTag(s), 'S');
    // The capture must begin before the call that complains. It lets the exact message be compared
    // and keeps it out of the output of the run.
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetObjTag(e), '?');
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "GetObjTag: unexpected object class\n");
    // No object at all gives 0 and not '?', so the two failures can be told apart.
    EXPECT_EQ(GetObjTag(nullptr), 0);
    // A variable carries no port mode: 15 whatever its flags say.
    s->flags = 1u << 24;
    EXPECT_EQ(ObjGetPortMode(s), 15u);
    // The port mode lies in the flags from bit 24 up, so 2u << 24 reads back as 2 for a class that
    // carries a mode.
    e->flags = 2u << 24;
    EXPECT_EQ(ObjGetPortMode(e), 2u);
    for (WlfSymbol *x : {c, p, s, e})
        wlfDestroySymbolId(x);
}

TEST(WlfTables, KindToSelectionBit)
{
    // The mapping cannot be turned round: 1080 and 1110 share 0x200, and 216 and 35 share
    // 0x200000. Kinds 1050 and 21 have no bit, so the answer 0 means that no selection picks them.
    struct {
        int kind;
        uint32_t bit;
    } cases[] = {{1000, 0x1}, {1080, 0x200}, {1110, 0x200}, {1120, 0x800}, {1050, 0},
                 {2003, 0x100000}, {216, 0x200000}, {35, 0x200000}, {302, 0x800000},
                 {283, 0x2000000}, {2002, 0x80000000}, {21, 0}};
    for (auto &c : cases)
        EXPECT_EQ(wlfKindToSelMask(c.kind), c.bit) << c.kind;
    // Kind 1120 has the bit 0x800, which is set in 0x1F7E. The root's bit is 0x1, and 0xFFFF9F7E
    // ends in binary 1110, so it does not match below.
    EXPECT_TRUE(wlfKindMatchesSel(0x1F7E, 1120));   // Generic is inside the VHDL union
    EXPECT_FALSE(wlfKindMatchesSel(0xFFFF9F7E, 1000));   // the union of all leaves out the root
    // The incoming codes are not the mode bits themselves: 3 becomes 4, and 0 becomes 8, the bit
    // that wlfPortModeToOptions writes as "-internal".
    EXPECT_EQ(wlfPortModeFromCode(3), 4u);
    EXPECT_EQ(wlfPortModeFromCode(0), 8u);
}

TEST(WlfTables, TypeEqualityAndQueries)
{
    static const char *bits[] = {"'0'", "'1'"};
    type_desc bit{};
    bit.kind = TD_ENUM;
    bit.size = 1;
    bit.right.w.lo = 1;
    bit.element = (void *)bits;
    // Builds an array descriptor that points at the local bit, so bit must outlive it. The size is
    // a fixed 8 whatever the bounds are; cases where size matters set it again afterwards.
    auto array = [&](int left, int right) {
        type_desc a{};
        a.kind = TD_ARRAY;
        a.left.w.lo = left;
        a.right.w.lo = right;
        a.direction = left <= right ? 1 : -1;
        a.high.w.lo = left < right ? right : left;
        a.low.w.lo = left < right ? left : right;
        a.size = 8;
        a.element = &bit;
        return a;
    };
    type_desc up = array(0, 7), down = array(7, 0);
    // Both ranges hold eight elements of the same type. They count as equal while the last
    // argument is 0; with 1 the direction is compared too, and "0 to 7" differs from "7 downto 0".
    EXPECT_TRUE(wlfTypeEqual(&up, &down, 0));
    EXPECT_FALSE(wlfTypeEqual(&up, &down, 1));
    WlfTypeId u = (WlfTypeId)&up;
    // Query 3 counts elements: the bounds 0 and 7 give 8. Setting the size to 0 below turns the
    // answer into 0 although the bounds stay as they are.
    EXPECT_EQ(wlfTypePropInt(u, 3), 8);
    up.size = 0;   // a null range counts no elements
    EXPECT_EQ(wlfTypePropInt(u, 3), 0);
    EXPECT_EQ(wlfTypePropDataType(u, 5), TD_ENUM);
    type_desc net{};
    net.kind = TD_NET;
    td_set_width(&net, 8);
    type_desc nets = array(3, 0);
    nets.element = &net;
    // Through arrays a net's scalar element is the shared one-bit net.
    EXPECT_EQ(wlfTypeScalarElement(&nets), wlfTypeNetScalar());
    EXPECT_EQ(wlfTypePropInt((WlfTypeId)&net, 7), 8);

    // Value buffers: a net one byte per bit whatever its size word, an
    // array of memory words one word's bytes per index, else the size.
    type_desc net20{}, word{}, words = array(0, 3);
    // The range 19 to 0 gives the net 20 bits, while its size word will say 8.
    wlfTypeSetRange(&net20, TD_NET, 19, 0);
    net20.size = 8;   // as a log's type records give it
    word.kind = TD_MEMELEM;
    word.size = 2;
    words.element = &word;
    words.size = 1;
    // 20 bits take 20 bytes, and the size word 8 is passed over. In the next line four indices of
    // a 2-byte word make 8 bytes, although the array's own size says 1.
    EXPECT_EQ(wlfTypeValueSize(&net20), 20);
    EXPECT_EQ(wlfTypeValueSize(&words), 8);
    // An array whose elements are nets is neither special case, so its size word is the answer.
    EXPECT_EQ(wlfTypeValueSize(&nets), nets.size);
    EXPECT_EQ(wlfTypeValueSize(nullptr), 0);
}

}  // namespace

namespace {

TEST(WlfTables, AddingChildrenFollowsTheParentsClass)
{
    WlfSymbol *ctx = ObjAlloc(classContext), *proc = ObjAlloc(classProcess);
    WlfSymbol *a = ObjAlloc(classScalarSignal), *b = ObjAlloc(classScalarSignal);
    WlfSymbol *var = ObjAlloc(classScalarVariable), *comp = ObjAlloc(classCompoundSignal);
    WlfSymbol *sub = ObjAlloc(classContext);
    WlfFile file{};
    ctx->file = &file;
    ctx->kind = kindArchitecture;
    proc->kind = kindProcess;
    a->kind = b->kind = kindSignal;
    var->kind = kindVariable;
    ctx->first_child = WLF_CHILDREN_LATER;   // children to be built later count as none
    ObjAppendChild(ctx, a);
    EXPECT_EQ(ctx->first_child, a);
    EXPECT_EQ(ctx->last_child, a);
    // Inserting puts the child at the front, so b comes before a and the tail stays a. The parent
    // and the file are filled in from ctx at the same time.
    ObjInsertChild(ctx, b);
    EXPECT_EQ(ctx->first_child, b);
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(b->parent, ctx);
    EXPECT_EQ(b->file, &file);
    // A process goes into a list of its own: first_process is set, and the tail of the ordinary
    // children is still a.
    ObjAppendChild(ctx, proc);
    EXPECT_EQ(ctx->first_process, proc);
    EXPECT_EQ(ctx->last_child, a);
    // child_sel gathers the selection bits of the kinds below the parent. Three children of two
    // kinds leave two bits, 0x140; the second signal adds nothing new.
    EXPECT_EQ(ctx->child_sel, 0x140u);

    struct {
        WlfSymbol *parent, *child;
        bool front;
        const char *message;
    } refused[] = {
        {proc, sub, false, "Internal error in ObjAppendChild: appending non-variable to process parent"},
        {proc, sub, true, "Internal error in ObjInsertChild: inserting non-variable into process parent"},
        {comp, sub, false,
         "Internal error in ObjAppendChild: appending illegal object to signal/variable parent"},
        {comp, sub, true,
         "Internal error in ObjInsertChild: inserting illegal object into signal/variable parent"},
    };
    for (auto &r : refused) {
        // The error is cleared for each row, since otherwise the number 15 could be left over from
        // the row before.
        wlfiClearError();
        (r.front ? ObjInsertChild : ObjAppendChild)(r.parent, r.child);
        EXPECT_EQ(wlfErrorNum(), 15);
        EXPECT_STREQ(wlfErrorMsg(), r.message);
        // A refusal must leave both sides untouched. That is why sub can be offered to four
        // parents in turn without ever being linked.
        EXPECT_EQ(r.parent->first_child, nullptr);
        EXPECT_EQ(r.child->parent, nullptr);
    }
    ObjAppendChild(proc, var);
    EXPECT_EQ(proc->first_child, var);
    // A signal holds no children of its own class.
    ObjAppendChild(a, b);
    // b is refused as a child of a and stays in the list of ctx, where it was inserted before.
    EXPECT_EQ(a->first_child, nullptr);
    wlfDestroySymbolId(ctx);
    // comp and sub were never linked to a parent, so nothing else reaches them and each is
    // destroyed by itself.
    wlfDestroySymbolId(comp);
    wlfDestroySymbolId(sub);
}

}  // namespace

#include <tcl.h>

namespace {

// Gives each test a Tcl interpreter for parsing type lists. Descriptors made by parse() live in a
// shared table that TearDown empties, so tests neither free them nor keep them past their end.
struct TypeStoreTest : ::testing::Test {
    Tcl_Interp *interp = nullptr;
    void SetUp() override { interp = Tcl_CreateInterp(); }
    void TearDown() override
    {
        // The shared descriptors are freed here through the function handed over. A descriptor
        // from parse() that a test had freed itself would be freed a second time.
        wlfTypeShareTableClear(wlfTypeFree);
        Tcl_DeleteInterp(interp);
    }
    type_desc *parse(const char *text) { return wlfTypeFromList(interp, text, 0); }
    std::string describe(const type_desc *td)
    {
        std::string out;
        wlfTypeDescribe(td, &out);
        return out;
    }
};

TEST_F(TypeStoreTest, ListFormsAndTheirBounds)
{
    // A list starts with the kind code and the size in bytes, followed by the bounds and, for an
    // array, the element type as a nested list. An enumeration has no bounds in its text: three
    // literals give 0 to 2.
    struct {
        const char *text;
        int kind, direction, left, right, size;
    } cases[] = {
        {"4 4 0 7", TD_INTEGER, 1, 0, 7, 4},
        {"4 4 3 3", TD_INTEGER, -1, 3, 3, 4},                // equal bounds: descending
        {"1 0 0 7 {3 1 {'0' '1'}}", TD_ARRAY, -1, 0, 7, 0},  // a null range turns round
        {"1 8 0 7 {3 1 {'0' '1'}}", TD_ARRAY, 1, 0, 7, 8},
        {"1 8 7 0 {3 1 {'0' '1'}}", TD_ARRAY, -1, 7, 0, 8},
        {"3 1 {a b c}", TD_ENUM, 1, 0, 2, 1},
        {"11 1 3 0", TD_NET, -1, 3, 0, 1},
        {"10 8 0 39", TD_REG, 1, 0, 39, 8},
    };
    for (auto &c : cases) {
        type_desc *td = parse(c.text);
        // The assertion ends the test on null, because the lines after it read through the
        // pointer.
        ASSERT_NE(td, nullptr) << c.text;
        EXPECT_EQ(td->kind, c.kind) << c.text;
        EXPECT_EQ(td->direction, c.direction) << c.text;
        EXPECT_EQ(td_left(td), c.left) << c.text;
        EXPECT_EQ(td_right(td), c.right) << c.text;
        EXPECT_EQ(td->size, c.size) << c.text;
        // The same text again gives the same shared descriptor.
        EXPECT_EQ(parse(c.text), td) << c.text;
    }
    EXPECT_EQ(td_width(parse("11 1 3 0")), 4);
    // A 64-bit bound comes as two 32-bit words, high word first: 2147483647 * 2^32 + 4294967295 is
    // 2^63 - 1, or INT64_MAX. An extra pair of braces round the two words is accepted.
    type_desc *tm = parse("9 8 {0 0} {{2147483647 4294967295}}");
    ASSERT_NE(tm, nullptr);
    EXPECT_EQ(tm->right.i64, INT64_MAX);
    EXPECT_EQ(tm->direction, 1);
    type_desc *re = parse("15 8 -1.5 2.5");
    ASSERT_NE(re, nullptr);
    EXPECT_EQ(re->left.d, -1.5);
    // A physical type lists its units after the bounds, as pairs of a name and a factor: here fs
    // with 1 and ps with 1000.
    type_desc *ph = parse("5 4 0 1000 fs 1 ps 1000");
    ASSERT_NE(ph, nullptr);
    WlfPhysUnit unit{};
    int size = 0;
    // The first unit of the list comes back, fs with the factor 1, together with the size 4 of the
    // type.
    ASSERT_EQ(wlfPhysUnits((WlfTypeId)ph, &unit, &size), 0);
    EXPECT_STREQ(unit.name, "fs");
    EXPECT_EQ(unit.value, 1);
    EXPECT_EQ(size, 4);
    // The name is a copy that belongs to the caller.
    free(unit.name);
    // A type without units is refused with -1, here a real.
    EXPECT_EQ(wlfPhysUnits((WlfTypeId)re, &unit, &size), -1);
}

TEST_F(TypeStoreTest, ShortAndBrokenListsGiveNone)
{
    // Each text lacks something: a bound, the element type, the second of two announced fields, a
    // field's type, a closing brace or the literals. In the last one the list is whole but its
    // element type is not, and that fails the outer type too.
    for (const char *text : {"", "4", "4 4 0", "1 8 0 7", "2 0 2 {a {3 1 {x y}}}", "2 0 1 {a}",
                             "3 1 {a b", "{", "3 1 {}", "1 8 0 7 {4 4}"})
        EXPECT_EQ(parse(text), nullptr) << text;
    EXPECT_EQ(wlfTypeFromList(interp, nullptr, 0), nullptr);
}

TEST_F(TypeStoreTest, RecordLayoutAndDescriptions)
{
    // The size 0 in the text is replaced by a computed one. f1 takes byte 0, f8 is aligned to 8
    // and ends at 16, and arr takes bytes 16 to 19. The end at 20 is rounded up to 24, a multiple
    // of the 8-byte alignment.
    type_desc *rec = parse("2 0 3 {f1 {3 1 {a b}}} {arr {1 4 0 3 {3 1 {a b}}}} {f8 {15 8 0 1}}");
    ASSERT_NE(rec, nullptr);
    // The members stay in the order of the text while the offsets do not: arr is m[1] at 16 and f8
    // is m[2] at 8. Code that walks the members must not expect rising offsets.
    const td_member *m = td_members(rec);
    ASSERT_EQ(td_member_count(rec), 3);
    EXPECT_EQ(m[0].offset, 0);
    EXPECT_EQ(m[2].offset, 8);    // scalars first
    EXPECT_EQ(m[1].offset, 16);   // then arrays and records
    EXPECT_EQ(rec->size, 24);
    EXPECT_EQ(describe(rec), "Record\n"
                             "field f1 =>\n"
                             "  Enum: (a,b)\n"
                             "field arr =>\n"
                             "  Array(0 to 3) of\n"
                             "    Enum: (a,b)\n"
                             "field f8 =>\n"
                             "  Real type\n");
    EXPECT_EQ(describe(nullptr), "Event\n");
    EXPECT_EQ(describe(parse("0 4 1 10")), "Scalar (1 to 10)\n");
    EXPECT_EQ(describe(parse("10 8 7 0")), "Register [7:0]\n");
    // A net with the bounds 0 and 0 is a single bit and is described without a range.
    EXPECT_EQ(describe(parse("11 1 0 0")), "Net\n");
    // Long literal lists: once past 60 characters a line break at the top
    // level, "..." when nested.
    std::string lits;
    // Each of the ten shortest names has eight characters. Six with commas between them make 53
    // characters and seven make 62, so the cut at 60 falls after literal6, in the nested form as
    // well.
    for (int i = 0; i < 12; i++)
        lits += " literal" + std::to_string(i);
    std::string text = "3 1 {" + lits + "}";
    EXPECT_EQ(describe(parse(text.c_str())),
              "Enum: (literal0,literal1,literal2,literal3,literal4,literal5,literal6\n"
              "      ,literal7,literal8,literal9,literal10,literal11)\n");
    std::string nested = "1 2 0 1 {" + text + "}";
    EXPECT_EQ(describe(parse(nested.c_str())),
              "Array(0 to 1) of\n"
              "  Enum: (literal0,literal1,literal2,literal3,literal4,literal5,literal6...)\n");
}

TEST_F(TypeStoreTest, ConstructorsKeepTheirOwnBoundRules)
{
    type_desc td{};
    // Equal bounds count as descending, the same rule the list form follows for "4 4 3 3".
    EXPECT_EQ(wlfTypeSetInteger(&td, 5, 5)->direction, -1);
    EXPECT_EQ(wlfTypeSetVerilogReal(&td, 1.0, 1.0)->direction, -1);
    EXPECT_EQ(wlfTypeSetTime(&td, 0, 9)->direction, 1);
    // A vector of no elements still needs two bounds. It gets 0 and 1, which is empty when read
    // downwards.
    type_desc *lv = wlfTypeNewLogicVector(0);
    EXPECT_EQ(td_left(lv), 0);
    EXPECT_EQ(td_right(lv), 1);   // the null range
    EXPECT_EQ(td_element(lv), wlfTypeLogic());
    wlfTypeFree(lv);
    type_desc *arr = wlfTypeNewArray(wlfTypeIntegerBuiltin(), 0, 2);
    ASSERT_NE(arr, nullptr);
    // Three integers of 4 bytes make 12. The archive count is one number for each element, so 3.
    EXPECT_EQ(arr->size, 12);
    EXPECT_EQ(wlfTypeArchiveCount(arr), 3u);
    wlfTypeFree(arr);
    // An array of one-bit nets is not kept as an array: it becomes one net 8 bits wide, which
    // takes an archive number for every bit.
    type_desc *nv = wlfTypeNewArray(wlfTypeNetScalar(), 7, 0);
    ASSERT_NE(nv, nullptr);
    EXPECT_EQ(nv->kind, TD_NET);
    EXPECT_EQ(td_width(nv), 8);
    EXPECT_EQ(wlfTypeArchiveCount(nv), 8u);
    wlfTypeFree(nv);
    type_desc wide{};
    wide.kind = TD_REG;
    td_set_width(&wide, 33);
    // A register is not counted by bits: 33 of them, one more than a 32-bit word holds, take 2
    // archive numbers, where the 8-bit net above took 8.
    EXPECT_EQ(wlfTypeArchiveCount(&wide), 2u);
    wlfiClearError();
    // An element that is already a vector is refused. The message speaks of a NET although the
    // element is a register.
    EXPECT_EQ(wlfTypeNewArray(&wide, 0, 1), nullptr);
    EXPECT_STREQ(wlfErrorMsg(), "Cannot build vector NET from vectors.");
    type_desc rec{};
    rec.kind = TD_RECORD;
    EXPECT_EQ(wlfTypeNewArray(&rec, 0, 1), nullptr);
    EXPECT_STREQ(wlfErrorMsg(), "Unsupported subtype for array.");
    // Built-ins are never freed; logic is recognised by its literals.
    wlfTypeFree((type_desc *)wlfTypeLogic());
    EXPECT_TRUE(wlfTypeIsLogic(wlfTypeLogic()));
    // The parsed descriptor is a different object from the built-in one, so comparing pointers
    // would not be enough; the nine literals decide.
    EXPECT_TRUE(wlfTypeIsLogic(parse("3 1 {'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'}")));
    EXPECT_FALSE(wlfTypeIsBit(wlfTypeLogic()));
    // The id table keeps the first entry of an id.
    type_desc *a = parse("4 4 0 1"), *b = parse("4 4 0 2");
    wlfTypeIdEnter(7, a);
    wlfTypeIdEnter(7, b);
    // Id 0 means no id: entering it stores nothing, and looking it up below gives null.
    wlfTypeIdEnter(0, b);
    EXPECT_EQ(wlfTypeIdLookup(7), a);
    EXPECT_EQ(wlfTypeIdLookup(0), nullptr);
    // No free function is passed because a and b belong to the shared table, which TearDown frees.
    // Freeing them here as well would free them twice.
    wlfTypeIdTableClear(nullptr);
    EXPECT_EQ(wlfTypeIdLookup(7), nullptr);
}

}  // namespace

namespace {

TEST(WlfLogic, LiteralTableAndEnumerationMaps)
{
    // The list form: texts ended by zero bytes, the list by the byte 1.
    const char *zero = wlfLogicLiteralName(2);
    ASSERT_NE(zero, nullptr);
    // The length is given because the zero bytes inside would end an ordinary string comparison: 4
    // bytes for '0' and its zero, 6 for FALSE and its zero, and the closing 1 make 11.
    EXPECT_EQ(std::string(zero, 11), std::string("'0'\0FALSE\0\1", 11));
    EXPECT_EQ(std::string(wlfLogicLiteralName(8), 5), std::string("'-'\0\1", 5));
    EXPECT_TRUE(wlfLiteralListContains(zero, "false"));
    // Extra zero bytes before a text are skipped; the byte 1 ends the list.
    EXPECT_TRUE(wlfLiteralListContains("\0\0'a'\0\0TRUE\0\1", "true"));
    EXPECT_FALSE(wlfLiteralListContains("'a'\0\1'b'\0\1", "'b'"));
    // The letter o is not the digit 0.
    EXPECT_FALSE(wlfLiteralListContains(zero, "'o'"));
    EXPECT_TRUE(wlfLiteralListContains(wlfLogicLiteralName(1), "'x'"));
    // Character literals compare exactly, and the table has no 'u', 'w', 'l', 'h'.
    for (int i : {0, 5, 6, 7}) {
        // Picks the small letter for the table entry i. The string has x twice, so entries past
        // the first are shifted by one: 0 gives u, 5 gives w at position 6, 6 gives l and 7 gives
        // h.
        const char lower[] = {'\'', "uxx01zwlh"[i == 0 ? 0 : i + 1], '\'', 0};
        EXPECT_FALSE(wlfLiteralListContains(wlfLogicLiteralName(i), lower)) << lower;
    }
    // The table runs from 0 to 8. An index on either side of it gives null instead of reading
    // beyond the table.
    EXPECT_EQ(wlfLogicLiteralName(9), nullptr);
    EXPECT_EQ(wlfLogicLiteralName(-1), nullptr);

    const char *map = wlfEnumLogicMap(wlfTypeLogic());
    ASSERT_NE(map, nullptr);
    // The map has one character for each literal, in the order of the enumeration, so a value's
    // position can be used directly as the index.
    EXPECT_EQ(std::string(map, 9), "UX01ZWLH-");
    EXPECT_EQ(wlfEnumLogicMap(wlfTypeLogic()), map);   // kept, not built again
    static const char *booleans[] = {"FALSE", "TRUE"};
    static const char *letters[] = {"a", "b"};
    type_desc b{}, ab{};
    b.kind = ab.kind = TD_ENUM;
    // For an enumeration the upper bound is the last position, not the count: 1 for two literals.
    b.right.w.lo = b.high.w.lo = ab.right.w.lo = ab.high.w.lo = 1;
    b.element = (void *)booleans;
    ab.element = (void *)letters;
    EXPECT_EQ(std::string(wlfEnumLogicMap(&b), 2), "01");
    // Literals without a logic meaning map to the zero byte. A map may therefore hold zeros at its
    // start and must be read by the number of literals, not as a C string.
    EXPECT_EQ(std::string(wlfEnumLogicMap(&ab), 2), std::string(2, '\0'));
}

TEST(WlfLogic, IndexOffsetsAndRangeChecks)
{
    // Fills in bounds, direction and width together, since a check may use any of them. Equal
    // bounds come out ascending here and one element wide.
    auto range = [](int kind, int left, int right) {
        type_desc t{};
        t.kind = (int16_t)kind;
        t.left.w.lo = left;
        t.right.w.lo = right;
        t.high.w.lo = left > right ? left : right;
        t.low.w.lo = left > right ? right : left;
        t.direction = left > right ? -1 : 1;
        t.size = 8;
        td_set_width(&t, t.high.w.lo - t.low.w.lo + 1);
        return t;
    };
    type_desc down = range(TD_ARRAY, 7, 0), up = range(TD_ARRAY, 0, 7), reg = range(TD_REG, 7, 0);
    // The offset is the distance from the left bound: 7 - 5 = 2 when descending, 5 - 0 = 5 when
    // ascending. A slice gives the offset of its first index, so 6 down to 2 gives 7 - 6 = 1. A
    // slice against the declared direction has error 18, a slice outside the range 40, a single
    // index outside it 39.
    struct {
        type_desc *t;
        int index, second;
        int answer, offset, error;
        const char *message;
    } cases[] = {
        {&down, 5, 5, 1, 2, 0, ""},
        {&up, 5, 5, 1, 5, 0, ""},
        {&reg, 0, 0, 1, 7, 0, ""},
        {&down, 6, 2, 1, 1, 0, ""},
        // An index outside is reported and answers false: no offset outside the value.
        {&down, 9, 9, 0, -1, 39, "Index 9 is outside the declared range of (7 downto 0)"},
        {&reg, 8, 8, 0, -1, 39, "Index 8 is outside the declared range of [7:0]"},
        {&down, 2, 6, 0, -1, 18, "Slice range (2 to 6) is reversed in direction from the declared range (7 downto 0)"},
        {&up, 6, 9, 0, -1, 40, "Slice range (6 to 9) is outside the declared range of (0 to 7)"},
    };
    for (auto &c : cases) {
        wlfiClearError();
        // Starting from -1 shows that a refused index leaves the caller's variable as it was.
        int offset = -1;
        EXPECT_EQ(wlfTypeIndexOffset(c.t, c.index, c.second, &offset), c.answer) << c.message;
        EXPECT_EQ(offset, c.offset) << c.index;
        EXPECT_EQ(wlfErrorNum(), c.error) << c.index;
        EXPECT_STREQ(wlfErrorMsg(), c.message);
    }
    // A register of one bit and an integer cannot be indexed at all, so even index 0 inside the
    // bounds answers 0. No offset is wanted, and null is passed for it.
    type_desc one = range(TD_REG, 0, 0), scalar = range(TD_INTEGER, 0, 7);
    EXPECT_EQ(wlfTypeIndexOffset(&one, 0, 0, nullptr), 0);
    EXPECT_EQ(wlfTypeIndexOffset(&scalar, 0, 0, nullptr), 0);
}

}  // namespace

namespace {

TEST(WlfNames, SuffixesFlatNamesAndPaths)
{
    // The flag 1 chooses square brackets, 0 round ones. Flattening turns each separator into one
    // underscore, so ")." gives two. A plain name gets its indices as "_3_4"; a name between
    // backslashes keeps them in brackets, put in before the closing backslash so that the name
    // stays one token.
    struct {
        void (*build)(std::string *);
        const char *want;
    } cases[] = {
        {[](std::string *o) { wlfFormatIndex(o, 1, 3); }, "[3]"},
        {[](std::string *o) { wlfFormatIndex(o, 0, -2); }, "(-2)"},
        {[](std::string *o) { wlfFormatRange(o, 0, 7, 0); }, "(7 downto 0)"},
        {[](std::string *o) { wlfFormatRange(o, 0, 0, 7); }, "(0 to 7)"},
        {[](std::string *o) { wlfFormatRange(o, 1, 7, 0); }, "[7:0]"},
        {[](std::string *o) { wlfFormatSuffix(o, 4); }, "_4"},
        {[](std::string *o) { wlfFlattenName(o, "a(1).b[2]:c/d", nullptr); }, "a_1__b_2__c_d"},
        {[](std::string *o) {
             int ix[] = {3, 4};
             wlfIndexedName(o, "sig", ix, 2, 1);
         },
         "sig_3_4"},
        {[](std::string *o) {
             int ix[] = {3, 4};
             wlfIndexedName(o, "\\my sig\\", ix, 2, 0);
         },
         "\\my sig(3, 4)\\"},
        {[](std::string *o) {
             int ix[] = {3};
             wlfIndexedName(o, "\\e\\", ix, 1, 1);
         },
         "\\e[3]\\"},
    };
    for (auto &c : cases) {
        std::string out;
        c.build(&out);
        EXPECT_EQ(out, c.want);
    }
    // A name longer than any fixed buffer comes through whole.
    std::string longname(5000, 'n'), out;
    int ix[] = {1};
    wlfIndexedName(&out, longname.c_str(), ix, 1, 1);
    EXPECT_EQ(out, longname + "_1");
}

// Walks the sibling list and compares names exactly, passing over symbols without one. The
// children must already be built, because until then first_child may hold the marker
// WLF_CHILDREN_LATER instead of a symbol.
WlfSymbol *ObjFindChildForTest(WlfSymbol *parent, const char *name)
{
    for (WlfSymbol *c = parent->first_child; c; c = c->next)
        if (c->name && strcmp(c->name, name) == 0)
            return c;
    return nullptr;
}

// Builds a small design by hand, without a log: below the root a region top with the signal bus (3
// downto 0) and the process p, which holds the record variable v with fields f and g. The file and
// the type descriptors are members so that they outlive the symbols pointing at them.
struct HandTree : ::testing::Test {
    WlfFile file{};
    WlfSymbol *root = nullptr, *top = nullptr, *bus = nullptr, *proc = nullptr, *var = nullptr;
    type_desc logic4{}, rec{};
    td_member fields[2]{};

    void SetUp() override
    {
        file.logical_name = (char *)"hand";
        file.mode = WLF_MODE_VIEW;
        root = ObjCreateRoot(&file, "");
        file.top_region = root;
        top = ObjCreateContext(&file, "top", kindArchitecture, "work", "top", "rtl");
        ObjAppendChild(root, top);
        logic4.kind = TD_ARRAY;
        logic4.left.w.lo = logic4.high.w.lo = 3;
        logic4.direction = -1;
        logic4.size = 4;
        logic4.element = (void *)wlfTypeLogic();
        // One list serves both objects: the four bits of bus take numbers 1 to 4, and the two
        // fields of v take 5 and 6, starting at archives + 4.
        static const uint32_t archives[] = {1, 2, 3, 4, 5, 6};
        const uint32_t *cur = archives;
        int offset = 0;
        bus = ObjCreateVhdlSignal("bus", 0, &cur, &file, &logic4, &offset, nullptr);
        ObjAppendChild(top, bus);
        // Creates the elements (3) to (0) as children of bus, which the tests then look up by
        // index.
        ObjBuildSubelements(bus, nullptr, &file, nullptr, nullptr);
        fields[0] = {"f", 0, (type_desc *)wlfTypeLogic()};
        fields[1] = {"g", 1, (type_desc *)wlfTypeLogic()};
        rec.kind = TD_RECORD;
        // For a record the right bound is the number of fields, here 2, whereas an enumeration of
        // two literals has 1.
        rec.right.w.lo = 2;
        rec.size = 2;
        rec.element = fields;
        proc = ObjCreateProcess(&file, "p", nullptr);
        ObjAppendChild(top, proc);
        const uint32_t *vc = archives + 4;
        var = ObjCreateVariable(&file, "v", &vc, &rec);
        ObjAppendChild(proc, var);
    }
    void TearDown() override { wlfDestroySymbolTree(root); }
    std::string full(WlfSymbol *s, int with_dataset = 0)
    {
        std::string out;
        ObjAppendFullName(s, &out, with_dataset);
        return out;
    }
};

TEST_F(HandTree, FullRelativeAndLocalPaths)
{
    // A field's symbol name includes its dot, which is why the path below needs no separator
    // between v and f.
    WlfSymbol *f = ObjFindChildForTest(var, ".f");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(full(f), "/top/p/v.f");   // a "/" after the process, none after the variable
    // The prefix before "::" is the file's logical name.
    EXPECT_EQ(full(root, 1), "hand::/");
    EXPECT_EQ(full(nullptr), "<Null Object>");
    WlfSymbol *b2 = ObjChildByIndexList(bus, (const int[]){2}, 1);
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(full(b2, 1), "hand::/top/bus(2)");
    std::string rel;
    EXPECT_EQ(ObjAppendRelativeName(f, top, &rel, 0), 1);
    EXPECT_EQ(rel, "p/v.f");
    // The relative name is appended, so the string has to be emptied between calls. When the
    // symbol does not lie below the given one, the answer is 0 and nothing is added.
    rel.clear();
    EXPECT_EQ(ObjAppendRelativeName(top, f, &rel, 0), 0);   // not below it
    EXPECT_EQ(rel, "");
    std::string local;
    ObjAppendLocalName(b2, &local);
    EXPECT_EQ(local, "bus(2)");
    EXPECT_STREQ(ObjFullNameStatic(bus, 0), "/top/bus");
    std::string range;
    wlfSymRangeName(&range, bus, 3, 1);
    EXPECT_EQ(range, "/top/bus(3 downto 1)");
    // Index lists: out of the declared range gives none after the report.
    wlfiClearError();
    EXPECT_EQ(ObjChildByIndexList(bus, (const int[]){4}, 1), nullptr);
    EXPECT_EQ(wlfErrorNum(), 39);
    // With no indices there is nothing to descend into, and the symbol itself is the answer.
    EXPECT_EQ(ObjChildByIndexList(bus, nullptr, 0), bus);
}

TEST_F(HandTree, LookupsWithoutACurrentDatasetAndTheVirtualsDataset)
{
    const char *path = "/top/bus";
    // With neither a start symbol nor a current dataset there is nowhere to look, which is
    // reported as error 3.
    EXPECT_EQ(wlfiWalkPath(nullptr, &path, 1, 0), nullptr);
    EXPECT_EQ(wlfErrorNum(), 3);
    EXPECT_STREQ(wlfErrorMsg(), "No design is loaded");
    path = "/top/p/v";
    // The walk stops at the innermost scope and moves the caller's pointer past it. It returns the
    // process p and leaves "v" for the caller to look up.
    WlfSymbol *at = wlfiWalkPath(root, &path, 0, 0);
    EXPECT_EQ(at, proc);
    EXPECT_STREQ(path, "v");
    EXPECT_EQ(wlfLookupScopePath(root, "/top"), top);
    EXPECT_EQ(wlfLookupScopePath(root, "/top/bus"), nullptr);   // every element must be a scope

    // A prefix past 259 characters is no prefix.
    std::string long_prefix = std::string(300, 'a') + "::x";
    WlfFile *found = nullptr;
    int unknown = 0;
    EXPECT_EQ(wlfSplitDatasetPrefix(long_prefix.c_str(), &found, &unknown, nullptr), 0);
    // This text is not split at "::", unlike "nope::x" below. That one is split and then marked
    // unknown, because no open dataset has the name.
    EXPECT_EQ(wlfSplitDatasetPrefix("a_b::x", &found, &unknown, nullptr), 0);
    // Room for the longest accepted prefix, 259 characters, and the closing zero.
    char prefix[260];
    EXPECT_EQ(wlfSplitDatasetPrefix("nope::x", &found, &unknown, prefix), 1);
    EXPECT_EQ(unknown, 1);
    EXPECT_STREQ(prefix, "nope");

    WlfFile *v = wlfVirtualsDataset();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(wlfVirtualsDataset(), v);
    const char *names[] = {"Signals", "Functions", "Design", "Implicits", "Explicits"};
    // Regions are numbered from 1, so the name is at i - 1. The numbers 0 and 6 just outside give
    // null.
    for (int i = 1; i <= 5; i++) {
        ASSERT_NE(wlfVirtualGetRegion(i), nullptr);
        EXPECT_STREQ(wlfVirtualGetRegion(i)->name, names[i - 1]);
        EXPECT_EQ(wlfVirtualGetRegion(i)->kind, 2003);
    }
    EXPECT_EQ(wlfVirtualGetRegion(0), nullptr);
    EXPECT_EQ(wlfVirtualGetRegion(6), nullptr);
    EXPECT_EQ(wlfiDefaultTopScope(v->top_region), wlfVirtualGetRegion(1));
    EXPECT_EQ(v->current_context, wlfVirtualGetRegion(1));
    EXPECT_EQ(wlfSetCurrentDatasetFile(v), nullptr);    // never the virtuals dataset
    EXPECT_EQ(wlfSetCurrentDataset("virtuals"), nullptr);
    EXPECT_STREQ(wlfErrorMsg(), "Cannot set dataset to virtual dataset: virtuals");
    // The capitals matter: "none" in small letters is looked up like any other dataset name and
    // reported as not found.
    EXPECT_EQ(wlfSetCurrentDataset("NONE"), nullptr);
    EXPECT_EQ(wlfSetCurrentDataset("none"), nullptr);
    EXPECT_STREQ(wlfErrorMsg(), "Dataset not found: none");
    EXPECT_FALSE(wlfMultipleDatasetsOpen());
}

TEST_F(HandTree, SignalObjectsAndLeafKinds)
{
    // Replaces the bits from 24 up and keeps the 24 flags below them, so bus gets port mode 2 and
    // nothing else changes.
    bus->flags = (bus->flags & 0xFFFFFFu) | (2u << 24);
    int word = 0;
    // The new object takes its kind, port mode and file from bus, and its class from the type:
    // logic gives a scalar signal, while the record further down gives a compound one.
    WlfSymbol *s = ObjCreateSignalObj(bus, "(9)", (type_desc *)wlfTypeLogic(), &word, 12);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->cls, classScalarSignal);
    EXPECT_EQ(s->kind, kindSignal);
    EXPECT_EQ(ObjGetPortMode(s), 2u);
    EXPECT_EQ(s->file, &file);
    EXPECT_EQ(s->vd->kernel_type, &word);
    EXPECT_EQ(s->vd->kernel_value, &word);
    EXPECT_EQ(s->vd->offset, 12);
    EXPECT_EQ(s->vd->archives, nullptr);
    wlfDestroySymbolId(s);
    WlfSymbol *r = ObjCreateSignalObj(top, "r", &rec, nullptr, 0);
    EXPECT_EQ(r->cls, classCompoundSignal);
    wlfDestroySymbolId(r);

    type_desc reg{};
    reg.kind = TD_REG;
    td_set_width(&reg, 40);
    td_member mixed[2] = {{"r", 0, &reg}, {"l", 8, (type_desc *)wlfTypeLogic()}};
    type_desc both{};
    both.kind = TD_RECORD;
    both.right.w.lo = 2;
    both.element = mixed;
    int count = 0;
    // The 40-bit register gives two entries and the logic field one, so two fields make three
    // leaves. The array belongs to the caller and goes back through wlfiFree.
    int16_t *kinds = wlfTypeLeafKinds(&both, &count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(kinds[0], TD_REG);
    EXPECT_EQ(kinds[1], TD_REG);
    EXPECT_EQ(kinds[2], TD_ENUM);
    wlfiFree(kinds);
    EXPECT_TRUE(wlfTypeIsComposite(&reg));
    EXPECT_TRUE(wlfTypeIsVerilogVector(&reg));
    EXPECT_EQ(wlfTypeElementType(&reg), wlfTypeLogic());
    EXPECT_EQ(wlfTypeBitElement(&logic4), wlfTypeLogic());
}

// The predicates and accessors over one tree: value, scope and process
// answers, element indices, fields, port-mode words and the design unit.
TEST_F(HandTree, PredicatesAndAccessors)
{
    WlfSymbol *b1 = ObjChildByIndexList(bus, (const int[]){1}, 1);
    WlfSymbol *g = ObjFindRecordField(var, "G");   // the field name without case
    ASSERT_NE(b1, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->name, ".g");
    EXPECT_EQ(ObjFindRecordField(var, "h"), nullptr);
    EXPECT_EQ(ObjFindRecordField(bus, "f"), nullptr);   // not a record

    int index = -1;
    EXPECT_EQ(ObjGetElementIndex(b1, &index), 1);
    EXPECT_EQ(index, 1);   // left bound 3, descending: the third element is 1
    EXPECT_EQ(ObjGetElementIndex(g, &index), 0);   // a field has no index
    EXPECT_EQ(ObjGetElementIndex(bus, &index), 0);

    // Some answers differ between near relations. The element b1 does not count as logged although
    // bus does, while the field g does, like its variable. The process counts as its own parent
    // process, and like the signals it answers that it is not a scope.
    struct Row {
        WlfSymbol *sym;
        int scalar, expandable, logged, process, top_signal;
    } rows[] = {
        {bus, 0, 1, 1, 0, 1}, {b1, 1, 0, 0, 0, 1}, {var, 0, 1, 1, 1, 1},
        {g, 1, 0, 1, 1, 1},   {top, 0, 0, 0, 0, 0}, {proc, 0, 0, 0, 1, 0},
    };
    for (const Row &r : rows) {
        // Adds the symbol's path to a failure message, which would otherwise not tell which row
        // failed.
        SCOPED_TRACE(full(r.sym));
        EXPECT_EQ(ObjHasScalarType(r.sym), r.scalar);
        EXPECT_EQ(ObjIsExpandable(r.sym), r.expandable);
        EXPECT_EQ(ObjIsLogged(r.sym), r.logged);
        EXPECT_EQ(ObjFindParentProcess(r.sym), r.process ? proc : nullptr);
        EXPECT_EQ(ObjIsNotScope(r.sym), r.sym != top);
        EXPECT_EQ(ObjInVerilogScope(r.sym), 0);
        EXPECT_EQ(ObjIsVerilogValue(r.sym), 0);
        EXPECT_EQ(ObjGetTopSignal(r.sym) != nullptr, r.top_signal != 0);
    }
    // Climbs from an element or field to the outermost signal or variable that holds it; a region
    // has none.
    EXPECT_EQ(ObjGetTopSignal(b1), bus);
    EXPECT_EQ(ObjGetTopSignal(g), var);
    EXPECT_EQ(ObjGetTopSignal(top), nullptr);
    EXPECT_EQ(ObjGetProcessStatus(proc), 3);
    EXPECT_EQ(ObjGetProcessStatus(top), 0);
    EXPECT_EQ(ObjGetRemoteId(proc), proc);   // no kernel reference: its own record
    EXPECT_STREQ(ObjGetResolvedName(b1), "(1)");

    // A Verilog module's one-bit net has a scalar type, a 4-bit one not; a
    // 40-bit register is expandable before it has children.
    WlfSymbol *vl = ObjCreateContext(&file, "vl", kindModule, "work", "vl", nullptr);
    ObjAppendChild(root, vl);
    type_desc net4{}, reg40{};
    wlfTypeSetRange(&net4, TD_NET, 3, 0);
    wlfTypeSetRange(&reg40, TD_REG, 39, 0);
    static const uint32_t nums[] = {7, 8, 9, 10};
    const uint32_t *cur = nums;
    WlfSymbol *n4 = ObjCreateVerilogNet(&file, "n", &cur, &net4);
    ObjAppendChild(vl, n4);
    // The cursor goes back to the first number, so the register starts there whatever the net has
    // used up.
    cur = nums;
    WlfSymbol *r40 = ObjCreateVerilogReg(&file, "r", &cur, kindRegister, &reg40);
    ObjAppendChild(vl, r40);
    EXPECT_EQ(ObjHasScalarType(n4), 0);
    // The net has its bit symbols as soon as it is created, whereas the register below is still
    // without children.
    EXPECT_EQ(ObjHasScalarType(n4->first_child), 1);
    EXPECT_EQ(ObjIsExpandable(r40), 1);
    EXPECT_EQ(r40->first_child, nullptr);
    EXPECT_EQ(ObjIsVerilogValue(n4->first_child), 1);
    EXPECT_EQ(ObjInVerilogScope(r40), 1);

    // Files: the symbol or anything below it; any symbol for no file.
    WlfFile other{};
    EXPECT_EQ(ObjRefersToFile(top, &file), 1);
    EXPECT_EQ(ObjRefersToFile(top, &other), 0);
    EXPECT_EQ(ObjRefersToFile(top, nullptr), 1);
    EXPECT_EQ(ObjRefersToFile(nullptr, nullptr), 0);

    // The design unit and its texts through the property words.
    ASSERT_NE(ObjGetDesignUnit(top), nullptr);
    EXPECT_STREQ(wlfDuSecondaryName(ObjGetDesignUnit(top)), "rtl");
    EXPECT_EQ(wlfDuSecondaryName(ObjGetDesignUnit(vl)), nullptr);
    EXPECT_EQ(ObjGetDesignUnit(bus), nullptr);
    // The field has no design unit of its own; the library name comes from the region top above
    // it. The text is a copy for the caller to free.
    char *text = wlfSymPropString(g, 2);
    EXPECT_STREQ(text, "work");
    free(text);
    EXPECT_EQ(wlfSymPropString(g, 5), nullptr);   // no further text was set
    ObjGetDesignUnit(top)->further = (char *)wlfiAlloc(5);
    memcpy(ObjGetDesignUnit(top)->further, "more", 5);
    text = wlfSymPropString(g, 5);
    EXPECT_STREQ(text, "more");
    free(text);
    EXPECT_EQ(wlfSymPropString(bus, 6), nullptr);   // not a virtual expression

    Tcl_DString ds;
    // The bits are 1 to 8 and are written in rising order: 6 is 2 + 4 and 9 is 1 + 8. The value
    // 15, although it has all four bits, stands for no port mode and gives no words.
    struct {
        uint32_t bits;
        const char *words;
    } modes[] = {{0, ""}, {15, ""}, {1, "-in"}, {6, "-out -inout"}, {9, "-in -internal"}};
    for (const auto &m : modes) {
        Tcl_DStringInit(&ds);
        wlfPortModeToOptions(m.bits, &ds);
        EXPECT_STREQ(Tcl_DStringValue(&ds), m.words) << m.bits;
        Tcl_DStringFree(&ds);
    }
    // The path forms and the generic constructor.
    std::string name = "stale";
    // The old text shows that the path replaces what the string held, unlike ObjAppendFullName.
    // The Tcl string below is replaced in the same way.
    ObjFullName(b1, &name, 1);
    EXPECT_EQ(name, "hand::/top/bus(1)");
    Tcl_DStringInit(&ds);
    Tcl_DStringAppend(&ds, "old", -1);
    ObjFullNameToDString(g, &ds, 0);
    EXPECT_STREQ(Tcl_DStringValue(&ds), "/top/p/v.g");
    Tcl_DStringFree(&ds);
    ObjFullNameToDString(g, nullptr, 0);   // no string: nothing
    // The memory comes from the function passed in, so the matching release for malloc is free.
    char *copy = ObjFullNameAlloc(bus, malloc, 0);
    EXPECT_STREQ(copy, "/top/bus");
    free(copy);
    int count = -1;
    EXPECT_EQ(ObjGetArchiveNumbers(var, &count)[0], 5u);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ObjGetArchiveNumbers(top, &count), nullptr);
    EXPECT_EQ(count, 0);
    // Port mode 2 is passed for every row, but the block and the variable come out with 15 because
    // their classes carry none. The virtual signal has a mode but no value descriptor.
    struct {
        int kind;
        uint16_t cls;
        bool vd;
        uint32_t mode;
    } made[] = {{kindSignal, classScalarSignal, true, 2}, {2001, classVirtualSignal, false, 2},
                {kindBlock, classContext, false, 15}, {kindVariable, classScalarVariable, true, 15}};
    for (const auto &m : made) {
        WlfSymbol *s = ObjCreate(top, "\\ext\\  ", m.kind, 2, m.cls);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s->name, "\\ext\\");
        EXPECT_EQ(s->parent, top);
        EXPECT_EQ(s->file, &file);
        EXPECT_EQ(s->vd != nullptr, m.vd) << m.kind;
        EXPECT_EQ(ObjGetPortMode(s), m.mode) << m.kind;
        EXPECT_EQ(top->last_child->next, nullptr);   // not linked
        wlfDestroySymbolId(s);
    }
    EXPECT_EQ(ObjCreate(top, "x", kindSignal, 0, 3), nullptr);   // no such class

    // The text is an array and not a literal because the blanks are cut off in place. The blank
    // inside the name stays.
    char blanks[] = "\\x y\\  \t\n";
    wlfTrimTrailingBlanks(blanks);
    EXPECT_STREQ(blanks, "\\x y\\");
}

// Unlinking and destroying: list heads and tails move, processes stay out
// of reach of the unlink, a shared alias descriptor outlives the alias,
// and a missing tree is no fatal error.
TEST_F(HandTree, UnlinkingAndDestroying)
{
    // The alias shares the value descriptor of bus and raises its reference count to 2. The
    // descriptor may go away only with its last user.
    WlfSymbol *a = ObjCreateSignalAlias(&file, "a", 0, bus, &logic4);
    ObjAppendChild(top, a);
    ASSERT_EQ(a->vd, bus->vd);
    EXPECT_EQ(bus->vd->refs, 2);
    EXPECT_EQ(top->last_child, a);
    EXPECT_EQ(wlfUnlinkSymbolId(a), 1);
    // The alias was the tail, so the tail moves back to bus. If it did not, the next append would
    // link through a symbol that has left the list.
    EXPECT_EQ(top->last_child, bus);
    EXPECT_EQ(bus->vd->refs, 1);
    EXPECT_EQ(bus->vd->archives[0], 1u);   // still the signal's
    EXPECT_EQ(wlfUnlinkSymbolId(proc), 0);   // in the process list
    EXPECT_EQ(wlfUnlinkSymbolId(root), 0);   // no parent

    WlfSymbol *b3 = bus->first_child;
    // Removing the first element moves the head of the list on to the next one, (2).
    EXPECT_EQ(wlfUnlinkSymbolId(b3), 1);
    EXPECT_STREQ(bus->first_child->name, "(2)");
    EXPECT_EQ(ObjDestroySiblings(nullptr), 0);
    EXPECT_EQ(ObjDestroySiblings(WLF_CHILDREN_LATER), 0);
    EXPECT_EQ(ObjFreeProcessChain(nullptr), 0);
    EXPECT_EQ(wlfDestroySymbolId(nullptr), 1);

    // Contents go, the record stays with its port mode only.
    WlfSymbol *s = ObjCreateVhdlSignal("s", 2, nullptr, &file, (type_desc *)wlfTypeLogic(), nullptr, nullptr);
    // One flag besides the port mode is set, to show that clearing the contents removes it and
    // keeps the mode.
    s->flags |= WLF_FLAG_ELEMENT;
    ObjDestroyContents(s);
    EXPECT_EQ(s->name, nullptr);
    EXPECT_EQ(s->vd, nullptr);
    EXPECT_EQ(s->flags, 2u << 24);
    // The contents are gone already, so just the bare record is left to release.
    wlfiFree(s);

    wlfiClearError();
    // Destroying no tree returns 1 where a real one returns 0, and it records no error.
    EXPECT_EQ(wlfDestroySymbolTree(nullptr), 1);
    EXPECT_EQ(wlfErrorNum(), 0);
    EXPECT_EQ(wlfDestroySymbolTree(root), 0);
    root = nullptr;   // TearDown has nothing left to do
}

}  // namespace
