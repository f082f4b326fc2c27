#pragma once

#include <memory>
#include <utility>

namespace Platform {

class Owner;

/// Tells whether an `Owner` is still alive, without keeping it so. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : Lifeline(other._cell) {}
    Lifeline(Lifeline&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(_cell, other._cell);
        return *this;
    }
    ~Lifeline();

    bool isAlive() const { return _cell && _cell->owner; }
    bool BelongsTo(const Owner& owner) const { return _cell && _cell->owner == &owner; }

    /// Keeps the owner's memory valid for as long as the result lives. Take it before calling into the owner.
    [[nodiscard]] std::shared_ptr<const void> Hold() const;

private:
    friend class Owner;

    struct Cell {
        const Owner* owner;
        int references = 0;
    };

    explicit Lifeline(Cell* cell) : _cell(cell) {
        if (_cell) ++_cell->references;
    }

    Cell* _cell = nullptr;
};

/// Anything on whose behalf callbacks run. Subscriptions, tweens, delays and requests all name an owner and are dropped
/// when its life ends, so capturing `this` in them is safe.
///
/// A plain `Owner` member makes a shorter scope: `Renew` drops everything that was started in its name so far.
class Owner {
public:
    Owner() : _lifeline(new Lifeline::Cell{this}) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { EndLife(); }

    const Lifeline& lifeline() const { return _lifeline; }

    /// Drops this owner's callbacks, and any that are made in its name later.
    void EndLife() { _lifeline._cell->owner = nullptr; }

    /// Drops this owner's callbacks and lets it own new ones.
    void Renew() {
        EndLife();
        _lifeline = Lifeline(new Lifeline::Cell{this});
    }

private:
    friend class Lifeline;

    virtual std::shared_ptr<const void> KeepAlive() const { return nullptr; }

    Lifeline _lifeline;
};

inline std::shared_ptr<const void> Lifeline::Hold() const {
    return isAlive() ? _cell->owner->KeepAlive() : nullptr;
}

/// An owner that lives in a `std::shared_ptr` and is made by `Make<T>`.
class Shared : public Owner, public std::enable_shared_from_this<Shared> {
public:
    /// This object as a shared pointer to one of its own classes. Valid from `OnCreate` on.
    template <class T>
    std::shared_ptr<T> SharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    /// The second step of construction, in which virtual calls reach the most-derived class. Call the base first.
    virtual void OnCreate() {}

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> Make(Args&&... args);

    std::shared_ptr<const void> KeepAlive() const override { return weak_from_this().lock(); }
};

/// Constructs a shared object, then runs its `OnCreate`.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
    std::shared_ptr<T> object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Shared&>(*object).OnCreate();
    return object;
}

}  // namespace Platform
