#pragma once

#include "foundation/Singleton.h"

// Components that have lost their behaviour. A template that still names one loads all the same.
namespace Vellmor {

class Tutorial : public Singleton<Tutorial> {};
class VillageUI : public Singleton<VillageUI> {};
class TutorialManager : public Component {};
class TutorialButton : public Component {};
class Test : public Component {};
class TrackingAuthorizationManager : public Component {};
class EditorHelper : public Component {};

} // namespace Vellmor
