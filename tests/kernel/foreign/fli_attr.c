/* The foreign attribute's forms: attr_init prints what it was given; the
 * driver runs tvr_LoadForeign over a table of attribute texts. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tvr.h"

void attr_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    char *full = tvr_GetRegionFullName(region);
    tvr_PrintFormatted("attr_init region=%s param=[%s] lists=%p,%p\n", full ? full : "(null)", param ? param : "(null)",
                       (void *)generics, (void *)ports);
    tvr_TarokFree(full);
}

void driver_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region, (void)generics, (void)ports;
    static const char *const cases[][2] = {
        {"plain", "attr_init fli_attr.so"},
        {"parameters after ';' lose their leading blanks", "attr_init fli_attr.so;   p  q "},
        {"empty parameters", "attr_init fli_attr.so;"},
        {"extra files", "attr_init fli_attr.so other.so more.so"},
        {"extra files then parameters", "attr_init fli_attr.so other.so ; kept"},
        {"one token", "attr_init"},
        {"no token", "   "},
        {"$X", "$FLI_INIT fli_attr.so; $FLI_PARAM"},
        {"${X}", "${FLI_INIT} ${FLI_DIR}/fli_attr.so;${FLI_PARAM}"},
        {"braced tokens", "{attr_init} {fli_attr.so}; b"},
        {"quoted tokens", "\"attr_init\" \"fli_attr.so\"; q"},
        {"file not found", "attr_init nosuch.so"},
        {"routine not found", "nosuch_init fli_attr.so"},
        {"two libraries, one name: the last loaded wins", "dup_init fli_dup_a.so"},
        {"", "dup_init fli_dup_b.so"},
        {"", "dup_init fli_dup_a.so"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        if (cases[i][0][0])
            tvr_PrintFormatted("case %s\n", cases[i][0]);
        tvr_LoadForeign((char *)cases[i][1]);
    }
    /* A text longer than the 8192-byte copy is refused, never cut. */
    size_t n = 8193;
    char *big = malloc(n + 1);
    strcpy(big, "attr_init fli_attr.so; ");
    memset(big + strlen(big), 'p', n - strlen(big));
    big[n] = 0;
    tvr_PrintFormatted("case 8193 characters\n");
    tvr_LoadForeign(big);
    /* A file name that fits the copy, but not the found path's buffer once
     * a search folder (LD_LIBRARY_PATH, set long by the test) is put in
     * front of it. */
    strcpy(big, "attr_init ");
    memset(big + strlen(big), 'n', 8150);
    strcpy(big + 10 + 8150, ".so");
    tvr_PrintFormatted("case found path longer than its buffer\n");
    tvr_LoadForeign(big);
    free(big);
    (void)param;
}
