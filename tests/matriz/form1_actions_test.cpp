// SPDX-License-Identifier: MIT
// The window's reactions: key filter, inversion with its boxes and field actions, clearing, links.
#include "matriz/weblinks.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTranslator>
#include <QUrl>

// A key as the X11 platform delivers it: X11 gives Delete the text U+007F, and Ctrl+letter the
// control character, where QTest's defaults differ.
class TX11Key : public QTestEvent {
public:
    TX11Key(Qt::Key key, QString text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        : m_key(key)
        , m_text(std::move(text))
        , m_modifiers(modifiers)
    {
    }
    QTestEvent* clone() const override { return new TX11Key(*this); }
    void simulate(QWidget* w) override
    {
        QTest::sendKeyEvent(QTest::Press, w, m_key, m_text, m_modifiers);
        QTest::sendKeyEvent(QTest::Release, w, m_key, m_text, m_modifiers);
    }

private:
    Qt::Key m_key;
    QString m_text;
    Qt::KeyboardModifiers m_modifiers;
};

QTestEventList Keys(std::initializer_list<TX11Key> keys)
{
    QTestEventList list;
    for (const TX11Key& key : keys)
        list.append(key.clone());
    return list;
}

TX11Key Typed(char c)
{
    return TX11Key(c >= '0' && c <= '9' ? Qt::Key(Qt::Key_0 + (c - '0'))
            : c >= 'a' && c <= 'z'      ? Qt::Key(Qt::Key_A + (c - 'a'))
                                        : Qt::Key_unknown,
        QString(QLatin1Char(c)));
}

TX11Key Ctrl(char letter)
{
    return TX11Key(
        Qt::Key(Qt::Key_A + (letter - 'a')), QString(QChar(letter - 'a' + 1)), Qt::ControlModifier);
}

class TForm1Actions : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowFixture> w;
    QList<QUrl> opened;

public slots:
    void RecordUrl(const QUrl& url) { opened << url; }

private slots:
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    void initTestCase()
    {
        // No browser ever starts: every http address comes here instead.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "RecordUrl");
    }
    void init()
    {
        w = std::make_unique<TWindowFixture>();
        opened.clear();
    }
    void cleanup() { w.reset(); }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("after");

        const QString none;
        const auto text = [](const char* s) { return QString::fromLatin1(s); };
        QTest::newRow("digits pass")
            << none << none << Keys({ Typed('1'), Typed('2') }) << text("12");
        QTest::newRow("a third character is refused")
            << text("12") << none << Keys({ Typed('3') }) << text("12");
        QTest::newRow("letter, blank, minus and comma are discarded")
            << text("1") << none
            << Keys({ Typed('a'), TX11Key(Qt::Key_Space, text(" ")),
                   TX11Key(Qt::Key_Minus, text("-")), TX11Key(Qt::Key_Comma, text(",")) })
            << text("1");
        QTest::newRow("Enter is discarded")
            << text("1") << none << Keys({ TX11Key(Qt::Key_Return, text("\r")) }) << text("1");
        QTest::newRow("backspace deletes")
            << text("12") << none << Keys({ TX11Key(Qt::Key_Backspace, text("\b")) }) << text("1");
        QTest::newRow("Delete deletes")
            << text("12") << none
            << Keys({ TX11Key(Qt::Key_Home, none), TX11Key(Qt::Key_Delete, text("\x7f")) })
            << text("2");
        QTest::newRow("accented letters and an apostrophe are discarded")
            << text("1") << none
            << Keys({ TX11Key(Qt::Key_Eacute, QStringLiteral("é")),
                   TX11Key(Qt::Key_Atilde, QStringLiteral("ã")),
                   TX11Key(Qt::Key_Apostrophe, text("'")),
                   TX11Key(Qt::Key_Ocircumflex, QStringLiteral("ô")) })
            << text("1");
        QTest::newRow("Ctrl+Backspace deletes the word before the caret")
            << text("12") << none
            << Keys({ TX11Key(Qt::Key_Left, none),
                   TX11Key(Qt::Key_Backspace, text("\b"), Qt::ControlModifier) })
            << text("2");
        QTest::newRow("Ctrl+Backspace without text deletes the word too")
            << text("12") << none << Keys({ TX11Key(Qt::Key_Backspace, none, Qt::ControlModifier) })
            << none;
        QTest::newRow("Ctrl+A selects nothing")
            << text("12") << none << Keys({ Ctrl('a'), TX11Key(Qt::Key_Backspace, text("\b")) })
            << text("1");
        QTest::newRow("Ctrl+V pastes nothing") << none << text("7") << Keys({ Ctrl('v') }) << none;
        QTest::newRow("Ctrl+X and Ctrl+Z change nothing")
            << text("12") << none << Keys({ Ctrl('x'), Ctrl('z') }) << text("12");
        QTest::newRow("Shift+Insert pastes, cut to two characters")
            << none << text("123") << Keys({ TX11Key(Qt::Key_Insert, none, Qt::ShiftModifier) })
            << text("12");
        QTest::newRow("a pasted letter is not filtered")
            << none << text("a") << Keys({ TX11Key(Qt::Key_Insert, none, Qt::ShiftModifier) })
            << text("a");
    }

    void keyFilter()
    {
        QFETCH(QString, before);
        QFETCH(QString, clipboard);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, after);

        for (TEdit* field :
            { w->Form1->Edit1, w->Form1->Edit2, w->Form1->Edit3, w->Form1->Edit4 }) {
            QGuiApplication::clipboard()->setText(clipboard);
            field->setText(before);
            field->setFocus(Qt::MouseFocusReason); // caret at the end, nothing selected
            keys.simulate(field);
            QCOMPARE(field->text(), after);
        }
    }

    // What a compose sequence or an input method commits, with input methods allowed in the field
    // or not (a platform may send the commit all the same).
    void composedText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("replaceBefore"); // characters before the caret it would replace
        QTest::addColumn<QString>("after");

        const auto row = [](const char* name, const char* before, const char* commit,
                             int replaceBefore, const char* after) {
            QTest::newRow(name) << QString::fromUtf8(before) << QString::fromUtf8(commit)
                                << replaceBefore << QString::fromUtf8(after);
        };
        row("dead acute then e", "", "é", 0, "");
        row("dead tilde then a", "", "ã", 0, "");
        row("dead acute then space", "", "'", 0, "");
        row("dead circumflex then o after a digit", "1", "ô", 0, "1");
        row("a composed digit is typed", "1", "2", 0, "12");
        row("only the digits of a longer commit", "", "a1b", 0, "1");
        row("a committed backspace deletes", "12", "\b", 0, "1");
        row("a third committed digit is refused", "12", "3", 0, "12");
        row("text around the caret is not replaced", "12", "", 2, "12");
        row("a replacing commit keeps the text around it", "1", "5", 1, "15");
        row("control characters are discarded", "1", "\x7f\t", 0, "1");
    }

    void composedText()
    {
        QFETCH(QString, before);
        QFETCH(QString, commit);
        QFETCH(int, replaceBefore);
        QFETCH(QString, after);

        for (bool inputMethods : { false, true }) {
            for (TEdit* field :
                { w->Form1->Edit1, w->Form1->Edit2, w->Form1->Edit3, w->Form1->Edit4 }) {
                field->setAttribute(Qt::WA_InputMethodEnabled, inputMethods);
                field->setText(before);
                field->setFocus(Qt::MouseFocusReason);
                QInputMethodEvent composing(QStringLiteral("´"), {});
                QApplication::sendEvent(field, &composing);
                QInputMethodEvent committed;
                committed.setCommitString(commit, -replaceBefore, replaceBefore);
                QApplication::sendEvent(field, &committed);
                QCOMPARE(field->text(), after);
                QCOMPARE(field->displayText(), after);
            }
        }
        QInputMethodEvent intoResult;
        intoResult.setCommitString(QStringLiteral("é"));
        QApplication::sendEvent(w->Form1->Edit5, &intoResult);
        QCOMPARE(w->Form1->Edit5->text(), QStringLiteral("é"));
    }

    void resultFieldsAcceptAnyTyping()
    {
        QTest::keyClicks(w->Form1->Edit5, QStringLiteral("abc -,"));
        QCOMPARE(w->Form1->Edit5->text(), QStringLiteral("abc -,"));
    }

    void accepted_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("inverted");
        QTest::addColumn<QString>("original");
        const auto row = [](const char* name, QStringList parameters, const char* inverted,
                             const char* original) {
            QTest::newRow(name) << parameters << QString::fromLatin1(inverted)
                                << QString::fromLatin1(original);
        };
        row("example",
            { QStringLiteral("25"), QStringLiteral("15"), QStringLiteral("11"),
                QStringLiteral("15") },
            "25-10-06-10", "25-15-11-15");
        row("K equal to V",
            { QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("2"),
                QStringLiteral("5") },
            "10-00--03-05", "10-10-02-05");
        row("single digits padded",
            { QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2") },
            "05-02-01-03", "05-03-01-02");
    }

    void accepted()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, inverted);
        QFETCH(QString, original);
        w->SetParameters(parameters);
        w->Form1->Edit4->setFocus();
        const TBoxSeen seen
            = RunExpectingBox([&] { return w->Fields(); }, [&] { w->Form1->Button1->click(); });
        QVERIFY(!seen.shown);
        QCOMPARE(w->Fields(), (parameters + QStringList { inverted, original }));
        QCOMPARE(w->FocusName(), QStringLiteral("Edit4"));
    }

    void rejected_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::addColumn<QString>("focusAfter");

        const QString earlierInverted = QStringLiteral("25-10-06-10");
        const QString earlierOriginal = QStringLiteral("25-15-11-15");
        const QStringList cleared(6, QString());
        const auto p = [](const char* v, const char* k, const char* t, const char* m) {
            return QStringList { QString::fromLatin1(v), QString::fromLatin1(k),
                QString::fromLatin1(t), QString::fromLatin1(m) };
        };
        QTest::newRow("V below K clears everything")
            << p("10", "12", "2", "5") << QStringLiteral("V nao pode ser menor que: K,T ou M")
            << cleared << QStringLiteral("Edit1");
        QTest::newRow("all equal clears everything")
            << p("10", "10", "10", "10") << QStringLiteral("Parâmetros Incorretos") << cleared
            << QStringLiteral("Edit1");
        QTest::newRow("M equal to V empties M only")
            << p("10", "8", "3", "10") << QStringLiteral("M tem que  ser menor que: V")
            << (p("10", "8", "3", "") << earlierInverted << earlierOriginal)
            << QStringLiteral("Edit4");
        QTest::newRow("T above M empties T only")
            << p("10", "4", "6", "5") << QStringLiteral("T nao pode ser maior que:  M")
            << (p("10", "4", "", "5") << earlierInverted << earlierOriginal)
            << QStringLiteral("Edit3");
        QTest::newRow("T above K empties T only")
            << p("10", "4", "5", "6") << QStringLiteral("T nao pode ser maior que:  K")
            << (p("10", "4", "", "6") << earlierInverted << earlierOriginal)
            << QStringLiteral("Edit3");
    }

    void rejected()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, message);
        QFETCH(QStringList, fieldsAfter);
        QFETCH(QString, focusAfter);

        // An earlier successful run leaves its results on view.
        w->SetParameters({ QStringLiteral("25"), QStringLiteral("15"), QStringLiteral("11"),
            QStringLiteral("15") });
        w->Form1->Button1->click();
        w->SetParameters(parameters);
        w->Form1->Button2->setFocus();

        const TBoxSeen seen
            = RunExpectingBox([&] { return w->Fields(); }, [&] { w->Form1->Button1->click(); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, w->Application.Title());
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QStringList { QStringLiteral("OK") });
        const QStringList earlierResults { QStringLiteral("25-10-06-10"),
            QStringLiteral("25-15-11-15") };
        QCOMPARE(seen.fieldsWhileShown, parameters + earlierResults);
        QCOMPARE(w->Fields(), fieldsAfter);
        QCOMPARE(w->FocusName(), focusAfter);
    }

    void conversionFailure_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("report");
        QTest::newRow("all empty: V is reported")
            << QStringList(4, QString()) << QStringLiteral("'' is not a valid integer value.");
        QTest::newRow("empty K after a valid V") << QStringList { QStringLiteral("25"), QString(),
            QStringLiteral("x"), QString() } << QStringLiteral("'' is not a valid integer value.");
        QTest::newRow("a pasted letter in M") << QStringList {
            QStringLiteral("25"), QStringLiteral("15"), QStringLiteral("11"), QStringLiteral("1a")
        } << QStringLiteral("'1a' is not a valid integer value.");
    }

    void conversionFailure()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, report);
        w->SetParameters(parameters);
        w->Form1->Edit5->setText(QStringLiteral("earlier"));
        w->Form1->Edit2->setFocus();
        const QStringList before = w->Fields();

        const TBoxSeen seen
            = RunExpectingBox([&] { return w->Fields(); }, [&] { w->Form1->Button1->click(); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, report);
        QCOMPARE(seen.title, w->Application.Title());
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QStringList { QStringLiteral("OK") });
        QCOMPARE(w->Fields(), before);
        QCOMPARE(w->FocusName(), QStringLiteral("Edit2"));

        // The window carries on.
        w->SetParameters({ QStringLiteral("25"), QStringLiteral("15"), QStringLiteral("11"),
            QStringLiteral("15") });
        w->Form1->Button1->click();
        QCOMPARE(w->Form1->Edit5->text(), QStringLiteral("25-10-06-10"));
    }

    // Started in a Portuguese locale, the application has Qt's own texts in Portuguese.
    void contextMenuSpeaksTheLocale()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        w->Application.Initialize();
        QLocale::setDefault(before);

        std::unique_ptr<QMenu> menu(w->Form1->Edit1->createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            delete translator; // uninstalls it
        QVERIFY2(
            entries.contains(QStringLiteral("C&olar")), qPrintable(entries.join(QLatin1Char('|'))));
    }

    void clearEmptiesAllFieldsAndFocusesV()
    {
        w->SetParameters({ QStringLiteral("25"), QStringLiteral("15"), QStringLiteral("11"),
            QStringLiteral("15") });
        w->Form1->Button1->click();
        w->Form1->Edit6->setFocus();
        QTest::mouseClick(w->Form1->Button2, Qt::LeftButton);
        QCOMPARE(w->Fields(), QStringList(6, QString()));
        QCOMPARE(w->FocusName(), QStringLiteral("Edit1"));
    }

    void links()
    {
        QTest::mouseClick(w->Form1->Label14, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl> { QUrl(QString::fromLatin1(HomePageAddress)) });
        QCOMPARE(opened.front().toString(),
            QStringLiteral("http://" MATRIZ_WEB_HOST "/conteudo/inicial.php"));

        opened.clear();
        // A double click as X11 delivers it: the second press arrives as the double click.
        QTest::mousePress(w->Form1->Label14, Qt::LeftButton);
        QTest::mouseRelease(w->Form1->Label14, Qt::LeftButton);
        QTest::mouseDClick(w->Form1->Label14, Qt::LeftButton);
        QTest::mouseRelease(w->Form1->Label14, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);

        opened.clear();
        QTest::mouseClick(w->Form1->Label14, Qt::RightButton);
        QTest::mouseClick(w->Form1->Label13, Qt::LeftButton);
        QTest::mouseClick(w->Form1->Label8, Qt::LeftButton);
        QTest::mouseClick(w->Form1->Panel1, Qt::LeftButton, {}, QPoint(400, 40));
        QVERIFY(opened.isEmpty());

        // A screen reader presses the link as a click does.
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(w->Form1->Label14);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, QList<QUrl> { QUrl(QString::fromLatin1(HomePageAddress)) });
        opened.clear();

        w->SetParameters({ QStringLiteral("1"), QStringLiteral("2") });
        const QStringList before = w->Fields();
        QTest::mouseClick(w->Form1->Button3, Qt::LeftButton);
        QCOMPARE(opened,
            QList<QUrl> {
                QUrl(QStringLiteral("http://" MATRIZ_WEB_HOST "/conteudo/fechamentos.php")) });
        QCOMPARE(w->Fields(), before);
    }
};

QTEST_MAIN(TForm1Actions)
#include "form1_actions_test.moc"
