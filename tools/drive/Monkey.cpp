#include "drive/Monkey.h"

namespace drive {
namespace {

using engine::Input;
using engine::Time;

class Monkey {
public:
    // Dice of its own, so that it disturbs the game by its touches alone.
    explicit Monkey(Session& session)
        : session_(session),
          dice_(session.Settings().seed * 1'000'003 + static_cast<std::uint64_t>(Time::FrameCount())) {}

    void Act() {
        switch (dice_.Int(0, 12)) {
            case 0: session_.Back(); break;
            case 1: Scribble(); break;
            case 2:
            case 3: Drag(); break;
            case 4:
            case 5: PressAnyControl(); break;
            case 6: TapWithinOneFrame(); break;
            default: session_.Tap(Anywhere());
        }
        // Mostly at once, to catch screens that are still opening.
        session_.Wait(dice_.Float(0, dice_.Int(0, 4) == 0 ? 0.8f : 0.1f));
    }

private:
    Vec2 Anywhere() {
        return {dice_.Float(0, static_cast<float>(session_.Settings().width)),
                dice_.Float(0, static_cast<float>(session_.Settings().height))};
    }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        session_.Swipe(from, to, dice_.Float(0.03f, 0.5f));
    }

    void Scribble() {
        session_.Touch(Input::Event::Press, Anywhere());
        for (int left = dice_.Int(2, 30); left > 0; --left) {
            session_.RunFrame();
            session_.Touch(Input::Event::Move, Anywhere());
        }
        session_.Touch(Input::Event::Release, Anywhere());
        session_.RunFrame();
    }

    void TapWithinOneFrame() {
        const Vec2 pixel = Anywhere();
        session_.Touch(Input::Event::Press, pixel);
        session_.Touch(Input::Event::Release, pixel);
        session_.RunFrame();
    }

    // Blind taps would seldom find the small ones.
    void PressAnyControl() {
        const std::vector<std::string> controls = Session::Controls();
        if (!controls.empty()) session_.Press(controls[dice_.Int(0, static_cast<int>(controls.size()))]);
    }

    Session& session_;
    engine::RandomSource dice_;
};

}  // namespace

void RunMonkey(Session& session, double seconds) {
    Monkey monkey(session);
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) monkey.Act();
    // Lets the last touch arrive, which may be the one that asks to quit.
    session.Wait(0.1);
    session.Device().quitAsked = false;
}

}  // namespace drive
