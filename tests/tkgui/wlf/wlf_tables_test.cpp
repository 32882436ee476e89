// The symbol model's tables inside the library: kind and class names, the
// kind-to-selection map, port modes, type equality and the type queries.
#include "tkgui/wlf/wlf_symbol.h"

#include <gtest/gtest.h>

#include <cstring>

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
    for (int code : {0, 19, 22, 1001, 1131, 2005, 9999, -1})
        EXPECT_EQ(wlfKindName(code), nullptr) << code;
    int named = 0;
    for (int code = -32768; code < 32768; code++)
        named += wlfKindName(code) != nullptr;
    EXPECT_EQ(named, 144);
}

TEST(WlfTables, ClassNamesAndTags)
{
    EXPECT_STREQ(wlfClassName(2), "classContext");
    EXPECT_STREQ(wlfClassName(512), "classCompoundVariable");
    EXPECT_STREQ(wlfClassName(3), "unknown class -- update wlfSymbol");
    EXPECT_STREQ(wlfClassName(1024), "unknown class -- update wlfSymbol");
    EXPECT_EQ(ObjAlloc(3), nullptr);
    WlfSymbol *c = ObjAlloc(classContext), *p = ObjAlloc(classProcess), *s = ObjAlloc(classScalarVariable);
    WlfSymbol *e = ObjAlloc(classNamedEvent);
    EXPECT_EQ(GetObjTag(c), 'C');
    EXPECT_EQ(GetObjTag(p), 'P');
    EXPECT_EQ(GetObjTag(s), 'S');
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetObjTag(e), '?');
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "GetObjTag: unexpected object class\n");
    EXPECT_EQ(GetObjTag(nullptr), 0);
    // A variable carries no port mode: 15 whatever its flags say.
    s->flags = 1u << 24;
    EXPECT_EQ(ObjGetPortMode(s), 15u);
    e->flags = 2u << 24;
    EXPECT_EQ(ObjGetPortMode(e), 2u);
    for (WlfSymbol *x : {c, p, s, e})
        wlfDestroySymbolId(x);
}

TEST(WlfTables, KindToSelectionBit)
{
    struct {
        int kind;
        uint32_t bit;
    } cases[] = {{1000, 0x1}, {1080, 0x200}, {1110, 0x200}, {1120, 0x800}, {1050, 0},
                 {2003, 0x100000}, {216, 0x200000}, {35, 0x200000}, {302, 0x800000},
                 {283, 0x2000000}, {2002, 0x80000000}, {21, 0}};
    for (auto &c : cases)
        EXPECT_EQ(wlfKindToSelMask(c.kind), c.bit) << c.kind;
    EXPECT_TRUE(wlfKindMatchesSel(0x1F7E, 1120));   // Generic is inside the VHDL union
    EXPECT_FALSE(wlfKindMatchesSel(0xFFFF9F7E, 1000));   // the union of all leaves out the root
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
    EXPECT_TRUE(wlfTypeEqual(&up, &down, 0));
    EXPECT_FALSE(wlfTypeEqual(&up, &down, 1));
    WlfTypeId u = (WlfTypeId)&up;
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
    ObjInsertChild(ctx, b);
    EXPECT_EQ(ctx->first_child, b);
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(b->parent, ctx);
    EXPECT_EQ(b->file, &file);
    ObjAppendChild(ctx, proc);
    EXPECT_EQ(ctx->first_process, proc);
    EXPECT_EQ(ctx->last_child, a);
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
        wlfiClearError();
        (r.front ? ObjInsertChild : ObjAppendChild)(r.parent, r.child);
        EXPECT_EQ(wlfErrorNum(), 15);
        EXPECT_STREQ(wlfErrorMsg(), r.message);
        EXPECT_EQ(r.parent->first_child, nullptr);
        EXPECT_EQ(r.child->parent, nullptr);
    }
    ObjAppendChild(proc, var);
    EXPECT_EQ(proc->first_child, var);
    // A signal holds no children of its own class.
    ObjAppendChild(a, b);
    EXPECT_EQ(a->first_child, nullptr);
    wlfDestroySymbolId(ctx);
    wlfDestroySymbolId(comp);
    wlfDestroySymbolId(sub);
}

}  // namespace
