// SDF annotation of VITAL generics: the constructs of the command-line
// files become generic names (three naming schemes) attached to an instance
// tree; elaboration finds each region's node and writes the matching
// generics; the end of elaboration reports the total and the names no
// generic took.
#pragma once
#include <cstdint>

struct slist_cell;
struct rbt_tree;
struct sdf_construct_rec;
struct sdf_option_rec;
struct hier_rec;
struct type_desc;
struct generic_rec;

// One level of the SDF instance tree (from the "sdf pool").
struct sdf_instance_node {
    const char        *name;       // normalised; null for the root
    sdf_instance_node *parent;
    sdf_instance_node *wildcard;   // cells of (INSTANCE *) here, keyed by CELLTYPE
    rbt_tree          *children;   // sdf_instance_node by name
    rbt_tree          *generics;   // sdf_generic_entry by name
    slist_cell        *requests;   // sdf_option_rec attached here
    uint8_t            visited;
    uint8_t            under_wildcard;
};

// The constructs mapped to one generic name (from the "sdf pool").
struct sdf_generic_entry {
    const char *name;
    uint8_t     matched;
    slist_cell *constructs;        // sdf_construct_rec in mapping order
    slist_cell *constructs_tail;
};

// The generic name a construct maps to in the scheme in force (value is
// the value index for the one-generic-per-value kinds, 14 otherwise), in
// buf; null when the kind is not mapped.
const char *sdf_vital_name(const sdf_construct_rec *c, int value, char *buf, int size);

// Lower-cases text into buf; with -synopsys every run of characters other
// than letters and digits becomes one "_" (none at the start) and a result
// ending in "_" gets "label".
const char *sdf_normalize_name(const char *text, char *buf, int size);

int          sdf_annotate_vital(slist_cell *requests);
void         sdf_find_instance(hier_rec *region);
generic_rec *sdf_annotate_generic(const char *name, const type_desc *type, generic_rec *result,
                                  const void *initial);
void         sdf_vital_total();
int          sdf_annotation_active();

// Counts of the last mapping, for tests and the banner.
extern unsigned sdf_vital_written;

// Binds the annotator into the elaboration, hierarchy and generics hooks.
void sdf_bind();
