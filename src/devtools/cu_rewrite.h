// Writing the settings back into "brenmar.ini" or "design.cfg", replacing
// files with a backup copy, the WDIR list and the renaming of obsolete
// library macro names.
#pragma once

#include <stdio.h>

int   cu_update_cfg_file(const char *path, int which);
void  cu_update_cfg_sections(FILE *in, FILE *out);
void  cu_update_ini_sections(FILE *in, FILE *out);

// The section rewriters: each writes into `out` the line text of one known
// key ("Key=value" with the key as the file spells it) from the settings
// record and answers 1, or answers 0 for a key it does not rewrite.
typedef int (*cu_section_rewriter)(const char *key, char *out, int size);
int cu_copy_section(const char *key, char *out, int size);
int cu_update_ini_misc_section(const char *key, char *out, int size);
int cu_update_library_section(const char *key, char *out, int size);
int cu_update_dirloc_section(const char *key, char *out, int size);
int cu_update_build_section(const char *key, char *out, int size);
int cu_update_cfg_misc_section(const char *key, char *out, int size);
int cu_update_bitstream_section(const char *key, char *out, int size);
int cu_update_timing_section(const char *key, char *out, int size);

char *cu_temp_file_name(const char *directory);
void  cu_backup_name(const char *path, char *out, int size);
int   cu_copy_file(const char *from, const char *to);
int   cu_move_file(const char *from, const char *to);
int   cu_move_dbs(const char *current, const char *new_file, const char *backup);
int   cu_add_to_wdir();
int   cu_update_macro_name(const char *name, char *out, int size);

struct cu_macro_pair {
    const char *old_name;
    const char *new_name;
};
inline constexpr cu_macro_pair cu_macro_renames[] = {
    {"BCMSOC", "BCOCEN"},     {"BCMSOCF", "BCOCFEN"},   {"BCMSP", "BCPEN"},
    {"BCMSPF", "BCPFEN"},     {"BTTLOC", "BTOCEN"},     {"BTTLOCF", "BTOCFEN"},
    {"BTTLP", "BTPEN"},       {"BTTLPF", "BTPFEN"},     {"OR", "ORT"},
    {"OR2L", "ORL"},          {"MUX21", "MUX"},         {"MUX31", "MUX3"},
    {"MUX41", "MUX4"},        {"MUX81", "MUX8"},        {"XOFDAN3", "FDXOAN3"},
    {"FIFO4X2", "R4X2"},      {"FIFO4X4", "R4X4"},      {"PBCMSOC", "PBCOCEN"},
    {"PBCMSOCF", "PBCOCFEN"}, {"PBCMSP", "PBCPEN"},     {"PBCMSPF", "PBCPFEN"},
    {"PBTTLOC", "PBTOCEN"},   {"PBTTLOCF", "PBTOCFEN"}, {"PBTTLP", "PBTPEN"},
    {"PBTTLPF", "PBTPFEN"},   {"POR2L", "PORL"},        {"PMUX21", "PMUX"},
};
static_assert(sizeof cu_macro_renames / sizeof cu_macro_renames[0] == 27);
