#pragma once
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <thread>

// User and system time of the whole process, in clock ticks.
inline long long ProcessorTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number >= 14)
            ticks += std::stoll(field);
    return ticks;
}

// Waits until the process has used no processor time for `quiet`; gives the
// moment it last did.
inline std::chrono::steady_clock::time_point WhenSettled(pid_t pid,
                                                         std::chrono::milliseconds quiet) {
    using Clock = std::chrono::steady_clock;
    long long ticks = ProcessorTicks(pid);
    Clock::time_point lastGrowth = Clock::now();
    while (Clock::now() - lastGrowth < quiet) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (const long long now = ProcessorTicks(pid); now != ticks) {
            ticks = now;
            lastGrowth = Clock::now();
        }
    }
    return lastGrowth;
}
