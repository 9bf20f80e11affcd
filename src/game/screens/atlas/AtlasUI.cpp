/*
 * Shows a window with four pages to choose from and passes the choice to the PlantAtalas on the
 * same object. While the selector is open it holds an input handle under its own name; closing it
 * or disabling the component gives the handle back.
 */
#include "game/screens/atlas/AtlasUI.h"

#include "game/effects/widgets/EscapeKey.h"
#include "game/effects/widgets/Kit.h"
#include "game/screens/atlas/PlantAtalas.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr const char* kHandle = "Atlas";

// One choice in the selector. The member function pointer lets a single loop wire all pages, so a
// new page is just another row in kPages.
struct Page {
    const char* name;
    const char* label;
    const char* picture;
    void (PlantAtalas::*open)();
};

constexpr Page kPages[]{
    {"AtlasPlants", "植物", "Image/Props/Seedling", &PlantAtalas::OpenPlantCardAtlas},
    {"AtlasZombies", "敌人", "Image/Props/Gravestone", &PlantAtalas::OpenZombieCardAtlas},
    {"AtlasSkills", "技能", "Image/Props/WateringCan", &PlantAtalas::OpenSkillCardAtlas},
    {"AtlasRelics", "遗物", "Image/Props/Chest_Open", &PlantAtalas::OpenRelicAtlas},
};

} // namespace

Ref<AtlasUI> AtlasUI::Build() {
    const auto object = SceneObject::Create("AtlasUI");
    const auto atlas = object->Add<PlantAtalas>();
    const auto ui = object->Add<AtlasUI>();
    ui->SeletorUI = Kit::Modal("Atlas",
                               {.title = "图鉴",
                                .size = {560, 250},
                                .order = CanvasOrder::kAtlas,
                                .skin = Kit::Skin::Wood,
                                .onClose = {ui, &AtlasUI::CloseSelector}},
                               object);
    // Four sheets of 118 with three gaps of 10 take 502 units of the window's 560, so a fifth
    // would not fit at this size.
    const auto row = Kit::Row(ui->SeletorUI->Body(), Fill({0, 0, 0, 24}), {.spacing = 10});
    for (const Page& page : kPages) {
        const auto sheet = Kit::Panel(row, page.name, Sized(118, 150));
        Kit::Picture(sheet, page.picture, At({0, 14}, {88, 88}));
        Kit::Label(sheet, page.label, At(Anchor::kBottom, {0, 14}, {100, 26}), FontSize::kHeading);
        Kit::MakeButton(sheet, {atlas, page.open});
    }
    Kit::Caption(ui->SeletorUI->Body(), "指向卡牌或遗物可阅读说明，点击卡牌可查看它的融合配方",
                 At(Anchor::kBottom, {0, 2}, {500, 20}));
    return ui;
}

void AtlasUI::OpenSelector() {
    MyInput::Handle(kHandle);
    SeletorUI->Open();
}

// The window's own close control and the escape key both come through here, so the cards are
// forgotten and the handle returned either way.
void AtlasUI::CloseSelector() {
    SeletorUI->Close();
    Object()->Get<PlantAtalas>()->ForgetCards();
    MyInput::ReturnHandle(kHandle);
}

void AtlasUI::Update() {
    if (EscapeKey::Take(this, kHandle)) CloseSelector();
}

// Covers a selector that is disabled while still open, which would otherwise keep the input
// handle. After an ordinary close this returns it a second time.
void AtlasUI::OnDisable() { MyInput::ReturnHandle(kHandle); }
