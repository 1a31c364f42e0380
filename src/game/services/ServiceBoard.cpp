/*
 * Puts the service's rows or achievements into a fixed set of lines and shows the board over the
 * game. Both Show methods settle which lines are visible before they end in Open, so nothing of a
 * longer, earlier list stays in view. The two static methods ask the boards that GPGS holds, so
 * GPGS::instance and both its boards must be set before either is called.
 */
#include "game/services/ServiceBoard.h"

#include <array>

#include "game/core/Palette.h"
#include "game/services/GPGS.h"

namespace game {
namespace {

const Color kPlainBand = Palette::Slate.WithAlpha(0.14f);

// Looked through at every frame, so made on the stack.
std::array<ServiceBoard*, 2> Boards() {
    return {GPGS::instance->leaderboard, GPGS::instance->achievements};
}

}  // namespace

bool ServiceBoard::AnyIsOpen() {
    return std::ranges::any_of(Boards(), &ServiceBoard::IsLive);
}

bool ServiceBoard::CloseTheOpen() {
    for (ServiceBoard* board : Boards()) {
        if (!board->IsLive()) continue;
        board->Close();
        return true;
    }
    return false;
}

void ServiceBoard::Open(bool empty) {
    TXT_Empty->Object().SetActive(empty);
    Object().SetActive(true);
}

void ServiceBoard::Close() {
    Object().SetActive(false);
}

void ServiceBoard::Fill(Line& line, const GameServices::Row& row, bool own) {
    line.object->SetActive(true);
    line.band->color = own ? Palette::Gold : kPlainBand;
    const Color ink = own ? Palette::Ink : Palette::Ivory;
    line.place->text = std::to_string(row.rank);
    line.name->text = row.player;
    line.value->text = std::to_string(row.score);
    for (Label* label : {line.place, line.name, line.value}) label->color = ink;
}

void ServiceBoard::ShowScores(const std::vector<GameServices::Row>& top, const std::optional<GameServices::Row>& own,
                              const std::string& player) {
    // Fill only turns lines on, so rows from the last showing would remain below a shorter list.
    for (Line& line : lines) line.object->SetActive(false);
    const bool ownIsShown = std::ranges::any_of(top, [&](const auto& row) { return row.player == player; });
    // The player's own row takes the last place when he ranks below the others.
    const std::size_t room = own && !ownIsShown ? lines.size() - 1 : lines.size();
    for (std::size_t index = 0; index < std::min(room, top.size()); ++index) {
        Fill(lines[index], top[index], top[index].player == player);
    }
    if (own && !ownIsShown) Fill(lines.back(), *own, true);
    Open(top.empty());
}

void ServiceBoard::ShowAchievements(const std::vector<GameServices::Achievement>& list) {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        Line& line = lines[index];
        line.object->SetActive(index < list.size());
        // Past the end of the list there is nothing to read, and the line is already hidden.
        // Achievements beyond the last line are not shown.
        if (index >= list.size()) continue;
        const bool unlocked = list[index].unlocked;
        line.band->color = unlocked ? Palette::Gold : kPlainBand;
        line.name->text = list[index].id;
        line.name->color = unlocked ? Palette::Ink : Palette::Ivory;
        line.mark->sprite = unlocked ? unlockedMark : lockedMark;
        line.mark->color = unlocked ? Palette::Ink : Palette::Slate;
    }
    Open(list.empty());
}

}  // namespace game
