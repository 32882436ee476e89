// The PLI records the call trace's structure printers read, in the form
// the Verilog PLI headers give them (acc_user.h and veriuser.h). Kept here
// until those headers hold every one of them; then the printers take the
// headers' records and this file goes.
#pragma once
#include <cstdint>

struct s_location {
    int32_t line_no;
    char *filename;
};
struct s_timescale_info {
    int16_t unit;
    int16_t precision;
};
struct s_acc_time {
    int32_t type;
    int32_t low, high;
    double real;
};
struct s_setval_delay {
    s_acc_time time;
    int32_t model;
};
struct s_acc_vecval {
    int32_t aval;
    int32_t bval;
};
struct s_setval_value {
    int32_t format;
    union {
        char *str;
        int32_t scalar;
        int32_t integer;
        double real;
        s_acc_vecval *vector;
    } value;
};
struct s_tfexprinfo {
    int16_t expr_type;
    int16_t padding;
    void *expr_value_p;
    double real_value;
    char *expr_string;
    int32_t expr_ngroups;
    int32_t expr_vec_size;
    int32_t expr_sign;
    int32_t expr_lhs_select;
    int32_t expr_rhs_select;
};
struct s_tfnodeinfo {
    int16_t node_type;
    int16_t padding;
    union {
        void *vecval_p;
        void *strengthval_p;
        char *memoryval_p;
        double *real_val_p;
    } node_value;
    char *node_symbol;
    int32_t node_ngroups;
    int32_t node_vec_size;
    int32_t node_sign;
    int32_t node_ms_index;
    int32_t node_ls_index;
    int32_t node_mem_size;
    int32_t node_lhs_element;
    int32_t node_rhs_element;
    int32_t *node_handle;
};
struct s_tfcell_trace {
    int16_t type;
    int16_t data;
    void *checktf, *sizetf, *calltf, *misctf;
    char *tfname;
};

// The acc_set_value formats the value printer knows.
enum { ACC_BINSTR = 1, ACC_OCTSTR, ACC_DECSTR, ACC_HEXSTR, ACC_SCALAR, ACC_INTVAL, ACC_REALVAL, ACC_STRINGVAL,
       ACC_VECTOR = 10 };

void fli_trace_arg_location(const s_location *location);
void fli_trace_arg_timescale_info(const s_timescale_info *info);
void fli_trace_arg_setval_delay(const s_setval_delay *delay);
// The value's vector has (size - 1) / 32 + 1 groups.
void fli_trace_arg_setval_value(const s_setval_value *value, int size);
void fli_trace_arg_tfexprinfo(const s_tfexprinfo *info);
void fli_trace_arg_tfnodeinfo(const s_tfnodeinfo *info);
void fli_trace_arg_tfcell(const s_tfcell_trace *cell);
