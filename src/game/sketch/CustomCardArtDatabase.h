#pragma once
// The player's paintings for each card type, and which of them replaces the printed picture. It owns them and their
// save file, which is rewritten at every change. A change that cannot be written is taken back and reported as a
// failure. A painting is named by a sprite that the database handed out for it.

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "game/services/definitions/CardType.h"

struct Sprite;

class CustomCardArtDatabase {
public:
    static constexpr const char* SaveFileName = "custom_card_art_database";

    // At start-up: reads the file, and lets the cards look here for their pictures.
    static void AutoLoad();
    static void LoadCustomCardArt(bool force = true);
    static void EnsureLoaded() { LoadCustomCardArt(false); }

    // In the order painted. Those that cannot be decoded are left out.
    static std::vector<Shared<Sprite>> GetSprites(CardType type);
    static Shared<Sprite> GetDefaultSprite(CardType type);

    // The painting at the board's size, decoded anew from its bytes, since its sprite holds it only as large as a
    // card shows it; none when the sprite names no painting of the type.
    static std::optional<Image> DecodeWhole(CardType type, const Shared<Sprite>& sprite);

    // These two give the painting's new sprite, or none when they failed, as adding one does past the most paintings
    // that a card or the database holds. Neither changes which one is the default.
    static Shared<Sprite> AddCandidate(CardType type, const Image& texture);
    static Shared<Sprite> ReplaceCandidate(CardType type, const Shared<Sprite>& sprite, const Image& texture);
    static bool RemoveCandidate(CardType type, const Shared<Sprite>& sprite);
    static bool SetCurrentIndex(CardType type, const Shared<Sprite>& sprite);
    // Also false when there was no default.
    static bool ClearCurrentIndex(CardType type);

    // Frees the decoded pictures. Whoever still shows one keeps it, but it no longer names its painting.
    static void ReleaseCachedSprites(CardType type);
};
