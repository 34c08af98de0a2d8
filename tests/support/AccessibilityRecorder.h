// Accessibility under the offscreen platform: switched on as a screen reader would, with every
// event the widgets send recorded instead of handed to the desktop.
#pragma once

#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <vector>

namespace quorvane::test {

struct TAccessibleRecord {
    QPointer<QObject> Object;
    QAccessible::Event Type;
    QString Name; // the object's name as the event left it
};

// While one lives, accessibility is on and the events are kept in Events.
class TAccessibilityRecorder {
public:
    TAccessibilityRecorder()
    {
        Current() = this;
        QAccessible::installUpdateHandler(&Record);
        if (QPlatformAccessibility* a
            = QGuiApplicationPrivate::platformIntegration()->accessibility())
            a->setActive(true);
    }
    ~TAccessibilityRecorder()
    {
        QAccessible::installUpdateHandler(nullptr);
        Current() = nullptr;
    }
    TAccessibilityRecorder(const TAccessibilityRecorder&) = delete;
    TAccessibilityRecorder& operator=(const TAccessibilityRecorder&) = delete;

    static bool On() { return QAccessible::isActive(); }

    // The names the object's NameChanged events carried, in order.
    std::vector<QString> NameChanges(const QObject* o) const
    {
        std::vector<QString> names;
        for (const TAccessibleRecord& r : Events)
            if (r.Object == o && r.Type == QAccessible::NameChanged) names.push_back(r.Name);
        return names;
    }

    std::vector<TAccessibleRecord> Events;

private:
    static TAccessibilityRecorder*& Current()
    {
        static TAccessibilityRecorder* current = nullptr;
        return current;
    }
    static void Record(QAccessibleEvent* e)
    {
        TAccessibilityRecorder* r = Current();
        if (!r) return;
        QAccessibleInterface* i = e->accessibleInterface();
        r->Events.push_back({ e->object(), e->type(), i ? i->text(QAccessible::Name) : QString() });
    }
};

} // namespace quorvane::test
