#include "platform/qt_message_boxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>

namespace tamsel::platform {
namespace {

// Texts carry lone carriage returns as line breaks.
QString WithLineBreaks(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

// Keeps the box's focus mark shown from the start, not only after the
// first Tab: Qt drops it again as the box is shown and activated.
class FocusMarkKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

// A box takes the font of the window it speaks for, not the desktop's
// larger one, and shows its focus mark.
void LookLikeOwner(QDialog& box, QWidget* owner)
{
    if (owner != nullptr)
        box.setFont(owner->window()->font());
    box.installEventFilter(new FocusMarkKeeper(&box));
}

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, WithLineBreaks(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    LookLikeOwner(box, owner);
    box.exec();
}

} // namespace

void QtMessageBoxes::Error(QWidget* owner, const QString& text)
{
    ShowBox(owner, QMessageBox::Critical, QCoreApplication::translate("MessageBoxes", "Error"), text);
}

void QtMessageBoxes::Information(QWidget* owner, const QString& text)
{
    ShowBox(owner, QMessageBox::Information, QCoreApplication::translate("MessageBoxes", "Information"), text);
}

void QtMessageBoxes::Plain(QWidget* owner, const QString& text)
{
    ShowBox(owner, QMessageBox::NoIcon, QCoreApplication::applicationName(), text);
}

void QtMessageBoxes::Input(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultText)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(WithLineBreaks(prompt));
    dialog.setTextValue(defaultText);
    LookLikeOwner(dialog, owner);
    dialog.exec();
}

} // namespace tamsel::platform
