/*
 * Checks what the back key does with the records in the history: closing a popup, changing the
 * scene or leaving the game, with or without a question first.
 */
#include <gtest/gtest.h>

#include "support/framework_driver.h"

namespace brivo {
namespace {

class BackKey : public testing::Test, public FrameworkDriver {
protected:
    DisplayObject addPopup() {
        const Group popup = context.popups.addGroup();
        history.setBackHistory({popup});
        return popup;
    }

    BackHistory& history = context.backHistory;
};

TEST_F(BackKey, PerformsTheNewestRecordThatIsStillThere) {
    history.setBackHistory({BackRecord::SceneName{"other"}});
    const DisplayObject open = addPopup();
    // This popup is newest but already gone, so the back key has to pass over its record and close
    // the one below.
    addPopup().remove();
    pressMenu();
    EXPECT_TRUE(open);
    pressBack();
    EXPECT_FALSE(open);
    EXPECT_EQ(context.scenes.currentName(), "blank");
    context.events.callBackKey.emit();
    EXPECT_EQ(context.scenes.currentName(), "other");
}

TEST_F(BackKey, AsksFirstAndDoesNothingWhenTheHistoryHasEmptiedMeanwhile) {
    history.setBackHistory({BackRecord::Terminate{}, "離開?"});
    pressBack();
    tapText("取消");
    // Cancelling has kept the record, so the second press asks again.
    pressBack();
    const DisplayObject popup = addPopup();
    // The question is still open when the history is emptied. Confirming it now must neither close
    // the popup nor leave the game.
    history.reset();
    tapText("確定");
    EXPECT_FALSE(popup);
    EXPECT_FALSE(device.hasExited);

    history.setBackHistory({BackRecord::Terminate{}, "離開?"});
    pressBack();
    tapText("確定");
    EXPECT_TRUE(device.hasExited);
}

}  // namespace
}  // namespace brivo
