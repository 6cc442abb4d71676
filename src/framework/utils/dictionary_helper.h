// Look-up with the caller's default, add-or-replace, add-if-absent and add-many over any map
// type (std::map, std::unordered_map, ...).
#pragma once

#include <utility>

namespace bistro {

struct DictionaryHelper {
    // The value under the key, or the default when the key is absent (nothing is added).
    template <class Map, class Key, class Default>
    static typename Map::mapped_type GetValue(const Map& dictionary, const Key& key, Default&& defaultValue) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return typename Map::mapped_type(std::forward<Default>(defaultValue));
        return it->second;
    }

    template <class Map, class Key, class Value>
    static Map& AddOrReplace(Map& dictionary, Key&& key, Value&& value) {
        dictionary.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
        return dictionary;
    }

    // An existing value is left untouched.
    template <class Map, class Key, class Value>
    static Map& TryAdd(Map& dictionary, Key&& key, Value&& value) {
        dictionary.try_emplace(std::forward<Key>(key), std::forward<Value>(value));
        return dictionary;
    }

    // Each pair in order: added when its key is absent, or always when replace is set (so the
    // last pair of a key wins).
    template <class Map, class Pairs>
    static Map& AddRange(Map& dictionary, const Pairs& pairs, bool replace) {
        for (const auto& [key, value] : pairs) {
            if (replace) dictionary.insert_or_assign(key, value);
            else dictionary.try_emplace(key, value);
        }
        return dictionary;
    }
};

}  // namespace bistro
