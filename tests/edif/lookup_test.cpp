// Name lookups of cells, instances and ports on hand-made records: the
// first record of a name is found, every other text misses, with indexes
// sized in advance and grown from nothing.
#include "edif/record_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records live until the converter ends, and so do the indexes built for
// them: the tests' records are kept to the end as well.
template <class T> T *kept()
{
    static std::vector<T *> *all = new std::vector<T *>;   // never destroyed
    all->push_back(new T{});
    return all->back();
}

// Names that share long front or back parts and differ in one character,
// of every length from 0 to 40, so that each tail length of the hash is met.
std::vector<std::string> sample_names(int count)
{
    std::vector<std::string> v;
    for (int i = 0; i < count; i++) {
        std::string s;
        switch (i % 4) {
        case 0: s = "u_core/pipeline/stage_" + std::to_string(i); break;
        case 1: s = std::to_string(i) + "_net_of_the_long_common_back_part"; break;
        case 2: s = std::string((size_t)(i % 41), 'a'); s += (char)('A' + i % 26); s += std::to_string(i); break;
        default: s = "n" + std::to_string(i); break;
        }
        v.push_back(s);
    }
    v.push_back("");   // an empty name is a name too
    return v;
}

// Texts that are none of the sample names.
const char *const misses[] = {
    "U_CORE/PIPELINE/STAGE_0", "u_core/pipeline/stage_", "u_core/pipeline/stage_00", "n", "n-1",
    "1_net_of_the_long_common_back_par", "1_net_of_the_long_common_back_partx", "x",
};

struct instance_fixture {
    std::vector<std::string>  names;
    std::vector<instance_rec> recs;
    cell_rec                 &cell = *kept<cell_rec>();

    // Each name twice, the second copy later in the list.
    instance_fixture(int count, int sized)
    {
        names = sample_names(count);
        recs.resize(names.size() * 2);
        for (size_t i = 0; i < recs.size(); i++) {
            recs[i].name = names[i % names.size()].c_str();
            recs[i].next = i + 1 < recs.size() ? &recs[i + 1] : nullptr;
        }
        cell.instances = &recs[0];
        cell.instance_count = sized ? (int)recs.size() : 0;
    }
};

TEST(Lookup, InstancesFirstOfEachNameSizedOrGrown)
{
    for (int sized : {0, 1}) {
        for (int count : {1, 12, 3000}) {
            instance_fixture f(count, sized);
            int st;
            for (size_t i = 0; i < f.names.size(); i++) {
                ASSERT_EQ(find_instance(f.names[i].c_str(), nullptr, &f.cell, &st), &f.recs[i])
                    << "name '" << f.names[i] << "' count " << count << " sized " << sized;
                EXPECT_EQ(st, LOOKUP_FOUND);
            }
            for (const char *m : misses) {
                EXPECT_EQ(find_instance(m, nullptr, &f.cell, &st), nullptr) << m;
                EXPECT_EQ(st, LOOKUP_NONE);
            }
            EXPECT_EQ(find_instance(nullptr, nullptr, &f.cell, &st), nullptr);
        }
    }
}

TEST(Lookup, PortsOfCellAndInstanceCopies)
{
    std::vector<std::string> names = sample_names(400);
    size_t n = names.size();
    std::vector<port_rec> ports(n + 1);
    for (size_t i = 0; i < ports.size(); i++) {
        // The last port repeats the first name: the first one is found.
        ports[i].name = names[i % n].c_str();
        ports[i].position = (int)i;
        ports[i].next = i + 1 < ports.size() ? &ports[i + 1] : nullptr;
    }
    cell_rec &cell = *kept<cell_rec>();
    cell.ports = &ports[0];
    ASSERT_EQ(cell_port_count(&cell), (int)ports.size());

    std::vector<port_rec> copies(ports);
    instance_rec inst{};
    inst.ports = copies.data();
    inst.cell = &cell;
    int st;
    for (size_t i = 0; i < n; i++) {
        ASSERT_EQ(find_port(names[i].c_str(), nullptr, &cell, nullptr, &st), &ports[i]) << names[i];
        ASSERT_EQ(find_port(names[i].c_str(), nullptr, &cell, &inst, &st), &copies[i]) << names[i];
    }
    for (const char *m : misses) {
        EXPECT_EQ(find_port(m, nullptr, &cell, nullptr, &st), nullptr) << m;
        EXPECT_EQ(find_port(m, nullptr, &cell, &inst, &st), nullptr) << m;
        EXPECT_EQ(st, LOOKUP_NONE);
    }
}

TEST(Lookup, CellsOfALibraryFirstOfEachName)
{
    const char *names[] = {"AND2", "and2", "AND2", "OR2", "AND2_X1", "AND"};
    cell_rec cells[6] = {};
    library_rec &lib = *kept<library_rec>();
    for (int i = 0; i < 6; i++) {
        cells[i].name = names[i];
        cells[i].next = i + 1 < 6 ? &cells[i + 1] : nullptr;
    }
    lib.cells = &cells[0];
    lib.cell_count = 0;   // unknown count: the index grows
    EXPECT_EQ(find_cell("AND2", &lib), &cells[0]);
    EXPECT_EQ(find_cell("and2", &lib), &cells[1]);
    EXPECT_EQ(find_cell("OR2", &lib), &cells[3]);
    EXPECT_EQ(find_cell("AND2_X1", &lib), &cells[4]);
    EXPECT_EQ(find_cell("AND", &lib), &cells[5]);
    EXPECT_EQ(find_cell("AND2_X", &lib), nullptr);
    EXPECT_EQ(find_cell("Or2", &lib), nullptr);
    EXPECT_EQ(find_cell(nullptr, &lib), nullptr);
}

}  // namespace
