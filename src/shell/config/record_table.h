// The records of a configuration table by key, kept in the order they were read: look-ups by key
// are hashed, iteration follows the table. A key is filed once; a second record under the same key
// is refused, so a repeated id cannot silently replace a record.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bistro {

template <class Key, class T>
class RecordTable {
public:
    using Ptr = std::shared_ptr<T>;
    using Entry = std::pair<Key, Ptr>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // False (and nothing filed) when the key is already there.
    bool Add(const Key& key, Ptr value) {
        if (index_.find(key) != index_.end()) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    // The record of the key, or null.
    Ptr Find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    bool Contains(const Key& key) const { return index_.find(key) != index_.end(); }

    // The records in table order.
    std::vector<Ptr> Values() const {
        std::vector<Ptr> out;
        out.reserve(entries_.size());
        for (const Entry& e : entries_) out.push_back(e.second);
        return out;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> index_;
};

}  // namespace bistro
