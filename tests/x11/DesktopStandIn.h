#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

struct _XDisplay;

// The test's own connection to the X server: it sees what the editor's windows show
// to the desktop, and stands in for the desktop's panels and window manager.
// Window ids are the X ids (what a peer's getNativeHandle() holds).
class DesktopStandIn
{
public:
    DesktopStandIn();
    ~DesktopStandIn();

    bool isConnected() const noexcept   { return display != nullptr; }

    // Top-level windows that are mapped now.
    int countMappedTopLevelWindows();

    // The 32-bit items of a window property; empty when it is not set.
    std::vector<long> cardinals (unsigned long window, const char* property);

    // Publishes the work area that panels leave, as a desktop does.
    void setWorkArea (int x, int y, int width, int height);

    // From now on, estimates every requested frame as these borders, on a thread of
    // its own, and says so in the root window's list of supported features.
    void answerFrameRequests (int left, int right, int top, int bottom);

private:
    _XDisplay* display = nullptr;
    std::thread answerer;
    std::atomic<bool> stopAnswering { false };
};
