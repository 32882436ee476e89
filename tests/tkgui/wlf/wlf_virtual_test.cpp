// Virtual objects inside the library: the operations over a region (list,
// save, count, delete), the cached answer of whether unsaved objects
// exist, virtual regions, the save file's name and the user types.
#include "tkgui/wlf/wlfVirtual.h"

#include <gtest/gtest.h>
#include <tcl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string each(int op, int *count, FILE *file = nullptr)
{
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    int rc = wlfVirtualForEach(nullptr, op, "*", file ? nullptr : &ds, count, file);
    std::string r = rc ? "E" + std::to_string(rc) : Tcl_DStringValue(&ds);
    Tcl_DStringFree(&ds);
    return r;
}

std::string file_text(FILE *f)
{
    std::string r;
    rewind(f);
    for (int c; (c = fgetc(f)) != EOF;)
        r += (char)c;
    return r;
}

TEST(Virtuals, OperationsOverTheExplicitObjects)
{
    WlfSymbol *design = wlfVirtualGetRegion(WLF_VREGION_DESIGN);
    ASSERT_NE(design, nullptr);
    int count = -1;
    each(2, &count);   // nothing from earlier tests
    EXPECT_EQ(wlfHaveVirtuals(), 0);
    const char *texts[3] = {"1", "2 + 3", "'1'"};
    for (const char *t : texts)
        ASSERT_NE(wlfCreateVirtualSignal("", design, design, t, 0), nullptr) << wlfErrorMsg();
    EXPECT_EQ(wlfHaveVirtuals(), 1);
    const std::string env = "-env virtuals" + std::string(wlfFileGetDivider()) + "/Design";
    const std::string defs = "virtual function " + env + " {1} virtual_000001\n" + "virtual function " + env +
                             " {2 + 3} virtual_000002\n" + "virtual function " + env + " {'1'} virtual_000003\n";
    EXPECT_EQ(each(0, &count), defs);
    EXPECT_EQ(count, 3);
    // A path line, then the line feed every object gets.
    EXPECT_EQ(each(3, &count), "/Design/virtual_000001\n\n/Design/virtual_000002\n\n/Design/virtual_000003\n\n");
    EXPECT_EQ(each(10, &count), "\n\n\n");
    EXPECT_EQ(count, 3);
    EXPECT_EQ(each(9, &count), "\n\n\n");
    EXPECT_EQ(count, 3);
    // Saving writes each definition as a line and marks it written.
    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    each(6, &count, f);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(file_text(f), defs);
    fclose(f);
    EXPECT_EQ(wlfHaveVirtuals(), 0);
    f = tmpfile();
    each(7, &count, f);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(file_text(f), "");
    fclose(f);
    each(9, &count);
    EXPECT_EQ(count, 0);
    // A new object is unsaved; operation 7 writes it alone.
    ASSERT_NE(wlfCreateVirtualSignal("late", design, design, "4", 0), nullptr);
    EXPECT_EQ(wlfHaveVirtuals(), 1);
    f = tmpfile();
    each(7, &count, f);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(file_text(f), "virtual function " + env + " {4} late\n");
    fclose(f);
    // Deleting through the explicit links removes the objects too.
    each(2, &count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(ObjFirstChild(design), nullptr);
    each(10, &count);
    EXPECT_EQ(count, 0);
}

TEST(Virtuals, RegionsSaveFileAndUserTypes)
{
    WlfSymbol *root = wlfVirtualsDataset()->top_region;
    WlfSymbol *r = wlfCreateVirtualRegion("r");
    ObjAppendChild(root, r);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    ASSERT_EQ(wlfDefineVirtual(r, &ds, 0, 0), 0);
    EXPECT_EQ(std::string(Tcl_DStringValue(&ds)), "virtual region virtuals" + std::string(wlfFileGetDivider()) + "/ r");
    Tcl_DStringFree(&ds);
    ASSERT_EQ(wlfDescribeVirtual(r, &ds, 0), 0);
    EXPECT_STREQ(Tcl_DStringValue(&ds), "/r is a Virtual Region\n\n");
    Tcl_DStringFree(&ds);
    wlfUnlinkSymbolId(r);

    const char *name = nullptr;
    wlfVirtualGetSaveFile(&name);
    EXPECT_STREQ(name, "virtuals.do");
    EXPECT_EQ(wlfVirtualSetSaveFile(""), 0);
    EXPECT_EQ(wlfVirtualSetSaveFile(nullptr), 0);
    EXPECT_STREQ(wlfVirtualSaveFileName(), "virtuals.do");
    EXPECT_EQ(wlfVirtualSetSaveFile("mine.do"), 1);
    EXPECT_STREQ(wlfVirtualSaveFileName(), "mine.do");
    wlfVirtualSetSaveFile("virtuals.do");

    EXPECT_EQ(wlfLookupVirtualType("state_t"), nullptr);
    EXPECT_EQ(wlfLookupVirtualType(""), nullptr);
    wlfVirtualAddType("state_t", wlfTypeLogic());
    EXPECT_EQ(wlfLookupVirtualType("state_t"), wlfTypeLogic());
    EXPECT_EQ(wlfLookupVirtualType("State_t"), nullptr);
    wlfVirtualClearTypes();
    EXPECT_EQ(wlfLookupVirtualType("state_t"), nullptr);
}

// A virtual signal made with a value descriptor and no children gets one
// element per element of its type on first use, each reading the
// descriptor's archive numbers in order; a second walk keeps them.
TEST(Virtuals, SignalElementsComeFromTheDescriptor)
{
    WlfValueDesc *vd = wlfValueDescAlloc();
    vd->type = wlfTypeNewArray(wlfTypeLogic(), 2, 0);
    vd->flags |= WLF_VD_OWNS_TYPE;
    vd->archive_count = 3;
    vd->archives = (uint32_t *)wlfiAlloc(3 * sizeof(uint32_t));
    const uint32_t numbers[3] = {7, 9, 4};
    for (int i = 0; i < 3; i++)
        vd->archives[i] = numbers[i];
    WlfSymbol *vs = wlfCreateVirtualSignalSymbol("bus3", vd, 0);
    vs->first_child = WLF_CHILDREN_LATER;
    WlfSymbol *first = ObjFirstChild(vs);
    ASSERT_NE(first, nullptr);
    std::string names;
    std::vector<uint32_t> archives;
    for (WlfSymbol *c = first; c; c = c->next) {
        names += std::string(c->name) + " ";
        EXPECT_EQ(c->parent, vs);
        ASSERT_NE(c->vd, nullptr);
        ASSERT_EQ(c->vd->archive_count, 1);
        archives.push_back(c->vd->archives[0]);
    }
    EXPECT_EQ(names, "(2) (1) (0) ");
    EXPECT_EQ(archives, (std::vector<uint32_t>{7, 9, 4}));
    EXPECT_EQ(ObjFirstChild(vs), first);
    wlfDestroySymbolId(vs);
}

// A virtual signal reads as its pieces only when every piece is a logged
// signal: a link to a function is checked as the function (which passes),
// a signal whose child is a function is refused, and anything that is not
// virtual is refused.
TEST(Virtuals, ConcatenationCheckTakesLoggedPiecesOnly)
{
    WlfSymbol *design = wlfVirtualGetRegion(WLF_VREGION_DESIGN);
    ASSERT_NE(design, nullptr);
    WlfSymbol *fn = wlfCreateVirtualSignal("checked_fn", design, design, "4'b0101 and 4'b0011", 0);
    ASSERT_NE(fn, nullptr) << wlfErrorMsg();
    fn = ObjResolve(fn);
    EXPECT_EQ(wlfVirtualCheckConcat(fn, 0), 1);
    WlfSymbol *link = ObjCreateLink("to_fn", fn);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(wlfVirtualCheckConcat(link, 0), 1);
    WlfValueDesc *vd = wlfValueDescAlloc();
    vd->type = wlfTypeNewArray(ObjGetTypeDesc(fn), 0, 0);
    vd->flags |= WLF_VD_OWNS_TYPE;
    WlfSymbol *vs = wlfCreateVirtualSignalSymbol("of_fn", vd, 0);
    WlfSymbol *piece = ObjCreateLink("(0)", fn);
    ASSERT_NE(piece, nullptr);
    piece->parent = vs;
    vs->first_child = vs->last_child = piece;
    EXPECT_EQ(wlfVirtualCheckConcat(vs, 0), 0);
    EXPECT_EQ(wlfVirtualCheckConcat(vs, 1), 0);
    EXPECT_EQ(wlfVirtualCheckConcat(design, 0), 0);
    EXPECT_EQ(wlfVirtualCheckConcat(nullptr, 0), 0);
    wlfDestroySymbolId(vs);
    wlfDestroySymbolId(link);
}

}  // namespace
