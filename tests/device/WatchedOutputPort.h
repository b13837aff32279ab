#pragma once

#include "device/MidiPortSystem.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// What a WatchedOutputPort saw. It outlives the port and keeps the wrapped port,
// so a send that is still inside when the port is closed finishes safely.
struct OutputPortWatch
{
    std::mutex lock;
    std::condition_variable changed;
    int inside = 0;                 // senders inside sendMessageNow right now
    int overlaps = 0;               // sends that began while another was inside
    int longSendsEntered = 0;
    int closesDuringSend = 0;       // the port was closed while a send was inside
    bool closed = false;

    // A send of at least this many bytes stays inside for up to holdMs, waiting
    // for another sender or a close, so that an overlap the caller allows shows.
    int longSendBytes = 1000;
    int holdMs = 50;

    std::unique_ptr<MidiOutputPort> port;

    template <typename Condition>
    bool waitFor (Condition condition, int timeoutMs = 10000)
    {
        std::unique_lock<std::mutex> l (lock);
        return changed.wait_for (l, std::chrono::milliseconds (timeoutMs), condition);
    }
};

// An output port that, like the toolkit's ALSA output, must not be entered by two
// senders at once nor closed under a sender; it records both and passes every
// message on to the watched port.
class WatchedOutputPort final : public MidiOutputPort
{
public:
    explicit WatchedOutputPort (std::shared_ptr<OutputPortWatch> w) : watch (std::move (w)) {}

    ~WatchedOutputPort() override
    {
        const std::lock_guard<std::mutex> l (watch->lock);
        watch->closed = true;
        watch->closesDuringSend += watch->inside > 0 ? 1 : 0;
        watch->changed.notify_all();
    }

    void sendMessageNow (const juce::MidiMessage& message) override
    {
        // A local reference: when the caller lets the port close meanwhile, `this` goes.
        const auto w = watch;

        {
            std::unique_lock<std::mutex> l (w->lock);
            w->overlaps += w->inside++ > 0 ? 1 : 0;

            if (message.getRawDataSize() >= w->longSendBytes)
            {
                ++w->longSendsEntered;
                w->changed.notify_all();
                w->changed.wait_for (l, std::chrono::milliseconds (w->holdMs),
                                     [&w] { return w->inside > 1 || w->closed; });
            }

            w->changed.notify_all();
        }

        w->port->sendMessageNow (message);

        const std::lock_guard<std::mutex> l (w->lock);
        --w->inside;
        w->changed.notify_all();
    }

private:
    const std::shared_ptr<OutputPortWatch> watch;
};
