/*
 * Turns the text of a localised file into a key table or a message list. Both parsers split the
 * text with lines, cut each line at its tabs with fields, and unescape only the pieces they keep.
 * The split pieces are views into the caller's text, which must stay alive while they are used.
 */
#include "data/LangFile.h"

LangFile::KeyValueResult LangFile::parseKeyValues(std::string_view text) {
    KeyValueResult result;
    int number = 0;
    for (std::string_view line : lines(text)) {
        // Skipped lines count too, so the reported number matches the file: with "a<TAB>1", a
        // blank line, "b<TAB>2" and "a<TAB>3", the table keeps a=1 and b=2, and duplicateLine is
        // 4.
        ++number;
        std::vector<std::string_view> parts = fields(line);
        if (parts.size() < 2) continue;
        std::string key(parts[0]);
        if (result.table.contains(key)) {
            result.duplicateKey = key;
            result.duplicateLine = number;
            break;
        }
        result.table.emplace(std::move(key), unescape(parts[1]));
    }
    return result;
}

std::vector<ShopMsgInfo> LangFile::parseMessages(std::string_view text) {
    std::vector<ShopMsgInfo> messages;
    for (std::string_view line : lines(text)) {
        std::vector<std::string_view> parts = fields(line);
        ShopMsgInfo info;
        // fields returns at least one piece, even for an empty line, so parts[0] exists.
        info.msg = unescape(parts[0]);
        if (parts.size() > 1) info.url = unescape(parts[1]);
        messages.push_back(std::move(info));
    }
    return messages;
}

std::vector<std::string_view> LangFile::lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        bool broken = end != std::string_view::npos;
        std::string_view line = text.substr(start, broken ? end - start : std::string_view::npos);
        if (broken && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.push_back(line);
        if (!broken) break;
        start = end + 1;
    }
    return out;
}

std::vector<std::string_view> LangFile::fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            out.push_back(line.substr(start));
            return out;
        }
        out.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// A backslash before another character, or at the very end, stays as it is.
std::string LangFile::unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}
