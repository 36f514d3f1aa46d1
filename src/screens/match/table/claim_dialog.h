#pragma once

#include "platform/scenes/scene.h"
#include "screens/match/table/list_view_ui.h"

namespace brivo {

struct Game;

struct ClaimParams {
    Offer offer;
    /// Called once the dialog has closed.
    ChoiceHandler onChoice;
};

/// The overlay scene in which the player answers an offer. Only a choice closes it, but it can be
/// hidden for a look at the table.
class ClaimDialog : public Scene {
public:
    explicit ClaimDialog(const Game& game) : game_(game) {}

private:
    void create() override;
    void addPeekHint();
    void setPeeking(bool isPeeking) const;

    const Game& game_;
    Shape dimLayer_;
    Group dialog_;
    Text peekHint_;
};

}  // namespace brivo
