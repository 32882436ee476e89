/*
 * Writes the settings record back into the user's settings files and leaves everything else in
 * them as it was. cu_update_cfg_file drives this: it sends the old file through rewrite into a
 * temporary file, and cu_move_dbs then turns the old file into the backup and puts the new one in
 * its place. rewrite picks a section function by the header it passed last; that function answers
 * 1 with a new "key=value" text, or 0 to have the line copied. The copy and move routines also
 * serve the trimming of the design log.
 */
#include "devtools/cu_rewrite.h"

#include "devtools/allocpkg.h"
#include "devtools/cu_files.h"
#include "devtools/cu_report.h"
#include "devtools/cu_settings.h"
#include "devtools/msg_codes.h"
#include "devtools/strngpkg.h"

#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

constexpr const char INI_FILE[] = "user initialization";
constexpr const char CFG_FILE[] = "design configuration";

bool is(const char *key, const char *name) { return cu_stricmp(key, name) == 0; }

// Answers 1 so that a section function can return it directly, meaning that the line is to be
// replaced. A null text stands for an unset value and leaves "key=" with nothing after it.
int put_text(char *out, int size, const char *key, const char *text)
{
    if (text)
        cu_sprintf(out, size, "%s=%s", key, text);
    else
        cu_sprintf(out, size, "%s=", key);
    return 1;
}

int put_number(char *out, int size, const char *key, int value)
{
    cu_sprintf(out, size, "%s=%d", key, value);
    return 1;
}

// A value other than 0 and 1 counts as unset and is written as an empty value.
int put_flag(char *out, int size, const char *key, int value)
{
    return put_text(out, size, key, value == 1 ? "Yes" : value == 0 ? "No" : nullptr);
}

struct token {
    int         kind;
    std::string text;
};

// The tokens of one line as the keyword reader sees them.
std::vector<token> line_tokens(const std::string &line)
{
    std::vector<token> tokens;
    // The line is read as a stream in memory, so that cu_next_token splits it. If the stream
    // cannot be made the list is empty, and rewrite copies the line unchanged.
    FILE *f = fmemopen((void *)line.data(), line.size(), "r");
    if (!f)
        return tokens;
    // The reader's pending token is not tied to a stream. It is cleared before and after, so that
    // nothing left from one line shows up in the next or in a later reader.
    cu_clear_pending_token();
    char text[CU_TOKEN_SIZE];
    for (;;) {
        int kind = cu_next_token(f, text, sizeof text);
        if (kind == CU_TOKEN_EOF || kind == CU_TOKEN_EOL)
            break;
        tokens.push_back({kind, text});
    }
    cu_clear_pending_token();
    fclose(f);
    return tokens;
}

// One row per section the tools know. The tables end with a null name, which stops the search in
// rewrite.
struct section_entry {
    const char         *name;
    cu_section_rewriter rewrite;
};

constexpr section_entry ini_sections[] = {
    {"[ProjectDefinitions]", cu_copy_section},
    {"[Miscellaneous]", cu_update_ini_misc_section},
    {nullptr, nullptr},
};
constexpr section_entry cfg_sections[] = {
    {"[Library]", cu_update_library_section},
    {"[DirectoryLocations]", cu_update_dirloc_section},
    {"[Miscellaneous]", cu_update_cfg_misc_section},
    {"[BuildDataBase]", cu_update_build_section},
    {"[BitStreamConfiguration]", cu_update_bitstream_section},
    {"[TimingAnalysis]", cu_update_timing_section},
    {nullptr, nullptr},
};

// Rewrites a whole file line by line. A line whose first word is a known key
// of the current section followed by "=" is written again with the value of
// the settings record, then whatever followed the old value; every other
// line (section headers, comments, unknown keys) is copied byte for byte.
void rewrite(FILE *in, FILE *out, const section_entry *sections, const char *file)
{
    // `current` stays null until a known header is met, so lines in front of the first section are
    // copied as they are.
    cu_clear_pending_token();
    cu_section_rewriter current = nullptr;
    char *raw = nullptr;
    size_t cap = 0;
    ssize_t n;
    // getline grows `raw` as needed and reuses it for every line, so it is freed once after the
    // loop. The length it answers keeps NUL bytes inside a line.
    while ((n = getline(&raw, &cap, in)) > 0) {
        std::string line(raw, (size_t)n);
        std::vector<token> t = line_tokens(line);
        if (!t.empty() && t[0].kind == CU_TOKEN_WORD && t[0].text[0] == '[') {
            // Reset first, so that the keys of an unknown section are not matched against the
            // section before it.
            current = nullptr;
            for (const section_entry *s = sections; s->name; s++)
                if (cu_stricmp(s->name, t[0].text.c_str()) == 0)
                    current = s->rewrite;
            cu_fwrite(line.data(), line.size(), out);
            continue;
        }
        char text[CU_MESSAGE_SIZE];
        // The key is passed on as the file spells it, and the section function builds the new text
        // from that spelling.
        if (!current || t.empty() || t[0].kind != CU_TOKEN_WORD ||
            !current(t[0].text.c_str(), text, sizeof text)) {
            cu_fwrite(line.data(), line.size(), out);
            continue;
        }
        // Token 0 is the key, 1 the "=" and 2 the old value, so the search for text to drop starts
        // at 2.
        size_t i = 2;
        if (t.size() < 2 || t[1].kind != CU_TOKEN_EQUALS) {
            // A known key without its "=": the word in its place was taken
            // as the value and is written again with the record's value.
            char warning[CU_MESSAGE_SIZE];
            cu_sprintf(warning, sizeof warning, MSG_g305, t[0].text.c_str());
            cu_report_file_syntax(WARNING, "cu_get_keyword_value", warning, 0, file);
            i = 1;
        }
        // The blanks in front of the key are written first, because the new text starts with the
        // key itself.
        size_t lead = line.find_first_not_of(" \t");
        cu_fwrite(line.data(), lead, out);
        cu_fputs(text, out);
        // The value of ViewLogicLevel is a list of words, so every word up to the next other token
        // is the old value. For the other keys just one word is dropped, and a second one would be
        // kept.
        if (is(t[0].text.c_str(), "ViewLogicLevel"))
            while (i < t.size() && t[i].kind == CU_TOKEN_WORD)
                i++;
        else if (i < t.size() && t[i].kind == CU_TOKEN_WORD)
            i++;
        for (; i < t.size(); i++)
            cu_fputs(t[i].kind == CU_TOKEN_EQUALS ? "=" : t[i].text.c_str(), out);
        // The line keeps its own line end.
        size_t end = line.size();
        // This finds "\n" and "\r\n" alike, and a last line without a line end stays without one.
        while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r'))
            end--;
        cu_fwrite(line.data() + end, line.size() - end, out);
    }
    free(raw);
}

}  // namespace

// Answering 0 for every key makes rewrite copy the whole section.
int cu_copy_section(const char *, char *, int) { return 0; }

int cu_update_ini_misc_section(const char *key, char *out, int size)
{
    const cu_settings_rec &s = cu_settings;
    if (is(key, "MessageLevel")) {
        // Level 6 is written as the one-word name the reader takes back.
        int l = s.message_level;
        // cu_level_name gives "FATAL ERROR" for level 6, which would be read as two words. Levels
        // outside 3 to 10 are written as an empty value.
        const char *name = l == FATAL ? "NOPERCENTFATAL" : (l >= 3 && l <= 10) ? cu_level_name(l)
                                                                                : nullptr;
        return put_text(out, size, key, name);
    }
    // A length below 1 is written as empty; cu_copy_logfile does not trim for such a value.
    if (is(key, "LogFileLength"))
        return s.log_file_length >= 1 ? put_number(out, size, key, s.log_file_length)
                                      : put_text(out, size, key, nullptr);
    if (is(key, "DefaultPackage"))
        return put_text(out, size, key, s.default_package);
    if (is(key, "Platform"))
        return put_text(out, size, key,
                        s.platform >= 0 && s.platform <= 11 ? cu_platform_name(s.platform) : nullptr);
    return 0;
}

// Two key names lead to the same library field, and the line keeps whichever name it had.
int cu_update_library_section(const char *key, char *out, int size)
{
    const cu_settings_rec &s = cu_settings;
    if (is(key, "UserLibrary1") || is(key, "DesignLibrary"))
        return put_text(out, size, key, s.user_lib1_name);
    if (is(key, "UserLibrary2") || is(key, "UserLibrary"))
        return put_text(out, size, key, s.user_lib2_name);
    if (is(key, "SpeedBin")) {
        // The record holds the bin as "002" or "004" and the file as "-2" or "-4"; other texts are
        // written as empty.
        const char *b = s.speed_bin;
        return put_text(out, size, key,
                        b && strcmp(b, "002") == 0   ? "-2"
                        : b && strcmp(b, "004") == 0 ? "-4"
                                                     : nullptr);
    }
    if (is(key, "SpeedRange")) {
        // Indexed by speed_range: 0 is Maximum, 1 Typical and 2 Minimum.
        static constexpr const char *names[] = {"Maximum", "Typical", "Minimum"};
        return put_text(out, size, key,
                        s.speed_range >= 0 && s.speed_range <= 2 ? names[s.speed_range] : nullptr);
    }
    return 0;
}

int cu_update_dirloc_section(const char *key, char *out, int size)
{
    const cu_settings_rec &s = cu_settings;
    if (is(key, "TechnologyFiles"))
        return put_text(out, size, key, s.tech_dir);
    if (is(key, "NonTechnologyFiles"))
        return put_text(out, size, key, s.nontech_dir);
    if (is(key, "OrvikLibraryFiles"))
        return put_text(out, size, key, s.lib_dir);
    return 0;
}

int cu_update_build_section(const char *key, char *out, int size)
{
    const cu_settings_rec &s = cu_settings;
    if (is(key, "ViewLogicLevel")) {
        if (!s.view_logic_level)
            return put_text(out, size, key, nullptr);
        std::string v = s.view_logic_level;
        // The record separates the entries with semicolons and the file with blanks: "a;b" becomes
        // "ViewLogicLevel=a b". rewrite drops several old words for this key to match.
        for (char &c : v)
            if (c == ';')
                c = ' ';
        return put_text(out, size, key, v.c_str());
    }
    if (is(key, "TieOpenClocksTo"))
        return put_text(out, size, key,
                        s.tie_open_clocks_to == 1   ? "Global"
                        : s.tie_open_clocks_to == 0 ? "Open"
                                                    : nullptr);
    // Unlike the clocks, resets have a third choice, stored as 3. The value 2 has no name and is
    // written as empty.
    if (is(key, "TieOpenResetsTo"))
        return put_text(out, size, key,
                        s.tie_open_resets_to == 1   ? "Global"
                        : s.tie_open_resets_to == 0 ? "Open"
                        : s.tie_open_resets_to == 3 ? "One"
                                                    : nullptr);
    if (is(key, "DesignType"))
        return put_text(out, size, key,
                        s.design_type == 0   ? "Design"
                        : s.design_type == 1 ? "Component"
                                             : nullptr);
    return 0;
}

int cu_update_cfg_misc_section(const char *key, char *out, int size)
{
    const cu_settings_rec &s = cu_settings;
    if (is(key, "DebugMode"))
        return put_flag(out, size, key, s.debug_mode);
    if (is(key, "NSCRules"))
        return put_flag(out, size, key, s.nsc_rules);
    if (is(key, "Vhost"))
        return put_text(out, size, key, s.vhost);
    if (is(key, "Shost"))
        return put_text(out, size, key, s.shost);
    if (is(key, "UserVerilogListFile"))
        return put_text(out, size, key, s.user_verilog_list_file);
    return 0;
}

int cu_update_bitstream_section(const char *key, char *out, int size)
{
    const cu_settings_rec &s = cu_settings;
    struct flag {
        const char *name;
        int         value;
    } flags[] = {
        {"ResetDMA", s.reset_dma},
        {"LoadDMA", s.load_dma},
        {"Multiplex", s.multiplex},
        {"DataCheck", s.data_check},
        {"Protection", s.protection},
        {"ClockDuringConfiguration", s.clock_during_configuration},
        {"DiagnosticClock", s.diagnostic_clock},
        {"LowPowerMode", s.low_power_mode},
        {"HexFormat", s.hex_format},
        {"Scramble", s.scramble},
    };
    // The yes/no keys share one table, so a new flag needs only a row here.
    for (const flag &f : flags)
        if (is(key, f.name))
            return put_flag(out, size, key, f.value);
    // The numeric keys fall back to a number instead of an empty value: a mode outside 1 to 6 is
    // written as 1, and a missing DMA address or a negative EPROM size as 0.
    if (is(key, "Mode"))
        return put_number(out, size, key, s.mode >= 1 && s.mode <= 6 ? s.mode : 1);
    if (is(key, "DMAAddress"))
        return s.dma_address ? put_text(out, size, key, s.dma_address) : put_number(out, size, key, 0);
    if (is(key, "CascadeFile"))
        return put_text(out, size, key, s.cascade_file);
    if (is(key, "EpromSize"))
        return put_number(out, size, key, s.eprom_size >= 0 ? s.eprom_size : 0);
    return 0;
}

int cu_update_timing_section(const char *key, char *out, int size)
{
    const cu_settings_rec &s = cu_settings;
    if (is(key, "ClockFrequency")) {
        // A negative frequency means unset. %f writes six decimals, so 25 becomes
        // "ClockFrequency=25.000000".
        if (s.clock_frequency < 0)
            return put_text(out, size, key, nullptr);
        cu_sprintf(out, size, "%s=%f", key, s.clock_frequency);
        return 1;
    }
    if (is(key, "DutyCycle")) {
        // Only 0 to 100 is written as a number; any other duty cycle leaves the value empty.
        if (s.duty_cycle < 0 || s.duty_cycle > 100)
            return put_text(out, size, key, nullptr);
        cu_sprintf(out, size, "%s=%f", key, s.duty_cycle);
        return 1;
    }
    return 0;
}

void cu_update_cfg_sections(FILE *in, FILE *out) { rewrite(in, out, cfg_sections, CFG_FILE); }
void cu_update_ini_sections(FILE *in, FILE *out) { rewrite(in, out, ini_sections, INI_FILE); }

// mkstemp creates the file as well as the name, so the name stays taken until the caller opens it
// again for writing. The directory must end in its separator. Answers null on failure;
// cu_update_cfg_file releases the returned name with ap_free.
char *cu_temp_file_name(const char *directory)
{
    char path[CU_PATH_SIZE];
    cu_sprintf(path, sizeof path, "%scuXXXXXX", directory ? directory : "");
    int fd = mkstemp(path);
    if (fd < 0)
        return nullptr;
    close(fd);
    return string_copy(path);
}

void cu_backup_name(const char *path, char *out, int size)
{
    char dir[CU_PATH_SIZE], file[CU_PATH_SIZE];
    cu_parent_dir(path, dir, sizeof dir);
    cu_add_separator(dir, sizeof dir);
    cu_file_part(path, file, sizeof file);
    // The name is cut at its first dot, not its last: "top.v1.cfg" gives "top.bak".
    if (char *dot = strchr(file, '.'))
        *dot = 0;
    cu_sprintf(out, size, "%s%s.bak", dir, file);
}

// Answers 0 when a file cannot be opened or the final close fails. A write that fails in between
// does not return here, because cu_fwrite ends the run.
int cu_copy_file(const char *from, const char *to)
{
    FILE *in = cu_open_for_binary_read(from);
    if (!in)
        return 0;
    FILE *out = cu_open_for_binary_write(to);
    if (!out) {
        fclose(in);
        return 0;
    }
    // Copied in blocks, so that no byte (a NUL included) is lost.
    char buffer[1024];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0)
        cu_fwrite(buffer, n, out);
    fclose(in);
    if (fclose(out) != 0)
        return 0;
    return 1;
}

int cu_move_file(const char *from, const char *to)
{
    // A source that does not exist counts as moved. This lets cu_move_dbs work when there is no
    // current file to back up.
    if (access(from, F_OK) != 0)
        return 1;
    if (rename(from, to) == 0)
        return 1;
    // rename cannot cross file systems, so when it fails the contents are copied and the source is
    // removed.
    if (!cu_copy_file(from, to))
        return 0;
    if (remove(from) != 0)
        cu_reportf(FATAL, "cu_move_file", 1, MSG_g067, from);
    return 1;
}

// The order matters: the old backup goes first, then the current file takes its name, then the new
// file takes the current name. Each failure is fatal and ends the run, so the function returns
// only after success, and then with 1.
int cu_move_dbs(const char *current, const char *new_file, const char *backup)
{
    if (access(backup, F_OK) == 0 && remove(backup) != 0)
        cu_reportf(FATAL, "cu_move_dbs", 1, MSG_g067, backup);
    if (!cu_move_file(current, backup))
        cu_reportf(FATAL, "detail", 1, MSG_g062, current, backup);
    // At this moment nothing exists under the current name; if this step fails, the previous
    // contents are in the backup file.
    if (!cu_move_file(new_file, current)) {
        char both[CU_PATH_SIZE * 2 + 8];
        cu_sprintf(both, sizeof both, "%s with %s", current, new_file);
        cu_reportf(FATAL, "cu_move_dbs", 1, MSG_g067, both);
    }
    return 1;
}

int cu_update_cfg_file(const char *path, int which)
{
    const char *what = which ? CFG_FILE : INI_FILE;
    // The new text is written beside the file, so that putting it in place
    // is a rename within one directory.
    char dir[CU_PATH_SIZE];
    cu_dir_part(path, dir, sizeof dir);
    char *tmp = cu_temp_file_name(dir);
    FILE *in = cu_open_for_read(path);
    FILE *out = tmp ? cu_open_for_write(tmp) : nullptr;
    if (!in || !out) {
        if (in)
            fclose(in);
        if (out)
            fclose(out);
        // The clean-up has to come before the report, since a fatal report does not return.
        if (tmp)
            remove(tmp);
        cu_reportf(FATAL, "cu_update_cfg_file", 0, MSG_g067, what);
    }
    cu_clear_pending_token();
    if (which)
        cu_update_cfg_sections(in, out);
    else
        cu_update_ini_sections(in, out);
    // The new file keeps the permissions of the one it replaces (the
    // temporary file is made readable by its owner only).
    struct stat st;
    // Needs both streams open: the mode is read from the old file and set on the new one before
    // either is closed.
    if (fstat(fileno(in), &st) == 0)
        fchmod(fileno(out), st.st_mode & 07777);
    fclose(in);
    // Checked before anything is moved, so if the last data could not be written the settings file
    // is still the old one.
    if (fclose(out) != 0)
        cu_reportf(FATAL, "cu_update_cfg_file", 0, MSG_g067, what);
    char backup[CU_PATH_SIZE];
    cu_backup_name(path, backup, sizeof backup);
    int result = cu_move_dbs(path, tmp, backup);
    ap_free(tmp);
    return result;
}

// Puts the project directory at the front of the WDIR list: "/a;/b" with "/p" becomes "/p;/a;/b".
// Answers 0 when the entry is added or already there, and the nonzero result of putenv when that
// fails.
int cu_add_to_wdir()
{
    char dir[CU_PATH_SIZE], parent[CU_PATH_SIZE];
    cu_parent_dir(cu_settings.tech_dir ? cu_settings.tech_dir : "", dir, sizeof dir);
    cu_parent_dir(dir, parent, sizeof parent);
    const char *old = getenv("WDIR");
    if (old) {
        std::string list = old;
        size_t start = 0;
        for (;;) {
            size_t end = list.find(';', start);
            // Whole entries are compared, so "/p" is not taken as present because "/p/q" is in the
            // list.
            if (list.compare(start, end == std::string::npos ? std::string::npos : end - start,
                             parent) == 0)
                return 0;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    std::string text = old ? std::string("WDIR=") + parent + ";" + old
                           : std::string("WDIR=") + parent;
    // The environment keeps the text itself, so it is an owned copy that
    // stays alive.
    return putenv(global_copy(text.c_str()));
}

// `out` is filled either way: with the new name and the answer 1 when the table has the macro,
// otherwise with the unchanged name and 0.
int cu_update_macro_name(const char *name, char *out, int size)
{
    for (const cu_macro_pair &p : cu_macro_renames)
        if (strcmp(p.old_name, name) == 0) {
            cu_sprintf(out, size, "%s", p.new_name);
            return 1;
        }
    // Reached only when the table has no new name; the warning does not change the result.
    if (strcmp(name, "SRPST") == 0)
        cu_report(WARNING, "cu_update_macro_name", MSG_g328, 0);
    cu_sprintf(out, size, "%s", name);
    return 0;
}
