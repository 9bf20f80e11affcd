/*
 * Adds three things to the base class's waves: captains owed for sunken ships, rocking cameras and
 * a storm. A ship's death only notes a column; a coroutine at turn end then tries to place the
 * captains and keeps the columns that failed for the next turn. The cameras and the storm follow
 * the component's enabling and disabling, and the captured cameras are kept in between.
 */
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/VirtualCamera.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/registry/ComponentClass.h"
#include "game/battle/BattleManager.h"
#include "game/battle/EnemyGenerator.h"
#include "game/battle/GridManager.h"
#include "game/battle/waves/SpecialLevelDesign.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/effects/scenery/LightningStormSimulator.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/settings/GameSettings.h"

// The beach's boss battle, on a stormy sea: every sunken ship brings a captain, and a captain's death wins.
class BeachBossFightLevelDesign final : public SpecialLevelDesign {
public:
    // Until the generator exists, the base class queues no waves at turn end.
    void Start() override {
        using enum CardType;
        InitSummonGenerator({JellyfishZombie, FisherZombie, FishmanZombie, ApostleZombie, SharkZombie, NewspaperZombie,
                             OctoZombie, FootballZombie},
                            Curve({{0, 10}, {3, 18}, {6, 22}, {10, 35}, {30, 50}}));
    }

    void OnEnable() override {
        // The base call subscribes the wave summoning and the OnCardKilled hook; without it
        // neither waves nor captains would come.
        SpecialLevelDesign::OnEnable();
        EventMgrCoroutine::AddListener<TurnEnd>({this, &BeachBossFightLevelDesign::SpawnPendingPirateCaptains},
                                                kAfterTheDraw);
        CaptureCameras();
        StartWobble();
        // LateUpdate uses storm_ without a check, so it must be built here. Each enabling builds a
        // new one, which OnDisable destroys.
        storm_ = LightningStormSimulator::Build(Object());
        storm_->flashIntensity = kFlashIntensity;
        storm_->thunderVolume = kThunderVolume;
    }

    // The setting is there for those whom flashes trouble.
    void LateUpdate() override { storm_->SetEnabled(GameSettings::BossScreenEffectEnabled); }

    void OnDisable() override {
        SpecialLevelDesign::OnDisable();
        EventMgrCoroutine::RemoveListener<TurnEnd>({this, &BeachBossFightLevelDesign::SpawnPendingPirateCaptains});
        // Captains still owed are forgotten, so enabling again starts with none pending.
        pendingPirateCaptainCols_.clear();
        StopWobble();
        if (storm_) storm_->Object()->Destroy();
    }

private:
    using TurnEnd = EventDefine_Game::OnBattleEndCoroutine;
    static constexpr int kAfterTheDraw = -100;
    static constexpr float kFlashIntensity = 0.55f;
    static constexpr float kThunderVolume = 0.6f;

    void OnCardKilled(Shared<GameEventMessage::OnCardKilled> message) override {
        if (!message->deadCard) return;
        const CardType type = message->deadCard->cardData->CardType;
        // The captain is not created here but waits for the turn end, in column 1 or 2 at random.
        // Several ships may choose the same column.
        if (type == CardType::PirateShip) pendingPirateCaptainCols_.push_back(Random().Pick<int>({1, 2}));
        if (type == CardType::PirateCaptain) BattleManager::Instance()->WinTheGame();
    }

    Routine SpawnPendingPirateCaptains() {
        const int row = GridManager::Instance()->Length - 1;
        // The list is emptied before the loop. The loop suspends, and both a failed placement and
        // a ship sunk meanwhile append to the member, which would invalidate the iteration if it
        // ran over that same vector.
        for (const int col : std::exchange(pendingPirateCaptainCols_, {})) {
            co_await EnemyGenerator::ClearFriendlyOccupantIfNeededCoroutine(row, col);
            if (!TryPlaceCaptain(row, col)) pendingPirateCaptainCols_.push_back(col);
        }
    }

    // False means the column has to be tried again. The row serves the occupancy test and the log;
    // the factory is given the column alone.
    static bool TryPlaceCaptain(int row, int col) {
        const auto occupant = GridManager::Instance()->GetGrid(row, col)->GetCardDriver();
        // A dead card still on the cell does not block it. A living one does, and that is an
        // ordinary wait, so nothing is logged.
        if (occupant && !occupant->IsDead()) return false;
        if (CardFactory::CreateCardAtReadyGrid(CardType::PirateCaptain, col, true)) return true;
        Log::Warning(
            "[BeachBossFightLevelDesign] Failed to place PirateCaptain at row:{}, col:{}, will retry next turn.", row,
            col);
        return false;
    }

    // The board and hand views' free cameras, and the common one from which the resolution is watched: a player who
    // has fixed the camera chooses cards from a steady view.
    void CaptureCameras() {
        // Cameras found once are reused on later enablings; if none were found, the search runs
        // again.
        if (!capturedCameras_.empty()) return;
        for (const auto& [group, name] : kRockingCameras) {
            const auto holder = Object()->Find(group);
            // A missing group, child or camera component is passed over, so the others still rock.
            // The logged count shows how many were found.
            const auto object = holder ? holder->Find(name) : nullptr;
            if (const auto camera = object ? object->Get<VirtualCamera>() : nullptr) capturedCameras_.push_back(camera);
        }
        Log::Info("EnsureCamera : CameraCount:{}", capturedCameras_.size());
    }

    void StartWobble() {
        for (const auto& camera : capturedCameras_) {
            if (!camera) continue;
            // An empty optional leaves the camera with the profile it already has.
            if (noiseProfile) camera->noiseProfile = *noiseProfile;
            camera->noiseFrequency = noiseFrequency;
            camera->noiseAmplitude = noiseAmplitude;
        }
    }

    void StopWobble() {
        // Sets both gains to zero instead of restoring earlier values, and leaves the swell
        // profile on the camera.
        for (const auto& camera : capturedCameras_) {
            if (!camera) continue;
            camera->noiseAmplitude = 0;
            camera->noiseFrequency = 0;
        }
    }

    static constexpr std::pair<const char*, const char*> kRockingCameras[] = {
        {"DefaultCamera", "UnFixed"}, {"DisplayCamera", "UnFixed"}, {"CommonCameras", "ObserveCamera"}};
    // A deck in a heavy swell: with the gains below, a degree or so either way, once in about four seconds.
    static constexpr CameraNoiseProfile kSwell{.degrees = 50, .pace = 6.25f};

    std::optional<CameraNoiseProfile> noiseProfile = kSwell;
    // Scales the pace: 6.25 * 0.04 = 0.25 swings a second, hence the four seconds. A change to
    // either number changes the rhythm.
    float noiseFrequency = 0.04f;
    float noiseAmplitude = 0.04f;
    std::vector<int> pendingPirateCaptainCols_;
    std::vector<Ref<VirtualCamera>> capturedCameras_;
    Ref<LightningStormSimulator> storm_;
};

REGISTER_COMPONENT(BeachBossFightLevelDesign);
