#pragma once

/// How an event, effect or sound is placed.
enum class EventArgParameter { EventOnly, PositionAndRotation, FollowTransform };
