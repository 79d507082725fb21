/*
 * Renders one layer of an instrument from settings read once by the constructor. Play runs once
 * per note and renders each repeat as a strike, for which Oscillate makes the raw waveform of
 * every voice and Shape filters it and applies the envelope. The voices are mixed, sent through
 * the effects, brought to the wanted level and added to the caller's signal. Rendering changes no
 * member, so the same note always gives the same sound.
 */
#include "Synth/Layer.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Synth {
namespace {

constexpr Range kPitch{0.01f, kAudible.max};
constexpr float kFormantResonance = 6;
constexpr float kDetunedSpread = 0.7f;
constexpr float kDetunedPhaseStep = 0.37f;
constexpr float kCentsPerSemitone = 100;

float TimeOf(std::size_t frame) { return static_cast<float>(frame) / kSampleRate; }

}  // namespace

// An absent node gives a depth of 0, for which At returns 0, so callers need no special case.
Layer::Wobble Layer::Wobble::Read(const std::optional<RecipeNode>& node, Range depthRange) {
  if (!node) return {};
  node->Allow({"rate", "depth"});
  return {node->Require("rate").Number({0, 500}), node->Require("depth").Number(depthRange)};
}

float Layer::Wobble::At(float time) const {
  return depth == 0 ? 0 : depth * std::sin(kTurn * rate * time);
}

// The filter is local, so each voice starts from rest and leaves no state behind.
void Layer::SweptFilter::Apply(std::vector<float>& samples) const {
  constexpr std::size_t kRetuneFrames = 8;
  Filter filter(pass, frequency.At(0), resonance);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Tuning costs a tangent, so the sweep is followed only every 8 frames.
    if (i % kRetuneFrames == 0) filter.Tune(frequency.At(TimeOf(i)));
    samples[i] = filter.Process(samples[i]);
  }
}

Layer::Layer(const RecipeNode& node, unsigned seed)
    : _seed(seed),
      _wave(ReadWave(node.Require("wave"))),
      _vibrato(Wobble::Read(node.Find("vibrato"), {0, 24})),
      _tremolo(Wobble::Read(node.Find("tremolo"), kFraction)),
      _detune(node.Number("detune", {0, 200}, 0) / kCentsPerSemitone),
      _envelope(node),
      _effects(node),
      _start(node.Number("start", kSeconds, 0)),
      _level(node.Number("level", kDecibels, 0)),
      _pan(node.Number("pan", kPan, 0)) {
  // The list must also name the fields that Envelope, Effects and ReadFilters take from this node,
  // or recipes using them are rejected.
  node.Allow({"wave",    "pitch",    "fm",       "vibrato",   "tremolo",  "detune",
              "lowpass", "bandpass", "highpass", "resonance", "formants", "attack",
              "hold",    "decay",    "sustain",  "release",   "drive",    "echo",
              "reverb",  "repeat",   "start",    "level",     "pan"});
  if (const auto pitch = node.Find("pitch")) _pitch = Sweep(*pitch, kPitch);
  if (const auto fm = node.Find("fm")) {
    fm->Allow({"ratio", "depth"});
    _fm = {fm->Require("ratio").Number({0.01f, 50}), Sweep(fm->Require("depth"), {0.001f, 50})};
  }
  if (const auto repeat = node.Find("repeat")) {
    repeat->Allow({"count", "every", "semitones", "level"});
    _repeat = {static_cast<int>(repeat->Require("count").Number({1, 100})),
               repeat->Require("every").Number(kSeconds), repeat->Number("semitones", {-24, 24}, 0),
               repeat->Number("level", {-20, 20}, 0)};
  }
  ReadFilters(node);
}

// The three filters share one resonance and are stored in the order low, band, high, whatever the
// order in the recipe. Formants have a fixed resonance of their own.
void Layer::ReadFilters(const RecipeNode& node) {
  const float resonance = node.Number("resonance", {0.3f, 50}, Filter::kFlat);
  for (const auto& [field, pass] : {std::pair{"lowpass", Filter::Pass::Low},
                                    {"bandpass", Filter::Pass::Band},
                                    {"highpass", Filter::Pass::High}}) {
    if (const auto frequency = node.Find(field)) {
      _filters.push_back({pass, Sweep(*frequency, kAudible), resonance});
    }
  }
  if (const auto formants = node.Find("formants")) {
    for (const RecipeNode& formant : formants->Items()) {
      _formants.push_back({Filter::Pass::Band, Sweep(formant, kAudible), kFormantResonance});
    }
  }
}

// Strike i is moved by i times each repeat setting: with `every` 0.1 and `semitones` 12, the third
// one starts 0.2 seconds after the first at four times its frequency.
void Layer::Play(Note note, Signal& into) const {
  for (int i = 0; i < _repeat.count; ++i) {
    const auto strikes = static_cast<float>(i);
    const float frequency = note.frequency * SemitonesToRatio(strikes * _repeat.semitones);
    // Repeats number at most 100, fewer than the seeds set aside for a layer, so each gets noise
    // of its own.
    const Signal strike = RenderStrike({frequency, note.held}, _seed + i);
    const float peak = strike.Peak();
    // Dividing by the peak of a nearly silent strike would blow up its residue, or divide by zero.
    if (peak < kDiedAway * kDiedAway) continue;
    // Levels are set after the filters, so that retuning one does not upset the balance.
    const float gain = ToGain(_level + strikes * _repeat.decibels) / peak;
    into.Add(strike, ToFrames(_start + strikes * _repeat.every), gain, _pan);
  }
}

// Without detuning there is one centred voice. Otherwise three sound together, the outer ones
// shifted down and up by the detune and panned to opposite sides.
Signal Layer::RenderStrike(Note note, unsigned seed) const {
  const int sideVoices = _detune > 0 ? 1 : 0;
  Signal strike;
  for (int voice = -sideVoices; voice <= sideVoices; ++voice) {
    const auto side = static_cast<float>(voice);
    const Note detuned{note.frequency * SemitonesToRatio(side * _detune), note.held};
    // Three seeds per strike, from seed * 3 - 1 to seed * 3 + 1, never overlap those of the next
    // strike.
    const Oscillator oscillator(_wave, seed * 3 + voice, side * kDetunedPhaseStep);
    std::vector<float> samples = Oscillate(detuned, oscillator);
    Shape(samples, note);
    strike.Add({{samples, samples}}, 0, 1, side * kDetunedSpread);
  }
  _effects.Apply(strike);
  return strike;
}

std::vector<float> Layer::Oscillate(Note note, Oscillator oscillator) const {
  std::vector<float> samples(ToFrames(_envelope.Length(note.held)));
  // A quarter turn ahead, the modulator starts at its crest as a cosine.
  Oscillator modulator(Wave::Sine, 0, 0.25f);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = TimeOf(i);
    float frequency = note.frequency * _pitch.At(time) * SemitonesToRatio(_vibrato.At(time));
    if (_fm) {
      const float rate = frequency * _fm->ratio;
      // Depth is the modulation index: at 200 Hz with ratio 2 and depth 3 the swing is 400 * 3 =
      // 1200 Hz either way. The frequency may thus go below zero, which the oscillator accepts.
      frequency += modulator.Next(rate) * rate * _fm->depth.At(time);
    }
    samples[i] = oscillator.Next(frequency);
  }
  return samples;
}

void Layer::Shape(std::vector<float>& samples, Note note) const {
  // Formants run side by side on the same input and their sum replaces it, while the filters below
  // run one after another.
  if (!_formants.empty()) {
    std::vector<float> voiced(samples.size());
    for (const SweptFilter& formant : _formants) {
      std::vector<float> band = samples;
      formant.Apply(band);
      std::ranges::transform(voiced, band, voiced.begin(), std::plus{});
    }
    samples = std::move(voiced);
  }
  for (const SweptFilter& filter : _filters) {
    filter.Apply(samples);
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The envelope comes after the filters, so it also fades their ringing.
    samples[i] *= _envelope.At(TimeOf(i), note.held) * (1 + _tremolo.At(TimeOf(i)));
  }
}

}  // namespace Synth
