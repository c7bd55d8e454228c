#include "app/Launch.h"

#include <memory>

#include "app/GameApplication.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

void initApplication() {
    engine::logDebug("main: initApplication");
    engine::director().setApplication(std::make_unique<GameApplication>());
}
