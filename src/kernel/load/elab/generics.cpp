/*
 * Settles the values of generics while instances are elaborated, and keeps the component bindings
 * of VHDL regions. Values from generic maps are posted on a list; a lookup takes the matching
 * record off it, weighs it against the override tree, lets SDF annotation replace the result,
 * converts override text if needed and writes the value to the generic's storage. Posting must
 * therefore come before the lookup, and both the override match and the bindings depend on
 * current_region. Bindings sit in a tree on the region, and a successful search also sets
 * config_work_library.
 */
#include "kernel/load/elab/generics.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/units/du_load.h"
#include "kernel/util/bintree.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/libdir/rbt_tree.h"
#include "shared/text/time_values.h"
#include "shared/vreg/value_text.h"

// Values waiting for their lookup, newest first. A search unlinks the record it matches, so a
// posted value serves one lookup.
generic_rec *posted_generics = nullptr;
generic_rec *recorded_generics = nullptr;
int recording_generics = 0;
// Set by generic_override_find on every call: 1 means that the returned record came off the posted
// list and the caller must release it, 0 that a returned record still belongs to the override
// tree.
int generic_from_map = 0;

// Records given back by generic_rec_release, kept for reuse by generic_rec_get.
static generic_rec *free_generics = nullptr;

// ------------------------------------------------------------------ hooks

// NOT-BUILT: the Verilog parameters handed to a VHDL entity (reached only
// for an entity instantiated by a Verilog module).
static void vl_params_not_built(hier_rec *, const char *, const type_desc *) { routine_not_built("vl_params_from_vhdl_generics"); }
// Returning 0 makes generic_lookup pass over sdf_annotate_generic altogether.
static int no_sdf_annotation(void) { return 0; }
// NOT-BUILT: SDF annotation of generics (reached only while it is active).
static generic_rec *sdf_generic_not_built(const char *, const type_desc *, generic_rec *result, const void *)
{
    routine_not_built("sdf_annotate_generic");
    return result;
}
// NOT-BUILT: the VITAL negative-constraint pass (reached only from
// VitalProcessNegconstraintGenerics).
static void negconstraint_process_not_built(generic_rec *) { routine_not_built("vital_negconstraint_process"); }
static void negconstraint_free_not_built(generic_rec *) { routine_not_built("vital_negconstraint_free"); }

// An extended identifier compares without its backslashes: "\a b\" (VHDL)
// and "\a b " (Verilog, ended by the blank) both stand for "a b".
static void bare_name(const char *name, const char **start, size_t *length)
{
    size_t n = strlen(name);
    if (n && name[0] == '\\') {
        name++;
        n--;
        // Only a name that opened with a backslash loses its last character, so a trailing blank
        // in an ordinary name still counts. The test of n covers a lone backslash, which ends up
        // as an empty name.
        if (n && (name[n - 1] == '\\' || name[n - 1] == ' '))
            n--;
    }
    *start = name;
    *length = n;
}

static int default_vl_name_compare(const char *a, const char *b)
{
    const char *as, *bs;
    size_t an, bn;
    bare_name(a, &as, &an);
    bare_name(b, &bs, &bn);
    // Lengths are compared first, so the order is not alphabetical; the search here only asks
    // whether the result is 0. Case matters.
    if (an != bn)
        return an < bn ? -1 : 1;
    return memcmp(as, bs, an);
}

// The generic's own warning says what went wrong; the reader's lines stay
// out of the transcript.
static void *default_parse_value(const char *text, const type_desc *type)
{
    const char *cursor = text;
    // The old setting is saved and put back rather than cleared, so a caller that had already
    // silenced the reader stays silenced.
    int saved = value_text_quiet;
    value_text_quiet = 1;
    void *value = parse_typed_value(&cursor, type);
    value_text_quiet = saved;
    return value;
}

generic_hook_set generic_hooks;

void generic_hooks_reset(void)
{
    generic_hooks.vl_params_from_vhdl_generics = vl_params_not_built;
    generic_hooks.sdf_annotation_active = no_sdf_annotation;
    generic_hooks.sdf_annotate_generic = sdf_generic_not_built;
    generic_hooks.vl_name_compare = default_vl_name_compare;
    generic_hooks.vital_negconstraint_process = negconstraint_process_not_built;
    generic_hooks.vital_negconstraint_free = negconstraint_free_not_built;
    generic_hooks.kernel_parse_value = default_parse_value;
}

// Its constructor fills the hook table during static initialisation, so the defaults are in place
// without a start-up call.
static struct generic_hooks_setup {
    generic_hooks_setup() { generic_hooks_reset(); }
} generic_hooks_setup_;

// ---------------------------------------------------------------- records

static generic_rec *generic_rec_get(void)
{
    generic_rec *rec = free_generics;
    if (rec) {
        free_generics = rec->next;
        // A reused record must not keep old flags or value text: generic_lookup takes a record
        // with value_text for an override that still needs conversion.
        memset(rec, 0, sizeof *rec);
        return rec;
    }
    return static_cast<generic_rec *>(core_free_alloc(sizeof(generic_rec)));
}

// Releases the value and puts the record on the free list. The record must be off its own list
// first, because next is overwritten here.
void generic_rec_release(generic_rec *rec)
{
    if (!rec)
        return;
    generic_release_value(rec);
    rec->next = free_generics;
    free_generics = rec;
}

// Gives the records themselves back to the allocator, unlike generic_rec_release, and leaves the
// head null.
static void free_list(generic_rec **head)
{
    while (*head) {
        generic_rec *next = (*head)->next;
        generic_release_value(*head);
        core_free(*head);
        *head = next;
    }
}

// A tree item is the head of a chain of override records. Their converted values are released but
// the records stay in the tree, and a later lookup converts the text again.
static void release_converted(void *item, void *)
{
    for (generic_rec *rec = static_cast<generic_rec *>(item); rec; rec = rec->next)
        generic_release_value(rec);
}

void generic_overrides_clear(int release)
{
    free_list(&posted_generics);
    free_list(&recorded_generics);
    free_list(&free_generics);
    recording_generics = 0;
    generic_from_map = 0;
    config_work_library = nullptr;
    if (release && generic_override_tree)
        rbt_walk(generic_override_tree, release_converted, nullptr);
}

// ------------------------------------------------------------- posting

static void post(const char *name, const type_desc *type, uint32_t w0, uint32_t w1)
{
    // Name and type are kept as pointers, not copied, so both must stay valid until the lookup.
    // Prepending means that of two posted values with one name the later is found first.
    generic_rec *rec = generic_rec_get();
    rec->name = const_cast<char *>(name);
    rec->type = const_cast<type_desc *>(type);
    rec->value0 = w0;
    rec->value1 = w1;
    rec->next = posted_generics;
    posted_generics = rec;
}

void post_generic(const char *name, const type_desc *type, uint32_t value)
{
    // One-byte values are sign-extended, as convert_generic_value does, so both sources fill
    // value0 alike: 0x80 becomes 0xFFFFFF80. store_value writes back the low byte, 0x80.
    if (type && type->size == 1)
        value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(value)));
    post(name, type, value, 0);
}

void post_generic_64(const char *name, const type_desc *type, uint32_t lo, uint32_t hi)
{
    post(name, type, lo, hi);
}

void post_generic_array(const char *name, const type_desc *type, const type_desc *array_type, void *data)
{
    (void)type;
    // An array travels as two addresses, descriptor in value0 and data in value1, the layout
    // store_value reads. No ownership flag is set, so the memory remains the poster's and must
    // last until the lookup.
    post(name, array_type, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(array_type)),
         static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data)));
}

// ------------------------------------------------------------- overrides

// The key path of the current region: its name and its ancestors' up to
// the root, innermost first. The root stands for the path separator, which
// an override path that begins with the separator names.
static const char **key_parts = nullptr;
// Entries allocated in key_parts. The array is kept between calls and doubles when full: 64, 128,
// 256.
static int key_room = 0;

// Fills key_parts and returns the number of names. For a region u1 inside top below the root the
// parts are "u1", "top" and the separator, so the count is 3. The names are borrowed from the
// regions, and the next call overwrites the array.
static int build_key_path(void)
{
    int n = 0;
    for (hier_rec *r = current_region; r; r = r->parent) {
        if (n == key_room) {
            int room = key_room ? 2 * key_room : 64;
            const char **grown = static_cast<const char **>(realloc(key_parts, sizeof(char *) * room));
            if (!grown)
                break;
            key_parts = grown;
            key_room = room;
        }
        const char *name = r->desc && r->desc->name ? r->desc->name : "";
        if (hier_node_kind(r) == accRoot)
            name = path_separator_text;
        key_parts[n++] = name;
    }
    return n;
}

// A VHDL lookup accepts names that differ only in case, so a posted "WIDTH" serves "width"; a
// Verilog lookup needs the exact case. The second comparison also runs for VHDL, which lets the
// two spellings of an extended identifier match.
static int posted_name_matches(const char *posted, const char *name, int verilog)
{
    if (!verilog && strcasecmp(posted, name) == 0)
        return 1;
    return generic_hooks.vl_name_compare(posted, name) == 0;
}

static void invalid_value(const generic_rec *rec, const char *name)
{
    rt_report(SEV_WARNING, "\"%s\" is not a valid value for generic %s", rec->value_text, name);
}

// Precedence is forced override, then posted value, then ordinary override. With an ordinary
// override of 8 and a posted 16 the posted record is returned; if the override is forced, it wins.
// The result is null when neither source knows the name.
generic_rec *generic_override_find(const char *name, int verilog)
{
    generic_from_map = 0;
    generic_rec key;
    memset(&key, 0, sizeof key);
    key.part_count = build_key_path();
    key.parts = const_cast<char **>(key_parts);

    generic_rec *candidate = nullptr;
    int forced = 0;
    for (generic_rec *r = generic_override_list(name); r; r = r->next) {
        if (generic_path_compare(r, &key, 0) != 0)
            continue;
        // A forced match ends the scan even after an ordinary one was noted; among ordinary
        // matches the first in the list is kept.
        if (r->flags & GENERIC_FORCED) {
            candidate = r;
            forced = 1;
            break;
        }
        if (!candidate)
            candidate = r;
    }

    generic_rec *posted = nullptr;
    // The posted record is unlinked even when a forced override wins, otherwise it would remain
    // for a later generic of the same name. Walking the links rather than the records lets the
    // head be removed like any other entry.
    for (generic_rec **link = &posted_generics; *link; link = &(*link)->next) {
        if (posted_name_matches((*link)->name, name, verilog)) {
            posted = *link;
            *link = posted->next;
            posted->next = nullptr;
            break;
        }
    }
    if (!posted)
        return candidate;
    if (!forced) {
        generic_from_map = 1;
        return posted;
    }
    generic_rec *result = candidate;
    // For Verilog the type is known only from the posted record, so conversion happens here,
    // before that record is released. A VHDL caller has the type and converts the override itself.
    if (verilog && !convert_generic_value(candidate, static_cast<const type_desc *>(posted->type))) {
        invalid_value(candidate, name);
        result = nullptr;
    }
    generic_rec_release(posted);
    return result;
}

// Turns the record's text into value words for the given type; 1 on success, 0 for missing text,
// missing type or text that does not parse. The text stays, so the same override can be converted
// again for another instance with another type.
int convert_generic_value(generic_rec *rec, const type_desc *type)
{
    // Drops what the previous conversion left before the type and value fields are overwritten.
    generic_release_value(rec);
    if (!rec->value_text || !type)
        return 0;
    const char *text = rec->value_text;
    const type_desc *t = type;
    if (type->kind == TD_ARRAY && type->direction == 0) {
        // An unconstrained array takes the bounds 1 to the length of the
        // text (without its quotes).
        int32_t n = static_cast<int32_t>(strlen(text));
        // The text "1010" with its quotes has 6 characters, so n becomes 4 and the bounds 1 to 4.
        if (text[0] == '"')
            n -= 2;
        type_desc *made = static_cast<type_desc *>(mem_zalloc(sizeof(type_desc)));
        init_array_desc(made, type->resolution, 1, n, 1, td_element(type));
        // Flagged before the parsing below can fail, so the record owns the new descriptor on the
        // failing paths too.
        rec->flags |= GENERIC_OWNS_TYPE;
        t = made;
    }
    rec->type = const_cast<type_desc *>(t);
    if (t->kind == TD_TIME) {
        tvrTime64T v;
        if (!time_parse(text, &v))
            return 0;
        rec->value0 = v.lo;
        rec->value1 = static_cast<uint32_t>(v.hi);
        return 1;
    }
    void *block = generic_hooks.kernel_parse_value(text, t);
    if (!block)
        return 0;
    switch (t->kind) {
    case TD_ARRAY:
        rec->value0 = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(t));
        rec->value1 = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(block));
        // The parsed block becomes the value itself and stays with the record; the scalar cases
        // further down copy theirs into the words and free it.
        rec->flags |= GENERIC_OWNS_VALUE;
        return 1;
    case TD_RECORD:
        rec->value0 = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(block));
        rec->flags |= GENERIC_OWNS_VALUE;
        return 1;
    default:
        break;
    }
    const uint8_t *b = static_cast<const uint8_t *>(block);
    int ok = 1;
    if (t->size == 1) {
        rec->value0 = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(b[0])));
    } else if (t->size == 4) {
        memcpy(&rec->value0, b, 4);
    } else if (t->size == 8) {
        memcpy(&rec->value0, b, 4);
        memcpy(&rec->value1, b + 4, 4);
    } else {
        ok = 0;
    }
    mem_free(block);
    return ok;
}

// -------------------------------------------------------------- lookup

void record_generic_value(const char *name, const type_desc *type, void *destination, int has_value)
{
    generic_rec *rec = generic_rec_get();
    rec->name = const_cast<char *>(name);
    rec->type = const_cast<type_desc *>(type);
    rec->value_addr = has_value ? destination : nullptr;
    rec->next = recorded_generics;
    recorded_generics = rec;
}

// Copies the value words into the generic's storage according to its type. For an array with fixed
// bounds the destination must already hold a descriptor and data area, since only the
// unconstrained branch sets them.
static void store_value(const generic_rec *rec, const type_desc *type, void *destination)
{
    switch (type->kind) {
    case TD_ARRAY: {
        value_desc *vd = static_cast<value_desc *>(destination);
        const type_desc *vt = reinterpret_cast<const type_desc *>(static_cast<uintptr_t>(rec->value0));
        const void *data = reinterpret_cast<const void *>(static_cast<uintptr_t>(rec->value1));
        if (type->direction == 0) {
            // The generic takes the value's bounds, descriptor and data in
            // storage of its own: neither the posted value nor an
            // override's conversion (made again for the next instance)
            // outlives the lookup.
            type_desc *own = static_cast<type_desc *>(core_nofree_alloc(sizeof(type_desc)));
            *own = *vt;
            vd->type = own;
            vd->value = vt->size ? core_nofree_alloc(static_cast<size_t>(vt->size)) : nullptr;
        }
        array_assign(vd->type, vd->value, vt, data);
        return;
    }
    case TD_RECORD:
        memcpy(destination, reinterpret_cast<const void *>(static_cast<uintptr_t>(rec->value0)),
               static_cast<size_t>(type->size));
        return;
    default:
        break;
    }
    if (type->size == 1) {
        *static_cast<uint8_t *>(destination) = static_cast<uint8_t>(rec->value0);
    } else if (type->size == 4) {
        memcpy(destination, &rec->value0, 4);
    } else if (type->size == 8) {
        memcpy(destination, &rec->value0, 4);
        memcpy(static_cast<uint8_t *>(destination) + 4, &rec->value1, 4);
    }
}

void generic_lookup(const char *name, const type_desc *type, void *destination, int32_t has_default)
{
    // Under a Verilog parent the parameters are handed over first, ahead of the search for this
    // generic.
    hier_rec *parent = current_region ? current_region->parent : nullptr;
    if (parent && hier_is_verilog_scope(parent))
        generic_hooks.vl_params_from_vhdl_generics(current_region, name, type);
    generic_rec *rec = generic_override_find(name, 0);
    // Copied at once, because the next search resets the global.
    int posted = generic_from_map;
    if (generic_hooks.sdf_annotation_active()) {
        generic_rec *annotated = generic_hooks.sdf_annotate_generic(name, type, rec, has_default ? destination : nullptr);
        // When annotation substitutes another record, the posted one is released here and the mark
        // cleared, so that the substitute is not put on the free list at the end.
        if (annotated != rec && posted) {
            generic_rec_release(rec);
            posted = 0;
        }
        rec = annotated;
    }
    if (!rec) {
        if (!has_default)
            rt_report(SEV_FATAL, "Generic %s has not been given a value", name);
        // The default already in the destination stands, and the generic is recorded without a
        // value.
        if (recording_generics)
            record_generic_value(name, type, destination, 0);
        return;
    }
    // A record with value text is an override still to be converted; a
    // posted or annotated one carries its value.
    if (rec->value_text && !convert_generic_value(rec, type)) {
        // Text that does not convert leaves the destination as it was; the generic is not recorded
        // either.
        invalid_value(rec, name);
        return;
    }
    store_value(rec, type, destination);
    if (recording_generics)
        record_generic_value(name, type, destination, 1);
    if (posted)
        generic_rec_release(rec);
}

// Starts recording: lookups from here until VitalProcessNegconstraintGenerics add their generics
// to recorded_generics.
void VitalInitNegconstraintGenerics(void)
{
    recording_generics = 1;
}

void VitalProcessNegconstraintGenerics(void)
{
    recording_generics = 0;
    generic_rec *recorded = recorded_generics;
    // The list is detached before the hooks run, so the next recording starts empty. It arrives
    // newest first, and the second hook disposes of it.
    recorded_generics = nullptr;
    generic_hooks.vital_negconstraint_process(recorded);
    generic_hooks.vital_negconstraint_free(recorded);
}

// ------------------------------------------------- component bindings

int compbind_name_compare(const void *key, const void *item)
{
    const char *a = static_cast<const char *>(key);
    const char *b = static_cast<const compbind_item *>(item)->name;
    // Shorter names sort first, so "u9" precedes "u10"; names of equal length are decided from the
    // last character, so "b1" precedes "a2". Insertion and search share this order.
    size_t an = strlen(a), bn = strlen(b);
    if (an != bn)
        return an < bn ? -1 : 1;
    // Names of one length mostly differ at their ends (u1, u2, ...).
    for (size_t i = an; i-- > 0;) {
        unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

static compbind_item *table_find(hier_rec *region, const char *name)
{
    if (!region || !hier_is_vhdl_region(region) || !region->binding_table || !name)
        return nullptr;
    return static_cast<compbind_item *>(bintree_find(static_cast<bintree *>(region->binding_table), name));
}

// Binds a component name in the current region, creating the table on first use. The name is not
// copied and must outlive the table.
void Post_component_configuration(const char *name, void *value)
{
    hier_rec *region = current_region;
    if (!region || !hier_is_vhdl_region(region) || !name)
        return;
    if (!region->binding_table)
        region->binding_table = bintree_create(compbind_name_compare, nullptr, nullptr);
    compbind_item *item = static_cast<compbind_item *>(core_free_alloc(sizeof(compbind_item)));
    item->name = name;
    // The library of the unit being elaborated is remembered, and a later successful lookup hands
    // it on through config_work_library.
    item->library = du_elaborating ? du_elaborating->library : nullptr;
    item->value = value;
    // A second binding of the same name takes the place of the first, whose item is then freed.
    void *replaced = bintree_insert(static_cast<bintree *>(region->binding_table), name, item);
    if (replaced)
        core_free(replaced);
}

// A miss returns null and leaves config_work_library alone, whereas Required_configuration clears
// it and warns.
void *Find_configuration(const char *name)
{
    compbind_item *item = table_find(current_region, name);
    if (!item)
        return nullptr;
    config_work_library = item->library;
    return item->value;
}

void *Required_configuration(const char *name)
{
    compbind_item *item = table_find(current_region, name);
    if (item) {
        config_work_library = item->library;
        return item->value;
    }
    config_work_library = nullptr;
    rt_report(SEV_WARNING, "Component %s is not bound.", name ? name : "");
    return nullptr;
}

void *compbind_lookup(const char *name)
{
    // Searches the parent, because the binding was posted in the region that contains the
    // instance, not in the instance's own region.
    compbind_item *item = table_find(current_region ? current_region->parent : nullptr, name);
    if (!item)
        return nullptr;
    config_work_library = item->library;
    return item->value;
}

static int free_item(void *item)
{
    core_free(item);
    return 0;
}

void compbind_table_free(void *tree)
{
    bintree *t = static_cast<bintree *>(tree);
    if (!t)
        return;
    // The items are separate allocations, so they are freed while the tree can still be walked.
    bintree_visit(t, free_item);
    bintree_destroy(t);
}
