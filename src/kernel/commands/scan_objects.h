// The shell's object scans over the match list: ScanObjStart, ScanObjs,
// ScanObjByIdx and EstimateScanObjWidth, and the width estimate of a
// value text by its type.
#pragma once
#include <cstdint>
#include <tcl.h>

struct hier_rec;
struct type_desc;

// The waveform log's archive numbers of what a scan shows. Default (until
// the log records them): every object is not logged (-1).
struct scan_archive_hooks_t {
    uint32_t (*signal_archive)(const void *signal);
    uint32_t (*object_archive)(const void *node);
    uint32_t (*variable_archive)(const void *process, const type_desc *type, const void *value);
    uint32_t (*net_bit_archive)(const void *node, int bit);
};
extern scan_archive_hooks_t scan_archive_hooks;
void scan_archive_hooks_reset(void);

// The estimated width of a value text of the type in the radix.
int td_text_width(const type_desc *type, int radix);
// The archive numbers of the scalar elements from a base number, as list
// elements.
void element_archive_numbers(Tcl_DString *ds, uint32_t base, const type_desc *type, const hier_rec *node,
                             const void *value);

int ScanObjStart_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int ScanObjs_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int ScanObjByIdx_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int EstimateScanObjWidth_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
