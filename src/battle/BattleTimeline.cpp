/*
 * Each step records the boss's life, runs the event timer and, once the timer is out and no
 * trigger is running, takes the event at eventIndex and passes it to the handler for its type. A
 * handler finishes an event by calling nextEvent, which loads the wait and moves the index on. One
 * that returns without that call leaves the event pending, to be tried again on the following
 * steps. Triggers and story lines play out in sequences made by the director, so their callbacks
 * run later than the handler that built them.
 */
#include "battle/BattleTimeline.h"

#include <fmt/format.h>

#include "battle/MainController.h"
#include "battle/ShowHide.h"
#include "battle/Sun.h"
#include "battle/triggers/TriggerContext.h"
#include "battle/triggers/TriggerTable.h"
#include "data/ChapterInfo.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/Trace.h"
#include "engine/device/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::Vec3;
namespace tw = engine::tween;

BattleTimeline::BattleTimeline(MainController& director) : director_(director) {}

void BattleTimeline::begin() {
    // The first event waits 0.1 s; after that each wait comes from the event before it. eventIndex
    // is left alone here.
    ctEvent = engine::CountTimer(0.1f);
    seqText = director_.newSequence();
}

void BattleTimeline::step(float dt) {
    // Sampled before an event is taken, so a boss gate in this step judges up-to-date life.
    trackBoss();
    ctEvent.update(dt);
    // The timer also runs while a trigger plays, so the next event waits for whichever ends later:
    // the trigger or its own wait.
    if (ctEvent.isTimeout() && triggerFinished && director_.currentChapterInfo) takeEvent();
}

void BattleTimeline::takeEvent() {
    GameManager& manager = director_.sharedState().gameManager();
    const auto& events = director_.currentChapterInfo->eventInfoList;
    if (eventIndex < static_cast<int>(events.size())) {
        // Points into the chapter's own list, so that list must stay unchanged while the event is
        // in use.
        currentEventInfo = &events[static_cast<size_t>(eventIndex)];
        // An event without a saveId leaves the earlier checkpoint standing.
        if (!currentEventInfo->saveId.empty() &&
            currentEventInfo->saveId != manager.currentSaveId) {
            manager.currentSaveId = currentEventInfo->saveId;
            engine::Trace::to(director_.engine(), "checkpoint",
                              {{"saveId", manager.currentSaveId}});
        }
    } else {
        director_.gameClear();
    }
    // Cleared before the handler runs, because a story event writes its own line there.
    if (director_.textStory) director_.textStory->setText("");
    if (currentEventInfo) handleEvent(*currentEventInfo);
}

// Told once when the timeline takes the event up, not on every frame it stays pending.
void BattleTimeline::traceTaken(const EventInfo& e) {
    if (tracedEventIndex_ == eventIndex) return;
    tracedEventIndex_ = eventIndex;
    const auto& chapter = director_.currentChapterInfo;
    // The index comes from pointer distance, so e must be an element of the current chapter's list
    // and not a copy.
    int index = chapter ? static_cast<int>(&e - chapter->eventInfoList.data()) : -1;
    engine::Trace::to(director_.engine(), "event",
                      {{"index", index}, {"type", static_cast<int>(e.type)}, {"saveId", e.saveId}});
}

void BattleTimeline::handleEvent(const EventInfo& e) {
    traceTaken(e);
    switch (e.type) {
        case EventInfo::Type::Enemy:
            handleEnemyEvent(e);
            break;
        case EventInfo::Type::Story:
            handleStoryEvent(e);
            break;
        case EventInfo::Type::Trigger:
            handleTriggerEvent(e);
            break;
        case EventInfo::Type::Boss:
            handleBossEvent(e);
            break;
        case EventInfo::Type::Sound:
            nextEvent();
            break;  // no payload: consumed
        default:
            // A type without a handler is passed over; without this call it would stay pending and
            // hold up the chapter.
            nextEvent();
            break;
    }
}

void BattleTimeline::handleEnemyEvent(const EventInfo& e) {
    const EventEnemy& ee = e.eventEnemy;
    // A hard-only enemy is left out in normal mode, but its event still advances and its wait
    // still applies.
    if (!ee.hard || director_.sharedState().gameManager().modeHard) {
        Vec3 at{static_cast<float>(ee.x), static_cast<float>(ee.y), 0};
        Enemy* enemy = director_.createEnemy(ee.enemyId, at);
        if (enemy) {
            // An hp below 1 keeps the life the enemy was created with. This comes before the boss
            // fields are filled, so they record the overridden life.
            if (ee.hp >= 1) enemy->setHp(ee.hp);
            if (ee.move) enemy->move();
            if (ee.boss) {
                enemyCurrentBoss = enemy->gameObject()->getRef<Enemy>();
                bossSeen_ = true;
                lastBossHp_ = enemy->hp;
                lastBossMaxHp_ = enemy->maxHp;
            }
            enemy->traceCreated(ee.boss);
        }
    }
    nextEvent();
}

void BattleTimeline::handleStoryEvent(const EventInfo& e) {
    const EventStory& st = e.eventStory;
    bool shown =
        st.mode == EventStory::Mode::Common ||
        (st.mode == EventStory::Mode::Hard && director_.sharedState().gameManager().modeHard) ||
        (st.mode == EventStory::Mode::Normal && !director_.sharedState().gameManager().modeHard);
    if (!shown) {
        nextEvent();
        // Must follow nextEvent, which resets the timer: the large count makes it run out at once,
        // so a line for the other mode costs no waiting time.
        ctEvent.cnt = 9999;
        return;
    }
    engine::Text* text = director_.textStory;
    std::string line = director_.sharedState().langUtils().GetChapterText(st.text);
    if (text) text->setText(line);
    engine::Trace::to(director_.engine(), "story", {{"key", st.text}, {"text", line}});
    // The previous line's sequence is stopped first, or its fades and button callbacks would play
    // into the new line.
    if (seqText) seqText->kill();
    seqText = director_.newSequence();
    auto life = text ? text->gameObject()->shared_from_this() : nullptr;
    if (text) seqText->append(tw::fadeTo(text, life, 1, 1));
    MainController* d = &director_;
    seqText->appendCallback([d] {
        // The next button is offered only outside a running battle and below double speed.
        if (!d->sharedState().gameManager().battleFlg && d->engine().time().timeScale() < 2 &&
            d->btnNext) {
            d->btnNext->gameObject()->setActive(true);
            d->btnNext->setInteractable(true);
            battle::scaleNow(d->btnNext, 1);
        }
    });
    // With the two one-second fades the line fills the event's wait exactly: a nextEventTime of 5
    // gives 1 + 3 + 1 seconds.
    seqText->appendInterval(e.nextEventTime - 2);
    if (text) seqText->append(tw::fadeTo(text, life, 0, 1));
    seqText->appendCallback([d] {
        if (d->btnNext) d->btnNext->setInteractable(false);
    });
    nextEvent();
}

void BattleTimeline::handleTriggerEvent(const EventInfo& e) {
    engine::GameObject* layer = director_.enemyLayer;
    // Without a deleteEnemyId the trigger fires at once. With one, it waits until the enemy layer
    // has no children at all, whichever id was named.
    if (e.eventTrigger.deleteEnemyId == EventEnemy::EnemyId::None ||
        (layer && layer->transform().childCount() == 0)) {
        fireTrigger(e.eventTrigger.triggerId);
        nextEvent();
    }
}

void BattleTimeline::trackBoss() {
    // Once the boss is gone the last sample stays as it was, which is what the gate then reads.
    if (Enemy* boss = enemyCurrentBoss.get()) {
        lastBossHp_ = boss->hp;
        lastBossMaxHp_ = boss->maxHp;
    }
}

// A gate that no boss was created for passes, so the player is never stuck on broken content.
void BattleTimeline::handleBossEvent(const EventInfo& e) {
    Enemy* boss = enemyCurrentBoss.get();
    // bossSeen_ tells a boss that was never created from one that has already gone; both leave the
    // reference empty.
    if (!boss && !bossSeen_) {
        const auto& chapter = director_.currentChapterInfo;
        engine::Log::line(fmt::format("boss gate without a boss: {} event {}",
                                      chapter ? chapter->chapterId : "", eventIndex));
        nextEvent();
        return;
    }
    bool below = false;
    if (boss) {
        below = boss->isDamagePer(e.eventBoss.damagePer);
    } else if (enemyCurrentBoss.expired() && lastBossMaxHp_ > 0) {
        // The boss is gone: judge by the last life it had (0 once it was killed).
        float per = static_cast<float>(lastBossHp_) / static_cast<float>(lastBossMaxHp_) * 100.0f;
        below = per < static_cast<float>(e.eventBoss.damagePer);
    }
    // Otherwise the event stays pending and the gate is judged again on the next step. For a boss
    // already gone, a last life of 20 out of 100 passes a gate of 30.
    if (below) nextEvent();
}

Enemy* BattleTimeline::currentBoss() const {
    return enemyCurrentBoss.get();
}

void BattleTimeline::nextEvent() {
    ctEvent.reset();
    // The wait belongs to the event just handled, so it has to be read before the next one
    // replaces currentEventInfo.
    if (currentEventInfo) ctEvent.max = currentEventInfo->nextEventTime;
    ++eventIndex;
}

void BattleTimeline::skipEvent() {
    director_.gameState = MainController::GameState::GamePrepare;
    const auto& events = director_.currentChapterInfo->eventInfoList;
    // Stops on the checkpoint event without consuming it, so step takes it normally. With the
    // checkpoint at index 3, events 0 to 2 are passed without running their handlers, and the wait
    // left in the timer is that of event 2.
    while (eventIndex < static_cast<int>(events.size())) {
        currentEventInfo = &events[static_cast<size_t>(eventIndex)];
        if (currentEventInfo->saveId == director_.sharedState().gameManager().currentSaveId) break;
        nextEvent();
    }
    if (eventIndex >= static_cast<int>(events.size())) {
        engine::Log::line("checkpoint not in chapter: " +
                          director_.sharedState().gameManager().currentSaveId);
    }
    auto seq = director_.newSequence();
    if (director_.sun) director_.sun->sunOpeningAppear(*seq);
    MainController* d = &director_;
    // Appended after the sun's opening, so the state stays GamePrepare until that has finished.
    seq->appendCallback([d] {
        d->gameState = MainController::GameState::GamePlay;
        d->battleStart();
        if (d->sharedState().gameManager().currentSaveId != "boss" && d->btnPause) {
            auto s = d->newSequence();
            s->appendCallback([d] { d->btnPause->gameObject()->setActive(true); });
            s->append(tw::scaleTo(d->btnPause->gameObject(), Vec3{1, 1, 1}, 0.1f));
        }
    });
}

void BattleTimeline::nextStep() {
    engine::Button* next = director_.btnNext;
    // Disabling the button right after this check makes one press count once.
    if (!next || !next->interactable()) return;
    next->setInteractable(false);
    // Stops the line's remaining steps, which could otherwise enable the button again.
    if (seqText) seqText->kill();
    ctEvent.cnt = 9999;
    if (engine::Text* text = director_.textStory) {
        auto s = director_.newSequence();
        s->append(tw::fadeTo(text, text->gameObject()->shared_from_this(), 0, 0.3f));
    }
}

void BattleTimeline::fireTrigger(const std::string& triggerId) {
    // Holds back step from taking further events until the last callback of this sequence sets it
    // again.
    triggerFinished = false;
    engine::Trace::to(director_.engine(), "trigger", {{"id", triggerId}});
    auto seq = director_.newSequence();
    // The context lives only for this call, so a stage must not let its callbacks keep a reference
    // to it.
    TriggerContext ctx(director_);
    // An id nobody knows adds nothing: the trigger finishes on the next tween update.
    if (TriggerStage stage = findTrigger(triggerId)) stage(ctx, *seq);
    // Added after the stage's own steps, so it runs last. It captures this, so the timeline must
    // outlive the sequence.
    seq->appendCallback([this, triggerId] {
        triggerFinished = true;
        engine::Trace::to(director_.engine(), "trigger_end", {{"id", triggerId}});
    });
}
