// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen on an X display that has no window manager (a kiosk or thin-client session).
// SDL asks the window manager to make the window fill the display and from then on draws at
// the display's size; with nobody to answer, the X window keeps its first size and shows only
// a corner of the picture. There the game places its window over the whole display itself.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/sdl/sdl_video.h"

namespace {

bool XFailed = false;
int NoteXError(Display*, XErrorEvent*) {
    XFailed = true;
    return 0;
}

// The window named by `property` on `window`, or None; a window that has gone away gives None
// instead of ending the program through Xlib's default error handler.
::Window NamedWindow(Display* display, ::Window window, Atom property) {
    XSync(display, False);
    XFailed = false;
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(NoteXError);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    ::Window named = None;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &left,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
        named = static_cast<::Window>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    XSync(display, False);
    XSetErrorHandler(previous);
    return XFailed ? None : named;
}

// A window manager that follows the desktop's common rules names a check window of its own on
// the root window, and that window names itself; only such a manager makes windows full screen.
bool WindowManagerRuns(Display* display, ::Window root) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    const ::Window manager = NamedWindow(display, root, check);
    return manager != None && NamedWindow(display, manager, check) == manager;
}

}  // namespace

void CoverDisplayWithoutWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const ::Window xwindow = info.info.x11.window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xwindow, &attributes)) return;
    if (WindowManagerRuns(display, attributes.root)) return;   // the manager does it, as it should
    SDL_Rect bounds;
    const int index = SDL_GetWindowDisplayIndex(window);
    if (index < 0 || SDL_GetDisplayBounds(index, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return;
    XMoveResizeWindow(display, xwindow, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                      static_cast<unsigned>(bounds.h));
    XRaiseWindow(display, xwindow);
    XSync(display, False);
}
