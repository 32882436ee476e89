// The library's table of the nine logic values with the enumeration
// literals that stand for each. In a file of its own so that the library's
// programs take it in place of the shared code's spellings.
#include "tkgui/wlf/wlf_internal.h"

#include <cstring>
#include <strings.h>

// A row's literal list: texts each ended by a zero byte, the list ended by
// the byte 1.
struct LogicRow {
    const char *literals;
    char code;
};
// A row whose code is the zero byte ends the table.
static constexpr LogicRow LOGIC_TABLE[] = {
    {"'U'\0\1", 'U'},      {"'X'\0'x'\0\1", 'X'}, {"'0'\0FALSE\0\1", '0'},
    {"'1'\0TRUE\0\1", '1'}, {"'Z'\0'z'\0\1", 'Z'}, {"'W'\0\1", 'W'},
    {"'L'\0\1", 'L'},      {"'H'\0\1", 'H'},      {"'-'\0\1", '-'},
    {nullptr, 0},
};

const char *wlfiLogicLiterals(int position)
{
    if (position < 0 || position >= 9)
        return nullptr;
    return LOGIC_TABLE[position].literals;
}

char wlfiLogicCode(int position) { return position >= 0 && position < 9 ? LOGIC_TABLE[position].code : 0; }

// The shell gives its force words in place of the table's literals.
const char *wlfLogicLiteralName(int index) { return wlf_hooks.logic_literal_name(index); }

int wlfLiteralListContains(const char *list, const char *literal)
{
    if (!list || !literal)
        return 0;
    bool exact = literal[0] == '\'';
    while (*list != 1) {
        if (*list == 0) {   // extra zero bytes before a text
            list++;
            continue;
        }
        if (exact ? strcmp(list, literal) == 0 : strcasecmp(list, literal) == 0)
            return 1;
        list += strlen(list) + 1;
    }
    return 0;
}
