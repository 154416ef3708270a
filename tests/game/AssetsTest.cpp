#include <fstream>
#include <regex>
#include <set>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "engine/text/Localization.h"
#include "engine/ui/SpriteFile.h"
#include "support/GameTest.h"

namespace Brackwater {
namespace {

using namespace Engine;
using testing::IsEmpty;
using testing::Not;

/// A text in an asset or in the code, and where it stands.
struct Mention {
    std::string file;
    std::string key;  // of the nearest JSON member
    std::string text;
};

void CollectTexts(const Json& json, const Mention& place, std::vector<Mention>& found) {
    const std::string& text = json.AsText();
    const bool isLink = text.starts_with('#');
    if (!text.empty() && !isLink) found.push_back({place.file, place.key, text});
    for (const Json& element : json.AsArray()) CollectTexts(element, place, found);
    for (const auto& [key, value] : json.AsObject()) CollectTexts(value, {place.file, key, ""}, found);
}

/// All but the tables of texts and the remote values.
std::vector<std::string> TemplatesAndAssets() {
    std::vector<std::string> paths = Resources::List("");
    std::erase_if(paths, [](const std::string& path) { return path.starts_with("Texts/") || path == "remote-config"; });
    return paths;
}

std::vector<Mention> TextsInAssets() {
    std::vector<Mention> found;
    for (const std::string& path : TemplatesAndAssets()) {
        const auto json = Json::Parse(Resources::ReadFile(path + ".json").value_or(""));
        EXPECT_TRUE(json) << path;
        if (json) CollectTexts(*json, {path, "", ""}, found);
    }
    return found;
}

/// The string literals under src/ that are one word or path.
std::vector<Mention> TextsInCode() {
    const std::regex literal(R"~("([\w/]+)")~");
    std::vector<Mention> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::RootFolder() / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) {
            line = line.substr(0, line.find("//"));
            if (line.starts_with('#') || line.find('"') == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
                found.push_back({entry.path().filename().string(), "", (*match)[1]});
            }
        }
    }
    return found;
}

/// Whether the text begins with the name of a folder in `parent`, and so means a file below it.
bool IsPathIn(const std::filesystem::path& parent, const std::string& text) {
    const size_t slash = text.find('/');
    return slash != std::string::npos && slash > 0 && std::filesystem::is_directory(parent / text.substr(0, slash));
}

/// A file's path is written without its ending; one that ends in a slash is the start of a path.
void ExpectPathExists(const Mention& mention) {
    const std::filesystem::path assets = Application::RootFolder() / "assets";
    const std::string& path = mention.text;
    if (!IsPathIn(assets, path) && !IsPathIn(assets / "Sprites", path)) return;
    EXPECT_TRUE(Resources::FindFile(path + ".json") || Resources::FindFile("Sprites/" + path + ".svg") ||
                Resources::FindFile(path) || std::filesystem::is_directory(assets / path) ||
                std::filesystem::is_directory(assets / "Sprites" / path))
        << mention.file << " names the missing file " << path;
}

void ExpectTermExists(const Mention& mention) {
    EXPECT_TRUE(Localization::HasTerm(mention.text)) << mention.file << " names the missing term " << mention.text;
}

class AssetsTest : public GameTest {
protected:
    void SetUp() override { driver.Launch(); }
};

// What is wrong inside a file is logged as an error, which fails the test.
TEST_F(AssetsTest, EveryFileLoads) {
    std::set<std::string> bases;  // loaded as part of what builds on them; some are not whole by themselves
    for (const Mention& mention : TextsInAssets()) {
        if (mention.key == "base") bases.insert(mention.text);
    }
    ASSERT_THAT(bases, Not(IsEmpty()));

    for (const std::string& path : TemplatesAndAssets()) {
        EXPECT_TRUE(bases.contains(path) || Resources::LoadAny(path)) << path;
    }
    for (const std::string& path : Resources::List("Sprites", ".svg")) {
        EXPECT_TRUE(SpriteFile::Find(path.substr(path.find('/') + 1))) << path;
    }
}

TEST_F(AssetsTest, AssetsNameOnlyFilesAndTermsThatExist) {
    const std::regex termField(".*[tT]erm|Description|_messageText");
    for (const Mention& mention : TextsInAssets()) {
        if (std::regex_match(mention.key, termField)) {
            ExpectTermExists(mention);
        } else if (mention.key == "sprite" || mention.key == "icon") {
            const bool isParticle =
                Resources::FindFile(fmt::format("Sprites/Particles/{}.svg", mention.text)).has_value();
            EXPECT_TRUE(isParticle || SpriteFile::Find(mention.text)) << mention.file;
        } else {
            ExpectPathExists(mention);
        }
    }
}

TEST_F(AssetsTest, CodeNamesOnlyFilesAndTermsThatExist) {
    const std::regex term("[a-z][A-Za-z]+(_[A-Za-z0-9]+)+");
    // Ad placements, widgets and stored keys have the same form.
    const std::regex otherName("(reward|rewarded|inter|lbl|spr|btn)_.*|publisher_(sales|owedTransactions)");
    const std::vector<Mention> mentions = TextsInCode();
    ASSERT_THAT(mentions, Not(IsEmpty()));

    for (const Mention& mention : mentions) {
        ExpectPathExists(mention);
        if (std::regex_match(mention.text, term) && !std::regex_match(mention.text, otherName)) {
            ExpectTermExists(mention);
        }
    }
}

}  // namespace
}  // namespace Brackwater
