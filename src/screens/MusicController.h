#pragma once

#include <string>
#include <vector>

#include "data/Sounds.h"
#include "engine/Component.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

class SoundItem;

// The music room: every track of the game, playable once its chapter is cleared, looping
// with its credit shown. Leaving the screen ends the music.
class MusicController : public engine::Behaviour {
  public:
    static inline const std::string LOCKED_TITLE = "---";
    static constexpr float BACK_FADE = 1.0f;

    engine::GameObject* contents = nullptr;
    std::string preSoundItem;
    engine::Text* textOriginal = nullptr;
    engine::Text* textOriginalLabel = nullptr;
    engine::Button* btnBack = nullptr;

    Sounds sounds;
    std::vector<SoundItem*> soundItemList;
    SoundItem* selectItem = nullptr;
    engine::AudioSource* player = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void selectSound(int index, SoundItem* item);
    void goBack();
    static std::string soundPath(const SoundInfo& info);

  private:
    SoundItem* createRow(int index);
};
