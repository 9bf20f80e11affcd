#include "engine/text/WorldText.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

WorldText::WorldText(std::string text, Vec2 boxSize, const TextStyle& style, Color color, int order)
    : TextBlock(std::move(text), style), boxSize(boxSize), color(color) {
    sortingOrder = order;
}

void WorldText::Draw(DrawList& list) {
    const SceneObject& object = *Object();
    if (billboard) {
        const Mat4 facing = glm::translate(Mat4(1), object.Position()) * glm::mat4_cast(list.GetView().rotation);
        list.SetTransform(glm::scale(facing, object.WorldScale()));
    } else if (oneSided && glm::dot(object.Forward(), object.Position() - list.GetView().position) < 0) {
        return;
    }
    DrawText(list, color, Colors::kWhite);
}
