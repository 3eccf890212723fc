// SPDX-License-Identifier: MIT
#include "fechamentos/dezenas.h"
#include "fechamentos/number_grid.h"
#include "fechamentos/ticket_model.h"
#include "fechamentos/wheel_pdf.h"
#include "fechamentos/window.h"
#include "wheels/bounds.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QUnhandledException>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int ProgressSteps = 1000;

QString Grouped(TUInt128 value)
{
    return QString::fromStdString(FormatCountGrouped(value));
}

// The least number of tickets the wheel can have, when it fits a size_t; 0 otherwise.
std::size_t LowerBound(const TMatrixParams& wheel)
{
    const std::size_t least = WheelLowerBounds(wheel).leastTickets;
    return least == SIZE_MAX ? 0 : least;
}

// "3.268.760 sorteios conferidos, 0 sem garantia — garantia confirmada", or the holes found.
QString CoverageText(const TCoverageReport& report)
{
    if (report.interrupted)
        return QStringLiteral("Conferência interrompida após %1 de %2 sorteios.")
            .arg(Grouped(report.checked), Grouped(report.draws));
    QString text = QStringLiteral("%1 sorteios conferidos, %2 sem garantia — ")
                       .arg(Grouped(report.checked), Grouped(report.uncovered));
    if (report.uncovered == 0)
        return text + QStringLiteral("garantia confirmada");
    text += QStringLiteral("garantia não confirmada\nPrimeiros sorteios sem garantia:");
    for (const TTicket& draw : report.firstUncovered)
        text += QLatin1Char('\n') + QString::fromStdString(FormatTicket(draw));
    return text;
}

// Why a generation ended without a wheel, and how near it came.
QString NoWheelText(const TGenerateResult& result, bool bySteps)
{
    const QString why = result.interrupted
        ? QStringLiteral("Geração interrompida antes do primeiro")
        : bySteps ? QStringLiteral("Os passos dados não bastaram para um")
                  : QStringLiteral("O tempo dado não bastou para um");
    return why
        + QStringLiteral(" fechamento completo. Ficaram %1 sorteios descobertos na tentativa mais "
                         "adiantada.")
              .arg(Grouped(result.uncoveredLeft));
}

// The work's result; an exception from the core (memory running out) stays on this side of the
// event loop and comes back as its text.
template<class T> std::optional<T> TakeResult(const QFutureWatcher<T>& watcher, QString& failure)
{
    try {
        try {
            return watcher.result();
        } catch (const QUnhandledException& e) {
            if (e.exception())
                std::rethrow_exception(e.exception());
            throw;
        }
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = QStringLiteral("erro desconhecido");
    }
    return std::nullopt;
}

} // namespace

bool TFechamentosWindow::Working() const
{
    return m_checkWatcher.isRunning() || m_generateWatcher.isRunning();
}

void TFechamentosWindow::SetGenerateBudget(std::uint64_t steps, std::uint64_t seed)
{
    m_generateBySteps = true;
    m_generateSteps = steps;
    m_generateSeed = seed;
}

// While work runs, nothing that changes the wheel or the quadruple can start.
void TFechamentosWindow::SetWorking(bool working)
{
    const std::initializer_list<QWidget*> blocked
        = { OpenButton, SaveButton, GenerateButton, MirrorButton, CheckButton, PdfButton, VBox,
              KBox, TBox, MBox, GameBox, DezenasEdit, DezenasGrid };
    for (QWidget* control : blocked)
        control->setEnabled(!working);
    StopButton->setEnabled(working);
}

void TFechamentosWindow::StartWork(const QString& what)
{
    m_stop = std::stop_source();
    SetWorking(true);
    Progress->setValue(0);
    ShowResult(what);
}

void TFechamentosWindow::EndWork()
{
    SetWorking(false);
    Progress->setRange(0, ProgressSteps);
    Progress->setValue(0);
}

void TFechamentosWindow::ShowProgress(int value)
{
    Progress->setValue(std::min(value, Progress->maximum()));
}

void TFechamentosWindow::CheckButtonClick()
{
    if (Working())
        return;
    if (const auto refusal = WheelRefusal()) {
        ShowResult(*refusal);
        return;
    }
    const TMatrixParams wheel = Quadruple();
    StartWork(QStringLiteral("Conferindo %1 sorteios…").arg(Grouped(Binomial(wheel.V, wheel.M))));
    Progress->setRange(0, ProgressSteps);
    m_checkWatcher.setFuture(
        QtConcurrent::run([tickets = Tickets->Tickets(), wheel, stop = m_stop.get_token()](
                              QPromise<TCoverageReport>& promise) {
            promise.addResult(CheckCoverage(tickets, wheel.V, wheel.T, wheel.M,
                { .stop = stop, .progress = [&promise](const TCoverageProgress& progress) {
                     promise.setProgressValue(int(progress.done * ProgressSteps));
                 } }));
        }));
}

void TFechamentosWindow::CheckFinished()
{
    QString failure;
    const auto report = TakeResult(m_checkWatcher, failure);
    EndWork();
    if (report) {
        Progress->setValue(report->interrupted ? 0 : ProgressSteps);
        ShowResult(CoverageText(*report));
    } else {
        ShowResult(QStringLiteral("A conferência falhou: %1").arg(failure));
    }
    emit WorkFinished();
}

void TFechamentosWindow::GenerateButtonClick()
{
    if (Working())
        return;
    const TMatrixParams wheel = Quadruple();
    if (const QString refusal = FieldRefusal(Game(), wheel.V); !refusal.isEmpty()) {
        ShowResult(refusal);
        return;
    }
    if (const auto refusal = GenerateRefusal(wheel)) {
        ShowResult(QString::fromStdString(*refusal));
        return;
    }
    const TGenerateOptions options {
        .seconds = double(SecondsBox->value()),
        .steps = m_generateBySteps ? m_generateSteps : 0,
        .seed = m_generateSeed.value_or(QRandomGenerator::global()->generate64()),
        .target = LowerBound(wheel),
        .stop = {},
    };
    StartWork(QStringLiteral("Gerando C(%1, %2, %3, %4)…")
                  .arg(wheel.V)
                  .arg(wheel.K)
                  .arg(wheel.T)
                  .arg(wheel.M));
    // Time passes in milliseconds; a step budget has no known length.
    Progress->setRange(0, m_generateBySteps ? 0 : SecondsBox->value() * 1000);
    m_generateWatcher.setFuture(QtConcurrent::run(
        [wheel, options, stop = m_stop.get_token()](QPromise<TGenerateResult>& promise) {
            TGenerateOptions run = options;
            run.stop = stop;
            run.progress = [&promise](const TGenerateProgress& progress) {
                promise.setProgressValueAndText(int(progress.elapsed * 1000) + 1,
                    progress.best == 0
                        ? QStringLiteral("Gerando… ainda faltam %1 sorteios")
                              .arg(QString::fromStdString(FormatCountGrouped(progress.uncovered)))
                        : QStringLiteral("Gerando… melhor até agora: %1")
                              .arg(FormatTicketCount(progress.best)));
            };
            promise.addResult(GenerateWheel(wheel, run));
        }));
}

void TFechamentosWindow::GenerateFinished()
{
    QString failure;
    auto generated = TakeResult(m_generateWatcher, failure);
    EndWork();
    if (!generated) {
        ShowResult(QStringLiteral("A geração falhou: %1").arg(failure));
        emit WorkFinished();
        return;
    }
    TGenerateResult& result = *generated;
    if (result.verifyFailed) {
        ShowResult(QStringLiteral("Falha interna do gerador: o fechamento gerado não passou na "
                                  "conferência final, e as cartelas ficaram como estavam."));
    } else if (result.tickets.empty()) {
        ShowResult(NoWheelText(result, m_generateBySteps));
    } else {
        const std::size_t count = result.tickets.size();
        Tickets->SetTickets(std::move(result.tickets));
        Progress->setValue(Progress->maximum());
        ShowResult(QStringLiteral("Fechamento gerado com %1%2 — garantia confirmada")
                       .arg(FormatTicketCount(count),
                           result.interrupted ? QStringLiteral(" (parado)") : QString()));
    }
    emit WorkFinished();
}

void TFechamentosWindow::StopButtonClick()
{
    m_stop.request_stop();
}

void TFechamentosWindow::PdfButtonClick()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar PDF"),
        LastFolder() + QStringLiteral("/cartelas.pdf"), QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        ExportPdf(path);
}

bool TFechamentosWindow::ExportPdf(const QString& path)
{
    if (Tickets->Tickets().empty()) {
        ShowResult(QStringLiteral("Não há cartelas para exportar."));
        return false;
    }
    const TWheelSheet sheet { &Game(), Quadruple(), Tickets->Tickets(), ActiveDezenas() };
    std::optional<QString> error = SheetRefusal(sheet);
    if (const QString refusal = FieldRefusal(Game(), sheet.wheel.V); !refusal.isEmpty())
        error = refusal;
    if (!error) {
        error = WriteWheelPdf(path, sheet);
        if (error)
            error = QStringLiteral("Não foi possível exportar %1: %2").arg(path, *error);
    }
    if (error) {
        ShowResult(*error);
        return false;
    }
    ShowResult(QStringLiteral("%1 exportado: %2, %3 por página.")
                   .arg(path, FormatTicketCount(sheet.tickets.size()))
                   .arg(TicketsPerPage(sheet)));
    return true;
}

void TFechamentosWindow::closeEvent(QCloseEvent* event)
{
    m_stop.request_stop();
    m_checkWatcher.waitForFinished();
    m_generateWatcher.waitForFinished();
    SaveSettings();
    QWidget::closeEvent(event);
}
