/*
 * Checks the Tcl list text that describes a type, both against fixed strings and by reading it
 * back. Descriptors are built by make(), turned into text by list_of() and, for the second test,
 * parsed by reader(), which recovers the direction that the text does not state. The last test
 * fetches the same text through the GetType command and an object id.
 */
#include <gtest/gtest.h>

#include <string>

#include "kernel/commands/type_list.h"
#include "shared/base/type_desc.h"
#include "shared/text/object_id.h"

namespace {

// The text is copied out before Tcl_DStringFree releases its buffer. A type without a list form
// gives an empty string.
std::string list_of(const type_desc *td)
{
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    td_to_tcl_list(&ds, td);
    std::string s(Tcl_DStringValue(&ds));
    Tcl_DStringFree(&ds);
    return s;
}

// Sets the bounds as plain integers and orders low and high from them. For floats and times the
// caller stores left and right again through the matching member of the bound; direction stays 0.
type_desc make(int kind, int size, int left, int right)
{
    type_desc td = {};
    td.kind = (int16_t)kind;
    td.size = size;
    td.left.w.lo = left;
    td.right.w.lo = right;
    td.low.w.lo = left < right ? left : right;
    td.high.w.lo = left < right ? right : left;
    return td;
}

// A reader of the list form, as the shell side rebuilds a type: kind,
// direction and the range; sublists are read recursively.
struct read_type {
    // Stays 0 when the text holds no words, as for a file type.
    int ok = 0;
    int kind = -1, size = 0, direction = 0;
    double left = 0, right = 0;
    int64_t tleft = 0, tright = 0;
    int fields = 0, literals = 0, units = 0;
    std::string element; // the element or first field type, as text
};

// A time is written as a signed high word and an unsigned low word: {1 0} is 4294967296 and {-1
// 4294967295} is -1. Text that is not a pair also returns -1.
int64_t time_of(Tcl_Interp *interp, const char *text)
{
    int n;
    const char **w;
    if (Tcl_SplitList(interp, text, &n, &w) != TCL_OK || n != 2)
        return -1;
    int64_t v = ((int64_t)atol(w[0]) << 32) | (uint32_t)strtoul(w[1], nullptr, 10);
    Tcl_Free((char *)w);
    return v;
}

read_type reader(const std::string &text)
{
    read_type r;
    Tcl_Interp *interp = Tcl_CreateInterp();
    int n;
    const char **w;
    if (Tcl_SplitList(interp, text.c_str(), &n, &w) != TCL_OK || n == 0) {
        Tcl_DeleteInterp(interp);
        return r;
    }
    r.ok = 1;
    r.kind = atoi(w[0]);
    r.size = atoi(w[1]);
    // A direction is not part of the text, so it is derived from the bounds. An empty range has
    // them the wrong way round: 1 and 0 with size 0 means 1 to 0, so the result is flipped to
    // ascending.
    auto by_bounds = [&](bool reversed) {
        bool up = r.left < r.right;
        if (reversed)
            up = !up;
        r.direction = up ? 1 : -1;
    };
    switch (r.kind) {
    case 1:
        r.left = atof(w[2]);
        r.right = atof(w[3]);
        r.element = w[4];
        by_bounds(r.size == 0);
        break;
    // The third word is the number of fields, and each further word is one field with its name and
    // type.
    case 2:
        r.fields = atoi(w[2]);
        r.element = n > 3 ? w[3] : "";
        r.left = 0;
        r.right = r.fields;
        r.direction = 1;
        break;
    // The literals form a nested list, split a second time; the last position is one less than
    // their number.
    case 3: {
        int m;
        const char **lits;
        Tcl_SplitList(interp, w[2], &m, &lits);
        r.literals = (int)m;
        Tcl_Free((char *)lits);
        r.left = 0;
        r.right = (double)m - 1;
        r.direction = 1;
        break;
    }
    case 5:
        r.left = atof(w[2]);
        r.right = atof(w[3]);
        // After the four leading words the units follow as pairs of name and factor: ten words
        // give three units.
        r.units = (int)(n - 4) / 2;
        by_bounds(false);
        break;
    case 9:
        r.tleft = time_of(interp, w[2]);
        r.tright = time_of(interp, w[3]);
        // Compares the whole 64-bit values, which a double could not hold exactly.
        r.direction = r.tleft < r.tright ? 1 : -1;
        break;
    // These have no range. "7 4" has two words, so w[2] would be the null pointer that ends the
    // array.
    case 7:
    case 8:
        break;
    default:
        r.left = atof(w[2]);
        r.right = atof(w[3]);
        by_bounds(false);
        break;
    }
    // The words can go now, since r.element holds its own copy.
    Tcl_Free((char *)w);
    Tcl_DeleteInterp(interp);
    return r;
}

TEST(TypeList, KindsAndTexts)
{
    type_desc integer = make(TD_INTEGER, 4, -5, 10);
    type_desc scalar = make(TD_SCALAR, 4, 7, 0);
    type_desc reg = make(TD_REG, 1, 7, 0);
    type_desc fl = make(TD_FLOAT, 8, 0, 0);
    fl.left.d = -1.5;
    fl.right.d = 1e10;
    type_desc access = make(TD_ACCESS, 4, 0, 0);
    type_desc file = make(TD_FILE, 4, 0, 0);
    type_desc tm = make(TD_TIME, 8, 0, 0);
    tm.left.i64 = 0;
    tm.right.i64 = (int64_t)1 << 32;
    type_desc neg_tm = make(TD_TIME, 8, 0, 0);
    // -1 has all 64 bits set, so it splits into the high word -1 and the low word 4294967295.
    neg_tm.left.i64 = -1;
    neg_tm.right.i64 = 5;
    // The blank in the last literal forces braces around it in the list.
    static const char *const lits[] = {"'0'", "'1'", "a b"};
    type_desc en = make(TD_ENUM, 1, 0, 2);
    en.element = (void *)lits;
    // The entry with a null name ends the table.
    static td_unit units[] = {{"fs", 1}, {"ps", 1000}, {"ns", 1000000}, {nullptr, 0}};
    type_desc phys = make(TD_PHYS, 4, 0, 1000);
    phys.element = units;
    type_desc arr = make(TD_ARRAY, 16, 0, 3);
    arr.element = &integer;
    type_desc null_arr = make(TD_ARRAY, 0, 1, 0);
    null_arr.element = &integer;
    // This array has no end mark, so the number of fields comes from the bounds: the right bound
    // of a record is the count, 2, while for the enumeration above it is the last position.
    static td_member members[] = {{"a", 0, &integer}, {"b", 4, &integer}};
    type_desc rec = make(TD_RECORD, 8, 0, 2);
    rec.element = members;

    struct Case {
        const type_desc *td;
        const char *text;
    } cases[] = {
        {&integer, "4 4 -5 10"},
        {&scalar, "0 4 7 0"},
        {&reg, "10 1 7 0"},
        {&fl, "15 8 -1.5 1e+10"},
        {&access, "7 4"},
        {&file, ""},
        {nullptr, ""},
        {&tm, "9 8 {0 0} {1 0}"},
        {&neg_tm, "9 8 {-1 4294967295} {0 5}"},
        {&en, "3 1 {'0' '1' {a b}}"},
        {&phys, "5 4 0 1000 fs 1 ps 1000 ns 1000000"},
        {&arr, "1 16 0 3 {4 4 -5 10}"},
        {&null_arr, "1 0 1 0 {4 4 -5 10}"},
        {&rec, "2 8 2 {a {4 4 -5 10}} {b {4 4 -5 10}}"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(list_of(c.td), c.text);
}

TEST(TypeList, ReadBack)
{
    type_desc integer = make(TD_INTEGER, 4, 10, -5);
    type_desc null_arr = make(TD_ARRAY, 0, 1, 0);
    null_arr.element = &integer;
    type_desc arr = make(TD_ARRAY, 16, 3, 0);
    arr.element = &integer;
    type_desc file = make(TD_FILE, 4, 0, 0);
    type_desc fl = make(TD_FLOAT, 8, 0, 0);
    fl.left.d = 0.5;
    fl.right.d = 2.5;
    type_desc tm = make(TD_TIME, 8, 0, 0);
    // The low words are 0 and 3, which alone would look ascending; with the high word the range is
    // descending.
    tm.left.i64 = (int64_t)1 << 32;
    tm.right.i64 = 3;

    read_type r = reader(list_of(&integer));
    EXPECT_EQ(r.kind, 4);
    EXPECT_EQ(r.direction, -1);
    r = reader(list_of(&null_arr));
    EXPECT_EQ(r.direction, 1); // a null array 1 to 0
    EXPECT_EQ(r.element, "4 4 10 -5");
    r = reader(list_of(&arr));
    EXPECT_EQ(r.direction, -1);
    EXPECT_FALSE(reader(list_of(&file)).ok);
    r = reader(list_of(&fl));
    EXPECT_EQ(r.kind, 15);
    EXPECT_EQ(r.left, 0.5);
    EXPECT_EQ(r.direction, 1);
    r = reader(list_of(&tm));
    EXPECT_EQ(r.tleft, (int64_t)1 << 32);
    EXPECT_EQ(r.tright, 3);
    EXPECT_EQ(r.direction, -1);
}

TEST(TypeList, GetTypeById)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    type_desc integer = make(TD_INTEGER, 4, 0, 9);
    char id[OBJECT_ID_SIZE];
    PtrToId(&integer, 'T', id);
    const char *argv[] = {"GetType", id, "extra", nullptr};
    // The extra word is counted in argc and ignored.
    EXPECT_EQ(GetType_cmd(nullptr, interp, 3, argv), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "4 4 0 9");
    ReleaseId(&integer, 'T');
    // A released id names nothing: empty result, still ok.
    EXPECT_EQ(GetType_cmd(nullptr, interp, 2, argv), TCL_OK);
    // The interpreter still held "4 4 0 9" from the first call, so the command must clear the
    // result itself.
    EXPECT_STREQ(Tcl_GetStringResult(interp), "");
    // An id with another leading letter than the 'T' used for types is treated like a released
    // one.
    const char *bad[] = {"GetType", "S12", nullptr};
    EXPECT_EQ(GetType_cmd(nullptr, interp, 2, bad), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "");
    Tcl_DeleteInterp(interp);
}

} // namespace
