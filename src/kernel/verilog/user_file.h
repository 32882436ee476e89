// An open user file: one record per VHDL file object, and the same layout
// for a Verilog $fopen slot. Checkpoints save and restore the positions of
// both kinds through it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct type_desc;

// Flag bits of user_file_rec::flags.
enum user_file_flag : uint8_t {
    UF_STD_INPUT = 1,       // the STD_INPUT channel
    UF_STD_OUTPUT = 2,      // the STD_OUTPUT channel
    UF_OWN_STD_STREAM = 4,  // the process's own standard stream ("-")
    UF_IN_USE = 8,          // record in use
    UF_ABSENT_EMPTY = 16,   // absent file read as empty
    UF_CKPT_MARK = 32,      // mark used by the checkpoint writer
};

// Mode indexes: text files 0 read, 1 write, 2 append; other files 3, 4, 5.
enum user_file_mode : uint16_t {
    UF_MODE_READ = 0,
    UF_MODE_WRITE = 1,
    UF_MODE_APPEND = 2,
    UF_MODE_READ_BINARY = 3,
    UF_MODE_WRITE_BINARY = 4,
    UF_MODE_APPEND_BINARY = 5,
};

struct user_file_rec {
    FILE            *stream;        // null while closed or for the std channels
    const type_desc *element_type;  // element of the file type
    char            *name;          // after mapping and expansion; null when closed
    uint16_t         mode_index;    // user_file_mode
    uint8_t          flags;         // user_file_flag bits
    uint32_t         saved_position;// stream position when the cache closed it
    user_file_rec   *next;          // user_file_list, most recently used first
    user_file_rec   *previous;
    user_file_rec   *ring;          // next record sharing the stream (self when alone)
};
static_assert(sizeof(void *) == 4, "the record layout is that of the 32-bit build");
static_assert(offsetof(user_file_rec, stream) == 0);
static_assert(offsetof(user_file_rec, element_type) == 4);
static_assert(offsetof(user_file_rec, name) == 8);
static_assert(offsetof(user_file_rec, mode_index) == 12);
static_assert(offsetof(user_file_rec, flags) == 14);
static_assert(offsetof(user_file_rec, saved_position) == 16);
static_assert(offsetof(user_file_rec, next) == 20);
static_assert(offsetof(user_file_rec, previous) == 24);
static_assert(offsetof(user_file_rec, ring) == 28);
static_assert(sizeof(user_file_rec) == 32);
