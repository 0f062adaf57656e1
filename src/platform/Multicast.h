#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Ends a Multicast subscription when it goes; move it into the object whose lifetime the handler shares.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : remove(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : remove(std::exchange(other.remove, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove = std::exchange(other.remove, {});
        }
        return *this;
    }
    ~Subscription() { Reset(); }
    void Reset() {
        if (auto fn = std::exchange(remove, {}))
            fn();
    }

private:
    std::function<void()> remove;
};

/// A notification with any number of handlers. Raise calls the handlers present when it starts, skipping any
/// removed meanwhile, so a handler may subscribe, unsubscribe or destroy the multicast's owner's other listeners.
template <typename... Args>
class Multicast {
    struct Slot {
        std::function<void(Args...)> handler;
        bool alive = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

public:
    [[nodiscard]] Subscription Add(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler)});
        slots->push_back(slot);
        return Subscription([weakSlots = std::weak_ptr<Slots>(slots), slot] {
            slot->alive = false;
            if (auto list = weakSlots.lock())
                std::erase(*list, slot);
        });
    }

    void Raise(const Args&... args) const {
        const Slots snapshot = *slots;
        for (const auto& slot : snapshot)
            if (slot->alive)
                slot->handler(args...);
    }

    std::size_t Count() const { return slots->size(); }

private:
    std::shared_ptr<Slots> slots = std::make_shared<Slots>();
};
