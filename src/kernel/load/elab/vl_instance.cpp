// Verilog instances and hierarchical references.
#include "kernel/load/elab/vl_instance.h"
#include "shared/vreg/vreg.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/temp_heap.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/elab/vl_vhdl_ports.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/units/du_load.h"
#include "kernel/verilog/vl_param.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_udp.h"
#include "kernel/verilog/vl_udp_create.h"
#include "shared/base/pools.h"
#include "shared/libdir/lib_dir.h"

// Builds Verilog, UDP and VHDL instances under the current region, and resolves hierarchical names
// for compiled elaboration code. An instance takes two calls: vl_instantiate finds the unit and
// makes its node, running the code at once only for modules, and vl_connect later runs the code
// with the connections in place. Both pass through run_entry, which restores the shared state when
// a fatal failure leaves the code early. That state is the current region, the unit being
// elaborated, the pending parameters, the search list, the depth and the UDP being connected. The
// bind functions at the end publish all this to the driver and the code loader.
const char *const *vl_unit_search_list;

// Names from code files are read only this far.
constexpr size_t NAME_MAX_TEXT = 1024;
// Limits only the paths kept for the error message; the search itself goes on past 64 libraries.
constexpr int SEARCHED_MAX = 64;

// ------------------------------------------------------------ finding units

const char *inst_library_path(const char *library)
{
    if (!library)
        return nullptr;
    // The name "work" means the library of the unit whose code is running, or failing that of the
    // current region's unit. Only when neither has a library does it go through the library
    // mapping like other names.
    if (strcmp(library, "work") == 0) {
        if (du_elaborating && du_elaborating->library)
            return du_elaborating->library;
        hier_rec *scope = current_region;
        du_rec *u = hier_du_of(scope);
        if (u && u->library)
            return u->library;
    }
    return lib_map_path(library);
}

// Copies the name without its leading backslash and without one closing backslash or blank, so
// both "\abc\" and "\abc " give "abc". A plain name is copied as it is. The result is cut to size
// - 1 characters and ends in a null; a null name gives an empty string.
const char *strip_extended_name(const char *name, char *buf, size_t size)
{
    if (!size)
        return "";
    buf[0] = '\0';
    if (!name)
        return buf;
    size_t n = strnlen(name, NAME_MAX_TEXT);
    if (n && name[0] == '\\') {
        name++;
        n--;
        if (n && (name[n - 1] == '\\' || name[n - 1] == ' '))
            n--;
    }
    if (n >= size)
        n = size - 1;
    memcpy(buf, name, n);
    buf[n] = '\0';
    return buf;
}

lib_unit *inst_find_unit_in(const char *path, const char *primary, const char *secondary)
{
    if (!path || !primary)
        return nullptr;
    lib_dir *lib = lib_find_or_read(path);
    if (!lib)
        return nullptr;
    // The exact spelling wins, whatever the kind of unit. Only when it fails is the name respelled
    // below, and then fewer kinds are accepted.
    lib_unit *u = lib_find_unit_exact(lib, primary, secondary);
    if (u)
        return u;
    size_t n = strnlen(primary, NAME_MAX_TEXT);
    // A name that fills the limit may have been cut short, so it is refused rather than matched by
    // its first part.
    if (n >= NAME_MAX_TEXT)
        return nullptr;
    char name[NAME_MAX_TEXT + 4];
    // Switches between plain and extended spelling: abc is tried as \abc\, and a name with doubled
    // backslashes at its ends, \\abc\\, loses one at each end and becomes \abc\. Any other name
    // starting with a backslash is tried unchanged.
    if (primary[0] != '\\') {
        snprintf(name, sizeof name, "\\%s\\", primary);
    } else if (n >= 2 && primary[1] == '\\') {
        memcpy(name, primary + 1, n - 2);
        name[n - 2] = '\0';
    } else {
        snprintf(name, sizeof name, "%s", primary);
    }
    u = lib_find_unit(lib, name, secondary);
    if (!u)
        return nullptr;
    // A respelled name may only match the kinds that connect_vhdl takes. An 'E' unit counts only
    // if it has a secondary to go with it.
    switch (u->kind) {
    case 'A':
    case 'C':
        return u;
    case 'E':
        return u->secondaries ? u : nullptr;
    default:
        return nullptr;
    }
}

int split_instance_spec(const char *text, char *library, char *primary, char *secondary, size_t size)
{
    if (!text || !size || text[0] != '\\')
        return 0;
    library[0] = primary[0] = secondary[0] = '\0';
    size_t n = strnlen(text, NAME_MAX_TEXT);
    if (n >= NAME_MAX_TEXT)
        return 0;
    const char *s = text + 1;
    const char *end = text + n;
    if (end > s && end[-1] == '\\')
        end--;
    const char *dot = (const char *)memchr(s, '.', (size_t)(end - s));
    const char *open = (const char *)memchr(s, '(', (size_t)(end - s));
    if (dot && open && dot > open)
        dot = nullptr;
    const char *p = s;
    if (dot) {
        // A part as long as the buffer is refused too, since its closing null needs one more
        // character.
        if ((size_t)(dot - s) >= size)
            return 0;
        memcpy(library, s, (size_t)(dot - s));
        library[dot - s] = '\0';
        p = dot + 1;
    }
    const char *pe = open ? open : end;
    if (pe <= p || (size_t)(pe - p) >= size)
        return 0;
    memcpy(primary, p, (size_t)(pe - p));
    primary[pe - p] = '\0';
    if (open) {
        const char *close = (const char *)memchr(open, ')', (size_t)(end - open));
        // Nothing may follow the closing parenthesis.
        if (!close || close + 1 != end || (size_t)(close - open - 1) >= size)
            return 0;
        memcpy(secondary, open + 1, (size_t)(close - open - 1));
        secondary[close - open - 1] = '\0';
    }
    return 1;
}

// One search's fixed inputs and its outputs, handed through the list helpers. The count points to
// the caller's variable, so it keeps growing from one list to the next.
struct search_state {
    const char *primary, *secondary;
    inst_unit *found;
    const char **searched;
    int max, *count;
};

static int try_library(search_state *st, const char *name)
{
    const char *path = inst_library_path(name);
    if (!path)
        return 0;
    // The path is noted before the lookup, so the error message lists the libraries in the order
    // they were tried. A name that maps to no path is not listed.
    if (st->searched && *st->count < st->max)
        st->searched[(*st->count)++] = path;
    lib_unit *u = inst_find_unit_in(path, st->primary, st->secondary);
    if (!u)
        return 0;
    st->found->path = path;
    st->found->unit = u;
    return 1;
}

static int try_list(search_state *st, const char *const *list)
{
    // A list ends at its null entry, and the bound stops the scan of one that has none near.
    for (int i = 0; list && list[i] && i < 1000; i++)
        if (try_library(st, list[i]))
            return 1;
    return 0;
}

static int find_once(const char *library, const char *primary, const char *secondary, inst_unit *found,
                     const char **searched, int max, int *count)
{
    search_state st = {primary, secondary, found, searched, max, count};
    // A named library is the only place looked in. Without one, the first hit wins in this order:
    // the libf list, the current search list, the lib list, then work.
    if (library)
        return try_library(&st, library);
    return try_list(&st, elab_options.libf_list) || try_list(&st, vl_unit_search_list) ||
           try_list(&st, elab_options.lib_list) || try_library(&st, "work");
}

int inst_find_unit(const char *library, const char *primary, const char *secondary, inst_unit *found,
                   const char **searched, int max, int *count)
{
    int none = 0;
    if (!count)
        count = &none;
    *count = 0;
    // Cleared before the first exit, so a failed search leaves no old unit in the caller's record.
    found->path = nullptr;
    found->unit = nullptr;
    if (!primary)
        return 0;
    if (find_once(library, primary, secondary, found, searched, max, count))
        return 1;
    // When the name as written finds nothing, an extended name holding a dot or a closing
    // parenthesis is read as a whole specification and searched once more. The name as written
    // goes first, because such characters are also legal inside a plain extended identifier.
    if (primary[0] == '\\' && (strchr(primary, '.') || strchr(primary, ')'))) {
        char l[256], p[256], s[256];
        if (split_instance_spec(primary, l, p, s, sizeof l))
            return find_once(l[0] ? l : nullptr, p, s[0] ? s : nullptr, found, nullptr, 0, count);
    }
    return 0;
}

// ---------------------------------------------------------------- messages

// The source file of the unit whose code runs, by the descriptor's index.
static const char *desc_file(const hier_desc *desc)
{
    du_rec *u = du_elaborating ? du_elaborating : hier_du_of(current_region);
    const char *name = u && desc ? du_source_file_name(u, desc->file_index) : nullptr;
    return name ? name : "";
}
static int desc_line(const hier_desc *desc) { return desc ? (int)desc->line : 0; }

static void inst_not_found_error(const hier_desc *desc, const char *library, const char *primary,
                                 const char **searched, int count)
{
    char text[2000];
    int n;
    if (library) {
        n = snprintf(text, sizeof text, "%.300s(%d): Instantiation of '%.200s.%.200s' failed (design unit not found).",
                     desc_file(desc), desc_line(desc), library, primary ? primary : "");
    } else {
        n = snprintf(text, sizeof text, "%.300s(%d): Instantiation of '%.200s' failed (design unit not found).",
                     desc_file(desc), desc_line(desc), primary ? primary : "");
        n += snprintf(text + n, sizeof text - (size_t)n, "\n        Searched libraries:");
        // An entry takes at most 313 characters, a line break, twelve blanks and 300 of path, so
        // 320 free characters are enough for one. The loop ends before snprintf could cut the text
        // and return more than it wrote, which would push n past the buffer.
        for (int i = 0; i < count && (size_t)n + 320 < sizeof text; i++)
            n += snprintf(text + n, sizeof text - (size_t)n, "\n            %.300s", searched[i]);
    }
    // The finished text goes through "%s" because a path or unit name may itself contain a percent
    // sign.
    vl_elab_error("%s", text);
}

// The four forms, through the given sink.
static void full_form(char *text, size_t size, const char *file, int line, const char *library, const char *primary,
                      const char *secondary, const char *what)
{
    if (library && secondary)
        snprintf(text, size, "%.300s(%d): Instantiation of '%.200s.%.200s(%.200s)' failed (%s).", file, line, library,
                 primary, secondary, what);
    else if (library)
        snprintf(text, size, "%.300s(%d): Instantiation of '%.200s.%.200s' failed (%s).", file, line, library, primary,
                 what);
    else if (secondary)
        snprintf(text, size, "%.300s(%d): Instantiation of '%.200s(%.200s)' failed (%s).", file, line, primary,
                 secondary, what);
    else
        snprintf(text, size, "%.300s(%d): Instantiation of '%.200s' failed (%s).", file, line, primary, what);
}

static void inst_wrong_version_error(const hier_desc *desc, const char *library, const char *primary,
                                     const char *secondary)
{
    char text[1200];
    full_form(text, sizeof text, desc_file(desc), desc_line(desc), library, primary ? primary : "", secondary,
              "design unit is wrong version");
    vl_elab_error("%s", text);
}

static int version_matches(const lib_unit *u, const char *version)
{
    // No version asked for matches every unit. When one is given, a unit without an 'h' attribute
    // fails; otherwise the text after the attribute's key letter must equal it.
    if (!version)
        return 1;
    const char *h = unit_attr_find(u, 'h');
    return h && strncmp(h + 1, version, NAME_MAX_TEXT) == 0;
}

// ------------------------------------------------------------- instances

// Names to load a found unit by.
static void load_names(const lib_unit *u, const char *secondary, const char **p, const char **s)
{
    // A unit that has a primary is itself a secondary, so it is loaded by its primary's name and
    // its own: architecture rtl of entity top gives top and rtl. Otherwise its own name is the
    // primary, and the caller's secondary is used only for kinds 'E' and 'U'.
    if (u->primary) {
        *p = u->primary->name;
        *s = u->name;
    } else {
        *p = u->name;
        *s = (u->kind == 'E' || u->kind == 'U' || u->kind == 'v') ? secondary : nullptr;
        if (u->kind == 'v')
            *s = nullptr;
    }
}

// The state a code run of another unit must not disturb.
struct saved_context {
    temp_heap_save_rec *heap;
    du_rec *unit;
    elab_context_t context;
    // The parameter overrides waiting for the next unit. An inner instance puts its own list here,
    // and the outer one must come back afterwards.
    vl_param_value *pending;
    hier_rec *region;
};
// Each save needs one restore on every path out, and what is put aside covers all that run_code
// and the region calls may change here.
static void save_context(saved_context *s)
{
    s->heap = temp_heap_save();
    s->unit = du_elaborating;
    s->context = elab_context;
    s->pending = vl_pending_params;
    s->region = current_region;
}
// Puts the values back in the reverse of the order in which they were saved, the temporary heap
// last.
static void restore_context(saved_context *s)
{
    current_region = s->region;
    vl_pending_params = s->pending;
    elab_context = s->context;
    du_elaborating = s->unit;
    temp_heap_restore(s->heap);
}

// Returns 1 only when the code ran to its end, so callers may use the unit afterwards without
// testing it again. A failed run sets elab_error, which stops the walks and later instantiations;
// a null unit just returns 0.
static int run_code(du_rec *u)
{
    if (!u)
        return 0;
    if (!elab_hooks.elab_run_unit_code(u)) {
        elab_error = 1;
        return 0;
    }
    return 1;
}

// Makes the module's region current before loading and running its code, so that whatever the code
// creates lands under the new instance. The overrides become the pending list just before the run,
// and the code takes those it declares. A load failure sets elab_error but still returns the node.
static hier_rec *instantiate_module(int slot, hier_desc *desc, const inst_unit *f, vl_param_value *params)
{
    saved_context s;
    save_context(&s);
    vl_module_instance_count++;
    hier_rec *node = (hier_rec *)ui_alloc(HIER_WORDS_SCOPE * 4);
    memset(node, 0, HIER_WORDS_SCOPE * 4);
    hier_node_init(node, desc);
    hier_push_region(node, slot);
    const char *p, *sec;
    load_names(f->unit, nullptr, &p, &sec);
    du_rec *u = du_load(f->path, p, sec);
    if (u) {
        desc->unit = u;
        du_elaborating = u;
        vl_pending_params = params;
        run_code(u);
        // Overrides still pending after the run matched no parameter of the module. That is a
        // warning only, and the instance is kept. The leftover list is dropped before
        // restore_context, which puts the caller's own list back in its place.
        if (vl_param_list_count(vl_pending_params) > 0) {
            vl_pending_params_drop();
            hier_pop_region();
            vl_elab_warning("%.300s(%d): Too many inherited module instance parameters.", desc_file(desc),
                            desc_line(desc));
            restore_context(&s);
            return node;
        }
    } else {
        elab_error = 1;
    }
    hier_pop_region();
    restore_context(&s);
    return node;
}

// A UDP instance: its hierarchy node (kind 210) and the record the UDP's
// code completes.
struct udp_node {
    // Must stay the first member: connect_udp and vl_udp_node_instance cast a hier_rec pointer
    // straight to this type.
    hier_rec node;
    udp_inst_rec *inst;
    uint32_t spare[6];
};
static_assert(sizeof(udp_node) == 64, "sixteen words");
// Room for the state and up to 31 inputs' codes.
constexpr size_t UDP_VALUES = 32;

static hier_rec *new_udp_instance(hier_desc *desc)
{
    udp_node *u = (udp_node *)core_nofree_alloc(sizeof(udp_node));
    memset(u, 0, sizeof *u);
    hier_node_init(&u->node, desc);
    // Only the low half, the kind, is set. The upper half, the full type, is filled in by
    // connect_udp once the primitive's code has told it.
    desc->kind_type = (desc->kind_type & 0xFFFF0000u) | 210u;
    // Only the upward link is set here; connect_udp later links the node into its parent's
    // children, where the slot is used.
    u->node.parent = current_region;
    // Takes the record up to its values member and then UDP_VALUES bytes, since the record ends in
    // an array of varying length.
    u->inst = (udp_inst_rec *)core_nofree_alloc(offsetof(udp_inst_rec, values) + UDP_VALUES);
    memset(u->inst, 0, offsetof(udp_inst_rec, values) + UDP_VALUES);
    udp_def_rec *def = (udp_def_rec *)core_nofree_alloc(sizeof(udp_def_rec));
    memset(def, 0, sizeof *def);
    // A name starting with '#' counts as no name. connect_udp then uses the primitive's own name.
    def->name = desc->name && desc->name[0] != '#' ? desc->name : nullptr;
    u->inst->def = def;
    return &u->node;
}

udp_inst_rec *vl_udp_node_instance(const hier_rec *node)
{
    if (!node || !node->desc || (node->desc->kind_type & 0xFFFFu) != 210u)
        return nullptr;
    // The full type becomes combinational or sequential only after the primitive's code has run,
    // so a UDP node not yet connected gives null, as does a node of another kind.
    uint32_t full = node->desc->kind_type >> 16;
    return full == UDP_COMBINATIONAL || full == UDP_SEQUENTIAL ? ((const udp_node *)(const void *)node)->inst
                                                               : nullptr;
}

// Set only while connect_udp runs a primitive's code, which reaches the record through the
// current_instance hook. The former value is put back afterwards, by connect_udp or, after a fatal
// failure, by run_entry.
static udp_inst_rec *connecting_udp;
static udp_inst_rec *current_udp(void) { return connecting_udp; }

// The two words `vl_connect` hands on to a UDP's elaboration code are the
// instance's drive strengths (levels 0 highz to 7 supply, strength0 then
// strength1). An instance written without strengths hands on two zeros,
// a pair no instance can be given, and drives strong.
static int connecting_strength[2] = {6, 6};
static void udp_instance_strengths(int *strength0, int *strength1)
{
    *strength0 = connecting_strength[0];
    *strength1 = connecting_strength[1];
}

// A UDP instance's delays are the values written with it (the pending
// list its elaboration code runs with), each read as a real in the
// module's unit; the list is consumed.
static void udp_instance_delays(const double **values, int *count)
{
    // The caller gets a pointer into this static array, so the values must be used or copied
    // before the next UDP asks for its delays.
    static double taken[16];
    int n = 0;
    for (vl_param_value *v = vl_pending_params; v; v = v->next) {
        if (n < 16 && v->value && v->type)
            taken[n] = v->type->kind == TD_REAL ? *reinterpret_cast<const double *>(v->value)
                                                : vl_reg_to_real(v->value, v->type);
        // Counts every entry although only sixteen are stored; the count handed back is cut to
        // match, so 3 values give 3 and 20 give 16.
        n++;
    }
    // Dropped only after the loop, which reads through the values the list points to.
    vl_pending_params_drop();
    *values = n ? taken : nullptr;
    *count = n < 16 ? n : 16;
}

static hier_rec *new_vhdl_node(hier_desc *desc)
{
    hier_rec *node = (hier_rec *)ui_alloc(HIER_WORDS_VHDL * 4);
    memset(node, 0, HIER_WORDS_VHDL * 4);
    hier_node_init(node, desc);
    // Kind and full type are both set to architecture, whichever VHDL unit was found.
    desc->kind_type = (uint32_t)accArchitecture | ((uint32_t)accArchitecture << 16);
    node->parent = current_region;
    return node;
}

// Finds the unit and makes the node that suits its kind. Every way out after the search list is
// replaced goes through the done label, which puts the list back and leaves the depth only if it
// was entered. The result is null unless a node was made.
static hier_rec *instantiate_body(int slot, hier_desc *desc, const char *primary, vl_param_value *params,
                                  const char *const *search_list, const char *secondary, const char *library,
                                  const char *version)
{
    // After an error nothing more is instantiated: the load fails, and a
    // refused recursion does not descend again level by level.
    if (elab_error)
        return nullptr;
    const char *const *kept_list = vl_unit_search_list;
    if (search_list)
        vl_unit_search_list = search_list;
    hier_rec *result = nullptr;
    int entered = 0;
    inst_unit f;
    const char *searched[SEARCHED_MAX];
    int count = 0;
    if (!inst_find_unit(library, primary, secondary, &f, searched, SEARCHED_MAX, &count)) {
        inst_not_found_error(desc, library, primary, searched, count);
        goto done;
    }
    // Only UDP instances may go without a name. A null descriptor of any other kind is also
    // reported here, so the next test catches it for UDPs alone.
    if (f.unit->kind != 'U' && f.unit->kind != 'u' && (!desc || !desc->name || desc->name[0] == '#')) {
        vl_elab_error("%.300s(%d): Missing instance name in instantiation of '%.300s'.", desc_file(desc),
                      desc_line(desc), primary);
        goto done;
    }
    if (!desc) {
        elab_error = 1;
        goto done;
    }
    if (!instantiation_depth_enter())
        goto done;
    entered = 1;
    // Checked before any node exists, so a unit of the wrong version leaves nothing in the
    // hierarchy.
    if (!version_matches(f.unit, version)) {
        inst_wrong_version_error(desc, library, primary, secondary);
        goto done;
    }
    // Only a module runs its code at this point. UDP and VHDL nodes stay bare until connect_body
    // searches for the unit again and loads it, when the connections are known.
    switch (f.unit->kind) {
    case 'U':
    case 'u':
        result = new_udp_instance(desc);
        break;
    case 'v':
    case 'q':
        result = instantiate_module(slot, desc, &f, params);
        break;
    // Takes the VHDL kinds, and any other kind too; connect_body is where a kind that cannot be
    // instantiated gets its error.
    default:
        result = new_vhdl_node(desc);
        break;
    }
done:
    if (entered)
        instantiation_depth_leave();
    vl_unit_search_list = kept_list;
    return result;
}

// Loads the entity and runs its code with the connection list in place, then matches what is left.
// Each failing path frees that list, or its entries would stay for the next instance.
static void connect_vhdl(int slot, hier_rec *node, const inst_unit *f, const char *primary, const char *secondary,
                         vl_param_value *params)
{
    // The standard package must be loaded before the entity's own code, so this comes before any
    // region or context is changed.
    if (!load_std_standard()) {
        vl_elab_error("%.300s(%d): Instantiation of '%.300s' failed", desc_file(node->desc), desc_line(node->desc),
                      primary);
        vl_connect_module_free_list();
        return;
    }
    saved_context s;
    save_context(&s);
    hier_push_region(node, slot);
    vl_pending_params = params;
    const char *p, *sec;
    load_names(f->unit, secondary, &p, &sec);
    du_rec *u = du_load(f->path, p, sec);
    int extra = 0;
    int ran = 0;
    if (u) {
        node->desc->unit = u;
        du_elaborating = u;
        ran = run_code(u);
        // Counted before the drop, because the overrides left over are reported together with the
        // unmatched ports after the context is back.
        extra = vl_param_list_count(vl_pending_params);
        vl_pending_params_drop();
    } else {
        elab_error = 1;
    }
    hier_pop_region();
    restore_context(&s);
    // An entity whose code was left made no ports: its connections are
    // dropped unmatched and unreported.
    if (ran)
        vl_report_unmatched_ports(extra);
    else
        vl_connect_module_free_list();
}

static void connect_udp(int slot, hier_rec *node, const inst_unit *f, vl_param_value *params,
                        const uintptr_t words[2])
{
    udp_node *un = (udp_node *)node;
    hier_link_child(current_region, node, slot);
    const char *sec = f->unit->secondaries ? f->unit->secondaries->name : nullptr;
    const char *p = f->unit->primary ? f->unit->primary->name : f->unit->name;
    // If the unit found is itself a secondary, its own name replaces the one taken from the list
    // of secondaries.
    if (f->unit->primary)
        sec = f->unit->name;
    du_rec *u = du_load(f->path, p, sec);
    if (!u) {
        elab_error = 1;
        vl_connect_module_free_list();
        return;
    }
    node->desc->unit = u;
    if (!un->inst->def->name)
        un->inst->def->name = u->primary_name;
    saved_context s;
    save_context(&s);
    // The outer instance's record and strengths are kept on the stack, because saved_context does
    // not cover them.
    udp_inst_rec *kept = connecting_udp;
    int kept_strength[2] = {connecting_strength[0], connecting_strength[1]};
    connecting_udp = un->inst;
    if (words[0] == 0 && words[1] == 0) {
        connecting_strength[0] = connecting_strength[1] = 6;
    } else {
        // Levels above 7 are held to 7, so words of 9 and 3 give 7 and 3. The comparison is made
        // before the cast, so a huge word cannot turn into a negative level.
        connecting_strength[0] = words[0] > 7 ? 7 : (int)words[0];
        connecting_strength[1] = words[1] > 7 ? 7 : (int)words[1];
    }
    vl_pending_params = params;
    // The node was linked above, so it is made current directly instead of being pushed, and
    // restore_context puts the parent back without a pop.
    current_region = node;
    du_elaborating = u;
    run_code(u);
    // The primitive's code tells its kind (combinational or sequential):
    // the node's full type follows it.
    if (un->inst->def->type_word >> 16)
        node->desc->kind_type = (node->desc->kind_type & 0xFFFFu) | (un->inst->def->type_word & 0xFFFF0000u);
    // The delay hook normally empties this list; overrides that the code did not ask for are
    // dropped here.
    vl_pending_params_drop();
    connecting_udp = kept;
    connecting_strength[0] = kept_strength[0];
    connecting_strength[1] = kept_strength[1];
    restore_context(&s);
}

// Second half of an instance. A module's node already knows its unit, while other kinds look the
// unit up again by the same names, so the caller must pass what it gave to vl_instantiate.
static void connect_body(int slot, hier_rec *node, const char *primary, const uintptr_t words[2],
                         vl_param_value *params, const char *const *search_list, const char *secondary,
                         const char *library)
{
    // After an error, or with no node, the connections queued for this instance are freed so that
    // a later one cannot pick them up.
    if (!node || elab_error) {
        vl_connect_module_free_list();
        return;
    }
    if (hier_node_kind(node) == accModule) {
        // The connection pass of a module instance: its code once more in
        // its own region and data area.
        du_rec *u = node->desc ? node->desc->unit : nullptr;
        saved_context s;
        save_context(&s);
        current_region = node;
        // This run is an extra pass over an instance that is already counted, so the count is
        // lowered again. A null unit makes run_code return 0, which keeps the next line from using
        // it.
        if (run_code(u))
            u->elab_count--;
        restore_context(&s);
        return;
    }
    if (!instantiation_depth_enter()) {
        vl_connect_module_free_list();
        return;
    }
    const char *const *kept_list = vl_unit_search_list;
    if (search_list)
        vl_unit_search_list = search_list;
    inst_unit f;
    const char *searched[SEARCHED_MAX];
    int count = 0;
    if (!inst_find_unit(library, primary, secondary, &f, searched, SEARCHED_MAX, &count)) {
        inst_not_found_error(node->desc, library, primary, searched, count);
        vl_connect_module_free_list();
    } else {
        switch (f.unit->kind) {
        case 'A':
        case 'C':
        case 'E':
            connect_vhdl(slot, node, &f, primary, secondary, params);
            break;
        case 'U':
        case 'u':
            connect_udp(slot, node, &f, params, words);
            break;
        case 'v':
            break;
        default:
            vl_elab_error("%.300s(%d): Instantiation of '%.300s' failed (invalid design unit type).",
                          desc_file(node->desc), desc_line(node->desc), primary ? primary : "");
            vl_connect_module_free_list();
            break;
        }
    }
    // Reached by both outcomes of the search, which keeps the search list and the depth entered
    // above in balance.
    vl_unit_search_list = kept_list;
    instantiation_depth_leave();
}

// ----------------------------------------------------------- inlined modules

extern "C" int vl_inline_open(int slot, int size, hier_rec *node, hier_desc *desc, const char *primary,
                              const char *library, const char *secondary, const char *version)
{
    inst_unit f;
    if (!node || !desc || !inst_find_unit(library, primary, secondary, &f, nullptr, 0, nullptr)) {
        char text[1200];
        full_form(text, sizeof text, desc_file(desc), desc_line(desc), library, primary ? primary : "", secondary,
                  "design unit not found");
        vl_runtime_error_hook(text);
        elab_error = 1;
        return 0;
    }
    // A wrong version is reported but the region is still opened, so the vl_inline_close that
    // follows has a region to pop.
    if (!version_matches(f.unit, version))
        inst_wrong_version_error(desc, library, primary, secondary);
    const char *p, *sec;
    load_names(f.unit, nullptr, &p, &sec);
    du_rec *u = du_find_or_create(f.path, p, sec);
    // Inlined code runs as part of the enclosing unit, so no unit code is loaded or run here; the
    // record is only found or made and counted as one more use.
    if (u)
        u->elab_count++;
    hier_node_init(node, desc);
    // vl_elab_walk reads this mark and leaves the region's unit alone, since the enclosing
    // module's code already does its work.
    desc->inlined = 1;
    desc->unit = u;
    // An inlined region has no data area of its own and uses that of the region around it.
    node->data = current_region ? current_region->data : nullptr;
    if (size > 0) {
        // The size is held to 2^24 entries, which keeps the byte count of the table from
        // overflowing a 32-bit size_t with four-byte pointers.
        size_t n = (size_t)(size < (1 << 24) ? size : (1 << 24));
        node->child_array = (hier_rec **)ui_alloc(n * sizeof(hier_rec *));
        memset(node->child_array, 0, n * sizeof(hier_rec *));
        desc->child_count = (int32_t)n;
    }
    if (u)
        du_elaborating = u;
    return hier_push_region(node, slot);
}

// Ends a region that vl_inline_open pushed. Nothing was saved at the opening, so the enclosing
// unit is found by climbing the parents. With inlined regions nested, as in top, a, b, closing b
// passes over the inlined a and stops at top.
extern "C" void vl_inline_close(void)
{
    hier_pop_region();
    // The unit being loaded is the nearest enclosing module's whose code
    // was not inlined.
    for (hier_rec *r = current_region; r; r = r->parent)
        if (r->desc && !r->desc->inlined && r->desc->unit) {
            du_elaborating = r->desc->unit;
            return;
        }
}

// Gives the current region a zeroed table of children by position. Entries are filled later, for
// instance by record_specparam, which takes slot 1 as index 0. A count of zero or less leaves the
// region as it was.
extern "C" void vl_create_ord_tbl(int count)
{
    if (!current_region || count <= 0)
        return;
    size_t n = (size_t)(count < (1 << 24) ? count : (1 << 24));
    current_region->child_array = (hier_rec **)ui_alloc(n * sizeof(hier_rec *));
    memset(current_region->child_array, 0, n * sizeof(hier_rec *));
    current_region->desc->child_count = (int32_t)n;
}

// ------------------------------------------------------ hierarchical names

hier_rec *vl_dummy_var(void)
{
    static hier_rec node;
    static hier_desc desc;
    static type_desc type;
    static vreg value[1];
    // The descriptor pointer doubles as the mark that the node is built. All failed lookups share
    // this one object, a one-bit register holding x, so its callers can go on without a null test.
    if (!node.desc) {
        desc.kind_type = (uint32_t)accRegister | ((uint32_t)accRegister << 16);
        desc.name = "<dummy-var>";
        vl_init_type(&type, TD_REG, 0, 0);
        value[0].val = value[0].unk = 1;   // x
        node.desc = &desc;
        node.first_child = value;
        node.data = &type;
    }
    return &node;
}

// Joins the parts with dots, so top, u1 and q give "top.u1.q". A null part counts as empty, and
// text that does not fit is cut at the end of the buffer, still closed by its null.
const char *vl_ref_path_text(const char *const *parts, int count, char *buf, size_t size)
{
    if (!size)
        return "";
    size_t n = 0;
    buf[0] = '\0';
    for (int i = 0; i < count; i++) {
        int w = snprintf(buf + n, size - n, "%s%.300s", i ? "." : "", parts[i] ? parts[i] : "");
        if (w < 0 || (size_t)w >= size - n) {
            n = size - 1;
            break;
        }
        n += (size_t)w;
    }
    return buf;
}

// Finds formal number n in declaration order, 0 being the first declared. A child is a formal if
// it has a value, is not a net and has a nonzero low byte in child_count; vl_check_ext_call uses
// the same test, so the two must change together.
hier_rec *vl_task_arg_node(hier_rec *scope, long n)
{
    if (!scope || n < 0)
        return nullptr;
    // Children are linked newest first: count from the end.
    long count = 0;
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling)
        if (hier_has_value(c) && hier_node_kind(c) != accNet && (c->desc->child_count & 0xFF))
            count++;
    if (n >= count)
        return nullptr;
    // With three formals, n = 0 gives want = 2, which passes over the two newest and stops at the
    // oldest, the first declared.
    long want = count - 1 - n;
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling)
        if (hier_has_value(c) && hier_node_kind(c) != accNet && (c->desc->child_count & 0xFF))
            if (want-- == 0)
                return c;
    return nullptr;
}

// "$N" with N a number within the long range, else -1.
static long dollar_index(const char *part)
{
    // Gives -2 for text that is not a dollar sign followed by digits only, which the caller then
    // treats as an ordinary name; -1 means a number too large. So "$12" gives 12 and "$1x" gives
    // -2.
    if (!part || part[0] != '$' || !part[1])
        return -2;
    long v = 0;
    for (const char *p = part + 1; *p; p++) {
        if (*p < '0' || *p > '9')
            return -2;
        // Tested before the multiplication: the largest value that passes, 100000000, can become
        // at most 1000000009, which still fits a 32-bit long.
        if (v > 100000000L)
            return -1;
        v = v * 10 + (*p - '0');
    }
    return v;
}

// The word is used in the error message, and the bit is tested against the mask of kinds the
// caller accepts.
struct object_class {
    const char *word;
    int bit;
};

static object_class class_of(const hier_rec *o)
{
    switch (hier_node_kind(o)) {
    case accRegister:
    case accIntegerVar:
    case accTimeVar:
        return {"register", 1};
    case accNet:
    case accPort:
    case accPortBit:
    case accNetBit:
        return {"net", 2};
    case accRealVar:
        return {"real", 4};
    case accMemory:
        return {"memory", 8};
    case 280:
        return {"event", 16};
    case accParameter:
        return {"parameter", 32};
    case accStatement:
        // Only named blocks can be referred to. Other statements get bit 0, which no mask
        // contains, so they are refused for every use.
        if (hier_full_type(o) == accNamedBeginStat)
            return {"BEGIN-END block", 64};
        if (hier_full_type(o) == accNamedForkStat)
            return {"FORK-JOIN block", 64};
        return {"<unknown type>", 0};
    case accFunction:
        return {"function", 128};
    case accTask:
        return {"task", 256};
    case accModule:
        return {"module", 512};
    default:
        return {"<unknown type>", 0};
    }
}

static const char *scope_file(hier_rec *scope)
{
    const char *f = scope ? hier_source_file(scope) : nullptr;
    return f ? f : "";
}

constexpr int PARTS_MAX = 64;

// Resolves a dotted reference given as separate strings ended by a null pointer. Each part is
// looked up in the object found for the part before it. It does not return null: every failure
// gives the shared dummy variable, so the calling code can carry on after the error.
extern "C" hier_rec *vl_obj_lookup(hier_rec *scope, int file_index, int line, int mask, const char *first, ...)
{
    const char *parts[PARTS_MAX];
    int count = 0;
    va_list ap;
    va_start(ap, first);
    for (const char *p = first; p; p = va_arg(ap, const char *)) {
        // Parts beyond the limit are counted but not stored, so an overlong reference is reported
        // instead of being resolved by its first 64 parts.
        if (count < PARTS_MAX)
            parts[count] = p;
        count++;
    }
    va_end(ap);
    int truncated = count > PARTS_MAX;
    if (truncated)
        count = PARTS_MAX;
    // Without a scope the running region is used, and the current region if there is none.
    if (!scope)
        scope = hier_hooks.running_region ? hier_hooks.running_region() : nullptr;
    if (!scope)
        scope = current_region;
    du_rec *unit = du_elaborating ? du_elaborating : hier_du_of(scope);
    const char *file = unit ? du_source_file_name(unit, (uint32_t)file_index) : nullptr;
    if (!file)
        file = scope_file(scope);
    char whole[1200];
    vl_ref_path_text(parts, count, whole, sizeof whole);
    if (count == 0 || truncated) {
        vl_elab_error("%.300s(%d): Unresolved reference to '%.900s'", file, line, whole);
        return vl_dummy_var();
    }
    hier_rec *s = scope;
    hier_rec *o = nullptr;
    for (int i = 0; i < count; i++) {
        // Only the last part may be an argument number such as $0; earlier ones are looked up as
        // names.
        long arg = i == count - 1 ? dollar_index(parts[i]) : -2;
        int climbed = 0;
        // An argument number that is too large or matches no formal gives the dummy without any
        // message.
        if (arg >= -1) {
            o = arg >= 0 ? vl_task_arg_node(s, arg) : nullptr;
            if (!o)
                return vl_dummy_var();
        } else {
            o = acc_lookup_name(s, parts[i], &climbed);
        }
        if (!o) {
            if (count == 1)
                vl_elab_error("%.300s(%d): Unresolved reference to '%.900s'", file, line, whole);
            else
                vl_elab_error("%.300s(%d): Unresolved reference to '%.300s' in '%.800s'.", file, line, parts[i],
                              whole);
            return vl_dummy_var();
        }
        // The first part may be found by climbing to an outer scope. A later part found that way
        // is not below the one before it, which draws a warning if that option is on, and the
        // object is still used.
        if (i > 0 && climbed && timing_options.warn_cnnodp)
            vl_elab_warning("%.300s(%d): [CNNODP] - Component name (%.300s) not on a downward path", file, line,
                            parts[i]);
        // An object in the middle must be a scope. In top.r.x with r a register, the error names
        // x, the part that cannot be looked up.
        if (i < count - 1 && !hier_is_scope(o)) {
            vl_elab_error("%.300s(%d): Unresolved reference to '%.300s' in '%.800s'.", file, line, parts[i + 1],
                          whole);
            return vl_dummy_var();
        }
        s = o;
    }
    object_class c = class_of(o);
    // With mask 3, registers and nets pass, while a memory has bit 8, and 8 & 3 is 0, so it is
    // reported.
    if (!(c.bit & mask)) {
        vl_elab_error("%.300s(%d): Usage of '%.800s' inconsistent with '%s' object.", file, line, whole, c.word);
        return vl_dummy_var();
    }
    return o;
}

extern "C" void vl_check_ext_call(hier_rec *callee, int line, int count, ...)
{
    // A register here is the dummy that a failed lookup returned. That error is already reported,
    // so the call is not checked.
    if (!callee || hier_node_kind(callee) == accRegister)
        return;
    hier_rec *scope = hier_hooks.running_region ? hier_hooks.running_region() : nullptr;
    const char *file = scope_file(scope ? scope : current_region);
    const char *name = callee->desc && callee->desc->name ? callee->desc->name : "";
    int is_task = hier_node_kind(callee) == accTask;
    // The flags come last actual first, as the formals are visited.
    int flags[256];
    int n = count < 0 ? 0 : count;
    va_list ap;
    va_start(ap, count);
    // Only the first 256 flags are read. Actuals beyond that still count towards the total, but
    // are not checked for being assignable.
    for (int i = 0; i < n && i < 256; i++)
        flags[i] = va_arg(ap, int);
    va_end(ap);
    // Formals in declaration order from the end of the child list (linked
    // newest first): the first visited is the last declared.
    int left = n;
    int position = 0;
    int formals = 0;
    for (hier_rec *c = hier_first_child(callee); c; c = c->next_sibling)
        if (hier_has_value(c) && hier_node_kind(c) != accNet && (c->desc->child_count & 0xFF))
            formals++;
    for (hier_rec *c = hier_first_child(callee); c; c = c->next_sibling) {
        if (!(hier_has_value(c) && hier_node_kind(c) != accNet && (c->desc->child_count & 0xFF)))
            continue;
        position++;
        // Turns the visiting order back into the declared position for the message: with three
        // formals the first one visited is number 3.
        int ordinal = formals - position + 1;
        // Formals remain but all actuals are used up, so one message is given and the check ends.
        if (left <= 0) {
            vl_elab_error("%.300s(%d): Too few arguments to %.300s.", file, line, name);
            return;
        }
        // With three actuals the first formal visited gets index 0, the flag of the last actual,
        // so both lists run from the end together.
        int index = n - left;   // last actual first
        left--;
        // Bit 2 of child_count marks a formal that writes back to its actual, which a task can
        // only do if the actual is assignable.
        if (is_task && (c->desc->child_count & 2) && index < 256 && !flags[index])
            vl_elab_error("%.300s(%d): %s argument to %.300s must be assignable.", file, line, ordinal_text(ordinal),
                          name);
    }
    if (left > 0)
        vl_elab_error("%.300s(%d): Too many arguments to %.300s.", file, line, name);
}

// -------------------------------------------------------- a module under VHDL

static void run_walk_phase(int phase, hier_rec *region)
{
    vl_init_phase = phase;
    vl_elab_walk(region);
}

// Elaborates a Verilog module standing below VHDL, taking it through the same four phases as a
// Verilog top. The module gets a region of its own, and a descriptor, if given, supplies the name
// and source position. Every phase after the first is skipped once elab_error is set.
static void elaborate_module_body(void *descriptor, void *lib_entry, const char *library)
{
    hier_desc *d = (hier_desc *)descriptor;
    lib_unit *entry = (lib_unit *)lib_entry;
    if (!entry) {
        elab_error = 1;
        return;
    }
    const char *p = entry->primary ? entry->primary->name : entry->name;
    const char *sec = entry->primary ? entry->name : nullptr;
    saved_context s;
    save_context(&s);
    hier_rec *region = hier_new_module(d && d->name ? d->name : p, nullptr);
    if (d) {
        region->desc->line = d->line;
        region->desc->file_index = d->file_index;
    }
    hier_push_region(region, 0);
    du_rec *u = du_load(library, p, sec);
    if (u) {
        region->desc->unit = u;
        du_elaborating = u;
        vl_init_phase = 0;
        run_code(u);
        int left = DEFPARAM_ITERATION_LIMIT;
        while (!elab_error) {
            // Cleared before each walk; the parameter code sets it through vl_param_changed. One
            // changed parameter can alter others, so the walk is repeated until a pass changes
            // nothing.
            defparam_changed = 0;
            run_walk_phase(1, region);
            if (!defparam_changed || elab_error)
                break;
            // The test comes after the walk, so a limit of 3 allows four walks before the warning.
            // Elaboration then goes on with the values reached.
            if (left == 0) {
                vl_elab_warning("Defparam iteration limit of %d exceeded.", DEFPARAM_ITERATION_LIMIT);
                break;
            }
            left--;
        }
        if (!elab_error)
            run_walk_phase(2, region);
        if (!elab_error) {
            vl_init_phase = 3;
            current_region = region;
            if (run_code(u))
                u->elab_count--;
        }
    } else {
        elab_error = 1;
    }
    // The module's region must be the current one for the pop that follows, whichever branch was
    // taken.
    current_region = region;
    hier_pop_region();
    restore_context(&s);
}

void vl_instance_count_reset(void) { vl_module_instance_count = 0; }

// ------------------------------------------------------ the guarded entries

// A fatal report in the code an entry runs (a unit that cannot be loaded,
// a refused code file) leaves through the load's guard, past the entry's
// own clean-up: each entry runs under a guard of its own, puts back the
// search list, the depth, the region and the context, and passes the
// failure on.
struct entry_job {
    // Picks the body: 0 instantiates, 1 connects, anything else elaborates a module. Each uses
    // only some of the fields below.
    int which;
    int slot;
    hier_desc *desc;
    hier_rec *node;
    const char *primary, *secondary, *library, *version;
    uintptr_t words[2];
    vl_param_value *params;
    const char *const *search_list;
    void *descriptor, *lib_entry;
    const char *path;
    hier_rec *result;
};

static int entry_body(void *argument)
{
    entry_job *j = (entry_job *)argument;
    switch (j->which) {
    case 0:
        j->result = instantiate_body(j->slot, j->desc, j->primary, j->params, j->search_list, j->secondary,
                                     j->library, j->version);
        break;
    case 1:
        connect_body(j->slot, j->node, j->primary, j->words, j->params, j->search_list, j->secondary,
                     j->library);
        break;
    default:
        elaborate_module_body(j->descriptor, j->lib_entry, j->path);
        break;
    }
    // Returning means success, even with elab_error set; only a failure raised inside the guard
    // gives run_entry another status.
    return 0;
}

static void run_entry(entry_job *job)
{
    saved_context s;
    save_context(&s);
    const char *const *list = vl_unit_search_list;
    // The depth is kept as a number because a failure skips the matching leave calls, however many
    // levels were open.
    int depth = instantiation_depth;
    udp_inst_rec *udp = connecting_udp;
    int strength[2] = {connecting_strength[0], connecting_strength[1]};
    int phase = vl_init_phase;
    int status = fail_guard_try(entry_body, job);
    if (status == 0)
        return;
    restore_context(&s);
    vl_unit_search_list = list;
    instantiation_depth = depth;
    connecting_udp = udp;
    connecting_strength[0] = strength[0];
    connecting_strength[1] = strength[1];
    vl_init_phase = phase;
    // Set before the failure is passed on, so that code above which catches it does not go on
    // elaborating.
    elab_error = 1;
    fail_guard_raise(status);
}

extern "C" hier_rec *vl_instantiate(int slot, hier_desc *desc, const char *primary, vl_param_value *params,
                                    const char *const *search_list, const char *secondary, const char *library,
                                    const char *version)
{
    // The job starts zeroed, so the result is null unless the body stores a node.
    entry_job j = {};
    j.which = 0;
    j.slot = slot;
    j.desc = desc;
    j.primary = primary;
    j.params = params;
    j.search_list = search_list;
    j.secondary = secondary;
    j.library = library;
    j.version = version;
    run_entry(&j);
    return j.result;
}

extern "C" void vl_connect(int slot, hier_rec *node, const char *primary, void *word0, void *word1,
                           vl_param_value *params, const char *const *search_list, const char *secondary,
                           const char *library)
{
    entry_job j = {};
    // The two words arrive as pointers but hold plain numbers, the drive strengths, which only
    // UDPs use.
    j.words[0] = (uintptr_t)word0;
    j.words[1] = (uintptr_t)word1;
    j.which = 1;
    j.slot = slot;
    j.node = node;
    j.primary = primary;
    j.params = params;
    j.search_list = search_list;
    j.secondary = secondary;
    j.library = library;
    run_entry(&j);
}

void vl_elaborate_module(void *descriptor, void *lib_entry, const char *library)
{
    entry_job j = {};
    j.which = 2;
    j.descriptor = descriptor;
    j.lib_entry = lib_entry;
    j.path = library;
    run_entry(&j);
}

// ------------------------------------------------------------------ binding

static hier_rec *param_node(vl_param *p, int slot)
{
    hier_rec *node = (hier_rec *)ui_alloc(HIER_WORDS_SCOPE * 4);
    memset(node, 0, HIER_WORDS_SCOPE * 4);
    hier_desc *d = (hier_desc *)ui_alloc(sizeof(hier_desc));
    memset(d, 0, sizeof *d);
    d->kind_type = p->decl ? p->decl->type_word : VL_ACC_PARAMETER;
    d->line = p->decl ? p->decl->line : 0;
    d->name = p->decl ? p->decl->name : nullptr;
    d->unit = hier_du_of(current_region);
    node->desc = d;
    // The parameter goes in the same word where a net node keeps its net object, so the node's
    // kind must be checked before the word is read.
    node->processes = p;
    hier_link_child(current_region, node, slot);
    return node;
}

static void record_specparam(vl_param *p, int slot)
{
    p->owner = current_region;
    hier_rec *scope = current_region;
    // Slots count from 1, so slot 1 fills entry 0. Without a table, or with a slot outside it,
    // only the owner is recorded and no node is made.
    if (scope && scope->child_array && slot > 0 && slot <= scope->desc->child_count) {
        // Slot 0 is passed because the table entry is written directly on the next line.
        hier_rec *node = param_node(p, 0);
        scope->child_array[slot - 1] = node;
        node->processes = p;
        // A Verilog value's node holds its value and type.
        node->first_child = p->value;
        node->data = p->type;
        p->owner = current_region;
    }
}

static int module_under_vhdl(void)
{
    hier_rec *parent = current_region ? hier_parent(current_region) : nullptr;
    // The root region does not count as a VHDL parent, so a top module answers no.
    return parent && parent != root_region && hier_is_vhdl_region(parent);
}

static const char *param_full_name(vl_param *p)
{
    // Static, so the next call overwrites the text. With 900 and 100 as the limits, the dot and
    // the closing null, the longest name takes 1002 bytes.
    static char buf[1024];
    const char *path = current_region ? hier_full_path(current_region, ".", 0) : "";
    // A Verilog name begins with its top module, with no separator first.
    if (path && path[0] == '.')
        path++;
    snprintf(buf, sizeof buf, "%.900s.%.100s", path ? path : "", p && p->decl && p->decl->name ? p->decl->name : "");
    return buf;
}

static void param_warning(const char *text) { vl_elab_warning("%s", text); }
static int instance_is_top(void)
{
    return current_region && (!current_region->parent || current_region->parent == root_region);
}

void vl_instance_bind(void)
{
    elab_hooks.vl_elaborate_module = vl_elaborate_module;
    // Lets the parameter code raise the same flag that the defparam loop clears and tests.
    vl_param_changed = &defparam_changed;
    vl_param_hooks.link_node = param_node;
    vl_param_hooks.record_specparam = record_specparam;
    vl_param_hooks.parent_is_vhdl = module_under_vhdl;
    vl_param_hooks.warning = param_warning;
    vl_param_hooks.full_name = param_full_name;
    vl_udp_hooks.current_instance = current_udp;
    vl_udp_hooks.instance_delays = udp_instance_delays;
    vl_udp_hooks.instance_strengths = udp_instance_strengths;
    vl_port_hooks.instance_is_top = instance_is_top;
}

#define SLOT(name, f) {name, reinterpret_cast<void *>(&f)}
// Publishes the entries that compiled code calls by name, and returns how many were bound. A name
// the table does not know is passed over, so the result can be lower than the number of entries
// here.
int vl_instance_slots_bind(void)
{
    static const struct {
        const char *name;
        void *address;
    } slots[] = {
        SLOT("vl_instantiate", vl_instantiate),
        SLOT("vl_connect", vl_connect),
        SLOT("vl_inline_open", vl_inline_open),
        SLOT("vl_inline_close", vl_inline_close),
        SLOT("vl_create_ord_tbl", vl_create_ord_tbl),
        SLOT("vl_obj_lookup", vl_obj_lookup),
        SLOT("vl_check_ext_call", vl_check_ext_call),
        SLOT("vl_create_inherited_params", vl_create_inherited_params),
        SLOT("vl_init_param", vl_init_param),
        SLOT("vl_param_assign", vl_param_assign),
        SLOT("vl_propagate_param", vl_propagate_param),
    };
    int n = 0;
    for (const auto &s : slots) {
        int slot = builtin_lookup(s.name);
        if (slot < 0)
            continue;
        builtin_bind(slot, s.address);
        n++;
    }
    return n;
}
#undef SLOT
