#pragma once

#include <vector>

struct _XDisplay;

// The test's own connection to the X server: it sees what the editor's windows show
// to the desktop. Window ids are the X ids (what a peer's getNativeHandle() holds).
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

private:
    _XDisplay* display = nullptr;
};
