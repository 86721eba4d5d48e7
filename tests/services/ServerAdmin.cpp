/*
 * Builds a shell command line once in the constructor, then appends each call's arguments to it,
 * runs it through a pipe and parses what it prints as JSON.
 */
#include "ServerAdmin.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace {

// Wraps text in single quotes so the shell takes it as one literal word; an inner quote closes,
// escapes and reopens, so it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

ServerAdmin::ServerAdmin(const std::filesystem::path& clientFile) {
    std::filesystem::path source = std::filesystem::path(BRELLITH_SOURCE_RESOURCES).parent_path();
    command_ = quoted((source / "server" / "admin.sh").string());
    std::filesystem::path dir = clientFile.parent_path();
    // A deployment folder holds its secrets; server/run/ only points at the last one.
    if (std::filesystem::exists(dir / "secrets.env")) command_ += " --dir " + quoted(dir.string());
}

nlohmann::json ServerAdmin::run(const std::vector<std::string>& args) const {
    std::string command = command_;
    for (const std::string& a : args) command += " " + quoted(a);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return nullptr;
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    // Reading to end of file comes first, so the child can't block on a full pipe before its exit
    // status is collected.
    int status = pclose(pipe);
    // With exceptions off, bad or empty output yields a discarded value, so a silent command fails
    // even with status 0.
    nlohmann::json json = nlohmann::json::parse(output, nullptr, false);
    if (status != 0 || json.is_discarded()) {
        ADD_FAILURE() << command << " failed: " << output;
        return nullptr;
    }
    return json;
}
