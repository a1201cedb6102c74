/*
 * Checks what the JSON reader makes of a rig and how the skeleton cache hands it out. The first
 * tests parse the fixture's rig, at times edited in memory, and compare bone transforms,
 * attachment corners and slot setup with values worked out by hand, also at other load scales. The
 * next one breaks one field at a time and looks for the file and field in the exception's message.
 * The cache tests write real files to a folder of their own and load them by name, where failure
 * is a null result and an error line, not an exception.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/skeleton/format_error.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_cache.h"
#include "fixture.h"

namespace engine {
namespace {

using skeleton_fixture::json;

// The text names the checked item in the failure output, since both lines are shared by many
// calls.
void expect_near(Vec2 got, Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

// The load scale multiplies positions and lengths but leaves the bones' own axes alone. At scale 2
// the body sits at (20, 0) and the arm at (20, 40).
TEST(SkeletonJson, BoneWorldTransformsFollowTheHierarchyAtTheLoadScale) {
  for (float scale : {1.0f, 2.0f}) {
    Pose pose(skeleton_fixture::parse(skeleton_fixture::rig(), scale));
    const auto& bones = pose.bones();
    expect_near(bones[0].world_position(), {0, 0}, "root");
    expect_near(bones[1].world_position(), Vec2{10, 0} * scale, "body");
    // body is turned 90 degrees counter-clockwise: its x axis points up.
    expect_near(bones[2].world_position(), Vec2{10, 20} * scale, "arm");
    // One unit along the body's x axis is still one unit up at scale 2: the result is (20, 1), not
    // (20, 2).
    expect_near(bones[1].world.apply(Vec2{1, 0}), Vec2{10 * scale, 1}, "body x axis");
    // arm turns back and doubles x: a point (5, 5) on it lies 10 right and 5 up of the arm.
    expect_near(bones[2].world.apply(Vec2{5, 5}), Vec2{10 * scale + 10, 20 * scale + 5}, "arm point");
    // Bone length and skeleton size are lengths as well, so they grow with the load scale: 30
    // becomes 60 and 100 becomes 200.
    EXPECT_FLOAT_EQ(pose.data().bones[1].length, 30 * scale);
    EXPECT_FLOAT_EQ(pose.data().size.width, 100 * scale);
  }
}

// Corners come in the order bottom left, bottom right, top left, top right, as seen before the
// attachment is turned. The bone's own rotation and scale play no part in them.
TEST(SkeletonJson, AttachmentCornersAreInBoneSpace) {
  json rig = skeleton_fixture::rig();
  rig["skins"]["default"]["arm"]["body"] = {{"x", 1},      {"y", 2},      {"rotation", 90},
                                            {"scaleX", 2}, {"width", 40}, {"height", 20}};
  for (float scale : {1.0f, 0.5f}) {
    auto data = skeleton_fixture::parse(rig, scale);
    // An attachment is looked up by slot and name together, because "body" exists under both the
    // body slot and the arm slot with different sizes.
    auto corners = [&](std::string_view slot, std::string_view name) {
      int s = data->find_slot(slot);
      int i = data->find_attachment(s, name);
      return data->attachments[static_cast<size_t>(i)].corners;
    };
    // The eye's packed 8 x 6 picture sits 1 right and 2 up inside its 10 x 10 original.
    auto eye = corners("head", "eye");
    // The original spans -5 to 5 around its centre, so the left edge is -5 + 1 = -4 and the bottom
    // is -5 + 2 = -3; adding 8 and 6 gives 4 and 3.
    std::array<Vec2, 4> want_eye{Vec2{-4, -3}, Vec2{4, -3}, Vec2{-4, 3}, Vec2{4, 3}};
    for (size_t i = 0; i < 4; ++i) expect_near(eye[i], want_eye[i] * scale, "eye corner");
    // Scaled twice in x, turned 90 degrees, then moved by (1, 2).
    auto arm = corners("arm", "body");
    // First corner: half of 40 x 20 is (-20, -10), doubled in x (-40, -10), turned to (10, -40),
    // moved to (11, -38). The load scale then applies to the whole result.
    std::array<Vec2, 4> want_arm{Vec2{11, -38}, Vec2{11, 42}, Vec2{-9, -38}, Vec2{-9, 42}};
    for (size_t i = 0; i < 4; ++i) expect_near(arm[i], want_arm[i] * scale, "arm corner");
  }
}

TEST(SkeletonJson, SlotsTakeTheirSetupColourAndAttachment) {
  json rig = skeleton_fixture::rig();
  json skin = rig["skins"]["default"];
  rig["skins"] = json::array({{{"name", "default"}, {"attachments", skin}}});  // the list form
  // A slot that names no attachment is allowed and gets index -1; one that names no colour is
  // opaque white.
  rig["slots"].push_back({{"name", "empty"}, {"bone", "root"}});
  auto data = skeleton_fixture::parse(rig);
  ASSERT_EQ(data->slots.size(), 5u);
  EXPECT_EQ(data->slots[0].color, (Tint{1, 1, 1, 1}));
  // The alpha byte 80 in hex is 128, which is slightly more than one half.
  EXPECT_FLOAT_EQ(data->slots[1].color.a, 128 / 255.0f);
  EXPECT_EQ(data->attachments[static_cast<size_t>(data->slots[1].attachment)].name, "head");
  EXPECT_EQ(data->attachments[static_cast<size_t>(data->slots[3].attachment)].page, 1);
  EXPECT_EQ(data->slots[4].attachment, -1);
  EXPECT_EQ(data->find_animation("wave")->duration, 1.0f);
  // The last key counts towards the duration even though it only clears the attachment.
  EXPECT_EQ(data->find_animation("blink")->duration, 0.5f);
}

// Each case makes one edit that must be refused with a message telling where it is. Order matters
// in the format: a parent has to be listed before its child, and key times may not go back, which
// is reported at the later key (0 set to 2 with the next at 1 names rotate[1]).
TEST(SkeletonJson, MalformedSkeletonNamesTheFileAndTheField) {
  struct Case {
    // Edits the rig in place before it is parsed.
    std::function<void(json&)> change;
    const char* message;
  };
  // clang-format off
  const Case cases[] = {
      {[](json& j) { j["bones"] = json::array(); }, "bones: a skeleton needs at least one bone"},
      {[](json& j) { j["bones"][1]["parent"] = "nobody"; }, "bones[1].parent: no earlier bone named \"nobody\""},
      {[](json& j) { j["bones"][1]["x"] = "ten"; }, "bones[1].x: expected a number"},
      {[](json& j) { j["bones"].push_back({{"name", "arm"}}); }, "bones[3]: bone \"arm\" appears twice"},
      {[](json& j) { j["slots"][0]["bone"] = "tail"; }, "slots[0].bone: no bone named \"tail\""},
      {[](json& j) { j["slots"][0]["color"] = "white"; }, "slots[0].color: expected a colour"},
      {[](json& j) { j["slots"][0]["blend"] = "screen"; }, "slots[0].blend: expected \"normal\" or \"additive\""},
      {[](json& j) { j["slots"][0]["attachment"] = "ghost"; }, "no attachment \"ghost\" in the default skin"},
      {[](json& j) { j["skins"]["default"]["body"]["ghost"] = json::object(); }, "no region \"ghost\" in atlas \"rig.atlas\""},
      {[](json& j) { j["skins"]["default"]["body"]["body"]["type"] = "mesh"; }, "unsupported attachment type \"mesh\""},
      {[](json& j) { j["skins"]["default"]["tail"] = json::object(); }, "skins.default.tail: no slot named \"tail\""},
      {[](json& j) { j["animations"]["wave"]["bones"]["tail"] = j["animations"]["wave"]["bones"]["arm"]; },
       "animations.wave.bones.tail: no bone named \"tail\""},
      {[](json& j) { j["animations"]["wave"]["bones"]["arm"]["shear"] = json::array({json::object()}); },
       "animations.wave.bones.arm.shear: unsupported bone timeline"},
      {[](json& j) { j["animations"]["wave"]["bones"]["arm"]["rotate"][0]["curve"] = "bouncy"; },
       "animations.wave.bones.arm.rotate[0].curve: expected \"linear\", \"stepped\" or [x1, y1, x2, y2]"},
      {[](json& j) { j["animations"]["wave"]["bones"]["arm"]["rotate"][0]["time"] = 2; },
       "rotate[1].time: keys must be in time order"},
      {[](json& j) { j["animations"]["blink"]["slots"]["head"]["attachment"][1]["name"] = "body"; },
       "attachment[1].name: no attachment \"body\" in the default skin"},
      {[](json& j) { j["animations"]["swap"]["drawOrder"][1]["offsets"][0]["offset"] = 9; },
       "offsets do not form an order"},
      {[](json& j) { j["animations"]["fade"]["slots"]["head"]["tint"] = json::array(); },
       "animations.fade.slots.head.tint: unsupported slot timeline"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new rig for each case, so that the message can only come from this case's edit.
    json rig = skeleton_fixture::rig();
    c.change(rig);
    try {
      skeleton_fixture::parse(rig);
      // Reached only when nothing was thrown; without it, a rig accepted by mistake would pass
      // unseen.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const FormatError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("skeleton \"rig.json\": "), std::string::npos) << message;
      // Only a part of the message is looked for, so a case may leave out the start of a long
      // field path.
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
  Atlas atlas = Atlas::parse(skeleton_fixture::atlas_text, "rig.atlas");
  // Text that is not whole JSON must surface as the same exception type as a bad field, so callers
  // need just one handler. A load scale of 0 is refused the same way.
  EXPECT_THROW(parse_skeleton("{\"bones\": [", "rig.json", atlas, 1), FormatError);
  EXPECT_THROW(parse_skeleton(skeleton_fixture::rig().dump(), "rig.json", atlas, 0), FormatError);
}

TEST(SkeletonCache, SharesDataPerFilesAndScale) {
  skeleton_fixture::Assets assets;
  std::string json_file = assets.write("rig.json", skeleton_fixture::rig().dump());
  std::string atlas_file = assets.write("rig.atlas", skeleton_fixture::atlas_text);
  auto first = load_skeleton(json_file, atlas_file, 1);
  ASSERT_TRUE(first);
  // Compares pointers: the same files at the same scale give the very same object, while another
  // scale needs data of its own because positions are stored already scaled.
  EXPECT_EQ(load_skeleton(json_file, atlas_file, 1), first);
  auto half = load_skeleton(json_file, atlas_file, 0.5f);
  ASSERT_TRUE(half);
  EXPECT_NE(half, first);
  EXPECT_FLOAT_EQ(half->bones[1].x, 5);
  EXPECT_EQ(first->file, "rig.json");
  EXPECT_EQ(first->pages[0].file, "rig.png");
}

// Covers cut-off JSON, a file that isn't there, a broken atlas beside good JSON, and a name that
// leads out of the asset folder. The error has to name the file at fault, which in the third case
// is the atlas.
TEST(SkeletonCache, BrokenFilesGiveNullWithOneErrorLineNamingTheFile) {
  skeleton_fixture::Assets assets;
  std::string atlas_file = assets.write("rig.atlas", skeleton_fixture::atlas_text);
  std::string broken = assets.write("broken.json", "{\"bones\": [");
  std::string bad_atlas = assets.write("bad.atlas", "page.png\nsize: 1, 1\nr\n  xy: 0, 0\n");
  std::string good = assets.write("rig.json", skeleton_fixture::rig().dump());
  std::string missing = "missing.json";
  struct Case {
    std::string json_file, atlas_file, named;
  };
  for (const Case& c : {Case{broken, atlas_file, broken}, Case{missing, atlas_file, missing},
                        Case{good, bad_atlas, bad_atlas}, Case{"../rig.json", atlas_file, "../rig.json"}}) {
    // Made anew for each case, so the count below covers this pair of files alone.
    skeleton_fixture::Lines lines;
    EXPECT_EQ(load_skeleton(c.json_file, c.atlas_file), nullptr);
    // The second load fails as well but must add no line, so a game asking every frame does not
    // flood the log.
    EXPECT_EQ(load_skeleton(c.json_file, c.atlas_file), nullptr);
    ASSERT_EQ(lines.lines.size(), 1u) << c.named;
    EXPECT_EQ(lines.lines[0].rfind("error: ", 0), 0u) << lines.lines[0];
    EXPECT_NE(lines.lines[0].find("\"" + c.named + "\""), std::string::npos) << lines.lines[0];
  }
}

}  // namespace
}  // namespace engine
