#include "platform/qt_message_boxes.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace tamsel::platform {
namespace {

// Texts carry lone carriage returns as line breaks.
QString WithLineBreaks(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, WithLineBreaks(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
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
    dialog.exec();
}

} // namespace tamsel::platform
