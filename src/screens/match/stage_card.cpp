/*
 * Draws a card of the stage picker and fills in its figures. The constructor picks a look by the
 * card's kind and lays out empty texts; show() writes a stage's values into them and can be called
 * again whenever the stage changes.
 */
#include "screens/match/stage_card.h"

#include <array>

#include "core/stake_level.h"
#include "screens/panels/line_styles.h"

namespace brivo {
namespace {

// Points and rows are measured from the card's origin. Values are right-aligned at valueRight, and
// the rows hold, from the top, the score per point, the base score and the least coins needed.
struct CardLayout {
    Size size;
    double valueSize;
    double valueRight;
    std::array<double, 3> rows;
    double nameSize;
    Point name;
};

constexpr CardLayout SMALL{{441, 380}, 32, 190, {-124, -62, -2}, 40, {30, 120}};
constexpr CardLayout LARGE{{484, 471}, 40, 220, {-168, -94, -18}, 48, {35, 130}};

struct CardLook {
    std::string_view image;
    double x;
    CardLayout layout;
};

/// In the order of StageCard::Kind.
constexpr std::array<CardLook, 3> LOOKS{{
    {"img/game_stake_btn/previous_stake.png", -550, SMALL},
    {"img/game_stake_btn/current_stake.png", 0, LARGE},
    {"img/game_stake_btn/next_stake.png", 550, SMALL},
}};

constexpr double TEXT_WIDTH = 230;

}  // namespace

StageCard::StageCard(Kind kind, const Group& card) : Placeable(card) {
    // The kind's number is the index, so the enum and LOOKS must keep the same order; at() throws
    // for a kind without a look.
    const CardLook& look = LOOKS.at(static_cast<std::size_t>(kind));
    const CardLayout& layout = look.layout;
    card.at({look.x, 0}).addImage(look.image, layout.size);

    const auto addValue = [&](double y) {
        return addAlignedText(card, "", {layout.valueRight, y},
                              fittedLine(layout.valueSize, TEXT_WIDTH, WHITE, Align::Right));
    };
    scorePerPointText_ = addValue(layout.rows[0]);
    baseScoreText_ = addValue(layout.rows[1]);
    minScoreText_ = addValue(layout.rows[2]);
    nameText_ = addAlignedText(card, "", layout.name, fittedLine(layout.nameSize, TEXT_WIDTH));
}

void StageCard::show(std::optional<int> stage) const {
    // The whole card is hidden, so the texts of the former stage may stay in it unseen.
    setVisible(stage.has_value());
    if (!stage) return;
    const StakeLevel level = stakeLevel(*stage);
    scorePerPointText_.setText(level.scorePerPoint.format());
    baseScoreText_.setText(level.baseScore.format());
    minScoreText_.setText(level.scoreBound.min.format());
    nameText_.setText(level.name);
}

}  // namespace brivo
