/*
 * Shows the name form and passes what was typed to the renaming service, from the button and from
 * the field's own submission alike.
 */
#include "screens/panels/rename_window.h"

#include "platform/display/text_field.h"
#include "services/player/mj_player_info.h"
#include "services/player/renaming.h"
#include "ui/button.h"

namespace brivo {

void RenameWindow::create(const Group& view) {
    view.addImage("img/game_register_bg.png", {1036, 628});

    const TextField field(
        view,
        {.size = {560, 72}, .text = game_.player.getName(), .placeholder = Renaming::LENGTH_RULE});
    field.setPosition({-186, -38});

    // The flag picks the picture and nothing else here: a player who has already set a name sees
    // the second one.
    const bool isPaid = game_.player.getPlayerHasSetName();
    view.addImage(isPaid ? "img/game_register_second.png" : "img/game_register_first.png",
                  {543, 209})
        .at({-185, -320});

    // A tap does not close the window by itself; that waits for the service to call back.
    const auto confirm = [this, field] {
        game_.renaming.submit(field.text(), lifetime_.guard([this] { close(); }));
    };
    newButton(view, {.label = "確定", .fontSize = 48, .minWidth = 256, .height = 96, .radius = 32})
        .at({-186, 150})
        .onTap(confirm);
    field.onSubmitted(confirm);
}

}  // namespace brivo
