#pragma once

#include "platform/display/text_field.h"
#include "screens/alliance/alliance_answers.h"
#include "screens/alliance/alliance_tab.h"

namespace brivo {

/// The three ways to find an ally: sharing the player's id, a recommendation, and a typed id.
class AddAllyTab : AllianceTab {
public:
    AddAllyTab(const Game& game, AllianceScreen& screen, const Group& view);

    void showOwnUid() const;
    /// Reloads the recommendations.
    void refresh();

private:
    void addOwnUidLine(const Group& line);
    void addBottomLine(const Group& line);
    void showRecommendations(const std::vector<Json>& entries);
    void makeRecommendFriend(const Group& block, const PlayerProfile& player);

    void share() const;
    void sendTypedUid();
    void sendRequest(
        const std::string& uid, Callback onSent = [] {});

    Text ownUid_;
    Group recommendFriendBlocks_;
    TextField typedUid_;
};

}  // namespace brivo
