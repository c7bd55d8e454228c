// The card that hands out free ivory.
#pragma once

#include <vector>

#include "popups/PopupBase.h"

// The type given at creation decides the card's amount, title, buttons and payment. Buttons and
// ads all end in listenerMenu, which pays only once.
class XQAlignmentImageFont;
class XQAlignmentMenu;
class XQSprite;

// PreviousPlay and Daily can be claimed without an ad; Ads pays only after one.
enum class PopupRewardType { PreviousPlay, Daily, Ads };

class PopupReward : public PopupBase {
public:
    static PopupReward* create(PopupRewardType type) { return engine::create<PopupReward>(type); }
    bool init(PopupRewardType type);

private:
    using Face = std::vector<engine::Node*>;  // What lies on a button and takes its tint.

    void createElements() override;
    void setTitle(const std::string& file);
    void createMenu() override;
    Face addLabel(float x);
    Face addAdLabel(const std::string& file, float x);
    void addClaimButton(XQAlignmentMenu* menu, const std::string& name, engine::Size margin, const Face& face,
                        Callback onPressed);

    void watchAd();
    void listenerMenu() override;
    void hideButtons();
    void grant() const;
    void countIvory();

    PopupRewardType rewardType = PopupRewardType::Daily;
    // A child of the card, kept so that a doubled amount can be rewritten.
    XQAlignmentImageFont* amountFont = nullptr;
    std::vector<engine::Node*> elements;  // Hidden by the claim.
    // Set only by an ad's reward on a Daily card.
    bool isDoubled = false;
    // Set by the first claim and never cleared.
    bool isClaimed = false;
};
