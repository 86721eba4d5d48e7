/*
 * Checks the request paths built from queries and object ids. Conditions are gathered as JSON,
 * then escaped into the where parameter, with order and limit added after it. No server is needed,
 * since the tests compare plain strings.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/ParsePath.h"
#include "services/ParseQuery.h"

using services::ParsePath;
using services::ParseQuery;

namespace {

TEST(ParseQueryTest, BuildsWhereOrderAndLimit) {
    ParseQuery q("topicKo");
    q.equalTo("OsAnd", true).greaterThan("version", "0001.0002").orderByDescending("version");
    q.limit(5);
    EXPECT_EQ(q.where(),
              nlohmann::json::parse(R"({"OsAnd": true, "version": {"$gt": "0001.0002"}})"));
    EXPECT_EQ(q.path(), "/classes/topicKo?where=" + ParsePath::escape(q.where().dump()) +
                            "&order=-version&limit=5");
}

TEST(ParseQueryTest, NoConditionsIsAnEmptyWhere) {
    // %7B%7D is the escaped form of {}.
    EXPECT_EQ(ParseQuery("topic").path(), "/classes/topic?where=%7B%7D");
}

// An escaped slash or question mark stays part of the id, so "../functions/x?y=1" cannot reach
// another endpoint or add a parameter.
TEST(ParseQueryTest, StoredTextsCannotLeaveTheirPathStep) {
    EXPECT_EQ(ParsePath::classes("userrecord", "../functions/x?y=1"),
              "/classes/userrecord/..%2Ffunctions%2Fx%3Fy%3D1");
    EXPECT_EQ(ParsePath::escape("a b&c"), "a%20b%26c");
}

}  // namespace
