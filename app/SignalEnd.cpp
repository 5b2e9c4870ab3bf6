#include "SignalEnd.h"
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace vorlentia {

namespace {

constexpr std::array Ending = {SIGTERM, SIGINT, SIGHUP};

// The one thing the signal handler may touch: where it writes. A handler cannot be
// given an object, and this is set before the handlers are installed.
volatile sig_atomic_t WriteEnd = -1;

extern "C" void WriteSignal(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    (void)!::write(WriteEnd, &byte, 1);
    errno = saved;
}

bool Ignored(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// The signals that the editor took end it by their default action from now on.
void EndByDefault() {
    for (const int signal : Ending)
        if (!Ignored(signal))
            std::signal(signal, SIG_DFL);
}

} // namespace

SignalEnd::SignalEnd(std::function<void()> end) : end_(std::move(end)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0)
        throw std::runtime_error("Cannot make the socket for ending on signals");
    WriteEnd = sockets_[0];
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Read(); });
    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Ending)
        if (!Ignored(signal))
            ::sigaction(signal, &action, nullptr);
}

SignalEnd::~SignalEnd() {
    EndByDefault();
    WriteEnd = -1;
    notifier_.reset();
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void SignalEnd::Read() {
    unsigned char byte = 0;
    if (::read(sockets_[1], &byte, 1) != 1 || received_)
        return;
    received_ = byte;
    EndByDefault();
    end_();
}

void SignalEnd::Reraise(int signal) {
    std::signal(signal, SIG_DFL);
    ::raise(signal);
    std::_Exit(128 + signal);
}

} // namespace vorlentia
