/*
 * Makes the share button, whose press captures the current scene, passes the file on and counts
 * the share, in that order.
 */
#include "screens/match/result_buttons.h"

#include "services/game.h"
#include "services/player/mj_player_info.h"
#include "ui/button.h"

namespace brivo {
namespace {

std::filesystem::path captureScene(const Game& game) {
    // The time in the name keeps a new picture from overwriting an earlier one.
    const std::string name = "share_" + std::to_string(game.scheduler.now()) + ".jpg";
    const std::filesystem::path file = game.files.path(Folder::Caches, name);
    return game.stage.saveJpeg(game.scenes.current()->view(), file, 0.8) ? file : "";
}

}  // namespace

Image addShareButton(const Game& game, const Group& parent,
                     std::function<void(const std::filesystem::path&)> share) {
    return newImageButton(parent, "img/games_share_btn.png", RESULT_BUTTON_SIZE, [&game, share] {
        // The share is counted even when the capture failed and the path is empty.
        share(captureScene(game));
        game.player.count(Counter::ShareCount);
    });
}

}  // namespace brivo
