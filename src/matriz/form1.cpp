// SPDX-License-Identifier: MIT
// The window's layout: every control's place, size, text, font and colour, as designed at 96
// pixels per inch with 11-pixel Tahoma, and the keyboard order.
#include "matriz/form1.h"

#include "matriz/controls.h"
#include "matriz/fonts.h"
#include "matriz/weblinks.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Teal(0, 128, 128);
const QColor Black(0, 0, 0);

constexpr int DesignPixelsPerInch = 96;
constexpr int DesignTextHeight = 13;
constexpr int DesignFontHeight = 11;

// The design's outer corner, and its client area: the outer 453 × 456 less a 4-pixel frame and a
// 19-pixel title bar. The window manager draws its own frame around the client area.
constexpr QPoint WindowPlace(192, 124);
constexpr QSize ClientSize(445, 429);

// round(value × numerator ÷ denominator), halves away from zero.
int MulDiv(int value, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

// The window's font: 11-pixel Tahoma, scaled by the screen's resolution against the design's.
QFont WindowFont()
{
    EnsureTahoma();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY()))
                           : DesignPixelsPerInch;
    return Tahoma(MulDiv(DesignFontHeight, dpi, DesignPixelsPerInch));
}

} // namespace

// When the window's font gives text of another height than the design's 13 pixels, every place,
// size and own font scales by that ratio; at 96 pixels per inch with Tahoma it is 1.
class TForm1::TScale {
public:
    explicit TScale(const QFont& windowFont)
        : m_textHeight(DesignTextMetrics(windowFont).height)
    {
    }

    int operator()(int value) const { return MulDiv(value, m_textHeight, DesignTextHeight); }
    QPoint operator()(QPoint p) const { return { (*this)(p.x()), (*this)(p.y()) }; }
    QRect operator()(QRect r) const
    {
        return { (*this)(r.topLeft()), QSize((*this)(r.width()), (*this)(r.height())) };
    }

    QFont Own(int pixelHeight, bool bold = false, bool underline = false) const
    {
        return Tahoma((*this)(pixelHeight), bold, underline);
    }

private:
    int m_textHeight;
};

TForm1::TForm1(TApplicationServices& application)
    : Application(application)
    , m_client(new QWidget)
{
    SetupWindow();
    const TScale scale(m_client->font());
    CreateControls(scale);
    SetupKeyboard();
    SetupAccessibility();
    BindEvents();
}

void TForm1::SetupWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Calculadora de Matriz Invertida para Fechamentos em Loterias"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(m_client);
    m_client->setFont(WindowFont());
    m_client->setBackgroundRole(QPalette::Button);
    m_client->setAutoFillBackground(true);
    resize(ClientSize);
    move(WindowPlace);
}

template<class TKind>
TKind* TForm1::CreateLabel(QWidget* parent, const TScale& scale, QPoint at, const char* text,
    const QFont& font, QColor colour)
{
    auto* label = new TKind(parent);
    label->setText(QString::fromUtf8(text));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(scale(at));
    label->FitText();
    return label;
}

TEdit* TForm1::CreateEdit(const TScale& scale, QPoint at, int width, const QFont& font)
{
    auto* edit = new TEdit(m_client);
    edit->setFont(font);
    // A field's height follows its font: the text and a 4-pixel sunken border above and below.
    edit->setGeometry(QRect(scale(at), QSize(scale(width), DesignTextMetrics(font).height + 8)));
    return edit;
}

QPushButton* TForm1::CreateButton(const TScale& scale, QRect place, const char* text)
{
    auto* button = new QPushButton(QString::fromUtf8(text), m_client);
    button->setGeometry(scale(place));
    button->setAutoDefault(true); // Enter on the focused button presses it; nothing else does
    return button;
}

void TForm1::CreateControls(const TScale& s)
{
    const QFont font = m_client->font();
    QWidget* const w = m_client;
    Label1 = CreateLabel(w, s, { 48, 145 }, "V", s.Own(16, true), Blue);
    Label2 = CreateLabel(w, s, { 48, 177 }, "K", s.Own(16, true), Green);
    Label3 = CreateLabel(w, s, { 48, 209 }, "T", s.Own(16, true), Red);
    Label4 = CreateLabel(w, s, { 48, 241 }, "M", s.Own(16, true), Teal);
    Label5 = CreateLabel(w, s, { 96, 69 }, "Matriz Invertida", s.Own(32, true), Red);
    Label6 = CreateLabel(w, s, { 55, 285 }, "Matriz Invertida =>", s.Own(15), Black);
    Label7 = CreateLabel(w, s, { 67, 317 }, "Matriz Original =>", s.Own(15), Black);
    Label8 = CreateLabel(w, s, { 32, 113 },
        "Exemplo -  Original:  25-15-11-15 = 43   == >    Invertida: 25-10-06-10=43", font,
        palette().color(QPalette::WindowText));
    Label9 = CreateLabel(w, s, { 131, 145 }, "<= Qtde de dezenas do fechamento", s.Own(16), Blue);
    Label10 = CreateLabel(w, s, { 131, 177 }, "<= Qtde de dezenas nas cartelas", s.Own(16), Green);
    Label11 = CreateLabel(w, s, { 131, 209 }, "<= Prêmio a ser garantido", s.Own(16), Red);
    Label12 = CreateLabel(w, s, { 131, 241 }, "<= Condição de acerto", s.Own(16), Teal);
    Edit1 = CreateEdit(s, { 72, 145 }, 57, font);
    Button1 = CreateButton(s, { 305, 361, 110, 25 }, "Executar Inversão");
    Edit2 = CreateEdit(s, { 72, 177 }, 57, font);
    Edit3 = CreateEdit(s, { 72, 209 }, 57, font);
    Edit4 = CreateEdit(s, { 72, 241 }, 57, font);
    Edit5 = CreateEdit(s, { 184, 281 }, 185, s.Own(16));
    Button2 = CreateButton(s, { 221, 361, 80, 25 }, "Limpar");
    Edit6 = CreateEdit(s, { 184, 313 }, 185, s.Own(16));
    Button3 = CreateButton(s, { 106, 361, 110, 25 }, "Sobre Fechamentos");
    Panel1 = new TPanel(m_client);
    Panel1->setGeometry(s(QRect(16, 8, 409, 49)));
    Label13 = CreateLabel(Panel1, s, { 26, 3 },
        "Software gratuito desenvolvido por Talvora , visite o site em:", font,
        palette().color(QPalette::WindowText));
    Label14 = CreateLabel<TLinkLabel>(
        Panel1, s, { 51, 27 }, HomePageAddress, s.Own(12, false, true), Blue);
    Button4 = CreateButton(s, { 21, 360, 80, 25 }, "Sair");

    for (TEdit* parameter : { Edit1, Edit2, Edit3, Edit4 }) {
        parameter->setMaxLength(2);
        // Nothing to compose in a two-digit field. Whatever a compose sequence or an input method
        // commits all the same passes the key filter like a typed character (TEdit).
        parameter->setAttribute(Qt::WA_InputMethodEnabled, false);
    }

    // Tests and accessibility find the controls by their names.
    const std::pair<QWidget*, const char*> names[] = { { Edit1, "Edit1" }, { Button1, "Button1" },
        { Edit2, "Edit2" }, { Edit3, "Edit3" }, { Label1, "Label1" }, { Edit4, "Edit4" },
        { Label2, "Label2" }, { Label3, "Label3" }, { Label4, "Label4" }, { Edit5, "Edit5" },
        { Button2, "Button2" }, { Label5, "Label5" }, { Label6, "Label6" }, { Edit6, "Edit6" },
        { Label7, "Label7" }, { Button3, "Button3" }, { Label8, "Label8" }, { Label9, "Label9" },
        { Label10, "Label10" }, { Label11, "Label11" }, { Label12, "Label12" },
        { Panel1, "Panel1" }, { Label13, "Label13" }, { Label14, "Label14" },
        { Button4, "Button4" } };
    for (const auto& [control, name] : names)
        control->setObjectName(QString::fromLatin1(name));

    KeepLabelsClearOfControls();

    // The area the controls occupy; below it the window scrolls.
    QRect occupied;
    for (const QObject* child : m_client->children())
        if (child->isWidgetType())
            occupied |= static_cast<const QWidget*>(child)->geometry();
    m_client->setMinimumSize(occupied.right() + 1, occupied.bottom() + 1);
}

// A label whose text, in the Tahoma at hand, runs wider than the designer's reaches into the
// control to its right ("Matriz Original =>" before Edit6). Its letters close up just enough to
// end where that control begins.
void TForm1::KeepLabelsClearOfControls()
{
    const QList<TLabel*> labels
        = m_client->findChildren<TLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (TLabel* label : labels) {
        int room = std::numeric_limits<int>::max();
        for (QObject* child : m_client->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || qobject_cast<TLabel*>(control) || control->x() < label->x())
                continue;
            const bool sameRow = control->y() < label->geometry().bottom()
                && label->y() < control->geometry().bottom();
            if (sameRow)
                room = std::min(room, control->x() - label->x());
        }
        if (label->width() <= room)
            continue;
        QFont condensed = label->font();
        const double gaps = std::max<qsizetype>(label->text().size(), 1);
        condensed.setLetterSpacing(
            QFont::AbsoluteSpacing, -std::ceil((label->width() - room) * 100 / gaps) / 100);
        label->setFont(condensed);
        label->FitText();
        label->resize(std::min(label->width(), room), label->height());
    }
}

void TForm1::SetupKeyboard()
{
    m_arrowOrder
        = { Edit1, Button1, Edit2, Edit3, Edit4, Edit5, Button2, Edit6, Button3, Panel1, Button4 };
    for (QWidget* control : m_arrowOrder)
        control->setFocusPolicy(Qt::StrongFocus);
    Panel1->setFocusPolicy(Qt::NoFocus); // out of the Tab chain; the arrow keys still reach it

    std::vector<QWidget*> tabChain = m_arrowOrder;
    std::erase(tabChain, Panel1);
    for (std::size_t i = 1; i < tabChain.size(); ++i)
        setTabOrder(tabChain[i - 1], tabChain[i]);

    for (QWidget* control :
        std::initializer_list<QWidget*> { Button1, Button2, Button3, Panel1, Button4 })
        control->installEventFilter(this);
    Edit1->setFocus();
}

// What a screen reader says for each field: the letter and the text beside it. Buttons say their
// captions, labels their texts, and the panel its credit line.
void TForm1::SetupAccessibility()
{
    const std::pair<QWidget*, const char*> names[] = {
        { Edit1, "V: Qtde de dezenas do fechamento" },
        { Edit2, "K: Qtde de dezenas nas cartelas" },
        { Edit3, "T: Prêmio a ser garantido" },
        { Edit4, "M: Condição de acerto" },
        { Edit5, "Matriz Invertida" },
        { Edit6, "Matriz Original" },
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(QString::fromUtf8(name));
    Panel1->setAccessibleName(Label13->text());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QScrollArea::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    const bool backward = key == Qt::Key_Left || key == Qt::Key_Up;
    if (!forward && !backward)
        return QScrollArea::eventFilter(watched, event);

    // On a button or the panel the arrow keys walk the window's controls in tab order, around
    // from the last to the first, tab stop or not.
    const auto here = std::find(m_arrowOrder.begin(), m_arrowOrder.end(), watched);
    if (here == m_arrowOrder.end())
        return false;
    const auto count = static_cast<std::ptrdiff_t>(m_arrowOrder.size());
    const std::ptrdiff_t index = here - m_arrowOrder.begin();
    const std::ptrdiff_t next = (index + (forward ? 1 : count - 1)) % count;
    m_arrowOrder[static_cast<std::size_t>(next)]->setFocus(
        forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the program, as "Sair" does: no question, nothing to save.
    event->accept();
    Application.Terminate();
}
