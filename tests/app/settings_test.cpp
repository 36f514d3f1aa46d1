/*
 * Checks how command line options and the environment become Settings, how a refused option is
 * reported, and which system bar mode a device gets. The environment is passed in as a function,
 * so these tests do not depend on the real one.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include "support/framework_driver.h"

namespace brivo {
namespace {

const char* withKey(const char* name) {
    return name == std::string_view("BRIVO_APP_KEY") ? "secret" : nullptr;
}

TEST(Settings, ComeFromOptionsAndTheEnvironment) {
    const Settings settings = readSettings(
        {"--seed", "7", "--window", "1280x720", "--server", "https://a.example", "--data-dir", "d"},
        withKey);
    EXPECT_EQ(settings.seed, 7);
    EXPECT_EQ(settings.window, (Size{1280, 720}));
    // The address was given without a closing slash and is stored with one.
    EXPECT_EQ(settings.config.serverUrl, "https://a.example/");
    EXPECT_EQ(settings.config.sdk.appKey, "secret");
    EXPECT_EQ(settings.dataDir, "d");
    EXPECT_TRUE(readSettings({"--help"}, withKey).wantsHelp);
}

// No variable is set here, so the last https address is refused for want of a key. The key comes
// from the environment, and --app-key is refused as an option.
TEST(Settings, ABadOptionIsNamedInOneLine) {
    const std::vector<std::string> cases[] = {{"--seed", "-1"},
                                              {"--window", "0x0"},
                                              {"--window", "1280"},
                                              {"--data-dir"},
                                              {"--server", "http://a.example/"},
                                              {"--server", "https://without-a-key.example/"},
                                              {"--app-key", "secret"}};
    for (const auto& arguments : cases) {
        EXPECT_THAT([&] { readSettings(arguments, [](const char*) { return nullptr; }); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(arguments[0])));
    }
}

TEST(Framework, HidesTheSystemBarsAsTheAndroidVersionAllows) {
    // Sticky immersive mode came with API level 19, so 18 gets the low profile.
    EXPECT_EQ(FrameworkDriver({.system = {.androidApiLevel = 18}}).device.systemUi,
              SystemUi::LowProfile);
    EXPECT_EQ(FrameworkDriver().device.systemUi, SystemUi::ImmersiveSticky);
}

}  // namespace
}  // namespace brivo
