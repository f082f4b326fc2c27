/*
 * Damages text and JSON with draws from one seeded stream, so that a seed and the same calls
 * repeat the same damage. Text is cut, repeated or flipped as raw bytes. A document has its values
 * listed, and one of them at a time is changed in place.
 */
#include "tests/game/endurance/mutator.h"

#include <climits>

namespace Testing {

using Platform::Json;

namespace {

void Collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.isArray()) {
        for (Json& element : value.AsArray()) Collect(element, values);
    } else if (value.isObject()) {
        for (auto& member : value.AsObject()) Collect(member.second, values);
    }
}

}  // namespace

std::string Mutator::MutateBytes(std::string bytes) {
    if (bytes.empty()) return "\xff";
    const std::size_t at = Below(bytes.size());
    switch (Below(4)) {
        case 0: return bytes.substr(0, at);
        case 1: return bytes.erase(at, 1 + Below(16));
        case 2: return bytes.insert(at, bytes.substr(Below(bytes.size()), 16));
        // The shift binds before the xor, so exactly one bit of one byte flips.
        default: bytes[at] = static_cast<char>(bytes[at] ^ 1 << Below(8)); return bytes;
    }
}

Json Mutator::MutateJson(Json document) {
    // At least one change, and more for longer documents: a dump of 600 bytes gives 1 + Below(4),
    // so 1 to 4.
    for (int changes = 1 + Below(document.Dump().size() / 150); changes > 0; --changes) {
        std::vector<Json*> values;
        // Listed anew for each change, because an erase or a push_back may have left the earlier
        // pointers dangling.
        Collect(document, values);
        MutateValue(*values[Below(values.size())]);
    }
    return document;
}

void Mutator::MutateValue(Json& value) {
    constexpr std::array kNumbers{0, -1, 1, 2, 7, 99, 10001, 10004, 20001, 90003, INT_MAX, INT_MIN};
    constexpr std::array kTexts{"",         "x", "0001-01-01 00:00:00", "9999-12-31 23:59:59", "2026-02-30 09:00:00",
                                "{0}%s/../"};

    if (Below(60) == 0) {
        value = std::array{Json(), Json(1e300), Json("text"), Json(Json::Array{})}[Below(4)];
    } else if (value.isNumber()) {
        value = kNumbers[Below(kNumbers.size())];
    } else if (value.isBool()) {
        value = !value.AsBool();
    } else if (value.isString()) {
        value = kTexts[Below(kTexts.size())];
    } else if (value.isArray() && value.size() > 0) {
        Json::Array& list = value.AsArray();
        const int index = Below(list.size());
        Below(2) == 0 ? list.push_back(Json(list[index])) : static_cast<void>(list.erase(list.begin() + index));
    } else if (value.isObject() && value.size() > 0) {
        value.AsObject().erase(value.AsObject().begin() + Below(value.size()));
    }
}

}  // namespace Testing
