/*
 * Shows captions without their ampersand marks yet keeps the original: SetLabelCaption stores it
 * as a property of the label, where LabelCaption finds it again.
 */
#include "ui/caption_text.h"

#include <QLabel>

namespace tamsel::ui {
namespace {

const char* const kCaptionProperty = "caption";

} // namespace

QString EscapeAmpersands(const QString& text)
{
    return QString(text).replace("&", "&&");
}

QString ShownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&Save && Exit" becomes "Save & Exit": a pair gives one ampersand, a single one is
        // dropped, even at the end.
        if (caption[i] != '&')
            shown += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == '&')
            shown += caption[++i];
    }
    return shown;
}

void SetLabelCaption(QLabel* label, const QString& caption)
{
    label->setProperty(kCaptionProperty, caption);
    label->setTextFormat(Qt::PlainText);
    label->setText(ShownCaption(caption));
}

QString LabelCaption(const QLabel* label)
{
    return label->property(kCaptionProperty).toString();
}

} // namespace tamsel::ui
