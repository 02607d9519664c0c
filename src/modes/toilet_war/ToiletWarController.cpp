/*
 * Runs a round from spawning to its outcome. StartGame fills the arena, and ReadyGo sets the state
 * to Playing after its two signs and starts the countdown. Death events and the end of the
 * countdown then lead to WinGame or LoseGame, which act only while the state is Playing. Pause
 * drops the state to None and Resume sets it to Playing again, so toiletWarState is the gate they
 * all share. Fighters are kept as refs in listBot and listBoss, and DestroyAllBot clears them
 * before a load and on teardown.
 */
#include "modes/toilet_war/ToiletWarController.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "framework/core/WaitUtils.h"
#include "framework/kit/SceneObjectUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/hub/AdsBreakPanel.h"
#include "game/hub/LosePanel.h"
#include "game/hub/RevivePanel.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/ui/BtnBooster.h"
#include "modes/toilet_war/TWBotOnlineController.h"
#include "modes/toilet_war/TWConfig.h"
#include "modes/toilet_war/TWFireBall.h"
#include "modes/toilet_war/TWHealBox.h"
#include "modes/toilet_war/TWMissile.h"
#include "modes/toilet_war/TwBossToiletController.h"
#include "modes/toilet_war/ui/ToiletWarPanel.h"

namespace {

constexpr float kReadySeconds = 2;
constexpr float kGoSeconds = 1;
constexpr float kEndPanelSeconds = 3;
constexpr float kBotReturnSeconds = 2;
constexpr float kReviveShieldSeconds = 10;
constexpr float kRestartSeconds = 0.3f;
constexpr int kAdsBreakGold = 10;
constexpr int kWinGold = 200;
constexpr float kSpawnRadius = 4;
constexpr float kSpawnSpacing = 5;
/// Of each round's bosses, these throw fire balls; the others fight up close.
constexpr int kFireBallBosses = 2;

ToiletWarPanel& Panel() { return *Game::Ui().ToiletWarPanel; }
TWConfig& Config() { return *Game::Config().twConfig; }

} // namespace

void ToiletWarController::Init() {
    GameBase::Init();
    LoadGame();
}

void ToiletWarController::LoadGame() {
    GameBase::LoadGame();
    // What an earlier round left goes first, while the lists still name it; SetInfo then prepares
    // the player, the camera and the panel for the new round.
    DestroyAllBot();
    SetInfo();
}

void ToiletWarController::SetInfo() {
    toiletWarState = ToiletWarState::None;
    player = GameController::Instance->player;
    player->SetInfo();
    FollowPlayer::Instance->SetInfo();
    player->playerHealth->StopAllRoutinesInlava();
    Game::Config().playerConfigCollection.SetPlayerConfig(GameType::ToiletWar, *player);
    Panel().SetInfo();
    // The name is kept for the whole round because a win raises currentLevel before the arena is
    // unloaded. Asking the config again at that point could name the next arena instead of the
    // loaded one.
    nameCurrentScene = Config().GetSceneByLevel();
    GameController::Instance->indexScene = SceneObjectUtils::GetSceneIndexByName(nameCurrentScene);
}

void ToiletWarController::OnEnable() { EventManager::Instance().AddListener(*this, &ToiletWarController::OnHumanDie); }

void ToiletWarController::OnDisable() {
    EventManager::Instance().RemoveListener(*this, &ToiletWarController::OnHumanDie);
    BeforeUnLoadScene();
}

void ToiletWarController::BeforeUnLoadScene() {
    // Panel() dereferences without a check, so the panel is tested first: this also runs from
    // OnDisable, when the panel may no longer be there.
    if (Game::Ui().ToiletWarPanel) Panel().Hide();
}

void ToiletWarController::StartGame() {
    Panel().SetInfo();
    player->playerBooster->RemoveAllBooster();
    occupiedPositions.clear();
    // A flag left over from the last round would make ReadyGo win this one as soon as the go sign
    // runs out.
    isWonWhilePaused = false;
    SpawnMonster();
    SpawnBot();
    SpawnHealBox();
    Panel().scoreboardControl->UpdateTime(timeGame);
    PlayerHealth& health = *player->playerHealth;
    health.ShowHealthBar(true);
    health.ShowYouTxt(true);
    health.SetHeathBar(player->playerConfig.hp);
    player->playerAnimator->Moving(false);
    player->playerAnimator->SetIDle();
    SetPositionPlayer();
    Panel().scoreboardControl->UpdateData();
    ReadyGo();
}

void ToiletWarController::SetPositionPlayer() {
    Player& hero = *player;
    // The body is kinematic while it is placed, so that forces do not act on it until it stands at
    // the start.
    hero.rb->SetKinematic(true);
    hero.PlaceAt(playerStartPos->Position(), playerStartPos->EulerAngles().y);
    hero.rb->SetKinematic(false);
    hero.isDie = hero.isCannotMove = hero.isAttack = false;
    // Behind the player, looking into the arena.
    FollowPlayer::Instance->ResetCam(playerStartPos->EulerAngles());
}

// Spawning

void ToiletWarController::PlaceOnMesh(SceneObject& fighter, NavAgent* agent, Vec3 position) {
    // An enabled agent keeps its own place on the mesh, so it is off while the position is set and
    // takes its place afresh when it comes back on. A fighter without an agent is simply moved.
    if (agent) agent->SetEnabled(false);
    fighter.SetPosition(position);
    if (agent) agent->SetEnabled(true);
}

void ToiletWarController::SpawnMonster() {
    // The upper end is left out, so count is 15 or 16. Less the 2 that throw fire balls, 13 or 14
    // bosses fight up close.
    const int count = Random::Range(15, 17);
    SpawnMonsterFireBall();
    for (int i = 0; i < count - kFireBallBosses; ++i) SpawnBoss(ToiletAttackType::Attack);
}

void ToiletWarController::SpawnMonsterFireBall() {
    for (int i = 0; i < kFireBallBosses; ++i) SpawnBoss(ToiletAttackType::FireBall);
}

void ToiletWarController::SpawnBoss(ToiletAttackType attackType) {
    const Vec3 position = GetUniqueRandomPosition(RandomMonsterPos(), kSpawnRadius, kSpawnSpacing);
    const ObjectTemplate* source = GetBossByTypeAttackRandom(attackType);
    // Without a template of this kind the boss is left out and the round starts with one fewer;
    // the error has been logged by then.
    if (!source) return;
    auto& boss = source->Instantiate(&Object()).Get<TwBossToiletController>();
    boss.SetInfo();
    PlaceOnMesh(boss.Object(), boss.agent.Get(), position);
    // The bar is filled from Hp and maxHp, which SetInfo has set, so this call has to come after
    // it.
    boss.UpdateHp();
    listBoss.emplace_back(boss.Object());
}

void ToiletWarController::SpawnBot() {
    const int count = Random::Range(6, 8);
    for (int i = 0; i < count; ++i) {
        const Vec3 position = GetUniqueRandomPosition(RandomMonsterPos(), kSpawnRadius, kSpawnSpacing);
        TWBotOnlineController& bot = Game::Pool().InstantiateTwBotOnlineController();
        // As tough as the level's bosses call for, whichever round the pool had it in before.
        bot.MaxHp = Game::Config().twConfig->BotMaxHp(Game::Profile().ToiletWarProfile.currentLevel);
        bot.SetInfo();
        PlaceOnMesh(bot.Object(), bot.agent.Get(), position);
        listBot.emplace_back(bot.Object());
    }
}

void ToiletWarController::SpawnHealBox() {
    listHealBox.clear();
    for (const Ref<SceneObject>& point : _listSpawnHealBox) {
        TWHealBox& box = Game::Pool().InstantiateTwHealBox();
        box.Object().SetPosition(point->Position());
        box.Init();
        listHealBox.emplace_back(box);
    }
}

// The pick is dereferenced at once, so the arena must have filled positionBotInMaps with living
// points before the round starts. Bosses also ask for a point here when they wander without a
// target.
Vec3 ToiletWarController::RandomMonsterPos() const { return Random::Pick(positionBotInMaps)->Position(); }

Vec3 ToiletWarController::GetUniqueRandomPosition(Vec3 center, float radius, float minDistance) const {
    std::optional<Vec3> crowded;
    for (int tries = 0; tries < kSpawnTries; ++tries) {
        // Only x and z of the random vector are used, and the probe stays at the height of the
        // center. With radius 4 and u = (0.5, 0.9, -0.25) it lies 2 along x and -1 along z from
        // there, and the mesh is then searched around it.
        const Vec3 u = Random::InsideUnitSphere();
        const std::optional<Vec3> hit =
            NavMesh::SamplePosition({center.x + u.x * radius, center.y, center.z + u.z * radius}, radius);
        if (!hit) continue;
        const bool isFree =
            std::ranges::all_of(occupiedPositions, [&](Vec3 taken) { return Distance(*hit, taken) >= minDistance; });
        if (isFree) return *hit;
        if (!crowded) crowded = hit;
    }
    return crowded.value_or(center);
}

const ObjectTemplate* ToiletWarController::GetBossByTypeAttackRandom(ToiletAttackType attackType) const {
    std::vector<const ObjectTemplate*> matching;
    const Pool& pool = Game::Pool();
    const std::vector<ToiletAttackType>& types = Config().bossAttackTypes;
    // Templates and attack types are parallel lists matched by index, and the loop ends with the
    // shorter one: with 5 templates and 4 types the fifth template is never picked.
    for (std::size_t i = 0; i < pool.twBossToiletController.size() && i < types.size(); ++i) {
        if (types[i] == attackType) matching.push_back(&pool.twBossToiletController[i]);
    }
    if (matching.empty()) {
        Log::Error("No monsters found with attack type: {0}", EnumName(attackType));
        return nullptr;
    }
    return Random::Pick(matching);
}

// The round

void ToiletWarController::ReadyGo() {
    player->playerMove->useJoystick = false;
    Game::PlaySfx(SoundName::SfxReadyGo);
    Panel().ShowReady();
    // The go delay is started from inside the ready delay, so play begins 2 + 1 = 3 seconds after
    // this call. Both handles are kept so that a pause can hold whichever is running.
    _tweenReady = DelayedCall(kReadySeconds, [this] {
        Panel().ShowGo();
        _tweenGo = DelayedCall(kGoSeconds, [this] {
            Panel().HideReadyGo();
            // The round may have ended before the go sign ran out, and an ended round must not be
            // set to Playing again.
            if (toiletWarState == ToiletWarState::EndGame) return;
            toiletWarState = ToiletWarState::Playing;
            player->playerMove->useJoystick = true;
            CountDownRoutine = StartSequence(CountDown(false));
            // If the last boss died before play began, OnHumanDie could only note it. WinGame
            // needs the Playing state, so the win is taken here, after the state has changed.
            if (isWonWhilePaused) WinGame();
        });
    });
}

Sequence ToiletWarController::CountDown(bool isRevive) {
    // A revive or a resume goes on from the seconds that were left; a fresh round starts at the
    // full 120.
    if (!isRevive) remingTime = timeGame;
    while (remingTime > 0) {
        co_await WaitUtils::Wait1Sec;
        remingTime -= 1;
        // The time falls in whole seconds from 120, so the exact comparison with 60 holds once,
        // after 60 ticks. A timeGame of 120.5 would step from 60.5 to 59.5 and the ads break would
        // never open.
        if (remingTime == halfTime) Game::Ui().AdsBreakPanel->SetInfo(kAdsBreakGold);
        Panel().scoreboardControl->UpdateTime(remingTime);
    }
    if (GetZombieLive() > 0) LoseGame(TypeLose::OverTime);
}

void ToiletWarController::OnHumanDie(const TWDieEvent& e) {
    SceneObject* dead = e.CharacterObject.Get();
    switch (e.ToiletCharacterType) {
    case ToiletCharacterType::BossToilet:
        // The erase returns how many entries it removed, so a second report of the same boss
        // counts for nothing. Only the death that empties the list can win the round.
        if (std::erase(listBoss, Ref(dead)) && listBoss.empty()) {
            if (IsPlaying()) {
                WinGame();
            } else if (toiletWarState != ToiletWarState::EndGame) {
                isWonWhilePaused = true;
            }
        }
        break;
    case ToiletCharacterType::BotOnline:
        // The bot leaves the list at once, so the scoreboard no longer counts it, while its body
        // stays in the arena until DestroyBot's delay is over.
        std::erase(listBot, Ref(dead));
        if (dead) DestroyBot(ToiletCharacterType::BotOnline, *dead);
        break;
    case ToiletCharacterType::Player: LoseGame(TypeLose::Die); break;
    case ToiletCharacterType::None: break;
    }
    Panel().scoreboardControl->UpdateData();
}

void ToiletWarController::DestroyBot(ToiletCharacterType, SceneObject& e) {
    const Ref bot(e);
    // The pool outlives the arena, so the bot goes back even if the arena is left meanwhile.
    Panel().DelayedCall(kBotReturnSeconds, [bot] {
        // The captured ref reads as null if the object was destroyed during the two seconds, and
        // the second test skips a bot that is already inactive.
        if (bot && bot->IsActiveSelf()) Game::Pool().DestroyTwBotOnlineController(*bot);
    });
}

void ToiletWarController::WinGame() {
    if (!IsPlaying()) return;
    // EndGame moves the state on from Playing, so a second call to WinGame is turned away by the
    // check above.
    EndGame(true);
    SetBotIdleState();
    player->conFetti->Play();
    // The win shot shows the player alone.
    player->playerHealth->ShowHealthBar(false);
    player->playerHealth->ShowYouTxt(false);
    DelayedCall(kEndPanelSeconds, [] {
        // The level rises just before the panel opens, so the next round, which the panel leads
        // to, gives its bosses and bots the health of the new level.
        ++Game::Profile().ToiletWarProfile.currentLevel;
        Game::Ui().WinPanel->SetInfo(GameType::ToiletWar, kWinGold);
    });
}

void ToiletWarController::EndGame(bool isWin) {
    // This keeps the base class's EndGame from running twice for one round.
    if (toiletWarState == ToiletWarState::EndGame) return;
    toiletWarState = ToiletWarState::EndGame;
    Panel().Hide();
    player->isDie = player->isCannotMove = true;
    StopCountDown();
    GameBase::EndGame(isWin);
}

void ToiletWarController::LoseGame(TypeLose typeLose) {
    if (!IsPlaying()) return;
    StopCountDown();
    if (typeLose == TypeLose::Die) {
        // The base class's EndGame is not called on this path. The bosses, the lists and
        // remingTime stay as they are, which lets Revive take the round up where it stopped.
        toiletWarState = ToiletWarState::EndGame;
        StopAllBotAndBoss();
        player->Die();
        player->playerMove->useJoystick = false;
        Panel().Hide();
        DelayedCall(kEndPanelSeconds, [] { Game::Ui().RevivePanel->SetInfo(GameType::ToiletWar); });
        return;
    }
    // One outcome: nothing may win or offer a revive while the lose panel is on its way.
    player->Die();
    StopAllBotAndBoss();
    toiletWarState = ToiletWarState::EndGame;
    DelayedCall(kEndPanelSeconds, [this] {
        Panel().Hide();
        Game::Ui().LosePanel->SetInfo(GameType::ToiletWar);
        player->isDie = player->isCannotMove = true;
        // The state is already EndGame, so this class's own EndGame would return at once; the base
        // one is called directly.
        GameBase::EndGame(false);
    });
}

void ToiletWarController::Revive() {
    // Only a round lost by the player's death can be taken up again.
    if (toiletWarState != ToiletWarState::EndGame || !player->isDie || listBoss.empty() || remingTime <= 0) return;
    player->playerConfig.hp = player->playerConfig.maxHp;
    player->UpdateHp();
    player->isDie = player->isCannotMove = false;
    player->playerAnimator->SetIDle();
    player->playerMove->useJoystick = true;
    toiletWarState = ToiletWarState::Playing;
    StartAllBotAndBoss();
    Panel().SetInfo();
    Panel().BtnBoosterShield->UseBoosterForTime(kReviveShieldSeconds);
    // The countdown goes on from remingTime; starting it with CountDown(false) would give the
    // player the full 120 seconds again.
    ReCountDown();
}

// Pause and resume

void ToiletWarController::StopCountDown() { CountDownRoutine.Stop(); }

void ToiletWarController::PauseTween() {
    // Each handle is tested first because _tweenGo is not set until the ready delay has run out.
    if (_tweenReady) _tweenReady.Pause();
    if (_tweenGo) _tweenGo.Pause();
}

void ToiletWarController::ResumeTween() {
    if (_tweenReady) _tweenReady.Play();
    if (_tweenGo) _tweenGo.Play();
}

void ToiletWarController::ReCountDown() {
    // Stopping first keeps a single countdown alive; two at once would take 2 seconds off the
    // clock every second.
    StopCountDown();
    CountDownRoutine = StartSequence(CountDown(true));
}

void ToiletWarController::SetAll(std::vector<Ref<SceneObject>>& fighters, AiState state) {
    for (const Ref<SceneObject>& fighter : fighters) {
        if (!fighter) continue;
        // One walk serves both lists, since each object is tried as a boss and as a bot. The dead
        // are passed over, because a change to Idle or Move would take their brain out of the Die
        // state.
        if (auto* boss = fighter->Find<TwBossToiletController>(); boss && !boss->IsDie() && boss->behaviour) {
            boss->behaviour->ChangeState(state);
        }
        if (auto* bot = fighter->Find<TWBotOnlineController>(); bot && !bot->IsDie() && bot->behaviour) {
            bot->behaviour->ChangeState(state);
        }
    }
}

void ToiletWarController::StopAllBotAndBoss() {
    SetAll(listBot, AiState::Idle);
    SetAll(listBoss, AiState::Idle);
}

void ToiletWarController::StartAllBotAndBoss() {
    SetAll(listBot, AiState::Move);
    SetAll(listBoss, AiState::Move);
}

void ToiletWarController::SetBotIdleState() { SetAll(listBot, AiState::Idle); }

void ToiletWarController::Pause() {
    if (toiletWarState == ToiletWarState::EndGame) return;
    // This has to be read before the countdown is stopped. If the pause comes during the ready or
    // go sign it is false, and the go delay starts the countdown later.
    isCountingDown = bool(CountDownRoutine);
    StopCountDown();
    PauseTween();
    StopAllBotAndBoss();
    // An idling boss acts only while the round is playing. Without this change, one that has a
    // target would go back to Move on its next update.
    toiletWarState = ToiletWarState::None;
}

void ToiletWarController::Resume() {
    if (toiletWarState == ToiletWarState::EndGame) return;
    // Before the go sign has run out the countdown has not begun, and its time is not yet set.
    if (std::exchange(isCountingDown, false)) ReCountDown();
    ResumeTween();
    StartAllBotAndBoss();
    toiletWarState = ToiletWarState::Playing;
    if (isWonWhilePaused) WinGame();
}

// Teardown

void ToiletWarController::DestroyAllBot() {
    Pool& pool = Game::Pool();
    for (const Ref<SceneObject>& bot : listBot) {
        if (bot && bot->IsActiveSelf()) pool.DestroyTwBotOnlineController(*bot);
    }
    // Bosses are instantiated rather than pooled, so they are destroyed. Searching the scenes also
    // finds those that their death has already struck from listBoss.
    for (TwBossToiletController* boss : Scenes::FindAll<TwBossToiletController>(Search::All)) {
        boss->Object().Destroy();
    }
    for (const Ref<TWHealBox>& box : listHealBox) {
        if (box && box->Object().IsActiveSelf()) pool.DestroyTwHealBox(box->Object());
    }
    // What is still in the air goes back with them.
    for (TWFireBall* ball : Scenes::FindAll<TWFireBall>()) pool.DestroyTwFireBall(ball->Object());
    for (TWMissile* missile : Scenes::FindAll<TWMissile>()) pool.DestroyMissile(missile->Object());
    // Going home runs this method, and OnDestroy runs it again. With the lists empty, the second
    // run cannot give back a bot that has been taken for another round since.
    listBot.clear();
    listBoss.clear();
    listHealBox.clear();
}

int ToiletWarController::GetHumanLive() const {
    // The count starts at 1 for the player: with 6 refs, one of them null and two of them to dead
    // bots, the result is 1 + 3 = 4.
    return 1 + int(std::ranges::count_if(listBot, [](const Ref<SceneObject>& bot) {
               const auto* ally = bot ? bot->Find<TWBotOnlineController>() : nullptr;
               return ally && !ally->IsDie();
           }));
}

int ToiletWarController::GetZombieLive() const {
    // A boss stays in the list until its death is reported, half a second after it falls, so one
    // that is still falling counts as alive here.
    return int(std::ranges::count_if(listBoss, [](const Ref<SceneObject>& boss) { return bool(boss); }));
}

// Paths that nothing takes

void ToiletWarController::RestartGame() {
    DestroyAllBot();
    ResetPlayer();
    DelayedCall(kRestartSeconds, [this] { StartGame(); });
}

void ToiletWarController::ResetPlayer() {
    FollowPlayer::Instance->ResetCam();
    player->SetInfo();
    Game::Config().playerConfigCollection.SetPlayerConfig(GameType::ToiletWar, *player);
    player->playerHealth->SetHeathBar(player->playerConfig.hp);
}

Vec3 ToiletWarController::GetRandomPosInSurface() const {
    const Vec2 u = Random::InsideUnitCircle() * radius;
    const Vec3 around = Position() + Vec3{u.x, 0, u.y};
    return NavMesh::SamplePosition(around, radius).value_or(Position());
}
