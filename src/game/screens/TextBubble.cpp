/*
 * Sizes a speech bubble to its translated text, shows it for a set time and places it again each
 * frame while it is up.
 */
#include "game/screens/TextBubble.h"

#include "game/core/YieldInstructionCache.h"
#include "game/screens/CanvasPlace.h"
#include "game/screens/LanguageData.h"

namespace game {
namespace {

constexpr Vec2 kPadding{72, 44};
constexpr Vec2 kRim{12, 12};
constexpr Vec2 kScreenMargin{24, 24};
// The point is to the left of the speaker, and the tail leans back toward him.
constexpr float kTailX = 30;

}  // namespace

void TextBubble::Show(Vec2 pos, std::string_view str, float time) {
    pos_ = pos;
    txt->text = LanguageData::TXT(str);
    // The text must be set first, since all sizes follow from it: a 200x50 text gives a 272x94
    // face, a 284x106 rim and a tail at y -47.
    TF_Face->size = txt->TextSize() + kPadding;
    TF_Rim->size = TF_Face->size + kRim;
    TF_Tail->SetLocalPosition({kTailX, -TF_Face->size.y / 2});
    GO_TextBox->SetActive(true);
    StartRoutine(IE_Show(time));
}

Routine TextBubble::IE_Show(float time) {
    co_await WaitForSeconds(time);
    GO_TextBox->SetActive(false);
}

void TextBubble::Hide() {
    StopAllRoutines();
    GO_TextBox->SetActive(false);
}

void TextBubble::LateUpdate() {
    if (GO_TextBox->ActiveSelf()) tf->SetPosition(PlaceOnCanvas(pos_, TF_Rim->size / 2 + kScreenMargin));
}

}  // namespace game
