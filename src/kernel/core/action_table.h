// The action table: the 300 actions of the dispatcher by fixed index.
//
// Records are built with action addresses looked up by index, so the order
// below is part of the kernel's data: never insert, remove or reorder. The
// list is the one source of the names, the index enumeration and the
// dispatcher's labels.
#pragma once
#include <cstdint>

// Expands one macro list into the action index enumeration here and, in action_table.cpp, into the
// matching name strings, so index and name cannot drift apart. Code addresses are known only at
// run time: the dispatcher fills action_addresses, then action_table_index_addresses sorts a copy
// of it, and only after that can action_index_of and is_action_address find anything.
// action_table_reset nulls both arrays and invalidates the sorted copy, so filling and indexing
// must be repeated before addresses are looked up again. Translating an index to a name needs none
// of this, because it can fall back on the static list.
#define QV_ACTION_LIST(X) \
    X(zero_action_is_undefined) \
    X(qvkeSENTINEL) \
    X(qvkeENDRUN) \
    X(qvkeENDTIME) \
    X(qvktSENTINEL) \
    X(qvktRETURN) \
    X(qvktDummy) \
    X(qvksSENTINEL) \
    X(qvpHiPriSENTINEL) \
    X(qvpSENTINEL) \
    X(qvpSigInitSENTINEL) \
    X(qvpReturnStatus) \
    X(qvpBuiltinSingleStep) \
    X(qvpStepBlocker) \
    X(qvktVHDL_FAST_TRIGS) \
    X(qvktVHDL_GEN1164_N_TRIGS) \
    X(qvktVHDL_GEN1164_0_TRIGS) \
    X(qvktVHDL_GEN1164_1_TRIGS) \
    X(qvktVHDL_GEN1164_2_TRIGS) \
    X(qvktVHDL_GEN1164_3_TRIGS) \
    X(qvktVHDL_GEN1164_4_TRIGS) \
    X(qvktVHDL_FAST_0_TRIGS) \
    X(qvktVHDL_FAST_1_TRIGS) \
    X(qvktVHDL_FAST_2_TRIGS) \
    X(qvktVHDL_FAST_3_TRIGS) \
    X(qvktVHDL_FAST_4_TRIGS) \
    X(qvktVitalGateTrig0) \
    X(qvktVitalGateTrig1) \
    X(qvktVitalGateTrig2) \
    X(qvktVitalGateTrig3) \
    X(qvktVitalTableTrig) \
    X(qvktVHDL_1164NoQueue) \
    X(qvkt1164Priority) \
    X(qvkt1164PriorityEdge) \
    X(qvktCharIfSig) \
    X(qvktCharIfConst) \
    X(qvktVitalWire1PassFast) \
    X(qvktVitalWire1Pass01Fast) \
    X(qvktVitalWire1Pass01ZFast) \
    X(qvktVitalWire1Pass) \
    X(qvktVitalWire1Pass01) \
    X(qvktVitalWire1Pass01Z) \
    X(qvktVitalGenPeriodPulseCheck) \
    X(qvktVitalGenRefTrigger) \
    X(qvktVitalGenTestTrigger) \
    X(qvktVitalGenRRRefTrigger) \
    X(qvktVitalGenRRTestTrigger) \
    X(qvktVitalByteUpdate) \
    X(qvktVITAL_STATE_VECTOR) \
    X(qvktVITAL_STATE_VECTOR_TABLE) \
    X(qvktVITAL_STATE_VECTOR_CACHE) \
    X(qvktVitalEdgePath) \
    X(qvktVitalComparePath) \
    X(qvktVitalLastEventPath) \
    X(qvktVitalEventPath) \
    X(qvktVHDL_TRIGS) \
    X(qvktVHDL_EDGE) \
    X(qvktVcdNet) \
    X(qvktVcdBit) \
    X(qvktVcdStdLogic) \
    X(qvktToggleBit) \
    X(qvktToggleStdLogic) \
    X(qvktToggleNet) \
    X(qvktPowerBit) \
    X(qvktPowerStdLogic) \
    X(qvktPowerNet) \
    X(qvktFloatStdLogicBegin) \
    X(qvktFloatStdLogicEnd) \
    X(qvktFloatNetBegin) \
    X(qvktFloatNetEnd) \
    X(qvktContention) \
    X(qvktARCHIVE) \
    X(qvktARCHIVE_NET) \
    X(qvktARCHIVE_VREG) \
    X(qvktCALC_DRIVING_VALUE) \
    X(qvktATOMIC_ARCHIVE) \
    X(qvktSignalRangeck) \
    X(qvkeVitalTransport) \
    X(qvkeVitalPD) \
    X(qvkeFloatCheck) \
    X(qvkeContentionLimit) \
    X(qvkeWAKEUP) \
    X(qvkeGEN_VHDL) \
    X(qvkeCancel) \
    X(qvkeBYTE) \
    X(qvkeINT) \
    X(qvkeCharPE) \
    X(ComplimentedDriver) \
    X(qvkeCharIfElse) \
    X(qvke1164GenEvent) \
    X(qvke1164Zero) \
    X(qvke1164X) \
    X(qvke1164U) \
    X(qvke1164One) \
    X(qvpNullACTION) \
    X(qvpNativeVHDL) \
    X(qvpNativeVHDLSpecial) \
    X(qvpScalarSAZD) \
    X(qvpScalarSA) \
    X(qvp1164CustomLookup) \
    X(qvp1164DRIVE0) \
    X(qvp1164DRIVE1) \
    X(qvp1164DRIVEX) \
    X(qvp1164DRIVEU) \
    X(qvp1164Spike0) \
    X(qvp1164Spike1) \
    X(qvp1164SpikeU) \
    X(qvp1164SpikeX) \
    X(qvp1164Zero) \
    X(qvp1164One) \
    X(qvp1164U) \
    X(qvp1164X) \
    X(qvp1164JustCancelEvent) \
    X(qvpVitalGateDRIVE0) \
    X(qvpVitalGateDRIVE1) \
    X(qvpVitalGateDRIVEX) \
    X(qvpVitalGateDRIVEU) \
    X(qvpVitalMT) \
    X(qvpVitalMT_Tab1) \
    X(qvpVitalMT_Tab2) \
    X(qvpVitalMT_Cache) \
    X(qvp1164Priority0) \
    X(qvp1164Priority1) \
    X(qvp1164Priority2) \
    X(qvp1164Priority3) \
    X(qvpCharIf) \
    X(qvpCharElse) \
    X(qvpCharArrayIf) \
    X(qvpCharArrayElse) \
    X(qvpFuncParam) \
    X(qvksJUST_CALL_FUNC) \
    X(qvksGEN_SIGNAL) \
    X(qvksATOMIC_ARRAY) \
    X(qvksBYTE_ETRIGGER) \
    X(qvks1164_ETRIGGER) \
    X(qvksBYTE_ATTRIB) \
    X(qvksNULL) \
    X(qvksINT_ETRIGGER) \
    X(qvktVlPosEdgeGroup) \
    X(qvktVlNegEdgeGroup) \
    X(qvktCacheNet) \
    X(qvktVlTrigs) \
    X(qvktVlTrigsHzrd) \
    X(qvktVlProcAppend) \
    X(qvktVlProcPriorityInsert) \
    X(qvktVlProcInsert) \
    X(qvktVlProcPriorityEdgeInsert) \
    X(qvktVlProcEdgeInsert) \
    X(qvktVlFanoutSentinel) \
    X(qvktVlPrim0) \
    X(qvktVlPrim1) \
    X(qvktVlPrim2) \
    X(qvktVlPrim3) \
    X(qvktVlPrim4) \
    X(qvktVlPrim) \
    X(qvktVlMIPD1Pass) \
    X(qvktVlUDPComb) \
    X(qvktVlUDPSeq) \
    X(qvktVlUDPSeqEdge) \
    X(qvktVlUDPSeqNotifier) \
    X(qvktVlUDPSeqTable) \
    X(qvktVlUDPSeqEdgeTable) \
    X(qvktVlUDPSeqLevelTable) \
    X(qvktVlSetupHoldStart) \
    X(qvktVlSetupHoldCheck) \
    X(qvktVlTchkStartCond) \
    X(qvktVlSetupStart) \
    X(qvktVlSetupCheck) \
    X(qvktVlSkewCheck) \
    X(qvktVlHoldStart) \
    X(qvktVlHoldCheck) \
    X(qvktVlWidth) \
    X(qvktVlWidthCond) \
    X(qvktVlPeriod) \
    X(qvktVlPeriodCond) \
    X(qvktVlNochangeStart) \
    X(qvktVlNochangeCheck) \
    X(qvktVlMITDDst) \
    X(qvktVlMITDSrc) \
    X(qvktVlPathIn) \
    X(qvktVlPathInEdge) \
    X(qvktVlPathOutput) \
    X(qvktVclLogNetObj) \
    X(qvktVclLogNetBit) \
    X(qvktVclLogPortObj) \
    X(qvktVclLogPortBit) \
    X(qvktVclStrNetObj) \
    X(qvktVclStrNetBit) \
    X(qvktVclStrPortObj) \
    X(qvktVclStrPortBit) \
    X(qvktVclScalReg) \
    X(qvktVclReal) \
    X(qvktVclObj) \
    X(qvktVclDriver) \
    X(qvkeVlWakeupNBA) \
    X(qvkeVlPrim) \
    X(qvkeVlScalarDriver) \
    X(qvkeVlVectorDriver) \
    X(qvkeVlAtomicDriver) \
    X(qvkeVlMIPD) \
    X(qvkeVlPathPulse) \
    X(qvkeCHARGEDECAY) \
    X(qvkeNETDELAY) \
    X(qvpNativeVerilog) \
    X(qvpNativeVerilogSpecial) \
    X(qvpVlCFuncParam) \
    X(qvpVlScalarNofanoutNBA) \
    X(qvpVlScalarNBA) \
    X(qvpVlVec32NofanoutNBA) \
    X(qvpVlVec32NBA) \
    X(qvpVlIndexNBA) \
    X(qvpVlSliceNBA) \
    X(qvpVlVariableNBA) \
    X(qvpVlDrive0) \
    X(qvpVlDrive1) \
    X(qvpVlDriveX) \
    X(qvpVlDriveZ) \
    X(qvpVlFanout0) \
    X(qvpVlFanout1) \
    X(qvpVlFanoutX) \
    X(qvpVlFanoutZ) \
    X(qvpVl0) \
    X(qvpVl1) \
    X(qvpVlX) \
    X(qvpVlZ) \
    X(qvpVlAnd) \
    X(qvpVlNand) \
    X(qvpVlNor) \
    X(qvpVlOr) \
    X(qvpVlXor) \
    X(qvpVlXnor) \
    X(qvpVlBufif0) \
    X(qvpVlBufif1) \
    X(qvpVlNotif0) \
    X(qvpVlNotif1) \
    X(qvpVlNmos) \
    X(qvpVlPmos) \
    X(qvpVlCmos) \
    X(qvpVlRnmos) \
    X(qvpVlRpmos) \
    X(qvpVlRcmos) \
    X(qvpVlPullup) \
    X(qvpVlPulldown) \
    X(qvpVlRtran) \
    X(qvpVlTran) \
    X(qvpVlRtranif0) \
    X(qvpVlRtranif1) \
    X(qvpVlTranif0) \
    X(qvpVlTranif1) \
    X(qvpVlMIPD) \
    X(qvpVlBufN) \
    X(qvpVlBuf) \
    X(qvpVlNotN) \
    X(qvpVlNot) \
    X(qvpVlNochangeCheck) \
    X(qvpVlTchkStartCond) \
    X(qvpVlSetupLC) \
    X(qvpVlSetupT) \
    X(qvpVlSetupLCT) \
    X(qvpVlSetupTC) \
    X(qvpVlSetupLCTC) \
    X(qvpVlHoldT) \
    X(qvpVlHoldLCT) \
    X(qvpVlHoldTC) \
    X(qvpVlHoldLCTC) \
    X(qvpVlSetupHoldL) \
    X(qvpVlSetupHoldT) \
    X(qvpVlSetupHoldLT) \
    X(qvpVlNegSetupL) \
    X(qvpVlNegSetupT) \
    X(qvpVlNegSetupLT) \
    X(qvpVlNegHoldL) \
    X(qvpVlNegHoldT) \
    X(qvpVlNegHoldLT) \
    X(qvpVlSkewT) \
    X(qvpVlSkewLCT) \
    X(qvpVlSkewTC) \
    X(qvpVlSkewLCTC) \
    X(qvpVlWidthCheck) \
    X(qvpVlWidthTC) \
    X(qvpVlWidthLTC) \
    X(qvpVlPeriodCheck) \
    X(qvpVlScalarContasgn) \
    X(qvpVlScalarContasgnNoDelay) \
    X(qvpVlVectorContasgn) \
    X(qvpVlVectorContasgnNoDelay) \
    X(qvpVlAtomicContasgn) \
    X(qvpVlAtomicContasgnNoDelay) \
    X(qvksVlInit) \
    X(qvksVlUpdateNet) \
    X(qvksVlUpdateAtomic) \
    X(qvksVlResolveAtomic) \
    X(qvksVlResolveWire) \
    X(qvksVlResolveNet) \
    X(qvksVlResolveDefault) \
    X(qvksVlResolveDeferred) \
    X(qvksVlTempForce) \
    X(qvksVlTempForceDone) \
    X(qvksVlFreezeForce) \
    X(qvLASTACTION)

// The enumerators have no initialisers, so an action's index is simply its position in the list,
// counted from 0: zero_action_is_undefined is 0, qvkeSENTINEL 1, qvkeENDRUN 2. QV_ACTION_COUNT
// follows the last entry and so is one more than ACT_qvLASTACTION. It sizes the name list and the
// sorted address table and bounds the index check in action_name_of_index, so it must stay behind
// the expanded list.
enum qv_action_index {
// The comma belongs to this helper because the list puts no separator between its entries; the
// name helper in action_table.cpp supplies its own in the same way. Pasting ACT_ in front keeps
// the enumerators distinct from the bare action names, which stay free for other expansions of the
// list.
#define QV_ACTION_ENUM(name) ACT_##name,
    // Each X(name) in the list becomes one enumerator here, X(qvktRETURN) for example giving
    // ACT_qvktRETURN with the value 5. The helper is dropped straight afterwards so that it does
    // not leak into including files, while QV_ACTION_LIST stays defined because action_table.cpp
    // expands it again.
    QV_ACTION_LIST(QV_ACTION_ENUM)
#undef QV_ACTION_ENUM
    QV_ACTION_COUNT
};
// This stops the build when an entry is added or removed on its own. It cannot notice a
// reordering, or an insertion paired with a removal, since the total is still 300; the fixed
// positions checked next cover part of that.
static_assert(QV_ACTION_COUNT == 300, "the action table has 300 entries");
// Seven positions are pinned across the list, so an entry moved past one of them shifts it and
// stops the build. A change that stays between two pins passes: exchanging qvktVcdNet and
// qvktVcdBit, which both lie between 13 and 83, alters neither the count nor a pinned index. The
// order between pins therefore has to be kept by hand.
static_assert(ACT_qvkeSENTINEL == 1 && ACT_qvpStepBlocker == 13 && ACT_qvkeCancel == 83 &&
              ACT_qvpNullACTION == 94 && ACT_qvpFuncParam == 129 && ACT_qvksVlUpdateNet == 289 &&
              ACT_qvLASTACTION == 299, "fixed action indices");

// The two arrays of the table, filled by the dispatcher's first call.
extern void **action_addresses;
// Null until the table is filled and again after action_table_reset. action_name_of_index tests
// for that and reads the static list instead, so names are available at any time. action_addresses
// has no such fallback: action_address, check_action_table_order and action_table_index_addresses
// read it without a null test.
extern const char **action_names;

// The address of an action by index (the table must have been built).
inline void *action_address(int index) { return action_addresses[index]; }

// Found (1) when the address is exactly an action's; otherwise 0 with the
// index of the action whose code contains it, or 299 when it lies outside
// every action.
int action_index_of(const void *address, int *out_index);
// An index below 0 or from 300 upwards gives the text "!! INVALID !!" rather than null, so the
// bounds need no test by the caller. Index 299 is in range, which means that the index left by a
// lookup that found no action still selects the last entry's name, not the invalid text. To tell
// an exact hit from an address inside an action, use the return value of action_index_of: with
// actions starting at 100, 140 and 200, address 150 gives the index of the one at 140 and returns
// 0, while 140 itself returns 1.
const char *action_name_of_index(int index);
// True when the address lies at or after action 0 and before qvLASTACTION.
int is_action_address(const void *address);
// Prints "# Fatal Error: Action table not in ascending order!\n" once per
// neighbouring pair out of order; returns the number of such pairs.
int check_action_table_order(void);
// Builds the sorted side table that the address lookups use; called after
// the table is filled.
void action_table_index_addresses(void);
// Forgets the table (its memory goes back with the pools at a restart).
void action_table_reset(void);
