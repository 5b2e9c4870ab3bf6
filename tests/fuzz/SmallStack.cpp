/*
 * Runs a callable on a new thread with a fixed stack size and returns once it has finished.
 */
#include "SmallStack.h"
#include "Check.h"
#include <pthread.h>

namespace vorlentia {

namespace {

void* Run(void* work) {
    (*static_cast<const std::function<void()>*>(work))();
    return nullptr;
}

} // namespace

void RunOnSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    Check(pthread_attr_init(&attributes) == 0 &&
              pthread_attr_setstacksize(&attributes, SmallStackSize) == 0,
          "a thread with a small stack can be set up");
    pthread_t thread;
    // The thread gets a pointer to the caller's work, not a copy; Run casts it back to const.
    Check(pthread_create(&thread, &attributes, Run, const_cast<std::function<void()>*>(&work)) == 0,
          "a thread with a small stack starts");
    pthread_attr_destroy(&attributes);
    // Keeps work alive until the thread is done with it.
    pthread_join(thread, nullptr);
}

} // namespace vorlentia
