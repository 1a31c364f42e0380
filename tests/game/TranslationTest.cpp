/*
 * Checks in four languages that texts have a translation which can be drawn, that captions fit
 * their labels, that places for names survive translation, and that keys are matched by exact
 * spelling. The fixture launches the game in its constructor, because the tables, the scene and
 * the chosen language are reached through the running game. An empty string from LanguageData::TXT
 * is the sign of an unknown key in Korean and Japanese, while in English and French the key itself
 * comes back.
 */
#include <fmt/core.h>

#include "GameTest.h"
#include "engine/data/Assets.h"
#include "engine/ui/Label.h"
#include "game/core/Pool.h"
#include "game/core/data/AllEquipInfo.h"
#include "game/core/data/AreasInfo.h"
#include "game/core/data/Quest.h"
#include "game/core/data/VariousInfo.h"
#include "game/screens/FontChanger.h"
#include "game/screens/LanguageData.h"
#include "game/screens/OnlyTextChangeForLanguage.h"

namespace game {
namespace {

/// Every text that reaches the translation from a table.
std::vector<std::string_view> TextsOfTheTables() {
    using namespace VariousInfo;
    // The views own no text, so the tables they point into must outlive this list. The game must
    // be running, as two of the tables are reached through instances.
    std::vector<std::string_view> texts;
    for (const auto lines : std::initializer_list<std::span<const std::string_view>>{
             AreasInfo::name, cloakBossSpeechList, bracersBossSpeechList, bootsBossSpeechList, helmBossSpeechList,
             gemBossSpeechList, gemBoss2SpeechList, gemBoss3SpeechList, gemBoss4SpeechList, gemBoss5SpeechList}) {
        texts.insert(texts.end(), lines.begin(), lines.end());
    }
    const AllEquipInfo& armour = *AllEquipInfo::instance;
    for (const auto* pieces : {&armour.helmList, &armour.bracersList, &armour.bootsList}) {
        for (const Equip& piece : *pieces) texts.push_back(piece.equipName);
    }
    for (const WeaponStats& weapon : Pool::instance->SCRT_WeaponAbilityList) texts.push_back(weapon.equipName);
    for (const CloakInfo& cloak : cloakInfo) texts.push_back(cloak.name);
    for (const Quest& quest : QuestList()) texts.push_back(quest.questName);
    return texts;
}

/// Shown or hidden.
void ExpectCaptionsFit(const GameObject& object, const std::string& path) {
    // An object with this component must also have a Label, which is dereferenced here. The path
    // grows on the way down only to tell where a failing caption sits.
    if (object.Get<OnlyTextChangeForLanguage>()) {
        const Label& caption = *object.Get<Label>();
        EXPECT_FALSE(caption.text.empty()) << path << ": its text is not a key";
        EXPECT_TRUE(caption.Fits() && caption.HasEveryGlyph()) << path << ": " << caption.text;
    }
    for (const auto& child : object.Children()) ExpectCaptionsFit(*child, path + "/" + child->name);
}

class TranslationTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    TranslationTest() : GameTest({.language = GetParam()}) { Launch(); }
};

TEST_P(TranslationTest, EveryTextCanBeShown) {
    for (const std::string_view text : TextsOfTheTables()) EXPECT_NE(LanguageData::TXT(text), "") << text;
    ExpectCaptionsFit(Scene::Top(), "");

    const auto buildLabel = [](GameObject& object) {
        object.Add<Label>();
        object.Add<FontChanger>();
    };
    // One label serves for all rows. It is asked only about glyphs and not about fit, since it is
    // not the label in which these texts will stand.
    Label& label = *Scene::Top().Instantiate({"Label", buildLabel}).Get<Label>();
    const auto rows = Assets::Table("text/korean.toml").Items();
    const auto japanese = Assets::Table("text/japanese.toml").Items();
    // Compares the keys alone, pair by pair, so a missing key, an extra one or a different order
    // fails in any language.
    EXPECT_TRUE(std::ranges::equal(rows, japanese, {}, &Data::Key, &Data::Key)) << "the tables have other keys";
    for (const Data& row : rows) {
        label.text = LanguageData::TXT(row.Key());
        EXPECT_TRUE(!label.text.empty() && label.HasEveryGlyph()) << row.Key();
    }
}

// A text that names a file or an account is filled in as it is shown: a brace out of place would stop the game.
TEST_P(TranslationTest, TextsWithPlacesForNamesKeepEachOfThem) {
    for (const Data& row : Assets::Table("text/korean.toml").Items()) {
        const std::string& key = row.Key();
        if (key.find("{0}") == std::string::npos) continue;
        const std::string_view text = LanguageData::TXT(key);
        std::string filled;
        // All three names are passed each time: fmt ignores arguments that a text does not use,
        // but throws on a stray brace or a place beyond the third.
        EXPECT_NO_THROW(filled = fmt::format(fmt::runtime(text), "<name0>", "<name1>", "<name2>")) << text;
        for (const char* place : {"0", "1", "2"}) {
            // Doubled braces print as single ones, so place 1 gives the mark {1}.
            const std::string mark = fmt::format("{{{}}}", place);
            const bool kept = filled.find(fmt::format("<name{}>", place)) != std::string::npos;
            // Works in both directions: a place lost in translation fails, and so does one that
            // the key does not have.
            EXPECT_EQ(key.find(mark) != std::string::npos, kept) << text;
        }
    }
}

TEST_P(TranslationTest, KeysAreMatchedExactly) {
    const std::map<std::string, std::pair<std::string_view, std::string_view>> expected{
        {"English", {"High score", "High Score"}},
        {"French", {"High score", "High Score"}},
        {"Korean", {"최고점수", ""}},
        {"Japanese", {"最高点数", ""}}};
    // The two keys differ only in the case of one letter. French gets its key back like English,
    // yet the saved language stays French.
    EXPECT_EQ(std::pair(LanguageData::TXT("High score"), LanguageData::TXT("High Score")), expected.at(GetParam()));
    EXPECT_EQ(Saved::language.Get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, testing::Values("English", "French", "Korean", "Japanese"));

}  // namespace
}  // namespace game
