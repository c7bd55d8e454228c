/*
 * Sends requests to Java and takes the answers back through callback methods, which put their work
 * off with scheduleOnce. Connecting is a chain: connect, Java's connectCallback, a load of the
 * achievements, then finishConnect, which opens the way for saves and sends the archived ones.
 * Scores and ranks have a queue each, where an answer is matched to the front request by order
 * alone. Identifiers have to be registered before the calls that translate keys into them.
 */
#include "velmoraCppLibs/service/XQGameService.h"

#include <algorithm>

#include "engine/java/Java.h"
#include "velmoraCppLibs/data/XQEncoder.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/Immortal.h"

namespace {

constexpr float kAnswerDelay = 0.1F;
constexpr float kFinishDelay = 0.2F;  // Longer, so that percentages sent along with the finish come first.
constexpr float kComplete = 100;

}  // namespace

XQGameService* XQGameService::getInstance() {
    static auto* const instance = createImmortal<XQGameService>();
    return instance;
}

void XQGameService::addIdentifierWithKey(const std::string& key, const std::string& identifierCode) {
    // Decoded at once, so the key code must be set before any identifier is added.
    const std::string identifier = XQEncoder::getInstance()->getStringFromCode(identifierCode, keyCode);
    // Kept both ways: requests go out by identifier, and loaded achievements come back by
    // identifier.
    idMp[key] = identifier;
    keyMp[identifier] = key;
}

void XQGameService::connect() {
    // Set before the call, as connectCallback ignores an answer while this is false.
    isEnableConnectCallback = true;
    engine::callJava({kJavaClass, "connect", "()V"});
}

void XQGameService::connectWithErrorMessage() {
    if (engine::callJava({kJavaClass, "setEnableConnectErrorMessage", "()V"})) connect();
}

void XQGameService::resetAndReconnect() {
    // From here until finishConnect, saves are archived instead of sent.
    isConnected = false;
    achievementMp.clear();
    resetAchievements();
    connect();
}

void XQGameService::showLeaderboard() {
    engine::callJava({kJavaClass, "showLeaderboard", "()V"});
}

void XQGameService::showAchievement() {
    engine::callJava({kJavaClass, "showAchievement", "()V"});
}

void XQGameService::saveScore(int score, const std::string& key) {
    if (isConnected) {
        engine::callJava({kJavaClass, "saveScore", "(ILjava/lang/String;)V"}, {score, getIdentifier(key)});
    } else {
        archivedScoreMp[key] = score;
    }
}

void XQGameService::saveAchievement(float percent, const std::string& key) {
    if (!isConnected) {
        // Archived as given; the cap and the comparison below are applied when it is sent after
        // connecting.
        archivedAchievementMp[key] = percent;
        return;
    }
    // With 40 held, 30 and 40 are dropped, 60 is sent, and 150 is sent as 100.
    percent = std::min(percent, kComplete);
    const auto held = achievementMp.find(key);
    if (percent <= 0 || (held != achievementMp.end() && held->second >= percent)) return;
    achievementMp[key] = percent;
    engine::callJava({kJavaClass, "saveAchievement", "(FLjava/lang/String;)V"},
                     {percent, getIdentifier(key)});
}

void XQGameService::saveArchivedScore() {
    // The archive is emptied before the loop, so a score that has to be archived again goes into
    // the fresh map and not the one being walked.
    for (const auto& [key, score] : std::exchange(archivedScoreMp, {})) saveScore(score, key);
}

void XQGameService::saveArchivedAchievement() {
    for (const auto& [key, percent] : std::exchange(archivedAchievementMp, {})) saveAchievement(percent, key);
}

void XQGameService::loadScore(std::function<void(int)> callback, const std::string& key) {
    enqueue(scoreQueue, {key, std::move(callback)});
}

void XQGameService::loadRank(std::function<void(int)> callback, const std::string& key) {
    enqueue(rankQueue, {key, std::move(callback)});
}

void XQGameService::loadAchievement(std::function<void()> callback) {
    // There is one slot, so a later load replaces a callback that is still waiting.
    cb_loadAchievement = std::move(callback);
    engine::callJava({kJavaClass, "loadAchievement", "()V"});
}

void XQGameService::connectCallback() {
    if (!isEnableConnectCallback) return;
    XQScheduler::getInstance()->scheduleOnce([this] { loadAchievementsAfterConnect(); }, kAnswerDelay);
}

void XQGameService::loadScoreCallback(int score) {
    XQScheduler::getInstance()->scheduleOnce([this, score] { pumpLoadQueue(scoreQueue, score); },
                                             kAnswerDelay);
}

void XQGameService::loadRankCallback(int rank) {
    XQScheduler::getInstance()->scheduleOnce([this, rank] { pumpLoadQueue(rankQueue, rank); }, kAnswerDelay);
}

void XQGameService::loadAchievementCallback(const std::string& identifier, float percent) {
    XQScheduler::getInstance()->scheduleOnce(
        [this, identifier, percent] { applyLoadedAchievement(identifier, percent); }, kAnswerDelay);
}

void XQGameService::loadAchievementCallbackFinish() {
    XQScheduler::getInstance()->scheduleOnce([this] { finishLoadAchievement(); }, kFinishDelay);
}

std::string XQGameService::getIdentifier(const std::string& key) const {
    const auto found = idMp.find(key);
    return found == idMp.end() ? std::string() : found->second;
}

void XQGameService::loadAchievementsAfterConnect() {
    loadAchievement([this] { finishConnect(); });
}

void XQGameService::finishConnect() {
    // Must come before the archived saves, which would otherwise go back into the archive. The
    // achievements are loaded by now, so archived percentages are compared with the service's own.
    isConnected = true;
    saveArchivedScore();
    saveArchivedAchievement();
    isEnableConnectCallback = false;
}

void XQGameService::enqueue(LoadQueue& queue, kGameServiceLoadCallbackData request) {
    queue.requests.push_back(std::move(request));
    // A size of 1 means that nothing was in flight; otherwise pumpLoadQueue sends this request
    // when its turn comes.
    if (queue.requests.size() == 1) sendFirstRequest(queue);
}

void XQGameService::sendFirstRequest(const LoadQueue& queue) const {
    engine::callJava({kJavaClass, queue.javaMethod, "(Ljava/lang/String;)V"},
                     {getIdentifier(queue.requests.front().key)});
}

void XQGameService::pumpLoadQueue(LoadQueue& queue, int value) {
    // An answer that no request is waiting for is dropped.
    if (queue.requests.empty()) return;
    // The request stays first during its callback, so that any made there join the back.
    if (const auto& callback = queue.requests.front().callback) callback(value);
    // Popped only after the callback. Were it popped before, a request made in the callback would
    // find the queue empty and be sent by enqueue, then sent again just below. Adding to the back
    // of a deque leaves the reference to the running callback valid.
    queue.requests.pop_front();
    if (!queue.requests.empty()) sendFirstRequest(queue);
}

void XQGameService::applyLoadedAchievement(const std::string& identifier, float percent) {
    const auto found = keyMp.find(identifier);
    // The loaded value replaces the held one, even a higher one; identifiers that were not
    // registered are ignored.
    if (found != keyMp.end()) achievementMp[found->second] = percent;
}

void XQGameService::finishLoadAchievement() {
    // The slot is cleared before the call, so the callback can start another load without losing
    // the new callback, and a second finish does nothing.
    if (const auto callback = std::exchange(cb_loadAchievement, nullptr)) callback();
}
