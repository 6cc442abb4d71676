// Taking the game's text ids and number lists apart ("chef_3", "pass_4_15", "1,,2"), the digits
// of sprite-drawn numbers, and the two random orders the level uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace bistro {

class MyStringUtils {
public:
    // Texts split at a character keep their empty parts: "a,,b," is "a", "", "b", "".
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    // The last part of the text split at the separator, as a 32-bit whole number: "pass_4_15"
    // gives 15, "12" gives 12. Throws std::invalid_argument when that part is no whole number
    // (also when it is empty, as in "chef_").
    static int GetLastNumber(std::string_view text, char separator);
    static int GetLastNumber(std::string_view text) { return GetLastNumber(text, '_'); }
    // Part `index` (0 first) of the text split at "_": "pass_4_15" with 1 gives 4. Throws
    // std::invalid_argument for a part that is missing or no whole number.
    static int GetNumber(std::string_view text, int index);
    // The whole numbers of the parts, empty parts skipped: ",3,,4," gives 3, 4. Throws
    // std::invalid_argument for a part that is no whole number.
    static std::vector<int> SplitString(std::string_view text, char separator);
    // Every part as a whole number; an empty part throws std::invalid_argument ("1,,2").
    static std::vector<int> SplitStringToArrray(std::string_view text, char separator);

    // Length in UTF-16 units.
    static int GetLength(std::string_view text);
    // Length of the decimal text, minus sign included: 7 gives 1, -5 gives 2.
    static int GetLength(int number);
    // The decimal digit at position n from the right (1 the units) in whole-number arithmetic:
    // FindNum(4075, 2) is 7; negative numbers give negative digits.
    static int FindNum(int number, int n);

    // 0 to n - 1 in the order of GetRandArray.
    static std::vector<int> GetRandArrayByMaxIndex(int n);
    // Shuffles in place so that no element keeps its place (a random cyclic order) and returns it.
    static std::vector<int>& GetRandArray(std::vector<int>& array);
    // A new list of the same elements in a uniformly random order; the given list is untouched.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list);
};

template <class T>
std::vector<T> MyStringUtils::RandomSortList(const std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    for (const T& item : list) {
        int at = engine::Random::Range(0, static_cast<int>(out.size()) + 1);
        out.insert(out.begin() + at, item);
    }
    return out;
}

}  // namespace bistro
