// Starts a program and reports, on one line, the milliseconds until its first
// top-level window is mapped on the X display, then the program's peak
// resident memory in KiB (VmHWM) at that moment and again after a wait (2 s
// unless --attente says otherwise), then ends the program. The clock starts just before the fork, so the time
// includes loading the program and its libraries.
//
//   chrono_fenetre [--attente MS] PROGRAM [ARGS...]

#include <X11/Xlib.h>

#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

double maintenant_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

long pic_memoire_ko(pid_t pid)
{
    std::ifstream statut("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(statut, ligne)) {
        if (ligne.rfind("VmHWM:", 0) == 0)
            return std::strtol(ligne.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Waits for the next X event at most `ms` milliseconds; false on timeout.
bool attend_evenement(Display *d, XEvent *e, double ms)
{
    const double fin = maintenant_ms() + ms;
    while (XPending(d) == 0) {
        const double reste = fin - maintenant_ms();
        if (reste <= 0)
            return false;
        fd_set lecture;
        FD_ZERO(&lecture);
        FD_SET(ConnectionNumber(d), &lecture);
        timeval tv{long(reste / 1000), long(reste * 1000) % 1000000};
        if (select(ConnectionNumber(d) + 1, &lecture, nullptr, nullptr, &tv) < 0
            && errno != EINTR)
            return false;
    }
    XNextEvent(d, e);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    int premier = 1;
    double attente = 2000; // after the map, before reading the peak memory again
    if (argc > 2 && std::strcmp(argv[1], "--attente") == 0) {
        attente = std::atof(argv[2]);
        premier = 3;
    }
    if (premier >= argc) {
        std::fprintf(stderr, "usage: %s [--attente MS] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const double debut = maintenant_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own chatter (sound devices, warnings) is not ours.
        if (FILE *nul = std::fopen("/dev/null", "w")) {
            dup2(fileno(nul), 1);
            dup2(fileno(nul), 2);
        }
        execv(argv[premier], argv + premier);
        _exit(127);
    }
    double montre = -1;
    long picMontre = -1;
    XEvent e;
    while (attend_evenement(d, &e, 30000)) {
        if (e.type == MapNotify && !e.xmap.override_redirect) {
            montre = maintenant_ms() - debut;
            picMontre = pic_memoire_ko(pid);
            break;
        }
    }
    if (montre >= 0) {
        const double fin = maintenant_ms() + attente;
        while (maintenant_ms() < fin)
            attend_evenement(d, &e, fin - maintenant_ms());
    }
    const long pic = pic_memoire_ko(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    if (montre < 0) {
        std::fprintf(stderr, "no window was shown\n");
        return 1;
    }
    std::printf("%.1f %ld %ld\n", montre, picMontre, pic);
    return 0;
}
