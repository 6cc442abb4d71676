// Purpose-built tables for the seat and area tests: a seat manager's object with tables under it,
// each with its seats, service points and desk children named as a level's scene names them.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/sprite_renderer.h"
#include "floor_fixture.h"
#include "level/floor/area_manager.h"
#include "level/floor/block_manager.h"
#include "level/floor/floor_links.h"
#include "level/floor/seat.h"
#include "level/floor/seat_area.h"
#include "level/floor/seat_manager.h"
#include "level/role/face_direction.h"

namespace floor_test {

struct TableShape {
    // World position of the table.
    engine::Vec2 at{10, 10};
    // Seat numbers in child order (the names end in "_" and the number).
    std::vector<int> seats{1, 2};
    // Seat facings, by child index; missing ones face left.
    std::vector<int> faces{};
    // Block pieces (local position and scale) of the table's BlockManager.
    std::vector<Block> blocks{};
};

class TableFixture : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        areaManager = Make("AreaManager")->AddComponent<bistro::AreaManager>();
        seatList = Make("SeatList");
        seatManager = seatList->AddComponent<bistro::SeatManager>();
    }

    // Builds the table under the seat list; its components wake once the whole tree stands.
    bistro::SeatArea* MakeTable(const TableShape& shape) {
        auto build = [shape](engine::SceneObject* parent) {
            using engine::SceneObject;
            SceneObject* root = SceneObject::Create("Table", parent);
            root->transform().SetPosition({shape.at.x, shape.at.y, 0});
            SceneObject* seats = SceneObject::Create("Seats", root);
            SceneObject* points = SceneObject::Create("SeverPoints", root);
            SceneObject* desk = SceneObject::Create("Desk", root);
            SceneObject* button = SceneObject::Create("Button", desk);
            button->SetActive(false);
            auto* blocks = root->AddComponent<bistro::BlockManager>();
            for (const Block& b : shape.blocks) {
                SceneObject* piece = SceneObject::Create("Block", root);
                piece->transform().SetLocalPosition({b.px, b.py, 0});
                piece->transform().SetLocalScale({b.sx, b.sy, 1});
                blocks->blockArray.emplace_back(piece);
            }
            auto* area = root->AddComponent<bistro::SeatArea>();
            area->seatTransform = seats;
            area->severPointTransform = points;
            area->deskTransform = desk;
            for (std::size_t i = 0; i < shape.seats.size(); ++i) {
                const int k = shape.seats[i];
                SceneObject* seat = SceneObject::Create(fmt::format("Seat_{}", k), seats);
                seat->transform().SetLocalPosition({static_cast<float>(2 * i), 0, 0});
                seat->AddComponent<bistro::Seat>();
                seat->AddComponent<bistro::FaceDirection>()->faceDirection =
                    i < shape.faces.size() ? shape.faces[i] : 1;
                SceneObject::Create(fmt::format("SeverPoint_{}", k), points)
                    ->transform()
                    .SetLocalPosition({static_cast<float>(2 * i), -1, 0});
                SceneObject* dish = SceneObject::Create(fmt::format("DishObject_{}", k), desk);
                dish->AddComponent<engine::BoxCollider2D>();
                SceneObject::Create("Dishes", dish)->AddComponent<engine::SpriteRenderer>();
                // The food and the glasses start on their empty "default" skins, as the template's do.
                SceneObject::Create("Food", dish)->AddComponent<engine::SkeletonAnimation>()->initialSkinName = "default";
                SceneObject::Create("Glass", dish)->AddComponent<engine::SkeletonAnimation>()->initialSkinName = "default";
                SceneObject* glass = SceneObject::Create(fmt::format("GlassObject_{}", k), desk);
                glass->AddComponent<engine::SkeletonAnimation>()->initialSkinName = "default";
            }
            return root;
        };
        engine::SceneObject* obj = engine::Resources::Current().Build(build, "Table", seatList);
        tables.push_back(obj);
        return obj->GetComponent<bistro::SeatArea>();
    }

    // Numbers the seats and registers the tables, as scene building does.
    void NumberSeats() {
        seatManager->InitSeat();
        areaManager->AddSeatArea(tables);
    }

    bistro::Seat* SeatOf(int id) { return seatManager->GetSeat(id); }

    bistro::AreaManager* areaManager = nullptr;
    engine::SceneObject* seatList = nullptr;
    bistro::SeatManager* seatManager = nullptr;
    std::vector<engine::SceneObject*> tables;
};

}  // namespace floor_test
