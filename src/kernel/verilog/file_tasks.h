// Multichannel files: the $fopen slot table, $fopen, $fclose, the file
// display tasks and vl_mcd_puts. Bit 0 of a descriptor is the transcript,
// bit i (1 .. 31) the slot i.
#pragma once
#include <cstdint>
#include "kernel/vhdl/user_file.h"

constexpr int FOPEN_SLOTS = 31;
// Longest name $fopen takes.
constexpr int FOPEN_NAME_MAX = 19999;

// Slot i at index i; index 0 stands for the transcript and stays null.
extern user_file_rec *fopen_slot_table[FOPEN_SLOTS + 1];

// Writes text to every channel of the descriptor; a failing file reports
// "Error writing Verilog user file, <name>" and the others are still
// written.
void vl_mcd_puts(uint32_t mcd, const char *text);
// Flushes every slot (the run-end callback).
void fopen_flush_all(void *first, void *second);
// Closes every slot (restart).
void fopen_close_all();

int systf_fopen(int data, int reason, int argument);
int systf_fclose(int data, int reason, int argument);
int systf_fdisplay(int data, int reason, int argument);
int systf_fwrite(int data, int reason, int argument);
int systf_fstrobe(int data, int reason, int argument);
int systf_fmonitor(int data, int reason, int argument);
