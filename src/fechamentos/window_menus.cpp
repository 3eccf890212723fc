// SPDX-License-Identifier: MIT
// The window's menus and their habits: actions shared with the buttons, the recent files, copy
// and paste of tickets, drag and drop of a wheel file, and "Sobre".
#include "fechamentos/dezenas.h"
#include "fechamentos/ticket_model.h"
#include "fechamentos/window.h"
#include "wheels/wheel_file.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QShortcut>
#include <QTableView>

#include <set>

namespace {

constexpr int RecentFilesKept = 5;
const QString RecentKey = QStringLiteral("recentes");

// The local file a drag carries, when it carries exactly one.
QString DraggedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls()[0].isLocalFile())
        return {};
    return mime->urls()[0].toLocalFile();
}

} // namespace

void TFechamentosWindow::CreateActions()
{
    const auto action = [this](const char* text, QKeySequence shortcut, auto slot) {
        auto* created = new QAction(QString::fromUtf8(text), this);
        created->setShortcut(shortcut);
        connect(created, &QAction::triggered, this, slot);
        return created;
    };
    OpenAction = action("Abrir…", QKeySequence::Open, [this] { OpenButtonClick(); });
    SaveAction = action("Salvar…", QKeySequence::Save, [this] { SaveButtonClick(); });
    PdfAction = action("Exportar PDF…", {}, [this] { PdfButtonClick(); });
    PrintAction = action("Imprimir…", QKeySequence::Print, [this] { PrintClick(); });
    QuitAction = action("Sair", QKeySequence::Quit, [this] { close(); });
    CopyAction = action("Copiar", QKeySequence::Copy, [this] { CopyTickets(); });
    PasteAction = action("Colar", QKeySequence::Paste,
        [this] { PasteTickets(QGuiApplication::clipboard()->text()); });
    GenerateAction = action("Gerar", {}, [this] { GenerateButtonClick(); });
    MirrorAction = action("Espelhar", {}, [this] { MirrorButtonClick(); });
    CheckAction = action("Conferir", {}, [this] { CheckButtonClick(); });
    ResultAction = action("Resultado…", {}, [this] { ResultClick(); });
    ResultFileAction = action("Resultado de um arquivo…", {}, [this] { ResultFileClick(); });
    ReportAction = action("Relatório", {}, [this] { ReportClick(); });
    StopAction = action("Parar", Qt::Key_Escape, [this] { StopButtonClick(); });
    AboutAction = action("Sobre", {}, [this] { ShowAbout(); });
    // Copy and paste are the table's: in the fields they copy and paste text as usual.
    for (QAction* tableAction : { CopyAction, PasteAction })
        tableAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

void TFechamentosWindow::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    file->addAction(OpenAction);
    RecentMenu = file->addMenu(QStringLiteral("Abrir &recente"));
    connect(RecentMenu, &QMenu::aboutToShow, this, [this] { ShowRecentFiles(); });
    ShowRecentFiles(); // disabled while there is none
    file->addAction(SaveAction);
    file->addSeparator();
    file->addAction(PdfAction);
    file->addAction(PrintAction);
    file->addSeparator();
    file->addAction(QuitAction);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Editar"));
    edit->addAction(CopyAction);
    edit->addAction(PasteAction);
    TicketTable->addActions({ CopyAction, PasteAction });
    QMenu* wheel = menuBar()->addMenu(QStringLiteral("&Fechamento"));
    ReadyMenu = wheel->addMenu(QStringLiteral("Fechamentos &prontos"));
    ReadyMenu->setToolTipsVisible(true); // each item's guarantee in a sentence
    wheel->addSeparator();
    wheel->addActions({ GenerateAction, MirrorAction, CheckAction });
    wheel->addSeparator();
    wheel->addActions({ ResultAction, ResultFileAction, ReportAction });
    wheel->addSeparator();
    wheel->addAction(StopAction);
    menuBar()->addMenu(QStringLiteral("Aj&uda"))->addAction(AboutAction);

    // While work runs "Colar" is off, and its keys say why rather than doing nothing.
    auto* refusedPaste = new QShortcut(
        QKeySequence::Paste, TicketTable, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    refusedPaste->setEnabled(false);
    connect(refusedPaste, &QShortcut::activated, this,
        [this] { PasteTickets(QGuiApplication::clipboard()->text()); });
    connect(PasteAction, &QAction::enabledChanged, refusedPaste,
        [refusedPaste](bool enabled) { refusedPaste->setEnabled(!enabled); });
}

void TFechamentosWindow::AddRecentFile(const QString& path)
{
    QSettings settings;
    QStringList recent = settings.value(RecentKey).toStringList();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    settings.setValue(RecentKey, recent.mid(0, RecentFilesKept));
    ShowRecentFiles();
}

void TFechamentosWindow::ShowRecentFiles()
{
    RecentMenu->clear();
    const QStringList recent = QSettings().value(RecentKey).toStringList();
    for (const QString& path : recent) {
        QAction* item = RecentMenu->addAction(QFileInfo(path).fileName());
        item->setToolTip(path);
        connect(item, &QAction::triggered, this, [this, path] { OpenWheel(path); });
    }
    RecentMenu->setEnabled(!recent.isEmpty() && OpenAction->isEnabled());
}

QString TFechamentosWindow::SelectedTicketsText() const
{
    std::set<int> rows; // in the table's order, whichever way they were picked
    for (const QModelIndex& index : TicketTable->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    const std::vector<int> dezenas = ActiveDezenas();
    // With the player's numbers the tickets are written in them, and the header says so: pasted
    // back, they are read as such.
    QString text = rows.empty() || dezenas.empty()
        ? QString()
        : QString::fromStdString(FormatDezenasLine(dezenas)) + QLatin1Char('\n');
    for (int row : rows)
        text += FormatTicketNumbers(Tickets->Tickets()[std::size_t(row)], dezenas)
            + QLatin1Char('\n');
    return text;
}

void TFechamentosWindow::CopyTickets()
{
    const QString text = SelectedTicketsText();
    if (text.isEmpty()) {
        ShowResult(QStringLiteral("Selecione as cartelas a copiar."));
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    const auto count = std::size_t(TicketTable->selectionModel()->selectedRows().size());
    ShowResult(FormatTicketCount(count)
        + (count == 1 ? QStringLiteral(" copiada.") : QStringLiteral(" copiadas.")));
}

void TFechamentosWindow::ShowAbout()
{
    QMessageBox::about(this, QStringLiteral("Sobre os Fechamentos"),
        QStringLiteral("<p><b>Fechamentos — Matriz Invertida</b> %1</p>"
                       "<p>Fechamentos para loterias: gere, espelhe, confira e imprima as "
                       "cartelas das suas dezenas.</p>")
            .arg(QStringLiteral(MATRIZ_VERSION)));
}

void TFechamentosWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFechamentosWindow::dropEvent(QDropEvent* event)
{
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    if (Working()) {
        ShowResult(QStringLiteral("Espere o trabalho terminar, ou pare-o, para abrir %1.")
                       .arg(QFileInfo(path).fileName()));
        return;
    }
    OpenWheel(path);
}
