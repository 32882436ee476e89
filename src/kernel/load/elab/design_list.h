// The list of top-level design units a load elaborates.
#pragma once

struct du_rec;

struct design_list_entry {
    char *library;       // "<null>" when none was given
    char *primary;       // "<null>" when none was given
    char *secondary;     // or null
    du_rec *unit;        // set during elaboration
    void *region;        // the elaborated top region
    design_list_entry *next;
};
extern design_list_entry *design_list;

// A new entry at the head: adding from the last unit to the first gives
// command-line order.
design_list_entry *design_list_add(const char *library, const char *primary, const char *secondary);
void design_list_free_entry(design_list_entry *entry);
void design_list_clear(void);

// A digest of the list's names in order (0 for an empty list), and the
// digest a checkpoint records with the other globals, set just before it
// writes them: a warm restore compares the two.
unsigned design_list_digest(void);
extern unsigned design_list_digest_saved;

// What the two-word form asks of the library: the kind letter of a unit of
// the library (primary, and secondary or null), 0 when there is none.
typedef int (*unit_kind_fn)(const char *library, const char *primary, const char *secondary);
// "top rtl": when the list holds two entries of one library without
// secondary names, the first an entity or module and the second no unit of
// the library but an architecture or optimized module of the first, the
// second word becomes the first entry's secondary name. 1 when merged.
int design_list_two_word_form(unit_kind_fn kind_of);
