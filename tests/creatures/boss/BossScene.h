#pragma once

#include <string_view>

/// A boss of radius 2 at (0, 2, 10) inside a barrier of radius 3.
inline constexpr std::string_view kBoss = R"(
- name: Boss
  position: [0, 2, 10]
  components:
    SphereCollider: {radius: 2}
    KingMoloch: {_barrier: Barrier, _guard: Guard, _attackIntervalMin: 1, _attackIntervalMax: 1}
  children:
    - name: Barrier
      components: {SphereCollider: {radius: 3}, KingMolochBarrier: {_guardBody: Shell}}
      children: [{name: Shell}]
    - {name: Guard, components: {KingMolochGuard: {_barrier: Barrier}}}
)";
