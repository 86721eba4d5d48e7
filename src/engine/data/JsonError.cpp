/*
 * Builds the message from path and problem before both strings move into members.
 */
#include "engine/data/JsonError.h"

namespace engine {

JsonError::JsonError(std::string path, std::string problem)
    : std::runtime_error((path.empty() ? std::string("(root)") : path) + ": " + problem),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

}  // namespace engine
