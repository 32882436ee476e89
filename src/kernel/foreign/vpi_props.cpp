// VPI properties: vpi_get and vpi_get_str by their tables, and the size
// rule vpi_get and the callbacks share.
#include "kernel/foreign/vpi_untraced.h"
#include "kernel/foreign/vpi_internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/foreign/pli_systf.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_udp.h"
#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"

namespace {

// One property with the object types it is defined for, written as text lists of type numbers and
// ranges. Types in result are answered, types in ni get a "has not been implemented" error, and a
// type in neither list is told the property cannot be got for it.
struct prop_row {
    int property;
    const char *result;
    const char *ni;
    // Parsed forms of result and ni, indexed by type number as in r.in[44]. They start empty and
    // ready() fills them, so a lookup made before ready() would refuse the object.
    vpi_type_set r, n;
};

// The rows vpi_get serves. For vpiSize, type 36 is in result and gets a size, type 28 is in ni and
// gets a vpiInternal error, and type 32 is in neither and gets a vpiError. Moving a type from ni
// to result also needs a matching case in vpi_get's switch, or its default still reports the
// property as not implemented.
prop_row int_rows[] = {
    {vpiType, "*", "", {}, {}},
    {vpiSize, "7,20,21,25,29,30,36,37,39,41,42,44,45,47,48,49,54,55,63,65,66,68", "19,28,56,58,111,112,115,117,118", {}, {}},
    {vpiLineNo, "7,8,10,19,20,21,25,28-32,34,36,37,40-49,54-57,59-63,65,66,68,106,110-112,117,118,128",
     "1-6,9,11-18,22-24,33,35,38,39,50-52,58,69,70,105,115", {}, {}},
    {vpiTopModule, "32", "", {}, {}},
    {vpiCellInstance, "32", "", {}, {}},
    {vpiProtected, "32,66", "", {}, {}},
    {vpiTimeUnit, "32", "", {}, {}},
    {vpiTimePrecision, "32", "", {}, {}},
    {vpiDefNetType, "", "32", {}, {}},
    {vpiUnconnDrive, "", "32", {}, {}},
    {vpiDefDecayTime, "", "32", {}, {}},
    {vpiDefLineNo, "", "32", {}, {}},
    {vpiScalar, "36,37,44,45,48,49", "28", {}, {}},
    {vpiVector, "36,37,44,45,48,49", "28", {}, {}},
    {vpiExplicitName, "", "44,45", {}, {}},
    {vpiDirection, "43,44,45", "28,46", {}, {}},
    {vpiConnByName, "", "40,44,45", {}, {}},
    {vpiNetType, "36,37", "", {}, {}},
    {vpiExplicitScalared, "", "36,37", {}, {}},
    {vpiExplicitVectored, "", "36,37", {}, {}},
    {vpiImplicitDecl, "", "36,37", {}, {}},
    {vpiResolvedNetType, "", "36,37", {}, {}},
    {vpiExpanded, "36,37", "", {}, {}},
    {vpiChargeStrength, "36,37", "", {}, {}},
    {vpiArray, "111,112,117,118", "21,25,32,47,55,63,65", {}, {}},
    {vpiPortIndex, "44", "", {}, {}},
    {vpiTermIndex, "", "46", {}, {}},
    {vpiStrength0, "", "8,21,36,37,55,65,128", {}, {}},
    {vpiStrength1, "", "8,21,36,37,55,65,128", {}, {}},
    {vpiPrimType, "21,55,65,66", "", {}, {}},
    {vpiPolarity, "31", "", {}, {}},
    {vpiDataPolarity, "", "31", {}, {}},
    {vpiPathType, "", "31", {}, {}},
    {vpiEdge, "43", "62", {}, {}},
    {vpiTchkType, "", "61", {}, {}},
    {vpiOpType, "39", "", {}, {}},
    {vpiConstType, "7,41,54", "", {}, {}},
    {vpiBlocking, "", "3", {}, {}},
    {vpiCaseType, "", "5", {}, {}},
    {vpiNetDeclAssign, "", "8,36,37,128", {}, {}},
    {vpiFuncType, "", "19,20,56", {}, {}},
    {vpiUserDefn, "56,57", "", {}, {}},
    {vpiDefDelayMode, "32", "", {}, {}},
    {vpiActive, "", "110", {}, {}},
    {vpiAutomatic, "", "25,34,41,47,48,49,63", {}, {}},
    {vpiValid, "", "25,34,41,47,48,49,63,110", {}, {}},
    {vpiConstantSelect, "", "30,37,42,49,68,106", {}, {}},
    {vpiDefAttribute, "", "105", {}, {}},
    {vpiDelayType, "", "108,109", {}, {}},
    {vpiIteratorType, "", "27", {}, {}},
    {vpiMultiArray, "", "36,37,48,49", {}, {}},
    {vpiOffset, "", "128", {}, {}},
    {vpiSigned, "", "20,25,28,36,37,41,47,48,49,63", {}, {}},
    {vpiLocalParam, "", "41", {}, {}},
    {vpiModPathHasIfNone, "31", "", {}, {}},
};

// The rows vpi_get_str serves, laid out the same way. vpiNetType and vpiPrimType stand in both
// tables, as a number there and as a name here, while vpiOpType has a number but its text is
// refused as not implemented. The vpiType rows need only exist: both functions answer vpiType
// without looking at the sets.
prop_row str_rows[] = {
    {vpiType, "*", "", {}, {}},
    {vpiName, "19-21,25,28-30,32-37,41,44,47-49,54-57,59,60,63,65,68,105,106,111,112,117,118", "", {}, {}},
    {vpiFullName, "20,21,25,29,30,32-37,41,47-49,54,55,59,63,65,68,106,111,112,117,118", "", {}, {}},
    {vpiFile, "1-25,28-52,54-63,65,66,68-70,105,106,110,115,128", "", {}, {}},
    {vpiDefName, "21,32,55,65,66", "", {}, {}},
    {vpiDefFile, "32", "", {}, {}},
    {vpiNetType, "36,37", "", {}, {}},
    {vpiPrimType, "21,55,65,66", "", {}, {}},
    {vpiTchkType, "", "*", {}, {}},
    {vpiOpType, "", "*", {}, {}},
    {vpiCell, "", "32", {}, {}},
    {vpiConfig, "", "32", {}, {}},
    {vpiLibrary, "", "32", {}, {}},
    {vpiDecompile, "", "7,19,39,42,56,57", {}, {}},
};

// Set once both tables are parsed, so the text lists are read on the first property call and not
// again.
int rows_ready;
void ready()
{
    if (rows_ready)
        return;
    // By reference, so that the parsed sets land in the table itself and not in a copy of the row.
    for (prop_row &r : int_rows) {
        vpi_type_set_parse(r.result, &r.r);
        vpi_type_set_parse(r.ni, &r.n);
    }
    for (prop_row &r : str_rows) {
        vpi_type_set_parse(r.result, &r.r);
        vpi_type_set_parse(r.ni, &r.n);
    }
    rows_ready = 1;
}

// Linear search for the first row of a property; the array length is deduced, so rows can be added
// without keeping a count. Null means the calling function does not serve the property for objects
// of whatever type, which is reported differently from a type the row does not list.
template <size_t N> const prop_row *find(prop_row (&rows)[N], int property)
{
    for (const prop_row &r : rows)
        if (r.property == property)
            return &r;
    return nullptr;
}

// Finds the hierarchy node or argument object behind a handle, or null. *raw is 0 for a hierarchy
// handle and 1 for other kinds, also when the result is null; callers pass it on with the pointer
// to the vpi_node_ routines, which have to know which of the two they were given.
hier_rec *node_of(const vpi_object_rec *h, int *raw = nullptr)
{
    // Cleared before the null test, so the caller's variable has a value on that path too.
    if (raw)
        *raw = 0;
    if (!h)
        return nullptr;
    if (h->object_kind == VPI_OBJ_HIER)
        return static_cast<hier_rec *>(h->object);
    if (raw)
        *raw = 1;
    if (h->type == vpiArgument) {
        systf_instance_rec *inst = vpi_handle_instance(h);
        systf_arg_rec *a = inst ? &inst->args[h->arg_number] : nullptr;
        // An argument evaluated by code has no object to name, and a string argument's object
        // field points at its characters. Casting either to a node would read unrelated memory.
        if (a && a->object && !a->code && a->tf_type != TF_STRING)
            return static_cast<hier_rec *>(a->object);
    }
    return nullptr;
}

// The declared type of what the handle stands for, or null. An argument's type comes from its
// instance's argument record and not from its object, so an expression argument, for which node_of
// gives null, can still report a width.
const type_desc *type_of(const vpi_object_rec *h)
{
    if (h->type == vpiArgument) {
        systf_instance_rec *inst = vpi_handle_instance(h);
        return inst ? inst->args[h->arg_number].type : nullptr;
    }
    int raw;
    hier_rec *n = node_of(h, &raw);
    return vpi_node_type(n, raw);
}

// An object without a type counts as no vector, so vpiVector gives 0 for it and vpiScalar, the
// negation, gives 1.
int is_vector(const vpi_object_rec *h)
{
    const type_desc *t = type_of(h);
    return t && td_vector_flag(t) ? 1 : 0;
}


} // namespace

// The size is a width in bits for most types, the number of words for a memory and the number of
// terminals for a primitive. An unknown size is -1, except that a port without a type has size 0.
// vpi_put_value also takes the width of an access object from here.
int vpi_object_size(const vpi_object_rec *h)
{
    // Must come before type_of and node_of: an access object is not a hierarchy node and carries
    // its own size.
    if (h->object_kind == VPI_OBJ_ACC)
        return vpi_acc_size(h);
    int t = vpi_effective_type(h);
    const type_desc *td = type_of(h);
    switch (t) {
    // Answered from the handle's type, because the type descriptor found through the object may be
    // that of the whole vector.
    case vpiNetBit: case vpiPortBit: case vpiRegBit: return 1;
    case vpiRealVar: return 64;
    case vpiOperation:
        // An argument handle keeps its subtype in arg_subtype and other handles in subtype; the
        // same choice is made in vpi_get and vpi_get_str.
        if (h->type == vpiArgument ? h->arg_subtype == vpiNullOp : h->subtype == vpiNullOp)
            return 0;
        return td ? td_width(td) : -1;
    case vpiConstant: case vpiParameter:
        // A range constant has no type descriptor. Its value is the handle's position, which
        // read_source also delivers as 32 bits.
        if (h->object_kind == VPI_OBJ_RANGE_CONST)
            return 32;
        if (h->type == vpiArgument) {
            systf_instance_rec *inst = vpi_handle_instance(h);
            systf_arg_rec *a = &inst->args[h->arg_number];
            // Eight bits a character without the terminating zero: "abc" has size 24.
            if (a->tf_type == TF_STRING && a->object)
                return 8 * (int)strlen(static_cast<const char *>(a->object));
        }
        if (!td)
            return -1;
        return td->kind == TD_REAL || td->kind == TD_FLOAT ? 64 : td_width(td);
    case vpiMemory:
        if (!td)
            return -1;
        // Both bounds belong to the memory, so words 0 to 255 give 255 - 0 + 1 = 256.
        return td_high(td) - td_low(td) + 1;
    case vpiPort: return td ? td_width(td) : 0;
    case vpiUdp: {
        // The terminal count of its definition.
        hier_rec *n = node_of(h);
        udp_inst_rec *u = n ? vpi_udp_instance(n) : nullptr;
        return u && u->def ? (int)u->def->terminal_count : -1;
    }
    default:
        if (td)
            return td->kind == TD_REAL ? 64 : td_width(td);
        return -1;
    }
}

// For a port the descriptor's child_count holds one of four direction codes and is not used as a
// count. Another value, or no node, gives vpiNoDirection.
static int direction_of(hier_rec *n)
{
    if (!n)
        return vpiNoDirection;
    switch (n->desc->child_count) {
    case 402: return vpiInput;
    case 404: return vpiOutput;
    case 406: return vpiInout;
    case 407: return vpiMixedIO;
    default: return vpiNoDirection;
    }
}

// A time unit or precision as the power of ten of a second that VPI expects. The codes count
// powers of ten from a femtosecond, so code 6 gives 6 - 15 = -9, a nanosecond. A missing module,
// an unset timescale or a negative code falls back to the simulator's resolution.
static int module_time(hier_rec *m, int precision)
{
    du_rec *u = m ? hier_du_of(m) : nullptr;
    if (u && u->timescale.set) {
        int code = precision ? u->timescale.precision : u->timescale.unit;
        if (code >= 0)
            return code - 15;
    }
    return time_resolution - 15;
}

extern "C" {
#pragma GCC visibility push(protected)

// The checks run from general to specific: property number, handle, property row, object type. A
// failed check records an error and returns vpiUndefined. That value is -1, which some properties
// also return as an ordinary answer, so a caller can tell the two apart only through the error
// record.
PLI_INT32 vpi_get(PLI_INT32 property, vpiHandle object)
{
    vpi_enter("vpi_get");
    ready();
    vpi_object_rec *h = reinterpret_cast<vpi_object_rec *>(object);
    if (property < 1 || property > 71) {
        vpi_SetError(vpiError, "Invalid property parameter (%d).", (int)property);
        return vpiUndefined;
    }
    // A null handle is accepted for the two time properties, where it asks for the simulator's own
    // resolution; a resolution code of 3 gives -12, a picosecond.
    if (!h) {
        if (property == vpiTimeUnit || property == vpiTimePrecision)
            return time_resolution - 15;
        vpi_SetError(vpiError, "NULL object handle parameter.");
        return vpiUndefined;
    }
    const prop_row *row = find(int_rows, property);
    if (!row) {
        vpi_SetError(vpiError, "Cannot get the %s property with this function.", vpi_property_name(property));
        return vpiUndefined;
    }
    int t = vpi_effective_type(h);
    // Types outside 1 to 128 become 0, so the sets are not indexed past their range. Such an
    // object still answers vpiType, but other properties are refused for it.
    int r = t >= 1 && t <= 128 ? t : 0;
    if (property == vpiType)
        return t;
    // Tested before the result set, so a type listed in both would count as not implemented.
    if (r && row->n.in[r]) {
        vpi_SetError(vpiInternal, "Getting the %s property for a %s object has not been implemented.",
                     vpi_property_name(property), vpi_type_name(t));
        return vpiUndefined;
    }
    if (!r || !row->r.in[r]) {
        vpi_SetError(vpiError, "Cannot get the %s property for a %s object.", vpi_property_name(property),
                     vpi_type_name(t));
        return vpiUndefined;
    }
    int raw;
    hier_rec *n = node_of(h, &raw);
    int sub = h->type == vpiArgument ? h->arg_subtype : h->subtype;
    // Access objects answer these properties from their own records, since node_of gives null for
    // them. Other properties, vpiSize among them, break out to the general switch below, whose
    // cases must therefore cope with a null n.
    if (h->object_kind == VPI_OBJ_ACC) {
        switch (property) {
        case vpiLineNo: return vpi_acc_line(h);
        case vpiDirection: return vpi_acc_direction(h);
        case vpiScalar: return t == vpiNetBit || t == vpiPortBit || vpi_acc_size(h) == 1;
        case vpiVector: return (t == vpiPort || t == vpiMemoryWord) && vpi_acc_size(h) > 1;
        case vpiTimeUnit: return module_time(vpi_acc_scope(h), 0);
        case vpiTimePrecision: return module_time(vpi_acc_scope(h), 1);
        case vpiPortIndex: return vpi_acc_port_index(h);
        default: break;
        }
    }
    // A path terminal has no line of its own and reports the line of its path.
    if (h->object_kind == VPI_OBJ_PATH_TERM) {
        switch (property) {
        case vpiLineNo: return vpi_node_line(vpi_path_of(h), 0);
        case vpiDirection: return vpi_path_term_direction(h);
        case vpiEdge: return vpi_path_term_edge(h);
        default: break;
        }
    }
    switch (property) {
    case vpiSize: return vpi_object_size(h);
    case vpiLineNo: {
        // n is null for a register bit, so the register is taken from the handle itself.
        if (h->object_kind == VPI_OBJ_REG_BIT)
            return vpi_node_line(static_cast<hier_rec *>(h->object), 0);
        // This is the handle of the call and not of one of its arguments, so the line is the
        // call's own.
        if (h->object_kind == VPI_OBJ_INSTANCE && h->type != vpiArgument)
            return (int)vpi_handle_instance(h)->desc->line;
        return vpi_node_line(n, raw);
    }
    case vpiTopModule: return n && hier_full_type(n) == 224;
    case vpiCellInstance: return n && hier_full_type(n) == 228;
    case vpiProtected: return 0;
    case vpiTimeUnit: return module_time(n, 0);
    case vpiTimePrecision: return module_time(n, 1);
    case vpiScalar:
        // A bit is settled by its type first, because is_vector looks at the object's type, which
        // can be the whole vector's.
        if (t == vpiNetBit || t == vpiPortBit || t == vpiRegBit)
            return 1;
        return !is_vector(h);
    case vpiVector:
        if (t == vpiNetBit || t == vpiPortBit || t == vpiRegBit)
            return 0;
        return is_vector(h);
    case vpiDirection:
        if (t == vpiPort || t == vpiPortBit)
            return direction_of(n);
        return vpiNoDirection;
    // Subtypes outside 1 to 11 give -1 with no error recorded. That includes 12, which vpi_get_str
    // names vpiNone.
    case vpiNetType: return sub >= 1 && sub <= 11 ? sub : -1;
    case vpiExpanded: return is_vector(h);
    case vpiChargeStrength: return -1;
    // The table lets through just the four types for which the answer is yes.
    case vpiArray: return 1;
    case vpiPortIndex: return 0;
    // Compiled paths keep no polarity.
    case vpiPolarity: return vpiUnknown;
    case vpiModPathHasIfNone: return vpi_path_has_ifnone(n);
    case vpiPrimType: return sub;
    case vpiOpType: return sub;
    case vpiConstType: {
        // Tested before the type descriptor, which could not tell a string from a number.
        if (h->type == vpiArgument && sub == vpiStringConst)
            return vpiStringConst;
        const type_desc *td = type_of(h);
        if (!td) {
            vpi_SetError(vpiInternal, "Getting the %s property for a %s object has not been implemented.",
                         vpi_property_name(property), vpi_type_name(t));
            return vpiUndefined;
        }
        if (td->kind == TD_REAL || td->kind == TD_FLOAT)
            return vpiRealConst;
        // The base the constant was written in is not consulted: what is neither a string argument
        // nor a real is reported as decimal.
        return vpiDecConst;
    }
    case vpiUserDefn: {
        systf_instance_rec *inst = vpi_handle_instance(h);
        return inst && !inst->builtin;
    }
    case vpiDefDelayMode: {
        du_rec *u = n ? hier_du_of(n) : nullptr;
        int mode = u ? u->timescale.delay_mode : 0;
        // Modes 1 to 5 are moved up by one, so mode 3 returns 4; a module without a unit, or with
        // another mode, has none.
        return mode >= 1 && mode <= 5 ? mode + 1 : vpiDelayModeNone;
    }
    default:
        vpi_SetError(vpiInternal, "Getting the %s property for a %s object has not been implemented.",
                     vpi_property_name(property), vpi_type_name(t));
        return vpiUndefined;
    }
}

// The text is copied into one static buffer which the next successful call overwrites, so a caller
// that keeps a string must copy it first. A failed call returns null with an error recorded,
// except when the buffer cannot grow.
PLI_BYTE8 *vpi_get_str(PLI_INT32 property, vpiHandle object)
{
    vpi_enter("vpi_get_str");
    ready();
    vpi_object_rec *h = reinterpret_cast<vpi_object_rec *>(object);
    if (property < 1 || property > 71) {
        vpi_SetError(vpiError, "Invalid property parameter (%d).", (int)property);
        return nullptr;
    }
    if (!h) {
        vpi_SetError(vpiError, "NULL object handle parameter.");
        return nullptr;
    }
    const prop_row *row = find(str_rows, property);
    if (!row) {
        vpi_SetError(vpiError, "Cannot get the %s property with this function.", vpi_property_name(property));
        return nullptr;
    }
    int t = vpi_effective_type(h);
    int r = t >= 1 && t <= 128 ? t : 0;
    const char *text = nullptr;
    if (property == vpiType) {
        text = vpi_type_name(t);
    } else if (r && row->n.in[r]) {
        vpi_SetError(vpiInternal, "Getting the %s property for a %s object has not been implemented.",
                     vpi_property_name(property), vpi_type_name(t));
        return nullptr;
    } else if (!r || !row->r.in[r]) {
        vpi_SetError(vpiError, "Cannot get the %s property for a %s object.", vpi_property_name(property),
                     vpi_type_name(t));
        return nullptr;
    } else {
        int raw;
        hier_rec *n = node_of(h, &raw);
        systf_instance_rec *inst = vpi_handle_instance(h);
        int sub = h->type == vpiArgument ? h->arg_subtype : h->subtype;
        // Static because text may still point here after this block has ended, when the string is
        // copied out below. A name longer than 1023 characters is cut.
        static char bit_name[1024];
        if (h->object_kind == VPI_OBJ_ACC) {
            if (property == vpiName || property == vpiFullName)
                text = vpi_acc_name(h, property == vpiFullName);
            else if (property == vpiFile && vpi_acc_scope(h))
                text = hier_source_file(vpi_acc_scope(h));
        } else if (h->object_kind == VPI_OBJ_PATH_TERM) {
            if (property == vpiFile)
                text = hier_source_file(vpi_path_of(h));
        } else if (h->object_kind == VPI_OBJ_REG_BIT) {
            hier_rec *reg = static_cast<hier_rec *>(h->object);
            if (property == vpiName || property == vpiFullName) {
                const char *base = property == vpiName ? vpi_node_name(reg, 0) : vpi_node_full_name(reg, 0);
                // Bit 3 of a register named count becomes "count[3]", for the full name with the
                // register's full path in front.
                snprintf(bit_name, sizeof bit_name, "%s[%d]", base ? base : "", (int)h->position);
                text = bit_name;
            } else if (property == vpiFile) {
                text = hier_source_file(reg);
            }
        } else
        switch (property) {
        case vpiName:
            if (n)
                text = vpi_node_name(n, raw);
            else if (inst && h->type != vpiArgument)
                text = inst->desc->name;
            break;
        case vpiFullName:
            if (n)
                text = vpi_node_full_name(n, raw);
            break;
        case vpiFile:
            // An argument's object is not passed to hier_source_file; its file is that of the
            // call, found in the next branch.
            if (n && !raw)
                text = hier_source_file(n);
            else if (inst && inst->region) {
                // call_file() answers for the current instance, so the handle's instance is made
                // current for this one call. The former one must be put back, or the system task
                // now running would go on with another call's arguments.
                systf_instance_rec *kept = systf_state.current;
                systf_state.current = inst;
                text = systf_args.call_file();
                systf_state.current = kept;
            }
            break;
        case vpiDefName:
            if (n && t == vpiUdp) {
                // The primitive's own unit (its instance's name names its process).
                du_rec *u = static_cast<du_rec *>(n->desc->unit);
                text = u ? u->primary_name : nullptr;
            } else if (n) {
                du_rec *u = hier_du_of(n);
                text = u ? u->primary_name : nullptr;
            }
            break;
        case vpiDefFile:
            if (n) {
                text = hier_source_file(n);
                // An empty file name counts as missing. This case returns at once, so its own
                // message, which names the module without leading dots, is not replaced by the
                // general one below.
                if (!text || !*text) {
                    const char *p = hier_full_path(n, ".", 1);
                    while (*p == '.')
                        p++;
                    vpi_SetError(vpiInternal, "The vpiDefFile property is not available for %s.", p);
                    return nullptr;
                }
            }
            break;
        case vpiNetType: text = sub == 12 ? "vpiNone" : vpi_net_type_name(sub); break;
        case vpiPrimType: text = vpi_prim_type_name(sub); break;
        default: break;
        }
        // Reached with null when a branch above found nothing, such as the vpiName of an unnamed
        // object.
        if (!text) {
            vpi_SetError(vpiInternal, "Unable to get the %s property for the %s object.", vpi_property_name(property),
                         vpi_type_name(t));
            return nullptr;
        }
    }
    // The text buffer grows in steps of 256 bytes, or to the text's length.
    static char *buffer;
    static size_t size;
    size_t need = strlen(text) + 1;
    if (need > size) {
        // From 256 bytes, a need of 300 grows the buffer to 512, and a need of 600 to exactly 600.
        size_t grown = size + 256 >= need ? size + 256 : need;
        char *p = static_cast<char *>(realloc(buffer, grown));
        // The old buffer and its size stay valid, so later calls can still use them.
        if (!p)
            return nullptr;
        buffer = p;
        size = grown;
    }
    memcpy(buffer, text, need);
    return buffer;
}

#pragma GCC visibility pop
}
