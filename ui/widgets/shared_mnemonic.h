#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tamsel::ui {

// Controls whose captions mark the same letter. Qt hands such a shortcut to
// each owner in turn and, since it is ambiguous, only moves the focus: the
// first Alt press would neither select a radio button nor tick a box. Here
// each press acts on the control after the one that has the focus (the first
// control when none of them has it), as a letter of its own would: a button
// is clicked, a label moves the focus to its buddy.
class SharedMnemonic : public QObject {
    Q_OBJECT
public:
    // `controls` in the order the presses go through them; the first one is
    // also the parent of this object.
    explicit SharedMnemonic(std::vector<QWidget*> controls);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QWidget*> reachableControls() const;
    QWidget* nextControl() const;

    std::vector<QPointer<QWidget>> controls_;
};

} // namespace tamsel::ui
