// The shell's end for fatal errors of the log library: its message, the
// scripts' close-down, the exit code; and the result text of the last
// library error.
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/gui_wlf.h"
#include "tkgui/wlf/wlf_internal.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs fn in a child with its standard output and error in one pipe:
// (exit status, text).
template <class F> std::pair<int, std::string> in_child(F fn)
{
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        fn();
        _exit(99);
    }
    close(fds[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        text.append(buf, (size_t)n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(GuiWlf, FatalLibraryErrorsEndTheShellThroughItsScripts)
{
    const char *const noting = "proc really_quit {args} {puts stderr \"really_quit $args\"; flush stderr}";
    // A close-down that ends the process itself, as the console's does.
    const char *const exiting = "proc really_quit {args} {puts stderr \"really_quit $args\"; flush stderr; exit 0}";
    struct {
        int number;
        const char *message;
        const char *really_quit;
        const char *want;
    } rows[] = {
        {2, "wlfUtil(12) Internal assertion: pack!=NULL", noting,
         "\nFatal WLF Error (2): wlfUtil(12) Internal assertion: pack!=NULL\n"},
        {1, "WlfPackId does not point to a valid WLF Pack.", noting,
         "\nFatal WLF Error (1): WlfPackId does not point to a valid WLF Pack.\n"},
        {1, "Could not destory symbol table", exiting, "\nFatal WLF Error (1): Could not destory symbol table\n"},
    };
    for (auto &row : rows) {
        auto [status, text] = in_child([&] {
            Tcl_Interp *interp = Tcl_CreateInterp();
            gui_main_interp = interp;
            Tcl_Eval(interp, row.really_quit);
            wlf_hooks_reset();
            gui_wlf_install();
            // A fatal library error reached the usual way.
            wlfiError(row.number, "%s", row.message);
        });
        EXPECT_EQ(status, row.number) << row.message;
        EXPECT_EQ(text, std::string(row.want) + "really_quit -f -code 2\n");
    }
    // Without a main interpreter the message and the exit remain.
    auto [status, text] = in_child([] {
        gui_main_interp = nullptr;
        gui_wlf_fatal(2, nullptr);
    });
    EXPECT_EQ(status, 2);
    EXPECT_EQ(text, "\nFatal WLF Error (2): (null)\n");
    // Errors above 2 are not fatal.
    wlf_hooks_reset();
    gui_wlf_install();
    EXPECT_EQ(wlfiError(15, "not fatal"), 15);
}

TEST(GuiWlf, LastErrorTextJoinsTheResult)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    Tcl_SetResult(interp, (char *)"open: ", TCL_STATIC);
    wlfiError(4, "wlfiFileOpen: Bad magic number in  x.wlf");
    gui_append_wlf_error(interp);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "open: WLF Error (4): wlfiFileOpen: Bad magic number in  x.wlf");
    EXPECT_EQ(wlfErrorNum(), 0);
    Tcl_DeleteInterp(interp);
}

}  // namespace
