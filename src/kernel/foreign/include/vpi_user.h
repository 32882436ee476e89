/*
 * vpi_user.h: the Verilog procedural interface (IEEE 1364 VPI) for user
 * C code.
 *
 * A VPI client is a shared object built against this header alone
 * (gcc -m32 -fPIC -shared) and named by -pli, PLIOBJS or Veriuser; the
 * kernel calls every routine of its null-ended array
 * vlog_startup_routines when it loads it. Handles are the kernel's and
 * stay valid until vpi_free_object, the end of a vpi_scan walk or a
 * restart. Text, vector, strength and time results live in kernel
 * buffers that the next call of the same routine overwrites.
 */
#ifndef VPI_USER_H
#define VPI_USER_H

#include <stdarg.h>
#include <stdio.h>
#include "pli_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifndef PLI_DLLISPEC
#define PLI_DLLISPEC
#endif
#ifndef PLI_DLLESPEC
#define PLI_DLLESPEC
#endif
#ifndef PLI_EXTERN
#define PLI_EXTERN
#endif
#ifndef PLI_VEXTERN
/* Keeps the closing declaration of vlog_startup_routines a pure declaration. Without extern, a C
   source that includes the header would hold a tentative definition of the array, which C
   completes to one null element; the client has to supply the real definition itself. */
#define PLI_VEXTERN extern
#endif
#ifndef PLI_PROTOTYPES
#define PLI_PROTOTYPES
/* Takes a whole parenthesised parameter list as its one argument, so it is written with double
   parentheses: PROTO_PARAMS((int a, int b)) becomes (int a, int b). */
#define PROTO_PARAMS(params) params
/* Empty unless the build sets PLI_EXTERN or PLI_DLLISPEC beforehand. It sits inside the
   PLI_PROTOTYPES guard, so a build that defines PLI_PROTOTYPES itself has to define XXTERN too, or
   the prototypes below do not parse. */
#define XXTERN PLI_EXTERN PLI_DLLISPEC
#define EETERN PLI_EXTERN PLI_DLLESPEC
#endif

/* Opaque: the pointed-to word is not for clients to read. Modules, iterators, callbacks and events
   share this one type, so the compiler cannot catch a handle of the wrong kind. Two handles may
   name the same object, so test identity with vpi_compare_objects and not with ==. */
typedef PLI_UINT32 *vpiHandle;

/* Object types. */
#define vpiAlways                    1
/* These numbers are compiled into client objects, so a value must not be changed or reused. They
   overlap the property numbers (vpiModule and vpiStrength1 are both 32), and only the argument
   position tells them apart: passing an object type where a property is wanted compiles without
   complaint. */
#define vpiAssignStmt                2
#define vpiAssignment                3
#define vpiBegin                     4
#define vpiCase                      5
#define vpiCaseItem                  6
#define vpiConstant                  7
#define vpiContAssign                8
#define vpiDeassign                  9
#define vpiDefParam                  10
#define vpiDelayControl              11
#define vpiDisable                   12
#define vpiEventControl              13
#define vpiEventStmt                 14
#define vpiFor                       15
#define vpiForce                     16
#define vpiForever                   17
#define vpiFork                      18
#define vpiFuncCall                  19
#define vpiFunction                  20
#define vpiGate                      21
#define vpiIf                        22
#define vpiIfElse                    23
#define vpiInitial                   24
#define vpiIntegerVar                25
#define vpiInterModPath              26
#define vpiIterator                  27
#define vpiIODecl                    28
#define vpiMemory                    29
#define vpiMemoryWord                30
#define vpiModPath                   31
#define vpiModule                    32
#define vpiNamedBegin                33
#define vpiNamedEvent                34
#define vpiNamedFork                 35
#define vpiNet                       36
#define vpiNetBit                    37
#define vpiNullStmt                  38
#define vpiOperation                 39
#define vpiParamAssign               40
#define vpiParameter                 41
#define vpiPartSelect                42
#define vpiPathTerm                  43
#define vpiPort                      44
#define vpiPortBit                   45
#define vpiPrimTerm                  46
#define vpiRealVar                   47
#define vpiReg                       48
#define vpiRegBit                    49
#define vpiRelease                   50
#define vpiRepeat                    51
#define vpiRepeatControl             52
#define vpiSchedEvent                53
#define vpiSpecParam                 54
#define vpiSwitch                    55
#define vpiSysFuncCall               56
#define vpiSysTaskCall               57
#define vpiTableEntry                58
#define vpiTask                      59
#define vpiTaskCall                  60
#define vpiTchk                      61
#define vpiTchkTerm                  62
#define vpiTimeVar                   63
#define vpiTimeQueue                 64
#define vpiUdp                       65
#define vpiUdpDefn                   66
#define vpiUserSystf                 67
#define vpiVarSelect                 68
#define vpiWait                      69
#define vpiWhile                     70
#define vpiCondition                 71
/* The codes around here name relations and not kinds of object: vpi_handle follows them from a
   reference object to a single related one, as in vpi_handle(vpiLhs, assignment). */
#define vpiDelay                     72
#define vpiElseStmt                  73
#define vpiForIncStmt                74
#define vpiForInitStmt               75
#define vpiHighConn                  76
#define vpiLhs                       77
#define vpiIndex                     78
#define vpiLeftRange                 79
#define vpiLowConn                   80
#define vpiParent                    81
#define vpiRhs                       82
#define vpiRightRange                83
#define vpiScope                     84
#define vpiSysTfCall                 85
#define vpiTchkDataTerm              86
#define vpiTchkNotifier              87
#define vpiTchkRefTerm               88
/* From here the relations lead to several objects, so they go to vpi_iterate, and vpi_scan then
   yields the objects one at a time, as with the arguments of a system task call. */
#define vpiArgument                  89
#define vpiBit                       90
#define vpiDriver                    91
#define vpiInternalScope             92
#define vpiLoad                      93
#define vpiModDataPathIn             94
#define vpiModPathIn                 95
#define vpiModPathOut                96
#define vpiOperand                   97
#define vpiPortInst                  98
#define vpiProcess                   99
#define vpiVariables                 100
#define vpiUse                       101
#define vpiExpr                      102
#define vpiPrimitive                 103
#define vpiStmt                      104
#define vpiAttribute                 105
#define vpiBitSelect                 106
#define vpiCallback                  107
#define vpiDelayTerm                 108
#define vpiDelayDevice               109
#define vpiFrame                     110
#define vpiGateArray                 111
#define vpiModuleArray               112
#define vpiPrimitiveArray            113
#define vpiNetArray                  114
#define vpiRange                     115
#define vpiRegArray                  116
#define vpiSwitchArray               117
#define vpiUdpArray                  118
#define vpiActiveTimeFormat          119
#define vpiInTerm                    120
#define vpiInstanceArray             121
#define vpiLocalDriver               122
#define vpiLocalLoad                 123
#define vpiOutTerm                   124
#define vpiPorts                     125
#define vpiSimNet                    126
#define vpiTaskFunc                  127
#define vpiContAssignBit             128

/* Properties. */
#define vpiType                      1
/* Text properties such as this one, vpiFullName, vpiFile and vpiDefName are read with vpi_get_str;
   numeric and boolean ones with vpi_get. */
#define vpiName                      2
#define vpiFullName                  3
#define vpiSize                      4
#define vpiFile                      5
#define vpiLineNo                    6
#define vpiTopModule                 7
#define vpiCellInstance              8
#define vpiDefName                   9
#define vpiProtected                 10
/* Unit and precision are given as powers of ten of a second: -9 is 1 ns and -12 is 1 ps. With that
   pair, one module time unit is 10^(-9 - -12) = 1000 simulation ticks. */
#define vpiTimeUnit                  11
#define vpiTimePrecision             12
#define vpiDefNetType                13
#define vpiUnconnDrive               14
#define vpiDefFile                   15
#define vpiDefLineNo                 16
#define vpiScalar                    17
#define vpiVector                    18
#define vpiExplicitName              19
#define vpiDirection                 20
#define vpiConnByName                21
#define vpiNetType                   22
#define vpiExplicitScalared          23
#define vpiExplicitVectored          24
#define vpiExpanded                  25
#define vpiImplicitDecl              26
#define vpiChargeStrength            27
#define vpiArray                     28
#define vpiPortIndex                 29
#define vpiTermIndex                 30
#define vpiStrength0                 31
#define vpiStrength1                 32
#define vpiPrimType                  33
#define vpiPolarity                  34
#define vpiDataPolarity              35
#define vpiEdge                      36
#define vpiPathType                  37
#define vpiTchkType                  38
#define vpiOpType                    39
#define vpiConstType                 40
#define vpiBlocking                  41
#define vpiCaseType                  42
#define vpiNetDeclAssign             43
#define vpiFuncType                  44
#define vpiUserDefn                  45
#define vpiScheduled                 46
#define vpiDefDelayMode              47
#define vpiDefDecayTime              48
#define vpiActive                    49
#define vpiAutomatic                 50
#define vpiCell                      51
#define vpiConfig                    52
#define vpiConstantSelect            53
#define vpiDecompile                 54
#define vpiDefAttribute              55
#define vpiDelayType                 56
#define vpiIteratorType              57
#define vpiLibrary                   58
#define vpiMultiArray                59
#define vpiOffset                    60
#define vpiResolvedNetType           61
/* Read with vpi_get while a save or restart callback runs; the number is the id that vpi_put_data
   and vpi_get_data take to find this client's data in the checkpoint. */
#define vpiSaveRestartID             62
#define vpiSaveRestartLocation       63
#define vpiValid                     64
#define vpiSigned                    65
/* This and the next three are operations for vpi_control, although they share the number series of
   the properties; vpiLocalParam takes the properties up again. */
#define vpiStop                      66
#define vpiFinish                    67
#define vpiReset                     68
#define vpiSetInteractiveScope       69
#define vpiLocalParam                70
#define vpiModPathHasIfNone          71

/* Net types (vpiNetType). */
#define vpiWire                      1
#define vpiWand                      2
#define vpiWor                       3
#define vpiTri                       4
#define vpiTri0                      5
#define vpiTri1                      6
#define vpiTriReg                    7
#define vpiTriAnd                    8
#define vpiTriOr                     9
/* Supply1 comes before supply0 here, the reverse of tri0 and tri1 above, so a name table indexed
   by net type must follow these numbers and not the usual 0, 1 order. */
#define vpiSupply1                   10
#define vpiSupply0                   11
#define vpiNone                      12

/* Primitive types (vpiPrimType). */
#define vpiAndPrim                   1
#define vpiNandPrim                  2
#define vpiNorPrim                   3
#define vpiOrPrim                    4
#define vpiXorPrim                   5
#define vpiXnorPrim                  6
#define vpiBufPrim                   7
#define vpiNotPrim                   8
#define vpiBufif0Prim                9
#define vpiBufif1Prim                10
#define vpiNotif0Prim                11
#define vpiNotif1Prim                12
#define vpiNmosPrim                  13
#define vpiPmosPrim                  14
#define vpiCmosPrim                  15
#define vpiRnmosPrim                 16
#define vpiRpmosPrim                 17
#define vpiRcmosPrim                 18
#define vpiRtranPrim                 19
#define vpiRtranif0Prim              20
#define vpiRtranif1Prim              21
#define vpiTranPrim                  22
#define vpiTranif0Prim               23
#define vpiTranif1Prim               24
#define vpiPullupPrim                25
#define vpiPulldownPrim              26
#define vpiSeqPrim                   27
#define vpiCombPrim                  28

/* Operation types (vpiOpType). */
#define vpiMinusOp                   1
/* This and vpiMinusOp are the unary signs. The two-operand forms have their own codes, vpiAddOp
   (24) and vpiSubOp (11), so code that prints or evaluates an expression must handle both pairs. */
#define vpiPlusOp                    2
#define vpiNotOp                     3
#define vpiBitNegOp                  4
#define vpiUnaryAndOp                5
#define vpiUnaryNandOp               6
#define vpiUnaryOrOp                 7
#define vpiUnaryNorOp                8
#define vpiUnaryXorOp                9
#define vpiUnaryXNorOp               10
#define vpiSubOp                     11
#define vpiDivOp                     12
#define vpiModOp                     13
#define vpiEqOp                      14
#define vpiNeqOp                     15
#define vpiCaseEqOp                  16
#define vpiCaseNeqOp                 17
#define vpiGtOp                      18
#define vpiGeOp                      19
#define vpiLtOp                      20
#define vpiLeOp                      21
#define vpiLShiftOp                  22
#define vpiRShiftOp                  23
#define vpiAddOp                     24
#define vpiMultOp                    25
#define vpiLogAndOp                  26
#define vpiLogOrOp                   27
#define vpiBitAndOp                  28
#define vpiBitOrOp                   29
#define vpiBitXorOp                  30
#define vpiBitXNorOp                 31
#define vpiConditionOp               32
#define vpiConcatOp                  33
#define vpiMultiConcatOp             34
#define vpiEventOrOp                 35
#define vpiNullOp                    36
#define vpiListOp                    37
#define vpiMinTypMaxOp               38
#define vpiPosedgeOp                 39
#define vpiNegedgeOp                 40
#define vpiArithLShiftOp             41
#define vpiArithRShiftOp             42
#define vpiPowerOp                   43
/* A second spelling of vpiBitXNorOp, differing only in the case of one letter. Both are 31, so
   using the two as case labels of one switch is a duplicate-case error. */
#define vpiBitXnorOp                 31

/* Callback reasons. */
#define cbValueChange                1
#define cbStmt                       2
#define cbForce                      3
#define cbRelease                    4
/* This reason and the four after it are tied to simulation time and read the time field of the
   callback record. Here the time is absolute, while for cbAfterDelay it counts from the current
   time. */
#define cbAtStartOfSimTime           5
#define cbReadWriteSynch             6
/* Runs once the events of the current time are done, so values read here are settled. Writing
   values or scheduling events at the current time is not allowed in it; use cbReadWriteSynch for
   that. */
#define cbReadOnlySynch              7
#define cbNextSimTime                8
#define cbAfterDelay                 9
#define cbEndOfCompile               10
#define cbStartOfSimulation          11
#define cbEndOfSimulation            12
#define cbError                      13
#define cbTchkViolation              14
#define cbStartOfSave                15
#define cbEndOfSave                  16
#define cbStartOfRestart             17
/* Handles obtained before a restart are no longer valid, so this is the place to look objects up
   again and to rebuild client state saved with vpi_put_data. */
#define cbEndOfRestart               18
#define cbStartOfReset               19
#define cbEndOfReset                 20
#define cbEnterInteractive           21
#define cbExitInteractive            22
#define cbInteractiveScopeChange     23
#define cbUnresolvedSystf            24
#define cbAssign                     25
#define cbDeassign                   26
#define cbDisable                    27
#define cbPLIError                   28
#define cbSignal                     29

/* The result of vpi_get when the property cannot be read. It can also be a genuine answer, since a
   time unit of 100 ms is the power -1; vpi_chk_error tells the two cases apart. */
#define vpiUndefined                 -1

/* Module instance kinds, direction, delay modes, constants, edges. */
#define vpiInput                     1
#define vpiOutput                    2
#define vpiInout                     3
#define vpiMixedIO                   4
#define vpiNoDirection               5

#define vpiDelayModeNone             1
#define vpiDelayModePath             2
#define vpiDelayModeDistrib          3
#define vpiDelayModeUnit             4
#define vpiDelayModeZero             5
#define vpiDelayModeMTM              6

#define vpiDecConst                  1
#define vpiRealConst                 2
#define vpiBinaryConst               3
#define vpiOctConst                  4
#define vpiHexConst                  5
#define vpiStringConst               6
#define vpiIntConst                  7

#define vpiPositive                  1
#define vpiNegative                  2
#define vpiUnknown                   3

/* Edge codes are bit masks whose names read from the old value to the new one, so 0x04 is the
   change from 0 to x. They can be ORed together and are tested with & and not with ==. */
#define vpiNoEdge                    0x00
#define vpiEdge01                    0x01
#define vpiEdge10                    0x02
#define vpiEdge0x                    0x04
#define vpiEdgex1                    0x08
#define vpiEdge1x                    0x10
#define vpiEdgex0                    0x20
/* Works out to 0x08 | 0x01 | 0x04 = 0x0D: changes towards 1, including those that start or end at
   x. vpiNegedge is 0x20 | 0x02 | 0x10 = 0x32, which shares no bit with it, and vpiAnyEdge is 0x3F. */
#define vpiPosedge                   (vpiEdgex1 | vpiEdge01 | vpiEdge0x)
#define vpiNegedge                   (vpiEdgex0 | vpiEdge10 | vpiEdge1x)
#define vpiAnyEdge                   (vpiPosedge | vpiNegedge)

#define vpiPathFull                  1
#define vpiPathParallel              2

#define vpiSetup                     1
#define vpiHold                      2
#define vpiPeriod                    3
#define vpiWidth                     4
#define vpiSkew                      5
#define vpiRecovery                  6
#define vpiNoChange                  7
#define vpiSetupHold                 8
#define vpiFullskew                  9
#define vpiRecrem                    10
#define vpiRemoval                   11
#define vpiTimeskew                  12

#define vpiCaseExact                 1
#define vpiCaseX                     2
#define vpiCaseZ                     3

#define vpiSysFuncInt                1
#define vpiSysFuncReal               2
#define vpiSysFuncTime               3
#define vpiSysFuncSized              4
/* Same numbers as vpiSysFuncInt to vpiSysFuncSized, so either spelling works for the sysfunctype
   of a function. vpiSizedSignedFunc has no counterpart in the other set. */
#define vpiIntFunc                   1
#define vpiRealFunc                  2
#define vpiTimeFunc                  3
#define vpiSizedFunc                 4
#define vpiSizedSignedFunc           5

#define vpiModPathDelay              1
#define vpiInterModPathDelay         2
#define vpiMIPDelay                  3

/* Strengths. */
#define vpiSupplyDrive               0x80
/* One bit a level, with stronger levels on higher bits, so single levels can be compared as
   numbers: vpiPullDrive (0x20) beats vpiLargeCharge (0x10), which beats vpiWeakDrive (0x08). */
#define vpiStrongDrive               0x40
#define vpiPullDrive                 0x20
#define vpiLargeCharge               0x10
#define vpiWeakDrive                 0x08
#define vpiMediumCharge              0x04
#define vpiSmallCharge               0x02
#define vpiHiZ                       0x01

/* Time. */
#define vpiScaledRealTime            1
#define vpiSimTime                   2
#define vpiSuppressTime              3

/* The caller sets type before the record is used, even for vpi_get_time: vpiScaledRealTime selects
   real, vpiSimTime selects high and low. */
typedef struct t_vpi_time {
    PLI_INT32 type;
    /* A 64-bit tick count in two words: high 1 and low 5 mean 4294967296 + 5 = 4294967301. Widen
       high to 64 bits before shifting it. The order is high first, whereas the tf_ long routines
       mostly take the low word first. */
    PLI_UINT32 high, low;
    double real;
} s_vpi_time, *p_vpi_time;

typedef struct t_vpi_delay {
    /* An array owned by the caller, who must make it large enough before vpi_get_delays fills it.
       It holds no_of_delays entries, times 3 if mtm_flag is set (min, typ, max) and times 3 again
       if pulsere_flag is set (delay, reject limit, error limit): 2 delays with both flags need 18. */
    struct t_vpi_time *da;
    PLI_INT32 no_of_delays;
    PLI_INT32 time_type;
    PLI_INT32 mtm_flag;
    /* For vpi_put_delays: nonzero adds the given delays to the existing ones, zero replaces them. */
    PLI_INT32 append_flag;
    PLI_INT32 pulsere_flag;
} s_vpi_delay, *p_vpi_delay;

/* Values. */
#define vpiBinStrVal                 1
#define vpiOctStrVal                 2
#define vpiDecStrVal                 3
#define vpiHexStrVal                 4
#define vpiScalarVal                 5
#define vpiIntVal                    6
#define vpiRealVal                   7
#define vpiStringVal                 8
#define vpiVectorVal                 9
#define vpiStrengthVal               10
#define vpiTimeVal                   11
/* Leaves the choice of format to the kernel, which writes the one it chose back into the format
   field. Read that field after the call, before touching the union. */
#define vpiObjTypeVal                12
#define vpiSuppressVal               13

/* The codes equal a + 2b for the bit pair of a vector value: 0 is (0,0), 1 is (1,0), z is (0,1) =
   2 and x is (1,1) = 3. A bit taken from a vector can therefore be turned into a scalar by
   arithmetic. */
#define vpi0                         0
#define vpi1                         1
#define vpiZ                         2
#define vpiX                         3
#define vpiH                         4
#define vpiL                         5
#define vpiDontCare                  6
/* vpiNoChange (7) is also the scalar value "no change". */

typedef struct t_vpi_vecval {
    /* An array of these covers a vector, 32 bits an element, least significant first: 40 bits need
       (40 + 31) / 32 = 2 elements, and bit 35 is bit 3 of element 1. As an example, 4'b10xz has
       aval 0xA and bval 0x3. */
    PLI_INT32 aval, bval;
} s_vpi_vecval, *p_vpi_vecval;

typedef struct t_vpi_strengthval {
    /* The scalar code of the value (vpi0, vpi1, vpiZ, vpiX); s0 and s1 hold strength bits for the
       0 and the 1 side. */
    PLI_INT32 logic;
    PLI_INT32 s0, s1;
} s_vpi_strengthval, *p_vpi_strengthval;

typedef struct t_vpi_value {
    /* Set by the caller before vpi_get_value as well as before vpi_put_value, because it decides
       which union member is meant; reading another member gives garbage or a bad pointer. */
    PLI_INT32 format;
    union {
        /* Used by the binary, octal, decimal, hex and plain string formats. After vpi_get_value it
           points into a kernel buffer, so copy text that must outlive the next call and do not
           free it. */
        PLI_BYTE8 *str;
        PLI_INT32 scalar;
        PLI_INT32 integer;
        double real;
        struct t_vpi_time *time;
        struct t_vpi_vecval *vector;
        struct t_vpi_strengthval *strength;
        PLI_BYTE8 *misc;
    } value;
} s_vpi_value, *p_vpi_value;

/* Flags of vpi_put_value. */
#define vpiNoDelay                   1
/* The delay modes and actions from 1 to 7 are alternatives and not bits: vpiNoDelay |
   vpiInertialDelay would be 3, which is vpiTransportDelay. */
#define vpiInertialDelay             2
#define vpiTransportDelay            3
#define vpiPureTransportDelay        4
#define vpiForceFlag                 5
#define vpiReleaseFlag               6
/* With this flag the object passed to vpi_put_value is the event handle that an earlier call
   returned, and not the net or reg. */
#define vpiCancelEvent               7
/* A separate bit to be ORed onto a delay mode, as in vpiInertialDelay | vpiReturnEvent = 0x1002.
   It makes vpi_put_value return a handle to the scheduled event, which can later be cancelled. */
#define vpiReturnEvent               0x1000

/* System tasks and functions. */
#define vpiSysTask                   1
#define vpiSysFunc                   2

typedef struct t_vpi_systf_data {
    PLI_INT32 type;
    /* Matters only when type is vpiSysFunc; it gives the kind of value the function returns. */
    PLI_INT32 sysfunctype;
    PLI_BYTE8 *tfname;
    /* Called each time the task or function executes, with the user_data below as its argument.
       The call itself is found with vpi_handle(vpiSysTfCall, NULL). */
    PLI_INT32 (*calltf)(PLI_BYTE8 *);
    PLI_INT32 (*compiletf)(PLI_BYTE8 *);
    /* Returns the width in bits of the function's result, needed for the sized kinds, where the
       width does not follow from sysfunctype. */
    PLI_INT32 (*sizetf)(PLI_BYTE8 *);
    PLI_BYTE8 *user_data;
} s_vpi_systf_data, *p_vpi_systf_data;

/* The call trace's name of this record in its replay files. */
typedef s_vpi_systf_data s_tvr_systf_data, *p_tvr_systf_data;

typedef struct t_vpi_vlog_info {
    PLI_INT32 argc;
    /* The simulator's own argument strings: the client may read them but must not change or free
       them. */
    PLI_BYTE8 **argv;
    PLI_BYTE8 *product;
    PLI_BYTE8 *version;
} s_vpi_vlog_info, *p_vpi_vlog_info;

/* Errors. */
#define vpiCompile                   1
#define vpiPLI                       2
#define vpiRun                       3

#define vpiNotice                    1
#define vpiWarning                   2
#define vpiError                     3
/* System is 4 and internal is 5 here, the reverse of ERR_INTERNAL (4) and ERR_SYSTEM (5) in
   veriuser.h, so levels cannot be passed unchanged between the two interfaces. */
#define vpiSystem                    4
#define vpiInternal                  5

/* Filled in by vpi_chk_error, whose result is the level, or 0 when the previous VPI call had no
   error. Check right after the call in question, since a later VPI call replaces the status. */
typedef struct t_vpi_error_info {
    PLI_INT32 state;
    PLI_INT32 level;
    PLI_BYTE8 *message;
    PLI_BYTE8 *product;
    PLI_BYTE8 *code;
    PLI_BYTE8 *file;
    PLI_INT32 line;
} s_vpi_error_info, *p_vpi_error_info;

/* Callbacks. */
typedef struct t_cb_data {
    PLI_INT32 reason;
    PLI_INT32 (*cb_rtn)(struct t_cb_data *);
    vpiHandle obj;
    /* For a value change its type field chooses the form in which the time is delivered, with
       vpiSuppressTime for none; for the time reasons it carries the time or delay to wait for. */
    p_vpi_time time;
    /* The format set here at registration decides how the new value is delivered to cb_rtn.
       vpiSuppressVal avoids the cost of converting a value the callback does not use. */
    p_vpi_value value;
    PLI_INT32 index;
    PLI_BYTE8 *user_data;
} s_cb_data, *p_cb_data;

/* The routines. Texts the kernel only reads are const, so that C++ clients
 * may pass literals. */
XXTERN vpiHandle vpi_register_cb(p_cb_data cb_data_p);
/* Cancels the callback and ends the life of its handle, which must not be used afterwards.
   vpi_free_object, in contrast, gives up the handle but leaves the callback registered. */
XXTERN PLI_INT32 vpi_remove_cb(vpiHandle cb_obj);
XXTERN void vpi_get_cb_info(vpiHandle object, p_cb_data cb_data_p);
XXTERN vpiHandle vpi_register_systf(p_vpi_systf_data systf_data_p);
XXTERN void vpi_get_systf_info(vpiHandle object, p_vpi_systf_data systf_data_p);

/* A null scope starts the search at the top of the design, so the name is then a full hierarchical
   one. */
XXTERN vpiHandle vpi_handle_by_name(const PLI_BYTE8 *name, vpiHandle scope);
XXTERN vpiHandle vpi_handle_by_index(vpiHandle object, PLI_INT32 indx);
XXTERN vpiHandle vpi_handle(PLI_INT32 type, vpiHandle refHandle);
XXTERN vpiHandle vpi_handle_multi(PLI_INT32 type, vpiHandle refHandle1, vpiHandle refHandle2, ...);
/* Returns null when there is nothing to iterate over, so test the result before giving it to
   vpi_scan. */
XXTERN vpiHandle vpi_iterate(PLI_INT32 type, vpiHandle refHandle);
/* Returns null after the last object and frees the iterator at that point. Call vpi_free_object on
   the iterator only when leaving the walk early; doing so after the null would free it twice. */
XXTERN vpiHandle vpi_scan(vpiHandle iterator);

XXTERN PLI_INT32 vpi_get(PLI_INT32 property, vpiHandle object);
/* Because the result buffer is reused, printing two names from two calls in one vpi_printf shows
   the same text twice. Copy the first before asking for the second. */
XXTERN PLI_BYTE8 *vpi_get_str(PLI_INT32 property, vpiHandle object);

XXTERN void vpi_get_delays(vpiHandle object, p_vpi_delay delay_p);
XXTERN void vpi_put_delays(vpiHandle object, p_vpi_delay delay_p);

XXTERN void vpi_get_value(vpiHandle expr, p_vpi_value value_p);
/* The time may be null with vpiNoDelay, which writes at once. The result is null unless
   vpiReturnEvent is set and an event was scheduled. */
XXTERN vpiHandle vpi_put_value(vpiHandle object, p_vpi_value value_p, p_vpi_time time_p, PLI_INT32 flags);

XXTERN void vpi_get_time(vpiHandle object, p_vpi_time time_p);

/* Returns a descriptor with a single bit set, or 0 if the file cannot be opened. Descriptors can
   be ORed so that one vpi_mcd_printf writes to several files. */
XXTERN PLI_UINT32 vpi_mcd_open(const PLI_BYTE8 *fileName);
XXTERN PLI_UINT32 vpi_mcd_close(PLI_UINT32 mcd);
XXTERN PLI_BYTE8 *vpi_mcd_name(PLI_UINT32 cd);
XXTERN PLI_INT32 vpi_mcd_printf(PLI_UINT32 mcd, const PLI_BYTE8 *format, ...);
XXTERN PLI_INT32 vpi_printf(const PLI_BYTE8 *format, ...);

XXTERN PLI_INT32 vpi_compare_objects(vpiHandle object1, vpiHandle object2);
XXTERN PLI_INT32 vpi_chk_error(p_vpi_error_info error_info_p);
XXTERN PLI_INT32 vpi_free_object(vpiHandle object);
XXTERN PLI_INT32 vpi_get_vlog_info(p_vpi_vlog_info vlog_info_p);

/* Reads back at restart what vpi_put_data stored under the same id during a save, continuing where
   the previous call stopped. The result is the number of bytes read, so a short count has to be
   checked. */
XXTERN PLI_INT32 vpi_get_data(PLI_INT32 id, PLI_BYTE8 *dataLoc, PLI_INT32 numOfBytes);
XXTERN PLI_INT32 vpi_put_data(PLI_INT32 id, PLI_BYTE8 *dataLoc, PLI_INT32 numOfBytes);
XXTERN void *vpi_get_userdata(vpiHandle obj);
XXTERN PLI_INT32 vpi_put_userdata(vpiHandle obj, void *userdata);
/* For client wrappers that take variable arguments themselves. The va_list is used up by the call,
   so make a copy with va_copy first if it is needed again. */
XXTERN PLI_INT32 vpi_vprintf(const PLI_BYTE8 *format, va_list ap);
XXTERN PLI_INT32 vpi_mcd_vprintf(PLI_UINT32 mcd, const PLI_BYTE8 *format, va_list ap);
XXTERN PLI_INT32 vpi_flush(void);
XXTERN PLI_INT32 vpi_mcd_flush(PLI_UINT32 mcd);
/* The operation decides which further arguments are read, and the compiler cannot check them:
   vpiStop and vpiFinish take one integer, the diagnostic level, as $stop and $finish do. */
XXTERN PLI_INT32 vpi_control(PLI_INT32 operation, ...);
/* index_array must hold at least num_index entries, with the leftmost dimension's index first. */
XXTERN vpiHandle vpi_handle_by_multi_index(vpiHandle obj, PLI_INT32 num_index, PLI_INT32 *index_array);

/* Declared so that clients written for the later interface compile; the
 * kernel does not provide it, so a client that calls it is refused when
 * it is loaded (its symbol is unresolved). Free handles with
 * vpi_free_object. */
XXTERN PLI_INT32 vpi_release_handle(vpiHandle object);

/* Defined by the client: its start-up routines, ended by a null entry. */
PLI_VEXTERN PLI_DLLESPEC void (*vlog_startup_routines[])(void);

#ifdef __cplusplus
}
#endif

#endif
