// Command-line generic overrides (-g, -G): parsing a "path=value" word into
// an override record and keeping the records in a tree keyed by generic
// name, each name heading a list ordered most specific path first.
#pragma once
#include <cstdint>

struct rbt_tree;

struct generic_rec {
    uint32_t     value0;      // scalar value, record address or array type
    uint32_t     value1;      // high word or array data
    char        *name;        // the generic's name (last path component)
    void        *type;        // type the value text was converted for
    void        *value_addr;  // recorded values only
    char        *value_text;  // text after '='
    char       **parts;       // instance names, innermost first
    generic_rec *next;
    int          part_count;
    int          flags;       // GENERIC_OWNS_TYPE, GENERIC_FORCED
};
static_assert(sizeof(void *) != 4 || sizeof(generic_rec) == 40);
// GENERIC_OWNS_VALUE: value word 0 (records) or 1 (arrays) is a block the
// conversion of the value text made (released with mem_free).
enum { GENERIC_OWNS_TYPE = 1, GENERIC_FORCED = 2, GENERIC_OWNS_VALUE = 4 };

// Most path components one override may name.
constexpr int GENERIC_PATH_MAX = 500;

// Parses text ("[path/]name=value"); forced is 1 for -G. 1 when the text is
// refused (no '=' inside it, or a path longer than GENERIC_PATH_MAX), 0
// otherwise; outside a design load the text is accepted and ignored.
int generic_override_parse(const char *text, int forced);
void generic_override_insert(generic_rec *rec);
// A zeroed record of the process heap, for a chain read back from a
// checkpoint; its texts are copies of the process heap too.
generic_rec *generic_override_record_new();
// Puts a whole chain (already in its order) into the tree under its head's
// name; 0 when that name already has a chain, which is left as it was.
int generic_override_insert_chain(generic_rec *head);
// Pairwise case-insensitive comparison of the path parts, outermost of the
// common ones first; equal paths give 0, or with length_flag b's count
// minus a's.
int generic_path_compare(const generic_rec *a, const generic_rec *b, int length_flag);
void generic_override_free(generic_rec *rec);
// Releases the type and value that a conversion made for the record and
// clears its value words.
void generic_release_value(generic_rec *rec);
void generic_overrides_free_tree();

// The tree (null until the first override) and its count of names.
extern rbt_tree *generic_override_tree;
extern int generic_override_names;
// The list of overrides of a name (case ignored), or null.
generic_rec *generic_override_list(const char *name);
