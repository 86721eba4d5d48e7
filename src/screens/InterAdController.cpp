/*
 * Shows the black panel if there is one, then asks for ChapterScene at once with a 0.5 second
 * fade.
 */
#include "screens/InterAdController.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"

void InterAdController::readFields(const engine::FieldReader& r) {
    r.readObject("blackPanel", blackPanel);
}

void InterAdController::start() {
    if (blackPanel) blackPanel->setActive(true);
    goChapter();
}

void InterAdController::goChapter() {
    engine().loadScene("ChapterScene", FADE);
}
