#include <nlohmann/json.hpp>

#include <unordered_map>

#include "platform/core/json.h"

namespace Platform {
namespace {

using Document = nlohmann::ordered_json;

constexpr std::size_t kDeepestNesting = 200;
/// Up to this many members, as a table's row has, an object's keys are compared one by one; beyond it they are looked
/// up in an index.
constexpr std::size_t kMembersFoundInTurn = 64;
/// The most room made at once for the elements that a container announces, which a forged file may overstate.
constexpr std::size_t kMostReserved = 1024;

/// Builds a value from the parser's events, with no document in between.
class Builder final : public nlohmann::json_sax<Document> {
public:
    Json Take() { return std::move(_root); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { throw JsonError("unexpected binary value"); }
    bool start_object(std::size_t elements) override { return Open(Reserved<Json::Object>(elements)); }
    bool start_array(std::size_t elements) override { return Open(Reserved<Json::Array>(elements)); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        _key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // What follows "last read" quotes the input, which may be private.
        const std::string_view what = error.what();
        const std::size_t start = what.find("] ") + 2;
        throw JsonError(std::string(what.substr(start, what.find("; last read") - start)));
    }

private:
    /// Binary input announces how many elements follow; text does not, and says the largest size there is.
    template <class Container>
    static Container Reserved(std::size_t elements) {
        Container container;
        if (elements != static_cast<std::size_t>(-1)) container.reserve(std::min(elements, kMostReserved));
        return container;
    }

    /// An array or object that is being filled.
    struct Container {
        Json* json;
        /// Where each key of a large object is among its members, so that reading grows linearly with them.
        std::unordered_map<std::string, std::size_t> members{};
    };

    Json& Place(Json value) {
        if (_open.empty()) return _root = std::move(value);
        Container& parent = _open.back();
        if (parent.json->isArray()) return parent.json->AsArray().emplace_back(std::move(value));

        // A key that comes again replaces the value in the place of the first.
        Json::Object& members = parent.json->AsObject();
        if (members.size() < kMembersFoundInTurn) return parent.json->Set(_key, std::move(value));
        if (parent.members.empty()) {
            for (std::size_t i = 0; i < members.size(); ++i) parent.members.emplace(members[i].first, i);
        }
        const auto [member, isNew] = parent.members.try_emplace(_key, members.size());
        if (!isNew) return members[member->second].second = std::move(value);
        return members.emplace_back(std::move(_key), std::move(value)).second;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == kDeepestNesting) throw JsonError("nested too deeply");
        _open.push_back({&Place(std::move(container))});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Container> _open;
    std::string _key;
};

Document ToDocument(const Json& json) {
    if (json.isBool()) return json.AsBool();
    if (json.isInt()) return json.AsInt64();
    if (json.isNumber()) return json.AsDouble();
    if (json.isString()) return json.AsString();
    if (json.isNull()) return nullptr;

    Document document = json.isArray() ? Document::array() : Document::object();
    if (json.isArray()) {
        for (const Json& element : json.AsArray()) document.push_back(ToDocument(element));
    } else {
        for (const auto& [key, value] : json.AsObject()) document[key] = ToDocument(value);
    }
    return document;
}

}  // namespace

Json Json::Parse(std::string_view text, bool allowComments) {
    Builder builder;
    Document::sax_parse(text, &builder, Document::input_format_t::json, true, allowComments);
    return builder.Take();
}

Json Json::FromBinary(std::span<const std::uint8_t> bytes) {
    Builder builder;
    Document::sax_parse(bytes.begin(), bytes.end(), &builder, Document::input_format_t::cbor);
    return builder.Take();
}

std::string Json::Dump(int indent) const {
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

std::vector<std::uint8_t> Json::ToBinary() const {
    return Document::to_cbor(ToDocument(*this));
}

}  // namespace Platform
