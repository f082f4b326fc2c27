/*
 * Turns JSON into the plain value types and back, and walks the named members of a record in
 * either direction. Visit looks a member up and hands it to the type's codec through a table of
 * function pointers; the codecs of the plain types end in Decode and Encode. A value that does not
 * fit raises JsonError, which Visit passes on with the member's name in front or, in a lenient
 * read, turns into a warning. A strict read needs Finish after the last field.
 */
#include "platform/core/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace Platform {
namespace {

template <int N>
glm::vec<N, float> ReadVector(const Json& json) {
    if (json.isNumber()) return glm::vec<N, float>(json.AsFloat());
    if (json.AsArray().size() != N) throw JsonError(fmt::format("expected {} numbers, found {}", N, json.size()));
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) vector[i] = json[i].AsFloat();
    return vector;
}

Color ReadColor(const Json& json) {
    if (json.isString()) {
        if (const auto color = Color::Parse(json.AsString())) return *color;
        throw JsonError(json.Dump() + " is not a colour");
    }
    // Three channels get an alpha of 1. A bare number has size 0 and so takes the four-channel
    // path, where it fills alpha too: 0.5 gives (0.5, 0.5, 0.5, 0.5).
    const Vec4 channels = json.size() == 3 ? Vec4(ReadVector<3>(json), 1) : ReadVector<4>(json);
    return {channels.r, channels.g, channels.b, channels.a};
}

template <class T>
T Decode(const Json& json) {
    if constexpr (std::same_as<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::same_as<T, int>) {
        return json.AsInt();
    } else if constexpr (std::integral<T>) {
        return static_cast<T>(json.AsInt64());
    } else if constexpr (std::same_as<T, float>) {
        return json.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        return json.AsDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        return json.isNull() ? std::string() : json.AsString();
    } else if constexpr (std::same_as<T, Color>) {
        return ReadColor(json);
    } else if constexpr (std::same_as<T, Rect>) {
        const Vec4 numbers = ReadVector<4>(json);
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::same_as<T, Json>) {
        return json;
    } else {
        return ReadVector<T::length()>(json);
    }
}

template <class T>
Json Encode(const T& value) {
    // JSON has no word for infinity or NaN, and null in its place would make the whole document unreadable.
    if constexpr (std::floating_point<T>) return std::isfinite(value) ? Json(value) : Json(0);
    return value;
}

template <int N>
Json Encode(const glm::vec<N, float>& vector) {
    Json json;
    // Each component goes through the scalar Encode, so an infinite one is written as 0 and the
    // others survive; the first Push turns the null into a list.
    for (int i = 0; i < N; ++i) json.Push(Encode(vector[i]));
    return json;
}

Json Encode(const Color& color) {
    return Encode(Vec4(color.r, color.g, color.b, color.a));
}

Json Encode(const Rect& rect) {
    return Encode(Vec4(rect.min(), rect.size()));
}

/// Whether a warning in that context is to be written: not when quiet, and not past the first few about one list.
bool IsNamed(const FieldContext& context) {
    if (context.quiet) return false;
    // The count goes up even when the answer is no, since EndListWarnings gives the total: the
    // tenth call still names its value, the eleventh only counts. So ask just once for each
    // warning.
    return !context.listWarnings || ++context.listWarnings->count <= ListWarnings::kNamed;
}

// A save or a message read leniently loses no more than the one number that does not fit its field: a fraction is
// cut toward zero, and a number beyond the field's range becomes the nearest value the field holds.
template <typename T>
void ReadLenientWhole(const FieldPath& path, const Json& member, T& value, const FieldContext& context) {
    constexpr std::int64_t kLowest = std::numeric_limits<T>::min(), kHighest = std::numeric_limits<T>::max();
    std::int64_t whole = 0;
    bool exact = true;
    if (member.isInt()) {
        whole = member.AsInt64();
    } else {
        const double number = member.AsDouble();
        // 2^63 is exact as a double while the largest 64-bit integer is not, so the range is
        // tested against it before the cast, which is undefined outside it. In a 64-bit field 1e20
        // ends equal to the saturated number, and only this flag still brings the warning.
        exact = number == std::trunc(number) && number >= -0x1p63 && number < 0x1p63;
        whole = number >= 0x1p63   ? std::numeric_limits<std::int64_t>::max()
                : number < -0x1p63 ? std::numeric_limits<std::int64_t>::min()
                                   : static_cast<std::int64_t>(number);
    }
    // In an int field 3.7 gives 3 and 3000000000 gives 2147483647, both with a warning, while 3.0
    // gives 3 silently.
    value = static_cast<T>(std::clamp(whole, kLowest, kHighest));
    if ((exact && value == whole) || !IsNamed(context)) return;
    Log::Warning("{} {} does not fit in {} bits as a whole number, and is read as {}", path.ToString(), member.Dump(),
                 sizeof(T) * 8, value);
}

/// A value as a warning shows it: a long one is cut short.
std::string Shortened(const Json& value) {
    constexpr std::size_t kLongest = 80;
    std::string text = value.Dump();
    if (text.size() <= kLongest) return text;
    // The byte at the cut is the first one dropped; while it continues a UTF-8 character, the cut
    // moves back. A three-byte character at 79 to 81 thus moves it from 80 to 79.
    std::size_t end = kLongest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // Not inside a character.
    return text.substr(0, end) + "…";
}

std::string PathText(const FieldContext& context) {
    return context.path ? context.path->ToString() : "[]";
}

bool IsHidden(const FieldContext& context) {
    for (const FieldPath* link = context.path; link; link = link->parent) {
        if (!link->name.empty() && std::ranges::find(context.hidden, link->name) != context.hidden.end()) return true;
    }
    return false;
}

/// A value as the warnings of that context show it.
std::string Shown(const Json& value, const FieldContext& context) {
    return IsHidden(context) ? std::string("(hidden)") : Shortened(value);
}

void AppendPath(const FieldPath& link, std::string& text) {
    // Links point only upwards, so the recursion writes the outermost first. A dot goes before a
    // name only when something precedes it, as in [0].name.
    if (link.parent) AppendPath(*link.parent, text);
    if (link.name.empty()) {
        text += fmt::format("[{}]", link.index);
        return;
    }
    if (!text.empty()) text += '.';
    text += link.name;
}

}  // namespace

std::string FieldPath::ToString() const {
    std::string text;
    AppendPath(*this, text);
    return text;
}

// An element is held to more than a member: Decode refuses 2.5 for an int and the element becomes
// 0, where ReadLenientWhole would give a member 2. Returning the default instead of throwing keeps
// the list's length.
template <class T>
requires ListScalar<T> || std::same_as<T, std::string> T ReadListElement(const Json& element,
                                                                         const FieldContext& context) {
    try {
        if (element.isNull()) throw JsonError("it is null");  // Which a text would read as empty.
        return Decode<T>(element);
    } catch (const JsonError& error) {
        ReportDefaulted(element, Encode(T{}), error.what(), context);
        return T{};
    }
}

template bool ReadListElement<bool>(const Json&, const FieldContext&);
template int ReadListElement<int>(const Json&, const FieldContext&);
template unsigned ReadListElement<unsigned>(const Json&, const FieldContext&);
template std::int64_t ReadListElement<std::int64_t>(const Json&, const FieldContext&);
template float ReadListElement<float>(const Json&, const FieldContext&);
template double ReadListElement<double>(const Json&, const FieldContext&);
template std::string ReadListElement<std::string>(const Json&, const FieldContext&);

void ReportDefaulted(const Json& value, const Json& substitute, std::string_view reason, const FieldContext& context) {
    // The tally comes before IsNamed, or quiet reads and values past the tenth would be missing
    // from it.
    if (context.defaulted) ++*context.defaulted;
    if (!IsNamed(context)) return;
    Log::Warning("{} {} is read as {}: {}", PathText(context), Shown(value, context), Shown(substitute, context),
                 reason);
}

void ReportLeftOut(const Json& value, std::string_view reason, const FieldContext& context) {
    if (context.defaulted) ++*context.defaulted;
    if (!IsNamed(context)) return;
    Log::Warning("{} {} is left out: {}", PathText(context), Shown(value, context), reason);
}

FieldContext CountListWarnings(const FieldContext& context, ListWarnings& own) {
    FieldContext within = context;
    // A nested list keeps the outer counter and leaves its own at zero, so only the outermost sums
    // up: three inner lists with five bad values each give ten named and one line saying 15. The
    // result may point at own, which must outlive it.
    if (!within.listWarnings) within.listWarnings = &own;
    return within;
}

void EndListWarnings(const ListWarnings& own, const FieldContext& context) {
    if (own.count <= ListWarnings::kNamed) return;  // A quiet read counts none.
    Log::Warning("{} holds {} values that are read as others or left out; the first {} are named", PathText(context),
                 own.count, ListWarnings::kNamed);
}

void SkipListElement(const Json& element, const FieldContext& context) {
    ReportLeftOut(element, "it is not a record", context);
}

void RefuseNull(const Json& json, const FieldContext& context) {
    // Visit catches this and keeps the value that the member held; in other reads the codec goes
    // on to its own handling of null.
    if (json.isNull() && context.isLenient()) throw JsonError("it is null");
}

FieldVisitor FieldVisitor::Reading(const Json& source, const FieldContext& context) {
    static_cast<void>(source.AsObject());  // Refuses anything else.
    // The visitor keeps a pointer to the source, which must outlive it and stay unchanged until
    // Finish.
    return {&source, nullptr, context};
}

FieldVisitor FieldVisitor::Writing(Json& target, const FieldContext& context) {
    if (target.isNull()) target = Json::Object{};
    return {nullptr, &target, context};
}

bool FieldVisitor::Visit(std::string_view name, void* value, const Access& access) {
    if (!isReading()) {
        _target->Set(name, access.write(value, _context));
        return true;
    }
    const Json* member = _source->Find(name);
    const FieldPath link{_context.path, name};
    try {
        if (!member) {
            access.readAbsent(name, value, _context);
            return true;
        }
        if (_context.strict) _readMembers.push_back(member);
        if (!_context.strict && member->isNumber()) {
            // There is one kAccess object for each type, so its address tells which type lies
            // behind the void pointer, and the cast rests on that. Other integer types go on to
            // their codec and do not saturate.
            if (&access == &kAccess<int>) {
                ReadLenientWhole(link, *member, *static_cast<int*>(value), _context);
                return true;
            }
            if (&access == &kAccess<std::int64_t>) {
                ReadLenientWhole(link, *member, *static_cast<std::int64_t*>(value), _context);
                return true;
            }
        }
        access.read(*member, value, _context.Within(link));
        return true;
    } catch (const JsonError& error) {
        // Each level puts its own name in front, so a nested failure reads "outer: inner: reason".
        // An error from readAbsent has no member to report and is passed on even by a lenient
        // read.
        if (!member || !_context.isLenient()) throw JsonError(fmt::format("{}: {}", name, error.what()));
        // The innermost member that does not fit is caught here, before its codec has changed anything.
        ReportDefaulted(*member, _context.quiet ? Json() : access.write(value, _context), error.what(),
                        _context.Within(link));
        return false;
    }
}

void FieldVisitor::Finish() const {
    if (!isReading() || !_context.strict) return;
    for (const auto& [name, member] : _source->AsObject()) {
        // Members are matched by address, not by name, so of two with the same name the second is
        // refused: Find returns only the first.
        if (std::find(_readMembers.begin(), _readMembers.end(), &member) == _readMembers.end()) {
            throw JsonError(fmt::format("unknown field \"{}\"", name));
        }
    }
}

template <OneOf<bool, int, unsigned, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color, Rect, Json> T>
void JsonCodec<T>::Read(const Json& json, T& value, const FieldContext&) {
    value = Decode<T>(json);
}

template <OneOf<bool, int, unsigned, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color, Rect, Json> T>
Json JsonCodec<T>::Write(const T& value, const FieldContext&) {
    return Encode(value);
}

// The header only declares these members, so other files link against the instantiations here. A
// type added to the OneOf list needs a line here and a way through Decode and Encode.
template struct JsonCodec<bool>;
template struct JsonCodec<int>;
template struct JsonCodec<unsigned>;
template struct JsonCodec<std::int64_t>;
template struct JsonCodec<float>;
template struct JsonCodec<double>;
template struct JsonCodec<std::string>;
template struct JsonCodec<Vec2>;
template struct JsonCodec<Vec3>;
template struct JsonCodec<Vec4>;
template struct JsonCodec<Color>;
template struct JsonCodec<Rect>;
template struct JsonCodec<Json>;

}  // namespace Platform
