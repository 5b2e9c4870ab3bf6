#include "EndingSignals.h"
#include "LiveTemporaries.h"
#include <csignal>

namespace vorlentia {

namespace {

// The faults (SIGSEGV, SIGABRT and the like) are left to debuggers and sanitizers.
constexpr int EndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,
                                 SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ};

// The signal is held back while its handler runs, so the one raised again arrives with
// its default action as the handler returns.
void RemoveTemporariesAndEnd(int signalNumber) {
    RemoveLiveTemporaries();
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(signalNumber, &byDefault, nullptr);
    ::raise(signalNumber);
}

} // namespace

void RemoveTemporariesOnEndingSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    // One handler at a time: a second signal waits until the first has ended the program.
    ::sigemptyset(&action.sa_mask);
    for (const int signalNumber : EndingSignals)
        ::sigaddset(&action.sa_mask, signalNumber);
    for (const int signalNumber : EndingSignals) {
        struct sigaction previous {};
        if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            ::sigaction(signalNumber, &action, nullptr);
    }
}

} // namespace vorlentia
