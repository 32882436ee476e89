// Process queries over a region with a fake process list and an active
// list built by hand; ids that name processes gone away.
#include "commands_fixture.h"

#include <vector>

#include "kernel/load/elab/process_location.h"

namespace {

// Backs the fake hook below: its order is the order in which the region's processes are reported.
std::vector<process_rec *> region_list;
// Writes at most max entries but returns the full number, so a result above max tells the caller
// that the page was cut. The region argument is ignored, so any region asked about gets the same
// list.
int fake_region_processes(hier_rec *, process_rec **out, int max)
{
    for (int i = 0; i < (int)region_list.size() && i < max; i++)
        out[i] = region_list[i];
    return (int)region_list.size();
}

class ProcessQueryTest : public CommandsTest {
protected:
    hier_rec *arch = nullptr;
    void SetUp() override
    {
        CommandsTest::SetUp();
        region_list.clear();
        // From here the queries get a region's processes from the fake and not from the hierarchy.
        process_query_hooks.region_processes = fake_region_processes;
        root_region = hier_new_root("top", nullptr);
        arch = hier_new_architecture("arch", nullptr);
        hier_link_child(root_region, arch, 0);
        arch->processes = (void *)1;   // the list is the fake's
        current_environment = root_region;
        // The stored current environment follows env_change_hooks.
        cb_list_add(&env_change_hooks, [](void *env, void *) { current_environment = (hier_rec *)env; },
                    nullptr);
    }
    // Creates a process with an empty body in arch and appends it to the fake list. It is not
    // queued, so it counts as active only after queue() has linked it.
    process_rec *proc(const char *name)
    {
        process_rec *p = new_process(name, [](void *) {}, nullptr, 0);
        p->region = arch;
        region_list.push_back(p);
        return p;
    }
    std::string id(const void *p, char kind)
    {
        char buf[OBJECT_ID_SIZE];
        return PtrToId(p, kind, buf);
    }
    // Makes the processes the queue of the current delta, in order.
    void queue(std::vector<process_rec *> list)
    {
        // The queue ends at the time wheel's sentinel, not at null. For an empty list the current
        // process is the sentinel itself, which the queries have to recognise as nothing active.
        process_rec *end = time_wheel()->normal_sentinel;
        for (size_t i = 0; i < list.size(); i++)
            list[i]->next = i + 1 < list.size() ? list[i + 1] : end;
        current_process = list.empty() ? end : list[0];
    }
};

// The states seen here are 2 for a queued process, 1 for one that is not queued but has a
// sensitivity, and 3 for one with neither. A name in angle brackets is left out, so seven
// processes give a total of 6.
TEST_F(ProcessQueryTest, StatesAndTheirRuns)
{
    static const char *const names[6] = {"p0", "p1", "p2", "p3", "p4", "p5"};
    process_rec *p[6];
    for (int i = 0; i < 6; i++)
        p[i] = proc(names[i]);
    proc("<hidden>");
    queue({p[0], p[1]});
    // Any non-null pointer will do, since the state depends on the field being set.
    p[2]->sensitivity = (void *)1;
    EXPECT_EQ(eval("GetProcessState " + id(p[0], 'P')), "2");
    EXPECT_EQ(eval("GetProcessState " + id(p[2], 'P')), "1");
    EXPECT_EQ(eval("GetProcessState " + id(p[3], 'P')), "3");
    int rc;
    EXPECT_EQ(eval("GetProcessState C12", &rc), "");
    EXPECT_EQ(rc, TCL_OK);
    // The reply is the number of processes from the start position on, that position, the number
    // reported, and the states as runs. A run longer than one is a pair of state and length, a
    // single one is the bare state: 2 2 1 3 3 3 becomes {2 2} 1 {3 3}.
    EXPECT_EQ(eval("GetProcessStates " + id(arch, 'C')), "6 0 6 {{2 2} 1 {3 3}}");
    EXPECT_EQ(eval("GetProcessStates " + id(arch, 'C') + " 2"), "6 0 2 {{2 2}}");
    // From a process: its place, and the states after it.
    EXPECT_EQ(eval("GetProcessStates " + id(p[1], 'P')), "4 2 4 {1 {3 3}}");
    EXPECT_EQ(eval("GetProcessStates C1 2 3", &rc), "Wrong # of args. Usage: GetProcessStates <context ID> ?<maxNumber>?");
    EXPECT_EQ(eval("GetProcessStates 0", &rc), "Could not find context 0.");
    EXPECT_EQ(rc, TCL_ERROR);
}

TEST_F(ProcessQueryTest, RegionPagesAndNames)
{
    process_rec *a = proc("a");
    proc("<anon>");
    process_rec *b = proc("b");
    std::string c = id(arch, 'C');
    std::string pa = id(a, 'P'), pb = id(b, 'P');
    // A count of 0 asks for all processes from the start on. The entry <anon> is skipped before
    // numbering, so b is number 1 and number 2 does not exist.
    EXPECT_EQ(eval("GetProcessesInContext " + c + " 0 0"), "2 0 2 {a " + pa + " 3} {b " + pb + " 3}");
    EXPECT_EQ(eval("GetProcessesInContext " + c + " 1 1"), "1 1 1 {b " + pb + " 3}");
    int rc;
    EXPECT_EQ(eval("GetProcessesInContext " + c + " 2 1", &rc),
              "Could not find process number 2 in context " + c + ".");
    EXPECT_EQ(eval("GetProcessesInContext " + c + " 0", &rc),
              "Wrong # of args. Usage: GetProcessesInContext <context ID> <start> <count>");
    EXPECT_EQ(eval("GetProcessName " + pa), "a");
    EXPECT_EQ(eval("GetProcessName x", &rc), "Bad process ID");
    // The parents are listed from the nearest region out to the root. A context id is accepted
    // too, and its chain begins with that context itself.
    EXPECT_EQ(eval("GetProcessParent " + pa), c + " " + id(root_region, 'C'));
    EXPECT_EQ(eval("GetProcessParent " + c), c + " " + id(root_region, 'C'));
    EXPECT_EQ(eval("GetAnyProcess"), pa);   // nothing active: the first below the context
}

TEST_F(ProcessQueryTest, ActiveList)
{
    process_rec *a = proc("a");
    process_rec *hidden = proc("<x>");
    process_rec *b = proc("b");
    process_rec *c = proc("c");
    // The hidden process sits between the others in the real queue, so the count of 3 shows that
    // it is passed over and that the walk goes on behind it.
    queue({a, hidden, b, c});
    std::string chain = "{" + id(arch, 'C') + " " + id(root_region, 'C') + "}";
    std::string ea = "{a " + id(a, 'P') + " " + chain + " 2}";
    std::string eb = "{b " + id(b, 'P') + " " + chain + " 2}";
    std::string ec = "{c " + id(c, 'P') + " " + chain + " 2}";
    EXPECT_EQ(eval("GetActiveProcessCount"), "3");
    EXPECT_EQ(eval("GetActiveProcesses"), "3 0 3 " + ea + " " + eb + " " + ec);
    // The argument x does not have the form of a process id, so the list starts at its head. P1
    // further down has the form but names no process, and that is an error.
    EXPECT_EQ(eval("GetActiveProcesses x 2"), "3 0 2 " + ea + " " + eb);
    EXPECT_EQ(eval("GetActiveProcesses " + id(b, 'P')), "2 2 2 " + ec);
    EXPECT_EQ(eval("GetActiveProcesses " + id(c, 'P')), "1 3 1");   // the last: empty page
    // A single process comes back as a flat list, so the outer braces of the expected entry are
    // stripped.
    EXPECT_EQ(eval("GetActiveProcessByIdx 1"), eb.substr(1, eb.size() - 2));
    EXPECT_EQ(eval("GetActiveProcessByIdx 3"), "");
    EXPECT_EQ(eval("tvr_GetActiveProcess"), id(a, 'P'));
    EXPECT_EQ(eval("GetAnyProcess"), id(a, 'P'));

    // A process in the middle becomes the head; the reply is the context
    // of that process.
    EXPECT_EQ(eval("tvr_SetActiveProcess " + id(b, 'P')), id(arch, 'C'));
    EXPECT_EQ(current_process, b);
    EXPECT_EQ(current_process_word(), b);
    // Only b has moved; a and c keep their order behind it.
    EXPECT_EQ(eval("GetActiveProcesses"), "3 0 3 " + eb + " " + ea + " " + ec);
    int rc;
    EXPECT_EQ(eval("tvr_SetActiveProcess", &rc), "No process specified!");
    EXPECT_EQ(rc, TCL_ERROR);
    EXPECT_EQ(eval("GetActiveProcesses P1", &rc),
              "Could not find process 0 on the active process list.");
    queue({});
    EXPECT_EQ(eval("tvr_GetActiveProcess"), "0");
    EXPECT_EQ(eval("GetActiveProcessCount"), "0");
}

// The default walks the hierarchy's list of named processes.
TEST_F(ProcessQueryTest, RegionListOfTheHierarchy)
{
    process_query_hooks_reset();
    // SetUp stored the pointer value 1 here, which is not a real list. It has to be cleared before
    // region_link_process builds one.
    arch->processes = nullptr;
    // Made without proc(), so region_list stays empty and the reply can only come from the
    // hierarchy's own list.
    process_rec *a = new_process("a", [](void *) {}, nullptr, 0);
    process_rec *b = new_process("b", [](void *) {}, nullptr, 0);
    a->region = b->region = arch;
    region_link_process(b, arch);
    region_link_process(a, arch);
    std::string reply = eval("GetProcessesInContext " + id(arch, 'C') + " 0 0");
    EXPECT_EQ(reply.substr(0, 6), "2 0 2 ");
    // Each entry is searched for on its own, so the test does not depend on the order in which the
    // region keeps its processes.
    EXPECT_NE(reply.find("{a " + id(a, 'P') + " 3}"), std::string::npos) << reply;
    EXPECT_NE(reply.find("{b " + id(b, 'P') + " 3}"), std::string::npos) << reply;
    // A region without processes of its own gives zeros and no error; those of its child region
    // are not counted.
    EXPECT_EQ(eval("GetProcessesInContext " + id(root_region, 'C') + " 0 0"), "0 0 0");
    region_unlink_process(a);
    region_unlink_process(b);
}

// An id of a process that went away, or of anything after a restart,
// names nothing: the queries answer as for a bad id.
TEST_F(ProcessQueryTest, StaleIdsNameNothing)
{
    process_rec *a = proc("a");
    std::string pa = id(a, 'P');
    std::string c = id(arch, 'C');
    EXPECT_EQ(eval("GetProcessName " + pa), "a");
    // The fake must stop handing out the process before it is marked dead; the saved id string
    // still carries its address.
    region_list.clear();
    process_mark_dead(a);
    int rc;
    EXPECT_EQ(eval("GetProcessName " + pa, &rc), "Bad process ID");
    EXPECT_EQ(rc, TCL_ERROR);
    // The state query answers a dead id with an empty reply, where the name query raises an error.
    EXPECT_EQ(eval("GetProcessState " + pa), "");
    // Only the process is gone at this point, so the id of its region still works. After the
    // restart below that id is refused too.
    EXPECT_EQ(eval("GetProcessParent " + c), c + " " + id(root_region, 'C'));
    kernel_reset_for_restart(0);
    init_scheduler();
    EXPECT_EQ(eval("GetProcessParent " + c, &rc), "Bad process ID");
    EXPECT_EQ(eval("GetProcessesInContext " + c + " 0 0", &rc), "Could not find context " + c + ".");
}

}  // namespace
