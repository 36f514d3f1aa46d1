#pragma once

#include <optional>

#include "platform/display/group.h"

namespace brivo {

/// One card of the stage picker: a stage's name and stakes.
class StageCard : public Placeable<StageCard> {
public:
    enum class Kind { Previous, Current, Next };

    /// The card takes its place in a row around the origin of `parent`.
    StageCard(const Group& parent, Kind kind) : StageCard(kind, parent.addGroup()) {}

    /// Hides the card when there is no such stage.
    void show(std::optional<int> stage) const;

private:
    StageCard(Kind kind, const Group& card);

    Text scorePerPointText_;
    Text baseScoreText_;
    Text minScoreText_;
    Text nameText_;
};

}  // namespace brivo
