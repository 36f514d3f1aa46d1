/*
 * Puts an offer before the player and returns the choice. create() stacks a dimming layer, the
 * dialog and a hint, and setPeeking() switches between dialog and hint so that the table can be
 * seen without giving an answer.
 */
#include "screens/match/table/claim_dialog.h"

#include "services/game.h"
#include "ui/dialog_panel.h"
#include "ui/palette.h"

namespace brivo {
namespace {

constexpr double PEEK_BUTTON_OFFSET = 35;

}  // namespace

void ClaimDialog::create() {
    dimLayer_ = view().addScreenRect(CLEAR);
    dimLayer_.onRelease([this] { setPeeking(false); });
    dialog_ = view().addGroup().pinned(CENTRE);

    const auto [offer, onChoice] = params<ClaimParams>();
    // The choice may bring the next offer at once, whose dialog must not be the one that closes.
    const auto choose = [&scenes = game_.scenes, onChoice = onChoice](const BidChoice& choice) {
        scenes.hideOverlay();
        onChoice(choice);
    };
    const Group list = newClaimList(dialog_, game_.globals, offer, choose);
    const Size size = list.size();
    // The panel takes its size from the list and so is made after it; the list is then brought to
    // the front again.
    newDialogPanel(dialog_, size);
    list.toFront();

    dialog_.addImage("img/alpha_btn.png", {128, 128})
        .at({size.width / 2 + PEEK_BUTTON_OFFSET, -size.height / 2 - PEEK_BUTTON_OFFSET})
        .onRelease([this] { setPeeking(true); });
    addPeekHint();
    // Comes last because it touches the layer, the dialog and the hint, which must exist by then.
    setPeeking(false);
}

void ClaimDialog::addPeekHint() {
    const TextStyle style{
        .size = 48, .color = YELLOW.withAlpha(0.3), .emboss = Emboss{WHITE.withAlpha(0.3)}};
    peekHint_ =
        view().addText("點擊畫面以恢復訊息框", style).at({W_HALF, 0.7 * DESIGN_SIZE.height});
}

void ClaimDialog::setPeeking(bool isPeeking) const {
    dimLayer_.setFill(isPeeking ? CLEAR : grey(0, 0.5));
    dialog_.setVisible(!isPeeking);
    peekHint_.setVisible(isPeeking);
}

}  // namespace brivo
