// The help window: navigation, the index and search list, the topic view.
#include "platform/helpview/HelpViewer.h"

#include "platform/helpview/TopicHtml.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ldg::help {

namespace {

QString fromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

HelpViewer::HelpViewer()
{
    setWindowTitle(QStringLiteral("Ledgora-Hilfe"));
    resize(760, 520);

    m_contentsButton = new QPushButton(QStringLiteral("&Inhalt"), this);
    m_indexButton = new QPushButton(QStringLiteral("In&dex"), this);
    m_backButton = new QPushButton(QStringLiteral("&Zurück"), this);
    m_searchButton = new QPushButton(QStringLiteral("&Suchen"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_contentsButton, m_indexButton, m_backButton, m_searchButton}) {
        // In a dialog, Return pressed in the field would otherwise also click an auto-default
        // button, on top of the returnPressed handler.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    auto* side = new QWidget(this);
    m_fieldLabel = new QLabel(side);
    m_field = new QLineEdit(side);
    m_field->setObjectName(QStringLiteral("field"));
    m_fieldLabel->setBuddy(m_field);
    m_list = new QListWidget(side);
    m_list->setObjectName(QStringLiteral("list"));
    m_hits = new QLabel(side);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(m_fieldLabel);
    sideLayout->addWidget(m_field);
    sideLayout->addWidget(m_list, 1);
    sideLayout->addWidget(m_hits);

    m_topic = new QTextBrowser(this);
    m_topic->setObjectName(QStringLiteral("topic"));
    // Links name topics; the viewer follows them itself.
    m_topic->setOpenLinks(false);
    // The style sheet applies only to HTML set after it, so it has to be in place before the first
    // showTopic().
    m_topic->document()->setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: large; } h2 { font-size: medium; } a { color: #006000; }"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(m_topic);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 540});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(m_contentsButton, &QPushButton::clicked, this, [this] { showContents(); });
    connect(m_indexButton, &QPushButton::clicked, this, [this] { showIndex(m_field->text()); });
    connect(m_backButton, &QPushButton::clicked, this, [this] { back(); });
    connect(m_searchButton, &QPushButton::clicked, this, [this] { runSearch(m_field->text()); });
    // textEdited is sent for the user's typing only. The setText() calls in showIndex() and
    // runSearch() therefore do not come back here.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& t) { fieldEdited(t); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { fieldEntered(); });
    // One mouse action can send both signals and so choose the same entry twice. That leaves no
    // double entry in the history, because showTopic() does not record a topic that is already
    // current.
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { entryChosen(i); });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { entryChosen(i); });
    connect(m_topic, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (const auto title = titleOfLink(url.toString(QUrl::FullyEncoded).toStdString()))
            showTitle(*title);
    });
    setMode(Mode::Index);
}

HelpViewer::~HelpViewer() = default;

// m_current, m_history and m_listTopics hold pointers into the document, and the old one is
// destroyed by the assignment. All three must be emptied before anything uses them; showIndex()
// does it for the list. No topic is chosen here.
void HelpViewer::setDocument(std::unique_ptr<HelpDocument> document, const std::string& hostPath)
{
    m_document = std::move(document);
    m_hostPath = hostPath;
    m_current = nullptr;
    m_history.clear();
    m_field->clear();
    showIndex(QString());
}

void HelpViewer::showContents()
{
    if (m_document)
        showTopic(m_document->contents(), true);
}

// Shows the topic of a keyword and returns true, or falls back to the index and returns false. The
// keyword must match exactly, including case.
bool HelpViewer::showKeyword(const std::string& keyword)
{
    const Topic* topic = m_document ? m_document->byKeyword(keyword) : nullptr;
    if (topic == nullptr) {
        // As the old viewer did: the index, with the keyword already typed.
        m_field->setText(fromUtf8(keyword));
        showIndex(m_field->text());
        // A topic that is already open stays in view; the contents topic only fills a window that
        // has shown nothing yet.
        if (m_current == nullptr)
            showContents();
        m_field->setFocus();
        return false;
    }
    m_field->clear();
    showIndex(QString());
    const QString wanted = fromUtf8(keyword);
    // Selecting the row only highlights it, as no handler is connected to a change of the current
    // row. The topic itself is shown by the call below.
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->text() == wanted)
            m_list->setCurrentRow(row);
    showTopic(topic, true);
    return true;
}

bool HelpViewer::showTitle(const std::string& title)
{
    const Topic* topic = m_document ? m_document->byTitle(title) : nullptr;
    if (topic != nullptr)
        showTopic(topic, true);
    return topic != nullptr;
}

void HelpViewer::back()
{
    if (m_history.empty())
        return;
    const Topic* previous = m_history.back();
    m_history.pop_back();
    // The topic being left is not remembered; otherwise Back would only switch between two topics.
    // With history A, B and current topic C, one step shows B and leaves A.
    showTopic(previous, false);
}

// Each change of topic passes through here. With remember set, the topic being left goes onto the
// history, unless there is none or it is shown again. The button is updated last, when the history
// has its final state; back() removes its entry before calling.
void HelpViewer::showTopic(const Topic* topic, bool remember)
{
    if (topic == nullptr)
        return;
    if (remember && m_current != nullptr && m_current != topic)
        m_history.push_back(m_current);
    m_current = topic;
    m_topic->setHtml(fromUtf8(topicHtml(*topic)));
    updateButtons();
}

// Sets labels and hints only; the caller fills the list. m_mode then decides whether typing moves
// the selection and what Return does.
void HelpViewer::setMode(Mode mode)
{
    m_mode = mode;
    if (mode == Mode::Index) {
        m_fieldLabel->setText(QStringLiteral("S&tichwort:"));
        m_field->setPlaceholderText(QStringLiteral("Stichwort eingeben"));
        m_hits->clear();
    } else {
        m_fieldLabel->setText(QStringLiteral("Suchen &nach:"));
        m_field->setPlaceholderText(QStringLiteral("Suchbegriffe eingeben"));
    }
}

// Rebuilds the whole keyword list and selects the entry that fits the typed text. The mode must be
// set first, since fieldEdited() does nothing outside index mode.
void HelpViewer::showIndex(const QString& typed)
{
    setMode(Mode::Index);
    // setText() would move the cursor to the end, so it is called only when the text differs.
    if (m_field->text() != typed)
        m_field->setText(typed);
    // Row n of m_list belongs to m_listTopics[n]; the two must be cleared and filled together,
    // here and in runSearch().
    m_list->clear();
    m_listTopics.clear();
    if (m_document)
        for (const auto& [keyword, topic] : m_document->keywordIndex()) {
            m_list->addItem(fromUtf8(keyword));
            m_listTopics.push_back(topic);
        }
    fieldEdited(typed);
}

void HelpViewer::runSearch(const QString& words)
{
    setMode(Mode::Search);
    if (m_field->text() != words)
        m_field->setText(words);
    m_list->clear();
    m_listTopics.clear();
    // A query of white space alone gets a prompt instead of the message that nothing was found.
    if (!m_document || words.trimmed().isEmpty()) {
        m_hits->setText(QStringLiteral("Suchbegriffe eingeben und Eingabetaste drücken."));
        m_field->setFocus();
        return;
    }
    for (const Topic* topic : m_document->search(words.toStdString())) {
        m_list->addItem(fromUtf8(topic->title));
        m_listTopics.push_back(topic);
    }
    const auto n = m_listTopics.size();
    m_hits->setText(n == 0   ? QStringLiteral("Keine Themen gefunden.")
                    : n == 1 ? QStringLiteral("1 Thema gefunden.")
                             : QStringLiteral("%1 Themen gefunden.").arg(n));
    // The first hit is only selected, and the topic view stays as it is until an entry is chosen.
    if (n > 0)
        m_list->setCurrentRow(0);
}

void HelpViewer::fieldEdited(const QString& text)
{
    // Every text starts with the empty string, so an empty field would jump to the first row. When
    // nothing matches, the selection stays where it was.
    if (m_mode != Mode::Index || text.isEmpty())
        return;
    // The first keyword that starts with what is typed, without regard to case.
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            m_list->setCurrentRow(row);
            m_list->scrollToItem(m_list->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
}

void HelpViewer::fieldEntered()
{
    // In search mode Return always searches again, even with a hit selected. In index mode it
    // opens the selected keyword, and with no selection entryChosen() gets null and does nothing.
    if (m_mode == Mode::Search)
        runSearch(m_field->text());
    else
        entryChosen(m_list->currentItem());
}

void HelpViewer::entryChosen(QListWidgetItem* item)
{
    const int row = item != nullptr ? m_list->row(item) : -1;
    if (row >= 0 && static_cast<std::size_t>(row) < m_listTopics.size())
        showTopic(m_listTopics[static_cast<std::size_t>(row)], true);
}

void HelpViewer::updateButtons()
{
    m_backButton->setEnabled(!m_history.empty());
}

// Empty as long as no topic has been shown since the document was set.
std::string HelpViewer::currentTitle() const
{
    return m_current != nullptr ? m_current->title : std::string();
}

QString HelpViewer::fieldText() const
{
    return m_field->text();
}

std::vector<std::string> HelpViewer::listEntries() const
{
    std::vector<std::string> out;
    for (int row = 0; row < m_list->count(); ++row)
        out.push_back(m_list->item(row)->text().toStdString());
    return out;
}

std::string HelpViewer::selectedEntry() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item != nullptr ? item->text().toStdString() : std::string();
}

} // namespace ldg::help
