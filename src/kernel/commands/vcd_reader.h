// The VCD reader: a value change dump file replayed as stimulus on the
// ports of the top-level VHDL entity (-vcdread). Each matched port element
// gets a driver owned by the "<vcd read>" process, and the file's value
// changes are applied to those drivers at their times.
#pragma once
#include <cstdint>

// Opens the file, reads its header, matches its port variables to the top
// entity's ports and applies the values up to the first later time; the
// reading process then takes over. 0 when the replay started or the file
// ended cleanly, 1 on any error (reported to the transcript).
int vcd_read_open(const char *path);
// The body of the reading process: one time step of values.
void vcd_read_process(void *unused);
// Closes the reader's file (restart, restore, quit, and the writer's own
// close); its process stops at its next wake-up.
void vcd_read_close(void);

// The value the reader's driver supplies so that, with the design's own
// output (row) the port shows the recorded value (column); positions of
// U X 0 1 Z W L H -.
uint8_t vcd_read_inout_value(uint8_t output, uint8_t recorded);

// Whether the process is the replay's driver owner.
struct process_rec;
int vcd_read_owns(const process_rec *process);

// Binds elab_hooks.vcd_read_open.
void vcd_reader_bind(void);
