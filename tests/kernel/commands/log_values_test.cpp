// The records the log commands compose: start and change records by the
// value's kind (register chunks, memory bytes), the nolog guard, pieces
// that are numbered but not started, the variable watch, shapes and the
// segment size. The data stream is read back from the file after a flush.
#include "kernel/commands/log_commands.h"
#include "kernel/commands/log_values.h"
#include "kernel/core/process_rec.h"
#include "log_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

struct LogValues : testing::Test {
    logfix::Types types;
    logfix::Hierarchy h;
    char dir_template[64] = "/tmp/log_values_XXXXXX";
    std::string dir;

    void SetUp() override
    {
        ASSERT_NE(mkdtemp(dir_template), nullptr);
        dir = dir_template;
        h.root = h.region(nullptr, LOG_KIND_ROOT, "");
        logfix::reset_all(&h);
        log_hooks.log_write_start_block = log_write_start_block;
        name = dir + "/t.wlf";
        log_open_options.wav = name.c_str();
        logged_items = nullptr;
        logged_variables = nullptr;
        log_start_block_bytes = 0;
        log_nolog_running = 0;
        if (log_item_flags)
            memset(log_item_flags, 0, log_item_flags_size);
        log_items_forget();
        log_open();
        ASSERT_NE(log_file, nullptr);
    }
    void TearDown() override
    {
        log_close_at_quit();
        std::string cmd = "rm -rf '" + dir + "'";
        if (system(cmd.c_str()) != 0)
            ADD_FAILURE() << cmd;
    }

    // The data stream's records after the log's opening time record, one
    // text each: "t=T", "d=D", "start N V", "change N V", "nolog N".
    std::vector<std::string> records()
    {
        log_flush();
        std::ifstream in(name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> out;
        size_t p = 8192 + 9;   // behind the opening opcode 28
        auto be = [&](size_t at, int n) {
            uint64_t v = 0;
            for (int i = 0; i < n; i++)
                v = v << 8 | (uint8_t)bytes[at + i];
            return v;
        };
        for (;;) {
            int op = (uint8_t)bytes.at(p);
            if (op == 26)
                break;
            if (op < 24) {
                int shape = op % 12, width = 1 << (shape / 4), payload = (int[]){0, 1, 4, 8}[shape % 4];
                out.push_back(std::string(op < 12 ? "change " : "start ") + std::to_string(be(p + 1, width)) + " " +
                              std::to_string(be(p + 1 + width, payload)) + (width > 1 ? " w" + std::to_string(width) : ""));
                p += 1 + width + payload;
            } else if (op == 24) {
                out.push_back("nolog " + std::to_string(be(p + 1, 4)));
                p += 5;
            } else if (op == 27) {
                out.push_back("+" + std::to_string(be(p + 1, 1)));
                p += 2;
            } else if (op == 28) {
                out.push_back("t=" + std::to_string(be(p + 1, 8)));
                p += 9;
            } else if (op == 29) {
                out.push_back("d=" + std::to_string(be(p + 1, 1)));
                p += 2;
            } else {
                ADD_FAILURE() << "opcode " << op;
                break;
            }
        }
        return out;
    }

    std::string name;
};

using V = std::vector<std::string>;

// Register kinds take one record per 32-bit chunk (the 8-byte X/Z and value
// word pairs), memory elements one per byte; start records likewise, so
// every chunk and byte of an atomic net or a memory word begins with one.
TEST_F(LogValues, ChunksAndBytesOfVerilogValues)
{
    type_desc *reg40 = types.vector(TD_REG, 39, 0);
    type_desc *net40 = types.vector(TD_ATOMIC_NET, 39, 0);
    type_desc *word = types.make(TD_MEMELEM, 3, 23, 0);
    uint32_t reg[4] = {5, 0, 1, 0}, net[4] = {7, 0, 2, 0};
    uint8_t mem[3] = {2, 3, 4};
    int shape8 = log_item_shape(2, 8), shape1 = log_item_shape(3, 1);
    log_write_initial_value(1, shape8, reg, reg40);
    log_write_initial_value(3, shape8, net, net40);
    log_write_initial_value(5, shape1, mem, word);
    logfix::set_time(10, 0);
    reg[0] = 6;
    log_value_change(1, shape8, reg, reg40);
    log_value_change(5, shape1, mem, word);
    EXPECT_EQ(records(), (V{"start 1 5", "start 2 1", "start 3 7", "start 4 2", "start 5 2", "start 6 3",
                            "start 7 4", "+10", "change 1 6", "change 2 1", "change 5 2", "change 6 3",
                            "change 7 4"}));
}

// Nothing for a piece under nolog or while nolog runs, not even the time
// records; a numbered piece that never started writes only the time.
TEST_F(LogValues, GuardsOfAChange)
{
    uint8_t v = 3;
    log_item_set_flag(1, 1);
    logfix::set_time(300, 0);
    log_value_change(1, 1, &v, nullptr);
    log_nolog_running = 1;
    log_value_change(2, 1, &v, nullptr);
    log_nolog_running = 0;
    EXPECT_EQ(records(), V{});
    log_value_change(3, LOG_SHAPE_UNSTARTED, &v, nullptr);
    logfix::set_time(500, 1);
    log_value_change(4, 1, &v, nullptr);
    // 300 ticks: the full time; then 200: a step; delta 1 after it.
    EXPECT_EQ(records(), (V{"t=300", "+200", "d=1", "change 4 3"}));
}

// Items: the shape from the number and value size, the flag map, the
// start block's share and with it the parcels a segment holds.
TEST_F(LogValues, ItemListShapesAndSegmentSize)
{
    EXPECT_EQ(log_item_shape(255, 1), 1);
    EXPECT_EQ(log_item_shape(256, 1), 5);
    EXPECT_EQ(log_item_shape(65536, 4), 10);
    EXPECT_EQ(log_item_shape(7, 0), 0);
    EXPECT_EQ(log_item_shape(7, 8), 3);
    uint8_t v = 2;
    parcels_per_segment = 0;
    log_list_add(1, log_item_shape(1, 1), &v);
    EXPECT_EQ(parcels_per_segment, 11u);
    EXPECT_EQ(log_start_block_bytes, 3u);
    EXPECT_EQ(log_item_flag(1), 0);
    EXPECT_GE(log_item_flags_size, 2u);
    // An archive number from 256 on travels in two bytes from its first
    // record on.
    log_alloc_item_numbers(300);
    log_list_add(300, log_item_shape(300, 1), &v);
    log_write_initial_value(300, log_item_shape(300, 1), &v, nullptr);
    EXPECT_EQ(records(), (V{"start 300 2 w2"}));
    // A block of start records of more than a parcel makes segments of
    // 22 parcels.
    log_start_block_bytes = 8190;
    log_list_add(301, 5, &v);
    EXPECT_EQ(parcels_per_segment, 22u);
}

// The start block holds each piece's value as last logged, newest first,
// and leaves out pieces under nolog.
TEST_F(LogValues, StartBlockHoldsTheLoggedValues)
{
    uint8_t a = 2, b = 3;
    log_list_add(1, 1, &a);
    log_write_initial_value(1, 1, &a, nullptr);
    log_list_add(2, 1, &b);
    log_write_initial_value(2, 1, &b, nullptr);
    log_list_add(3, 1, &b);
    log_item_set_flag(3, 1);
    a = 4;   // changed in memory, its record not yet written
    log_write_start_block(log_file);
    EXPECT_EQ(records(), (V{"start 1 2", "start 2 3", "start 2 3", "start 1 2"}));
}

// A logged variable: a record of two fields, of which only the one that
// changed writes a record; nothing after an unchanged run.
TEST_F(LogValues, VariableWatch)
{
    type_desc *rec = types.record({{"f", types.integer()}, {"g", types.std_logic()}});
    struct {
        int32_t f;
        uint8_t g;
        uint8_t pad[3];
    } value = {5, 3, {}};
    process_rec process = {};
    log_variable(&process, "rv", rec, &value);
    EXPECT_EQ(log_variable_archive_number(&process, rec, &value), 1u);
    EXPECT_EQ(log_archive_counter, 2u);
    log_check_variables();
    logfix::set_time(10, 0);
    value.g = 2;
    log_check_variables();
    log_check_variables();
    EXPECT_EQ(records(), (V{"start 1 5", "start 2 3", "+10", "change 2 2"}));
    // Logging it again resumes nothing that runs.
    log_variable(&process, "rv", rec, &value);
    EXPECT_EQ(log_archive_counter, 2u);
}

}  // namespace
