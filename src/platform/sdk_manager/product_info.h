// A product to buy, made by the shops from the product table and handed to ZappzSDKManager::Pay.
#pragma once

#include <cstdint>
#include <string>

namespace bistro {

struct ProductInfo {
    std::string productId;
    std::string productName;
    int32_t price = 0;
    std::string extra;  // the product's id in an alternative store
};

}  // namespace bistro
