#include "drive/Campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "drive/Report.h"
#include "drive/Shortcuts.h"
#include "drive/bot/Bot.h"
#include "game/core/AllObjectsInfo.h"
#include "game/core/Calc.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/WeaponFamily.h"
#include "game/fighters/Player.h"
#include "game/screens/EquipList.h"

namespace drive {
namespace {

using namespace game;
using engine::Time;

/// Longer than any fair game, so one that lasts this long is reported as stuck.
constexpr double kLongestGame = 3600;
/// For the boss of a challenge to come on, or for the enemies to kill a hero who has given up.
constexpr double kLongestWait = 120;
/// Without a point scored or a hit landed.
constexpr double kSecondsToGiveUp = 90;
/// What a menu takes to come to rest after a touch.
constexpr double kMenuSeconds = 0.7;
/// The popups of the title come a moment after it.
constexpr double kPopupSeconds = 1.5;
constexpr double kSecondsAnHour = 3600;
constexpr int kMostPansPassed = 100;
constexpr int kFamilyCount = 6;
// Beaten this many times running by one boss, he tries another weapon against him.
constexpr int kDefeatsBeforeAChange = 2;
// So many games running in an area that beat none of his earlier ones there, and he tries another weapon there.
constexpr int kAreaGamesBeforeAChange = 5;
constexpr std::string_view kTheArea = "PlayTheArea";

constexpr std::string_view kTabs[kEquipKindCount] = {"WeaponTab", "HelmTab", "BracersTab", "BootsTab", "CloakTab"};
constexpr std::string_view kKindNames[kEquipKindCount] = {"weapon", "helm", "bracers", "boots", "cloak"};
constexpr std::string_view kFamilyNames[] = {"bare hands", "sword", "axe", "spear", "hammer", "bow", "staff"};

int Number(Foe boss) {
    return static_cast<int>(boss);
}

std::string Clock(double seconds) {
    const auto whole = static_cast<long>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

/// What the save says has been won.
struct Progress {
    int areas = 0;
    std::array<int, kEquipKindCount> equipment{};
    int gemBossesBeaten = 0;

    static Progress Now(int gemBossesBeaten) {
        Progress progress{.areas = Saved::currentUnlockedAreaNumber.Get() + 1, .gemBossesBeaten = gemBossesBeaten};
        for (int kind = 0; kind < kEquipKindCount; ++kind) {
            progress.equipment[kind] = EquipList(EquipKind{kind}).Unlocked().Get();
        }
        return progress;
    }

    bool AllWon() const {
        for (int kind = 0; kind < kEquipKindCount; ++kind) {
            if (equipment[kind] < EquipList(EquipKind{kind}).Count() - 1) return false;
        }
        return areas == kAreaCount;
    }
};

struct Average {
    double total = 0;
    int count = 0;

    void Add(double value) {
        total += value;
        ++count;
    }
    double Value() const { return count > 0 ? total / count : 0; }
};

/// Whether the hero still gets anywhere: his score grows, or his enemies lose hit points.
class Headway {
public:
    void Look() {
        const float left = LeftOfTheEnemies();
        if (GM::instance->score > score_ || left < hitPoints_) lastGain_ = Time::RealNow();
        score_ = GM::instance->score;
        hitPoints_ = left;
    }

    double Stalled() const { return Time::RealNow() - lastGain_; }

private:
    static float LeftOfTheEnemies() {
        float total = 0;
        for (const Enemy& enemy : AllObjectsInfo::enemy) {
            if (enemy.IsAlive()) total += enemy.hp;
        }
        return total;
    }

    double lastGain_ = Time::RealNow();
    int score_ = 0;
    float hitPoints_ = 0;
};

struct Game {
    /// The area, or the boss of a challenge.
    int area = 0;
    std::optional<Foe> boss;
    bool won = false;
    double seconds = 0;
    int score = 0;
    WeaponFamily family{};
    /// Fought while something was still to be won.
    bool forAPrize = true;
};

}  // namespace

class Campaign::Playthrough {
public:
    Playthrough(Session& session, std::ostream& out, Reflexes reflexes)
        : session_(session), out_(out), bot_(session, reflexes), start_(Time::RealNow()), progress_(Progress::Now(0)) {
        out_ << fmt::format("{:>9}  {:>5}  {}\n", "time", "game", "milestone");
    }

    void PlayOn() {
        if (CurrentState() != State::Title) return Play("");
        Settle();
        CollectRewards();
        if (!TryAChallenge()) PlayTheArea();
        NoteProgress();
    }

    bool IsStuck() const { return stuck_; }
    int Faults() const { return faults_ + (stuck_ ? 1 : 0); }
    double Now() const { return Time::RealNow() - start_; }

    void Summarise() const {
        out_ << fmt::format("\n{} games in {} of game time\n", games_.size(), Clock(Now()));
        SummariseAreas();
        SummariseBosses();
        SummariseFamilies();
        SummariseHours();
    }

private:
    void Tell(const std::string& what) { out_ << fmt::format("{:>9}  {:>5}  {}\n", Clock(Now()), games_.size(), what); }

    /// Something new that the player won.
    void Note(const std::string& what) {
        Tell(what);
        news_.push_back(Now());
    }

    static bool Pressable(std::string_view control) { return Has(Session::Controls(), control); }
    static bool Has(const std::vector<std::string>& controls, std::string_view control) {
        return std::ranges::find(controls, control) != controls.end();
    }

    /// A popup may come up over the title at any moment: then the press is left for the next round.
    bool PressAndRest(std::string_view control) {
        if (!Pressable(control)) return false;
        session_.Press(control);
        session_.Wait(kMenuSeconds);
        return true;
    }

    // Whatever the title holds up, a popup or a panel that a game left open, is closed first.
    void Settle() {
        session_.WaitUntil([&] { return CurrentState() == State::Title; }, kPopupSeconds);
        for (int tries = 0; tries < kMostPansPassed; ++tries) {
            session_.Wait(kPopupSeconds);
            const std::vector<std::string> controls = Session::Controls();
            if (Has(controls, "TapToStart")) return;
            const auto closer = std::ranges::find_if(
                controls, [](const std::string& control) { return LeadsOn(control) || control.ends_with("Back"); });
            if (closer == controls.end())
                session_.Back();
            else
                session_.Press(*closer);
        }
        Stuck("the title never came back");
    }

    /// The rewards of finished quests, and the gem that the title gives away now and then.
    void CollectRewards() {
        std::vector<std::string> rewards{"FreeGem"};
        for (int slot = 0; slot < kQuestSlotCount; ++slot) rewards.push_back(fmt::format("QuestReward{}", slot));
        for (const std::string& control : rewards) {
            if (PressAndRest(control)) Settle();
        }
    }

    /// The newest piece of armour is the best one, and the carousel shows which pieces are still locked. A new weapon
    /// is tried once; then he takes the newest of the family that has served him best. Against a boss who keeps
    /// beating him he goes down that list, a family for every couple of defeats, as a player does who sees that his
    /// weapon does not suit that foe.
    int Wanted(EquipKind kind, std::optional<std::string_view> challenge) const {
        const int newest = EquipList(kind).Unlocked().Get();
        if (kind != EquipKind::Weapon || (!challenge && newest != triedWeapon_)) return newest;
        const std::vector<int> ranked = WeaponsByTheirFamilysScore(newest);
        if (ranked.empty()) return newest;
        const auto defeats = defeatsRunning_.find(challenge.value_or(kTheArea));
        const int before = challenge ? kDefeatsBeforeAChange : kAreaGamesBeforeAChange;
        const int change = defeats == defeatsRunning_.end() ? 0 : defeats->second / before;
        return ranked[static_cast<std::size_t>(change) % ranked.size()];
    }

    /// The newest weapon of each family that has been played, the best family first.
    std::vector<int> WeaponsByTheirFamilysScore(int newest) const {
        std::vector<std::pair<double, int>> scored;
        for (int id = newest; id > 0 && id > newest - kFamilyCount; --id) {
            const auto found = familyScores_.find(Calc::KindOfWeapon(id));
            if (found != familyScores_.end()) scored.emplace_back(-found->second.Value(), id);
        }
        std::ranges::sort(scored);
        std::vector<int> ranked;
        ranked.reserve(scored.size());
        for (const auto& [score, id] : scored) ranked.push_back(id);
        return ranked;
    }

    /// For an area, or against the boss of a challenge.
    void WearTheBest(std::optional<std::string_view> challenge) {
        std::vector<int> kinds;
        for (int kind = 0; kind < kEquipKindCount; ++kind) {
            const EquipList list(EquipKind{kind});
            if (list.Selected().Get() != Wanted(EquipKind{kind}, challenge)) kinds.push_back(kind);
        }
        for (const int kind : kinds) {
            // Putting a piece on closes the panel.
            if (!Pressable(kTabs[kind]) && !PressAndRest("Equip")) return;
            if (!PressAndRest(kTabs[kind])) return;
            const int wanted = Wanted(EquipKind{kind}, challenge);
            if (!BringPan(wanted)) return;
            // A press on the pan in the middle puts it on already.
            PressAndRest("SelectTheEquip");
            const int worn = EquipList(EquipKind{kind}).Selected().Get();
            if (worn != wanted) Fault(fmt::format("{} {} was wanted, but {} is worn", kKindNames[kind], wanted, worn));
        }
        PressAndRest("EquipBack");
    }

    /// Presses the farthest pan in the direction of the one wanted until that one rests in the middle.
    bool BringPan(int wanted) {
        const std::string name = fmt::format("Item{}", wanted);
        for (int presses = 0; presses < kMostPansPassed; ++presses) {
            if (PressAndRest(name)) return true;
            int farthest = -1;
            for (const std::string& control : Session::Controls()) {
                if (!control.starts_with("Item")) continue;
                const int pan = std::stoi(control.substr(4));
                if (farthest < 0 || std::abs(pan - wanted) < std::abs(farthest - wanted)) farthest = pan;
            }
            if (farthest < 0 || !PressAndRest(fmt::format("Item{}", farthest))) return false;
        }
        return false;
    }

    /// Each challenge on offer is tried once between two games in an area.
    bool TryAChallenge() {
        for (const std::string& control : Session::Controls()) {
            if (!control.ends_with("Challenge") || tried_.contains(control) || absent_.contains(control)) continue;
            tried_.insert(control);
            WearTheBest(control);
            if (!Pressable(control)) return false;
            session_.Press(control);
            const std::size_t played = games_.size();
            Play(control);
            if (games_.size() > played) Remember(control, games_.back());
            return true;
        }
        tried_.clear();
        return false;
    }

    // A gem boss who wins comes again next time, so the challenge's name stands for him.
    void Remember(const std::string& challenge, const Game& game) {
        if (game.won)
            defeatsRunning_.erase(challenge);
        else
            ++defeatsRunning_[challenge];
    }

    void PlayTheArea() {
        WearTheBest(std::nullopt);
        if (!PressAndRest("TapToStart") || !Pressable(kTheArea)) return;
        session_.Press(kTheArea);
        Play(std::string(kTheArea));
    }

    void Play(const std::string& control) {
        if (!session_.WaitUntil([] { return CurrentState() != State::Title; }, kPopupSeconds)) {
            return Stuck("the game did not begin");
        }
        const Progress before = Progress::Now(gemBossesBeaten_);
        const int clearedGemBoss = Saved::currentClearedGemBoss.Get();
        Game game{.area = AllAreasInfo::areaNumber,
                  .boss = HiddenLevelController::instance->kindOfHiddenStage,
                  .family = Player::instance->GetKindOfWeaponNumber(),
                  .forAPrize = !progress_.AllWon()};
        const double began = Now();
        bool someoneCame = false;
        Headway headway;
        while (CurrentState() != State::Title) {
            // One who can no longer hurt anyone lets the game end, and if it will not, he starts it again.
            if (headway.Stalled() < kSecondsToGiveUp)
                bot_.Act();
            else
                bot_.Rest();
            headway.Look();
            if (headway.Stalled() > kSecondsToGiveUp + kLongestWait && Player::instance->IsAlive()) {
                const Vec2 hero = Player::instance->Position();
                Fault(fmt::format(
                    "the {} holder, left alone at ({:.1f}, {:.1f}), was never killed, so the game "
                    "was started again",
                    kFamilyNames[static_cast<int>(Player::instance->GetKindOfWeaponNumber())], hero.x, hero.y));
                LeaveTheGame();
            }
            game.score = std::max(game.score, GM::instance->score);
            if (Now() - began > kLongestGame) return Stuck("a game never ended");
            // A player who is left alone on the field gives up, and starts the game again.
            someoneCame = someoneCame || std::ranges::any_of(AllObjectsInfo::enemy, &Enemy::IsAlive);
            if (!someoneCame && Now() - began > kLongestWait) {
                const std::string fight =
                    game.boss ? fmt::format("boss {}", Number(*game.boss)) : fmt::format("area {}", game.area);
                Fault(fmt::format("nobody came to the fight with {}, so the game was started again", fight));
                absent_.insert(control);
                LeaveTheGame();
            }
        }
        game.seconds = Now() - began;
        if (game.boss && Saved::currentClearedGemBoss.Get() != clearedGemBoss) ++gemBossesBeaten_;
        const Progress after = Progress::Now(gemBossesBeaten_);
        game.won = after.gemBossesBeaten > before.gemBossesBeaten || after.equipment != before.equipment;
        games_.push_back(game);
        if (!game.boss) LearnFrom(game);
        if (games_.size() == 1) {
            out_ << fmt::format("{:>9}  {:>5}  first game over after {} s, with {} points\n", Clock(Now()), 1,
                                Round(game.seconds), game.score);
        }
    }

    /// Later areas score more whatever the weapon, so a score counts against the mean of its area. A game that beats
    /// none of his earlier ones in its area counts against the weapon, as a defeat by a boss does: a player whose
    /// best stands still for long tries another.
    void LearnFrom(const Game& game) {
        Average& area = areaScores_[game.area];
        area.Add(game.score);
        familyScores_[game.family].Add(area.Value() > 0 ? game.score / area.Value() : 1);
        if (int& best = bestOfArea_[game.area]; game.score > best) {
            best = game.score;
            defeatsRunning_.erase(std::string(kTheArea));
        } else {
            ++defeatsRunning_[std::string(kTheArea)];
        }
        // The newest weapon is the one with the highest id.
        triedWeapon_ = std::max(triedWeapon_, Saved::selectedWeaponID.Get());
    }

    void NoteProgress() {
        const Progress now = Progress::Now(gemBossesBeaten_);
        // The game column counts the challenges too; an area opens by what was scored in the areas.
        const auto inAreas = std::ranges::count_if(games_, [](const Game& game) { return !game.boss; });
        for (int area = progress_.areas + 1; area <= now.areas; ++area) {
            Note(fmt::format("area {} opened, after {} games in the areas", area, inAreas));
        }
        for (int kind = 0; kind < kEquipKindCount; ++kind) {
            const EquipList list(EquipKind{kind});
            for (int id = progress_.equipment[kind] + 1; id <= now.equipment[kind]; ++id) {
                Note(fmt::format("{} {} won ({})", kKindNames[kind], id, list[id].name));
            }
        }
        // The gem bosses come round again and again; only the first win over each is news.
        if (now.gemBossesBeaten > progress_.gemBossesBeaten) {
            const int boss = Number(games_.back().boss.value_or(Foe{}));
            if (gemBossesMet_.insert(boss).second) Note(fmt::format("gem boss {} beaten", boss));
        }
        if (!progress_.AllWon() && now.AllWon()) Note("everything won");
        progress_ = now;
    }

    void Fault(const std::string& what) {
        Tell("FAULT: " + what + ": " + Report());
        ++faults_;
    }

    void Stuck(const std::string& why) {
        Tell("STUCK: " + why + ": " + Report());
        stuck_ = true;
    }

    static long Round(double value) { return std::lround(value); }

    void SummariseAreas() const {
        std::map<int, std::pair<Average, Average>> areas;
        for (const Game& game : games_) {
            if (game.boss) continue;
            areas[game.area].first.Add(game.seconds);
            areas[game.area].second.Add(game.score);
        }
        for (const auto& [area, averages] : areas) {
            out_ << fmt::format("area {}: {} games, {:.0f} s and {:.0f} points on average\n", area,
                                averages.first.count, averages.first.Value(), averages.second.Value());
        }
    }

    // Once everything is won, a fight is only for fun, with the best equipment of all.
    void SummariseBosses() const {
        std::map<int, std::pair<int, int>> bosses;
        for (const Game& game : games_) {
            if (!game.boss || !game.forAPrize) continue;
            auto& [tries, wins] = bosses[Number(*game.boss)];
            ++tries;
            wins += game.won;
        }
        for (const auto& [boss, tally] : bosses) {
            out_ << fmt::format("boss {}: beaten {} times in {}\n", boss, tally.second, tally.first);
        }
    }

    // Scores are compared with the mean of the same area, for later areas score more whatever the weapon.
    void SummariseFamilies() const {
        std::map<WeaponFamily, Average> families;
        for (const Game& game : games_) {
            const double area = areaScores_.at(game.area).Value();
            if (!game.boss && area > 0) families[game.family].Add(game.score / area);
        }
        for (const auto& [family, average] : families) {
            out_ << fmt::format("{}: {} games, {:.2f} of the area's mean score\n",
                                kFamilyNames[static_cast<int>(family)], average.count, average.Value());
        }
    }

    void SummariseHours() const {
        // Once everything is won there is nothing left to bring.
        const double until = progress_.AllWon() ? news_.back() : Now();
        const int hours = static_cast<int>(until / kSecondsAnHour);
        std::vector<int> empty;
        for (int hour = 0; hour < hours; ++hour) {
            const bool anything = std::ranges::any_of(news_, [&](double when) {
                return when >= hour * kSecondsAnHour && when < (hour + 1) * kSecondsAnHour;
            });
            if (!anything) empty.push_back(hour + 1);
        }
        out_ << "hours that brought nothing new:";
        for (const int hour : empty) out_ << ' ' << hour;
        out_ << (empty.empty() ? " none\n" : "\n");
    }

    Session& session_;
    std::ostream& out_;
    Bot bot_;
    double start_;
    Progress progress_;
    int gemBossesBeaten_ = 0;
    std::vector<Game> games_;
    std::vector<double> news_;
    std::set<std::string> tried_;
    /// How many times running each challenge's boss has beaten him.
    std::map<std::string, int, std::less<>> defeatsRunning_;
    std::set<std::string> absent_;
    std::set<int> gemBossesMet_;
    std::map<int, Average> areaScores_;
    std::map<int, int> bestOfArea_;
    std::map<WeaponFamily, Average> familyScores_;
    int triedWeapon_ = 0;
    bool stuck_ = false;
    int faults_ = 0;
};

Campaign::Campaign(Session& session, std::ostream& out, Reflexes reflexes)
    : playthrough_(std::make_unique<Playthrough>(session, out, reflexes)) {}

Campaign::~Campaign() = default;

void Campaign::PlayOn() {
    playthrough_->PlayOn();
}

bool Campaign::IsStuck() const {
    return playthrough_->IsStuck();
}

int Campaign::Faults() const {
    return playthrough_->Faults();
}

void Campaign::Summarise() const {
    playthrough_->Summarise();
}

void RunCampaign(Session& session, double hours, Reflexes reflexes, std::ostream& out) {
    Campaign campaign(session, out, reflexes);
    const double end = engine::Time::RealNow() + hours * kSecondsAnHour;
    while (engine::Time::RealNow() < end && !campaign.IsStuck()) campaign.PlayOn();
    campaign.Summarise();
}

void RunIdleTrial(Session& session, int score, std::ostream& out) {
    Bot bot(session);
    while (CurrentState() == State::Title || GM::instance->score < score) {
        if (CurrentState() == State::Title && !Player::instance->IsAlive()) throw DriveError("the hero died first");
        bot.Act();
    }
    const double from = Time::RealNow();
    const int reached = GM::instance->score;
    if (!session.WaitUntil([] { return !Player::instance->IsAlive(); }, kLongestGame)) {
        const Vec2 at = Player::instance->tf->Position();
        throw DriveError(fmt::format("the hero would not die; he is at ({:.1f}, {:.1f})", at.x, at.y));
    }
    out << fmt::format("left alone at {} points, the hero lived {:.1f} s more\n", reached, Time::RealNow() - from);
}

}  // namespace drive
