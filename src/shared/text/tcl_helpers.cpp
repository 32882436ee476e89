/*
 * Builds Tcl results and dynamic strings piece by piece and adds a few utilities around the Tcl
 * library. The appenders differ in their separator: the line forms put a line feed before new
 * text, the word and result number forms a blank, and the element forms leave spacing and quoting
 * to Tcl_DStringAppendElement. The strings and quoted forms add no separator. State is kept in one
 * place, the table behind intern_string, which lives as long as the process.
 */
#include "shared/text/tcl_helpers.h"
#include "shared/text/object_id.h"
#include "shared/base/type_desc.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

void result_append_line(Tcl_Interp *interp, ...)
{
    // Tested before the first text is added, so the line feed separates this line from earlier
    // ones and a first line gets none.
    if (*Tcl_GetStringResult(interp))
        Tcl_AppendResult(interp, "\n", (char *)nullptr);
    va_list ap;
    va_start(ap, interp);
    while (const char *t = va_arg(ap, const char *))
        Tcl_AppendResult(interp, t, (char *)nullptr);
    va_end(ap);
}

void result_append_long(Tcl_Interp *interp, long value)
{
    char text[32];
    snprintf(text, sizeof text, "%ld", value);
    if (*Tcl_GetStringResult(interp))
        Tcl_AppendResult(interp, " ", (char *)nullptr);
    Tcl_AppendResult(interp, text, (char *)nullptr);
}

void dstring_append_line(Tcl_DString *ds, ...)
{
    if (Tcl_DStringLength(ds) > 0)
        Tcl_DStringAppend(ds, "\n", 1);
    va_list ap;
    va_start(ap, ds);
    while (const char *t = va_arg(ap, const char *))
        Tcl_DStringAppend(ds, t, -1);
    va_end(ap);
}

void dstring_append_long(Tcl_DString *ds, long value)
{
    char text[32];
    snprintf(text, sizeof text, "%ld", value);
    Tcl_DStringAppendElement(ds, text);
}

void dstring_append_ulong(Tcl_DString *ds, unsigned long value)
{
    char text[32];
    snprintf(text, sizeof text, "%lu", value);
    Tcl_DStringAppendElement(ds, text);
}

void dstring_append_id(Tcl_DString *ds, const void *ptr, char kind)
{
    char id[OBJECT_ID_SIZE];
    Tcl_DStringAppendElement(ds, PtrToId(ptr, kind, id));
}

void dstring_append_double(Tcl_DString *ds, double value)
{
    char text[64];
    snprintf(text, sizeof text, "%g", value);
    Tcl_DStringAppendElement(ds, text);
}

void dstring_append_int64(Tcl_DString *ds, tvrTime64T value)
{
    // The two halves are joined by a blank and then added as one element, so Tcl braces them: hi 0
    // and lo 5 give "{0 5}". The low half is printed unsigned because it carries no sign of its
    // own.
    char text[48];
    snprintf(text, sizeof text, "%d %u", (int)value.hi, (unsigned)value.lo);
    Tcl_DStringAppendElement(ds, text);
}

void dstring_append_word(Tcl_DString *ds, const char *text)
{
    if (Tcl_DStringLength(ds) > 0)
        Tcl_DStringAppend(ds, " ", 1);
    Tcl_DStringAppend(ds, text, -1);
}

void dstring_append_strings(Tcl_DString *ds, ...)
{
    va_list ap;
    va_start(ap, ds);
    while (const char *t = va_arg(ap, const char *))
        Tcl_DStringAppend(ds, t, -1);
    va_end(ap);
}

void dstring_append_elements(Tcl_DString *ds, ...)
{
    va_list ap;
    va_start(ap, ds);
    while (const char *t = va_arg(ap, const char *))
        Tcl_DStringAppendElement(ds, t);
    va_end(ap);
}

void dstring_append_quoted(Tcl_DString *ds, const char *text)
{
    char local[116];
    int flags;
    // Tcl_ScanElement gives an upper bound for the converted length and the flags that
    // Tcl_ConvertElement needs for the same text. Short results stay in the local buffer; longer
    // ones get a heap block with one byte more for the terminating zero, freed below.
    int len = Tcl_ScanElement(text, &flags);
    char *buf = len < 114 ? local : (char *)ckalloc((unsigned)len + 1);
    int n = Tcl_ConvertElement(text, buf, flags);
    Tcl_DStringAppend(ds, buf, n);
    if (buf != local)
        ckfree(buf);
}

int scan_enum_literal(const type_desc *type, const char *text, void *dest)
{
    if (!type || !text || !type->element)
        return 0;
    // For an enumeration, element points to the array of literal names, indexed by position itself
    // and not by distance from the low bound. Null entries are skipped.
    const char *const *names = (const char *const *)type->element;
    int32_t lo = td_low(type), hi = td_high(type);
    for (int32_t pos = lo; pos <= hi; pos++) {
        if (!names[pos] || strcmp(names[pos], text) != 0)
            continue;
        // The write must match the width of the value behind dest, or neighbouring bytes would be
        // overwritten or left stale. Sizes other than 1 and 8 are stored as 4 bytes.
        switch (type->size) {
        case 1: *(int8_t *)dest = (int8_t)pos; break;
        case 8: *(int64_t *)dest = (int64_t)pos; break;
        default: *(int32_t *)dest = pos; break;
        }
        return 1;
    }
    return 0;
}

const char *intern_string(const char *text)
{
    // Made on first use. Entries are never deleted, which is what keeps the returned key pointers
    // valid.
    static Tcl_HashTable *table;
    if (!table) {
        table = (Tcl_HashTable *)ckalloc(sizeof(Tcl_HashTable));
        Tcl_InitHashTable(table, TCL_STRING_KEYS);
    }
    int created;
    Tcl_HashEntry *e = Tcl_CreateHashEntry(table, text, &created);
    return (const char *)Tcl_GetHashKey(table, e);
}

int do_one_event(int flags)
{
    // The previous service mode is put back afterwards, so a caller that had switched servicing
    // off finds it off again.
    int old = Tcl_SetServiceMode(TCL_SERVICE_ALL);
    int r = Tcl_DoOneEvent(flags);
    Tcl_SetServiceMode(old);
    return r;
}

char *path_to_forward_slashes(char *path)
{
    if (path)
        for (char *p = path; *p; p++)
            if (*p == '\\')
                *p = '/';
    return path;
}
