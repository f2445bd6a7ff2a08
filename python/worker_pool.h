#pragma once
// Threads kept from call to call: starting a thread, and the panels it starts for its first
// rows, cost about as much as a thousand rows, so the threads of one call wait for the next
// rather than end. The threads sleep between calls and take no time from the machine.

#include <functional>

namespace ovra::python {

// Runs `work(0)` on the calling thread and `work(1)` to `work(count - 1)` on kept threads, all
// at once, and returns when every one has returned; `work` must not throw. When the system
// starts no more threads, fewer parts run, so the parts must share the work among themselves
// as they come. When another call is using the kept threads, this call's threads are started
// for it and end with it.
void runTogether(unsigned count, const std::function<void(unsigned)>& work);

}  // namespace ovra::python
