/* Opens the window's native context menu with a real right click and picks an
 * entry with the keyboard, as a student would: WebDriver reaches the page, not
 * the menus the toolkit draws. Usage: context-menu PID X Y UPS
 * X and Y are in the window's own pixels; UPS is how many times Up is pressed
 * once the menu shows (1 picks the last entry) before Return. It fails when no
 * menu of the process shows up. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int ignoreError(Display* dpy, XErrorEvent* error) {
  (void)dpy;
  (void)error;
  return 0;
}

static int ofProcess(Display* dpy, Window w, unsigned long pid, Atom pidAtom) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = NULL;
  int found = 0;
  if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success && data) {
    found = count == 1 && *(unsigned long*)data == pid;
    XFree(data);
  }
  return found;
}

/* The first viewable top-level window of the process: with popups = 1 only
 * override-redirect ones (menus), else only ordinary ones. */
static Window findWindow(Display* dpy, unsigned long pid, Atom pidAtom, int popups) {
  Window root, parent, *children = NULL, found = 0;
  unsigned int n = 0;
  if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n)) return 0;
  for (unsigned int i = 0; i < n && !found; i++) {
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(dpy, children[i], &attrs) || attrs.map_state != IsViewable) continue;
    if ((attrs.override_redirect != 0) != popups) continue;
    if (ofProcess(dpy, children[i], pid, pidAtom)) found = children[i];
  }
  if (children) XFree(children);
  return found;
}

static void waitMs(long ms) {
  struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&ts, NULL);
}

static void key(Display* dpy, KeySym sym) {
  KeyCode code = XKeysymToKeycode(dpy, sym);
  XTestFakeKeyEvent(dpy, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy, code, False, CurrentTime);
  XSync(dpy, False);
  waitMs(50);
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: context-menu PID X Y UPS\n");
    return 2;
  }
  Display* dpy = XOpenDisplay(NULL);
  int event, error, major, minor;
  if (!dpy || !XTestQueryExtension(dpy, &event, &error, &major, &minor)) {
    fprintf(stderr, "context-menu: no display with the XTEST extension\n");
    return 2;
  }
  XSetErrorHandler(ignoreError);
  unsigned long pid = strtoul(argv[1], NULL, 10);
  Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
  Window window = findWindow(dpy, pid, pidAtom, 0);
  if (!window) {
    fprintf(stderr, "context-menu: no window of process %lu\n", pid);
    return 1;
  }
  int x, y;
  Window child;
  XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), atoi(argv[2]), atoi(argv[3]), &x, &y, &child);
  XTestFakeMotionEvent(dpy, DefaultScreen(dpy), x, y, CurrentTime);
  XSync(dpy, False);
  waitMs(100);
  XTestFakeButtonEvent(dpy, 3, True, CurrentTime);
  XTestFakeButtonEvent(dpy, 3, False, CurrentTime);
  XSync(dpy, False);
  /* The menu comes once the page has had its say about the click. */
  Window menu = 0;
  for (int i = 0; i < 100 && !menu; i++) {
    waitMs(50);
    menu = findWindow(dpy, pid, pidAtom, 1);
  }
  if (!menu) {
    fprintf(stderr, "context-menu: no menu of process %lu showed\n", pid);
    return 1;
  }
  waitMs(200);
  for (int i = atoi(argv[4]); i > 0; i--) key(dpy, XK_Up);
  key(dpy, XK_Return);
  XCloseDisplay(dpy);
  return 0;
}
