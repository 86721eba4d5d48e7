#pragma once

#include <string>

#include "data/EventBoss.h"
#include "data/EventEnemy.h"
#include "data/EventStory.h"
#include "data/EventTrigger.h"

// One step of a chapter's timeline; only the payload matching `type` is read.
struct EventInfo {
    enum class Type : int {
        Enemy = 100,
        Story = 200,
        Trigger = 300,
        Sound = 400,  // reserved: no payload, no action
        Boss = 500,
    };

    Type type = Type::Trigger;
    float nextEventTime = 0;
    std::string saveId;  // checkpoint name when not empty
    std::string memo;
    EventTrigger eventTrigger;
    EventStory eventStory;
    EventEnemy eventEnemy;
    EventBoss eventBoss;

    template <class V>
    void visit(V& v) {
        v("type", type);
        v("nextEventTime", nextEventTime);
        v("saveId", saveId);
        v("memo", memo);
        v("eventTrigger", eventTrigger);
        v("eventStory", eventStory);
        v("eventEnemy", eventEnemy);
        v("eventBoss", eventBoss);
    }
};
