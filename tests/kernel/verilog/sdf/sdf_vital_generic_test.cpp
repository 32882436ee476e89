// Writing delay generics of the VITAL delay types: a small hierarchy
// /top/u1 under a request for "top", the file's cell u1, and generics of
// hand-made descriptors (time, arrays of 2, 6 and 4 times, an array of
// pairs) with a default in place.
#include "kernel/load/elab/generics.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/util/kernel_utility.h"
#include "kernel/verilog/sdf/sdf_records.h"
#include "kernel/verilog/sdf/sdf_vital.h"
#include "sdf_test_support.h"
#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"

#include <cstring>

namespace {

using sdftest::SdfTest;
using sdftest::transcript;

// Checks how delays read from an SDF text end up in generic records. A test first calls load,
// which reads the text and enters the two nested instances, and then annotate, which looks a
// generic up by name in the region on top of the stack and unpacks the record into plain numbers.
// Both work on global annotator and hierarchy state, so the order of set-up, load, annotate and
// tear-down matters. An empty result means that no record came back, either because nothing in the
// file has that name or because the construct was refused with a message.
type_desc time_type()
{
    type_desc t{};
    t.kind = TD_TIME;
    t.size = 8;
    return t;
}

// The element descriptor is kept by pointer, so it has to outlive the array type. Sizes multiply
// up: an array of 4 pairs of 8-byte times is 4 * 16 = 64 bytes.
type_desc array_of(type_desc *element, int length)
{
    type_desc t{};
    t.kind = TD_ARRAY;
    t.direction = 1;
    t.left.w.lo = 0;
    t.right.w.lo = length - 1;
    t.size = element->size * length;
    t.element = element;
    return t;
}

struct SdfVitalGeneric : SdfTest {
    du_rec unit{};
    // Member order matters here: each array type takes the address and the size of an element
    // type, which must therefore be initialised before it, time first, then d01, then arr01.
    type_desc time = time_type();
    type_desc d01 = array_of(&time, 2), d01z = array_of(&time, 6), arr4 = array_of(&time, 4);
    type_desc arr01 = array_of(&d01, 4);

    void SetUp() override
    {
        // The base class puts the annotator back to a known state first; the hierarchy, its hooks
        // and the path settings are global as well and are set again for each test.
        SdfTest::SetUp();
        hier_reset();
        hier_hooks_reset();
        path_separator_text[0] = '/';
        time_resolution = 6;
    }
    void TearDown() override
    {
        hier_hooks_reset();
        SdfTest::TearDown();
    }

    // Reads the specs as cell u1 of a file applied to "top" and enters
    // /top/u1.
    void load(const std::string &specs, const char *extra_switch = nullptr)
    {
        // The switch has to come after SetUp, which resets the options, and before the files are
        // read.
        if (extra_switch)
            sdf_option_switch(extra_switch, nullptr);
        std::string file = write("g.sdf", sdftest::cell_file(specs, "(TIMESCALE 1ns)"));
        sdf_hooks.sdf_annotate_vital = sdf_annotate_vital;
        // The joined string is a temporary that ends with this statement, so the request is given
        // a heap copy of it.
        sdf_add_option(1, heap_strdup(("top=" + file).c_str()));
        // ASSERT_EQ returns from the function it stands in, which is why load returns void; the
        // transcript is added to show why a read failed.
        ASSERT_EQ(sdf_read_files(), 1) << transcript();
        hier_hooks.sdf_find_instance = sdf_find_instance;
        unit.primary_name = const_cast<char *>("c");
        hier_rec *root = hier_new_root("/", nullptr);
        root_region = root;
        // Regions are pushed from the outside in. The request names "top" and the file's cell
        // names u1, so the region on top of the stack must be /top/u1 for the cell to apply.
        hier_push_region(root, 0);
        hier_push_region(hier_new_architecture("top", &unit), 0);
        hier_push_region(hier_new_architecture("u1", &unit), 0);
    }

    // The generic's value in ns after annotation, its default being
    // `initial` ns in each position (none when negative).
    std::vector<long long> annotate(const char *name, type_desc *type, int initial = 9)
    {
        // Counts the times in the type however deeply it is nested: arr01 has 64 bytes and so 8
        // positions, a pair has 2, and a plain time is 1.
        int n = type->kind == TD_TIME ? 1 : type->size / 8;
        std::vector<int64_t> data((size_t)n, initial);
        value_desc vd = {type, data.data()};
        // The default is passed in the form its type needs: a time as a pointer to the number
        // itself, an array as a pointer to a descriptor of type and data. A null pointer stands
        // for no default.
        const void *place = initial < 0 ? nullptr : type->kind == TD_TIME ? (const void *)data.data() : &vd;
        generic_rec *rec = sdf_annotate_generic(name, type, nullptr, place);
        std::vector<long long> out;
        if (!rec)
            return out;
        if (type->kind == TD_TIME) {
            // A time comes back split in two, with the upper 32 bits in value1 and the lower in
            // value0, while an array's value1 holds the address of its elements.
            out.push_back((long long)(((uint64_t)rec->value1 << 32) | rec->value0));
            return out;
        }
        const int64_t *v = (const int64_t *)(uintptr_t)rec->value1;
        for (int i = 0; i < n; i++)
            out.push_back(v[i]);
        return out;
    }
};

using V = std::vector<long long>;

TEST_F(SdfVitalGeneric, SpreadsValuesOverTheTransitions)
{
    load("(DELAY (ABSOLUTE (IOPATH (posedge clk) q (1) (2)) (IOPATH a y (1) (2) (3)) (IOPATH b y (4))\n"
         "  (IOPATH c y (1) () (3))))");
    EXPECT_EQ(annotate("tpd_clk_q_posedge", &d01), V({1, 2}));
    // The six positions are 01, 10, 0z, z1, 1z and z0. With only rise 1 and fall 2 given, changes
    // to z follow the level they leave, so 0z takes the rise and 1z the fall; with a third value,
    // as in the next line, both take that one.
    EXPECT_EQ(annotate("tpd_clk_q_posedge", &d01z), V({1, 2, 1, 1, 2, 2}));
    EXPECT_EQ(annotate("tpd_a_y", &d01z), V({1, 2, 3, 1, 3, 2}));
    EXPECT_EQ(annotate("tpd_b_y", &d01z), V({4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(annotate("tpd_b_y", &time), V({4}));
    // An absent value keeps the default; nothing is spread.
    EXPECT_EQ(annotate("TPD_C_Y", &d01z), V({1, 9, 3, 9, 9, 9}));
    EXPECT_EQ(transcript().find("ERROR"), std::string::npos) << transcript();
    // A name no construct maps to is left alone.
    EXPECT_EQ(annotate("tpd_q_y", &d01), V());
}

TEST_F(SdfVitalGeneric, BitSpecsFillArrays)
{
    load("(DELAY (ABSOLUTE (IOPATH a[3:2] y (1) (2)) (IOPATH a[1:0] y (5) (6))\n"
         "  (IOPATH d[0] q (7)) (IOPATH d[1] q (8)) (IOPATH d[2] q (9)) (IOPATH d[3] q (3))))");
    // The bit number picks the element, not the order in the file: a[1:0] comes second but fills
    // elements 0 and 1 with (5, 6), and a[3:2] fills elements 2 and 3 with (1, 2).
    EXPECT_EQ(annotate("tpd_a_y", &arr01), V({5, 6, 5, 6, 1, 2, 1, 2}));
    EXPECT_EQ(annotate("tpd_d_q", &arr4), V({7, 8, 9, 3}));
}

TEST_F(SdfVitalGeneric, ReportsWhatDoesNotFit)
{
    load("(DELAY (ABSOLUTE (IOPATH a y (1)) (IOPATH b[1:0] y (1)) (IOPATH e[0] y (1)) (IOPATH e y (1))\n"
         "  (IOPATH f y (1) (2) (3))))\n"
         "(DELAY (INCREMENT (IOPATH g y (1))))\n"
         "(TIMINGCHECK (SETUP d (posedge clk) (1)))");
    // Each row pairs a construct with a type it cannot fill. For b, two bits meet an array of
    // four; for e, one construct has a bit spec and the other has none; for g, the initial value
    // of -1 makes annotate pass no default, so the increment has nothing to add to.
    struct {
        const char *generic;
        type_desc *type;
        int initial;
        const char *message;
    } rows[] = {
        {"tpd_a_y", &arr4, 9,
         "SDF construct maps to generic (tpd_a_y) of incorrect type, it must be VitalDelayType because the SDF "
         "construct does not have bit specs."},
        {"tpd_b_y", &arr4, 9,
         "SDF construct maps to generic (tpd_b_y) of incorrect type or size, expected VitalDelayArrayType with 2 "
         "elements."},
        {"tpd_e_y", &arr4, 9, "does not have bit specs on the same ports as this construct."},
        {"tpd_f_y", &time, 9, "SDF construct maps to generic (tpd_f_y) of incorrect type, expected VitalDelayType01Z."},
        {"tpd_g_y", &time, -1,
         "The SDF INCREMENT construct cannot be applied to a generic that does not have an initial value."},
        {"tsetup_d_clk_noedge_posedge", &d01, 9,
         "SDF timing check construct maps to generic (tsetup_d_clk_noedge_posedge) of incorrect type, it must be "
         "either VitalDelayType or VitalDelayArrayType."},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.generic);
        // Messages and the failed flag pile up across calls, so both are cleared to make sure that
        // each row is judged by its own report.
        transcript().clear();
        sdf_state.failed = false;
        EXPECT_EQ(annotate(r.generic, r.type, r.initial), V());
        EXPECT_NE(transcript().find(r.message), std::string::npos) << transcript();
        EXPECT_NE(transcript().find("ERROR: "), std::string::npos) << transcript();
        EXPECT_TRUE(sdf_state.failed);
    }
}

TEST_F(SdfVitalGeneric, SeveralInterconnectSourcesPerBit)
{
    const char *specs = "(DELAY (ABSOLUTE (INTERCONNECT p c (2) (7)) (INTERCONNECT q c (9) (1))))";
    struct {
        const char *mode;
        V value;
    } rows[] = {{"max", {9, 7}}, {"min", {2, 1}}, {"latest", {9, 1}}};
    // Rise and fall are combined separately: from (2, 7) and (9, 1), max gives 9 and 7, min gives
    // 2 and 1, and latest takes the second construct whole.
    for (auto &r : rows) {
        SCOPED_TRACE(r.mode);
        // Every mode needs a fresh read, so the fixture is set up and torn down inside the loop,
        // on top of the framework's own calls. Both must therefore stand being run twice in a row.
        SetUp();
        sdf_option_switch("-multisource_delay", r.mode);
        load(specs);
        EXPECT_EQ(annotate("tipd_c", &d01), r.value);
        TearDown();
    }
}

TEST_F(SdfVitalGeneric, UnmatchedNamesAreReportedAtTheEnd)
{
    load("(DELAY (ABSOLUTE (IOPATH a y (1)) (IOPATH a z (2))))");
    annotate("tpd_a_y", &time);
    // The total must run after the lookups, since it reports the constructs that no generic has
    // asked for by then; here only a to z is left.
    sdf_vital_total();
    EXPECT_NE(transcript().find("Instance '/top/u1' does not have a generic named 'tpd_a_z'."), std::string::npos)
        << transcript();
    // The closing quote belongs to the search text, so that only the quoted generic name can
    // match.
    EXPECT_EQ(transcript().find("tpd_a_y'"), std::string::npos) << transcript();
}

}  // namespace

namespace {

// A request path longer than the tree walks is an SDF error, never a cut
// path that lands on another instance.
TEST_F(SdfVitalGeneric, OverlongRequestPathIsAnError)
{
    std::string file = write("g.sdf", sdftest::cell_file("(DELAY (ABSOLUTE (IOPATH a y (1))))"));
    std::string path;
    // Builds /u0 to /u100, which is 101 names and one more than the limit. The test does not use
    // load, because load insists on a successful read.
    for (int i = 0; i < 101; i++)
        path += "/u" + std::to_string(i);
    sdf_hooks.sdf_annotate_vital = sdf_annotate_vital;
    sdf_add_option(1, heap_strdup((path + "=" + file).c_str()));
    EXPECT_EQ(sdf_read_files(), 0);
    EXPECT_NE(transcript().find("has more than 100 names."), std::string::npos) << transcript();
}

}  // namespace
