/*
 * Keeps caller-owned item pointers ordered in a red-black tree, calling the tree's compare
 * function with a key first and a stored item second. Leaves are one shared black sentinel instead
 * of null, so colours and links can be read without null tests. Insertion and deletion rebalance
 * in a single pass down from a false root on the stack, which lets the real root be rotated like
 * any other node; nodes have no parent links and nothing is repaired on the way back up. Lookup
 * and the in-order walks leave the tree unchanged.
 */
#include "shared/libdir/rbt_tree.h"

#include "shared/base/pools.h"

#include <cstring>

// Shared by all trees and linked to itself. Code compares links with its address, never with null,
// and it must stay black because is_red reads it as a leaf.
rbt_node rbt_sentinel = {0, nullptr, {&rbt_sentinel, &rbt_sentinel}};

static int rbt_string_compare(const void *key, const void *item)
{
    return strcmp((const char *)key, (const char *)item);
}

static void *rbt_default_alloc(size_t size) { return mem_zalloc(size); }
static void rbt_default_free(void *block) { mem_free(block); }

static inline int is_red(const rbt_node *n) { return n->red; }

// The direction in which key lies from an item: equal keys go to the lesser
// side, which is where a deletion looks for the replacing node.
static inline int rbt_dir(int cmp) { return cmp <= 0 ? RBT_LESSER : RBT_GREATER; }

// Single rotation: the child on the !dir side rises; the old root turns red.
static rbt_node *rot1(rbt_node *root, int dir)
{
    rbt_node *save = root->link[!dir];
    root->link[!dir] = save->link[dir];
    save->link[dir] = root;
    root->red = 1;
    save->red = 0;
    return save;
}

// Double rotation for an inner grandchild: the first turn moves it to the outside, the second
// lifts it to the top of the subtree.
static rbt_node *rot2(rbt_node *root, int dir)
{
    root->link[!dir] = rot1(root->link[!dir], !dir);
    return rot1(root, dir);
}

// The tree record and its nodes both come from allocate and go back through release, so the two
// functions must match.
rbt_tree *rbt_create(rbt_compare_fn compare, rbt_alloc_fn allocate, rbt_free_fn release)
{
    if (!allocate)
        allocate = rbt_default_alloc;
    rbt_tree *tree = (rbt_tree *)allocate(sizeof(rbt_tree));
    tree->compare = compare ? compare : rbt_string_compare;
    tree->allocate = allocate;
    tree->release = release ? release : rbt_default_free;
    tree->root = &rbt_sentinel;
    return tree;
}

static void rbt_free_nodes(rbt_tree *tree, rbt_node *n)
{
    while (n != &rbt_sentinel) {
        rbt_free_nodes(tree, n->link[RBT_LESSER]);
        // Saved first, because n cannot be read once released. Recursion covers the lesser side
        // and the loop the greater one.
        rbt_node *greater = n->link[RBT_GREATER];
        tree->release(n);
        n = greater;
    }
}

// Frees the nodes and the tree record but not the items, which stay with the caller.
void rbt_destroy(rbt_tree *tree)
{
    if (!tree)
        return;
    rbt_free_nodes(tree, tree->root);
    tree->root = &rbt_sentinel;
    tree->release(tree);
}

// Returns the address of the link that leads to the node, or null when no item equals the key.
static rbt_node **rbt_find_node(const rbt_tree *tree, const void *key)
{
    rbt_node *const *slot = &tree->root;
    while (*slot != &rbt_sentinel) {
        int cmp = tree->compare(key, (*slot)->item);
        if (cmp == 0)
            return (rbt_node **)slot;
        slot = &(*slot)->link[cmp < 0 ? RBT_LESSER : RBT_GREATER];
    }
    return nullptr;
}

void *rbt_find(const rbt_tree *tree, const void *key)
{
    if (!tree)
        return nullptr;
    rbt_node **slot = rbt_find_node(tree, key);
    return slot ? (*slot)->item : nullptr;
}

static rbt_node *rbt_new_node(rbt_tree *tree, void *item)
{
    rbt_node *n = (rbt_node *)tree->allocate(sizeof(rbt_node));
    n->red = 1;
    n->item = item;
    n->link[0] = n->link[1] = &rbt_sentinel;
    return n;
}

// Returns null when item was added. For an equal key it returns the address of the stored item
// pointer, and item is not stored. Use that address before the next deletion, which may move items
// between nodes or release the node.
void **rbt_insert(rbt_tree *tree, const void *key, void *item)
{
    // An equal key leaves the tree exactly as it was, so look first.
    rbt_node **found = rbt_find_node(tree, key);
    if (found)
        return &(*found)->item;

    if (tree->root == &rbt_sentinel) {
        tree->root = rbt_new_node(tree, item);
        tree->root->red = 0;
        return nullptr;
    }

    // One pass down from a false root: split nodes with two red children,
    // repair a red node under a red parent by rotating at the grandparent.
    rbt_node head = {0, nullptr, {&rbt_sentinel, tree->root}};
    rbt_node *t = &head;          // great-grandparent
    rbt_node *g = &rbt_sentinel;  // grandparent
    rbt_node *p = &rbt_sentinel;  // parent
    rbt_node *q = tree->root;
    int dir = RBT_LESSER, last = RBT_LESSER;
    for (;;) {
        bool placed = false;
        if (q == &rbt_sentinel) {
            p->link[dir] = q = rbt_new_node(tree, item);
            placed = true;
        } else if (is_red(q->link[0]) && is_red(q->link[1])) {
            q->red = 1;
            q->link[0]->red = 0;
            q->link[1]->red = 0;
        }
        if (is_red(q) && is_red(p)) {
            // last is the direction from g to p. Adding 1, 2, 3 puts 3 on the outside, and a
            // single rotation makes 2 the root; adding 1, 3, 2 puts 2 on the inside and needs the
            // double one.
            int dir2 = t->link[1] == g;
            if (q == p->link[last])
                t->link[dir2] = rot1(g, !last);
            else
                t->link[dir2] = rot2(g, !last);
        }
        if (placed)
            break;
        last = dir;
        dir = tree->compare(key, q->item) < 0 ? RBT_LESSER : RBT_GREATER;
        // t starts at the false root and stays there until g is a real node, so it is always a
        // node whose link can be rewritten.
        if (g != &rbt_sentinel)
            t = g;
        g = p;
        p = q;
        q = q->link[dir];
    }
    // A rotation may have changed the root, and the new one hangs from the false root.
    tree->root = head.link[1];
    tree->root->red = 0;
    return nullptr;
}

// Returns the removed item, still owned by the caller, or null when the key is absent. A failed
// search may still recolour and rotate nodes, without changing the order of the items.
void *rbt_delete(rbt_tree *tree, const void *key)
{
    if (!tree || tree->root == &rbt_sentinel)
        return nullptr;

    // One pass down, pushing a red node ahead so the node finally unlinked
    // is red or has a red child; the found node takes over the item of the
    // greatest node of its lesser subtree, which is unlinked instead.
    rbt_node head = {0, nullptr, {&rbt_sentinel, tree->root}};
    rbt_node *q = &head, *p = &rbt_sentinel, *g = &rbt_sentinel;
    rbt_node *f = nullptr;
    int dir = 1;
    while (q->link[dir] != &rbt_sentinel) {
        int last = dir;
        g = p;
        p = q;
        q = q->link[dir];
        // Once the node is found the comparison is fixed at 1: one step to the lesser side, then
        // greater links to the end.
        int cmp = f ? 1 : tree->compare(key, q->item);
        if (cmp == 0)
            f = q;
        dir = rbt_dir(cmp);

        if (!is_red(q) && !is_red(q->link[dir])) {
            if (is_red(q->link[!dir])) {
                // A red child on the other side rises above q, and q turns red. p moves to the
                // risen node so that it remains q's parent.
                p = p->link[last] = rot1(q, dir);
            } else {
                // The sibling of q. For the root it is the sentinel, since the false root's other
                // link is empty.
                rbt_node *s = p->link[!last];
                if (s != &rbt_sentinel) {
                    if (!is_red(s->link[!last]) && !is_red(s->link[last])) {
                        // No red child to borrow: the reverse of the split in rbt_insert, with p
                        // giving its red to both children.
                        p->red = 0;
                        s->red = 1;
                        q->red = 1;
                    } else {
                        int dir2 = g->link[1] == p;
                        if (is_red(s->link[last]))
                            g->link[dir2] = rot2(p, last);
                        else
                            g->link[dir2] = rot1(p, last);
                        rbt_node *top = g->link[dir2];
                        // The rotation left the top black and p red, so the colours are set
                        // afterwards: top and q red, top's two children black.
                        q->red = 1;
                        top->red = 1;
                        top->link[0]->red = 0;
                        top->link[1]->red = 0;
                    }
                }
            }
        }
    }

    void *removed = nullptr;
    if (f) {
        removed = f->item;
        // Deleting 2 from a black 2 with red children 1 and 3 copies item 1 into the root and
        // releases the node that held 1. When q is f itself, the copy changes nothing.
        f->item = q->item;
        // q has at most one real child, which takes its place; with none, the sentinel does.
        p->link[p->link[1] == q] = q->link[q->link[0] == &rbt_sentinel];
        tree->release(q);
    }
    tree->root = head.link[1];
    tree->root->red = 0;
    rbt_sentinel.red = 0;
    return removed;
}

// Visits items in ascending order. The greater link is read after the visitor returns, so the
// visitor must not add to or delete from the tree.
static void rbt_walk_node(const rbt_node *n, rbt_visit_fn visitor, void *data)
{
    while (n != &rbt_sentinel) {
        rbt_walk_node(n->link[RBT_LESSER], visitor, data);
        visitor(n->item, data);
        n = n->link[RBT_GREATER];
    }
}

void rbt_walk(const rbt_tree *tree, rbt_visit_fn visitor, void *data)
{
    if (tree)
        rbt_walk_node(tree->root, visitor, data);
}

// The first nonzero answer from the visitor ends the walk through all levels of recursion and
// gives 1; a complete walk gives 0.
static int rbt_walk_node_until(const rbt_node *n, rbt_visit_until_fn visitor, void *data)
{
    while (n != &rbt_sentinel) {
        if (rbt_walk_node_until(n->link[RBT_LESSER], visitor, data))
            return 1;
        if (visitor(n->item, data))
            return 1;
        n = n->link[RBT_GREATER];
    }
    return 0;
}

int rbt_walk_until(const rbt_tree *tree, rbt_visit_until_fn visitor, void *data)
{
    return tree ? rbt_walk_node_until(tree->root, visitor, data) : 0;
}

// A null tree counts as empty, in line with rbt_find, rbt_delete and the walks; rbt_insert needs a
// real one.
int rbt_is_empty(const rbt_tree *tree)
{
    return !tree || tree->root == &rbt_sentinel;
}
