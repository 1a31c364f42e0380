#include "drive/Soak.h"

#include <fmt/core.h>

#include <set>

#include "drive/Campaign.h"
#include "drive/Monkey.h"
#include "drive/Report.h"
#include "drive/Shortcuts.h"
#include "drive/bot/Bot.h"
#include "engine/system/Log.h"
#include "game/core/Generator.h"
#include "game/core/LevelController.h"
#include "game/core/Pool.h"
#include "game/core/data/AllAreasInfo.h"

namespace drive {
namespace {

using namespace game;
using engine::Time;

/// From this stage on the waves may ask for more enemies than the field has room for.
constexpr int kStageOfCrowds = 13;
/// A hit's slow motion, and the one that ends a game, are over by then.
constexpr double kLongestSlowMotion = 6;
/// For a screen to offer something to press.
constexpr double kLongestSilence = 10;
constexpr float kLongestMonkey = 8;
constexpr int kMonkeyOneTurnIn = 4;

/// A game that stands still on purpose offers the way on. An advert holds the game wherever it comes up, the title
/// too, until it is closed.
bool HeldOnPurpose() {
    const std::vector<std::string> controls = Session::Controls();
    if (std::ranges::find(controls, "AdClose") != controls.end()) return true;
    return CurrentState() != State::Title && std::ranges::any_of(controls, LeadsOn);
}

class Soak {
public:
    Soak(Session& session, std::ostream& out)
        : session_(session),
          out_(out),
          campaign_(session, out),
          dice_(session.Settings().seed * 7'919 + 1),
          errors_(engine::Log::ErrorCount()),
          frame_(session.advance) {
        for (int kind = 0; kind < kKindCount; ++kind) dropped_[kind] = Generator::TallyOf(Kind{kind}).dropped;
        session_.advance = [this](engine::Engine& engine, float seconds) {
            frame_(engine, seconds);
            WatchThePool();
        };
    }

    ~Soak() { session_.advance = frame_; }

    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    bool Run(double seconds) {
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !campaign_.IsStuck();) {
            if (dice_.Int(0, kMonkeyOneTurnIn) == 0)
                RunMonkey(session_, dice_.Float(1, kLongestMonkey));
            else
                campaign_.PlayOn();
            Check();
        }
        const int faults = faults_ + campaign_.Faults();
        out_ << fmt::format("soak over after {:.0f} s: {} faults\n", seconds, faults);
        return faults == 0;
    }

private:
    void Fault(const std::string& what) {
        ++faults_;
        out_ << fmt::format("FAULT at {:.0f} s: {}: {}\n", Time::RealNow(), what, Report());
    }

    void Check() {
        if (const int errors = engine::Log::ErrorCount(); errors > errors_) {
            Fault(fmt::format("{} errors logged", errors - errors_));
            errors_ = errors;
        }
        // A pause, a hint or an end screen holds the game still, and offers the way on.
        const bool timely =
            session_.WaitUntil([] { return Time::Scale() == 1 || HeldOnPurpose(); }, kLongestSlowMotion);
        if (!timely) Fault(fmt::format("the time scale stayed at {}", Time::Scale()));
        if (!session_.WaitUntil([] { return !Session::Controls().empty(); }, kLongestSilence)) {
            Fault("nothing could be pressed");
        }
    }

    // Checked at every frame, for the stage may have moved on by the end of a turn.
    void WatchThePool() {
        for (int kind = 0; kind < kKindCount; ++kind) {
            const int dropped = Generator::TallyOf(Kind{kind}).dropped;
            if (dropped == std::exchange(dropped_[kind], dropped) || !IsEnemy(Kind{kind})) continue;
            const int stage = LevelController::instance->level;
            if (CurrentState() == State::Area && stage >= kStageOfCrowds) continue;
            if (!reported_.insert(kind).second) continue;
            Fault(fmt::format("an enemy of kind {} did not come, for want of a free copy, at stage {} of area {}", kind,
                              stage, AllAreasInfo::areaNumber));
        }
    }

    static bool IsEnemy(Kind kind) {
        const auto copies = Pool::instance->CopiesOf(kind);
        return !copies.empty() && copies.front().enemy;
    }

    Session& session_;
    std::ostream& out_;
    Campaign campaign_;
    engine::RandomSource dice_;
    int errors_;
    std::function<void(engine::Engine&, float)> frame_;
    std::array<int, kKindCount> dropped_{};
    std::set<int> reported_;
    int faults_ = 0;
};

}  // namespace

bool RunSoak(Session& session, double seconds, std::ostream& out) {
    return Soak(session, out).Run(seconds);
}

}  // namespace drive
