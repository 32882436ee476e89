// Value changes into the waveform log's event stream, the start records
// of pieces and segments, nolog records, the watch over logged variables,
// the reset at restart, and the log queries of the shell and the object
// commands.
#pragma once
#include <tcl.h>

#include <cstdint>

struct LogFile;
struct process_rec;
struct type_desc;

// Bytes of a change or start record of the shape; 0 outside 0..11.
int log_record_size(int shape);

// A change of the piece (nothing under nolog): pending time records, then
// one record, or one per 32-bit chunk of a register kind or per byte of a
// memory element.
void log_value_change(uint32_t number, int32_t shape, const void *value, const type_desc *type);
// The start record(s) of a piece, one per chunk or byte.
void log_write_initial_value(uint32_t number, int shape, const void *value, const type_desc *type);
// The block of start records that opens a segment: every item not under
// nolog, newest first, with no time record.
void log_write_start_block(LogFile *log);
void log_write_nolog_record(uint32_t number);
// After processes ran: a change record for every element of a logged
// variable that differs from its copy.
void log_check_variables(void);
// The restart clean-up: closes an open log and forgets everything logged.
void log_reset(void);

int32_t log_value_archive_number(const type_desc *type, void *object);
uint32_t log_variable_archive_number(const process_rec *process, const type_desc *type, const void *value);

// Tcl commands.
int GetItemArchiveNumber_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetLogFileName_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetSimFileCheckpoints_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_dumplog_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
