// SPDX-License-Identifier: MIT
// The floor of our toolkit for the start-up benchmark: the least Qt 6 Widgets program that shows
// a window like ours (the same 25 controls of four kinds, the same texts, places and fonts) and
// ends when it is closed.
#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Sizes are in pixels, not points, so the text keeps its proportion to the fixed pixel coordinates
// whatever the screen's DPI.
QFont Tahoma(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// No layout manages the labels: each is placed by its top left corner in its parent's coordinates,
// and the parent owns and deletes it.
void Label(QWidget* parent, int x, int y, const char* text, const QFont& font, QColor colour)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(font);
    // The palette is changed as a copy and set back; WindowText is the role a QLabel draws its
    // text in.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(x, y);
    // Must follow setFont, since the size is worked out from the text in the current font; without
    // it a long text would be cut off at the widget's default size.
    label->adjustSize();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The font database needs the QApplication above. The regular and bold faces are separate
    // files, and both are used below.
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
    }

    QWidget window;
    window.setWindowTitle(
        QStringLiteral("Calculadora de Matriz Invertida para Fechamentos em Loterias"));
    // Children without a font of their own inherit this one: the four input fields and the
    // buttons.
    window.setFont(Tahoma(11));
    const QColor blue(0, 0, 255), green(0, 128, 0), red(255, 0, 0), teal(0, 128, 128),
        black(0, 0, 0);
    Label(&window, 48, 145, "V", Tahoma(16, true), blue);
    Label(&window, 48, 177, "K", Tahoma(16, true), green);
    Label(&window, 48, 209, "T", Tahoma(16, true), red);
    Label(&window, 48, 241, "M", Tahoma(16, true), teal);
    Label(&window, 96, 69, "Matriz Invertida", Tahoma(32, true), red);
    Label(&window, 55, 285, "Matriz Invertida =>", Tahoma(15), black);
    Label(&window, 67, 317, "Matriz Original =>", Tahoma(15), black);
    Label(&window, 32, 113,
        "Exemplo -  Original:  25-15-11-15 = 43   == >    Invertida: 25-10-06-10=43", Tahoma(11),
        black);
    Label(&window, 131, 145, "<= Qtde de dezenas do fechamento", Tahoma(16), blue);
    Label(&window, 131, 177, "<= Qtde de dezenas nas cartelas", Tahoma(16), green);
    Label(&window, 131, 209, "<= Prêmio a ser garantido", Tahoma(16), red);
    Label(&window, 131, 241, "<= Condição de acerto", Tahoma(16), teal);
    // The tops are those of the letter labels. Each field spans x 72 to 129, just short of the
    // hint at 131.
    for (int top : { 145, 177, 209, 241 })
        (new QLineEdit(&window))->setGeometry(72, top, 57, 21);
    for (int top : { 281, 313 }) {
        auto* result = new QLineEdit(&window);
        result->setFont(Tahoma(16));
        result->setGeometry(184, top, 185, 27);
    }
    (new QPushButton(QStringLiteral("Executar Inversão"), &window))->setGeometry(305, 361, 110, 25);
    (new QPushButton(QStringLiteral("Limpar"), &window))->setGeometry(221, 361, 80, 25);
    (new QPushButton(QStringLiteral("Sobre Fechamentos"), &window))->setGeometry(106, 361, 110, 25);
    (new QPushButton(QStringLiteral("Sair"), &window))->setGeometry(21, 360, 80, 25);
    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(16, 8, 409, 49);
    // Coordinates now count from the panel: (26, 3) inside a panel at (16, 8) is (42, 11) in the
    // window.
    Label(panel, 26, 3,
        "Software gratuito desenvolvido por Talvora , visite o site em:", Tahoma(11), black);
    Label(panel, 51, 27, "http://www.talvora.com.br/conteudo/inicial.php", Tahoma(12), blue);

    window.resize(445, 429);
    window.move(192, 124);
    // Comes after all children are made, because a child added to a visible parent stays hidden
    // until shown itself.
    window.show();
    return app.exec();
}
