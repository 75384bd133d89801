// The main screens; a member's name is also its template's name under "Prefabs/Screen/".
#pragma once

#include "engine/core/enum.h"

enum class ScreenState {
  None = -1,
  Home = 0,
  Collection = 1,
  Shop = 2,
  Story = 3,
  MyPage = 4,
  MyPageNotice = 5,
  Quest = 6,
  PresentBox = 7,
  HouseAd = 8,
};

ENG_ENUM(ScreenState, None, Home, Collection, Shop, Story, MyPage, MyPageNotice, Quest, PresentBox,
         HouseAd)
