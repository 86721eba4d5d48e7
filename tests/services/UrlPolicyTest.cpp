/*
 * Checks a table of addresses against the URL policy: https passes for a remote host, plain http
 * only for loopback hosts, and other schemes or malformed text are refused.
 */
#include <gtest/gtest.h>

#include "services/UrlPolicy.h"

using services::UrlPolicy;

namespace {

struct UrlCase {
    const char* url;
    bool allowed;
};

TEST(UrlPolicyTest, PlainHttpOnlyToThisMachine) {
    const UrlCase cases[] = {
        {"https://backend.example.org/parse", true},
        {"HTTPS://backend.example.org/parse", true},
        {"http://127.0.0.1:1337/parse", true},
        {"http://127.255.3.4/parse", true},
        {"http://localhost:1337/parse", true},
        {"http://LOCALHOST/parse", true},
        {"http://[::1]:1337/parse", true},
        {"http://backend.example.org/parse", false},
        {"http://128.0.0.1/parse", false},
        {"http://10.0.0.1/parse", false},
        {"http://localhost.example.org/parse", false},
        {"http://127.0.0.1.example.org/parse", false},
        {"http://[::2]/parse", false},
        {"ftp://127.0.0.1/parse", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
        {"", false},
    };
    for (const UrlCase& c : cases) {
        // An empty refusal means allowed; EXPECT keeps the loop going after a mismatch, and the
        // streamed URL names the failing row.
        EXPECT_EQ(UrlPolicy::refusal(c.url).empty(), c.allowed) << c.url;
    }
}

}  // namespace
