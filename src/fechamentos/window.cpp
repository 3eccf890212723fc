// SPDX-License-Identifier: MIT
#include "fechamentos/window.h"

#include "fechamentos/number_grid.h"
#include "fechamentos/ticket_model.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton* CreateButton(const char* text, QKeySequence shortcut = {})
{
    auto* button = new QPushButton(QString::fromUtf8(text));
    button->setShortcut(shortcut);
    button->setAutoDefault(false);
    return button;
}

QSpinBox* CreateSpinBox(int minimum, int maximum)
{
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

TFechamentosWindow::TFechamentosWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Fechamentos — Matriz Invertida"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateGamePanel());
    layout->addWidget(CreateQuadruplePanel());
    layout->addWidget(CreateWheelPanel(), 1);
    layout->addWidget(CreateButtonRow());
    Progress = new QProgressBar;
    Progress->setTextVisible(false);
    Progress->setAccessibleName(QStringLiteral("Progresso"));
    layout->addWidget(Progress);
    ResultArea = new QPlainTextEdit;
    ResultArea->setReadOnly(true);
    ResultArea->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    ResultArea->setMaximumHeight(ResultArea->fontMetrics().lineSpacing() * 6);
    layout->addWidget(ResultArea);
    SetupAccessibility();
    BindEvents();
    LoadSettings();
    GameChanged();
    UpdateVerdict();
    EndWork();
    ShowResult({});
}

TFechamentosWindow::~TFechamentosWindow()
{
    m_stop.request_stop();
    m_checkWatcher.waitForFinished();
    m_generateWatcher.waitForFinished();
}

QWidget* TFechamentosWindow::CreateGamePanel()
{
    auto* panel = new QGroupBox(QStringLiteral("Jogo e suas dezenas"));
    auto* grid = new QGridLayout(panel);
    GameBox = new QComboBox;
    for (const TGame& game : Games())
        GameBox->addItem(QString::fromUtf8(game.name));
    auto* gameLabel = new QLabel(QStringLiteral("&Jogo"));
    gameLabel->setBuddy(GameBox);
    DezenasEdit = new QLineEdit;
    DezenasEdit->setPlaceholderText(QStringLiteral("digite ou clique na grade"));
    auto* dezenasLabel = new QLabel(QStringLiteral("Suas &dezenas"));
    dezenasLabel->setBuddy(DezenasEdit);
    DezenasNote = new QLabel;
    DezenasGrid = new TNumberGrid;
    grid->addWidget(gameLabel, 0, 0);
    grid->addWidget(GameBox, 0, 1);
    grid->addWidget(dezenasLabel, 1, 0);
    grid->addWidget(DezenasEdit, 1, 1);
    grid->addWidget(DezenasNote, 2, 1);
    // Games of 80 numbers and more scroll rather than stretch the window.
    m_gridScroll = new QScrollArea;
    m_gridScroll->setWidget(DezenasGrid);
    m_gridScroll->setWidgetResizable(true);
    m_gridScroll->setFrameShape(QFrame::NoFrame);
    m_gridScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_gridScroll->setFocusPolicy(Qt::NoFocus); // the numbers take the focus, not their frame
    grid->addWidget(m_gridScroll, 0, 2, 4, 1);
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* TFechamentosWindow::CreateQuadruplePanel()
{
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    VBox = CreateSpinBox(1, MaxWheelNumbers);
    KBox = CreateSpinBox(0, MaxWheelNumbers);
    // An inverted wheel's T is negative when the original's T is small.
    TBox = CreateSpinBox(-MaxWheelNumbers, MaxWheelNumbers);
    MBox = CreateSpinBox(0, MaxWheelNumbers);
    const std::pair<const char*, QSpinBox*> boxes[]
        = { { "V", VBox }, { "K", KBox }, { "T", TBox }, { "M", MBox } };
    for (const auto& [name, box] : boxes) {
        auto* label = new QLabel(QString::fromUtf8(name));
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box);
    }
    VerdictLabel = new QLabel;
    VerdictLabel->setWordWrap(true);
    row->addWidget(VerdictLabel, 1);
    return panel;
}

QWidget* TFechamentosWindow::CreateWheelPanel()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    Tickets = new TTicketModel(this);
    TicketTable = new QTableView;
    TicketTable->setModel(Tickets);
    TicketTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TicketTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TicketTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    CountLabel = new QLabel;
    column->addWidget(TicketTable, 1);
    column->addWidget(CountLabel);
    return panel;
}

QWidget* TFechamentosWindow::CreateButtonRow()
{
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    OpenButton = CreateButton("Abrir…", QKeySequence::Open);
    SaveButton = CreateButton("Salvar…", QKeySequence::Save);
    SaveDezenasBox = new QCheckBox(QStringLiteral("com suas dezenas"));
    GenerateButton = CreateButton("Gerar");
    SecondsBox = CreateSpinBox(1, 24 * 3600);
    SecondsBox->setValue(10);
    SecondsBox->setSuffix(QStringLiteral(" s"));
    auto* secondsLabel = new QLabel(QStringLiteral("Tempo"));
    secondsLabel->setBuddy(SecondsBox);
    MirrorButton = CreateButton("Espelhar");
    CheckButton = CreateButton("Conferir");
    PdfButton = CreateButton("Exportar PDF…", QKeySequence::Print);
    StopButton = CreateButton("Parar", Qt::Key_Escape);
    for (QWidget* control :
        std::initializer_list<QWidget*> { OpenButton, SaveButton, SaveDezenasBox, GenerateButton,
            secondsLabel, SecondsBox, MirrorButton, CheckButton, PdfButton, StopButton })
        row->addWidget(control);
    row->addStretch(1);
    return panel;
}

void TFechamentosWindow::SetupAccessibility()
{
    const std::pair<QSpinBox*, const char*> boxes[] = {
        { VBox, "Qtde de dezenas do fechamento" },
        { KBox, "Qtde de dezenas nas cartelas" },
        { TBox, "Prêmio a ser garantido" },
        { MBox, "Condição de acerto" },
    };
    const char* names[] = { "V", "K", "T", "M" };
    for (int i = 0; i < 4; ++i) {
        boxes[i].first->setAccessibleName(QString::fromUtf8(names[i]));
        boxes[i].first->setAccessibleDescription(QString::fromUtf8(boxes[i].second));
        boxes[i].first->setToolTip(QString::fromUtf8(boxes[i].second));
    }
    GameBox->setAccessibleName(QStringLiteral("Jogo"));
    DezenasEdit->setAccessibleName(QStringLiteral("Suas dezenas"));
    SecondsBox->setAccessibleName(QStringLiteral("Tempo"));
    TicketTable->setAccessibleName(QStringLiteral("Cartelas"));
    ResultArea->setAccessibleName(QStringLiteral("Resultado"));
    for (QPushButton* button : { OpenButton, SaveButton, GenerateButton, MirrorButton, CheckButton,
             PdfButton, StopButton })
        button->setAccessibleName(button->text());
    SaveDezenasBox->setAccessibleName(SaveDezenasBox->text());
    for (QLabel* label : { DezenasNote, VerdictLabel, CountLabel })
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TFechamentosWindow::BindEvents()
{
    connect(GameBox, &QComboBox::currentIndexChanged, this, [this] { GameChanged(); });
    connect(DezenasEdit, &QLineEdit::textEdited, this, [this] { DezenasTyped(); });
    connect(DezenasGrid, &TNumberGrid::Toggled, this, &TFechamentosWindow::DezenaToggled);
    connect(DezenasGrid, &TNumberGrid::Focused, this,
        [this](QWidget* button) { m_gridScroll->ensureWidgetVisible(button); });
    for (QSpinBox* box : { VBox, KBox, TBox, MBox })
        connect(box, &QSpinBox::valueChanged, this, [this] { UpdateVerdict(); });
    connect(Tickets, &TTicketModel::TicketsChanged, this, [this] { UpdateCount(); });
    connect(OpenButton, &QPushButton::clicked, this, [this] { OpenButtonClick(); });
    connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
    connect(GenerateButton, &QPushButton::clicked, this, [this] { GenerateButtonClick(); });
    connect(MirrorButton, &QPushButton::clicked, this, [this] { MirrorButtonClick(); });
    connect(CheckButton, &QPushButton::clicked, this, [this] { CheckButtonClick(); });
    connect(PdfButton, &QPushButton::clicked, this, [this] { PdfButtonClick(); });
    connect(StopButton, &QPushButton::clicked, this, [this] { StopButtonClick(); });
    auto* paste = new QShortcut(
        QKeySequence::Paste, TicketTable, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(paste, &QShortcut::activated, this,
        [this] { PasteTickets(QGuiApplication::clipboard()->text()); });
    connect(&m_checkWatcher, &QFutureWatcherBase::finished, this, [this] { CheckFinished(); });
    connect(
        &m_generateWatcher, &QFutureWatcherBase::finished, this, [this] { GenerateFinished(); });
    for (QFutureWatcherBase* watcher :
        std::initializer_list<QFutureWatcherBase*> { &m_checkWatcher, &m_generateWatcher })
        connect(watcher, &QFutureWatcherBase::progressValueChanged, this,
            &TFechamentosWindow::ShowProgress);
    connect(&m_generateWatcher, &QFutureWatcherBase::progressTextChanged, this,
        &TFechamentosWindow::ShowResult);
}
