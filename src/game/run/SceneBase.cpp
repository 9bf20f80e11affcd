/*
 * Runs a room's prop animations over a stored list, so props added after the last gathering are
 * left out.
 */
#include "game/run/SceneBase.h"

#include "game/run/TransitionAnimator.h"

void SceneBase::TryGetChildAnimationAnimator() { allChildTransitionAnimator = TransitionAnimator::InitAll(Object()); }

void SceneBase::ChildObjectEnterAnimation() const { TransitionAnimator::AllIn(allChildTransitionAnimator); }

void SceneBase::ChildObjectExitAnimation() const { TransitionAnimator::AllOut(allChildTransitionAnimator); }
