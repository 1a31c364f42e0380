#pragma once

#include <array>

#include "engine/draw/Sprite.h"
#include "game/Game.h"

namespace game {

enum class Challenge;
class HowToControl;

/// The game manager. It leads from the title into a game and back (GM.cpp), owns the slow motion and the pause
/// (GMTime.cpp), and turns gems and victories into equipment (GMUnlocks.cpp).
class GM : public Component, public Singleton<GM> {
public:
    /// The title's demonstration counts as an area game.
    enum class Stage { Area, HiddenBoss };
    enum class Hint { Controls, Swipe, Finger, Charge };

    Stage kindOfStage = Stage::Area;
    int score = 0;
    int gemAmountInThisGame = 0;
    int enemiesKilledCountInThisGame = 0;
    int playerResurrectionCount = 0;
    /// The camera follows the hero only while this is set.
    bool playerIsActive = false;
    /// Seconds by which the enemies' wind-ups are shorter at this stage.
    float enemySpeedTimeByLevel = 0;
    /// How often each area boss has come in this game; he comes back better armed.
    std::array<int, 20> appearedCountOfbossList{};

    GameObject* GO_Player = nullptr;
    GameObject* GO_TapToStart = nullptr;
    GameObject* GO_BloodScreen = nullptr;
    GameObject* GO_BTN_Pause = nullptr;
    GameObject* GO_BTN_Resume = nullptr;
    /// By `Hint`. Each holds the game still while it is on, and switches itself off.
    std::array<GameObject*, 4> GO_HowToContol{};
    /// A picture of the hints' own page, which a new player's first area makes ready before its hint comes up.
    const Sprite* hintPicture = nullptr;
    HowToControl* SCRT_HowToControl = nullptr;

    static bool OnHiddenStage() { return instance->kindOfStage == Stage::HiddenBoss; }

    /// Enters the title, where the demonstration plays behind the controls.
    void Init();
    /// Opens the area selector.
    static void TapToStart();
    /// Starts a game in `AllAreasInfo::areaNumber`.
    void AreaStart();
    /// Starts a boss fight, in the newest area that is open.
    void GoToTheHiddenBossStage(Challenge kindOfHiddenStage);
    static void Restart();

    void PauseGame();
    void ResumeGame();

    /// `duration` is in real seconds. A request no longer than the running slow motion is ignored.
    static void SlowMotion(float timeScale, float duration);
    /// The moment for which every hit holds the picture; a harder hit holds it longer. A blocked hit counts for
    /// less than its power.
    static void SlowMotionForHit(int power, float share = 1);
    void RemoveSlowMotion();

    /// Shows a hint, and ends when the player has closed it.
    static Routine IE_ShowHint(Hint hint);

    static void AddGem(int addAmount);
    /// Unlocks and announces the next weapon, if the gems reach its price.
    static void CheckMoreUnlockingEquips();
    static void UnlockTheCloak();
    static void UnlockTheBracers();
    static void UnlockTheBoots();
    static void UnlockTheHelm();
    /// Once for each save, brings the cloaks won into line with the best score.
    static void RematchingPlayerCloak();
    /// Sends the icon of one gem from one point of the canvas to another.
    static void FlyingGemImageForUI(Vec2 startPos, Vec2 endPos, int gemImageArrayNumber, int size);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine IE_Launch();
    Routine IE_AreaStart();
    Routine IE_PauseGame();
    Routine IE_SlowMotion(float timeScale, float duration);
    static void SetScreen();
    static void ClearField();
    /// Takes down all that a game has put on the canvas.
    void ClearHud();
    /// What an area game and a boss fight begin with alike.
    void BeginFight();

    float currentSlowMotionDuration_ = 0;
    RoutineHandle CO_SlowMotion;
    RoutineHandle CO_AreaStart;
};

}  // namespace game
