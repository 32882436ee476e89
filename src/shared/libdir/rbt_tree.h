// A red-black search tree of items under caller-defined keys.
//
// Every empty link points to one shared black sentinel node, so the walks
// never test for null. Insertion works top-down in one pass; deletion
// replaces a node that has a lesser subtree by the greatest node of that
// subtree. The comparison is always compare(key, stored item): a negative
// result goes to the lesser side.
#pragma once
#include <cstddef>

typedef int (*rbt_compare_fn)(const void *key, const void *item);
typedef void *(*rbt_alloc_fn)(size_t size);
typedef void (*rbt_free_fn)(void *block);
typedef void (*rbt_visit_fn)(void *item, void *data);
typedef int (*rbt_visit_until_fn)(void *item, void *data);

struct rbt_node {
    int       red;
    void     *item;
    rbt_node *link[2];     // RBT_GREATER, RBT_LESSER
};

enum { RBT_GREATER = 0, RBT_LESSER = 1 };

struct rbt_tree {
    rbt_compare_fn compare;
    rbt_alloc_fn   allocate;
    rbt_free_fn    release;
    rbt_node      *root;   // rbt_sentinel when empty
};

// The shared sentinel: black, its links point to itself.
extern rbt_node rbt_sentinel;

// An empty tree. A null compare compares the key and the item as C
// strings; a null allocate or free function stands for mem_zalloc or
// mem_free. The tree record itself comes from the allocate function.
rbt_tree *rbt_create(rbt_compare_fn compare, rbt_alloc_fn allocate, rbt_free_fn release);
// Frees every node, then the tree record, with the tree's free function.
void rbt_destroy(rbt_tree *tree);

// Null when the item was inserted; otherwise the address of the slot that
// holds the item already stored under an equal key (the tree is unchanged
// and the caller may store another item there).
void **rbt_insert(rbt_tree *tree, const void *key, void *item);
void *rbt_find(const rbt_tree *tree, const void *key);
// The removed item, or null when no item has that key.
void *rbt_delete(rbt_tree *tree, const void *key);
// Visits every item in ascending order; data is passed to each call.
void rbt_walk(const rbt_tree *tree, rbt_visit_fn visitor, void *data);
// As rbt_walk; stops and gives 1 as soon as the visitor gives non-zero.
int rbt_walk_until(const rbt_tree *tree, rbt_visit_until_fn visitor, void *data);
// 1 for a null or empty tree.
int rbt_is_empty(const rbt_tree *tree);
