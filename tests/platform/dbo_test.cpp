// The symbol library layer's text form: what is saved reads back the same,
// and text that is not a library is refused.
#include "platform/dbo.h"

#include <gtest/gtest.h>

TEST(SymbolLibraryText, SavedObjectsReadBackTheSame)
{
    DboLib lib;
    DboState st;
    DboPackage *pkg = lib.NewPackage("P \"q\"", st);
    pkg->SetDesignator("U");
    DboCell *cell = lib.NewCell("P", st);
    DboLibPart *part = lib.NewPart("P.Normal", st);
    cell->AddPart(part);
    pkg->NewDevice("", 0, cell, st);
    part->SetBoundingBox(CRect(0, 0, 40, 30));
    part->NewSymbolPinBus(st, "D[7:0]", 1, CPoint(0, 10), CPoint(-20, 10), 1, -1);
    LOGFONT font;
    lib.GetFont(3417, &font);
    part->NewDisplayProp(st, "Value", CPoint(5, 35), 0, font, 48);
    lib.NewPart("unsaved.Normal", st);
    lib.SavePart(part);
    lib.SaveCell(cell);
    lib.SavePackageAll(pkg);
    std::string text = dbo_library_text(lib);
    EXPECT_EQ(text.find("unsaved"), std::string::npos);
    DboLib back;
    ASSERT_TRUE(dbo_parse_library(text, back));
    EXPECT_EQ(dbo_library_text(back), text);
    EXPECT_EQ(back.packages[0]->name, "P \"q\"");
    EXPECT_TRUE(back.parts[0]->pins[0].bus);
}

TEST(SymbolLibraryText, OtherTextRefused)
{
    for (const char *t : {"", "not a library\n", "SYMBOL-LIBRARY 1\nPART \"x\"\n",
                          "SYMBOL-LIBRARY 1\nPART \"x\"\n  PIN SCALAR \"a\" 0 0 10\nEND\n",
                          "SYMBOL-LIBRARY 1\nCELL \"unterminated\nEND\n"}) {
        DboLib lib;
        EXPECT_FALSE(dbo_parse_library(t, lib)) << t;
    }
}
