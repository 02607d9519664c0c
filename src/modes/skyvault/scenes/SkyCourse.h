// The sky course: 31 checkpoints and the finish, in six themed stretches that grow harder, over a kill
// surface that ends every fall within two seconds.
#pragma once

class SceneObject;

/// The course's scene, built on top of the hub.
void RegisterSkyvaultCourse();
void BuildSkyCourse(SceneObject& root);
/// A few blocks of the first stretch, for the mode's card.
void BuildCardCourse(SceneObject& stage);
