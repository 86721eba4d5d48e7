/*
 * Prints a float as its shortest decimal, then parses that as double.
 */
#include "engine/data/JsonWriter.h"

#include <cstdlib>

#include <fmt/format.h>

namespace engine {

double JsonWriter::shortest(float value) {
    std::string text = fmt::format("{}", value);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace engine
