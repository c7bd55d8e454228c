#include "bake/sounds/Sounds.h"

#include <filesystem>
#include <memory>

#include "bake/core/Bakery.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/sounds/Encoding.h"
#include "bake/sounds/Synthesiser.h"

namespace bake {
namespace {

class SoundReader {
public:
    explicit SoundReader(Bakery& bakery) : bakery(bakery) {}

    // The kit's recipes are made of waves alone.
    void readKit(const std::string& path) {
        kitInputs = inputsOf(path);
        readFields(path, [&](const Fields& fields) {
            for (const std::string& name : fields.getKeys())
                (*kit)[name] = readRecipe(fields.getTable(name), {});
        });
    }

    void readEffects(const std::string& path) {
        const std::string inputs = inputsOf(path);
        readFields(path, [&](const Fields& fields) {
            for (const std::string& name : fields.getKeys()) {
                const Recipe recipe = readRecipe(fields.getTable(name), *kit);
                const std::string file = "app_sound/" + name + ".wav";
                jobs.push_back({file, recipe.source, inputs, [=, kit = kit](Output& output) {
                                    output.write(file, encodeWav(synthesiseEffect(recipe, *kit)));
                                }});
            }
        });
    }

    void readMusic(const std::string& path) {
        readFields(path, [&](const Fields& fields) {
            const std::string file = "app_sound/" + std::filesystem::path(path).stem().string() + ".mp3";
            jobs.push_back(
                {file, {path}, inputsOf(path), [=, kit = kit, score = Score(fields, *kit)](Output& output) {
                     const std::optional<std::string> bytes = encodeMp3(score.play(*kit));
                     bytes ? output.write(file, *bytes) : output.fail({path}, "the MP3 encoder failed");
                 }});
        });
    }

    // A faulty recipe is not safe to play, and any sound may use it.
    void addJobs() {
        if (hasFailed) return;
        for (Job& job : jobs) bakery.add(std::move(job));
    }

private:
    void readFields(const std::string& path, const std::function<void(const Fields&)>& read) {
        const std::optional<toml::table> table = readToml(path, bakery.getProblems());
        if (table) read(Fields(*table, bakery.getProblems(), hasFailed));
        if (!table) hasFailed = true;
    }

    std::string inputsOf(const std::string& path) const {
        return kitInputs + digest(readFile(path).value_or(""));
    }

    Bakery& bakery;
    std::shared_ptr<Recipes> kit = std::make_shared<Recipes>();
    std::string kitInputs;
    std::vector<Job> jobs;
    bool hasFailed = false;
};

}  // namespace

void readSounds(Bakery& bakery) {
    const std::string folder = bakery.getContentFolder() + "/sounds";
    if (listFiles(folder, ".toml").empty()) return;

    SoundReader reader(bakery);
    reader.readKit(folder + "/kit.toml");
    for (const std::string& path : listFiles(folder + "/music", ".toml")) reader.readMusic(path);
    for (const std::string& path : listFiles(folder + "/effects", ".toml")) reader.readEffects(path);
    reader.addJobs();
}

}  // namespace bake
