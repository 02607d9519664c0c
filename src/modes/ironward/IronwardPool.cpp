// The pool's pairs for the prison.
#include "game/data/Pool.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/Sensors.h"

Lockbreak_reskin::Bullet& Pool::InstantiateBullet() { return Take(_bullet).Get<Bullet>(); }

Lockbreak_reskin::FireBall& Pool::InstantiateFireBall() { return Take(fireBall).Get<FireBall>(); }
