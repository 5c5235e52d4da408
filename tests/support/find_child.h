#pragma once

#include <QObject>
#include <QString>

namespace tamsel::test {

// Tests find controls by their object names. A missing one stops the run at
// once, naming the control, instead of crashing on a null pointer later.
template <typename Widget> Widget* Child(const QObject* parent, const QString& name)
{
    auto* child = parent->findChild<Widget*>(name);
    if (!child)
        qFatal("no child %s of the expected kind", qPrintable(name));
    return child;
}

} // namespace tamsel::test
