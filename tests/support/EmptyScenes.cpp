/*
 * Registers one factory with the scene director under ten keys, so that a change to one of those
 * scenes builds a fresh scene around a new, bare layer.
 */
#include "support/EmptyScenes.h"

#include "app/SceneDirector.h"

namespace {

XQScene* createEmptyScene() {
    XQLayer* layer = XQLayer::create();
    layer->setEnableBackScene(true);
    return XQScene::createWithMainLayer(layer);
}

}  // namespace

void registerEmptyScenes() {
    for (const char* key :
         {SceneKey::intro, SceneKey::title, SceneKey::setting, SceneKey::language, SceneKey::theme,
          SceneKey::weapon, SceneKey::level, SceneKey::game, SceneKey::tutorial, SceneKey::ending}) {
        SceneDirector::getInstance()->addSceneMethod(createEmptyScene, key);
    }
}
