#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Publisher {

struct Product {
    std::string id;
    std::string title;
    std::string price;  ///< as it is shown

    DESCRIBE(Product, void, FIELDS(id, title, price))
};

/// The publisher's settings for this game: whether it sells anything, and what.
class QuimblySettings : public Engine::Asset {
public:
    static constexpr std::string_view ResourcePath = "QuimblySettings";

    bool isIapEnabled = true;
    std::vector<Product> products;

    const Product* FindProduct(std::string_view id) const {
        for (const Product& product : products) {
            if (product.id == id) return &product;
        }
        return nullptr;
    }

    DESCRIBE(QuimblySettings, Engine::Asset, FIELDS(isIapEnabled, products))
};

}  // namespace Publisher
