// The live log's checkpoint list as the kernel's notices change it: the
// drop rule, descriptors added only when later than the newest, and the
// refusal of a malformed descriptor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tkgui/palwin/gui_datasets.h"
#include "tkgui/palwin/gui_live_log.h"
#include "tkgui/wlf/wlf_internal.h"

namespace {

// A live log record without a file, at the head of the open-log list.
struct LiveLog {
    WlfFile *file;
    LiveLog()
    {
        file = (WlfFile *)wlfiAlloc(sizeof(WlfFile));
        file->fd = -1;
        file->mode = WLF_MODE_SIM;
        file->num_sigs = -1;
        file->next = wlfFileList;
        wlfFileList = file;
        gui_set_live_dataset(file);
    }
    ~LiveLog()
    {
        wlfFileClose(file);
        gui_set_live_dataset(nullptr);
    }
    // Stream words from the newest, each with its time.
    std::string list() const
    {
        std::string out;
        for (WlfCheckpt *c = file->newest_checkpt; c; c = c->older)
            out += std::to_string(c->stream) + "@" + std::to_string(c->time) + " ";
        return out;
    }
};

int eval(Tcl_Interp *interp, const std::string &script) { return Tcl_Eval(interp, script.c_str()); }

TEST(GuiLiveLog, CheckpointNoticesKeepTheKernelsList)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    gui_live_log_register(interp);
    struct Row {
        const char *name;
        const char *notice;
        int status;
        const char *list;      // stream@time from the newest
        const char *result;
    };
    // The list before each row: streams 9, 8, 6, 5 (newest first) at 40,
    // 30, 20, 10.
    const Row rows[] = {
        {"stream word 7 keeps 9 and 8 and drops 6 and 5", "wlf_CreateSimFileCheckpoint 7", 0, "9@40 8@30 ", ""},
        {"stream word 0 drops nothing", "wlf_CreateSimFileCheckpoint 0", 0, "9@40 8@30 6@20 5@10 ", ""},
        {"a word above the newest's drops nothing", "wlf_CreateSimFileCheckpoint 10", 0, "9@40 8@30 6@20 5@10 ", ""},
        {"a word at the oldest's keeps all", "wlf_CreateSimFileCheckpoint 5", 0, "9@40 8@30 6@20 5@10 ", ""},
        {"a later descriptor after the drop is added", "wlf_CreateSimFileCheckpoint 7 {10 0 40960 0 50 0}", 0,
         "10@50 9@40 8@30 ", ""},
        {"a descriptor not later than the newest kept is ignored", "wlf_CreateSimFileCheckpoint 7 {10 0 40960 0 40 0}",
         0, "9@40 8@30 ", ""},
        {"a later delta at the same time is later", "wlf_CreateSimFileCheckpoint 0 {10 0 40960 0 40 1}", 0,
         "10@40 9@40 8@30 6@20 5@10 ", ""},
        {"a descriptor braced once more is read", "wlf_CreateSimFileCheckpoint 0 {{10 0 40960 0 60 0}}", 0,
         "10@60 9@40 8@30 6@20 5@10 ", ""},
        {"a high time word counts", "wlf_CreateSimFileCheckpoint 0 {10 1 0 1 0 0}", 0,
         "10@4294967296 9@40 8@30 6@20 5@10 ", ""},
        {"a five-element descriptor fails the command", "wlf_CreateSimFileCheckpoint 0 {10 0 40960 0 50} {11 0 0 0 70 0}",
         1, "9@40 8@30 6@20 5@10 ", "Bad descriptor passed to 10 0 40960 0 50: 10 0 40960 0 50"},
        {"the second of two bad names the first", "wlf_CreateSimFileCheckpoint 0 {10 0 40960 0 50 0} {11 x 0 0 70 0}",
         1, "10@50 9@40 8@30 6@20 5@10 ", "Bad descriptor passed to 10 0 40960 0 50 0: 11 x 0 0 70 0"},
        {"a stream word that is no number", "wlf_CreateSimFileCheckpoint -3", 1, "9@40 8@30 6@20 5@10 ",
         "expected unsigned integer but got \"-3\""},
    };
    for (const Row &r : rows) {
        LiveLog live;
        ASSERT_EQ(eval(interp, "wlf_CreateSimFileCheckpoint 0 {5 0 8192 0 10 0} {6 0 16384 0 20 0} "
                               "{8 0 24576 0 30 0} {9 0 32768 0 40 0}"),
                  TCL_OK);
        EXPECT_EQ(eval(interp, r.notice), r.status) << r.name;
        EXPECT_EQ(live.list(), r.list) << r.name;
        EXPECT_EQ(std::string(Tcl_GetStringResult(interp)), r.result) << r.name;
        // The reader starts its walk at a checkpoint still in the list.
        bool current_kept = false;
        for (WlfCheckpt *c = live.file->newest_checkpt; c; c = c->older)
            current_kept = current_kept || c == live.file->current_checkpt;
        EXPECT_TRUE(current_kept) << r.name;
    }
    // Without a live dataset a notice changes nothing and succeeds.
    EXPECT_EQ(eval(interp, "wlf_CreateSimFileCheckpoint 7 {1 0 8192 0 5 0}"), TCL_OK);
    Tcl_DeleteInterp(interp);
}

}  // namespace
