/*
 * acc_user.h: the access routines of the Verilog programming language
 * interface (IEEE 1364 PLI 1.0, the acc_ family) for user C code.
 *
 * A handle is the address of a kernel record whose first word points to
 * the object's descriptor: the kind word (type code in the low 16 bits,
 * full type code in the high 16 bits), the source file index, the line and
 * the name. Names and value texts the routines return live in one buffer
 * of 4096 bytes that later results overwrite once it wraps.
 *
 * Kernel code includes kernel/foreign/acc_object.h instead, which brings
 * this header in after the hierarchy's kind names.
 */
#ifndef ACC_USER_H
#define ACC_USER_H

#include "pli_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Declares the C interface through which user code walks a simulated design, reads and sets values
   and delays, and asks to be called when a value changes. Handles tie the parts together: a lookup
   or an iteration yields one, and the fetch, set and link routines take it as their argument. Type
   codes say what a handle refers to, while format, model and reason codes say which field of a
   record is meaningful. The routines share state, namely the error flag, the text buffer and the
   settings made by acc_configure, so one call can affect how the next behaves or what an earlier
   result still holds. */
typedef PLI_INT32 *HANDLE;
/* The same type as HANDLE, and both are plain integer pointers. The compiler therefore cannot tell
   a handle from a type list or an integer out-parameter: swapping the first two arguments of
   acc_next compiles without complaint. */
typedef PLI_INT32 *handle;

#ifndef TRUE
#define TRUE  1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
/* Applies only if no earlier header defined NULL. This form is a plain int, so in the variable
   arguments of the routines below it travels as an int, which has a pointer's width only in a
   32-bit build. */
#define NULL 0
#endif

/* Object types and full types. */
#define accModule             20
/* Types and full types share one number space, and each code must fit in 16 bits because a kind
   word packs two of them. A top module, for instance, has type accModule (20, 0x14) and full type
   accTopModule (224, 0xE0), giving the kind word 0x00E00014. */
#define accScope              21
#define accNet                25
#define accRegister           30
#define accPort               35
#define accMemory             38
#define accTerminal           45
#define accInputTerminal      46
#define accOutputTerminal     47
#define accInoutTerminal      48
#define accCombPrim           140
#define accSeqPrim            142
#define accAndGate            144
#define accNandGate           146
#define accNorGate            148
#define accOrGate             150
#define accXorGate            152
#define accXnorGate           154
#define accBufGate            156
#define accNotGate            158
#define accBufif0Gate         160
#define accBufif1Gate         162
#define accNotif0Gate         164
#define accNotif1Gate         166
#define accNmosGate           168
#define accPmosGate           170
#define accCmosGate           172
#define accRnmosGate          174
#define accRpmosGate          176
#define accRcmosGate          178
#define accRtranGate          180
#define accRtranif0Gate       182
#define accRtranif1Gate       184
#define accTranGate           186
#define accTranif0Gate        188
#define accTranif1Gate        190
#define accPullupGate         192
#define accPulldownGate       194
#define accIntegerParam       200
/* A second spelling of the same code, as are accEventVar, accIntVar and accNoChange further down.
   A switch cannot use both spellings as case labels, since duplicate values do not compile. */
#define accIntParam           200
#define accRealParam          202
#define accStringParam        204
#define accPath               206
#define accTchk               208
#define accPrimitive          210
#define accBit                212
#define accPortBit            214
#define accNetBit             216
#define accRegBit             218
#define accParameter          220
#define accSpecparam          222
#define accTopModule          224
#define accModuleInstance     226
#define accCellInstance       228
#define accModPath            230
#define accWirePath           234
#define accInterModPath       236
#define accScalarPort         250
#define accBitSelectPort      252
#define accPartSelectPort     254
#define accVectorPort         256
#define accConcatPort         258
#define accWire               260
#define accWand               261
#define accWor                262
#define accTri                263
#define accTriand             264
#define accTrior              265
#define accTri0               266
#define accTri1               267
#define accTrireg             268
#define accSupply0            269
#define accSupply1            270
#define accNamedEvent         280
#define accEventVar           280
#define accIntegerVar         281
#define accIntVar             281
#define accRealVar            282
#define accTimeVar            283
#define accScalar             300
#define accVector             302
#define accCollapsedNet       304
#define accExpandedVector     306
#define accUnExpandedVector   307
#define accProtected          308
#define accSetup              366
#define accHold               367
#define accWidth              368
#define accPeriod             369
#define accRecovery           370
#define accSkew               371
#define accNochange           376
#define accNoChange           376
#define accSetuphold          377
#define accRemoval            372
#define accRecrem             373
#define accInput              402
#define accOutput             404
#define accInout              406
#define accMixedIo            407
#define accPositive           408
#define accNegative           410
#define accUnknown            412
#define accPathTerminal       420
#define accPathInput          422
#define accPathOutput         424
#define accDataPath           426
#define accTchkTerminal       428
#define accBitSelect          500
#define accPartSelect         502
#define accTask               504
#define accFunction           506
#define accStatement          508
#define accTaskCall           510
#define accFunctionCall       512
#define accSystemTask         514
#define accSystemFunction     516
#define accSystemRealFunction 518
#define accUserTask           520
#define accUserFunction       522
#define accUserRealFunction   524
#define accNamedBeginStat     560
#define accNamedForkStat      564
#define accConstant           600
#define accConcat             610
#define accOperator           620
#define accMinTypMax          696
#define accModPathHasIfnone   715
/* tvr.h defines accRoot, accArchitecture, accBlock, accGenerate, accPackage, accConfiguration,
   accForeign, accShadow and accModule again. Including both headers works because the values are
   identical; a change here has to be made there too. */
#define accRoot               1000
#define accArchitecture       1010
#define accEntityVitalLevel0  1011
#define accArchVitalLevel0    1012
#define accArchVitalLevel1    1013
#define accForeignArch        1014
#define accForeignArchMixed   1015
#define accBlock              1020
#define accGenerate           1030
#define accPackage            1040
#define accConfiguration      1050
#define accSubprogram         1060
#define accProcess            1070
#define accForLoop            1080
#define accForeign            1090
#define accShadow             1091
#define accSignal             1100
#define accVariable           1110
/* The kernel's own primitives. */
#define accMipdGate           196
/* The kernel's codes 196 to 199 fill the whole gap between accPulldownGate (194) and
   accIntegerParam (200) apart from 195, so a further primitive must not simply continue the count. */
#define accRefdGate           197
#define accDatdGate           198
#define accContAssignGate     199

/* acc_configure parameters. */
#define accPathDelayCount     1
/* The value given to acc_configure is text for every item, so even a number is passed as a string,
   such as "6" for accPathDelayCount. */
#define accPathDelimStr       2
#define accDisplayErrors      3
#define accDefaultAttr0       4
#define accToHiZDelay         5
#define accEnableArgs         6
#define accSpecitemScope      7
#define accDisplayWarnings    8
#define accWarnNestedLoconn   9
#define accWarnNestedHiconn   10
#define accDevelopmentVersion 11
#define accMapToMipd          17
#define accMinTypMaxDelays    19

/* Edges (acc_fetch_edge, timing-check and path edges). */
#define accNoedge    0
/* Each transition has its own bit, so a set of edges is formed with a bitwise OR and accNoedge is
   the empty set. */
#define accEdge01    0x1
#define accEdge10    0x2
#define accEdge0x    0x4
#define accEdgex1    0x8
#define accEdge1x    0x10
#define accEdgex0    0x20
/* 0x01 | 0x04 | 0x08 = 0x0D. It shares no bit with accNegedge, and the two together cover all six
   transitions (0x3F). A bitwise AND finds any rising edge; only an equality test finds the full
   posedge set. */
#define accPosedge   0x0D   /* 01, 0x, x1 */
#define accNegedge   0x32   /* 10, 1x, x0 */

/* Product types (acc_product_type). */
#define accSimulator      1
#define accTimingAnalyzer 2
#define accFaultSimulator 3
#define accOther          4

/* Value formats of s_setval_value. */
#define accBinStrVal  1
#define accOctStrVal  2
#define accDecStrVal  3
#define accHexStrVal  4
#define accScalarVal  5
#define accIntVal     6
#define accRealVal    7
#define accStringVal  8
#define accVectorVal  10

/* Scalar values. */
#define acc0  0
/* These four codes equal vcl_0, vcl_1, vcl_x and vcl_z, so a logic value from a value-change
   record compares with them directly. They differ from the aval/bval bit coding of s_acc_vecval. */
#define acc1  1
#define accX  2
#define accZ  3

/* Delay models of s_setval_delay. */
#define accNoDelay            0
#define accInertialDelay      1
#define accTransportDelay     2
#define accPureTransportDelay 3
/* From here on the codes ask for a procedural override or its removal, not for a way of scheduling
   a delayed value. */
#define accForceFlag          4
#define accReleaseFlag        5
#define accAssignFlag         6
#define accDeassignFlag       7

/* Time types of s_acc_time. */
#define accTime     1
#define accSimTime  2
#define accRealTime 3

/* Value-change link flags and reasons. */
#define vcl_verilog_logic     2
#define VCL_VERILOG_LOGIC     2
#define vcl_verilog_strength  3
#define VCL_VERILOG_STRENGTH  3
/* Plain vcl_verilog means logic changes without strengths; a consumer that needs strengths has to
   ask for vcl_verilog_strength. */
#define vcl_verilog           vcl_verilog_logic
#define VCL_VERILOG           VCL_VERILOG_LOGIC
#define vcl_vhdl              4
#define VCL_VHDL              4
#define vcl_vhdl_logic        5
#define vcl_vhdl_strength     6
#define vcl_0      0
#define VCL0       0
#define vcl_1      1
#define VCL1       1
#define vcl_x      2
#define VCLX       2
#define vcl_X      2
#define vcl_z      3
#define VCLZ       3
#define vcl_Z      3
/* Reasons are reported in vc_reason and are numbered separately from the link flags above: 2 is
   strength_value_change here but vcl_verilog_logic there, so the two sets must not be mixed. */
#define logic_value_change     1
#define strength_value_change  2
#define real_value_change      3
#define vector_value_change    4
#define event_value_change     5
#define integer_value_change   6
#define time_value_change      7
#define sregister_value_change 8
#define vregister_value_change 9
#define realtime_value_change  10
#define vhdl_value_change      11
/* The codes rise with strength, from vcl_strength_highz at 0 to supply at 7, so two strengths can
   be compared as numbers. */
#define vcl_strength_supply    7
#define vcl_strength_strong    6
#define vcl_strength_pull      5
#define vcl_strength_large     4
#define vcl_strength_weak      3
#define vcl_strength_medium    2
#define vcl_strength_small     1
#define vcl_strength_highz     0

/* Records. */
typedef struct t_location {
    PLI_INT32 line_no;
    PLI_BYTE8 *filename;
} s_location, *p_location;

/* Both fields are powers of ten in seconds, hence signed: a timescale of 1ns/10ps is unit -9 and
   precision -11. */
typedef struct t_timescale_info {
    PLI_INT16 unit;
    PLI_INT16 precision;
} s_timescale_info, *p_timescale_info;

/* Holds up to 32 bits of a four-state vector; wider ones need an array with the lowest bits in
   element 0, (size - 1) / 32 + 1 elements in all, so 40 bits take two. Per bit, aval/bval is 0/0
   for 0, 1/0 for 1, 0/1 for z and 1/1 for x. The value 4'b01xz thus has aval 6 and bval 3. */
typedef struct t_acc_vecval {
    PLI_INT32 aval;
    PLI_INT32 bval;
} s_acc_vecval, *p_acc_vecval;

/* One type under two names: acc_set_value takes it as s_setval_value and acc_fetch_value as
   s_acc_value, so a change of layout affects both directions. */
typedef struct t_setval_value {
    PLI_INT32 format;
    /* Only the member that format selects is meaningful: str for the binary, octal, decimal, hex
       and string formats, scalar for accScalarVal (holding acc0 to accZ), integer for accIntVal,
       real for accRealVal and vector for accVectorVal. */
    union {
        PLI_BYTE8 *str;
        PLI_INT32 scalar;
        PLI_INT32 integer;
        double real;
        p_acc_vecval vector;
    } value;
} s_setval_value, *p_setval_value, s_acc_value, *p_acc_value;

/* The type field decides which fields count: real for accRealTime, otherwise the 64-bit pair high
   and low. A time of 5000000000 is high 1 and low 705032704. Since low is signed, convert it to
   unsigned before joining the halves: 3000000000 is stored as -1294967296. */
typedef struct t_acc_time {
    PLI_INT32 type;
    PLI_INT32 low;
    PLI_INT32 high;
    double real;
} s_acc_time, *p_acc_time;

typedef struct t_setval_delay {
    s_acc_time time;
    PLI_INT32 model;
} s_setval_delay, *p_setval_delay;

/* Two strengths are kept because a signal's strength may be a range of levels and not a single
   one. */
typedef struct t_strengths {
    PLI_UBYTE8 logic_value;
    PLI_UBYTE8 strength1;
    PLI_UBYTE8 strength2;
} s_strengths, *p_strengths;

/* What a consumer routine receives for one change. Read vc_reason first, since it tells which
   member of out_value was filled; user_data is the pointer registered with acc_vcl_add. */
typedef struct t_vc_record {
    PLI_INT32 vc_reason;
    /* The high word comes before the low word here, the reverse of s_acc_time, so the two layouts
       cannot be copied over each other. */
    PLI_INT32 vc_hightime;
    PLI_INT32 vc_lowtime;
    PLI_BYTE8 *user_data;
    union {
        PLI_UBYTE8 logic_value;
        double real_value;
        /* For vector changes the record carries a handle and no value; the consumer passes it to
           acc_fetch_value to read the bits. */
        handle vector_handle;
        s_strengths strengths_s;
    } out_value;
} s_vc_record, *p_vc_record;

/* A value-change link's consumer routine. */
typedef PLI_INT32 (*consumer_function)(p_vc_record);

/* The error flag every routine clears on entry and sets when it fails. */
extern PLI_INT32 acc_error_flag;

/* Configuration, initialisation and housekeeping. */
PLI_INT32  acc_configure(PLI_INT32 item, PLI_BYTE8 *value);
/* User code calls this before its other access routines and acc_close after the last one, so that
   settings from acc_configure do not carry over between applications. */
PLI_INT32  acc_initialize(void);
void       acc_close(void);
void       acc_reset_buffer(void);
/* Calls the iterator with object and the previous result until it returns null, so only
   two-argument iterators fit: acc_next takes three and acc_next_topmod one. In C++ the empty
   parentheses mean no parameters, so a caller there must cast the function. */
PLI_INT32  acc_count(handle (*next_function)(), handle object);
/* Returns an allocated array and stores its length through count; the caller releases the array
   with acc_free. */
handle    *acc_collect(handle (*next_function)(), handle object, PLI_INT32 *count);
void       acc_free(handle *array);
PLI_INT32  acc_release_object(handle object);
/* The optional name is considered only after accEnableArgs has been configured for this routine.
   The trailing arguments of acc_handle_modpath and acc_handle_tchk depend on the same setting. */
PLI_BYTE8 *acc_set_scope(handle object, ...);
void       acc_set_interactive_scope(handle scope, PLI_INT32 callback_flag);
PLI_BYTE8 *acc_product_version(void);
PLI_INT32  acc_product_type(void);
PLI_BYTE8 *acc_version(void);
PLI_INT32 *acc_error_flag_address(void);

/* Delays and pulse limits. */
PLI_INT32 acc_append_delays(handle object, ...);
/* The number and form of the trailing arguments follow from accPathDelayCount and
   accMinTypMaxDelays, not from the call itself, so a mismatch makes the routine read arguments
   that were never passed. Delays must be doubles: write 5.0, because a literal 5 would travel as
   an int. */
PLI_INT32 acc_replace_delays(handle object, ...);
PLI_INT32 acc_fetch_delays(handle object, ...);
PLI_INT32 acc_append_pulsere(handle object, double val1r, double val1x, ...);
/* Limits come in reject and error pairs, one per delay, so a path delay count of 6 means twelve
   doubles. The first pair is converted by its prototype, but the rest must already be doubles. */
PLI_INT32 acc_replace_pulsere(handle object, double val1r, double val1x, ...);
PLI_INT32 acc_fetch_pulsere(handle path, double *val1r, double *val1e, ...);
PLI_INT32 acc_set_pulsere(handle path, double reject_percentage, double e_percentage);

/* Fetch routines. */
PLI_INT32  acc_fetch_argc(void);
void     **acc_fetch_argv(void);
/* The optional last argument is the default for a missing attribute, and its type must match the
   routine: double here, int and string in the next two. */
double     acc_fetch_attribute(handle object, PLI_BYTE8 *attribute, ...);
PLI_INT32  acc_fetch_attribute_int(handle object, PLI_BYTE8 *attribute, ...);
PLI_BYTE8 *acc_fetch_attribute_str(handle object, PLI_BYTE8 *attribute, ...);
PLI_BYTE8 *acc_fetch_defname(handle object);
PLI_INT32  acc_fetch_delay_mode(handle object);
PLI_INT32  acc_fetch_direction(handle object);
PLI_INT32  acc_fetch_edge(handle object);
PLI_BYTE8 *acc_fetch_fullname(handle object);
PLI_INT32  acc_fetch_fulltype(handle object);
PLI_INT32  acc_fetch_index(handle object);
/* The itfarg routines read the arguments of the given task instance, while the tfarg routines use
   the call now running. Both count arguments from 1. */
double     acc_fetch_itfarg(PLI_INT32 n, handle tfinst);
PLI_INT32  acc_fetch_itfarg_int(PLI_INT32 n, handle tfinst);
PLI_BYTE8 *acc_fetch_itfarg_str(PLI_INT32 n, handle tfinst);
PLI_INT32  acc_fetch_location(p_location location, handle object);
PLI_BYTE8 *acc_fetch_name(handle object);
PLI_INT32  acc_fetch_paramtype(handle object);
double     acc_fetch_paramval(handle object);
PLI_INT32  acc_fetch_polarity(handle object);
PLI_INT32  acc_fetch_precision(void);
/* Writes the bounds through msb and lsb and returns 0 on success. Either bound may be the larger,
   so the width is the absolute difference plus one: 8 for [7:0] and for [0:7]. */
PLI_INT32  acc_fetch_range(handle object, PLI_INT32 *msb, PLI_INT32 *lsb);
PLI_INT32  acc_fetch_size(handle object);
double     acc_fetch_tfarg(PLI_INT32 n);
PLI_INT32  acc_fetch_tfarg_int(PLI_INT32 n);
PLI_BYTE8 *acc_fetch_tfarg_str(PLI_INT32 n);
void       acc_fetch_timescale_info(handle object, p_timescale_info timescale_info);
PLI_INT32  acc_fetch_type(handle object);
PLI_BYTE8 *acc_fetch_type_str(PLI_INT32 type);
PLI_BYTE8 *acc_fetch_value(handle object, PLI_BYTE8 *format, p_acc_value value);
PLI_INT32  acc_set_value(handle object, p_setval_value value, p_setval_delay delay);

/* Handles. */
handle     acc_handle_by_name(PLI_BYTE8 *inst_name, handle scope);
handle     acc_handle_condition(handle object);
handle     acc_handle_conn(handle term);
handle     acc_handle_datapath(handle path);
handle     acc_handle_hiconn(handle port);
handle     acc_handle_interactive_scope(void);
handle     acc_handle_itfarg(PLI_INT32 n, void *tfinst);
handle     acc_handle_loconn(handle port);
handle     acc_handle_modpath(handle object, PLI_BYTE8 *src, PLI_BYTE8 *dst, ...);
handle     acc_handle_notifier(handle tchk);
handle     acc_handle_object(PLI_BYTE8 *name);
handle     acc_handle_parent(handle object);
handle     acc_handle_path(handle source, handle destination);
handle     acc_handle_pathin(handle path);
handle     acc_handle_pathout(handle path);
/* Port and terminal indexes start at 0, unlike task arguments, which start at 1. */
handle     acc_handle_port(handle module, PLI_INT32 index);
handle     acc_handle_scope(handle object);
handle     acc_handle_simulated_net(handle net);
handle     acc_handle_tchk(handle module, PLI_INT32 type, PLI_BYTE8 *name1, PLI_INT32 edge1, ...);
handle     acc_handle_tchkarg1(handle tchk);
handle     acc_handle_tchkarg2(handle tchk);
handle     acc_handle_terminal(handle primitive, PLI_INT32 index);
handle     acc_handle_tfarg(PLI_INT32 n);
handle     acc_handle_tfinst(void);
/* Use this instead of comparing pointers, since two different handles can refer to the same
   object. */
PLI_INT32  acc_compare_handles(handle h1, handle h2);
PLI_BYTE8 *acc_decompile_exp(handle condition);
/* The list ends with a 0 entry, for example {accNet, accRegister, 0}; without it the scan runs
   past the array. The list for acc_next has the same form. */
PLI_INT32  acc_object_in_typelist(handle object, PLI_INT32 *type_list);
PLI_INT32  acc_object_of_type(handle object, PLI_INT32 type);

/* Iteration. */
handle acc_next(PLI_INT32 *type_list, handle h_scope, handle h_object);
/* As with the other iterators, pass a null handle to start and then the handle last returned; null
   marks the end. The first argument has to stay the same throughout a walk. */
handle acc_next_bit(handle vector, handle bit);
handle acc_next_cell(handle scope, handle cell);
handle acc_next_cell_load(handle net, handle load);
handle acc_next_child(handle mod_handle, handle child);
handle acc_next_driver(handle net, handle driver);
handle acc_next_hiconn(handle port, handle hiconn);
handle acc_next_input(handle path, handle pathin);
handle acc_next_load(handle net, handle load);
handle acc_next_loconn(handle port, handle loconn);
handle acc_next_modpath(handle mod_handle, handle path);
handle acc_next_net(handle mod_handle, handle net);
handle acc_next_output(handle path, handle pathout);
handle acc_next_parameter(handle module, handle param);
handle acc_next_port(handle module, handle port);
handle acc_next_portout(handle module, handle port);
handle acc_next_primitive(handle mod_handle, handle prim);
handle acc_next_scope(handle scope, handle s);
handle acc_next_specparam(handle module, handle sparam);
handle acc_next_tchk(handle mod_handle, handle tchk);
handle acc_next_terminal(handle gate_handle, handle term);
handle acc_next_topmod(handle topmod);

/* Value-change links. */
void acc_vcl_add(handle object, PLI_INT32 (*consumer)(p_vc_record), PLI_BYTE8 *user_data, PLI_INT32 vcl_flags);
/* Removes the link that was added with the same object, consumer, user_data and flags, so the
   caller has to keep all four values from acc_vcl_add. */
void acc_vcl_delete(handle object, PLI_INT32 (*consumer)(p_vc_record), PLI_BYTE8 *user_data, PLI_INT32 vcl_flags);

#ifdef __cplusplus
}
#endif

#endif
