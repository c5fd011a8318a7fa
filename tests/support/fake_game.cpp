/*
 * Steps a real SceneManager over the fake kit, one cleared screen and one manager frame at a time.
 * Start() must come before any stepping, and time moves here in Wait() alone.
 */
#include "support/fake_game.h"

#include "platform/fake/fake_kit.h"
#include "platform/kit.h"

FakeGame::FakeGame() {
  fake::Reset();
}

FakeGame::~FakeGame() {
  manager_.reset();
}

void FakeGame::Start() {
  manager_ = std::make_unique<SceneManager>();
}

void FakeGame::Frame() {
  ClearDrawScreen();
  manager_->Frame();
}

void FakeGame::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void FakeGame::MoveTo(int x, int y) {
  fake::SetMousePosition(x, y);
}

void FakeGame::Click(int x, int y) {
  fake::SetMousePosition(x, y);
  fake::SetLeftButton(true);
  Frame();
  fake::SetLeftButton(false);
  Frame();
}

void FakeGame::Wait(int ms) {
  fake::AdvanceMs(ms);
  Frame();
}
