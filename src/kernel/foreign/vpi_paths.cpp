// VPI handles of module paths and their terms: the path a term belongs
// to, the input and output terms of a path (its connection lists cut into
// groups of consecutive bits of one net), and the properties that read the
// path record (edge, ifnone, direction of a term's net).
#include "kernel/foreign/vpi_internal.h"

#include <cstring>

#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_iterate.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_path.h"
#include "shared/base/type_desc.h"

namespace {

// Marks an iterator over a path's terms (the iterator's arg_type).
enum { VPI_PATH_ITERATOR = 2 };

vl_path_rec *path_record(hier_rec *node)
{
    return node && hier_full_type(node) == ACC_MOD_PATH ? reinterpret_cast<vl_path_rec *>(node) : nullptr;
}

vl_net_slot *slot_at(vl_net_rec ***list, uint32_t i) { return reinterpret_cast<vl_net_slot *>(list[i]); }

// A term of the group of count elements from element first of a path's
// input (or output) list.
vpi_object_rec *term_handle(vl_path_rec *path, int output, uint32_t first, uint32_t count)
{
    vl_net_rec ***list = output ? path->outputs : path->inputs;
    vl_net_slot *head = slot_at(list, first);
    hier_rec *net = acc_handle_net(head);
    uint32_t width = 0;
    void *object;
    type_desc *range = nullptr;
    if (net && acc_net_elements(net, &width) && width == count && count > 1) {
        object = net;
    } else {
        object = acc_resolve_net(head);
        if (count > 1 && net && net->data) {
            range = static_cast<type_desc *>(vpi_pool_alloc(sizeof(type_desc)));
            *range = *static_cast<const type_desc *>(net->data);
            range->left.w.lo = (int32_t)count - 1;
            range->right.w.lo = 0;
        }
    }
    if (!object)
        object = net;
    vpi_object_rec *h = vpi_new_handle(vpiPathTerm, output ? vpiModPathOut : vpiModPathIn, object,
                                       VPI_OBJ_PATH_TERM);
    h->path = path;
    h->range = range;
    return h;
}

} // namespace

hier_rec *vpi_path_of(const vpi_object_rec *h)
{
    return h && h->object_kind == VPI_OBJ_PATH_TERM ? static_cast<hier_rec *>(h->path) : nullptr;
}

vpi_object_rec *vpi_path_relation(int type, vpi_object_rec *ref, int *handled)
{
    *handled = 0;
    if (type != vpiModPath || !ref || ref->object_kind != VPI_OBJ_PATH_TERM)
        return nullptr;
    *handled = 1;
    hier_rec *path = vpi_path_of(ref);
    int sub;
    int t = vpi_object_type(path, &sub);
    return vpi_new_handle(t, sub, path, VPI_OBJ_HIER);
}

vpi_object_rec *vpi_path_iteration(int type, vpi_object_rec *ref, int *handled)
{
    *handled = 0;
    if (type != vpiModPathIn && type != vpiModPathOut)
        return nullptr;
    vl_path_rec *p = ref && ref->object_kind == VPI_OBJ_HIER ? path_record(static_cast<hier_rec *>(ref->object))
                                                             : nullptr;
    if (!p)
        return nullptr;
    *handled = 1;
    uint32_t n = type == vpiModPathOut ? p->out_bits : p->in_bits;
    if (!n)
        return nullptr;
    vpi_object_rec *it = vpi_new_handle(vpiIterator, vpiIterator, nullptr, VPI_OBJ_ITERATOR);
    it->iter_type = type;
    it->current = p;
    it->position = 0;
    it->arg_type = VPI_PATH_ITERATOR;
    return it;
}

int vpi_path_iterator(const vpi_object_rec *it) { return it->arg_type == VPI_PATH_ITERATOR; }

// The next group: consecutive elements of the list whose net is the same.
vpi_object_rec *vpi_path_scan(vpi_object_rec *it)
{
    vl_path_rec *p = static_cast<vl_path_rec *>(it->current);
    int output = it->iter_type == vpiModPathOut;
    vl_net_rec ***list = output ? p->outputs : p->inputs;
    uint32_t n = output ? p->out_bits : p->in_bits;
    uint32_t first = (uint32_t)it->position;
    if (!list || first >= n)
        return nullptr;
    hier_rec *net = acc_handle_net(slot_at(list, first));
    uint32_t end = first + 1;
    while (end < n && net && acc_handle_net(slot_at(list, end)) == net)
        end++;
    it->position = (int32_t)end;
    return term_handle(p, output, first, end - first);
}

// The port mode of the term's net: 1 input, 2 output, 3 inout. A net
// whose declaration carries no mode takes the direction of the module's
// port whose inside it is.
int vpi_path_term_direction(const vpi_object_rec *h)
{
    void *o = h->object;
    hier_rec *net = acc_kind_of(o) == ACC_NET_BIT ? static_cast<acc_net_bit_rec *>(o)->net : static_cast<hier_rec *>(o);
    int mode = net ? hier_port_mode(net) : 0;
    if (mode >= 1 && mode <= 3)
        return mode;
    uint32_t count = 0;
    acc_port_rec **ports = net ? acc_module_ports(static_cast<hier_rec *>(vpi_path_of(h)->parent), &count) : nullptr;
    for (uint32_t i = 0; ports && i < count; i++) {
        vl_net_slot *inside = acc_port_loconn(ports[i], 0);
        if (!inside || acc_handle_net(inside) != net)
            continue;
        switch (acc_hier_desc(ports[i])->child_count) {
        case ACC_DIR_INPUT: return vpiInput;
        case ACC_DIR_OUTPUT: return vpiOutput;
        case ACC_DIR_INOUT: return vpiInout;
        default: return vpiNoDirection;
        }
    }
    return vpiNoDirection;
}

// An input term has the edge of the path's input; an output none.
int vpi_path_term_edge(const vpi_object_rec *h)
{
    const vl_path_rec *p = static_cast<const vl_path_rec *>(h->path);
    if (h->subtype == vpiModPathOut || !p || !p->descriptor)
        return vpiNoEdge;
    return (int)p->descriptor[6];
}

int vpi_path_has_ifnone(hier_rec *path)
{
    const vl_path_rec *p = path_record(path);
    return p && p->descriptor && p->descriptor[8] ? 1 : 0;
}
