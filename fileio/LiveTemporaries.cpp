#include "LiveTemporaries.h"
#include "IoError.h"
#include <atomic>
#include <cerrno>
#include <climits>
#include <pthread.h>
#include <unistd.h>
#include <utility>

namespace vorlentia {

namespace {

// The list lives in fixed memory, since a signal handler may neither allocate nor take
// a lock; this is the one state of the process that is not an object's. A slot's state
// says who may touch the rest of it: its owner while it is Taken, a handler once it has
// turned Live into Removing, which its owner can then no longer withdraw.
enum State : int { Free, Taken, Live, Removing };

struct Slot {
    std::atomic<int> state{Free};
    int folder = -1;
    char name[NAME_MAX + 1] = {}; // as long as any name in a folder can be
};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int SlotCount = 16;
Slot slots[SlotCount];

} // namespace

LiveTemporary::LiveTemporary() : slot_(-1) {
    for (int i = 0; i < SlotCount; ++i) {
        int expected = Free;
        if (slots[i].state.compare_exchange_strong(expected, Taken, std::memory_order_acquire)) {
            slot_ = i;
            return;
        }
    }
    ThrowIoError(EMFILE);
}

LiveTemporary::LiveTemporary(LiveTemporary&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

void LiveTemporary::Enter(int folder, std::string_view name) {
    Slot& slot = slots[slot_];
    slot.folder = folder;
    slot.name[name.copy(slot.name, NAME_MAX)] = '\0';
    slot.state.store(Live, std::memory_order_release);
}

void LiveTemporary::Withdraw() {
    if (slot_ < 0)
        return;
    std::atomic<int>& state = slots[std::exchange(slot_, -1)].state;
    // A handler that has begun removing the file keeps its slot.
    int expected = Live;
    if (!state.compare_exchange_strong(expected, Free, std::memory_order_release) &&
        expected == Taken)
        state.store(Free, std::memory_order_release);
}

void RemoveLiveTemporaries() noexcept {
    for (Slot& slot : slots) {
        int expected = Live;
        if (slot.state.compare_exchange_strong(expected, Removing, std::memory_order_acquire))
            ::unlinkat(slot.folder, slot.name, 0);
    }
}

HeldSignals::HeldSignals() {
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous_);
}

HeldSignals::~HeldSignals() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

} // namespace vorlentia
