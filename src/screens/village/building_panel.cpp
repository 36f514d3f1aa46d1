/*
 * Shows the selected building and offers the action that suits its state. changeBuilding() clears
 * what belonged to the previous building and then takes one of four ways: a lock notice, effects
 * alone at the top level, a running upgrade, or the offer of a new one. For a running upgrade
 * showTimeLeft() must follow, since it decides between the speed-up and the complete button. Taps
 * leave as events; the panel itself changes nothing in the village.
 */
#include "screens/village/building_panel.h"

#include "core/money_format.h"
#include "core/time_format.h"
#include "screens/panels/line_styles.h"
#include "screens/village/building_catalogue.h"
#include "screens/village/village_pictures.h"
#include "ui/button.h"
#include "ui/palette.h"

namespace brivo {
namespace {

constexpr Color NEXT_GREEN{0.6, 1, 0.55};
constexpr Color DIMMED = grey(0.3);

Group addBoard(const Group& centre) {
    const Group panel = centre.addGroup().at({-400, 100});
    panel.addImage(villagePicture("left/bg"), {684, 883});
    return panel;
}

// The handler refers to the event itself, so the panel that owns the event must stay at its
// address while the button exists.
Image addActionButton(const Group& parent, const std::string& action, Event<>& tapped) {
    return newImageButton(parent, villagePicture("left/" + action + "_btn"), {212, 124},
                          [&tapped] { tapped.emit(); })
        .at({212, 282});
}

}  // namespace

BuildingPanel::BuildingPanel(const Group& centre)
    : panel_(addBoard(centre)), icon_(BuildingIcon(panel_).at({0, -250})) {
    panel_.addText("玩家等級", embossedLine(32, 140)).at({-50, 380});
    playerLevel_ = panel_.addText("", embossedLine(36, 110, YELLOW)).at({80, 380});
    cost_ = panel_.addText("", embossedLine(34, 152)).at({-214, 282});
    time_ = panel_.addText("", embossedLine(34, 200)).at({-10, 282});
    details_ = panel_.addGroup();
}

void BuildingPanel::setPlayerLevel(int level) const {
    playerLevel_.setText(std::to_string(level));
}

void BuildingPanel::changeBuilding(BuildingKey key, const BuildingInfo& info, int playerLevel) {
    const BuildingFacts& facts = info[key];
    const BuildingAccess access = info.access(key, playerLevel);
    details_.clear();
    // Goes together with clearing details_: without an end time, showTimeLeft() leaves the removed
    // buttons and the dashes alone.
    endTime_.reset();
    cost_.setText("------");
    time_.setText("------");

    icon_.changeBuilding(key, facts, access);
    details_.addText(catalogueEntry(key).description, embossedLine(40, 600)).at({0, -40});
    if (access != BuildingAccess::Unlocked) return showLock(facts);

    showEffects(key, facts);
    if (facts.isAtTopLevel()) return;
    endTime_ = info.getUpgradeEndTime(key);
    // The cost stays at "------" here, as the upgrade is already paid for; the time is filled in
    // by showTimeLeft().
    if (endTime_) return followUpgrade(facts.next);
    offerUpgrade(facts.next, info.canStartUpgrade());
}

void BuildingPanel::showTimeLeft(EpochSeconds now) const {
    if (!endTime_) return;
    const std::int64_t seconds = secondsUntil(*endTime_, now);
    time_.setText(time_format::timeLeft(seconds));
    // With an end time of 1060, the clock at 1000 leaves 60 seconds and shows the speed-up; from
    // 1060 on the rest is 0 and the complete button takes its place.
    speedUp_.setVisible(seconds > 0);
    complete_.setVisible(seconds == 0);
}

void BuildingPanel::showLock(const BuildingFacts& facts) const {
    const std::string notice = "LV " + std::to_string(facts.openLevel) + " 才能開啟呦！";
    details_.addText(notice, embossedLine(48, 560, YELLOW)).at({0, 78});
}

void BuildingPanel::showEffects(BuildingKey key, const BuildingFacts& facts) const {
    const std::string next =
        facts.isAtTopLevel() ? "已經滿等" : money_format::format(facts.next.effect);
    details_.addText(catalogueEntry(key).effectCaption, embossedLine(34, 560, CREAM)).at({0, 42});
    details_.addText(money_format::format(facts.effect), embossedLine(48, 230)).at({-165, 108});
    details_.addImage(villagePicture("left/arrow"), {76, 60}).at({0, 108});
    details_.addText(next, embossedLine(48, 230, NEXT_GREEN)).at({165, 108});
}

void BuildingPanel::offerUpgrade(const UpgradeTerms& terms, bool canStart) {
    cost_.setText(money_format::format(terms.coins));
    time_.setText(time_format::timeLeft(terms.seconds));
    const Image button = addActionButton(details_, "upgrade", onUpgrade);
    if (canStart) return;
    // It still answers taps, with the reason, but must not light up under the finger.
    button.tinted(DIMMED).onTouch([button](const Touch&) {
        button.setTint(DIMMED);
        return true;
    });
}

// Creates both buttons at once, so that the passing of time needs no more than a switch of
// visibility.
void BuildingPanel::followUpgrade(const UpgradeTerms& terms) {
    speedUp_ = details_.addGroup();
    addActionButton(speedUp_, "speed_up", onSpeedUp);
    speedUp_.addImage(villagePicture("left/diamond_tag"), {160, 56}).at({212, 212});
    speedUp_.addText(money_format::format(terms.speedUpDiamonds), embossedLine(30, 96))
        .at({230, 212});
    complete_ = addActionButton(details_, "complete", onComplete);
}

}  // namespace brivo
