/*
 * Builds the primitive shapes as vertices and clockwise triangles. Flat faces and turned profiles
 * are laid out as grids by AddGrid, which asks a callback for each vertex and adds the indices
 * itself. The slab's front and back are fans of triangles instead. Each part appends its own
 * vertices, so parts can meet in a hard edge with different normals. Indices have 16 bits, so one
 * mesh must stay within 65,536 vertices.
 */
#include "engine/render/Mesh.h"

namespace {

// Bounds a flat face to 41 * 41 = 1681 vertices, so even a box's six faces fit the 16-bit indices.
constexpr int kMaxCells = 40;
constexpr int kRoundSegments = 24;
constexpr int kCornerSegments = 4;
// Neighbouring faces of a profile that meet at less than about 40 degrees shade as one curve.
constexpr float kSmoothCosine = 0.76f;

// A length of 1 gives 1 / 0.12, rounded up to 9 cells. Beyond 4.8 the count stays at 40 and the
// cells grow longer instead; a length of zero still gets one cell.
int CellsFor(float length) { return std::clamp(CeilToInt(length / Mesh::kLongestLitEdge), 1, kMaxCells); }

void AddFace(Mesh& mesh, Vec3 centre, Vec3 across, Vec3 up) {
    const Vec2Int cells(CellsFor(glm::length(across)), CellsFor(glm::length(up)));
    // The order of the product matters: up before across points to the side from which AddGrid's
    // triangles run clockwise.
    const Vec3 normal = Normalized(glm::cross(Normalized(up), Normalized(across)));
    mesh.AddGrid(cells, [&](Vec2Int at) {
        const Vec2 uv = Vec2(at) / Vec2(cells);
        return DrawVertex{centre + across * (uv.x - 0.5f) + up * (uv.y - 0.5f), uv, Colors::kWhite, normal};
    });
}

Vec2 OnCircle(float turns) { return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)}; }

} // namespace

void Mesh::AddGrid(Vec2Int cells, const std::function<DrawVertex(Vec2Int)>& vertexAt) {
    const int row = cells.x + 1;
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            const int here = static_cast<int>(vertices.size());
            vertices.push_back(vertexAt({x, y}));
            // The last column and row only close the cells before them and start none.
            if (x == cells.x || y == cells.y) continue;
            // Some of these vertices are not added yet, so the callback's results must be stored
            // row by row. With two cells across, row is 3 and the first cell is 0, 3, 4 and 0, 4,
            // 1.
            for (const int step : {0, row, row + 1, 0, row + 1, 1}) indices.push_back(here + step);
        }
    }
}

Shared<Mesh> Mesh::Quad(Vec2 size) {
    auto mesh = MakeShared<Mesh>();
    AddFace(*mesh, Vec3(0), kRight * size.x, kUp * size.y);
    return mesh;
}

Shared<Mesh> Mesh::Plane(Vec2 size) {
    auto mesh = MakeShared<Mesh>();
    AddFace(*mesh, Vec3(0), kRight * size.x, kForward * size.y);
    return mesh;
}

Shared<Mesh> Mesh::Box(Vec3 size) {
    auto mesh = MakeShared<Mesh>();
    const Vec3 x = kRight * size.x, y = kUp * size.y, z = kForward * size.z;
    // Turning `across` round together with the centre also turns the normal and the winding, so
    // the opposite face looks outward too.
    for (const float side : {1.f, -1.f}) {
        AddFace(*mesh, y * (side / 2), x * side, z);
        AddFace(*mesh, z * (-side / 2), x * side, y);
        AddFace(*mesh, x * (side / 2), z * side, y);
    }
    return mesh;
}

Shared<Mesh> Mesh::RoundedSlab(Vec2 size, float thickness, float cornerRadius) {
    constexpr int kRimPoints = 4 * (kCornerSegments + 1);
    // The rim runs anticlockwise as seen from the front.
    const auto outward = [](int point) {
        // Each corner has both its end points, so the last direction of one is the first of the
        // next: points 4 and 5 both lie at a quarter turn. The straight edge between them
        // therefore has one normal.
        const int corner = point / (kCornerSegments + 1), step = point % (kCornerSegments + 1);
        return OnCircle(static_cast<float>(corner * kCornerSegments + step) / (4 * kCornerSegments));
    };
    const auto rim = [&](int point, float z, Vec3 normal) {
        const int corner = point % kRimPoints / (kCornerSegments + 1);
        // The middle of a corner's quarter turn gives its signs, for example (1, 1) for corner 0,
        // and stays clear of the axes, where a sign could be zero.
        const Vec2 side = glm::sign(OnCircle((static_cast<float>(corner) + 0.5f) / 4));
        const Vec2 place = side * (size / 2.f - cornerRadius) + outward(point % kRimPoints) * cornerRadius;
        return DrawVertex{Vec3(place, z), place / size + 0.5f, Colors::kWhite, normal};
    };

    auto mesh = MakeShared<Mesh>();
    for (const bool front : {true, false}) {
        const int first = static_cast<int>(mesh->vertices.size());
        for (int i = 0; i < kRimPoints; ++i) {
            // The front takes the rim backwards, as its clockwise is the opposite of the back's.
            mesh->vertices.push_back(front ? rim(kRimPoints - i, 0, -kForward) : rim(i, thickness, kForward));
            if (i < 2) continue;
            for (const int index : {0, i - 1, i}) mesh->indices.push_back(first + index);
        }
    }
    // One column more than there are rim points comes back to point 0 and closes the band.
    mesh->AddGrid({kRimPoints, 1}, [&](Vec2Int at) {
        return rim(at.x, at.y == 0 ? thickness : 0, Vec3(outward(at.x % kRimPoints), 0));
    });
    return mesh;
}

Shared<Mesh> Mesh::Cylinder(float radius, float height) {
    // Three bands: bottom, wall and top. They meet at right angles, so Lathe keeps their edges
    // hard.
    return Lathe({{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}});
}

Shared<Mesh> Mesh::Lathe(const std::vector<Vec2>& profile) {
    auto mesh = MakeShared<Mesh>();
    if (profile.size() < 2) return mesh;
    Vec2 low = profile[0], high = profile[0];
    for (const Vec2& point : profile) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const int bands = static_cast<int>(profile.size()) - 1;
    const auto bandNormal = [&](int band) {
        // The first and last bands have no neighbour on one side. Clamping makes them their own,
        // so their normal there is unchanged.
        band = std::clamp(band, 0, bands - 1);
        const Vec2 along = Normalized(profile[band + 1] - profile[band]);
        return Vec2(along.y, -along.x);
    };
    const auto edgeNormal = [&](int band, int neighbour) {
        const Vec2 own = bandNormal(band), other = bandNormal(neighbour);
        return glm::dot(own, other) > kSmoothCosine ? Normalized(own + other) : own;
    };

    for (int band = 0; band < bands; ++band) {
        const Vec2 &from = profile[band], &to = profile[band + 1];
        const Vec2Int cells(kRoundSegments, CellsFor(glm::distance(from, to)));
        mesh->AddGrid(cells, [&](Vec2Int at) {
            const Vec2 t = Vec2(at) / Vec2(cells), around = OnCircle(t.x), point = Lerp(from, to, t.y);
            const Vec2 normal = Lerp(edgeNormal(band, band - 1), edgeNormal(band, band + 1), t.y);
            // A level band shows the texture from above; any other has it wrapped round.
            const Vec2 uv = from.y == to.y ? around * (point.x / high.x / 2) + 0.5f
                                           : Vec2(t.x, InverseLerp(low.y, high.y, point.y));
            return DrawVertex{Vec3(around.x * point.x, point.y, around.y * point.x), uv, Colors::kWhite,
                              Vec3(around.x * normal.x, normal.y, around.y * normal.x)};
        });
    }
    return mesh;
}
