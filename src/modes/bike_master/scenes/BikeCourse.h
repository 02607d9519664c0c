// The Bike Master course and the bike that rides it.
#pragma once

#include "game/Forward.h"

/// Registers the course's scene under its build index.
void RegisterBikeCourse();
/// Fills in the pool's bike template.
void FillBikeTemplates(Pool& pool);
/// The mode's card: the bike at the start of the course.
TexturePtr BikeCardPicture();
