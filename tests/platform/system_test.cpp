/*
 * Checks the parts that meet the machine beneath the game: the save folder and its lock, address
 * handling, HTTP, sound and physics. The tests share no fixture; those that need a folder, a
 * driver or an audio object set up their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/audio/sdl_audio.h"
#include "platform/physics/physics_world.h"
#include "platform/system/encoding.h"
#include "platform/system/network_http.h"
#include "support/framework_driver.h"

namespace brivo {
namespace {

namespace fs = std::filesystem;

TEST(Files, AreTheOwnersAloneAndLockedAgainstASecondGame) {
    const TemporaryFolder folder;
    Files files(folder.path() / "save");
    ASSERT_TRUE(files.write(Folder::Documents, "data.json", "{}"));
    EXPECT_EQ(files.read(Folder::Documents, "data.json"), "{}");
    for (const fs::path& path : {folder.path() / "save", folder.path() / "save/data.json"}) {
        // With the owner's bits masked out nothing may remain, so group and others have no access.
        EXPECT_EQ(fs::status(path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;
    }
    // The first object still holds this folder. The two lines after it try a folder below a plain
    // file and a name that climbs out of its own folder.
    EXPECT_THROW(Files(folder.path() / "save"), std::runtime_error);
    EXPECT_THROW(Files(folder.path() / "save/data.json/below"), std::runtime_error);
    EXPECT_THROW(files.path(Folder::Temporary, "../data.json"), std::invalid_argument);
}

TEST(Files, OnlyARunningGameHoldsTheLockHoweverOldOrEmptyItIs) {
    const TemporaryFolder folder;
    const fs::path lock = folder.path() / "lock";
    const auto age = [&] { fs::last_write_time(lock, fs::last_write_time(lock) - 1h); };
    std::ofstream{lock};  // as a power cut leaves it
    age();

    const Files running(folder.path());
    // An empty lock an hour old did not stop the first game. Made old again while that one runs,
    // it must still shut out a second.
    age();
    EXPECT_THROW(Files{folder.path()}, std::runtime_error);
}

TEST(Encoding, EscapesAndJudgesAddresses) {
    // Hyphen, dot and tilde are escaped too, and 竹 becomes its three UTF-8 bytes E7 AB B9.
    EXPECT_EQ(urlEscape("a_1-.~ |竹"), "a_1%2D%2E%7E%20%7C%E7%AB%B9");
    const std::pair<const char*, bool> addresses[] = {
        {"https://a.example/", true},  {"http://127.0.0.1:80/", true},
        {"http://[::1]/", true},       {"http://localhost/", true},
        {"http://a.example/", false},  {"http://127.0.0.1@a.example/", false},
        {"file:///etc/passwd", false}, {"http://localhost.example/", false}};
    for (const auto& [url, isPrivate] : addresses) {
        EXPECT_EQ(isPrivateTransport(url), isPrivate) << url;
    }
}

TEST(NetworkHttp, ReadsNoLocalFile) {
    Driver driver;
    NetworkHttp http;
    // Stays empty until an answer comes and is then false for a failure, so the loop below ends
    // either way.
    std::optional<bool> answered;
    const auto request = http.send({.url = "file:///etc/passwd"},
                                   [&](const auto& response) { answered = response.has_value(); });
    while (!answered) driver.probe.flush();
    EXPECT_EQ(answered, false);
}

TEST(SdlAudio, PlaysOnADeviceAndIsSilentWithoutOne) {
    for (const bool hasDevice : {true, false}) {
        // Has to be set before openAudio(), as SDL chooses its driver when sound is opened.
        // Without a device, channels can still be had and played on, but none counts as playing.
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "absent", 1);
        const auto audio = openAudio(assetsFolder());
        const int channel = audio->freeChannel().value();
        audio->play(channel, "mp3/tap.mp3", Audio::FOREVER, 10ms);
        audio->play(Audio::MUSIC_CHANNEL, "mp3/sound_game_open/get_outside.mp3", Audio::FOREVER,
                    0ms);
        EXPECT_EQ(audio->isPlaying(channel), hasDevice);
        EXPECT_EQ(audio->isPlaying(Audio::MUSIC_CHANNEL), hasDevice);
    }
}

TEST(PhysicsWorld, AThrownDiscBouncesOffTheWallsAndComesToRest) {
    FrameworkDriver driver;
    PhysicsWorld world(driver.scheduler);
    world.setWalls(driver.stage.screen(), {.bounce = 0.3});
    const Shape die = driver.view().addCircle(75, WHITE).at(SCREEN_CENTRE);
    const Body body = world.addDisc(die, 75, {.bounce = 0.8, .damping = 3});
    body.applyForce({400'000, 0});
    world.start();
    double furthest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        driver.advance(Scheduler::FRAME);
        furthest = std::max(furthest, die.position().x);
    }
    // The centre stops one radius short of the wall, at 1920 - 75 = 1845. Ending below 1500 shows
    // that the disc came back.
    EXPECT_NEAR(furthest, 1920 - 75, 60);
    EXPECT_LT(die.position().x, 1500);
    EXPECT_NEAR(body.velocity().x, 0, 10);
}

}  // namespace
}  // namespace brivo
