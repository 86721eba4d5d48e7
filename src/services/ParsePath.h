#pragma once

#include <string>

namespace services {

// Builds the parts of a REST address from texts that may come from anywhere (a stored object
// id, a class name): each is percent-encoded, so it can never add a path step or a parameter.
class ParsePath {
  public:
    static std::string escape(const std::string& text);
    static std::string classes(const std::string& className, const std::string& objectId = {});
};

}  // namespace services
