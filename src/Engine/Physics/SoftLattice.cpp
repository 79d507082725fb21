/*
 * Deforms a mesh through a coarse grid of cells whose corners are nodes of a Bullet soft body. The
 * builder creates just the cells that the mesh touches and records each vertex as a blend of its
 * cell's eight corners. The nodes live in world space, while rest positions and vertices stay in
 * the frame's space. Each step predicts the nodes, pulls them towards their rest places, solves
 * the links, applies the ground and finally blends the vertices back out of the nodes.
 */
#include "Engine/Physics/SoftLattice.h"

#include <BulletSoftBody/btSoftBody.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Constants.h"

namespace Engine::Physics {
namespace {

constexpr float kSmallestCell = 0.01f;
constexpr float kLinkStiffness = 0.25f;
constexpr float kDamping = 0.03f;
constexpr float kGroundFriction = 0.5f;
constexpr int kSolverRounds = 3;

// Bits 0, 1 and 2 of the number choose the side along x, y and z: corner 5 is (1, 0, 1).
glm::ivec3 CornerOffset(int corner) { return {corner & 1, (corner >> 1) & 1, corner >> 2}; }

Vec3 Apply(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

}  // namespace

/// Makes the nodes and links of the cells that it is asked for.
class SoftLattice::Builder {
 public:
  // Needs at least one vertex, as the bounds start from the first.
  Builder(std::span<const Vec3> vertices, int cellsAcross) : _origin(vertices.front()) {
    Vec3 top = _origin;
    for (const Vec3& vertex : vertices) {
      _origin = glm::min(_origin, vertex);
      top = glm::max(top, vertex);
    }
    const Vec3 size = top - _origin;
    const float longest = std::max({size.x, size.y, size.z});
    _cellSize = std::max(longest / static_cast<float>(std::max(cellsAcross, 1)), kSmallestCell);
    // With a longest side of 3 and 6 cells across, cells measure 0.5 and the last one on that side
    // is 5. A flat side would give -1 and is raised to 0.
    _lastCell = glm::max(glm::ceil(size / _cellSize) - 1.f, 0.f);
  }

  Skinning Enclose(Vec3 point) {
    const Vec3 scaled = (point - _origin) / _cellSize;
    // A vertex on the far face scales to 6 in that example; clamping keeps it in cell 5, at 1
    // within it, rather than opening another cell.
    const Vec3 cell = glm::clamp(glm::floor(scaled), Vec3(0), _lastCell);
    const auto [found, isNew] = _cells.try_emplace(KeyOf(cell));
    if (isNew) found->second = AddCell(cell);
    return {found->second, scaled - cell};
  }

  std::vector<Vec3> nodes;
  std::set<std::pair<int, int>> links;

 private:
  using Key = std::tuple<int, int, int>;
  static Key KeyOf(glm::ivec3 place) { return {place.x, place.y, place.z}; }

  int NodeAt(glm::ivec3 place) {
    // The count before the push is the new node's index. Neighbouring cells find the same node
    // here, which is what joins them.
    const auto [found, isNew] = _nodeNumbers.try_emplace(KeyOf(place), nodes.size());
    if (isNew) nodes.push_back(_origin + Vec3(place) * _cellSize);
    return found->second;
  }

  Cell AddCell(glm::ivec3 place) {
    Cell cell;
    for (int corner = 0; corner < kCorners; ++corner) {
      cell[corner] = NodeAt(place + CornerOffset(corner));
    }
    // The edges, and the long diagonals that keep the cell from folding flat.
    for (int corner = 0; corner < kCorners; ++corner) {
      for (const int flip : {0b001, 0b010, 0b100, 0b111}) {
        // Both ends of a link arrive at it, so the pair is ordered and the set keeps one: 8
        // corners times 4 flips make 16 links in a cell.
        links.insert(std::minmax(cell[corner], cell[corner ^ flip]));
      }
    }
    return cell;
  }

  Vec3 _origin;
  Vec3 _lastCell;
  float _cellSize;
  std::map<Key, Cell> _cells;
  std::map<Key, int> _nodeNumbers;
};

struct SoftLattice::Body {
  explicit Body(const std::vector<btVector3>& nodes)
      : soft(&surroundings, static_cast<int>(nodes.size()), nodes.data(), nullptr) {}

  // Declared before `soft`, which holds its address and must be destroyed first.
  btSoftBodyWorldInfo surroundings;
  btSoftBody soft;
};

SoftLattice::SoftLattice(std::span<const Vec3> vertices, std::span<const uint32_t> triangles,
                         int cellsAcross, const Mat4& frame)
    : _vertices(vertices.begin(), vertices.end()) {
  Builder builder(vertices, cellsAcross);
  for (const Vec3& vertex : vertices) {
    _skinning.push_back(builder.Enclose(vertex));
  }
  // A long triangle also claims the cell in its middle, which ties its ends together.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 sum = _vertices.at(triangles[i]) + _vertices.at(triangles[i + 1]) +
                     _vertices.at(triangles[i + 2]);
    builder.Enclose(sum / 3.f);
  }
  // Must precede the copy of the nodes, since it may add a cell. An origin outside the mesh's
  // bounds gets the nearest cell of the grid.
  const Cell carried = builder.Enclose(Vec3(0)).corners;
  _restNodes = builder.nodes;

  std::vector<btVector3> nodes;
  nodes.reserve(_restNodes.size());
  for (const Vec3& node : _restNodes) {
    nodes.push_back(ToBullet(Apply(frame, node)));
  }
  _body = std::make_unique<Body>(nodes);
  _body->surroundings.m_gravity = ToBullet(kGravity);
  btSoftBody& soft = _body->soft;
  soft.m_materials[0]->m_kLST = kLinkStiffness;
  soft.m_cfg.kDP = kDamping;
  soft.m_cfg.piterations = kSolverRounds;
  for (const auto& [from, to] : builder.links) {
    // Bullet cannot solve a link between two nodes that have no mass.
    const bool isRigid = std::ranges::count(carried, from) && std::ranges::count(carried, to);
    if (!isRigid) soft.appendLink(from, to);
  }
  for (const int node : carried) {
    // A mass of zero gives an inverse mass of zero, by which `Step` recognises carried nodes.
    soft.setMass(node, 0);
  }
}

SoftLattice::~SoftLattice() = default;

void SoftLattice::Step(const Mat4& frame, float stiffness, float seconds) {
  btSoftBody& soft = _body->soft;
  soft.predictMotion(seconds);
  for (int i = 0; i < soft.m_nodes.size(); ++i) {
    btSoftBody::Node& node = soft.m_nodes[i];
    const bool isCarried = node.m_im == 0;
    // Done between prediction and solving, because Bullet derives the new velocities from the
    // positions while solving. Carried nodes land exactly on the frame; at stiffness 0.01, a node
    // 1 away from its rest place moves 0.01.
    node.m_x = node.m_x.lerp(ToBullet(Apply(frame, _restNodes[i])), isCarried ? 1 : stiffness);
  }
  soft.solveConstraints();
  for (int i = 0; i < soft.m_nodes.size(); ++i) {
    btSoftBody::Node& node = soft.m_nodes[i];
    if (node.m_x.y() >= kGroundHeight) continue;
    node.m_x.setY(kGroundHeight);
    // Halves the sliding and stops the fall: (2, -3, 0) becomes (1, 0, 0).
    node.m_v *= btVector3(kGroundFriction, 0, kGroundFriction);
  }
  MoveVertices(frame);
}

void SoftLattice::MoveVertices(const Mat4& frame) {
  // A frame scaled to zero has no inverse, so the vertices keep their last shape.
  if (glm::determinant(frame) == 0) return;
  const Mat4 toFrame = glm::inverse(frame);
  for (size_t i = 0; i < _vertices.size(); ++i) {
    const auto& [corners, within] = _skinning[i];
    Vec3 blend(0);
    for (int corner = 0; corner < kCorners; ++corner) {
      // The eight weights add up to 1. For `within` (0.25, 0.5, 0), corners 0 and 2 get 0.375
      // each, corners 1 and 3 get 0.125 each, and the rest nothing.
      const Vec3 share = glm::mix(1.f - within, within, Vec3(CornerOffset(corner)));
      blend += FromBullet(_body->soft.m_nodes[corners[corner]].m_x) * (share.x * share.y * share.z);
    }
    _vertices[i] = Apply(toFrame, blend);
  }
}

}  // namespace Engine::Physics
