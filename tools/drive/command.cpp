/*
 * Keeps the commands by name and reads their arguments. Each `Command` constant adds its handler
 * to one shared map while the program starts. `Command::Run` takes the first word of a line as the
 * name and passes the same `Arguments` on, so the handler begins at the second word.
 */
#include "tools/drive/command.h"

#include <map>

#include "platform/core/fields.h"
#include "platform/core/text.h"
#include "platform/host/screen.h"

namespace Drive {
namespace {

auto& Handlers() {
    // Local to the function, so that it exists as soon as the first `Command` of any file is
    // built; the order in which files build their constants is not fixed.
    static std::map<std::string, Command::Handler, std::less<>> handlers;
    return handlers;
}

}  // namespace

// Keeps a view and no copy, so the text must outlive this object.
Arguments::Arguments(std::string_view text) : _rest(Text::Trim(text)) {}

bool Arguments::startsWithNumber() const {
    // Reads from a copy, so no word is used up.
    return !isEmpty() && Text::ParseDouble(Arguments(*this).Word());
}

std::string Arguments::Word() {
    if (isEmpty()) throw std::runtime_error("an argument is missing");
    const std::string word(_rest.substr(0, _rest.find_first_of(" \t")));
    // Trimming again keeps blanks off the front, so `isEmpty` is true exactly when no word is
    // left.
    _rest = Text::Trim(_rest.substr(word.size()));
    return word;
}

int Arguments::Int() {
    const std::string word = Word();
    if (const auto number = Text::ParseInt(word)) return *number;
    throw std::runtime_error("expected a whole number, found " + word);
}

double Arguments::Number() {
    const std::string word = Word();
    // The bound also turns down infinity and NaN, which `ParseDouble` might let through.
    if (const auto number = Text::ParseDouble(word); number && std::abs(*number) < 1e12) return *number;
    throw std::runtime_error("expected a number, found " + word);
}

Vec2 Arguments::Point() {
    // The braces matter: they evaluate from left to right, so x is read before y.
    return Vec2{Number(), Number()};
}

std::string Arguments::Rest() {
    if (isEmpty()) throw std::runtime_error("an argument is missing");
    return std::string(std::exchange(_rest, {}));
}

Command::Command(std::string_view name, Handler handler) {
    // A name that is already taken keeps its first handler.
    Handlers().emplace(name, handler);
}

Json Command::Run(Session& session, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto found = Handlers().find(name);
    if (found == Handlers().end()) throw std::runtime_error("unknown command " + name);
    return found->second(session, arguments);
}

Json WindowPoint(Vec2 screenPoint) {
    return ToJson(glm::round(Screen::ToWindow(screenPoint)));
}

}  // namespace Drive
