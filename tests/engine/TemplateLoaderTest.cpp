/*
 * Feeds JSON from an in-memory map to the engine's template loader and checks the objects it
 * builds and the lines it logs for faulty content. The fixture registers Mover as a component
 * type, makes the map the template source and collects log lines through a sink. Each test fills
 * the map first, then instantiates a template or builds a scene. A path absent from the map plays
 * the part of a missing file.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/device/Log.h"

using namespace engine;

namespace {

// A behaviour with one field of each kind a template sets, and an object reference.
class Mover : public Behaviour {
  public:
    // These defaults are what the tests expect back when a field is absent or refused, so changing
    // one means changing the expectations too.
    int hp = 7;
    float speed = 1.5f;
    std::string label = "none";
    Color tint = Color::white();
    GameObject* target = nullptr;
    // Copies of what bind() and awake() saw, which show that the reference is already resolved
    // when either runs.
    GameObject* targetAtBind = nullptr;
    bool awakeSawTarget = false;

    void readFields(const FieldReader& r) override {
        r.read("hp", hp);
        r.read("speed", speed);
        r.read("label", label);
        r.read("tint", tint);
        // The JSON holds a path here, not a value, so the field goes through readObject, which
        // yields an object pointer.
        r.readObject("target", target);
    }
    void bind() override { targetAtBind = target; }
    void awake() override { awakeSawTarget = target != nullptr; }
};

struct TemplateLoaderTest : ::testing::Test {
    Engine e;
    std::map<std::string, nlohmann::json> files;
    std::vector<std::string> log;
    int sink = 0;

    void SetUp() override {
        // Quiet mode and sinks belong to Log as a whole, not to this fixture, so TearDown undoes
        // both. The sink captures this and must be gone before the fixture is.
        Log::setQuiet(true);
        sink = Log::addSink([this](const std::string& l) { log.push_back(l); });
        e.components().add<Mover>("Mover");
        e.templates().setSource([this](const std::string& p) -> const nlohmann::json* {
            auto it = files.find(p);
            // Null tells the loader that there is no such template. Otherwise the pointer leads
            // into the map, whose entries do not move when others are added.
            return it == files.end() ? nullptr : &it->second;
        });
    }
    void TearDown() override {
        Log::removeSink(sink);
        Log::setQuiet(false);
    }
};

}  // namespace

TEST_F(TemplateLoaderTest, TemplateBuildsTreeFieldsAndReferences) {
    files["Prefab/Bat"] = nlohmann::json::parse(R"({
        "name": "Bat", "tag": "Enemy", "scale": [2, 2, 1],
        "components": [{"type": "Mover", "hp": 40, "label": "bat", "tint": "#ff000080",
                        "target": "Sprites/Eye"}],
        "children": [{"name": "Sprites", "children": [{"name": "Eye", "position": [0.5, 0]}]}]
    })");
    GameObject* parent = e.createObject("Layer");
    GameObject* bat = e.instantiate("Prefab/Bat", {3, 1, 0}, &parent->transform());
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->tag(), "Enemy");
    EXPECT_EQ(bat->transform().parent(), &parent->transform());
    EXPECT_FLOAT_EQ(bat->transform().position().x, 3);
    auto* m = bat->getComponent<Mover>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->hp, 40);
    EXPECT_FLOAT_EQ(m->speed, 1.5f);  // absent: default kept
    EXPECT_EQ(m->label, "bat");
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(m->tint.a, 128 / 255.0f, 1e-6);
    // The target path is resolved from the object that carries the component.
    EXPECT_EQ(m->target, bat->findChild("Sprites/Eye"));
    EXPECT_EQ(m->targetAtBind, m->target);
    EXPECT_TRUE(m->awakeSawTarget);
    // The eye's local 0.5 is doubled by the bat's scale to 1 and added to the bat's x of 3.
    EXPECT_FLOAT_EQ(m->target->transform().position().x, 4);  // scaled parent
}

TEST_F(TemplateLoaderTest, NestedTemplatesAndSceneLayouts) {
    // The additional braces around the Mover make components an array with one object in it.
    files["Prefab/Bat"] = {{"name", "Bat"}, {"components", {{{"type", "Mover"}, {"hp", 5}}}}};
    files["Scenes/Demo"] = nlohmann::json::parse(R"({"objects": [
        {"name": "Girl"},
        {"template": "Prefab/Bat", "name": "Bat2", "position": [1, 2, 0],
         "components": [{"type": "Mover", "target": "Girl"}]}
    ]})");
    ASSERT_TRUE(e.templates().buildScene("Scenes/Demo"));
    GameObject* bat = e.find("Bat2");
    ASSERT_NE(bat, nullptr);
    EXPECT_FLOAT_EQ(bat->transform().position().y, 2);
    // The layout's components are added after the template's and not merged with them, so the bat
    // has two Movers and the second is the one from the layout.
    ASSERT_EQ(bat->components().size(), 2u);
    auto* second = dynamic_cast<Mover*>(bat->components()[1].get());
    // Girl is not below Bat2, so the path has to be found among the scene's objects.
    EXPECT_EQ(second->target, e.find("Girl"));
}

TEST_F(TemplateLoaderTest, FaultyContentIsLoggedAndSkipped) {
    files["Prefab/Odd"] = nlohmann::json::parse(R"({
        "name": "Odd", "position": "left",
        "components": [{"type": "NoSuchThing"}, {"type": "Mover", "hp": "many", "target": "Nowhere"}],
        "children": [42, {"template": "Prefab/Missing"}, {"template": "Prefab/Odd"}]
    })");
    // The template names itself as a child, so getting a result at all shows that the recursion is
    // cut off.
    GameObject* odd = e.instantiate("Prefab/Odd", {0, 0, 0});
    ASSERT_NE(odd, nullptr);
    auto* m = odd->getComponent<Mover>();
    ASSERT_NE(m, nullptr);
    // A string cannot fill hp, yet the component survives with its default; one bad field does not
    // cost the whole Mover.
    EXPECT_EQ(m->hp, 7);
    EXPECT_EQ(m->target, nullptr);
    EXPECT_EQ(e.instantiate("Prefab/Missing", {0, 0, 0}), nullptr);
    EXPECT_FALSE(e.templates().buildScene("Scenes/None"));
    auto mentions = [&](const std::string& s) {
        for (auto& l : log)
            if (l.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("NoSuchThing"));
    EXPECT_TRUE(mentions("hp: expected"));
    EXPECT_TRUE(mentions("Nowhere"));
    EXPECT_TRUE(mentions("Prefab/Missing"));
}

// Fields of the wrong type, anywhere in a template, keep their defaults with one line that
// names the file and the field; none of them may throw.
TEST_F(TemplateLoaderTest, WrongTypedNamesAndTypesAreLoggedNotThrown) {
    files["Prefab/Typed"] = nlohmann::json::parse(R"({
        "name": 5, "tag": [], "template": 7,
        "components": [{"type": 5}, {"type": null}, "Mover", {"type": "Mover", "label": 3}],
        "children": [{"name": {"x": 1}}]
    })");
    GameObject* obj = nullptr;
    // nlohmann throws a type_error when a value is fetched as the wrong type, and that must not
    // escape from instantiate.
    ASSERT_NO_THROW(obj = e.instantiate("Prefab/Typed", {0, 0, 0}));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->name(), "Object");
    // The valid Mover comes fourth, after three faulty entries: each is skipped without ending the
    // list.
    ASSERT_NE(obj->getComponent<Mover>(), nullptr);
    EXPECT_EQ(obj->getComponent<Mover>()->label, "none");
    int nameLines = 0;
    // Comparing with 0 demands that the line begins with this text; each match adds one, so a
    // fault reported twice would fail.
    for (auto& l : log) nameLines += l.find("Prefab/Typed.name: expected a string") == 0;
    EXPECT_EQ(nameLines, 1);
    auto mentions = [&](const std::string& s) {
        for (auto& l : log)
            if (l.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("Prefab/Typed.components.type: expected a string"));
    // An unnamed child appears in messages by its index, here 0.
    EXPECT_TRUE(mentions("Prefab/Typed/0.name: expected a string"));
}

// A number outside the field's range would be undefined to convert: it keeps the default.
TEST_F(TemplateLoaderTest, NumbersOutOfRangeKeepTheDefault) {
    struct Case {
        const char* json;
        int hp;
        float speed;
    };
    // An int takes -2147483648 to 2147483647, so one more is refused while both ends pass.
    // 18446744073709551615 would wrap to -1 if cast to a signed 64-bit value. Fractions are cut,
    // 12.75 to 12. A float ends near 3.4e38, so 3e38 fits and -1e39 does not. The lowest int is
    // written as a subtraction because 2147483648 is no int literal.
    const Case cases[] = {
        {R"({"hp": 1e20})", 7, 1.5f},
        {R"({"hp": -1e20})", 7, 1.5f},
        {R"({"hp": 18446744073709551615})", 7, 1.5f},
        {R"({"hp": 2147483648})", 7, 1.5f},
        {R"({"hp": -2147483648})", -2147483647 - 1, 1.5f},
        {R"({"hp": 2147483647.0})", 2147483647, 1.5f},
        {R"({"hp": 12.75})", 12, 1.5f},
        {R"({"speed": 1e300})", 7, 1.5f},
        {R"({"speed": -1e39})", 7, 1.5f},
        {R"({"speed": 3e38})", 7, 3e38f},
    };
    for (const Case& c : cases) {
        nlohmann::json fields = nlohmann::json::parse(c.json);
        fields["type"] = "Mover";
        // Replaces the previous case under the same path, so each instantiate has to use the
        // current content.
        files["Prefab/Big"] = {{"components", {fields}}};
        GameObject* obj = e.instantiate("Prefab/Big", {0, 0, 0});
        ASSERT_NE(obj, nullptr) << c.json;
        auto* m = obj->getComponent<Mover>();
        ASSERT_NE(m, nullptr) << c.json;
        EXPECT_EQ(m->hp, c.hp) << c.json;
        EXPECT_FLOAT_EQ(m->speed, c.speed) << c.json;
    }
}
