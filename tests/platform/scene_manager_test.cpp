/*
 * Checks the order in which a scene manager calls create, willShow, didShow and didHide, by
 * defining three scenes that write each phase to one shared log. The tests switch scenes or open
 * an overlay, then compare and empty the log, so an expectation lists only what happened since the
 * one before. The fixture starts in scene a and drops the phases of that first show.
 */
#include <gtest/gtest.h>

#include <utility>

#include "support/framework_driver.h"
#include "ui/relay_scene.h"

namespace brivo {
namespace {

/// Notes its phases. Given the name of a scene, it passes on to that one as it begins to show.
class NotingScene : public Scene {
public:
    NotingScene(SceneManager& scenes, std::string& log, std::string name)
        : scenes_(scenes), log_(log), name_(std::move(name)) {}

private:
    void note(const char* phase) { log_ += name_ + '.' + phase + ' '; }
    void create() override {
        note("create");
        view().addScreenRect(WHITE).onTap([this] { note("tap"); });
    }
    void willShow() override {
        // An overlay does not become current(), which tells the two kinds of showing apart.
        note(scenes_.current() == this ? "will" : "overlay");
        if (const auto next = params<std::string>(); !next.empty()) scenes_.gotoScene(next);
    }
    void didShow() override { note("did"); }
    void didHide() override { note("hide"); }

    SceneManager& scenes_;
    std::string& log_;
    std::string name_;
};

class Scenes : public testing::Test, public FrameworkDriver {
protected:
    Scenes() {
        for (const char* name : {"a", "b", "c"}) {
            scenes.define(name,
                          [=, this] { return std::make_unique<NotingScene>(scenes, log, name); });
        }
        scenes.gotoScene("a");
        log.clear();
    }

    std::string noted() { return std::exchange(log, {}); }

    SceneManager& scenes = context.scenes;
    std::string log;
};

TEST_F(Scenes, TheOldOneHasHiddenBeforeTheNewOneStarts) {
    scenes.gotoScene("b", {.crossFade = 300ms});
    // This tap falls within the fade and must reach neither scene; b.did comes only when the 300
    // ms are over.
    tapAt(SCREEN_CENTRE);
    EXPECT_EQ(noted(), "a.hide b.create b.will ");
    advance(300ms);
    tapAt(SCREEN_CENTRE);
    EXPECT_EQ(noted(), "b.did b.tap ");
    scenes.gotoScene("b");
    EXPECT_EQ(noted(), "b.hide b.will b.did ");
}

TEST_F(Scenes, OneMayPassOnFromItsOwnShow) {
    // b asks for c while it is itself only about to show. That request has to wait: b.did and
    // b.hide both come before c.create.
    scenes.gotoScene("b", {.params = std::string("c"), .crossFade = 200ms});
    settle();
    EXPECT_EQ(noted(), "a.hide b.create b.will b.did b.hide c.create c.will c.did ");
    EXPECT_EQ(scenes.previousName(), "b");
}

TEST_F(Scenes, AnOverlayIsModalAndGoesWithItsScene) {
    scenes.showOverlay("b");
    tapAt(SCREEN_CENTRE);
    EXPECT_EQ(noted(), "b.create b.overlay b.did b.tap ");
    scenes.gotoScene("blank");
    tapAt(SCREEN_CENTRE);
    EXPECT_EQ(noted(), "b.hide a.hide ");
}

TEST_F(Scenes, TheRelayRebuildsOnlyTheSceneThatItCameFrom) {
    relayTo(scenes, "a");
    EXPECT_EQ(noted(), "a.hide a.create a.will a.did ");
    scenes.gotoScene("blank");
    // Coming from blank, a is merely shown again. Only the relay from a to itself created it anew.
    relayTo(scenes, "a");
    EXPECT_EQ(noted(), "a.hide a.will a.did ");
}

}  // namespace
}  // namespace brivo
