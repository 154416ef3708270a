/*
 * Writes small JSON files to a temporary folder and checks what the asset system makes of them:
 * templates built on others, copies of live objects, error messages, scenes and delayed loads. The
 * fixture's constructor registers the types and writes three files which the tests build on, with
 * "Machine" based on "Part" and "Cheap". The log recorder shows whether a load was clean or
 * reported exactly the fault expected. Work that is asynchronous advances with the frames of the
 * world, so those tests step it and look in between.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/TempAssets.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An asset that can refer to another of its kind, which makes it possible to write one that holds
// itself.
class Recipe : public Asset {
public:
    int cost = 0;
    int time = 0;
    Ref<Recipe> next;

    DESCRIBE(Recipe, Asset, FIELDS(cost, time, next))
};

class Gadget : public Component {
public:
    float size = 1;
    std::vector<Ref<Gadget>> links;
    Ref<Recipe> recipe;
    float firstLinkSizeAtCreation = 0;

    // Notes the size of the first link at this moment, to prove that links and overrides are in
    // place before OnCreate runs. -1 stands for no links.
    void OnCreate() override { firstLinkSizeAtCreation = links.empty() ? -1 : links[0]->size; }

    DESCRIBE(Gadget, Component, FIELDS(size, links, recipe), PROPERTIES(firstLinkSizeAtCreation))
};

// Derived from Gadget, so a template that asks for this type can be laid over one that has a
// Gadget.
class Gizmo : public Gadget {
public:
    Layer aim = Layer::Default;

    DESCRIBE(Gizmo, Gadget, FIELDS(aim))
};

class Templates : public testing::Test {
protected:
    Templates() {
        RegisterTypes<Recipe, Gizmo>();
        assets.Write("Cheap", R"({"type": "Recipe", "cost": 1, "time": 5})");
        assets.Write("Part", R"({"Gadget": {"links": ["#tip"]}, "children": {"tip": {"Gadget": {"size": 2}}}})");
        // The links show both kinds of reference: "#right/tip" is a path within this template,
        // "Part" names another one. The recipe is written in place and takes from "Cheap" what it
        // does not set itself, so it costs 9 and keeps the time 5.
        assets.Write("Machine", R"({
            "Gadget": {"size": 3, "links": ["#right/tip", "Part"], "recipe": {"base": "Cheap", "cost": 9}},
            "children": {"left": {"base": "Part"}, "right": {"base": "Part", "position": [1, 0, 0]}, "spare": {}}})");
    }

    // Declared before the world, which is given this folder when it is built.
    TempAssets assets;
    World world{{.assetFolders = {assets.Folder()}}};
    LogRecorder log;
};

TEST_F(Templates, AVariantListsOnlyWhatDiffersFromItsBase) {
    assets.Write("Aimed", R"({"Gizmo": {"aim": "Ground"}})");
    // Two bases merge into one component: the size 3 comes from the machine, the aim from the
    // other. A path as a key reaches a child further down, and null removes the spare, which
    // leaves two children.
    assets.Write("Variant", R"({"base": ["Machine", "Aimed"],
                                "children": {"right/tip": {"Gadget": {"size": 7}}, "spare": null}})");
    Gadget* variant = Resources::Load<Gadget>("Variant");
    ASSERT_TRUE(variant);
    EXPECT_THAT(log.Errors(), IsEmpty());
    // The loaded template itself stays inactive; `Instantiate` makes the object that is used.
    EXPECT_FALSE(variant->GetObject().IsActive());
    EXPECT_EQ(variant->GetObject().ChildCount(), 2);

    const Value made = Value::OfObject(&Instantiate(*variant));
    // The 7 proves that the override was there when OnCreate ran. The template "Part" keeps its
    // own 2, and an index past the end of the links reads as null.
    const std::pair<const char*, const char*> expected[] = {
        {"aim", "Ground"},    {"size", "3"},        {"firstLinkSizeAtCreation", "7"}, {"links[1].links[0].size", "2"},
        {"recipe.cost", "9"}, {"recipe.time", "5"}, {"links[2].size", "null"},
    };
    for (const auto& [path, text] : expected) EXPECT_EQ(made.At(path).ToText(), text) << path;
}

TEST_F(Templates, ACopyOfALiveObjectHasItsPresentFieldsAndItsOwnLinks) {
    Gadget& original = Instantiate(*Resources::Load<Gadget>("Machine"));
    original.links[0]->size = 11;
    original.GetObject().Find("spare")->Destroy();

    // The copy is made of the live object, so it has the 11 and lacks the spare. OnCreate runs
    // anew for it: the original noted 2 at its own creation.
    const Gadget& copy = Instantiate(original, &original.GetObject());
    EXPECT_EQ(copy.firstLinkSizeAtCreation, 11);
    // A link within the copied tree leads to the copy's own child, while a link to a template
    // outside it stays as it was. The same holds for the links of the nested parts.
    EXPECT_EQ(&copy.links[0]->GetObject(), copy.GetObject().Find("right/tip"));
    EXPECT_EQ(copy.links[1], Resources::Load<Gadget>("Part"));
    EXPECT_EQ(copy.GetObject().ChildCount(), 2);

    const Object* left = copy.GetObject().Find("left");
    EXPECT_EQ(&left->GetComponent<Gadget>()->links[0]->GetObject(), left->Find("tip"));
}

TEST_F(Templates, EveryFaultNamesItsFileAndField) {
    // The order matters: each entry becomes "Bad" plus its index, and the entries 9 and 10 name
    // themselves to form a circle.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"Gadget": {"sise": 1}})", "Gadget has no field 'sise'"},
        {R"({"Gadget": {"size": "big"}})", "Gadget.size: expected a number"},
        {R"({"Gizmo": {"aim": "Sky"}})", "Gizmo.aim: expected one of"},
        {R"({"Gadget": {"links": ["Part", "#nothing"]}})", "Gadget.links[1]: \"#nothing\" names no Gadget"},
        {R"({"Gadget": {"links": ["Cheap"]}})", "is not a Gadget"},
        {R"({"Gadget": {"recipe": "../Cheap"}})", "names no Recipe"},
        {R"({"children": {"arm": {"Gudget": {}}}})", "/arm: 'Gudget' is not a component type"},
        {R"({"children": {"no/arm": {}}})", "no object on the way"},
        {R"({"position": [1, 2]})", "position: expected [x, y, z]"},
        {R"({"base": "Bad9"})", "based on this file"},
        {R"({"type": "Recipe", "next": {"base": "Bad10"}})", "Recipe.next: it holds itself"},
        {R"({"type": "Gadget"})", "not an asset type"},
        {R"({"tag": "a", "tag": "b"})", "repeated"},
        {"{\n\"tag\": ", "line 2"},
    };
    int number = 0;
    for (const auto& [json, message] : faults) {
        const std::string path = "Bad" + std::to_string(number++);
        assets.Write(path, json);
        // Cleared for each file, since the check below demands exactly one error, with the file
        // and the field in it.
        log.Clear();
        Resources::LoadAny(path);
        EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr(path + ".json"), HasSubstr(message))));
    }
    EXPECT_EQ(Resources::Load<Gadget>("Bad3")->links.size(), 1u) << "a dangling entry is left out";
}

TEST_F(Templates, ScenesLoadAndUnloadOnLaterFrames) {
    const auto load = Scenes::LoadAsync("Machine");
    // Holds the load at 0.9: the work is done, but the scene does not appear until this is
    // allowed.
    load->allowActivation = false;
    world.Run(0.1f);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(Scenes::Find("Machine"));

    load->allowActivation = true;
    world.Step();
    ASSERT_TRUE(load->isDone);
    // Created while the machine's scene is the only one, so it belongs to that scene and goes when
    // it is unloaded, as the last check shows.
    const Ref<Object> joined = &Object::Create("joins the only scene");

    const auto unload = Scenes::UnloadAsync("Machine");
    const auto missing = Scenes::LoadAsync("Nowhere");
    EXPECT_FALSE(unload->isDone || missing->isDone);
    world.Run(0.1f);
    // A scene that does not exist ends its load too and marks it as failed, so a caller waiting
    // for `isDone` is not left hanging.
    EXPECT_TRUE(unload->isDone && !unload->hasFailed && missing->hasFailed);
    EXPECT_FALSE(joined);
}

/// Asks for templates in its first update, for itself and for two others, and destroys the one of them.
class Asker : public Component {
public:
    std::vector<std::string> arrived;
    Object* sleeper = nullptr;
    Object* leaver = nullptr;

    DESCRIBE(Asker, Component)

private:
    void Start() override {
        Ask(sleeper, "Machine", "sleeper");
        Ask(leaver, "Machine", "leaver");
        Ask(sleeper, "Nowhere", "sleeper");
        // The requests are already under way when one owner is switched off and the other
        // destroyed. Being inactive does not cancel a request, being destroyed does.
        sleeper->SetActive(false);
        leaver->Destroy();
    }

    // A request belongs to `owner`, but its answer is written to this component, which must
    // therefore still be there when the answer comes. A template that is missing arrives as null
    // and is noted as "none".
    void Ask(const Object* owner, std::string path, std::string name) {
        Resources::LoadAsync(owner, std::move(path),
                             [this, name](Object* loaded) { arrived.push_back(loaded ? name : name + " none"); });
    }
};

TEST_F(Templates, AnAsynchronousTemplateComesOnALaterFrameToAnOwnerThatRemains) {
    Asker& asker = Object::Create("asker").AddComponent<Asker>();
    // Both objects are set before the first step, because Start uses them without a check.
    asker.sleeper = &Object::Create("switched off");
    asker.leaver = &Object::Create("destroyed");
    world.Step();
    EXPECT_THAT(asker.arrived, IsEmpty());
    // The first step runs Start and so makes the requests; the answers come in this one, in the
    // order asked.
    world.Step();
    EXPECT_THAT(asker.arrived, ElementsAre("sleeper", "sleeper none"));
}

}  // namespace
}  // namespace Engine
