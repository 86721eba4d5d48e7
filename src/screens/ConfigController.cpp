/*
 * Runs the settings screen on top of the stored preferences: start shows the saved values, and
 * later changes go through handlers that apply them and pass them to the preferences. The volume
 * sliders split that work, with a move changing only the sound and the release also storing the
 * level. A language choice first switches the shared LangUtils and then redraws the labels found
 * among the engine's objects. A missing slider or dropdown is skipped.
 */
#include "screens/ConfigController.h"

#include "data/GameDefine.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/LangLabel.h"
#include "screens/ScreenUi.h"
#include "screens/SoundVolume.h"
#include "screens/SunUtils.h"

void ConfigController::readFields(const engine::FieldReader& r) {
    r.readComponent("dropDownLang", dropDownLang);
    r.readObject("ConfigLanguage", ConfigLanguage);
    r.readComponent("btnPrivacy", btnPrivacy);
    r.readComponent("btnBack", btnBack);
    r.readComponent("btnFlash", btnFlash);
    r.readObject("flashOn", flashOn);
    r.readObject("flashOff", flashOff);
    r.readComponent("sliderBgm", sliderBgm);
    r.readComponent("sliderSe", sliderSe);
    r.readComponent("seButton", seButton);
}

void ConfigController::start() {
    if (ConfigLanguage) ConfigLanguage->setActive(GameDefine::CONFIG_LANG_SHOW);
    ScreenUi::bind(btnPrivacy, [this] { goPrivacy(); });
    ScreenUi::bind(btnBack, [this] { goBack(); });
    ScreenUi::bind(btnFlash, [this] { toggleFlash(); });
    showFlash(gameState(engine()).prefUtils().loadReduceFlash());
    setUpVolumes();
    fillLanguages();
}

// The stored preference is the only record of the toggle's state, so no field has to be kept in
// step with it. A stored 0 gives on = true, and 1 is saved.
void ConfigController::toggleFlash() {
    PrefUtils& prefs = gameState(engine()).prefUtils();
    const bool on = !prefs.loadReduceFlash();
    prefs.saveReduceFlash(on ? 1 : 0);
    prefs.save();
    showFlash(on);
    if (seButton) seButton->play();
    engine::Trace::to(engine(), "reduce_flash", {{"value", on}});
}

void ConfigController::showFlash(bool on) {
    if (flashOn) flashOn->setActive(on);
    if (flashOff) flashOff->setActive(!on);
}

namespace {

// The value is set before the listeners are added, so showing the saved level does not run the
// handlers and store it again. Whole-number steps mean the casts to int drop nothing: a slider at
// 3 hands on 3.
void bindVolume(engine::Slider* slider, int steps, std::function<void(int)> moved,
                std::function<void(int)> letGo) {
    if (!slider) return;
    slider->removeAllListeners();
    slider->setRange(0, PrefUtils::VOLUME_MAX);
    slider->setWholeNumbers(true);
    slider->setValue(static_cast<float>(steps), false);
    slider->addListener([moved](float v) { moved(static_cast<int>(v)); });
    slider->addReleaseListener([letGo](float v) { letGo(static_cast<int>(v)); });
}

}  // namespace

void ConfigController::setUpVolumes() {
    const PrefUtils& prefs = gameState(engine()).prefUtils();
    bindVolume(
        sliderBgm, prefs.loadVolumeBgm(),
        [this](int v) { SoundVolume::set(engine(), engine::AudioClip::Group::Music, v); },
        [this](int v) { storeVolumeBgm(v); });
    bindVolume(
        sliderSe, prefs.loadVolumeSe(),
        [this](int v) { SoundVolume::set(engine(), engine::AudioClip::Group::Effects, v); },
        [this](int v) { storeVolumeSe(v); });
}

// The level is applied again on release, so the sound and the stored value come from the same
// number.
void ConfigController::storeVolumeBgm(int steps) {
    PrefUtils& prefs = gameState(engine()).prefUtils();
    SoundVolume::set(engine(), engine::AudioClip::Group::Music, steps);
    prefs.saveVolumeBgm(steps);
    prefs.save();
    engine::Trace::to(engine(), "volume", {{"group", "bgm"}, {"value", steps}});
}

// The player hears the new level on a short click.
void ConfigController::storeVolumeSe(int steps) {
    PrefUtils& prefs = gameState(engine()).prefUtils();
    SoundVolume::set(engine(), engine::AudioClip::Group::Effects, steps);
    prefs.saveVolumeSe(steps);
    prefs.save();
    if (seButton) seButton->play();
    engine::Trace::to(engine(), "volume", {{"group", "se"}, {"value", steps}});
}

// Choice i of the dropdown is entry i of LANG_LIST, and OnValueChanged relies on that to turn an
// index back into a language. If the current language is third in the list, current becomes 2; if
// it is not listed, the first entry is shown.
void ConfigController::fillLanguages() {
    if (!dropDownLang) return;
    dropDownLang->removeAllListeners();
    std::vector<std::string> names;
    int current = 0;
    for (size_t i = 0; i < GameDefine::LANG_LIST.size(); ++i) {
        names.push_back(LangUtils::getLangName(GameDefine::LANG_LIST[i]));
        if (GameDefine::LANG_LIST[i] == gameState(engine()).langUtils().getCurrentLang())
            current = static_cast<int>(i);
    }
    dropDownLang->setOptions(std::move(names));
    dropDownLang->setValue(current, false);
    dropDownLang->addListener([this](int index) { OnValueChanged(index); });
}

void ConfigController::OnValueChanged(int index) {
    // The index is checked before it reaches LANG_LIST: with three languages, 0 to 2 pass, and 3
    // is logged and changes nothing.
    if (index < 0 || index >= static_cast<int>(GameDefine::LANG_LIST.size())) {
        engine::Log::line("no language at choice " + std::to_string(index));
        return;
    }
    const LangUtils::LANGUAGE lang = GameDefine::LANG_LIST[index];
    gameState(engine()).prefUtils().saveLang(lang);
    // LangUtils has to hold the new language before relabel runs, because relabel takes the font
    // path from it.
    gameState(engine()).langUtils().Init(lang);
    relabel();
    engine::Trace::to(engine(), "lang", {{"value", static_cast<int>(lang)}});
}

// The labels of the open screen are drawn again in the new language and its font.
void ConfigController::relabel() {
    for (const auto& o : engine().objects()) {
        // The engine's list can still hold objects already marked destroyed.
        if (o->isDestroyed()) continue;
        auto* label = o->getComponent<LangLabel>();
        if (!label) continue;
        // The Chinese font is only ever put on; coming back from Chinese needs the default.
        if (auto* text = o->getComponentInChildren<engine::Text>())
            text->setFont(gameState(engine()).langUtils().fontPath());
        // Applying the label after the font reset lets it put on a special font without the
        // default overwriting it.
        label->apply();
    }
}

void ConfigController::goBack() {
    engine().loadScene("ChapterScene", BACK_FADE);
}

void ConfigController::goPrivacy() {
    SunUtils::openBrowser(engine(), gameState(engine()).gameSettings().URL_BRELLITH_POLICY);
}
