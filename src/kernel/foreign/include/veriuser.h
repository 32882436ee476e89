/*
 * veriuser.h: the task/function routines of the Verilog programming
 * language interface (IEEE 1364 PLI 1.0) for user C code.
 *
 * A PLI object is a shared object built against this header alone
 * (gcc -m32 -fPIC -shared) that the kernel loads when a design makes its
 * first system task call: it names its tasks through the array
 * veriusertfs (ended by an entry of type 0) or registers them from its
 * function init_usertfs with tvr_RegisterUserTF. Text results live in
 * kernel buffers that the next call of the same kind overwrites.
 */
#ifndef VERIUSER_H
#define VERIUSER_H

#include "pli_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Types of a task cell. */
#define usertask          1
#define USERTASK          1
#define userfunction      2
#define USERFUNCTION      2
#define userrealfunction  3
#define USERREALFUNCTION  3

/* Reasons the routines of a task are called with. */
#define reason_checktf         1
#define REASON_CHECKTF         1
#define reason_sizetf          2
#define REASON_SIZETF          2
#define reason_calltf          3
#define REASON_CALLTF          3
#define reason_save            4
#define REASON_SAVE            4
#define reason_restart         5
#define REASON_RESTART         5
#define reason_disable         6
#define REASON_DISABLE         6
#define reason_paramvc         7
#define REASON_PARAMVC         7
#define reason_synch           8
#define REASON_SYNCH           8
#define reason_finish          9
#define REASON_FINISH          9
#define reason_reactivate      10
#define REASON_REACTIVATE      10
#define reason_rosynch         11
#define REASON_ROSYNCH         11
#define reason_paramdrc        15
#define REASON_PARAMDRC        15
#define reason_endofcompile    16
#define REASON_ENDOFCOMPILE    16
#define reason_scope           17
#define REASON_SCOPE           17
#define reason_interactive     18
#define REASON_INTERACTIVE     18
#define reason_reset           19
#define REASON_RESET           19
#define reason_endofreset      20
#define REASON_ENDOFRESET      20
#define reason_force           21
#define REASON_FORCE           21
#define reason_release         22
#define REASON_RELEASE         22
#define reason_startofsave     27
#define reason_startofrestart  28
#define REASON_MAX             28

/* Types of an argument (tf_typep). */
#define tf_nullparam       0
#define TF_NULLPARAM       0
#define tf_string          1
#define TF_STRING          1
#define tf_readonly        10
#define TF_READONLY        10
#define tf_readwrite       11
#define TF_READWRITE       11
#define tf_rwbitselect     12
#define TF_RWBITSELECT     12
#define tf_rwpartselect    13
#define TF_RWPARTSELECT    13
#define tf_rwmemselect     14
#define TF_RWMEMSELECT     14
#define tf_readonlyreal    15
#define TF_READONLYREAL    15
#define tf_readwritereal   16
#define TF_READWRITEREAL   16

/* Node types of an argument (tf_nodeinfo). */
#define tf_null_node       100
#define TF_NULL_NODE       100
#define tf_reg_node        101
#define TF_REG_NODE        101
#define tf_integer_node    102
#define TF_INTEGER_NODE    102
#define tf_time_node       103
#define TF_TIME_NODE       103
#define tf_netvector_node  104
#define TF_NETVECTOR_NODE  104
#define tf_netscalar_node  105
#define TF_NETSCALAR_NODE  105
#define tf_memory_node     106
#define TF_MEMORY_NODE     106
#define tf_real_node       107
#define TF_REAL_NODE       107

/* Levels of tf_message. */
#define ERR_MESSAGE   1
#define ERR_WARNING   2
#define ERR_ERROR     3
#define ERR_INTERNAL  4
#define ERR_SYSTEM    5

typedef PLI_INT32 (*p_tffn)();

/* A vector value: one pair a group of 32 bits, least significant first;
 * bits (a, b): 00 is 0, 10 is 1, 01 is z, 11 is x. */
typedef struct t_vecval {
    PLI_INT32 avalbits;
    PLI_INT32 bvalbits;
} s_vecval, *p_vecval;

/* The strengths of a scalar net: one bit set at the level of each. */
typedef struct t_strengthval {
    PLI_INT32 strength0;
    PLI_INT32 strength1;
} s_strengthval, *p_strengthval;

/* An argument's expression (tf_exprinfo). */
typedef struct t_tfexprinfo {
    PLI_INT16 expr_type;
    PLI_INT16 padding;
    struct t_vecval *expr_value_p;
    double real_value;
    PLI_BYTE8 *expr_string;
    PLI_INT32 expr_ngroups;
    PLI_INT32 expr_vec_size;
    PLI_INT32 expr_sign;
    PLI_INT32 expr_lhs_select;
    PLI_INT32 expr_rhs_select;
} s_tfexprinfo, *p_tfexprinfo;

/* An argument's object (tf_nodeinfo). */
typedef struct t_tfnodeinfo {
    PLI_INT16 node_type;
    PLI_INT16 padding;
    union {
        struct t_vecval *vecval_p;
        struct t_strengthval *strengthval_p;
        PLI_BYTE8 *memoryval_p;
        double *real_val_p;
    } node_value;
    PLI_BYTE8 *node_symbol;
    PLI_INT32 node_ngroups;
    PLI_INT32 node_vec_size;
    PLI_INT32 node_sign;
    PLI_INT32 node_ms_index;
    PLI_INT32 node_ls_index;
    PLI_INT32 node_mem_size;
    PLI_INT32 node_lhs_element;
    PLI_INT32 node_rhs_element;
    PLI_INT32 *node_handle;
} s_tfnodeinfo, *p_tfnodeinfo;

/* One user task or function. */
typedef struct t_tfcell {
    PLI_INT16 type;          /* usertask, userfunction, userrealfunction; 0 ends a table */
    PLI_INT16 data;          /* the first argument of every routine */
    p_tffn checktf;          /* checktf(data, reason) */
    p_tffn sizetf;           /* sizetf(data, reason): the result width */
    p_tffn calltf;           /* calltf(data, reason) */
    p_tffn misctf;           /* misctf(data, reason, paramvc) */
    char *tfname;            /* the name, with its "$" */
    PLI_INT32 forwref;
    char *tfveritool;
    char *tferrmessage;
    PLI_INT32 hash;
    struct t_tfcell *left_p;
    struct t_tfcell *right_p;
    char *namecell_p;
    PLI_INT32 warning_printed;
} s_tfcell, *p_tfcell;

/* The names the call trace's replay casts these records to. */
typedef p_tfexprinfo exprinfoID;
typedef p_tfnodeinfo nodeinfoID;

/* Registration. */
void tvr_RegisterUserTF(p_tfcell cell);

/* Arguments of the current call. */
PLI_INT32 tf_nump(void);
PLI_INT32 tf_typep(PLI_INT32 n);
PLI_INT32 tf_sizep(PLI_INT32 n);
PLI_INT32 tf_getp(PLI_INT32 n);
double    tf_getrealp(PLI_INT32 n);
PLI_INT32 tf_getlongp(PLI_INT32 *aof_highvalue, PLI_INT32 n);
char     *tf_getcstringp(PLI_INT32 n);
char     *tf_strgetp(PLI_INT32 n, PLI_BYTE8 format);
PLI_INT32 tf_putp(PLI_INT32 n, PLI_INT32 value);
PLI_INT32 tf_putrealp(PLI_INT32 n, double value);
PLI_INT32 tf_putlongp(PLI_INT32 n, PLI_INT32 low, PLI_INT32 high);
PLI_INT32 tf_propagatep(PLI_INT32 n);
PLI_INT32 tf_copypvc_flag(PLI_INT32 n);
PLI_INT32 tf_movepvc_flag(PLI_INT32 n);
PLI_INT32 tf_testpvc_flag(PLI_INT32 n);
PLI_INT32 tf_getpchange(PLI_INT32 n);

/* The call and its data. */
PLI_BYTE8 *tf_getinstance(void);
char      *tf_spname(void);
char      *tf_mipname(void);
PLI_INT32  tf_setworkarea(PLI_BYTE8 *workarea);
PLI_BYTE8 *tf_getworkarea(void);
PLI_INT32  tf_asynchon(void);
PLI_INT32  tf_asynchoff(void);
PLI_INT32  tf_rosynchronize(void);
PLI_INT32  tf_synchronize(void);

/* The same on the instance given (tf_getinstance). */
PLI_INT32  tf_inump(PLI_BYTE8 *inst);
PLI_INT32  tf_itypep(PLI_INT32 n, PLI_BYTE8 *inst);
PLI_INT32  tf_isizep(PLI_INT32 n, PLI_BYTE8 *inst);
PLI_INT32  tf_igetp(PLI_INT32 n, PLI_BYTE8 *inst);
double     tf_igetrealp(PLI_INT32 n, PLI_BYTE8 *inst);
PLI_INT32  tf_igetlongp(PLI_INT32 *aof_highvalue, PLI_INT32 n, PLI_BYTE8 *inst);
char      *tf_igetcstringp(PLI_INT32 n, PLI_BYTE8 *inst);
char      *tf_istrgetp(PLI_INT32 n, PLI_BYTE8 format, PLI_BYTE8 *inst);
PLI_INT32  tf_iputp(PLI_INT32 n, PLI_INT32 value, PLI_BYTE8 *inst);
PLI_INT32  tf_iputrealp(PLI_INT32 n, double value, PLI_BYTE8 *inst);
char      *tf_ispname(PLI_BYTE8 *inst);
char      *tf_imipname(PLI_BYTE8 *inst);
PLI_INT32  tf_iasynchon(PLI_BYTE8 *inst);
PLI_INT32  tf_iasynchoff(PLI_BYTE8 *inst);
PLI_INT32  tf_irosynchronize(PLI_BYTE8 *inst);
PLI_INT32  tf_isynchronize(PLI_BYTE8 *inst);
PLI_INT32  tf_isetworkarea(PLI_BYTE8 *workarea, PLI_BYTE8 *inst);
PLI_BYTE8 *tf_igetworkarea(PLI_BYTE8 *inst);
PLI_INT32  tf_imovepvc_flag(PLI_INT32 n, PLI_BYTE8 *inst);
PLI_INT32  tf_icopypvc_flag(PLI_INT32 n, PLI_BYTE8 *inst);
PLI_INT32  tf_itestpvc_flag(PLI_INT32 n, PLI_BYTE8 *inst);
PLI_INT32  tf_igetpchange(PLI_INT32 n, PLI_BYTE8 *inst);

/* Time. */
PLI_INT32 tf_gettime(void);
PLI_INT32 tf_getlongtime(PLI_INT32 *high);
PLI_INT32 tf_gettimeunit(void);
PLI_INT32 tf_gettimeprecision(void);
PLI_INT32 tf_getlongsimtime(PLI_INT32 *aof_hightime);
double    tf_getrealtime(void);
char     *tf_strgettime(void);
PLI_INT32 tf_igettime(PLI_BYTE8 *inst);
PLI_INT32 tf_igetlongtime(PLI_INT32 *aof_hightime, PLI_BYTE8 *inst);
double    tf_igetrealtime(PLI_BYTE8 *inst);
PLI_INT32 tf_igettimeunit(PLI_BYTE8 *inst);
PLI_INT32 tf_igettimeprecision(PLI_BYTE8 *inst);

/* An instance's routine and tf list words, kept for the user. */
PLI_INT32  tf_setroutine(p_tffn routine);
PLI_INT32  tf_isetroutine(p_tffn routine, PLI_BYTE8 *inst);
p_tffn     tf_getroutine(void);
p_tffn     tf_igetroutine(PLI_BYTE8 *inst);
PLI_INT32  tf_settflist(PLI_BYTE8 *tflist);
PLI_INT32  tf_isettflist(PLI_BYTE8 *tflist, PLI_BYTE8 *inst);
PLI_BYTE8 *tf_gettflist(void);
PLI_BYTE8 *tf_igettflist(PLI_BYTE8 *inst);
PLI_INT32  tf_ipropagatep(PLI_INT32 n, PLI_BYTE8 *inst);
PLI_INT32  tf_iputlongp(PLI_INT32 n, PLI_INT32 lowvalue, PLI_INT32 highvalue, PLI_BYTE8 *inst);

/* Expressions and objects of the arguments. */
p_tfexprinfo tf_exprinfo(PLI_INT32 n, p_tfexprinfo pinfo);
p_tfexprinfo tf_iexprinfo(PLI_INT32 n, p_tfexprinfo pinfo, PLI_BYTE8 *inst);
p_tfnodeinfo tf_nodeinfo(PLI_INT32 n, p_tfnodeinfo pinfo);
p_tfnodeinfo tf_inodeinfo(PLI_INT32 n, p_tfnodeinfo pinfo, PLI_BYTE8 *inst);
PLI_INT32    tf_evaluatep(PLI_INT32 n);
PLI_INT32    tf_ievaluatep(PLI_INT32 n, PLI_BYTE8 *inst);

/* Reactivation: misctf with reason_reactivate after a delay. */
PLI_INT32 tf_setdelay(PLI_INT32 delay);
PLI_INT32 tf_isetdelay(PLI_INT32 delay, PLI_BYTE8 *inst);
PLI_INT32 tf_setlongdelay(PLI_INT32 lowdelay, PLI_INT32 highdelay);
PLI_INT32 tf_isetlongdelay(PLI_INT32 lowdelay, PLI_INT32 highdelay, PLI_BYTE8 *inst);
PLI_INT32 tf_setrealdelay(double realdelay);
PLI_INT32 tf_isetrealdelay(double realdelay, PLI_BYTE8 *inst);
PLI_INT32 tf_clearalldelays(void);
/* Delays between a module's unit and the simulation's precision. */
void      tf_scale_longdelay(PLI_BYTE8 *cell, PLI_INT32 delay_lo, PLI_INT32 delay_hi, PLI_INT32 *aof_delay_lo,
                             PLI_INT32 *aof_delay_hi);
void      tf_scale_realdelay(PLI_BYTE8 *cell, double realdelay, double *aof_realdelay);
void      tf_unscale_longdelay(PLI_BYTE8 *cell, PLI_INT32 delay_lo, PLI_INT32 delay_hi, PLI_INT32 *aof_delay_lo,
                               PLI_INT32 *aof_delay_hi);
void      tf_unscale_realdelay(PLI_BYTE8 *cell, double realdelay, double *aof_realdelay);
PLI_INT32 tf_iclearalldelays(PLI_BYTE8 *inst);
PLI_INT32 tf_getnextlongtime(PLI_INT32 *aof_lowtime, PLI_INT32 *aof_hightime);

/* Values written to an argument after a delay: delaytype 0 inertial, 1
 * modified transport, 2 pure transport; 1 when the write is scheduled. */
PLI_INT32 tf_strdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p,
                        PLI_INT32 delay, PLI_INT32 delaytype);
PLI_INT32 tf_istrdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p,
                         PLI_INT32 delay, PLI_INT32 delaytype, PLI_BYTE8 *inst);
PLI_INT32 tf_strlongdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p,
                            PLI_INT32 lowdelay, PLI_INT32 highdelay, PLI_INT32 delaytype);
PLI_INT32 tf_istrlongdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p,
                             PLI_INT32 lowdelay, PLI_INT32 highdelay, PLI_INT32 delaytype, PLI_BYTE8 *inst);
PLI_INT32 tf_strrealdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p,
                            double realdelay, PLI_INT32 delaytype);
PLI_INT32 tf_istrrealdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p,
                             double realdelay, PLI_INT32 delaytype, PLI_BYTE8 *inst);

/* 64-bit arithmetic on (low, high) word pairs. */
PLI_INT32 tf_add_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2);
PLI_INT32 tf_subtract_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2);
PLI_INT32 tf_multiply_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2);
PLI_INT32 tf_divide_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2);
PLI_INT32 tf_compare_long(PLI_INT32 low1, PLI_INT32 high1, PLI_INT32 low2, PLI_INT32 high2);
void      tf_long_to_real(PLI_INT32 int_lo, PLI_INT32 int_hi, double *aof_real);
void      tf_real_to_long(double real, PLI_INT32 *aof_int_lo, PLI_INT32 *aof_int_hi);
PLI_BYTE8 *tf_longtime_tostr(PLI_INT32 lowtime, PLI_INT32 hightime);

/* User data in checkpoints: written at reason_save, read back in the same
 * order and with the same lengths at reason_restart. */
PLI_INT32 tf_write_save(PLI_BYTE8 *blockptr, PLI_INT32 blocklen);
PLI_INT32 tf_read_restart(PLI_BYTE8 *blockptr, PLI_INT32 blocklen);

/* Messages and run control. */
PLI_INT32 io_printf(PLI_BYTE8 *format, ...);
void      io_mcdprintf(PLI_INT32 mcd, PLI_BYTE8 *format, ...);
void      tf_warning(PLI_BYTE8 *format, ...);
void      tf_error(PLI_BYTE8 *format, ...);
void      tf_message(PLI_INT32 level, PLI_BYTE8 *facility, PLI_BYTE8 *code, PLI_BYTE8 *format, ...);
PLI_INT32 tf_text(PLI_BYTE8 *format, ...);
PLI_INT32 tf_dostop(void);
char     *mc_scan_plusargs(char *startarg);
PLI_INT32 tf_dofinish(void);

/* The VCD file: its name, and a flush of what is written so far. */
PLI_BYTE8 *tf_dumpfilename(void);
void      tf_dumpflush(void);

#ifdef __cplusplus
}
#endif

#endif
