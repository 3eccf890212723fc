// SPDX-License-Identifier: MIT
#include "fechamentos/number_grid.h"

#include <QGridLayout>
#include <QToolButton>

#include <algorithm>

TNumberGrid::TNumberGrid(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    setAccessibleName(QStringLiteral("Grade de dezenas"));
}

void TNumberGrid::SetGame(const TGame& game)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_first = game.first;
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int number = game.first; number <= game.last; ++number) {
        auto* button = new QToolButton(this);
        const QString text = FormatGameNumber(number);
        button->setText(text);
        button->setAccessibleName(text);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::TabFocus);
        const int at = number - game.first;
        grid->addWidget(button, at / game.slipColumns, at % game.slipColumns);
        // A child added to a shown widget stays hidden until the event loop shows it, and a
        // layout sizes hidden widgets as nothing: the grid's size must count the buttons now.
        button->show();
        connect(button, &QToolButton::toggled, this,
            [this, number](bool on) { emit Toggled(number, on); });
        m_buttons.push_back(button);
    }
}

void TNumberGrid::SetChosen(const std::vector<int>& numbers)
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const int number = m_first + static_cast<int>(i);
        const QSignalBlocker quiet(m_buttons[i]);
        m_buttons[i]->setChecked(std::binary_search(numbers.begin(), numbers.end(), number));
    }
}

QToolButton* TNumberGrid::Button(int number) const
{
    const int at = number - m_first;
    return at >= 0 && at < static_cast<int>(m_buttons.size()) ? m_buttons[std::size_t(at)]
                                                              : nullptr;
}
