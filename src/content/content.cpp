/*
 * Fills two registries before the first scene loads: the object templates, which the scene
 * builders later copy by path, and the four scenes, each a builder function under a build index
 * and a name. No scene is built here. The templates go in once per process, while the scenes go to
 * whichever application is current, so a second application needs another call.
 */
#include "content/content.h"

#include "content/scenes/hub_scene.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/title_scene.h"
#include "content/templates/templates.h"
#include "engine/core/application.h"

void RegisterContent() {
    // Templates are registered once for the process; scenes with each application.
    static const bool templates = [] {
        // The initializer of a static local runs at the first call only; later calls skip this
        // whole list.
        bistro::RegisterAudioTemplates();
        bistro::RegisterPopUpWindowTemplate();
        bistro::RegisterShellTemplates();
        bistro::RegisterLevelStaffTemplates();
        bistro::RegisterLevelCustomerTemplates();
        bistro::RegisterLevelHubTemplates();
        bistro::RegisterLevelAimsTemplates();
        bistro::RegisterLevelEventTemplates();
        bistro::RegisterLevelBigEventTemplates();
        bistro::RegisterTutorialTemplates();
        bistro::RegisterLevelClosingTemplates();
        bistro::RegisterLevelResultsTemplates();
        bistro::RegisterLevelFeverTemplates();
        bistro::RegisterLevelFloorTemplates();
        bistro::RegisterLevelChefTemplates();
        bistro::RegisterLevelDishTemplates();
        bistro::RegisterLevelServeTemplates();
        bistro::RegisterHubTemplates();
        bistro::RegisterHubNoticeTemplates();
        bistro::RegisterHubReadyMenuTemplates();
        bistro::RegisterHubLevelMenuTemplates();
        bistro::RegisterHubMiscTemplates();
        bistro::RegisterHubGiftTemplates();
        bistro::RegisterDebugConsoleTemplates();
        bistro::RegisterHubUpgradeTemplates();
        bistro::RegisterHubSuiteTemplates();
        bistro::RegisterHubCollectionTemplates();
        bistro::RegisterHubFurnitureTemplates();
        return true;
    }();
    (void)templates;
    // Runs on every call, and needs a current application to exist by then.
    engine::SceneManager& scenes = engine::Application::Current().scenes();
    scenes.RegisterScene(0, "Main", BuildTitleScene);
    scenes.RegisterScene(1, "Pass", BuildHubScene);
    scenes.RegisterScene(2, "Loading", BuildLoadingScene);
    scenes.RegisterScene(3, "Operation", BuildLevelScene);
}
