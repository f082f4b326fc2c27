#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/core/ordered_map.h"

namespace Platform {
namespace {

/// What a map has done with its keys. Past `most` comparisons and hashes together it stops the test, so that a map
/// that compares each key with all the others fails at once rather than after minutes.
struct Work {
    std::size_t compared = 0;
    std::size_t hashed = 0;
    std::size_t most = 0;

    void Count(std::size_t& kind) {
        ++kind;
        if (compared + hashed > most) throw std::length_error("the map has worked on its keys too often");
    }
};

struct CountedKey {
    int id = 0;
    Work* work = nullptr;

    friend bool operator==(const CountedKey& a, const CountedKey& b) {
        a.work->Count(a.work->compared);
        return a.id == b.id;
    }
};

struct CountedHash {
    std::size_t operator()(const CountedKey& key) const {
        key.work->Count(key.work->hashed);
        return std::hash<int>()(key.id);
    }
};

using CountedMap = OrderedMap<CountedKey, int, CountedHash>;

TEST(OrderedMapTest, AMapOfVeryManyKeysWorksOnEachOnlyAFewTimes) {
    // Enough that comparing each new key with those before it would take 2·10¹⁰ steps.
    constexpr int kKeys = 200'000;
    Work work{.most = 12 * kKeys};
    const auto key = [&](int id) { return CountedKey{id, &work}; };

    CountedMap map;
    for (int id = kKeys - 1; id >= 0; --id) map[key(id)] = id;
    int wrong = 0;
    for (int id = 0; id < kKeys; ++id) {
        const int* value = map.Find(key(id));
        wrong += !value || *value != id;
        wrong += map.Add(key(id), -1);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(map.Contains(key(kKeys)));
    ASSERT_EQ(map.size(), std::size_t{kKeys});
    EXPECT_EQ(map.begin()->first.id, kKeys - 1) << "in the order of adding";
    EXPECT_EQ(std::prev(map.end())->first.id, 0);

    Work few{.most = 1'000};
    CountedMap small;
    for (int id = 0; id < 16; ++id) small[CountedKey{id, &few}] = id;
    EXPECT_EQ(few.hashed, 0u) << "a map of a few entries compares them in turn and makes no index";
}

TEST(OrderedMapTest, ALargeMapFindsItsKeysAfterARemovalOrClearing) {
    OrderedMap<int, int> map;
    for (int key = 0; key < 40; ++key) map[key] = key;
    ASSERT_EQ(map.ValueOr(39, -1), 39);

    const OrderedMap<int, int> unindexed = OrderedMap<int, int>::OfDistinct({map.begin(), map.end()});
    EXPECT_EQ(map, unindexed) << "whether a map is indexed is no part of its value";

    EXPECT_TRUE(map.Remove(3));
    EXPECT_FALSE(map.Contains(3));
    EXPECT_EQ(map.ValueOr(20, -1), 20) << "the entries after the removed one have moved";
    EXPECT_EQ(map.ValueOr(39, -1), 39);

    map.clear();
    for (int key = 100; key < 140; ++key) map[key] = key;
    EXPECT_FALSE(map.Contains(5));
    EXPECT_EQ(map.ValueOr(139, -1), 139);
    EXPECT_EQ(map.size(), 40u);
}

}  // namespace
}  // namespace Platform
