#include <algorithm>
#include <functional>
#include <random>

#include "core/design.h"
#include "core/globals.h"
#include "platform/headless/offscreen.h"
#include "services/Hand_Indication.h"
#include "services/feedback.h"
#include "services/setting_panel.h"
#include "tests/assets/game_pictures.h"
#include "tests/games/CleaningView/cleaning_fixture.h"

namespace {

using engine::Vec2;

class Cleaning : public CleaningTest {
 protected:
  engine::Sprite* tool_in_hand(int n) const { return sprite(cleaning::tool_file(n)); }
  Vec2 fallen(int k) const {
    auto grew = cleaning::place(cleaning::den(wichanimal).items.tufts[static_cast<size_t>(k - 1)]);
    return {grew.x, grew.y - 200};
  }
  // Press the icon, put the probe on the item, go halfway to the dustbin and lift there.
  void lift_halfway(int tool, const engine::Sprite* item) {
    Vec2 at = finger_for(tool, item->position()), bin = finger_over_lid(tool);
    stroke({icon_point(tool), at, {(at.x + bin.x) / 2, (at.y + bin.y) / 2}}, 1);
  }
  int praise_heard() const {
    int n = 0;
    for (auto file : feedback::praise_pool(feedback::PraiseOrder::common)) n += count_effects(std::string(file));
    return n;
  }
};

// The exit popup, opened while the scissors' hand points, covers the hand: where the popup's panels lie,
// the hand changes nothing.
TEST_F(Cleaning, TheExitPopupCoversAPointingHintHand) {
  open(1);
  wait(2.0);
  session->tap(canvas(icon_point(1)));
  wait(0.5);
  session->back();
  wait(1.0);
  auto* panel = dynamic_cast<setting_panel*>(view()->panel());
  ASSERT_TRUE(panel && isExitPopupVisible);
  Hand_Indication* hand = hint_Cleaning[0];
  ASSERT_TRUE(hand && hand->visible());
  auto screen = headless::Offscreen::create(1024, 768);
  ASSERT_TRUE(screen);
  auto changed_by = [&](engine::Node& node) {
    node.set_visible(false);
    engine::director().draw(screen->renderer());
    engine::Image without = screen->pixels();
    node.set_visible(true);
    engine::director().draw(screen->renderer());
    const engine::Image& with = screen->pixels();
    std::vector<bool> mask(without.pixels.size() / 4);
    for (size_t i = 0; i < mask.size(); ++i)
      mask[i] = !std::equal(&with.pixels[i * 4], &with.pixels[i * 4 + 3], &without.pixels[i * 4]);
    return mask;
  };
  // What the hand changes with the popup open, and where the popup's panels, buttons and strip lie.
  std::vector<bool> by_hand = changed_by(*hand), by_popup(by_hand.size());
  hand->set_visible(false);
  for (const auto& part : panel->exit_popup()->children()) {
    engine::Rect box = part->world_box();
    if (!part->visible() || box.size.width >= 1024) continue;  // the dimming sheet: the hand may lie under it
    std::vector<bool> by_part = changed_by(*part);
    for (size_t i = 0; i < by_popup.size(); ++i) by_popup[i] = by_popup[i] || by_part[i];
  }
  hand->set_visible(true);
  int seen = 0, on_popup = 0;
  for (size_t i = 0; i < by_hand.size(); ++i) {
    seen += by_hand[i];
    on_popup += by_hand[i] && by_popup[i];
  }
  ASSERT_GT(seen, 0) << "the hand is seen beside the popup";
  // A few may, at the soft edges of the popup's panels.
  EXPECT_LE(on_popup, seen / 20) << on_popup << " of the hand's " << seen << " pixels lie on the popup";
}

TEST_F(Cleaning, AGreyedOrVanishedIconSelectsNothing) {
  open(1);
  carry(2, litter(1));
  EXPECT_EQ(litter(1)->opacity(), 255);
  EXPECT_TRUE(litter(1)->visible());
  EXPECT_EQ(litter(1)->position(), cleaning::place(cleaning::den(1).items.litter[0]));
  EXPECT_FALSE(tool_in_hand(2)->visible());
  EXPECT_EQ(count_effects("tap button.mp3"), 0);

  finish_phase_one();
  // Icon 2 has vanished and icon 4, in the same corner, is greyed while the scoop works.
  carry(4, heap(1));
  EXPECT_EQ(heap(1)->opacity(), 255);
  EXPECT_TRUE(heap(1)->visible());
  EXPECT_FALSE(tool_in_hand(4)->visible());
  EXPECT_EQ(count_effects("entry_Sound.mp3"), 23);
}

TEST_F(Cleaning, LiftingMidCarryPutsTheItemBackWhereItLay) {
  open(1);
  cut_all_tufts();
  lift_halfway(2, litter(3));
  EXPECT_TRUE(litter(3)->visible());
  EXPECT_EQ(litter(3)->position(), cleaning::place(cleaning::den(1).items.litter[2]));
  lift_halfway(2, tuft(2));
  EXPECT_TRUE(tuft(2)->visible());
  EXPECT_EQ(tuft(2)->opacity(), 254);
  EXPECT_EQ(tuft(2)->position(), fallen(2));
  // Nothing stays on the collector, and the put-back items are carried off by the next drags.
  for (const auto& copy : tool_in_hand(2)->children()) EXPECT_FALSE(copy->visible() && copy->z_order() == 1);
  EXPECT_EQ(count_effects("entry_Sound.mp3"), 0);
  carry_exactly(2, litter(3));
  carry_exactly(2, tuft(2));
  EXPECT_EQ(litter(3)->opacity(), 254);
  EXPECT_EQ(tuft(2)->opacity(), 253);

  carry_all(2, [this] { return waiting_for_collector(); });
  wait(1.1);
  lift_halfway(3, water_item(2));
  EXPECT_TRUE(water_item(2)->visible());
  EXPECT_EQ(water_item(2)->position(), cleaning::place(cleaning::den(1).water_items[1]));
}

TEST_F(Cleaning, OneItemAtATimeTuftsFirst) {
  open(1);
  cut_all_tufts();
  // Animal 1's tuft 1 falls onto litter 15: one movement over both takes the tuft and leaves the litter.
  session->down(canvas(icon_point(2)));
  wait(1.0 / 60);
  session->move(canvas(finger_for(2, fallen(1))));
  wait(1.0 / 60);
  EXPECT_FALSE(tuft(1)->visible());
  EXPECT_TRUE(litter(15)->visible());
  EXPECT_EQ(litter(15)->opacity(), 255);
  // Passing over the litter with the tuft in hand takes nothing more.
  session->move(canvas(finger_for(2, litter(15)->position())));
  wait(1.0 / 60);
  EXPECT_TRUE(litter(15)->visible());
  session->move(canvas(finger_over_lid(2)));
  wait(1.0 / 60);
  EXPECT_EQ(tuft(1)->opacity(), 253);
  // For a second after a delivery the collector takes nothing, even in the same drag; then it takes the
  // next thing under it, a tuft before litter again (tuft 5 lies just below litter 15).
  Vec2 over_litter = finger_for(2, litter(15)->position());
  session->move(canvas(over_litter));
  wait(0.5);
  session->move(canvas(over_litter + Vec2{2, 0}));
  wait(1.0 / 60);
  EXPECT_TRUE(litter(15)->visible());
  EXPECT_TRUE(tuft(5)->visible());
  wait(0.6);
  session->move(canvas(over_litter));
  wait(1.0 / 60);
  EXPECT_FALSE(tuft(5)->visible());
  EXPECT_TRUE(litter(15)->visible());
  session->up(canvas(over_litter));
}

// The child drops an item in, lifts and at once drags the next one; the first drag's pause runs out while
// the second item is held. It stays the only item on the tool, and it reaches the dustbin.
TEST_F(Cleaning, APauseRunningOutMidCarryTakesNoSecondItem) {
  open(1);
  cut_all_tufts();
  auto quick_second_drag = [this](int tool, engine::Sprite* first, engine::Sprite* held, engine::Sprite* passed,
                                  const std::function<std::vector<engine::Sprite*>()>& waiting) {
    carry_exactly(tool, first);
    size_t left = waiting().size();
    session->down(canvas(icon_point(tool)));
    wait(1.0 / 60);
    session->move(canvas(finger_for(tool, held->position())));
    wait(1.1);
    session->move(canvas(finger_for(tool, passed->position())));
    wait(1.0 / 60);
    session->move(canvas(finger_over_lid(tool)));
    wait(1.0 / 60);
    session->up(canvas(finger_over_lid(tool)));
    wait(1.0 / 60);
    EXPECT_EQ(held->opacity(), 254);
    EXPECT_TRUE(held->visible());
    EXPECT_EQ(waiting().size(), left - 1);
    EXPECT_TRUE(passed->visible());
  };
  quick_second_drag(2, litter(4), litter(2), litter(12), [this] { return waiting_for_collector(); });
  EXPECT_EQ(count_effects("entry_Sound.mp3"), 2);

  carry_all(2, [this] { return waiting_for_collector(); });
  wait(1.1);
  carry_all(3, [this] { return waiting_for_scoop(); });
  wait(1.1);
  quick_second_drag(4, heap(1), heap(2), heap(3), [this] { return waiting_for_shovel(); });
  carry_all(4, [this] { return waiting_for_shovel(); });
  wait(1.1);
  EXPECT_EQ(count_nodes_of_file("fallingstar.plist"), 1);
}

TEST_F(Cleaning, EachDeliveryPraisesAndLitterEndsFurtherLeft) {
  open(1);
  cut_all_tufts();
  carry_exactly(2, litter(4));
  carry_exactly(2, tuft(1));
  EXPECT_EQ(count_effects("entry_Sound.mp3"), 2);
  EXPECT_EQ(count_effects("Sparkle 2.mp3"), 1 + 2);  // the seventh cut, then each delivery
  EXPECT_EQ(praise_heard(), 2);
  EXPECT_FALSE(sprite("Clinig_DusbinClose.png")->visible());
  EXPECT_TRUE(sprite("Clinig_DusbinOpen.png")->visible());
  wait(0.6);
  EXPECT_EQ(litter(4)->position(), Vec2(941, 50));
  EXPECT_EQ(tuft(1)->position(), Vec2(941 + 88, 50));
  EXPECT_EQ(litter(4)->scale(), 0);
}

TEST_F(Cleaning, PhaseOneEndsOnlyWithTheTwentyThirdDeliveryInAnyOrder) {
  open(5);
  cut_all_tufts();
  // Each drag goes for a piece picked at random among those left and delivers one thing.
  std::mt19937 pick(3);
  for (int delivered = 1; delivered <= 23; ++delivered) {
    auto waiting = waiting_for_collector();
    ASSERT_FALSE(waiting.empty());
    carry_exactly(2, waiting[pick() % waiting.size()]);
    ASSERT_EQ(count_effects("entry_Sound.mp3"), delivered);
    if (delivered == 23) break;
    wait(1.1);
    EXPECT_EQ(icon(3)->scale(), 0) << "after delivery " << delivered;
    EXPECT_EQ(icon(2)->opacity(), 255);
  }
  EXPECT_EQ(icon(2)->opacity(), 150);
  EXPECT_EQ(icon(3)->scale(), 0);
  wait(1.1);
  EXPECT_EQ(icon(1)->scale(), 0);
  EXPECT_EQ(icon(2)->scale(), 0);
  EXPECT_EQ(icon(3)->scale(), 1);
  EXPECT_EQ(icon(4)->scale(), 1);
}

TEST_F(Cleaning, EachHintRunsOnceFromTheFirstPressUntilItsToolFirstWorks) {
  open(1);
  auto* hint = hint_Cleaning[0];
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->hand()->running_actions(), 0u);
  // A press without a cut: the hand waits 0.5 s at tuft 1, then slides towards tuft 3.
  stroke({icon_point(1), {300, 300}});
  EXPECT_EQ(hint->hand()->running_actions(), 1u);
  EXPECT_EQ(hint->hand()->position(), tuft(1)->position());
  wait(0.55 + 0.5);
  EXPECT_EQ(hint->hand()->opacity(), 255);
  EXPECT_GT(hint->hand()->position().distance(tuft(1)->position()), 10);
  stroke({icon_point(1), {300, 300}});
  EXPECT_EQ(hint->hand()->running_actions(), 1u);  // a second press starts no second hint
  EXPECT_EQ(hint->scale(), 1);
  cut_all_tufts();
  EXPECT_EQ(hint->scale(), 0);
  // The collector's hint starts at its first press, from where tuft 1 fell towards the lid, and stops at
  // the first pick-up.
  auto* collector_hint = hint_Cleaning[1];
  stroke({icon_point(2), {300, 300}});
  EXPECT_EQ(collector_hint->hand()->position(), fallen(1));
  EXPECT_EQ(collector_hint->scale(), 1);
  carry(2, litter(2));
  EXPECT_EQ(collector_hint->scale(), 0);
  EXPECT_EQ(hint_Cleaning[2]->hand()->running_actions(), 0u);
  EXPECT_EQ(hint_Cleaning[3]->hand()->running_actions(), 0u);
}

TEST_F(Cleaning, TheLevelCompletesOnceASecondAfterTheLastMovement) {
  open(8);
  finish_phase_one();
  carry_all(3, [this] { return waiting_for_scoop(); });
  wait(1.1);
  for (int k = 1; k < CleaningView::heap_count; ++k) carry_exactly(4, heap(k));
  // The last heap goes in, and the finger keeps moving for a while before it lifts.
  Vec2 lid = finger_over_lid(4);
  session->down(canvas(icon_point(4)));
  wait(1.0 / 60);
  session->move(canvas(finger_for(4, heap(7)->position())));
  wait(1.0 / 60);
  session->move(canvas(lid));
  for (int i = 0; i < 4; ++i) {
    wait(0.5);
    session->move(canvas(lid + Vec2{0, i % 2 ? 10.0f : -10.0f}));
  }
  wait(0.9);
  EXPECT_EQ(count_nodes_of_file("fallingstar.plist"), 0);
  wait(0.2);
  EXPECT_EQ(count_nodes_of_file("fallingstar.plist"), 1);
  session->move(canvas(lid));
  wait(1.5);
  session->up(canvas(lid));
  wait(1.5);
  EXPECT_EQ(count_nodes_of_file("fallingstar.plist"), 1);
  EXPECT_EQ(session->dump()["store"]["LevelOpen"], 9);
  EXPECT_EQ(icon(4)->opacity(), 150);
  EXPECT_FALSE(tool_in_hand(4)->visible());
}

// At a delivery the scoop turns upside down in one piece: its rim stays on the net as the scoop's picture
// draws it, the right way up and upside down.
TEST_F(Cleaning, TheScoopTurnsOverInOnePiece) {
  open(9);
  finish_phase_one();
  wait(1.1);
  auto* scoop = tool_in_hand(3);
  engine::Sprite* rim = nullptr;
  for (const auto& child : scoop->children())
    if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->image() == "CleaningView_UseTool3_2.png") rim = s;
  ASSERT_NE(rim, nullptr);
  auto picture = game_pictures::load(scoop->image());
  ASSERT_TRUE(picture);
  auto rim_on_net = [&] {
    float h = scoop->content_size().height;
    float row = scoop->flipped_y() ? rim->position().y : h - rim->position().y;
    return picture->opaque_near(rim->position().x * picture->width / scoop->content_size().width,
                                row * picture->height / h, 12);
  };
  auto items = waiting_for_scoop();
  ASSERT_FALSE(items.empty());
  session->down(canvas(icon_point(3)));
  wait(1.0 / 60);
  session->move(canvas(finger_for(3, items.front()->position())));
  wait(1.0 / 60);
  EXPECT_TRUE(rim_on_net());
  session->move(canvas(finger_over_lid(3)));
  wait(0.3);
  ASSERT_EQ(items.front()->opacity(), 254) << "the item was not delivered";
  ASSERT_TRUE(scoop->flipped_y());
  EXPECT_TRUE(rim_on_net()) << "the rim stays behind while the net turns over";
  wait(1.0);
  EXPECT_FALSE(scoop->flipped_y());
  EXPECT_TRUE(rim_on_net());
  session->up(canvas(finger_over_lid(3)));
}

// The scoop is seen in front of the pond and the dirt, high or low on the screen: nothing of the den is
// drawn over it.
TEST_F(Cleaning, TheScoopIsDrawnInFrontOfThePondAndTheDirt) {
  for (int animal : {1, 2, 9}) {
    open(animal);
    finish_phase_one();
    wait(1.1);
    auto* scoop = tool_in_hand(3);
    Vec2 at = waiting_for_scoop().front()->position();
    session->down(canvas(icon_point(3)));
    wait(1.0 / 60);
    for (Vec2 step : {Vec2{0, 0}, Vec2{10, 60}, Vec2{-120, 40}, Vec2{-300, -10}}) {
      session->move(canvas(finger_for(3, at + step)));
      wait(1.0 / 60);
      ASSERT_TRUE(scoop->visible());
      bool after = false;
      for (const auto& child : view()->children()) {
        auto* s = dynamic_cast<const engine::Sprite*>(child.get());
        if (s == scoop) after = true;
        if (!after || s == scoop || !s || !s->visible()) continue;
        EXPECT_FALSE(s->bounding_box().intersects(scoop->bounding_box()) && !s->bounding_box().empty())
            << s->image() << " is drawn over the scoop in den " << animal << " at step (" << step.x << ", " << step.y
            << ")";
      }
    }
    session->up(canvas(finger_for(3, at)));
  }
}

TEST_F(Cleaning, ThePandaShowsOnlyItsOwnScenery) {
  open(6);
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(sprite(cleaning::scenery_file(6, n))->bounding_box().empty(), true) << n;
  for (int n = 1; n <= 13; ++n) {
    auto* own = sprite(cleaning::own_scenery_file(n));
    EXPECT_EQ(own->position() == core::park_position, n == 12) << n;
  }
  EXPECT_EQ(sprite(cleaning::own_scenery_file(13))->z_order(), 3);
  EXPECT_EQ(sprite(cleaning::own_scenery_file(13))->scale_x(), 1.25f);
}

TEST_F(Cleaning, FlyingObjectsFlapWhereNoWaterIs) {
  for (int animal : {4, 7, 10}) {
    open(animal);
    EXPECT_EQ(nodes_with("image", "CleaningView_Water_front.png").size(), 0u);
    auto* first = water_item(1);
    std::string before = first->image();
    wait(0.2);
    EXPECT_NE(first->image(), before) << animal;
    EXPECT_EQ(water_item(2)->running_actions(), 1u);
  }
}

}  // namespace
