/*
 * Checks that the name is a single path component, makes the folder, then has the renderer write
 * the picture and returns the path only if that succeeds.
 */
#include "engine/platform/ScreenCapture.h"

#include <system_error>

#include "engine/device/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

std::optional<std::filesystem::path> ScreenCapture::save(Renderer& renderer,
                                                         const std::filesystem::path& folder,
                                                         const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\") != std::string::npos) {
        Log::line("screen capture refused: bad file name \"" + fileName + "\"");
        return std::nullopt;
    }
    std::error_code ec;
    // The error code keeps a failed creation from throwing; the result of the capture alone
    // decides what the caller gets.
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file = folder / fileName;
    if (!renderer.capture(file)) return std::nullopt;
    return file;
}

}  // namespace engine
