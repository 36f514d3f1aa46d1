#pragma once

#include "platform/display/scroll_view.h"
#include "screens/panels/meta_scene.h"

namespace brivo {

/// The battle log on a screen of its own.
class HistoryScene : public MetaScene {
public:
    struct Params {
        /// How far the list is scrolled at first.
        double currentPosition = 0;
    };

    using MetaScene::MetaScene;

private:
    void build(const Group& centre) override;
    void enter() override;

    TableView list_;
    Text noLogText_;
};

}  // namespace brivo
