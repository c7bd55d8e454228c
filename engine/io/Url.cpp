/*
 * Hands each non-empty link to the opener set last; while none is set, links are dropped without a
 * word.
 */
#include "engine/io/Url.h"

namespace engine {
namespace {

std::function<void(const std::string&)> urlOpener;

}  // namespace

void openUrl(const std::string& url) {
    if (!url.empty() && urlOpener) urlOpener(url);
}

void setUrlOpener(std::function<void(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

}  // namespace engine
