#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of the process may grow beyond `limite` bytes: writes past it fail
// as on a full disk (the signal that would end the process is ignored meanwhile).
class TDiscoPieno {
public:
    explicit TDiscoPieno(rlim_t limite = 0) {
        getrlimit(RLIMIT_FSIZE, &prima_);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit stretto = prima_;
        stretto.rlim_cur = limite;
        setrlimit(RLIMIT_FSIZE, &stretto);
    }
    ~TDiscoPieno() {
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }
    TDiscoPieno(const TDiscoPieno&) = delete;
    TDiscoPieno& operator=(const TDiscoPieno&) = delete;

private:
    struct rlimit prima_ {};
    void (*segnale_)(int) = nullptr;
};
