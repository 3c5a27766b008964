/*
 * Desktop events wait in a queue until frame() turns them into finger and axis commands, which
 * applyCommands() passes on to the engine. Within a frame the events come first, then a running
 * jump or the movement finger, and last the look axes, so the later steps see the state the events
 * left. What is held, and the virtual finger standing for it, persists between frames, since a
 * press and its release often arrive in different ones. The layout pointer is set only while
 * frame() runs, and the handlers and steps read it, so they may run only from there.
 */
#include "app/InputMapper.h"

#include <algorithm>

#include "app/KeyBindings.h"
#include "app/Overloaded.h"
#include "engine/input/Input.h"

namespace app {
namespace {

glm::vec2 half(const engine::UiRect& rect) { return {rect.width * 0.5f, rect.height * 0.5f}; }

}  // namespace

// With a dead zone of 0.2, a length of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5 in the same direction.
// The cap at 1 matters for a stick pushed into a corner, where (1, 1) has a length of about 1.41.
glm::vec2 applyDeadZone(glm::vec2 value, float deadZone) {
  float length = glm::length(value);
  if (length <= deadZone || length == 0.0f) return glm::vec2(0.0f);
  float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
  return value / length * scaled;
}

void InputMapper::handle(const DesktopEvent& event) { queue_.push_back(event); }

std::vector<InputCommand> InputMapper::frame(const ControlLayout& layout, float frameSeconds) {
  layout_ = &layout;
  out_.clear();
  std::vector<DesktopEvent> events = std::move(queue_);
  // A moved-from vector has no specified content, so it is emptied before new events are queued.
  queue_.clear();
  for (const DesktopEvent& e : events) apply(e);
  if (jumpStep_) stepJump();
  // The test is made again because stepJump() may just have ended the jump. Steering then resumes
  // in this same frame and can move the finger the second tap left down.
  if (!jumpStep_) steerMovement();
  feedLook(frameSeconds);
  layout_ = nullptr;
  return std::move(out_);
}

void InputMapper::apply(const DesktopEvent& event) {
  std::visit(Overloaded{
                 [this](const KeyEvent& e) { onKey(e); },
                 [this](const MouseMotion& e) { onMouseMotion(e); },
                 [this](const MouseButton& e) { onMouseButton(e); },
                 [this](const PadStickMotion& e) { (e.stick == PadStick::Left ? padMove_ : padLook_) = e.value; },
                 [this](const PadButtonEvent& e) { onPadButton(e); },
                 [this](const FingerEvent& e) { onFinger(e); },
                 [this](const FocusLost&) { onFocusLost(); },
                 [this](const PointerCaptureSet& e) { captured_ = e.captured; },
             },
             event);
}

void InputMapper::onKey(const KeyEvent& event) {
  // Only changes count, so a repeat or a stray release does nothing.
  if (event.down == heldKeys_.contains(event.key)) return;
  if (event.down) heldKeys_.insert(event.key);
  else heldKeys_.erase(event.key);

  if (event.down && event.key == kPointerKey) captured_ = !captured_;
  if (event.down && event.key == kMenuKey) captured_ = false;
  if (event.down && event.key == kJumpKey) startJump();
  // One key can press several buttons, and one button can have several keys: ToMenuButton is bound
  // to both E and Escape. The holder count in press() and release() keeps it down until both are
  // let go.
  for (const ButtonBinding& binding : bindingsFor(event.key)) {
    event.down ? press(binding.object) : release(binding.object);
  }
}

void InputMapper::onPadButton(const PadButtonEvent& event) {
  // Only changes count: the trigger reports every move of its travel.
  if (event.down == heldPads_.contains(event.button)) return;
  if (event.down) heldPads_.insert(event.button);
  else heldPads_.erase(event.button);

  if (event.down && event.button == kJumpButton) startJump();
  for (const ButtonBinding& binding : bindingsFor(event.button)) {
    event.down ? press(binding.object) : release(binding.object);
  }
}

// A press does nothing while the mouse finger is down. A release first ends an aim click, whether
// or not the pointer is still captured. The click that captures the pointer starts neither, so its
// release matches no branch.
void InputMapper::onMouseButton(const MouseButton& event) {
  glm::vec2 at = fromWindow(event.position);
  if (event.down && captured_ && !mouseFinger_) {
    setAimClick(true);
  } else if (!event.down && aimClick_) {
    setAimClick(false);
  } else if (event.down && !captured_ && !mouseFinger_ && clickCaptures(at)) {
    captured_ = true;
  } else if (event.down && !captured_ && !mouseFinger_) {
    mouseFinger_ = VirtualFinger{newFinger(), at};
    emit(FingerPhase::Down, mouseFinger_->id, at);
  } else if (!event.down && mouseFinger_) {
    // Released wherever the pointer is now, even if it was captured while the button was held.
    emit(FingerPhase::Up, mouseFinger_->id, at);
    mouseFinger_.reset();
  }
}

// While the player's controls are shown, a click beside them goes into the game, as in desktop
// first-person games: it captures the pointer for looking. On a control it presses it; with no
// movement stick shown (a title, a menu) every click is a touch.
bool InputMapper::clickCaptures(glm::vec2 at) const {
  if (!layout_->movementStick || layout_->movementStick->contains(at)) return false;
  return std::none_of(layout_->buttons.begin(), layout_->buttons.end(),
                      [at](const auto& button) { return button.second.contains(at); });
}

void InputMapper::onMouseMotion(const MouseMotion& event) {
  if (captured_) {
    // Several motions can arrive in one frame, so they add up until feedLook() spends them.
    lookPixels_ += event.delta;
  } else if (mouseFinger_) {
    mouseFinger_->position = fromWindow(event.position);
    emit(FingerPhase::Move, mouseFinger_->id, mouseFinger_->position);
  }
}

void InputMapper::onFinger(const FingerEvent& event) {
  // The event gives fractions of the screen with y downward: on a screen 720 high, y = 0.25
  // becomes 540 from the bottom.
  glm::vec2 at{event.position.x * layout_->screen.x, (1.0f - event.position.y) * layout_->screen.y};
  auto known = realFingers_.find(event.finger);
  if (event.phase == FingerPhase::Down) {
    if (known != realFingers_.end()) return;
    int id = 0;  // the lowest id no real finger holds
    while (std::any_of(realFingers_.begin(), realFingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    // Ids from here on belong to virtual fingers. A touch refused here is not stored, so its later
    // moves and its release are ignored too.
    if (id >= kFirstVirtualFinger) return;
    realFingers_.emplace(event.finger, id);
    emit(FingerPhase::Down, id, at);
    return;
  }
  if (known == realFingers_.end()) return;
  emit(event.phase, known->second, at);
  if (event.phase != FingerPhase::Move) realFingers_.erase(known);
}

// A click held while the pointer is captured presses the fire buttons until it is let go, even if
// the pointer is freed meanwhile.
void InputMapper::setAimClick(bool down) {
  if (down == aimClick_) return;
  aimClick_ = down;
  for (const ButtonBinding& binding : aimClickBindings()) {
    down ? press(binding.object) : release(binding.object);
  }
}

void InputMapper::onFocusLost() {
  // The loop runs over a copy because onKey() erases from heldKeys_.
  std::set<Key> held = heldKeys_;
  for (Key key : held) onKey({key, false});
  heldPads_.clear();
  aimClick_ = false;
  // Holders from pad buttons and the aim click are still counted, as only their held state was
  // cleared. The entry is looked up again each round because release() erases it with the last
  // holder.
  for (const ButtonBinding& binding : buttonBindings()) {
    auto it = buttons_.find(binding.object);
    while (it != buttons_.end() && it->second.holders > 0) {
      release(binding.object);
      it = buttons_.find(binding.object);
    }
  }
  if (mouseFinger_) emit(FingerPhase::Up, mouseFinger_->id, mouseFinger_->position);
  mouseFinger_.reset();
  // With no movement left, steerMovement() lifts the movement finger later in the frame.
  padMove_ = padLook_ = lookPixels_ = glm::vec2(0.0f);
  captured_ = false;
}

// A hidden button still counts its holder, so the matching release balances. Only the first holder
// makes a finger, so a button that appears while its key is down stays unpressed until the key is
// pressed anew. The map keeps views of the names, which must outlive it; the binding table's
// literals do.
void InputMapper::press(std::string_view object) {
  ButtonPress& held = buttons_[object];
  if (held.holders++ > 0) return;
  if (const engine::UiRect* rect = layout_->button(object)) {
    held.finger = VirtualFinger{newFinger(), rect->center()};
    emit(FingerPhase::Down, held.finger->id, held.finger->position);
  }
}

void InputMapper::release(std::string_view object) {
  auto it = buttons_.find(object);
  if (it == buttons_.end()) return;
  if (--it->second.holders > 0) return;
  // The finger lifts where it came down, even if the button has since moved or been hidden.
  if (it->second.finger) emit(FingerPhase::Up, it->second.finger->id, it->second.finger->position);
  buttons_.erase(it);
}

void InputMapper::startJump() {
  if (!jumpStep_) jumpStep_ = 0;
}

// Runs one step per frame: 0 puts a finger down, 1 lifts it, 2 puts a new one down and 3 ends the
// jump. Step 0 lifts the movement finger first, so it does not rest on the stick during the taps.
// If the stick disappears midway, the tap finger is lifted and the jump dropped.
void InputMapper::stepJump() {
  if (!layout_->movementStick) {
    if (tapFinger_) emit(FingerPhase::Up, tapFinger_->id, tapFinger_->position);
    tapFinger_.reset();
    jumpStep_.reset();
    return;
  }
  glm::vec2 centre = layout_->movementStick->center();
  switch (*jumpStep_) {
    case 0:
      if (moveFinger_) emit(FingerPhase::Up, moveFinger_->id, moveFinger_->position);
      moveFinger_.reset();
      [[fallthrough]];
    case 2:
      tapFinger_ = VirtualFinger{newFinger(), centre};
      emit(FingerPhase::Down, tapFinger_->id, centre);
      break;
    case 1:
      emit(FingerPhase::Up, tapFinger_->id, tapFinger_->position);
      tapFinger_.reset();
      break;
    default:
      // The second tap stays down as the movement finger while movement is held.
      if (movement() != glm::vec2(0.0f)) moveFinger_ = tapFinger_;
      else emit(FingerPhase::Up, tapFinger_->id, tapFinger_->position);
      // The jump ends here with a return, because the increment below needs a step that is still
      // set.
      tapFinger_.reset();
      jumpStep_.reset();
      return;
  }
  ++*jumpStep_;
}

void InputMapper::steerMovement() {
  glm::vec2 direction = layout_->movementStick ? movement() : glm::vec2(0.0f);
  if (direction == glm::vec2(0.0f)) {
    if (moveFinger_) emit(FingerPhase::Up, moveFinger_->id, moveFinger_->position);
    moveFinger_.reset();
    return;
  }
  const engine::UiRect& stick = *layout_->movementStick;
  // For a stick 200 wide and high centred on (200, 200), direction (0, 1) gives the target (200,
  // 300) and a landing point of (200, 290).
  glm::vec2 target = stick.center() + direction * half(stick);
  if (!moveFinger_) {
    glm::vec2 landing = stick.center() + direction * half(stick) * kLandingFraction;
    moveFinger_ = VirtualFinger{newFinger(), landing};
    emit(FingerPhase::Down, moveFinger_->id, landing);
  } else if (moveFinger_->position != target) {
    moveFinger_->position = target;
    emit(FingerPhase::Move, moveFinger_->id, target);
  }
}

void InputMapper::feedLook(float frameSeconds) {
  glm::vec2 look = applyDeadZone(padLook_, kPadDeadZone) * kPadLookSpeed;
  if (frameSeconds > 0.0f && layout_->screen.x > 0.0f) {
    // Both axes are divided by the screen's width, so a pixel counts the same in either direction.
    // Moving 128 pixels on a 1280-wide screen in 1/60 second gives 0.1 × 60 = 6.
    look += lookPixels_ / layout_->screen.x / frameSeconds;
  }
  lookPixels_ = glm::vec2(0.0f);
  // Both devices report y downward; the game's "Mouse Y" is positive upward.
  if (look.x != 0.0f) out_.push_back(AxisCommand{engine::Input::kMouseX, look.x});
  if (look.y != 0.0f) out_.push_back(AxisCommand{engine::Input::kMouseY, -look.y});
}

bool InputMapper::fastForwardHeld() const {
  return heldKeys_.contains(kFastForwardKey) || heldPads_.contains(kFastForwardButton) || mouseFinger_ || aimClick_ ||
         !realFingers_.empty();
}

glm::vec2 InputMapper::movement() const {
  glm::vec2 keys(0.0f);
  for (Key key : heldKeys_) {
    if (auto direction = movementOf(key)) keys += *direction;
  }
  // W with D sums to (1, 1) and is scaled to about (0.71, 0.71), so diagonals are no faster; W
  // with S cancels to zero. The total with the pad is capped the same way below.
  if (glm::length(keys) > 1.0f) keys = glm::normalize(keys);
  glm::vec2 pad = applyDeadZone(padMove_, kPadDeadZone);
  glm::vec2 sum = keys + glm::vec2(pad.x, -pad.y);
  return glm::length(sum) > 1.0f ? glm::normalize(sum) : sum;
}

glm::vec2 InputMapper::fromWindow(glm::vec2 windowPixels) const {
  return {windowPixels.x, layout_->screen.y - windowPixels.y};
}

int InputMapper::newFinger() {
  int id = nextVirtual_;
  // Ids count up and start over at the first virtual id long before an int could overflow, so they
  // do not drop into the range of real touches.
  nextVirtual_ = nextVirtual_ == (1 << 30) ? kFirstVirtualFinger : nextVirtual_ + 1;
  return id;
}

void InputMapper::emit(FingerPhase phase, int finger, glm::vec2 position) {
  out_.push_back(FingerCommand{phase, finger, position});
}

void applyCommands(const std::vector<InputCommand>& commands, engine::Input& input) {
  for (const InputCommand& command : commands) {
    if (const auto* axis = std::get_if<AxisCommand>(&command)) {
      input.feedAxis(axis->axis, axis->value);
      continue;
    }
    const auto& f = std::get<FingerCommand>(command);
    switch (f.phase) {
      case FingerPhase::Down: input.fingerDown(f.finger, f.position); break;
      case FingerPhase::Move: input.fingerMove(f.finger, f.position); break;
      case FingerPhase::Up: input.fingerUp(f.finger, f.position); break;
      case FingerPhase::Cancel: input.fingerCancel(f.finger); break;
    }
  }
}

}  // namespace app
