// Test kit: the VITAL built-ins' argument forms as words (low word first),
// for units in the kit's text form and for in-process fixtures: table
// symbol text, times and delay arrays, array and string descriptors, path
// records, and the caller-held glitch and timing data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Table text: rows separated by ';' or blanks, one letter per symbol
// ("/\PNrfpnRF^vEAD*X01-BZS"). With older, the older order's 16 positions
// (those letters it has: / \ P N r f X 0 1 - B Z p n). Returns false with
// a message on an unknown letter or rows of different widths; the row
// width is set.
bool kit_vital_symbols(const char *text, bool older, std::vector<uint8_t> *bytes, int *width,
                       std::string *error);

// Each time as its two words.
std::vector<uint32_t> kit_vital_times(const std::vector<int64_t> &ticks);

// An array descriptor (12 words): left, right, direction (1 to, -1 downto),
// element size, and the element descriptor's address word.
std::vector<uint32_t> kit_vital_array_desc(int32_t left, int32_t right, int32_t direction, int32_t element_size,
                                           uint32_t element);

// A path record: kind 0 VitalPathType (6 words), 1 VitalPathType01 (8), 2
// VitalPathType01Z (16).
std::vector<uint32_t> kit_vital_path(int kind, int64_t input_change_time, bool condition,
                                     const std::vector<int64_t> &delays);

// Fresh caller-held records, all zero: VitalGlitchDataType (5 words), the
// VITAL-95 TimingData (11), PeriodData (5).
std::vector<uint32_t> kit_vital_glitch_data(void);
std::vector<uint32_t> kit_vital_timing_data(void);
std::vector<uint32_t> kit_vital_period_data(void);
