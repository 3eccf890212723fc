// SPDX-License-Identifier: MIT
#pragma once

// The wheels window. The player picks a game and their numbers, sets the quadruple V K T M and
// works on a wheel shown as a table: open, save, paste, generate, mirror, check, print. The
// window only orchestrates: the tickets live in TTicketModel, every computation is the core's,
// and the long ones (generation, checking) run on the thread pool, talking back through a
// QFutureWatcher, while "Parar" requests their stop.

#include "calculator/matrix.h"
#include "coverage/coverage.h"
#include "fechamentos/games.h"
#include "generator/generator.h"

#include <QFutureWatcher>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <stop_token>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableView;
class TNumberGrid;
class TTicketModel;

class TFechamentosWindow : public QWidget {
    Q_OBJECT

public:
    explicit TFechamentosWindow(QWidget* parent = nullptr);
    ~TFechamentosWindow() override;

    QComboBox* GameBox;
    QLineEdit* DezenasEdit;
    QLabel* DezenasNote;
    TNumberGrid* DezenasGrid;
    QSpinBox* VBox;
    QSpinBox* KBox;
    QSpinBox* TBox;
    QSpinBox* MBox;
    QLabel* VerdictLabel;
    TTicketModel* Tickets;
    QTableView* TicketTable;
    QLabel* CountLabel;
    QPushButton* OpenButton;
    QPushButton* SaveButton;
    QCheckBox* SaveDezenasBox;
    QPushButton* GenerateButton;
    QSpinBox* SecondsBox;
    QPushButton* MirrorButton;
    QPushButton* CheckButton;
    QPushButton* PdfButton;
    QPushButton* StopButton;
    QProgressBar* Progress;
    QPlainTextEdit* ResultArea;

    TMatrixParams Quadruple() const;
    void SetQuadruple(const TMatrixParams& wheel);
    const TGame& Game() const;

    // Reads a wheel file against the current V and K; false (and the reasons in the result area)
    // when it cannot be read or a line is bad, and then the table is left as it was.
    bool OpenWheel(const QString& path);
    bool SaveWheel(const QString& path);
    bool ExportPdf(const QString& path);
    void PasteTickets(const QString& text);

    void OpenButtonClick();
    void SaveButtonClick();
    void GenerateButtonClick();
    void MirrorButtonClick();
    void CheckButtonClick();
    void PdfButtonClick();
    void StopButtonClick();

    bool Working() const;
    // Generation from a fixed seed and step budget instead of the time field: reproducible.
    void SetGenerateBudget(std::uint64_t steps, std::uint64_t seed);

signals:
    void WorkFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* CreateGamePanel();
    QWidget* CreateQuadruplePanel();
    QWidget* CreateWheelPanel();
    QWidget* CreateButtonRow();
    void SetupAccessibility();
    void BindEvents();

    void GameChanged();
    void DezenasTyped();
    void DezenaToggled(int number, bool chosen);
    void ShowDezenas();
    void UpdateVerdict();
    void UpdateCount();
    std::vector<int> ActiveDezenas() const;
    std::optional<QString> WheelRefusal() const;
    void ShowResult(const QString& text);

    void SetWorking(bool working);
    void StartWork(const QString& what);
    void EndWork();
    void CheckFinished();
    void GenerateFinished();
    void ShowProgress(int value);

    void LoadSettings();
    void SaveSettings() const;
    QString LastFolder() const;

    QFutureWatcher<TCoverageReport> m_checkWatcher;
    QFutureWatcher<TGenerateResult> m_generateWatcher;
    std::stop_source m_stop;
    std::uint64_t m_generateSteps = 0;
    std::optional<std::uint64_t> m_generateSeed;
    bool m_generateBySteps = false;
    QString m_folder;
    QScrollArea* m_gridScroll = nullptr;
};
