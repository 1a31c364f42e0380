/*
 * Fills the lists of helms, bracers and boots from one table as the component is built.
 */
#include "game/core/data/AllEquipInfo.h"

#include <fmt/core.h>

#include "engine/data/Assets.h"
#include "game/core/data/Counts.h"

namespace game {
namespace {

std::vector<Equip> ReadPieces(const Data& rows, int count) {
    // A piece's id is its place in the list, so a row too few would leave the last id without a
    // piece.
    if (std::ssize(rows.Items()) != count) rows.Fail(fmt::format("must list {} pieces", count));
    std::vector<Equip> pieces;
    for (const Data& row : rows.Items()) {
        pieces.push_back({row["type"].Text(), row["name"].Text(), row["defence"].Int(), row["price"].Int()});
    }
    return pieces;
}

}  // namespace

AllEquipInfo::AllEquipInfo() {
    const Data armour = Assets::ReadTable("tuning/armour.toml");
    helmList = ReadPieces(armour["helms"], kHelmCount);
    bracersList = ReadPieces(armour["bracers"], kBracersCount);
    bootsList = ReadPieces(armour["boots"], kBootsCount);
}

}  // namespace game
