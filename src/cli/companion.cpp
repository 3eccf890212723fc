// SPDX-License-Identifier: MIT
#include "cli/companion.h"

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/generate_command.h"
#include "cli/line_reader.h"
#include "cli/quadruple.h"
#include "cli/report_command.h"
#include "cli/result_command.h"
#include "cli/wheel_commands.h"
#include "coverage/coverage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::string_view Usage = R"(Uso: matriz-cli V K T M
     matriz-cli -- V K T M
     matriz-cli --batch [ARQUIVO|-]
     matriz-cli espelhar V K [ARQUIVO|-]
     matriz-cli conferir [--forcar] V K T M [ARQUIVO|-]
     matriz-cli limite V K T M
     matriz-cli relatorio [--contagens] V K T M [ARQUIVO|-]
     matriz-cli gerar V K T M [--tempo S] [--cartelas N] [--semente N]
                              [--passos N] [--sem-catalogo]
     matriz-cli resultado V K [ARQUIVO|-] --sorteio "N N ..." | --sorteios ARQ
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
ARQUIVO) e escreve uma tabela separada por tabulações com as colunas linha, V,
K, T, M, situação (ok, recusada, erro), invertida, original e mensagem.

Fechamentos (uma cartela por linha; números de 1 a V separados por espaços,
tabulações, vírgulas, ponto e vírgula ou hífens; # inicia um comentário; uma
linha "# dezenas: 05 17 ..." antes das cartelas dá as suas V dezenas, e então
as cartelas vêm escritas com elas):
  espelhar  troca cada cartela pelos números de 1..V que ela não tem: o
            fechamento da matriz invertida
  conferir  confere a garantia: todo sorteio de M números acerta pelo menos T
            em alguma cartela (V até 128); o que levaria mais de 10 minutos
            só com --forcar
  limite    limites inferiores para o número de cartelas (V até 1000)
  relatorio para cada h de M a 0 dezenas sorteadas entre as V, a porcentagem
            das combinações em que alguma cartela faz pelo menos t pontos, de
            t = K a 1 (V até 128); --contagens escreve as contagens exatas
  gerar     procura o menor fechamento que consegue em S segundos (--tempo,
            10 por padrão) e o escreve, conferido, depois de uma linha de
            comentário; quando o catálogo de fechamentos prontos tem o
            fechamento, começa dele e procura um menor (--sem-catalogo não
            o usa); --cartelas N para no primeiro com até N cartelas;
            --semente e --passos (um limite de passos no lugar do tempo)
            repetem uma busca; Ctrl+C escreve o melhor encontrado até ali
  resultado confere nas cartelas um sorteio (--sorteio "04 12 19 33 45 58")
            ou cada linha de um arquivo de concursos (--sorteios): uma linha
            por cartela (número, cartela e acertos, separados por tabulações),
            depois quantas cartelas fizeram cada número de pontos, do maior ao
            menor que alguma fez ("14 pontos: 1"); com --sorteios, um bloco
            por concurso, aberto por "concurso N: 04-12-...". Sem a linha de
            dezenas, os números sorteados são as próprias posições 1..V

Códigos de saída:
  0   parâmetros aceitos (em lote: todas as linhas ok; conferir: garantia
      confirmada)
  1   parâmetros recusados (em lote: alguma linha recusada ou com erro;
      conferir: garantia não confirmada; gerar: nenhum fechamento com até
      --cartelas cartelas)
  2   texto que não é um número inteiro, resultado fora de 32 bits,
      fechamento inválido, ou erro de leitura ou escrita
  3   conferir recusado: levaria mais de 10 minutos (use --forcar); relatorio
      recusado: mais de 10^12 comparações de cartela com sorteio
  64  uso incorreto
  130 interrompido (Ctrl+C ou SIGTERM; gerar escreve antes o melhor fechamento)
)";

// What was wrong in one line, then the usage text.
int UsageError(const std::string& reason)
{
    Write(stderr, "matriz-cli: " + reason + "\n");
    Write(stderr, Usage);
    return ExitUsage;
}

// "esperados 4 números, encontrados 3", or with the command that wanted them.
int WrongCount(std::string_view command, std::string_view wanted, std::size_t found)
{
    std::string reason = command.empty() ? std::string() : std::string(command) + ": ";
    return UsageError(
        reason + "esperados " + std::string(wanted) + ", encontrados " + FormatCountGrouped(found));
}

// The first argument that looks like an option but is none: "--5", "--bogus". "--" alone is the
// separator; "-5" is a number.
std::optional<std::string_view> UnknownOption(std::span<const std::string_view> args)
{
    for (std::string_view arg : args)
        if (arg.starts_with("--") && arg != "--")
            return arg;
    return std::nullopt;
}

int UnknownOptionError(std::string_view option)
{
    return UsageError("opção desconhecida: " + std::string(option));
}

int RunQuadruple(std::span<const std::string_view> texts)
{
    if (texts.size() != 4)
        return WrongCount({}, "4 números", texts.size());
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
    if (const auto option = UnknownOption(rest))
        return UnknownOptionError(*option);
    return rest.size() == 4 || rest.size() == 5
        ? RunVerifyCommand(rest, force)
        : WrongCount("conferir", "4 números e um ARQUIVO opcional", rest.size());
}

// gerar, resultado and relatorio take their options anywhere among their arguments; what they
// cannot read is a usage error.
int RunWithOptions(std::string_view name,
    std::variant<int, std::string> (*command)(std::span<const std::string_view>),
    std::span<const std::string_view> args)
{
    const auto outcome = command(args);
    if (const auto* reason = std::get_if<std::string>(&outcome))
        return UsageError(std::string(name) + ": " + *reason);
    return std::get<int>(outcome);
}

int Dispatch(std::span<const std::string_view> args)
{
    if (args.empty())
        return UsageError("faltam os números V K T M");
    const std::string_view first = args.front();
    if (first == "--") // after it, texts are texts even when they look like options
        return RunQuadruple(args.subspan(1));
    const auto rest = args.subspan(1);
    if (first == "--help" || first == "--version") {
        if (!rest.empty())
            return UsageError(std::string(first) + " não aceita argumentos");
        Write(stdout, first == "--help" ? std::string(Usage) : "matriz-cli " MATRIZ_VERSION "\n");
        return ExitAccepted;
    }
    // The commands with options of their own read them themselves.
    if (first == "conferir")
        return RunVerify(rest);
    if (first == "gerar")
        return RunWithOptions(first, RunGenerateCommand, rest);
    if (first == "resultado")
        return RunWithOptions(first, RunResultCommand, rest);
    if (first == "relatorio")
        return RunWithOptions(first, RunReportCommand, rest);

    const bool command = first == "--batch" || first == "espelhar" || first == "limite";
    if (const auto option = UnknownOption(command ? rest : args))
        return UnknownOptionError(*option);
    if (first == "--batch")
        return rest.size() <= 1 ? RunBatchInput(rest.empty() ? "-" : rest[0])
                                : WrongCount("--batch", "no máximo um ARQUIVO", rest.size());
    if (first == "espelhar")
        return rest.size() == 2 || rest.size() == 3
            ? RunMirrorCommand(rest)
            : WrongCount("espelhar", "2 números e um ARQUIVO opcional", rest.size());
    if (first == "limite")
        return rest.size() == 4 ? RunBoundsCommand(rest)
                                : WrongCount("limite", "4 números", rest.size());
    return RunQuadruple(args);
}

} // namespace

int RunCompanion(std::span<const std::string_view> args)
{
    int code = ExitBadInput;
    // The engine's failures (memory running out among them) reach here from its threads too.
    try {
        code = Dispatch(args);
    } catch (const std::bad_alloc&) {
        std::fputs("matriz-cli: memória insuficiente\n", stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "matriz-cli: %s\n", e.what());
    }
    // A result that never reached its reader is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "matriz-cli: erro de escrita: %s\n", std::strerror(errno));
        return ExitBadInput;
    }
    return code;
}
