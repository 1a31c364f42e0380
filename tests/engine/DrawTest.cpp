#include <gmock/gmock.h>

#include "EngineTest.h"
#include "engine/data/Data.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TrailRenderer.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// The camera shows 24 pixels a unit, with the origin in the middle of the screen.
class DrawTest : public EngineTest {
protected:
    DrawTest() { MakeWith<Camera>().orthographicSize = 15; }

    /// `mark` comes back as the red of its vertices.
    static SpriteRenderer& AddSprite(GameObject& parent, int mark, int layer, int order) {
        auto& renderer = parent.AddChild("Sprite").Add<SpriteRenderer>();
        renderer.sprite = Picture("effects/glow");
        renderer.color = Color::Bytes(mark, 0, 0);
        renderer.sortingLayer = static_cast<SortingLayer>(layer);
        renderer.sortingOrder = order;
        return renderer;
    }

    /// The box, in pixels, around all that is drawn.
    Rect Drawn() {
        const auto& vertices = engine.Draw().vertices;
        const auto x = std::ranges::minmax(vertices, {}, [](const auto& each) { return each.position.x; });
        const auto y = std::ranges::minmax(vertices, {}, [](const auto& each) { return each.position.y; });
        return {{x.min.position.x, y.min.position.y}, {x.max.position.x, y.max.position.y}};
    }
};

TEST_F(DrawTest, DrawsByLayerAndOrderKeepsGroupsTogetherAndLeavesOutWhatIsUnseen) {
    Make([](GameObject& top) {
        AddSprite(top, 7, 2, -9);
        AddSprite(top, 6, 1, 1);
        for (const int first : {2, 4}) {
            GameObject& figure = top.AddChild("Figure");
            figure.sortsAsOne = true;
            AddSprite(figure, first + 1, 1, 50);
            AddSprite(figure, first, 1, -50);
        }
        AddSprite(top, 1, 1, -1).blend = Blend::Additive;
        AddSprite(top, 99, 1, 0).tf->SetLocalPosition({40, 0});
        AddSprite(top, 99, 1, 0).SetEnabled(false);
    });

    const DrawList& list = engine.Draw();
    std::vector<int> marks;
    for (std::size_t i = 0; i < list.vertices.size(); i += 6) marks.push_back(list.vertices[i].color[0]);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.vertices[0].color[3], 0) << "light covers nothing";
}

TEST_F(DrawTest, AnEndlessTiledStripDrawsOnlyTheTilesInView) {
    auto& floor = MakeWith<SpriteRenderer>();
    floor.sprite = Picture("effects/glow");
    floor.fit = SpriteRenderer::Fit::Tile;
    floor.size = Vec2{20000, 2};
    const float tile = floor.sprite->bounds.Size().x;

    const Rect drawn = Drawn();
    EXPECT_NEAR(drawn.min.x, -tile / 2, tile / 2 + 0.1f);
    EXPECT_NEAR(drawn.max.x, 1280 + tile / 2, tile / 2 + 0.1f);
    EXPECT_NEAR(drawn.Size().y, 48, 0.01f);
}

TEST_F(DrawTest, APictureShownSmallComesFromASmallerCopy) {
    auto& weapon = MakeWith<SpriteRenderer>();
    weapon.sprite = Pictures("gear/weapons")[1];
    for (const float scale : {1.f, 2.f, 3.f}) {
        weapon.tf->SetLocalScale(scale);
        const DrawList& list = engine.Draw();
        const float texels = (list.vertices[1].uv.x - list.vertices[0].uv.x) * static_cast<float>(list.pages[0].width);
        EXPECT_NEAR(texels / Drawn().Size().x, 1.35f, 0.5f) << "texels to a pixel at scale " << scale;
    }
}

TEST_F(DrawTest, ATrailReachesBackAsFarAsItsTimeAndDiesAtRest) {
    auto& trail = MakeWith<TrailRenderer>();
    trail.time = 0.25f;
    for (int frame = 1; frame <= 50; ++frame) {
        trail.tf->SetPosition({0.4f * static_cast<float>(frame), 0});
        Run(0.02f);
    }
    EXPECT_NEAR(Drawn().max.x, 640 + 20 * 24, 0.1f);
    EXPECT_NEAR(Drawn().min.x, 640 + 15 * 24, 0.1f);

    Run(0.3f);
    EXPECT_TRUE(engine.Draw().vertices.empty());
}

TEST_F(DrawTest, ANewSceneIsNotDrawnBeforeItHasStarted) {
    Scene::Register({"Next", [](GameObject& scene) { AddSprite(scene, 1, 0, 0); }});
    Scene::Load("Next");
    Run(0.02f);
    EXPECT_TRUE(engine.Draw().vertices.empty());
    Run(0.02f);
    EXPECT_FALSE(engine.Draw().vertices.empty());
}

// What only some screens or fights show is kept off the page that is always in memory, and each boss is apart from the
// others, so that a fight holds only its own boss.
TEST_F(DrawTest, PicturesThatAreNotAlwaysShownAreOnPagesOfTheirOwn) {
    const auto pageOf = [](std::string_view name) { return Picture(name)->copies.front().page; };
    const auto kindOf = [&](std::string_view name) { return Atlas::Get().Pages()[pageOf(name)].kind; };
    EXPECT_EQ(kindOf("effects/glow"), 0);
    EXPECT_EQ(kindOf("fonts/extra-bold"), 0) << "the Latin letters are shown in every language";
    for (const std::string_view name : {"areas/01-frozen/sky", "bosses/drone/idle", "bosses/bombs/bomb", "ui/areas/03"})
        EXPECT_EQ(kindOf(name), 1) << name;
    EXPECT_EQ(kindOf("fonts/korean"), 2);
    EXPECT_EQ(kindOf("fonts/japanese"), 2);
    EXPECT_NE(pageOf("bosses/drone/idle"), pageOf("bosses/bombs/bomb"));
    EXPECT_NE(pageOf("fonts/korean"), pageOf("fonts/japanese"));
    EXPECT_EQ(pageOf("bosses/drone/idle"), pageOf("bosses/drone/beam"));
}

// A window makes ready ahead what is switched on but not yet seen, and what the game foresees until it is shown; never
// what is switched off or always in memory.
TEST_F(DrawTest, PagesThatFramesToComeMayShowAreNamedAsComing) {
    const auto pageOf = [](std::string_view name) { return Picture(name)->copies.front().page; };
    SpriteRenderer* offside = nullptr;
    Make([&](GameObject& top) {
        AddSprite(top, 1, 0, 0);
        offside = &AddSprite(top, 1, 0, 0);
        offside->sprite = Picture("bosses/drone/idle");
        offside->tf->SetLocalPosition({40, 0});
        SpriteRenderer& off = AddSprite(top, 1, 0, 0);
        off.sprite = Picture("bosses/helm/banner");
        off.Object().SetActive(false);
    });
    int asker = 0;
    Stage::Foresee(&asker, {Picture("areas/02-ruins/sky"), Picture("effects/glow")});
    Run(0.02f);
    EXPECT_THAT(engine.Draw().coming,
                testing::UnorderedElementsAre(pageOf("bosses/drone/idle"), pageOf("areas/02-ruins/sky")));

    Stage::Foresee(&asker, {Picture("areas/01-frozen/sky")});
    offside->tf->SetLocalPosition({});
    Run(0.02f);
    EXPECT_THAT(engine.Draw().coming, testing::ElementsAre(pageOf("areas/01-frozen/sky")))
        << "what was foreseen before, or is now in sight";

    Make([](GameObject& top) { AddSprite(top, 1, 0, 0).sprite = Picture("areas/01-frozen/sky"); });
    Run(0.02f);
    EXPECT_TRUE(engine.Draw().coming.empty()) << "the foreseen is shown";

    Stage::Foresee(&asker, {Picture("areas/02-ruins/sky")});
    Stage::ForgetAll();
    EXPECT_TRUE(engine.Draw().coming.empty()) << "the foreseen is forgotten";
}

TEST_F(DrawTest, AMissingPictureIsNamed) {
    EXPECT_THAT([] { Picture("gems/99-coal"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("gems/99-coal")));
}

}  // namespace
}  // namespace engine
