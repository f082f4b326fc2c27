#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/math.h"
#include "platform/core/ordered_map.h"

namespace Platform {

class AssetResolver;
class ObjectLinker;

/// Where a value lies in the document being read, for naming it in a warning: each link names a member, or the
/// position of an element when it has no name, and leads up to the document itself.
struct FieldPath {
    const FieldPath* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;

    /// As "_playerSegment._conditionList[0]".
    std::string ToString() const;
};

/// The warnings about what lies within one list or map, at any depth: past `kNamed` of them a read only counts them,
/// and one line gives the count when the list has been read, so that a long list of damage cannot flood the log.
struct ListWarnings {
    static constexpr std::size_t kNamed = 10;
    std::size_t count = 0;
};

/// What reading and writing need besides the value itself.
struct FieldContext {
    bool strict = false;  ///< An unknown member is an error instead of being ignored.
    /// Unless strict: a member of the wrong kind, at any depth, keeps the value that it held and is named in a warning,
    /// where it would fail the whole read, so that a save loses no more than the value that is wrong. Null is of the
    /// wrong kind for all but a text, which it leaves empty, and an optional, which it leaves empty too.
    bool lenient = false;
    AssetResolver* assets = nullptr;
    ObjectLinker* objects = nullptr;
    const FieldPath* path = nullptr;  ///< Of the value being read; null for the document itself.
    /// A value read as another is not named in a warning: for a text that is only looked at now, and read for use
    /// later.
    bool quiet = false;
    /// Unless null, counts the values that a read took for their defaults or left out, named or not.
    std::size_t* defaulted = nullptr;
    /// Members whose values, and whatever lies within them, a warning names by their path alone, such as an account's
    /// id, which would otherwise reach the log in the clear.
    std::span<const std::string_view> hidden;
    /// Of the outermost list or map being read, which counts the warnings about everything within it.
    ListWarnings* listWarnings = nullptr;

    bool isLenient() const { return lenient && !strict; }

    /// The same context for a member or an element of the value, at `link`, which it must not outlive.
    FieldContext Within(const FieldPath& link) const {
        FieldContext inner = *this;
        inner.path = &link;
        return inner;
    }
};

/// How a type is read from and written to JSON. Specialise it with static `Read(json, value, context)` and
/// `Write(value, context)`, and optionally `ReadAbsent(name, value, context)` for a member that is not there.
template <class T>
struct JsonCodec;

/// Walks the list that a type gives in `void Fields(FieldVisitor& field)`, to read or write it. In reading, a missing
/// member keeps its default, one of the wrong shape throws `JsonError` unless the read is lenient, and, unless strict,
/// an `int` saturates and a bad element of a list costs only itself (see the codec of `std::vector`).
class FieldVisitor {
public:
    static FieldVisitor Reading(const Json& source, const FieldContext& context);
    static FieldVisitor Writing(Json& target, const FieldContext& context);

    /// False when a lenient read found the member but could not read it, so that it kept the value that it held.
    template <class T>
    bool operator()(std::string_view name, T& value) {
        return Visit(name, &value, kAccess<T>);
    }

    bool isReading() const { return _source != nullptr; }
    /// Whether the object being read has that member.
    bool Has(std::string_view name) const { return _source && _source->Find(name); }
    const FieldContext& context() const { return _context; }

    /// Ends a strict read: throws for a member that no field asked for.
    void Finish() const;

private:
    struct Access {
        void (*read)(const Json&, void*, const FieldContext&);
        void (*readAbsent)(std::string_view, void*, const FieldContext&);
        Json (*write)(const void*, const FieldContext&);
    };

    template <class T>
    static void Read(const Json& json, void* value, const FieldContext& context) {
        JsonCodec<T>::Read(json, *static_cast<T*>(value), context);
    }

    template <class T>
    static void ReadAbsent([[maybe_unused]] std::string_view name, [[maybe_unused]] void* value,
                           [[maybe_unused]] const FieldContext& context) {
        if constexpr (requires { &JsonCodec<T>::ReadAbsent; }) {
            JsonCodec<T>::ReadAbsent(name, *static_cast<T*>(value), context);
        }
    }

    template <class T>
    static Json Write(const void* value, const FieldContext& context) {
        return JsonCodec<T>::Write(*static_cast<const T*>(value), context);
    }

    template <class T>
    static constexpr Access kAccess{&Read<T>, &ReadAbsent<T>, &Write<T>};

    FieldVisitor(const Json* source, Json* target, const FieldContext& context)
        : _source(source), _target(target), _context(context) {}

    bool Visit(std::string_view name, void* value, const Access& access);

    const Json* _source;
    Json* _target;
    FieldContext _context;
    std::vector<const Json*> _readMembers;
};

template <class T>
void FromJson(const Json& json, T& value, const FieldContext& context = {}) {
    JsonCodec<T>::Read(json, value, context);
}

template <class T>
Json ToJson(const T& value, const FieldContext& context = {}) {
    return JsonCodec<T>::Write(value, context);
}

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// Vectors and rectangles are lists of numbers; a single number fills every axis of a vector.
// This must be the first constrained codec: g++ 12 gives the later ones internal linkage.
template <OneOf<bool, int, unsigned, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color, Rect, Json> T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value, const FieldContext& context);
    static Json Write(const T& value, const FieldContext& context);
};

template <class T>
concept HasFields = requires(T& value, FieldVisitor& field) {
    value.Fields(field);
};

template <HasFields T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value, const FieldContext& context) {
        FieldVisitor field = FieldVisitor::Reading(json, context);
        value.Fields(field);
        field.Finish();
    }
    static Json Write(const T& value, const FieldContext& context) {
        Json json;
        FieldVisitor field = FieldVisitor::Writing(json, context);
        const_cast<T&>(value).Fields(field);  // A writing visitor changes nothing.
        return json;
    }
};

/// An enumeration is a number, unless its members count from 0 and a function beside it names them:
///
///     constexpr auto EnumNames(Align) { return std::array{"left", "center", "right"}; }
template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value, const FieldContext&) {
        if constexpr (requires { EnumNames(value); }) {
            const auto names = EnumNames(value);
            const auto found = std::find(names.begin(), names.end(), json.AsString());
            if (found == names.end()) throw JsonError("unknown choice " + json.Dump());
            value = static_cast<T>(found - names.begin());
        } else {
            value = static_cast<T>(json.AsInt());
        }
    }
    static Json Write(const T& value, const FieldContext&) {
        if constexpr (requires { EnumNames(value); }) {
            return EnumNames(value).at(static_cast<std::size_t>(value));
        } else {
            return static_cast<int>(value);
        }
    }
};

/// The numbers and truth values that an element of a list may be.
template <class T>
concept ListScalar = OneOf<T, bool, int, unsigned, std::int64_t, float, double>;

/// For reading what a list or a map holds: unless an enclosing one counts the warnings already, the context that it
/// gives counts them in `own`, and `EndListWarnings` then gives the count in one line if some were not named.
FieldContext CountListWarnings(const FieldContext& context, ListWarnings& own);
void EndListWarnings(const ListWarnings& own, const FieldContext& context);

/// Names, unless quiet, a value that a read took for `substitute` because it did not fit (`reason`), and counts it.
void ReportDefaulted(const Json& value, const Json& substitute, std::string_view reason, const FieldContext& context);
/// The same for a value that a read left out.
void ReportLeftOut(const Json& value, std::string_view reason, const FieldContext& context);

/// Reads one element of a list leniently: one that does not fit `T` (null, a fraction or a number beyond its range
/// where a whole number belongs, or a value of another kind) is logged with its path and read as `T`'s default, which
/// keeps the lists that pair up by position in step.
template <class T>
requires ListScalar<T> || std::same_as<T, std::string> T ReadListElement(const Json& element,
                                                                         const FieldContext& context);
template <class T>
T ReadListElement(const Json& element, const FieldContext& context) {
    T value{};
    try {
        FromJson(element, value, context);
    } catch (const JsonError& error) {
        value = T{};
        ReportDefaulted(element, ToJson(value, context), error.what(), context);
    }
    return value;
}

/// A record, or a shared one, which a list holds.
template <class T>
constexpr bool kIsListRecord = HasFields<T>;
template <HasFields T>
requires(!requires { T::kIsAsset; }) constexpr bool kIsListRecord<std::shared_ptr<T>> = true;

/// Logs with its path an element of a list of records that is not an object, which a lenient read leaves out as it
/// does a null one: no list of records pairs up with another by position, and a record made up in its place would
/// claim a key that the save never held.
void SkipListElement(const Json& element, const FieldContext& context);

/// Thrown by a lenient read for null where a list, a map or a record belongs, which it takes for damage.
void RefuseNull(const Json& json, const FieldContext& context);

/// Null reads as an empty list. Unless strict, an element of the wrong kind costs only itself: a record that is not an
/// object is left out, and any other element is read as its default in its place. A null record is left out, named
/// only by a lenient read, and a strict read leaves out any null element.
template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& values, const FieldContext& context) {
        RefuseNull(json, context);
        if (json.isNull()) return values.clear();
        const Json::Array& elements = json.AsArray();
        values.clear();
        values.reserve(elements.size());
        ListWarnings warnings;
        const FieldContext within = CountListWarnings(context, warnings);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const Json& element = elements[i];
            const FieldPath link{context.path, {}, i};
            if (context.strict || kIsListRecord<T>) {
                if (element.isNull() && !context.isLenient()) continue;
                if (!context.strict && !element.isObject()) {
                    SkipListElement(element, within.Within(link));
                    continue;
                }
                T value{};
                FromJson(element, value, within.Within(link));
                values.push_back(std::move(value));
            } else {
                values.push_back(ReadListElement<T>(element, within.Within(link)));
            }
        }
        EndListWarnings(warnings, context);
    }
    static Json Write(const std::vector<T>& values, const FieldContext& context) {
        Json json = Json::Array{};
        for (const T& value : values) json.Push(ToJson(value, context));
        return json;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const FieldContext& context) {
        if (json.isNull()) return value.reset();
        T read{};
        FromJson(json, read, context);
        value = std::move(read);
    }
    static Json Write(const std::optional<T>& value, const FieldContext& context) {
        return value ? ToJson(*value, context) : Json();
    }
};

/// A shared record is read in place, and made first if there is none. Null leaves the pointer as it is, so a record
/// that exists by default is never lost.
template <HasFields T>
requires(!requires { T::kIsAsset; }) struct JsonCodec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value, const FieldContext& context) {
        RefuseNull(json, context);
        if (json.isNull()) return;
        static_cast<void>(json.AsObject());  // Makes no record for anything else.
        if (!value) value = std::make_shared<T>();
        FromJson(json, *value, context);
    }
    static Json Write(const std::shared_ptr<T>& value, const FieldContext& context) {
        return value ? ToJson(*value, context) : Json();
    }
};

/// Reads a key or a value of a map's pair. A lenient read gives false, with a warning, for one that does not fit, and
/// so costs only the pair.
template <class T>
bool ReadOfPair(const Json& json, T& value, const FieldContext& context) {
    if (!context.isLenient()) {
        FromJson(json, value, context);
        return true;
    }
    try {
        FromJson(json, value, context);
        return true;
    } catch (const JsonError& error) {
        ReportLeftOut(json, error.what(), context);
        return false;
    }
}

/// A map with text keys is an object; any other is the parallel lists "keys" and "values", cut to the shorter, and a
/// null value leaves out its pair.
template <class Key, class Value>
struct JsonCodec<OrderedMap<Key, Value>> {
    static void Read(const Json& json, OrderedMap<Key, Value>& map, const FieldContext& context) {
        RefuseNull(json, context);
        if (json.isNull()) return map.clear();
        ListWarnings warnings;
        const FieldContext within = CountListWarnings(context, warnings);
        if constexpr (std::same_as<Key, std::string>) {
            const Json::Object& members = json.AsObject();
            map.clear();
            for (const auto& [key, value] : members) {
                const FieldPath link{context.path, key};
                Value read{};
                if (ReadOfPair(value, read, within.Within(link))) map[key] = std::move(read);
            }
        } else {
            Json keys, values;
            FieldVisitor field = FieldVisitor::Reading(json, context);
            field("keys", keys);
            field("values", values);
            const FieldPath keyList{context.path, "keys"}, valueList{context.path, "values"};
            if (context.isLenient()) {
                for (const auto& [list, path] : {std::pair{&keys, &keyList}, {&values, &valueList}}) {
                    if (list->isNull() || list->isArray()) continue;
                    ReportDefaulted(*list, Json::Array{}, "it is no list", within.Within(*path));
                    *list = Json::Array{};
                }
            }
            map.clear();
            for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
                const FieldPath keyLink{&keyList, {}, i}, valueLink{&valueList, {}, i};
                const Json& value = values.AsArray()[i];
                if (value.isNull()) {
                    if (context.isLenient()) ReportLeftOut(value, "it is null", within.Within(valueLink));
                    continue;
                }
                Key key{};
                Value read{};
                if (ReadOfPair(keys.AsArray()[i], key, within.Within(keyLink)) &&
                    ReadOfPair(value, read, within.Within(valueLink))) {
                    map[key] = std::move(read);
                }
            }
        }
        EndListWarnings(warnings, context);
    }
    static Json Write(const OrderedMap<Key, Value>& map, const FieldContext& context) {
        Json json = Json::Object{};
        if constexpr (std::same_as<Key, std::string>) {
            for (const auto& [key, value] : map) json.Set(key, ToJson(value, context));
        } else {
            json.Set("keys", ToJson(map.keys(), context));
            json.Set("values", ToJson(map.values(), context));
        }
        return json;
    }
};

}  // namespace Platform
