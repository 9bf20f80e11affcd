/*
 * Counts opens by letting the kernel queue inotify events during the work and reading them
 * afterwards.
 */
#include "support/FileOpens.h"

#include <sys/inotify.h>
#include <unistd.h>

int OpensOf(const std::string& file, const std::function<void()>& work) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // With the closes watched too, two opens are never told of as one.
    inotify_add_watch(watch, file.c_str(), IN_OPEN | IN_CLOSE);
    work();
    int opens = 0;
    alignas(inotify_event) char events[4096];
    // The watch does not block, so reading an empty queue returns -1 and ends the loop.
    for (ssize_t length = 0; (length = read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            opens += (event->mask & IN_OPEN) != 0 ? 1 : 0;
            // Events vary in size: a name of `len` bytes may follow each.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    return opens;
}
