/*
 * Keeps one of five comparison kinds, set at construction, and holds no counts itself.
 */
#pragma once

namespace Menagerie {

/// A comparison that is chosen once and applied to changing counts.
class IntComparator {
public:
    enum class CompareType { Greater, GreatOrEqual, Equal, Less, LessOrEqual };

    explicit IntComparator(CompareType type) : _type(type) {}

    // The threshold comes first, but the current count is the left operand: with Greater,
    // Compare(5, 7) asks 7 > 5 and is true.
    bool Compare(int threshold, int current) const {
        switch (_type) {
            case CompareType::Greater: return current > threshold;
            case CompareType::GreatOrEqual: return current >= threshold;
            case CompareType::Equal: return current == threshold;
            case CompareType::Less: return current < threshold;
            case CompareType::LessOrEqual: return current <= threshold;
        }
        return false;
    }

private:
    CompareType _type;
};

}  // namespace Menagerie
