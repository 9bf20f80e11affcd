/*
 * Makes sprites from textures. Load keeps one for each texture and gives it the border listed
 * under its asset name; Create makes a new one every time.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/AssetIndex.h"
#include "engine/render/Texture.h"

namespace {

using Borders = std::unordered_map<std::string, float>;

// Without the asset the table is empty and borders stay 0; malformed text is reported as an
// AssetError that names the file.
Borders ReadBorders() {
    const auto text = AssetIndex::ReadText("SpriteBorders", AssetKind::Definition);
    try {
        return text ? nlohmann::json::parse(*text).get<Borders>() : Borders();
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(std::string("SpriteBorders.json: ") + error.what());
    }
}

} // namespace

Shared<Sprite> Sprite::Load(const std::string& assetName) {
    static const Borders borders = ReadBorders();
    static std::unordered_map<const Texture*, Shared<Sprite>> byTexture;

    const Shared<Texture> texture = Texture::Load(assetName);
    if (!texture) return nullptr;
    // The kept sprite holds its texture, so the address used as key cannot pass to another
    // texture.
    Shared<Sprite>& sprite = byTexture[texture.get()];
    if (!sprite) {
        sprite = Create(texture);
        sprite->name = assetName;
        if (const auto border = borders.find(assetName); border != borders.end()) sprite->border = border->second;
    }
    return sprite;
}

Shared<Sprite> Sprite::Find(const std::string& assetName) {
    return AssetIndex::Exists(assetName, AssetKind::Picture) ? Load(assetName) : nullptr;
}

Shared<Sprite> Sprite::Create(Shared<Texture> texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto sprite = MakeShared<Sprite>();
    sprite->rect = Rect::FromCorners(Vec2(0), texture->Size());
    // Each halving halves the density: 512 pixels at 1400 are as wide as the original 1024 at
    // 2800. The texture is moved from only after this.
    sprite->pixelsPerUnit = std::ldexp(pixelsPerUnit, -texture->Halvings());
    sprite->texture = std::move(texture);
    return sprite;
}

Rect Sprite::Uv() const {
    const Vec2 whole = texture ? Vec2(texture->Size()) : rect.Max();
    return Rect::FromCorners(rect.Min() / whole, rect.Max() / whole);
}
