// Finding a control by its objectName, failing the test with the missing name.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace vexa::test {

template <class T> T* findControl(QObject* root, const QString& name)
{
    if (!root) {
        ADD_FAILURE() << "no window to look for control \"" << name.toStdString() << "\" in";
        return nullptr;
    }
    T* found = root->objectName() == name ? qobject_cast<T*>(root) : nullptr;
    if (!found)
        found = root->findChild<T*>(name);
    if (!found)
        ADD_FAILURE() << "no control \"" << name.toStdString() << "\" of type "
                      << T::staticMetaObject.className() << " in \""
                      << root->objectName().toStdString() << "\"";
    return found;
}

// The control of that name as a T: what a test pokes on a screen whose controls are its own.
template <class T> T* control(QObject* root, const char* name)
{
    return findControl<T>(root, QString::fromLatin1(name));
}
template <class T> T* control(QObject& root, const char* name)
{
    return control<T>(&root, name);
}
template <class T> T* control(const QObject& root, const char* name)
{
    return control<T>(const_cast<QObject*>(&root), name);
}

// The one control of type T in root: for a control whose name depends on the screen.
template <class T> T* onlyControl(const QObject& root)
{
    const QList<T*> found = root.findChildren<T*>();
    if (found.size() != 1)
        ADD_FAILURE() << found.size() << " controls of type " << T::staticMetaObject.className()
                      << " in \"" << root.objectName().toStdString() << "\", not one";
    return found.size() == 1 ? found.front() : nullptr;
}
template <class T> T* onlyControl(const QObject* root)
{
    return onlyControl<T>(*root);
}

} // namespace vexa::test

// Looks a control up and ends the test when it is missing.
#define VEXA_CONTROL(var, Type, root, name)                                                        \
    Type* var = ::vexa::test::findControl<Type>(root, name);                                       \
    if (!var)                                                                                      \
        return;
