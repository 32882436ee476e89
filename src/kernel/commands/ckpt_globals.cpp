/*
 * Finds the program's own global variables at run time by reading the symbol table of its
 * executable, and drops those that the table of process state claims. What is left becomes a list
 * in address order, built on the first request and returned again by later ones. A caller can put
 * another list in its place, which then serves every later request. The signature hashes the list
 * in force and the executable's build id into 16 bytes, so that two programs can be compared
 * without comparing their lists.
 */
#include "kernel/commands/ckpt_globals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <elf.h>
#include <vector>

#include "kernel/commands/checkpoint.h"

// Process state: the interpreter and its command table, the link to the
// shell and its channels, the transcript, platform handles and signals, the
// start-up's records and options, the program's hook tables and callback
// lists, the pool records' variables (the pools phase carries them), the
// checkpoint code itself, and libc's or the C++ runtime's own words.
const ckpt_process_state_entry ckpt_process_state[] = {
    // modules whose file-local variables are all process state
    {"fe_link.cpp", nullptr},        {"tclrpc.cpp", nullptr},        {"shm_channel.cpp", nullptr},
    {"shm_area.cpp", nullptr},       {"kernel_tcl.cpp", nullptr},    {"transcript_output.cpp", nullptr},
    {"transcript.cpp", nullptr},     {"signal_handlers.cpp", nullptr}, {"signal_context.cpp", nullptr},
    {"checkpoint.cpp", nullptr},     {"ckpt_restore.cpp", nullptr},  {"ckpt_globals.cpp", nullptr},
    {"lzw_reader.cpp", nullptr},     {"lzw_writer.cpp", nullptr},    {"pools.cpp", nullptr},
    {"kernel_alloc.cpp", nullptr},   {"standard_pools.cpp", nullptr}, {"pool_arena.cpp", nullptr},
    {"ini_file.cpp", nullptr},       {"options.cpp", nullptr},       {"arg_files.cpp", nullptr},
    {"kernel_main.cpp", nullptr},    {"program_path.cpp", nullptr},  {"process_start.cpp", nullptr},
    {"dynamic_library.cpp", nullptr}, {"shared_lib.cpp", nullptr},   {"callback_lists.cpp", nullptr},
    {"kernel_interp.cpp", nullptr},  {"command_table.cpp", nullptr}, {"random_bytes.cpp", nullptr},
    {"registry_store.cpp", nullptr}, {"fd_ready.cpp", nullptr},      {"crtstuff.c", nullptr},
    {"generic_override.cpp", nullptr}, {"design_commands.cpp", nullptr}, {"stack_guard.cpp", nullptr},
    {"location_map.cpp", nullptr},   {"front_end.cpp", nullptr},    {"dl_libs.cpp", nullptr},
    {"fli_trace.cpp", nullptr},      {"fli_callout.cpp", nullptr},
    // the VCD writer's and reader's files (closed when a checkpoint is restored)
    {"vcd_writer.cpp", nullptr},     {"vcd_reader.cpp", nullptr},     {nullptr, "vcd_state"},
    // scratch buffers and caches on the process heap
    {"vhdl_literals.cpp", nullptr},  {"command_scanner.cpp", nullptr},
    {"log_symbols.cpp", "escape_buffer"}, {"log_symbols.cpp", "escape_size"},
    {"composite_builtins.cpp", "path_text"}, {"composite_builtins.cpp", "path_room"},
    {"composite_builtins.cpp", "path_start"},
    {"time_args.cpp", "list_map_cache"}, {"time_args.cpp", "list_table_read"},
    {"elab_walks.cpp", "init_stack"},  {"elab_walks.cpp", "finish_stack"},
    {"elab_walks.cpp", "drop_stack"},  {"elab_walks.cpp", "hide_stack"},
    {"generics.cpp", "key_parts"},     {"generics.cpp", "key_room"},
    {"vpi_values.cpp", "text_buffer"}, {"vpi_values.cpp", "text_size"},
    {"vpi_values.cpp", "strength_buffer"}, {"vpi_values.cpp", "strength_count"},
    {"vpi_values.cpp", "vector_buffer"}, {"vpi_values.cpp", "vector_words"},
    {"vpi_errors.cpp", "format_whole::*"}, {"vpi_props.cpp", "vpiu_get_str::buffer"},
    {"vpi_props.cpp", "vpiu_get_str::size"}, {"vpi_objects.cpp", "name_buffer"},
    {"vpi_objects.cpp", "name_size"},  {"vpi_objects.cpp", "vpi_node_full_name(hier_rec*, int)::*"},
    {"fli_signal_queries.cpp", "driver_names*"}, {"fli_signal_queries.cpp", "collected*"},
    {"run_control.cpp", "stop_position*"}, {nullptr, "pending_bp_command"},
    // single variables of modules that are otherwise design state
    {"cg_translate.cpp", "du_pool_rec"}, {"fli_foreign.cpp", "foreign_pool"},
    // the commands foreign code added to the interpreter and its I/O-ready handlers
    {"fli_commands.cpp", "(anonymous namespace)::user_commands"},
    {"fli_commands.cpp", "(anonymous namespace)::io_nodes"},
    // variables of any module
    {nullptr, "*_hooks"},            {nullptr, "cb_*"},              {nullptr, "transcript_*"},
    {nullptr, "rpc_*"},              {nullptr, "shm_*"},             {nullptr, "shell_*"},
    {nullptr, "link_*"},             {nullptr, "ckpt_*"},            {nullptr, "checkpoint_*"},
    {nullptr, "kernel_commands"},    {nullptr, "kernel_interp"},     {nullptr, "du_interp"},
    {nullptr, "startup_options"},    {nullptr, "saved_argc"},        {nullptr, "saved_argv"},
    {nullptr, "kernel_argv0"},       {nullptr, "program_name"},      {nullptr, "main_stack_base"},
    {nullptr, "client_channel"},     {nullptr, "cmd_channel_name"},  {nullptr, "gui_channel_name"},
    {nullptr, "server_name"},        {nullptr, "fe_quit_state_word"}, {nullptr, "quit_state"},
    {nullptr, "quit_intercepts"},    {nullptr, "run_intercepts"},    {nullptr, "restart_intercepts"},
    {nullptr, "kernel_exit_code"},   {nullptr, "kernel_exiting"},    {nullptr, "kernel_error_code"},
    {nullptr, "service_active"},     {nullptr, "service_mark"},      {nullptr, "interrupt_count"},
    {nullptr, "break_poll_count"},   {nullptr, "assert_stream"},     {nullptr, "assert_name"},
    {nullptr, "mem_failure_exit"},   {nullptr, "mem_deferred_callback"}, {nullptr, "mem_hold_count"},
    {nullptr, "total_mem"},          {nullptr, "dl_quiet"},          {nullptr, "dl_shim_directory"},
    {nullptr, "entry_sp"},           {nullptr, "kernel_run_frame"},  {nullptr, "kernel_debug"},
    {nullptr, "kernel_debug_manager"}, {nullptr, "tarok_quiet_setting"}, {nullptr, "vcdread_file"},
    {nullptr, "core_message_sink"},  {nullptr, "command_error_count"}, {nullptr, "loading_flag"},
    {nullptr, "stdin_prompt_text"},  {nullptr, "std_input_name"},    {nullptr, "std_output_name"},
    {nullptr, "user_file_limit"},    {nullptr, "fli_tell_shell_quit"}, {nullptr, "fli_close_program_outputs"},
    {nullptr, "foreign_options"},    {nullptr, "fli_trace_on"},
    {nullptr, "last_async_status"},  {nullptr, "generic_override_tree"}, {nullptr, "generic_override_names"},
    {nullptr, "config_work_library"}, {nullptr, "eval_echo_flag"},  {nullptr, "kernel_settings_due"},
    {nullptr, "DW.ref.*"},           {nullptr, "__*"},               {nullptr, "_ZGV*"},
    {nullptr, "completed.*"},        {nullptr, "restart_resets"},    {nullptr, "gui_checkpoint_file"},
    {nullptr, "cold_restore"},       {nullptr, "warm_restore"},      {nullptr, "gui_restore_file"},
    {nullptr, "gui_restore_lines"},  {nullptr, "initial_pool_block"}, {nullptr, "c_numeric_locale()::*"},
};
const int ckpt_process_state_count = (int)(sizeof ckpt_process_state / sizeof ckpt_process_state[0]);

// A star counts as a wildcard only as the first or the last character, and the first is tested
// before the last. Anywhere else it is literal, which lets "vpi_node_full_name(hier_rec*, int)::*"
// match the star of the pointer type exactly and still accept any ending.
static bool name_matches(const char *pattern, const char *name)
{
    size_t n = strlen(pattern);
    // For "*_hooks" n is 7, so the last 6 characters of the name are compared. The length test
    // comes first because a shorter name would put the pointer before its start.
    if (n && pattern[0] == '*')
        return strlen(name) >= n - 1 && strcmp(name + strlen(name) - (n - 1), pattern + 1) == 0;
    if (n && pattern[n - 1] == '*')
        return strncmp(pattern, name, n - 1) == 0;
    return strcmp(pattern, name) == 0;
}

// An entry claims a variable when both its module and its name agree, and a null field agrees with
// anything. A null module argument stands for a variable with external linkage.
int ckpt_is_process_state(const char *module, const char *name)
{
    for (int i = 0; i < ckpt_process_state_count; i++) {
        const ckpt_process_state_entry &e = ckpt_process_state[i];
        // Without a module to compare, entries that name one are passed over. An entry such as
        // {"pools.cpp", nullptr} therefore covers only the file-local variables of that module;
        // its external variables need an entry of their own with a null module.
        if (e.module && (!module || strcmp(e.module, module) != 0))
            continue;
        if (!e.name || name_matches(e.name, name))
            return 1;
    }
    return 0;
}

namespace {

ckpt_global *registry;
// -1 means that no list exists yet; 0 is a finished scan that found nothing, or that had to give
// up.
int registry_count = -1;
uint8_t build_id[20];
size_t build_id_size;

struct file_image {
    char  *data = nullptr;
    size_t size = 0;
};

// Loads the whole running executable into memory. The buffer belongs to the caller even when the
// result is false, since a short read leaves it allocated.
bool read_self(file_image *img)
{
    FILE *f = fopen("/proc/self/exe", "rb");
    if (!f)
        return false;
    fseek(f, 0, SEEK_END);
    long n = ftell(f);
    fseek(f, 0, SEEK_SET);
    if (n <= 0) {
        fclose(f);
        return false;
    }
    img->data = (char *)malloc((size_t)n);
    img->size = (size_t)n;
    bool ok = img->data && fread(img->data, 1, (size_t)n, f) == (size_t)n;
    fclose(f);
    return ok;
}

void build(void)
{
    // Set before anything can fail, so that each early return below leaves an empty list and the
    // scan is not tried again on the next request.
    registry_count = 0;
    file_image img;
    if (!read_self(&img)) {
        free(img.data);
        return;
    }
    const Elf32_Ehdr *eh = (const Elf32_Ehdr *)img.data;
    // Only a 32-bit ELF image whose section headers end within the file is read further.
    if (img.size < sizeof *eh || memcmp(eh->e_ident, ELFMAG, SELFMAG) != 0 || eh->e_ident[EI_CLASS] != ELFCLASS32 ||
        eh->e_shoff + (size_t)eh->e_shnum * sizeof(Elf32_Shdr) > img.size) {
        free(img.data);
        return;
    }
    const Elf32_Shdr *sh = (const Elf32_Shdr *)(img.data + eh->e_shoff);
    const char *shstr = img.data + sh[eh->e_shstrndx].sh_offset;
    int data_ix = -1, bss_ix = -1, symtab_ix = -1;
    std::vector<std::pair<uint32_t, uint32_t>> copies;
    for (int i = 0; i < eh->e_shnum; i++) {
        const char *nm = shstr + sh[i].sh_name;
        if (strcmp(nm, ".data") == 0)
            data_ix = i;
        else if (strcmp(nm, ".bss") == 0)
            bss_ix = i;
        else if (sh[i].sh_type == SHT_SYMTAB)
            symtab_ix = i;
        else if (strcmp(nm, ".note.gnu.build-id") == 0 && sh[i].sh_size > 16) {
            const Elf32_Nhdr *note = (const Elf32_Nhdr *)(img.data + sh[i].sh_offset);
            // The descriptor follows the note header and the name, which is padded to a multiple
            // of four. With the 4-byte name "GNU" and its terminator that is 12 + 4 = 16, which is
            // why a section of 16 bytes or less is passed over above.
            size_t at = sizeof *note + ((note->n_namesz + 3) & ~3u);
            build_id_size = std::min<size_t>(note->n_descsz, sizeof build_id);
            memcpy(build_id, img.data + sh[i].sh_offset + at, build_id_size);
        } else if (sh[i].sh_type == SHT_REL) {
            // Copies of a shared library's variables (stdout, environ, ...)
            // live in our data but are the library's.
            const Elf32_Rel *r = (const Elf32_Rel *)(img.data + sh[i].sh_offset);
            for (size_t k = 0; k < sh[i].sh_size / sizeof *r; k++)
                if (ELF32_R_TYPE(r[k].r_info) == R_386_COPY)
                    copies.push_back({r[k].r_offset, 0});
        }
    }
    // A stripped executable has no symbol table and ends here with an empty list, although its
    // build id may already have been stored.
    if (symtab_ix < 0 || (data_ix < 0 && bss_ix < 0)) {
        free(img.data);
        return;
    }
    const Elf32_Sym *syms = (const Elf32_Sym *)(img.data + sh[symtab_ix].sh_offset);
    size_t nsyms = sh[symtab_ix].sh_size / sizeof(Elf32_Sym);
    // The sh_link field of a symbol table holds the index of the string section its names are in.
    const char *strtab = img.data + sh[sh[symtab_ix].sh_link].sh_offset;
    // The load address: where our own counter is against its recorded value.
    uintptr_t base = 0;
    // A separate flag is needed because 0 is a valid base: an executable linked at a fixed address
    // runs where its symbols say.
    bool have_base = false;
    for (size_t i = 0; i < nsyms; i++)
        if (strcmp(strtab + syms[i].st_name, "ckpt_byte_count") == 0) {
            // If the symbol table records 0x2f40 and the variable is found at 0x56558f40, the base
            // is 0x56556000. The search compares raw symbol names, so the variable has to keep
            // this name and stay outside any namespace, or the list comes out empty.
            base = (uintptr_t)&ckpt_byte_count - syms[i].st_value;
            have_base = true;
            break;
        }
    if (!have_base) {
        free(img.data);
        return;
    }
    std::vector<ckpt_global> out;
    const char *module = "";
    for (size_t i = 0; i < nsyms; i++) {
        const Elf32_Sym &s = syms[i];
        int type = ELF32_ST_TYPE(s.st_info);
        // In an ELF symbol table a file symbol comes before the local symbols of its source file,
        // so the last one seen names their module.
        if (type == STT_FILE) {
            module = strtab + s.st_name;
            continue;
        }
        // A section that was not found has index -1, which the 16-bit st_shndx can never equal, so
        // one missing section needs no test of its own.
        if (type != STT_OBJECT || s.st_size == 0 || (s.st_shndx != data_ix && s.st_shndx != bss_ix))
            continue;
        // External symbols follow all the local ones, where the last file name seen says nothing
        // about them. They are matched without a module and listed with an empty one.
        bool local = ELF32_ST_BIND(s.st_info) == STB_LOCAL;
        // C++ names are matched and kept in their source form
        // ("(anonymous namespace)::lzc", "du_pool_rec").
        const char *raw = strtab + s.st_name;
        int status = -1;
        // Only names that start with _Z go to the demangler, because it also accepts bare type
        // codes and would turn a variable called "i" into "int".
        char *plain = raw[0] == '_' && raw[1] == 'Z' ? abi::__cxa_demangle(raw, nullptr, nullptr, &status) : nullptr;
        const char *name = status == 0 && plain ? plain : raw;
        bool copied = false;
        // Relocation offsets and symbol values are both link-time addresses, so they are compared
        // before the base is added.
        for (auto &c : copies)
            copied |= c.first == s.st_value;
        if (copied || ckpt_is_process_state(local ? module : nullptr, name)) {
            free(plain);
            continue;
        }
        // Both strings are duplicated because the list outlives the file image and the demangled
        // name, which are freed.
        out.push_back({base + s.st_value, s.st_size, strdup(name), strdup(local ? module : "")});
        free(plain);
    }
    // Address order is the link order of the modules; an alias of a
    // variable is kept once.
    std::sort(out.begin(), out.end(), [](const ckpt_global &a, const ckpt_global &b) {
        return a.address < b.address;
    });
    std::vector<ckpt_global> unique;
    // An entry is kept only if it starts at or after the end of the last one kept. After 8 bytes
    // at 0x100, an entry at 0x104 is dropped and one at 0x108 stays, so no byte is listed twice.
    for (auto &g : out)
        if (unique.empty() || unique.back().address + unique.back().size <= g.address)
            unique.push_back(g);
    // The extra element keeps the request above zero bytes when no variable is left.
    registry = (ckpt_global *)malloc(sizeof(ckpt_global) * (unique.size() + 1));
    std::copy(unique.begin(), unique.end(), registry);
    registry_count = (int)unique.size();
    free(img.data);
    // A listing for the check that every variable of the program is placed.
    if (getenv("TVR_CKPT_LIST_GLOBALS"))
        for (int i = 0; i < registry_count; i++)
            fprintf(stderr, "ckpt-global %s %s %u\n", registry[i].module[0] ? registry[i].module : "-",
                    registry[i].name, (unsigned)registry[i].size);
}

}  // namespace

// The array stays owned here and must not be freed by the caller. After a scan that gave up, the
// result is null with a count of 0, so callers should go by the count.
const ckpt_global *ckpt_globals_list(int *count)
{
    if (registry_count < 0)
        build();
    *count = registry_count;
    return registry;
}

// The list is taken over without a copy, so the array and its strings must stay allocated while it
// is in use. A count of 0 or more also keeps the scan from running later; a negative one would
// start it at the next request.
void ckpt_globals_use(const ckpt_global *list, int count)
{
    registry = const_cast<ckpt_global *>(list);
    registry_count = count;
}

void ckpt_globals_signature(uint8_t out[16])
{
    int count = 0;
    // This call has to come before the build id is hashed, since the scan it may start is what
    // stores the id.
    const ckpt_global *g = ckpt_globals_list(&count);
    // Two FNV-1a hashes: the layout, and the build id.
    uint64_t h = 1469598103934665603ull, b = 1469598103934665603ull;
    auto mix = [](uint64_t *v, const void *p, size_t n) {
        const uint8_t *q = (const uint8_t *)p;
        for (size_t i = 0; i < n; i++) {
            *v ^= q[i];
            *v *= 1099511628211ull;
        }
    };
    for (int i = 0; i < count; i++) {
        // The terminator is hashed too, so that the end of a name cannot run into the bytes that
        // follow it.
        mix(&h, g[i].name, strlen(g[i].name) + 1);
        mix(&h, &g[i].size, sizeof g[i].size);
        // Addresses are taken relative to the first variable, so the load address does not matter:
        // variables at 0x56559000 and 0x56559010 give 0 and 0x10, as they would at any other base.
        uint32_t rel = (uint32_t)(g[i].address - (count ? g[0].address : 0));
        mix(&h, &rel, sizeof rel);
    }
    // With no build id stored, this half stays at the start value of the hash.
    mix(&b, build_id, build_id_size);
    // The layout fills the first eight bytes and the build id the last eight, so a rebuild that
    // moved no variable changes only the second half.
    memcpy(out, &h, 8);
    memcpy(out + 8, &b, 8);
}
