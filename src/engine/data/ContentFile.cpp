/*
 * Loads a file into a string in 64 KiB pieces after checking what kind of file it is. Failures
 * return nullopt and set problem, which is left untouched on success; an empty file succeeds with
 * an empty string.
 */
#include "engine/data/ContentFile.h"

#include <fstream>

namespace engine {

std::optional<std::string> ContentFile::read(const std::filesystem::path& file,
                                             std::string& problem, std::size_t maxBytes) {
    std::error_code error;
    auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        problem = "no such file: " + file.string();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        problem = "not a regular file: " + file.string();
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot read " + file.string();
        return std::nullopt;
    }
    // The size is read as it comes, not trusted from the directory: the file may grow.
    std::string content;
    char buffer[65536];
    // The last piece usually comes up short and fails the read, so gcount decides: 70000 bytes
    // arrive as 65536, then 4464, then 0 ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        // Checked before appending, so content never exceeds maxBytes; exactly maxBytes is
        // accepted.
        if (content.size() + static_cast<std::size_t>(in.gcount()) > maxBytes) {
            problem = file.string() + " is over the content size limit of " +
                      std::to_string(maxBytes) + " bytes, not read";
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        problem = "cannot read " + file.string();
        return std::nullopt;
    }
    return content;
}

}  // namespace engine
