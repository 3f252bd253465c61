#pragma once

#include "snake/actions/SnakeMoveActionBase.h"

namespace QZ {
class SnakeAnimeController;
}

namespace QZ::Action {

/// The live snake's move: the neck reaches for the move point while the view fades.
class SnakeMoveActionMain : public SnakeMoveActionBase {
public:
    static void Describe(engine::Schema<SnakeMoveActionMain>& schema);

    void Move(const engine::Vec3& movePos, bool isWarp) override;

private:
    engine::Ref<SnakeAnimeController> _animeController;
};

}  // namespace QZ::Action
