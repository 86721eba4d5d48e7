/*
 * Checks how content gets from disk into the program: ContentFile::read takes regular files up to
 * a byte limit and names the problem otherwise, and ResourceStore repairs text that is not UTF-8
 * before handing it out or parsing it as JSON.
 */
#include "engine/data/ContentFile.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/data/ResourceStore.h"
#include "engine/data/TempFolder.h"
#include "engine/device/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::ContentFile;

void writeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// Only regular files, and only up to the limit: a device never ends, a folder is no file.
TEST(ContentFile, ReadsRegularFilesUpToTheLimit) {
    testing_support::TempFolder root;
    writeFile(root / "small.json", "{}");
    writeFile(root / "exact.json", std::string(64, 'x'));
    writeFile(root / "big.json", std::string(65, 'x'));
    fs::create_directories(root / "folder.json");
    // The link is judged by its target, a device that would deliver bytes without end.
    fs::create_symlink("/dev/zero", root / "zero.json");
    struct Case {
        fs::path file;
        bool read;
        const char* problem;
    };
    const Case cases[] = {
        {root / "small.json", true, ""},
        {root / "exact.json", true, ""},
        {root / "big.json", false, "size limit"},
        {root / "folder.json", false, "not a regular file"},
        {"/dev/zero", false, "not a regular file"},
        {root / "zero.json", false, "not a regular file"},
        {root / "missing.json", false, "no such file"},
    };
    for (const Case& c : cases) {
        std::string problem;
        // The limit of 64 is inclusive: the file of 64 bytes is read, the one of 65 is refused.
        auto text = ContentFile::read(c.file, problem, 64);
        EXPECT_EQ(text.has_value(), c.read) << c.file;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.file << ": " << problem;
    }
}

// Text from content is UTF-8 from then on: a bad byte becomes U+FFFD, said once per file.
TEST(ContentFile, ResourceTextWithBadBytesIsRepairedAndReportedOnce) {
    testing_support::TempFolder root;
    // C3 announces a second byte but a newline follows, so C3 alone is replaced and the newline
    // stays. FF is never valid, while E2 82 AC is a whole euro sign and passes unchanged.
    writeFile(root / "Lang" / "bad.txt",
              "A=caf\xC3\n\xFF"
              "B=ok\xE2\x82\xAC");
    writeFile(root / "Chapter" / "ff.json", "\xFF");
    engine::ResourceStore store(root.path());
    testing_support::LogCapture log;
    auto text = store.text("Lang/bad");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "A=caf\xEF\xBF\xBD\n\xEF\xBF\xBD"
              "B=ok\xE2\x82\xAC");
    store.text("Lang/bad");
    EXPECT_EQ(log.count("Lang/bad: bytes that are not UTF-8"), 1);
    // Repair leaves a lone U+FFFD here, which is text but not JSON.
    EXPECT_EQ(store.json("Chapter/ff"), nullptr);
    // Text put in by hand is repaired too. C0 AF is an overlong form, so each of the two bytes
    // becomes its own U+FFFD.
    store.putText("Chapter/put", "{\"a\":\"\xC0\xAF\"}");
    const nlohmann::json* put = store.json("Chapter/put");
    ASSERT_NE(put, nullptr);
    EXPECT_EQ((*put)["a"], "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
