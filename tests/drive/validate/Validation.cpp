/*
 * Gathers problems without repeats, turning standard exceptions into problems too, and finds
 * pictures shown twice. A picture is looked up by name first, and its bytes are read only when the
 * name is new.
 */
#include "drive/validate/Validation.h"

bool Validation::Try(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Add(error.what());
        return false;
    }
}

// A broken definition fails everything that refers to it with the same words.
void Validation::Add(std::string problem) {
    if (!Contains(problems_, problem)) problems_.push_back(std::move(problem));
}

void PictureOwners::Claim(Validation& validation, const std::string& file, const std::string& picture,
                          std::string_view what) {
    const auto [named, isNew] = byName_.try_emplace(picture, Owner{picture, file});
    if (!isNew) {
        validation.Report(
            file, fmt::format("shows {}, which is also the picture of the {} {}", picture, what, named->second.file));
        return;
    }
    const auto bytes = AssetIndex::ReadText(picture, AssetKind::Picture);
    if (!bytes) return;
    const std::size_t hash = std::hash<std::string>{}(*bytes);
    for (auto [same, end] = byHash_.equal_range(hash); same != end; ++same) {
        // Different bytes can share a hash, so a match counts only once the contents themselves
        // are compared.
        if (AssetIndex::ReadText(same->second.picture, AssetKind::Picture) != bytes) continue;
        validation.Report(file, fmt::format("shows {}, which is drawn the same as {}, the picture of the {} {}",
                                            picture, same->second.picture, what, same->second.file));
        return;
    }
    // Reached only by contents not seen before, so later copies are all traced to the first owner.
    byHash_.emplace(hash, Owner{picture, file});
}
