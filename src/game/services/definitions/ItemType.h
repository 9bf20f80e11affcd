#pragma once
// The identity of every relic. Saves store the numbers, so new members go at the end of their range.

#include "engine/core/Enum.h"

NAMED_ENUM(ItemType, Scallion, CharonsAshes, BottledSun, SolarPanel, GhostHand, BurningBlood, SnakeRing, ShatteredCore,
           LeafGreenHeart, NewLeaf, FragilePact, VerdantBlessing, Cola, HeFeiShui, Wire, Pill, Poop, Sunglasses,
           ToiletPaper, Symbiote, FirstAidKit, Kettle, CoralRemains, PowerBank, TransportTruck, PoopChocolate,
           SmallRoundShield, UsurySunDebt, WitherContract, ShatteredGlass, Baguette, FirePea, Doll, Socks, Candy,
           BrokenPushcart, PeaceFlag, Mouse, Bomb, Tombstone, HybridSeed, Chromosome, CompoundX, Death3000, MemoryStick,
           FrostShard, ToxicIce, Impurity, QuanJiaFu, Scissor, CardPak = 1000, StableStone, AdmissionTicket, SinFire,
           MixedHerb, Nail, Ketchup, Conveyor);
