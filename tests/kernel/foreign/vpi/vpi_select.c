/* A VPI client of read-only bit and part arguments of vector nets: $sel
 * prints, for each argument at its call, its type and size, the format
 * vpiObjTypeVal chooses, and its value as binary and hex text, as a vector
 * (aval/bval words) and, for one bit, as a scalar. Every line begins with
 * the simulation time. */
#include <stdio.h>
#include <string.h>
#include "vpi_user.h"

static unsigned now(void)
{
    s_vpi_time t;
    t.type = vpiSimTime;
    vpi_get_time(NULL, &t);
    return t.low;
}

static const char *text_of(vpiHandle h, PLI_INT32 format)
{
    static char kept[4][128];
    static int next;
    char *k = kept[next++ % 4];
    s_vpi_value v;
    v.format = format;
    v.value.str = NULL;
    vpi_get_value(h, &v);
    snprintf(k, 128, "%s", v.value.str ? v.value.str : "(null)");
    return k;
}

static PLI_INT32 sel_calltf(PLI_BYTE8 *user)
{
    vpiHandle it = vpi_iterate(vpiArgument, vpi_handle(vpiSysTfCall, NULL));
    vpiHandle a;
    int n = 0;
    (void)user;
    while (it && (a = vpi_scan(it)) != NULL) {
        s_vpi_value v;
        char vec[128] = "";
        int size = vpi_get(vpiSize, a), i;
        const char *type = vpi_get_str(vpiType, a);
        char type_text[64];
        snprintf(type_text, sizeof type_text, "%s", type ? type : "(null)");
        v.format = vpiObjTypeVal;
        vpi_get_value(a, &v);
        PLI_INT32 own = v.format;
        v.format = vpiVectorVal;
        vpi_get_value(a, &v);
        for (i = 0; i < (size + 31) / 32 && v.value.vector; i++) {
            char word[32];
            snprintf(word, sizeof word, "%s%x/%x", i ? "," : "", (unsigned)v.value.vector[i].aval,
                     (unsigned)v.value.vector[i].bval);
            strncat(vec, word, sizeof vec - strlen(vec) - 1);
        }
        v.format = vpiScalarVal;
        vpi_get_value(a, &v);
        n++;
        vpi_printf("%u arg%d type=%d %s size=%d own=%d bin=%s hex=%s vec=%s scalar=%d\n", now(), n,
                   (int)vpi_get(vpiType, a), type_text, size, (int)own, text_of(a, vpiBinStrVal),
                   text_of(a, vpiHexStrVal), vec, size == 1 ? (int)v.value.scalar : -1);
    }
    return 0;
}

static void register_tasks(void)
{
    s_vpi_systf_data d;
    memset(&d, 0, sizeof d);
    d.type = vpiSysTask;
    d.tfname = "$sel";
    d.calltf = sel_calltf;
    vpi_register_systf(&d);
}

void (*vlog_startup_routines[])(void) = {register_tasks, 0};
