// The screens of the open file, one of each kind, found by their type: each family adds
// a factory for its screens, and a screen is made when it is first asked for. The result
// pages, of which some types have several pages, tell theirs apart by a key.
//
// A screen closed with the file may still be inside one of its own handlers, so closing
// only marks it closed and lets it go once control is back in the event loop; from then
// on it is never handed out again, and the next get() makes a fresh one.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <typeindex>
#include <utility>
#include <vector>

namespace vexa {

class Session;

class ScreenRegistry
{
  public:
    explicit ScreenRegistry(Session& session) : session_(session) {}
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    // The factory of the screen of type T (and key). A family may also ask to be told
    // when one is made, to wire its signals to another family.
    template <class T> void add(std::function<T*()> factory, int key = 0)
    {
        slot(keyOf<T>(key)).factory = [f = std::move(factory)]() -> QWidget* { return f(); };
    }
    template <class T> void whenMade(std::function<void(T&)> wire, int key = 0)
    {
        slot(keyOf<T>(key)).wiring.push_back([w = std::move(wire)](QWidget* made) {
            w(*static_cast<T*>(made));
        });
    }

    // Whether a family added the screen's factory.
    template <class T> bool has(int key = 0) const
    {
        const auto it = slots_.find(keyOf<T>(key));
        return it != slots_.end() && it->second.factory;
    }
    // The screen, made when it was never made or was closed. A closed one is deleted at
    // once, so call this only from outside that screen's own handlers.
    template <class T> T& get(int key = 0) { return *static_cast<T*>(make(keyOf<T>(key))); }
    // The screen when it is made and not closed; nullptr otherwise.
    template <class T> T* existing(int key = 0) const
    {
        return static_cast<T*>(find(keyOf<T>(key)));
    }
    // Closes the screen without the close question and lets it go later.
    template <class T> void close(int key = 0) { closeLater(existing<T>(key)); }
    // The same for a screen at hand (e.g. one closing itself from its own button).
    void closeLater(QWidget* screen);
    static bool isClosed(const QWidget* screen);

    // Deletes every screen made so far, at once.
    void deleteAll();

  private:
    using Key = std::pair<std::type_index, int>;
    struct Slot
    {
        std::function<QWidget*()> factory;
        std::vector<std::function<void(QWidget*)>> wiring;
        QPointer<QWidget> screen;
    };
    template <class T> static Key keyOf(int key) { return {std::type_index(typeid(T)), key}; }
    Slot& slot(const Key& key) { return slots_[key]; }
    QWidget* make(const Key& key);
    QWidget* find(const Key& key) const;

    Session& session_;
    std::map<Key, Slot> slots_;
};

// Shows the screen in front and active.
void showScreen(QWidget* screen);

} // namespace vexa
