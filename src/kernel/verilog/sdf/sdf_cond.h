// SDF conditions as trees: the node list of a COND read by precedence
// climbing, its normal text (the form specify-path conditions are compared
// in), and the value mask of a timing-check condition.
#pragma once
#include <cstddef>

struct slist_cell;
struct sdf_range_rec;

enum sdf_cond_tree_type {
    SDF_CT_CONDITIONAL = 0, SDF_CT_LOR = 1, SDF_CT_LAND = 2, SDF_CT_BOR = 3, SDF_CT_BXOR = 4, SDF_CT_BAND = 5,
    SDF_CT_EQUALITY = 6, SDF_CT_RELATIONAL = 7, SDF_CT_SHIFT = 8, SDF_CT_ADDITIVE = 9, SDF_CT_MULTIPLICATIVE = 10,
    SDF_CT_UNARY = 11, SDF_CT_CONCAT = 12, SDF_CT_REPLICATE = 13, SDF_CT_NAME = 14, SDF_CT_CONSTANT = 15,
};

struct sdf_cond_tree {
    int                   type;      // sdf_cond_tree_type
    const char           *text;      // operator text, name or constant text; null for none
    const sdf_range_rec  *range;     // names: the select, or null
    int                   count;     // children
    sdf_cond_tree       **children;
};

// Where the trees' nodes come from; the default is the "sdfdelay pool".
extern void *(*sdf_cond_alloc)(size_t size);

// The tree of a condition list, or null for an empty or malformed list.
sdf_cond_tree *sdf_cond_parse(const slist_cell *condition);

// Writes the normal text of a tree into buf (size bytes, cut at the end);
// returns buf.
const char *sdf_cond_print(const sdf_cond_tree *tree, char *buf, size_t size);

// The value mask of a timing-check condition (bit 0 for 0, 1 for 1, 2 for
// z, 3 for x) and its name in *name; -1 when the condition is none of the
// supported forms (a name, ! or ~ before it, a name compared with 0 or 1).
int sdf_cond_check_mask(const slist_cell *condition, const char **name);
