// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_wavgen <output-folder>
// Synthesises the programs' sound files (16-bit mono PCM WAV, 44100 Hz):
//   right.wav   a rising three-note chime (C5 E5 G5) for a correct answer
//   wrong.wav   a soft, low, falling two-note tone for a wrong answer
//   default.wav a short neutral ding, played when a sound file is missing
// Everything is computed, so the build needs no binary assets and the files
// come out identical on every machine.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double TwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

int samplesFor(double seconds)
{
    return static_cast<int>(std::lround(seconds * SampleRate));
}

// A raised-cosine ramp from 0 to 1 over `length` samples: no corner in the
// envelope, hence no click.
double smoothRamp(int index, int length)
{
    if (index >= length)
        return 1.0;
    return 0.5 * (1.0 - std::cos(std::numbers::pi * index / length));
}

// A struck-bell note: a few harmonics, the upper ones dying away sooner, so
// the note starts bright and settles into a soft pure tone.
void addBell(Signal &out, double start, double frequency, double amplitude, double decay)
{
    struct Partial
    {
        double ratio;
        double level;
        double decayScale;
    };
    static constexpr Partial partials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.30, 0.55}, {3.0, 0.10, 0.35}, {4.2, 0.04, 0.2}};
    const int first = samplesFor(start);
    const int attack = samplesFor(0.004);
    for (int i = 0; first + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double value = 0.0;
        for (const Partial &p : partials) {
            if (frequency * p.ratio >= SampleRate / 2.0)
                continue;
            value +=
                p.level * std::exp(-t / (decay * p.decayScale)) * std::sin(TwoPi * frequency * p.ratio * t);
        }
        out[first + i] += amplitude * smoothRamp(i, attack) * value;
    }
}

// A soft hummed note: nearly a pure sine with a slow swell and release, and
// an optional gentle glide in pitch.
void addHum(Signal &out, double start, double length, double fromHz, double toHz, double amplitude)
{
    const int first = samplesFor(start);
    const int count = samplesFor(length);
    const int attack = samplesFor(0.035);
    const int release = samplesFor(0.12);
    double phase = 0.0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double progress = static_cast<double>(i) / count;
        const double frequency = fromHz + (toHz - fromHz) * progress;
        phase += TwoPi * frequency / SampleRate;
        const double envelope =
            smoothRamp(i, attack) * smoothRamp(count - 1 - i, release) * (1.0 - 0.25 * progress);
        out[first + i] += amplitude * envelope * (std::sin(phase) + 0.12 * std::sin(2.0 * phase));
    }
}

// Scales to the given peak and fades both ends to exact silence, so that the
// first and the last sample are zero whatever the synthesis left there.
void finish(Signal &signal, double peak, double fadeInSeconds, double fadeOutSeconds)
{
    double maxAbs = 0.0;
    for (double v : signal)
        maxAbs = std::max(maxAbs, std::abs(v));
    if (maxAbs > 0.0) {
        for (double &v : signal)
            v *= peak / maxAbs;
    }
    const int fadeIn = samplesFor(fadeInSeconds);
    const int fadeOut = samplesFor(fadeOutSeconds);
    const int n = static_cast<int>(signal.size());
    for (int i = 0; i < n; ++i)
        signal[i] *= smoothRamp(i, fadeIn) * smoothRamp(n - 1 - i, fadeOut);
}

Signal rightChime()
{
    Signal s(samplesFor(0.85), 0.0);
    addBell(s, 0.00, 523.25, 0.8, 0.16); // C5
    addBell(s, 0.13, 659.26, 0.8, 0.16); // E5
    addBell(s, 0.26, 783.99, 0.9, 0.22); // G5, rings on a little longer
    finish(s, 0.70, 0.003, 0.08);
    return s;
}

Signal wrongTone()
{
    Signal s(samplesFor(0.78), 0.0);
    addHum(s, 0.00, 0.30, 262.0, 258.0, 0.8); // "uh"
    addHum(s, 0.30, 0.46, 220.0, 200.0, 0.8); // "oh", sinking a little
    finish(s, 0.45, 0.01, 0.06); // held notes carry more energy than struck ones: keep it quieter
    return s;
}

Signal defaultDing()
{
    Signal s(samplesFor(0.35), 0.0);
    addBell(s, 0.0, 880.0, 1.0, 0.09); // A5
    finish(s, 0.60, 0.003, 0.05);
    return s;
}

void putLE(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The canonical 44-byte header followed by the samples, written byte by byte
// in little-endian order so that the host's byte order does not matter.
std::string waveFile(const Signal &signal)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    putLE(out, 36 + dataBytes, 4);
    out += "WAVE";
    out += "fmt ";
    putLE(out, 16, 4); // size of the fmt chunk
    putLE(out, 1, 2);  // PCM
    putLE(out, 1, 2);  // mono
    putLE(out, SampleRate, 4);
    putLE(out, SampleRate * 2, 4); // bytes per second
    putLE(out, 2, 2);              // bytes per frame
    putLE(out, 16, 2);             // bits per sample
    out += "data";
    putLE(out, dataBytes, 4);
    for (double v : signal) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        putLE(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(q)) & 0xffffu, 2);
    }
    return out;
}

bool writeFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argc > 0 ? argv[0] : "tovik_wavgen");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "tovik_wavgen: %s is not a folder\n", argv[1]);
        return 1;
    }

    const struct
    {
        const char *name;
        Signal (*make)();
    } sounds[] = {{"right.wav", rightChime}, {"wrong.wav", wrongTone}, {"default.wav", defaultDing}};

    for (const auto &sound : sounds) {
        const std::filesystem::path path = folder / sound.name;
        if (!writeFile(path, waveFile(sound.make()))) {
            std::fprintf(stderr, "tovik_wavgen: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
