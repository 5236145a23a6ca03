/*
 * Gathers the faults of the content in one list. The resources are loaded one by one first, then
 * the tables are read and handed to each table check in turn, all adding to the same list. A fault
 * found early does not keep the later checks from running.
 */
#include "check/ContentCheck.h"

#include "check/TableChecks.h"
#include "engine/animation/Clips.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/TemplateBuilder.h"

namespace Vellmor::Check {

namespace {

using Problems = std::vector<std::string>;

// Catches inside the loop, so a name that throws adds its message and the names after it are still
// checked.
void ForEach(const std::vector<std::string>& names, Problems& problems,
             const std::function<void(const std::string&)>& check) {
    for (const std::string& name : names) {
        try {
            check(name);
        } catch (const std::exception& error) {
            problems.push_back(error.what());
        }
    }
}

void CheckResources(Problems& problems) {
    const auto add = [&](const Problems& found) { problems.insert(problems.end(), found.begin(), found.end()); };
    ForEach(Resources::SceneNames(), problems, [&](auto& name) { add(TemplateBuilder::ForScene(name).Check()); });
    ForEach(Resources::List("Prefabs", ".json"), problems,
            [&](auto& path) { add(TemplateBuilder::ForPrefab(path).Check()); });
    ForEach(Resources::List("Animations", ".json"), problems, LoadClips);
    // Only loading matters here: the sprite itself is dropped, and a throw becomes the report.
    for (const char* kind : {".svg", ".recolor"}) ForEach(Resources::List("", kind), problems, Sprite::Load);
}

} // namespace

std::vector<std::string> CheckContent(const GameOptions& options) {
    // Stays alive to the end of the function, because some of the table checks need a run.
    const Run run(MakeRunOptions(options));
    const std::string& content = Resources::ContentFolder();
    Problems problems;
    CheckResources(problems);

    const auto config = Configs::Config::Load(content, problems);
    CheckReferences(*config, problems);
    CheckAssets(*config, problems);
    CheckTrees(*config, problems);
    CheckTutorials(*config, problems);
    CheckLanguages(*config, problems);
    CheckStatNames(*config, problems);
    CheckWebTexts(content + "/web", problems);
    for (const std::string& folder : {content, content + "/../src"}) CheckTextKeys(*config, folder, problems);
    return problems;
}

} // namespace Vellmor::Check
