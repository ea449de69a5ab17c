/* Asks every top-level window of a process to close, the way a window manager's
 * close button does (WM_DELETE_WINDOW), so end-to-end tests can exercise the
 * close handshake under a bare X server. Usage: close-window PID [--dialogs]
 * With --dialogs, only the windows that stand for another (WM_TRANSIENT_FOR:
 * message boxes) are asked; it fails when there is none. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int sent = 0;
static int dialogsOnly = 0;

/* A window can go while the tree is walked (a message box answering the
 * request just sent): Xlib's default handler would end the program there,
 * before it could say that it sent anything. */
static int ignoreError(Display* dpy, XErrorEvent* error) {
  (void)dpy;
  (void)error;
  return 0;
}

static int isDialog(Display* dpy, Window w) {
  Window owner = 0;
  return XGetTransientForHint(dpy, w, &owner) && owner != 0;
}

static void visit(Display* dpy, Window w, unsigned long pid, Atom pidAtom, Atom protocols, Atom del) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = NULL;
  if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success && data) {
    if (count == 1 && *(unsigned long*)data == pid && (!dialogsOnly || isDialog(dpy, w))) {
      XEvent ev = {0};
      ev.xclient.type = ClientMessage;
      ev.xclient.window = w;
      ev.xclient.message_type = protocols;
      ev.xclient.format = 32;
      ev.xclient.data.l[0] = (long)del;
      ev.xclient.data.l[1] = CurrentTime;
      XSendEvent(dpy, w, False, NoEventMask, &ev);
      sent++;
    }
    XFree(data);
  }
  Window root, parent, *children = NULL;
  unsigned int n = 0;
  if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n; i++) visit(dpy, children[i], pid, pidAtom, protocols, del);
    if (children) XFree(children);
  }
}

int main(int argc, char** argv) {
  if (argc == 3 && strcmp(argv[2], "--dialogs") == 0) dialogsOnly = 1;
  if (argc != 2 && !dialogsOnly) {
    fprintf(stderr, "usage: close-window PID [--dialogs]\n");
    return 2;
  }
  Display* dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "close-window: no display\n");
    return 2;
  }
  XSetErrorHandler(ignoreError);
  unsigned long pid = strtoul(argv[1], NULL, 10);
  visit(dpy, DefaultRootWindow(dpy), pid, XInternAtom(dpy, "_NET_WM_PID", False),
        XInternAtom(dpy, "WM_PROTOCOLS", False), XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  XSync(dpy, False);
  XCloseDisplay(dpy);
  if (!sent) {
    fprintf(stderr, "close-window: no %s of process %lu\n", dialogsOnly ? "dialog" : "window", pid);
    return 1;
  }
  return 0;
}
