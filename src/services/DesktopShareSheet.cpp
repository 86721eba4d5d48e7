/*
 * Writes the shared items to a text file, copies the text to the clipboard and logs the outcome.
 * Each share replaces the file's previous contents.
 */
#include "services/DesktopShareSheet.h"

#include <fstream>

#include "engine/device/Log.h"
#include "engine/platform/PlatformServices.h"

namespace services {

void DesktopShareSheet::share(const std::string& text, const std::string& link,
                              const std::string& imagePath) {
    const std::filesystem::path file = dataFolder_ / FILE_NAME;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << "text: " << text << "\nlink: " << link << "\nimage: " << imagePath << "\n";
    // The clipboard is filled even if the file could not be opened; a link, when given, follows
    // the text after a space.
    if (device_) device_->setClipboardText(link.empty() ? text : text + " " + link);
    engine::Log::line(out ? "shared to " + file.string() : "share: cannot write " + file.string());
}

}  // namespace services
