/*
 * Builds a small paper map out of sprites and text, laid flat under the given parent. Start and
 * boss are drawn once because both routes share them; each route then adds its own places and the
 * dashed paths between them. Positions are relative to the sheet, so moving the sheet moves
 * everything on it.
 */
#include "game/rooms/MapLegend.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/effects/widgets/Theme.h"
#include "game/rooms/widgets/TableParts.h"

namespace {

struct Place {
    const char* icon;
    const char* name;
    Vec2 position;
};

// Two routes from left to right that meet at the boss.
constexpr Place kStart{"Start", "起点", {-0.28f, 0.015f}};
constexpr Place kBoss{"Boss", "首领", {0.28f, 0.015f}};
// A route must fill all four slots: a shorter list would leave a null `icon`, which `DrawPlace`
// appends to a string.
constexpr Place kRoutes[][4] = {{{"Fight", "战斗", {-0.18f, 0.1f}},
                                 {"HardFight", "精英", {-0.06f, 0.115f}},
                                 {"Chest", "宝箱", {0.06f, 0.1f}},
                                 {"Fire", "篝火", {0.18f, 0.11f}}},
                                {{"Fight", "战斗", {-0.18f, -0.075f}},
                                 {"Event", "事件", {-0.06f, -0.06f}},
                                 {"Store", "商店", {0.06f, -0.08f}},
                                 {"Lake", "湖泊", {0.18f, -0.07f}}}};
constexpr Vec2 kSheetSize{0.67f, 0.37f};
constexpr float kTokenSize = 0.078f;
constexpr int kDashes = 7;

Ref<SpriteRenderer> Stamp(const Ref<SceneObject>& sheet, const std::string& picture, Vec2 position, float width,
                          int order) {
    return sheet->CreateChild("Mark", Vec3(position, 0))
        ->Add<SpriteRenderer>(Sprite::Load(picture), Vec2(width, 0), order);
}

void DrawPlace(const Ref<SceneObject>& sheet, const Place& place) {
    // Dashes use order 1, tokens 2, icons and names 3, so a path cannot cover a token even though
    // it is drawn later.
    Stamp(sheet, "Image/Map/Node", place.position, kTokenSize, 2);
    Stamp(sheet, std::string("Image/Map/") + place.icon, place.position, kTokenSize * 0.7f, 3);
    sheet->CreateChild("Name", Vec3(place.position - Vec2(0, kTokenSize * 0.7f), 0))
        ->Add<WorldText>(place.name, Vec2(0), TextStyle{.size = 0.022f}, Palette::kInk, 3);
}

void DrawPath(const Ref<SceneObject>& sheet, Vec2 from, Vec2 to) {
    // Starting at 1 leaves both ends free: 7 steps give six dashes, at 1/7 to 6/7 of the way. From
    // x -0.28 to -0.18 the first lies near -0.266.
    for (float step = 1; step < kDashes; ++step) {
        const auto dash = Stamp(sheet, "Image/Effects/Dash", Lerp(from, to, step / kDashes), 0.013f, 1);
        dash->color = Palette::kFadedInk;
        // Turns the dash along the path: from the start to the upper "Fight", 0.1 across and 0.085
        // up, it is about 40 degrees.
        dash->Object()->SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(to.y - from.y, to.x - from.x))));
    }
}

} // namespace

Ref<SceneObject> BuildMapLegend(const Ref<SceneObject>& parent) {
    const auto sheet = TableParts::Flat(parent, "MapLegend", {0, 0.002f, -0.07f});
    sheet->Add<SortingGroup>();
    const auto paper = sheet->Add<SpriteRenderer>(TableParts::Skin("PanelPaper"), kSheetSize);
    paper->sliced = true;
    // Right under both lamps it would burn out to white.
    paper->material.lighting = 0;
    DrawPlace(sheet, kStart);
    DrawPlace(sheet, kBoss);
    for (const auto& route : kRoutes) {
        Vec2 from = kStart.position;
        for (const Place& place : route) {
            DrawPlace(sheet, place);
            // `exchange` hands over the previous position and stores this one for the next leg.
            DrawPath(sheet, std::exchange(from, place.position), place.position);
        }
        // The loop ends at the fourth place, so the last leg to the boss is added here.
        DrawPath(sheet, from, kBoss.position);
    }
    return sheet;
}
