// Checks the baked resources for the pictures that the screens, the popups and the field ask for.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "bake/core/Files.h"
#include "bake/pictures/Picture.h"
#include "support/Paths.h"

namespace bake {
namespace {

// Each "{a,b}" stands for each of its items in turn.
constexpr const char* kPictures[] = {
    "intro_logo",
    "main_title{1,2}",
    "common_{btnBack,listShadow,txtMask,iconIvory,processing}",
    "{common_countA1,common_countA2,common_countA3,level_enableCount}_{0,1,2,3,4,5,6,7,8,9}",
    "popup_{levelCount,scoreCount,contentCount}_{0,1,2,3,4,5,6,7,8,9}",
    "{common_countA2_percent,common_countA2_hyphen,common_countA3_slash,level_enableCount_question}",
    "popup_{scoreCount_hyphen,contentCount_s}",
    "theme_{coming,iconLock,iconUnlock,iconPower,iconLank}",
    "level_{LabelDay,bubbleMe}",
    "weapon_{bubbleCheck,bubbleLock,iconPower}",
    "{weapon_visual,popup_contentWeapon,popup_contentIcon_weapon,topUI_iconWeapon}{A,B,C,D,E,F,G,H,I}{1,2,3}",
    "popup_{bgA,bgB,decoSpear,labelDay,labelScore,btnCheck,btnClose,iconAds,iconPayIvory}",
    "popup_ribbon{Success,Fail,GameOver}",
    "popup_btn{Level,PlayGuide,Rank,Weapon,Next,Replay,PayBg,LeftBg,RightBg}{,_over}",
    "popup_content{ProgressBonus,WeakPoints,LimitTime,GivenWeapons,InfoThemeLock,Icon_timer,Icon_weaponX}",
    "setting_btn{SoundOn,SoundOff,MusicOn,MusicOff,Language,Sync,FB,TW,Rate}{,_over}",
    "setting_btn{Ranking,Achievement}Google{,_over}",
    "settingLang_btn_{en,ja,zh-SC,zh-TC,ko,ru,id,pt-BR,de,es,fr,it,ar,tr}{,_over}",
    "topUI_{btnSetting,btnPause,damageGauge,iconIvory,iconTimer,iconMarkO,iconMarkX}",
    "{topUI_iconAnimal,game_decoSun}T{1,2,3,4}",
    "{gameElement_labelHit,gameElement_statePause,game_guideWeakPoint}",
    "gameGuide_{hand,hand_tab,btnCheck}",
    "gameStoryT{1,2,3,4}_{beginVisual1,endingVisual1,endingVisual2,endingVisual3}",
    "gameStoryT{2,3,4}_beginVisual2",
    "gameStoryT{2,3}_beginGrass",
    "game_deco{HunterShadow,AnimalShadowA1,WeaponShadowA1,T0SnowA1}",
    "game_decoT{2,3}Grass{A,B}1",
    "game_decoT4Tree{A,B}{1,2,3,4}",
    "{gameElement_throwDot,gameGuide_throwDot,gameGuide_dragArrow}",
    "game{,@150x}_weapon{A,B,C,D,E,F,G,H,I}{1,2,3}",
    "game{,@150x}_weaponH{1,2,3}Bow",
    "game{,@150x}_hunter{BodyA1,HeadA1,NeckA1}{,@T2,@T3,@T4}",
    "game{,@150x}_hunter{Arm,Leg}{A,B}{1,2}{,@T2,@T3,@T4}",
    "game{,@150x}_hunter{Hand,Foot}{A,B}1{,@T2,@T3,@T4}",
    "game{,@150x}_hunterFurA1",
    "main@200x_{weaponA1,hunterBodyA1,hunterHeadA1,hunterNeckA1}",
    "main@200x_hunter{Arm,Leg}{A,B}{1,2}",
    "main@200x_hunter{Hand,Foot}{A,B}1",
};

// Each name pattern goes with its number of frames, which count from 1 without gaps.
constexpr std::pair<const char*, int> kAnimations[] = {
    {"@effect_popup_outsideBtnReward", 40},
    {"@effect_gameStoryT1_beginPlant", 50},
    {"@effect_gameStoryT1_endingFire", 10},
    {"@effect_game{,@200x}_animalFace_eyeA1", 13},
    {"@effect_game{,@200x}_animalFace_eyeB1", 22},
    {"@effect_game{,@150x}_weaponHBowLine", 12},
    {"@effect_game_weapon{A,B,C,D,E,F,G,H,I}{1,2,3}", 4},
    {"@effect_game_{particleFur,particleWood,hunterSoul}", 35},
    {"@effect_game_particleGround", 38},
    {"@effect_game_steam", 27},
    {"@effect_game_twinkleBody", 1},
    {"@effect_game_twinkleHorn", 13},
    {"@effect_game_twinkleWeekPoint", 19},
};

// Replaces the first group by each of its items and calls itself on the result, so later groups
// are expanded one level deeper and a pattern yields the product of its group sizes.
// main_title{1,2} adds main_title1.png and main_title2.png. Names are appended, so one list can
// collect many patterns.
void expand(const std::string& pattern, std::vector<std::string>& names) {
    const size_t open = pattern.find('{');
    if (open == std::string::npos) {
        names.push_back(pattern + ".png");
        return;
    }
    // The first closing brace belongs to the first opening one only because groups are never
    // nested.
    const size_t close = pattern.find('}');
    // An item may be empty: in x{,_over} the search ends where it starts, which yields x, and then
    // x_over. Allowing start to equal close also keeps an empty item at the end of a group.
    for (size_t start = open + 1; start <= close;) {
        const size_t end = pattern.find_first_of(",}", start);
        expand(pattern.substr(0, open) + pattern.substr(start, end - start) + pattern.substr(close + 1),
               names);
        start = end + 1;
    }
}

std::string readResource(const Density& density, const std::string& name) {
    // A file that can't be read counts as empty text, so the tests can go on and name each missing
    // picture instead of stopping at the first.
    return readFile(fmt::format("{}/{}/{}", resourceFolder(), density.folder, name)).value_or("");
}

TEST(InterfacePicturesTest, EachShowsSomethingAndHasOneSizeInPointsInEveryDensity) {
    std::vector<std::string> names;
    for (const char* pattern : kPictures) expand(pattern, names);

    for (const std::string& name : names) {
        // The first density is the measure for the others. The loop below checks it against itself
        // too, so it must have one pixel per point.
        const std::optional<Image> plain = Image::fromPng(readResource(kDensities[0], name));
        // A width above 1 also rejects pictures that are entirely clear or hold just a single
        // visible column.
        EXPECT_TRUE(plain && plain->findVisibleArea().width > 1) << name;
        if (!plain) continue;
        for (const Density& density : kDensities) {
            // A missing picture becomes one of 0 by 0, which then fails the size comparison under
            // its own name.
            const Image image = Image::fromPng(readResource(density, name)).value_or(Image(0, 0));
            EXPECT_EQ(image.width, plain->width * density.pixelsPerPoint) << name;
            EXPECT_EQ(image.height, plain->height * density.pixelsPerPoint) << name;
        }
    }
}

TEST(InterfacePicturesTest, EveryFrameIsOnTheSheetOfEveryDensity) {
    std::vector<std::string> names;
    for (const auto& [animation, frameCount] : kAnimations) {
        for (int frame = 1; frame <= frameCount; ++frame)
            expand(fmt::format("{}_{:02}", animation, frame), names);
    }

    for (const Density& density : kDensities) {
        // Only the list is read here, not the sheet's pixels. If it is missing, the text is empty
        // and every name is reported.
        const std::string list = readResource(density, "@effect_game.plist");
        for (const std::string& name : names) {
            // The tags around the name make the match exact, so a longer name that contains this
            // one doesn't count.
            EXPECT_NE(list.find("<key>" + name + "</key>"), std::string::npos)
                << density.folder << ": " << name;
        }
    }
}

}  // namespace
}  // namespace bake
