// HelpViewer: the help window. A row of buttons ("Inhalt", "Index",
// "Zurück", "Suchen"), on the left a field with the keyword index or the
// search hits below it, on the right the topic with its links. It shows one
// help file, which it owns.
#pragma once

#include "platform/help/HelpDocument.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextBrowser;

namespace ldg::help {

class HelpViewer : public QWidget {
public:
    enum class Mode { Index, Search };

    HelpViewer();
    ~HelpViewer() override;

    // The file shown from now on; `hostPath` tells whether a later call
    // names the same file.
    void setDocument(std::unique_ptr<HelpDocument> document, const std::string& hostPath);
    const std::string& hostPath() const { return m_hostPath; }

    void showContents();
    // The topic of an exact keyword (UTF-8); without one, the index with the
    // keyword typed in the field, and false.
    bool showKeyword(const std::string& keyword);
    // Topics by title, as a link does; false when there is none.
    bool showTitle(const std::string& title);
    void back();
    void showIndex(const QString& typed);
    void runSearch(const QString& words);

    // What is shown, for tests and the screenshot tool.
    std::string currentTitle() const;
    Mode mode() const { return m_mode; }
    QString fieldText() const;
    std::vector<std::string> listEntries() const;
    std::string selectedEntry() const;
    QTextBrowser* topicView() const { return m_topic; }

private:
    void showTopic(const Topic* topic, bool remember);
    void setMode(Mode mode);
    void fieldEdited(const QString& text);
    void fieldEntered();
    void entryChosen(QListWidgetItem* item);
    void updateButtons();

    std::unique_ptr<HelpDocument> m_document;
    std::string m_hostPath;
    const Topic* m_current = nullptr;
    std::vector<const Topic*> m_history;
    std::vector<const Topic*> m_listTopics;   // the topic of every list row
    Mode m_mode = Mode::Index;

    QPushButton* m_contentsButton = nullptr;
    QPushButton* m_indexButton = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_searchButton = nullptr;
    QLabel* m_fieldLabel = nullptr;
    QLineEdit* m_field = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_hits = nullptr;
    QTextBrowser* m_topic = nullptr;
};

} // namespace ldg::help
