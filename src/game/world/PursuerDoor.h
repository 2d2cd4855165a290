// PursuerDoor: the ordinary doors (Door, DoorGame2) that turn about the vertical axis and that
// the pursuers open by walking into them.
//
// A body whose object is tagged "Bot" (granny, grandpa, the dog) colliding with the door or
// entering its trigger zone opens a closed door, lock or no lock; pursuers never close doors.
// The sound of a turn depends on typeGO: "door" is the heavy door, played at the door; any other
// value the light "Sound/doorOpen", left where the resource places itself.
#pragma once

#include <string>

#include "game/world/DoorLeaf.h"

namespace mv::game {

class PursuerDoor : public DoorLeaf {
 public:
  static constexpr const char* kPursuerTag = "Bot";
  static constexpr const char* kLockedSound = "Sound/doorClose";

  float AngleY = 0.0f;            // the closed angle about the vertical axis, set when created
  std::string typeGO;            // "door" for the heavy door sound

  void Fields(FieldVisitor& v) override {
    DoorLeaf::Fields(v);
    v("AngleY", AngleY);
    v("typeGO", typeGO);
  }
  void Awake() override;
  void OnCollisionEnter(GameObject& other) override { PursuerContact(other); }
  void OnTriggerEnter(GameObject& other) override { PursuerContact(other); }

  // Opens a closed door, closes an open one.
  void OpenClose();

 protected:
  void TapAction() override { OpenClose(); }
  // After a pursuer's touch has opened the door.
  virtual void OnPursuerOpened() {}

 private:
  void PursuerContact(GameObject& other);
};

}  // namespace mv::game
