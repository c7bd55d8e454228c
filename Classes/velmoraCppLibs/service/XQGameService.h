// The bridge to the online game service: sign-in, scores, ranks and achievements. The game names them
// by short local keys. What is saved before the sign-in is kept back, and sent when it completes.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Object.h"

// A request for a score or a rank.
struct kGameServiceLoadCallbackData {
    std::string key;
    std::function<void(int)> callback;
};

class XQGameService : public engine::Object {
public:
    static constexpr char kJavaClass[] = "velmoraJavaLibs/data/XQJGameServiceGoogle";

    static XQGameService* getInstance();
    bool init() { return true; }

    // The service's identifiers are given scrambled under the key code.
    const std::string& getKeyCode() const { return keyCode; }
    void setKeyCode(std::string code) { keyCode = std::move(code); }
    void addIdentifierWithKey(const std::string& key, const std::string& identifierCode);
    const std::map<std::string, std::string>& getIdMp() const { return idMp; }
    const std::map<std::string, std::string>& getKeyMp() const { return keyMp; }

    void connect();
    // Also lets the Java side tell the player when the sign-in fails.
    void connectWithErrorMessage();
    void resetAndReconnect();
    // Signed in, with the achievements loaded.
    bool getIsConnected() const { return isConnected; }
    void setIsConnected(bool connected) { isConnected = connected; }

    // The service's own screens.
    void showLeaderboard();
    void showAchievement();

    void saveScore(int score, const std::string& key);
    // From 0 to 100. Only a rise over what the service holds goes out.
    void saveAchievement(float percent, const std::string& key);
    void saveArchivedScore();
    void saveArchivedAchievement();
    void resetAchievements() {}  // This service does not let an app take achievements back.

    // Answers carry no key, so one request of each kind is in flight and the others wait their turn.
    void loadScore(std::function<void(int)> callback, const std::string& key);
    void loadRank(std::function<void(int)> callback, const std::string& key);
    void loadAchievement(std::function<void()> callback);
    // The percentages last loaded or sent, by local key.
    std::map<std::string, float>& getAchievementMp() { return achievementMp; }

    // Java's answers, given on the main thread. Each takes effect a moment later, within a tick.
    void connectCallback();
    void loadScoreCallback(int score);
    void loadRankCallback(int rank);
    void loadAchievementCallback(const std::string& identifier, float percent);
    void loadAchievementCallbackFinish();

private:
    struct LoadQueue {
        const char* javaMethod;
        std::deque<kGameServiceLoadCallbackData> requests;  // The first is in flight.
    };

    std::string getIdentifier(const std::string& key) const;
    void loadAchievementsAfterConnect();
    void finishConnect();
    void enqueue(LoadQueue& queue, kGameServiceLoadCallbackData request);
    void sendFirstRequest(const LoadQueue& queue) const;
    void pumpLoadQueue(LoadQueue& queue, int value);
    void applyLoadedAchievement(const std::string& identifier, float percent);
    void finishLoadAchievement();

    bool isConnected = false;
    bool isEnableConnectCallback = false;  // A sign-in that the game started is under way.
    std::string keyCode;
    std::map<std::string, std::string> idMp;
    std::map<std::string, std::string> keyMp;
    std::map<std::string, float> achievementMp;
    std::map<std::string, int> archivedScoreMp;
    std::map<std::string, float> archivedAchievementMp;
    LoadQueue scoreQueue{"loadScore"};
    LoadQueue rankQueue{"loadRank"};
    std::function<void()> cb_loadAchievement;
};
