#pragma once

#include "core/name_pool.h"
#include "core/random_source.h"
#include "core/text_file.h"
#include "platform/desktop.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QTabWidget;

namespace tamsel::ui {

class CategoryGeneratorTab;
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
    void SetNeedReload(bool needReload) { needReload_ = needReload; }
    bool NeedReload() const { return needReload_; }
    // 0 nothing generated yet, 1 the letter generator, 2 the category files.
    int GeneratedBy() const;
    void SetRandomSource(std::unique_ptr<RandomSource> random);

public slots:
    void GenerateClick();
    void AllClick();
    void NoneClick();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void cListClickCheck();
    void GLClick();
    void Button2Click();
    void PageControl2Change();

private:
    void ConnectHandlers();
    std::string NameFolder() const;
    void ReloadPool();
    void ReportEmptyPool();

    platform::Desktop& desktop_;
    std::unique_ptr<RandomSource> random_;
    bool needReload_ = true;
    PoolNames pool_;      // the names of the checked files
    FileError poolError_; // why the pool could not be read
    QTabWidget* pageControl2_ = nullptr;
    LetterGeneratorTab* tabSheet1_ = nullptr;
    CategoryGeneratorTab* tabSheet2_ = nullptr;
    GeneratedNamesArea* names_ = nullptr;
};

} // namespace tamsel::ui
