// The annotation steps that the front end drives but other components
// carry out: mapping the files to VITAL generics, applying them to Verilog
// cells, and the reports at the end. The program that links those
// components sets the entries; each default ends the program with a fatal
// report that names the missing routine.
#pragma once

struct slist_cell;
struct sdf_option_rec;
struct sdf_cell_rec;

struct sdf_annotation_hooks {
    // Maps the request list to VITAL generics; 1 on success.
    int (*sdf_annotate_vital)(slist_cell *requests);
    // Applies each command-line request to the Verilog cells.
    void (*sdf_apply_verilog)(slist_cell *requests);
    // Reports the VITAL total and the generics no construct matched.
    void (*sdf_vital_total)();
    // Starts the Verilog annotation of one streamed file at the given scope.
    void (*sdf_apply_file_verilog)(void *scope, sdf_option_rec *request);
    // Applies one streamed cell.
    void (*sdf_apply_cell)(sdf_cell_rec *cell);
    // Ends one streamed file with its summary.
    void (*sdf_verilog_summary)();
};

extern sdf_annotation_hooks sdf_hooks;

// Puts every entry back to its default.
void sdf_hooks_reset();
