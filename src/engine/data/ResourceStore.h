#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

namespace engine {

// Content under the resources folder, addressed by path without extension
// ("Chapter/Chapter01", "Lang/Common/en") and cached. A missing or unreadable resource is a
// null with one log line per path, never a crash. Paths that would leave the folder ("..",
// absolute paths) are refused.
//
// Other loaders (pictures, sounds, fonts) plug in through resolve() and cached():
//   auto picture = store.cached<Picture>("picture", path, [&]() -> std::shared_ptr<Picture> {
//       auto file = store.resolve(path, PICTURE_EXTENSIONS);
//       return file ? loadPicture(*file) : nullptr;
//   });
// Main thread only.
class ResourceStore {
  public:
    // Tried in order; "" is the path exactly as given.
    static constexpr const char* TEXT_EXTENSIONS[] = {".json", ".txt", ""};

    explicit ResourceStore(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The file for the path with the first extension that exists; nullopt (logged once per
    // path) when none does or the path is refused.
    std::optional<std::filesystem::path> resolve(std::string_view path,
                                                 std::span<const char* const> extensions);
    // The same without a log line, for resources that may be absent.
    std::optional<std::filesystem::path> find(std::string_view path,
                                              std::span<const char* const> extensions) const;

    std::shared_ptr<const std::string> text(std::string_view path);
    // The parsed document, cached; null when missing or malformed (logged once). The pointer
    // stays valid until clear() or the store's end.
    const nlohmann::json* json(std::string_view path);

    // The value cached under (kind, path), or what load() returns, which is cached too (a
    // null as well, so a missing file is looked for and reported once).
    template <class T, class Loader>
    std::shared_ptr<T> cached(std::string_view kind, std::string_view path, Loader&& load) {
        std::string key = cacheKey(kind, path);
        if (const Entry* entry = findEntry(key)) {
            if (entry->type != std::type_index(typeid(T))) {
                reportTypeClash(kind, path);
                return nullptr;
            }
            return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(entry->value));
        }
        std::shared_ptr<T> value = std::forward<Loader>(load)();
        storeEntry(std::move(key), Entry{std::type_index(typeid(T)), value});
        return value;
    }

    // Serves this text for the path from now on, in place of any file (a headless run plays
    // a chapter file from elsewhere as if it were packaged).
    void putText(std::string_view path, std::string content);

    // Forgets everything cached (and which paths were reported).
    void clear();

  private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> value;
    };

    static std::string cacheKey(std::string_view kind, std::string_view path);
    static bool isInside(std::string_view path);
    const Entry* findEntry(const std::string& key) const;
    void storeEntry(std::string key, Entry entry);
    void reportOnce(std::string_view path, const std::string& line);
    void reportTypeClash(std::string_view kind, std::string_view path);
    std::shared_ptr<const std::string> loadText(std::string_view path);
    std::string validText(std::string_view path, std::string content);
    std::shared_ptr<const nlohmann::json> loadJson(std::string_view path);

    std::filesystem::path root_;
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
