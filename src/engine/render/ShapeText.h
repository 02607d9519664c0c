// Reads one line of a model; Model.h describes the words.
#pragma once

#include <map>
#include <vector>

#include "engine/render/Shape.h"

class ContentNode;

using Palette = std::map<std::string, Color, std::less<>>;

std::vector<Shape> ReadShapes(const ContentNode& line, const Palette& palette);

/// The angles of a rotation's mirror image across an axis (0 for x).
Vec3 MirroredEuler(Vec3 euler, int axis);
Shape Mirrored(Shape shape, int axis);
