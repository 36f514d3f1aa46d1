/*
 * Holds the state of the alliance screen: the button, dot and page of each tab, the tab objects,
 * and the lifetime that guards the scene's own callbacks. The scene hands itself to the tab
 * objects as their AllianceScreen, which is how they ask for fresh figures or report a problem.
 * Those objects are created in build(), so enter() and willHide() must not run before it.
 */
#pragma once

#include <array>
#include <optional>

#include "screens/alliance/add_ally_tab.h"
#include "screens/alliance/allies_tab.h"
#include "screens/alliance/vault_tab.h"
#include "screens/panels/meta_scene.h"
#include "screens/panels/network_problem_alert.h"
#include "screens/panels/notify_dot.h"
#include "ui/tab_button.h"

namespace brivo {

/// The alliance screen: four tabs, and the figures from the server that two of them show.
class AllianceScene final : public MetaScene, AllianceScreen {
public:
    explicit AllianceScene(const Game& game);

private:
    // The values index tabs_ and TAB_IDS and place the buttons, so a new tab has to keep all three
    // in step.
    enum Tab { Alliance, Treasure, Add, Guide, TAB_COUNT };

    struct TabParts {
        TabButton button;
        NotifyDot dot;
        Group page;
    };

    void build(const Group& centre) override;
    void enter() override;
    void willHide() override { vault_->stopCountdown(); }

    bool isShown() const override { return game().scenes.current() == this; }
    void refresh() override;
    void updateNotify() override;
    void throwError() override { networkProblem_.throwError(); }

    void makeLeftButton(const Group& panel, Tab tab);
    void changeTab(Tab tab);
    void showInfo(const Json& answer);

    std::array<TabParts, TAB_COUNT> tabs_;
    // Empty until the first changeTab(), and so unequal to any tab.
    std::optional<Tab> currentTab_;
    std::optional<AlliesTab> allies_;
    std::optional<VaultTab> vault_;
    std::optional<AddAllyTab> addAlly_;
    NetworkProblemAlert networkProblem_;
    Lifetime lifetime_;
};

}  // namespace brivo
