#pragma once
// The small enumerations that every part of the game shares. Saves store their numbers.

#include "engine/core/Enum.h"

NAMED_ENUM(CardClass, Creature, Skill, Grid, Status);
NAMED_ENUM(CardRarity, Normal, Rare, Epic);
NAMED_ENUM(ItemRarity, Normal, Rare, Epic);
// The source that a card is drawn for.
NAMED_ENUM(CardAccess, Store, Creature, BossFight, Skill, CardPak);
NAMED_ENUM(CardStateType, Default, InHand, Battle, Dead);
NAMED_ENUM(FamilyType, Classic, Family1);
NAMED_ENUM(SceneType, Battle, OverWorld, CardOption, Store, Fire, CardCopy, Chest, Merge, Lake, Start);
NAMED_ENUM(BattleType, Normal, Elite, Boss);
NAMED_ENUM(GridType, lawn, water, UnPlantable, EnemyEntry);
NAMED_ENUM(GridCoverType, Lawn, Lotus);
NAMED_ENUM(DeckPileType, InventoryPile, DrawPile, DiscardPile);
NAMED_ENUM(AttackType, Normal, Skill, Electronic, Poisonous, Nail, Buff);
NAMED_ENUM(NPCType, None = -1, Ozzo = 0, Zombie = 10, Zombie_tietong, Zombie_luzhang, Elite, Boss1 = 300, PirateZombie,
           Brimm);
