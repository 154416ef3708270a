#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Draws names for the made-up players of the leaderboard. An empty list gives the empty text.
class NameGenerator {
public:
    using Words = std::vector<std::string>;

    explicit NameGenerator(Words names = {}, Words firstNames = {}, Words middleNames = {}, Words places = {});

    std::string GetName() const { return Draw(_names); }
    std::string GetFirstName() const { return Draw(_firstNames); }
    std::string GetMiddleName() const { return Draw(_middleNames); }
    std::string GetPlace() const { return Draw(_places); }

private:
    static std::string Draw(const Words& words);

    Words _names;
    Words _firstNames;
    Words _middleNames;
    Words _places;
};

/// The files of the word lists. Each is a JSON tree in binary form, which the build makes from assets/Names/.
class NameData : public Asset {
public:
    std::string names;
    std::string firstNames;
    std::string middleNames;
    std::string places;

    DESCRIBE(NameData, Asset, FIELDS(names, firstNames, middleNames, places))
};

/// Keeps the launch's one generator. A list that cannot be read is logged and left empty.
namespace NameGeneratorLoader {

/// Is sure to have only the full names.
const NameGenerator& GetLite();
const NameGenerator& GetFull();

}  // namespace NameGeneratorLoader

}  // namespace Brackwater
