#include <benchmark/benchmark.h>

#include "Engine/Support/TestEngine.h"

namespace Engine {
namespace {

/// A typical small component: a few values, a reference and a frame subscription.
class BenchPart : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("_target", _target);
    fields("_speed", _speed);
    fields("_offset", _offset);
  }

 private:
  void OnWake() override {
    EveryFrame([this] { _offset.x += _speed; });
  }

  Ref<Transform> _target;
  float _speed = 0;
  Vec3 _offset;
};
REGISTER_COMPONENT(BenchPart);

/// The whole life of a five-object template: instantiate, one frame, destroy.
void InstantiateAndDestroy(benchmark::State& state) {
  TestEngine engine;
  engine.Write("Five.yaml", R"(
components: {BenchPart: {_target: Head, _speed: 2}}
children:
  Body:
    components: {BenchPart: {_target: Arm, _offset: [0, 1, 0]}}
    children:
      Head: {components: {BenchPart: {_target: /}}}
      Arm: {components: {BenchPart: {_target: Head}}}
  Shadow: {components: {BenchPart: {_target: Body}}}
)");
  const Template five = Template::Load("Five");
  for ([[maybe_unused]] auto iteration : state) {
    Destroy(Instantiate(five));
    engine.Step();
  }
}
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
