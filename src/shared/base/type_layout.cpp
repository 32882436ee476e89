/*
 * Lays out a record in place: two passes over its member array share one running offset, and the
 * end is padded.
 */
#include "shared/base/type_layout.h"

static int32_t member_alignment(const type_desc *t)
{
    if (!t || t->kind == TD_ARRAY || t->kind == TD_RECORD)
        return 4;
    int32_t a = 1;
    while (a < t->size && a < 8)
        a *= 2;
    return a;
}

static int32_t align_up(int32_t v, int32_t a) { return (v + a - 1) / a * a; }

void wlfTypeLayoutRecord(type_desc *record)
{
    td_member *members = (td_member *)record->element;
    int32_t count = td_member_count(record);
    int32_t offset = 0, largest = 1;
    // Scalars of sizes 1 and 8 around an array of 12 get offsets 0, 8 and 16; the end, 28, rounds
    // up to 32. A member without a type takes no space.
    for (int pass = 0; pass < 2; pass++) {
        for (int32_t i = 0; i < count; i++) {
            const type_desc *t = members[i].type;
            bool composite = !t || t->kind == TD_ARRAY || t->kind == TD_RECORD;
            if (composite != (pass == 1))
                continue;
            int32_t a = member_alignment(t);
            if (a > largest)
                largest = a;
            offset = align_up(offset, a);
            members[i].offset = offset;
            offset += t ? t->size : 0;
        }
    }
    record->size = align_up(offset, largest);
}
