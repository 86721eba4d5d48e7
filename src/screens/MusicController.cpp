/*
 * Builds the track list once in start and then plays whichever row is chosen. A row's index is
 * also its track's index in sounds.soundList, and selectSound uses that index to find the file and
 * the credit. One AudioSource added to this object plays every track, so a new choice replaces the
 * one before it.
 */
#include "screens/MusicController.h"

#include "data/CollectionLists.h"
#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ResourceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/ScreenParts.h"
#include "screens/SoundItem.h"

using P = ScreenParts;

void MusicController::readFields(const engine::FieldReader& r) {
    r.readObject("contents", contents);
    r.read("preSoundItem", preSoundItem);
    r.readComponent("textOriginal", textOriginal);
    r.readComponent("textOriginalLabel", textOriginalLabel);
    r.readComponent("btnBack", btnBack);
}

void MusicController::start() {
    LangUtils& lang = gameState(engine()).langUtils();
    P::label(lang, btnBack, LangUtils::KEY::BOOK_BTN_BACK);
    P::bind(btnBack, [this] { goBack(); });
    if (textOriginalLabel) {
        lang.applyLangForText(*textOriginalLabel, LangUtils::KEY::SOUND_ORG);
        lang.applyFontForText(*textOriginalLabel);
    }
    if (textOriginal) {
        textOriginal->setText("");
        lang.applyFontForText(*textOriginal);
    }
    player = gameObject()->addComponent<engine::AudioSource>();
    player->setLoop(true);
    // Filled before the loop because createRow reads its entry from sounds by index.
    sounds = CollectionLists(engine().services().find<engine::ResourceStore>()).sounds();
    float height = 0;
    for (size_t i = 0; i < sounds.soundList.size(); ++i) {
        SoundItem* row = createRow(static_cast<int>(i));
        // A row that could not be made is stored as null, so positions in soundItemList still
        // match the track indices.
        soundItemList.push_back(row);
        if (auto* rect = row ? row->gameObject()->getComponent<engine::UiRect>() : nullptr)
            height += rect->size().y;
    }
    if (auto* rect = contents ? contents->getComponent<engine::UiRect>() : nullptr)
        rect->setSizeDelta({rect->sizeDelta().x, height});
}

SoundItem* MusicController::createRow(int index) {
    if (!contents) return nullptr;
    engine::GameObject* o = engine().instantiate(preSoundItem, {0, 0, 0}, &contents->transform());
    SoundItem* row = o ? o->getComponent<SoundItem>() : nullptr;
    if (!row) return nullptr;
    const SoundInfo& info = sounds.soundList[index];
    const bool open = gameState(engine()).gameManager().isClearChapter(info.chapterId);
    if (row->textTitle)
        row->textTitle->setText(open ? gameState(engine()).langUtils().Get(info.title)
                                     : LOCKED_TITLE);
    if (row->textNo) row->textNo->setText(P::rowNumber(index));
    // A locked row keeps its number and shows LOCKED_TITLE, but gets no handler, so pressing it
    // selects nothing.
    if (open) P::bind(row->btnSelect, [this, index, row] { selectSound(index, row); });
    return row;
}

void MusicController::selectSound(int index, SoundItem* item) {
    if (index < 0 || index >= static_cast<int>(sounds.soundList.size())) return;
    // The old row is unmarked before the new one is marked. In the other order, choosing the same
    // row twice would leave it unmarked.
    if (selectItem) selectItem->setSelected(false);
    selectItem = item;
    if (item) item->setSelected(true);
    const SoundInfo& info = sounds.soundList[index];
    if (player) {
        if (player->isPlaying()) player->stop();
        player->setClip(soundPath(info));
        player->setLoop(true);
        player->play();
    }
    engine::Trace::to(engine(), "music", {{"name", info.file}});
    if (textOriginal) textOriginal->setText(gameState(engine()).langUtils().Get(info.original));
}

// The track plays on through the fade; the scene's end stops it.
void MusicController::goBack() {
    engine().loadScene("ChapterScene", BACK_FADE);
}

std::string MusicController::soundPath(const SoundInfo& info) {
    return "Sound/" + info.file;
}
