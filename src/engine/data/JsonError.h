#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A JSON document that could not be read into a record. what() is "<key path>: <problem>",
// e.g. "eventInfoList[3].eventEnemy.hp: expected number, got string".
class JsonError : public std::runtime_error {
  public:
    JsonError(std::string path, std::string problem);

    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }

  private:
    std::string path_;
    std::string problem_;
};

}  // namespace engine
