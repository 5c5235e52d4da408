#pragma once

#include "core/name_pool.h"
#include "core/random_source.h"
#include "core/text_file.h"
#include "platform/desktop.h"
#include "ui/pages/category_generator_tab.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QTabWidget;

namespace tamsel::ui {

class GeneratedNamesArea;
class LetterGeneratorTab;

// The name generator page: the letter generator and the category-file
// generator on two tabs, and below them the names they generated.
class GeneratorPage : public QWidget {
    Q_OBJECT

public:
    GeneratorPage(platform::Desktop& desktop, QWidget* parent);
    ~GeneratorPage() override;

    // True when the name pool must be read again from the checked files
    // before the next draw.
    void setNeedReload(bool needReload) { needReload_ = needReload; }
    bool needReload() const { return needReload_; }
    // 0 nothing generated yet, 1 the letter generator, 2 the category files.
    int generatedBy() const;
    void setRandomSource(std::unique_ptr<RandomSource> random);

public slots:
    void generateFromLetters();
    void checkAllLetters();
    void uncheckAllLetters();
    void generateFromCategories();
    // Lists the files of the name-list folders again, all unchecked.
    void refreshCategoryList();
    void applyCheckRule(CheckRule rule);
    void markPoolStale();
    void saveGeneratedNames();

signals:
    // "Add to Favourites" was chosen for the selected generated names.
    void favouritesAddRequested(const QStringList& names);

private:
    void connectSignals();
    std::vector<std::string> nameListFolders() const;
    void reloadPool();
    void reportEmptyPool();

    platform::Desktop& desktop_;
    std::unique_ptr<RandomSource> random_;
    bool needReload_ = true;
    PoolNames pool_;      // the names of the checked files
    FileError poolError_; // why the pool could not be read
    QTabWidget* generatorTabs_ = nullptr;
    LetterGeneratorTab* letterTab_ = nullptr;
    CategoryGeneratorTab* categoryTab_ = nullptr;
    GeneratedNamesArea* names_ = nullptr;
};

} // namespace tamsel::ui
