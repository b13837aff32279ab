/*
 * Lets a test act as the desktop over Xlib. Its main connection publishes root window properties a
 * desktop would set, reads window properties and counts mapped top-level windows.
 * answerFrameRequests starts a thread on a second connection that answers each frame extents
 * request by setting _NET_FRAME_EXTENTS on the asking window. The destructor stops that thread
 * through an atomic flag and joins it before closing the main connection.
 */
#include "tests/x11/DesktopStandIn.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

namespace
{
    Atom atom (Display* display, const char* name)
    {
        // Passing False creates the atom when the server does not know it yet.
        return XInternAtom (display, name, False);
    }

    void setProperty (Display* display, Window window, const char* name, Atom type, const std::vector<long>& items)
    {
        // Xlib expects format 32 data as an array of long, which matches the vector's element
        // type.
        XChangeProperty (display, window, atom (display, name), type, 32, PropModeReplace,
                         reinterpret_cast<const unsigned char*> (items.data()), (int) items.size());
        // The sync makes the property exist on the server before the call returns, so a window
        // made afterwards can read it.
        XSync (display, False);
    }
}

DesktopStandIn::DesktopStandIn()
    : display (XOpenDisplay (nullptr))
{
}

DesktopStandIn::~DesktopStandIn()
{
    // The thread sees the flag within one poll timeout, about 20 ms.
    stopAnswering = true;

    if (answerer.joinable())
        answerer.join();

    if (display != nullptr)
        XCloseDisplay (display);
}

int DesktopStandIn::countMappedTopLevelWindows()
{
    Window root, parent, *children = nullptr;
    unsigned int count = 0;

    // Only direct children of the root are seen; a failed query counts as none.
    if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count) == 0)
        return 0;

    int mapped = 0;

    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes;

        // Viewable and unviewable windows both count; only IsUnmapped is excluded.
        if (XGetWindowAttributes (display, children[i], &attributes) != 0 && attributes.map_state != IsUnmapped)
            ++mapped;
    }

    XFree (children);
    return mapped;
}

std::vector<long> DesktopStandIn::cardinals (unsigned long window, const char* property)
{
    Atom type;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;

    // Reads the whole property, up to 1 << 20 items, without deleting it.
    if (XGetWindowProperty (display, window, atom (display, property), 0, 1L << 20, False, AnyPropertyType,
                            &type, &format, &count, &left, &data) != Success || data == nullptr)
        return {};

    std::vector<long> items;

    // A property in any other format yields an empty vector.
    if (format == 32)
        items.assign (reinterpret_cast<const long*> (data), reinterpret_cast<const long*> (data) + count);

    XFree (data);
    return items;
}

void DesktopStandIn::setWorkArea (int x, int y, int width, int height)
{
    setProperty (display, DefaultRootWindow (display), "_NET_WORKAREA", XA_CARDINAL, { x, y, width, height });
}

void DesktopStandIn::answerFrameRequests (int left, int right, int top, int bottom)
{
    // A connection of the answering thread's own, listening before the promise is
    // made, so that no request can come in between.
    auto* own = XOpenDisplay (nullptr);
    // Frame requests arrive as client messages sent to the root window; selecting substructure
    // events on it lets this connection receive them.
    XSelectInput (own, DefaultRootWindow (own), SubstructureNotifyMask);
    XSync (own, False);

    // Replaces the whole supported list with this single feature.
    setProperty (display, DefaultRootWindow (display), "_NET_SUPPORTED", XA_ATOM,
                 { (long) atom (display, "_NET_REQUEST_FRAME_EXTENTS") });

    answerer = std::thread ([this, own, extents = std::vector<long> { left, right, top, bottom }]
    {
        const auto request = atom (own, "_NET_REQUEST_FRAME_EXTENTS");

        while (! stopAnswering)
        {
            // Polling with a timeout instead of blocking in XNextEvent keeps stopAnswering checked
            // regularly.
            if (XPending (own) == 0)
            {
                pollfd fd { ConnectionNumber (own), POLLIN, 0 };
                poll (&fd, 1, 20);
                continue;
            }

            XEvent event;
            XNextEvent (own, &event);

            // Other events are ignored; the reply lists the borders as left, right, top, bottom.
            if (event.type == ClientMessage && event.xclient.message_type == request)
                setProperty (own, event.xclient.window, "_NET_FRAME_EXTENTS", XA_CARDINAL, extents);
        }

        // The thread closes its own connection; the main one is closed by the destructor.
        XCloseDisplay (own);
    });
}
