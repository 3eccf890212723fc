// SPDX-License-Identifier: MIT
#pragma once

// The game's numbers as a grid of toggle buttons, in rows as on the betting slip; a click
// chooses or drops one of the player's numbers.

#include "fechamentos/games.h"

#include <QWidget>

#include <vector>

class QToolButton;

class TNumberGrid : public QWidget {
    Q_OBJECT

public:
    explicit TNumberGrid(QWidget* parent = nullptr);

    void SetGame(const TGame& game);
    void SetChosen(const std::vector<int>& numbers);
    QToolButton* Button(int number) const; // nullptr outside the game

signals:
    void Toggled(int number, bool chosen);

private:
    std::vector<QToolButton*> m_buttons;
    int m_first = 1;
};
