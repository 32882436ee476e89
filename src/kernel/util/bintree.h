// Unbalanced binary search trees with caller callbacks for comparison,
// allocation and freeing.
#pragma once
#include <cstddef>

typedef int (*bintree_compare_fn)(const void *key, const void *item);
typedef void *(*bintree_alloc_fn)(size_t bytes);
typedef void (*bintree_free_fn)(void *block);
typedef int (*bintree_visit_fn)(void *item);

struct bintree_node {
    void         *item;
    bintree_node *greater;  // child for greater keys
    bintree_node *smaller;  // child for smaller keys
};
static_assert(sizeof(bintree_node) == 12);

struct bintree {
    bintree_compare_fn compare;
    bintree_alloc_fn   alloc;
    bintree_free_fn    free;
    void              *spare1;
    bintree_node      *root;
    void              *spare2;
};
static_assert(sizeof(bintree) == 24);

// Missing functions default to a byte comparison of the keys' text and
// the kernel's general allocator.
bintree *bintree_create(bintree_compare_fn compare, bintree_alloc_fn alloc, bintree_free_fn free_fn);
// The item replaced when an equal key existed (the node keeps its place),
// else null (a new leaf).
void    *bintree_insert(bintree *tree, const void *key, void *item);
void    *bintree_find(const bintree *tree, const void *key);
// Calls fn on every item in ascending order; returns the last result.
int      bintree_visit(const bintree *tree, bintree_visit_fn fn);
void     bintree_destroy(bintree *tree);
// The deleted item, or null when the key is not in the tree.
void    *bintree_delete(bintree *tree, const void *key);
