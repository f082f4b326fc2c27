#pragma once

namespace Menagerie {

/// The events of the bus, each named after the class of its arguments.
enum class EBaseEventArgsIdEnum {
    BaseEventArgs = 0,
    MDailyTaskProgressFullEventArgs = 1,
    TurnMahjongIntoMoneyEventArgs = 2,
    MahjongGameUseVideoPropEventArgs = 3,
    WatchAdVideoEventArgs = 4,
};

/// What the bus carries.
struct GameEventArgs {
    virtual ~GameEventArgs() = default;

    virtual EBaseEventArgsIdEnum Id() const = 0;
    /// Empties it before it goes back to its pool.
    virtual void Clear() = 0;
};

/// The base to derive arguments from, which leaves only their fields to write:
///
///     struct WatchAdVideoEventArgs : EventArgs<WatchAdVideoEventArgs, EBaseEventArgsIdEnum::WatchAdVideoEventArgs> {
///         EVideoADKey VideoADKey{};
///     };
template <class Self, EBaseEventArgsIdEnum id>
struct EventArgs : GameEventArgs {
    static constexpr EBaseEventArgsIdEnum EventId = id;

    EBaseEventArgsIdEnum Id() const final { return id; }
    void Clear() final { static_cast<Self&>(*this) = Self(); }
};

}  // namespace Menagerie
