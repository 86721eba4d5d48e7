#pragma once

#include <memory>
#include <string>

#include "data/EventInfo.h"
#include "engine/CountTimer.h"
#include "engine/Ref.h"

namespace engine::tween {
class Sequence;
}

class Enemy;
class MainController;

// The chapter's timeline: takes the events in order by the event timer, shows the story,
// creates enemies, fires triggers and holds at boss gates; skips to a checkpoint on a continue.
class BattleTimeline {
  public:
    explicit BattleTimeline(MainController& director);

    // State, as the timeline's events leave it.
    const EventInfo* currentEventInfo = nullptr;
    int eventIndex = 0;
    bool triggerFinished = true;
    engine::Ref<Enemy> enemyCurrentBoss;
    engine::CountTimer ctEvent{0.1f};
    std::shared_ptr<engine::tween::Sequence> seqText;

    // The timer at its first delay and an empty story sequence, at battle start.
    void begin();
    // One frame of the timeline (dt: the scaled frame time).
    void step(float dt);
    void nextEvent();
    void skipEvent();
    // The next-line button: the story line goes and the next event comes at once.
    void nextStep();
    void fireTrigger(const std::string& triggerId);
    Enemy* currentBoss() const;

  private:
    void takeEvent();
    void traceTaken(const EventInfo& e);
    void handleEvent(const EventInfo& e);
    void handleEnemyEvent(const EventInfo& e);
    void handleStoryEvent(const EventInfo& e);
    void handleTriggerEvent(const EventInfo& e);
    void handleBossEvent(const EventInfo& e);
    void trackBoss();

    MainController& director_;
    // The last life a destroyed boss had, so a boss gate still reads it.
    bool bossSeen_ = false;
    int lastBossHp_ = 0;
    int lastBossMaxHp_ = 1;
    int tracedEventIndex_ = -1;
};
