/*
 * Finds text and JSON resources under one root folder, loads them and caches them by kind and
 * path. A load checks the path, tries the extensions in order, reads the file and makes its bytes
 * valid UTF-8; JSON is then parsed from the text that text() returns. A missing file or a syntax
 * error gives null and a log line instead of an exception. The cache and the set of reported paths
 * last until clear().
 */
#include "engine/data/ResourceStore.h"

#include "engine/data/ContentFile.h"
#include "engine/data/JsonRecord.h"
#include "engine/device/Log.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// Lists the extensions tried, for the log: "" and ".txt" give "no extension, .txt".
std::string extensionList(std::span<const char* const> extensions) {
    std::string list;
    for (const char* extension : extensions) {
        if (!list.empty()) list += ", ";
        list += *extension ? extension : "no extension";
    }
    return list;
}

}  // namespace

ResourceStore::ResourceStore(std::filesystem::path root) : root_(std::move(root)) {}

bool ResourceStore::isInside(std::string_view path) {
    // A leading slash must be refused, because joining an absolute path to root_ would discard
    // root_.
    if (path.empty() || path.front() == '/') return false;
    // The explicit length 3 keeps the NUL in the set; without it the literal would end after the
    // colon.
    if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    // Every segment must be a plain name: no "..", no ".", no empty ones ("a//b", "a/").
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: "a/" gives "a", then start is 2, equal
    // to the size, and the last segment is empty.
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// Unlike resolve(), stays silent on failure. The order of extensions decides which file wins when
// several exist.
std::optional<std::filesystem::path> ResourceStore::find(
    std::string_view path, std::span<const char* const> extensions) const {
    if (!isInside(path)) return std::nullopt;
    std::filesystem::path base = root_ / path;
    for (const char* extension : extensions) {
        std::filesystem::path candidate = base;
        // += adds to the file name, whereas /= would add a path segment.
        candidate += extension;
        std::error_code ignored;
        if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> ResourceStore::resolve(
    std::string_view path, std::span<const char* const> extensions) {
    if (!isInside(path)) {
        reportOnce(path, "resources: refused \"" + std::string(path) +
                             "\": not a path inside the resources folder");
        return std::nullopt;
    }
    std::optional<std::filesystem::path> file = find(path, extensions);
    if (!file) {
        reportOnce(path, "resources: missing " + std::string(path) + " (" +
                             extensionList(extensions) + ")");
    }
    return file;
}

std::shared_ptr<const std::string> ResourceStore::text(std::string_view path) {
    return cached<const std::string>("text", path, [&] { return loadText(path); });
}

// Replaces just the "text" entry. JSON already cached for this path has its own key and keeps its
// old content, so put the text before the first json() call.
void ResourceStore::putText(std::string_view path, std::string content) {
    auto value = std::make_shared<const std::string>(validText(path, std::move(content)));
    storeEntry(cacheKey("text", path), Entry{std::type_index(typeid(const std::string)), value});
}

const nlohmann::json* ResourceStore::json(std::string_view path) {
    // The caller gets a plain pointer that does not keep the document alive, so it must not be
    // held across clear().
    return cached<const nlohmann::json>("json", path, [&] { return loadJson(path); }).get();
}

std::shared_ptr<const std::string> ResourceStore::loadText(std::string_view path) {
    std::optional<std::filesystem::path> file = resolve(path, TEXT_EXTENSIONS);
    if (!file) return nullptr;
    std::string problem;
    std::optional<std::string> content = ContentFile::read(*file, problem);
    if (!content) {
        reportOnce(path, "resources: " + problem);
        return nullptr;
    }
    return std::make_shared<const std::string>(validText(path, std::move(*content)));
}

// Everything downstream (layout, the trace, the parser's messages) may take text as UTF-8.
std::string ResourceStore::validText(std::string_view path, std::string content) {
    // The mark is removed first so that it does not become the first character of the text.
    if (content.starts_with(UTF8_BOM)) content.erase(0, UTF8_BOM.size());
    bool replaced = false;
    std::string valid = utf8::sanitize(content, &replaced);
    if (replaced) {
        reportOnce(path, "resources: " + std::string(path) +
                             ": bytes that are not UTF-8 were replaced by U+FFFD");
    }
    return valid;
}

std::shared_ptr<const nlohmann::json> ResourceStore::loadJson(std::string_view path) {
    // Going through text() lets JSON use content given to putText(). A null here was already
    // reported under this path.
    std::shared_ptr<const std::string> content = text(path);
    if (!content) return nullptr;
    try {
        return std::make_shared<const nlohmann::json>(parseJson(*content));
    } catch (const JsonError& error) {
        reportOnce(path, "resources: " + std::string(path) + ": " + error.problem());
        return nullptr;
    }
}

// The kind comes first and a newline ends it, so the text and the JSON of one path are separate
// entries.
std::string ResourceStore::cacheKey(std::string_view kind, std::string_view path) {
    std::string key(kind);
    key += '\n';
    key += path;
    return key;
}

const ResourceStore::Entry* ResourceStore::findEntry(const std::string& key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

void ResourceStore::storeEntry(std::string key, Entry entry) {
    cache_.insert_or_assign(std::move(key), std::move(entry));
}

void ResourceStore::reportOnce(std::string_view path, const std::string& line) {
    // Keyed by path, not by message: after one problem is logged, a different one with the same
    // path stays quiet until clear().
    if (reported_.emplace(path).second) Log::line(line);
}

void ResourceStore::reportTypeClash(std::string_view kind, std::string_view path) {
    reportOnce(path, "resources: " + std::string(path) + " was cached as another type of " +
                         std::string(kind));
}

// Forgetting the reports too lets a problem that is still there be logged again on the next load.
void ResourceStore::clear() {
    cache_.clear();
    reported_.clear();
}

}  // namespace engine
