// The SDF parser: builds the records of sdf_records.h for one file.
#pragma once

// Parses the current request's file (sdf_state.current) from the scanner,
// which must have been started on it. 0 on success, 1 after a syntax error,
// which is reported once and ends the parse.
int sdf_parse();
