#include "game/sketch/CustomCardArtDatabase.h"

#include "engine/assets/JsonRecord.h"
#include "engine/core/Lists.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/cards/CardData.h"
#include "game/services/saves/SaveUtils.h"
#include "game/sketch/board/DrawBoard.h"

namespace {

static_assert(SketchBoard::DrawBoard::kSize.x == Game::Cards::CardData::kPaintingSize.x &&
              SketchBoard::DrawBoard::kSize.y == Game::Cards::CardData::kPaintingSize.y);

// A painting is a PNG of at most 1800 by 1200, which is 11.6 MB in the file at the very worst (noise) and a few
// hundred kB when drawn. The database keeps every painting's PNG in memory, three quarters of its text, and reading the
// file holds its text and its values at once, twice its size; a rewrite shares the PNGs and makes their text a piece
// at a time. So the file's size is what its paintings cost. This holds eleven of the worst and three hundred of the
// usual, and the database takes no painting that would make the file larger, so it never writes a file that it would
// refuse.
constexpr std::size_t kMostFileBytes = std::size_t{128} << 20;
// What a painting's entry and a card's list add to the file besides the Base64 text, at the most, with the indents.
constexpr std::size_t kEntryFileBytes = 64;
constexpr std::size_t kBucketFileBytes = 128;
constexpr std::size_t kBase64GroupBytes = 3;
constexpr std::size_t kBase64GroupDigits = 4;

struct CustomCardArtEntry {
    void Fields(JsonRecord& json) { json.Bytes("PngData", PngData); }

    Shared<Sprite> GetSprite(CardType type, int index) {
        if (spriteCache) return spriteCache;
        // A sprite of its own, which names this entry, over a picture shared with any entry or card painted alike.
        spriteCache = Sprite::Create(Game::Cards::CardData::PaintingTexture(*PngData));
        if (!spriteCache) return nullptr;
        spriteCache->name = fmt::format("CustomCardArt_{}_{}", type, index);
        return spriteCache;
    }

    // Shared with the values that write it out, so that a rewrite of the file copies no painting.
    Shared<const std::vector<std::uint8_t>> PngData;
    Shared<Sprite> spriteCache;
};

using EntryList = std::vector<Shared<CustomCardArtEntry>>;

struct CustomCardArtBucket {
    void Fields(JsonRecord& json) {
        json("CardType", CardType);
        json("Entries", Entries);
    }

    ::CardType CardType{};
    EntryList Entries;
};

struct CustomCardArtSaveData {
    void Fields(JsonRecord& json) {
        json("Buckets", Buckets);
        json("DefaultIndices", DefaultIndices);
    }

    std::vector<Shared<CustomCardArtBucket>> Buckets;
    // By the type's name as a text, so that one which this version does not know spoils nothing else.
    OrderedMap<std::string, int> DefaultIndices;
};

// No list is empty, and every default lies within its list. A copy shares the entries, and so is cheap.
struct Store {
    OrderedMap<CardType, EntryList> candidatesMap;
    OrderedMap<CardType, int> defaultIndexMap;
};

std::optional<Store> loadedStore;

// The card's gallery decodes every painting of the card, each at the size that a card shows it (2.2 MB, and a third
// more on the graphics card), so these bound what opening one costs and what the file can ask to be decoded. A player
// keeps a few paintings of the cards they like: thirty of one card, painted one by one on the board, and three hundred
// in all are far past that. The database paints no more than these, so it never writes a file that it would refuse. The
// picture bytes are checked as they are decoded.
constexpr int kMaxPaintingsPerCard = 30;
constexpr int kMaxPaintings = 300;

// What the database never writes, for the log; none when it is sound. A default that lies past its list
// is taken, and shows the printed picture; so is a type's name that this version does not know.
std::optional<std::string> FindFault(const CustomCardArtSaveData& data) {
    // One list for each card type is what the database writes.
    const int mostBuckets = 10 * Count(EnumValues<CardType>());
    if (Count(data.Buckets) > mostBuckets) return fmt::format("{} lists of paintings", data.Buckets.size());
    int paintings = 0;
    for (const auto& bucket : data.Buckets) {
        if (!bucket) continue;
        if (!EnumFromNumber<CardType>(static_cast<int>(bucket->CardType))) {
            return fmt::format("paintings for the unknown card {}", bucket->CardType);
        }
        if (Count(bucket->Entries) > kMaxPaintingsPerCard) {
            return fmt::format("{} paintings for {}", bucket->Entries.size(), bucket->CardType);
        }
        paintings += Count(bucket->Entries);
    }
    if (paintings > kMaxPaintings) return fmt::format("{} paintings", paintings);
    if (Count(data.DefaultIndices) > mostBuckets) return fmt::format("{} defaults", data.DefaultIndices.size());
    for (const auto& [type, index] : data.DefaultIndices) {
        if (index < 0) return fmt::format("the default of {} is {}", type, index);
    }
    return std::nullopt;
}

Shared<CustomCardArtSaveData> ReadChecked() {
    const char* file = CustomCardArtDatabase::SaveFileName;
    auto data = SaveUtils::Load<CustomCardArtSaveData>(file, kMostFileBytes);
    const auto fault = data ? FindFault(*data) : std::nullopt;
    if (!fault) return data;
    Log::Error("Load failed: {}: {}", SaveUtils::GetFilePath(file), *fault);
    SaveUtils::SetAside(file);
    return nullptr;
}

Store& CurrentStore() {
    CustomCardArtDatabase::EnsureLoaded();
    return loadedStore ? *loadedStore : loadedStore.emplace();
}

Store ReadStore(const CustomCardArtSaveData& data) {
    Store store;
    for (const auto& bucket : data.Buckets) {
        if (!bucket) continue;
        auto entries = Filtered(bucket->Entries,
                                [](const auto& entry) { return entry && entry->PngData && !entry->PngData->empty(); });
        if (!entries.empty()) store.candidatesMap[bucket->CardType] = std::move(entries);
    }
    for (const auto& [type, entries] : store.candidatesMap) {
        const int index = data.DefaultIndices.GetOr(EnumName(type), -1);
        if (index >= 0 && index < Count(entries)) store.defaultIndexMap[type] = index;
    }
    return store;
}

// The changed store takes effect only once it is on the disk.
bool Save(Store changed) {
    CustomCardArtSaveData data;
    for (const auto& [type, entries] : changed.candidatesMap)
        data.Buckets.push_back(MakeShared<CustomCardArtBucket>(CustomCardArtBucket{type, entries}));
    for (const auto& [type, index] : changed.defaultIndexMap) data.DefaultIndices[EnumName(type)] = index;
    if (!SaveUtils::Save(CustomCardArtDatabase::SaveFileName, data, kMostFileBytes)) return false;
    loadedStore = std::move(changed);
    return true;
}

EntryList EntriesOf(CardType type) { return CurrentStore().candidatesMap.GetOr(type); }

std::optional<int> FindIndex(CardType type, const Shared<Sprite>& sprite) {
    const EntryList entries = EntriesOf(type);
    for (int index = 0; sprite && index < Count(entries); ++index) {
        if (entries[index]->spriteCache == sprite) return index;
    }
    return std::nullopt;
}

int PaintingCount() {
    int count = 0;
    for (const auto& [type, entries] : CurrentStore().candidatesMap) count += Count(entries);
    return count;
}

// A little more than the file that the store is written as, since every painting's bytes go in as Base64.
std::size_t FileBytesAtMost(const Store& store) {
    std::size_t bytes = kBucketFileBytes * (1 + store.candidatesMap.size());
    for (const auto& [type, entries] : store.candidatesMap) {
        for (const auto& entry : entries) {
            const std::size_t groups = (entry->PngData->size() + kBase64GroupBytes - 1) / kBase64GroupBytes;
            bytes += groups * kBase64GroupDigits + kEntryFileBytes;
        }
    }
    return bytes;
}

// An index one past the end appends, unless the card or the database holds as many as a file may, by count or by
// size.
Shared<Sprite> PutCandidate(CardType type, int index, const Image& texture) {
    if (index == Count(EntriesOf(type)) && (index >= kMaxPaintingsPerCard || PaintingCount() >= kMaxPaintings)) {
        return nullptr;
    }
    const auto entry = MakeShared<CustomCardArtEntry>();
    entry->PngData = MakeShared<const std::vector<std::uint8_t>>(texture.EncodePng());
    Store changed = CurrentStore();
    EntryList& entries = changed.candidatesMap[type];
    entries.resize(std::max(Count(entries), index + 1));
    entries[index] = entry;
    if (FileBytesAtMost(changed) > kMostFileBytes) {
        Log::Warning("The paintings are full: {} more bytes would not fit", entry->PngData->size());
        return nullptr;
    }
    const auto sprite = entry->GetSprite(type, index);
    if (!sprite) return nullptr;
    return Save(std::move(changed)) ? sprite : nullptr;
}

} // namespace

void CustomCardArtDatabase::AutoLoad() {
    LoadCustomCardArt();
    CardData::defaultArtLookup = &CustomCardArtDatabase::GetDefaultSprite;
}

void CustomCardArtDatabase::LoadCustomCardArt(bool force) {
    if (loadedStore && !force) return;
    // Most players never paint, so a missing file is not worth a warning.
    const auto data = SaveUtils::Exists(SaveFileName) ? ReadChecked() : nullptr;
    loadedStore = data ? ReadStore(*data) : Store();
}

std::vector<Shared<Sprite>> CustomCardArtDatabase::GetSprites(CardType type) {
    const EntryList entries = EntriesOf(type);
    std::vector<Shared<Sprite>> sprites;
    for (int index = 0; index < Count(entries); ++index) {
        if (auto sprite = entries[index]->GetSprite(type, index)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

Shared<Sprite> CustomCardArtDatabase::GetDefaultSprite(CardType type) {
    const int* index = CurrentStore().defaultIndexMap.Find(type);
    return index ? EntriesOf(type)[*index]->GetSprite(type, *index) : nullptr;
}

std::optional<Image> CustomCardArtDatabase::DecodeWhole(CardType type, const Shared<Sprite>& sprite) {
    const auto index = FindIndex(type, sprite);
    if (!index) return std::nullopt;
    return Image::Decode(*EntriesOf(type)[*index]->PngData);
}

Shared<Sprite> CustomCardArtDatabase::AddCandidate(CardType type, const Image& texture) {
    return PutCandidate(type, Count(EntriesOf(type)), texture);
}

Shared<Sprite> CustomCardArtDatabase::ReplaceCandidate(CardType type, const Shared<Sprite>& sprite,
                                                       const Image& texture) {
    const auto index = FindIndex(type, sprite);
    return index ? PutCandidate(type, *index, texture) : nullptr;
}

bool CustomCardArtDatabase::RemoveCandidate(CardType type, const Shared<Sprite>& sprite) {
    const auto index = FindIndex(type, sprite);
    if (!index) return false;
    Store changed = CurrentStore();
    const int defaultIndex = changed.defaultIndexMap.GetOr(type, -1);
    if (defaultIndex == *index) changed.defaultIndexMap.Remove(type);
    if (defaultIndex > *index) --changed.defaultIndexMap[type];
    EntryList& entries = changed.candidatesMap[type];
    entries.erase(entries.begin() + *index);
    if (entries.empty()) changed.candidatesMap.Remove(type);
    return Save(std::move(changed));
}

bool CustomCardArtDatabase::SetCurrentIndex(CardType type, const Shared<Sprite>& sprite) {
    const auto index = FindIndex(type, sprite);
    if (!index) return false;
    Store changed = CurrentStore();
    changed.defaultIndexMap[type] = *index;
    return Save(std::move(changed));
}

bool CustomCardArtDatabase::ClearCurrentIndex(CardType type) {
    Store changed = CurrentStore();
    return changed.defaultIndexMap.Remove(type) && Save(std::move(changed));
}

void CustomCardArtDatabase::ReleaseCachedSprites(CardType type) {
    for (const auto& entry : EntriesOf(type)) entry->spriteCache = nullptr;
}
