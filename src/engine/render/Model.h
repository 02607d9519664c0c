// Models are lists of coloured shapes on bones, written by hand in content/models/**.json. They stand
// on their origin and face +z. A file holds any number, by names that are unique across all files:
//
//   {
//     "colors": {"wood": "#C98A4B"},                        names for every model of this file
//     "stool": [                                            a model may be just its shapes
//       "cylinder .5 .08 .5 at 0 .5 0 #E8483F",
//       "box .06 .46 .06 on .15 0 .15 wood mirror xz"
//     ],
//     "robot": {
//       "colors": {"trim": "#3D4660"},
//       "slots": {"paint": "#4FA3FF"},                      materials that code may change, and their colours
//       "shapes": ["use stool scale .5 at 0 0 -1"],         on the model's own object
//       "bones": {
//         "Body": {"at": [0, 1, 0], "shapes": ["bevel .6 .7 .4 slot paint"]},
//         "ArmL": {"parent": "Body", "at": [-0.4, 0.3, 0], "rot": [0, 0, -5], "mirror": "ArmR",
//                  "shapes": ["box .2 .6 .2 at 0 -.3 0 trim"]}
//       }
//     },
//     "red_robot": {"like": "robot", "colors": {"trim": "#D03030"}, "shapes": ["cone .3 on 0 1.4 0 trim"]}
//   }
//
// A bone's pose is relative to its parent, which comes before it, and its shapes are relative to it. Its
// "mirror" names a twin on the other side of x. "like" starts from another model; its colours and slots
// are replaced, and shapes and bones are added.
//
// A shape is a ShapeKind in lower case, its full size (x y z; or one number for all; or two: width and
// height) and then any of these, in any order:
//
//   at X Y Z    its centre             on X Y Z    the middle of its underside, before it is turned
//   rot X Y Z   Euler angles           #RRGGBB, #RRGGBBAA or a colour's name
//   glow G      sides N      taper T      bevel B      slot NAME        (see Shape)
//   mirror AXES            adds its mirror image across each of x, y, z named
//   repeat N DX DY DZ      N in a row, each that far from the last
//   ring N                 N in a circle round the y axis
//
// The last three apply after the rest, in the order written, and may be combined. "use MODEL" in place of
// a kind and size brings in that model's own shapes, and takes at, rot, "scale S" and the last three.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"

class ContentNode;

/// The merged shapes of one bone that share a slot.
struct ModelPart {
    std::string slot;
    MeshPtr mesh;
};

struct ModelBone {
    std::string name;
    /// Its index among the bones.
    int parent = 0;
    Vec3 position;
    Vec3 euler;
    std::vector<Shape> shapes;
    std::vector<ModelPart> parts;
};

struct ModelData {
    /// The first has no name and stands for the model's own object.
    std::vector<ModelBone> bones;
    std::map<std::string, Color, std::less<>> slots;
    /// Round the whole model at rest.
    Bounds bounds = Bounds::Empty();
};

/// Every problem with a model is a ContentError that names its file and line of text.
namespace Models {
/// Made on first use, and kept until the engine ends.
const ModelData& Get(std::string_view name);
bool Has(std::string_view name);
/// Of every model, sorted.
std::vector<std::string> Names();
/// Adds the models of a file that is not in content/models/.
void AddFile(const ContentNode& file);
} // namespace Models

/// A new child named after the model. It has an object for each bone, named after that, and on each a
/// MeshRenderer for each slot. Every copy has its own material for each slot.
SceneObject& AddModel(SceneObject& parent, std::string_view name, Vec3 position = {});
/// Makes the object itself the model's own. Bones that it already has, by name, are used as they are.
void BuildModel(SceneObject& object, std::string_view name);

/// The material of a slot at or below the object, or null.
MaterialPtr SlotMaterial(const SceneObject& object, std::string_view slot);
/// Colours that slot wherever it is at or below the object, hidden parts too.
void PaintSlot(const SceneObject& object, std::string_view slot, Color color);
