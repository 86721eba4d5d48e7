#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <string>

#include "engine/audio/SoundFile.h"

// Every sound the game ships opens and has a length: what the null audio reports and what
// the mixer decodes (with the dummy audio driver, so no device is needed).
TEST(ContentSounds, EverySoundDecodes) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(BRELLITH_SOURCE_RESOURCES) / "Sound";
    ASSERT_TRUE(fs::is_directory(root));
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string ext = entry.path().extension().string();
        if (ext != ".ogg" && ext != ".wav") continue;
        SCOPED_TRACE(entry.path().string());
        auto seconds = engine::SoundFile::seconds(entry.path());
        ASSERT_TRUE(seconds.has_value());
        EXPECT_GT(*seconds, 0.1);
        Mix_Music* music = Mix_LoadMUS(entry.path().c_str());
        EXPECT_NE(music, nullptr) << Mix_GetError();
        if (music) Mix_FreeMusic(music);
        ++checked;
    }
    EXPECT_GT(checked, 0);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
