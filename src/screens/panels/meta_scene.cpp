/*
 * Puts the shared backdrop and top bar behind a screen's own content, and at each showing records
 * the lobby as the way back before enter() runs; hiding empties that record.
 */
#include "screens/panels/meta_scene.h"

#include "screens/panels/top_bar_ui.h"
#include "ui/scene_names.h"

namespace brivo {

void addBackdrop(const Group& view) {
    view.addImage("img/bg.jpg", DESIGN_SIZE).coveringScreen();
}

void MetaScene::create() {
    addBackdrop(view());
    addTopBar(game_, view());
    build(view().addGroup().at(SCREEN_CENTRE));
}

void MetaScene::willShow() {
    game_.backHistory.setBackHistory({BackRecord::SceneName{scene::LOBBY}});
    enter();
}

void MetaScene::didHide() {
    game_.backHistory.reset();
}

}  // namespace brivo
