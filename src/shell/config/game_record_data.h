// Base of configuration records: the record's text id, a kind word, "_" and a number ("chef_3").
#pragma once

#include <string>

namespace bistro {

struct GameRecordData {
    std::string refId;
};

}  // namespace bistro
