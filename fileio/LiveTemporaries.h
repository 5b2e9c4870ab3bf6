#pragma once
#include <csignal>
#include <string_view>

namespace vorlentia {

// A temporary file's entry in the process's list of the files that a signal handler
// removes before the process ends: taken before the file is made, so that making it
// cannot fail for want of one, entered once it is made, withdrawn once it is renamed or
// removed. At most 16 are taken at once.
class LiveTemporary {
  public:
    // Throws "Too many open files" when 16 are taken already.
    LiveTemporary();
    LiveTemporary(LiveTemporary&& other) noexcept;
    LiveTemporary& operator=(LiveTemporary&&) = delete;
    ~LiveTemporary() { Withdraw(); }

    // The file `name` in the folder open as `folder`, which stays open while the entry
    // lives.
    void Enter(int folder, std::string_view name);
    // Gives the entry up, as its end does; once a handler has begun removing the file,
    // the entry stays the handler's.
    void Withdraw();

  private:
    int slot_;
};

// Removes every file whose entry lives. It makes only async-signal-safe calls, so that
// a signal handler can call it; its entries then stay taken for the process's end.
void RemoveLiveTemporaries() noexcept;

// Holds back every signal in this thread while it lives, so that a handler sees a
// temporary file and its entry come and go together.
class HeldSignals {
  public:
    HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals();

  private:
    sigset_t previous_;
};

} // namespace vorlentia
