#include "platform/signal_handlers.h"

#include <csignal>
#include <cstring>

static plat_signal_fn handlers[65];

static void dispatch(int signal, siginfo_t *, void *)
{
    if (signal > 0 && signal < 65 && handlers[signal])
        handlers[signal](signal);
}

int plat_signal_install(int signal, plat_signal_fn fn)
{
    if (signal <= 0 || signal >= 65)
        return -1;
    handlers[signal] = fn;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = dispatch;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    return sigaction(signal, &action, nullptr);
}

void plat_signal_default(int signal)
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigaction(signal, &action, nullptr);
}

void plat_signal_ignore_pipe()
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &action, nullptr);
}

void plat_signal_raise(int signal)
{
    raise(signal);
}
