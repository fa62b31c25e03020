#pragma once

// Qt is built without ThreadSanitizer, so the sanitizer sees what Qt hands from one thread to another but not the
// locks that order it: where a thread ends and is waited for, or runs work from a pool. These tell it, and do nothing
// in any other build. Oryn's own threads meet through `Mailbox`, whose lock the sanitizer sees.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ORYN_THREAD_SANITIZER 1
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
#endif
#endif

/// All that this thread did so far happens before what another does after `synchronisedOn(address)`.
inline void releasedOn([[maybe_unused]] const void *address)
{
#ifdef ORYN_THREAD_SANITIZER
    __tsan_release(const_cast<void *>(address));
#endif
}

inline void synchronisedOn([[maybe_unused]] const void *address)
{
#ifdef ORYN_THREAD_SANITIZER
    __tsan_acquire(const_cast<void *>(address));
#endif
}
