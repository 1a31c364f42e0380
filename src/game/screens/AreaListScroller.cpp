/*
 * Works out from the saved scores and gems which areas can be played, and shows it on the row of
 * pans. Opening the list first fills in missing scores, then unlocks at most one area, then shows
 * every pan and lays out the row; each step reads what the earlier ones have saved.
 * ShowAreaCondition only sets the goal of a border, and Update moves the border there frame by
 * frame. Choose saves the selected area and starts the game, if that area is playable.
 */
#include "game/screens/AreaListScroller.h"

#include <fmt/core.h>

#include "game/core/GM.h"
#include "game/core/Palette.h"
#include "game/core/Saved.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/core/data/AreasInfo.h"
#include "game/scenery/dressing/AreaDressing.h"
#include "game/screens/Approach.h"
#include "game/screens/CanvasList.h"
#include "game/screens/LanguageData.h"
#include "game/screens/Phrases.h"
#include "game/services/TimeReward.h"

namespace game {
namespace {

constexpr float kReach = 150;
constexpr float kLargestScale = 1.2f;

/// Only the next area is merely locked; those behind it are blocked.
enum class Condition { Playable, Locked, Blocked };

/// By `Condition`.
constexpr Color kSquareColors[] = {kWhite, Color::Hex(0x50529E), Color::Hex(0x302C52)};
constexpr float kBlockedOpacity = 0.62f;

// An area is opened by the best score of the area before it. The first has none before it, and
// counts as 0.
int PreviousBest(int area) {
    return area == 0 ? 0 : Saved::AreaScore(area - 1).Get();
}

// The bound is tested first, so that the building site, at index kAreaCount, is turned away before
// a table is read. Gems are compared and not spent here: if the player's gems later fall below the
// threshold, the area closes again.
bool IsPlayable(int area) {
    return area < kAreaCount && PreviousBest(area) >= AreasInfo::highscore[area] &&
           Saved::playerGem.Get() >= AreasInfo::gem[area];
}

Condition ConditionOf(int area) {
    if (IsPlayable(area)) return Condition::Playable;
    // With areas 0 to 2 unlocked and playable, area 3 is Locked and area 4 is Blocked. Should area
    // 2 lose its gems, area 3 becomes Blocked as well.
    const bool isNext = area < kAreaCount && area <= Saved::currentUnlockedAreaNumber.Get() + 1 && IsPlayable(area - 1);
    return isNext ? Condition::Locked : Condition::Blocked;
}

/// How much of the way from the threshold of the area before to that of this one has been covered.
float Progress(std::span<const int> thresholds, int area, int reached) {
    const int from = thresholds[area - 1];
    const int to = thresholds[area];
    // Equal thresholds leave no way to cover, and would divide by zero. Between thresholds of 100
    // and 300, a score of 250 gives 150 / 200 = 0.75, and 300 or more gives 1.
    return from == to ? 1 : static_cast<float>(std::min(reached, to) - from) / static_cast<float>(to - from);
}

/// The score fills one half of a locked area's border, and the gems the other.
float BorderFill(int area, Condition condition) {
    // The building site is always Blocked, so it leaves here and never reaches the thresholds
    // below.
    if (condition == Condition::Blocked || area > Saved::currentUnlockedAreaNumber.Get() + 2) return 0;
    if (condition == Condition::Playable) return 1;
    const float score = Progress(AreasInfo::highscore, area, PreviousBest(area));
    const float gems = Progress(AreasInfo::gem, area, Saved::playerGem.Get());
    // Half of the score with all of the gems fills (0.5 + 1) / 2 = 0.75 of the border.
    return (score + gems) / 2;
}

std::string NeedsText(int area, Condition condition) {
    // The building site is Blocked too, so it must be asked about first to get its own words.
    if (area == kAreaCount) return std::string(LanguageData::TXT("Enemies are building their base"));
    if (condition == Condition::Blocked) return std::string(LanguageData::TXT("Previous Area Unlock Required"));

    std::string needs;
    if (const int score = AreasInfo::highscore[area]; PreviousBest(area) < score) {
        needs =
            fmt::format("{} {}", LanguageData::TXT("Reach the prev area score"), Highlighted(std::to_string(score)));
    }
    // The line break goes in only when the score is missing as well.
    if (const int missing = AreasInfo::gem[area] - Saved::playerGem.Get(); missing > 0) {
        needs += (needs.empty() ? "" : "\n") + Highlighted(GemsLeftText(missing));
    }
    return needs;
}

}  // namespace

AreaListScroller::AreaListScroller() : Carousel(kReach, kLargestScale) {}

void AreaListScroller::OnEnable() {
    Fix();
    CheckUnlockingArea();
    for (int area = 0; area < kPanCount; ++area) {
        // Emptied at each opening, so that Update lets the border grow from nothing to its level.
        pans[area].IMG_AreaBorderLineFiller->SetFillAmount(0);
        ShowAreaCondition(area);
    }
    LayOut(kPanCount, kPanSize, Saved::selectedAreaID.Get());
    GM::RematchingPlayerCloak();
}

// A save from before the areas kept their own best scores is given those that it must have had.
void AreaListScroller::Fix() {
    if (Saved::AreaScore(0).IsSet()) return;
    for (int area = 0; area < Saved::currentUnlockedAreaNumber.Get(); ++area) {
        const SavedNumber best = Saved::AreaScore(area);
        // Area + 1 is unlocked by this very score in the area, so the best cannot have been lower.
        // With two areas unlocked after the first, areas 0 and 1 receive highscore[1] and
        // highscore[2].
        best.Set(std::max(best.Get(), AreasInfo::highscore[area + 1]));
    }
}

void AreaListScroller::CheckUnlockingArea() {
    for (const Pan& pan : pans) pan.GO_CircleElectric->SetActive(false);
    const int next = Saved::currentUnlockedAreaNumber.Get() + 1;
    // After the last area, next is the building site, which IsPlayable refuses. This also keeps
    // the index into the pans valid below.
    if (!IsPlayable(next)) return;

    pans[next].GO_CircleElectric->SetActive(true);
    Saved::currentUnlockedAreaNumber.Set(next);
    Saved::selectedAreaID.Set(next);
    // The cloak challenge asks for more with every area, so it is news again when it comes back.
    Saved::showConcentrationCircleForUI_Cloak.Set(0);
}

void AreaListScroller::ShowAreaCondition(int area) {
    Pan& pan = pans[area];
    const Condition condition = ConditionOf(area);
    const bool playable = condition == Condition::Playable;
    pan.IMG_SquaretBG->color = kSquareColors[static_cast<int>(condition)];
    pan.IMG_AreaBorderLineFiller->color = playable ? Palette::Gold : Palette::Cyan;
    pan.fillAmount = BorderFill(area, condition);
    pan.GO_Playable->SetActive(playable);
    pan.GO_Locked->SetActive(!playable);
    pan.GO_Locked->opacity = pan.TXT_AreaCondition->color.a = condition == Condition::Blocked ? kBlockedOpacity : 1;

    pan.TXT_AreaCondition->text = fmt::format("{} {}", LanguageData::TXT("AREA"), area + 1);
    if (playable) {
        pan.TXT_BestScore->text = std::to_string(Saved::AreaScore(area).Get());
    } else {
        pan.TXT_Needs->text = NeedsText(area, condition);
    }
}

void AreaListScroller::ShowSelectedPan() {
    const int selected = SelectedPanID();
    const bool playable = IsPlayable(selected);
    ShowAreaCondition(selected);
    playOrLock.Show(playable);
    if (playable) {
        TimeReward::ShowBTN_PlayVideoRewardAd(false);
        AreaDressing::instance->Foresee(selected);
    }
    // While a locked pan is selected, no pan at all is marked as chosen.
    for (int area = 0; area < kPanCount; ++area) pans[area].GO_Chosen->SetActive(playable && area == selected);
}

void AreaListScroller::ForeseeOpening() const {
    Stage::Foresee(this, {pans.front().IMG_SquaretBG->sprite, pans.front().IMG_ChosenHero->sprite});
}

void AreaListScroller::Update() {
    Carousel::Update();
    for (const Pan& pan : pans) {
        Image& border = *pan.IMG_AreaBorderLineFiller;
        border.SetFillAmount(ApproachFill(border.FillAmount(), pan.fillAmount));
    }
}

void AreaListScroller::Choose() {
    const int area = SelectedPanID();
    // A locked pan can be selected like any other, so the choice has to be refused here.
    if (!IsPlayable(area)) return;
    Saved::selectedAreaID.Set(area);
    // Counts from 1, whereas the saved selection counts from 0.
    AllAreasInfo::areaNumber = area + 1;
    CanvasList::instance->GO_Panel_AreaSelector->SetActive(false);
    GM::instance->AreaStart();
}

}  // namespace game
