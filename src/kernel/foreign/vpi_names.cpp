// The standard names of the VPI's codes, as messages and vpi_get_str print
// them; a code outside its table prints as "<UNKNOWN>".
#include "kernel/foreign/vpi_internal.h"

// The place of a string is the code it names, so order is what matters here: entry 1 is
// "vpiAlways", entry 32 "vpiModule", entry 128 "vpiContAssignBit". The null at 0 keeps codes and
// places equal without an offset. Types above 128, such as the 1020 and 1030 that vpi_object_type
// gives to some nodes, have no entry and print as "<UNKNOWN>".
static const char *const type_names[] = {
    nullptr,
    "vpiAlways", "vpiAssignStmt", "vpiAssignment", "vpiBegin", "vpiCase", "vpiCaseItem", "vpiConstant",
    "vpiContAssign", "vpiDeassign", "vpiDefParam", "vpiDelayControl", "vpiDisable", "vpiEventControl",
    "vpiEventStmt", "vpiFor", "vpiForce", "vpiForever", "vpiFork", "vpiFuncCall", "vpiFunction", "vpiGate",
    "vpiIf", "vpiIfElse", "vpiInitial", "vpiIntegerVar", "vpiInterModPath", "vpiIterator", "vpiIODecl",
    "vpiMemory", "vpiMemoryWord", "vpiModPath", "vpiModule", "vpiNamedBegin", "vpiNamedEvent", "vpiNamedFork",
    "vpiNet", "vpiNetBit", "vpiNullStmt", "vpiOperation", "vpiParamAssign", "vpiParameter", "vpiPartSelect",
    "vpiPathTerm", "vpiPort", "vpiPortBit", "vpiPrimTerm", "vpiRealVar", "vpiReg", "vpiRegBit", "vpiRelease",
    "vpiRepeat", "vpiRepeatControl", "vpiSchedEvent", "vpiSpecParam", "vpiSwitch", "vpiSysFuncCall",
    "vpiSysTaskCall", "vpiTableEntry", "vpiTask", "vpiTaskCall", "vpiTchk", "vpiTchkTerm", "vpiTimeVar",
    "vpiTimeQueue", "vpiUdp", "vpiUdpDefn", "vpiUserSystf", "vpiVarSelect", "vpiWait", "vpiWhile",
    "vpiCondition", "vpiDelay", "vpiElseStmt", "vpiForIncStmt", "vpiForInitStmt", "vpiHighConn", "vpiLhs",
    "vpiIndex", "vpiLeftRange", "vpiLowConn", "vpiParent", "vpiRhs", "vpiRightRange", "vpiScope",
    "vpiSysTfCall", "vpiTchkDataTerm", "vpiTchkNotifier", "vpiTchkRefTerm", "vpiArgument", "vpiBit",
    "vpiDriver", "vpiInternalScope", "vpiLoad", "vpiModDataPathIn", "vpiModPathIn", "vpiModPathOut",
    "vpiOperand", "vpiPortInst", "vpiProcess", "vpiVariables", "vpiUse", "vpiExpr", "vpiPrimitive", "vpiStmt",
    "vpiAttribute", "vpiBitSelect", "vpiCallback", "vpiDelayTerm", "vpiDelayDevice", "vpiFrame",
    "vpiGateArray", "vpiModuleArray", "vpiPrimitiveArray", "vpiNetWord", "vpiRange", "vpiRegWord",
    "vpiSwitchArray", "vpiUdpArray", "vpiActiveTimeFormat", "vpiInTerm", "vpiInstanceArray", "vpiLocalDriver",
    "vpiLocalLoad", "vpiOutTerm", "vpiPorts", "vpiSimNet", "vpiTaskFunc", "vpiContAssignBit",
};

// Property codes run from 1 to 71. Places 66 to 69 (vpiStop to vpiSetInteractiveScope) are
// operation codes of vpi_control that share the numbering, which is why they stand among the
// properties and have to keep their places.
static const char *const property_names[] = {
    nullptr,
    "vpiType", "vpiName", "vpiFullName", "vpiSize", "vpiFile", "vpiLineNo", "vpiTopModule", "vpiCellInstance",
    "vpiDefName", "vpiProtected", "vpiTimeUnit", "vpiTimePrecision", "vpiDefNetType", "vpiUnconnDrive",
    "vpiDefFile", "vpiDefLineNo", "vpiScalar", "vpiVector", "vpiExplicitName", "vpiDirection",
    "vpiConnByName", "vpiNetType", "vpiExplicitScalared", "vpiExplicitVectored", "vpiExpanded",
    "vpiImplicitDecl", "vpiChargeStrength", "vpiArray", "vpiPortIndex", "vpiTermIndex", "vpiStrength0",
    "vpiStrength1", "vpiPrimType", "vpiPolarity", "vpiDataPolarity", "vpiEdge", "vpiPathType", "vpiTchkType",
    "vpiOpType", "vpiConstType", "vpiBlocking", "vpiCaseType", "vpiNetDeclAssign", "vpiFuncType",
    "vpiUserDefn", "vpiScheduled", "vpiDefDelayMode", "vpiDefDecayTime", "vpiActive", "vpiAutomatic",
    "vpiCell", "vpiConfig", "vpiConstantSelect", "vpiDecompile", "vpiDefAttribute", "vpiDelayType",
    "vpiIteratorType", "vpiLibrary", "vpiMultiArray", "vpiOffset", "vpiResolvedNetType", "vpiSaveRestartID",
    "vpiSaveRestartLocation", "vpiValid", "vpiSigned", "vpiStop", "vpiFinish", "vpiReset",
    "vpiSetInteractiveScope", "vpiLocalParam", "vpiModPathHasIfNone",
};

// These are the subtypes vpi_object_type gives to typed nets. vpiSupply1 (10) comes before
// vpiSupply0 (11) here, while the kernel's own order, seen in that method's table, has them the
// other way round, so neither list can be copied from the other.
static const char *const net_type_names[] = {
    nullptr,
    "vpiWire", "vpiWand", "vpiWor", "vpiTri", "vpiTri0", "vpiTri1", "vpiTriReg", "vpiTriAnd", "vpiTriOr",
    "vpiSupply1", "vpiSupply0", "vpiNone",
};

// vpi_object_type finds gate and switch subtypes by adding to vpiAndPrim (1) and vpiNmosPrim (13),
// so these names have to follow the same consecutive order: 1 to 12 are gates and 13 to 24
// switches.
static const char *const prim_type_names[] = {
    nullptr,
    "vpiAndPrim", "vpiNandPrim", "vpiNorPrim", "vpiOrPrim", "vpiXorPrim", "vpiXnorPrim", "vpiBufPrim",
    "vpiNotPrim", "vpiBufif0Prim", "vpiBufif1Prim", "vpiNotif0Prim", "vpiNotif1Prim", "vpiNmosPrim",
    "vpiPmosPrim", "vpiCmosPrim", "vpiRnmosPrim", "vpiRpmosPrim", "vpiRcmosPrim", "vpiRtranPrim",
    "vpiRtranif0Prim", "vpiRtranif1Prim", "vpiTranPrim", "vpiTranif0Prim", "vpiTranif1Prim", "vpiPullupPrim",
    "vpiPulldownPrim", "vpiSeqPrim", "vpiCombPrim",
};

// Callback reasons, 1 (cbValueChange) to 29 (cbSignal).
static const char *const reason_names[] = {
    nullptr,
    "cbValueChange", "cbStmt", "cbForce", "cbRelease", "cbAtStartOfSimTime", "cbReadWriteSynch",
    "cbReadOnlySynch", "cbNextSimTime", "cbAfterDelay", "cbEndOfCompile", "cbStartOfSimulation",
    "cbEndOfSimulation", "cbError", "cbTchkViolation", "cbStartOfSave", "cbEndOfSave", "cbStartOfRestart",
    "cbEndOfRestart", "cbStartOfReset", "cbEndOfReset", "cbEnterInteractive", "cbExitInteractive",
    "cbInteractiveScopeChange", "cbUnresolvedSystf", "cbAssign", "cbDeassign", "cbDisable", "cbPLIError",
    "cbSignal",
};

// Value formats, 1 (vpiBinStrVal) to 13 (vpiSuppressVal).
static const char *const format_names[] = {
    nullptr,
    "vpiBinStrVal", "vpiOctStrVal", "vpiDecStrVal", "vpiHexStrVal", "vpiScalarVal", "vpiIntVal", "vpiRealVal",
    "vpiStringVal", "vpiVectorVal", "vpiStrengthVal", "vpiTimeVal", "vpiObjTypeVal", "vpiSuppressVal",
};

// Delay and force flags, 1 to 7, looked up as plain codes: a value with further bits set lies past
// the table and prints as "<UNKNOWN>".
static const char *const flag_names[] = {
    nullptr,
    "vpiNoDelay", "vpiInertialDelay", "vpiTransportDelay", "vpiPureTransportDelay", "vpiForceFlag",
    "vpiReleaseFlag", "vpiCancelEvent",
};

// Taking the array by reference lets the compiler work out N for each table, so adding a name
// needs no separate count. The result is not null for any code, and callers can hand it straight
// to "%s".
template <size_t N> static const char *lookup(const char *const (&table)[N], int code)
{
    // The sign is tested before the cast, since a negative code cast to size_t would become a huge
    // number; the same test keeps out 0, whose entry is null. For the net types N is 13, so 12
    // gives "vpiNone" and 13 gives "<UNKNOWN>".
    return code > 0 && (size_t)code < N ? table[code] : "<UNKNOWN>";
}

const char *vpi_type_name(int type) { return lookup(type_names, type); }
const char *vpi_property_name(int property) { return lookup(property_names, property); }
const char *vpi_net_type_name(int net_type) { return lookup(net_type_names, net_type); }
const char *vpi_prim_type_name(int prim_type) { return lookup(prim_type_names, prim_type); }
const char *vpi_reason_name(int reason) { return lookup(reason_names, reason); }
const char *vpi_format_name(int format) { return lookup(format_names, format); }
const char *vpi_flag_name(int flag) { return lookup(flag_names, flag); }

// 128 names and the null. A comma lost between two strings would join them into one and shift
// every later name down by a code; the count then drops to 128 and the build stops. Two names
// swapped would not be noticed.
static_assert(sizeof type_names / sizeof type_names[0] == 129);
// 71 names and the null.
static_assert(sizeof property_names / sizeof property_names[0] == 72);
