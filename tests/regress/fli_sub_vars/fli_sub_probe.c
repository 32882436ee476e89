/* The foreign probe of fli_sub_vars: two commands. fli_sub_walk walks the
 * variables of the process p and keeps their handles; fli_sub_again reads
 * the values through the kept handles. Each prints its words and the time,
 * then name=value for every variable. Built against tvr.h alone. */
#include <stdio.h>
#include <string.h>

#include "tvr.h"

#define MOST 16

static tvrVariableIdT kept[MOST];
static int kept_count;

/* The words after the command's name. */
static const char *words_of(const char *command)
{
    const char *s = strchr(command, ' ');
    return s ? s + 1 : "";
}

static void show(tvrVariableIdT v)
{
    const char *name = tvr_GetVarName(v);
    tvrTypeIdT type = tvr_GetVarType(v);
    if (tvr_GetTypeKind(type) == TVR_TYPE_ARRAY) {
        char text[64];
        int n = tvr_TickLength(type);
        if (n < 0 || n >= (int)sizeof text)
            n = 0;
        tvr_GetArrayVarValue(v, text);
        text[n] = 0;
        tvr_PrintFormatted(" %s=%s", name ? name : "(null)", text);
    } else {
        tvr_PrintFormatted(" %s=%ld", name ? name : "(null)", tvr_GetVarValue(v));
    }
}

/* The command's words, then the time in nanoseconds (the resolution is
 * femtoseconds). */
static void head(void *command)
{
    tvr_PrintFormatted("%s %d ns", words_of(command), tvr_Now() / 1000000);
}

static tvrProcessIdT process_p(void)
{
    for (tvrProcessIdT p = tvr_FirstProcess(tvr_FindRegion("/fli_sub_vars")); p; p = tvr_NextProcess())
        if (strcmp(tvr_GetProcessName(p), "p") == 0)
            return p;
    return NULL;
}

static void walk_cmd(void *command)
{
    tvrProcessIdT p = process_p();
    head(command);
    kept_count = 0;
    for (tvrVariableIdT v = tvr_FirstVar(p); v && kept_count < MOST; v = tvr_NextVar()) {
        kept[kept_count++] = v;
        show(v);
    }
    tvr_PrintFormatted("\n");
    /* A name only the function the process stands in declares. */
    head(command);
    tvr_PrintFormatted(" step by name: %s\n", tvr_FindVar("/fli_sub_vars/p/step") ? "found" : "none");
}

static void again_cmd(void *command)
{
    head(command);
    for (int i = 0; i < kept_count; i++)
        show(kept[i]);
    tvr_PrintFormatted("\n");
}

void sub_probe_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)param;
    (void)generics;
    (void)ports;
    if (tvr_IsFirstInit()) {
        tvr_AddCommand("fli_sub_walk", walk_cmd);
        tvr_AddCommand("fli_sub_again", again_cmd);
    }
}
