#include "tests/x11/DesktopStandIn.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{
    Atom atom (Display* display, const char* name)
    {
        return XInternAtom (display, name, False);
    }
}

DesktopStandIn::DesktopStandIn()
    : display (XOpenDisplay (nullptr))
{
}

DesktopStandIn::~DesktopStandIn()
{
    if (display != nullptr)
        XCloseDisplay (display);
}

int DesktopStandIn::countMappedTopLevelWindows()
{
    Window root, parent, *children = nullptr;
    unsigned int count = 0;

    if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count) == 0)
        return 0;

    int mapped = 0;

    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes;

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

    if (XGetWindowProperty (display, window, atom (display, property), 0, 1L << 20, False, AnyPropertyType,
                            &type, &format, &count, &left, &data) != Success || data == nullptr)
        return {};

    std::vector<long> items;

    if (format == 32)
        items.assign (reinterpret_cast<const long*> (data), reinterpret_cast<const long*> (data) + count);

    XFree (data);
    return items;
}
