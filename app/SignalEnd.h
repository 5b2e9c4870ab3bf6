#pragma once
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace vorlentia {

// SIGTERM (a desktop logout), SIGINT and SIGHUP (a terminal) end the editor through
// `end`, run in the event loop like any handler: the signal handler only writes the
// signal's number into a socket that a notifier watches. A second signal, of any of
// the three, ends the editor at once; a signal ignored at start (nohup) stays ignored.
class SignalEnd {
  public:
    explicit SignalEnd(std::function<void()> end);
    SignalEnd(const SignalEnd&) = delete;
    SignalEnd& operator=(const SignalEnd&) = delete;
    ~SignalEnd();

    // The signal that ended the editor; 0 for none.
    int Received() const { return received_; }

    // Once all is cleaned up: the process ends by the signal, as it would have without
    // the handler, so that a shell or a session sees why it ended.
    [[noreturn]] static void Reraise(int signal);

  private:
    void Read();

    int sockets_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> end_;
    int received_ = 0;
};

} // namespace vorlentia
