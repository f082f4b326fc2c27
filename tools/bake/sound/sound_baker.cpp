/*
 * Registers the baker for `.sound` sources, which parses and masters the text inside the callback
 * that it hands to `CachedAsset`.
 */
#include "tools/bake/baker.h"
#include "tools/bake/sound/mastering.h"

namespace Bake {
namespace {

void BakeSound(Job& job) {
    const Source& source = job.source();
    job.Emit(job.CachedAsset("sound", source.text, [&] {
        try {
            return Master(ParseScore(source.text)).ToData();
        } catch (const ScoreError& error) {
            // Must come before the std::runtime_error handler, which would also catch a ScoreError
            // and lose its line.
            throw ContentError(source.Line(error.line), error.what());
        } catch (const std::runtime_error& error) {
            throw ContentError(source.Line(), error.what());
        }
    }));
}

const Baker kSounds(
    {.kind = "sounds", .folder = "resources", .subfolder = "audio", .extension = ".sound", .bake = BakeSound});

}  // namespace
}  // namespace Bake
