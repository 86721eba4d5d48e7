/*
 * Checks that a length in seconds is read from OGG and WAV files, and that fakes and missing files
 * give an empty result.
 */
#include "engine/audio/SoundFile.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioFixtures.h"
#include "engine/data/TempFolder.h"

using namespace engine;

TEST(SoundFile, ReadsLengthsFromHeaders) {
    struct Case {
        const char* file;
        double seconds;
    } cases[] = {{"tone_1500ms.ogg", 1.5}, {"long_12s.ogg", 12.0}, {"blip_250ms.wav", 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto s = SoundFile::seconds(testing_support::audioFixtures() / c.file);
        ASSERT_TRUE(s);
        // One millisecond of slack: 1.4995 passes for the 1.5 second tone, 1.498 does not.
        EXPECT_NEAR(*s, c.seconds, 1e-3);
    }
}

TEST(SoundFile, NothingForWhatIsNotASound) {
    testing_support::TempFolder dir;
    std::ofstream(dir / "fake.ogg") << "OggS but not really a stream";
    // Both fakes start with the right signature letters, so a signature alone must not pass.
    std::ofstream(dir / "fake.wav") << "RIFF1234WAVEdata";
    EXPECT_FALSE(SoundFile::seconds(dir / "fake.ogg"));
    EXPECT_FALSE(SoundFile::seconds(dir / "fake.wav"));
    EXPECT_FALSE(SoundFile::seconds(dir / "missing.ogg"));
}
