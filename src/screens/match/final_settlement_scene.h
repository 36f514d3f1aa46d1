#pragma once

#include "core/exp_value.h"
#include "core/seat_name.h"
#include "screens/panels/meta_scene.h"

namespace brivo {

/// Closes a game with each seat's total. Takes FinalSettlementParams, and is built for that one
/// game: remove it before every visit.
class FinalSettlementScene : public MetaScene {
public:
    using MetaScene::MetaScene;

private:
    void build(const Group& centre) override;

    void addPanels(const Group& centre);
    void addButtons(const Group& row);
    std::string shareMessage() const;

    PerSeat<ExpValue> score_;
    ExpValue playerMoneyBefore_;
};

}  // namespace brivo
