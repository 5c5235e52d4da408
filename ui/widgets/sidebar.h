#pragma once

#include <QWidget>

class QButtonGroup;
class QToolButton;

namespace tamsel::ui {

// Four large buttons of one group that pick the page; each reports its tag
// (0 dictionary, 1 generators, 3 support, 11 more software).
class Sidebar : public QWidget {
    Q_OBJECT
public:
    explicit Sidebar(QWidget* parent);

    QToolButton* ButtonOfTag(int tag) const;
    // Puts the button of `tag` down without reporting a click.
    void SetDown(int tag);

signals:
    void clicked(int tag);

private:
    QToolButton* AddButton(const char* name, const QString& caption, QRect place, int tag);

    QButtonGroup* group_;
};

} // namespace tamsel::ui
