#pragma once

#include <functional>

// Work on the message thread that must not start inside other such work: a scan,
// an attach, a command of a GLOBAL page. The toolkit's message boxes keep the
// message loop running while they are open, so what it delivers meanwhile (a
// chooser's queued notification, a port change) would otherwise run inside the
// work that opened the box. Message thread only.
namespace SerialWork
{
    // Marks work as running for as long as it lives. When the outermost one ends,
    // the work that was held back meanwhile runs, in the order it came.
    class Scope
    {
    public:
        Scope();
        ~Scope();

        Scope (const Scope&) = delete;
        Scope& operator= (const Scope&) = delete;
    };

    // Runs `work` at once inside a Scope, or, while other work runs or waits, after it.
    void runOrHoldBack (std::function<void()> work);
}
