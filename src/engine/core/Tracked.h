#pragma once
// The base of everything that can be referred to weakly: scene objects, components, and plain objects that listen to
// events or run routines (cards, skills, relics). It owns nothing but its lifeline, which it shares with every Ref.

#include <memory>
#include <utility>

template <class T>
using Shared = std::shared_ptr<T>;

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

class Tracked;

// A counted link to a Tracked object that outlives it. Two lifelines are equal when they lead, or led, to one object.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : cell_(other.cell_) {
        if (cell_) ++cell_->users;
    }
    Lifeline(Lifeline&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(cell_, other.cell_);
        return *this;
    }
    ~Lifeline() {
        if (cell_ && --cell_->users == 0) delete cell_;
    }

    // The object, or null once it is destroyed.
    Tracked* Get() const { return cell_ ? cell_->object : nullptr; }
    // True when this once led to an object that is now gone.
    bool IsCut() const { return cell_ && !cell_->object; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    struct Cell {
        Tracked* object;
        int users;
    };
    Cell* cell_ = nullptr;
};

class Tracked : public std::enable_shared_from_this<Tracked> {
public:
    Tracked();
    // A copy is a new identity: references to the original do not follow it.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    const Lifeline& GetLifeline() const { return lifeline_; }
    // False for a destroyed scene object whose memory is still pinned.
    bool IsAlive() const { return lifeline_.Get() != nullptr; }
    // Keeps the memory for as long as the result is held. Empty for an object that no Shared owns.
    Shared<Tracked> Pin() const { return std::const_pointer_cast<Tracked>(weak_from_this().lock()); }

protected:
    // From here on every reference to this object tests as none.
    void CutLifeline() { lifeline_.cell_->object = nullptr; }

private:
    Lifeline lifeline_;
};

// The shared pointer of an object that MakeShared made. Not usable in its constructor.
template <class T>
Shared<T> SharedFrom(T* object) {
    return Shared<T>(object->shared_from_this(), object);
}
