// SPDX-License-Identifier: MIT
#include "cli/companion.h"

#include "cli/batch.h"
#include "cli/generate_command.h"
#include "cli/line_reader.h"
#include "cli/quadruple.h"
#include "cli/wheel_commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::string_view Usage = R"(Uso: matriz-cli V K T M
     matriz-cli -- V K T M
     matriz-cli --batch [ARQUIVO|-]
     matriz-cli espelhar V K [ARQUIVO|-]
     matriz-cli conferir [--forcar] V K T M [ARQUIVO|-]
     matriz-cli limite V K T M
     matriz-cli gerar V K T M [--tempo S] [--cartelas N] [--semente N]
                              [--passos N]
     matriz-cli --help | --version

Calcula a matriz invertida (V, V-K, V+T-M-K, V-M) de um fechamento, como a
Calculadora de Matriz Invertida para Fechamentos em Loterias:

  V  Qtde de dezenas do fechamento
  K  Qtde de dezenas nas cartelas
  T  Prêmio a ser garantido
  M  Condição de acerto

Aceita, escreve duas linhas:
  Matriz Invertida => 25-10-06-10
  Matriz Original => 25-15-11-15

--batch lê uma quadra por linha de ARQUIVO (ou da entrada padrão, com - ou sem
ARQUIVO) e escreve uma tabela separada por tabulações com as colunas
linha, V, K, T, M, status (ok, rejected, error), inverted, original e message.

Fechamentos (uma cartela por linha; números de 1 a V separados por espaços,
tabulações, vírgulas, ponto e vírgula ou hífens; # inicia um comentário):
  espelhar  troca cada cartela pelos números de 1..V que ela não tem: o
            fechamento da matriz invertida
  conferir  confere a garantia: todo sorteio de M números acerta pelo menos T
            em alguma cartela (V até 128; acima de 10 bilhões de sorteios só
            com --forcar)
  limite    limites inferiores para o número de cartelas (V até 1000)
  gerar     procura o menor fechamento que consegue em S segundos (--tempo,
            10 por padrão) e o escreve, conferido, depois de uma linha de
            comentário; --cartelas N para no primeiro com até N cartelas;
            --semente e --passos (um limite de passos no lugar do tempo)
            repetem uma busca; Ctrl+C escreve o melhor encontrado até ali

Códigos de saída:
  0   parâmetros aceitos (em lote: todas as linhas ok; conferir: garantia
      confirmada)
  1   parâmetros recusados (em lote: alguma linha recusada ou com erro;
      conferir: garantia não confirmada; gerar: nenhum fechamento com até
      --cartelas cartelas)
  2   texto que não é um número inteiro, resultado fora de 32 bits,
      fechamento inválido, ou erro de leitura ou escrita
  64  uso incorreto
  130 interrompido (Ctrl+C; gerar escreve antes o melhor fechamento)
)";

void Write(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

int UsageError()
{
    Write(stderr, Usage);
    return ExitUsage;
}

int RunQuadruple(std::span<const std::string_view> texts)
{
    const TQuadrupleOutcome outcome = EvaluateQuadruple(texts[0], texts[1], texts[2], texts[3]);
    if (outcome.status == TQuadrupleStatus::Ok) {
        Write(stdout, "Matriz Invertida => " + outcome.inverted + "\n");
        Write(stdout, "Matriz Original => " + outcome.original + "\n");
        return ExitAccepted;
    }
    Write(stderr, outcome.message + "\n");
    return outcome.status == TQuadrupleStatus::Rejected ? ExitRejected : ExitBadInput;
}

int RunBatchInput(std::string_view name)
{
    const TInput in(name);
    return in ? RunBatch(in, stdout, name) : ExitBadInput;
}

// conferir takes --forcar anywhere among its arguments.
int RunVerify(std::span<const std::string_view> args)
{
    std::vector<std::string_view> rest(args.begin(), args.end());
    const bool force = std::erase(rest, std::string_view("--forcar")) > 0;
    return rest.size() == 4 || rest.size() == 5 ? RunVerifyCommand(rest, force) : UsageError();
}

int Dispatch(std::span<const std::string_view> args)
{
    if (args.empty())
        return UsageError();
    const std::string_view first = args.front();
    if (first == "--help" || first == "--version") {
        if (args.size() != 1)
            return UsageError();
        Write(stdout, first == "--help" ? std::string(Usage) : "matriz-cli " MATRIZ_VERSION "\n");
        return ExitAccepted;
    }
    if (first == "--batch") {
        if (args.size() > 2)
            return UsageError();
        return RunBatchInput(args.size() == 2 ? args[1] : "-");
    }
    if (first == "--")
        return args.size() == 5 ? RunQuadruple(args.subspan(1)) : UsageError();
    if (first == "espelhar")
        return args.size() == 3 || args.size() == 4 ? RunMirrorCommand(args.subspan(1))
                                                    : UsageError();
    if (first == "conferir")
        return RunVerify(args.subspan(1));
    if (first == "limite")
        return args.size() == 5 ? RunBoundsCommand(args.subspan(1)) : UsageError();
    if (first == "gerar") {
        const std::optional<int> code = RunGenerateCommand(args.subspan(1));
        return code ? *code : UsageError();
    }
    return args.size() == 4 ? RunQuadruple(args) : UsageError();
}

} // namespace

int RunCompanion(std::span<const std::string_view> args)
{
    const int code = Dispatch(args);
    // A result that never reached its reader is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "matriz-cli: erro de escrita: %s\n", std::strerror(errno));
        return ExitBadInput;
    }
    return code;
}
