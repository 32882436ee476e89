// The device tools' one settings record, filled from the user's
// initialisation file "brenmar.ini" and the project's "design.cfg", and the
// loaders that find and read them.
#pragma once

#include <stdio.h>

struct cu_settings_rec {
    // Paths and names; directories end in the separator.
    char *design_name;
    char *tech_dir;
    char *nontech_dir;
    char *program_dir;
    char *lib_dir;
    char *lib_file;
    char *etc_dir;
    char *ini_path;
    char *cfg_path;

    // brenmar.ini [Miscellaneous]
    int   message_level;
    int   log_file_length;
    char *default_package;
    int   platform;

    // design.cfg [Library]
    char *user_lib1_dir;
    char *user_lib1_name;
    char *user_lib2_dir;
    char *user_lib2_name;
    char *speed_bin;
    int   speed_range;

    // [BuildDataBase]
    int   design_type;
    int   tie_open_clocks_to;
    int   tie_open_resets_to;
    char *view_logic_level;

    // [Miscellaneous]
    int   debug_mode;
    int   nsc_rules;
    char *vhost;
    char *shost;
    char *user_verilog_list_file;

    // [BitStreamConfiguration]
    int   mode;
    int   eprom_size;
    int   reset_dma;
    int   load_dma;
    int   multiplex;
    int   data_check;
    int   protection;
    int   clock_during_configuration;
    int   diagnostic_clock;
    int   low_power_mode;
    int   hex_format;
    int   scramble;
    char *dma_address;
    char *cascade_file;

    // [TimingAnalysis]
    double clock_frequency;
    double duty_cycle;
};
extern cu_settings_rec cu_settings;

const char *cu_platform_name(int code);
const char *cu_design_type_name(int code);
// The level of a MessageLevel name, -1 for an unknown one.
int cu_message_level_value(const char *name);

void  cu_set_ini_defaults();
void  cu_set_cfg_defaults();
void  cu_set_install_dirs(char **argv);
void  cu_set_project_dir(const char *directory);
char *cu_get_option_value(int argc, char **argv, char letter);
int   cu_check_for_next_arg(int index, int argc, char letter);
int   cu_find_ini_file(const char *name, char *out, int size);
void  cu_load_ini_file(int argc, char **argv, const char *design_name);
void  cu_load_cfg_file(int argc, char **argv);
int   cu_process_ini_file(FILE *stream, const char *design_name);
int   cu_process_cfg_file(FILE *stream);

// Section readers: each leaves the token that ended its section in `token`
// and `kind`.
int cu_process_project_def_section(FILE *stream, char *token, int *kind, const char *design_name);
int cu_process_project_words(FILE *stream, char *token, int *kind, const char *design_name);
int cu_process_ini_misc_section(FILE *stream, char *token, int *kind);
int cu_process_library_section(FILE *stream, char *token, int *kind);
int cu_process_dirloc_section(FILE *stream, char *token, int *kind);
int cu_process_cfg_build_section(FILE *stream, char *token, int *kind);
int cu_process_cfg_misc_section(FILE *stream, char *token, int *kind);
int cu_process_bitstream_section(FILE *stream, char *token, int *kind);
int cu_process_timing_section(FILE *stream, char *token, int *kind);
