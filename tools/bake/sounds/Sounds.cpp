/*
 * Turns TOML recipes into jobs that synthesise sounds, measure them and write WAV and MP3 files.
 * One SoundReader is driven through a fixed order: the kit, the levels, the music, the effects,
 * then the hand-over to the bakery. The jobs share the kit and the levels, whose digests are part
 * of the jobs' inputs. Jobs are held back until reading is over, so a single fault among the files
 * keeps all of them from the bakery.
 */
#include "bake/sounds/Sounds.h"

#include <filesystem>
#include <memory>

#include <fmt/core.h>

#include "bake/core/Bakery.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/sounds/Encoding.h"
#include "bake/sounds/Levels.h"
#include "bake/sounds/Synthesiser.h"

namespace bake {
namespace {

constexpr const char* kMusic = "music";

// Reports every figure that is off its kind's levels, in which case the file is not written.
bool keepsLevels(const Levels& levels, Output& output, const Place& source, const std::string& sound,
                 const std::string& kind, Channels channels) {
    const bool isLoop = kind == kMusic;
    const std::vector<std::string> faults = levels.judge(sound, kind, measureFigures(channels, isLoop));
    for (const std::string& fault : faults) output.fail(source, fault);
    return faults.empty();
}

class SoundReader {
public:
    explicit SoundReader(Bakery& bakery) : bakery(bakery) {}

    // The kit's recipes are made of waves alone.
    void readKit(const std::string& path) {
        // Nothing is shared yet at this point, so this is the digest of the kit alone.
        sharedInputs = inputsOf(path);
        readFields(path, [&](const Fields& fields) {
            for (const std::string& name : fields.getKeys())
                (*kit)[name] = readRecipe(fields.getTable(name), {});
        });
    }

    // After the kit, and before the sounds that are judged by them.
    void readLevels(const std::string& path) {
        // Added before music and effects are read, so that a change to the levels changes the
        // inputs of their jobs too.
        sharedInputs += digest(readFile(path).value_or(""));
        readFields(path, [&](const Fields& fields) {
            *levels = Levels(fields);
            // Music is judged by this kind whatever the effects use, so the levels have to define
            // it.
            if (!levels->hasKind(kMusic)) fields.fail("kind", fmt::format("there is no kind \"{}\"", kMusic));
        });
    }

    void readEffects(const std::string& path) {
        // One digest covers the whole file, so editing one effect changes the inputs of all the
        // effects beside it.
        const std::string inputs = inputsOf(path);
        readFields(path, [&](const Fields& fields) {
            for (const std::string& name : fields.getKeys()) {
                const Recipe recipe = readRecipe(fields.getTable(name), *kit);
                if (!levels->hasKind(recipe.kind))
                    fields.getTable(name).fail("kind", fmt::format("there is no kind \"{}\"", recipe.kind));
                const std::string file = "app_sound/" + name + ".wav";
                // The job can outlive this reader, so it copies the recipe and names and shares
                // ownership of the kit and the levels.
                jobs.push_back(
                    {file, recipe.source, inputs, [=, kit = kit, levels = levels](Output& output) {
                         const Samples sound = synthesiseEffect(recipe, *kit);
                         const Samples* channels[] = {&sound};
                         if (keepsLevels(*levels, output, recipe.source, name, recipe.kind, channels))
                             output.write(file, encodeWav(sound));
                     }});
            }
        });
    }

    void readMusic(const std::string& path) {
        readFields(path, [&](const Fields& fields) {
            const std::string name = std::filesystem::path(path).stem().string();
            const std::string file = "app_sound/" + name + ".mp3";
            // The fields last only as long as this callback, so the score is built from them now
            // and kept inside the job.
            jobs.push_back({file,
                            {path},
                            inputsOf(path),
                            [=, kit = kit, levels = levels, score = Score(fields, *kit)](Output& output) {
                                const Stereo music = score.play(*kit);
                                const Samples* channels[] = {&music.left, &music.right};
                                // Judged before encoding, so a loop that is off its levels costs
                                // no MP3 encoding.
                                if (!keepsLevels(*levels, output, {path}, name, kMusic, channels)) return;
                                const std::optional<std::string> bytes = encodeMp3(music);
                                bytes ? output.write(file, *bytes)
                                      : output.fail({path}, "the MP3 encoder failed");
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
        // Fields takes hasFailed by reference, which is how a fault found inside the callback can
        // reach addJobs.
        if (table) read(Fields(*table, bakery.getProblems(), hasFailed));
        if (!table) hasFailed = true;
    }

    std::string inputsOf(const std::string& path) const {
        return sharedInputs + digest(readFile(path).value_or(""));
    }

    Bakery& bakery;
    // Filled before any job copies the pointer, and left alone after that.
    std::shared_ptr<Levels> levels = std::make_shared<Levels>();
    std::shared_ptr<Recipes> kit = std::make_shared<Recipes>();
    std::string sharedInputs;
    std::vector<Job> jobs;
    bool hasFailed = false;
};

}  // namespace

void readSounds(Bakery& bakery) {
    const std::string folder = bakery.getContentFolder() + "/sounds";
    // Without a TOML file directly in the folder there is nothing to bake. Once there is one, a
    // kit or levels file that yields no table stops all the jobs.
    if (listFiles(folder, ".toml").empty()) return;

    SoundReader reader(bakery);
    reader.readKit(folder + "/kit.toml");
    reader.readLevels(folder + "/levels.toml");
    for (const std::string& path : listFiles(folder + "/music", ".toml")) reader.readMusic(path);
    for (const std::string& path : listFiles(folder + "/effects", ".toml")) reader.readEffects(path);
    reader.addJobs();
}

}  // namespace bake
