#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// What a command run through the shell wrote on its standard output, and how it exited
// (-1 when it could not be started or did not exit by itself).
struct CommandOutput {
    int status = -1;
    std::string out;
};

inline CommandOutput runCommand(const std::string& command) {
    CommandOutput r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    std::array<char, 65536> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}
