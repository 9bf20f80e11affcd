#include "engine/assets/Definitions.h"

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/assets/JsonRecord.h"
#include "engine/core/ScopeExit.h"

namespace {

std::map<std::string, Shared<Definition>, std::less<>> loaded;
std::vector<AssetMention> mentions;
const Definition* beingRead = nullptr;

// What each text parsed to, in a process that plays many games: every new game reads the same files again, and a
// text always parses alike, so the parse is kept by the very text; a text that does not parse is not kept. Kept parses
// are never dropped, since a definition that is being read may load others, so there is a bound, for a process that
// reads texts without end. A process that plays one game reads each file once and keeps nothing.
class ParsedTexts {
public:
    void Keep() { keeping_ = true; }

    // The parse of `source`: a kept one, or when none is kept, one that `own` holds.
    const Json& Parse(std::string_view source, std::optional<Json>& own) {
        if (const auto known = parsed_.find(source); known != parsed_.end()) return known->second;
        Json document = Json::Parse(source);
        if (!keeping_ || bytes_ + source.size() > kMaxBytes) return own.emplace(std::move(document));
        bytes_ += source.size();
        return parsed_.emplace(std::string(source), std::move(document)).first->second;
    }

private:
    static constexpr std::size_t kMaxBytes = std::size_t(32) << 20;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, Json, Hash, std::equal_to<>> parsed_;
    std::size_t bytes_ = 0;
    bool keeping_ = false;
};
ParsedTexts parsedTexts;

// The definitions read and parsed on a thread of its own while the game starts: most of the time that loading them
// takes is spent opening and reading several hundred files, which need not wait for the window to open.
class TextsAhead {
public:
    void Start(const std::vector<std::string>& folders) {
        Drop();
        std::vector<std::string> names;
        for (const std::string& folder : folders) {
            for (std::string& name : AssetIndex::List(folder, AssetKind::Definition)) names.push_back(std::move(name));
        }
        awaited_ = {names.begin(), names.end()};
        // With no thread to spare, the files are read as they are loaded.
        coming_ = std::async(std::launch::async | std::launch::deferred, [names = std::move(names)] {
            Parsed parsed;
            for (const std::string& name : names) {
                try {
                    if (const auto source = AssetIndex::ReadText(name, AssetKind::Definition))
                        parsed.emplace(name, Json::Parse(*source));
                } catch (const std::exception&) {
                    // Its own load reads it again and names what is wrong.
                    parsed.emplace(name, std::nullopt);
                }
            }
            return parsed;
        });
    }

    // What was made for this definition, waiting for it when it is one of those being read; none for any other.
    std::optional<Json> Take(std::string_view assetName) {
        const auto awaited = awaited_.find(assetName);
        if (awaited == awaited_.end()) return std::nullopt;
        awaited_.erase(awaited);
        if (coming_.valid()) parsed_ = coming_.get();
        const auto made = parsed_.find(assetName);
        if (made == parsed_.end()) return std::nullopt;
        std::optional<Json> document = std::move(made->second);
        parsed_.erase(made);
        return document;
    }

    void Drop() {
        if (coming_.valid()) coming_.wait();
        coming_ = {};
        parsed_.clear();
        awaited_.clear();
    }

private:
    // None for a file that could not be read or parsed.
    using Parsed = std::map<std::string, std::optional<Json>, std::less<>>;
    std::future<Parsed> coming_;
    Parsed parsed_;
    std::set<std::string, std::less<>> awaited_;
};
TextsAhead textsAhead;

void Read(Definition& definition, std::string_view source, std::optional<Json> own) {
    const ScopeExit restore([outer = std::exchange(beingRead, &definition)] { beingRead = outer; });
    try {
        const Json& document = own ? *own : parsedTexts.Parse(source, own);
        const JsonField root(document, JsonRules::Strict);
        JsonRecord json(root);
        definition.Fields(json);
        json.Finish();
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", definition.File(), error.what()));
    }
}

} // namespace

Shared<Definition> Definitions::Load(std::string_view assetName, std::type_index type, Shared<Definition> (*make)()) {
    if (const auto known = loaded.find(assetName); known != loaded.end()) {
        const Definition& definition = *known->second;
        if (type != typeid(definition)) throw AssetError(definition.File() + ": used as two kinds of definition");
        return known->second;
    }
    std::optional<Json> ahead = textsAhead.Take(assetName);
    const auto source = ahead ? std::optional<std::string>() : AssetIndex::ReadText(assetName, AssetKind::Definition);
    if (!ahead && !source) return nullptr;

    auto definition = make();
    definition->assetName = assetName;
    definition->name = AssetIndex::BareName(assetName);
    // Entered before it is read, so that definitions may refer to each other in a circle.
    loaded[definition->assetName] = definition;
    ScopeExit forget([&] { loaded.erase(definition->assetName); });
    Read(*definition, source ? *source : std::string_view(), std::move(ahead));
    forget.Dismiss();
    return definition;
}

std::optional<std::string> Definitions::Locate(std::string_view folder, std::string_view name) {
    std::string direct = fmt::format("{}/{}", folder, name);
    if (AssetIndex::Exists(direct, AssetKind::Definition)) return direct;
    for (std::string& assetName : AssetIndex::List(folder, AssetKind::Definition)) {
        if (assetName == name || AssetIndex::BareName(assetName) == name) return std::move(assetName);
    }
    return std::nullopt;
}

bool Definitions::IsLoaded(std::string_view assetName) { return loaded.contains(assetName); }

void Definitions::KeepParses() { parsedTexts.Keep(); }

void Definitions::ReadAhead(const std::vector<std::string>& folders) { textsAhead.Start(folders); }

void Definitions::DropReadAhead() { textsAhead.Drop(); }

void Definitions::Clear() {
    textsAhead.Drop();
    loaded.clear();
    mentions.clear();
}

void Definitions::Mention(std::string field, std::string name, std::optional<AssetKind> kind) {
    if (beingRead) mentions.push_back({beingRead->File(), std::move(field), std::move(name), kind});
}

const std::vector<AssetMention>& Definitions::Mentions() { return mentions; }
