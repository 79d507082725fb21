/*
 * Checks the small shared helpers one by one: tap guarding, colour blending, parsing, number text,
 * smoothing, chunks and conversion between world and canvas. Most are plain functions compared
 * with worked results; the tap guard also needs the engine's clock, and the conversion a spawned
 * camera and canvas.
 */
#include <gtest/gtest.h>

#include "Engine/Support/EngineTest.h"
#include "Shared/Prelude.h"
#include "Shared/Utility/AdvancedMath.h"
#include "Shared/Utility/EnumConvertUtil.h"
#include "Shared/Utility/Extention/ColorExtensions.h"
#include "Shared/Utility/Extention/LinqExt.h"
#include "Shared/Utility/Extention/ObservableExtension.h"
#include "Shared/Utility/Extention/StrExt.h"
#include "Shared/Utility/PointConvertUtil.h"

namespace Ravelin {
namespace {

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, TheDoubleTapGuardReopensUnderThePause) {
  Time::SetScale(0.0001f);
  Subject<> taps;
  int count = 0;
  ObservableExtension::DefendChattering(taps).Subscribe(scope, [&] { ++count; });

  // The taps come at 0, 0.2 and 0.4 real seconds. The second is swallowed and must not extend the
  // wait, or the third would be swallowed too. In scaled time the guard would hardly have moved
  // on.
  for (const int expected : {1, 1, 2}) {
    taps.Emit();
    EXPECT_EQ(count, expected);
    Advance(0.2);
  }
}

TEST_F(ExtensionsTest, HuesBlendTheShortWayRound) {
  const auto halfway = [](Color from, Color to) {
    return ColorExtensions::LerpHSV(from, to, 0.5f).Packed();
  };
  const Color red{1, 0, 0};
  const Color pinkish{1, 0, 0.2f};
  const Color orange{1, 0.2f, 0};
  // The hues are 348 and 12 degrees. Their plain average is 180, which is cyan; across the zero it
  // is 0, which is red.
  EXPECT_EQ(halfway(pinkish, orange), red.Packed());
  EXPECT_EQ(halfway(orange, pinkish), red.Packed());
  EXPECT_EQ(halfway(red, {0, 1, 0, 0}), Color::Hex(0xffff00).Packed());
  // From 0 to 240 degrees the short way leads back through 300, magenta, and not through 120,
  // green.
  EXPECT_EQ(halfway(red, {0, 0, 1}), Color::Hex(0xff00ff).Packed());
}

TEST_F(ExtensionsTest, EnumsAreReadByNameOrNumber) {
  EXPECT_EQ(EnumConvertUtil::Str2RewardType("Pack_Starter"), RewardType::Pack_Starter);
  EXPECT_EQ(EnumConvertUtil::Str2RewardType("17"), RewardType::Dollar);
  // A number past the last value, a negative one, trailing characters, the wrong case and an empty
  // text all give None.
  for (const char* text : {"18", "-1", "2x", "coin", ""}) {
    EXPECT_EQ(EnumConvertUtil::Str2RewardType(text), RewardType::None) << text;
  }
}

TEST_F(ExtensionsTest, AZeroDecimalIsLeftOut) {
  EXPECT_EQ(StrExt::ToFloatString(2.5f), "2.5");
  // Rounding to one decimal comes first: 2.04 becomes 2.0 and 9.97 becomes 10.0, and then the zero
  // goes.
  EXPECT_EQ(StrExt::ToFloatString(2.04f), "2");
  EXPECT_EQ(StrExt::ToFloatString(9.97f), "10");
}

TEST_F(ExtensionsTest, SmoothingNeverOvershoots) {
  const Vec3 target{4, 0, 0};
  // The step is time by speed as a share of the distance: 0.25 of 4 is 1. A share of 25 is held at
  // the whole, and a speed of 0 goes straight to the target.
  EXPECT_EQ(AdvancedMath::InterpTo(Vec3(), target, 0.25f, 1), Vec3(1, 0, 0));
  EXPECT_EQ(AdvancedMath::InterpTo(Vec3(), target, 0.25f, 100), target);
  EXPECT_EQ(AdvancedMath::InterpTo(Vec3(), target, 0.25f, 0), target);
}

TEST_F(ExtensionsTest, AnglesGoTheShorterWayRound) {
  // The way from 350 to 10 is 20 degrees over the zero, and a quarter of it is 5. The next check
  // is in radians.
  EXPECT_FLOAT_EQ(AdvancedMath::InterpToClosestAngle(350, 10, 0.25f, 1), 355);
  EXPECT_NEAR(AdvancedMath::ShortestAngleDiff(0.1f, 2 * kPi - 0.1f), -0.2f, 1e-4f);
}

TEST_F(ExtensionsTest, LargeNumbersAreNamed) {
  EXPECT_EQ(AdvancedMath::NumToLongScale(999), "999");
  EXPECT_EQ(AdvancedMath::NumToLongScale(-1.5e6), "-1.5 Million");
  // Quintillion is the largest name used, so beyond it the number in front grows.
  EXPECT_EQ(AdvancedMath::NumToLongScale(2e21), "2000 Quintillion");
}

TEST_F(ExtensionsTest, TheLastChunkTakesWhatIsLeft) {
  const std::vector<int> items{1, 2, 3, 4, 5};
  const auto chunks = LinqExt::Chunks(items, 2);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks.back().size(), 1u);
  EXPECT_EQ(chunks.back().front(), 5);
  // A size of 0 gives no chunks at all.
  EXPECT_TRUE(LinqExt::Chunks(items, 0).empty());
}

TEST_F(ExtensionsTest, APointOfTheWorldGoesToTheCanvasAndBack) {
  const auto camera = Spawn("components: {Camera: {}}")->GetComponent<Camera>();
  const auto canvas = Spawn("components: {Canvas: {}}")->GetComponent<Canvas>();
  const Vec3 point{1, 2, 20};
  const Vec2 onCanvas = PointConvertUtil::WorldToCanvas(*camera, *canvas, point).value();
  // A canvas place has no depth, so the way back must be told the depth of the point.
  const Vec3 back = PointConvertUtil::CanvasToWorld(*camera, *canvas, onCanvas, point.z).value();
  EXPECT_LT(Distance(back, point), 0.01f);
  // The mirrored point lies behind the camera and has no place on the canvas.
  EXPECT_FALSE(PointConvertUtil::WorldToCanvas(*camera, *canvas, -point));
}

}  // namespace

}  // namespace Ravelin
