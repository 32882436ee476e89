// The VPI's error record and registration in the kernel itself: the
// message form of each level, the cut of a long message, the level that
// vpi_chk_error reports, the systf table entry of a registration, the
// phase lists and the restart reset.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/foreign/pli_systf.h"
#include "kernel/foreign/vpi_internal.h"

namespace {

// The VPI state and the table of registered tasks are shared by the whole test program. Resetting
// them on both sides keeps earlier tests from reaching a case and keeps a failed case from leaving
// its registrations behind.
struct VpiRecord : ::testing::Test {
    void SetUp() override
    {
        vpi_reset(0);
        pli_systf_reset();
    }
    void TearDown() override
    {
        vpi_reset(0);
        pli_systf_reset();
    }
};

TEST_F(VpiRecord, MessageFormOfEveryLevel)
{
    // The last two rows are the odd ones: a level without a name, 9, gets no tag after the
    // routine, and a null routine leaves only the colon, without the parentheses.
    struct {
        const char *routine;
        int level;
        const char *message;
    } cases[] = {
        {"vpi_handle", vpiNotice, "vpi_handle(): NOTE - text 7"},
        {"vpi_handle", vpiWarning, "vpi_handle(): WARNING - text 7"},
        {"vpi_handle", vpiError, "vpi_handle(): ERROR - text 7"},
        {"vpi_handle", vpiSystem, "vpi_handle(): SYSTEM - text 7"},
        {"vpi_handle", vpiInternal, "vpi_handle(): INTERNAL - text 7"},
        {"vpi_get", 9, "vpi_get(): text 7"},
        {nullptr, vpiError, ": ERROR - text 7"},
    };
    for (const auto &c : cases) {
        // The routine must be entered before the error is set, since its name becomes the start of
        // the message.
        vpi_enter(c.routine);
        vpi_SetError(c.level, "text %d", 7);
        s_vpi_error_info e;
        EXPECT_EQ(vpi_chk_error(&e), c.level);
        EXPECT_STREQ(e.message, c.message);
        EXPECT_STREQ(e.product, "Sorvan");
        EXPECT_STREQ(e.code, "Sorvan Version 5.4e");
        // The state is still vpiCompile because SetUp has just reset it and no phase callbacks
        // have run.
        EXPECT_EQ(e.state, vpiCompile);
    }
}

TEST_F(VpiRecord, LongMessageIsCutAndTheRunGoesOn)
{
    // The name alone is longer than the record's text, so the cut falls inside it. The 1999
    // characters and their terminator take 2000 bytes.
    std::string name(3000, 'n');
    // Cleared first, so that the check at the end tells whether this very error was counted as
    // fatal.
    vpi_fatal_seen = 0;
    vpi_enter("vpi_handle_by_name");
    vpi_SetError(vpiError, "Cannot find an object matching the name \"%s\".", name.c_str());
    s_vpi_error_info e;
    ASSERT_EQ(vpi_chk_error(&e), vpiError);
    EXPECT_EQ(strlen(e.message), 1999u);
    EXPECT_EQ(vpi_fatal_seen, 0);
}

// The order of the calls is the test: a failing vpi_get sets the level, a good one brings it back
// to 0, and vpi_mcd_close sets it again. The null argument asks vpi_chk_error for the level alone.
TEST_F(VpiRecord, LaterSuccessClearsTheLevel)
{
    EXPECT_EQ(vpi_get(0, nullptr), vpiUndefined);
    EXPECT_EQ(vpi_chk_error(nullptr), vpiError);
    EXPECT_EQ(vpi_get(vpiTimeUnit, nullptr), vpi_get(vpiTimePrecision, nullptr));
    EXPECT_EQ(vpi_chk_error(nullptr), 0);
    // The channel mask comes back unchanged, meaning that none of the channels was closed.
    EXPECT_EQ(vpi_mcd_close(5), 5u);
    s_vpi_error_info e;
    EXPECT_EQ(vpi_chk_error(&e), vpiInternal);
    EXPECT_STREQ(e.message, "vpi_mcd_close(): INTERNAL - Function not implemented. Use $fclose().");
}

// These two are only compared by address here; their return values are not checked.
PLI_INT32 calltf(PLI_BYTE8 *) { return 0; }
PLI_INT32 sizetf(PLI_BYTE8 *) { return 12; }

TEST_F(VpiRecord, RegistrationEntersTheUserTableInTheVpiStyle)
{
    s_vpi_systf_data d{};
    d.type = vpiSysFunc;
    d.sysfunctype = vpiSizedFunc;
    d.tfname = const_cast<PLI_BYTE8 *>("$twelve");
    d.calltf = calltf;
    d.sizetf = sizetf;
    // An arbitrary non-null address that is compared and never followed, showing that the pointer
    // is carried through untouched.
    d.user_data = reinterpret_cast<PLI_BYTE8 *>(0x1234);
    vpiHandle h = vpi_register_systf(&d);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(vpi_get(vpiType, h), vpiUserSystf);
    // Starts at 1 so that the 0 expected below must have been written by the lookup.
    int builtin = 1;
    systf_def_rec *def = systf_lookup("$twelve", &builtin);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(builtin, 0);
    EXPECT_EQ(def->call_style, SYSTF_STYLE_VPI);
    EXPECT_EQ(def->function_type, SYSTF_FN_SIZED);
    s_vpi_systf_data back{};
    vpi_get_systf_info(h, &back);
    EXPECT_EQ(back.type, vpiSysFunc);
    EXPECT_EQ(back.sysfunctype, vpiSizedFunc);
    EXPECT_STREQ(back.tfname, "$twelve");
    EXPECT_EQ(back.calltf, calltf);
    EXPECT_EQ(back.sizetf, sizetf);
    EXPECT_EQ(back.user_data, d.user_data);

    // Each row spoils one field. The other fields, calltf among them, stay zero, and the message
    // must still name the spoiled one.
    struct {
        int type, subtype;
        const char *name;
        const char *message;
    } refused[] = {
        {3, 0, "$a", "vpi_register_systf(): ERROR - Invalid systf_data type field (3)."},
        {vpiSysFunc, 6, "$a", "vpi_register_systf(): ERROR - Invalid systf_data subtype field (6)."},
        {vpiSysTask, 0, nullptr,
         "vpi_register_systf(): ERROR - Invalid systf_data tfname field. Name cannot be NULL."},
        {vpiSysTask, 0, "a",
         "vpi_register_systf(): ERROR - Invalid systf_data tfname field (\"a\"). Name must begin with a dollar "
         "sign ($)."},
    };
    for (const auto &r : refused) {
        s_vpi_systf_data x{};
        x.type = r.type;
        x.sysfunctype = r.subtype;
        x.tfname = const_cast<PLI_BYTE8 *>(r.name);
        EXPECT_EQ(vpi_register_systf(&x), nullptr);
        s_vpi_error_info e;
        ASSERT_EQ(vpi_chk_error(&e), vpiError);
        EXPECT_STREQ(e.message, r.message);
    }
}

// A running count of callbacks; each stores its position in seen, so 0 there means that it did not
// run.
int order;
int seen[3];
PLI_INT32 first(p_cb_data d)
{
    seen[0] = ++order;
    EXPECT_EQ(d->reason, cbEndOfCompile);
    // A callback starts with no error pending.
    EXPECT_EQ(vpi_chk_error(nullptr), 0);
    return 0;
}
PLI_INT32 second(p_cb_data) { seen[1] = ++order; return 0; }
PLI_INT32 removed(p_cb_data) { seen[2] = ++order; return 0; }

// The callback that is removed is registered between the other two, so the test also shows that
// the list stays linked around the gap.
TEST_F(VpiRecord, PhaseListsRunInOrderOnceAndSetTheRunState)
{
    order = 0;
    memset(seen, 0, sizeof seen);
    s_cb_data d{};
    d.reason = cbEndOfCompile;
    d.cb_rtn = first;
    ASSERT_NE(vpi_register_cb(&d), nullptr);
    d.cb_rtn = removed;
    vpiHandle gone = vpi_register_cb(&d);
    d.cb_rtn = second;
    ASSERT_NE(vpi_register_cb(&d), nullptr);
    EXPECT_EQ(vpi_remove_cb(gone), 1);
    vpi_cb_end_of_compile();
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[2], 0);
    EXPECT_EQ(vpi_error.state, vpiRun);
    // The second run must call nothing: the count stays at 2.
    vpi_cb_end_of_compile();
    EXPECT_EQ(order, 2);
    vpi_reset(0);
    EXPECT_EQ(vpi_error.state, vpiCompile);
}

} // namespace
