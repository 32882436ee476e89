// Waveform log library services of the vector and value-text code.
#include "shared/vreg/wlf_value_services.h"

#include <cfloat>
#include <cstring>
#include <strings.h>
#include "shared/base/pools.h"
#include "shared/vreg/vreg.h"

void *wlfiAlloc(size_t size)
{
    return mem_zalloc(size);
}

type_desc *wlfTypeSetRange(type_desc *td, int kind, int left, int right)
{
    memset(td, 0, sizeof *td);
    td->kind = (int16_t)kind;
    if (kind == TD_REAL) {
        td->direction = 1;
        td->size = 8;
        td->left.d = -DBL_MAX;
        td->right.d = DBL_MAX;
        td->low.d = -DBL_MAX;
        td->high.d = DBL_MAX;
        return td;
    }
    td->direction = right < left ? -1 : 1;
    td->left.w.lo = left;
    td->right.w.lo = right;
    int hi = right < left ? left : right;
    int lo = right < left ? right : left;
    td->high.w.lo = hi;
    td->low.w.lo = lo;
    int64_t width = (int64_t)hi - lo + 1;
    if (width > INT32_MAX)
        width = INT32_MAX;
    td_set_width(td, (int32_t)width);
    td_set_vector_flag(td, width > 1 || left != 0);
    td->size = vreg_byte_size((int32_t)width);
    return td;
}

static const char *const spell_u[] = {"'U'", "'u'", nullptr};
static const char *const spell_x[] = {"'X'", "'x'", nullptr};
static const char *const spell_0[] = {"'0'", "FALSE", nullptr};
static const char *const spell_1[] = {"'1'", "TRUE", nullptr};
static const char *const spell_z[] = {"'Z'", "'z'", nullptr};
static const char *const spell_w[] = {"'W'", "'w'", nullptr};
static const char *const spell_l[] = {"'L'", "'l'", nullptr};
static const char *const spell_h[] = {"'H'", "'h'", nullptr};
static const char *const spell_dash[] = {"'-'", nullptr};
static const char *const *const logic_spellings[9] = {
    spell_u, spell_x, spell_0, spell_1, spell_z, spell_w, spell_l, spell_h, spell_dash,
};

const char *const *wlfLogicLiteralName(int index)
{
    if (index < 0 || index >= 9)
        return nullptr;
    return logic_spellings[index];
}

int wlfLiteralListContains(const char *const *spellings, const char *literal)
{
    if (!spellings || !literal)
        return 0;
    bool exact = literal[0] == '\'';
    for (; *spellings; spellings++) {
        if (exact ? strcmp(*spellings, literal) == 0 : strcasecmp(*spellings, literal) == 0)
            return 1;
    }
    return 0;
}
