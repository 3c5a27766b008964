// The prison camera's lamp: grey and red once a second, a beep on each red, grey once silenced.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "enemy/camLampBlink.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/enemy/SightFixture.h"
#include "tests/support/AudioRig.h"

namespace {

using sight_fixture::SightScene;

// The lamp on its own object, and what it showed and played, frame by frame.
struct Lamp {
  Lamp() {
    engine::SceneObject& o = s.scene().create("Kameralampa");
    renderer = &o.addComponent<engine::Renderer>();
    o.addComponent<engine::AudioSource>().playOnAwake = false;
    blink = &o.addComponent<brekka::camLampBlink>();
    blink->grey = &grey;
    blink->red = &red;
    blink->pipljud = &beep;
    s.frames(1);
  }
  /// Runs `seconds` of frames and notes each change of picture and each beep, with its time
  /// from `from`: "grey@0.00", "red+beep@0.50".
  std::vector<std::string> run(double seconds, double from) {
    std::vector<std::string> seen;
    const engine::Texture* shown = renderer->drawnMaterial().mainTexture;
    std::size_t beeps = beepCount();
    const double end = s.now() + seconds;
    while (s.now() < end - 1e-9) {
      s.frames(1);
      const engine::Texture* now = renderer->drawnMaterial().mainTexture;
      const bool beeped = beepCount() > beeps;
      beeps = beepCount();
      if (now == shown && !beeped) continue;
      shown = now;
      char at[16];
      std::snprintf(at, sizeof at, "@%.2f", s.now() - from);
      seen.push_back(std::string(now == &red ? "red" : now == &grey ? "grey" : "none") + (beeped ? "+beep" : "") + at);
    }
    return seen;
  }
  std::size_t beepCount() const {
    return s.audio->startedCount("pipljud");
  }

  engine::Texture grey{"grey"};
  engine::Texture red{"red"};
  engine::SoundClip beep = testing_support::clipOf(0.1, "pipljud");
  SightScene s;
  engine::Renderer* renderer = nullptr;
  brekka::camLampBlink* blink = nullptr;
};

TEST(SightLamp, BlinksGreyAndRedOnceASecondWithABeepOnEachRed) {
  Lamp lamp;
  EXPECT_TRUE(lamp.run(2.0, lamp.s.now()).empty()) << "nothing before it is started";
  lamp.blink->startBlink = true;
  const double started = lamp.s.now();
  // A blink lasts 1 s; the next one starts in the frame after (0.02 s at 50 frames a second).
  EXPECT_EQ(lamp.run(3.0, started), (std::vector<std::string>{"grey@0.02", "red+beep@0.52", "grey@1.04",
                                                              "red+beep@1.54", "grey@2.06", "red+beep@2.56"}));
  EXPECT_FALSE(lamp.blink->startBlink) << "each blink clears the request as it begins";
}

TEST(SightLamp, SoundOffEndsTheBlinkingGrey) {
  struct Case {
    const char* name;
    double silenceAfter;  // seconds after the start
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"silenced while grey: the red comes without a beep, then grey for good", 0.3,
       {"grey@0.02", "red@0.52", "grey@1.04"}},
      {"silenced while red: grey for good at the next blink", 0.7, {"grey@0.02", "red+beep@0.52", "grey@1.04"}},
      {"silenced before it starts: grey, no beep", 0.0, {"grey@0.02"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lamp lamp;
    const double started = lamp.s.now();
    if (c.silenceAfter == 0.0) lamp.blink->soundOff = true;
    lamp.blink->startBlink = true;
    std::vector<std::string> seen = lamp.run(c.silenceAfter, started);
    lamp.blink->soundOff = true;
    const std::vector<std::string> rest = lamp.run(5.0, started);
    seen.insert(seen.end(), rest.begin(), rest.end());
    EXPECT_EQ(seen, c.expected);
    EXPECT_FALSE(lamp.blink->startBlink);
  }
}

}  // namespace
