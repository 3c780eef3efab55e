/* mapwatch PROGRAM [ARGS...]
 * Starts PROGRAM on the current X display and prints, on one line, the
 * milliseconds from the launch to the first top-level window the program maps
 * and the program's peak resident memory in kilobytes. The program is ended
 * (SIGTERM) one second after its window appeared. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    if (argc < 2) { fprintf(stderr, "usage: mapwatch PROGRAM [ARGS...]\n"); return 2; }
    Display* d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "mapwatch: no X display\n"); return 1; }
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    const double t0 = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        perror("mapwatch: exec");
        _exit(127);
    }
    double mapped = -1;
    const double deadline = t0 + 30000;
    while (mapped < 0 && now_ms() < deadline) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && mapped < 0) mapped = now_ms() - t0;
        }
        if (mapped < 0) {
            int status;
            if (waitpid(pid, &status, WNOHANG) == pid) { fprintf(stderr, "mapwatch: program ended\n"); return 1; }
            usleep(200);
        }
    }
    sleep(1);
    kill(pid, SIGTERM);
    int status;
    struct rusage ru;
    wait4(pid, &status, 0, &ru);
    printf("%.1f %ld\n", mapped, ru.ru_maxrss);
    return mapped < 0;
}
