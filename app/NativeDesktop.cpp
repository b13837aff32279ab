// The toolkit's own X11 layer, so that these calls go through its display connection and lock.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "app/NativeDesktop.h"

#if JUCE_LINUX
namespace
{
    using namespace juce;

    // Longest wait for a frame that the window manager has promised to estimate.
    constexpr uint32 frameAnswerLimitMs = 1000;

    ::Display* xDisplay()
    {
        return XWindowSystem::getInstance()->getDisplay();
    }

    ::Window rootWindow (::Display* display)
    {
        // The root window of the default screen, where the window manager keeps the desktop
        // properties read here and receives the client messages sent here.
        return X11Symbols::getInstance()->xRootWindow (display, X11Symbols::getInstance()->xDefaultScreen (display));
    }

    // The first `count` 32-bit items of a property, or nothing when it is missing or shorter.
    std::vector<long> cardinals (::Display* display, ::Window window, const char* name, Atom type, long count)
    {
        // When the atom was never interned, no window can carry the property, so there is nothing
        // to read.
        const auto property = XWindowSystemUtilities::Atoms::getIfExists (display, name);

        if (property == None)
            return {};

        XWindowSystemUtilities::GetXProperty prop (display, window, property, 0, count, false, type);

        // Format-32 items reach Xlib clients as longs, so any other format, or fewer than `count`
        // items, cannot be copied as `count` longs.
        if (! prop.success || prop.actualFormat != 32 || prop.numItems < (unsigned long) count)
            return {};

        std::vector<long> items ((size_t) count);
        // Xlib stores 32-bit property items as long, so the bytes copy straight into the vector.
        std::memcpy (items.data(), prop.data, items.size() * sizeof (long));
        return items;
    }

    // True only when the root window's _NET_SUPPORTED list names _NET_REQUEST_FRAME_EXTENTS;
    // frameSize waits for an answer only then.
    bool promisesFrameEstimates (::Display* display)
    {
        const auto request = XWindowSystemUtilities::Atoms::getIfExists (display, "_NET_REQUEST_FRAME_EXTENTS");
        const auto supportedAtom = XWindowSystemUtilities::Atoms::getIfExists (display, "_NET_SUPPORTED");

        if (request == None || supportedAtom == None)
            return false;

        const XWindowSystemUtilities::ScopedXLock xLock;
        // Reads at most 4096 atoms, so a supported atom listed past that point is not found.
        XWindowSystemUtilities::GetXProperty prop (display, rootWindow (display), supportedAtom, 0, 4096, false, XA_ATOM);

        if (! prop.success || prop.actualFormat != 32)
            return false;

        const auto* supported = reinterpret_cast<const Atom*> (prop.data);
        return std::find (supported, supported + prop.numItems, request) != supported + prop.numItems;
    }
}
#endif

juce::Rectangle<int> NativeDesktop::usableArea (const juce::Displays::Display& display)
{
   #if JUCE_LINUX
    if (auto* x = xDisplay())
    {
        const XWindowSystemUtilities::ScopedXLock xLock;

        // The first four cardinals of _NET_WORKAREA are x, y, width and height of the first
        // desktop's work area, in physical pixels.
        if (const auto area = cardinals (x, rootWindow (x), "_NET_WORKAREA", XA_CARDINAL, 4); ! area.empty())
        {
            // Converted to logical coordinates so that it can be intersected with userArea, which
            // is logical.
            const auto workArea = juce::Desktop::getInstance().getDisplays().physicalToLogical (
                                      juce::Rectangle<int> ((int) area[0], (int) area[1], (int) area[2], (int) area[3]));
            const auto usable = display.userArea.getIntersection (workArea);

            // An empty intersection, for example a work area lying on another display, falls back
            // to the whole userArea.
            if (! usable.isEmpty())
                return usable;
        }
    }
   #endif

    return display.userArea;
}

void NativeDesktop::requestFrameSize (juce::ComponentPeer& peer)
{
   #if JUCE_LINUX
    auto* x = xDisplay();

    if (x == nullptr)
        return;

    const XWindowSystemUtilities::ScopedXLock xLock;

    // The client message carries no data; sending it to the root window with both substructure
    // masks is how a window manager receives requests about a client window.
    XEvent ev {};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = (::Window) peer.getNativeHandle();
    ev.xclient.message_type = XWindowSystemUtilities::Atoms::getCreating (x, "_NET_REQUEST_FRAME_EXTENTS");
    ev.xclient.format = 32;

    X11Symbols::getInstance()->xSendEvent (x, rootWindow (x), False,
                                           SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    // Flushed so that the request leaves now, and the window manager can answer while the content
    // is being built.
    X11Symbols::getInstance()->xFlush (x);
   #else
    juce::ignoreUnused (peer);
   #endif
}

juce::BorderSize<int> NativeDesktop::frameSize (juce::ComponentPeer& peer)
{
   #if JUCE_LINUX
    auto* x = xDisplay();

    if (x == nullptr)
        return {};

    const auto window = (::Window) peer.getNativeHandle();
    // Up to one second when the window manager promises an estimate; otherwise the deadline is
    // now, so the loop looks exactly once.
    const auto deadline = juce::Time::getMillisecondCounter() + (promisesFrameEstimates (x) ? frameAnswerLimitMs : 0);

    for (;;)
    {
        // The border arrives in physical pixels; dividing by the scale factor gives logical ones,
        // so a 60-pixel title bar at scale 2 becomes 30.
        if (const auto frame = XWindowSystem::getInstance()->getBorderSize (window))
            return frame->multipliedBy (1.0 / peer.getPlatformScaleFactor());

        if (juce::Time::getMillisecondCounter() >= deadline)
            return {};

        // Polls every 10 ms and blocks the calling thread meanwhile, so the loop makes at most
        // about a hundred tries.
        juce::Thread::sleep (10);
    }
   #else
    return peer.getFrameSize();
   #endif
}
