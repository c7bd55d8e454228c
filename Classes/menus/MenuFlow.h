// What the menus ask of the game's scene director beyond the framework's: the loading count and the ways
// into a day and back. The director lies above the menus, and registers itself here when it is made.
#pragma once

class MenuFlow {
public:
    // Null until the director is made.
    static MenuFlow* getInstance() { return instance; }

    // The animals' clips that the loading reads, and how many of them it has read.
    virtual int getCountXMLTotal() const = 0;
    virtual int getCountXMLLoaded() const = 0;
    // Tells the current theme's story; the level strip then starts the current day by itself.
    virtual void showOpeningStory() = 0;
    // Plays the jingle of a day that the player has picked, and makes the music ready for it.
    virtual void announceDay(int day) = 0;
    // To the level strip after a hunt, and otherwise to the carousel.
    virtual void goBackFromWeapons() = 0;

protected:
    MenuFlow() = default;
    ~MenuFlow() = default;
    static void setInstance(MenuFlow* flow) { instance = flow; }

private:
    static inline MenuFlow* instance = nullptr;
};
