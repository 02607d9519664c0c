/*
 * Collects the follow slots under the player and picks the lowest-numbered one without a
 * camera-man.
 */
#include "modes/toilet_war/CameramanPoints.h"

#include "engine/scene/SceneObject.h"

int CameramanPoints::GetIDMax() const {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] && !points[i]->cameraManAI) return int(i);
    }
    // An empty list gives 0 too, which GetPoint's at() answers by throwing.
    return 0;
}

void CameramanPoints::GetPointInfo() {
    points.clear();
    for (TWPoint* point : Object().FindAllInChildren<TWPoint>(Search::All)) points.emplace_back(point);
}
