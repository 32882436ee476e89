/*
 * Fills the global cu_settings record from built-in defaults, the program's own location,
 * "brenmar.ini" and "design.cfg". Each file is read as a stream of tokens: a driver loop looks for
 * section names and hands the stream to a section reader, which returns with the token that
 * stopped it so that the driver can go on from there. Most sections are described by key tables
 * and share read_section and apply_value, while project lists have their own readers. Defaults
 * must be set before a file is read, since many keys change a field in one direction only. The ini
 * file comes before the cfg file, because the project directory chosen there is where "design.cfg"
 * is looked for.
 */
#include "devtools/cu_settings.h"

#include "devtools/allocpkg.h"
#include "devtools/cu_files.h"
#include "devtools/cu_report.h"
#include "devtools/msg_codes.h"
#include "devtools/strngpkg.h"

#include <stdlib.h>
#include <string.h>

// The empty initializer leaves the string fields null, so the first set_string on a field has no
// old string to release. Platform 10 is "NONE" in platform_names; cu_set_ini_defaults later
// changes it to 9, "VIEWLOGIC".
cu_settings_rec cu_settings = [] {
    cu_settings_rec s{};
    s.message_level = NOTE;
    s.log_file_length = -1;
    s.platform = 10;
    return s;
}();

namespace {

// The position of a name is the platform code kept in the settings, so "ORCAD" is 6. Reordering
// the names changes the meaning of stored codes, and the count 12 is repeated in apply_value and
// cu_platform_name.
constexpr const char *platform_names[] = {
    "ALDEC",  "TOLVERA", "MERIDAN",  "ORNESTAL",  "INNOVA", "GARVEL",
    "ORCAD",  "SYNARIO", "SYNOPSYS", "VIEWLOGIC", "NONE",   "INTERGRAPH",
};

struct named_value {
    const char *name;
    int         value;
};

// Several names share a value: "NOPERCENTWARNING" gives 4 just as "WARNING" does, so the stored
// level no longer tells which spelling was used. The null name ends the table for lookup.
constexpr named_value message_level_names[] = {
    {"NOTE", 3},      {"WARNING", 4},          {"ERROR", 5},          {"NOPERCENT", 3},
    {"NOPERCENTWARNING", 4}, {"NOPERCENTERROR", 5}, {"NOPERCENTFATAL", 6}, {nullptr, 0},
};
constexpr named_value speed_range_names[] = {
    {"Max", 0}, {"Maximum", 0}, {"Typ", 1}, {"Typical", 1}, {"Min", 2}, {"Minimum", 2}, {nullptr, 0},
};
constexpr named_value design_type_names[] = {{"Design", 0}, {"Component", 1}, {nullptr, 0}};
constexpr named_value clock_tie_names[] = {{"GLOBAL", 1}, {"OPEN", 0}, {nullptr, 0}};
constexpr named_value reset_tie_names[] = {{"GLOBAL", 1}, {"ONE", 3}, {"OPEN", 0}, {nullptr, 0}};

constexpr const char INI_FILE[] = "user initialization";
constexpr const char CFG_FILE[] = "design configuration";

// Replaces an owned string field with a copy of value, or with null. The old string is freed
// before the copy is made, so value must not point into the field being replaced.
void set_string(char **field, const char *value)
{
    ap_free(*field);
    *field = value ? string_copy(value) : nullptr;
}

// Answers -1 for a name not in the table, which is why table values must not be negative: callers
// take any negative result as unknown.
int lookup(const named_value *table, const char *name)
{
    for (const named_value *v = table; v->name; v++)
        if (cu_stricmp(v->name, name) == 0)
            return v->value;
    return -1;
}

// Only reports; the callers skip the store in this case, so the field keeps its earlier or default
// value.
void unexpected_value(const char *routine, const char *file, const char *value, const char *key)
{
    char text[CU_MESSAGE_SIZE];
    cu_sprintf(text, sizeof text, MSG_g298, value, key);
    cu_report_file_syntax(WARNING, routine, text, 0, file);
}

// A directory value: its absolute form, or the value with a separator
// added when it cannot be entered.
void set_dir(char **field, const char *value)
{
    char full[CU_PATH_SIZE];
    if (!cu_full_dir_path(value, full, sizeof full)) {
        cu_sprintf(full, sizeof full, "%s", value);
        cu_add_separator(full, sizeof full);
    }
    // The path is built in a local buffer first, so the old field is not released until the new
    // text is complete.
    set_string(field, full);
}

// Only the first character is tested, so any word starting with '[' ends the current section,
// whether or not a driver knows that section name.
bool is_section(int kind, const char *token) { return kind == CU_TOKEN_WORD && token[0] == '['; }

// Skips the rest of a line whose key is not known; answers the kind that
// ended it (end of line or of file).
int skip_line(FILE *stream, char *token, int kind)
{
    while (kind != CU_TOKEN_EOL && kind != CU_TOKEN_EOF)
        kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
    return kind;
}

// The kind decides both how the value word is read and what type apply_value casts the field
// pointer to: int for levels, platform, names, digits and flags, double for K_DOUBLE, and char *
// for strings and directories. A table row whose kind does not fit its field would overwrite
// memory of the wrong type.
enum key_kind {
    K_MESSAGE_LEVEL,
    K_LOG_LENGTH,
    K_STRING,
    K_PLATFORM,
    K_LIBRARY1,
    K_LIBRARY2,
    K_SPEED_BIN,
    K_NAMED,
    K_DIR,
    K_LIB_DIR,
    K_VIEWLOGIC,
    K_FLAG_YES,
    K_FLAG_NO,
    K_DIGITS,
    K_DOUBLE,
};

// One row of a section table. Rows are searched in order up to the one with a null key, so each
// table must end with such a row. K_NAMED rows need a names table, and the two library kinds leave
// field null because set_library picks the fields itself.
struct key_spec {
    const char        *key;
    key_kind           kind;
    void              *field;
    const named_value *names;
    const char        *new_key;  // for the old spellings of a key
};

#define S cu_settings
const key_spec ini_misc_keys[] = {
    {"MessageLevel", K_MESSAGE_LEVEL, &S.message_level, nullptr, nullptr},
    {"LogFileLength", K_LOG_LENGTH, &S.log_file_length, nullptr, nullptr},
    {"DefaultPackage", K_STRING, &S.default_package, nullptr, nullptr},
    {"Platform", K_PLATFORM, &S.platform, nullptr, nullptr},
    {nullptr, K_STRING, nullptr, nullptr, nullptr},
};
// The old spellings "DesignLibrary" and "UserLibrary" store into the same fields as the new keys.
// They differ only in new_key, which makes read_section warn before the value is applied.
const key_spec library_keys[] = {
    {"UserLibrary1", K_LIBRARY1, nullptr, nullptr, nullptr},
    {"UserLibrary2", K_LIBRARY2, nullptr, nullptr, nullptr},
    {"DesignLibrary", K_LIBRARY1, nullptr, nullptr, "UserLibrary1"},
    {"UserLibrary", K_LIBRARY2, nullptr, nullptr, "UserLibrary2"},
    {"SpeedBin", K_SPEED_BIN, &S.speed_bin, nullptr, nullptr},
    {"SpeedRange", K_NAMED, &S.speed_range, speed_range_names, nullptr},
    {nullptr, K_STRING, nullptr, nullptr, nullptr},
};
// Both library file keys write lib_dir, so when a file holds the two, the later line wins.
const key_spec dirloc_keys[] = {
    {"TechnologyFiles", K_DIR, &S.tech_dir, nullptr, nullptr},
    {"NonTechnologyFiles", K_DIR, &S.nontech_dir, nullptr, nullptr},
    {"BrenmarLibraryFiles", K_LIB_DIR, &S.lib_dir, nullptr, nullptr},
    {"OrvikLibraryFiles", K_LIB_DIR, &S.lib_dir, nullptr, nullptr},
    {nullptr, K_STRING, nullptr, nullptr, nullptr},
};
const key_spec build_keys[] = {
    {"DesignType", K_NAMED, &S.design_type, design_type_names, nullptr},
    {"TieOpenClocksTo", K_NAMED, &S.tie_open_clocks_to, clock_tie_names, nullptr},
    {"TieOpenResetsTo", K_NAMED, &S.tie_open_resets_to, reset_tie_names, nullptr},
    {"ViewLogicLevel", K_VIEWLOGIC, &S.view_logic_level, nullptr, nullptr},
    {nullptr, K_STRING, nullptr, nullptr, nullptr},
};
const key_spec cfg_misc_keys[] = {
    {"DebugMode", K_FLAG_YES, &S.debug_mode, nullptr, nullptr},
    {"NSCRules", K_FLAG_YES, &S.nsc_rules, nullptr, nullptr},
    {"Vhost", K_STRING, &S.vhost, nullptr, nullptr},
    {"Shost", K_STRING, &S.shost, nullptr, nullptr},
    {"UserVerilogListFile", K_STRING, &S.user_verilog_list_file, nullptr, nullptr},
    {nullptr, K_STRING, nullptr, nullptr, nullptr},
};
// ResetDMA is the one flag that starts at 1 and is switched off by "No"; the other flags start at
// 0 and are switched on by "Yes".
const key_spec bitstream_keys[] = {
    {"Mode", K_DIGITS, &S.mode, nullptr, nullptr},
    {"EpromSize", K_DIGITS, &S.eprom_size, nullptr, nullptr},
    {"ResetDMA", K_FLAG_NO, &S.reset_dma, nullptr, nullptr},
    {"LoadDMA", K_FLAG_YES, &S.load_dma, nullptr, nullptr},
    {"Multiplex", K_FLAG_YES, &S.multiplex, nullptr, nullptr},
    {"DataCheck", K_FLAG_YES, &S.data_check, nullptr, nullptr},
    {"Protection", K_FLAG_YES, &S.protection, nullptr, nullptr},
    {"ClockDuringConfiguration", K_FLAG_YES, &S.clock_during_configuration, nullptr, nullptr},
    {"DiagnosticClock", K_FLAG_YES, &S.diagnostic_clock, nullptr, nullptr},
    {"LowPowerMode", K_FLAG_YES, &S.low_power_mode, nullptr, nullptr},
    {"HexFormat", K_FLAG_YES, &S.hex_format, nullptr, nullptr},
    {"Scramble", K_FLAG_YES, &S.scramble, nullptr, nullptr},
    {"DMAAddress", K_STRING, &S.dma_address, nullptr, nullptr},
    {"CascadeFile", K_STRING, &S.cascade_file, nullptr, nullptr},
    {nullptr, K_STRING, nullptr, nullptr, nullptr},
};
const key_spec timing_keys[] = {
    {"ClockFrequency", K_DOUBLE, &S.clock_frequency, nullptr, nullptr},
    {"DutyCycle", K_DOUBLE, &S.duty_cycle, nullptr, nullptr},
    {nullptr, K_STRING, nullptr, nullptr, nullptr},
};
#undef S

// Any value of which other than 1 selects the second library. Both old strings are freed before
// cu_make_lib_name receives the addresses of the fields, so value must not point into either of
// them.
void set_library(int which, const char *value)
{
    char **dir = which == 1 ? &cu_settings.user_lib1_dir : &cu_settings.user_lib2_dir;
    char **name = which == 1 ? &cu_settings.user_lib1_name : &cu_settings.user_lib2_name;
    ap_free(*dir);
    ap_free(*name);
    cu_make_lib_name(value, dir, name);
}

// Applies the value word of one known key.
void apply_value(const key_spec &k, const char *value, const char *routine, const char *file)
{
    int v = 0;
    switch (k.kind) {
    case K_MESSAGE_LEVEL:
        v = lookup(message_level_names, value);
        if (v < 0)
            unexpected_value(routine, file, value, k.key);
        else
            *(int *)k.field = v;
        break;
    case K_PLATFORM:
        v = -1;
        // The loop index is itself the platform code; -1 survives when no name matches and leads
        // to the warning.
        for (int i = 0; i < 12; i++)
            if (cu_stricmp(platform_names[i], value) == 0)
                v = i;
        if (v < 0)
            unexpected_value(routine, file, value, k.key);
        else
            *(int *)k.field = v;
        break;
    case K_NAMED:
        v = lookup(k.names, value);
        if (v < 0)
            unexpected_value(routine, file, value, k.key);
        else
            *(int *)k.field = v;
        break;
    case K_LOG_LENGTH:
    case K_DIGITS:
        // The number is stored only when is_number accepts the word; otherwise the field is left
        // as it was.
        if (is_number(value, &v, k.key))
            *(int *)k.field = v;
        break;
    case K_STRING:
        set_string((char **)k.field, value);
        break;
    case K_LIBRARY1:
    case K_LIBRARY2:
        set_library(k.kind == K_LIBRARY1 ? 1 : 2, value);
        break;
    case K_SPEED_BIN:
        // The short forms "-2" and "-4" are stored as "002" and "004", the same form as the
        // default "002". Any other text is kept unchanged.
        set_string((char **)k.field,
                   strcmp(value, "-2") == 0 ? "002" : strcmp(value, "-4") == 0 ? "004" : value);
        break;
    case K_DIR:
        set_dir((char **)k.field, value);
        break;
    case K_LIB_DIR: {
        set_dir((char **)k.field, value);
        char file_name[CU_PATH_SIZE];
        // lib_file is derived from lib_dir and must be rebuilt after it. The format puts nothing
        // between the two parts, so lib_dir has to end with a separator: "/x/lib/" gives
        // "/x/lib/layout.lib".
        cu_sprintf(file_name, sizeof file_name, "%slayout.lib", cu_settings.lib_dir);
        set_string(&cu_settings.lib_file, file_name);
        break;
    }
    // Only "Yes" has an effect. "No" or any other word leaves the field alone without a warning,
    // so the off state comes from the defaults, and a later "No" does not undo an earlier "Yes".
    case K_FLAG_YES:
        if (cu_stricmp(value, "Yes") == 0)
            *(int *)k.field = 1;
        break;
    // The mirror case: only "No" clears the field, which therefore depends on the default of 1
    // being set before the file is read.
    case K_FLAG_NO:
        if (cu_stricmp(value, "No") == 0)
            *(int *)k.field = 0;
        break;
    case K_DOUBLE: {
        // Starts from the current value because the result of is_floating_number is not tested: if
        // it leaves d untouched, the field keeps its old number.
        double d = *(double *)k.field;
        is_floating_number(value, &d, k.key);
        *(double *)k.field = d;
        break;
    }
    // Nothing to do here, as read_section collects the words of this key itself and does not pass
    // them on.
    case K_VIEWLOGIC:
        break;
    }
}

// The common reader of a section of key = value settings. Leaves the token
// that ended the section in token and kind; answers 1.
int read_section(FILE *stream, char *token, int *kind, const key_spec *keys, const char *routine,
                 const char *file)
{
    *kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
    for (;;) {
        // The header of the next section stays in token, so the driver can match it without
        // reading again. Reading one token more here would lose that section.
        if (*kind == CU_TOKEN_EOF || is_section(*kind, token))
            return 1;
        if (*kind != CU_TOKEN_WORD) {
            *kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
            continue;
        }
        const key_spec *k = keys;
        while (k->key && cu_stricmp(k->key, token) != 0)
            k++;
        // An unknown key is passed over silently together with the rest of its line, so the words
        // of its value are not mistaken for keys.
        if (!k->key) {
            *kind = skip_line(stream, token, *kind);
            continue;
        }
        // The warning does not stop the work: the value is still read and applied under the old
        // spelling.
        if (k->new_key) {
            char text[CU_MESSAGE_SIZE];
            cu_sprintf(text, sizeof text, MSG_g354, CFG_FILE, k->key, k->new_key);
            cu_report(WARNING, routine, text, 0);
        }
        char value[CU_TOKEN_SIZE];
        int vkind = cu_get_keyword_value(stream, k->key, value, sizeof value, file);
        // The key has no value, so its field is not changed. An end of line or a comment is
        // stepped over, while an end of file is kept in kind to stop the loop.
        if (vkind != CU_TOKEN_WORD) {
            *kind = vkind;
            if (vkind == CU_TOKEN_EOL || vkind == CU_TOKEN_COMMENT)
                *kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
            continue;
        }
        if (k->kind == K_VIEWLOGIC) {
            char joined[CU_MESSAGE_SIZE];
            cu_sprintf(joined, sizeof joined, "%s", value);
            int t;
            // Joins all words up to the end of the line, a comment or the end of the file, with
            // ";" between them: the three words "A B C" are stored as "A;B;C". The first word is
            // copied to joined beforehand because value is reused as the token buffer.
            while ((t = cu_next_token(stream, value, sizeof value)) == CU_TOKEN_WORD) {
                size_t n = strlen(joined);
                cu_sprintf(joined + n, sizeof joined - n, ";%s", value);
            }
            set_string((char **)k->field, joined);
            *kind = t;
            // After the end of file there is no further token to fetch; in the other cases the
            // loop needs the next one.
            if (t != CU_TOKEN_EOF)
                *kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
            continue;
        }
        apply_value(*k, value, routine, file);
        *kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
    }
}

// The design name a project value stands for: its last component.
void design_of(const char *value, char *out, int size)
{
    char dir[CU_PATH_SIZE];
    cu_sprintf(dir, sizeof dir, "%s", value);
    size_t n = strlen(dir);
    // One trailing separator is removed so that "/work/alu/" yields "alu" like "/work/alu". The
    // length test keeps a lone separator, the root directory, intact.
    if (n > 1 && dir[n - 1] == cu_separator)
        dir[n - 1] = 0;
    cu_file_part(dir, out, size);
}

// The choice among project directories shared by both project readers.
struct project_choice {
    char active[CU_TOKEN_SIZE];
    char match[CU_TOKEN_SIZE];
    // has_active and has_match tell whether the buffers above hold a directory. duplicate is set
    // from the second unmarked match on and matters only when no active entry matches.
    bool has_active, has_match, duplicate;
};

// Takes one project value; true when the section must end at once.
bool take_project(project_choice &pc, const char *value, const char *design_name)
{
    // A leading '*' marks the active project and is not part of the directory.
    bool active = value[0] == '*';
    const char *dir = active ? value + 1 : value;
    // Without a design name the first active entry decides, so it is applied at once and the rest
    // of the list is not examined.
    if (active && !design_name) {
        cu_set_project_dir(dir);
        pc.has_active = true;
        return true;
    }
    if (!design_name)
        return false;
    char name[CU_PATH_SIZE];
    design_of(dir, name, sizeof name);
    if (cu_stricmp(name, design_name) != 0)
        return false;
    if (active) {
        cu_sprintf(pc.active, sizeof pc.active, "%s", dir);
        pc.has_active = true;
    } else if (!pc.has_match) {
        cu_sprintf(pc.match, sizeof pc.match, "%s", dir);
        pc.has_match = true;
    } else {
        pc.duplicate = true;
    }
    return false;
}

// Settles what take_project has gathered. Without a design name, 0 means that no active entry was
// found. With one, the order of preference is the active match, a single unmarked match, then the
// design name itself as a directory; two unmarked matches are reported as FATAL instead of
// choosing one.
int finish_projects(project_choice &pc, const char *design_name, const char *routine)
{
    if (!design_name) {
        if (pc.has_active)
            return 1;
        cu_report(ERROR, routine, MSG_g024, 0);
        return 0;
    }
    if (pc.has_active) {
        cu_set_project_dir(pc.active);
    } else if (pc.duplicate) {
        cu_reportf(FATAL, routine, 0, MSG_g192, pc.match);
    } else if (pc.has_match) {
        cu_set_project_dir(pc.match);
    } else if (cu_check_dir(design_name, 0, 0)) {
        cu_set_project_dir(design_name);
    } else {
        cu_reportf(FATAL, routine, 0, MSG_g003, design_name);
    }
    return 1;
}

}  // namespace

const char *cu_platform_name(int code)
{
    // A code outside 0 to 11 gives "NONE", the same text as code 10.
    return code >= 0 && code < 12 ? platform_names[code] : "NONE";
}

const char *cu_design_type_name(int code)
{
    return code == 0 ? "Design" : code == 1 ? "Component" : "**Error** Design Type";
}

// Answers 3 to 6, or -1 for an unknown name, which the caller has to check.
int cu_message_level_value(const char *name) { return lookup(message_level_names, name); }

// Clears the design name and the ini path, so it must run before cu_load_ini_file, which sets
// both.
void cu_set_ini_defaults()
{
    set_string(&cu_settings.design_name, nullptr);
    set_string(&cu_settings.ini_path, nullptr);
    set_string(&cu_settings.default_package, "7250.096");
    cu_settings.message_level = NOTE;
    cu_settings.log_file_length = -1;
    cu_settings.platform = 9;
}

// Resets the technology directories to the current one, for example "./". Run after
// cu_load_ini_file, it would discard the project directory chosen there and cu_load_cfg_file would
// look in the wrong place. The library directory is not touched, so the one from
// cu_set_install_dirs stays.
void cu_set_cfg_defaults()
{
    cu_settings_rec &s = cu_settings;
    char here[8];
    cu_sprintf(here, sizeof here, ".%c", cu_separator);
    set_string(&s.cfg_path, "design.cfg");
    set_string(&s.user_lib1_dir, nullptr);
    set_string(&s.user_lib1_name, nullptr);
    set_string(&s.user_lib2_dir, nullptr);
    set_string(&s.user_lib2_name, nullptr);
    set_string(&s.view_logic_level, nullptr);
    set_string(&s.cascade_file, nullptr);
    set_string(&s.dma_address, nullptr);
    set_string(&s.vhost, nullptr);
    set_string(&s.shost, nullptr);
    set_string(&s.user_verilog_list_file, nullptr);
    set_string(&s.speed_bin, "002");
    set_string(&s.tech_dir, here);
    set_string(&s.nontech_dir, here);
    s.speed_range = 0;
    s.design_type = 0;
    // These codes follow the tie tables: 1 ties open clocks to "GLOBAL" and 3 ties open resets to
    // "ONE".
    s.tie_open_clocks_to = 1;
    s.tie_open_resets_to = 3;
    s.debug_mode = 0;
    s.nsc_rules = 0;
    s.mode = 1;
    s.eprom_size = 8;
    s.reset_dma = 1;
    s.load_dma = s.multiplex = s.data_check = s.protection = 0;
    s.clock_during_configuration = s.diagnostic_clock = s.low_power_mode = 0;
    s.hex_format = s.scramble = 0;
    s.clock_frequency = 10.0;
    s.duty_cycle = 50.0;
}

// Derives the installation directories from the program's path. For "/opt/bm/bin/tool" the program
// directory is "/opt/bm/bin/", the root "/opt/bm/", and the others "/opt/bm/lib/" and
// "/opt/bm/etc/". It has to run before cu_find_ini_file if the etc directory is to be searched.
void cu_set_install_dirs(char **argv)
{
    char parent[CU_PATH_SIZE], dir[CU_PATH_SIZE], root[CU_PATH_SIZE], text[CU_PATH_SIZE];
    cu_parent_dir(argv[0], parent, sizeof parent);
    if (!cu_full_dir_path(parent, dir, sizeof dir)) {
        cu_sprintf(dir, sizeof dir, "%s", parent);
        cu_add_separator(dir, sizeof dir);
    }
    set_string(&cu_settings.program_dir, dir);
    cu_parent_dir(dir, parent, sizeof parent);  // drops the separator
    cu_parent_dir(parent, root, sizeof root);
    cu_add_separator(root, sizeof root);
    cu_sprintf(text, sizeof text, "%slib%c", root, cu_separator);
    set_string(&cu_settings.lib_dir, text);
    cu_sprintf(text, sizeof text, "%slayout.lib", cu_settings.lib_dir);
    set_string(&cu_settings.lib_file, text);
    cu_sprintf(text, sizeof text, "%setc%c", root, cu_separator);
    set_string(&cu_settings.etc_dir, text);
}

// Sets the design name from the last component and points both technology directories at the
// project; the cfg file may later move either one. The directory argument is read again after
// design_name has been replaced, so it must not be that field's own string.
void cu_set_project_dir(const char *directory)
{
    char name[CU_PATH_SIZE], full[CU_PATH_SIZE];
    design_of(directory, name, sizeof name);
    set_string(&cu_settings.design_name, name);
    if (!cu_full_dir_path(directory, full, sizeof full)) {
        cu_sprintf(full, sizeof full, "%s", directory);
        cu_add_separator(full, sizeof full);
    }
    set_string(&cu_settings.tech_dir, full);
    set_string(&cu_settings.nontech_dir, full);
}

int cu_check_for_next_arg(int index, int argc, char letter)
{
    if (index + 1 < argc)
        return 1;
    char text[256];
    cu_sprintf(text, sizeof text, MSG_g290, '/', letter);
    cu_report_command_syntax(ERROR, "cu_check_for_next_arg", text, 0);
    return 0;
}

// Letters may be grouped, so "-xu file" answers "file" for 'u'; the value is taken from the next
// argument, not from the rest of the same word. Arguments are lowered before comparing, hence
// letter must be lower case. The result points into argv and must not be freed. Null means the
// option is absent or, after a reported error, that nothing follows it.
char *cu_get_option_value(int argc, char **argv, char letter)
{
    for (int i = 1; i < argc; i++) {
        // "/" begins options only in the backslash form: here it begins
        // absolute paths.
        const char *a = argv[i];
        if (a[0] != '-' && !(a[0] == '/' && cu_separator == '\\'))
            continue;
        for (const char *p = a + 1; *p; p++) {
            char c = (*p >= 'A' && *p <= 'Z') ? (char)(*p - 'A' + 'a') : *p;
            if (c == letter)
                return cu_check_for_next_arg(i, argc, letter) ? argv[i + 1] : nullptr;
        }
    }
    return nullptr;
}

// Tries the name as given, then the directory in BRENMARDIR, then the installation's etc
// directory, and stops at the first readable file. On 0, out may still hold the last path tried,
// so the result must be tested before using it.
int cu_find_ini_file(const char *name, char *out, int size)
{
    if (cu_readable_file(name, 0)) {
        cu_sprintf(out, size, "%s", name);
        return 1;
    }
    if (const char *env = getenv("BRENMARDIR")) {
        char dir[CU_PATH_SIZE];
        cu_sprintf(dir, sizeof dir, "%s", env);
        cu_add_separator(dir, sizeof dir);
        cu_sprintf(out, size, "%s%s", dir, name);
        if (cu_readable_file(out, 0))
            return 1;
    }
    if (cu_settings.etc_dir) {
        cu_sprintf(out, size, "%s%s", cu_settings.etc_dir, name);
        if (cu_readable_file(out, 0))
            return 1;
    }
    return 0;
}

void cu_load_ini_file(int argc, char **argv, const char *design_name)
{
    char path[CU_PATH_SIZE];
    bool found;
    // A path given with the 'u' option replaces the search altogether: if it cannot be opened, the
    // other places are not tried.
    if (const char *u = cu_get_option_value(argc, argv, 'u')) {
        cu_sprintf(path, sizeof path, "%s", u);
        found = true;
    } else {
        found = cu_find_ini_file("brenmar.ini", path, sizeof path);
    }
    FILE *f = found ? cu_open_for_read(path) : nullptr;
    if (!f) {
        // A design name makes the ini file optional, as the name then serves as the project
        // directory. With neither, the code below would pass null on, so it depends on the FATAL
        // report not returning.
        if (!design_name)
            cu_reportf(FATAL, "cu_load_ini_file", 0, MSG_g047, INI_FILE);
        cu_set_project_dir(design_name);
        return;
    }
    char full[CU_PATH_SIZE];
    cu_full_file_path(path, full, sizeof full);
    set_string(&cu_settings.ini_path, full);
    int ok = cu_process_ini_file(f, design_name);
    fclose(f);
    if (!ok)
        cu_report(FATAL, "cu_load_ini_file", MSG_g093, 0);
}

void cu_load_cfg_file(int argc, char **argv)
{
    char path[CU_PATH_SIZE];
    // The 'd' option names the file itself. Otherwise "design.cfg" is taken from tech_dir, which
    // the ini file or the design name must have set by now.
    if (const char *d = cu_get_option_value(argc, argv, 'd'))
        cu_sprintf(path, sizeof path, "%s", d);
    else
        cu_sprintf(path, sizeof path, "%sdesign.cfg", cu_settings.tech_dir ? cu_settings.tech_dir : "");
    FILE *f = cu_open_for_read(path);
    if (!f)
        cu_reportf(FATAL, "cu_load_cfg_file", 0, MSG_g047, CFG_FILE);
    char full[CU_PATH_SIZE];
    cu_full_file_path(path, full, sizeof full);
    set_string(&cu_settings.cfg_path, full);
    int ok = cu_process_cfg_file(f);
    fclose(f);
    // An incomplete cfg file only earns a note and the defaults stay for what it lacks, whereas an
    // ini file that fails is FATAL.
    if (!ok)
        cu_reportf(NOTE, "cu_load_cfg_file", 0, MSG_g330, CFG_FILE);
}

int cu_process_ini_file(FILE *stream, const char *design_name)
{
    int result = 1;
    bool seen_projects = false, seen_misc = false;
    char token[CU_TOKEN_SIZE];
    int kind = cu_next_token(stream, token, sizeof token);
    // The section readers have already fetched the token after their section, so a new one is read
    // only in the last branch. After an early return from the project list, the remaining entries
    // are passed over there.
    while (kind != CU_TOKEN_EOF) {
        if (kind == CU_TOKEN_WORD && cu_stricmp(token, "[ProjectDefinitions]") == 0) {
            seen_projects = true;
            if (!cu_process_project_def_section(stream, token, &kind, design_name))
                result = 0;
        } else if (kind == CU_TOKEN_WORD && cu_stricmp(token, "[Miscellaneous]") == 0) {
            seen_misc = true;
            cu_process_ini_misc_section(stream, token, &kind);
        } else {
            kind = cu_next_token(stream, token, sizeof token);
        }
    }
    // Each missing section gets its own report, so both can be named in one run.
    const char *missing[2] = {seen_projects ? nullptr : "[ProjectDefinitions]",
                              seen_misc ? nullptr : "[Miscellaneous]"};
    for (const char *m : missing)
        if (m) {
            char text[256];
            cu_sprintf(text, sizeof text, MSG_g295, m);
            cu_report_file_syntax(ERROR, "cu_process_ini_file", text, 0, INI_FILE);
            result = 0;
        }
    return result;
}

int cu_process_project_def_section(FILE *stream, char *token, int *kind, const char *design_name)
{
    const char *routine = "cu_process_project_def_section";
    project_choice pc{};
    *kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
    for (;;) {
        if (*kind == CU_TOKEN_EOF || is_section(*kind, token))
            break;
        // Only the first seven characters count, so "Project1" and "Project2" are both project
        // keys. Lines with other keys are skipped whole.
        if (*kind != CU_TOKEN_WORD || cu_strnicmp(token, "Project", 7) != 0) {
            *kind = *kind == CU_TOKEN_WORD ? skip_line(stream, token, *kind)
                                           : cu_next_token(stream, token, CU_TOKEN_SIZE);
            continue;
        }
        char key[CU_TOKEN_SIZE], value[CU_TOKEN_SIZE];
        cu_sprintf(key, sizeof key, "%s", token);
        int vkind = cu_get_keyword_value(stream, key, value, sizeof value, INI_FILE);
        if (vkind == CU_TOKEN_WORD && take_project(pc, value, design_name)) {
            *kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
            return 1;
        }
        *kind = vkind == CU_TOKEN_EOF ? CU_TOKEN_EOF : cu_next_token(stream, token, CU_TOKEN_SIZE);
    }
    return finish_projects(pc, design_name, routine);
}

// Reads a list without keys: each word up to the next section header or the end of the file is
// itself a project directory, with the same '*' mark and the same choice rules.
int cu_process_project_words(FILE *stream, char *token, int *kind, const char *design_name)
{
    project_choice pc{};
    *kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
    for (;;) {
        if (*kind == CU_TOKEN_EOF || is_section(*kind, token))
            break;
        if (*kind == CU_TOKEN_WORD && take_project(pc, token, design_name)) {
            *kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
            return 1;
        }
        *kind = cu_next_token(stream, token, CU_TOKEN_SIZE);
    }
    return finish_projects(pc, design_name, "cu_process_project_words");
}

int cu_process_ini_misc_section(FILE *stream, char *token, int *kind)
{
    return read_section(stream, token, kind, ini_misc_keys, "cu_process_ini_misc_section",
                        INI_FILE);
}
int cu_process_library_section(FILE *stream, char *token, int *kind)
{
    return read_section(stream, token, kind, library_keys, "cu_process_library_section", CFG_FILE);
}
int cu_process_dirloc_section(FILE *stream, char *token, int *kind)
{
    return read_section(stream, token, kind, dirloc_keys, "cu_process_dirloc_section", CFG_FILE);
}
int cu_process_cfg_build_section(FILE *stream, char *token, int *kind)
{
    return read_section(stream, token, kind, build_keys, "cu_process_cfg_build_section", CFG_FILE);
}
int cu_process_cfg_misc_section(FILE *stream, char *token, int *kind)
{
    return read_section(stream, token, kind, cfg_misc_keys, "cu_process_cfg_misc_section",
                        CFG_FILE);
}
int cu_process_bitstream_section(FILE *stream, char *token, int *kind)
{
    return read_section(stream, token, kind, bitstream_keys, "cu_process_bitstream_section",
                        CFG_FILE);
}
int cu_process_timing_section(FILE *stream, char *token, int *kind)
{
    return read_section(stream, token, kind, timing_keys, "cu_process_timing_section", CFG_FILE);
}

int cu_process_cfg_file(FILE *stream)
{
    typedef int (*section_reader)(FILE *, char *, int *);
    // The order matters to the checks at the end of this function: the first four entries are
    // required, and the last two are alternatives.
    struct section {
        const char    *name;
        section_reader reader;
        bool           seen;
    } sections[] = {
        {"[Library]", cu_process_library_section, false},
        {"[DirectoryLocations]", cu_process_dirloc_section, false},
        {"[Miscellaneous]", cu_process_cfg_misc_section, false},
        {"[BuildDataBase]", cu_process_cfg_build_section, false},
        {"[BitStreamConfiguration]", cu_process_bitstream_section, false},
        {"[TimingAnalysis]", cu_process_timing_section, false},
    };
    char token[CU_TOKEN_SIZE];
    int kind = cu_next_token(stream, token, sizeof token);
    while (kind != CU_TOKEN_EOF) {
        section *s = nullptr;
        if (kind == CU_TOKEN_WORD)
            for (section &c : sections)
                if (cu_stricmp(c.name, token) == 0)
                    s = &c;
        // The reader moves kind and token on to whatever ended its section, so sections may come
        // in any order, and a repeated one is read again over the earlier values.
        if (s) {
            s->seen = true;
            s->reader(stream, token, &kind);
        } else {
            kind = cu_next_token(stream, token, sizeof token);
        }
    }
    int result = 1;
    auto missing = [&](const char *name) {
        char text[256];
        cu_sprintf(text, sizeof text, MSG_g295, name);
        cu_report_file_syntax(ERROR, "cu_process_cfg_file", text, 0, CFG_FILE);
        result = 0;
    };
    for (int i = 0; i < 4; i++)
        if (!sections[i].seen)
            missing(sections[i].name);
    // One of the last two sections is enough. When both are absent, only
    // "[BitStreamConfiguration]" is named in the report.
    if (!sections[4].seen && !sections[5].seen)
        missing(sections[4].name);
    return result;
}
