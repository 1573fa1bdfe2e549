// Start-up as a whole process: the time from starting a program to its first window mapped
// on the X display, for the program and for a bare Qt window of the same size showing the
// same picture, in many interleaved runs. An X client of its own: it listens on the root
// window for the first MapNotify of a new top-level window, then ends the program.
//
//   bench_avvio RUNS BARE_COMMAND -- PROGRAM_COMMAND
//
// Each command is an executable and its arguments. Prints each run and, at the end, the
// medians and quartiles of both and the ratio of the medians.
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Orologio = std::chrono::steady_clock;

// Milliseconds from the start of the command to its first top-level window mapped.
double FinoAllaMappa(Display* schermo, const std::vector<char*>& comando) {
    XSync(schermo, True); // drops what earlier runs left
    const auto inizio = Orologio::now();
    const pid_t figlio = fork();
    if (figlio == 0) {
        execv(comando[0], comando.data());
        std::perror(comando[0]);
        _exit(127);
    }
    double ms = -1;
    const int fd = ConnectionNumber(schermo);
    for (;;) {
        while (XPending(schermo)) {
            XEvent evento;
            XNextEvent(schermo, &evento);
            if (evento.type == MapNotify && evento.xmap.event == DefaultRootWindow(schermo)) {
                ms = std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count();
                break;
            }
        }
        if (ms >= 0)
            break;
        int stato = 0;
        if (waitpid(figlio, &stato, WNOHANG) == figlio) {
            std::fprintf(stderr, "%s ended without a window\n", comando[0]);
            std::exit(1);
        }
        fd_set pronti;
        FD_ZERO(&pronti);
        FD_SET(fd, &pronti);
        timeval attesa{0, 20000};
        select(fd + 1, &pronti, nullptr, nullptr, &attesa);
    }
    kill(figlio, SIGKILL);
    waitpid(figlio, nullptr, 0);
    return ms;
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double posto = q * double(v.size() - 1);
    const std::size_t basso = std::size_t(posto);
    const std::size_t alto = std::min(basso + 1, v.size() - 1);
    return v[basso] + (v[alto] - v[basso]) * (posto - double(basso));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS BARE_COMMAND -- PROGRAM_COMMAND\n", argv[0]);
        return 2;
    }
    const int volte = std::atoi(argv[1]);
    std::vector<char*> nuda, programma;
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        nuda.push_back(argv[i]);
    for (++i; i < argc; ++i)
        programma.push_back(argv[i]);
    nuda.push_back(nullptr);
    programma.push_back(nullptr);
    if (volte < 1 || nuda.size() < 2 || programma.size() < 2) {
        std::fprintf(stderr, "usage: %s RUNS BARE_COMMAND -- PROGRAM_COMMAND\n", argv[0]);
        return 2;
    }
    Display* schermo = XOpenDisplay(nullptr);
    if (!schermo) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(schermo, DefaultRootWindow(schermo), SubstructureNotifyMask);
    // A run of each first, unmeasured: the files they read come into the cache.
    FinoAllaMappa(schermo, nuda);
    FinoAllaMappa(schermo, programma);
    std::vector<double> tempiNuda, tempiProgramma, rapporti;
    for (int volta = 0; volta < volte; ++volta) {
        // Taking turns at going first.
        double n, p;
        if (volta % 2 == 0) {
            n = FinoAllaMappa(schermo, nuda);
            p = FinoAllaMappa(schermo, programma);
        } else {
            p = FinoAllaMappa(schermo, programma);
            n = FinoAllaMappa(schermo, nuda);
        }
        tempiNuda.push_back(n);
        tempiProgramma.push_back(p);
        rapporti.push_back(p / n);
        std::printf("run %3d  bare %7.2f ms  program %7.2f ms  ratio %.3f\n", volta + 1, n, p,
                    p / n);
    }
    std::printf("bare window: median %.2f ms (quartiles %.2f - %.2f)\n", Quantile(tempiNuda, 0.5),
                Quantile(tempiNuda, 0.25), Quantile(tempiNuda, 0.75));
    std::printf("program:     median %.2f ms (quartiles %.2f - %.2f)\n",
                Quantile(tempiProgramma, 0.5), Quantile(tempiProgramma, 0.25),
                Quantile(tempiProgramma, 0.75));
    std::printf("ratio of the medians %.3f; ratio of each pair: median %.3f (quartiles %.3f - "
                "%.3f)\n",
                Quantile(tempiProgramma, 0.5) / Quantile(tempiNuda, 0.5), Quantile(rapporti, 0.5),
                Quantile(rapporti, 0.25), Quantile(rapporti, 0.75));
    XCloseDisplay(schermo);
    return 0;
}
