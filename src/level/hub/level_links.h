// The level's managers the hub, scene building, night and pause call into, included in one place.
#pragma once

#include "level/announce/animation_event_manager.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/floor/area_manager.h"
#include "level/floor/block_manager.h"
#include "level/floor/grid.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_input_data.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wallet/game_wallet_manager.h"
#include "level/wallet/gold.h"
#include "level/wallet/star.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/events/event_tip_controller.h"
#include "levelplay/events/game_event_manager.h"
#include "levelplay/fever/fever_controller.h"
#include "levelplay/item/game_item_manager.h"
#include "levelplay/results/dishes_unlock_controller.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"

// Every manager is in the tree; these stay defined for the files that still test them.
#define BISTRO_HAS_SEAT_MANAGER 1
// The value 1 satisfies both #if and #ifdef. A file that tests one of these names without
// including this header gets no error: #if reads an unknown name as 0 and the guarded block
// silently drops out.
#define BISTRO_HAS_GRID 1
#define BISTRO_HAS_AREA_MANAGER 1
#define BISTRO_HAS_BLOCK_MANAGER 1
#define BISTRO_HAS_GENERATE_EVENT_MANAGER 1
// A defined name only tells that the header is included above. The object itself may still be
// absent at run time, so hub pointers such as seatManager are null-checked where they are used.
#define BISTRO_HAS_DINING_FLOW 1
#define BISTRO_HAS_CUSTOMER_ID 1
#define BISTRO_HAS_WAITER_MANAGER 1
#define BISTRO_HAS_WALLET_MANAGER 1
#define BISTRO_HAS_OTHER_OBJECT_MANAGER 1
// One switch for two headers, gold.h and star.h, so code guarded by it may use what either
// declares.
#define BISTRO_HAS_GOLD_AND_STAR 1
// Stands for the topbar's controller and its input data together.
#define BISTRO_HAS_TOPBAR 1
#define BISTRO_HAS_ANIMATION_EVENT_MANAGER 1
#define BISTRO_HAS_AIM_MANAGER 1
#define BISTRO_HAS_AIM_TIP_MANAGER 1
// Goes with game_challenge_aim_manager.h, apart from the plain aim manager's switch.
#define BISTRO_HAS_CHALLENGE_MANAGER 1
#define BISTRO_HAS_GAME_OVER_MANAGER 1
#define BISTRO_HAS_DISHES_UNLOCK 1
#define BISTRO_HAS_GAME_EVENT_MANAGER 1
#define BISTRO_HAS_EVENT_TIP 1
#define BISTRO_HAS_TUTORIAL_MANAGER 1
#define BISTRO_HAS_FEVER_CONTROLLER 1
#define BISTRO_HAS_ITEM_MANAGER 1
