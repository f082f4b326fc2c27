#pragma once

#include <stdexcept>

#include "tools/drive/session.h"

namespace Drive {

/// The words after a command's name, taken one by one. Each getter throws for a word that is missing or malformed.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool isEmpty() const { return _rest.empty(); }
    bool startsWithNumber() const;

    std::string Word();
    int Int();
    double Number();
    /// Two numbers.
    Vec2 Point();
    /// All that is left, spaces included.
    std::string Rest();

private:
    std::string_view _rest;
};

/// Adds a command to the language: `const Command kPanels("panels", [](Session&, Arguments&) -> Json { … });`.
/// The handler returns the answer's members, or null for none, and throws to fail.
struct Command {
    using Handler = Json (*)(Session&, Arguments&);

    Command(std::string_view name, Handler handler);

    static Json Run(Session& session, std::string_view line);
};

/// A screen point as [x, y] in window pixels.
Json WindowPoint(Vec2 screenPoint);

}  // namespace Drive
