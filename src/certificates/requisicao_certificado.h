#pragma once
// What a calibration hands to the certificate window: the results it computed and
// the standards it used. Everything else (customer, instrument, texts, issuer,
// numbering) the certificate reads from the database itself.
#include "vocabulary/linha_resultado.h"
#include "vocabulary/padrao_usado.h"
#include "vocabulary/tipo_calibracao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace termovix {

class Transacao;

// A ready-made results table, built by the pressure procedures: cells placed on a
// grid, a cell covering linhas x colunas grid places. Texts are printed as they are
// ("\n" breaks a line); no markup is read from them.
struct CelulaPronta {
    int linha = 0;
    int coluna = 0;
    QString texto;
    int linhas = 1;
    int colunas = 1;
    bool negrito = false;
};

struct TabelaPronta {
    int linhas = 0;
    int colunas = 0;
    // Column widths in inches; empty shares the text frame's width equally.
    QList<double> larguras;
    QList<CelulaPronta> celulas;
    double tamanho_fonte = 10;
    bool grade = true; // 0.25 pt black grid and box
    bool centralizar = true; // cells centred, else left-aligned
};

// The content that takes the place of the results table, in order: tables,
// headings and spaces.
struct BlocoPronto {
    enum class Tipo { tabela, texto, espaco };
    Tipo tipo = Tipo::tabela;
    TabelaPronta tabela; // Tipo::tabela
    QString texto; // Tipo::texto, a bold heading line
    double polegadas = 0.1; // Tipo::espaco
};
using ConteudoPronto = QList<BlocoPronto>;

// What the result view of a temperature calibration receives: each row's printed
// values followed by the row's tolerance, one "dentro"/"fora" per row, and 6 or 7
// columns (7 with currents).
struct ResultadosParaVisao {
    QList<QStringList> valores;
    QStringList classificacao;
    int qtd_colunas = 6;
};

struct RequisicaoCertificado {
    QString usuario; // login name of the issuing user
    qlonglong id_instrumento = 0;
    QList<LinhaResultado> linhas;
    bool com_corrente = false; // transmitters: the table has a current column
    QString unidade;
    QList<PadraoUsado> lista_ids_padroes;
    std::optional<ConteudoPronto> tabela; // replaces the results table
    bool multi = false; // one of a batch: no result view
    // Kept with the certificate's record; each issuing path sets its own.
    TipoCalibracao tipo_calibracao = TipoCalibracao::digitada;
    QWidget* master = nullptr; // regains the grab, shows the closing toast
    // Opens the result view after the certificate, where it applies; set by the
    // opener so that the certificate knows no calibration window.
    std::function<void(const ResultadosParaVisao&)> abrir_resultados;
    // What the calibration writes together with its certificate (the instrument's new
    // dates, its cleared notifications): run in the transaction, so it commits
    // with the number, the record and the file, or not at all.
    std::function<void(Transacao&)> gravar_com_emissao;
};

} // namespace termovix
