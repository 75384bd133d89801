/*
 * Adds each component class listed here to the registry it is handed; a further class joins with
 * its own Add line and include.
 */
#include "home/room/room_components.h"

#include "engine/scene/registry.h"
#include "home/footer/footer.h"
#include "home/footer/footer_button.h"
#include "home/mypage/mypage.h"
#include "home/mypage/mypage_notice.h"
#include "home/room/home_room.h"
#include "home/tank/exp_tank_contents.h"

void RegisterHomeRoomComponents(eng::ComponentRegistry& registry) {
  registry.Add<Footer>();
  registry.Add<FooterButton>();
  registry.Add<Mypage>();
  registry.Add<MypageNotice>();
  registry.Add<HomeRoom>();
  registry.Add<ExpTankContents>();
}
