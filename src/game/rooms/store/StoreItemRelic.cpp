/*
 * Lays out a relic's tray under the lifting view, with shadow, art, name and a hidden outline that
 * marks it while it waits for the confirm button.
 */
#include "game/rooms/store/StoreItemRelic.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/card_ui/description/DescriberMessageUtils.h"
#include "game/effects/widgets/Theme.h"
#include "game/rooms/widgets/TableParts.h"

namespace {
constexpr Vec2 kTraySize{0.118f, 0.14f};
constexpr float kArtSize = 0.082f;
} // namespace

void StoreItemRelic::InitItem(const Shared<PassiveItem>& item) {
    // Comes first, as it creates `viewRoot_`, the parent of both shadow and tray.
    Furnish(kTraySize);
    item_ = item;
    TableParts::Flat(viewRoot_, "Shadow", kUp * 0.003f)->Add<BlobShadow>(kTraySize);
    const auto tray = TableParts::Flat(viewRoot_, "Tray", kUp * 0.003f);
    tray->Add<SortingGroup>();
    tray->Add<SpriteRenderer>(TableParts::Skin("PanelPaper"), kTraySize)->sliced = true;
    tray->CreateChild("Art", kUp * 0.017f)->Add<SpriteRenderer>(Sprite::Load(item->Icon), Vec2(kArtSize), 1);
    tray->CreateChild("Name", -kUp * 0.042f)
        ->Add<WorldText>(item->Name, Vec2(kTraySize.x * 0.9f, 0.03f),
                         TextStyle{.size = 0.021f, .minSize = 0.016f, .wrap = false}, Palette::kInk, 1);

    // The outline is a tenth larger than the tray, 0.1298 by 0.154, so it reaches past the edges;
    // it stays off until the good is marked.
    outline_ = tray->CreateChild("Outline");
    const auto glow = outline_->Add<SpriteRenderer>(Sprite::Load("Image/CardFrame/Outline"), kTraySize * 1.1f, 2);
    glow->color = Palette::kSun;
    glow->material.lighting = 0;
    outline_->SetActive(false);
}

std::vector<DescriberMessage> StoreItemRelic::GetMessage() { return DescriberMessageUtils::BuildItemMessages(*item_); }

void StoreItemRelic::SetConfirmSelectedVisual(bool isSelected) {
    // Also reached from OnDisable, when the outline may already be gone.
    if (outline_) outline_->SetActive(isSelected);
}
