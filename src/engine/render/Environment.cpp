/*
 * Environments enter one shared list as they are enabled, and the latest still active is current.
 */
#include "engine/render/Environment.h"

#include "engine/render/EnabledList.h"

namespace {

EnabledList<Environment> environments;

} // namespace

Ref<Environment> Environment::Current() { return environments.Last(); }

void Environment::OnEnable() { environments.MoveToBack(this); }
