#pragma once
// One pass over the assets, which owns the problems found. A family of rules is a file with one function:
//
//   void CheckRelics(Validation& validation) {
//       for (const auto& relic : validation.All<ItemSO>()) validation.Require(*relic, relic->item != nullptr, "no
//       item");
//   }
//   REGISTER_RULES(CheckRelics);

#include <fmt/core.h>

#include <functional>
#include <map>
#include <set>

#include "engine/assets/Definitions.h"
#include "engine/core/Lists.h"
#include "framework/registry/Registry.h"

class Validation;

// Who showed a picture first, by its name and by its bytes.
class PictureOwners {
public:
    void Claim(Validation& validation, const std::string& file, const std::string& picture, std::string_view what);

private:
    struct Owner {
        std::string picture;
        std::string file;
    };
    std::map<std::string, Owner> byName_;
    std::multimap<std::size_t, Owner> byHash_;
};

class Validation {
public:
    // The definitions of a folder that load; the others are reported.
    template <class T>
    std::vector<Shared<T>> All(std::string_view folder = T::kFolder) {
        std::vector<Shared<T>> all;
        for (const std::string& name : AssetIndex::List(folder, AssetKind::Definition)) {
            if (auto definition = One<T>(name)) all.push_back(std::move(definition));
        }
        return all;
    }
    // None, and reported, when it is missing or does not load.
    template <class T>
    Shared<T> One(const std::string& assetName = T::kAssetName) {
        Claim(assetName);
        Shared<T> definition;
        if (!Try([&] { definition = Definitions::Load<T>(assetName); })) {
            ++failures_;
        } else if (!definition) {
            Report(assetName + ".json", "is missing");
        }
        return definition;
    }
    // How often All or One met a definition that does not load. A rule over a whole folder compares it before and after
    // loading, and holds back what would only repeat that one problem at length.
    int Failures() const { return failures_; }

    template <class... Args>
    void Require(const Definition& definition, bool holds, fmt::format_string<Args...> problem, Args&&... args) {
        if (!holds) Report(definition.File(), fmt::format(problem, std::forward<Args>(args)...));
    }
    // Reports each definition whose key an earlier one has.
    template <class T, class KeyOf>
    void RequireUnique(const std::vector<Shared<T>>& definitions, std::string_view what, KeyOf keyOf) {
        std::map<std::string, Shared<T>> firstByKey;
        for (const auto& definition : definitions) {
            const auto [first, isNew] = firstByKey.try_emplace(fmt::format("{}", keyOf(*definition)), definition);
            Require(*definition, isNew, "the {} {} is also that of {}", what, first->first, first->second->File());
        }
    }
    // Reports each picture that a definition shows and an earlier one (or an earlier field of the same one) shows too:
    // the same asset, or another whose file is the same to the byte. A missing picture is left to the file rules.
    template <class T, class PicturesOf>
    void RequireOwnPictures(const std::vector<Shared<T>>& definitions, std::string_view what, PicturesOf picturesOf) {
        PictureOwners owners;
        for (const auto& definition : definitions) {
            for (const std::string& picture : picturesOf(*definition)) {
                if (!picture.empty()) owners.Claim(*this, definition->File(), picture, what);
            }
        }
    }
    void Report(std::string_view file, std::string_view problem) { Add(fmt::format("{}: {}", file, problem)); }
    // Reports what the work throws. False if it did.
    bool Try(const std::function<void()>& work);

    // Says that some rule has looked at this JSON file. All and One do so themselves.
    void Claim(const std::string& assetName) { claimed_.insert(assetName); }
    bool IsClaimed(const std::string& assetName) const { return claimed_.contains(assetName); }
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    void Add(std::string problem);

    std::vector<std::string> problems_;
    std::set<std::string> claimed_;
    int failures_ = 0;
};

struct RuleFamily {
    std::string name;
    void (*check)(Validation&);
    // For rules about whatever the others have loaded.
    bool runsLast = false;
};

#define REGISTER_RULES(check) REGISTER_AT_START(Registry<RuleFamily>::Add({#check, check}))
#define REGISTER_LAST_RULES(check) REGISTER_AT_START(Registry<RuleFamily>::Add({#check, check, true}))
