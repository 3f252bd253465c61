/*
 * Stores the owner's address, which actions later read through Owner.
 */
#include "snake/actions/SnakeActionBase.h"

#include "snake/SnakeControllerBase.h"

namespace QZ::Action {

void SnakeActionBase::SetOwner(SnakeControllerBase& owner) {
    _owner = &owner;
}

}  // namespace QZ::Action
