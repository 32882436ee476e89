// The records the SDF parser builds for one file: cells, their constructs,
// ports, ranges, delay values and condition nodes. All of them come from
// the "sdfdelay pool"; texts are identifier texts made unique by sdf_intern.
#pragma once
#include <cstdint>

struct slist_cell;
struct sdf_option_rec;

// The delay values of one construct, in the file's time unit.
struct sdf_value_rec {
    int     count;        // 1, 2, 3, 6 or 12
    int     absent_mask;  // bit i set when value i is absent
    double *values;       // count values; an absent one reads 0
};

// A bit select [i] (low = high = i, direction -1) or a part select [l:r].
struct sdf_range_rec {
    int low;
    int high;
    int direction;        // +1 when the left index is smaller than the right one, else -1
};

// A port, net or condition operand.
struct sdf_port_rec {
    const char    *name;
    int            edge;       // sdf_edge_code; SDF_EDGE_NONE without an edge
    slist_cell    *condition;  // sdf_cond_node list of a COND around a check port, or null
    sdf_range_rec *range;      // or null
    slist_cell    *path;       // instance names written before the port name, or null
};

enum sdf_cond_kind { SDF_COND_OPERATOR = 0, SDF_COND_NAME = 1, SDF_COND_CONSTANT = 2 };

// Operator codes of condition nodes.
enum sdf_cond_operator {
    SDF_COP_PLUS, SDF_COP_MINUS, SDF_COP_TIMES, SDF_COP_DIVIDE, SDF_COP_MODULO, SDF_COP_EQ,
    SDF_COP_NE, SDF_COP_CASE_EQ, SDF_COP_CASE_NE, SDF_COP_LAND, SDF_COP_LOR, SDF_COP_LT,
    SDF_COP_LE, SDF_COP_GT, SDF_COP_GE, SDF_COP_AND, SDF_COP_OR, SDF_COP_XOR, SDF_COP_XNOR,
    SDF_COP_SHR, SDF_COP_SHL, SDF_COP_NOT, SDF_COP_INVERT, SDF_COP_NAND, SDF_COP_NOR,
    SDF_COP_XNOR2, SDF_COP_LPAREN, SDF_COP_RPAREN, SDF_COP_QUESTION, SDF_COP_COLON,
    SDF_COP_COMMA, SDF_COP_LBRACE, SDF_COP_RBRACE,
    SDF_COP_COUNT
};
static_assert(SDF_COP_COUNT == 33);
extern const char *const sdf_cond_operator_text[SDF_COP_COUNT];

// One element of a condition; a condition is a list of them in source
// order. Operator and constant nodes are shared fixed records.
struct sdf_cond_node {
    int            kind;    // sdf_cond_kind
    int            value;   // operator code, or the constant 0 or 1
    const char    *name;    // name nodes: the operand's name
    sdf_range_rec *range;   // name nodes: its select, or null
    slist_cell    *path;    // name nodes: instance names written before it, or null
};

// The fixed operator nodes by code and the two constant nodes.
extern sdf_cond_node sdf_cond_operator_nodes[SDF_COP_COUNT];
extern sdf_cond_node sdf_cond_constant_nodes[2];

enum sdf_construct_kind {
    SDF_PATHPULSE, SDF_PATHPULSEPERCENT, SDF_IOPATH, SDF_PORT, SDF_INTERCONNECT, SDF_NETDELAY,
    SDF_DEVICE, SDF_SETUP, SDF_NCSETUP, SDF_HOLD, SDF_NCHOLD, SDF_SETUPHOLD, SDF_RECOVERY,
    SDF_SKEW, SDF_WIDTH, SDF_PERIOD, SDF_NOCHANGE, SDF_REMOVAL, SDF_RECREM,
    SDF_CONSTRUCT_KINDS
};
static_assert(SDF_CONSTRUCT_KINDS == 19);
// Names of the kinds, as the summary of constructs prints them.
extern const char *const sdf_construct_name[SDF_CONSTRUCT_KINDS];

struct sdf_cell_rec;

struct sdf_construct_rec {
    uint8_t            kind;            // sdf_construct_kind
    uint8_t            increment;       // from an INCREMENT block
    uint8_t            used_by_vital;   // written into a VITAL generic
    uint8_t            condelse;        // CONDELSE IOPATH
    sdf_cell_rec      *cell;
    int                line;            // line at which the construct was completed
    slist_cell        *condition;       // sdf_cond_node list, or null
    sdf_port_rec      *port1;
    sdf_port_rec      *port2;
    sdf_value_rec      values;
    sdf_construct_rec *origin;          // the construct this one was made from, or null
};

struct sdf_cell_rec {
    sdf_option_rec *request;
    int             celltype_line;   // line at which the CELLTYPE entry was completed
    const char     *celltype;
    slist_cell     *instance_path;   // names; null for (INSTANCE) and the wildcard
    slist_cell     *constructs;      // sdf_construct_rec list in file order
    uint8_t         wildcard;        // (INSTANCE *)
    uint8_t         mapped_to_vital;
};
