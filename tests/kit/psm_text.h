// The design-unit test kit: a readable text form of intermediate code, its
// assembler into ".psm" code files and the dumper back into text.
//
// Test-side tool only: it makes the units the kernel's tests load, and the
// bad files its error paths need. docs/design-units.md describes the text
// form and the conventions it writes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/load/codefile/icode.h"

struct psm_unit {
    int         kind = 0;                 // unit kind letter, 0 when not given
    std::string library;                  // library directory (.library)
    std::string primary, secondary;
    std::vector<std::string> attrs;       // "<letter><text>" lines of the unit
    std::vector<std::string> primary_attrs; // lines of its primary (secondaries only)
    std::string primary_vhd;              // a module's _primary.vhd text (.primary)

    // Header fields; when not given, the assembler computes them.
    bool     has_format = false, has_second = false, has_const = false, has_lines = false;
    uint32_t format_word = 0, second_word = 0, const_size = 0, line_items = 0;
    bool     big_endian = false;

    std::vector<icode_record> records;
    std::vector<uint8_t>      tail;       // bytes after the last record (.tail)
};

// Switches that make bad files on purpose; -1 leaves a field alone.
struct psm_bad_options {
    long tag = -1;          // format tag (good: 1076)
    long version = -1;      // format version (good: 15 or 17 by kind)
    long word_size = -1;    // word-size flags (good: 0)
    long product = -1;      // product code (good: 1)
    int  big_endian = 0;    // write the file big-endian
    long truncate = -1;     // keep only this many bytes of the file
    long const_size = -1;   // header constant-area size
    long line_items = -1;   // header line-item count
};

// Parses the text form. On error returns -1 with "line N: message" in err.
int psm_assemble(const std::string &text, psm_unit *unit, std::string *err);
// Applies the bad-file switches to the header fields of a unit.
void psm_apply_bad_options(psm_unit *unit, const psm_bad_options &opt);
// Constant-area bytes the unit's data records lay down, rounded up to 4.
uint32_t psm_default_const_size(const std::vector<icode_record> &records);
// Number of LINE instructions.
uint32_t psm_default_line_items(const std::vector<icode_record> &records);
// The format word a current compiler writes for the kind (VHDL when 0).
uint32_t psm_default_format(int kind);
// The bytes of the code file. truncate >= 0 cuts the file to that length.
std::vector<uint8_t> psm_encode(const psm_unit &unit, long truncate = -1);

// Prints a code file in the text form. kind (0 when unknown) decides the
// default format word; with a primary name a ".unit" line is printed.
// Returns -1 with a message in err when the file has no whole header.
int psm_dump(const uint8_t *bytes, size_t size, int kind, const std::string &primary,
             const std::string &secondary, std::string *out, std::string *err);

// One operand in the text form, and back. Parsing returns -1 on bad text.
std::string psm_operand_text(const icode_record &operand);
int psm_operand_parse(const std::string &text, icode_record *operand);

// Writes the unit's code file into its library directory (the unit's
// directory is made when missing) and its entry into the library's _info
// through the library-file writer. Returns -1 with a message in err.
int psm_write_library(const psm_unit &unit, const std::string &libdir,
                      const std::vector<uint8_t> &bytes, std::string *err);
