// Design builder and records: what the tree walk makes of small texts.
#include "edif/design_builder.h"
#include "edif/edif_parser.h"
#include "edif/edif_scanner.h"
#include "edif/record_lookup.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

// A null field prints as "-", since appending a null pointer to a std::string is undefined. An
// empty string stays empty, so the dump still tells an absent name from an empty one.
const char *txt(const char *s) { return s ? s : "-"; }

// The type is part of the text, so two walks that agree on the value 1 but not on whether it is an
// integer or a string still give different dumps. An empty list adds nothing.
std::string dump_props(property_rec *list)
{
    std::string r;
    for (property_rec *p = list; p; p = p->next)
        r += std::string(" prop ") + txt(p->name) + "/" + txt(p->rename) + "=" + txt(p->value) + ":" +
             std::to_string(p->type);
    return r;
}

// No member gives no text while element 0 gives "[0]", which keeps a reference to a whole port
// apart from one to its first element.
std::string dump_member(member_rec *m) { return m ? "[" + std::to_string(m->index) + "]" : ""; }

// A port without an array record prints the size 0. Position and properties follow, so that a
// difference in element order or in the place of a property shows up in the comparison.
std::string dump_ports(port_rec *list)
{
    std::string r;
    for (port_rec *p = list; p; p = p->next)
        r += std::string("\n  port ") + txt(p->name) + "/" + txt(p->rename) + " " + txt(p->direction) + " " +
             std::to_string(p->array ? p->array->size : 0) + "@" + std::to_string(p->position) +
             dump_props(p->properties);
    return r;
}

// Every record of a file and every field the walk sets, in list order.
std::string dump(design_lists d)
{
    std::string r;
    for (design_rec *x = d.designs; x; x = x->next)
        r += std::string("design ") + txt(x->name) + " " + txt(x->cell_name) + " " + txt(x->library_name) +
             dump_props(x->properties) + "\n";
    for (library_rec *l = d.libraries; l; l = l->next) {
        r += std::string("library ") + txt(l->name) + "/" + txt(l->rename) + " " + std::to_string(l->external) +
             " " + std::to_string(l->cell_count) + "\n";
        for (cell_rec *c = l->cells; c; c = c->next) {
            r += std::string(" cell ") + txt(c->name) + "/" + txt(c->rename) + " " + txt(c->cell_type) +
                 dump_props(c->properties) + dump_ports(c->ports);
            for (port_bundle_rec *b = c->port_bundles; b; b = b->next)
                r += std::string("\n  bundle ") + txt(b->name) + "/" + txt(b->rename) + dump_ports(b->ports);
            for (instance_rec *i = c->instances; i; i = i->next) {
                r += std::string("\n  instance ") + txt(i->name) + "/" + txt(i->rename) + " " + txt(i->cell_name) +
                     " " + txt(i->library_name) + " " + std::to_string(i->array ? i->array->size : 0) + "@" +
                     std::to_string(i->position) + dump_props(i->properties);
                for (port_instance_rec *pi = i->port_instances; pi; pi = pi->next)
                    r += std::string(" pin ") + txt(pi->name) + dump_member(pi->member) + dump_props(pi->properties);
            }
            // Shared by the cell's own nets and the nets inside its net bundles. It appends to r
            // by reference, so the calls must come in the order the text is to have. A reference
            // to port B of instance u1, without members or bundle, prints as " ref B@u1<-".
            auto nets = [&](net_rec *list) {
                for (net_rec *n = list; n; n = n->next) {
                    r += std::string("\n  net ") + txt(n->name) + "/" + txt(n->rename) + " " +
                         std::to_string(n->array ? n->array->size : 0) + "@" + std::to_string(n->position) +
                         dump_props(n->properties);
                    for (port_ref_rec *j = n->joined; j; j = j->next)
                        r += std::string(" ref ") + txt(j->port_name) + dump_member(j->port_member) + "@" +
                             txt(j->instance_name) + dump_member(j->instance_member) + "<" + txt(j->bundle_name);
                }
            };
            nets(c->nets);
            for (net_bundle_rec *b = c->net_bundles; b; b = b->next) {
                r += std::string("\n  net bundle ") + txt(b->name) + "/" + txt(b->rename);
                nets(b->nets);
            }
            r += "\n";
        }
    }
    return r;
}

// The file is read both ways the builder offers: its whole tree walked at
// once, and form by form as pelto reads it (from a writable copy followed
// by zeros, kept while the records are used); both must give the same
// records, and the form-by-form ones are what the tests look at.
design_lists build(const std::string &text)
{
    // The parse leaves its tree where ne_root() finds it, so the walk has to follow it directly.
    // The records of this first walk must stay usable through the second one, because both are
    // dumped together further down.
    edif_parse(text.data(), text.size());
    design_lists whole = walk_file(ne_root());
    // A deque leaves its existing elements in place when one is added at the end, so records that
    // point into an earlier text stay valid when a test builds again. Being static, the texts last
    // until the program ends.
    static std::deque<std::string> kept;
    kept.push_back(text + std::string(16, '\0'));
    // The length passed is that of the text alone; the 16 zero bytes lie behind it and are not
    // counted as input.
    design_lists forms = walk_file_forms(&kept.back()[0], text.size());
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one. After a mismatch the caller still gets the
    // form-by-form records.
    EXPECT_EQ(dump(forms), dump(whole));
    return forms;
}

// The argument is a run of finished cell forms. An empty one gives a library without cells, and
// the default name L is the one the design forms in the tests refer to.
std::string lib(const std::string &cells, const std::string &name = "L")
{
    return "(library " + name + " (edifLevel 0) (technology (numberDefinition)) " + cells + ")";
}

// Empty contents leave the whole contents form out instead of writing an empty one. The extra text
// goes behind the closing parenthesis of the view, so a property given there belongs to the cell,
// while one given with the interface text belongs to the interface.
std::string cell(const std::string &name, const std::string &interface, const std::string &contents = "",
                 const std::string &view_type = "NETLIST", const std::string &extra = "")
{
    return "(cell " + name + " (cellType GENERIC) (view V (viewType " + view_type + ") (interface " + interface +
           ")" + (contents.empty() ? "" : " (contents " + contents + ")") + ")" + extra + ")";
}

std::string edif(const std::string &items)
{
    return "(edif e (edifVersion 2 0 0) (edifLevel 0) (keywordMap (keywordLevel 0)) " + items + ")";
}

// Works for any record with name, rename and next. The rename wins over the EDIF name, which is
// why array elements show up as "A<5>" and not as "a"; a record with neither shows as "?".
template <class T> std::string names(T *list)
{
    std::string r;
    for (T *x = list; x; x = x->next) {
        if (!r.empty()) r += ",";
        r += x->rename ? x->rename : (x->name ? x->name : "?");
    }
    return r;
}

// A reference to a port of the cell itself has no instance name and prints bare, so "B@u1,A" is
// pin B of u1 followed by the cell's own port A.
std::string ref_names(port_ref_rec *list)
{
    std::string r;
    for (port_ref_rec *x = list; x; x = x->next) {
        if (!r.empty()) r += ",";
        r += x->port_name ? x->port_name : "?";
        if (x->instance_name) r += std::string("@") + x->instance_name;
    }
    return r;
}

// Prints the EDIF name and leaves the rename out, unlike names(). The name must not be null here;
// a null value prints as nothing behind the equals sign.
std::string prop_names(property_rec *list)
{
    std::string r;
    for (property_rec *x = list; x; x = x->next) {
        if (!r.empty()) r += ",";
        r += std::string(x->name) + "=" + (x->value ? x->value : "");
    }
    return r;
}

// Pins the order of each kind of list, since the records do not all keep text order: designs,
// instance properties and joined references come out last first, while libraries, ports and
// instances stay as written.
TEST(DesignBuilder, ListOrders)
{
    design_lists d = build(edif(
        lib(cell("C", "(port X) (port Y) (port Z) (property I1 (integer 1)) (property I2 (integer 2))",
                 "(instance u1 (viewRef V (cellRef C)) (property P1 (string \"a\")) (property P2 (string \"b\")))"
                 "(instance u2 (viewRef V (cellRef C)))"
                 "(net n (joined (portRef A) (portRef B (instanceRef u1))))",
                 "SCHEMATIC", " (property C1 (integer 3)) (property C2 (integer 4))")) +
        lib("", "L2") +
        "(design d1 (cellRef C (libraryRef L))) (design d2 (cellRef C))"));
    EXPECT_STREQ(d.designs->name, "d2");
    EXPECT_STREQ(d.designs->next->name, "d1");
    // The second design names its cell without a libraryRef, and the missing library stays null
    // instead of being filled in with L.
    EXPECT_EQ(d.designs->library_name, nullptr);
    EXPECT_STREQ(d.designs->next->library_name, "L");
    EXPECT_STREQ(d.designs->next->cell_name, "C");
    EXPECT_EQ(names(d.libraries), "L,L2");
    cell_rec *c = d.libraries->cells;
    EXPECT_EQ(names(c->ports), "X,Y,Z");
    EXPECT_EQ(names(c->instances), "u1,u2");   // a SCHEMATIC view counts like a NETLIST view
    EXPECT_EQ(ref_names(c->nets->joined), "B@u1,A");
    EXPECT_EQ(prop_names(c->instances->properties), "P2=b,P1=a");
    // Interface properties in text order, then the cell's own in reverse.
    EXPECT_EQ(prop_names(c->properties), "C2=4,C1=3,I1=1,I2=2");
}

// Libraries, externals and designs in any order among comments and status
// forms at the file's level, and comments between a library's cells.
TEST(DesignBuilder, FileLevelFormsInTextOrder)
{
    // An external library lands in the same list as the others, at its place in the text, and
    // differs from them by its external flag.
    std::string ext = "(external X (edifLevel 0) (technology (numberDefinition)) " + cell("P", "(port p)") + ")";
    design_lists d = build(edif(ext + " (comment \"c\") " +
                                lib(cell("C", "(port a)") + " (comment \"between\") " + cell("D", "(port b)")) +
                                " (status (written (timeStamp 1 2 3 4 5 6) (program \"p\")))"
                                " (design d (cellRef C (libraryRef L))) " + lib(cell("E", ""), "L3") +
                                " (design d2 (cellRef E (libraryRef L3)))"));
    EXPECT_EQ(names(d.libraries), "X,L,L3");
    EXPECT_EQ(d.libraries->external, 1);
    EXPECT_EQ(d.libraries->next->external, 0);
    EXPECT_EQ(names(d.libraries->next->cells), "C,D");
    // The comment form between the two cells does not count as a cell.
    EXPECT_EQ(d.libraries->next->cell_count, 2);
    EXPECT_STREQ(d.designs->name, "d2");
    EXPECT_STREQ(d.designs->next->cell_name, "C");
}

TEST(DesignBuilder, PropertyValues)
{
    design_lists d = build(edif(lib(cell("C", "",
        "(instance u (viewRef V (cellRef C))"
        " (property B (boolean (true))) (property N (number (e 15 -1))) (property S (string \"s\"))"
        " (property BIG (integer 4294967295)) (property M (miNoMax 1)) (property (rename r \"RN\") (integer 2)))"))));
    // Six properties go in and four come out: the boolean and the miNoMax one leave no record.
    // 4294967295 is 2^32 - 1, beyond a signed 32-bit integer, and must keep all its digits.
    EXPECT_EQ(prop_names(d.libraries->cells->instances->properties), "r=2,BIG=4294967295,S=s,N=-1");
    // Lookup goes by the rename where there is one. The property written as (rename r "RN") is
    // found as RN, and the search for r further down must fail although r is its EDIF name.
    property_rec *p = find_property("RN", d.libraries->cells->instances->properties);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->type, K_INTEGER);
    EXPECT_EQ(find_property("r", d.libraries->cells->instances->properties), nullptr);
}

// One declaration serves as port, instance and net, and all three must expand to the same element
// names. A range in the rename is followed from its left end for as many elements as the array
// has: "Q[7:0]" with size 2 gives Q[7],Q[6]. Without a range the EDIF name is numbered downwards,
// so w with size 2 gives w_1_,w_0_.
TEST(DesignBuilder, ArrayExpansion)
{
    struct row { const char *decl; const char *elements; };
    const row rows[] = {
        {"(array (rename a \"A<5,2>\") 4)", "A<5>,A<4>,A<3>,A<2>"},
        {"(array (rename b \"B[0:3]\") 4)", "B[0],B[1],B[2],B[3]"},
        {"(array (rename q \"Q[7:0]\") 2)", "Q[7],Q[6]"},
        {"(array (rename w \"WIDE\") 2)", "w_1_,w_0_"},
        {"(array u 2)", "u_1_,u_0_"},
        // Several bracket groups: the last one, when it is a range, gives
        // the elements, and everything in front of it is the base.
        {"(array (rename pc \"PC_reg[27][3:0]\") 4)", "PC_reg[27][3],PC_reg[27][2],PC_reg[27][1],PC_reg[27][0]"},
        {"(array (rename m \"M[1][2][0:2]\") 3)", "M[1][2][0],M[1][2][1],M[1][2][2]"},
        {"(array (rename ap \"apbo[prdata][1:0]\") 2)", "apbo[prdata][1],apbo[prdata][0]"},
        {"(array (rename mx \"A<3>[7:0]\") 8)",
         "A<3>[7],A<3>[6],A<3>[5],A<3>[4],A<3>[3],A<3>[2],A<3>[1],A<3>[0]"},
        {"(array (rename vh \"F(1)(2 downto 1)\") 2)", "F(1)(2),F(1)(1)"},
        // The last group is no range: the first group decides, as for one group.
        {"(array (rename xa \"x[3:0][a]\") 2)", "x[3],x[2]"},
        // A range of the last group that does not span the array: the EDIF name.
        {"(array (rename sp \"S[1][3:0]\") 2)", "sp_1_,sp_0_"},
    };
    for (const row &r : rows) {
        design_lists d = build(edif(lib(cell("C", std::string("(port ") + r.decl + ")",
                                             std::string("(instance ") + r.decl + " (viewRef V (cellRef C)))"
                                             "(net " + r.decl + " (joined))"))));
        cell_rec *c = d.libraries->cells;
        EXPECT_EQ(names(c->ports), r.elements) << r.decl;
        EXPECT_EQ(names(c->instances), r.elements) << r.decl;
        EXPECT_EQ(names(c->nets), r.elements) << r.decl;
        int st;
        // Without a member the lookup returns the first element of the array, the record that also
        // carries the array size used below.
        port_rec *p = find_port(c->ports->name, nullptr, c, nullptr, &st);
        EXPECT_EQ(p, c->ports);
        // Members count elements from 0 in list order, whatever the range in the name says. For
        // "A<5,2>" member 1 is the second record, A<4>.
        member_rec m{1};
        EXPECT_EQ(find_port(c->ports->name, &m, c, nullptr, &st), c->ports->next) << r.decl;
        // An index equal to the size is the first one out of range: with 4 elements 0 to 3 are
        // valid and 4 must give null together with the bad index status.
        m.index = c->ports->array->size;
        EXPECT_EQ(find_port(c->ports->name, &m, c, nullptr, &st), nullptr);
        EXPECT_EQ(st, LOOKUP_BAD_INDEX);
    }
}

// Forms that get no record of their own must not disturb their neighbours. The joined form in the
// interface and the parameterAssign leave the ports and the instance usable, and the inner net is
// folded into the outer one.
TEST(DesignBuilder, NestedNetsAndParameterAssign)
{
    design_lists d = build(edif(lib(cell("C", "(port a) (port b) (joined (portRef a) (portRef b))",
        "(instance u (viewRef V (cellRef C)) (parameterAssign other))"
        "(net outer (joined (portRef a)) (net inner (joined (portRef b))) (property NP (string \"x\")))"))));
    cell_rec *c = d.libraries->cells;
    EXPECT_EQ(names(c->instances), "u");
    EXPECT_EQ(names(c->nets), "outer");
    // The reference of the inner net ends up on the outer net, in front of the outer net's own
    // because later references come first.
    EXPECT_EQ(ref_names(c->nets->joined), "b,a");
    EXPECT_EQ(prop_names(c->nets->properties), "NP=x");
}

// Y exists in both libraries, and the one in the first library must win. Case counts, so "y" finds
// nothing, and a null name gives null.
TEST(RecordLookup, FirstMatchWithCase)
{
    design_lists d = build(edif(lib(cell("X", "") + cell("Y", ""), "L1") + lib(cell("Y", "") + cell("Z", ""), "L2")));
    cell_rec *y = find_cell_any("Y", d.libraries);
    EXPECT_EQ(y, d.libraries->cells->next);
    EXPECT_EQ(find_cell_any("y", d.libraries), nullptr);
    EXPECT_EQ(find_cell_any(nullptr, d.libraries), nullptr);
    EXPECT_EQ(find_library("L2", d.libraries), d.libraries->next);
    name_list *l = nullptr;
    // A push puts the new entry in front and changes the head, which is why it takes the address
    // of the list pointer.
    name_list_push(&l, "a", 0);
    name_list_push(&l, "b", 0);
    EXPECT_STREQ(l->text, "b");
    EXPECT_STREQ(l->next->text, "a");
    // The second entry has to go first, because its address is read from the first one.
    free(l->next);
    free(l);
}

} // namespace
