// The game's own readers load what the baker made of content/, and find it consistent.

#include <filesystem>
#include <map>

#include <box2d/box2d.h>
#include <fmt/core.h>

#include "data/AppData.h"
#include "data/InventoryData.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQClipData.h"
#include "velmoraCppLibs/box2d/XQMapData.h"

namespace {

class BakedFilesTest : public EngineTest {
protected:
    using Items = std::map<std::string, const XQDisplayData*>;

    void SetUp() override {
        // expectPicture() looks names up through these paths, so of the picture folders only half
        // is searched.
        engine::files().setRoot(resourceFolder());
        engine::files().setSearchPaths({"app_xml", "app_skin/half"});
        data().loadBodyData();
        for (const auto& entry : std::filesystem::directory_iterator(resourceFolder() + "/app_xml")) {
            const std::string file = entry.path().filename();
            // Cuts off the 9 characters of assemble_ and the 4 of .xml. assemble_hunter.xml has 19
            // characters, so 19 - 13 = 6 are kept from position 9, which is hunter.
            if (file.starts_with("assemble_"))
                data().loadAssembleData(file, file.substr(9, file.size() - 13));
        }
        // A fatal failure in SetUp() keeps the test body from running, so the loops over these
        // names can't pass on an empty or partial set.
        ASSERT_THAT(
            data().getAssembleDataMp().getNames(),
            testing::UnorderedElementsAre("hunter", "animalT0Camp1", "animalT0Camp2", "animalT0Camp3",
                                          "animalT0Camp4", "animalT1", "animalT2", "animalT3", "animalT4"));
    }

    static AppData& data() { return *AppData::getInstance(); }

    static void expectPicture(const std::string& name) { EXPECT_NE(engine::files().find(name), "") << name; }

    // Splits an end such as BodyA1.pivot at its first dot into a display ID and a point name, then
    // adds the point's offset to the item's position. Without a dot the whole text serves as both
    // names. An unknown item, body or point gives nullopt, which expectConsistent() reports with
    // the IDs of both ends.
    static std::optional<engine::Vec2> findJointEnd(const Items& items, const std::string& end) {
        const auto item = items.find(end.substr(0, end.find('.')));
        XQBodyData* body =
            item == items.end() ? nullptr : data().getBodyDataMp().find(item->second->getBodyID());
        if (!body) return std::nullopt;
        const auto point = body->getJointPointMp().find(end.substr(end.find('.') + 1));
        if (point == body->getJointPointMp().end()) return std::nullopt;
        return item->second->getPosition() + point->second;
    }

    // The first loop indexes the items by display ID, which the second needs to resolve the joint
    // ends. A failed ASSERT leaves only this function, so the calling test still goes on to its
    // next check.
    static void expectConsistent(const XQMapData& map) {
        Items items;
        for (const auto& item : map.getDisplayDataVec()) {
            // emplace() refuses a second item with the same display ID, as a joint could not tell
            // the two apart.
            EXPECT_TRUE(items.emplace(item->getDisplayID(), item.get()).second) << item->getDisplayID();
            const std::string& id = item->getBodyID();
            if (id == "bubble") expectPicture(item->getImagePath());
            // Bubbles and rules leave before the lookup, because a missing body record is fatal
            // below.
            if (id == "bubble" || id.starts_with("rule")) continue;
            const XQBodyData* body = data().getBodyDataMp().find(id);
            ASSERT_TRUE(body) << id;
            EXPECT_EQ(body->getImagePath(), item->getImagePath());
        }
        for (const auto& joint : map.getJointDataVec()) {
            const auto start = findJointEnd(items, joint->getStartID());
            const auto end = findJointEnd(items, joint->getEndID());
            ASSERT_TRUE(start && end) << joint->getStartID() << " to " << joint->getEndID();
            // A weak point is pinned at its own centre, wherever the start lies.
            if (joint->getEndID().starts_with("weak_")) continue;
            EXPECT_THAT(*start, IsNear(*end, 0.03F)) << joint->getStartID();
        }
    }

    // Compares prefixes because an ID can carry a value at its end: ruleGauge150 counts as a
    // ruleGauge.
    static int countItems(const XQMapData& map, const char* prefix) {
        return std::ranges::count_if(map.getDisplayDataVec(),
                                     [&](const auto& item) { return item->getBodyID().starts_with(prefix); });
    }
};

TEST_F(BakedFilesTest, EveryBodyCanBeBuiltAndHasItsPictures) {
    b2World world({0, -10});
    for (const std::string& id : data().getBodyDataMp().getNames()) {
        const XQBodyData& record = *data().getBodyDataMp().find(id);
        const b2Body* body = record.getCreateBodyFromWorld(&world);
        // Box2D gives static and kinematic bodies no mass, so only dynamic ones are held to this.
        if (body->GetType() == b2_dynamicBody) {
            EXPECT_GT(body->GetMass(), 0) << id;
        }
        std::string picture = record.getImagePath();
        if (!picture.empty()) expectPicture(picture);
        // Swaps the first 5 characters, the length of game_, for the prefix of the larger picture.
        // The name is changed in place, so the plain picture has to be checked first.
        if (id.starts_with("animal")) expectPicture(picture.replace(0, 5, "game@200x_"));
    }
}

TEST_F(BakedFilesTest, EveryWeaponHasItsRecordsAndATipSensorOnlyIfItSticks) {
    const auto& bodies = data().getBodyDataMp();
    for (const kWeaponData& weapon : data().getInventoryData()->getWeaponDataVec()) {
        SCOPED_TRACE(weapon.weaponID);
        XQBodyData* held = bodies.find("weapon" + weapon.weaponID);
        XQBodyData* thrown = bodies.find("throwWeapon" + weapon.weaponID);
        XQBodyData* dropped = bodies.find("dropWeapon" + weapon.weaponID);
        // Fatal, since all three pointers are dereferenced below. The weapons after a faulty one
        // then go unchecked.
        ASSERT_TRUE(held && thrown && dropped);

        EXPECT_TRUE(held->getJointPointMp().contains("edge"));
        EXPECT_TRUE(thrown->getJointPointMp().contains("edge"));
        EXPECT_TRUE(thrown->getJointPointMp().contains("tendon"));
        EXPECT_EQ(thrown->getGravityScale(), 0);
        EXPECT_EQ(dropped->getGravityScale(), 1);
        // The dropped copy takes the thrown one's place, and must not jump.
        EXPECT_EQ(dropped->getAnchorPoint(), thrown->getAnchorPoint());
        // Comparing for equality tests both directions: a snapable weapon without a sensor fails,
        // and so does any other weapon with one.
        EXPECT_EQ(std::ranges::any_of(thrown->getFixtureDataVec(),
                                      [](const auto& fixture) { return fixture->getIsSensor(); }),
                  weapon.isSnapable);
    }
    for (const char* id :
         {"accessoryH1Bow", "accessoryH2Bow", "accessoryH3Bow", "accessoryHBag", "accessoryHLine"}) {
        EXPECT_TRUE(bodies.find(id)) << id;
    }
}

TEST_F(BakedFilesTest, EveryAssemblyHoldsTogetherAndItsClipMovesEveryPart) {
    for (const std::string& name : data().getAssembleDataMp().getNames()) {
        SCOPED_TRACE(name);
        const XQMapData& assembly = *data().getAssembleDataMp().find(name);
        expectConsistent(assembly);

        // Camps share the clip of their creature: animalT0Camp2 is cut to animalT0. In hunter
        // find() gives npos, and substr() then keeps the whole name.
        const std::string creature = name.substr(0, name.find("Camp"));
        data().loadClipData(fmt::format("clipData_{}.xml", creature));
        const XQClipData* clip = data().getClipDataMp().find(creature);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->getFramesMp().size(), clip->getLabelCount());
        for (const auto& [label, frames] : clip->getFramesMp()) {
            // Has to be fatal, because frames.back() below is undefined for an empty list.
            ASSERT_GE(frames.size(), 2) << label;
            for (const auto& item : assembly.getDisplayDataVec()) {
                // The clip names parts without their camp, so the body ID is cut in the same way
                // before the lookup.
                const std::string part = item->getBodyID().substr(0, item->getBodyID().find("Camp"));
                if (part == "bubble" || part.starts_with("sensor") || part.starts_with("rule")) continue;
                EXPECT_TRUE(frames.back()->getProp(part)) << label << " " << part;
            }
        }
    }
}

TEST_F(BakedFilesTest, EveryDayHasAGaugeOneLimitAndItsWeakPoints) {
    for (int theme = 1; theme < kThemeCount; ++theme) {
        data().setCurrentTheme(theme);
        for (int day = 1; day <= kLastLevel; ++day) {
            SCOPED_TRACE(fmt::format("theme {}, day {}", theme, day));
            data().setCurrentLevel(day);
            // Comes after both setters, since the theme and the day select the map that is loaded.
            data().loadMapData();
            const XQMapData& map = *data().getCurrentMapData();
            expectConsistent(map);
            EXPECT_EQ(countItems(map, "ruleGauge"), 1);
            // A sum of 1 means a limit by time or by spears, neither both nor none.
            EXPECT_EQ(countItems(map, "ruleTimer") + countItems(map, "ruleSpear"), 1);
            // Weak points belong to the last four days of every ten. Day 7 gives 6 % 10 = 6 and
            // must have them, day 10 gives 9, and day 11 gives 0 and must have none.
            EXPECT_EQ(countItems(map, "guideWeak") > 0, (day - 1) % 10 >= 6);
        }
    }
}

}  // namespace
