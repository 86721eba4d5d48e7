/*
 * Start sets the fonts and setup fills in the texts and the link.
 */
#include "screens/LinkItem.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ScreenUi.h"
#include "screens/SunUtils.h"

void LinkItem::readFields(const engine::FieldReader& r) {
    r.readComponent("textTitle", textTitle);
    r.readComponent("textName", textName);
    r.readComponent("btnLink", btnLink);
}

void LinkItem::start() {
    ScreenUi::font(engine(), textTitle);
    ScreenUi::font(engine(), textName);
}

void LinkItem::setup(const std::string& title, const std::string& name, const std::string& link) {
    if (textTitle) textTitle->setText(title);
    if (textName) textName->setText(name);
    // Kept in the member because the button's action reads it when pressed. With an empty link the
    // button is hidden and no action is bound.
    url = link;
    ScreenUi::setShown(btnLink, !url.empty());
    if (url.empty()) return;
    ScreenUi::bind(btnLink, [this] { SunUtils::openBrowser(engine(), url); });
}
