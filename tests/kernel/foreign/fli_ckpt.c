/* A foreign architecture that keeps a counter in C and saves it in the
 * kernel's checkpoints: two save and two restore callbacks (run in
 * registration order), a restore-done callback, and its process rebound
 * after a restore. With the parameter "nosave" it registers no save
 * callback. */
#include <string.h>

#include "tvr.h"

typedef struct {
    long count;
    short step;
    char tag;
} state_t;

static state_t st;
static tvrProcessIdT self;
static char block[12] = "block-bytes";

static void tick(void *param)
{
    (void)param;
    st.count += st.step;
    tvr_PrintFormatted("tick %ld at %d\n", st.count, tvr_Now());
    tvr_ScheduleWakeup(self, 10);
}

static void save_a(void *param)
{
    tvr_PrintFormatted("save %s count %ld\n", (char *)param, st.count);
    tvr_SaveLong((long)self);
    tvr_SaveLong(st.count);
    tvr_SaveShort(st.step);
    tvr_SaveChar(st.tag);
    tvr_SaveString("text \"quoted\"");
    tvr_SaveBlock(block, sizeof block);
    tvr_SaveString(NULL);
    tvr_SaveBlock(NULL, 4);
}

static void save_b(void *param) { tvr_PrintFormatted("save %s\n", (char *)param); tvr_SaveLong(-1234567); }

static void restore_a(void *param)
{
    self = (tvrProcessIdT)tvr_RestoreLong();
    st.count = tvr_RestoreLong();
    st.step = (short)tvr_RestoreShort();
    st.tag = (char)tvr_RestoreChar();
    char *text = tvr_RestoreString();
    char back[12];
    memset(back, 0, sizeof back);
    tvr_RestoreBlock(back);
    tvr_RestoreBlock(NULL);
    tvr_PrintFormatted("restore %s count %ld step %d tag %c text %s block %s\n", (char *)param, st.count, st.step,
                       st.tag, text, back);
    tvr_RestoreProcess(self, "ticker", tick, NULL);
}

static void restore_b(void *param) { tvr_PrintFormatted("restore %s %ld\n", (char *)param, tvr_RestoreLong()); }

static void restore_done(void *param) { tvr_PrintFormatted("restore done %s\n", (char *)param); }

/* Set at the first load only: a warm restore keeps it, a cold one has
 * only what registers again. */
static int before_run(void *d, void *interp, int argc, char **argv)
{
    (void)d, (void)interp;
    tvr_PrintFormatted("intercept run [%s] now=%d\n", argc > 1 ? argv[1] : "", tvr_Now());
    return 0;
}

static void no_intercept_cmd(void *text)
{
    (void)text;
    tvr_SetCmdIntercepts("run", NULL, NULL);
}

void ckpt_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region, (void)generics, (void)ports;
    tvr_PrintFormatted("init restore %d cold %d\n", tvr_IsRestore(), tvr_IsColdRestore());
    if (!param || strcmp(param, "nosave") != 0) {
        tvr_AddSaveCB(save_a, "a");
        tvr_AddSaveCB(save_b, "b");
    }
    tvr_AddRestoreCB(restore_a, "a");
    tvr_AddRestoreCB(restore_b, "b");
    tvr_AddRestoreDoneCB(restore_done, "first");
    tvr_AddRestoreDoneCB(restore_done, "second");
    if (!tvr_IsRestore()) {
        st.step = 3;
        st.tag = 'x';
        self = tvr_CreateProcess("ticker", tick, NULL);
        tvr_SetCmdIntercepts("run", (void *)before_run, NULL);
        tvr_AddCommand("fli_nointercept", no_intercept_cmd);
    }
}
