/*
 * Queues a callback that runs when an event loop next turns, which lets it act while a modal
 * dialog blocks the caller. Call it before opening the dialog. The callback finds the dialog's
 * fields by object name and works them with key presses.
 */
#include "save_as_answer.h"

#include "ui/dialogs/save_as_dialog_names.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace tamsel::test {

namespace save_as_dialog_names = ui::save_as_dialog_names;

void AnswerNextSaveAs(QObject* context, SaveAsAnswer& answer)
{
    // The queued call is dropped if `context` is destroyed first.
    QTimer::singleShot(0, context, [&answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.dialogFont = dialog->font();
        if (answer.allFiles) {
            auto* filters = dialog->findChild<QComboBox*>(save_as_dialog_names::kFileTypeList);
            filters->setFocus();
            QTest::keyClick(filters, Qt::Key_Down);
        }
        auto* fileName = dialog->findChild<QLineEdit*>(save_as_dialog_names::kFileNameBox);
        fileName->setText(answer.typed);
        QTest::keyClick(fileName, Qt::Key_Return);
    });
}

} // namespace tamsel::test
