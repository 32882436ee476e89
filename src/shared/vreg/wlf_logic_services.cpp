// The logic-value spellings of the vector and value-text code, in a file
// of their own: the waveform log library links its own table in their
// place.
#include "shared/vreg/wlf_value_services.h"

#include <cstring>
#include <strings.h>

static const char *const logic_spellings[9] = {
    "'U'\0'u'\0\1", "'X'\0'x'\0\1", "'0'\0FALSE\0\1", "'1'\0TRUE\0\1", "'Z'\0'z'\0\1",
    "'W'\0'w'\0\1", "'L'\0'l'\0\1", "'H'\0'h'\0\1", "'-'\0\1",
};

const char *wlfLogicLiteralName(int index)
{
    if (index < 0 || index >= 9)
        return nullptr;
    return logic_spellings[index];
}

int wlfLiteralListContains(const char *list, const char *literal)
{
    if (!list || !literal)
        return 0;
    bool exact = literal[0] == '\'';
    while (*list != 1) {
        if (*list == 0) {
            list++;
            continue;
        }
        if (exact ? strcmp(list, literal) == 0 : strcasecmp(list, literal) == 0)
            return 1;
        list += strlen(list) + 1;
    }
    return 0;
}
