/*
 * Keeps caller-owned items in an unbalanced binary search tree ordered by a comparison function.
 * Insertion, lookup and deletion walk down from the root in the same way, passing the key first
 * and the stored item second, so the comparison must order keys and items consistently. The tree
 * frees its nodes and itself, not the items. Items added in sorted order form a chain, which makes
 * searches linear.
 */
#include "kernel/util/bintree.h"
#include "kernel/util/kernel_alloc.h"

#include <cstring>

static int compare_text(const void *key, const void *item)
{
    return strcmp((const char *)key, (const char *)item);
}

bintree *bintree_create(bintree_compare_fn compare, bintree_alloc_fn alloc, bintree_free_fn free_fn)
{
    // Each missing function is replaced on its own, so a caller with its own allocator must pass
    // the matching free function too.
    if (!alloc)
        alloc = free_pool_alloc;
    if (!free_fn)
        free_fn = free_pool_free;
    bintree *tree = (bintree *)alloc(sizeof(bintree));
    memset(tree, 0, sizeof *tree);
    tree->compare = compare ? compare : compare_text;
    tree->alloc = alloc;
    tree->free = free_fn;
    return tree;
}

void *bintree_insert(bintree *tree, const void *key, void *item)
{
    bintree_node **link = &tree->root;
    while (*link) {
        int c = tree->compare(key, (*link)->item);
        if (c == 0) {
            // An equal key adds no node: the new item takes the old one's place, and the old one
            // goes back to the caller.
            void *old = (*link)->item;
            (*link)->item = item;
            return old;
        }
        link = c < 0 ? &(*link)->smaller : &(*link)->greater;
    }
    bintree_node *node = (bintree_node *)tree->alloc(sizeof(bintree_node));
    node->item = item;
    node->greater = nullptr;
    node->smaller = nullptr;
    *link = node;
    return nullptr;
}

void *bintree_find(const bintree *tree, const void *key)
{
    if (!tree)
        return nullptr;
    for (bintree_node *n = tree->root; n;) {
        int c = tree->compare(key, n->item);
        if (c == 0)
            return n->item;
        n = c < 0 ? n->smaller : n->greater;
    }
    return nullptr;
}

static int visit_node(const bintree_node *n, bintree_visit_fn fn, int last)
{
    // Iterative along the greater side, recursive on the smaller one.
    while (n) {
        last = visit_node(n->smaller, fn, last);
        // A nonzero result does not stop the walk; the value for the greatest item is what the
        // caller gets.
        last = fn(n->item);
        n = n->greater;
    }
    return last;
}

int bintree_visit(const bintree *tree, bintree_visit_fn fn)
{
    if (!tree)
        return 0;
    return visit_node(tree->root, fn, 0);
}

static void destroy_node(bintree *tree, bintree_node *n)
{
    if (!n)
        return;
    destroy_node(tree, n->greater);
    // Read before the node is freed, since the recursion below still needs it.
    bintree_node *smaller = n->smaller;
    tree->free(n);
    destroy_node(tree, smaller);
}

void bintree_destroy(bintree *tree)
{
    if (!tree)
        return;
    destroy_node(tree, tree->root);
    tree->free(tree);
}

void *bintree_delete(bintree *tree, const void *key)
{
    if (!tree)
        return nullptr;
    bintree_node **link = &tree->root;
    while (*link) {
        int c = tree->compare(key, (*link)->item);
        if (c == 0)
            break;
        link = c < 0 ? &(*link)->smaller : &(*link)->greater;
    }
    bintree_node *n = *link;
    if (!n)
        return nullptr;
    void *item = n->item;
    if (n->smaller && n->greater) {
        // The next node in order takes the place of the deleted item.
        bintree_node **succ = &n->greater;
        // The successor has no smaller child, so its greater child can fill its place. Deleting 5
        // with children 3 and 8, where 8 has the smaller child 6, moves 6 into 5's node and hangs
        // 6's greater subtree under 8.
        while ((*succ)->smaller)
            succ = &(*succ)->smaller;
        bintree_node *s = *succ;
        n->item = s->item;
        *succ = s->greater;
        tree->free(s);
    } else {
        *link = n->smaller ? n->smaller : n->greater;
        tree->free(n);
    }
    return item;
}
