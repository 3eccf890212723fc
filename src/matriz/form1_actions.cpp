// SPDX-License-Identifier: MIT
// The window's reactions: the key filter of the parameter fields, the inversion, clearing,
// leaving, and the two web links.
#include "calculator/matrix.h"
#include "matriz/controls.h"
#include "matriz/form1.h"
#include "matriz/weblinks.h"

#include <QPushButton>

namespace {

// Only digits and backspace reach a parameter field; every other typed character is discarded.
void KeepDigitsAndBackspace(QChar& Key)
{
    // The range is ASCII 0 to 9, so digits of other scripts are discarded too.
    const bool digit = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
    if (!digit && Key != QChar(8))
        Key = QChar(0);
}

} // namespace

// The return type is deduced from the body, so this definition and the next must stand before
// BindEvents, which uses them.
template<class Handler> auto TForm1::Guarded(Handler handler)
{
    // The handler is captured by value because the returned closure outlives this call.
    return [this, handler] {
        try {
            (this->*handler)();
        } catch (const std::exception& failure) {
            Application.HandleException(failure);
        }
    };
}

template<class Handler> auto TForm1::GuardedKeyPress(Handler handler)
{
    return [this, handler](QChar& Key) {
        try {
            (this->*handler)(Key);
        } catch (const std::exception& failure) {
            // The handler may have failed before it judged the character, so the character is
            // discarded: TEdit drops a zero.
            Key = QChar(0);
            Application.HandleException(failure);
        }
    };
}

// Runs after CreateControls, since it dereferences the controls made there.
void TForm1::BindEvents()
{
    Edit1->OnKeyPress = GuardedKeyPress(&TForm1::Edit1KeyPress);
    Edit2->OnKeyPress = GuardedKeyPress(&TForm1::Edit2KeyPress);
    Edit3->OnKeyPress = GuardedKeyPress(&TForm1::Edit3KeyPress);
    Edit4->OnKeyPress = GuardedKeyPress(&TForm1::Edit4KeyPress);
    // The closure takes no argument, so Qt drops the checked flag that clicked carries. With this
    // as context, the connection ends with the window.
    connect(Button1, &QPushButton::clicked, this, Guarded(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Guarded(&TForm1::Button2Click));
    connect(Button3, &QPushButton::clicked, this, Guarded(&TForm1::Button3Click));
    connect(Button4, &QPushButton::clicked, this, Guarded(&TForm1::Button4Click));
    connect(Label14, &TLabel::Click, this, Guarded(&TForm1::Label14Click));
}

void TForm1::Edit1KeyPress(QChar& Key)
{
    KeepDigitsAndBackspace(Key);
}
void TForm1::Edit2KeyPress(QChar& Key)
{
    KeepDigitsAndBackspace(Key);
}
void TForm1::Edit3KeyPress(QChar& Key)
{
    KeepDigitsAndBackspace(Key);
}
void TForm1::Edit4KeyPress(QChar& Key)
{
    KeepDigitsAndBackspace(Key);
}

void TForm1::Button1Click()
{
    // A text that does not convert throws here, before any field is touched.
    const TMatrixParams params = ReadMatrixParams(Edit1->text().toStdString(),
        Edit2->text().toStdString(), Edit3->text().toStdString(), Edit4->text().toStdString());

    const TMatrixCheck check = CheckMatrixParams(params);
    if (check != mcAccepted) {
        // The fields keep what the user typed while the message stands; its action follows.
        const std::string_view message = MatrixCheckMessage(check);
        // A string view promises no terminating zero, so its length is passed along.
        Application.ShowMessage(
            QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
        // Only the fields at fault are emptied: M when it is not below V, T when it exceeds M or
        // K. When V is below the others or all four are equal, no single field is to blame and
        // everything goes.
        switch (check) {
        case mcVBelowOthers:
        case mcAllEqual:
            ClearAllFields();
            break;
        case mcMNotBelowV:
            Edit4->clear();
            Edit4->setFocus();
            break;
        case mcTAboveM:
        case mcTAboveK:
            Edit3->clear();
            Edit3->setFocus();
            break;
        // Cannot occur inside this branch; listed so that the switch names the accepted value as
        // well.
        case mcAccepted:
            break;
        }
        // A rejected input never reaches the inversion; unless all fields were cleared, the
        // results of the previous run stay in Edit5 and Edit6.
        return;
    }

    // The text is computed before setText runs, so an exception from InvertMatrix leaves both
    // result fields as they were.
    Edit5->setText(QString::fromStdString(FormatMatrix(InvertMatrix(params))));
    Edit6->setText(QString::fromStdString(FormatMatrix(params)));
}

void TForm1::Button2Click()
{
    ClearAllFields();
}

void TForm1::ClearAllFields()
{
    // Clearing from code sends no key event, so the key filters are not called.
    for (TEdit* field : { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6 })
        field->clear();
    Edit1->setFocus();
}

void TForm1::Button3Click()
{
    OpenWebPage(WheelsPageAddress);
}

void TForm1::Button4Click()
{
    Application.Terminate();
}

void TForm1::Label14Click()
{
    OpenWebPage(HomePageAddress);
}
