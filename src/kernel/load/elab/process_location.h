// Where processes stand in the hierarchy and in the sources: the list of
// named processes of each region, and the list of process source lines of
// each design unit that the single-step report and the source browser
// read.
#pragma once
#include <cstdint>

struct du_rec;
struct hier_rec;
struct process_rec;

// One process's declaration line in its unit's sources.
struct process_location {
    uint32_t file;              // the unit's source file number
    uint32_t line;
    process_rec *process;
    process_location *next;
};

// One entry of a region's list of named processes.
struct region_process_node {
    process_rec *process;
    region_process_node *next;
};

// Pushes the process onto the region's list of named processes / takes it
// off its region's list (the node is kept for reuse).
void region_link_process(process_rec *process, void *region);
void region_unlink_process(process_rec *process);

// The design unit whose list holds the locations of the region's
// processes: for an instance of a Verilog primitive the unit its
// descriptor keeps, else the region's own unit.
du_rec *process_location_unit(hier_rec *region);
// Records the process's source line and file number at the head of its
// unit's list; null when its region has no unit.
process_location *region_add_process(process_rec *process, uint32_t line, uint32_t file);
process_location *region_find_process(process_rec *process);

// The source file and line of the process into the source-location
// result (srcmap_last); returns its design unit, or null when the process
// has no recorded location.
du_rec *step_locate_process(process_rec *process);

// Restart: the free list of region nodes (their pool is discarded).
void process_location_reset(void);
