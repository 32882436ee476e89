// The logic-value spellings of the vector and value-text code, in a file
// of their own: the waveform log library links its own table in their
// place.
#include "shared/vreg/wlf_value_services.h"

#include <cstring>
#include <strings.h>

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
