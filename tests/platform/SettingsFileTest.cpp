/*
 * Writes a settings.toml into a temporary folder, reads it with ReadSettings and checks both
 * halves of the result: the values, and the problem if there is one. A missing file is normal and
 * gives defaults without a problem, whereas a faulty or unreadable one gives defaults along with a
 * message. The tests also pin down how the services folder is resolved, against the settings
 * folder or against HOME.
 */
#include "platform/SettingsFile.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "TemporaryFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class SettingsFileTest : public testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before it is read. Each call replaces the file, which lets a test call this in a loop.
    SettingsRead ReadWith(const std::string& text) {
        std::ofstream(folder / "settings.toml") << text;
        return ReadSettings(folder / "");
    }

    TemporaryFolder folder;
    // Read without a folder, so no file plays a part. The account in it depends on who runs the
    // tests, which is why they compare with this and not with a fixed name.
    const engine::ServiceSettings defaults = ReadSettings(std::nullopt).values;
};

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsAndTheLogin) {
    const SettingsRead read = ReadSettings(folder / "");
    EXPECT_EQ(read.problem, std::nullopt);
    EXPECT_FALSE(read.values.offline);
    EXPECT_FALSE(read.values.interstitials);
    EXPECT_TRUE(read.values.rewardedVideos);
    EXPECT_FALSE(read.values.account.empty());
    EXPECT_EQ(read.values.servicesFolder, (folder / "services").string());
    EXPECT_EQ(read.values.shareLink, "");
}

TEST_F(SettingsFileTest, EverySettingIsRead) {
    // The switches are set to the opposite of their defaults, so one that was not read would show.
    // The services folder is relative and must end up under the folder of the settings.
    const SettingsRead read = ReadWith(R"(offline = true
account = "mina"
services_folder = "synced"
leaderboard = "board"
achievements = ["first", "second"]
share_link = "https://example.org/kolvarin"
store_link = "https://example.org/kolvarin/rate"

[ads]
interstitials = true
rewarded_videos = false
app = "a"
interstitial_unit = "i"
rewarded_unit = "r"
test_devices = ["here", "there"]
test_app = "ta"
test_interstitial_unit = "ti"
test_rewarded_unit = "tr"
)");
    ASSERT_EQ(read.problem, std::nullopt);
    const engine::ServiceSettings& values = read.values;
    EXPECT_TRUE(values.offline);
    EXPECT_EQ(values.account, "mina");
    EXPECT_EQ(values.servicesFolder, (folder / "synced").string());
    EXPECT_EQ(values.leaderboard, "board");
    EXPECT_THAT(values.achievements, ElementsAre("first", "second"));
    EXPECT_EQ(values.shareLink, "https://example.org/kolvarin");
    EXPECT_EQ(values.storeLink, "https://example.org/kolvarin/rate");
    EXPECT_TRUE(values.interstitials);
    EXPECT_FALSE(values.rewardedVideos);
    // Each unit has a letter of its own, so joining them also reveals a swap: app and interstitial
    // exchanged would give "iar".
    EXPECT_EQ(values.adsApp + values.interstitialUnit + values.rewardedUnit, "air");
    EXPECT_THAT(values.testDevices, ElementsAre("here", "there"));
    EXPECT_EQ(values.testAdsApp + values.testInterstitialUnit + values.testRewardedUnit, "tatitr");
}

TEST_F(SettingsFileTest, AnEmptyAccountIsTheLogin) {
    EXPECT_EQ(ReadWith("account = \"\"\n").values.account, defaults.account);
}

TEST_F(SettingsFileTest, AFolderFromHomeIsUnderHome) {
    const std::filesystem::path home = std::getenv("HOME");
    EXPECT_EQ(ReadWith("services_folder = \"~/Sync/kolvarin\"\n").values.servicesFolder,
              (home / "Sync/kolvarin").string());
    EXPECT_EQ(ReadWith("services_folder = \"~\"\n").values.servicesFolder, home.string());
    // Only a tilde that stands alone or before a slash means home. Here it is the first letter of
    // an ordinary relative name.
    EXPECT_EQ(ReadWith("services_folder = \"~sync\"\n").values.servicesFolder, (folder / "~sync").string());
}

TEST_F(SettingsFileTest, AFolderFromHomeWithoutAHomeIsNamed) {
    // A copy, because the pointer from getenv need not stay valid once the variable is removed.
    // HOME has to be set when the test starts.
    const std::string home = std::getenv("HOME");
    unsetenv("HOME");
    for (const char* written : {"~", "~/sync"}) {
        const SettingsRead read = ReadWith(fmt::format("services_folder = \"{}\"\n", written));
        // The checks in this loop are EXPECT and not ASSERT, so that a failure still reaches the
        // line that restores HOME for later tests.
        EXPECT_THAT(read.problem, Optional(HasSubstr("settings.toml:1: services_folder"))) << written;
        EXPECT_THAT(read.problem, Optional(HasSubstr("HOME is not set"))) << written;
        EXPECT_EQ(read.values.servicesFolder, "") << written;
    }
    setenv("HOME", home.c_str(), 1);
}

// Whatever is wrong, nothing of the file is used, and the message says where to look.
TEST_F(SettingsFileTest, ABadFileNamesItsLineAndGivesTheDefaults) {
    // All but one of the texts start with a valid offline = true, and that one with a valid
    // account, so a reader that kept the good part would be caught. The line is that of the fault
    // itself: in the array over two lines it is 3, where the number stands, not 2, where the key
    // does. The escapes in the last link are doubled so that TOML decodes them, and control
    // characters appear only in the parsed value.
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"offline = true\nofline = true\n", 2},
        {"account = \"mina\"\noffline = \"yes\"\n", 2},
        {"offline = true\n\nleaderboard = 7\n", 3},
        {"offline = true\nachievements = [\"a\",\n  3]\n", 3},
        {"offline = true\nachievements = \"a\"\n", 2},
        {"offline = true\n[ads]\ninterstitials = 1\n", 3},
        {"offline = true\n[ads]\ntest_device = [\"x\"]\n", 3},
        {"offline = true\nads = 4\n", 2},
        {"offline = true\nservices_folder = \"\"\n", 2},
        {"offline = true\naccount = \"mina\n", 2},
        {"offline = true\n[ads\n", 2},
        {"offline = true\nstore_link = \"javascript:alert(1)\"\n", 2},
        {"offline = true\nshare_link = \"file:///etc/passwd\"\n", 2},
        {"offline = true\nshare_link = \"https://example.org/\\u001b[2J\\n\"\n", 2},
    };
    for (const auto& [text, line] : cases) {
        const SettingsRead read = ReadWith(text);
        EXPECT_THAT(read.problem, Optional(HasSubstr(fmt::format("settings.toml:{}:", line)))) << text;
        EXPECT_THAT(read.problem, Optional(HasSubstr("default settings"))) << text;
        // It is shown on the screen and in the terminal, where a control character could do more than show.
        EXPECT_FALSE(std::ranges::any_of(read.problem.value_or(""), [](unsigned char c) { return c < ' '; })) << text;
        EXPECT_FALSE(read.values.offline) << text;
        EXPECT_EQ(read.values.account, defaults.account) << text;
        // Nobody signs in: the login would pass for another account, and the save would be wiped.
        EXPECT_EQ(read.values.servicesFolder, "") << text;
    }
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadGivesTheDefaults) {
    // A folder of that name exists but cannot be read as a file, so unlike a missing file it has
    // to be reported.
    std::filesystem::create_directory(folder / "settings.toml");
    const SettingsRead read = ReadSettings(folder / "");
    EXPECT_THAT(read.problem, Optional(HasSubstr("settings.toml")));
    EXPECT_FALSE(read.values.offline);
}

}  // namespace
}  // namespace platform
