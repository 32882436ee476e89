// SDF annotation of Verilog cells through the access routines: module path
// delays, path pulse limits, timing-check limits, primitive delays and
// module input port delays; the $sdf_annotate system task.
#pragma once

struct slist_cell;
struct sdf_option_rec;
struct sdf_cell_rec;

// Applies every command-line request to the Verilog cells.
void sdf_apply_verilog(slist_cell *requests);
// Starts one file at the scope (an acc handle).
void sdf_apply_file_verilog(void *scope, sdf_option_rec *request);
// Applies one cell of the current file.
void sdf_apply_cell(sdf_cell_rec *cell);
// Skips a VITAL-mapped cell, else finds its instance, checks its CELLTYPE
// and counts it: the instance handle, or null when the cell is skipped.
void *sdf_match_celltype(sdf_cell_rec *cell);
// Ends the current file: the missing-instance summary, the verbose summary.
void sdf_verilog_summary();

// The system task's routine (check and run).
int sdf_annotate_task(int data, int reason, int argument);

// True when the construct's COND list fits the module path's condition.
bool sdf_cond_matches_path(const slist_cell *condition, void *path);
// True when the condition list fits the timing-check terminal's condition.
bool sdf_cond_matches_check(const slist_cell *condition, void *terminal);

// Counts of the current file (the summary's counters).
struct sdf_verilog_counts {
    unsigned lookups, missing;
    unsigned cells, paths, checks, mipds, mitds, pulses, primitives;
};
extern sdf_verilog_counts sdf_verilog_count;
// The scale factor of the next file (1.0 for command-line files) and
// whether an annotation error (not a read or syntax failure) occurred.
extern double sdf_verilog_scale;
extern bool sdf_verilog_annotation_error;

// Binds the Verilog routines into the annotator's hooks and the task.
void sdf_verilog_bind();
