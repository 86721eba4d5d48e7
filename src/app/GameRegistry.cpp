/*
 * Ties names in text to C++ code: component names, as templates write them, to component types,
 * and scene names to the functions that build them. registerGameComponents fills the registry,
 * partly through helpers of the engine, battle and enemy code, and registerGameScenes adds the
 * scenes. Most scenes are built from a layout through e.templates(), so the components a layout
 * names have to be registered before such a scene is loaded.
 */
#include "app/GameRegistry.h"

#include "app/gallery/GalleryScene.h"
#include "battle/BattleRegistry_SunGirl.h"
#include "battle/BossBar.h"
#include "battle/EnemyBattleLink.h"
#include "battle/EpilogueMusic.h"
#include "battle/HudSeeThrough.h"
#include "battle/LightItem.h"
#include "battle/LightPanel.h"
#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "battle/StatusPanel.h"
#include "battle/StoryBox.h"
#include "battle/fx/FxRegistry.h"
#include "enemies/EnemyKinds.h"
#include "engine/Engine.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/VerticalLayout.h"
#include "screens/AboutController.h"
#include "screens/AdBonusController.h"
#include "screens/ArchiveController.h"
#include "screens/BonusController.h"
#include "screens/BookController.h"
#include "screens/BookListItem.h"
#include "screens/CameraAspectFit.h"
#include "screens/ChapterController.h"
#include "screens/ChapterListItem.h"
#include "screens/ConfigController.h"
#include "screens/ContinueController.h"
#include "screens/EndingController.h"
#include "screens/EpilogueController.h"
#include "screens/FinishController.h"
#include "screens/GameoverController.h"
#include "screens/InterAdController.h"
#include "screens/LangLabel.h"
#include "screens/LibraryController.h"
#include "screens/LinkItem.h"
#include "screens/MailController.h"
#include "screens/MailItem.h"
#include "screens/MusicController.h"
#include "screens/OpenController.h"
#include "screens/PresentController.h"
#include "screens/RasterScroll.h"
#include "screens/ReviewController.h"
#include "screens/RollController.h"
#include "screens/ShareController.h"
#include "screens/ShopController.h"
#include "screens/ShopItem.h"
#include "screens/SoundItem.h"
#include "screens/SplashController.h"
#include "screens/TrophyController.h"
#include "screens/TrophyListItem.h"

namespace {
// Part of registerGameComponents, which calls it once. A new component for the shop, settings or
// bonus screens goes in here, with the name its layout uses.
void registerMenuScreens(engine::ComponentRegistry& registry) {
    registry.add<ShopController>("ShopController");
    registry.add<ShopItem>("ShopItem");
    registry.add<ReviewController>("ReviewController");
    registry.add<ConfigController>("ConfigController");
    registry.add<AboutController>("AboutController");
    registry.add<LinkItem>("LinkItem");
    registry.add<AdBonusController>("AdBonusController");
    registry.add<BonusController>("BonusController");
    registry.add<InterAdController>("InterAdController");
    registry.add<RasterScroll>("RasterScroll");
}
}  // namespace

// The string is what a layout has to write, and the type is what it gets. A class can be renamed
// freely as long as its string stays; changing a string cuts off the layouts that use it.
void registerGameComponents(engine::ComponentRegistry& registry) {
    engine::registerRenderComponents(registry);
    engine::registerUiComponents(registry);
    engine::registerAudioComponents(registry);
    registry.add<engine::Collider>("Collider");
    registry.add<engine::VerticalLayout>("VerticalLayout");
    registry.add<LangLabel>("LangLabel");
    registry.add<CameraAspectFit>("CameraAspectFit");
    registry.add<SplashController>("SplashController");
    registry.add<ChapterController>("ChapterController");
    registry.add<ChapterListItem>("ChapterListItem");
    registry.add<ContinueController>("ContinueController");
    registry.add<GameoverController>("GameoverController");
    registry.add<OpenController>("OpenController");
    registerMenuScreens(registry);
    registry.add<BookController>("BookController");
    registry.add<BookListItem>("BookListItem");
    registry.add<ArchiveController>("ArchiveController");
    registry.add<LibraryController>("LibraryController");
    registry.add<TrophyController>("TrophyController");
    registry.add<TrophyListItem>("TrophyListItem");
    registry.add<MusicController>("MusicController");
    registry.add<SoundItem>("SoundItem");
    registry.add<MailController>("MailController");
    registry.add<MailItem>("MailItem");
    registry.add<PresentController>("PresentController");
    registry.add<EpilogueController>("EpilogueController");
    registry.add<RollController>("RollController");
    registry.add<EndingController>("EndingController");
    registry.add<FinishController>("FinishController");
    registry.add<ShareController>("ShareController");
    registry.add<MainController>("MainController");
    registry.add<SoundController>("SoundController");
    // Registered as "SoundSE", not under its class name: a layout that asks for "EpilogueMusic" is
    // not served by this entry.
    registry.add<EpilogueMusic>("SoundSE");
    registry.add<StatusPanel>("StatusPanel");
    registry.add<StoryBox>("StoryBox");
    registry.add<BossBar>("BossBar");
    registry.add<HudSeeThrough>("HudSeeThrough");
    // Here too the names differ: "StatusController" gives a LightPanel, while "StatusPanel" above
    // is a class of its own.
    registry.add<LightPanel>("StatusController");
    registry.add<LightItem>("LightItem");
    registerSunAndGirl(registry);
    EnemyKinds::registerComponents(registry);
    // The name comes from the class itself, so code that refers to it by TYPE_NAME and this entry
    // cannot drift apart.
    registry.add<EnemyBattleLink>(EnemyBattleLink::TYPE_NAME);
    registerFx(registry);
}

namespace {
// Scenes whose layout is all they need: the controller is a component of the layout.
const char* const LAYOUT_SCENES[] = {
    "SplashScene",   "ChapterScene", "MainScene",    "ContinueScene", "GameoverScene",
    "OpenScene",     "MailScene",    "PresentScene", "BookScene",     "ArchiveScene",
    "LibraryScene",  "TrophyScene",  "SoundScene",   "ShopScene",     "ReviewScene",
    "ConfigScene",   "AboutScene",   "BonasAdScene", "BonasScene",    "InterAdScene",
    "EpilogueScene", "RollScene",    "EndingScene",  "FinishScene",   "ShareScene"};
}  // namespace

void registerGameScenes(engine::Engine& engine) {
    for (const char* name : LAYOUT_SCENES) {
        // The scene name doubles as the layout name: "BookScene" is built from "Scenes/BookScene".
        // An entry of the list therefore has to be spelled just as its layout is.
        std::string path = std::string("Scenes/") + name;
        // path is captured by value because the builder runs when the scene is loaded, after the
        // loop's string is gone.
        engine.scenes().add(name,
                            [path](engine::Engine& e) { return e.templates().buildScene(path); });
    }
    // The gallery has no entry in the list: its scene comes from GalleryScene::build instead of a
    // layout path.
    engine.scenes().add("Gallery", &GalleryScene::build);
}
