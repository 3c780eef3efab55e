/* firstpaint TIMEOUT_MS PROGRAM [ARGS...]
 * Starts PROGRAM on the current X display and prints one line:
 *   MAP_MS PAINT_MS PEAK_RSS_KB CPU_MS
 * MAP_MS is the time from the launch to the first top-level window the
 * program maps; PAINT_MS the time to the first picture drawn into that
 * window after the map (the first X DAMAGE report on it), which is when a
 * student sees the window rather than a hole. The program is ended (SIGTERM)
 * half a second after that first paint; PEAK_RSS_KB and CPU_MS (user + system)
 * cover its whole life, i.e. its start-up.
 * Exit status 1 (and nothing on stdout) when the program did not map and
 * paint a window within TIMEOUT_MS or ended before. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Windows may vanish between their creation and our damage request. */
static int ignore_errors(Display* d, XErrorEvent* e) { (void)d; (void)e; return 0; }

int main(int argc, char** argv) {
    if (argc < 3) { fprintf(stderr, "usage: firstpaint TIMEOUT_MS PROGRAM [ARGS...]\n"); return 2; }
    const double timeout = atof(argv[1]);
    Display* d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "firstpaint: no X display\n"); return 2; }
    int dmg_event, dmg_error;
    if (!XDamageQueryExtension(d, &dmg_event, &dmg_error)) {
        fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double t0 = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        perror("firstpaint: exec");
        _exit(127);
    }
    double mapped = -1, painted = -1;
    Window shown = 0;
    int ended = 0, status = 0;
    struct rusage ru;
    const int fd = ConnectionNumber(d);
    while (painted < 0 && !ended && now_ms() - t0 < timeout) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
                /* Watched from its creation, so that no drawing after the map
                 * can slip by before the watch is set. */
                XDamageCreate(d, e.xcreatewindow.window, XDamageReportRawRectangles);
            } else if (e.type == MapNotify && e.xmap.event == root && !shown) {
                shown = e.xmap.window;
                mapped = now_ms() - t0;
            } else if (e.type == dmg_event + XDamageNotify) {
                const XDamageNotifyEvent* de = (const XDamageNotifyEvent*)&e;
                if (shown && de->drawable == shown && painted < 0) painted = now_ms() - t0;
            }
        }
        if (painted >= 0) break;
        if (wait4(pid, &status, WNOHANG, &ru) == pid) { ended = 1; break; }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        struct timeval tv = {0, 1000};
        select(fd + 1, &fds, NULL, NULL, &tv);
    }
    if (ended) {
        fprintf(stderr, "firstpaint: %s ended before its first paint\n", argv[2]);
        return 1;
    }
    if (painted >= 0) usleep(500 * 1000);
    kill(pid, SIGTERM);
    /* A program that does not end on SIGTERM is killed after two seconds. */
    int reaped = 0;
    for (int i = 0; i < 200 && !reaped; ++i) {
        reaped = wait4(pid, &status, WNOHANG, &ru) == pid;
        if (!reaped) usleep(10 * 1000);
    }
    if (!reaped) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &ru);
    }
    if (painted < 0) {
        fprintf(stderr, "firstpaint: %s painted no window within %.0f ms\n", argv[2], timeout);
        return 1;
    }
    const double cpu = ru.ru_utime.tv_sec * 1e3 + ru.ru_utime.tv_usec / 1e3 +
                       ru.ru_stime.tv_sec * 1e3 + ru.ru_stime.tv_usec / 1e3;
    printf("%.2f %.2f %ld %.1f\n", mapped, painted, ru.ru_maxrss, cpu);
    return 0;
}
