// IcoPresent: the present icon that offers a rewarded video. It checks once that the device is
// online (a GET of the reachability address) and removes itself when the check fails, or once
// the requested video has been shown (ADrewadShowed = 1).
//
// Its button asks for the video (ShowADrewad); we serve the request by playing a rewarded
// video when one is ready, and mark it shown when it ends. No reward is granted.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class IcoPresent : public Component {
  MV_COMPONENT(IcoPresent)
  static void Methods(MethodList<IcoPresent>& m) { m("ShowRewad", &IcoPresent::ShowRewad); }

  void Start() override { GetRequest(); }
  void Update() override;
  void ShowRewad();
  void GetRequest();
};

}  // namespace mv::game
