#include "engine/render/gl/FrameDamage.h"

namespace {

// Pixels along a command's edge may be touched by its smoothing or by rounding; a few more are repainted.
constexpr int kMargin = 2;
// Light is worked out in single floats on the graphics card; a vertex a little beyond a lamp's reach counts as in it.
constexpr float kReachSpare = 1.01f;
// A repainted part costs a pass over every command that touches it: two parts that together make a rectangle hardly
// larger than themselves, by this share of the screen, are better painted as one.
constexpr double kJoinSlack = 0.005;
constexpr std::size_t kMostParts = 8;
// How far ahead a list is searched for the command that the other goes on with, past those added or dropped.
constexpr std::size_t kLookAhead = 8;
// Past this share of the screen, painting it whole costs less than the parts.
constexpr double kMostShare = 0.5;

void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2); }

template <class T>
void MixBytes(std::size_t& seed, std::span<const T> values) {
    const auto bytes = std::as_bytes(values);
    Mix(seed, std::hash<std::string_view>{}({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
}

template <class T>
void MixValue(std::size_t& seed, const T& value) {
    MixBytes(seed, std::span<const T>(&value, 1));
}

std::size_t KeyDigest(const BatchKey& key) {
    std::size_t seed = key.texture;
    MixValue(seed, key.textureSize);
    Mix(seed, key.glyphs + 2 * key.tiled + 4 * key.clip.has_value());
    if (key.clip) MixValue(seed, *key.clip);
    return seed;
}

long Area(const PixelRect& rect) { return rect.IsEmpty() ? 0 : static_cast<long>(rect.width) * rect.height; }

// From clip space to the pixels that it may touch, with the margin, within the frame.
PixelRect Pixels(const Rect& clip, Vec2Int size) {
    const Vec2 half = Vec2(size) / 2.f;
    const Vec2 low = glm::floor((clip.Min() + 1.f) * half) - static_cast<float>(kMargin);
    const Vec2 high = glm::ceil((clip.Max() + 1.f) * half) + static_cast<float>(kMargin);
    const Vec2 lowest = glm::clamp(low, Vec2(0), Vec2(size)), highest = glm::clamp(high, Vec2(0), Vec2(size));
    const Vec2Int a(lowest), b(highest);
    return PixelRect{a.x, a.y, b.x - a.x, b.y - a.y}.Intersection({0, 0, size.x, size.y});
}

// What a change of light reaches: every lit vertex, or those within reach of a lamp.
struct Reach {
    bool everywhere = false;
    std::vector<Vec4> lamps; // a position and 1 / range
};

// Lights marked `left` are left out.
Reach ReachOf(const Painter::Lighting& before, const Painter::Lighting& after,
              const std::array<bool, ShaderProgram::kMaxLights>& left = {}) {
    Reach reach;
    reach.everywhere = before.ambient != after.ambient;
    for (std::size_t i = 0; i < before.places.size(); ++i) {
        if (left[i] || (before.places[i] == after.places[i] && before.colors[i] == after.colors[i])) continue;
        for (const auto* side : {&before, &after}) {
            // A light of no colour adds nothing, wherever it is.
            if (Vec3(side->colors[i]) == Vec3(0)) continue;
            if (side->places[i].w <= 0)
                reach.everywhere = true;
            else
                reach.lamps.push_back(side->places[i]);
        }
    }
    return reach;
}

bool Reaches(const Reach& reach, const DrawList::Vertex& vertex) {
    // A vertex that takes no share of the light shows its own colour.
    if (vertex.shape.w == 0) return false;
    if (reach.everywhere) return true;
    return std::ranges::any_of(reach.lamps, [&](const Vec4& lamp) {
        const Vec3 away = vertex.position - Vec3(lamp);
        return glm::dot(away, away) * lamp.w * lamp.w < kReachSpare;
    });
}

bool Same(const Painter::Lighting& a, const Painter::Lighting& b) {
    return a.ambient == b.ambient && a.places == b.places && a.colors == b.colors;
}

// Joins parts that lie close, then the closest until few are left; none when they cover too much of the screen.
std::optional<std::vector<PixelRect>> Joined(std::vector<PixelRect> parts, Vec2Int size, bool howeverMuch) {
    const auto slack = static_cast<long>(kJoinSlack * size.x * size.y);
    std::erase_if(parts, [](const PixelRect& part) { return part.IsEmpty(); });
    const auto growth = [](const PixelRect& a, const PixelRect& b) {
        return Area(a.Union(b)) - Area(a) - Area(b) + Area(a.Intersection(b));
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                if (growth(parts[i], parts[j]) > slack) continue;
                parts[i] = parts[i].Union(parts[j]);
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                j = i;
            }
        }
    }
    while (parts.size() > kMostParts) {
        std::size_t bestI = 0, bestJ = 1;
        long best = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                if (const long grows = growth(parts[i], parts[j]); grows < best) {
                    best = grows;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        parts[bestI] = parts[bestI].Union(parts[bestJ]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    long covered = 0;
    for (const PixelRect& part : parts) covered += Area(part);
    if (!howeverMuch && static_cast<double>(covered) > kMostShare * size.x * size.y) return std::nullopt;
    return parts;
}

// Where a change of light reaches the lit triangles of one command.
void AddLit(const FrameDamage::Layer& layer, const FrameDamage::Painted& painted, const Reach& reach, Vec2Int size,
            std::vector<PixelRect>& parts) {
    const DrawList::Command& command = layer.list->Commands()[painted.command];
    const auto vertices = layer.list->Vertices().subspan(command.firstVertex, command.vertexCount);
    const auto indices = layer.list->Indices().subspan(command.firstIndex, command.indexCount);
    // A triangle's colours are its vertices' lights, blended: one whose three vertices are out of reach is unchanged.
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    bool any = false;
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const auto triangle = std::array{&vertices[indices[corner] - command.firstVertex],
                                         &vertices[indices[corner + 1] - command.firstVertex],
                                         &vertices[indices[corner + 2] - command.firstVertex]};
        if (std::ranges::none_of(triangle, [&](const DrawList::Vertex* vertex) { return Reaches(reach, *vertex); }))
            continue;
        for (const DrawList::Vertex* vertex : triangle) {
            const Vec4 projected = layer.projection * Vec4(vertex->position, 1);
            if (projected.w <= 0) return parts.push_back(painted.area);
            low = glm::min(low, Vec2(projected) / projected.w);
            high = glm::max(high, Vec2(projected) / projected.w);
        }
        any = true;
    }
    if (any) parts.push_back(Pixels(Rect::FromCorners(low, high), size).Intersection(painted.area));
}

} // namespace

std::vector<FrameDamage::Painted> FrameDamage::Read(const Layer& layer, Vec2Int size) {
    std::vector<Painted> painted;
    DrawList& list = *layer.list;
    for (const Batcher::Batch& batch : layer.merged->Batches()) {
        const std::size_t key = KeyDigest(batch.key);
        PixelRect clip{0, 0, size.x, size.y};
        if (batch.key.clip) {
            // The painter rounds the clip to pixels; a pixel more either way is safe.
            const Vec2 low = glm::floor(batch.key.clip->Min()) - 1.f, high = glm::ceil(batch.key.clip->Max()) + 1.f;
            clip = clip.Intersection({static_cast<int>(low.x), static_cast<int>(low.y),
                                      static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)});
        }
        for (std::size_t i = 0; i < batch.commands.size(); ++i) {
            const DrawList::Command& command = list.Commands()[batch.commands[i]];
            std::size_t look = key;
            Mix(look, command.sheen);
            MixBytes(look, std::span<const DrawList::Vertex>(
                               list.Vertices().subspan(command.firstVertex, command.vertexCount)));
            // Indices count from the command's first vertex, which moves when anything before it grows.
            const auto own = list.Indices().subspan(command.firstIndex, command.indexCount);
            scratch_.assign(own.begin(), own.end());
            for (std::uint32_t& index : scratch_) index -= command.firstVertex;
            MixBytes(look, std::span<const std::uint32_t>(scratch_));
            painted.push_back({.look = look,
                               .moving = batch.key.custom != nullptr || command.sheen,
                               .standing = layer.standing && (*layer.standing)[batch.commands[i]],
                               .area = Pixels(batch.bounds[i], size).Intersection(clip),
                               .command = batch.commands[i]});
        }
    }
    std::ranges::sort(painted, {}, &Painted::command);
    return painted;
}

namespace {

// Digests of all that, once changed, changes the whole picture.
std::array<std::size_t, 4> SettingOf(const FrameDamage::Frame& frame) {
    std::array<std::size_t, 4> setting{frame.writes, 0, 0, 0};
    Mix(setting[1], frame.world.has_value());
    if (frame.world) MixValue(setting[1], *frame.world);
    MixBytes(setting[2], std::span(frame.hidden));
    // Batches in any order are painted kind by kind, whatever lies between; where two meet at one depth the later
    // wins, so the kinds must come in the same order.
    for (const FrameDamage::Layer& layer : frame.layers) {
        if (!layer.anyOrder) continue;
        for (const Batcher::Batch& batch : layer.merged->Batches()) {
            Mix(setting[3], KeyDigest(batch.key));
            Mix(setting[3], reinterpret_cast<std::uintptr_t>(batch.key.custom));
        }
    }
    return setting;
}

constexpr std::array<const char*, 4> kSettingCauses{"a texture written", "the projection", "the covers",
                                                    "the order of solids"};

} // namespace

std::optional<std::vector<PixelRect>> FrameDamage::Find(const Frame& frame, bool howeverMuch) {
    Record current{.size = frame.size, .setting = SettingOf(frame), .lighting = frame.lighting};
    for (const Layer& layer : frame.layers) current.layers.push_back(Read(layer, frame.size));
    // Whatever comes of it, this frame is the last one for the next.
    const std::optional<Record> last = std::exchange(last_, std::nullopt);
    const bool judged = frame.standingLights.has_value();
    unheard_.clear();
    if (!last || last->size != current.size || last->setting != current.setting ||
        last->layers.size() != current.layers.size()) {
        if (judged && last) {
            const char* cause = "the size";
            for (std::size_t i = 0; i < kSettingCauses.size() && last->size == current.size; ++i)
                if (last->setting[i] != current.setting[i]) cause = kSettingCauses[i];
            unheard_.push_back({.area = {0, 0, current.size.x, current.size.y}, .cause = cause});
        }
        last_ = std::move(current);
        return std::nullopt;
    }

    const bool relit = !Same(last->lighting, current.lighting);
    const Reach reach = relit ? ReachOf(last->lighting, current.lighting) : Reach{};
    // What the lights that only standing motion moves leave.
    const Reach unheardReach =
        relit && judged ? ReachOf(last->lighting, current.lighting, *frame.standingLights) : Reach{};
    const bool relitUnheard = !unheardReach.lamps.empty() || unheardReach.everywhere;
    std::vector<PixelRect> parts;
    for (std::size_t l = 0; l < current.layers.size(); ++l) {
        const std::vector<Painted>&before = last->layers[l], &after = current.layers[l];
        const auto same = [](const Painted& a, const Painted& b) { return a.look == b.look; };
        const auto changed = [&](const Painted& painted, bool ofLast) {
            parts.push_back(painted.area);
            if (judged && !painted.standing)
                unheard_.push_back({.area = painted.area, .command = painted.command, .layer = l, .ofLast = ofLast});
        };
        const auto kept = [&](const Painted& painted) {
            // One that moves with the clock looks different however alike its data.
            if (painted.moving) return parts.push_back(painted.area);
            if (!relit || !frame.layers[l].lit) return;
            AddLit(frame.layers[l], painted, reach, current.size, parts);
            if (!relitUnheard) return;
            std::vector<PixelRect> lit;
            AddLit(frame.layers[l], painted, unheardReach, current.size, lit);
            for (const PixelRect& area : lit) unheard_.push_back({.area = area, .cause = "a light"});
        };
        // Commands are matched in order, one by one; where they part, the nearest command that the other list goes on
        // with is looked for a little way ahead, and what is skipped, on either side, counts as changed.
        std::size_t i = 0, j = 0;
        while (i < before.size() && j < after.size()) {
            if (same(before[i], after[j])) {
                kept(before[i].moving ? before[i] : after[j]);
                ++i;
                ++j;
                continue;
            }
            std::size_t skip = 1;
            bool dropped = false, added = false;
            for (; skip <= kLookAhead && !dropped && !added; ++skip) {
                dropped = i + skip < before.size() && same(before[i + skip], after[j]);
                added = !dropped && j + skip < after.size() && same(before[i], after[j + skip]);
            }
            --skip;
            if (dropped) {
                for (; skip > 0; --skip) changed(before[i++], true);
            } else if (added) {
                for (; skip > 0; --skip) changed(after[j++], false);
            } else {
                changed(before[i++], true);
                changed(after[j++], false);
            }
        }
        for (; i < before.size(); ++i) changed(before[i], true);
        for (; j < after.size(); ++j) changed(after[j], false);
    }
    std::erase_if(unheard_, [](const UnheardChange& each) { return each.area.IsEmpty(); });
    const Vec2Int size = current.size;
    last_ = std::move(current);
    return Joined(std::move(parts), size, howeverMuch);
}
