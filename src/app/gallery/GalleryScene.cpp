/*
 * Fills a scene with samples of the engine's sprites, tweens, particles, sound and UI, in two
 * passes: first the world, then a canvas with the controls. Everything is created once during
 * build and then runs by itself, the sprites and the slider moved by looping sequences. The class
 * keeps no state, so whatever a later callback needs, it captures. Each sequence is linked to the
 * object it animates.
 */
#include "app/gallery/GalleryScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

using engine::UiBuilder;
using engine::UiPlace;
using engine::Vec2;
using engine::Vec3;
namespace tw = engine::tween;

namespace {

constexpr const char* CHINESE_FONT = "font/NotoSansSC-Regular_subset";

// Returns the new object so that callers can go on to animate it or adjust its renderer; the one
// scale serves both x and y, while z stays 1.
engine::GameObject* sprite(engine::Engine& e, const std::string& name, const std::string& path,
                           Vec3 at, const std::string& layer, float scale = 1) {
    engine::GameObject* o = e.createObject(name);
    o->transform().setPosition(at);
    o->transform().setLocalScale({scale, scale, 1});
    auto* sr = o->addComponent<engine::SpriteRenderer>();
    sr->setSprite(path);
    sr->setSortingLayer(layer);
    return o;
}

// Plays a, then b, and repeats without end. b may be null for a motion that needs no way back,
// such as a full turn.
void forever(engine::Engine& e, engine::GameObject* o, tw::TweenPtr a, tw::TweenPtr b) {
    auto seq = e.service<tw::TweenManager>().sequence();
    seq->setLink(o->shared_from_this());
    seq->append(std::move(a));
    if (b) seq->append(std::move(b));
    seq->setLoops(-1);
}

}  // namespace

// The result is true in every case: neither pass reports a failure.
bool GalleryScene::build(engine::Engine& e) {
    buildWorld(e);
    buildControls(e);
    return true;
}

void GalleryScene::buildWorld(engine::Engine& e) {
    engine::GameObject* cam = e.createObject("Camera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<engine::Camera>()->setSize(5);
    // Stage pictures are made at the size they are drawn: 64 texels a unit.
    sprite(e, "Sky", "Textures/Stage/stage07", {0, 0, 0}, "Background")
        ->getComponent<engine::SpriteRenderer>()
        ->setPixelsPerUnit(64);

    engine::GameObject* sun =
        sprite(e, "Sun", "Textures/Sun/sun_body", {-1.2f, -3.6f, 0}, "Sun", 0.5f);
    // A whole turn of 360 degrees ends at the angle it began with, and linear easing keeps the
    // speed even, so the restart of the loop does not show.
    forever(e, sun, tw::rotateBy(sun, 360, 6)->setEase(tw::Ease::Linear), nullptr);
    engine::GameObject* moon =
        sprite(e, "Moon", "Textures/Enemy/moon_body", {3.6f, -3.6f, 0}, "Enemy", 0.3f);
    auto* moonSprite = moon->getComponent<engine::SpriteRenderer>();
    // The fades act on the renderer, a raw pointer, so they are handed a weak reference to the
    // moon as well; it lets them watch the object's life without prolonging it.
    std::weak_ptr<void> moonLife = moon->shared_from_this();
    forever(e, moon, tw::fadeTo(moonSprite, moonLife, 0.2f, 1.5f),
            tw::fadeTo(moonSprite, moonLife, 1, 1.5f));
    engine::GameObject* bat = sprite(e, "Bat", "Textures/Enemy/bat", {-7, -2.2f, 0}, "Enemy");
    // The second jump ends at x = -7, where the bat was created, so each round starts from where
    // the last one ended.
    forever(e, bat, tw::jumpTo(bat, {7, -2.2f, 0}, 1.5f, 4, 4),
            tw::jumpTo(bat, {-7, -2.2f, 0}, 1.5f, 4, 4));

    engine::GameObject* sparks = e.createObject("Sparks");
    // The same point as the sun's, so the sparks come from its middle; move both together.
    sparks->transform().setPosition({-1.2f, -3.6f, 0});
    auto* ps = sparks->addComponent<engine::ParticleSystem>();
    ps->texturePath = "Textures/Effect/damage_spark";
    ps->emitRate = 25;
    ps->startSize = 0.5f;
    ps->endSize = 0.1f;
    ps->startSpeed = {1.5f, 3};
    ps->lifetime = 1.2f;
    ps->startColor = {1, 0.9f, 0.5f, 1};
    ps->play();

    engine::GameObject* music = e.createObject("Music");
    auto* src = music->addComponent<engine::AudioSource>();
    src->setClip("Sound/bgm_demo");
    src->setLoop(true);
    src->play();
}

void GalleryScene::buildControls(engine::Engine& e) {
    engine::GameObject* canvas = UiBuilder::canvas(e, "Canvas");
    UiBuilder::text(canvas, "Title", UiPlace::at({0, 280}, {800, 50}), "Brellith — gallery", 34);

    // Left column: button, disabled button, slider, drop-down, input field.
    engine::GameObject* col =
        UiBuilder::element(canvas, "Controls", UiPlace::at({-330, 10}, {380, 460}));
    UiBuilder::image(col, "Back", UiPlace::fill(), UiBuilder::PANEL, "Textures/UI/panel");
    engine::Button* press =
        UiBuilder::button(col, "Press", UiPlace::at({0, 180}, {300, 64}), "Press me");
    // Shared, because the listener outlives this function; a captured local reference would dangle
    // at the first press.
    auto count = std::make_shared<int>(0);
    press->addListener([press, count] {
        ++*count;
        if (auto* l = press->label()) l->setText("Pressed " + std::to_string(*count) + "×");
    });
    engine::Button* off =
        UiBuilder::button(col, "Disabled", UiPlace::at({0, 100}, {300, 64}), "Disabled");
    off->setInteractable(false);
    engine::Slider* bar =
        UiBuilder::slider(col, "Life", UiPlace::at({0, 30}, {300, 22}), {0.9f, 0.75f, 0.3f, 1});
    auto seq = e.service<tw::TweenManager>().sequence();
    seq->setLink(bar->gameObject()->shared_from_this());
    // The first tween brings the bar from its present value down to 0, the second up to 1, each in
    // 2.5 seconds, so a round takes 5.
    seq->append(tw::to<float>(
        bar->gameObject()->shared_from_this(), [bar] { return bar->value(); },
        [bar](const float& v) { bar->setValue(v, false); }, 0.0f, 2.5f));
    seq->append(tw::to<float>(
        bar->gameObject()->shared_from_this(), [bar] { return bar->value(); },
        [bar](const float& v) { bar->setValue(v, false); }, 1.0f, 2.5f));
    seq->setLoops(-1);
    UiBuilder::dropdown(col, "Language", UiPlace::at({0, -50}, {300, 56}),
                        {"日本語", "English", "한국어", "简体中文", "繁體中文"});
    UiBuilder::inputField(col, "Code", UiPlace::at({0, -130}, {300, 56}), "Present code");

    // Middle: texts in the five languages.
    struct Line {
        const char* text;
        // Null keeps the font the text was built with; the two Chinese lines name their own.
        const char* font;
    } lines[] = {
        {"日本語：少女は傘をさして夜道を歩く。", nullptr},
        {"English: <color=#ffd36b>The Sun</color> lights her way.", nullptr},
        {"한국어: 소녀는 우산을 쓰고 밤길을 걷는다.", nullptr},
        {"简体中文：少女撑着伞走在夜路上。", CHINESE_FONT},
        {"繁體中文：少女撐著傘走在夜路上。", CHINESE_FONT},
    };
    // Rows lie 56 apart from y = 150 downwards: 150, 94, 38, -18, -74. The bound 5 has to match
    // the number of entries in lines.
    for (int i = 0; i < 5; ++i) {
        engine::Text* t = UiBuilder::text(canvas, "Lang" + std::to_string(i),
                                          UiPlace::at({120, 150 - i * 56.0f}, {520, 48}),
                                          lines[i].text, 24, engine::TextAlign::MiddleLeft);
        if (lines[i].font) t->setFont(lines[i].font);
    }

    // Right: a scroll view with rows.
    engine::ScrollView* list =
        UiBuilder::scrollView(canvas, "List", UiPlace::at({440, 10}, {230, 460}), 20 * 52.0f);
    engine::GameObject* content = list->content();
    for (int i = 0; i < 20; ++i) {
        // Centres are measured down from the content's top edge: row 0 at -26, row 19 at -26 - 988
        // = -1014. Each button is 46 high in a step of 52, which leaves a gap of 6.
        UiBuilder::button(
            content, "Row" + std::to_string(i),
            UiPlace{{0, -26.0f - i * 52.0f}, {200, 46}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}},
            "Row " + std::to_string(i + 1), 20);
    }
    UiBuilder::text(canvas, "Hint", UiPlace::at({0, -290}, {1000, 36}),
                    "Hold the screen, press the buttons, drag the list.", 20);
}
