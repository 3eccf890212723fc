// SPDX-License-Identifier: MIT
// The window's layout and keyboard order.
#include "matriz/weblinks.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QFontInfo>
#include <QScreen>
#include <QScrollBar>

// Checks a live TForm1 from the outside: exact geometry, fonts and colours, how keys move the
// focus, and what assistive technology is told. The larger tables work in pairs, where a _data
// slot fills rows and the slot of the same name fetches them by column name, so names and types
// must agree in both. Each row runs on its own window held in w, built by init and destroyed by
// cleanup, so no focus or text carries over. Controls are looked up by objectName, which ties the
// tables to those names.
class TForm1Layout : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowFixture> w;

private slots:
    // Qt Test calls this before each data row, but after the _data slot has run, so w is still
    // null while a table is being filled.
    void init() { w = std::make_unique<TWindowFixture>(); }
    // Destroying the window here means the next init does not build a second one while the first
    // still stands.
    void cleanup() { w.reset(); }

    void window()
    {
        QCOMPARE(w->Form1->windowTitle(),
            QStringLiteral("Calculadora de Matriz Invertida para Fechamentos em Loterias"));
        QCOMPARE(w->Form1->size(), QSize(445, 429));
        QCOMPARE(w->Form1->widget()->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(w->Form1->widget()->font().pixelSize(), 11);
        // font() only repeats the family that was asked for; QFontInfo gives the one the system
        // matched, so this fails where Tahoma is substituted by a font of another name.
        QCOMPARE(QFontInfo(w->Form1->widget()->font()).family(), QStringLiteral("Tahoma"));
        QVERIFY(w->Form1->findChildren<QPushButton*>().size() == 4);
        // The installed theme's icon where there is one, else the built-in one: 32 × 32 either way.
        QVERIFY(w->Form1->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void control_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // labels: the height is their text's; width unchecked
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");

        // A default QColor is invalid, so none means "the label's ordinary text colour" in
        // control(), while black demands exactly that colour.
        const QColor blue(0, 0, 255), green(0, 128, 0), red(255, 0, 0), teal(0, 128, 128),
            black(0, 0, 0), none;
        // The row's tag doubles as the objectName to look up. Captions go through fromUtf8 because
        // they hold accents: read as Latin-1, the two bytes of "ê" would become two characters.
        auto row = [](const char* name, QRect place, const char* text, int pixels, bool bold,
                       QColor colour) {
            QTest::newRow(name) << QString::fromLatin1(name) << place << QString::fromUtf8(text)
                                << pixels << bold << colour;
        };
        // A width of 0 in a label's row tells control() to skip the width comparison.
        row("Label1", { 48, 145, 0, 19 }, "V", 16, true, blue);
        row("Label2", { 48, 177, 0, 19 }, "K", 16, true, green);
        row("Label3", { 48, 209, 0, 19 }, "T", 16, true, red);
        row("Label4", { 48, 241, 0, 19 }, "M", 16, true, teal);
        row("Label5", { 96, 69, 0, 39 }, "Matriz Invertida", 32, true, red);
        row("Label6", { 55, 285, 0, 18 }, "Matriz Invertida =>", 15, false, black);
        row("Label7", { 67, 317, 0, 18 }, "Matriz Original =>", 15, false, black);
        row("Label8", { 32, 113, 0, 13 },
            "Exemplo -  Original:  25-15-11-15 = 43   == >    Invertida: 25-10-06-10=43", 11, false,
            none);
        row("Label9", { 131, 145, 0, 19 }, "<= Qtde de dezenas do fechamento", 16, false, blue);
        row("Label10", { 131, 177, 0, 19 }, "<= Qtde de dezenas nas cartelas", 16, false, green);
        row("Label11", { 131, 209, 0, 19 }, "<= Prêmio a ser garantido", 16, false, red);
        row("Label12", { 131, 241, 0, 19 }, "<= Condição de acerto", 16, false, teal);
        row("Edit1", { 72, 145, 57, 21 }, "", 11, false, none);
        row("Button1", { 305, 361, 110, 25 }, "Executar Inversão", 11, false, none);
        row("Edit2", { 72, 177, 57, 21 }, "", 11, false, none);
        row("Edit3", { 72, 209, 57, 21 }, "", 11, false, none);
        row("Edit4", { 72, 241, 57, 21 }, "", 11, false, none);
        row("Edit5", { 184, 281, 185, 27 }, "", 16, false, none);
        row("Button2", { 221, 361, 80, 25 }, "Limpar", 11, false, none);
        row("Edit6", { 184, 313, 185, 27 }, "", 16, false, none);
        row("Button3", { 106, 361, 110, 25 }, "Sobre Fechamentos", 11, false, none);
        row("Panel1", { 16, 8, 409, 49 }, "", 11, false, none);
        // This place and the next label's are relative to Panel1, their parent: (26, 3) here is
        // (42, 11) in the window's content, as the panel stands at (16, 8).
        row("Label13", { 26, 3, 0, 13 },
            "Software gratuito desenvolvido por Talvora , visite o site em:", 11, false, none);
        row("Label14", { 51, 27, 0, 14 }, HomePageAddress, 12, false, blue);
        row("Button4", { 21, 360, 80, 25 }, "Sair", 11, false, none);
    }

    void control()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);

        // The search goes through all descendants, so it also finds the two labels inside the
        // panel.
        auto* control = w->Form1->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->pos(), place.topLeft());
        QCOMPARE(control->height(), place.height());
        if (place.width() > 0)
            QCOMPARE(control->width(), place.width());
        QCOMPARE(control->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->font().underline(), name == QLatin1String("Label14"));

        // The text and colour columns are not used for every kind: colour is compared for labels
        // alone, and a control that is none of these three kinds gets only the geometry and font
        // checks above.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            // The label may be one pixel narrower than the measured text, which leaves room for
            // rounding.
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(text) - 1,
                "the label holds its text");
            // Asking for the label's own foreground role reads the colour it is drawn with,
            // whichever palette role carries it.
            const QColor shown = label->palette().color(label->foregroundRole());
            QCOMPARE(
                shown, colour.isValid() ? colour : label->palette().color(QPalette::WindowText));
            QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
            // A default button would be pressed by Enter from another control;
            // noButtonIsPressedByEnterOrEscInAField checks the behaviour itself.
            QVERIFY(!button->isDefault());
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(edit->text(), QString());
            // Separates Edit1 to Edit4 from the two result fields by the last character: "Edit4"
            // passes and gets a limit of 2, "Edit5" does not and keeps QLineEdit's default of
            // 32767.
            const bool parameter = name.size() == 5 && name.back() <= QLatin1Char('4');
            QCOMPARE(edit->maxLength(), parameter ? 2 : 32767);
            QVERIFY(!edit->isReadOnly());
        }
    }

    void controlsDoNotOverlap()
    {
        // Direct children share one coordinate system. The panel's labels are left out because
        // their geometry is relative to the panel and would be compared with the wrong places.
        const QList<QWidget*> controls
            = w->Form1->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // control_data lists 25 controls, and two of them are in the panel. A control added to the
        // window changes this count and needs a row there too.
        QCOMPARE(controls.size(), 23); // Label13 and Label14 stand in the panel
        // This also bounds the label widths that control() leaves open: Label1 starts at x 48 and
        // Edit1 at 72 on the same line, so the label can be at most 24 pixels wide.
        for (QWidget* a : controls)
            for (QWidget* b : controls)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                    qPrintable(a->objectName() + QLatin1String(" overlaps ") + b->objectName()));
    }

    void panelHasNoCaptionAndIsNoTabStop()
    {
        QCOMPARE(w->Form1->Panel1->findChildren<QWidget*>().size(), 2);
        // NoFocus keeps Tab and clicks from focusing the panel, but setFocus() still can, and
        // arrowKeys_data expects arrow keys to land on it.
        QCOMPARE(w->Form1->Panel1->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w->Form1->Panel1->backgroundRole(), QPalette::Light);
    }

    void focusStartsInV() { QCOMPARE(w->FocusName(), QStringLiteral("Edit1")); }

    void tabOrder_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("visited");
        // The walk starts from Edit1, where focusStartsInV finds the focus, and its last entry is
        // Edit1 again, which proves that the chain closes. Button1 comes second, although it
        // stands near the bottom of the window.
        QTest::newRow("Tab") << int(Qt::Key_Tab)
                             << QStringList { QStringLiteral("Button1"), QStringLiteral("Edit2"),
                                    QStringLiteral("Edit3"), QStringLiteral("Edit4"),
                                    QStringLiteral("Edit5"), QStringLiteral("Button2"),
                                    QStringLiteral("Edit6"), QStringLiteral("Button3"),
                                    QStringLiteral("Button4"), QStringLiteral("Edit1") };
        QTest::newRow("Shift+Tab")
            << int(Qt::Key_Backtab)
            << QStringList { QStringLiteral("Button4"), QStringLiteral("Button3"),
                   QStringLiteral("Edit6"), QStringLiteral("Button2"), QStringLiteral("Edit5"),
                   QStringLiteral("Edit4"), QStringLiteral("Edit3"), QStringLiteral("Edit2"),
                   QStringLiteral("Button1"), QStringLiteral("Edit1") };
    }

    void tabOrder()
    {
        QFETCH(int, key);
        QFETCH(QStringList, visited);
        QStringList seen;
        for (int i = 0; i < visited.size(); ++i) {
            // The key goes to whatever has the focus now, since each press moves it. Backtab is
            // sent with Shift, as a keyboard would send it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            seen << w->FocusName();
        }
        QCOMPARE(seen, visited);
    }

    void arrowKeys_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // The key is stored as int to match its column, and arrowKeys() casts it back.
        const auto row = [](const char* name, const char* from, Qt::Key key, const char* to) {
            QTest::newRow(name) << QString::fromLatin1(from) << int(key) << QString::fromLatin1(to);
        };
        row("Right on Sobre Fechamentos reaches the panel", "Button3", Qt::Key_Right, "Panel1");
        row("Right on the panel", "Panel1", Qt::Key_Right, "Button4");
        row("Left on the panel", "Panel1", Qt::Key_Up, "Button3");
        // From Button1, Left leads to the control before it in the tab order and Down to the one
        // after it, not to the nearest neighbour on screen.
        row("Left on Executar Inversao", "Button1", Qt::Key_Left, "Edit1");
        row("Down on Executar Inversao", "Button1", Qt::Key_Down, "Edit2");
        row("Up on Limpar", "Button2", Qt::Key_Up, "Edit5");
        row("Right on Sair wraps to V", "Button4", Qt::Key_Right, "Edit1");
    }

    void arrowKeys()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        auto* start = w->Form1->findChild<QWidget*>(from);
        // The key is sent straight to start, but the move is judged by the window's focus, so the
        // focus has to be there first.
        start->setFocus();
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(w->FocusName(), to);
    }

    void arrowKeysMoveTheCaretInAField()
    {
        w->Form1->Edit1->setText(QStringLiteral("12"));
        w->Form1->Edit1->setCursorPosition(2);
        // In a field the same key moves the caret from 2 to 1 and leaves the focus alone, unlike
        // on the buttons in arrowKeys_data.
        QTest::keyClick(w->Form1->Edit1, Qt::Key_Left);
        QCOMPARE(w->FocusName(), QStringLiteral("Edit1"));
        QCOMPARE(w->Form1->Edit1->cursorPosition(), 1);
    }

    void focusSelectsTheWholeTextExceptByMouse()
    {
        w->Form1->Edit2->setText(QStringLiteral("15"));
        // Edit2 follows Button1 in the tab order, so one Tab from here enters it by keyboard.
        w->Form1->Button1->setFocus();
        QTest::keyClick(w->Form1->Button1, Qt::Key_Tab);
        QCOMPARE(w->Form1->Edit2->selectedText(), QStringLiteral("15"));

        w->Form1->Edit3->setText(QStringLiteral("11"));
        // The point lies inside the 57 by 21 field. The focus check below shows that the click did
        // enter the field, so the empty selection is not just an untouched field.
        QTest::mouseClick(w->Form1->Edit3, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(w->FocusName(), QStringLiteral("Edit3"));
        QCOMPARE(w->Form1->Edit3->selectedText(), QString());

        w->Form1->Edit5->setText(QStringLiteral("25-10-06-10"));
        // Focus given by code counts like focus by keyboard: the whole text is selected.
        w->Form1->Edit5->setFocus();
        QCOMPARE(w->Form1->Edit5->selectedText(), QStringLiteral("25-10-06-10"));
    }

    void noButtonIsPressedByEnterOrEscInAField()
    {
        // With empty parameters a pressed Button1 would open its error box, as
        // enterPressesTheFocusedButton shows, so a stray press becomes visible.
        w->SetParameters({ QString(), QString(), QString(), QString() });
        bool boxShown = false;
        // The timer is armed before the keys because a modal box would hold up keyClick until
        // closed; the timer still fires inside the box's own event loop and closes it.
        QTimer::singleShot(50, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxShown = true;
                box->close();
            }
        });
        QTest::keyClick(w->Form1->Edit1, Qt::Key_Return, {}, -1);
        QTest::keyClick(w->Form1->Edit1, Qt::Key_Escape);
        // The wait must outlast the 50 ms timer: the check below needs its answer, and the lambda
        // refers to the local boxShown.
        QTest::qWait(100);
        QVERIFY(!boxShown);
        QVERIFY(w->Form1->isVisible());
    }

    void enterPressesTheFocusedButton()
    {
        // The fields are empty because the window is new. RunExpectingBox closes the box with
        // Enter; if none opens during the action, shown stays false.
        const TBoxSeen seen = RunExpectingBox([&] { return w->Fields(); },
            [&] { QTest::keyClick(w->Form1->Button1, Qt::Key_Return); });
        QVERIFY(seen.shown); // the empty fields' error box
    }

    void accessibility_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("spoken");
        const auto row = [](const char* name, QAccessible::Role role, const char* spoken) {
            QTest::newRow(name) << QString::fromLatin1(name) << int(role)
                                << QString::fromUtf8(spoken);
        };
        // A parameter field's spoken name joins its letter with the explanation beside it, without
        // the "<= " arrow that the visible label carries.
        row("Edit1", QAccessible::EditableText, "V: Qtde de dezenas do fechamento");
        row("Edit2", QAccessible::EditableText, "K: Qtde de dezenas nas cartelas");
        row("Edit3", QAccessible::EditableText, "T: Prêmio a ser garantido");
        row("Edit4", QAccessible::EditableText, "M: Condição de acerto");
        row("Edit5", QAccessible::EditableText, "Matriz Invertida");
        row("Edit6", QAccessible::EditableText, "Matriz Original");
        row("Button1", QAccessible::Button, "Executar Inversão");
        row("Button2", QAccessible::Button, "Limpar");
        row("Button3", QAccessible::Button, "Sobre Fechamentos");
        row("Button4", QAccessible::Button, "Sair");
        row("Panel1", QAccessible::Grouping,
            "Software gratuito desenvolvido por Talvora , visite o site em:");
        row("Label14", QAccessible::Link, HomePageAddress);
        row("Label1", QAccessible::StaticText, "V");
    }

    void accessibility()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, spoken);
        // Qt owns the returned interface, so it must not be deleted here. It is null when the
        // control has none.
        QAccessibleInterface* control
            = QAccessible::queryAccessibleInterface(w->Form1->findChild<QWidget*>(name));
        QVERIFY(control);
        QCOMPARE(int(control->role()), role);
        QCOMPARE(control->text(QAccessible::Name), spoken);
        // The link takes no keyboard focus, so its press action is what lets assistive technology
        // follow it.
        if (role == QAccessible::Link) {
            QVERIFY(control->actionInterface());
            QCOMPARE(control->actionInterface()->actionNames(),
                QStringList { QAccessibleActionInterface::pressAction() });
            QCOMPARE(w->Form1->Label14->focusPolicy(), Qt::NoFocus);
        }
    }

    // At 144 dots per inch without Qt's own scaling the window's font is 17 pixels, whose text is
    // 21 pixels high: every place, size and own font grows by 21/13, the window does not.
    void scalesByTheFontResolution()
    {
        // The places in control_data belong to the unscaled layout, so a run at this resolution
        // does not meet them.
        if (QGuiApplication::primaryScreen()->logicalDotsPerInchY() != 144)
            QSKIP("runs at 144 dots per inch (QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144)");
        QCOMPARE(w->Form1->size(), QSize(445, 429));
        QCOMPARE(w->Form1->widget()->font().pixelSize(), 17);
        // Places and widths round to the nearest pixel: 72 × 21/13 = 116.3 gives 116, and 57 gives
        // 92. The height is the text's plus 8: 13 + 8 = 21 unscaled, 21 + 8 = 29 here.
        QCOMPARE(w->Form1->Edit1->geometry(), QRect(116, 234, 92, 29));
        QCOMPARE(w->Form1->Edit5->geometry(), QRect(297, 454, 299, 39));
        QCOMPARE(w->Form1->Edit5->font().pixelSize(), 26);
        QCOMPARE(w->Form1->Button1->geometry(), QRect(493, 583, 178, 40));
        QCOMPARE(w->Form1->Panel1->geometry(), QRect(26, 13, 661, 79));
        QCOMPARE(w->Form1->Label5->pos(), QPoint(155, 111));
        QCOMPARE(w->Form1->Label5->font().pixelSize(), 52);
        // Button1 now ends at 583 + 40 = 623, below the unchanged height of 429, so the window has
        // to scroll.
        QVERIFY(w->Form1->verticalScrollBar()->maximum() > 0);
        // A label with negative letter spacing has had its text tightened and is excused from the
        // width check.
        for (QLabel* label : w->Form1->findChildren<QLabel*>())
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()) - 1
                    || label->font().letterSpacing() < 0,
                qPrintable(label->objectName()));
    }

    void scrollsWhenSmallerThanItsControls()
    {
        // Button1 reaches to x 415 and y 386, beyond 300 by 200 both ways, so both bars need a
        // range. Its geometry stays the same because the controls are scrolled, not rearranged.
        w->Form1->resize(300, 200);
        QVERIFY(w->Form1->horizontalScrollBar()->maximum() > 0);
        QVERIFY(w->Form1->verticalScrollBar()->maximum() > 0);
        QCOMPARE(w->Form1->Button1->geometry(), QRect(305, 361, 110, 25));
        w->Form1->resize(445, 429);
        QCOMPARE(w->Form1->verticalScrollBar()->maximum(), 0);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TForm1Layout)
#include "form1_test.moc"
