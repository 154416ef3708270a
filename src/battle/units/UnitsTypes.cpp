/*
 * Passes the types that make up battle units, from health and weapons to squads, effects and
 * cameras, to RegisterTypes through one function.
 */
#include "battle/units/UnitsTypes.h"

#include "battle/units/UnitsSystem.h"
#include "battle/units/appearance/SkinnedMeshMaterialInstance.h"
#include "battle/units/appearance/UnitAnimator.h"
#include "battle/units/appearance/UnitFeedback.h"
#include "battle/units/appearance/UnitLevel.h"
#include "battle/units/brain/UnitBrain.h"
#include "battle/units/buffs/UnitBuff.h"
#include "battle/units/buffs/UnitDebuff.h"
#include "battle/units/cameras/CameraInfo.h"
#include "battle/units/cameras/CameraService.h"
#include "battle/units/cameras/PlayerCameraMover.h"
#include "battle/units/combat/EnemyReward.h"
#include "battle/units/combat/Health.h"
#include "battle/units/combat/UnitDamage.h"
#include "battle/units/combat/UnitDeath.h"
#include "battle/units/combat/UnitDeathSubspawner.h"
#include "battle/units/effects/UnitEffects.h"
#include "battle/units/effects/UnitEffectsSettings.h"
#include "battle/units/equipment/UnitItemsSettings.h"
#include "battle/units/hazards/Effector.h"
#include "battle/units/hazards/Trap.h"
#include "battle/units/projectiles/Arrow.h"
#include "battle/units/projectiles/Fireball.h"
#include "battle/units/projectiles/UnitAttachedCannon.h"
#include "battle/units/projectiles/UnitBowProjectile.h"
#include "battle/units/projectiles/UnitShot.h"
#include "battle/units/scripted/ScriptedAttack.h"
#include "battle/units/spawning/NewEntityCheck.h"
#include "battle/units/spawning/SpawnerRandomizer.h"
#include "battle/units/spawning/SquadSpawner.h"
#include "battle/units/spawning/UnitSpawner.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "battle/units/squads/UnitGrid.h"
#include "battle/units/squads/UnitsSquad.h"
#include "battle/units/targeting/UnitAttack.h"
#include "battle/units/targeting/UnitsAttackMatrix.h"

namespace Brackwater {

// The calls group the types roughly by subject. A new type goes into the list it belongs with, and
// its header among the includes above.
void RegisterUnitsTypes() {
    // UnitsSystem is a system and not a component, but it describes its properties as the
    // components do and is registered in the same way.
    RegisterTypes<Unit, UnitsSystem, UnitBrain, UnitAttack, UnitsAttackMatrix, UnitItem, UnitItemsSettings>();
    RegisterTypes<Damageable, Health, UnitDamage, UnitDeath, UnitDeathSubspawner, EnemyReward>();
    // SkinnedMeshMaterialInstance describes its renderers and the materials of its two sides, but
    // not the applied and overriding materials, which are set while the game runs. AnimInvoker
    // goes with UnitAnimator because it forwards attack and bow shot calls to it.
    RegisterTypes<UnitAnimator, AnimInvoker, AnimatorEvent, UnitLevel, SkinnedMeshMaterialInstance, UnitHighlight,
                  UnitHitEffect, UnitBuffEffect, UnitArmorSwitcher>();
    RegisterTypes<UnitElementalBuff, UnitForceFieldBuff, UnitWeaponBuff, UnitFreezeDebuff>();
    RegisterTypes<UnitBowProjectile, UnitShot, UnitAttachedCannon, UnitAttachedCannonRoot, Arrow, Fireball>();
    RegisterTypes<UnitsSquad, UnitGrid, UnitCell, UnitsFactory, NewEntityCheck, UnitSpawner>();
    RegisterTypes<SquadSpawner, SpawnerRandomizer, UnitMoveThenAttack, UnitPassiveAttack>();
    RegisterTypes<UnitEffects, UnitEffectsSettings, UnitEffector, Effector, Trap>();
    RegisterTypes<CameraService, CameraInfo, CameraFollowTarget, PlayerCameraMover>();
}

}  // namespace Brackwater
