/*
 * Reads from a model entry where copies of something go, as a list of matrices. ReadCopies starts
 * with a single identity and lets each option that is present multiply the list so far, in a fixed
 * order. Row, Radial, Places, Along and Scatter each produce the placements for one option, and
 * Multiply combines them. ReadMirrors builds its list in the same way, doubling it for each axis.
 */
#include "Engine/Render/Model/Copies.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "Engine/Render/Model/Polyline.h"

namespace Engine {
namespace {

using Copies = std::vector<Mat4>;

// Limits a single count as well as the product of all options.
constexpr int kMostCopies = 20000;
constexpr int kScatterAttempts = 30;
constexpr float kFullTurn = 360;

Mat4 Placed(const Vec3& position, float yaw = 0) { return Compose(position, Yaw(yaw), Vec3(1)); }

int Count(ModelEntry& options) {
  options.Require("count");
  return options.GetCount("count", 0, 0, kMostCopies);
}

// The letter's distance from x is the index into a vector: z gives 2.
int AxisOf(char letter, const Data& source) {
  if (letter < 'x' || letter > 'z') source.Fail("an axis is x, y or z");
  return letter - 'x';
}

Copies Row(ModelEntry& options, Dice) {
  const int count = Count(options);
  const Vec3 step = options.Get("step", Vec3(0));
  const Vec3 turn = options.Get("turn", Vec3(0));
  const float grow = options.GetLength("grow", 1);
  // Shifts the row back by half its length. Four copies with a step of 2 start at -3 and stand at
  // -3, -1, 1 and 3.
  const Vec3 start = options.Get("centered", false) ? step * ((1 - count) / 2.f) : Vec3(0);
  Copies copies;
  for (int i = 0; i < count; ++i) {
    const auto steps = static_cast<float>(i);
    // Each copy turns and grows about its own origin, so the row stays straight and evenly spaced.
    // A grow of 2 gives sizes 1, 2, 4 and so on.
    copies.push_back(
        Compose(start + step * steps, Euler(turn * steps), Vec3(std::pow(grow, steps))));
  }
  return copies;
}

Copies Radial(ModelEntry& options, Dice) {
  const int count = Count(options);
  const auto axisName = options.Get<std::string>("axis", "y");
  Vec3 axis(0);
  // A name that is not a single letter is passed on as a space, which AxisOf refuses.
  axis[AxisOf(axisName.size() == 1 ? axisName[0] : ' ', options.GetData())] = 1;
  const float arc = options.GetLength("arc", kFullTurn);
  const bool isWhole = arc >= kFullTurn;
  // A full circle has as many gaps as copies, or the last would cover the first: four copies stand
  // 90 degrees apart. A smaller arc has copies at both ends, centred on 0: four over 90 degrees
  // stand at -45, -15, 15 and 45. The lower limit of 1 avoids dividing by zero when there are no
  // copies or just one.
  const float step = arc / std::max(isWhole ? count : count - 1, 1);
  const float start = isWhole ? 0 : -step * (count - 1) / 2;
  Copies copies;
  for (int i = 0; i < count; ++i) {
    copies.push_back(glm::rotate(Mat4(1), glm::radians(start + step * i), axis));
  }
  return copies;
}

Copies Places(const Data& list) {
  Copies copies;
  for (const Data& item : list.Items()) {
    const auto numbers = Read<std::vector<float>>(item);
    if (numbers.size() != 3 && numbers.size() != 4)
      item.Fail("expected [x, y, z] or [x, y, z, yaw]");
    copies.push_back(
        Placed({numbers[0], numbers[1], numbers[2]}, numbers.size() == 4 ? numbers[3] : 0));
  }
  return copies;
}

Copies Along(ModelEntry& options, Dice) {
  const auto path = ReadPolyline<Vec2>(options, "path", LineEnds::Open);
  const float every = ReadSize<2>(options.Require("every")).x;
  std::vector<Vec2> stops;
  // The distance from the start of the current stretch to the next stop. What is left over carries
  // past the corner: with two stretches of 5 and a stop every 2, the stops on the first are at 0,
  // 2 and 4, and the second begins with one at 1.
  float ahead = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const float length = glm::distance(path[i - 1], path[i]);
    // Lets one stop more than the limit through, so that Multiply refuses a path with too many
    // copies and it is not quietly cut short. This also ends the loop if the distance between
    // stops is 0.
    for (; ahead < length && stops.size() <= kMostCopies; ahead += every) {
      stops.push_back(glm::mix(path[i - 1], path[i], ahead / length));
    }
    ahead -= length;
  }
  // For a path of 9 with a stop every 4, the stops 0, 4 and 8 leave 3 ahead, so 8 goes and the
  // last copy runs from 4 to 9. At a length of 10 just 2 is left, and 8 stays.
  if (stops.size() > 1 && ahead > every / 2) stops.pop_back();  // It would mostly stick out.
  stops.push_back(path.back());

  // Each copy points at the next, so that lengths of fence meet round a bend.
  Copies copies;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    // The path's second coordinate is z in the model. A yaw of 0 faces +z and 90 faces +x, so x
    // goes first into the arc tangent.
    const Vec2 way = stops[i + 1] - stops[i];
    copies.push_back(Placed({stops[i].x, 0, stops[i].y}, glm::degrees(std::atan2(way.x, way.y))));
  }
  return copies;
}

/// Where scattered copies may land.
class ScatterGround {
 public:
  explicit ScatterGround(ModelEntry& options)
      : _rectangles(options.Get("avoid", std::vector<Vec4>())) {
    if (const Data* radius = options.Find("radius")) {
      // One number is a disc of that radius; a list gives the inner and outer radius of a ring.
      _radii = radius->IsList() ? Read<Vec2>(*radius) : Vec2(0, Read<float>(*radius));
    } else {
      _area = Read<Vec2>(options.Require("area"));
    }
    if (const Data* data = options.Find("avoidPath")) {
      ModelEntry road(*data);
      _path = ReadPolyline<Vec2>(road, "path", LineEnds::Open);
      _pathWidth = road.GetLength("width", 1);
      road.RefuseOtherKeys();
    }
  }

  Vec2 Pick(Dice& dice) const {
    if (!_radii) return {dice.Within(_area.x / 2), dice.Within(_area.y / 2)};
    const Vec2 squares = *_radii * *_radii;
    // Picks evenly between the squared radii, so that the spots are even over the area and do not
    // crowd at the centre. For radii 0 and 10, a fraction of 0.25 gives 5, the circle that holds a
    // quarter of the disc.
    const float radius = std::sqrt(glm::mix(squares.x, squares.y, dice.Fraction()));
    const float angle = glm::radians(dice.Fraction() * kFullTurn);
    return Vec2(std::sin(angle), std::cos(angle)) * radius;
  }

  bool IsFree(const Vec2& point) const {
    for (size_t i = 1; i < _path.size(); ++i) {
      const Vec2 way = _path[i] - _path[i - 1];
      // Finds the nearest point of the stretch, held between its ends. From (0, 0) to (10, 0), the
      // point (12, 3) gives 1.2, held to 1, and so is measured from (10, 0).
      const float along =
          std::clamp(glm::dot(point - _path[i - 1], way) / glm::dot(way, way), 0.f, 1.f);
      if (glm::distance(point, _path[i - 1] + way * along) < _pathWidth / 2) return false;
    }
    // A rectangle is its centre followed by its full sizes: (0, 0, 4, 2) keeps x within 2 and y
    // within 1 of the centre clear. Its edge counts as free.
    return std::ranges::none_of(_rectangles, [&](const Vec4& area) {
      return std::abs(point.x - area.x) < area.z / 2 && std::abs(point.y - area.y) < area.w / 2;
    });
  }

 private:
  std::vector<Vec4> _rectangles;
  // When unset, spots are picked from the rectangle _area, which is centred on the origin.
  std::optional<Vec2> _radii;
  Vec2 _area{0};
  std::vector<Vec2> _path;
  float _pathWidth = 0;
};

Copies Scatter(ModelEntry& options, Dice dice) {
  const int count = Count(options);
  const float spacing = options.GetLength("spacing", 0);
  const ScatterGround ground(options);
  Copies copies;
  // Tries are limited, so crowded ground yields fewer copies than asked for, not an endless loop.
  // A count of 10 allows 300 tries.
  for (int tries = count * kScatterAttempts; tries > 0 && std::ssize(copies) < count; --tries) {
    const Vec2 spot = ground.Pick(dice);
    const Vec3 position(spot.x, 0, spot.y);
    const auto isNear = [&](const Mat4& copy) {
      return glm::distance(Vec3(copy[3]), position) < spacing;
    };
    // Without spacing no copy can be too near, so comparing with all earlier ones is skipped.
    if (ground.IsFree(spot) && (spacing == 0 || std::ranges::none_of(copies, isNear))) {
      copies.push_back(Placed(position));
    }
  }
  return copies;
}

/// Makes the whole of `copies` again at each of `places`.
void Multiply(Copies& copies, const Copies& places, const Data& source) {
  if (copies.size() * places.size() > kMostCopies) {
    source.Fail(fmt::format("more than {} copies", kMostCopies));
  }
  Copies product;
  for (const Mat4& place : places) {
    for (const Mat4& copy : copies) {
      // The earlier copies move as a group: each is placed within the group first, and then the
      // group is placed.
      product.push_back(place * copy);
    }
  }
  copies = std::move(product);
}

}  // namespace

// The order of the options shapes the result. A repeat of 3 with a radial of 4 makes a row and
// then turns the whole row to four angles, for 12 copies.
std::vector<Mat4> ReadCopies(ModelEntry& entry, Dice dice) {
  Copies copies{Mat4(1)};
  const auto apply = [&](std::string_view key, Copies (*read)(ModelEntry&, Dice)) {
    const Data* data = entry.Find(key);
    if (!data) return;
    ModelEntry options(*data);
    Multiply(copies, read(options, dice), *data);
    // Has to follow the read, which is what asks for the keys that the option knows.
    options.RefuseOtherKeys();
  };
  apply("repeat", Row);
  apply("radial", Radial);
  if (const Data* places = entry.Find("places")) Multiply(copies, Places(*places), *places);
  apply("along", Along);
  apply("scatter", Scatter);
  return copies;
}

std::vector<Mat4> ReadMirrors(ModelEntry& entry) {
  Copies copies{Mat4(1)};
  const Data* axes = entry.Find("mirror");
  if (!axes) return copies;
  for (const char letter : Read<std::string>(*axes)) {
    Vec3 flip(1);
    flip[AxisOf(letter, *axes)] = -1;
    // Keeps what there is and adds a flipped copy, so "xz" gives four matrices: unchanged, flipped
    // in x, flipped in z, and flipped in both.
    Multiply(copies, {Mat4(1), glm::scale(Mat4(1), flip)}, *axes);
  }
  return copies;
}

}  // namespace Engine
