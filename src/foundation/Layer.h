#pragma once

#include "engine/scene/Node.h"

// The layers by which creatures, bullets and ranges find each other. A number is an `int`, a mask a `uint32_t`.
namespace Vellmor::Layer {

inline int Player() { return Layers::Number("Player"); }
inline int PlayerBullet() { return Layers::Number("Player Bullet"); }
inline int Enemy() { return Layers::Number("Enemy"); }
inline int EnemyBullet() { return Layers::Number("Enemy Bullet"); }
inline int Coin() { return Layers::Number("Coin"); }

inline uint32_t UI() { return Layers::Mask("UI"); }
inline uint32_t PlayerMask() { return Layers::Mask("Player"); }
inline uint32_t EnemyMask() { return Layers::Mask("Enemy"); }
inline uint32_t CharacterMask() { return PlayerMask() | EnemyMask(); }

} // namespace Vellmor::Layer
