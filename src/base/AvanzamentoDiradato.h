#pragma once

#include <chrono>

// Tells a worker when its progress is worth a message to the window: at most ten times a
// second, however often the work reports, so that a fast count does not keep the window busy
// with its own bar.
class TAvanzamentoDiradato {
public:
    static constexpr std::chrono::milliseconds Intervallo{100};

    bool DaMostrare() {
        const auto adesso = std::chrono::steady_clock::now();
        if (adesso - ultimo_ < Intervallo)
            return false;
        ultimo_ = adesso;
        return true;
    }

private:
    std::chrono::steady_clock::time_point ultimo_ = std::chrono::steady_clock::now();
};
