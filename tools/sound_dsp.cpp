/*
 * Generates and shapes mono sample buffers in memory. pluck and strike each return a new buffer,
 * while the other sound functions change the one passed in and keep its length. Nothing persists
 * between calls except the caller's Noise, which pluck advances, so the order of plucks sharing
 * one source affects how they sound. Sums may go beyond -1..1 until normalise or soften_peaks
 * rescales them.
 */
#include "sound_dsp.h"

#include <algorithm>
#include <cmath>

namespace sc::tools {

Samples pluck(double freq, double seconds, const PluckTone& tone, Noise& noise) {
  const size_t n = seconds_to_samples(seconds);
  const double period = kSampleRate / freq;
  // The averaging filter delays by half a sample; the all-pass takes the rest of the fraction.
  const size_t delay = static_cast<size_t>(std::floor(period - 0.5 - 0.1));
  // Holding back 0.1 above keeps frac within about 0.1..1.1 and so ap well inside -1..1, where the
  // all-pass is stable. At 440 Hz the period is 100.23, delay 99, frac 0.73 and ap 0.16.
  const double frac = period - 0.5 - static_cast<double>(delay);
  const double ap = (1 - frac) / (1 + frac);
  // Each trip round the string takes one period, so t60 * freq trips multiply up to 0.001, or -60
  // dB. At 440 Hz and 1.5 s that is 660 trips at about 0.99 each.
  const double loss = std::pow(0.001, 1.0 / (tone.t60 * freq));

  // Excitation: one period of filtered noise, combed for the pick position.
  const size_t burst = delay + 1;
  std::vector<double> ex(burst);
  double lp = 0, mean = 0;
  const double k = 0.15 + 0.85 * tone.brightness;
  for (double& e : ex) {
    lp += k * (noise.next() - lp);
    e = lp;
    mean += lp;
  }
  // Averaging neighbours passes a constant offset unchanged, so any mean left in the burst would
  // linger as long as the note.
  mean /= static_cast<double>(burst);
  // At least 1, since a shift of 0 would subtract the burst from itself and leave silence.
  const size_t pick = std::max<size_t>(1, static_cast<size_t>(tone.pick * burst));
  std::vector<double> combed(burst);
  for (size_t i = 0; i < burst; ++i)
    combed[i] = (ex[i] - mean) - (i >= pick ? ex[i - pick] - mean : 0);

  Samples out(n);
  std::vector<double> line(delay + 2, 0.0);
  size_t w = 0;
  double ap_x1 = 0, ap_y1 = 0;
  for (size_t i = 0; i < n; ++i) {
    const double a = line[(w + line.size() - delay) % line.size()];
    const double b = line[(w + line.size() - delay - 1) % line.size()];
    const double avg = 0.5 * (a + b);
    const double y_ap = ap * avg + ap_x1 - ap * ap_y1;
    ap_x1 = avg;
    ap_y1 = y_ap;
    const double y = (i < burst ? combed[i] : 0.0) + loss * y_ap;
    line[w] = y;
    w = (w + 1) % line.size();
    out[i] = static_cast<float>(y);
  }
  return out;
}

Samples strike(double freq, double seconds, const std::vector<Partial>& partials, double attack,
               double glide) {
  const size_t n = seconds_to_samples(seconds);
  Samples out(n, 0.0f);
  for (const Partial& p : partials) {
    const double f = freq * p.ratio;
    // Partials from 19845 Hz up are dropped: past half the sample rate they would fold back as
    // false lower tones.
    if (f >= kSampleRate * 0.45) continue;
    double phase = 0, phase2 = 0.37;
    for (size_t i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // The pitch starts a little high and settles.
      const double bend = 1 + glide * std::exp(-t / 0.25);
      phase += 2 * M_PI * f * bend / kSampleRate;
      phase2 += 2 * M_PI * (f + p.beat) * bend / kSampleRate;
      double env = std::exp(-t / p.decay) * std::min(1.0, t / attack);
      if (p.bloom > 0) env *= 1 - std::exp(-t / p.bloom);
      const double v = p.beat > 0 ? 0.5 * (std::sin(phase) + std::sin(phase2)) : std::sin(phase);
      out[i] += static_cast<float>(p.amp * env * v);
    }
  }
  return out;
}

void mix_into(Samples& dst, const Samples& src, size_t offset, double gain, bool wrap) {
  if (dst.empty()) return;
  for (size_t i = 0; i < src.size(); ++i) {
    size_t j = offset + i;
    if (j >= dst.size()) {
      if (!wrap) break;
      // With 100 samples in dst, offset 90 and 20 in src, the last ten land on 0..9. A src longer
      // than dst goes round repeatedly.
      j %= dst.size();
    }
    dst[j] += static_cast<float>(src[i] * gain);
  }
}

void lowpass(Samples& s, double cutoff_hz) {
  const double a = 1 - std::exp(-2 * M_PI * cutoff_hz / kSampleRate);
  double y = 0;
  for (float& x : s) {
    y += a * (x - y);
    x = static_cast<float>(y);
  }
}

namespace {

// Feedback delay: input returns len samples later, then repeats, each time scaled by fb_ and
// dulled by the one-pole filter in store_. fb_ must stay below 1 for the echoes to die away.
class Comb {
 public:
  Comb(size_t len, double feedback, double damp) : buf_(len, 0.0), fb_(feedback), damp_(damp) {}
  double step(double x) {
    const double y = buf_[i_];
    store_ = y * (1 - damp_) + store_ * damp_;
    buf_[i_] = x + store_ * fb_;
    i_ = (i_ + 1) % buf_.size();
    return y;
  }

 private:
  std::vector<double> buf_;
  double fb_, damp_, store_ = 0;
  size_t i_ = 0;
};

// A single 1 fed in comes out as -1 at once, then 1, 0.5, 0.25 and so on, len samples apart, which
// thickens the combs' echoes.
class AllPass {
 public:
  explicit AllPass(size_t len) : buf_(len, 0.0) {}
  double step(double x) {
    const double b = buf_[i_];
    const double y = -x + b;
    buf_[i_] = x + b * 0.5;
    i_ = (i_ + 1) % buf_.size();
    return y;
  }

 private:
  std::vector<double> buf_;
  size_t i_ = 0;
};

}  // namespace

void reverb(Samples& s, double wet, bool looping) {
  std::vector<Comb> combs;
  for (size_t len : {1557u, 1617u, 1491u, 1422u, 1277u, 1356u}) combs.emplace_back(len, 0.84, 0.25);
  std::vector<AllPass> passes;
  for (size_t len : {556u, 441u, 341u}) passes.emplace_back(len);
  auto room = [&](double x) {
    double sum = 0;
    for (Comb& c : combs) sum += c.step(x);
    sum /= static_cast<double>(combs.size());
    for (AllPass& a : passes) sum = a.step(sum);
    return sum;
  };
  // Only the delay lines' state matters here, so the output is dropped. This must precede the next
  // loop, which overwrites s.
  if (looping)
    for (float x : s) room(x);  // warm the room with one pass of the loop
  for (float& x : s) x = static_cast<float>(x * (1 - wet * 0.5) + room(x) * wet);
}

void fade_in(Samples& s, double seconds) {
  const size_t n = std::min(s.size(), seconds_to_samples(seconds));
  for (size_t i = 0; i < n; ++i) s[i] *= static_cast<float>(static_cast<double>(i) / n);
}

void fade_out(Samples& s, double seconds) {
  const size_t n = std::min(s.size(), seconds_to_samples(seconds));
  for (size_t i = 0; i < n; ++i) {
    // i counts back from the last sample, which becomes 0; squaring makes the tail approach
    // silence gently.
    const double k = static_cast<double>(i) / n;  // 0 at the very end
    s[s.size() - 1 - i] *= static_cast<float>(k * k);
  }
}

void normalise(Samples& s, double peak) {
  float most = 0;
  for (float x : s) most = std::max(most, std::abs(x));
  // Silence has no peak to scale by, and dividing by it would fail.
  if (most <= 0) return;
  const float k = static_cast<float>(peak / most);
  for (float& x : s) x *= k;
}

void soften_peaks(Samples& s, double drive) {
  // Scaling to 1 first makes drive act alike on quiet and loud clips. Dividing by k keeps the peak
  // at 1: with drive 2, 0.5 rises to 0.79.
  normalise(s, 1.0);
  const double k = std::tanh(drive);
  for (float& x : s) x = static_cast<float>(std::tanh(drive * x) / k);
}

}  // namespace sc::tools
