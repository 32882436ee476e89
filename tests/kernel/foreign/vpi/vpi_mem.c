/* A VPI client over the memories of the vl_vpi_mem design: at time 10 it
 * walks each memory (bounds, size, words with their names, indices, sizes,
 * bounds and values), writes words at once in several formats and reads them
 * back, reaches a word by name, and queues a delayed write that shows at
 * time 20. */
#include <stdio.h>
#include <string.h>
#include "vpi_user.h"

/* vpi_get_str's text lasts until its next call: each is kept. */
static const char *str(int property, vpiHandle h)
{
    /* Eight buffers are handed out in turn, so up to eight results can stand in one vpi_printf.
       The ninth call overwrites the first. */
    static char kept[8][256];
    static int next;
    char *k = kept[next++ % 8];
    const char *text = h ? vpi_get_str(property, h) : NULL;
    snprintf(k, 256, "%s", text ? text : "(null)");
    return k;
}

static int int_of(vpiHandle h)
{
    s_vpi_value v;
    /* A relation the kernel does not give arrives here as a null handle and is printed as -99. */
    if (!h)
        return -99;
    v.format = vpiIntVal;
    vpi_get_value(h, &v);
    return v.value.integer;
}

/* The text sits in one static buffer that the next call overwrites, so a vpi_printf can take only
   one result of this function. */
static const char *bin_of(vpiHandle h)
{
    static char text[128];
    s_vpi_value v;
    v.format = vpiBinStrVal;
    vpi_get_value(h, &v);
    snprintf(text, sizeof text, "%s", v.value.str ? v.value.str : "(null)");
    return text;
}

static void walk(PLI_INT32 now, vpiHandle memory)
{
    vpiHandle it, w;
    vpi_printf("%d memory %s %s size=%d left=%d right=%d\n", (int)now, str(vpiName, memory),
               str(vpiFullName, memory), (int)vpi_get(vpiSize, memory),
               int_of(vpi_handle(vpiLeftRange, memory)), int_of(vpi_handle(vpiRightRange, memory)));
    it = vpi_iterate(vpiMemoryWord, memory);
    /* vpi_scan frees the iterator itself when it returns NULL, so a loop that runs to its end has
       nothing left to free. */
    while (it && (w = vpi_scan(it)) != NULL) {
        vpiHandle parent = vpi_handle(vpiParent, w);
        vpi_printf("%d word %s %s type=%s size=%d index=%d parent=%s value=%s", (int)now,
                   str(vpiName, w), str(vpiFullName, w), str(vpiType, w), (int)vpi_get(vpiSize, w),
                   int_of(vpi_handle(vpiIndex, w)), str(vpiName, parent), bin_of(w));
        /* The bounds are printed only for words wider than one bit. */
        if (vpi_get(vpiSize, w) > 1)
            vpi_printf(" left=%d right=%d", int_of(vpi_handle(vpiLeftRange, w)),
                       int_of(vpi_handle(vpiRightRange, w)));
        vpi_printf("\n");
        vpi_free_object(w);
    }
}

static void put(vpiHandle w, PLI_INT32 format, const char *text, PLI_INT32 integer)
{
    s_vpi_value v;
    v.format = format;
    /* The format decides which member of the value union is filled: integer is used for vpiIntVal
       alone, text for every other format. */
    if (format == vpiIntVal)
        v.value.integer = integer;
    else
        v.value.str = (PLI_BYTE8 *)text;
    vpi_put_value(w, &v, NULL, vpiNoDelay);
}

/* A word's handle owns the word: each is freed after use. */
static const char *bin_by_name(const char *name)
{
    vpiHandle w = vpi_handle_by_name((PLI_BYTE8 *)name, NULL);
    /* The text is copied into bin_of's buffer before the word is freed, so it can still be
       returned afterwards. */
    const char *text = w ? bin_of(w) : "none";
    if (w)
        vpi_free_object(w);
    return text;
}

/* The word is looked up again by name because at_ten frees its own handles before this runs. */
static PLI_INT32 later(p_cb_data d)
{
    (void)d;
    vpi_printf("20 delayed top.m[3]=%s\n", bin_by_name("top.m[3]"));
    return 0;
}

static PLI_INT32 at_ten(p_cb_data d)
{
    vpiHandle top, it, m;
    vpiHandle words[4];
    int n = 0;
    s_vpi_value v;
    s_vpi_vecval vec[1];
    s_vpi_time t;
    s_cb_data cb;
    (void)d;
    it = vpi_iterate(vpiModule, NULL);
    top = vpi_scan(it);
    /* Only the first module is scanned, so the iterator has not reached its end and must be freed
       by hand. */
    vpi_free_object(it);
    it = vpi_iterate(vpiMemory, top);
    while (it && (m = vpi_scan(it)) != NULL)
        walk(10, m);
    m = vpi_handle_by_name("top.m", NULL);
    it = vpi_iterate(vpiMemoryWord, m);
    while (it && n < 4 && (words[n] = vpi_scan(it)) != NULL)
        n++;
    /* With n at 4 the loop stops before another vpi_scan, so the iterator is still alive. Had the
       scan returned NULL earlier, it would already be freed. */
    if (it && n == 4)
        vpi_free_object(it);
    put(words[0], vpiBinStrVal, "1010x01z", 0);
    put(words[1], vpiHexStrVal, "c3", 0);
    /* 300 is 0x12c, more than eight bits can hold; an eight-bit word keeps 2c. */
    put(words[2], vpiIntVal, NULL, 300);
    /* Each bit pairs aval with bval: 1/0 is 1 and 0/1 is z, so 0x0f with 0xf0 writes zzzz1111. */
    vec[0].aval = 0x0f;
    vec[0].bval = 0xf0;
    v.format = vpiVectorVal;
    v.value.vector = vec;
    vpi_put_value(words[3], &v, NULL, vpiNoDelay);
    for (n = 0; n < 4; n++) {
        v.format = vpiHexStrVal;
        vpi_get_value(words[n], &v);
        vpi_printf("10 written %s=%s", str(vpiName, words[n]), v.value.str);
        v.format = vpiVectorVal;
        vpi_get_value(words[n], &v);
        vpi_printf(" aval=%x bval=%x\n", (unsigned)v.value.vector[0].aval, (unsigned)v.value.vector[0].bval);
    }
    /* A word by name, a word out of the bounds, a 1-bit word. */
    vpi_printf("10 byname top.m[1]=%s\n", bin_by_name("top.m[1]"));
    vpi_printf("10 byname top.m[4] %s\n", vpi_handle_by_name("top.m[4]", NULL) ? "found" : "none");
    m = vpi_handle_by_name("top.d[4]", NULL);
    put(m, vpiBinStrVal, "1", 0);
    vpi_free_object(m);
    walk(10, vpi_handle_by_name("top.d", NULL));
    /* A delayed write, seen at 20. */
    v.format = vpiBinStrVal;
    v.value.str = "11110000";
    t.type = vpiSimTime;
    t.high = 0;
    /* The delay counts from now: 5000 units after time 10 is 15, before the look at 20. */
    t.low = 5000;
    t.real = 0;
    vpi_put_value(words[3], &v, &t, vpiInertialDelay);
    /* The write is still waiting, so this prints the word's earlier value. */
    vpi_printf("10 queued top.m[3]=%s\n", bin_of(words[3]));
    for (n = 0; n < 4; n++)
        vpi_free_object(words[n]);
    memset(&cb, 0, sizeof cb);
    /* The time structure is used again for the callback: 10000 units after time 10 gives the 20
       that later prints as fixed text. */
    t.low = 10000;
    cb.reason = cbAfterDelay;
    cb.cb_rtn = later;
    cb.time = &t;
    vpi_register_cb(&cb);
    return 0;
}

static void start(void)
{
    s_cb_data d;
    s_vpi_time t;
    memset(&d, 0, sizeof d);
    t.type = vpiSimTime;
    t.high = 0;
    /* 10000 units are the 10 that at_ten writes as fixed text in its lines; a change here needs
       the same change there. */
    t.low = 10000;
    t.real = 0;
    d.reason = cbAfterDelay;
    d.cb_rtn = at_ten;
    d.time = &t;
    vpi_register_cb(&d);
}

void (*vlog_startup_routines[])(void) = {start, NULL};
