// Design records: the content of one EDIF file as plain records linked by
// pointers, built by the tree walk, linked by the link pass and read by the
// writers. The display name of a record is its rename when present, else
// its EDIF name.
#pragma once
#include <stddef.h>
#include <stdint.h>

struct Hash_Table;
struct name_index;
struct cell_rec;
struct instance_rec;
struct net_rec;
struct library_rec;

struct property_rec {
    const char   *name;
    const char   *rename;
    const char   *value;
    int           type;   // K_STRING or K_INTEGER
    property_rec *next;
};

struct array_rec {
    int32_t size;         // -1 when the text was outside 32 bits
};

struct member_rec {
    int32_t index;        // -1 when the text was outside 32 bits
};

struct design_rec {
    const char   *name;
    cell_rec     *top_cell;
    const char   *cell_name;
    library_rec  *library;
    const char   *library_name;
    property_rec *properties;
    design_rec   *next;
};

struct library_rec {
    const char  *name;
    const char  *rename;
    cell_rec    *cells;
    int          external;
    library_rec *next;
    cell_rec    *last_cell;    // for appending
    name_index  *cell_index;   // EDIF name -> first cell, built on first lookup
    int          cell_count;
};

struct port_ref_rec;
struct port_bundle_rec;
struct net_bundle_rec;
struct port_instance_rec;

struct port_rec {
    const char   *name;
    const char   *rename;
    array_rec    *array;
    int           position;
    int           instance_copy;
    const char   *direction;
    net_rec      *net;
    instance_rec *instance;
    property_rec *properties;
    port_rec     *next;
};

struct port_bundle_rec {
    const char      *name;
    const char      *rename;
    port_rec        *ports;
    instance_rec    *instance;
    port_bundle_rec *next;
};

struct cell_rec {
    const char      *name;
    const char      *rename;
    const char      *library_name;
    const char      *library_rename;
    const char      *cell_type;
    instance_rec    *instances;
    port_rec        *ports;
    port_bundle_rec *port_bundles;
    net_rec         *nets;
    net_bundle_rec  *net_bundles;
    port_ref_rec    *interface_joins;
    property_rec    *properties;
    int              written;
    cell_rec        *next;
    name_index      *instance_index;   // EDIF name -> first instance
    name_index      *port_index;       // EDIF name -> position of the first port + 1
    port_rec       **port_vec;         // the ports by position
    int              port_count;
    int              instance_count;
};

struct instance_rec {
    const char        *name;
    const char        *rename;
    array_rec         *array;
    int                position;
    const char        *cell_name;
    cell_rec          *cell;
    const char        *library_name;
    library_rec       *library;
    port_rec          *ports;          // copies of the cell's ports, one block
    port_bundle_rec   *port_bundles;
    port_instance_rec *port_instances;
    property_rec      *properties;
    cell_rec          *owner;
    instance_rec      *next;
};

// The netlist writer's walk over one list of nets (a cell's nets or a net
// bundle's): the link pass numbers the nets of the list in list order and
// counts them; the writer keeps its low mark here.
struct net_walk {
    int count;
    int low;
};

struct net_rec {
    const char   *name;
    const char   *rename;
    array_rec    *array;
    int           position;
    property_rec *properties;
    cell_rec     *cell;
    port_ref_rec *joined;
    int           written;   // 1 once the netlist writer has written the net
    net_rec      *next;
    int           seq;     // position in its own list, for the netlist writer
    net_walk     *walk;    // the writer's state of that list
    int           expanded;  // 1 in the elements of an expanded array block
};

struct net_bundle_rec {
    const char     *name;
    const char     *rename;
    net_rec        *nets;
    net_bundle_rec *next;
};

// port_name and instance_name hold the EDIF names as read; once the link
// pass has resolved the reference they hold the names the netlist shows
// (the renames of the port and instance found, where they have one).
struct port_ref_rec {
    port_rec        *port;
    const char      *port_name;
    member_rec      *port_member;
    port_bundle_rec *port_bundle;
    const char      *bundle_name;
    instance_rec    *instance;
    const char      *instance_name;
    member_rec      *instance_member;
    port_ref_rec    *next;
};

struct port_instance_rec {
    const char        *name;
    member_rec        *member;
    property_rec      *properties;
    port_instance_rec *next;
};

inline const char *display_name(const char *name, const char *rename) { return rename ? rename : name; }

// The record arena's current chunk, which rec_alloc takes from in line;
// a fresh chunk is taken out of line.
struct rec_arena {
    char    *next;
    unsigned left;
};
extern rec_arena rec_records;
void *rec_alloc_new_chunk(unsigned size, int line);

// Zero-filled records; exit with code 1 on allocation failure.
inline void *rec_alloc(unsigned size, int line)
{
    size = (size + (unsigned)(sizeof(void *) - 1)) & ~(unsigned)(sizeof(void *) - 1);
    if (size > rec_records.left) return rec_alloc_new_chunk(size, line);
    void *r = rec_records.next;
    rec_records.next += size;
    rec_records.left -= size;
    return r;
}
// Hands memory of size bytes to the record arena for its later chunks.
void  rec_add_chunk(void *chunk, size_t size);
#define REC_NEW(T) ((T *)rec_alloc(sizeof(T), __LINE__))

// Bus range of a rename: base name (allocated), msb, lsb and the bracket
// characters. Answers 1 on success.
int parse_bus_range(const char *text, char **base, int *msb, int *lsb, char *open, char *close);

// Array expansion (extract_bus_info): the record that carries an array is
// replaced by a contiguous block of its elements, linked in position order.
instance_rec *extract_bus_info(instance_rec *r);
net_rec      *extract_bus_info(net_rec *r);
port_rec     *extract_bus_info(port_rec *r);

// Last element of a block that starts at first (the block's size from the array).
template <class T> inline T *block_last(T *first)
{
    if (!first->array || first->array->size <= 0) return first;
    return first + (first->array->size - 1 - first->position);
}
