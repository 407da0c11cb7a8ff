/*
 * Builds the world that the ad tests share, registering the tweens and the network before the
 * manager is made, so that it finds them when it starts. The manager reads its time from now,
 * which passHours() moves without running a frame.
 */
#pragma once
// A World with tweens and a hand-driven ad network, and the ad manager on an
// object that carries its app-open cover panel as a child.

#include <chrono>
#include <string>
#include <vector>

#include "platform/tween/tweens.h"
#include "services/fake_ad_network.h"
#include "services/mediation_manager.h"
#include "support/game_test.h"

class MediationManagerFixture : public GameTest {
 protected:
  MediationManagerFixture() {
    world.addSystem(tweens);
    world.provide<engine::Tweens>(tweens);
    world.provide<engine::AdNetwork>(network);
    manager = &makeManager();
  }
  // The members of this class die before the inherited world, so its objects have to go first.
  ~MediationManagerFixture() override { world.destroyAll(); }  // while the network still exists

  // Leaves the manager field alone, so a test can make a second manager while the field still
  // points to the first.
  MediationManager& makeManager() {
    MediationManager* made = nullptr;
    build([&] {
      engine::GameObject& object = world.create("Ads");
      engine::GameObject& panel = world.create("AppOpenPanel", &object);
      panel.setActive(false);
      made = &object.addComponent<MediationManager>();
      made->appOpenPanel = panel;
      made->clockNow = [this] { return now; };
    });
    return *made;
  }

  bool panelUp() const { return manager->appOpenPanel->activeSelf(); }
  std::vector<std::string> linesFrom(std::size_t first) const {
    std::vector<std::string> texts;
    for (std::size_t i = first; i < log.lines().size(); ++i) texts.push_back(log.lines()[i].text);
    return texts;
  }
  // Judges the first line with this text; a text that was not logged gives false.
  bool saidAs(const std::string& text, engine::LogLevel level) const {
    for (const engine::LogLine& line : log.lines())
      if (line.text == text) return line.level == level;
    return false;
  }
  void passHours(double hours) {
    // Counts hours as a double, so fractions work: 3.9 hours become 14040 seconds.
    now += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double, std::ratio<3600>>(hours));
  }

  const AdUnitIds units;
  engine::Tweens tweens;
  FakeAdNetwork network;
  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365);
  MediationManager* manager = nullptr;
};
