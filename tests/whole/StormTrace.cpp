/*
 * Writes the state of the game as text after each step, so that two runs can be compared line by
 * line. Everything meets in `contacts`: the constructor fills it, the listeners add to it during a
 * world's step, `write` prints it and starts it afresh, and the destructor empties it.
 * `stepHeardWorld` stands in for the game's world step and attaches the listeners before it runs
 * the real one. As `contacts` is shared by the whole program, only one trace may live at a time.
 */
#include "whole/StormTrace.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <fmt/format.h>

#include "app/SceneDirector.h"
#include "data/AppData.h"
#include "data/BuildSettings.h"
#include "data/StoredKey.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "play/MapLayer.h"
#include "support/FieldQueries.h"
#include "velmoraCppLibs/box2d/XQActor.h"
#include "velmoraCppLibs/box2d/XQContactListener.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"

namespace {

// FNV-1a: the same text gives the same 64 bits on any machine.
class Digest {
public:
    // The cast matters where `char` is signed: a letter above 127 would otherwise be sign-extended
    // and flip the upper bits too.
    void add(std::string_view text) {
        for (const char letter : text) {
            value ^= static_cast<unsigned char>(letter);
            value *= 0x100000001b3;
        }
        ++count;
    }
    // The count comes first. With nothing added this reads "0 cbf29ce484222325".
    std::string describe() const { return fmt::format("{} {:016x}", count, value); }

private:
    std::uint64_t value = 0xcbf29ce484222325;
    long count = 0;
};

// The contacts that reached the collision hooks since the last line, while a trace is written.
std::optional<Digest> contacts;

// A body by its actor's display identifier; the ground and the walls have none.
std::string nameOf(b2Body* body) {
    const XQActor* actor = XQActor::fromBody(body);
    return actor ? actor->getDisplayID() : "-";
}

// A fixture by its body and its place on the body.
std::string describe(b2Fixture* fixture) {
    // The place stands for the fixture because an address would differ between runs. Box2D puts a
    // new fixture at the front of the list, so of three fixtures the last made is #0 and the first
    // #2.
    b2Body* body = fixture->GetBody();
    int place = 0;
    for (const b2Fixture* other = body->GetFixtureList(); other && other != fixture; other = other->GetNext())
        ++place;
    return fmt::format("{}#{}", nameOf(body), place);
}

// The listeners are not taken off when a trace ends. They fall silent while `contacts` is empty,
// and serve a later trace again.
void listen(XQContactListener& listener) {
    const auto hear = [](char kind) {
        return [kind](const xqContactData& record) {
            if (!contacts) return;
            contacts->add(fmt::format("{} {} {} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f}", kind,
                                      describe(record.fixtureA), describe(record.fixtureB),
                                      record.collidePoint.x, record.collidePoint.y, record.collideVelocity,
                                      record.normalImpulse, record.tangentImpulse));
        };
    };
    listener.addBeginListener(hear('b'));
    listener.addEndListener(hear('e'));
    listener.addPreSolveListener(hear('p'));
    listener.addPostSolveListener(hear('s'));
}

// The flags keep their places, so "sf-" is a round that started and finished without the level
// completed.
std::string describeRound() {
    const MapLayer* map = findMap();
    if (!map) return "-";
    return fmt::format("{}{}{} time {}/{} weapons {}/{} gauge {}/{} weak {}/{} lives {}/{} hits {} damage {}",
                       map->getIsGameStarted() ? 's' : '-', map->getIsGameFinished() ? 'f' : '-',
                       map->getIsCompletedLevel() ? 'c' : '-', map->getCounters().getPlayedTime(),
                       map->getCounters().getTotalTime(), map->getPlayedWeaponCount(),
                       map->getTotalWeaponCount(), map->getCounters().getPlayedGauge(),
                       map->getCounters().getTotalGauge(), map->getCounters().getPlayedWeakCount(),
                       map->getCounters().getTotalWeakCount(), map->getCounters().getPlayedLiveCount(),
                       map->getCounters().getTotalLiveCount(), map->getCounters().getPlayedHitCount(),
                       map->getPlayedDamage());
}

// In design points and degrees, to a hundredth.
std::string describeBodies() {
    // Without a round there are no lines at all. Bodies come in the order of Box2D's list, so a
    // change in the order of their creation shows up even when all of them stand in the same
    // places.
    const MapLayer* map = findMap();
    b2World* world = map ? map->getWorld() : nullptr;
    if (!world) return {};
    std::string text;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        const engine::Vec2 place = toPixels(body->GetPosition());
        text += fmt::format("  {} {:.2f} {:.2f} {:.2f}\n", nameOf(body), place.x, place.y,
                            toSkinRotation(body->GetAngle()));
    }
    return text;
}

// Reads what is stored, not what the game holds in memory, so a change shows only once it reaches
// the preferences. The digest is new at each call and covers the full records.
std::string describeRecords() {
    Digest records;
    records.add(engine::preferences().getString(StoredKey::settings));
    records.add(engine::preferences().getString(StoredKey::inventory));
    for (int theme = 0; theme < kThemeCount; ++theme)
        records.add(engine::preferences().getString(StoredKey::theme(theme)));
    return records.describe();
}

}  // namespace

// The linker sends the game's calls of b2World::Step here, so that the trace hears a world's contacts
// from its first step.
using WorldStep = void(b2World* world, float seconds, int velocityIterations, int positionIterations);
// These names work only with the linker's wrap option for the same symbol. A member function
// receives its object as a hidden first argument, which is why a free function with a leading
// `b2World*` can take its place.
WorldStep stepWorld asm("__real_" WORLD_STEP_SYMBOL);
WorldStep stepHeardWorld asm("__wrap_" WORLD_STEP_SYMBOL);

void stepHeardWorld(b2World* world, float seconds, int velocityIterations, int positionIterations) {
    // Held, so that a later world's listener cannot take its place in memory.
    static engine::Retained<XQContactListener> heard;
    // Null when the world has another kind of listener, such as Box2D's default one; its contacts
    // then stay out of the trace.
    auto* listener = dynamic_cast<XQContactListener*>(world->GetContactManager().m_contactListener);
    // Without the comparison with `heard`, each step would attach four more listeners and every
    // contact would be counted again and again.
    if (contacts && listener && listener != heard.get()) {
        listen(*listener);
        heard = listener;
    }
    stepWorld(world, seconds, velocityIterations, positionIterations);
}

// Binary mode keeps line ends as written. `contacts` must be filled before the first `write`,
// which reads it unchecked.
StormTrace::StormTrace(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    out.open(path, std::ios::binary);
    engine::check(out.is_open(), "The storm's trace cannot be written");
    contacts.emplace();
}

StormTrace::~StormTrace() {
    contacts.reset();
}

void StormTrace::write(long tick) {
    SceneDirector* scenes = SceneDirector::getInstance();
    out << fmt::format("{} {}{} | {} | contacts {} | ivory {} | records {}\n{}", tick,
                       scenes->getCurrentSceneKey(), scenes->getTopPopup() ? "+popup" : "", describeRound(),
                       contacts->describe(), AppData::getInstance()->getInventoryData()->getIvory(),
                       describeRecords(), describeBodies());
    // Starting afresh keeps a differing contact to the line of its own step; a running digest
    // would make all later lines differ as well.
    contacts.emplace();
}
