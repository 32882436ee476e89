// Records that the VHDL trigger and output-event actions read: the
// trigger records of the specialised processes and the heads of those
// processes' argument records, as far as the actions touch them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "kernel/core/time_wheel.h"

// qvktVHDL_GEN1164_N_TRIGS and qvktVHDL_1164NoQueue: the process and the
// input index. The fixed-input and fast variants hold only the process.
struct gen1164_trigger {
    trigger_rec head;           // data: the process
    uint32_t index;
};
static_assert(sizeof(gen1164_trigger) == 16);

// qvkt1164Priority and qvkt1164PriorityEdge.
struct priority_trigger {
    trigger_rec head;           // data: the process
    uint8_t match;
    uint8_t bit;
    uint8_t pad[2];
};
static_assert(sizeof(priority_trigger) == 16);

// qvktCharIfSig: the partner is the trigger on the other signal of the
// comparison.
struct char_if_sig_trigger {
    trigger_rec head;           // data: the process
    char_if_sig_trigger *partner;
    uint8_t latest;
    uint8_t pad[3];
};
static_assert(sizeof(char_if_sig_trigger) == 20);

// qvktCharIfConst.
struct char_if_const_trigger {
    trigger_rec head;           // data: the process
    uint32_t unused;
    uint8_t constant;
    uint8_t pad[3];
};
static_assert(sizeof(char_if_const_trigger) == 20);

// The head of a std_logic lookup process's argument record.
struct lookup_1164_head {
    tvrTime64T delay;
    void *driver;
    QvEvent output_event;       // embedded; its static-scheduled byte is the pending flag
    void *table;
    uint8_t *inputs;            // one byte per input (general form), or null
};
static_assert(offsetof(lookup_1164_head, output_event) == 12);
static_assert(offsetof(lookup_1164_head, inputs) == 36);

// The head of a one-byte conditional process's argument record.
struct char_if_head {
    tvrTime64T then_delay;
    tvrTime64T else_delay;
    void *driver;
    QvEvent *pending_event;
    uint8_t pending_value;
};
static_assert(offsetof(char_if_head, pending_event) == 20);
static_assert(offsetof(char_if_head, pending_value) == 24);

// The std_logic class of a value code: 0 'U'; 1 'X' 'Z' 'W' '-'; 2 '0' 'L';
// 3 '1' 'H'.
inline uint32_t std_logic_class(uint8_t code)
{
    return (0x1E5E4u >> (2 * (code > 8 ? 8 : code))) & 3;
}
