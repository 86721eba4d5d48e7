/*
 * Collects conditions in one JSON object and encodes them into the request path; a second
 * condition on the same key replaces the first.
 */
#include "services/ParseQuery.h"

#include "services/ParsePath.h"

namespace services {

ParseQuery& ParseQuery::equalTo(const std::string& key, nlohmann::json value) {
    where_[key] = std::move(value);
    return *this;
}

ParseQuery& ParseQuery::greaterThan(const std::string& key, nlohmann::json value) {
    // For key "score" and value 10 the where object holds {"score": {"$gt": 10}}.
    where_[key] = nlohmann::json{{"$gt", std::move(value)}};
    return *this;
}

ParseQuery& ParseQuery::orderByDescending(const std::string& key) {
    descendingKey_ = key;
    return *this;
}

ParseQuery& ParseQuery::limit(int count) {
    limit_ = count;
    return *this;
}

std::string ParseQuery::path() const {
    std::string path = ParsePath::classes(className_);
    path += "?where=" + ParsePath::escape(where_.dump());
    // The leading minus asks for descending order.
    if (!descendingKey_.empty()) path += "&order=" + ParsePath::escape("-" + descendingKey_);
    if (limit_) path += "&limit=" + std::to_string(*limit_);
    return path;
}

}  // namespace services
