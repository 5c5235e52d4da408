#include "fake_desktop.h"

namespace tamsel::test {

void FakeShell::Open(QWidget*, const QString& target)
{
    opened.push_back({target});
}

void FakeMessageBoxes::Error(QWidget*, const QString& text)
{
    shown.push_back({Kind::Error, text, {}, {}});
}

void FakeMessageBoxes::Information(QWidget*, const QString& text)
{
    shown.push_back({Kind::Information, text, {}, {}});
}

void FakeMessageBoxes::Plain(QWidget*, const QString& text)
{
    shown.push_back({Kind::Plain, text, {}, {}});
}

void FakeMessageBoxes::Input(QWidget*, const QString& caption, const QString& prompt, const QString& defaultText)
{
    shown.push_back({Kind::Input, prompt, caption, defaultText});
}

QStringList FakeMessageBoxes::TextsOf(Kind kind) const
{
    QStringList texts;
    for (const Shown& box : shown) {
        if (box.BoxKind == kind)
            texts << box.Text;
    }
    return texts;
}

FakeUserStrings::ReadResult FakeUserStrings::Read(const QString& keyPath, const QString& valueName)
{
    // Checked before the lookup, so it applies to every value, stored or not.
    if (readsWrongType)
        return {{}, QStringLiteral("Invalid data type for '%1'").arg(valueName)};
    return {ValueOf(keyPath, valueName), std::nullopt};
}

bool FakeUserStrings::Write(const QString& keyPath, const QString& valueName, const QString& text)
{
    if (failWrites)
        return false;
    // A write also makes its key, while CreateKey makes a key without a value; `keys` therefore
    // holds both sorts.
    keys.insert(keyPath);
    values.insert({keyPath, valueName}, text);
    return true;
}

bool FakeUserStrings::CreateKey(const QString& keyPath)
{
    if (failWrites)
        return false;
    keys.insert(keyPath);
    return true;
}

// Empty both for a missing value and for a stored empty text; Holds tells the two apart.
QString FakeUserStrings::ValueOf(const QString& keyPath, const QString& valueName) const
{
    return values.value({keyPath, valueName});
}

bool FakeUserStrings::Holds(const QString& keyPath, const QString& valueName) const
{
    return values.contains({keyPath, valueName});
}

QString FakeDialogs::AskSavePath(QWidget*, const QString& suggestedPath)
{
    suggestedPaths << suggestedPath;
    return savePath;
}

QString FakeDialogs::AskOpenPath(QWidget*, const QString&)
{
    return openPath;
}

QString FakeDialogs::AskPictureSavePath(QWidget* owner, const QString& suggestedPath)
{
    // Goes through AskSavePath, so picture questions share its answer and its list of suggestions.
    return AskSavePath(owner, suggestedPath);
}

ui::DonateDialogRunner DonateDialogRecorder::Runner()
{
    // The function keeps a pointer to this recorder, which must stay in place for as long as the
    // function may be called.
    return [this](QWidget*, platform::Desktop&, const QString& productName, int productNumber) {
        runs.push_back({productName, productNumber});
    };
}

} // namespace tamsel::test
