/*
 * Checks the rules of health, death, revival and force fields on bare Attackable components. Make
 * subscribes to three events of each one and appends a word per event to one shared string, so a
 * test can compare the order as well as the number of events.
 */
#include "Engine/Support/EngineTest.h"
#include "InGame/Common/Attackable.h"

namespace Ravelin::InGame {
namespace {

class AttackableTest : public EngineTest {
 protected:
  Ref<Attackable> Make(std::string_view fields) {
    // Doubled braces are fmt's escape for single ones: "_team: Enemy" becomes {Attackable: {_team:
    // Enemy}}.
    const Ref<Attackable> made = Spawn(fmt::format("components: {{Attackable: {{{}}}}}", fields))
                                     ->GetComponent<Attackable>();
    made->OnDied.Subscribe(scope, [this] { events += "died "; });
    made->OnRevived.Subscribe(scope, [this] { events += "revived "; });
    made->OnDamageTaken.Subscribe(scope, [this] { events += "hit "; });
    return made;
  }

  std::string events;
};

TEST_F(AttackableTest, TeamsAndTheForceFieldDecideWhoIsHurt) {
  const Ref<Attackable> enemy = Make("_team: Enemy");
  EXPECT_FALSE(enemy->TakeDamage(1, nullptr, TeamType::Enemy));
  EXPECT_TRUE(enemy->TakeDamage(2, nullptr, TeamType::Player));
  EXPECT_TRUE(enemy->TakeDamage(4, nullptr, TeamType::None));
  enemy->SetHasForceField(true);
  EXPECT_FALSE(enemy->TakeDamage(8, nullptr, TeamType::None));
  // Only 2 and 4 get through: 100 - 6 = 94. Since the amounts are all different, a wrong total
  // tells which hit was misjudged; 86, for example, means the 8.
  EXPECT_EQ(enemy->Health().Value(), 94);
  EXPECT_TRUE(Make("")->TakeDamage(1, nullptr, TeamType::None));
}

TEST_F(AttackableTest, DiesOnceBeforeTheHitIsReportedAndRevivesOnlyIfAllowed) {
  const Ref<Attackable> body = Make("");
  body->TakeDamage(500, nullptr, TeamType::None);
  body->TakeDamage(1, nullptr, TeamType::None);
  body->Kill();
  body->Heal(500);
  EXPECT_EQ(body->Health().Value(), 100);
  // The second hit and Kill add no events to a dead body, and healing by 500 stops at 100. The
  // string is emptied here because the next Attackable writes to it too.
  EXPECT_EQ(std::exchange(events, {}), "died hit revived ");

  const Ref<Attackable> mortal = Make("_canRevive: false");
  // A maximum of 0 kills, and the rate must then be 0 although there is nothing to divide by.
  mortal->SetMaxHealth(0);
  EXPECT_EQ(mortal->HealthRate(), 0);
  mortal->SetMaxHealth(10);
  mortal->Heal(5);
  EXPECT_TRUE(mortal->IsDied().Value());
  EXPECT_EQ(events, "died ");
}

TEST_F(AttackableTest, OnlyTheNewestActivationEndsTheForceField) {
  const Ref<Attackable> body = Make("");
  body->EnableForceFieldForDuration(0.7f);
  Advance(0.5);
  // The first field would end at 0.7 s, but this one moves the end to 1.5 s. It is therefore still
  // up at 1.4 s and down at 1.6 s.
  body->EnableForceFieldForDuration(1);
  Advance(0.9);
  EXPECT_TRUE(body->HasForceField().Value());
  Advance(0.2);
  EXPECT_FALSE(body->HasForceField().Value());

  body->EnableForceFieldForDuration(1);
  // Setting the field by hand drops the running timer, so the field outlasts the second it was
  // given.
  body->SetHasForceField(true);
  Advance(2);
  EXPECT_TRUE(body->HasForceField().Value());
}

}  // namespace
}  // namespace Ravelin::InGame
