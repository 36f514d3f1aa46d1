#pragma once

namespace brivo {

/// What a tab may ask of the screen around it. Answers can arrive after the player has left, so
/// all of it is safe to call at any time.
class AllianceScreen {
public:
    virtual bool isShown() const = 0;
    /// Fetches the allies and the vault anew.
    virtual void refresh() = 0;
    /// Sets the tabs' dots by the player record.
    virtual void updateNotify() = 0;
    /// Reports a network problem, after which the player is led back to the lobby.
    virtual void throwError() = 0;

protected:
    ~AllianceScreen() = default;
};

}  // namespace brivo
