#pragma once

#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// A boss's speech bubble. It is drawn on the canvas, over a point of the stage.
class TextBubble : public Component, public Singleton<TextBubble> {
public:
    GameObject* GO_TextBox = nullptr;
    Label* txt = nullptr;
    /// The rim and the face, which grow with the text.
    RectTransform* TF_Rim = nullptr;
    RectTransform* TF_Face = nullptr;
    Transform* TF_Tail = nullptr;

    /// Says the translation of `str` for `time` seconds.
    void Show(Vec2 pos, std::string_view str, float time);
    void Hide();

    void LateUpdate() override;

private:
    Routine IE_Show(float time);

    Vec2 pos_;
};

}  // namespace game
