// Permission bits bind root only while it acts as somebody else. For as long as this lives, a test
// that runs as root acts as the user nobody, so that a folder or file without rights refuses it as it
// would refuse a player. Other users keep who they are.
#pragma once

class TemporaryFolder;

class Unprivileged {
public:
    // Opens the folder to other users, who must reach the files in it.
    explicit Unprivileged(const TemporaryFolder& folder);
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;
    ~Unprivileged();

    // False where root may not step down; the test cannot show what it means to then.
    bool getIsReady() const { return isReady; }

private:
    bool isReady = true;
    bool hasSteppedDown = false;
};
