// Closing and finding the screens of the run's families. A screen closed with the file
// may still be inside one of its own handlers, so it is deleted later; until then it is
// marked closed and never handed out again.
#pragma once

#include "ui/shell/session.h"

#include <QWidget>

namespace vexa {

// Closes the screen without a question and lets it go once control is back in the
// event loop.
void closeScreenLater(QWidget* screen);
bool isClosedScreen(const QWidget* screen);

// The screen by name unless it was closed; nullptr when there is none.
QWidget* liveExistingScreen(Session& session, const char* name);

// The screen by name, a new one when it was never made or was closed. Deletes a closed
// one at once, so call it only from outside that screen's own handlers.
QWidget* liveScreen(Session& session, const char* name);
template <class T> T* liveScreenAs(Session& session, const char* name)
{
    return qobject_cast<T*>(liveScreen(session, name));
}
// Shows the screen in front and active.
void showScreen(QWidget* screen);

template <class T> T* liveExistingAs(Session& session, const char* name)
{
    return qobject_cast<T*>(liveExistingScreen(session, name));
}

} // namespace vexa
