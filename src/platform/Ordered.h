#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vellmor {

// How a key is passed to a look-up: texts as views, so that a look-up never allocates.
template <class K>
using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

template <class K>
struct KeyHash {
    using is_transparent = void;
    size_t operator()(KeyView<K> key) const { return std::hash<KeyView<K>>{}(key); }
};

// A hash map for look-ups alone; never walk one where the order could show.
template <class K, class V>
using HashMap = std::unordered_map<K, V, KeyHash<K>, std::equal_to<>>;

// A map that is walked and saved in the order in which its keys were added. Keys are texts, integers or enumerations.
// References to values survive additions, but not removals.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> list) {
        for (const auto& [key, value] : list) Set(key, value);
    }

    bool Contains(KeyView<K> key) const { return positions.contains(key); }

    // None when the key is missing.
    const V* Find(KeyView<K> key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }
    V* Find(KeyView<K> key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    // Throws when the key is missing.
    const V& At(KeyView<K> key) const {
        if (const V* value = Find(key)) return *value;
        if constexpr (std::is_same_v<K, std::string>) {
            throw std::out_of_range("No entry has the key '" + std::string(key) + "'");
        } else {
            throw std::out_of_range("No entry has the key " + std::to_string(static_cast<long long>(key)));
        }
    }
    V& At(KeyView<K> key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    V Get(KeyView<K> key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    // Adds a default value when the key is missing.
    V& operator[](KeyView<K> key) {
        V* value = Find(key);
        return value ? *value : Append(key, V{});
    }

    // A key that is already there keeps its place.
    V& Set(KeyView<K> key, V value) {
        V* old = Find(key);
        return old ? *old = std::move(value) : Append(key, std::move(value));
    }

    bool Remove(KeyView<K> key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return false;
        const size_t removed = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + removed);
        for (auto& [other, position] : positions) position -= position > removed;
        return true;
    }

    void Clear() {
        entries.clear();
        positions.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const Entry& entry : entries) keys.push_back(entry.first);
        return keys;
    }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    V& Append(KeyView<K> key, V value) {
        Entry& entry = entries.emplace_back(K(key), std::move(value));
        positions.emplace(entry.first, entries.size() - 1);
        return entry.second;
    }

    std::deque<Entry> entries;
    HashMap<K, size_t> positions;
};

// A set that is walked and saved in the order in which its elements were added.
template <class T>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> list) {
        for (const T& element : list) Add(element);
    }

    bool Contains(KeyView<T> element) const { return members.contains(element); }

    // False when the element was there already.
    bool Add(KeyView<T> element) {
        if (Contains(element)) return false;
        members.emplace(elements.emplace_back(T(element)), true);
        return true;
    }

    bool Remove(KeyView<T> element) {
        const auto found = members.find(element);
        if (found == members.end()) return false;
        elements.erase(std::find(elements.begin(), elements.end(), element));
        members.erase(found);
        return true;
    }

    void Clear() {
        elements.clear();
        members.clear();
    }

    const std::vector<T>& Elements() const { return elements; }
    size_t size() const { return elements.size(); }
    bool empty() const { return elements.empty(); }
    const_iterator begin() const { return elements.begin(); }
    const_iterator end() const { return elements.end(); }
    bool operator==(const OrderedSet& other) const { return elements == other.elements; }

private:
    std::vector<T> elements;
    HashMap<T, bool> members;
};

} // namespace Vellmor
