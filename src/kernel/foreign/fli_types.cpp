// The type routines of the foreign interface: reading the kernel's type
// descriptors, creating scalar, real, enumeration and array types for the
// signals foreign code makes, and the value text routines.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/commands/value_parse.h"
#include "kernel/commands/value_text.h"
#include "kernel/core/composite.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/radix.h"

#include <cstring>

// One unit of a physical type as user code reads it (tvr.h).
struct fli_phys_node {
    // Links the units in table order; tvr_GetPhysicalData does not write it on the last node, so
    // the end of the list rests on fli_alloc handing out zeroed memory.
    fli_phys_node *next;
    const char *name;
    int32_t position;
};
// Foreign code reads these nodes by its own declaration of the struct, so the layout is fixed. The
// numbers hold with 4-byte pointers: next at 0, name at 4, position at 8, 12 bytes in all.
static_assert(sizeof(fli_phys_node) == 12);
static_assert(offsetof(fli_phys_node, name) == 4);
static_assert(offsetof(fli_phys_node, position) == 8);

// Returns true when the type is null, after reporting it under the routine's name. Callers put it
// first in an || or ?: so that the descriptor is not dereferenced after a refusal.
static bool refused(const type_desc *type, const char *routine)
{
    if (type)
        return false;
    fli_null_arg("type ID", routine);
    return true;
}

// Floating, access, file and time types have no integer bounds.
static bool no_bounds(const type_desc *t)
{
    // The range test depends on the order of the TD_ constants: every kind numbered from TD_FLOAT
    // to TD_TIME is taken as boundless, so a kind inserted between them would be too.
    return t->kind == TD_RECORD || (t->kind >= TD_FLOAT && t->kind <= TD_TIME);
}

// Declared here and defined at the end of the file, where the exported entry tests fli_trace_on
// and calls the _body function with or without trace records around it. The other traced routines
// follow the same split.
extern "C" int tvr_GetTypeKind(type_desc *type);
static int tvr_GetTypeKind_body(type_desc *type)
{
    return refused(type, "tvr_GetTypeKind") ? 0 : type->kind;
}

// Also serves tvr_GetVarSubelements, which uses the result as the number of element handles of an
// array. The type must not be null here; tvr_TickLength_body checks that first.
int fli_tick_length(const type_desc *t)
{
    if (t->kind == TD_RECORD)
        return td_member_count(t);
    if (t->kind >= TD_FLOAT && t->kind <= TD_TIME)
        return 0;
    // Widened to 64 bits so that bounds far apart do not overflow in the subtraction. 7 downto 0
    // gives 7 - 0 + 1 = 8; an ascending 1 to -5 gives -5, which the next line turns into 0 for an
    // empty range.
    int64_t n = t->direction == 1 ? (int64_t)td_right(t) - td_left(t) + 1 : (int64_t)td_left(t) - td_right(t) + 1;
    return n < 0 ? 0 : (int)n;
}

extern "C" int tvr_TickLength(type_desc *type);
static int tvr_TickLength_body(type_desc *type)
{
    return refused(type, "tvr_TickLength") ? 0 : fli_tick_length(type);
}

// Defines the exported function directly, with no _body and no trace wrapper. #routine puts the
// function's own name into the null report. A result of 0 can mean a null type, a kind without
// integer bounds or a real bound of 0, so callers need the kind to tell them apart.
#define BOUND_ROUTINE(routine, field)                           \
    extern "C" int routine(type_desc *type)                     \
    {                                                           \
        if (refused(type, #routine) || no_bounds(type))         \
            return 0;                                           \
        return type->field.w.lo;                                \
    }
BOUND_ROUTINE(tvr_TickLeft, left)
BOUND_ROUTINE(tvr_TickRight, right)
BOUND_ROUTINE(tvr_TickHigh, high)
BOUND_ROUTINE(tvr_TickLow, low)
#undef BOUND_ROUTINE

extern "C" int tvr_TickDir(type_desc *type);
static int tvr_TickDir_body(type_desc *type)
{
    // Unlike the bound routines this excludes just records, so floating and time types still
    // report the direction stored in their descriptor.
    if (refused(type, "tvr_TickDir") || type->kind == TD_RECORD)
        return 0;
    return type->direction;
}

// Shared by the two exported names below; the routine argument makes a null report name the one
// that was called. A type that is not an array gives null without a report.
static type_desc *element_type(type_desc *type, const char *routine)
{
    if (refused(type, routine) || type->kind != TD_ARRAY)
        return nullptr;
    // The descriptor's element field is untyped and its meaning follows the kind: the element type
    // for an array, the literals for an enumeration, the unit table for a physical type. The kind
    // test above is what makes this cast valid.
    return static_cast<type_desc *>(type->element);
}

extern "C" type_desc * tvr_GetArrayElementType(type_desc *type);
static type_desc * tvr_GetArrayElementType_body(type_desc *type)
{
    return element_type(type, "tvr_GetArrayElementType");
}

extern "C" type_desc * tvr_ElementType(type_desc *type);
static type_desc * tvr_ElementType_body(type_desc *type)
{
    return element_type(type, "tvr_ElementType");
}

extern "C" char ** tvr_GetEnumValues(type_desc *type);
static char ** tvr_GetEnumValues_body(type_desc *type)
{
    if (refused(type, "tvr_GetEnumValues") || type->kind != TD_ENUM)
        return nullptr;
    // This is the descriptor's own table, not a copy, so a caller that changes it changes the
    // type.
    return static_cast<char **>(type->element);
}

extern "C" fli_phys_node * tvr_GetPhysicalData(type_desc *type);
// Builds a new list on each call. The nodes are new, but their names point at the text held by the
// unit table.
static fli_phys_node * tvr_GetPhysicalData_body(type_desc *type)
{
    if (refused(type, "tvr_GetPhysicalData") || type->kind != TD_PHYS)
        return nullptr;
    // tail holds the address of the link to fill next, so the first node needs no special case and
    // the units keep their table order.
    fli_phys_node *first = nullptr, **tail = &first;
    // The table ends at an entry with a null name; a null table gives an empty list, returned as
    // null.
    for (const td_unit *u = static_cast<const td_unit *>(type->element); u && u->name; u++) {
        fli_phys_node *n = static_cast<fli_phys_node *>(fli_alloc(sizeof(fli_phys_node)));
        n->name = u->name;
        n->position = (int32_t)u->value;
        *tail = n;
        tail = &n->next;
    }
    return first;
}

// Each create routine gets a descriptor of its own from here, so two calls with equal arguments
// still yield two distinct types.
static type_desc *new_type(void)
{
    return static_cast<type_desc *>(fli_alloc(sizeof(type_desc)));
}

extern "C" type_desc * tvr_CreateScalarType(int left, int right);
static type_desc * tvr_CreateScalarType_body(int left, int right)
{
    // The direction is inferred from the bounds: 7, 0 gives -1 and 3, 3 gives 1. An empty range
    // therefore cannot be asked for, since 0, -1 is read as descending with two values. The 4 is
    // the size of a value in bytes.
    return init_scalar_desc(new_type(), 0, 4, left, right, right < left ? -1 : 1);
}

extern "C" type_desc * tvr_CreateRealType(void);
static type_desc * tvr_CreateRealType_body(void)
{
    // Wide limits that stay finite, a little inside the largest double of about 1.8e308.
    double lo = -1.0e308, hi = 1.0e308;
    uint32_t w[4];
    // The descriptor builder takes each bound as two 32-bit words. Copying the bytes splits the
    // doubles without an aliasing cast; on a little-endian machine w[0] and w[2] are the low words
    // and w[1] and w[3] the high ones.
    memcpy(w, &lo, 8);
    memcpy(w + 2, &hi, 8);
    return init_float_desc(new_type(), 0, 8, w[0], (int32_t)w[1], w[2], (int32_t)w[3], 1);
}

extern "C" type_desc * tvr_CreateEnumType(int size, int count, char **literals);
static type_desc * tvr_CreateEnumType_body(int size, int count, char **literals)
{
    // A negative count is treated as an empty enumeration, which keeps the allocation below at one
    // word or more.
    if (count < 0)
        count = 0;
    // A count word and the copies' addresses, as the descriptor builder
    // takes them.
    uint32_t *table = static_cast<uint32_t *>(free_pool_alloc(sizeof(uint32_t) * (size_t)(count + 1)));
    table[0] = (uint32_t)count;
    for (int i = 0; i < count; i++) {
        // A null array or a null entry becomes an empty literal, so strlen gets a valid string and
        // the positions of the later literals do not shift.
        const char *literal = literals && literals[i] ? literals[i] : "";
        size_t n = strlen(literal) + 1;
        // The text is copied, so the caller may release or reuse its strings once the call
        // returns.
        char *copy = static_cast<char *>(free_pool_alloc(n));
        memcpy(copy, literal, n);
        // The address is stored in a 32-bit word, which relies on the 4-byte pointers asserted at
        // the top of the file.
        table[i + 1] = (uint32_t)(uintptr_t)copy;
    }
    // Positions run from 0 to count - 1. With four literals the table has 5 words (20 bytes) and
    // the bounds are 0 and 3. The table is handed over to the descriptor and is not released here.
    return init_enum_desc(new_type(), 0, size, 0, count - 1, 1, table, nullptr);
}

extern "C" type_desc * tvr_CreateArrayType(int left, int right, type_desc *element);
static type_desc * tvr_CreateArrayType_body(int left, int right, type_desc *element)
{
    type_desc *t = new_type();
    // Applies the same direction rule as tvr_CreateScalarType: 7, 0 makes a descending array of
    // eight elements, and equal bounds an ascending array of one.
    init_array_desc(t, 0, left, right, right < left ? -1 : 1, element);
    return t;
}

// ------------------------------------------------------------ value text

extern "C" const char * tvr_Image(const void *value, type_desc *type);
static const char * tvr_Image_body(const void *value, type_desc *type)
{
    // Checked before the type, so a call with both arguments null reports the value pointer alone.
    if (!value) {
        fli_null_arg("value pointer", "tvr_Image");
        return nullptr;
    }
    // Declared outside the branch because type may point at it until fli_value_image has run.
    type_desc time_type;
    // The pointer itself is compared with the kind constant, as callers may pass that small number
    // in place of a descriptor. This has to come before anything that dereferences type.
    if ((uintptr_t)type == TD_TIME) {
        // 9 stands for the time type.
        if (remembered_time_td) {
            time_type = *remembered_time_td;
        } else {
            // With no time type remembered, a zeroed descriptor with just the kind and the 8-byte
            // size stands in for it.
            memset(&time_type, 0, sizeof time_type);
            time_type.kind = TD_TIME;
            time_type.size = 8;
        }
        type = &time_type;
    }
    if (refused(type, "tvr_Image"))
        return nullptr;
    return fli_value_image(value, type, RADIX_SYMBOLIC, 0);
}

extern "C" int tvr_ScanValue(void *destination, type_desc *type, const char *text);
// Returns 0 on success and 1 on any failure. The destination is written after a successful parse
// and not before, so a failed call leaves it as it was. Null arguments give 1 without the report
// that other routines make.
static int tvr_ScanValue_body(void *destination, type_desc *type, const char *text)
{
    if (!destination || !type || !text)
        return 1;
    char copy[1024];
    size_t n = strlen(text);
    // The terminating zero must fit too, so the longest accepted text is 1023 characters; longer
    // text is refused, not cut.
    if (n >= sizeof copy)
        return 1;
    memcpy(copy, text, n + 1);
    const char *cursor = copy;
    void *block = kernel_parse_value(&cursor, type);
    if (!block)
        return 1;
    // The destination must have room for type->size bytes. The parsed block belongs to this
    // routine, so it is copied out first and then freed.
    memcpy(destination, block, (size_t)type->size);
    mem_free(block);
    return 0;
}

// ------------------------------------------------------ traced entries

extern "C" int tvr_GetTypeKind(type_desc *type)
{
    // With tracing off the cost is this one test. With it on, the arguments are recorded before
    // the body runs, so null ones are traced too, and enter and exit are given the same class.
    if (!fli_trace_on)
        return tvr_GetTypeKind_body(type);
    fli_trace_enter_class("tvr_GetTypeKind", TC_PLAIN);
    fli_trace_arg_handle(type, TK_TYPE);
    fli_trace_args_done();
    int r = tvr_GetTypeKind_body(type);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" int tvr_TickLength(type_desc *type)
{
    if (!fli_trace_on)
        return tvr_TickLength_body(type);
    fli_trace_enter_class("tvr_TickLength", TC_PLAIN);
    fli_trace_arg_handle(type, TK_TYPE);
    fli_trace_args_done();
    int r = tvr_TickLength_body(type);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" int tvr_TickDir(type_desc *type)
{
    if (!fli_trace_on)
        return tvr_TickDir_body(type);
    fli_trace_enter_class("tvr_TickDir", TC_PLAIN);
    fli_trace_arg_handle(type, TK_TYPE);
    fli_trace_args_done();
    int r = tvr_TickDir_body(type);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" type_desc * tvr_GetArrayElementType(type_desc *type)
{
    if (!fli_trace_on)
        return tvr_GetArrayElementType_body(type);
    // Recorded under TC_CREATE, while tvr_ElementType, which runs the same code, is recorded under
    // TC_PLAIN; keep the enter and exit class of each in step.
    fli_trace_enter_class("tvr_GetArrayElementType", TC_CREATE);
    fli_trace_arg_handle(type, TK_TYPE);
    fli_trace_args_done();
    type_desc * r = tvr_GetArrayElementType_body(type);
    fli_trace_return_handle(r, TK_TYPE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" type_desc * tvr_ElementType(type_desc *type)
{
    if (!fli_trace_on)
        return tvr_ElementType_body(type);
    fli_trace_enter_class("tvr_ElementType", TC_PLAIN);
    fli_trace_arg_handle(type, TK_TYPE);
    fli_trace_args_done();
    type_desc * r = tvr_ElementType_body(type);
    fli_trace_return_handle(r, TK_TYPE);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" char ** tvr_GetEnumValues(type_desc *type)
{
    if (!fli_trace_on)
        return tvr_GetEnumValues_body(type);
    fli_trace_enter_class("tvr_GetEnumValues", TC_PLAIN);
    fli_trace_arg_handle(type, TK_TYPE);
    fli_trace_args_done();
    char ** r = tvr_GetEnumValues_body(type);
    fli_trace_return_address((const void *)r, "char **");
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" fli_phys_node * tvr_GetPhysicalData(type_desc *type)
{
    if (!fli_trace_on)
        return tvr_GetPhysicalData_body(type);
    fli_trace_enter_class("tvr_GetPhysicalData", TC_PLAIN);
    fli_trace_arg_handle(type, TK_TYPE);
    fli_trace_args_done();
    fli_phys_node * r = tvr_GetPhysicalData_body(type);
    fli_trace_return_address((const void *)r, "fli_phys_node *");
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" type_desc * tvr_CreateScalarType(int left, int right)
{
    if (!fli_trace_on)
        return tvr_CreateScalarType_body(left, right);
    fli_trace_enter_class("tvr_CreateScalarType", TC_CREATE);
    fli_trace_arg_int((int)left);
    fli_trace_arg_int((int)right);
    fli_trace_args_done();
    type_desc * r = tvr_CreateScalarType_body(left, right);
    fli_trace_return_handle(r, TK_TYPE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" type_desc * tvr_CreateRealType(void)
{
    if (!fli_trace_on)
        return tvr_CreateRealType_body();
    fli_trace_enter_class("tvr_CreateRealType", TC_CREATE);
    fli_trace_args_done();
    type_desc * r = tvr_CreateRealType_body();
    fli_trace_return_handle(r, TK_TYPE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" type_desc * tvr_CreateEnumType(int size, int count, char **literals)
{
    if (!fli_trace_on)
        return tvr_CreateEnumType_body(size, count, literals);
    fli_trace_enter_class("tvr_CreateEnumType", TC_CREATE);
    fli_trace_arg_int((int)size);
    fli_trace_arg_int((int)count);
    // The count goes out as the caller gave it; the clamp to 0 takes place later, in the body.
    fli_trace_arg_string_array(literals, count);
    fli_trace_args_done();
    type_desc * r = tvr_CreateEnumType_body(size, count, literals);
    fli_trace_return_handle(r, TK_TYPE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" type_desc * tvr_CreateArrayType(int left, int right, type_desc *element)
{
    if (!fli_trace_on)
        return tvr_CreateArrayType_body(left, right, element);
    fli_trace_enter_class("tvr_CreateArrayType", TC_CREATE);
    fli_trace_arg_int((int)left);
    fli_trace_arg_int((int)right);
    fli_trace_arg_handle(element, TK_TYPE);
    fli_trace_args_done();
    type_desc * r = tvr_CreateArrayType_body(left, right, element);
    fli_trace_return_handle(r, TK_TYPE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" const char * tvr_Image(const void *value, type_desc *type)
{
    if (!fli_trace_on)
        return tvr_Image_body(value, type);
    fli_trace_enter_class("tvr_Image", TC_PLAIN);
    fli_trace_arg_address((const void *)value, 0);
    fli_trace_arg_handle(type, TK_TYPE);
    fli_trace_args_done();
    // The type is traced as passed, so a caller's TD_TIME shows up as that number and not as the
    // descriptor the body puts in its place.
    const char * r = tvr_Image_body(value, type);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" int tvr_ScanValue(void *destination, type_desc *type, const char *text)
{
    if (!fli_trace_on)
        return tvr_ScanValue_body(destination, type, text);
    fli_trace_enter_class("tvr_ScanValue", TC_PLAIN);
    fli_trace_arg_address(destination, 1);
    fli_trace_arg_handle(type, TK_TYPE);
    fli_trace_arg_string(text, 1);
    fli_trace_args_done();
    int r = tvr_ScanValue_body(destination, type, text);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}
