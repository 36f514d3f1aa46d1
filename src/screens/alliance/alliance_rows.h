#pragma once

#include "platform/display/group.h"
#include "screens/alliance/alliance_answers.h"

// The two kinds of row in the list of allies. Each is drawn around the origin of its slot.

namespace brivo {

/// Someone who asks to become an ally.
class RequestRow {
public:
    RequestRow(const Group& slot, const PlayerProfile& player);

    void addButtons(Callback onAccept, Callback onIgnore) const;
    /// Puts a mark in place of the buttons.
    void ignore() const;

private:
    Group controls_;
};

class AllyRow {
public:
    AllyRow(const Group& slot, const Ally& ally);

    void addButtons(Callback onUpgrade, Callback onDelete) const;
    /// There is no next step to put a price on.
    void showMaxFriendship() const { cost_.setText("---"); }

private:
    Group slot_;
    Text cost_;
};

}  // namespace brivo
