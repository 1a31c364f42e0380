/*
 * Checks the desktop layer piece by piece: the timing of frames, the mapping between window and
 * view, the system language, which links may be opened, the save folder and the device id. Time is
 * passed to the pacer as plain numbers, so seconds of play are simulated without waiting. The
 * language and folder tests set environment variables of the whole process and do not restore
 * them, so a test that depends on one must set it itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/math/Random.h"
#include "platform/DesktopDevice.h"
#include "platform/FramePacer.h"
#include "platform/Paths.h"
#include "platform/PlayView.h"
#include "platform/WebLink.h"

namespace platform {
namespace {

using engine::Vec2;
using Seconds = FramePacer::Seconds;

TEST(FramePacer, GivesEvenStepsThatKeepUpWithTheClockThoughFramesBeginRaggedly) {
    for (const double trueRate : {59.94, 60.0, 120.0, 143.86}) {
        SCOPED_TRACE(trueRate);
        // The pacer is told a whole number, 60 for a display that really runs at 59.94, and has to
        // find the true rate from the frames.
        FramePacer pacer(Seconds(0), static_cast<int>(std::lround(trueRate)));
        engine::RandomSource jitter(1);
        Seconds given{};
        constexpr int kFrames = 10'000;
        for (int frame = 1; frame <= kFrames; ++frame) {
            // Each frame begins up to a fifth of a frame late: at 60 Hz, frame 3 falls between
            // 3/60 and 3.2/60 of a second.
            const Seconds shown((frame + jitter.Float(0, 0.2f)) / trueRate);
            ASSERT_EQ(pacer.Rest(shown).count(), 0) << "vsync has done the waiting";
            const Seconds step = pacer.BeginFrame(shown);
            ASSERT_NEAR(step.count() * trueRate, 1, 0.01);
            given += step;
        }
        // Small errors in the steps must not add up: after 10,000 frames the sum may be off by a
        // hundredth of a second at most.
        EXPECT_NEAR(given.count(), kFrames / trueRate, 0.01);
    }
}

TEST(FramePacer, WithoutVsyncItSleepsToTheDisplaysRateEvenAfterAStall) {
    // A reported rate of 0 means that the display's rate is not known, and 60 is used.
    for (const auto& [reported, expected] : {std::pair{0, 60}, {60, 60}, {144, 144}}) {
        // The clock starts five seconds before the first frame, which acts as the stall. Hurrying
        // to make up for it would push the count past the 3 percent allowed.
        FramePacer pacer(Seconds(-5), reported);
        int frames = 0;
        for (Seconds now{}; now < Seconds(10); ++frames) {
            pacer.BeginFrame(now);
            // One millisecond stands for the frame's work, and Rest has to fill only what is left
            // of the frame.
            now += Seconds(0.001);
            now += pacer.Rest(now);
        }
        EXPECT_NEAR(frames / 10.0, expected, expected * 0.03);
    }
}

TEST(PlayView, PutsBarsAroundTheViewAndTurnsThePointerUpright) {
    const PlayView wide(2000, 720);
    EXPECT_EQ(wide.Size(), (Vec2{1280, 720}));
    // The bars are (2000 - 1280) / 2 = 360 wide on each side. The surface counts y from the top
    // and the view from the bottom, so 20 becomes 720 - 20 = 700.
    EXPECT_EQ(wide.FromSurface({360 + 100, 20}), (Vec2{100, 700}));
    // A pointer on a bar is held to the nearest edge of the view.
    EXPECT_EQ(wide.FromSurface({10, 20}), (Vec2{0, 700}));

    const PlayView tall(1280, 1000);
    EXPECT_EQ(tall.Size(), (Vec2{1280, 720}));
    EXPECT_EQ(tall.FromSurface({100, 140 + 20}), (Vec2{100, 700}));
    // The way back adds the bar again: 140 + (720 - 700) = 160.
    EXPECT_EQ(tall.ToSurface({100, 700}), (Vec2{100, 160}));

    // A surface without any size still gives a view of at least 1 by 1.
    EXPECT_EQ(PlayView(0, 0).Size(), (Vec2{1, 1}));
}

TEST(DesktopDevice, TakesTheLanguageFromTheMostSpecificVariable) {
    const DesktopDevice device;
    // Clears what the machine itself has set; an empty variable counts as one that is not set.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) setenv(variable, "", 1);
    EXPECT_EQ(device.SystemLanguage(), "English");

    // Nothing is cleared between the steps, so each variable must win over those set before it.
    // "kok_IN" begins with the letters of Korean but is another language, and so falls back to
    // English. Of the list "ja:en" the first entry counts.
    const char* const steps[][3] = {{"LANG", "ko_KR.UTF-8", "Korean"},
                                    {"LC_MESSAGES", "kok_IN", "English"},
                                    {"LC_ALL", "fr_FR@euro", "French"},
                                    {"LANGUAGE", "ja:en", "Japanese"}};
    for (const auto& [variable, locale, language] : steps) {
        setenv(variable, locale, 1);
        EXPECT_EQ(device.SystemLanguage(), language);
    }
}

// The opener runs programs for some schemes and shows files for others, and the clipboard takes a link as it is.
TEST(WebLink, OnlyAPlainPageOnTheWebIsALink) {
    // A name in other letters is written in its punycode form, as the refusal of one says.
    for (const char* link : {"https://example.org/kolvarin?id=1&x=%20", "HTTP://example.org", "http://[::1]:8080/",
                             "https://xn--r8jz45g.jp"}) {
        EXPECT_TRUE(IsWebLink(link)) << link;
    }
    // A good scheme is not enough: a space, a control character or a letter outside ASCII anywhere
    // in the text refuses it, and so does a scheme with no host after it.
    for (const char* text :
         {"", "https://", "example.org", "javascript:alert(1)", "file:///etc/passwd", "market://details?id=kolvarin",
          "mailto:a@b.c", "-x https://example.org", "https://example.org/a b", "https://example.org\n--and-more",
          "https://example.org\x1b[2J", "https://example.org\x7f", "https://example.org/\xc2\x9b", "/etc/passwd",
          "https://\u4f8b\u3048.jp"}) {
        EXPECT_FALSE(IsWebLink(text)) << text;
    }
}

TEST(Paths, TheSaveLivesInTheXdgDataFolder) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultSaveFolder(), "/data/kolvarin");
    // A relative path in XDG_DATA_HOME is ignored, and the folder under HOME is used instead.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DefaultSaveFolder(), "/home/player/.local/share/kolvarin");
}

// The id goes into the save and to the ads: it must stay the same, and must not give the machine's own id away.
TEST(DesktopDevice, HasAnIdOfItsOwnThatStaysTheSame) {
    const DesktopDevice device;
    const std::string id = device.UniqueId();
    // A second device, built afresh, must arrive at the same id.
    EXPECT_EQ(id, DesktopDevice().UniqueId());
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    if (machine.empty()) GTEST_SKIP() << "this machine has no id";
    EXPECT_NE(id, "unknown");
    EXPECT_EQ(id.find(machine), std::string::npos);
}

}  // namespace
}  // namespace platform
