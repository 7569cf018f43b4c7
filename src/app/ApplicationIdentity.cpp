#include "app/ApplicationIdentity.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QApplication>

namespace {

// Qt names the application's accessible object after applicationName, which is the id here.
class NamedApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QGuiApplication::applicationDisplayName() : QAccessibleApplication::text(t);
    }
};

QAccessibleInterface* NamedApplicationFactory(const QString&, QObject* object)
{
    return object && object == QCoreApplication::instance() ? new NamedApplication : nullptr;
}

} // namespace

void SetApplicationIdentity()
{
    // The class of an X window is the application name.
    QApplication::setApplicationName(QString::fromLatin1(AppId));
    QApplication::setApplicationDisplayName(QStringLiteral("Lagunov"));
    QApplication::setDesktopFileName(QString::fromLatin1(AppId));
    QAccessible::installFactory(NamedApplicationFactory);
}
